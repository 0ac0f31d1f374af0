#include "platform/qxdom/zpack.h"

#include <zlib.h>

#include <algorithm>
#include <limits>

namespace qxdom {
namespace {
constexpr std::size_t kHeaderBytes = 8;
// zlib counts in 32-bit units; feed it in slices.
constexpr std::size_t kSlice = std::size_t{1} << 30;
}  // namespace

ByteBuffer Pack(const std::uint8_t* data, std::size_t size) {
    ByteBuffer out(kHeaderBytes + compressBound(static_cast<uLong>(std::min(size, kSlice))) +
                   (size / kSlice + 1) * 1024 + size / 1000);
    std::uint64_t len = size;
    for (std::size_t i = 0; i < kHeaderBytes; ++i) out[i] = static_cast<std::uint8_t>(len >> (8 * i));

    z_stream zs{};
    // Level 1: result arrays are large and mostly incompressible mantissas; the
    // fastest level keeps saving quick and still folds the repeated exponents.
    if (deflateInit(&zs, Z_BEST_SPEED) != Z_OK) return {};
    std::size_t inPos = 0;
    std::size_t outPos = kHeaderBytes;
    int rc = Z_OK;
    do {
        if (zs.avail_in == 0 && inPos < size) {
            const std::size_t n = std::min(size - inPos, kSlice);
            zs.next_in = const_cast<Bytef*>(data + inPos);
            zs.avail_in = static_cast<uInt>(n);
            inPos += n;
        }
        if (outPos == out.size()) out.resize(out.size() * 2);
        const std::size_t room = std::min(out.size() - outPos, kSlice);
        zs.next_out = out.data() + outPos;
        zs.avail_out = static_cast<uInt>(room);
        rc = deflate(&zs, inPos == size ? Z_FINISH : Z_NO_FLUSH);
        outPos += room - zs.avail_out;
    } while (rc == Z_OK || rc == Z_BUF_ERROR);
    deflateEnd(&zs);
    if (rc != Z_STREAM_END) return {};
    out.resize(outPos);
    return out;
}

std::uint64_t DeclaredUnpackedSize(const std::uint8_t* data, std::size_t size) {
    if (size < kHeaderBytes) return 0;
    std::uint64_t len = 0;
    for (std::size_t i = 0; i < kHeaderBytes; ++i) len |= std::uint64_t{data[i]} << (8 * i);
    return len;
}

std::optional<ByteBuffer> Unpack(const std::uint8_t* data, std::size_t size, std::size_t maxSize) {
    if (size < kHeaderBytes) return std::nullopt;
    const std::uint64_t len = DeclaredUnpackedSize(data, size);
    if (len > maxSize) return std::nullopt;
    // Deflate packs at most about 1032 : 1; a header that claims more is a lie and must not
    // make the reader allocate it.
    constexpr std::uint64_t kMaxRatio = 1040;
    if (len / kMaxRatio > size) return std::nullopt;

    ByteBuffer out(static_cast<std::size_t>(len));
    z_stream zs{};
    if (inflateInit(&zs) != Z_OK) return std::nullopt;
    std::size_t inPos = kHeaderBytes;
    std::size_t outPos = 0;
    std::uint8_t overflow[64];
    int rc = Z_OK;
    for (;;) {
        if (zs.avail_in == 0 && inPos < size) {
            const std::size_t n = std::min(size - inPos, kSlice);
            zs.next_in = const_cast<Bytef*>(data + inPos);
            zs.avail_in = static_cast<uInt>(n);
            inPos += n;
        }
        // Once the declared length is full, a small scratch buffer catches any
        // excess so a stream that unpacks to more is refused, not followed.
        const bool full = outPos == out.size();
        const std::size_t room = full ? sizeof overflow : std::min(out.size() - outPos, kSlice);
        zs.next_out = full ? overflow : out.data() + outPos;
        zs.avail_out = static_cast<uInt>(room);
        rc = inflate(&zs, Z_NO_FLUSH);
        const std::size_t produced = room - zs.avail_out;
        if (full && produced > 0) break;  // longer than declared
        outPos += produced;
        if (rc == Z_STREAM_END) break;
        if (rc != Z_OK) break;  // damaged, or truncated (Z_BUF_ERROR with no input left)
    }
    const bool allInputUsed = zs.avail_in == 0 && inPos == size;
    inflateEnd(&zs);
    if (rc != Z_STREAM_END || outPos != out.size() || !allInputUsed) return std::nullopt;
    return out;
}

}  // namespace qxdom
