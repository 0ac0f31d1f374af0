/*
 * Pins down the numeric contract of points, value points and vectors with small hand-checked
 * cases. Most vector calls return 1 or 0 for success and hand the result back through a reference,
 * so the tests check the return value as well as the output. Calls that need a plane are run in
 * XY, in ZX, in a shifted plane or with the null plane. EXPECT_EQ on points and vectors goes
 * through their own equality, so those checks carry its tolerance, while the scalar checks use
 * EXPECT_DOUBLE_EQ or an explicit margin.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "foundation/geometry/geo_line.h"
#include "foundation/geometry/geo_plane.h"
#include "foundation/geometry/geo_reference.h"
#include "foundation/geometry/geo_value_point.h"
#include "foundation/geometry/geo_vector.h"

namespace {

constexpr double pi = std::numbers::pi;

// A difference of exactly 1e-6 still counts as equal and 1.1e-6 does not, whatever its sign. A
// value point's fourth number is held to the same limit: 9e-7 passes, 1e-5 fails.
TEST(GeoPoint, EqualityIsPerCoordinateWithinTheTolerance) {
    EXPECT_TRUE(CGeoPoint(0, 0, 0) == CGeoPoint(1e-6, -1e-6, 0));
    EXPECT_FALSE(CGeoPoint(0, 0, 0) == CGeoPoint(1.1e-6, 0, 0));
    EXPECT_TRUE(CGeoPoint(0, 0, 0) != CGeoPoint(0, 0, -1.1e-6));
    EXPECT_TRUE(CGeoValuePoint(1, 2, 3, 4) == CGeoValuePoint(1, 2, 3, 4 + 9e-7));
    EXPECT_FALSE(CGeoValuePoint(1, 2, 3, 4) == CGeoValuePoint(1, 2, 3, 4.00001));
}

TEST(GeoPoint, ArithmeticAndValuePointKeepsItsValue) {
    CGeoPoint a(1, 2, 3);
    EXPECT_EQ(a + CGeoPoint(1, 1, 1), CGeoPoint(2, 3, 4));
    // Point times point multiplies coordinate by coordinate; it is not a dot product.
    EXPECT_EQ(a * CGeoPoint(2, 3, 4), CGeoPoint(2, 6, 12));
    EXPECT_EQ(a * 2.0, CGeoPoint(2, 4, 6));
    EXPECT_DOUBLE_EQ(CGeoPoint(3, 4, 12).GetLength(), 13.0);
    EXPECT_DOUBLE_EQ(a.GetDistance(CGeoPoint(4, 6, 3)), 5.0);
    CGeoValuePoint vp(1, 1, 1, 0.7);
    // Adding or subtracting a plain point moves the three coordinates only, so 0.7 survives both
    // operations.
    vp += CGeoPoint(1, 2, 3);
    EXPECT_EQ(vp, CGeoValuePoint(2, 3, 4, 0.7));
    EXPECT_EQ(vp - CGeoPoint(2, 3, 4), CGeoValuePoint(0, 0, 0, 0.7));
}

TEST(GeoPoint, HelpersSortProjectAndSegmentTest) {
    CGeoPoint lo(1, 5, 0), hi(3, 2, 0);
    // Each coordinate is sorted by itself: x stays 1 and 3, while y swaps from 5 and 2 to 2 and 5.
    // The results are box corners, not the two input points.
    SortMinMax(lo, hi);
    EXPECT_EQ(lo, CGeoPoint(1, 2, 0));
    EXPECT_EQ(hi, CGeoPoint(3, 5, 0));

    // x' = x cos 7° + 0.7 y cos 42°, y' = z − x sin 7° + 0.7 y sin 42°, z' = 0.
    const double deg = pi / 180;
    struct Case {
        CGeoPoint p, expected;
    } dimetric[] = {
        {{0, 0, 1}, {0, 1, 0}},
        {{1, 0, 0}, {std::cos(7 * deg), -std::sin(7 * deg), 0}},
        {{0, 1, 0}, {0.7 * std::cos(42 * deg), 0.7 * std::sin(42 * deg), 0}},
    };
    for (const Case& c : dimetric) {
        CGeoPoint d = c.p;
        d.ProjectDimetric();
        EXPECT_EQ(d, c.expected) << c.p.x << "," << c.p.y << "," << c.p.z;
    }

    std::vector<CGeoPoint> pts = {{3, 0, 9}, {1, 5, 8}, {2, 4, 7}, {0, 3, 6}, {5, 1, 5}};
    // The last argument selects the coordinate, 1 for y and 2 for z. The z values start in
    // descending order, so the second sort cannot pass by doing nothing.
    SortByCoordinate(pts.data(), 5, 1);
    for (std::size_t i = 1; i < pts.size(); ++i) EXPECT_LE(pts[i - 1].y, pts[i].y);
    SortByCoordinate(pts.data(), 5, 2);
    for (std::size_t i = 1; i < pts.size(); ++i) EXPECT_LE(pts[i - 1].z, pts[i].z);

    EXPECT_EQ(CGeoPoint(1, 0, 0).IsOnSegment(CGeoPoint(0, 0, 0), CGeoPoint(2, 0, 0)), 1);
    // Collinear with the segment but beyond its end, which must not count; the end point itself
    // does count in the next check.
    EXPECT_EQ(CGeoPoint(3, 0, 0).IsOnSegment(CGeoPoint(0, 0, 0), CGeoPoint(2, 0, 0)), 0);
    EXPECT_EQ(CGeoPoint(2, 0, 0).IsOnSegment(CGeoLine(CGeoPoint(0, 0, 0), CGeoPoint(2, 0, 0))), 1);
    EXPECT_EQ(CGeoPoint(1, 0.1, 0).IsOnSegment(CGeoPoint(0, 0, 0), CGeoPoint(2, 0, 0)), 0);
}

// Angles run from 0 up to 2 pi, so (0, -1) gives 1.5 pi and not -0.5 pi. Only the part lying in
// the plane matters: (-1, -1, 5) gives 1.25 pi, and (0, 0, 1) has no angle at all.
TEST(GeoVector, PolarAngleAndTurningSide) {
    struct Case {
        CGeoVector v;
        int ok;
        double angle;
    } cases[] = {
        {{1, 0, 0}, 1, 0.0},         {{-1, 0, 0}, 1, pi},        {{0, -1, 0}, 1, 1.5 * pi},
        {{0, 1, 0}, 1, 0.5 * pi},    {{-1, 1, 0}, 1, 0.75 * pi}, {{1, -1, 0}, 1, 1.75 * pi},
        {{-1, -1, 5}, 1, 1.25 * pi}, {{5e-7, 0, 0}, 0, 0.0},     {{0, 0, 1}, 0, 0.0},
    };
    for (const Case& c : cases) {
        double a = -1;
        EXPECT_EQ(c.v.GetAngle(a, theGeoPlaneXY), c.ok) << c.v.x << "," << c.v.y;
        if (c.ok) {
            EXPECT_NEAR(a, c.angle, 1e-12);
        }
    }
    double a = 0;
    EXPECT_EQ(CGeoVector(1, 0, 0).GetAngle(a, theGeoNullPlane), 0);

    // In the plane's frame: the ZX plane measures from z towards x.
    EXPECT_EQ(CGeoVector(1, 0, 0).GetAngle(a, theGeoPlaneZX), 1);
    EXPECT_NEAR(a, 0.5 * pi, 1e-12);

    const CGeoVector x(1, 0, 0);
    int side = -1;
    ASSERT_EQ(x.GetSide(CGeoVector(0, 1, 0), side, theGeoPlaneXY), 1);
    // Side 0 is a turn to the left and 2 a turn to the right. The exactly opposite direction is
    // reported as 0 too, and a null vector has no side.
    EXPECT_EQ(side, 0);
    ASSERT_EQ(x.GetSide(CGeoVector(0, -1, 0), side, theGeoPlaneXY), 1);
    EXPECT_EQ(side, 2);
    ASSERT_EQ(x.GetSide(CGeoVector(-1, 0, 0), side, theGeoPlaneXY), 1);
    EXPECT_EQ(side, 0);
    EXPECT_EQ(x.GetSide(CGeoVector(0, 0, 0), side, theGeoPlaneXY), 0);
}

TEST(GeoVector, CollinearityLengthAndAngles) {
    double f = 0;
    EXPECT_EQ(CGeoVector(2, 0, 0).IsCollinear(CGeoVector(-4, 0, 0), f), 1);
    // The factor turns the first vector into the second: 2 * -2 = -4.
    EXPECT_DOUBLE_EQ(f, -2.0);
    EXPECT_EQ(CGeoVector(0, 0, 1).IsCollinear(CGeoVector(0, 1e-7, 3), f), 1);
    EXPECT_DOUBLE_EQ(f, 3.0);
    EXPECT_EQ(CGeoVector(1, 1, 0).IsCollinear(CGeoVector(1, 2, 0), f), 0);
    EXPECT_EQ(CGeoVector(0, 0, 0).IsCollinear(CGeoVector(1, 0, 0), f), 0);
    // Not null, but no component above the tolerance: no divisor, no NaN.
    f = 42;
    EXPECT_EQ(CGeoVector(9e-7, 9e-7, 0).IsCollinear(CGeoVector(1, 1, 0), f), 0);
    EXPECT_EQ(f, 42);
    EXPECT_EQ(CGeoVector(1, 0, 0).IsCollinear(CGeoVector(2, 0.05, 0), f, 0.1), 1);
    // With a factor of 2 the y values differ by 0.1, which equals the tolerance passed in and is
    // already too much; 0.05 was accepted.
    EXPECT_EQ(CGeoVector(1, 0, 0).IsCollinear(CGeoVector(2, 0.1, 0), f, 0.1), 0);

    CGeoVector v(0, 3, 4);
    // A target length as small as the tolerance is refused and the vector stays as it was. Length
    // 2 then scales (0, 3, 4), of length 5, by 0.4.
    EXPECT_EQ(v.SetLength(1e-6), 0);
    EXPECT_EQ(v, CGeoVector(0, 3, 4));
    EXPECT_EQ(v.SetLength(2), 1);
    EXPECT_EQ(v, CGeoVector(0, 1.2, 1.6));
    EXPECT_DOUBLE_EQ(CGeoVector(3, 4, 0).GetLength(0.5), 2.5);

    double angle = -1;
    ASSERT_EQ(CGeoVector(1, 0, 0).AngleTo(CGeoVector(0, 2, 0), angle), 1);
    EXPECT_NEAR(angle, pi / 2, 1e-12);
    // (Anti)parallel vectors whose cosine rounds beyond ±1 must not give NaN.
    ASSERT_EQ(CGeoVector(0.1, 0.2, 0.3).AngleTo(CGeoVector(0.3, 0.6, 0.9), angle), 1);
    // The margin is wider than 1e-12 because the arc cosine is steep near ±1: a rounding error of
    // 1e-16 in the cosine becomes about 1e-8 in the angle.
    EXPECT_NEAR(angle, 0.0, 1e-7);
    ASSERT_EQ(CGeoVector(0.1, 0.2, 0.3).AngleTo(CGeoVector(-0.7, -1.4, -2.1), angle), 1);
    EXPECT_NEAR(angle, pi, 1e-7);
    EXPECT_EQ(CGeoVector(0, 0, 0).AngleTo(CGeoVector(1, 0, 0), angle), 0);

    EXPECT_EQ(CGeoVector(0, 5, 0).IsAxisParallel(), 1);
    EXPECT_EQ(CGeoVector(1, 5, 0).IsAxisParallel(), 0);
    EXPECT_EQ(CGeoVector(1, 2, 3).Cross(CGeoVector(4, 5, 6)), CGeoVector(-3, 6, -3));
    EXPECT_DOUBLE_EQ(TripleProduct(CGeoVector(1, 0, 0), CGeoVector(0, 1, 0), CGeoVector(0, 0, 1)), 1.0);
}

TEST(GeoVector, PerpendicularAndRotationIgnoreThePlanesOrigin) {
    // A plane parallel to XY but far from the origin: a direction still turns
    // about its own root, and a point about the given centre.
    const CGeoPlane shifted(0, CGeoPoint(10, -7, 3));
    for (const CGeoPlane* plane : {&theGeoPlaneXY, &shifted}) {
        CGeoVector out;
        ASSERT_EQ(CGeoVector(2, 0, 0).GetPerpendicular(out, 3.0, *plane), 1);
        // The second argument is the length of the result, so the input's length 2 has no
        // influence; a negative value flips the result to the other side.
        EXPECT_EQ(out, CGeoVector(0, 3, 0));
        ASSERT_EQ(CGeoVector(2, 0, 0).GetPerpendicular(out, -0.5, *plane), 1);
        EXPECT_EQ(out, CGeoVector(0, -0.5, 0));

        CGeoPoint p(2, 1, 0);
        p.RotateAbout(CGeoPoint(1, 1, 0), pi / 2, *plane);
        EXPECT_EQ(p, CGeoPoint(1, 2, 0));
    }
    // Rotate turns about the plane's own normal through its origin.
    CGeoPoint q(11, -7, 3);
    // Seen from the plane's origin, q lies at (1, 0, 0); half a turn makes that (-1, 0, 0), hence
    // x = 9.
    q.Rotate(pi, shifted);
    EXPECT_EQ(q, CGeoPoint(9, -7, 3));
    CGeoPoint onAxis(10, -7, 8);
    // This point is 5 above the origin on the normal itself, so no angle may move it.
    onAxis.Rotate(1.0, shifted);
    EXPECT_EQ(onAxis, CGeoPoint(10, -7, 8));
}

}  // namespace
