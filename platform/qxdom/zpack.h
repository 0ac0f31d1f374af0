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

ByteBuffer Pack(const std::uint8_t* data, std::size_t size);
// nullopt when the form is damaged, the declared length exceeds `maxSize`, or the
// stream does not unpack to exactly the declared length.
std::optional<ByteBuffer> Unpack(const std::uint8_t* data, std::size_t size, std::size_t maxSize);

}  // namespace qxdom
