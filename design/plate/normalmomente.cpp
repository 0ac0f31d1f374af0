// Normal-moment (Wood-Armer) design moments for orthogonal and skew meshes.
#include "design/plate/normalmomente.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace design {

namespace {
// Directions closer than this to parallel give no usable mesh (sin of the angle between them).
constexpr double kMinSinus = 1e-6;
}  // namespace

void WoodArmer(double a, double b, double c, Normalmomente& out) {
    const double t = std::fabs(c);
    // Sagging face: the resisting tensor minus M must be positive semi-definite,
    // (mu - a)(mv - b) >= c², with mu, mv >= 0 and mu + mv least.
    double u = a + t, v = b + t;
    if (u < 0.0 && v < 0.0) {
        u = v = 0.0;
    } else if (u < 0.0) {
        u = 0.0;
        v = std::max(0.0, b + c * c / std::fabs(a));
    } else if (v < 0.0) {
        v = 0.0;
        u = std::max(0.0, a + c * c / std::fabs(b));
    }
    out.unten[0] = u;
    out.unten[1] = v;
    // Hogging face: M minus the resisting tensor positive semi-definite, mu, mv <= 0.
    u = a - t;
    v = b - t;
    if (u > 0.0 && v > 0.0) {
        u = v = 0.0;
    } else if (u > 0.0) {
        u = 0.0;
        v = std::min(0.0, b - c * c / a);
    } else if (v > 0.0) {
        v = 0.0;
        u = std::min(0.0, a - c * c / b);
    }
    out.oben[0] = u;
    out.oben[1] = v;
}

int NormalmomentBemessung(double mxx, double myy, double mxy, const double alpha00[2], Normalmomente& out) {
    out = Normalmomente{};
    if (std::fabs(alpha00[0]) >= 180.0 || std::fabs(alpha00[1]) >= 180.0) return NORMALMOMENT_WINKEL;
    const double a1 = alpha00[0] * std::numbers::pi / 180.0, a2 = alpha00[1] * std::numbers::pi / 180.0;
    const double det = std::sin(a2 - a1);
    if (std::fabs(det) < kMinSinus) return NORMALMOMENT_WINKEL;
    // Dual basis: f_xi . e_eta = 0, f_eta . e_xi = 0, f_i . e_i = 1.
    const double f1x = std::sin(a2) / det, f1y = -std::cos(a2) / det;
    const double f2x = -std::sin(a1) / det, f2y = std::cos(a1) / det;
    auto form = [&](double px, double py, double qx, double qy) {
        return px * (mxx * qx + mxy * qy) + py * (mxy * qx + myy * qy);
    };
    WoodArmer(form(f1x, f1y, f1x, f1y), form(f2x, f2y, f2x, f2y), form(f1x, f1y, f2x, f2y), out);
    return NORMALMOMENT_OK;
}

}  // namespace design
