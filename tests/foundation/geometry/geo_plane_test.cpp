/*
 * Checks a plane, given by an origin and two axis vectors, as a coordinate frame, in intersections
 * and distances, as a target for projected lines, and under movement. Two kinds of coordinates
 * must be kept apart: GlobalToLocal and LocalToGlobal use an orthonormal frame, while GetPoint and
 * ContainsPoint count multiples of the axis vectors, which may be long or skew. Results come back
 * through reference arguments, and the returned 1 or 0 says whether there is one.
 */
#include "foundation/geometry/geo_plane.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include "foundation/geometry/geo_reference.h"

namespace {

constexpr double pi = std::numbers::pi;

void ExpectNear(const CGeoPoint& a, const CGeoPoint& b, double tol) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

TEST(GeoPlane, LocalFrameOfAnObliquePlane) {
    // The axes are neither unit nor perpendicular. (3,3,5) lies (2,1,2) from the origin and keeps
    // these values in the orthonormal frame; in multiples of the axes its in-plane part would be
    // 0.5 and 1.
    const CGeoPlane plane(CGeoVector(1, 2, 3), CGeoVector(2, 0, 0), CGeoVector(1, 1, 0));
    CGeoPoint local;
    ASSERT_EQ(plane.GlobalToLocal(CGeoPoint(3, 3, 5), local), 1);
    ExpectNear(local, CGeoPoint(2, 1, 2), 1e-12);
    EXPECT_EQ(plane.GetPoint(1, 1), CGeoPoint(4, 3, 3));
    double s = 0, t = 0;
    ASSERT_EQ(plane.ContainsPoint(CGeoPoint(4, 3, 3), s, t), 1);
    EXPECT_NEAR(s, 1.0, 1e-12);
    EXPECT_NEAR(t, 1.0, 1e-12);
    EXPECT_EQ(plane.ContainsPoint(CGeoPoint(4, 3, 4), s, t), 0);
    double d = 0;
    // The distance is signed along the normal, here +z: height 1 against the plane at 3 gives -2.
    ASSERT_EQ(plane.GetDistance(CGeoPoint(0, 0, 1), d), 1);
    EXPECT_NEAR(d, -2.0, 1e-12);

    CGeoPoint g;
    // The first axis of ZX is global z and the second global x, so local x comes out as z.
    ASSERT_EQ(theGeoPlaneZX.LocalToGlobal(CGeoPoint(1, 0, 0), g), 1);
    EXPECT_EQ(g, CGeoPoint(0, 0, 1));
    ASSERT_EQ(theGeoPlaneZX.LocalToGlobal(CGeoPoint(0, 1, 0), g), 1);
    EXPECT_EQ(g, CGeoPoint(1, 0, 0));
    ASSERT_EQ(theGeoPlaneYZ.LocalToGlobal(CGeoPoint(1, 2, 3), g), 1);
    EXPECT_EQ(g, CGeoPoint(3, 1, 2));
    CGeoPoint same(4, -5, 6);
    // The overload with one argument converts the point in place.
    ASSERT_EQ(theGeoPlaneXY.GlobalToLocal(same), 1);
    EXPECT_EQ(same.x, 4.0);
    EXPECT_EQ(same.y, -5.0);
    EXPECT_EQ(same.z, 6.0);
}

TEST(GeoPlane, DegeneratePlanesRefuseEverything) {
    // Parallel axes have a zero cross product, hence no normal and no frame.
    const CGeoPlane collinear(CGeoVector(0, 0, 0), CGeoVector(1, 0, 0), CGeoVector(2, 0, 0));
    for (const CGeoPlane* p : {&collinear, &theGeoNullPlane}) {
        EXPECT_EQ(p->IsDegenerate(), 1);
        // The sevens reveal a refused conversion that writes to its output anyway.
        CGeoPoint out(7, 7, 7);
        EXPECT_EQ(p->GlobalToLocal(CGeoPoint(1, 2, 3), out), 0);
        EXPECT_EQ(p->LocalToGlobal(CGeoPoint(1, 2, 3), out), 0);
        EXPECT_EQ(out, CGeoPoint(7, 7, 7));
        EXPECT_EQ(p->IntersectLine(CGeoLine(CGeoPoint(0, 0, 1), CGeoPoint(0, 0, 2)), out), 0);
        EXPECT_EQ(p->ContainsPoint(CGeoPoint(0, 0, 0)), 0);
    }
    EXPECT_EQ(CGeoPlane().IsDegenerate(), 1);
    EXPECT_EQ(theGeoPlaneXY.IsDegenerate(), 0);
}

TEST(GeoPlane, LinePlaneIntersectionAndDistances) {
    CGeoPoint p;
    ASSERT_EQ(theGeoPlaneXY.IntersectLine(CGeoLine(CGeoPoint(0, 0, 1), CGeoPoint(0, 0, 2)), p), 1);
    EXPECT_EQ(p, CGeoPoint(0, 0, 0));
    // Lines are unbounded: z = 1 + 2t vanishes at t = -0.5, before the start point, giving
    // (0.5,0,0).
    ASSERT_EQ(theGeoPlaneXY.IntersectLine(CGeoLine(CGeoPoint(1, 1, 1), CGeoPoint(2, 3, 3)), p), 1);
    EXPECT_EQ(p, CGeoPoint(0.5, 0, 0));
    EXPECT_EQ(theGeoPlaneXY.IntersectLine(CGeoLine(CGeoPoint(0, 0, 1), CGeoPoint(1, 0, 1)), p), 0);
    // An oblique plane x + y + z = 3 through (1,1,1).
    const CGeoPlane oblique(CGeoPoint(1, 1, 1), CGeoPoint(2, 0, 1), CGeoPoint(2, 1, 0));
    // Three CGeoPoint arguments are points on the plane, unlike three CGeoVector arguments, which
    // are an origin and two axes.
    ASSERT_EQ(oblique.IntersectLine(CGeoLine(CGeoPoint(0, 0, 0), CGeoPoint(1, 1, 1)), p), 1);
    ExpectNear(p, CGeoPoint(1, 1, 1), 1e-12);
    ASSERT_EQ(oblique.IntersectLine(CGeoLine(CGeoPoint(0, 0, 0), CGeoPoint(1, 0, 0)), p), 1);
    ExpectNear(p, CGeoPoint(3, 0, 0), 1e-12);

    CGeoLine perp;
    ASSERT_EQ(oblique.GetPerpendicularFrom(CGeoPoint(0, 0, 0), perp), 1);
    ExpectNear(perp.GetEndPoint(), CGeoPoint(1, 1, 1), 1e-12);
    double d = 0;
    ASSERT_EQ(oblique.GetDistance(CGeoPoint(0, 0, 0), d), 1);
    // Only the size is checked, since the sign depends on the direction of the normal, which
    // follows from the order of the three points.
    EXPECT_NEAR(std::fabs(d), std::sqrt(3.0), 1e-12);
    ASSERT_EQ(theGeoPlaneXY.GetDistance(CGeoLine(CGeoPoint(0, 0, 2), CGeoPoint(1, 0, 2)), d), 1);
    EXPECT_DOUBLE_EQ(d, 2.0);
    // The end points are 2 and 1 above the plane, but the extended line meets it at x = 2, so the
    // distance is 0.
    ASSERT_EQ(theGeoPlaneXY.GetDistance(CGeoLine(CGeoPoint(0, 0, 2), CGeoPoint(1, 0, 1)), d), 1);
    EXPECT_EQ(d, 0.0);

    double angle = 0;
    ASSERT_EQ(theGeoPlaneXY.AngleTo(CGeoLine(CGeoPoint(0, 0, 0), CGeoPoint(1, 0, 1)), angle), 1);
    EXPECT_NEAR(angle, pi / 4, 1e-12);
    ASSERT_EQ(theGeoPlaneXY.AngleTo(CGeoLine(CGeoPoint(0, 0, 0), CGeoPoint(0, 0, 3)), angle), 1);
    EXPECT_NEAR(angle, pi / 2, 1e-12);

    // Here only the stretch between the points counts: both on one side is a miss, heights 1 and
    // -2 are not.
    EXPECT_EQ(theGeoPlaneXY.SegmentMissesPlane(CGeoPoint(0, 0, 1), CGeoPoint(0, 0, 2)), 1);
    EXPECT_EQ(theGeoPlaneXY.SegmentMissesPlane(CGeoPoint(0, 0, 1), CGeoPoint(0, 0, -2)), 0);

    CGeoLine meet;
    ASSERT_EQ(theGeoPlaneXY.IntersectPlane(CGeoPlane(0, CGeoPoint(0, 0, 1)), meet), 0);
    const CGeoPlane wall(CGeoVector(5, 3, 7), CGeoVector(0, 1, 0), CGeoVector(0, 0, 1));  // x = 5
    ASSERT_EQ(theGeoPlaneXY.IntersectPlane(wall, meet), 1);
    // Start point and direction of the common line are left open, so points along it are tested
    // instead of its ends.
    for (double t : {-2.0, 0.0, 3.0}) {
        const CGeoPoint q = meet.GetPointAt(t);
        EXPECT_NEAR(q.x, 5.0, 1e-12);
        EXPECT_NEAR(q.z, 0.0, 1e-12);
    }
}

TEST(GeoPlane, ProjectLinesMergesOnlyOverlaps) {
    // The heights differ, so the overlap of 0..2 and 1..3 exists only after projection.
    std::vector<CGeoLine> lines = {CGeoLine(CGeoPoint(0, 0, 1), CGeoPoint(2, 0, 1)),
                                   CGeoLine(CGeoPoint(1, 0, -1), CGeoPoint(3, 0, -1))};
    ASSERT_EQ(theGeoPlaneXY.ProjectLines(lines), 1);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].GetStartPoint(), CGeoPoint(0, 0, 0));
    EXPECT_EQ(lines[0].GetEndPoint(), CGeoPoint(3, 0, 0));

    // Lying on one straight line is not enough; the gap from 1 to 2 keeps these apart.
    lines = {CGeoLine(CGeoPoint(0, 0, 0), CGeoPoint(1, 0, 0)),
             CGeoLine(CGeoPoint(2, 0, 0), CGeoPoint(3, 0, 0))};
    theGeoPlaneXY.ProjectLines(lines);
    EXPECT_EQ(lines.size(), 2u);

    // A chain that merges only once the first hull has grown.
    lines = {CGeoLine(CGeoPoint(0, 0, 0), CGeoPoint(1, 0, 0)),
             CGeoLine(CGeoPoint(1.5, 0, 0), CGeoPoint(2, 0, 0)),
             CGeoLine(CGeoPoint(1, 0, 0), CGeoPoint(1.5, 0, 0))};
    // 0..1 cannot take in 1.5..2 until 1..1.5 has extended it, so a single pass would leave two
    // lines. Touching ends count as overlap.
    theGeoPlaneXY.ProjectLines(lines);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NEAR(lines[0].GetLength(), 2.0, 1e-12);

    std::vector<CGeoLine> outline;
    const CGeoPlane plane(CGeoVector(1, 1, 0), CGeoVector(2, 0, 0), CGeoVector(0, 3, 0));
    ASSERT_EQ(plane.GetOutline(outline), 1);
    ASSERT_EQ(outline.size(), 4u);
    // The corners are (1,1), (3,1), (3,4) and (1,4). No edge joins on from a line starting at
    // (3,1) to one ending at (3,4), so the outline is not a head-to-tail loop.
    EXPECT_EQ(outline[2].GetStartPoint(), CGeoPoint(3, 1, 0));
    EXPECT_EQ(outline[3].GetEndPoint(), CGeoPoint(3, 4, 0));
}

TEST(GeoPlane, TransformationsForthAndBack) {
    // The fixed seed repeats a run, but the order in which constructor arguments draw numbers is
    // up to the compiler, so the checks must hold for any plane.
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> u(-5.0, 5.0);
    for (int trial = 0; trial < 100; ++trial) {
        const CGeoVector a1(u(rng), u(rng), u(rng));
        const CGeoVector a2(u(rng), u(rng), u(rng));
        CGeoPlane plane(CGeoVector(u(rng), u(rng), u(rng)), a1, a2);
        if (plane.IsDegenerate()) continue;
        const CGeoPoint p(u(rng), u(rng), u(rng));
        CGeoPoint local, back;
        ASSERT_EQ(plane.GlobalToLocal(p, local), 1);
        ASSERT_EQ(plane.LocalToGlobal(local, back), 1);
        ExpectNear(back, p, 1e-10);
        // Local coordinates are orthonormal: true distances and signed height.
        EXPECT_NEAR(local.GetLength(), p.GetDistance(plane.GetOrigin()), 1e-10);
        CGeoVector n = plane.GetNormal();
        // local.z is a true length, so the normal has to be a unit vector before the dot product.
        n.SetLength(1.0);
        EXPECT_NEAR(local.z, n.Dot(CGeoVector(p - plane.GetOrigin())), 1e-10);

        // Moving the plane moves its frame with it; moving back restores it.
        const CGeoPlane before = plane;
        const double tx = u(rng), ty = u(rng), tz = u(rng);
        plane.Translate(tx, ty, tz);
        CGeoPoint moved;
        ASSERT_EQ(plane.LocalToGlobal(local, moved), 1);
        ExpectNear(moved, p + CGeoPoint(tx, ty, tz), 1e-9);
        plane.Translate(-tx, -ty, -tz);
        const double ax = u(rng), ay = u(rng), az = u(rng);
        plane.Rotate(ax, ay, az);
        // Rotations about different axes do not commute, so negated angles would not undo the
        // turn. The same angles build the forward matrix, and its inverse is applied to the plane.
        CGeoMatrix undo;
        undo.Rotate(ax, ay, az);
        CGeoMatrix inverse;
        ASSERT_EQ(undo.Invert(inverse), 1);
        ASSERT_EQ(plane.Transform(inverse), 1);
        ExpectNear(plane.GetOrigin(), before.GetOrigin(), 1e-9);
        ExpectNear(plane.GetFirstAxis(), before.GetFirstAxis(), 1e-9);
        ExpectNear(plane.GetSecondAxis(), before.GetSecondAxis(), 1e-9);
    }
    // The factors act as 2, 1 and 3 on the origin and on both axes, which keep their new lengths;
    // the 3 has no effect because every z is 0.
    CGeoPlane scaled(0, CGeoPoint(1, 1, 0));
    scaled.Scale(2, 0, 3);  // the zero factor counts as 1
    EXPECT_EQ(scaled.GetOrigin(), CGeoVector(2, 1, 0));
    EXPECT_EQ(scaled.GetFirstAxis(), CGeoVector(2, 0, 0));
    EXPECT_EQ(scaled.GetSecondAxis(), CGeoVector(0, 1, 0));
}

}  // namespace
