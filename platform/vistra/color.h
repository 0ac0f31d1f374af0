#pragma once
// Colours of the graph controls: Windows colour values 0x00BBGGRR in a 32-bit
// int. A colour with 0x01000000 added marks structure drawn under a result
// surface; it is drawn as the plain colour washed halfway towards white, so it
// stays distinguishable from the plain colour and from every other plain colour
// the drawing uses.

#include <cstdint>

namespace vistra {

constexpr std::int32_t kUnderSurfaceFlag = 0x01000000;
constexpr std::int32_t kSelectionColour = 0x5A5AFF;  // RGB(255, 90, 90)

// Components 0..1 for cairo.
struct Rgb {
    double r = 0.0;
    double g = 0.0;
    double b = 0.0;
};

Rgb ToRgb(std::int32_t colour);
// The 8-bit red, green and blue a renderer produces for the colour (tests compare pixels with it).
void ToBytes(std::int32_t colour, std::uint8_t& r, std::uint8_t& g, std::uint8_t& b);
// 0x00BBGGRR from 8-bit components.
constexpr std::int32_t WinColour(int r, int g, int b) {
    return (b << 16) | (g << 8) | r;
}

// Colour at `t` from 0 (lowest values) to 1 (highest) of the continuous scale: blue over cyan, green
// and yellow to red, or dark to light grey when `grey` is set. Components 0..1.
Rgb RampColour(double t, bool grey);

// Colour of band `band` (0 = lowest values) of `nBands` equal bands: blue over cyan, green and
// yellow to red, or dark to light grey steps when `grey` is set. A band count below 1 counts as 1.
std::int32_t BandColour(int band, int nBands, bool grey);

}  // namespace vistra
