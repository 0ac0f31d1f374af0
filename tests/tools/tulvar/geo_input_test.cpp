/*
 * Feeds short texts held in memory to the two parsers and compares the filled structs or the error
 * numbers they return. Accepted texts are checked field by field; rejected ones stand in tables
 * that pair a text with its number. A failing table row prints its text, so the row can be found
 * without a debugger.
 */
#include "tools/tulvar/geo_input.h"

#include <gtest/gtest.h>

namespace kelf::tulvar {
namespace {

TEST(GeoInput, ReadsEveryLineKindWithCrlfBlankLinesAndTabs) {
    const std::string text =
        "c 1 0.000000 0.000000 0.00\r\n"
        "c\t2 4.5 0 0.00\r\n"
        "\r\n"
        "c 3 4.5 3 0.00\r\nc 7 1 1 0.00\r\n"
        "e 1 1 2 1 0 0\r\ne 2 2 3 2 0 0\r\ne 3 3 1 3 0 0\r\n"
        "r 1 1\r\nb 1\r\nb 2\r\nb 3\r\n"
        "h 4 1\r\nb 3\r\n"
        "l 1 1\r\nb 2\r\n"
        "p 7 1";  // no line feed at the end
    GeoInput g;
    ASSERT_FALSE(parseGeo(text, g).failed());
    ASSERT_EQ(g.points.size(), 4u);
    EXPECT_DOUBLE_EQ(g.points[1].x, 4.5);
    ASSERT_EQ(g.lines.size(), 3u);
    EXPECT_EQ(g.lines[2].startPoint, 3);
    EXPECT_EQ(g.lines[2].endPoint, 1);
    ASSERT_EQ(g.plates.size(), 1u);
    EXPECT_EQ(g.plates[0].lines, (std::vector<int>{1, 2, 3}));
    ASSERT_EQ(g.holes.size(), 1u);
    EXPECT_EQ(g.holes[0].number, 4);
    EXPECT_EQ(g.holes[0].region, 1);
    EXPECT_EQ(g.holes[0].lines, (std::vector<int>{3}));
    ASSERT_EQ(g.interiorLines.size(), 1u);
    EXPECT_EQ(g.interiorLines[0].lines, (std::vector<int>{2}));
    ASSERT_EQ(g.interiorPoints.size(), 1u);
    EXPECT_EQ(g.interiorPoints[0].point, 7);
}

TEST(GeoInput, MalformedLinesGiveTheFittingError) {
    struct Case {
        const char* text;
        int number;
    };
    // The last three rows are about numbers given twice: 5 for points, 8 for lines, 12 for
    // regions. Holes and plates share one numbering, so hole 1 collides with plate 1.
    const Case cases[] = {
        {"c 1 0 0\n", 41},        // field missing
        {"c 1 0 0 0 5\n", 41},    // field too many
        {"c 1 0x10 0 0\n", 41},   // not a number
        {"c 1 1e400 0 0\n", 41},  // overflow
        {"c 1 2e6 0 0\n", 41},    // beyond any slab
        {"c 0 0 0 0\n", 41},      // numbers start at 1
        {"c -3 0 0 0\n", 41},
        {"c 3000000000 0 0 0\n", 41},  // beyond int
        {"e 1 1 2 3 0 0\n", 41},       // line number not repeated
        {"r 1 2\n", 41},               // plate number not repeated
        {"b 1\n", 46},                 // boundary line before any region
        {"c 1 0 0 0\nb 1\n", 46},
        {"x 1 2\n", 47},
        {"cc 1 0 0 0\n", 47},
        {"c 1 0 0 0\nc 1 1 1 0\n", 5},
        {"e 1 1 2 1 0 0\ne 1 2 3 1 0 0\n", 8},
        {"r 1 1\nh 1 1\n", 12},
    };
    for (const Case& c : cases) {
        GeoInput g;
        EXPECT_EQ(parseGeo(c.text, g).number, c.number) << c.text;
    }
    GeoInput g;
    // One byte over the limit is enough for the refusal.
    EXPECT_EQ(parseGeo(std::string(kMaxInputBytes + 1, ' '), g).number, 41);
}

TEST(ControlInput, ReadsTheFiveLines) {
    ControlInput c;
    ASSERT_FALSE(parseControl("Mesh\r\n1\r\n0.60\r\n0.60\r\n3\r\n", c).failed());
    EXPECT_EQ(c.baseName, "Mesh");
    EXPECT_DOUBLE_EQ(c.maxSize, 0.6);
    EXPECT_DOUBLE_EQ(c.minSize, 0.6);
    EXPECT_EQ(c.relaxations, 3);
    EXPECT_EQ(c.highestPointNumber, 0);
    // The sixth line is optional: without it the highest point number stays 0, with it the value
    // is taken over.
    ASSERT_FALSE(parseControl("Mesh\n1\n0.60\n0.60\n3\n57\n", c).failed());
    EXPECT_EQ(c.highestPointNumber, 57);

    struct Case {
        const char* text;
        int number;
    };
    // Sizes that are numbers but make no sense give 39: zero, negative, or a fourth line (0.70)
    // above the third (0.50). Equal sizes are accepted, as above.
    const Case cases[] = {
        {"Mesh\n1\n0.60\n0.60\n", 41},          // line missing
        {"Mesh\n1\n0.60 0.60\n0.60\n3\n", 41},  // two values on a line
        {"Mesh\n1\nabc\n0.60\n3\n", 41},       {"Mesh\n1\n0.60\n0.60\n-1\n", 41},
        {"../Mesh\n1\n0.60\n0.60\n3\n", 41},  // must stay in the work folder
        {"/tmp/Mesh\n1\n0.60\n0.60\n3\n", 41}, {"Mesh\n1\n0.00\n0.00\n3\n", 39},
        {"Mesh\n1\n-0.5\n-0.5\n3\n", 39},      {"Mesh\n1\n0.50\n0.70\n3\n", 39},
        {"Mesh\n1\n0.50\n0.50\n3\n-4\n", 41},
    };
    // One struct serves all rows, which is harmless because only the returned number is compared.
    for (const Case& k : cases) EXPECT_EQ(parseControl(k.text, c).number, k.number) << k.text;
}

}  // namespace
}  // namespace kelf::tulvar
