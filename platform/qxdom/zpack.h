#pragma once
// zlib packing of binary attributes.
//
// Packed form: the unpacked length as 8 bytes little-endian, then one zlib stream.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/qxdom/byte_buffer.h"

namespace qxdom {

// Arrays above this many bytes are packed in blocks of this size on several threads, smaller ones
// as one stream on the calling thread; the bytes depend on the data alone.
inline constexpr std::size_t kPackBlock = std::size_t{1} << 20;

ByteBuffer Pack(const std::uint8_t* data, std::size_t size);
// nullopt when the form is damaged, the declared length exceeds `maxSize` or
// more than zlib can unpack from the stream's size, or the stream does not unpack
// to exactly the declared length. Nothing is allocated before these checks.
std::optional<ByteBuffer> Unpack(const std::uint8_t* data, std::size_t size, std::size_t maxSize);
// Unpacks into `out`, which must have room for exactly the declared length `outSize`; false
// (with `out` partly written) when the form is damaged or does not unpack to exactly that.
bool UnpackInto(const std::uint8_t* data, std::size_t size, std::uint8_t* out, std::size_t outSize);

// True when the packed form unpacks to exactly its declared length (at most `maxSize`), with the
// checks of Unpack; nothing of that length is allocated (the bytes pass a small buffer).
bool UnpacksWhole(const std::uint8_t* data, std::size_t size, std::size_t maxSize);

// The unpacked length the packed form declares (0 when it has no header).
std::uint64_t DeclaredUnpackedSize(const std::uint8_t* data, std::size_t size);

}  // namespace qxdom
