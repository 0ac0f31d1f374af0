#pragma once
// A 16-byte fingerprint (four 32-bit words, read little-endian from the
// digest bytes); zero after construction. Two fingerprints are equal when all
// four words are equal. Used for the input and output fingerprints of a
// position and by the steel-profile catalogue.

#include <array>
#include <cstdint>

class CFingerprint {
public:
    CFingerprint() = default;
    virtual ~CFingerprint() = default;
    CFingerprint(const CFingerprint&) = default;
    CFingerprint& operator=(const CFingerprint&) = default;

    static constexpr std::size_t kBytes = 16;

    void SetBytes(const std::uint8_t (&digest)[kBytes]);
    void GetBytes(std::uint8_t (&digest)[kBytes]) const;
    bool IsZero() const { return words_ == std::array<std::uint32_t, 4>{}; }
    void Clear() { words_ = {}; }

    bool operator==(const CFingerprint& other) const { return words_ == other.words_; }
    bool operator!=(const CFingerprint& other) const { return !(*this == other); }

private:
    std::array<std::uint32_t, 4> words_{};
};
