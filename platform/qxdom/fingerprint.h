#pragma once
// Fingerprint of a file's bytes, fed piece by piece as they are read or written, so that a save
// can tell whether another program changed the file since (the value is kept in memory only).
//
// FNV-1a on eight lanes: byte k of the stream goes to lane k mod 8, and the lanes are folded into
// one value with the length at the end. Any change of a byte changes its lane; the eight
// multiplication chains overlap, so large files fingerprint several times faster than on one lane.
// The value depends on the bytes alone, never on how they were cut into pieces.
#include <array>
#include <cstddef>
#include <cstdint>

namespace qxdom {

class FingerprintStream {
public:
    void add(const char* data, std::size_t size) {
        std::array<std::uint64_t, kLanes> l = lanes_;
        std::size_t i = 0;
        for (; i < size && (length_ + i) % kLanes != 0; ++i) Step(l[(length_ + i) % kLanes], data[i]);
        for (; i + kLanes <= size; i += kLanes)
            for (std::size_t k = 0; k < kLanes; ++k) Step(l[k], data[i + k]);
        for (; i < size; ++i) Step(l[(length_ + i) % kLanes], data[i]);
        lanes_ = l;
        length_ += size;
    }

    std::uint64_t value() const {
        std::uint64_t h = kStart;
        for (const std::uint64_t lane : lanes_)
            for (int b = 0; b < 8; ++b) Step(h, static_cast<char>(lane >> (8 * b)));
        for (int b = 0; b < 8; ++b) Step(h, static_cast<char>(length_ >> (8 * b)));
        return h;
    }

private:
    static constexpr std::size_t kLanes = 8;
    static constexpr std::uint64_t kStart = 1469598103934665603ULL;
    static constexpr std::uint64_t kPrime = 1099511628211ULL;
    static void Step(std::uint64_t& h, char c) {
        h ^= static_cast<unsigned char>(c);
        h *= kPrime;
    }

    std::array<std::uint64_t, kLanes> lanes_ = [] {
        std::array<std::uint64_t, kLanes> a{};
        a.fill(kStart);
        return a;
    }();
    std::uint64_t length_ = 0;
};

}  // namespace qxdom
