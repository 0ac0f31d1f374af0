#pragma once
// Fingerprint of a file's bytes, fed piece by piece as they are read or written, so that a save
// can tell whether another program changed the file since (the value is kept in memory only).
//
// The stream is read as 64-bit words (in the machine's byte order: the value never leaves the process) on
// four lanes: word k goes to lane k mod 4, and each step is a bijection of the lane for a given word and of
// the word for a given lane, so a change of any one word always changes its lane. A last partial word is
// padded with zeros, and the length is folded in at the end. The four multiplication chains overlap, so a
// save or a read of tens of megabytes fingerprints at memory speed (bytes on single lanes took longer than
// writing the file). The value depends on the bytes alone, never on how they were cut into pieces.
#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace qxdom {

class FingerprintStream {
public:
    void add(const char* data, std::size_t size) {
        // An empty piece may come without memory (a null pointer), which no copy may be handed.
        if (size == 0) return;
        length_ += size;
        if (pendingBytes_ > 0) {
            const std::size_t n = std::min(size, kStripe - pendingBytes_);
            std::memcpy(pending_.data() + pendingBytes_, data, n);
            pendingBytes_ += n;
            data += n;
            size -= n;
            if (pendingBytes_ < kStripe) return;
            Stripes(lanes_, pending_.data(), 1);
            pendingBytes_ = 0;
        }
        const std::size_t whole = size / kStripe;
        Stripes(lanes_, data, whole);
        pendingBytes_ = size - whole * kStripe;
        std::memcpy(pending_.data(), data + whole * kStripe, pendingBytes_);
    }

    std::uint64_t value() const {
        std::array<std::uint64_t, kLanes> l = lanes_;
        if (pendingBytes_ > 0) {
            std::array<char, kStripe> last{};
            std::memcpy(last.data(), pending_.data(), pendingBytes_);
            // Only the words the bytes reach: a stream of whole stripes and one ending in zero
            // words differ in their length alone.
            const std::size_t words = (pendingBytes_ + 7) / 8;
            for (std::size_t k = 0; k < words; ++k) l[k] = Step(l[k], Word(last.data() + 8 * k));
        }
        std::uint64_t h = kStart;
        for (const std::uint64_t lane : l) h = Step(h, lane);
        return Finish(Step(h, length_));
    }

private:
    static constexpr std::size_t kLanes = 4;
    static constexpr std::size_t kStripe = 8 * kLanes;
    static constexpr std::uint64_t kStart = 0x6a09e667f3bcc909ULL;
    static constexpr std::uint64_t kMulWord = 0x9e3779b97f4a7c15ULL;
    static constexpr std::uint64_t kMulLane = 0xc2b2ae3d27d4eb4fULL;

    static std::uint64_t Word(const char* p) {
        std::uint64_t w = 0;
        std::memcpy(&w, p, 8);
        return w;
    }
    static std::uint64_t Step(std::uint64_t lane, std::uint64_t word) {
        return std::rotl(lane ^ (word * kMulWord), 29) * kMulLane;
    }
    static std::uint64_t Finish(std::uint64_t h) {
        h ^= h >> 31;
        h *= kMulWord;
        return h ^ (h >> 29);
    }
    static void Stripes(std::array<std::uint64_t, kLanes>& lanes, const char* p, std::size_t count) {
        std::uint64_t a = lanes[0], b = lanes[1], c = lanes[2], d = lanes[3];
        for (std::size_t s = 0; s < count; ++s, p += kStripe) {
            a = Step(a, Word(p));
            b = Step(b, Word(p + 8));
            c = Step(c, Word(p + 16));
            d = Step(d, Word(p + 24));
        }
        lanes = {a, b, c, d};
    }

    std::array<std::uint64_t, kLanes> lanes_ = {kStart, kStart ^ 1, kStart ^ 2, kStart ^ 3};
    std::array<char, kStripe> pending_{};
    std::size_t pendingBytes_ = 0;
    std::uint64_t length_ = 0;
};

}  // namespace qxdom
