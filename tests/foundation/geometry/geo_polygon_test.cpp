/*
 * Tests polygon validity, area, centroid, containment and line cuts, partly on fixed outlines and
 * partly against independent calculations on random ones. An outline is a pair of coordinate lists
 * that Make turns into a polygon in a given plane. Random outlines then go both to the polygon and
 * to the plain reference functions, and the answers must agree. The generators have fixed seeds,
 * so a failing trial comes back on the next run with the same standard library. Random outlines
 * that the polygon rejects are skipped, since an invalid polygon answers its queries with 0.
 */
#include "foundation/geometry/geo_polygon.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include "foundation/geometry/geo_reference.h"

namespace {

constexpr double pi = std::numbers::pi;

// Both lists must have the same length, as the helpers take the size from x and index y with it.
// The closing edge from the last vertex to the first is implied.
struct Outline {
    std::vector<double> x;
    std::vector<double> y;
};

// Makes no check of its own; a caller that needs a usable polygon has to ask IsValid.
CGeoPolygon Make(const Outline& o, const CGeoPlane& plane = theGeoPlaneXY) {
    CGeoPolygon p;
    p.SetVertices(plane, o.x, o.y);
    return p;
}

// Independent reference: even-odd crossing number of a horizontal ray to +x.
bool InsideByCrossings(const Outline& o, double px, double py) {
    bool inside = false;
    const std::size_t n = o.x.size();
    // j trails i by one and starts at the last vertex, so the closing edge is tested too.
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        // An edge counts only if its ends lie on different sides of py, with an end exactly at py
        // taken as below. A ray through a vertex is thus not counted twice by a passing outline,
        // and horizontal edges drop out before the division by their height.
        if ((o.y[i] > py) != (o.y[j] > py)) {
            const double xc = o.x[j] + (o.x[i] - o.x[j]) * (py - o.y[j]) / (o.y[i] - o.y[j]);
            if (px < xc) inside = !inside;
        }
    }
    return inside;
}

// Distance from a point to the outline, for keeping random samples off the border.
double BorderDistance(const Outline& o, double px, double py) {
    double best = 1e300;
    const std::size_t n = o.x.size();
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = (i + 1) % n;
        const double dx = o.x[j] - o.x[i], dy = o.y[j] - o.y[i];
        // Position of the foot of the perpendicular along the edge, 0 at vertex i and 1 at vertex
        // j. The clamp below makes an end point the nearest one when the foot falls outside.
        // Neighbouring vertices must differ, or the divisor is zero.
        double t = ((px - o.x[i]) * dx + (py - o.y[i]) * dy) / (dx * dx + dy * dy);
        t = std::clamp(t, 0.0, 1.0);
        best = std::min(best, std::hypot(px - (o.x[i] + t * dx), py - (o.y[i] + t * dy)));
    }
    return best;
}

// A random simple polygon: star-shaped about the origin, angles sorted.
Outline RandomStar(std::mt19937& rng, int n, bool clockwise) {
    std::uniform_real_distribution<double> angle(0.0, 2 * pi);
    std::uniform_real_distribution<double> radius(0.5, 5.0);
    std::vector<double> a(n);
    for (double& v : a) v = angle(rng);
    std::sort(a.begin(), a.end());
    if (clockwise) std::reverse(a.begin(), a.end());
    Outline o;
    for (double v : a) {
        const double r = radius(rng);
        // The shift moves the centre of the star to (1, -2), so the outlines do not sit
        // symmetrically about the coordinate origin.
        o.x.push_back(r * std::cos(v) + 1.0);
        o.y.push_back(r * std::sin(v) - 2.0);
    }
    return o;
}

// The sign carries the orientation: positive for counter-clockwise, negative for clockwise.
double Shoelace(const Outline& o) {
    double s = 0;
    const std::size_t n = o.x.size();
    for (std::size_t i = 0; i < n; ++i) s += o.x[i] * o.y[(i + 1) % n] - o.x[(i + 1) % n] * o.y[i];
    return 0.5 * s;
}

TEST(GeoPolygon, Validation) {
    // The vertex count is the one left after equal neighbours, including a repeated end point, are
    // merged: the closed square goes from 5 to 4. It is also kept for invalid outlines. Equal
    // points that are not neighbours stay, so the figure eight keeps all 6. The sliver has three
    // distinct vertices but an area of only 1e-7, and is rejected.
    struct Case {
        const char* name;
        Outline outline;
        int valid;
        int vertices;
    } cases[] = {
        {"closed square with repeated end", {{0, 2, 2, 0, 0}, {0, 0, 2, 2, 0}}, 1, 4},
        {"repeated middle vertex", {{0, 1, 1, 0}, {0, 0, 0, 1}}, 1, 3},
        {"two distinct vertices left", {{0, 1, 1}, {0, 0, 0}}, 0, 2},
        {"too few", {{0, 1}, {0, 0}}, 0, 2},
        {"empty", {{}, {}}, 0, 0},
        {"bow-tie", {{0, 2, 2, 0}, {0, 2, 0, 2}}, 0, 4},
        {"folded back edge", {{0, 2, 1, 1}, {0, 0, 0, 1}}, 0, 4},
        {"collinear points", {{0, 1, 2}, {0, 0, 0}}, 0, 3},
        {"vertex touching a far edge", {{0, 4, 4, 2, 2, 0}, {0, 0, 4, 0, 4, 4}}, 0, 6},
        {"figure eight through a shared vertex", {{0, 1, 2, 2, 1, 0}, {0, 1, 0, 2, 1, 2}}, 0, 6},
        {"sliver of zero area", {{0, 1e-4, 2e-4}, {0, 1e-3, 0}}, 0, 3},
        {"L shape", {{0, 3, 3, 1, 1, 0}, {0, 0, 1, 1, 3, 3}}, 1, 6},
    };
    for (const Case& c : cases) {
        const CGeoPolygon p = Make(c.outline);
        EXPECT_EQ(p.IsValid(), c.valid) << c.name;
        EXPECT_EQ(p.IsDegenerate(), 1 - c.valid) << c.name;
        EXPECT_EQ(p.GetVertexCount(), c.vertices) << c.name;
        const double area = p.GetArea();
        EXPECT_TRUE(std::isfinite(area)) << c.name;
        if (!c.valid) {
            EXPECT_EQ(p.Contains(CGeoPoint(0.5, 0.1, 0)), 0) << c.name;
            EXPECT_EQ(p.ContainsLocal(0.5, 0.1), 0) << c.name;
            // Each non-empty invalid outline in the table has (0, 0) as a vertex, and even that
            // point must not be reported as on the border.
            EXPECT_EQ(p.IsOnBorder(CGeoPoint(0, 0, 0)), 0) << c.name;
            CGeoPointArray pts;
            EXPECT_EQ(p.IntersectLine(CGeoLine(CGeoPoint(-1, 0.5, 0), CGeoPoint(5, 0.5, 0)), pts), 0)
                << c.name;
        }
    }
    // A degenerate plane makes every outline invalid, and so do coordinates
    // that are no numbers.
    const Outline square{{0, 2, 2, 0}, {0, 0, 2, 2}};
    // The same square is valid in a proper plane, so the plane alone causes the rejection here.
    EXPECT_EQ(Make(square, theGeoNullPlane).IsValid(), 0);
    EXPECT_EQ(Make({{0, 2, 2, NAN}, {0, 0, 2, 2}}).IsValid(), 0);
    EXPECT_EQ(Make({{0, 2, INFINITY, 0}, {0, 0, 2, 2}}).IsValid(), 0);
}

TEST(GeoPolygon, OrientationAreaAndCentroid) {
    const Outline cw{{0, 0, 2, 2}, {0, 2, 2, 0}};
    const CGeoPolygon square = Make(cw);
    ASSERT_EQ(square.IsValid(), 1);
    EXPECT_DOUBLE_EQ(square.GetArea(), 4.0);  // stored counter-clockwise
    EXPECT_EQ(square.GetCenter(), CGeoPoint(1, 1, 0));
    // The index wraps round: with four vertices, 4 means vertex 0 again.
    EXPECT_EQ(square.GetVertex(4), square.GetVertex(0));

    // L shape: two rectangles 3x1 (centroid (1.5, 0.5)) and 1x2 (centroid (0.5, 2)).
    const CGeoPolygon l = Make({{0, 3, 3, 1, 1, 0}, {0, 0, 1, 1, 3, 3}});
    EXPECT_DOUBLE_EQ(l.GetArea(), 5.0);
    const CGeoPoint c = l.GetCenter();
    // Area-weighted mean of the two rectangles: (4.5 + 1) / 5 = 1.1, and y gives 1.1 as well.
    EXPECT_NEAR(c.x, (3 * 1.5 + 2 * 0.5) / 5, 1e-12);
    EXPECT_NEAR(c.y, (3 * 0.5 + 2 * 2.0) / 5, 1e-12);

    // A zero-area outline has no centroid: (0, 0, 0), never NaN.
    EXPECT_EQ(Make({{0, 1, 2}, {0, 0, 0}}).GetCenter(), CGeoPoint(0, 0, 0));

    // In a shifted plane the centroid comes back in global coordinates.
    const CGeoPolygon lifted = Make(cw, CGeoPlane(0, CGeoPoint(10, 20, 5)));
    // The local centroid (1, 1) is offset by the plane's origin (10, 20, 5).
    EXPECT_EQ(lifted.GetCenter(), CGeoPoint(11, 21, 5));
    EXPECT_EQ(lifted.GetVertexGlobal(1).z, 5.0);

    std::mt19937 rng(11);
    for (int trial = 0; trial < 50; ++trial) {
        const Outline o = RandomStar(rng, 3 + trial % 12, trial % 2 == 1);
        const CGeoPolygon p = Make(o);
        // When all angles fall within half a turn, the closing edge can also cut through the
        // others, which makes the outline invalid.
        if (!p.IsValid()) continue;  // an unlucky sliver
        // Odd trials run clockwise and give a negative shoelace sum, while the polygon's area is
        // positive, hence the fabs.
        EXPECT_NEAR(p.GetArea(), std::fabs(Shoelace(o)), 1e-9);
        // The centroid from the triangle fan about vertex 0, weighted by area.
        double sa = 0, sx = 0, sy = 0;
        // Triangle areas are signed, so parts of the fan outside the polygon cancel. Dividing by
        // the signed total below also cancels the orientation, and clockwise outlines need no
        // special case.
        for (std::size_t i = 1; i + 1 < o.x.size(); ++i) {
            const double a =
                0.5 * ((o.x[i] - o.x[0]) * (o.y[i + 1] - o.y[0]) - (o.x[i + 1] - o.x[0]) * (o.y[i] - o.y[0]));
            sa += a;
            sx += a * (o.x[0] + o.x[i] + o.x[i + 1]) / 3;
            sy += a * (o.y[0] + o.y[i] + o.y[i + 1]) / 3;
        }
        const CGeoPoint c2 = p.GetCenter();
        EXPECT_NEAR(c2.x, sx / sa, 1e-9);
        EXPECT_NEAR(c2.y, sy / sa, 1e-9);
    }
}

TEST(GeoPolygon, ContainmentOfTheSquare) {
    const CGeoPolygon square = Make({{0, 2, 2, 0, 0}, {0, 0, 2, 2, 0}});
    EXPECT_EQ(square.Contains(CGeoPoint(1, 1, 0)), 1);
    EXPECT_EQ(square.IsOnBorder(CGeoPoint(1, 1, 0)), 0);
    EXPECT_EQ(square.Contains(CGeoPoint(2, 1, 0)), 1);
    double t = -1;
    EXPECT_EQ(square.IsOnBorder(CGeoPoint(2, 1, 0), &t), 1);
    // The point is halfway along the edge from (2, 0) to (2, 2). Border points count as contained,
    // so only IsOnBorder tells them from interior ones.
    EXPECT_DOUBLE_EQ(t, 0.5);
    EXPECT_EQ(square.Contains(CGeoPoint(3, 1, 0)), 0);
    EXPECT_EQ(square.Contains(CGeoPoint(1, 1, 0.5)), 0);  // not in the plane
    EXPECT_EQ(square.IsOnBorder(CGeoPoint(2, 1, 0.5)), 0);
    EXPECT_EQ(square.Contains(CGeoPoint(0, 0, 0)), 1);  // a corner

    const CGeoPolygon triangle = Make({{0, 2, 1}, {0, 0, 2}});
    EXPECT_EQ(triangle.ContainsLocal(1, 2), 1);    // level with the apex
    EXPECT_EQ(triangle.ContainsLocal(0.2, 2), 0);  // level with the apex, outside
    EXPECT_EQ(triangle.ContainsLocal(1, 0.5), 1);

    // A polygon in a vertical plane: global points are tested in their plane.
    const CGeoPolygon wall = Make({{0, 2, 2, 0}, {0, 0, 2, 2}}, theGeoPlaneZX);
    // In the ZX plane the first local axis is z and the second is x. The point (3, 0, 1) below
    // becomes (1, 3) locally and misses the square, whereas y = 0.1 fails for being off the plane.
    EXPECT_EQ(wall.Contains(CGeoPoint(1, 0, 1)), 1);
    EXPECT_EQ(wall.Contains(CGeoPoint(1, 0.1, 1)), 0);
    EXPECT_EQ(wall.Contains(CGeoPoint(3, 0, 1)), 0);
}

TEST(GeoPolygon, ContainsAgreesWithCrossingNumberOnRandomPolygons) {
    std::mt19937 rng(20261214);
    // Outlines reach at most 5 from (1, -2). Samples cover x from -6 to 8 and, after the shift by
    // -2, y from -8 to 6, which leaves a margin outside on all sides.
    std::uniform_real_distribution<double> coord(-6.0, 8.0);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    int checkedInside = 0, checkedOutside = 0, checkedBorder = 0;
    for (int trial = 0; trial < 200; ++trial) {
        const Outline o = RandomStar(rng, 3 + trial % 20, trial % 3 == 0);
        const CGeoPolygon p = Make(o);
        if (!p.IsValid()) continue;
        for (int k = 0; k < 50; ++k) {
            const double x = coord(rng), y = coord(rng) - 2.0;
            // Close to the border the polygon's tolerance may count a point as contained where the
            // exact crossing test says outside, so such samples are not compared.
            if (BorderDistance(o, x, y) < 1e-4) continue;
            const bool inside = InsideByCrossings(o, x, y);
            ASSERT_EQ(p.Contains(CGeoPoint(x, y, 0)), inside ? 1 : 0) << trial << " " << x << " " << y;
            ASSERT_EQ(p.ContainsLocal(x, y), inside ? 1 : 0);
            EXPECT_EQ(p.IsOnBorder(CGeoPoint(x, y, 0)), 0);
            (inside ? checkedInside : checkedOutside)++;
        }
        // Points on the edges (and the vertices themselves) are on the border and contained.
        const std::size_t n = o.x.size();
        for (std::size_t i = 0; i < n; ++i) {
            const std::size_t j = (i + 1) % n;
            const double s = unit(rng);
            // Rounding can put q slightly off the edge, so this check depends on the border
            // tolerance.
            const CGeoPoint q(o.x[i] + s * (o.x[j] - o.x[i]), o.y[i] + s * (o.y[j] - o.y[i]), 0);
            EXPECT_EQ(p.IsOnBorder(q), 1) << trial;
            EXPECT_EQ(p.Contains(q), 1) << trial;
            EXPECT_EQ(p.Contains(CGeoPoint(o.x[i], o.y[i], 0)), 1) << trial;
            ++checkedBorder;
        }
    }
    // The sample must exercise both answers, not only one.
    EXPECT_GT(checkedInside, 500);
    EXPECT_GT(checkedOutside, 500);
    EXPECT_GT(checkedBorder, 500);
}

TEST(GeoPolygon, LineCutAndCopies) {
    const CGeoPolygon square = Make({{0, 2, 2, 0}, {0, 0, 2, 2}});
    CGeoPointArray pts;
    ASSERT_EQ(square.IntersectLine(CGeoLine(CGeoPoint(1, -1, 0), CGeoPoint(1, 3, 0)), pts), 2);
    EXPECT_EQ(pts[0], CGeoPoint(1, 0, 0));
    EXPECT_EQ(pts[1], CGeoPoint(1, 2, 0));
    // The diagonal meets two edges at each corner, yet each corner must be reported once. In both
    // cuts the points come in the order in which the line runs.
    ASSERT_EQ(square.IntersectLine(CGeoLine(CGeoPoint(0, 0, 0), CGeoPoint(2, 2, 0)), pts), 2);
    EXPECT_EQ(pts[0], CGeoPoint(0, 0, 0));
    EXPECT_EQ(pts[1], CGeoPoint(2, 2, 0));
    EXPECT_EQ(square.IntersectLine(CGeoLine(CGeoPoint(5, 0, 0), CGeoPoint(5, 1, 0)), pts), 0);
    EXPECT_EQ(square.IntersectLine(theGeoNullLine, pts), 0);

    CGeoPolygon copy(square);
    EXPECT_EQ(copy.IsValid(), 1);
    EXPECT_EQ(copy.GetType(), GEO_POLYGON);
    CGeoPolygon assigned;
    assigned = square;
    EXPECT_EQ(assigned.GetVertexCount(), 4);
    EXPECT_EQ(assigned.Contains(CGeoPoint(1, 1, 0)), 1);

    const CGeoPointArray global = {{0, 0, 7}, {2, 0, 7}, {2, 2, 7}, {0, 2, 7}};
    const CGeoPolygon projected(theGeoPlaneXY, global);
    EXPECT_EQ(projected.IsValid(), 1);
    // The points lie 7 above the plane; their height is dropped when they are projected into it.
    EXPECT_EQ(projected.GetVertex(2), CGeoPoint(2, 2, 0));
}

}  // namespace

namespace {

TEST(GeoPolygon, PlaneOperationsStayReachable) {
    CGeoPolygon p;
    p.SetVertices(theGeoPlaneXY, std::vector<double>{0, 1, 0}, std::vector<double>{0, 0, 1});
    CGeoPoint meet;
    // With a single point as the target, the call gives the place where the line pierces the
    // plane, while the array form gives the cuts with the outline.
    ASSERT_EQ(p.IntersectLine(CGeoLine(CGeoPoint(0.2, 0.2, 1), CGeoPoint(0.2, 0.2, -1)), meet), 1);
    EXPECT_EQ(meet, CGeoPoint(0.2, 0.2, 0));
    EXPECT_EQ(p.IsPlaneDegenerate(), 0);
}

}  // namespace
