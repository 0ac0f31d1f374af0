/*
 * Keeps a plane as an origin and two axes, together with matrices to and from an orthonormal local
 * frame. Whatever sets the origin or axes must end in UpdateMatrices or copy matching matrices,
 * because the point conversions use only the matrices. Distances and line projections work in the
 * local frame, while intersections are solved directly from origin and axes. Moving the plane
 * transforms three of its points and rebuilds everything from them.
 */
#include "foundation/geometry/geo_plane.h"

#include <algorithm>
#include <cmath>

#include "foundation/geometry/geo_binary.h"

void CGeoPlane::CopyPlane(const CGeoPlane& p) {
    m_Origin = p.m_Origin;
    m_Axis1 = p.m_Axis1;
    m_Axis2 = p.m_Axis2;
    // The matrices are a function of origin and axes: copying equals rebuilding.
    m_LocalToGlobal = p.m_LocalToGlobal;
    m_GlobalToLocal = p.m_GlobalToLocal;
}

// The fields are overwritten before the result is known, so a return of 0 leaves the plane holding
// the new, unusable axes.
int CGeoPlane::Set3Points(const CGeoPoint& o, const CGeoPoint& p1, const CGeoPoint& p2) {
    m_Origin = o;
    m_Axis1 = p1 - o;
    m_Axis2 = p2 - o;
    return UpdateMatrices();
}

int CGeoPlane::Set(const CGeoVector& origin, const CGeoVector& axis1, const CGeoVector& axis2) {
    m_Origin = origin;
    m_Axis1 = axis1;
    m_Axis2 = axis2;
    return UpdateMatrices();
}

// The axis order makes the cross product axis1 × axis2 point along a positive global axis: Z for
// kind 0, Y for kind 1 (Z × X) and X for the rest (Y × Z).
int CGeoPlane::SetKind(int kind, const CGeoPoint& origin) {
    switch (kind) {
        case 0:
            return Set(CGeoVector(origin), CGeoVector(1, 0, 0), CGeoVector(0, 1, 0));
        case 1:
            return Set(CGeoVector(origin), CGeoVector(0, 0, 1), CGeoVector(1, 0, 0));
        default:
            return Set(CGeoVector(origin), CGeoVector(0, 1, 0), CGeoVector(0, 0, 1));
    }
}

int CGeoPlane::IsDegenerate() const {
    if (m_Axis1.IsNull() || m_Axis2.IsNull()) return 1;
    double f = 0.0;
    return m_Axis1.IsCollinear(m_Axis2, f);
}

// The axes may be skewed and of any length, so the frame is rebuilt from cross products: u along
// axis 1, n normal to the plane, and v = n × u within it. Axes (2, 0, 0) and (1, 1, 0) give n =
// (0, 0, 2) and v = (0, 4, 0), which become unit columns.
int CGeoPlane::UpdateMatrices() {
    const CGeoVector u = m_Axis1;
    const CGeoVector n = m_Axis1.Cross(m_Axis2);
    const CGeoVector v = n.Cross(m_Axis1);
    m_LocalToGlobal.SetIdentity();
    // Columns 0..2 hold the direction cosines of the local axes; a null vector
    // leaves a zero column, which the inversion then refuses.
    const CGeoVector* cols[3] = {&u, &v, &n};
    for (int c = 0; c < 3; ++c) {
        const double len = cols[c]->GetLength();
        const bool usable = len > GEO_TOL;
        m_LocalToGlobal.m[0][c] = usable ? cols[c]->x / len : 0.0;
        m_LocalToGlobal.m[1][c] = usable ? cols[c]->y / len : 0.0;
        m_LocalToGlobal.m[2][c] = usable ? cols[c]->z / len : 0.0;
    }
    m_LocalToGlobal.m[0][3] = m_Origin.x;
    m_LocalToGlobal.m[1][3] = m_Origin.y;
    m_LocalToGlobal.m[2][3] = m_Origin.z;
    return m_LocalToGlobal.Invert(m_GlobalToLocal);
}

int CGeoPlane::LocalToGlobal(const CGeoPoint& local, CGeoPoint& global) const {
    if (IsDegenerate()) return 0;
    global = m_LocalToGlobal.Transform(local);
    return 1;
}

int CGeoPlane::LocalToGlobal(CGeoPoint& point) const {
    return LocalToGlobal(CGeoPoint(point), point);
}

int CGeoPlane::GlobalToLocal(const CGeoPoint& global, CGeoPoint& local) const {
    if (IsDegenerate()) return 0;
    local = m_GlobalToLocal.Transform(global);
    return 1;
}

int CGeoPlane::GlobalToLocal(CGeoPoint& point) const {
    return GlobalToLocal(CGeoPoint(point), point);
}

// Here s and t are multiples of the axes as stored, not lengths in the local frame: with axis 1 =
// (2, 0, 0), s = 0.5 moves one unit along X.
CGeoPoint CGeoPlane::GetPoint(double s, double t) const {
    return CGeoPoint(m_Origin.x + s * m_Axis1.x + t * m_Axis2.x, m_Origin.y + s * m_Axis1.y + t * m_Axis2.y,
                     m_Origin.z + s * m_Axis1.z + t * m_Axis2.z);
}

int CGeoPlane::ContainsPoint(const CGeoPoint& p, double& s, double& t) const {
    if (IsDegenerate()) return 0;
    const CGeoLine l1(m_Origin, m_Axis1);
    // The second axis is negated so that p − t · axis2 = origin + s · axis1, which makes the
    // parameters the s and t that GetPoint takes.
    const CGeoLine l2(CGeoVector(p), -m_Axis2);
    CGeoPoint meet;
    // This test checks all three coordinates and so rejects points off the plane; IntersectParam
    // alone also answers for skew lines.
    if (!l1.Intersect(l2, meet)) return 0;
    double ss = 0.0;
    double tt = 0.0;
    if (!l1.IntersectParam(l2, ss) || !l2.IntersectParam(l1, tt)) return 0;
    s = ss;
    t = tt;
    return 1;
}

int CGeoPlane::ContainsPoint(const CGeoPoint& p) const {
    double s = 0.0;
    double t = 0.0;
    return ContainsPoint(p, s, t);
}

int CGeoPlane::IntersectLine(const CGeoLine& line, CGeoPoint& point) const {
    if (IsDegenerate() || line.IsNull()) return 0;
    const CGeoVector& b = line.GetBase();
    const CGeoVector& d = line.GetDirection();
    // Cramer's rule for t · d − s · axis1 − r · axis2 = origin − b; a determinant near zero means
    // the line runs parallel to the plane. For the XY plane with unit axes, b = (0, 0, 4) and d =
    // (0, 0, −2) give det = −2 and t = −4 / −2 = 2.
    const double det = TripleProduct(d, -m_Axis1, -m_Axis2);
    if (std::fabs(det) <= GEO_TOL) return 0;
    const double t = TripleProduct(m_Origin - b, -m_Axis1, -m_Axis2) / det;
    point = line.GetPointAt(t);
    return 1;
}

int CGeoPlane::GetPerpendicularFrom(const CGeoPoint& p, CGeoLine& out) const {
    CGeoPoint foot;
    if (!IntersectLine(CGeoLine(CGeoVector(p), GetNormal()), foot)) return 0;
    out.SetPoints(p, foot);
    return 1;
}

int CGeoPlane::GetNormalAt(double s, double t, CGeoLine& out) const {
    if (IsDegenerate()) return 0;
    out.Set(CGeoVector(GetPoint(s, t)), GetNormal());
    return 1;
}

// The local z axis is a unit vector, so z is the distance itself, positive on the side to which
// axis1 × axis2 points.
int CGeoPlane::GetDistance(const CGeoPoint& p, double& distance) const {
    CGeoPoint local;
    if (!GlobalToLocal(p, local)) return 0;
    distance = local.z;
    return 1;
}

int CGeoPlane::GetDistance(const CGeoLine& line, double& distance) const {
    if (IsDegenerate() || line.IsNull()) return 0;
    CGeoPoint meet;
    if (IntersectLine(line, meet)) {
        distance = 0.0;
        return 1;
    }
    // A parallel line has the same distance everywhere, so its base stands for all of it and the
    // sign is kept.
    return GetDistance(line.GetBase(), distance);
}

int CGeoPlane::AngleTo(const CGeoLine& line, double& angle) const {
    if (IsDegenerate() || line.IsNull()) return 0;
    CGeoPoint q;
    if (IntersectLine(line, q)) {
        double h = 0.0;
        // Since q lies in the plane, the height of q + direction is the direction's component
        // along the normal. A direction (3, 0, 4) over the XY plane gives asin(4 / 5) ≈ 0.927.
        GetDistance(q + line.GetDirection(), h);
        angle = std::asin(std::min(1.0, std::fabs(h) / line.GetLength()));
    } else {
        angle = 0.0;
    }
    return 1;
}

int CGeoPlane::ProjectLine(const CGeoLine& line, CGeoLine& out) const {
    CGeoPoint a;
    CGeoPoint b;
    if (!GlobalToLocal(line.GetStartPoint(), a) || !GlobalToLocal(line.GetEndPoint(), b)) return 0;
    a.z = 0.0;
    b.z = 0.0;
    LocalToGlobal(a);
    LocalToGlobal(b);
    const CGeoLine projected(a, b);
    // A line perpendicular to the plane shrinks to a point; it is refused and out stays as it was.
    if (projected.IsNull()) return 0;
    out = projected;
    return 1;
}

int CGeoPlane::ProjectLines(std::vector<CGeoLine>& lines) const {
    if (IsDegenerate()) return 0;
    for (CGeoLine& line : lines) {
        CGeoLine projected;
        // A line that cannot be projected stays in the list unchanged.
        if (ProjectLine(line, projected)) line = projected;
    }
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        for (std::size_t j = i + 1; j < lines.size();) {
            CGeoLine hull;
            // Segments that touch or overlap have a hull no longer than their summed lengths: 0–2
            // and 1–4 give 4 against 5 and are joined. With 0–2 and 3–5 the hull is 5 against 4,
            // so the gap keeps them apart.
            if (lines[i].Merge(lines[j], hull) &&
                hull.GetLength() - lines[i].GetLength() - lines[j].GetLength() <= GEO_TOL) {
                lines[i] = hull;
                lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(j));
                j = i + 1;  // the grown line is compared again with all after it
            } else {
                ++j;
            }
        }
    }
    return 1;
}

int CGeoPlane::GetOutline(std::vector<CGeoLine>& lines) const {
    lines.clear();
    const CGeoPoint o = m_Origin;
    const CGeoPoint a = m_Origin + m_Axis1;
    const CGeoPoint b = m_Origin + m_Axis2;
    const CGeoPoint c = m_Origin + m_Axis1 + m_Axis2;
    // Opposite sides run in the same direction, so the four lines do not form a loop when followed
    // in order.
    lines.emplace_back(o, a);
    lines.emplace_back(o, b);
    lines.emplace_back(a, c);
    lines.emplace_back(b, c);
    return 1;
}

int CGeoPlane::SegmentMissesPlane(const CGeoPoint& p, const CGeoPoint& q) const {
    CGeoPoint meet;
    // No single meeting point counts as a miss, which includes a segment lying in the plane.
    if (!IntersectLine(CGeoLine(p, q), meet)) return 1;
    return meet.IsOnSegment(p, q) ? 0 : 1;
}

int CGeoPlane::IntersectPlane(const CGeoPlane& other, CGeoLine& out) const {
    if (IsDegenerate() || other.IsDegenerate()) return 0;
    CGeoVector n1 = GetNormal();
    CGeoVector n2 = other.GetNormal();
    n1.SetLength(1.0);
    n2.SetLength(1.0);
    // With unit normals the length of d is the sine of the angle between the planes, so a length
    // near zero means they are parallel.
    const CGeoVector d = n1.Cross(n2);
    const double dd = d.Dot(d);
    if (std::sqrt(dd) <= GEO_TOL) return 0;
    // The point of the line nearest the global origin: a combination of both
    // normals that satisfies n1 · x = h1 and n2 · x = h2.
    const double h1 = n1.Dot(m_Origin);
    const double h2 = n2.Dot(other.m_Origin);
    const double c = n1.Dot(n2);
    // For the planes z = 2 and x = 3 with normals along +Z and +X, c = 0, h1 = 2 and h2 = 3, so
    // the base is (3, 0, 2) and d is (0, 1, 0).
    const CGeoVector base = (n1 * (h1 - h2 * c) + n2 * (h2 - h1 * c)) * (1.0 / dd);
    out.Set(base, d);
    return 1;
}

void CGeoPlane::Translate(double tx, double ty, double tz) {
    CGeoMatrix m;
    m.Translate(tx, ty, tz);
    Transform(m);
}

void CGeoPlane::Scale(double sx, double sy, double sz) {
    CGeoMatrix m;
    m.Scale(sx, sy, sz);
    Transform(m);
}

void CGeoPlane::Rotate(double ax, double ay, double az) {
    CGeoMatrix m;
    m.Rotate(ax, ay, az);
    Transform(m);
}

// Points are mapped rather than axes, because Transform adds the translation to whatever it maps;
// it cancels when Set3Points subtracts the new origin. Scaling and rotation therefore act about
// the global origin and move the plane's origin too.
int CGeoPlane::Transform(const CGeoMatrix& m) {
    const CGeoPoint o = m.Transform(m_Origin);
    const CGeoPoint p1 = m.Transform(m_Origin + m_Axis1);
    const CGeoPoint p2 = m.Transform(m_Origin + m_Axis2);
    return Set3Points(o, p1, p2);
}

int CGeoPlane::ReadFields(CGeoInput& in) {
    double v[9];
    if (!in.ReadDoubles(v, 9)) return 0;
    // The matrices are not part of the record, so Set rebuilds them. Its result is not passed on:
    // a degenerate plane still counts as read.
    Set(CGeoVector(v[0], v[1], v[2]), CGeoVector(v[3], v[4], v[5]), CGeoVector(v[6], v[7], v[8]));
    return 1;
}

int CGeoPlane::WriteFields(CGeoOutput& out) const {
    const double v[9] = {m_Origin.x, m_Origin.y, m_Origin.z, m_Axis1.x, m_Axis1.y,
                         m_Axis1.z,  m_Axis2.x,  m_Axis2.y,  m_Axis2.z};
    return out.WriteDoubles(v, 9) ? 1 : 0;
}
