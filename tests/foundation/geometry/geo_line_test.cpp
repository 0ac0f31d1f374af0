/*
 * Checks a line given by two points, which serves both as a bounded segment and as the endless
 * line through them. Positions along it are given by a parameter t, 0 at the start and 1 at the
 * end, and several calls take a flag that says whether t must stay within that range. Angles,
 * parallels and rotations also need a plane, which settles what counts as left. A return of 0
 * means there is no answer, as for the null line, so outputs are read after the return value is
 * checked.
 */
#include "foundation/geometry/geo_line.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "foundation/geometry/geo_plane.h"
#include "foundation/geometry/geo_reference.h"

namespace {

constexpr double pi = std::numbers::pi;

CGeoLine Seg(double ax, double ay, double az, double bx, double by, double bz) {
    return CGeoLine(CGeoPoint(ax, ay, az), CGeoPoint(bx, by, bz));
}

// The slack applies to the parameter and not to a length: t = -1e-6 still counts as on the
// segment, -2e-6 does not. On this segment of length 2 that is an overshoot of about 2e-6, and it
// grows with the length.
TEST(GeoLine, PointOnSegmentWithParameterSlack) {
    const CGeoLine s = Seg(0, 0, 0, 2, 0, 0);
    struct Case {
        double x;
        int onSegment;
        double t;
    } cases[] = {
        {2.0000015, 1, 1.00000075},
        {2.000003, 0, 1.0000015},
        {-2e-6, 1, -1e-6},
        {-4e-6, 0, -2e-6},
        {1.0, 1, 0.5},
    };
    for (const Case& c : cases) {
        double t = 99;
        EXPECT_EQ(s.IsPointOn(CGeoPoint(c.x, 0, 0), t, 1), c.onSegment) << c.x;
        EXPECT_NEAR(t, c.t, 1e-12) << c.x;
        // With the last argument 0 the ends do not matter, so the points rejected above are
        // accepted as well.
        EXPECT_EQ(s.IsPointOn(CGeoPoint(c.x, 0, 0), t, 0), 1) << c.x;
    }
    double t = 0;
    EXPECT_EQ(s.IsPointOn(CGeoPoint(1, 1e-5, 0), t, 0), 0);
    EXPECT_EQ(theGeoNullLine.IsPointOn(theGeoOrigin, t, 0), 0);
}

TEST(GeoLine, CrossingSkewAndParallelLines) {
    const CGeoLine x = Seg(0, 0, 0, 1, 0, 0);
    double t = -1;
    CGeoPoint p(9, 9, 9);
    // Crossing.
    ASSERT_EQ(x.IntersectParam(Seg(0, 1, 0, 0, 2, 0), t), 1);
    EXPECT_NEAR(t, 0.0, 1e-15);
    ASSERT_EQ(x.Intersect(Seg(0, 1, 0, 0, 2, 0), p), 1);
    EXPECT_EQ(p, CGeoPoint(0, 0, 0));
    ASSERT_EQ(Seg(0, 0, 0, 4, 4, 0).Intersect(Seg(4, 0, 0, 0, 4, 0), p), 1);
    EXPECT_EQ(p, CGeoPoint(2, 2, 0));
    // A crossing that only the z equations see.
    ASSERT_EQ(Seg(0, 0, 0, 0, 0, 2).Intersect(Seg(0, -1, 1, 0, 1, 1), p), 1);
    EXPECT_EQ(p, CGeoPoint(0, 0, 1));
    // Skew: a parameter from two coordinates, but no meeting point.
    p.Set(9, 9, 9);
    EXPECT_EQ(x.IntersectParam(Seg(0, 1, 1, 0, 2, 1), t), 1);
    EXPECT_EQ(x.Intersect(Seg(0, 1, 1, 0, 2, 1), p), 0);
    // A failed Intersect leaves the caller's point as it was.
    EXPECT_EQ(p, CGeoPoint(9, 9, 9));
    // Parallel and collinear lines have no single meeting point.
    EXPECT_EQ(x.IntersectParam(Seg(0, 1, 0, 3, 1, 0), t), 0);
    EXPECT_EQ(x.IntersectParam(Seg(2, 0, 0, 5, 0, 0), t), 0);
    EXPECT_EQ(x.Intersect(theGeoNullLine, p), 0);
    // With a coarser tolerance a near miss counts.
    EXPECT_EQ(x.Intersect(Seg(0.5, 1, 1e-4, 0.5, 2, 1e-4), p), 0);
    EXPECT_EQ(x.Intersect(Seg(0.5, 1, 1e-4, 0.5, 2, 1e-4), p, 1e-3), 1);

    EXPECT_EQ(x.IntersectsSegment(Seg(0.5, -1, 0, 0.5, 1, 0)), 1);
    EXPECT_EQ(x.IntersectsSegment(Seg(0.5, 1, 0, 0.5, 2, 0)), 0);

    CGeoPoint q;
    // From z = 1 with a rise of 4 the plane z = 0 is reached at t = -0.25, before the start, which
    // gives (0.75, 0.5, 0). A line lying in the plane has no single point, and 7 names no
    // coordinate plane.
    ASSERT_EQ(Seg(1, 1, 1, 2, 3, 5).IntersectCoordinatePlane(q, 0), 1);
    EXPECT_EQ(q, CGeoPoint(0.75, 0.5, 0));
    EXPECT_EQ(x.IntersectCoordinatePlane(q, 0), 0);
    EXPECT_EQ(x.IntersectCoordinatePlane(q, 7), 0);
}

TEST(GeoLine, DistancesFootPointsAndProjection) {
    double d = 0;
    ASSERT_EQ(Seg(0, 0, 0, 1, 0, 0).GetDistance(CGeoLine(CGeoVector(0, 0, 1), CGeoVector(0, 1, 0)), d), 1);
    // Between skew lines the distance carries a sign, so a caller who wants the plain gap has to
    // take the absolute value.
    EXPECT_DOUBLE_EQ(d, -1.0);
    ASSERT_EQ(Seg(0, 0, 0, 1, 0, 0).GetDistance(Seg(0, 1, 0, 5, 1, 0), d), 1);
    EXPECT_DOUBLE_EQ(d, 1.0);
    // The point lies beyond the segment's end at x = 1, yet the result is 2: the distance is taken
    // to the endless line, and for a point it is not negative.
    ASSERT_EQ(Seg(0, 0, 0, 1, 0, 0).GetDistance(CGeoPoint(3, -2, 0), d), 1);
    EXPECT_DOUBLE_EQ(d, 2.0);
    ASSERT_EQ(Seg(0, 0, 0, 1, 0, 0).GetDistance(CGeoPoint(3, 0, 0), d), 1);
    EXPECT_EQ(d, 0.0);

    const CGeoLine s = Seg(0, 0, 0, 2, 0, 0);
    CGeoPoint foot;
    ASSERT_EQ(s.GetFootPoint(CGeoPoint(1, 1, 0), foot, &d), 1);
    EXPECT_EQ(foot, CGeoPoint(1, 0, 0));
    EXPECT_DOUBLE_EQ(d, 1.0);
    EXPECT_EQ(theGeoNullLine.GetFootPoint(CGeoPoint(1, 1, 0), foot, &d), 0);
    double t = 0;
    ASSERT_EQ(s.Project(CGeoPoint(3, 5, 0), t), 1);
    // The parameter is not clamped: the foot at x = 3 on a segment of length 2 gives 1.5.
    EXPECT_DOUBLE_EQ(t, 1.5);
    int nearer = -1;
    ASSERT_EQ(s.IsNearerToEnd(CGeoPoint(1.2, 3, 0), nearer), 1);
    // The foot of x = 1.2 is at t = 0.6, past the middle.
    EXPECT_EQ(nearer, 1);

    CGeoLine perp;
    EXPECT_EQ(s.GetPerpendicularFrom(CGeoPoint(1, 0, 0), perp), 0);  // on the line
    ASSERT_EQ(s.GetPerpendicularFrom(CGeoPoint(1, 0, 2), perp), 1);
    EXPECT_EQ(perp.GetEndPoint(), CGeoPoint(1, 0, 0));
}

TEST(GeoLine, PlaneOperations) {
    double a = 0;
    // The direction (-1, 1) stands at 135 degrees, or 0.75π.
    ASSERT_EQ(Seg(1, 1, 0, 0, 2, 0).GetAngle(a, theGeoPlaneXY), 1);
    EXPECT_NEAR(a, 0.75 * pi, 1e-12);
    EXPECT_EQ(theGeoNullLine.GetAngle(a, theGeoPlaneXY), 0);

    const CGeoLine s = Seg(0, 0, 0, 2, 0, 0);
    // Opposite directions count as parallel too.
    EXPECT_EQ(s.IsParallel(Seg(5, 1, 0, 1, 1, 0), theGeoPlaneXY), 1);
    EXPECT_EQ(s.IsPerpendicular(Seg(5, 1, 0, 5, -3, 0), theGeoPlaneXY), 1);
    EXPECT_EQ(s.IsParallel(Seg(0, 0, 0, 1, 1, 0), theGeoPlaneXY), 0);

    CGeoLine out;
    ASSERT_EQ(s.GetParallel(out, 1.5, theGeoPlaneXY), 1);  // left of +x is +y
    EXPECT_EQ(out.GetStartPoint(), CGeoPoint(0, 1.5, 0));
    EXPECT_EQ(out.GetEndPoint(), CGeoPoint(2, 1.5, 0));
    // The perpendicular starts at t = 0.5, the point (1, 0, 0). A positive length would go to the
    // left, so -2 leads to the right, down to y = -2.
    ASSERT_EQ(s.GetPerpendicularAt(out, 0.5, -2, theGeoPlaneXY), 1);
    EXPECT_EQ(out.GetStartPoint(), CGeoPoint(1, 0, 0));
    EXPECT_EQ(out.GetEndPoint(), CGeoPoint(1, -2, 0));
    EXPECT_EQ(theGeoNullLine.GetParallel(out, 1, theGeoPlaneXY), 0);

    CGeoLine r = s;
    // The first argument is the parameter of the pivot, here the midpoint (1, 0, 0). A quarter
    // turn to the left carries the start from (0, 0) to (1, -1).
    r.Rotate(0.5, pi / 2, theGeoPlaneXY);
    EXPECT_EQ(r.GetStartPoint(), CGeoPoint(1, -1, 0));
    EXPECT_EQ(r.GetEndPoint(), CGeoPoint(1, 1, 0));
}

TEST(GeoLine, MergeAndExtension) {
    CGeoLine out;
    // Collinear pieces need not touch: the gap between 1 and 2 is closed. The result keeps the
    // first line's direction even though the second one runs backwards.
    ASSERT_EQ(Seg(0, 0, 0, 1, 0, 0).Merge(Seg(3, 0, 0, 2, 0, 0), out), 1);
    EXPECT_EQ(out.GetStartPoint(), CGeoPoint(0, 0, 0));
    EXPECT_EQ(out.GetEndPoint(), CGeoPoint(3, 0, 0));
    ASSERT_EQ(Seg(0, 0, 0, 1, 0, 0).Merge(Seg(-1, 0, 0, 0.5, 0, 0), out), 1);
    EXPECT_EQ(out.GetStartPoint(), CGeoPoint(-1, 0, 0));
    EXPECT_EQ(out.GetEndPoint(), CGeoPoint(1, 0, 0));
    EXPECT_EQ(Seg(0, 0, 0, 1, 0, 0).Merge(Seg(0, 1, 0, 1, 1, 0), out), 0);

    // Extending (0,1)–(1,1) at its end to the wall x = 3.
    const CGeoLine wall = Seg(3, -5, 0, 3, 5, 0);
    const CGeoLine beam = Seg(0, 1, 0, 1, 1, 0);
    // The call is made on the target, and the line to be extended is the argument. The second
    // argument picks its end (1) or start (0); the last one demands that the target is hit within
    // its own ends.
    ASSERT_EQ(wall.GetExtension(beam, 1, out, 1), 1);
    EXPECT_EQ(out.GetStartPoint(), CGeoPoint(1, 1, 0));
    EXPECT_EQ(out.GetEndPoint(), CGeoPoint(3, 1, 0));
    EXPECT_EQ(wall.GetExtension(beam, 0, out, 1), 0);                   // the wall lies beyond the end
    EXPECT_EQ(Seg(3, 2, 0, 3, 5, 0).GetExtension(beam, 1, out, 1), 0);  // misses the wall piece
    // With the last argument 0 the wall piece counts as an endless line, so the beam at y = 1
    // meets it below its lower end.
    EXPECT_EQ(Seg(3, 2, 0, 3, 5, 0).GetExtension(beam, 1, out, 0), 1);
    EXPECT_EQ(Seg(0.5, -1, 0, 0.5, 5, 0).GetExtension(beam, 1, out, 1), 0);  // meets within the beam
}

}  // namespace
