#pragma once
// The band around a line: a rectangle of half-width h = 0.002 × catch radius
// (cm), 0.1 m by default, along the line from (x1, y1) to (x2, y2), as five
// vertices (the first repeated); coordinates in m. Vertices 1-2 and 3-4 are the
// long sides. A line of zero (or non-finite) length has no direction and no
// band: std::nullopt.

#include <array>
#include <cmath>
#include <optional>

namespace kelf::grafik {

struct LinienBand {
    std::array<double, 5> x{};
    std::array<double, 5> y{};
};

std::optional<LinienBand> CalcLinienBand(double x1, double y1, double x2, double y2, double fangradius);

// Half the width of the band (m) a name keeps off: that of the catch radius (cm) where `gezeichnet`, 0
// for a line without a band.
inline double BandAbstand(bool gezeichnet, double fangradius) {
    return gezeichnet && std::isfinite(fangradius) ? 0.002 * std::abs(fangradius) : 0.0;
}

}  // namespace kelf::grafik
