#include "platform/vistra/view_block.h"

#include <bit>
#include <cmath>
#include <cstring>

namespace vistra {

namespace {

constexpr std::uint8_t kMagic[4] = {'V', 'S', 'T', '1'};

std::uint32_t GetU32(std::span<const std::uint8_t, 60> b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) | (static_cast<std::uint32_t>(b[at + 1]) << 8) |
           (static_cast<std::uint32_t>(b[at + 2]) << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}
double GetF32(std::span<const std::uint8_t, 60> b, std::size_t at) {
    return static_cast<double>(std::bit_cast<float>(GetU32(b, at)));
}
void PutU32(ViewBlock& b, std::size_t at, std::uint32_t v) {
    for (std::size_t i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>((v >> (8 * i)) & 0xFF);
}
void PutF32(ViewBlock& b, std::size_t at, double v) {
    PutU32(b, at, std::bit_cast<std::uint32_t>(static_cast<float>(v)));
}

}  // namespace

std::optional<Camera> ReadViewBlock(std::span<const std::uint8_t, 60> block) {
    if (std::memcmp(block.data(), kMagic, 4) != 0) return std::nullopt;
    Camera c;
    c.azimuth = GetF32(block, 4);
    c.elevation = GetF32(block, 8);
    c.zoom = GetF32(block, 12);
    c.panX = GetF32(block, 16);
    c.panY = GetF32(block, 20);
    const std::uint32_t projection = GetU32(block, 24);
    c.distance = GetF32(block, 28);
    for (const double v : {c.azimuth, c.elevation, c.zoom, c.panX, c.panY, c.distance})
        if (!std::isfinite(v)) return std::nullopt;
    if (!(c.zoom > 0.0) || !(c.distance > 0.0) || projection > 1 || std::abs(c.elevation) > 90.0)
        return std::nullopt;
    c.perspective = projection == 1;
    return c;
}

ViewBlock WriteViewBlock(const Camera& c) {
    ViewBlock b{};
    std::memcpy(b.data(), kMagic, 4);
    PutF32(b, 4, c.azimuth);
    PutF32(b, 8, c.elevation);
    PutF32(b, 12, c.zoom);
    PutF32(b, 16, c.panX);
    PutF32(b, 20, c.panY);
    PutU32(b, 24, c.perspective ? 1u : 0u);
    PutF32(b, 28, c.distance);
    return b;
}

}  // namespace vistra
