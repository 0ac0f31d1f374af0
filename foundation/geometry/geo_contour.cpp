/*
 * Interprets a chain of local vertices with bulges as lines and arcs, and answers questions about
 * them in global coordinates. The bulge decides how a segment is treated; for a curved one GetArc
 * rebuilds the circle on each call, and length, point, polygon and extension queries build on that
 * result. Arcs run from vertex i + 1 back to vertex i, so code that walks the contour forwards has
 * to turn them round. The searches over the whole chain keep the best candidate so far and report
 * 0 when there is none.
 */
#include "foundation/geometry/geo_contour.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "foundation/geometry/geo_binary.h"

// Does not check i; callers validate the index or loop within range first.
int CGeoContour::IsArcSegment(int i) const {
    return std::fabs(m_Vertices[i].w) > GEO_TOL ? 1 : 0;
}

// A failed conversion is not reported here, so the methods that walk the chain test IsDegenerate
// first, and GetArc converts its frame points successfully before calling this.
CGeoPoint CGeoContour::GlobalVertex(int i) const {
    CGeoPoint global;
    LocalToGlobal(CGeoPoint(m_Vertices[i]), global);
    return global;
}

int CGeoContour::GetArc(int i, CGeoArc& arc) const {
    if (!IsValidSegment(i) || !IsArcSegment(i)) return 0;
    const double w = m_Vertices[i].w;
    const CGeoPoint vi(m_Vertices[i]);
    const CGeoPoint vj(m_Vertices[i + 1]);
    const CGeoLine chord(vi, vj);
    if (chord.IsNull()) return 0;
    const double c = 0.5 * chord.GetLength();
    // g runs from the chord's midpoint to the arc's midpoint (local XY).
    CGeoLine g;
    const CGeoPlane xy(0, CGeoPoint(0.0, 0.0, 0.0));
    // A positive offset goes to the left of the chord, hence the minus sign: w > 0 must bulge to
    // the right.
    if (!chord.GetPerpendicularAt(g, 0.5, c * -w, xy)) return 0;
    const double s = g.GetLength();
    // Follows from r² = c² + (r - s)². With a chord of 8 and w = -0.5, c = 4, s = 2 and the radius
    // is (2 + 16 / 2) / 2 = 5.
    const double radius = (s + c * c / s) / 2.0;
    // Going back from the arc's midpoint, parameter 1 is the chord's midpoint, so radius / s
    // reaches the centre: 5 / 2 = 2.5 sagittas in the example above.
    const CGeoPoint centre = g.GetReversed().GetPointAt(radius / s);

    // The arc's frame: centre, chord direction, sagitta direction, all global.
    CGeoPoint centreGlobal;
    CGeoPoint axis1End;
    CGeoPoint axis2End;
    if (!LocalToGlobal(centre, centreGlobal) || !LocalToGlobal(centre + chord.GetDirection(), axis1End) ||
        !LocalToGlobal(centre + g.GetDirection(), axis2End))
        return 0;
    CGeoArc result;
    // The start is 0 for now so that IsOnBorder measures both end angles from the first axis.
    result.SetByPoints(centreGlobal, axis1End, axis2End, radius, 0.0, 0.0);
    double aEnd = 0.0;
    double aStart = 0.0;
    if (!result.IsOnBorder(GlobalVertex(i + 1), &aEnd, 0) || !result.IsOnBorder(GlobalVertex(i), &aStart, 0))
        return 0;
    // The second axis points at the bulge, so increasing angles lead from vertex i + 1 over the
    // arc's midpoint to vertex i. SetArc normalises a negative difference. In the example the ends
    // lie at about 36.9° and 143.1°, a sweep of 106.3°.
    result.SetArc(radius, aEnd, aStart - aEnd);
    arc = result;
    return 1;
}

int CGeoContour::SetRadius(int i, double radius) {
    if (std::fabs(radius) <= GEO_TOL || !IsValidSegment(i)) return 0;
    const CGeoLine chord{CGeoPoint(m_Vertices[i]), CGeoPoint(m_Vertices[i + 1])};
    if (chord.IsNull()) return 0;
    const double b = std::fabs(radius);
    const double c = 0.5 * chord.GetLength();
    // Distance of the centre from the chord. Radius 5 on a chord of 8 gives h = 3 and |w| = (5 -
    // 3) / 4 = 0.5, the inverse of the computation in GetArc.
    const double h = b > c ? std::sqrt(b * b - c * c) : 0.0;
    double w = (b - h) / c;
    if (radius >= 0.0) w = -w;
    m_Vertices[i].w = w;
    return 1;
}

int CGeoContour::GetSegmentKind(int i) const {
    if (!IsValidSegment(i)) return 0;
    // Tested before the bulge, so a repeated vertex yields 0 even if its w is set.
    if (CGeoLine(CGeoPoint(m_Vertices[i]), CGeoPoint(m_Vertices[i + 1])).IsNull()) return 0;
    return IsArcSegment(i) ? GEO_ARC : GEO_LINE;
}

double CGeoContour::GetSegmentLength(int i) const {
    if (!IsValidSegment(i)) return 0.0;
    if (IsArcSegment(i)) {
        CGeoArc arc;
        return GetArc(i, arc) ? arc.GetRadius() * arc.GetSweep() : 0.0;
    }
    return CGeoLine(CGeoPoint(m_Vertices[i]), CGeoPoint(m_Vertices[i + 1])).GetLength();
}

int CGeoContour::GetPointOnSegment(int i, double t, CGeoPoint& point) const {
    if (!IsValidSegment(i)) return 0;
    if (IsArcSegment(i)) {
        CGeoArc arc;
        if (!GetArc(i, arc)) return 0;
        // The arc runs from vertex i + 1; walk it backwards from vertex i.
        const double tt = arc.GetStartPoint() == GlobalVertex(i) ? t : 1.0 - t;
        point = arc.GetPointAtAngle(arc.GetSweep() * tt);
        return 1;
    }
    return LocalToGlobal(CGeoLine(CGeoPoint(m_Vertices[i]), CGeoPoint(m_Vertices[i + 1])).GetPointAt(t),
                         point);
}

// Each shared vertex is emitted once: a segment contributes its start only while nothing has been
// appended by this call. Points already in the array are kept and not counted. No closing segment
// is added, so a closed contour must repeat its first vertex at the end.
int CGeoContour::GetPoints(CGeoPointArray& points, int n) const {
    if (IsDegenerate() || m_Vertices.size() < 2) return 0;
    const std::size_t first = points.size();
    for (int i = 1; i <= GetLastIndex(); ++i) {
        const CGeoPoint s = GlobalVertex(i - 1);
        const CGeoPoint r = GlobalVertex(i);
        CGeoArc arc;
        if (IsArcSegment(i - 1) && GetArc(i - 1, arc)) {
            CGeoPointArray run;
            arc.GetPoints(run, n);
            if (run.empty()) continue;
            // GetArc starts at vertex i, the end of this segment, so the run normally has to be
            // turned to continue from s.
            if (run.front() != s) std::reverse(run.begin(), run.end());
            auto begin = run.begin();
            if (points.size() > first) ++begin;  // the run's first point repeats the previous end
            points.insert(points.end(), begin, run.end());
        } else {
            if (points.size() == first) points.push_back(s);
            points.push_back(r);
        }
    }
    return static_cast<int>(points.size() - first);
}

int CGeoContour::ArcExtension(const CGeoArc& arc, const CGeoLine& line, int bAtEnd, CGeoLine& out) {
    CGeoPointArray meets;
    arc.IntersectLine(line, meets);
    bool found = false;
    double best = 0.0;
    CGeoPoint bestPoint;
    for (const CGeoPoint& m : meets) {
        double t = 0.0;
        // IsPointOn also supplies t for a point beyond the segment's ends, and the side test below
        // relies on that. Points on the line itself need no extension, and points outside the
        // arc's sweep do not count.
        if (line.IsPointOn(m, t, 1) || !arc.IsOnBorder(m, nullptr, 1)) continue;
        if (bAtEnd ? !(t > 1.0) : !(t < 0.0)) continue;
        // Nearest means smallest t past the end, or largest t before the start: of 1.4 and 3 the
        // end takes 1.4, of -0.5 and -2 the start takes -0.5.
        if (!found || (bAtEnd ? t < best : t > best)) {
            found = true;
            best = t;
            bestPoint = m;
        }
    }
    if (!found) return 0;
    out.SetPoints(bAtEnd ? line.GetEndPoint() : line.GetStartPoint(), bestPoint);
    return 1;
}

int CGeoContour::GetExtension(const CGeoLine& line, int bAtEnd, CGeoLine& out) const {
    if (IsDegenerate() || m_Vertices.size() < 2 || line.IsNull()) return 0;
    CGeoLine best;  // null until a candidate is found
    for (int i = 0; i < GetLastIndex(); ++i) {
        CGeoLine candidate;
        int ok = 0;
        CGeoArc arc;
        if (IsArcSegment(i) && GetArc(i, arc)) {
            ok = ArcExtension(arc, line, bAtEnd, candidate);
        } else {
            const CGeoLine segment(GlobalVertex(i), GlobalVertex(i + 1));
            // The contour segment is the boundary and the line is what gets extended; the final 1
            // demands that they meet within the segment.
            ok = segment.GetExtension(line, bAtEnd, candidate, 1);
        }
        if (ok && (best.IsNull() || candidate.GetLength() < best.GetLength())) best = candidate;
    }
    if (best.IsNull()) return 0;
    out = best;
    return 1;
}

// Arcs are skipped, and so is a segment whose foot point falls beyond its ends; a point outside a
// corner may therefore find nothing. On equal distances the earlier segment wins.
int CGeoContour::GetNearestStraightSegment(const CGeoPoint& p, CGeoLine& out) const {
    if (IsDegenerate() || m_Vertices.size() < 2) return 0;
    CGeoLine best;  // null until a candidate is found
    double bestDistance = std::numeric_limits<double>::max();
    for (int i = 0; i < GetLastIndex(); ++i) {
        if (IsArcSegment(i)) continue;
        const CGeoLine segment(GlobalVertex(i), GlobalVertex(i + 1));
        CGeoPoint foot;
        double distance = 0.0;
        double t = 0.0;
        if (!segment.GetFootPoint(p, foot, &distance) || !segment.IsPointOn(foot, t, 1)) continue;
        if (best.IsNull() || distance < bestDistance) {
            best = segment;
            bestDistance = distance;
        }
    }
    if (best.IsNull()) return 0;
    out = best;
    return 1;
}

int CGeoContour::ReadFields(CGeoInput& in) {
    double plane[9];
    std::int32_t count = 0;
    if (!in.ReadDoubles(plane, 9) || !in.ReadInt32(count) || count < 0) return 0;
    // A memory file tells how much is left: a count it cannot hold is corrupt,
    // and is refused before anything is allocated.
    std::size_t remaining = 0;
    // Each vertex takes 32 bytes. Dividing avoids an overflowing product: with 100 bytes left, 100
    // / 32 = 3, so a count of 4 is refused.
    if (in.KnowsRemaining(remaining) && remaining / 32 < static_cast<std::size_t>(count)) return 0;
    CGeoValuePointArray vertices;
    for (std::int32_t k = 0; k < count; ++k) {
        double v[4];
        if (!in.ReadDoubles(v, 4)) return 0;
        vertices.emplace_back(v[0], v[1], v[2], v[3]);
    }
    // Assigned only after every vertex has been read, so a failed read leaves the contour
    // unchanged.
    Set(CGeoVector(plane[0], plane[1], plane[2]), CGeoVector(plane[3], plane[4], plane[5]),
        CGeoVector(plane[6], plane[7], plane[8]));
    m_Vertices = std::move(vertices);
    return 1;
}

// The order plane, count, vertices must match ReadFields, and the size test keeps the cast to
// int32 from losing bits.
int CGeoContour::WriteFields(CGeoOutput& out) const {
    if (!CGeoPlane::WriteFields(out)) return 0;
    if (m_Vertices.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) return 0;
    if (!out.WriteInt32(static_cast<std::int32_t>(m_Vertices.size()))) return 0;
    for (const CGeoValuePoint& p : m_Vertices) {
        const double v[4] = {p.x, p.y, p.z, p.w};
        if (!out.WriteDoubles(v, 4)) return 0;
    }
    return 1;
}
