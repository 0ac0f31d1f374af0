/*
 * Clears, tests and reverses the five-value force and moment groups of a reaction.
 */
#include "common/takeover/lu_reaktion.h"

#include <cmath>
#include <utility>

namespace lu {

void LUReaction::ClearValues() {
    A = {};
    M = {};
    ey = 0.0;
    ez = 0.0;
}

bool LUReaction::HasForce(double tol) const {
    for (const double v : A)
        if (std::fabs(v) > tol) return true;
    return false;
}

bool LUReaction::HasMoment(double tol) const {
    for (const double v : M)
        if (std::fabs(v) > tol) return true;
    return false;
}

bool LUReaction::HasValue(double tol) const {
    return HasForce(tol) || HasMoment(tol);
}

// Maximum 10 and minimum 4 become -10 and -4, then swap to maximum -4 and minimum -10, so the
// maximum stays the larger number. kG only changes its sign.
void Umkehren(std::array<double, 5>& werte) {
    for (double& v : werte) v = -v;
    if (werte[kMax] < werte[kMin]) std::swap(werte[kMax], werte[kMin]);
    if (werte[kMaxG] < werte[kMinG]) std::swap(werte[kMaxG], werte[kMinG]);
}

}  // namespace lu
