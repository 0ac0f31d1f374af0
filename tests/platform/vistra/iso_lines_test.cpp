// Iso lines of triangle fields: the number of separate lines, closed loops,
// points on the level, and the queries of the kept field.

#include "platform/vistra/iso_lines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/vistra/scene2d.h"

namespace {

using vistra::ExtractIsoLines;

// A structured triangulation of [x0, x1] × [y0, y1] with n × n squares, two triangles each, of f(x, y).
template <typename F>
std::vector<double> Field(int n, double x0, double x1, double y0, double y1, F f) {
    std::vector<double> t;
    const double hx = (x1 - x0) / n, hy = (y1 - y0) / n;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            // Each grid coordinate computed once from its index, so neighbouring triangles share nodes.
            const double a = x0 + i * hx, b = x0 + (i + 1) * hx, c = y0 + j * hy, d = y0 + (j + 1) * hy;
            t.insert(t.end(), {a, c, f(a, c), b, c, f(b, c), b, d, f(b, d)});
            t.insert(t.end(), {a, c, f(a, c), b, d, f(b, d), a, d, f(a, d)});
        }
    return t;
}

// Bilinear interpolation of a triangle field value is what the lines follow; sampled on the line's
// own triangle it equals the level. Here: the exact value of a linear function.
TEST(IsoLines, LinearFieldGivesOneOpenLineAtTheLevel) {
    const auto t = Field(8, 0, 1, 0, 1, [](double x, double y) { return 2.0 * x + y; });
    // 1.3 crosses edges only; 1.0 and 0.5 run through nodes of the grid (values equal to the level).
    for (const double level : {1.3, 1.0, 0.5}) {
        const auto lines = ExtractIsoLines(t, level);
        ASSERT_EQ(lines.size(), 1u) << level;
        EXPECT_FALSE(lines[0].closed);
        for (const auto p : lines[0].points) EXPECT_NEAR(2.0 * p.x + p.y, level, 1e-12);
        // The open line runs from border to border.
        const auto onBorder = [](vistra::Pt p) {
            return std::abs(p.x) < 1e-12 || std::abs(p.y) < 1e-12 || std::abs(p.x - 1) < 1e-12 ||
                   std::abs(p.y - 1) < 1e-12;
        };
        EXPECT_TRUE(onBorder(lines[0].points.front())) << level;
        EXPECT_TRUE(onBorder(lines[0].points.back())) << level;
    }
}

// Two cones of height 1 at (±2, 0): the level 0.5 gives two closed loops of radius about 0.5, whose
// points all lie at the level on the piecewise-linear field.
TEST(IsoLines, TwoPeaksGiveTwoClosedLoops) {
    const auto cone = [](double x, double y) {
        return std::max({0.0, 1.0 - std::hypot(x - 2, y), 1.0 - std::hypot(x + 2, y)});
    };
    const auto t = Field(40, -4, 4, -2, 2, cone);
    const auto lines = ExtractIsoLines(t, 0.5);
    ASSERT_EQ(lines.size(), 2u);
    for (const auto& l : lines) {
        EXPECT_TRUE(l.closed);
        EXPECT_EQ(l.points.front().x, l.points.back().x);
        EXPECT_EQ(l.points.front().y, l.points.back().y);
        EXPECT_GT(l.points.size(), 8u);
        for (const auto p : l.points) {
            const double r = std::min(std::hypot(p.x - 2, p.y), std::hypot(p.x + 2, p.y));
            EXPECT_NEAR(r, 0.5, 0.05);
        }
    }
    // A level above both peaks and one that the field touches without crossing: no lines.
    EXPECT_TRUE(ExtractIsoLines(t, 1.5).empty());
    EXPECT_TRUE(ExtractIsoLines(t, 0.0).empty());
}

TEST(IsoLines, KeptFieldAnswersCountSizesAndPoints) {
    vistra::Scene2D s;
    const auto ring = [](double x, double y) { return std::hypot(x, y) - 1.0; };  // < 0 inside, > 0 outside
    const auto t = Field(30, -2, 2, -2, 2, ring);
    s.SetIsoLineField(t, -1, 2, 6);
    ASSERT_EQ(s.GetIsoLineCount(0.0), 1);
    std::int32_t size = 0;
    s.GetIsoLineSizes(0.0, std::span<std::int32_t>(&size, 1));
    ASSERT_GT(size, 10);
    std::vector<double> x(static_cast<std::size_t>(size)), y(static_cast<std::size_t>(size));
    s.GetIsoLinePoints(0.0, 0, x, y);
    EXPECT_EQ(x.front(), x.back());  // closed
    for (int i = 0; i < size; ++i) EXPECT_NEAR(std::hypot(x[i], y[i]), 1.0, 0.02);
    // A field of one sign: level 0 has no line.
    const auto positive = Field(10, 0, 1, 0, 1, [](double a, double b) { return 1.0 + a * b; });
    s.SetIsoLineField(positive, 1, 2, 4);
    EXPECT_EQ(s.GetIsoLineCount(0.0), 0);
    s.ClearIsoLines();
    EXPECT_EQ(s.GetIsoLineCount(1.5), 0);
    // A line index out of range leaves the arrays alone.
    s.GetIsoLinePoints(0.0, 3, x, y);
    EXPECT_NEAR(std::hypot(x[0], y[0]), 1.0, 0.02);
}

TEST(IsoLines, NonFiniteTrianglesAreLeftOut) {
    auto t = Field(4, 0, 1, 0, 1, [](double x, double) { return x; });
    t[2] = std::nan("");
    const auto lines = ExtractIsoLines(t, 0.6);
    ASSERT_EQ(lines.size(), 1u);
    for (const auto p : lines[0].points) EXPECT_NEAR(p.x, 0.6, 1e-12);
    EXPECT_TRUE(ExtractIsoLines(t, std::nan("")).empty());
}

}  // namespace
