#include "foundation/geometry/geo_arc.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "foundation/geometry/geo_binary.h"
#include "foundation/geometry/geo_numeric.h"

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

double WrapAngle(double a) {
    while (a < 0.0) a += kTwoPi;
    while (a >= kTwoPi) a -= kTwoPi;
    return a;
}

}  // namespace

void CGeoArc::Assign(const CGeoArc& a) {
    CopyPlane(a);
    SetArc(a.m_dRadius, a.m_dStart, a.m_dSweep);
}

void CGeoArc::SetInPlane(const CGeoPlane& plane, double radius, double start, double sweep) {
    CopyPlane(plane);
    SetArc(radius, start, sweep);
}

int CGeoArc::SetByPoints(const CGeoPoint& o, const CGeoPoint& p1, const CGeoPoint& p2, double radius,
                         double start, double sweep) {
    const int ok = Set3Points(o, p1, p2);
    SetArc(radius, start, sweep);
    return ok;
}

void CGeoArc::SetArc(double radius, double start, double sweep) {
    m_dRadius = std::fabs(radius);
    m_dStart = NormaliseAngle(start);
    m_dSweep = NormaliseAngle(sweep);
    if (std::fabs(m_dSweep) <= GEO_TOL) m_dSweep = kTwoPi;
}

int CGeoArc::SetThroughPoints(const CGeoPlane& plane, const CGeoPoint& p, const CGeoPoint& q,
                              const CGeoPoint& r) {
    CGeoPlane frame;
    CGeoPoint pp = p;
    CGeoPoint qq = q;
    CGeoPoint rr = r;
    if (plane.IsDegenerate()) {
        frame.Set3Points(p, q, r);
    } else {
        frame = plane;
        for (CGeoPoint* pt : {&pp, &qq, &rr}) {
            CGeoPoint local;
            frame.GlobalToLocal(*pt, local);
            local.z = 0.0;
            frame.LocalToGlobal(local, *pt);
        }
    }
    if (frame.IsDegenerate()) return 0;
    CGeoLine b1;
    CGeoLine b2;
    CGeoPoint centre;
    if (!CGeoLine(pp, qq).GetPerpendicularAt(b1, 0.5, 1.0, frame) ||
        !CGeoLine(pp, rr).GetPerpendicularAt(b2, 0.5, 1.0, frame) || !b1.Intersect(b2, centre))
        return 0;
    double a0 = 0.0;
    double a1 = 0.0;
    if (!CGeoLine(centre, pp).GetAngle(a0, frame) || !CGeoLine(centre, rr).GetAngle(a1, frame)) return 0;
    const double radius = centre.GetDistance(pp);
    frame.Set(CGeoVector(centre), frame.GetFirstAxis(), frame.GetSecondAxis());
    CopyPlane(frame);
    SetArc(radius, a0, a1 - a0);
    return 1;
}

int CGeoArc::IsDegenerate() const {
    return (IsPlaneDegenerate() || m_dRadius <= GEO_TOL) ? 1 : 0;
}

int CGeoArc::IsFullCircle() const {
    return (m_dSweep <= GEO_TOL || m_dSweep + GEO_TOL >= kTwoPi) ? 1 : 0;
}

CGeoPoint CGeoArc::GetPointAtAngle(double a) const {
    const CGeoPoint local(m_dRadius * std::cos(a + m_dStart), m_dRadius * std::sin(a + m_dStart), 0.0);
    CGeoPoint global = local;
    LocalToGlobal(local, global);
    return global;
}

int CGeoArc::IsOnBorder(const CGeoPoint& p, double* pParam, int flag) const {
    if (IsDegenerate() || !ContainsPoint(p)) return 0;
    CGeoPoint q;
    if (!GlobalToLocal(p, q)) return 0;
    const double len = std::sqrt(q.x * q.x + q.y * q.y);
    if (std::fabs(len - m_dRadius) > GEO_TOL) return 0;
    double polar = 0.0;
    if (!GeoPolarAngleXY(q.x, q.y, polar)) return 0;
    const double angle = WrapAngle(polar - m_dStart);
    if (pParam != nullptr) *pParam = angle;
    if (!flag) return 1;
    return (IsFullCircle() || angle <= m_dSweep + GEO_TOL || angle >= kTwoPi - GEO_TOL) ? 1 : 0;
}

double CGeoArc::AngleFromStart(const CGeoPoint& p) const {
    CGeoPoint q;
    double polar = 0.0;
    if (!GlobalToLocal(p, q) || !GeoPolarAngleXY(q.x, q.y, polar)) return 0.0;
    return WrapAngle(polar - m_dStart);
}

int CGeoArc::Contains(const CGeoPoint& p) const {
    if (!ContainsPoint(p)) return 0;
    CGeoPoint q;
    if (!GlobalToLocal(p, q)) return 0;
    return std::sqrt(q.x * q.x + q.y * q.y) <= m_dRadius + GEO_TOL ? 1 : 0;
}

int CGeoArc::GetDistance(const CGeoPoint& p, double& distance, int* pSide) const {
    if (IsDegenerate()) return 0;
    const CGeoVector rel(p - m_Origin);
    const double value = rel.IsNull() ? m_dRadius : rel.GetLength() - m_dRadius;
    if (pSide != nullptr) *pSide = value > 0.0 ? 2 : 0;
    distance = std::fabs(value);
    return 1;
}

int CGeoArc::Project(const CGeoPoint& p, double& angle, double* pDistance) const {
    if (IsDegenerate()) return 0;
    const CGeoVector rel(p - m_Origin);
    if (rel.IsNull()) return 0;
    const double len = rel.GetLength();
    const CGeoPoint onCircle = m_Origin + rel * (m_dRadius / len);
    if (pDistance != nullptr) *pDistance = std::fabs(len - m_dRadius);
    return IsOnBorder(onCircle, &angle, 0);
}

int CGeoArc::GetNearestPoint(const CGeoPoint& p, CGeoPoint& nearest, double* pDistance) const {
    double angle = 0.0;
    if (!Project(p, angle, pDistance)) return 0;
    nearest = GetPointAtAngle(angle);
    return 1;
}

int CGeoArc::IsInSecondHalf(const CGeoPoint& p, int& flag) const {
    double angle = 0.0;
    if (!Project(p, angle)) return 0;
    flag = angle >= 0.5 * m_dSweep ? 1 : 0;
    return 1;
}

int CGeoArc::IsNearerToEnd(const CGeoPoint& p) const {
    // The angle of the point's direction from the centre, so that points off
    // the circle are judged by their radial projection.
    const double a = AngleFromStart(p);
    const double d = std::fabs(a - m_dSweep);
    return std::min(a, kTwoPi - a) > std::min(d, kTwoPi - d) ? 1 : 0;
}

int CGeoArc::GetTangent(double a, double length, CGeoLine& out) const {
    if (IsDegenerate() || length <= GEO_TOL) return 0;
    const double phi = a + m_dStart;
    const CGeoPoint p(m_dRadius * std::cos(phi), m_dRadius * std::sin(phi), 0.0);
    const CGeoPoint h(-0.5 * length * std::sin(phi), 0.5 * length * std::cos(phi), 0.0);
    CGeoPoint from;
    CGeoPoint to;
    if (!LocalToGlobal(p - h, from) || !LocalToGlobal(p + h, to)) return 0;
    out.SetPoints(from, to);
    return 1;
}

int CGeoArc::GetChordAngle(double chord, double& angle) const {
    // A chord longer than the diameter has no angle.
    if (m_dRadius <= GEO_TOL || chord < 0.0 || chord > 2.0 * m_dRadius + GEO_TOL) return 0;
    angle = 2.0 * std::asin(std::min(1.0, chord / 2.0 / m_dRadius));
    return 1;
}

int CGeoArc::IntersectLine(const CGeoLine& line, CGeoPointArray& points) const {
    std::array<CGeoPoint, 2> found;
    const int count = IntersectLineCircle(line, found);
    points.assign(found.begin(), found.begin() + count);
    return count;
}

int CGeoArc::IntersectLineCircle(const CGeoLine& line, std::array<CGeoPoint, 2>& points) const {
    if (IsDegenerate() || line.IsNull()) return 0;
    CGeoPoint meet;
    if (CGeoPlane::IntersectLine(line, meet)) {
        if (!IsOnBorder(meet, nullptr, 0)) return 0;
        points[0] = meet;
        return 1;
    }
    CGeoPoint a;
    CGeoPoint b;
    if (!GlobalToLocal(line.GetStartPoint(), a) || !GlobalToLocal(line.GetEndPoint(), b)) return 0;
    if (std::fabs(a.z) > GEO_TOL || std::fabs(b.z) > GEO_TOL) return 0;
    const double c = a.x;
    const double d = a.y;
    const double o = b.x - a.x;
    const double t = b.y - a.y;
    const double A = o * o + t * t;
    if (A <= GEO_TOL) return 0;
    const double v = (c * o + d * t) / A;
    const double C = (c * c + d * d - m_dRadius * m_dRadius) / A;
    const double D = v * v - C;
    if (D < 0.0) return 0;
    const double params[2] = {-v - std::sqrt(D), -v + std::sqrt(D)};
    const int count = D > GEO_TOL ? 2 : 1;
    for (int i = 0; i < count; ++i) {
        const CGeoPoint local(c + params[i] * o, d + params[i] * t, 0.0);
        LocalToGlobal(local, points[i]);
    }
    return count;
}

int CGeoArc::IntersectCircle(const CGeoArc& other, std::array<CGeoPoint, 2>& points) const {
    if (IsDegenerate() || other.IsDegenerate()) return 0;
    const CGeoPoint o2 = other.m_Origin;
    if (!ContainsPoint(o2) || !ContainsPoint(o2 + other.m_Axis1) || !ContainsPoint(o2 + other.m_Axis2))
        return 0;
    CGeoPoint c1;
    CGeoPoint c2;
    if (!GlobalToLocal(m_Origin, c1) || !GlobalToLocal(o2, c2)) return 0;
    if (CGeoPoint(c1.x, c1.y, 0.0) == CGeoPoint(c2.x, c2.y, 0.0)) return 0;
    const double e = c1.x;
    const double g = c1.y;
    const double d = c2.x;
    const double f = c2.y;
    const double r1 = m_dRadius;
    const double r2 = other.m_dRadius;
    // Radical line: 2(d − e) x + 2(f − g) y = rhs.
    const double ax = 2.0 * (d - e);
    const double ay = 2.0 * (f - g);
    const double rhs = r1 * r1 - e * e - g * g - (r2 * r2 - d * d - f * f);
    CGeoPoint l0;
    CGeoPoint l1;
    if (std::fabs(ay) > GEO_TOL) {
        l0.Set(0.0, rhs / ay, 0.0);
        l1.Set(1.0, (rhs - ax) / ay, 0.0);
    } else {
        l0.Set(rhs / ax, 0.0, 0.0);
        l1.Set((rhs - ay) / ax, 1.0, 0.0);
    }
    CGeoPoint g0;
    CGeoPoint g1;
    if (!LocalToGlobal(l0, g0) || !LocalToGlobal(l1, g1)) return 0;
    return IntersectLineCircle(CGeoLine(g0, g1), points);
}

int CGeoArc::ChoosePoint(const std::array<CGeoPoint, 2>& found, int count, int bStart, CGeoPoint& out) const {
    if (count <= 0) return 0;
    const CGeoPoint pts[2] = {found[0], count > 1 ? found[1] : found[0]};
    double s[2];
    double e[2];
    for (int k = 0; k < 2; ++k) {
        const double a = AngleFromStart(pts[k]);
        const double d = std::fabs(a - m_dSweep);
        s[k] = std::min(a, kTwoPi - a);
        e[k] = std::min(d, kTwoPi - d);
    }
    bool q0;
    bool q1;
    if (bStart) {
        q0 = e[0] > s[0];
        q1 = e[1] > s[1];
    } else {
        q0 = e[0] < s[0];
        q1 = e[1] < s[1];
    }
    if (!q0 && !q1) return 0;
    if (q0 && q1)
        out = bStart ? (s[0] < s[1] ? pts[0] : pts[1]) : (e[0] < e[1] ? pts[0] : pts[1]);
    else
        out = q0 ? pts[0] : pts[1];
    return 1;
}

int CGeoArc::GetNearestLineIntersection(const CGeoLine& line, int bStart, CGeoPoint& point) const {
    std::array<CGeoPoint, 2> found;
    return ChoosePoint(found, IntersectLineCircle(line, found), bStart, point);
}

int CGeoArc::GetNearestCircleIntersection(const CGeoArc& other, int bStart, CGeoPoint& point) const {
    std::array<CGeoPoint, 2> found;
    return ChoosePoint(found, IntersectCircle(other, found), bStart, point);
}

int CGeoArc::GetLines(std::vector<CGeoLine>& lines, int n) const {
    if (IsDegenerate()) return 0;
    const int k = SegmentCount(m_dSweep, n);
    if (k <= 0) return 0;
    for (int i = 0; i < k; ++i)
        lines.emplace_back(GetPointAtAngle(i * m_dSweep / k), GetPointAtAngle((i + 1) * m_dSweep / k));
    return k;
}

int CGeoArc::GetPoints(CGeoPointArray& points, int n) const {
    if (IsDegenerate()) return 0;
    const int k = SegmentCount(m_dSweep, n);
    if (k <= 0) return 0;
    for (int i = 0; i <= k; ++i) points.push_back(GetPointAtAngle(i * m_dSweep / k));
    return k + 1;
}

int CGeoArc::ReadFields(CGeoInput& in) {
    double v[12];
    if (!in.ReadDoubles(v, 12)) return 0;
    Set(CGeoVector(v[0], v[1], v[2]), CGeoVector(v[3], v[4], v[5]), CGeoVector(v[6], v[7], v[8]));
    m_dRadius = v[9];
    m_dStart = v[10];
    m_dSweep = v[11];
    return 1;
}

int CGeoArc::WriteFields(CGeoOutput& out) const {
    if (!CGeoPlane::WriteFields(out)) return 0;
    const double v[3] = {m_dRadius, m_dStart, m_dSweep};
    return out.WriteDoubles(v, 3) ? 1 : 0;
}
