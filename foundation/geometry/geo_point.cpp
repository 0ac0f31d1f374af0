/*
 * Implements tolerance comparison, coordinate arithmetic, rotation, projection, segment tests,
 * binary transfer and sorting for points. Work that needs a frame goes to other classes: rotation
 * passes through the plane's local coordinates and back, and the segment test leaves collinearity
 * to the line class.
 */
#include "foundation/geometry/geo_point.h"

#include <cmath>
#include <utility>

#include "foundation/geometry/geo_binary.h"
#include "foundation/geometry/geo_line.h"
#include "foundation/geometry/geo_plane.h"
#include "foundation/geometry/geo_polygon.h"
#include "foundation/geometry/geo_vector.h"

// Tolerant equality is not transitive: of the x values 0, 0.8 and 1.6 times GEO_TOL, neighbours
// are equal but the outer two are not. A NaN coordinate makes a point unequal even to itself.
bool CGeoPoint::operator==(const CGeoPoint& p) const {
    return std::fabs(x - p.x) <= GEO_TOL && std::fabs(y - p.y) <= GEO_TOL && std::fabs(z - p.z) <= GEO_TOL;
}

CGeoPoint& CGeoPoint::operator+=(const CGeoPoint& p) {
    x += p.x;
    y += p.y;
    z += p.z;
    return *this;
}

CGeoPoint& CGeoPoint::operator-=(const CGeoPoint& p) {
    x -= p.x;
    y -= p.y;
    z -= p.z;
    return *this;
}

CGeoPoint& CGeoPoint::operator*=(double f) {
    x *= f;
    y *= f;
    z *= f;
    return *this;
}

CGeoPoint& CGeoPoint::Set(double nx, double ny, double nz) {
    x = nx;
    y = ny;
    z = nz;
    return *this;
}

CGeoPoint& CGeoPoint::Set(const double xyz[3]) {
    return Set(xyz[0], xyz[1], xyz[2]);
}

void CGeoPoint::Get(double xyz[3]) const {
    xyz[0] = x;
    xyz[1] = y;
    xyz[2] = z;
}

double CGeoPoint::GetLength() const {
    return std::sqrt(x * x + y * y + z * z);
}

double CGeoPoint::GetDistance(const CGeoPoint& p) const {
    return (*this - p).GetLength();
}

void CGeoPoint::Rotate(double angle, const CGeoPlane& plane) {
    CGeoPoint local;
    if (!plane.GlobalToLocal(*this, local)) return;
    double phi = 0.0;
    if (!GeoPolarAngleXY(local.x, local.y, phi)) return;
    const double rho = std::sqrt(local.x * local.x + local.y * local.y);
    // Local z is carried over, so the distance from the plane is kept. For local (1, 0, 5) and a
    // quarter turn, phi is 0, rho is 1 and the result is local (0, 1, 5).
    const CGeoPoint turned(rho * std::cos(phi + angle), rho * std::sin(phi + angle), local.z);
    CGeoPoint global;
    if (plane.LocalToGlobal(turned, global)) *this = global;
}

void CGeoPoint::RotateAbout(const CGeoPoint& centre, double angle, const CGeoPlane& plane) {
    // The offset from the centre is turned about a normal through the global
    // origin, so the plane's own origin does not shift the centre of rotation.
    const CGeoPlane axes(CGeoVector(0.0, 0.0, 0.0), plane.GetFirstAxis(), plane.GetSecondAxis());
    CGeoPoint rel = *this - centre;
    rel.Rotate(angle, axes);
    *this = centre + rel;
}

void CGeoPoint::ProjectDimetric() {
    constexpr double kDegree = 0.017453292519943295;
    constexpr double kDepth = 0.7;
    const double a = -7.0 * kDegree;
    const double b = -42.0 * kDegree;
    // With a = −7° and b = −42°: x' = x cos 7° + 0.7 y cos 42°, y' = z − x sin 7° + 0.7 y sin 42°.
    const double nx = x * std::cos(a) + kDepth * y * std::cos(b);
    const double ny = z + x * std::sin(a) - kDepth * y * std::sin(b);
    Set(nx, ny, 0.0);
}

int CGeoPoint::IsOnSegment(const CGeoPoint& a, const CGeoPoint& b) const {
    if (*this == a || *this == b) return 1;
    const double dab = a.GetDistance(b);
    const double dap = a.GetDistance(*this);
    const double dbp = b.GetDistance(*this);
    // Neither distance may exceed the segment length, which drops collinear points beyond an end:
    // on a segment from x = 0 to 10, a point at 12 has dap 12 and gets 0.
    if (dab >= dap && dab >= dbp) {
        double t = 0.0;
        return CGeoLine(a, b).IsPointOn(*this, t, 0);
    }
    return 0;
}

int CGeoPoint::IsOnSegment(const CGeoLine& segment) const {
    return IsOnSegment(segment.GetStartPoint(), segment.GetEndPoint());
}

int CGeoPoint::IsInPolygon(const CGeoPolygon& polygon) const {
    return polygon.Contains(*this);
}

int CGeoPoint::ReadFields(CGeoInput& in) {
    double v[3];
    // Reading into a buffer first leaves the point unchanged when the read fails.
    if (!in.ReadDoubles(v, 3)) return 0;
    Set(v);
    return 1;
}

int CGeoPoint::WriteFields(CGeoOutput& out) const {
    const double v[3] = {x, y, z};
    return out.WriteDoubles(v, 3) ? 1 : 0;
}

// The corners need not be input points: (3, 1, 0) and (2, 5, 0) become (2, 1, 0) and (3, 5, 0).
void SortMinMax(CGeoPoint& a, CGeoPoint& b) {
    if (a.x > b.x) std::swap(a.x, b.x);
    if (a.y > b.y) std::swap(a.y, b.y);
    if (a.z > b.z) std::swap(a.z, b.z);
}

void SortByCoordinate(CGeoPoint* points, int n, int selector) {
    if (points == nullptr || n < 2) return;
    auto key = [selector](const CGeoPoint& p) { return selector == 0 ? p.x : selector == 1 ? p.y : p.z; };
    // 1-based indices as in the classic formulation; element k is points[k - 1].
    for (int gap = n / 2; gap > 0; gap /= 2) {
        // Each pass insertion-sorts the elements that lie gap apart; for n = 5 the gaps are 2 and
        // 1, and the final gap of 1 completes the order.
        for (int i = gap + 1; i <= n; ++i) {
            for (int j = i - gap; j > 0 && key(points[j - 1]) > key(points[j + gap - 1]); j -= gap) {
                CGeoPoint tmp = points[j - 1];
                points[j - 1] = points[j + gap - 1];
                points[j + gap - 1] = tmp;
            }
        }
    }
}
