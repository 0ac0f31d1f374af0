// Result diagrams: the tick rule, extremes and zero crossings, band collapse, the generic
// reader and what a drawing asks of the graph.

#include "common/diagrams/result_diagram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "common/diagrams/result_reader.h"
#include "common/diagrams/zero_crossings.h"
#include "platform/vistra/recording_graph2d.h"

using namespace kelf::diagramm;

namespace {

std::vector<double> Steps(double first, double step, int count) {
    std::vector<double> v;
    for (int i = 0; i < count; ++i) v.push_back(first + i * step);
    return v;
}

CResultDiagram Pairs(std::vector<float> data) {
    CResultDiagram d;
    d.type = 0;
    d.data = std::move(data);
    return d;
}

int CountLines(const std::vector<std::string>& log, const std::string& start) {
    return static_cast<int>(
        std::count_if(log.begin(), log.end(), [&](const std::string& l) { return l.rfind(start, 0) == 0; }));
}

bool Has(const std::vector<std::string>& log, const std::string& text) {
    return std::any_of(log.begin(), log.end(),
                       [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

}  // namespace

TEST(CalcAxisTicks, TickTable) {
    struct Case {
        double a, b;
        int count;
        std::vector<double> ticks;
    };
    const Case cases[] = {
        // step 1 → 0.5 → 0.25 (4 steps < 5) → 0.125 (8 steps)
        {0, 1, 5, Steps(0, 0.125, 9)},
        // step 10 (1 step) → 5 → 2.5 (4) → 1.25 (8); ends may lie outside [a, b]
        {-3, 7, 5, Steps(-2.5, 1.25, 9)},
        {7, -3, 5, Steps(-2.5, 1.25, 9)},
        // log10 0.3 = −0.52 taken toward zero: step 1 → … → 0.03125 (9 steps)
        {0, 0.3, 5, Steps(0, 0.03125, 11)},
        // no halving needed: 100 / 10 = 10 steps
        {0, 100, 0, Steps(0, 100, 2)},
        {2, 2, 5, {2}},
        {2, 2 + 1e-9, 5, {2}},
        {NAN, 1, 5, {}},
    };
    for (const Case& c : cases) {
        std::vector<double> out{99};
        CalcAxisTicks(c.a, c.b, c.count, out);
        ASSERT_EQ(out.size(), c.ticks.size()) << c.a << " " << c.b;
        for (std::size_t i = 0; i < out.size(); ++i)
            EXPECT_NEAR(out[i], c.ticks[i], 1e-12) << c.a << " " << c.b;
    }
}

TEST(ResultDiagram, ExtremesWidenToZero) {
    struct Case {
        std::vector<float> data;
        float min, max, minX, maxX;
    };
    const Case cases[] = {
        {{0, 2, 1, 5, 2, 3}, 0, 5, 0, 1},      // all positive: drawn from the zero line
        {{0, -2, 1, -5, 2, -3}, -5, 0, 1, 0},  // all negative
        {{0, -2, 1, 5, 2, -7}, -7, 5, 2, 1},   // mixed: as they are
        {{0, 3, 1, 3}, 0, 3, 0, 0},            // constant
    };
    for (const Case& c : cases) {
        CResultDiagram d = Pairs(c.data);
        d.CalcMinMax();
        EXPECT_EQ(d.min, c.min);
        EXPECT_EQ(d.max, c.max);
        EXPECT_EQ(d.minX, c.minX);
        EXPECT_EQ(d.maxX, c.maxX);
        EXPECT_EQ(d.marks, (std::vector<float>{c.minX, c.maxX}));
    }
    // bands and bars take both values of every triple
    CResultDiagram bars;
    bars.type = 3;
    bars.data = {0, 4, -1, 1, 2, -6};
    bars.CalcMinMax();
    EXPECT_EQ(bars.max, 4);
    EXPECT_EQ(bars.min, -6);
    EXPECT_EQ(bars.minX, 1);
}

TEST(ResultDiagram, ZeroCrossingsAndBandCollapse) {
    // 1, −1 between stations 0 and 2 crosses at 1; a flag follows its point
    CResultDiagram d = Pairs({0, 1, 2, -1, 3, -1});
    d.poi = {1, 0, 1};
    d.InsertZeroPoints();
    EXPECT_EQ(d.data, (std::vector<float>{0, 1, 1, 0, 2, -1, 3, -1}));
    EXPECT_EQ(d.poi, (std::vector<int>{1, 0, 0, 1}));
    // 3, −1 between 0 and 4: x = 0 + 3 · 4 / 4 = 3; values within ±0.0001 of zero do not cross
    CResultDiagram e = Pairs({0, 3, 4, -1, 5, 0.00005f, 6, -2});
    e.InsertZeroPoints();
    EXPECT_EQ(e.data, (std::vector<float>{0, 3, 3, 0, 4, -1, 5, 0.00005f, 6, -2}));
    EXPECT_TRUE(e.poi.empty());

    // a band whose curves differ on average by 0.5 % of the largest value becomes one curve
    CResultDiagram narrow;
    narrow.type = 2;
    narrow.data = {0, 10, 10.05f, 1, -4, -4.05f, 2, 6, 6.02f};
    narrow.InsertZeroPoints();
    EXPECT_EQ(narrow.data, (std::vector<float>{0, 0, 10.05f, 1, -4, 0, 2, 0, 6.02f}));
    CResultDiagram wide;
    wide.type = 2;
    wide.data = {0, 10, 11, 1, -4, -5};
    const auto before = wide.data;
    wide.InsertZeroPoints();
    EXPECT_EQ(wide.data, before);

    std::vector<double> x{0, 1}, v{2, 2};
    EXPECT_EQ(InsertZeroCrossings(x, v, 0.0), 0u);
}

TEST(ResultReader, DefinitionsFoldersAndSkippedElements) {
    const auto path = std::filesystem::path(::testing::TempDir()) / "result_reader.qxx";
    const QXDOM_HANDLE doc = QXDOM_CreateDoc(path.string());
    const QXDOM_HANDLE root = QXDOM_GetRootElement(doc);
    const QXDOM_HANDLE result = QXDOM_AddChildElement(root, "result");
    QXDOM_SetString(result, "message", "3 Warnungen");
    QXDOM_SetInt(result, "nNode", 3);
    QXDOM_SetInt(result, "nElem", 2);
    const QXDOM_HANDLE folder = QXDOM_AddChildElement(result, "schnitte");
    QXDOM_SetInt(folder, "type", 0);
    QXDOM_SetString(folder, "title", "Schnitte");
    const QXDOM_HANDLE m = QXDOM_AddChildElement(folder, "m");
    QXDOM_SetInt(m, "type", 0);
    QXDOM_SetString(m, "title", "M");
    QXDOM_SetString(m, "unit", "-");
    QXDOM_SetInt(m, "dataLength", 3);
    const float data[] = {0, 2, 1, -2, 2, 4, 99, 99};  // longer than three points: the rest is dropped
    QXDOM_SetBinData(m, "data", sizeof data, data, 0);
    QXDOM_SetInt(m, "lkNr", 4);
    const QXDOM_HANDLE skipped = QXDOM_AddChildElement(result, "aus");
    QXDOM_SetInt(skipped, "type", -1);
    const QXDOM_HANDLE inner = QXDOM_AddChildElement(skipped, "v");
    QXDOM_SetString(inner, "title", "never");
    QXDOM_SetInt(inner, "dataLength", 1);
    QXDOM_SetBinData(inner, "data", sizeof data, data, 0);
    // "poi" without "data" counts as data (zeros); the crossings keep their own resType
    const QXDOM_HANDLE q = QXDOM_AddChildElement(result, "q");
    QXDOM_SetInt(q, "type", 2);
    QXDOM_SetString(q, "title", "Q");
    QXDOM_SetString(q, "unit", "kN");
    QXDOM_SetInt(q, "dataLength", 2);
    const int poi[] = {1, 1};
    QXDOM_SetBinData(q, "poi", sizeof poi, poi, 0);
    QXDOM_SetInt(q, "resType", 3);
    QXDOM_SetInt(q, "nDigits", 1);
    const QXDOM_HANDLE huge = QXDOM_AddChildElement(result, "x");
    QXDOM_SetString(huge, "title", "X");
    QXDOM_SetInt(huge, "dataLength", 2000000000);
    QXDOM_SetBinData(huge, "data", sizeof data, data, 0);

    const ResultSet set = ReadResults(doc);
    EXPECT_EQ(set.message, "3 Warnungen");
    ASSERT_EQ(set.diagrams.size(), 2u);
    const CResultDiagram& a = set.diagrams[0];
    EXPECT_EQ(a.path, "Schnitte\\M");
    EXPECT_EQ(a.unit, "");
    EXPECT_EQ(a.nDigits, 2);
    EXPECT_EQ(a.lkNr, 4);
    EXPECT_EQ(a.bNodeData, 1);
    // extremes, then the crossings 0.5 and 1.333…
    EXPECT_EQ(a.min, -2);
    EXPECT_EQ(a.max, 4);
    ASSERT_EQ(a.PointCount(), 5);
    EXPECT_FLOAT_EQ(a.Station(1), 0.5f);
    EXPECT_FLOAT_EQ(a.Station(3), 1.0f + 2.0f / 6.0f);
    const CResultDiagram& b = set.diagrams[1];
    EXPECT_EQ(b.path, "Q");
    EXPECT_EQ(b.data, std::vector<float>(6, 0.0f));
    EXPECT_EQ(b.poi, (std::vector<int>{1, 1}));
    EXPECT_EQ(b.nDigits, 1);
    EXPECT_EQ(b.bNodeData, 0);
    QXDOM_CloseDoc(doc);
}

TEST(ResultDiagramDraw, CurveTicksZeroLineLabelsAndTitle) {
    // all positive 2 … 4 over 0 … 48 m: min widens to 0, one text height h = 48 / 48 = 1
    CResultDiagram d = Pairs({0, 2, 24, 4, 48, 3});
    d.title = "m";
    d.nDigits = 1;
    d.CalcMinMax();
    vistra::RecordingGraph2D g;
    d.Draw(g);
    const auto& log = g.Log();
    EXPECT_EQ(d.textHeight, 1.0f);
    EXPECT_EQ(CountLines(log, "DrawPolygon"), 2);
    EXPECT_TRUE(Has(log, "SetPen(16767669, 0, 0, false)"));  // 0xFFDAB5: positive pieces
    EXPECT_FALSE(Has(log, "SetPen(5921535"));                // no negative piece
    // ticks of [0, 4] with 5 wanted: step 0.5, labelled with one decimal
    EXPECT_TRUE(Has(log, "DrawScaledText(-4, 3, 0, 1, \"0.5\")"));
    EXPECT_TRUE(Has(log, "\"4.0\")"));
    EXPECT_TRUE(Has(log, "SetPen(0, 1, 3, false)"));  // the zero line
    EXPECT_TRUE(Has(log, "DrawLine(-1, 4, 48, 4)"));
    // labels show the values the curve takes, never the widened 0
    EXPECT_TRUE(Has(log, "\"2.0 \")"));
    EXPECT_TRUE(Has(log, "\"4.0 \")"));
    EXPECT_FALSE(Has(log, "\"0.0 \")"));
    EXPECT_TRUE(Has(log, "\"m\")"));  // no unit: no parentheses
    d.unit = "kNm";
    g.ClearLog();
    d.Draw(g);
    EXPECT_TRUE(Has(g.Log(), "\"m (kNm)\")"));

    CResultDiagram empty;
    g.ClearLog();
    empty.Draw(g);
    EXPECT_TRUE(g.Log().empty());
}

TEST(ResultDiagramDraw, BarsBreakAtZeroAndLabelBothEnds) {
    CResultDiagram d;
    d.type = 3;
    d.nDigits = 0;
    d.unit = "kN";
    d.data = {0, 5, -3, 40, 2, 2};  // a bar across zero, then one whose ends coincide
    d.CalcMinMax();
    vistra::RecordingGraph2D g;
    d.Draw(g);
    const auto& log = g.Log();
    // first bar: min → 0 → max, two pieces drawn twice (fill and outline); second: 0 → 2
    EXPECT_EQ(CountLines(log, "DrawPolygon"), 6);
    EXPECT_TRUE(Has(log, "\"Max=5 kN\")"));
    EXPECT_TRUE(Has(log, "\"Min=-3 kN\")"));
    EXPECT_TRUE(Has(log, "\"2 kN\")"));
    EXPECT_FALSE(Has(log, "\"Min=2 kN\")"));
}
