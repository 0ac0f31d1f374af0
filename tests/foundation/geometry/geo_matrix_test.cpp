#include "foundation/geometry/geo_matrix.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace {

constexpr double pi = std::numbers::pi;

void ExpectIdentity(const CGeoMatrix& m, double tol) {
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) EXPECT_NEAR(m.m[i][j], i == j ? 1.0 : 0.0, tol) << i << "," << j;
}

TEST(GeoMatrix, InverseTimesMatrixIsIdentityForRandomMatrices) {
    std::mt19937 rng(20261214);
    std::uniform_real_distribution<double> value(-10.0, 10.0);
    std::uniform_real_distribution<double> angle(-pi, pi);
    for (int trial = 0; trial < 200; ++trial) {
        // General: every element random, a fourth row included.
        CGeoMatrix g;
        for (auto& row : g.m)
            for (double& e : row) e = value(rng);
        CGeoMatrix gi;
        ASSERT_EQ(g.Invert(gi), 1);
        // Rounding grows with the condition: bound it by the size of both factors.
        double ng = 0, ngi = 0;
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j) {
                ng = std::max(ng, std::fabs(g.m[i][j]));
                ngi = std::max(ngi, std::fabs(gi.m[i][j]));
            }
        ExpectIdentity(g * gi, 1e-13 * ng * ngi);
        ExpectIdentity(gi * g, 1e-13 * ng * ngi);
        // Affine: rotation, non-uniform scaling and translation.
        CGeoMatrix a;
        a.Translate(value(rng), value(rng), value(rng));
        a.Rotate(angle(rng), angle(rng), angle(rng));
        a.Scale(0.5 + std::fabs(value(rng)), 0.5 + std::fabs(value(rng)), 0.5 + std::fabs(value(rng)));
        CGeoMatrix ai;
        ASSERT_EQ(a.Invert(ai), 1);
        ExpectIdentity(a * ai, 1e-12);
        const CGeoPoint p(value(rng), value(rng), value(rng));
        const CGeoPoint back = ai.Transform(a.Transform(p));
        EXPECT_NEAR(back.x, p.x, 1e-11);
        EXPECT_NEAR(back.y, p.y, 1e-11);
        EXPECT_NEAR(back.z, p.z, 1e-11);
    }
}

TEST(GeoMatrix, InversionNeedsPivoting) {
    // A zero on the diagonal that only a row and column exchange removes.
    CGeoMatrix p;
    p.m[0][0] = 0;
    p.m[0][1] = 2;
    p.m[1][0] = 3;
    p.m[1][1] = 0;
    p.m[2][3] = 5;
    CGeoMatrix pi_;
    ASSERT_EQ(p.Invert(pi_), 1);
    ExpectIdentity(p * pi_, 1e-15);
}

TEST(GeoMatrix, SingularAndIdentityCases) {
    CGeoMatrix id;
    CGeoMatrix inv;
    ASSERT_EQ(id.Invert(inv), 1);
    ExpectIdentity(inv, 0.0);

    CGeoMatrix zeroColumn;
    for (auto& row : zeroColumn.m) row[0] = 0.0;
    EXPECT_EQ(zeroColumn.Invert(inv), 0);

    CGeoMatrix rank2;  // third row equals the first
    rank2.m[2][0] = 1;
    rank2.m[2][1] = 0;
    rank2.m[2][2] = 0;
    EXPECT_EQ(rank2.Invert(inv), 0);
}

TEST(GeoMatrix, ElementaryAndCompoundTransforms) {
    CGeoMatrix r;
    r.SetRotationZ(pi / 2);
    const CGeoPoint p = r.Transform(CGeoPoint(1, 0, 0));
    EXPECT_EQ(p.x, 0.0);  // 6e-17 cleaned to exactly 0
    EXPECT_EQ(p.y, 1.0);
    EXPECT_EQ(p.z, 0.0);

    CGeoMatrix s;
    s.SetScaling(0, 2, 2);
    EXPECT_EQ(s.m[0][0], 1.0);
    EXPECT_EQ(s.m[1][1], 2.0);
    EXPECT_EQ(s.m[2][2], 2.0);

    CGeoMatrix c;
    c.Rotate(0, 0, pi / 2);
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) EXPECT_EQ(c.m[i][j], r.m[i][j]);
    CGeoMatrix tiny;
    tiny.Rotate(1e-7, 0, 0);
    ExpectIdentity(tiny, 0.0);

    // Right-handed: +90° about X takes y to z, about Y takes z to x.
    CGeoMatrix rx, ry;
    rx.SetRotationX(pi / 2);
    ry.SetRotationY(pi / 2);
    EXPECT_EQ(rx.Transform(CGeoPoint(0, 1, 0)), CGeoPoint(0, 0, 1));
    EXPECT_EQ(ry.Transform(CGeoPoint(0, 0, 1)), CGeoPoint(1, 0, 0));

    // In A · B, B acts first: translate after rotating.
    CGeoMatrix t;
    t.SetTranslation(5, 0, 0);
    t.Rotate(0, 0, pi / 2);
    EXPECT_EQ(t.Transform(CGeoPoint(1, 0, 0)), CGeoPoint(5, 1, 0));
}

}  // namespace
