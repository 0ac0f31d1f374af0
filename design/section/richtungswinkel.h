#pragma once
// Direction angle of a force pair for the section iterations [rad, -pi ... pi]: atan2(y, x)
// with the section core's own value pi / 2 for (0, 0).
//
// Uniaxial states have a moment component exactly 0 (a quarter of the angles the safety
// iteration asks for), and for a zero argument the library's result is exact: +-0 or +-pi for
// y = +-0, +-pi / 2 for x = +-0, pi being the double nearest to it. Those answers are given
// here without the call; every other pair goes to the library, so the angle is the same to the
// last bit either way.
#include <cmath>
#include <numbers>

namespace design {

inline double Richtungswinkel(double y, double x) {
    constexpr double pi = std::numbers::pi;
    if (y == 0.0) {
        if (x > 0.0) return y;
        if (x < 0.0) return std::copysign(pi, y);
        if (x == 0.0) return pi / 2.0;
    } else if (x == 0.0 && !std::isnan(y)) {
        return std::copysign(pi / 2.0, y);
    }
    return std::atan2(y, x);
}

}  // namespace design
