/*
 * Checks circular arcs, and polylines whose segments may be arcs, against values worked by hand or
 * from an independent formula. An arc is a plane, a radius, a start angle and a sweep. A contour
 * keeps its vertices in local coordinates of its plane, and the w of a vertex bends the segment
 * towards the next vertex; GetArc turns such a segment into an arc. Both shapes are broken into
 * chords by GetPoints. Calls without an answer return 0 and deliver results through reference
 * arguments, so the return value is mostly asserted before an output is read.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include "foundation/geometry/geo_arc.h"
#include "foundation/geometry/geo_contour.h"
#include "foundation/geometry/geo_reference.h"

namespace {

constexpr double pi = std::numbers::pi;

// The centre is the origin and the radius 1, so the point at angle t is simply (cos t, sin t, 0).
CGeoArc UnitArc(double start, double sweep) {
    return CGeoArc(theGeoPlaneXY, 1.0, start, sweep);
}

// A default arc already has a full sweep, but with radius 0 it counts as degenerate and yields no
// points.
TEST(GeoArc, SetUpNormalisesAndDefaultIsInitialised) {
    CGeoArc arc;
    EXPECT_EQ(arc.GetType(), GEO_ARC);
    EXPECT_EQ(arc.GetRadius(), 0.0);
    EXPECT_EQ(arc.GetStartAngle(), 0.0);
    EXPECT_DOUBLE_EQ(arc.GetSweep(), 2 * pi);
    EXPECT_EQ(arc.IsDegenerate(), 1);
    CGeoPointArray pts;
    EXPECT_EQ(arc.GetPoints(pts, 8), 0);

    // The three inputs are normalised: radius -2 becomes 2, the start -π/2 becomes 3π/2, and a
    // sweep of 0 means a full turn rather than an empty arc.
    arc.SetInPlane(theGeoPlaneXY, -2, -pi / 2, 0);
    EXPECT_EQ(arc.GetRadius(), 2.0);
    EXPECT_NEAR(arc.GetStartAngle(), 1.5 * pi, 1e-12);
    EXPECT_DOUBLE_EQ(arc.GetSweep(), 2 * pi);
    EXPECT_EQ(arc.IsFullCircle(), 1);
    EXPECT_EQ(arc.IsDegenerate(), 0);
    EXPECT_EQ(UnitArc(0, pi).IsFullCircle(), 0);

    const CGeoArc copy(arc);
    EXPECT_EQ(copy.GetRadius(), 2.0);
    // At 3π/2 with radius 2 the start lies at (0, -2, 0).
    EXPECT_EQ(copy.GetStartPoint(), CGeoPoint(0, -2, 0));
}

TEST(GeoArc, BorderContainmentAndDistances) {
    // The quarter runs from (1, 0, 0) to (0, 1, 0).
    const CGeoArc q = UnitArc(0, pi / 2);
    struct Case {
        CGeoPoint p;
        int onArc;
        // Compared just for rows with onArc 1; in the other rows the number has no effect.
        double angle;
    } cases[] = {
        {{0, 1, 0}, 1, pi / 2}, {{-1, 0, 0}, 0, pi}, {{1, 0, 0}, 1, 0},
        {{1.5, 0, 0}, 0, 0},    {{0, 1, 0.1}, 0, 0},
    };
    for (const Case& c : cases) {
        double a = -1;
        EXPECT_EQ(q.IsOnBorder(c.p, &a, 1), c.onArc) << c.p.x << "," << c.p.y;
        if (c.onArc) {
            EXPECT_NEAR(a, c.angle, 1e-12);
        }
    }
    double a = -1;
    // With the last argument 0 the sweep is ignored, and the angle comes back even though it lies
    // beyond the quarter's end at π/2.
    EXPECT_EQ(q.IsOnBorder(CGeoPoint(-1, 0, 0), &a, 0), 1);  // on the circle, outside the sweep
    EXPECT_NEAR(a, pi, 1e-12);

    EXPECT_EQ(q.Contains(CGeoPoint(-0.5, 0, 0)), 1);  // the whole disc
    // The distance from the centre is √(0.25 + 0.81) ≈ 1.03, just outside the radius.
    EXPECT_EQ(q.Contains(CGeoPoint(-0.5, 0.9, 0)), 0);

    double d = 0;
    int side = -1;
    // The distance is measured to the circle and is positive on both sides; the side value tells
    // them apart. From (3, 0, 0) it is 3 - 1 = 2 with side 2 for outside, from (0.25, 0, 0) it is
    // 1 - 0.25 = 0.75 with side 0 for inside.
    ASSERT_EQ(q.GetDistance(CGeoPoint(3, 0, 0), d, &side), 1);
    EXPECT_DOUBLE_EQ(d, 2.0);
    EXPECT_EQ(side, 2);
    ASSERT_EQ(q.GetDistance(CGeoPoint(0.25, 0, 0), d, &side), 1);
    EXPECT_DOUBLE_EQ(d, 0.75);
    EXPECT_EQ(side, 0);

    CGeoPoint nearest;
    ASSERT_EQ(q.GetNearestPoint(CGeoPoint(2, 2, 0), nearest, &d), 1);
    EXPECT_EQ(nearest, CGeoPoint(std::sqrt(0.5), std::sqrt(0.5), 0));
    EXPECT_NEAR(d, std::sqrt(8.0) - 1, 1e-12);
    double angle = 0;
    // The centre has no direction to the circle, so there is no angle to report.
    EXPECT_EQ(q.Project(CGeoPoint(0, 0, 0), angle), 0);
    int second = -1;
    // The point is seen at about 87 degrees, past the quarter's middle at 45, so it belongs to the
    // second half. Its distance from the arc plays no part.
    ASSERT_EQ(q.IsInSecondHalf(CGeoPoint(0.1, 2, 0), second), 1);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(q.IsNearerToEnd(CGeoPoint(0.1, 2, 0)), 1);
    EXPECT_EQ(q.IsNearerToEnd(CGeoPoint(2, 0.1, 0)), 0);

    CGeoLine tangent;
    // The tangent is centred on the touching point: length 2 at (1, 0, 0) reaches one unit to
    // either side. A length of 1e-7 is refused as too short.
    ASSERT_EQ(q.GetTangent(0, 2, tangent), 1);
    EXPECT_EQ(tangent.GetStartPoint(), CGeoPoint(1, -1, 0));
    EXPECT_EQ(tangent.GetEndPoint(), CGeoPoint(1, 1, 0));
    EXPECT_EQ(q.GetTangent(0, 1e-7, tangent), 0);

    // A chord c spans the angle 2·asin(c / 2R), here 2·asin(0.7071) = π/2. For 2.5 the argument
    // would be 1.25, where the arcsine has no value.
    ASSERT_EQ(q.GetChordAngle(std::sqrt(2.0), angle), 1);
    EXPECT_NEAR(angle, pi / 2, 1e-12);
    // A chord longer than the diameter has no angle (was NaN).
    EXPECT_EQ(q.GetChordAngle(2.5, angle), 0);
}

TEST(GeoArc, LineAndCircleIntersections) {
    const CGeoArc circle = UnitArc(0, 0);
    std::array<CGeoPoint, 2> pts;
    // The two points come in the direction of the line, from x = -1 to x = 1.
    ASSERT_EQ(circle.IntersectLineCircle(CGeoLine(CGeoPoint(-2, 0, 0), CGeoPoint(2, 0, 0)), pts), 2);
    EXPECT_EQ(pts[0], CGeoPoint(-1, 0, 0));
    EXPECT_EQ(pts[1], CGeoPoint(1, 0, 0));
    ASSERT_EQ(circle.IntersectLineCircle(CGeoLine(CGeoPoint(-2, 1, 0), CGeoPoint(2, 1, 0)), pts), 1);
    EXPECT_EQ(pts[0], CGeoPoint(0, 1, 0));
    // This line pierces the plane at the centre, which is not a point of the circle.
    EXPECT_EQ(circle.IntersectLineCircle(CGeoLine(CGeoPoint(0, 0, -1), CGeoPoint(0, 0, 1)), pts), 0);
    EXPECT_EQ(circle.IntersectLineCircle(CGeoLine(CGeoPoint(-2, 3, 0), CGeoPoint(2, 3, 0)), pts), 0);
    // A line through the plane at a point of the circle.
    ASSERT_EQ(circle.IntersectLineCircle(CGeoLine(CGeoPoint(0, 1, -1), CGeoPoint(0, 1, 1)), pts), 1);
    EXPECT_EQ(pts[0], CGeoPoint(0, 1, 0));
    CGeoPointArray arr;
    EXPECT_EQ(circle.IntersectLine(CGeoLine(CGeoPoint(-2, 0, 0), CGeoPoint(2, 0, 0)), arr), 2);
    EXPECT_EQ(arr.size(), 2u);

    const CGeoArc other(CGeoPlane(0, CGeoPoint(1, 0, 0)), 1.0, 0, 0);
    ASSERT_EQ(circle.IntersectCircle(other, pts), 2);
    // The x and the size of y are checked but not which point comes first, so the order of the
    // pair is left open.
    for (const CGeoPoint& p : pts) {
        EXPECT_NEAR(p.x, 0.5, 1e-12);
        EXPECT_NEAR(std::fabs(p.y), std::sqrt(3.0) / 2, 1e-12);
    }
    // With centres one apart along y, both meeting points share y = 0.5. The line through them is
    // horizontal, the opposite case to the vertical one above.
    const CGeoArc above(CGeoPlane(0, CGeoPoint(0, 1, 0)), 1.0, 0, 0);  // radical line y = 0.5... horizontal
    ASSERT_EQ(circle.IntersectCircle(above, pts), 2);
    EXPECT_NEAR(pts[0].y, 0.5, 1e-12);
    EXPECT_EQ(circle.IntersectCircle(circle, pts), 0);  // equal centres
    const CGeoArc tilted(CGeoPlane(1, CGeoPoint(1, 0, 0)), 1.0, 0, 0);
    EXPECT_EQ(circle.IntersectCircle(tilted, pts), 0);  // not coplanar

    // The meeting point nearer to the start or to the end of a half arc.
    const CGeoArc half = UnitArc(0, pi);
    CGeoPoint chosen;
    const CGeoLine cut(CGeoPoint(-2, 0.5, 0), CGeoPoint(2, 0.5, 0));
    ASSERT_EQ(half.GetNearestLineIntersection(cut, 1, chosen), 1);
    EXPECT_GT(chosen.x, 0);
    ASSERT_EQ(half.GetNearestLineIntersection(cut, 0, chosen), 1);
    EXPECT_LT(chosen.x, 0);
}

TEST(GeoArc, ThroughThreePointsAndPolygonisation) {
    CGeoArc arc;
    ASSERT_EQ(
        arc.SetThroughPoints(theGeoPlaneXY, CGeoPoint(1, 0, 0), CGeoPoint(0, 1, 0), CGeoPoint(-1, 0, 0)), 1);
    EXPECT_EQ(arc.GetCenter(), CGeoPoint(0, 0, 0));
    EXPECT_NEAR(arc.GetRadius(), 1.0, 1e-12);
    EXPECT_NEAR(arc.GetStartAngle(), 0.0, 1e-12);
    EXPECT_NEAR(arc.GetSweep(), pi, 1e-12);
    // Off-centre circle through three points, given with a degenerate plane.
    ASSERT_EQ(
        arc.SetThroughPoints(theGeoNullPlane, CGeoPoint(5, 2, 1), CGeoPoint(3, 4, 1), CGeoPoint(1, 2, 1)), 1);
    // The three points lie two units from (3, 2, 1), to its right, above and to its left. The
    // first one becomes the start of the arc.
    EXPECT_EQ(arc.GetCenter(), CGeoPoint(3, 2, 1));
    EXPECT_NEAR(arc.GetRadius(), 2.0, 1e-12);
    EXPECT_EQ(arc.GetStartPoint(), CGeoPoint(5, 2, 1));
    // Collinear points have no circle: the arc is left as it was.
    EXPECT_EQ(arc.SetThroughPoints(theGeoPlaneXY, CGeoPoint(0, 0, 0), CGeoPoint(1, 0, 0), CGeoPoint(2, 0, 0)),
              0);
    EXPECT_NEAR(arc.GetRadius(), 2.0, 1e-12);

    CGeoPointArray pts;
    // The 8 is a division of the full circle, not of this arc: a quarter gets 8 / 4 = 2 chords and
    // therefore 3 points.
    EXPECT_EQ(UnitArc(0, pi / 2).GetPoints(pts, 8), 3);
    EXPECT_EQ(pts.size(), 3u);
    std::vector<CGeoLine> lines;
    EXPECT_EQ(UnitArc(0, pi / 2).GetLines(lines, 8), 2);
    EXPECT_EQ(lines[1].GetEndPoint(), CGeoPoint(0, 1, 0));

    // Each chord stays within the sagitta R (1 − cos(π/n)) of a full-circle division.
    for (int n : {4, 8, 24, 72}) {
        // The sweep 2.0 is no whole multiple of the step 2π/n, so the division has to be rounded
        // up. For n = 4 a single chord would have a sagitta of 3(1 - cos 1) ≈ 1.38, above the
        // allowed 0.88.
        const CGeoArc a(CGeoPlane(0, CGeoPoint(2, -1, 0)), 3.0, 0.3, 2.0);
        CGeoPointArray p;
        const int count = a.GetPoints(p, n);
        ASSERT_EQ(count, static_cast<int>(p.size()));
        EXPECT_EQ(p.front(), a.GetStartPoint());
        EXPECT_EQ(p.back(), a.GetEndPoint());
        const double allowed = 3.0 * (1 - std::cos(pi / n)) + 1e-12;
        for (std::size_t i = 0; i + 1 < p.size(); ++i) {
            EXPECT_NEAR(p[i].GetDistance(a.GetCenter()), 3.0, 1e-12);
            // The chord is farthest from its arc at its midpoint, so the radius less the
            // midpoint's distance from the centre is the sagitta.
            const CGeoPoint mid = (p[i] + p[i + 1]) * 0.5;
            EXPECT_LE(3.0 - mid.GetDistance(a.GetCenter()), allowed) << n;
        }
    }
}

TEST(GeoContour, ArcsFromBulges) {
    CGeoContour c(0, theGeoOrigin);
    // A bulge is the tangent of a quarter of the sweep, so w = 1 is a half circle. It bends to the
    // right of the chord direction; from (1, 0) to (-1, 0) the right is +y, and the arc passes
    // through (0, 1).
    c.m_Vertices = {CGeoValuePoint(1, 0, 0, 1), CGeoValuePoint(-1, 0, 0, 0)};
    CGeoArc arc;
    ASSERT_EQ(c.GetArc(0, arc), 1);
    EXPECT_EQ(arc.GetCenter(), CGeoPoint(0, 0, 0));
    EXPECT_NEAR(arc.GetRadius(), 1.0, 1e-12);
    EXPECT_NEAR(arc.GetSweep(), pi, 1e-12);
    EXPECT_EQ(arc.GetPointAtAngle(pi / 2), CGeoPoint(0, 1, 0));
    EXPECT_NEAR(c.GetSegmentLength(0), pi, 1e-12);
    EXPECT_EQ(c.GetSegmentKind(0), GEO_ARC);
    // The last vertex starts no segment, so index 1 is refused just like a negative one.
    EXPECT_EQ(c.GetArc(1, arc), 0);
    EXPECT_EQ(c.GetArc(-1, arc), 0);
    CGeoPoint p;
    ASSERT_EQ(c.GetPointOnSegment(0, 0.0, p), 1);
    EXPECT_EQ(p, CGeoPoint(1, 0, 0));
    ASSERT_EQ(c.GetPointOnSegment(0, 0.5, p), 1);
    EXPECT_EQ(p, CGeoPoint(0, 1, 0));
    EXPECT_EQ(c.GetPointOnSegment(1, 0.5, p), 0);

    // SetRadius stores a bulge of the opposite sign to the radius. The half chord is 1, so radius
    // 1 gives w = -1. For -2.0 the sagitta is 2 - √(4 - 1) ≈ 0.268, and divided by the half chord
    // that is w.
    ASSERT_EQ(c.SetRadius(0, 1.0), 1);
    EXPECT_NEAR(c.m_Vertices[0].w, -1.0, 1e-12);
    ASSERT_EQ(c.SetRadius(0, -2.0), 1);
    EXPECT_NEAR(c.m_Vertices[0].w, 2 - std::sqrt(3.0), 1e-12);
    ASSERT_EQ(c.GetArc(0, arc), 1);
    EXPECT_NEAR(arc.GetRadius(), 2.0, 1e-12);
    EXPECT_EQ(c.SetRadius(0, 1e-7), 0);
    EXPECT_EQ(c.SetRadius(1, 1.0), 0);

    CGeoContour straight(0, theGeoOrigin);
    straight.m_Vertices = {CGeoValuePoint(0, 0, 0, 0), CGeoValuePoint(3, 4, 0, 0)};
    EXPECT_EQ(straight.GetSegmentKind(0), GEO_LINE);
    EXPECT_DOUBLE_EQ(straight.GetSegmentLength(0), 5.0);
    CGeoPointArray pts;
    // A straight segment gives just its two ends, whatever the division.
    EXPECT_EQ(straight.GetPoints(pts, 16), 2);
    // Once both vertices coincide the segment has no direction, and its kind is 0 rather than
    // GEO_LINE.
    straight.m_Vertices[1] = straight.m_Vertices[0];
    EXPECT_EQ(straight.GetSegmentKind(0), 0);
}

// Independent reference for a bulge: with half chord c and sagitta s = |w| c,
// the radius is (s² + c²) / (2 s); the arc's midpoint lies s from the chord's
// midpoint, to the right of the chord direction for w > 0. The reference is
// worked in the contour's local coordinates and carried to global ones by the
// plane, in a horizontal and in a vertical plane.
TEST(GeoContour, PolygonisedBulgesStayWithinTheirChordTolerance) {
    std::mt19937 rng(5);
    std::uniform_real_distribution<double> coord(-4, 4);
    std::uniform_real_distribution<double> bulge(-2.5, 2.5);
    // Both planes sit well away from the origin, so mixing up local and global coordinates shows
    // as a large error.
    const CGeoPlane planes[] = {CGeoPlane(0, CGeoPoint(100, -50, 3)), CGeoPlane(2, CGeoPoint(-7, 2, 11))};
    for (int trial = 0; trial < 60; ++trial) {
        const CGeoPlane& plane = planes[trial % 2];
        auto global = [&plane](double x, double y) {
            CGeoPoint g;
            plane.LocalToGlobal(CGeoPoint(x, y, 0), g);
            return g;
        };
        // The divisions cycle through 8, 16, 24 and 32. Since the plane alternates with the same
        // counter, the first plane meets 8 and 24 and the second 16 and 32.
        const int n = 8 + 8 * (trial % 4);
        CGeoContour c(plane);
        for (int k = 0; k < 4; ++k) {
            double w = bulge(rng);
            // A flat bulge means a large radius: at |w| = 0.05 it is already about ten half
            // chords. Segment 1 is straight in each trial, so arcs and lines meet in one contour.
            if (k == 1 || std::fabs(w) < 0.05) w = 0.0;  // some straight segments
            c.m_Vertices.emplace_back(coord(rng), coord(rng), 0.0, w);
        }
        CGeoPointArray pts;
        const int count = c.GetPoints(pts, n);
        ASSERT_EQ(count, static_cast<int>(pts.size()));
        // Index in pts of the current segment's first point. Neighbouring segments share their
        // common point, which appears once.
        std::size_t cursor = 0;
        for (int i = 0; i < c.GetLastIndex(); ++i) {
            const CGeoValuePoint& a = c.m_Vertices[i];
            const CGeoValuePoint& b = c.m_Vertices[i + 1];
            const CGeoPoint A = global(a.x, a.y);
            const CGeoPoint B = global(b.x, b.y);
            ASSERT_EQ(pts[cursor], A) << trial << " segment " << i;
            if (std::fabs(a.w) <= 1e-6) {
                ASSERT_EQ(pts[cursor + 1], B);
                ++cursor;
                continue;
            }
            const double half = 0.5 * std::hypot(b.x - a.x, b.y - a.y);
            // For a chord from (0, 0) to (4, 0) with w = 0.5, half is 2, s is 1 and the radius (1
            // + 4) / 2 = 2.5. The right of +x is -y, so the arc's midpoint is (2, -1), and the
            // centre lies a radius back from it at (2, 1.5).
            const double s = std::fabs(a.w) * half;
            const double radius = (s * s + half * half) / (2 * s);
            const double dx = (b.x - a.x) / (2 * half), dy = (b.y - a.y) / (2 * half);
            const double side = a.w > 0 ? 1.0 : -1.0;  // right of the chord for w > 0
            const double mx = (a.x + b.x) / 2 + side * s * dy, my = (a.y + b.y) / 2 - side * s * dx;
            const CGeoPoint M = global(mx, my);
            const CGeoPoint centre = global(mx - side * dy * radius, my + side * dx * radius);
            // The run from A to B: points on the circle, chords within the sagitta
            // tolerance, and the arc's midpoint reached within that tolerance.
            const double allowed = radius * (1 - std::cos(pi / n)) + 1e-9;
            double nearestToM = 1e300;
            std::size_t j = cursor;
            // The second condition lets the first point through without testing it against B. The
            // assertion in the body must come before pts[j + 1] is read; it also ends the search
            // if B never appears.
            for (; !(pts[j] == B) || j == cursor; ++j) {
                ASSERT_LT(j + 1, pts.size());
                EXPECT_NEAR(pts[j].GetDistance(centre), radius, 1e-9) << trial;
                const CGeoPoint mid = (pts[j] + pts[j + 1]) * 0.5;
                EXPECT_LE(radius - mid.GetDistance(centre), allowed) << trial;
                nearestToM = std::min(nearestToM, std::min(pts[j].GetDistance(M), mid.GetDistance(M)));
            }
            // √(2·r·h) is slightly more than half a chord of sagitta h, so a polygon that skipped
            // the middle of the arc, or bulged to the wrong side, would miss M by more than this.
            EXPECT_LE(nearestToM, std::sqrt(2 * radius * allowed) + 1e-9) << trial;
            CGeoPoint onSegment;
            ASSERT_EQ(c.GetPointOnSegment(i, 0.5, onSegment), 1);
            EXPECT_EQ(onSegment, M) << trial;
            ASSERT_EQ(c.GetPointOnSegment(i, 0.0, onSegment), 1);
            EXPECT_EQ(onSegment, A) << trial;
            CGeoArc arc;
            ASSERT_EQ(c.GetArc(i, arc), 1);
            // The sweep is four times the arctangent of |w|, which holds for arcs beyond a half
            // circle too, where |w| is above 1.
            EXPECT_NEAR(c.GetSegmentLength(i), radius * 4 * std::atan(std::fabs(a.w)), 1e-9) << trial;
            cursor = j;
        }
        // The last segment must end on the last point, so no surplus points follow.
        EXPECT_EQ(cursor + 1, pts.size());
    }
}

TEST(GeoContour, ExtensionAndNearestStraightSegment) {
    // An open U upside down: up the left side, a half circle over the top (to
    // the left of the chord direction +x, so w < 0), down the right.
    CGeoContour c(0, theGeoOrigin);
    c.m_Vertices = {CGeoValuePoint(-1, 0, 0, 0), CGeoValuePoint(-1, 2, 0, -1), CGeoValuePoint(1, 2, 0, 0),
                    CGeoValuePoint(1, 0, 0, 0)};
    CGeoArc top;
    // The chord is 2 long and |w| is 1, so the radius is 1 about (0, 2, 0) and the top lies at y =
    // 3.
    ASSERT_EQ(c.GetArc(1, top), 1);
    EXPECT_EQ(top.GetCenter(), CGeoPoint(0, 2, 0));
    EXPECT_EQ(top.GetPointAtAngle(top.GetSweep() / 2), CGeoPoint(0, 3, 0));

    CGeoLine out;
    // A vertical line inside the U grows at its end to the arc.
    ASSERT_EQ(c.GetExtension(CGeoLine(CGeoPoint(0, 1, 0), CGeoPoint(0, 1.5, 0)), 1, out), 1);
    // The result is just the added piece: it starts at the line's chosen end and stops at the
    // contour.
    EXPECT_EQ(out.GetStartPoint(), CGeoPoint(0, 1.5, 0));
    EXPECT_EQ(out.GetEndPoint(), CGeoPoint(0, 3, 0));
    // A horizontal one grows from its start to the nearer left side.
    ASSERT_EQ(c.GetExtension(CGeoLine(CGeoPoint(-0.5, 1, 0), CGeoPoint(0.5, 1, 0)), 0, out), 1);
    // From the start at x = -0.5 the left side is 0.5 away and the right side lies in the opposite
    // direction.
    EXPECT_EQ(out.GetEndPoint(), CGeoPoint(-1, 1, 0));
    EXPECT_EQ(c.GetExtension(theGeoNullLine, 1, out), 0);

    // The point is 0.2 from the right side and 1.8 from the left one. The arc is not a candidate,
    // and the segment keeps its direction, from (1, 2, 0) downwards.
    ASSERT_EQ(c.GetNearestStraightSegment(CGeoPoint(0.8, 0.5, 0), out), 1);
    EXPECT_EQ(out.GetStartPoint(), CGeoPoint(1, 2, 0));
    EXPECT_EQ(c.GetNearestStraightSegment(CGeoPoint(0, 5, 0), out), 0);  // projects onto no straight side
}

}  // namespace
