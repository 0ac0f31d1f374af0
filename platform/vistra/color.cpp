#include "platform/vistra/color.h"

#include <algorithm>
#include <cmath>

namespace vistra {

namespace {

// Components of the plain colour, washed towards white when the under-surface flag is set.
void Components(std::int32_t colour, int& r, int& g, int& b) {
    r = colour & 0xFF;
    g = (colour >> 8) & 0xFF;
    b = (colour >> 16) & 0xFF;
    if ((colour & kUnderSurfaceFlag) != 0) {
        r = (r + 255 + 1) / 2;
        g = (g + 255 + 1) / 2;
        b = (b + 255 + 1) / 2;
    }
}

}  // namespace

Rgb ToRgb(std::int32_t colour) {
    int r, g, b;
    Components(colour, r, g, b);
    return {r / 255.0, g / 255.0, b / 255.0};
}

void ToBytes(std::int32_t colour, std::uint8_t& r, std::uint8_t& g, std::uint8_t& b) {
    int ir, ig, ib;
    Components(colour, ir, ig, ib);
    r = static_cast<std::uint8_t>(ir);
    g = static_cast<std::uint8_t>(ig);
    b = static_cast<std::uint8_t>(ib);
}

Rgb RampColour(double t, bool grey) {
    t = std::isfinite(t) ? std::clamp(t, 0.0, 1.0) : 0.0;
    if (grey) {
        const double v = (40.0 + t * 190.0) / 255.0;
        return {v, v, v};
    }
    // Piecewise linear through blue, cyan, green, yellow, red.
    static constexpr double kStops[5][3] = {
        {0, 0, 255}, {0, 255, 255}, {0, 200, 0}, {255, 255, 0}, {255, 0, 0}};
    const double s = t * 4.0;
    const int i = std::min(static_cast<int>(s), 3);
    const double f = s - i;
    auto mix = [&](int c) { return (kStops[i][c] + f * (kStops[i + 1][c] - kStops[i][c])) / 255.0; };
    return {mix(0), mix(1), mix(2)};
}

std::int32_t BandColour(int band, int nBands, bool grey) {
    nBands = std::max(nBands, 1);
    band = std::clamp(band, 0, nBands - 1);
    const double t = nBands == 1 ? 0.0 : static_cast<double>(band) / (nBands - 1);
    const Rgb c = RampColour(t, grey);
    auto byte = [](double v) { return static_cast<int>(std::lround(v * 255.0)); };
    return WinColour(byte(c.r), byte(c.g), byte(c.b));
}

}  // namespace vistra
