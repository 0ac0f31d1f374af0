#include "platform/qxdom/zpack.h"

#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <limits>
#include <memory>
#include <new>

#include "platform/os/large_block.h"
#include "platform/qxdom/side_by_side.h"

namespace qxdom {
namespace {
constexpr std::size_t kHeaderBytes = 8;
// zlib counts in 32-bit units; feed it in slices.
constexpr std::size_t kSlice = std::size_t{1} << 30;
constexpr std::size_t kParallelBlock = kPackBlock;

void WriteHeader(ByteBuffer& out, std::size_t size) {
    const std::uint64_t len = size;
    for (std::size_t i = 0; i < kHeaderBytes; ++i) out[i] = static_cast<std::uint8_t>(len >> (8 * i));
}

// One zlib stream at level 1 on the calling thread.
ByteBuffer PackWhole(const std::uint8_t* data, std::size_t size) {
    ByteBuffer out(kHeaderBytes + compressBound(static_cast<uLong>(std::min(size, kSlice))) +
                   (size / kSlice + 1) * 1024 + size / 1000);
    WriteHeader(out, size);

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

// Raw deflate of one block of a parallel stream into `out` (room for `room` bytes): ends
// byte-aligned (sync flush) or, for the last block, with the final deflate block. Returns the
// bytes written, 0 on failure.
std::size_t DeflateBlock(const std::uint8_t* data, std::size_t size, bool last, std::uint8_t* out,
                         std::size_t room) {
    z_stream zs{};
    if (deflateInit2(&zs, Z_BEST_SPEED, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK) return 0;
    zs.next_in = const_cast<Bytef*>(data);
    zs.avail_in = static_cast<uInt>(size);
    zs.next_out = out;
    zs.avail_out = static_cast<uInt>(room);
    const int rc = deflate(&zs, last ? Z_FINISH : Z_SYNC_FLUSH);
    const bool ok = last ? rc == Z_STREAM_END : (rc == Z_OK && zs.avail_in == 0 && zs.avail_out > 0);
    const std::size_t written = room - zs.avail_out;
    deflateEnd(&zs);
    return ok ? written : 0;
}

// Room for the packed form of one block: the bound of a raw level-1 stream, plus what a sync
// flush adds.
std::size_t BlockRoom() {
    z_stream zs{};
    if (deflateInit2(&zs, Z_BEST_SPEED, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return compressBound(static_cast<uLong>(kParallelBlock)) + 64;
    const std::size_t room = deflateBound(&zs, static_cast<uLong>(kParallelBlock)) + 16;
    deflateEnd(&zs);
    return room;
}

}  // namespace

ByteBuffer Pack(const std::uint8_t* data, std::size_t size) {
    if (size <= kParallelBlock) return PackWhole(data, size);
    // Large arrays: blocks of a fixed size deflated side by side, joined into one zlib stream
    // (each block starts without the previous one's window and ends byte-aligned; the trailer
    // holds the Adler-32 of all bytes). Any inflater reads it as one stream, and the bytes
    // depend on the data only, never on the number of threads.
    const std::size_t blocks = (size + kParallelBlock - 1) / kParallelBlock;
    const std::size_t room = BlockRoom();
    // The blocks' packed forms side by side in one uninitialised mapping: only the pages the packed
    // bytes reach are ever touched (a zero-filled buffer per block cost a fault per page twice over).
    const std::unique_ptr<std::uint8_t[], os::LargeDeleter> slots(
        static_cast<std::uint8_t*>(os::LargeMalloc(blocks * room)));
    if (slots == nullptr) throw std::bad_alloc();
    std::vector<std::size_t> packed(blocks, 0);
    std::vector<uLong> adler(blocks);
    std::atomic<bool> failed{false};
    ForEachSideBySide(blocks, [&](std::size_t b) {
        if (failed) return;
        const std::size_t start = b * kParallelBlock;
        const std::size_t n = std::min(kParallelBlock, size - start);
        packed[b] = DeflateBlock(data + start, n, b + 1 == blocks, slots.get() + b * room, room);
        adler[b] = adler32(adler32(0L, Z_NULL, 0), data + start, static_cast<uInt>(n));
        if (packed[b] == 0) failed = true;
    });
    if (failed) return {};

    std::size_t total = kHeaderBytes + 2 + 4;
    for (const std::size_t n : packed) total += n;
    ByteBuffer out;
    out.reserve(total);
    out.resize(kHeaderBytes);
    WriteHeader(out, size);
    // zlib header of a level-1 stream with a 32 KiB window (as deflateInit writes it).
    out.push_back(0x78);
    out.push_back(0x01);
    uLong sum = adler[0];
    for (std::size_t b = 0; b < blocks; ++b) {
        const std::uint8_t* block = slots.get() + b * room;
        out.insert(out.end(), block, block + packed[b]);
        if (b > 0) {
            const std::size_t n = std::min(kParallelBlock, size - b * kParallelBlock);
            sum = adler32_combine(sum, adler[b], static_cast<z_off_t>(n));
        }
    }
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(sum >> shift));
    return out;
}

std::uint64_t DeclaredUnpackedSize(const std::uint8_t* data, std::size_t size) {
    if (size < kHeaderBytes) return 0;
    std::uint64_t len = 0;
    for (std::size_t i = 0; i < kHeaderBytes; ++i) len |= std::uint64_t{data[i]} << (8 * i);
    return len;
}

bool UnpackInto(const std::uint8_t* data, std::size_t size, std::uint8_t* out, std::size_t outSize) {
    if (size < kHeaderBytes || DeclaredUnpackedSize(data, size) != outSize) return false;
    z_stream zs{};
    if (inflateInit(&zs) != Z_OK) return false;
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
        const bool full = outPos == outSize;
        const std::size_t room = full ? sizeof overflow : std::min(outSize - outPos, kSlice);
        zs.next_out = full ? overflow : out + outPos;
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
    return rc == Z_STREAM_END && outPos == outSize && allInputUsed;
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
    if (!UnpackInto(data, size, out.data(), out.size())) return std::nullopt;
    return out;
}

bool UnpacksWhole(const std::uint8_t* data, std::size_t size, std::size_t maxSize) {
    if (size < kHeaderBytes) return false;
    const std::uint64_t len = DeclaredUnpackedSize(data, size);
    constexpr std::uint64_t kMaxRatio = 1040;
    if (len > maxSize || len / kMaxRatio > size) return false;
    z_stream zs{};
    if (inflateInit(&zs) != Z_OK) return false;
    std::size_t inPos = kHeaderBytes;
    std::uint64_t outPos = 0;
    std::vector<std::uint8_t> scratch(std::size_t{1} << 16);
    int rc = Z_OK;
    for (;;) {
        if (zs.avail_in == 0 && inPos < size) {
            const std::size_t n = std::min(size - inPos, kSlice);
            zs.next_in = const_cast<Bytef*>(data + inPos);
            zs.avail_in = static_cast<uInt>(n);
            inPos += n;
        }
        zs.next_out = scratch.data();
        zs.avail_out = static_cast<uInt>(scratch.size());
        rc = inflate(&zs, Z_NO_FLUSH);
        outPos += scratch.size() - zs.avail_out;
        if (outPos > len) break;  // longer than declared
        if (rc == Z_STREAM_END) break;
        if (rc != Z_OK) break;
    }
    const bool allInputUsed = zs.avail_in == 0 && inPos == size;
    inflateEnd(&zs);
    return rc == Z_STREAM_END && outPos == len && allInputUsed;
}

}  // namespace qxdom
