#include "foundation/geometry/geo_numeric.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr double pi = std::numbers::pi;

TEST(GeoNumeric, RoundDecimalsKeepsItsHalfUpBias) {
    // i + floor(10^n f + 0.51) / 10^n with the fraction carrying the sign of x.
    struct Case {
        double x;
        int n;
        double expected;
    } cases[] = {
        {2.345, 2, 2.35}, {2.344, 2, 2.34}, {-1.25, 1, -1.2}, {7.0, 3, 7.0}, {-0.049, 1, 0.0}, {0.45, 1, 0.5},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(RoundDecimals(c.x, static_cast<std::uint16_t>(c.n)), c.expected, 1e-12) << c.x;
    EXPECT_NEAR(RoundedFmod(7.25, 2.0, 2), 1.25, 1e-12);
}

TEST(GeoNumeric, RoundToStep) {
    double v = -0.25;
    EXPECT_EQ(RoundToStep(10, v), 1);
    EXPECT_NEAR(v, -0.3, 1e-12);
    v = 0.74;
    EXPECT_EQ(RoundToStep(2, v), 1);
    EXPECT_NEAR(v, 0.5, 1e-12);
    v = 1.26;
    EXPECT_EQ(RoundToStep(4, v), 1);  // 1.25 cleaned to one decimal
    EXPECT_NEAR(v, 1.3, 1e-12);
    v = 3.14159;
    EXPECT_EQ(RoundToStep(100, v), 2);
    EXPECT_NEAR(v, 3.14, 1e-12);
    // A step needs n > 0: the value must survive untouched, not turn into NaN.
    v = 1.5;
    EXPECT_EQ(RoundToStep(0, v), 0);
    EXPECT_EQ(v, 1.5);
    EXPECT_EQ(RoundToStep(-3, v), 0);
    EXPECT_EQ(v, 1.5);
}

TEST(GeoNumeric, AnglesAndSegmentCounts) {
    EXPECT_EQ(SegmentCount(2 * pi, 8), 8);
    EXPECT_EQ(SegmentCount(pi / 2 + 0.1, 8), 3);
    EXPECT_EQ(SegmentCount(pi / 2, 8), 2);
    EXPECT_EQ(SegmentCount(pi, -5), 5);
    EXPECT_EQ(SegmentCount(pi, 0), 0);
    EXPECT_EQ(GetQuadrant(-pi / 4), 3);
    EXPECT_EQ(GetQuadrant(0.0), 0);
    EXPECT_EQ(GetQuadrant(pi / 2), 1);
    EXPECT_EQ(GetQuadrant(pi), 2);
    EXPECT_EQ(IsReadableAngle(pi), 0);
    EXPECT_EQ(IsReadableAngle(pi / 2), 1);
    EXPECT_EQ(IsReadableAngle(-pi / 2), 0);
    const double readable = GetReadableAngle(pi);
    EXPECT_NEAR(std::cos(readable), 1.0, 1e-12);
    EXPECT_NEAR(NormaliseAngle(-pi / 2), 1.5 * pi, 1e-12);
    EXPECT_NEAR(NormaliseAngle(5 * pi), pi, 1e-12);
    double r = -1;
    EXPECT_EQ(QuarterTurnRemainder(pi, r), 1);
    EXPECT_NEAR(r, 0.0, 1e-15);
    EXPECT_EQ(QuarterTurnRemainder(1.0, r), 0);
    EXPECT_NEAR(r, 1.0, 1e-12);
}

TEST(GeoNumeric, ShellSortBothWaysAndOrderHelpers) {
    std::vector<double> d = {3, -1, 7, 7, 0, 2.5, -4};
    std::vector<double> asc = d;
    std::sort(asc.begin(), asc.end());
    std::vector<double> work = d;
    EXPECT_EQ(ShellSort(work.data(), static_cast<int>(work.size()), 1), 0);
    EXPECT_EQ(work, asc);
    work = d;
    ShellSort(work.data(), static_cast<int>(work.size()));
    EXPECT_EQ(work, std::vector<double>(asc.rbegin(), asc.rend()));
    std::vector<int> ints = {5, 1, 4, 1, 3};
    ShellSort(ints.data(), 5, 1);
    EXPECT_EQ(ints, (std::vector<int>{1, 1, 3, 4, 5}));
    int a = 3, b = 1;
    OrderAscending(a, b);
    EXPECT_EQ(a, 1);
    OrderDescending(a, b);
    EXPECT_EQ(a, 3);
}

std::vector<double> Sorted(const double* r, int n) {
    return std::vector<double>(r, r + n);
}

void ExpectRoots(double a3, double a2, double a1, double a0, std::vector<double> expected,
                 double tol = 1e-7) {
    double roots[3] = {NAN, NAN, NAN};
    const int n = SolveCubic(a3, a2, a1, a0, roots);
    ASSERT_EQ(n, static_cast<int>(expected.size())) << a3 << " " << a2 << " " << a1 << " " << a0;
    std::vector<double> got = Sorted(roots, n);
    std::sort(got.begin(), got.end());
    std::sort(expected.begin(), expected.end());
    for (int i = 0; i < n; ++i) EXPECT_NEAR(got[i], expected[i], tol) << "root " << i;
    // Each root satisfies the polynomial.
    for (int i = 0; i < n; ++i) {
        const double x = roots[i];
        EXPECT_NEAR(((a3 * x + a2) * x + a1) * x + a0, 0.0, 1e-9);
    }
}

TEST(GeoNumeric, SolveCubicDistinctRootsAndLowerDegrees) {
    double roots[3];
    ASSERT_EQ(SolveCubic(1, -6, 11, -6, roots), 3);  // (x-1)(x-2)(x-3), trigonometric case
    EXPECT_NEAR(roots[0], 3, 1e-12);
    EXPECT_NEAR(roots[1], 1, 1e-12);
    EXPECT_NEAR(roots[2], 2, 1e-12);
    ASSERT_EQ(SolveCubic(0, 1, -3, 2, roots), 2);
    EXPECT_NEAR(roots[0], 2, 1e-12);
    EXPECT_NEAR(roots[1], 1, 1e-12);
    ASSERT_EQ(SolveCubic(0, 0, 2, -4, roots), 1);
    EXPECT_NEAR(roots[0], 2, 1e-12);
    EXPECT_EQ(SolveCubic(0, 1, 0, 1, roots), 0);
    EXPECT_EQ(SolveCubic(0, 0, 0, 1, roots), 0);
    ExpectRoots(1, 0, 0, -8, {2});  // one real root, Cardano
    ExpectRoots(2, 0, 2, 0, {0});   // x (x² + 1)
}

TEST(GeoNumeric, SolveCubicKeepsMultipleRoots) {
    // The discriminant of a multiple root is zero only up to rounding; each
    // case below used to come back with a single root.
    ExpectRoots(1, -2, 1, 0, {0, 1, 1});   // x (x − 1)²
    ExpectRoots(1, -3, 3, -1, {1, 1, 1});  // (x − 1)³
    // (x − 0.2)³ with coefficients that binary cannot hold exactly: a triple
    // root moves by the cube root of that rounding, about 1e-6.
    ExpectRoots(1, -0.6, 0.12, -0.008, {0.2, 0.2, 0.2}, 1e-5);
    ExpectRoots(1, -0.5, 0.08, -0.004, {0.1, 0.2, 0.2});  // (x − 0.1)(x − 0.2)²
    ExpectRoots(3, -7.5, 6, -1.5, {0.5, 1, 1});           // 3 (x − 0.5)(x − 1)²
    ExpectRoots(1, 3, 3, 1, {-1, -1, -1});                // (x + 1)³
    // Quadratics with a double root: (x − 0.1)², and (x − 0.7)² whose
    // discriminant rounds below zero.
    ExpectRoots(0, 1, -0.2, 0.01, {0.1, 0.1});
    ExpectRoots(0, 1, -1.4, 0.49, {0.7, 0.7});
    ExpectRoots(0, 2, -13.2, 21.78, {3.3, 3.3});
    // Two close but distinct roots stay distinct: (x − 1)(x − 1.001)(x + 2).
    ExpectRoots(1, -0.001, -3.001, 2.002, {-2, 1, 1.001});
}

}  // namespace
