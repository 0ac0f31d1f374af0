/*
 * Turns doubles and 32-bit integers into fixed little-endian bytes and back, for stdio files and
 * memory files alike. The typed reads and writes go through the virtual ReadBytes and WriteBytes,
 * so a new source or sink has to supply only the byte transfer. A false result travels straight up
 * to the caller, which abandons the record.
 */
#include "foundation/geometry/geo_binary.h"

#include <bit>
#include <cmath>

#include "foundation/geometry/geo_mem_file.h"

namespace {

void EncodeU64(std::uint64_t v, std::uint8_t* out) {
    for (int i = 0; i < 8; ++i) out[i] = static_cast<std::uint8_t>(v >> (8 * i));
}

std::uint64_t DecodeU64(const std::uint8_t* in) {
    std::uint64_t v = 0;
    // The cast to 64 bits must precede the shift: a promoted int cannot be shifted by up to 56
    // bits.
    for (int i = 0; i < 8; ++i) v |= static_cast<std::uint64_t>(in[i]) << (8 * i);
    return v;
}

}  // namespace

bool CGeoInput::ReadDouble(double& value) {
    return ReadDoubles(&value, 1);
}

// Stops at the first short read or non-finite value; elements before it are already stored, so
// callers use the array only on success.
bool CGeoInput::ReadDoubles(double* values, std::size_t n) {
    std::uint8_t buf[8];
    for (std::size_t i = 0; i < n; ++i) {
        if (!ReadBytes(buf, 8)) return false;
        const double d = std::bit_cast<double>(DecodeU64(buf));
        if (!std::isfinite(d)) return false;
        values[i] = d;
    }
    return true;
}

bool CGeoInput::ReadInt32(std::int32_t& value) {
    std::uint8_t buf[4];
    if (!ReadBytes(buf, 4)) return false;
    const std::uint32_t u = static_cast<std::uint32_t>(buf[0]) | (static_cast<std::uint32_t>(buf[1]) << 8) |
                            (static_cast<std::uint32_t>(buf[2]) << 16) |
                            (static_cast<std::uint32_t>(buf[3]) << 24);
    // Bytes FF FF FF FF give 0xFFFFFFFF, which converts to -1.
    value = static_cast<std::int32_t>(u);
    return true;
}

bool CGeoOutput::WriteDouble(double value) {
    return WriteDoubles(&value, 1);
}

bool CGeoOutput::WriteDoubles(const double* values, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
        std::uint8_t buf[8];
        EncodeU64(std::bit_cast<std::uint64_t>(values[i]), buf);
        if (!WriteBytes(buf, 8)) return false;
    }
    return true;
}

bool CGeoOutput::WriteInt32(std::int32_t value) {
    const auto u = static_cast<std::uint32_t>(value);
    const std::uint8_t buf[4] = {static_cast<std::uint8_t>(u), static_cast<std::uint8_t>(u >> 8),
                                 static_cast<std::uint8_t>(u >> 16), static_cast<std::uint8_t>(u >> 24)};
    return WriteBytes(buf, 4);
}

bool CGeoFileInput::ReadBytes(std::uint8_t* dst, std::size_t n) {
    return m_pFile != nullptr && std::fread(dst, 1, n, m_pFile) == n;
}

bool CGeoFileOutput::WriteBytes(const std::uint8_t* src, std::size_t n) {
    return m_pFile != nullptr && std::fwrite(src, 1, n, m_pFile) == n;
}

bool CGeoMemInput::ReadBytes(std::uint8_t* dst, std::size_t n) {
    // Checked first so that a short file is refused without consuming its tail.
    if (m_File.GetRemaining() < n) return false;
    return m_File.Read(dst, n) == n;
}

bool CGeoMemInput::KnowsRemaining(std::size_t& remaining) const {
    remaining = m_File.GetRemaining();
    return true;
}

bool CGeoMemOutput::WriteBytes(const std::uint8_t* src, std::size_t n) {
    m_File.Write(src, n);
    return true;
}
