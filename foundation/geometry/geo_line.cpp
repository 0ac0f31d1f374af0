/*
 * Implements a line held as a base point and an unnormalised direction, which serves both as an
 * infinite line and as the segment from t = 0 to t = 1. Most queries reduce to finding the
 * parameter t of a point: IntersectParam and the perpendicular foot produce it, IsPointOn recovers
 * it and decides whether the segment's bounds apply. Offsets, parallels and perpendiculars depend
 * on a plane, which defines what left and right mean. A null line has no usable direction, and the
 * queries that divide by it return 0 first.
 */
#include "foundation/geometry/geo_line.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "foundation/geometry/geo_binary.h"
#include "foundation/geometry/geo_plane.h"

void CGeoLine::SetPoints(const CGeoPoint& a, const CGeoPoint& b) {
    m_Base = a;
    // Kept at full length so that t = 1 lands on b; normalising it would break every test against
    // the range 0 to 1.
    m_Dir = b - a;
}

void CGeoLine::Set(const CGeoVector& base, const CGeoVector& direction) {
    m_Base = base;
    m_Dir = direction;
}

CGeoPoint CGeoLine::GetPointAt(double t) const {
    return CGeoPoint(m_Base.x + t * m_Dir.x, m_Base.y + t * m_Dir.y, m_Base.z + t * m_Dir.z);
}

// A point at parameter t on this line has parameter 1 - t on the result.
CGeoLine CGeoLine::GetReversed() const {
    return CGeoLine(GetEndPoint(), GetStartPoint());
}

void CGeoLine::Reverse() {
    *this = GetReversed();
}

// Eliminates the other line's parameter using component i, then solves component j for t. Only two
// components are used, so skew lines also yield a t; callers have to verify the point. Parallel
// lines make every k vanish and give 0.
int CGeoLine::IntersectParam(const CGeoLine& other, double& t) const {
    if (IsNull() || other.IsNull()) return 0;
    const CGeoVector& b1 = m_Base;
    const CGeoVector& d1 = m_Dir;
    const CGeoVector& b2 = other.m_Base;
    const CGeoVector& d2 = other.m_Dir;
    const double b[3] = {b1.x - b2.x, b1.y - b2.y, b1.z - b2.z};
    const double p1[3] = {d1.x, d1.y, d1.z};
    const double p2[3] = {d2.x, d2.y, d2.z};
    // For the dividing component i of D2, try the other components j in order.
    static constexpr int kOthers[3][2] = {{1, 2}, {0, 2}, {0, 1}};
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(p2[i]) <= GEO_TOL) continue;
        for (int j : kOthers[i]) {
            const double k = p1[i] / p2[i] * p2[j] - p1[j];
            if (std::fabs(k) > GEO_TOL) {
                t = (b[j] - b[i] / p2[i] * p2[j]) / k;
                return 1;
            }
        }
    }
    return 0;
}

int CGeoLine::Intersect(const CGeoLine& other, CGeoPoint& point) const {
    double t = 0.0;
    if (!IntersectParam(other, t)) return 0;
    const CGeoPoint p = GetPointAt(t);
    double f = 0.0;
    // Confirms that the point really lies on the other line, which rejects skew lines. The output
    // is written only after this test.
    if (!other.m_Dir.IsCollinear(CGeoVector(p - other.m_Base), f)) return 0;
    point = p;
    return 1;
}

int CGeoLine::Intersect(const CGeoLine& other, CGeoPoint& point, double tolerance) const {
    double t = 0.0;
    if (!IntersectParam(other, t)) return 0;
    const CGeoPoint p = GetPointAt(t);
    double f = 0.0;
    // The given tolerance widens only this check; the test for parallel lines in IntersectParam
    // still uses GEO_TOL.
    if (!other.m_Dir.IsCollinear(CGeoVector(p - other.m_Base), f, tolerance)) return 0;
    point = p;
    return 1;
}

// With bSegment set, t is still filled in for a collinear point beyond the ends although the
// result is 0. The slack at the ends is a fraction of the line's length, not an absolute distance.
int CGeoLine::IsPointOn(const CGeoPoint& q, double& t, int bSegment) const {
    if (IsNull()) return 0;
    if (!m_Dir.IsCollinear(CGeoVector(q - m_Base), t)) return 0;
    if (!bSegment) return 1;
    return (t >= -GEO_TOL && t <= 1.0 + GEO_TOL) ? 1 : 0;
}

int CGeoLine::GetPerpendicularFrom(const CGeoPoint& q, CGeoLine& out) const {
    if (IsNull()) return 0;
    // Projection onto the direction. For base (0,0,0), direction (4,0,0) and q (1,3,0), t = 4 / 16
    // = 0.25 and the foot is (1,0,0).
    const double t = CGeoVector(q - m_Base).Dot(m_Dir) / m_Dir.Dot(m_Dir);
    const CGeoPoint foot = GetPointAt(t);
    out.Set(CGeoVector(q), CGeoVector(foot - q));
    // For q on the line, out is set to a null line and the result is 0; Project and GetDistance
    // both rely on this meaning distance 0.
    return out.IsNull() ? 0 : 1;
}

int CGeoLine::Project(const CGeoPoint& q, double& t, double* pDistance) const {
    if (IsNull()) return 0;
    CGeoLine perp;
    CGeoPoint foot = q;
    double distance = 0.0;
    // If no perpendicular exists, q is its own foot and the distance stays 0.
    if (GetPerpendicularFrom(q, perp)) {
        distance = perp.GetLength();
        foot = perp.GetEndPoint();
    }
    if (pDistance != nullptr) *pDistance = distance;
    return IsPointOn(foot, t, 0);
}

int CGeoLine::GetFootPoint(const CGeoPoint& q, CGeoPoint& foot, double* pDistance) const {
    double t = 0.0;
    if (!Project(q, t, pDistance)) return 0;
    foot = GetPointAt(t);
    return 1;
}

int CGeoLine::IsNearerToEnd(const CGeoPoint& q, int& flag) const {
    double t = 0.0;
    if (!Project(q, t)) return 0;
    // A foot exactly in the middle counts as nearer to the end.
    flag = t >= 0.5 ? 1 : 0;
    return 1;
}

int CGeoLine::GetDistance(const CGeoLine& other, double& distance) const {
    if (IsNull() || other.IsNull()) return 0;
    const double n = m_Dir.Cross(other.m_Dir).GetLength();
    if (n > GEO_TOL) {
        distance = TripleProduct(m_Dir, other.m_Dir, m_Base - other.m_Base) / n;
    } else {
        CGeoLine perp;
        GetPerpendicularFrom(other.m_Base, perp);
        distance = perp.GetLength();
    }
    return 1;
}

int CGeoLine::GetDistance(const CGeoPoint& q, double& distance) const {
    if (IsNull()) return 0;
    double t = 0.0;
    if (IsPointOn(q, t, 0)) {
        distance = 0.0;
        return 1;
    }
    // The parallel through q: its distance is the unsigned perpendicular distance.
    return GetDistance(CGeoLine(CGeoVector(q), m_Dir), distance);
}

// Kind 0 is the plane z = 0, 1 is y = 0 and 2 is x = 0. The line is taken as infinite: base z 6
// and direction z -2 meet the plane at t = 3.
int CGeoLine::IntersectCoordinatePlane(CGeoPoint& point, int kind) const {
    double base;
    double dir;
    switch (kind) {
        case 0:
            base = m_Base.z;
            dir = m_Dir.z;
            break;
        case 1:
            base = m_Base.y;
            dir = m_Dir.y;
            break;
        case 2:
            base = m_Base.x;
            dir = m_Dir.x;
            break;
        default:
            return 0;
    }
    if (std::fabs(dir) <= GEO_TOL) return 0;
    point = GetPointAt(-base / dir);
    return 1;
}

// Only the other line is bounded; this one counts as infinite.
int CGeoLine::IntersectsSegment(const CGeoLine& other) const {
    CGeoPoint p;
    if (!Intersect(other, p)) return 0;
    return p.IsOnSegment(other.GetStartPoint(), other.GetEndPoint());
}

int CGeoLine::IsParallel(const CGeoLine& other, const CGeoPlane& plane) const {
    double a1 = 0.0;
    double a2 = 0.0;
    if (!GetAngle(a1, plane) || !other.GetAngle(a2, plane)) return 0;
    // The absolute cosine accepts opposite directions and needs no care for angles wrapping at 2π.
    // The cosine is flat here, so the angle may deviate by roughly sqrt(2 GEO_TOL) radians.
    return std::fabs(std::fabs(std::cos(a1 - a2)) - 1.0) <= GEO_TOL ? 1 : 0;
}

int CGeoLine::IsPerpendicular(const CGeoLine& other, const CGeoPlane& plane) const {
    double a1 = 0.0;
    double a2 = 0.0;
    if (!GetAngle(a1, plane) || !other.GetAngle(a2, plane)) return 0;
    return std::fabs(std::fabs(std::sin(a1 - a2)) - 1.0) <= GEO_TOL ? 1 : 0;
}

int CGeoLine::OffsetPoint(const CGeoPoint& p, double s, const CGeoPlane& plane, CGeoPoint& out) const {
    double theta = 0.0;
    if (!GetAngle(theta, plane)) return 0;
    // A quarter turn from the line's direction, so s > 0 lies to the left in the plane and s < 0
    // to the right. A line along the first axis with s = 2 moves p by (0, 2). CGeoContour::GetArc
    // depends on this sign.
    const double a = theta + 0.5 * std::numbers::pi;
    const CGeoPlane at(CGeoVector(p), plane.GetFirstAxis(), plane.GetSecondAxis());
    return at.LocalToGlobal(CGeoPoint(s * std::cos(a), s * std::sin(a), 0.0), out);
}

int CGeoLine::GetParallel(CGeoLine& out, double d, const CGeoPlane& plane) const {
    CGeoPoint p0;
    CGeoPoint p1;
    if (!OffsetPoint(GetStartPoint(), d, plane, p0) || !OffsetPoint(GetEndPoint(), d, plane, p1)) return 0;
    // Written after both offsets are known, so out may be this line itself.
    out.SetPoints(p0, p1);
    return 1;
}

int CGeoLine::GetPerpendicularAt(CGeoLine& out, double t, double length, const CGeoPlane& plane) const {
    const CGeoPoint p = GetPointAt(t);
    CGeoPoint q;
    if (!OffsetPoint(p, length, plane, q)) return 0;
    out.SetPoints(p, q);
    return 1;
}

void CGeoLine::Rotate(double t, double angle, const CGeoPlane& plane) {
    // The pivot must be fixed before the ends move; t = 0.5 turns the segment about its midpoint.
    const CGeoPoint centre = GetPointAt(t);
    CGeoPoint a = GetStartPoint();
    CGeoPoint b = GetEndPoint();
    a.RotateAbout(centre, angle, plane);
    b.RotateAbout(centre, angle, plane);
    SetPoints(a, b);
}

int CGeoLine::Merge(const CGeoLine& other, CGeoLine& out) const {
    if (IsNull() || other.IsNull()) return 0;
    double t1 = 0.0;
    double t2 = 0.0;
    if (!IsPointOn(other.GetStartPoint(), t1, 0) || !IsPointOn(other.GetEndPoint(), t2, 0)) return 0;
    // Including 0 and 1 keeps this whole segment in the result. Gaps are bridged: t1 = 1.5 and t2
    // = 3 give the span 0 to 3. The result keeps this line's direction.
    const double lo = std::min({0.0, t1, t2});
    const double hi = std::max({1.0, t1, t2});
    out.SetPoints(GetPointAt(lo), GetPointAt(hi));
    return 1;
}

// This line is the boundary and the other one is extended to it. If the other runs from x = 0 to 4
// and the boundary stands at x = 6, then t = 1.5: the end gives the piece from 4 to 6, the start
// gives 0.
int CGeoLine::GetExtension(const CGeoLine& other, int bAtEnd, CGeoLine& out, int bWithinThis) const {
    CGeoPoint s;
    if (!Intersect(other, s)) return 0;
    double t = 0.0;
    if (bWithinThis && !IsPointOn(s, t, 1)) return 0;
    // The meeting point lies on the other line; a point within its segment
    // leaves nothing to extend.
    if (!other.IsPointOn(s, t, 0)) return 0;
    if (t >= -GEO_TOL && t <= 1.0 + GEO_TOL) return 0;
    if (bAtEnd) {
        if (t < 0.0) return 0;
        out.SetPoints(other.GetEndPoint(), s);
    } else {
        if (t > 1.0) return 0;
        out.SetPoints(other.GetStartPoint(), s);
    }
    return 1;
}

int CGeoLine::ReadFields(CGeoInput& in) {
    double v[6];
    // Read into a buffer first, so a failed read leaves the line as it was.
    if (!in.ReadDoubles(v, 6)) return 0;
    m_Base.Set(v[0], v[1], v[2]);
    m_Dir.Set(v[3], v[4], v[5]);
    return 1;
}

int CGeoLine::WriteFields(CGeoOutput& out) const {
    const double v[6] = {m_Base.x, m_Base.y, m_Base.z, m_Dir.x, m_Dir.y, m_Dir.z};
    return out.WriteDoubles(v, 6) ? 1 : 0;
}
