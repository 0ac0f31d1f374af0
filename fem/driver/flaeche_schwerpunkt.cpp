#include "fem/driver/flaeche_schwerpunkt.h"

#include <cstddef>

namespace fem {

double RechneFlaecheSchwerpunkt(std::span<const double> x, std::span<const double> y, double& cx,
                                double& cy) {
    const std::size_t n = x.size() < y.size() ? x.size() : y.size();
    double a2 = 0.0, sx = 0.0, sy = 0.0, mx = 0.0, my = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = (i + 1) % n;
        const double f = x[i] * y[j] - x[j] * y[i];
        a2 += f;
        sx += (x[i] + x[j]) * f;
        sy += (y[i] + y[j]) * f;
        mx += x[i];
        my += y[i];
    }
    const double a = 0.5 * a2;
    if (a == 0.0 || n == 0) {
        cx = n ? mx / static_cast<double>(n) : 0.0;
        cy = n ? my / static_cast<double>(n) : 0.0;
        return 0.0;
    }
    cx = sx / (6.0 * a);
    cy = sy / (6.0 * a);
    return a;
}

}  // namespace fem
