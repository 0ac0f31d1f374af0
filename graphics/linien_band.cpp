#include "graphics/linien_band.h"

#include <cmath>

namespace kelf::grafik {

std::optional<LinienBand> CalcLinienBand(double x1, double y1, double x2, double y2, double fangradius) {
    const double h = 0.002 * fangradius;
    const double l = std::hypot(x1 - x2, y1 - y2);
    if (!(l > 0.0) || !std::isfinite(l) || !std::isfinite(h)) return std::nullopt;
    const double a = (y1 - y2) * h / l, b = (x1 - x2) * h / l;
    LinienBand band;
    band.x = {x1 + a, x2 + a, x2 - a, x1 - a, x1 + a};
    band.y = {y1 - b, y2 - b, y2 + b, y1 + b, y1 - b};
    return band;
}

}  // namespace kelf::grafik
