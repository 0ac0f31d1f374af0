#include "common/position/fingerprint.h"

void CFingerprint::SetBytes(const std::uint8_t (&digest)[kBytes]) {
    for (std::size_t w = 0; w < words_.size(); ++w) {
        std::uint32_t word = 0;
        for (int b = 3; b >= 0; --b) word = (word << 8) | digest[w * 4 + static_cast<std::size_t>(b)];
        words_[w] = word;
    }
}

void CFingerprint::GetBytes(std::uint8_t (&digest)[kBytes]) const {
    for (std::size_t w = 0; w < words_.size(); ++w)
        for (std::size_t b = 0; b < 4; ++b)
            digest[w * 4 + b] = static_cast<std::uint8_t>(words_[w] >> (8 * b));
}
