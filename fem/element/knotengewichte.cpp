/*
 * Turns a point into interpolation weights on the nodes of an element and tells whether the
 * element takes the point. RechneKnotengewichte first tries the node snap, then either hands the
 * first three nodes to RechneDreieckGewichte or cuts a quadrilateral into four triangles around
 * the mean of its corners and folds the centre's weight back onto them. No state is kept between
 * calls.
 */
#include "fem/element/knotengewichte.h"

#include <cmath>
#include <cstddef>

namespace fem {

namespace {
constexpr double kDetMin = 1e-10;
bool Akzeptiert(double l) {
    return l >= -kDreieckToleranz && l <= 1.0 + kDreieckToleranz;
}
}  // namespace

bool RechneDreieckGewichte(double x, double y, const double p0[2], const double p1[2], const double p2[2],
                           double l[3]) {
    const double a1 = p0[0] - p2[0];
    const double b1 = p0[1] - p2[1];
    const double a2 = p1[0] - p2[0];
    const double b2 = p1[1] - p2[1];
    const double px = x - p2[0];
    const double py = y - p2[1];
    const double det = b2 * a1 - a2 * b1;
    // det is twice the signed area, so triangles of either orientation pass and only nearly
    // collinear nodes are refused.
    if (std::fabs(det) < kDetMin) return false;
    l[0] = (px * b2 - py * a2) / det;
    l[1] = (py * a1 - px * b1) / det;
    l[2] = 1.0 - l[0] - l[1];
    return Akzeptiert(l[0]) && Akzeptiert(l[1]) && Akzeptiert(l[2]);
}

int RechneKnotengewichte(double x, double y, std::span<const double> xk, std::span<const double> yk,
                         std::span<double> gewichte, int n) {
    // A negative n counts as zero: the size check passes and the n < 3 return ends the call with
    // no weight written.
    const std::size_t anzahl = n < 0 ? 0 : static_cast<std::size_t>(n);
    if (xk.size() < anzahl || yk.size() < anzahl || gewichte.size() < anzahl) return 0;
    for (std::size_t k = 0; k < anzahl; ++k) gewichte[k] = 0.0;
    for (std::size_t k = 0; k < anzahl; ++k) {
        if (std::fabs(x - xk[k]) < kKnotenFang && std::fabs(y - yk[k]) < kKnotenFang) {
            gewichte[k] = 1.0;
            return 1;
        }
    }
    // The snap has already run, so an element of one or two nodes can still return 1 above.
    if (n < 3) return 0;
    if (n != 4) {
        const double p0[2] = {xk[0], yk[0]}, p1[2] = {xk[1], yk[1]}, p2[2] = {xk[2], yk[2]};
        double l[3] = {0.0, 0.0, 0.0};
        const bool drin = RechneDreieckGewichte(x, y, p0, p1, p2, l);
        for (int k = 0; k < 3; ++k) gewichte[k] = l[k];
        return drin ? 1 : 0;
    }
    const double c[2] = {0.25 * (xk[0] + xk[1] + xk[2] + xk[3]), 0.25 * (yk[0] + yk[1] + yk[2] + yk[3])};
    // Triangles (c, corner 4, corner 1), (c, 1, 2), (c, 2, 3), (c, 3, 4): the first that accepts decides.
    for (int t = 0; t < 4; ++t) {
        const int erste = (t + 3) % 4;
        const int zweite = t;
        const double p[2] = {xk[erste], yk[erste]};
        const double q[2] = {xk[zweite], yk[zweite]};
        double l[3] = {0.0, 0.0, 0.0};
        if (RechneDreieckGewichte(x, y, c, p, q, l)) {
            // Unit square (0, 0), (1, 0), (1, 1), (0, 1) and point (0.5, 0.25): t = 1 gives l =
            // (0.5, 0.25, 0.25), hence weights 0.375, 0.375, 0.125, 0.125.
            for (int k = 0; k < 4; ++k) gewichte[k] = 0.25 * l[0];
            gewichte[erste] += l[1];
            gewichte[zweite] += l[2];
            return 1;
        }
    }
    return 0;
}

}  // namespace fem
