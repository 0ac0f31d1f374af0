// Interpolation weights of a point: node snap, triangle fallback, and the four-triangle split of a
// quadrilateral, which reproduces linear fields.

#include "fem/element/knotengewichte.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

using fem::RechneKnotengewichte;

namespace {
// Parallelogram and a distorted convex quadrilateral, corners counter-clockwise.
const std::array<double, 4> kParaX = {0.0, 2.0, 3.0, 1.0}, kParaY = {0.0, 0.0, 1.0, 1.0};
// Opposite sides are not parallel here: edge 1-2 runs (2, 0.3) and edge 4-3 (2, 0.4), so weights
// that hold only on a parallelogram fail.
const std::array<double, 4> kQuadX = {0.0, 2.0, 2.4, 0.4}, kQuadY = {0.0, 0.3, 1.9, 1.5};
}  // namespace

TEST(Knotengewichte, CasesOfTheQuadrilateral) {
    struct Fall {
        const char* name;
        double x, y;
        int inside;
        std::array<double, 4> w;
    };
    // The second row is 0.005 off in both x and y, about 0.0071 from the corner, and still snaps
    // to exact corner weights; at 0.0105 the snap no longer applies.
    const std::vector<Fall> faelle = {
        {"centroid", 1.5, 0.5, 1, {0.25, 0.25, 0.25, 0.25}},
        {"0.005 m from corner 3", 3.0 - 0.005, 1.0 - 0.005, 1, {0, 0, 1, 0}},
        {"just beyond the snap of corner 1, outside", -0.0105, 0.0, 0, {0, 0, 0, 0}},
        {"midway on edge 1-2", 1.0, 0.0, 1, {0.5, 0.5, 0, 0}},
        {"outside", 4.0, 0.5, 0, {0, 0, 0, 0}},
        // Triangle (c, 1, 2): Lc = −0.002, Lp = 0.5005, Ln = 0.5015; each corner gets Lc/4 = −0.0005 more.
        {"inside the 0.005 tolerance below edge 1-2", 1.0, -0.001, 1, {0.5, 0.501, -0.0005, -0.0005}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        std::array<double, 4> w;
        // The 9s show that the zeros expected for outside points are written by the call, not left
        // over.
        w.fill(9.0);
        EXPECT_EQ(RechneKnotengewichte(f.x, f.y, kParaX, kParaY, w, 4), f.inside);
        for (int k = 0; k < 4; ++k) EXPECT_NEAR(w[k], f.w[k], 1e-12) << k;
    }
}

TEST(Knotengewichte, SumToOneAndReproduceLinearFieldsAndCorners) {
    std::array<double, 4> w{};
    for (int k = 0; k < 4; ++k) {
        // A hit on a corner must give exactly 1 and 0, hence EXPECT_EQ without a tolerance.
        ASSERT_EQ(RechneKnotengewichte(kQuadX[k], kQuadY[k], kQuadX, kQuadY, w, 4), 1);
        for (int j = 0; j < 4; ++j) EXPECT_EQ(w[j], j == k ? 1.0 : 0.0);
    }
    // The parameters keep clear of 0 and 1: a point snapped to a corner would yield that corner's
    // coordinates as sx and sy and miss x and y.
    for (double s : {0.05, 0.2, 0.45, 0.7, 0.93}) {
        for (double t : {0.03, 0.3, 0.5, 0.81, 0.97}) {
            // Bilinear map of (s, t) into the element: always inside a convex quadrilateral.
            const double x = (1 - s) * (1 - t) * kQuadX[0] + s * (1 - t) * kQuadX[1] + s * t * kQuadX[2] +
                             (1 - s) * t * kQuadX[3];
            const double y = (1 - s) * (1 - t) * kQuadY[0] + s * (1 - t) * kQuadY[1] + s * t * kQuadY[2] +
                             (1 - s) * t * kQuadY[3];
            ASSERT_EQ(RechneKnotengewichte(x, y, kQuadX, kQuadY, w, 4), 1);
            // With sum 1 and both coordinates reproduced, any field c0 + c1·x + c2·y follows. The
            // weights may differ from the bilinear factors that placed the point.
            double sw = 0, sx = 0, sy = 0;
            for (int k = 0; k < 4; ++k) {
                sw += w[k];
                sx += w[k] * kQuadX[k];
                sy += w[k] * kQuadY[k];
                EXPECT_GE(w[k], -0.01);
            }
            EXPECT_NEAR(sw, 1.0, 1e-12);
            EXPECT_NEAR(sx, x, 1e-12);
            EXPECT_NEAR(sy, y, 1e-12);
        }
    }
}

TEST(Knotengewichte, TriangleElementUsesBarycentricWeightsEvenOutside) {
    const std::array<double, 3> x = {0.0, 2.0, 0.0}, y = {0.0, 0.0, 2.0};
    std::array<double, 3> w{};
    EXPECT_EQ(RechneKnotengewichte(0.5, 0.5, x, y, w, 3), 1);
    EXPECT_NEAR(w[0], 0.5, 1e-12);
    EXPECT_NEAR(w[1], 0.25, 1e-12);
    EXPECT_NEAR(w[2], 0.25, 1e-12);
    // Here w[1] = x/2 = 1.5, w[2] = y/2 = 0 and w[0] = 1 − 1.5 = −0.5: unlike the quadrilateral,
    // an outside point gets code 0 but keeps extrapolating weights.
    EXPECT_EQ(RechneKnotengewichte(3.0, 0.0, x, y, w, 3), 0);
    EXPECT_NEAR(w[0], -0.5, 1e-12);
    EXPECT_NEAR(w[1], 1.5, 1e-12);
    EXPECT_NEAR(w[2], 0.0, 1e-12);
    // A degenerate triangle accepts nothing and leaves the weights at 0.
    const std::array<double, 3> lx = {0.0, 1.0, 2.0}, ly = {0.0, 1.0, 2.0};
    // w still holds −0.5 and 1.5 from the call before, so the zeros show that it is cleared.
    EXPECT_EQ(RechneKnotengewichte(0.5, 0.6, lx, ly, w, 3), 0);
    for (double v : w) EXPECT_EQ(v, 0.0);
}
