/*
 * Vector algebra with explicit null handling: operations that need a direction return 0 for a
 * vector too short to have one, and their out value is meaningful only after a result of 1. The
 * plane methods build on each other: GetSide compares two angles from GetAngle, which maps the
 * vector into plane coordinates and leaves the quadrants to GeoPolarAngleXY. Both IsCollinear
 * forms take their factor from FactorOf and differ only in how they compare the scaled vector.
 */
#include "foundation/geometry/geo_vector.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "foundation/geometry/geo_plane.h"

CGeoVector CGeoVector::Cross(const CGeoVector& v) const {
    return CGeoVector(y * v.z - v.y * z, z * v.x - v.z * x, x * v.y - y * v.x);
}

double CGeoVector::GetLength(double f) const {
    return std::fabs(f) * CGeoPoint::GetLength();
}

int CGeoVector::IsNull() const {
    return GetLength() <= GEO_TOL ? 1 : 0;
}

int CGeoVector::SetLength(double length) {
    if (IsNull() || length <= GEO_TOL) return 0;
    *this *= length / GetLength();
    return 1;
}

int CGeoVector::AngleTo(const CGeoVector& v, double& angle) const {
    const double l1 = GetLength();
    const double l2 = v.GetLength();
    if (l1 <= GEO_TOL || l2 <= GEO_TOL) return 0;
    // Rounding can push the cosine of (anti)parallel vectors just beyond ±1.
    angle = std::acos(std::clamp(Dot(v) / (l1 * l2), -1.0, 1.0));
    return 1;
}

// Divides by the first component above GEO_TOL, tried in the order x, y, z, and ignores the
// others: (0, 2, 4) against (0, 3, 7) gives 1.5 from y alone. Callers must still compare the whole
// scaled vector.
int CGeoVector::FactorOf(const CGeoVector& other, double& factor) const {
    if (IsNull()) return 0;
    if (std::fabs(x) > GEO_TOL) {
        factor = other.x / x;
    } else if (std::fabs(y) > GEO_TOL) {
        factor = other.y / y;
    } else if (std::fabs(z) > GEO_TOL) {
        factor = other.z / z;
    } else {
        // Not null, yet no component exceeds the tolerance: no reliable divisor.
        return 0;
    }
    return 1;
}

// The factor is written even when the answer is 0: (0, 2, 4) scaled by 1.5 is (0, 3, 6), which
// misses (0, 3, 7). An all-zero other gives factor 0 and counts as collinear.
int CGeoVector::IsCollinear(const CGeoVector& other, double& factor) const {
    if (!FactorOf(other, factor)) return 0;
    return (*this * factor) == other ? 1 : 0;
}

int CGeoVector::IsCollinear(const CGeoVector& other, double& factor, double tolerance) const {
    if (!FactorOf(other, factor)) return 0;
    const CGeoVector s = *this * factor;
    return (std::fabs(s.x - other.x) < tolerance && std::fabs(s.y - other.y) < tolerance &&
            std::fabs(s.z - other.z) < tolerance)
               ? 1
               : 0;
}

int CGeoVector::IsAxisParallel() const {
    const int count = (std::fabs(x) > GEO_TOL) + (std::fabs(y) > GEO_TOL) + (std::fabs(z) > GEO_TOL);
    return count <= 1 ? 1 : 0;
}

int GeoPolarAngleXY(double x, double y, double& angle) {
    constexpr double pi = std::numbers::pi;
    if (std::sqrt(x * x + y * y) <= GEO_TOL) return 0;
    double a;
    // atan covers only -π/2 to π/2, so each quadrant adds its own offset: (-1, -1) gives atan(1) +
    // π = 5π/4, and (1, -1) gives 2π - π/4 = 7π/4.
    if (y < 0.0) {
        if (x < 0.0)
            a = std::atan(y / x) + pi;
        else if (x > 0.0)
            a = 2.0 * pi - std::atan(std::fabs(y) / x);
        else
            a = 1.5 * pi;
    } else if (y > 0.0) {
        if (x < 0.0)
            a = pi - std::atan(y / std::fabs(x));
        else if (x > 0.0)
            a = std::atan(y / x);
        else
            a = 0.5 * pi;
    } else if (y == 0.0) {
        a = x >= 0.0 ? 0.0 : pi;
    } else {
        return 0;  // not a number
    }
    angle = a;
    return 1;
}

int CGeoVector::GetAngle(double& angle, const CGeoPlane& plane) const {
    CGeoPoint local;
    // The vector is attached to the plane's origin to make it a position that can be mapped. Its
    // part along the normal is dropped, so a vector along the normal has no angle.
    if (!plane.GlobalToLocal(plane.GetOrigin() + *this, local)) return 0;
    return GeoPolarAngleXY(local.x, local.y, angle);
}

int CGeoVector::GetSide(const CGeoVector& other, int& side, const CGeoPlane& plane) const {
    constexpr double twoPi = 2.0 * std::numbers::pi;
    double a1 = 0.0;
    double a2 = 0.0;
    if (!GetAngle(a1, plane) || !other.GetAngle(a2, plane)) return 0;
    // Angles 3π/2 and π/4 differ by -5π/4, which wraps to 3π/4 and gives side 0.
    double d = a2 - a1;
    while (d < 0.0) d += twoPi;
    while (d >= twoPi) d -= twoPi;
    side = (d < 0.0 || d > std::numbers::pi) ? 2 : 0;
    return 1;
}

int CGeoVector::GetPerpendicular(CGeoVector& out, double s, const CGeoPlane& plane) const {
    // A direction turns about a normal through the global origin: the plane's
    // origin must not displace it.
    const CGeoPlane axes(CGeoVector(0.0, 0.0, 0.0), plane.GetFirstAxis(), plane.GetSecondAxis());
    CGeoVector turned(*this);
    turned.Rotate(s > 0.0 ? 0.5 * std::numbers::pi : -0.5 * std::numbers::pi, axes);
    // Fails for a null vector and for |s| up to GEO_TOL, so s = 0 returns 0 and leaves out
    // untouched.
    if (!turned.SetLength(std::fabs(s))) return 0;
    out = turned;
    return 1;
}

double TripleProduct(const CGeoVector& a, const CGeoVector& b, const CGeoVector& c) {
    return a.Dot(b.Cross(c));
}
