#pragma once
// zlib packing of binary attributes.
//
// Packed form: the unpacked length as 8 bytes little-endian, then one zlib stream.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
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

// Packing of an array of more than kPackBlock bytes on helper threads (side_by_side.h), to the
// bytes Pack makes of it: the packed form comes out piece by piece, in order, while later blocks
// are still being packed, so that a save can write the first pieces (and the disk take them)
// during the rest. A caller that waits for it packs blocks too.
class BackgroundPack {
public:
    // Starts packing the `size` bytes at `data` (more than kPackBlock); they are needed only until
    // the constructor returns.
    BackgroundPack(const std::uint8_t* data, std::size_t size);
    // Stops packing what is not packed yet and waits for the threads.
    ~BackgroundPack();
    BackgroundPack(const BackgroundPack&) = delete;
    BackgroundPack& operator=(const BackgroundPack&) = delete;

    // Helper threads free now: none, and a BackgroundPack would pack on the thread that waits
    // for it, after copying the bytes for nothing.
    static std::size_t FreeHelpers();

    std::size_t Size() const;
    // Waits until the packed form is sure to be smaller than the bytes (true) or packing ended
    // otherwise (false: not smaller, or memory ran out).
    bool Smaller();
    // Hands the packed form over piece by piece, in order, each as soon as it is packed; false when
    // packing failed (possibly after some pieces).
    bool ForEachPiece(const std::function<void(const std::uint8_t*, std::size_t)>& piece);
    // The packed form in one buffer, once it is packed (empty when packing failed).
    ByteBuffer Joined();
    // Ends packing and hands the bytes back (for when packing does not pay or failed).
    ByteBuffer TakeBytes();

private:
    struct State;
    std::unique_ptr<State> state_;
};

// The unpacked length the packed form declares (0 when it has no header).
std::uint64_t DeclaredUnpackedSize(const std::uint8_t* data, std::size_t size);

}  // namespace qxdom
