#include "platform/qxdom/zpack.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <limits>
#include <memory>
#include <mutex>
#include <new>
#include <thread>
#include <vector>

#include "platform/os/large_block.h"
#include "platform/qxdom/side_by_side.h"

namespace qxdom {
namespace {
constexpr std::size_t kHeaderBytes = 8;
// zlib counts in 32-bit units; feed it in slices.
constexpr std::size_t kSlice = std::size_t{1} << 30;
constexpr std::size_t kParallelBlock = kPackBlock;

// Adler-32 of `n` bytes continuing `adler`, as zlib's adler32 computes it. The bytes are summed on 32
// lanes at once (which the compiler turns into vector instructions), for blocks of up to 32 KiB: a
// lane's sum and the sum of its running sums stay within 32 bits there. zlib's own went a byte at
// a time and took a fifth of the time of packing a result set.
std::uint32_t Adler32(std::uint32_t adler, const std::uint8_t* p, std::size_t n) {
    constexpr std::uint64_t kMod = 65521;
    constexpr std::size_t kLanes = 32;
    constexpr std::size_t kMostStripes = 1024;
    std::uint64_t a = adler & 0xffff;
    std::uint64_t b = adler >> 16;
    while (n >= kLanes) {
        const std::size_t stripes = std::min(n / kLanes, kMostStripes);
        // sum[j]: the bytes of lane j; before[j]: for every stripe, lane j's sum over the stripes before.
        std::uint32_t sum[kLanes] = {};
        std::uint32_t before[kLanes] = {};
        for (std::size_t s = 0; s < stripes; ++s, p += kLanes) {
            for (std::size_t j = 0; j < kLanes; ++j) {
                before[j] += sum[j];
                sum[j] += p[j];
            }
        }
        // Byte j of stripe s counts (stripes − s) · 32 − j times into b.
        std::uint64_t s1 = 0;
        std::uint64_t s2 = 0;
        for (std::size_t j = 0; j < kLanes; ++j) {
            s1 += sum[j];
            s2 += std::uint64_t{before[j]} * kLanes + std::uint64_t{kLanes - j} * sum[j];
        }
        const std::size_t len = stripes * kLanes;
        b = (b + a * len + s2) % kMod;
        a = (a + s1) % kMod;
        n -= len;
    }
    for (; n > 0; --n) {
        a += *p++;
        b += a;
    }
    return static_cast<std::uint32_t>(((b % kMod) << 16) | (a % kMod));
}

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

// A raw level-1 deflate stream for the blocks of a parallel stream, set up once per thread and reset
// for each block: a reset stream packs exactly as a fresh one, without allocating its tables again.
class BlockDeflater {
public:
    BlockDeflater() {
        ok_ = deflateInit2(&zs_, Z_BEST_SPEED, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) == Z_OK;
    }
    ~BlockDeflater() {
        if (ok_) deflateEnd(&zs_);
    }
    BlockDeflater(const BlockDeflater&) = delete;
    BlockDeflater& operator=(const BlockDeflater&) = delete;

    // Room for the packed form of one block: the bound of a raw level-1 stream, plus what a sync
    // flush adds.
    std::size_t Room() { return ok_ ? deflateBound(&zs_, static_cast<uLong>(kParallelBlock)) + 16 : 0; }

    // Deflates one block into `out` (room for `room` bytes): ends byte-aligned (sync flush) or, for
    // the last block, with the final deflate block. Returns the bytes written, 0 on failure.
    std::size_t Block(const std::uint8_t* data, std::size_t size, bool last, std::uint8_t* out,
                      std::size_t room) {
        if (!ok_ || (used_ && deflateReset(&zs_) != Z_OK)) return 0;
        used_ = true;
        zs_.next_in = const_cast<Bytef*>(data);
        zs_.avail_in = static_cast<uInt>(size);
        zs_.next_out = out;
        zs_.avail_out = static_cast<uInt>(room);
        const int rc = deflate(&zs_, last ? Z_FINISH : Z_SYNC_FLUSH);
        const bool ok = last ? rc == Z_STREAM_END : (rc == Z_OK && zs_.avail_in == 0 && zs_.avail_out > 0);
        return ok ? room - zs_.avail_out : 0;
    }

private:
    z_stream zs_{};
    bool ok_ = false;
    bool used_ = false;
};

// Where one thread puts the packed forms of the blocks it packs: one after the other in mappings of
// room for several blocks each, so that only the pages its packed bytes reach are touched (a slot
// of full room per block touched every huge page of a mapping four times the packed size).
class ThreadOutput {
public:
    // Room for `room` bytes; null when the memory is not to be had.
    std::uint8_t* Next(std::size_t room, std::size_t blocksPerMapping) {
        if (mappings_.empty() || used_ + room > capacity_) {
            capacity_ = room * blocksPerMapping;
            mappings_.emplace_back(static_cast<std::uint8_t*>(os::LargeMalloc(capacity_)));
            used_ = 0;
            if (!mappings_.back()) return nullptr;
        }
        return mappings_.back().get() + used_;
    }
    void Used(std::size_t n) { used_ += n; }

private:
    std::vector<std::unique_ptr<std::uint8_t[], os::LargeDeleter>> mappings_;
    std::size_t capacity_ = 0;
    std::size_t used_ = 0;
};

// ---- unpacking a stream made of blocks side by side ----------------------------------------

// The packed forms Pack makes of large arrays unpack side by side too: their blocks start without
// the window of the one before and end byte-aligned with an empty stored block (bytes 00 00 FF
// FF), each but the last unpacking to exactly kPackBlock bytes. Such a stream is cut after those
// markers and each piece unpacked on its own. A piece is taken only as a whole block at the place
// a reader going through the stream would see one: all its bytes consumed, exactly its length
// produced, ending at a block boundary on a byte boundary, no final block before the last piece
// and no distance reaching before the piece's start (an inflater without history refuses one).
// Anything else (a marker inside packed data, a stream from elsewhere) is unpacked from front to
// back as before, so the outcome is the same either way, only sooner.
constexpr std::size_t kZlibHead = 2;
constexpr std::size_t kTrailer = 4;

// Where the pieces of a stream of `blocks` blocks start (the first after the zlib header);
// empty when the stream is not cut as Pack cuts it.
std::vector<std::size_t> PieceStarts(const std::uint8_t* data, std::size_t size, std::size_t blocks) {
    const std::size_t first = kHeaderBytes + kZlibHead;
    if (blocks < 2 || size < first + kTrailer || data[kHeaderBytes] != 0x78 || data[kHeaderBytes + 1] != 0x01)
        return {};
    const std::size_t end = size - kTrailer;  // markers lie wholly before the trailer
    // The search side by side in slices; a marker belongs to the slice it starts in.
    constexpr std::size_t kSearchSlice = std::size_t{4} << 20;
    const std::size_t slices = (end - first + kSearchSlice - 1) / kSearchSlice;
    std::vector<std::vector<std::size_t>> found(slices);
    std::atomic<bool> tooMany{false};
    ForEachSideBySide(slices, [&](std::size_t k) {
        // By its first FF byte (rare in packed data, and memchr passes the rest fast): a marker at m
        // has it at m + 2.
        const std::size_t from = first + k * kSearchSlice;
        const std::size_t limit = std::min(from + kSearchSlice + 2, end - 1);
        for (std::size_t at = from + 2; at < limit;) {
            const void* hit = std::memchr(data + at, 0xFF, limit - at);
            if (hit == nullptr) break;
            const auto i = static_cast<std::size_t>(static_cast<const std::uint8_t*>(hit) - data);
            if (data[i + 1] == 0xFF && data[i - 1] == 0x00 && data[i - 2] == 0x00) {
                found[k].push_back(i + 2);
                if (found[k].size() > blocks) {
                    tooMany = true;
                    break;
                }
            }
            at = i + 1;
        }
    });
    if (tooMany) return {};
    std::vector<std::size_t> starts{first};
    for (const auto& f : found) starts.insert(starts.end(), f.begin(), f.end());
    if (starts.size() != blocks || starts.back() >= end) return {};
    return starts;
}

// A raw inflater of one thread, reset for each piece.
class PieceInflater {
public:
    PieceInflater() { ok_ = inflateInit2(&zs_, -MAX_WBITS) == Z_OK; }
    ~PieceInflater() {
        if (ok_) inflateEnd(&zs_);
    }
    PieceInflater(const PieceInflater&) = delete;
    PieceInflater& operator=(const PieceInflater&) = delete;

    // Unpacks one piece into `out` (exactly `outSize` bytes; null: into a scratch buffer of the
    // thread, for a check); true when it is a whole block as described above.
    bool Piece(const std::uint8_t* in, std::size_t inSize, bool last, std::uint8_t* out, std::size_t outSize,
               std::uint32_t& adler) {
        if (!ok_ || inSize > std::numeric_limits<uInt>::max() || inflateReset(&zs_) != Z_OK) return false;
        if (out == nullptr && scratch_.size() < outSize) scratch_.resize(outSize);
        std::uint8_t* target = out != nullptr ? out : scratch_.data();
        std::uint8_t overflow[64];
        zs_.next_in = const_cast<Bytef*>(in);
        zs_.avail_in = static_cast<uInt>(inSize);
        std::size_t produced = 0;
        int dataType = 0;
        adler = 1;
        int rc = Z_OK;
        for (;;) {
            const bool full = produced == outSize;
            const std::size_t room = full ? sizeof overflow : std::min(outSize - produced, kSlice);
            zs_.next_out = full ? overflow : target + produced;
            zs_.avail_out = static_cast<uInt>(room);
            const uInt inBefore = zs_.avail_in;
            rc = inflate(&zs_, Z_NO_FLUSH);
            const std::size_t n = room - zs_.avail_out;
            if (full && n > 0) return false;  // longer than a block
            produced += n;
            // Where the stream stands, from the last call that went on in it (a call that finds
            // nothing to do reports no block boundary).
            if (n > 0 || zs_.avail_in != inBefore) dataType = zs_.data_type;
            if (rc != Z_OK || (zs_.avail_in == 0 && zs_.avail_out > 0)) break;
            if (n == 0 && zs_.avail_in == inBefore) return false;  // no way on
        }
        if (produced != outSize || zs_.avail_in != 0) return false;
        adler = Adler32(1, target, outSize);
        if (last) return rc == Z_STREAM_END;
        // At a block boundary, on a byte boundary, not in the final block.
        return (rc == Z_OK || rc == Z_BUF_ERROR) && (dataType & (128 | 64 | 7)) == 128;
    }

private:
    z_stream zs_{};
    bool ok_ = false;
    std::vector<std::uint8_t> scratch_;
};

// Unpacks a stream of Pack's blocks side by side into `out` (`outSize` bytes, the declared length;
// null: only checked). True when it unpacked whole with the right checksum; false when it is not
// cut that way or did not (the caller then unpacks it front to back, which decides).
bool UnpackSideBySide(const std::uint8_t* data, std::size_t size, std::uint8_t* out, std::size_t outSize) {
    const std::size_t blocks = (outSize + kParallelBlock - 1) / kParallelBlock;
    if (blocks < 2) return false;
    const std::vector<std::size_t> starts = PieceStarts(data, size, blocks);
    if (starts.empty()) return false;
    std::vector<std::uint32_t> adler(blocks);
    std::vector<std::unique_ptr<PieceInflater>> inflaters(SideBySideThreads(blocks));
    std::atomic<bool> whole{true};
    ForEachSideBySideOnThread(blocks, [&](std::size_t t, std::size_t b) {
        if (!whole) return;
        try {
            if (!inflaters[t]) inflaters[t] = std::make_unique<PieceInflater>();
            const bool last = b + 1 == blocks;
            const std::size_t from = starts[b];
            const std::size_t to = last ? size - kTrailer : starts[b + 1];
            const std::size_t n = last ? outSize - b * kParallelBlock : kParallelBlock;
            if (!inflaters[t]->Piece(data + from, to - from, last,
                                     out != nullptr ? out + b * kParallelBlock : nullptr, n, adler[b]))
                whole = false;
        } catch (...) {
            whole = false;
        }
    });
    if (!whole) return false;
    uLong sum = adler[0];
    for (std::size_t b = 1; b < blocks; ++b) {
        const std::size_t n = std::min(kParallelBlock, outSize - b * kParallelBlock);
        sum = adler32_combine(sum, adler[b], static_cast<z_off_t>(n));
    }
    std::uint32_t stored = 0;
    for (std::size_t i = 0; i < kTrailer; ++i) stored = (stored << 8) | data[size - kTrailer + i];
    return stored == sum;
}

}  // namespace

namespace {

// Room for the packed form of one block of a parallel stream.
std::size_t BlockRoom() {
    static const std::size_t room = BlockDeflater().Room();
    return room;
}

// The blocks of one large array packed side by side: where each one's packed form lies and how
// long it is, and its Adler-32. `slots` threads pack them, each with a deflater and output of its own.
struct PackedBlocks {
    PackedBlocks(const std::uint8_t* bytes, std::size_t n, std::size_t slotCount)
        : data(bytes),
          size(n),
          blocks((n + kParallelBlock - 1) / kParallelBlock),
          slots(slotCount),
          blocksPerMapping(std::min(blocks, (blocks + slots - 1) / slots + 2)),
          outputs(slots),
          deflaters(slots),
          where(blocks, nullptr),
          packed(blocks, 0),
          adler(blocks, 1) {}

    const std::uint8_t* data;
    std::size_t size;
    std::size_t blocks;
    std::size_t slots;
    std::size_t blocksPerMapping;
    std::vector<ThreadOutput> outputs;
    std::vector<std::unique_ptr<BlockDeflater>> deflaters;
    std::vector<const std::uint8_t*> where;
    std::vector<std::size_t> packed;
    std::vector<std::uint32_t> adler;
    std::atomic<bool> failed{false};

    // Packs block b (its bytes at `src`) on the thread of slot t (nothing once something failed).
    void PackBlock(std::size_t t, std::size_t b, const std::uint8_t* src) {
        if (failed) return;
        try {
            if (!deflaters[t]) deflaters[t] = std::make_unique<BlockDeflater>();
            const std::size_t room = deflaters[t]->Room();
            std::uint8_t* at = room > 0 ? outputs[t].Next(room, blocksPerMapping) : nullptr;
            if (at == nullptr) throw std::bad_alloc();
            const std::size_t start = b * kParallelBlock;
            const std::size_t n = std::min(kParallelBlock, size - start);
            packed[b] = deflaters[t]->Block(src, n, b + 1 == blocks, at, room);
            where[b] = at;
            outputs[t].Used(packed[b]);
            adler[b] = Adler32(1, src, n);
            if (packed[b] == 0) failed = true;
        } catch (...) {
            failed = true;
        }
    }

    // The header: the length, then the zlib header of a level-1 stream with a 32 KiB window (as
    // deflateInit writes it).
    std::array<std::uint8_t, kHeaderBytes + 2> Head() const {
        std::array<std::uint8_t, kHeaderBytes + 2> head{};
        for (std::size_t i = 0; i < kHeaderBytes; ++i)
            head[i] = static_cast<std::uint8_t>(std::uint64_t{size} >> (8 * i));
        head[kHeaderBytes] = 0x78;
        head[kHeaderBytes + 1] = 0x01;
        return head;
    }
    // The trailer: the Adler-32 of all bytes (once every block is packed).
    std::array<std::uint8_t, 4> Trailer() const {
        uLong sum = adler[0];
        for (std::size_t b = 1; b < blocks; ++b) {
            const std::size_t n = std::min(kParallelBlock, size - b * kParallelBlock);
            sum = adler32_combine(sum, adler[b], static_cast<z_off_t>(n));
        }
        std::array<std::uint8_t, 4> t{};
        for (std::size_t i = 0; i < 4; ++i) t[i] = static_cast<std::uint8_t>(sum >> (24 - 8 * i));
        return t;
    }
    std::size_t Total() const {
        std::size_t total = kHeaderBytes + 2 + 4;
        for (const std::size_t n : packed) total += n;
        return total;
    }
    // The whole packed form in one buffer (once every block is packed); the copies side by side,
    // each thread bringing in the fresh pages it fills.
    ByteBuffer Joined() const {
        std::vector<std::size_t> offset(blocks);
        std::size_t at = kHeaderBytes + 2;
        for (std::size_t b = 0; b < blocks; ++b) {
            offset[b] = at;
            at += packed[b];
        }
        ByteBuffer out(at + 4);
        const auto head = Head();
        std::copy(head.begin(), head.end(), out.begin());
        ForEachSideBySide(blocks,
                          [&](std::size_t b) { std::memcpy(out.data() + offset[b], where[b], packed[b]); });
        const auto trailer = Trailer();
        std::copy(trailer.begin(), trailer.end(), out.begin() + static_cast<std::ptrdiff_t>(at));
        return out;
    }
};

}  // namespace

ByteBuffer Pack(const std::uint8_t* data, std::size_t size) {
    if (size <= kParallelBlock) return PackWhole(data, size);
    // Large arrays: blocks of a fixed size deflated side by side, joined into one zlib stream
    // (each block starts without the previous one's window and ends byte-aligned; the trailer
    // holds the Adler-32 of all bytes). Any inflater reads it as one stream, and the bytes
    // depend on the data only, never on the number of threads.
    const std::size_t blocks = (size + kParallelBlock - 1) / kParallelBlock;
    PackedBlocks p(data, size, SideBySideThreads(blocks));
    ForEachSideBySideOnThread(
        blocks, [&p](std::size_t t, std::size_t b) { p.PackBlock(t, b, p.data + b * kParallelBlock); });
    if (p.failed) return {};
    return p.Joined();
}

// ---- packing on threads of its own -----------------------------------------------------------

// The helper threads take blocks in order; whoever waits for the packed form (a save, a reader)
// takes the next one itself instead of waiting, on a slot of its own (the document library's
// callers come one at a time).
//
// The caller's bytes are needed only until the constructor returns: while the helpers pack blocks
// straight from them from the front, the constructor copies the others from the back, each block
// taken by one side only (a copy of the whole array cost more than packing a third of it); then it
// waits for the blocks packed from the caller's bytes.
struct BackgroundPack::State {
    enum : std::uint8_t { kFree, kFromCaller, kCopying, kCopied };

    State(const std::uint8_t* data, std::size_t n, std::size_t helpers)
        : caller(data),
          bytes(n),
          size(n),
          helperCount(helpers),
          blocks(bytes.data(), size, helpers + 1),
          claim(blocks.blocks),
          fromCaller(blocks.blocks, 0),
          done(blocks.blocks, 0) {}
    const std::uint8_t* caller;
    ByteBuffer bytes;  // the blocks copied; released once the packed form is done and pays
    std::size_t size;
    std::size_t helperCount;
    PackedBlocks blocks;
    std::vector<std::atomic<std::uint8_t>> claim;
    std::vector<char> fromCaller;  // packed from the caller's bytes, not copied
    std::atomic<std::size_t> callerReads{0};
    std::atomic<std::size_t> next{0};
    std::atomic<bool> stop{false};
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<char> done;
    std::size_t doneBytes = 0;  // packed bytes of the blocks done
    std::size_t doneCount = 0;
    std::vector<std::thread> helpers;

    bool Finished() const { return doneCount == blocks.blocks; }
    // The packed form's length at most, by the blocks done so far.
    std::size_t AtMost() const {
        return kHeaderBytes + 2 + 4 + doneBytes + (blocks.blocks - doneCount) * BlockRoom();
    }
    bool Smaller() const { return !blocks.failed && (Finished() ? blocks.Total() : AtMost()) < size; }

    // Packs the next block not yet taken on slot t; false when there is none.
    bool PackNext(std::size_t t) {
        const std::size_t b = next.fetch_add(1);
        if (b >= blocks.blocks) return false;
        if (stop) blocks.failed = true;
        const std::size_t start = b * kParallelBlock;
        const std::size_t n = std::min(kParallelBlock, size - start);
        // Counted before the block is claimed, so that the constructor cannot miss a reader.
        ++callerReads;
        std::uint8_t state = kFree;
        const bool own = claim[b].compare_exchange_strong(state, kFromCaller);
        if (!own) {
            {
                const std::lock_guard lock(mutex);
                --callerReads;
            }
            changed.notify_all();
            while (claim[b].load(std::memory_order_acquire) != kCopied) std::this_thread::yield();
        }
        blocks.PackBlock(t, b, own ? caller + start : bytes.data() + start);
        if (own) {
            // A block that could not be packed keeps its bytes in the copy.
            if (blocks.packed[b] == 0) std::memcpy(bytes.data() + start, caller + start, n);
            const std::lock_guard lock(mutex);
            fromCaller[b] = blocks.packed[b] != 0 ? 1 : 0;
            --callerReads;
            changed.notify_all();
        }
        ByteBuffer released;
        const std::lock_guard lock(mutex);
        done[b] = 1;
        doneBytes += blocks.packed[b];
        ++doneCount;
        if (Finished() && Smaller()) released.swap(bytes);
        changed.notify_all();
        return true;
    }
    // Copies the blocks the helpers have not taken, from the back, then waits until no helper
    // reads the caller's bytes any more.
    void CopyTheRest() {
        for (std::size_t b = blocks.blocks; b-- > 0;) {
            std::uint8_t state = kFree;
            if (!claim[b].compare_exchange_strong(state, kCopying)) continue;
            const std::size_t start = b * kParallelBlock;
            std::memcpy(bytes.data() + start, caller + start, std::min(kParallelBlock, size - start));
            claim[b].store(kCopied, std::memory_order_release);
        }
        std::unique_lock lock(mutex);
        changed.wait(lock, [this] { return callerReads.load() == 0; });
        caller = nullptr;
    }
    // Until `ready` holds: packs blocks not yet taken, then waits for those being packed.
    template <class Ready>
    void HelpUntil(const Ready& ready) {
        std::unique_lock lock(mutex);
        while (!ready()) {
            if (next.load() < blocks.blocks) {
                lock.unlock();
                PackNext(helperCount);
                lock.lock();
            } else {
                changed.wait(lock);
            }
        }
    }
    // The bytes of the blocks packed from the caller's bytes, unpacked into the copy.
    bool UnpackFromCaller() {
        z_stream zs{};
        if (inflateInit2(&zs, -MAX_WBITS) != Z_OK) return false;
        bool ok = true;
        for (std::size_t b = 0; b < blocks.blocks && ok; ++b) {
            if (fromCaller[b] == 0) continue;
            const std::size_t start = b * kParallelBlock;
            const std::size_t n = std::min(kParallelBlock, size - start);
            ok = inflateReset(&zs) == Z_OK;
            zs.next_in = const_cast<Bytef*>(blocks.where[b]);
            zs.avail_in = static_cast<uInt>(blocks.packed[b]);
            zs.next_out = bytes.data() + start;
            zs.avail_out = static_cast<uInt>(n);
            const int rc = inflate(&zs, Z_SYNC_FLUSH);
            ok = ok && (rc == Z_OK || rc == Z_STREAM_END) && zs.avail_out == 0;
        }
        inflateEnd(&zs);
        return ok;
    }
};

std::size_t BackgroundPack::FreeHelpers() {
    const std::size_t n = TakeHelpers(std::size_t{1} << 10);
    GiveHelpers(n);
    return n;
}

BackgroundPack::BackgroundPack(const std::uint8_t* data, std::size_t size) {
    const std::size_t blocks = (size + kParallelBlock - 1) / kParallelBlock;
    const std::size_t granted = TakeHelpers(SideBySideThreads(blocks) - 1);
    state_ = std::make_unique<State>(data, size, granted);
    State& s = *state_;
    std::size_t started = 0;
    try {
        for (; started < granted; ++started)
            s.helpers.emplace_back([&s, started] {
                while (s.PackNext(started)) {
                }
                GiveHelpers(1);
            });
    } catch (const std::exception&) {
        GiveHelpers(granted - started);  // the blocks are packed by those started and the waiters
    }
    s.CopyTheRest();
}

BackgroundPack::~BackgroundPack() {
    state_->stop = true;
    for (std::thread& t : state_->helpers) t.join();
}

std::size_t BackgroundPack::Size() const {
    return state_->size;
}

bool BackgroundPack::Smaller() {
    State& s = *state_;
    s.HelpUntil([&s] { return s.Finished() || s.blocks.failed || s.Smaller(); });
    const std::lock_guard lock(s.mutex);
    return s.Smaller();
}

bool BackgroundPack::ForEachPiece(const std::function<void(const std::uint8_t*, std::size_t)>& piece) {
    State& s = *state_;
    const auto head = s.blocks.Head();
    piece(head.data(), head.size());
    for (std::size_t b = 0; b < s.blocks.blocks; ++b) {
        s.HelpUntil([&s, b] { return s.done[b] != 0; });
        if (s.blocks.failed) return false;
        piece(s.blocks.where[b], s.blocks.packed[b]);
    }
    s.HelpUntil([&s] { return s.Finished(); });
    if (s.blocks.failed) return false;
    const auto trailer = s.blocks.Trailer();
    piece(trailer.data(), trailer.size());
    return true;
}

ByteBuffer BackgroundPack::Joined() {
    State& s = *state_;
    s.HelpUntil([&s] { return s.Finished(); });
    if (s.blocks.failed) return {};
    return s.blocks.Joined();
}

ByteBuffer BackgroundPack::TakeBytes() {
    State& s = *state_;
    s.stop = true;
    s.HelpUntil([&s] { return s.Finished(); });
    if (!s.UnpackFromCaller()) return {};
    return std::move(s.bytes);
}

std::uint64_t DeclaredUnpackedSize(const std::uint8_t* data, std::size_t size) {
    if (size < kHeaderBytes) return 0;
    std::uint64_t len = 0;
    for (std::size_t i = 0; i < kHeaderBytes; ++i) len |= std::uint64_t{data[i]} << (8 * i);
    return len;
}

bool UnpackInto(const std::uint8_t* data, std::size_t size, std::uint8_t* out, std::size_t outSize) {
    if (size < kHeaderBytes || DeclaredUnpackedSize(data, size) != outSize) return false;
    if (UnpackSideBySide(data, size, out, outSize)) return true;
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
    if (UnpackSideBySide(data, size, nullptr, static_cast<std::size_t>(len))) return true;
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
