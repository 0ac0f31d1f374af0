#pragma once
// Little-endian field-by-field encoding of the model's binary records
// (internal helper). Every value is written and read byte by byte, whatever the
// host's byte order; no record is ever copied as a block of memory.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace kelf::bytes {

inline void PutInt32(std::vector<std::uint8_t>& out, std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (int b = 0; b < 4; ++b) out.push_back(static_cast<std::uint8_t>(bits >> (8 * b)));
}

inline void PutDouble(std::vector<std::uint8_t>& out, double value) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    for (int b = 0; b < 8; ++b) out.push_back(static_cast<std::uint8_t>(bits >> (8 * b)));
}

inline std::int32_t GetInt32(const std::uint8_t* in) {
    std::uint32_t bits = 0;
    for (int b = 0; b < 4; ++b) bits |= std::uint32_t{in[b]} << (8 * b);
    return static_cast<std::int32_t>(bits);
}

inline double GetDouble(const std::uint8_t* in) {
    std::uint64_t bits = 0;
    for (int b = 0; b < 8; ++b) bits |= std::uint64_t{in[b]} << (8 * b);
    return std::bit_cast<double>(bits);
}

}  // namespace kelf::bytes
