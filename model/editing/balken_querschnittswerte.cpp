#include "model/editing/balken_querschnittswerte.h"

#include <algorithm>

namespace kelf {

namespace {
constexpr double kQuerdehnzahlBeton = 0.2;
}  // namespace

double BalkenIz(double b, double h) {
    return b * h * h * h / 12.0;
}

double BalkenIt(double b, double h) {
    const double t = std::min(b, h), l = std::max(b, h);
    if (l <= 0.0) return 0.0;
    const double v = t / l;
    const double beta = 0.333333333 - 0.200170635 * v - 0.034670635 * v * v + 0.029206349 * v * v * v +
                        0.012301587 * v * v * v * v;
    return t * t * t * l * beta;
}

double BetonSchubmodul(double eModul) {
    return eModul / (2.0 * (1.0 + kQuerdehnzahlBeton));
}

}  // namespace kelf
