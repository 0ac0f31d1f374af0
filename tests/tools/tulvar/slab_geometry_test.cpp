/*
 * Feeds small slab descriptions, written as geometry text, through parsing and validation, then
 * checks either the resulting geometry or the number of the error that refuses it. Both stages run
 * through one helper, so a test sees a single result whichever stage fails. Many texts start from
 * a shared square and append the points, lines and regions that make up the case. The tests cover
 * how outlines are walked, a table of refused inputs, and which plate receives an interior line or
 * point.
 */
#include "tools/tulvar/slab_geometry.h"

#include <gtest/gtest.h>

namespace kelf::tulvar {
namespace {

// A parse error is returned before validation runs and leaves out as the caller passed it, so read
// the geometry only after a result that has not failed.
MeshError check(const std::string& text, SlabGeometry& out) {
    GeoInput in;
    if (MeshError e = parseGeo(text, in); e.failed()) return e;
    return validateGeometry(in, out);
}

const std::string kSquare =
    "c 1 0 0 0\nc 2 2 0 0\nc 3 2 2 0\nc 4 0 2 0\n"
    "e 1 1 2 1 0 0\ne 2 2 3 2 0 0\ne 3 3 4 3 0 0\ne 4 4 1 4 0 0\n";

TEST(SlabGeometry, LoopsAreWalkedWhateverTheLineDirections) {
    // Plate 2 right of the square shares line 2 and walks it backwards;
    // point 9 lies outside every plate and is no used point.
    SlabGeometry g;
    const std::string text = kSquare +
                             "c 5 4 0 0\nc 6 4 2 0\nc 9 9 9 0\n"
                             "e 5 2 5 5 0 0\ne 6 6 5 6 0 0\ne 7 6 3 7 0 0\n"
                             "r 1 1\nb 1\nb 2\nb 3\nb 4\nr 2 2\nb 5\nb 6\nb 7\nb 2\n";
    ASSERT_FALSE(check(text, g).failed());
    // Stops the test here on a wrong count, because plates[1] is indexed next.
    ASSERT_EQ(g.plates.size(), 2u);
    const SlabLoop& second = g.plates[1].outline;
    EXPECT_EQ(second.vertices, (std::vector<int>{2, 5, 6, 3}));
    EXPECT_EQ(second.reversed, (std::vector<bool>{false, true, false, true}));
    // Point 9 counts here although no plate uses it, because generated nodes are numbered after
    // the highest input point.
    EXPECT_EQ(g.highestPointNumber, 9);
    EXPECT_EQ(g.points.count(9), 0u);
    EXPECT_DOUBLE_EQ(g.area, 8.0);  // 2 × 2 + 2 × 2
    EXPECT_DOUBLE_EQ(g.shortestLine, 2.0);
}

TEST(SlabGeometry, RegionsMustNotShareLinesWrongly) {
    struct Case {
        const char* name;
        std::string text;
        int number;
    };
    // Counter-clockwise square from 0.5 to 1.5. As a hole it must be listed 8, 7, 6, 5; the order
    // 5, 6, 7, 8 gives error 26.
    const std::string inner =
        "c 5 0.5 0.5 0\nc 6 1.5 0.5 0\nc 7 1.5 1.5 0\nc 8 0.5 1.5 0\n"
        "e 5 5 6 5 0 0\ne 6 6 7 6 0 0\ne 7 7 8 7 0 0\ne 8 8 5 8 0 0\n";
    const Case cases[] = {
        // The same outline twice: both plates on the same side of every line.
        {"same plate twice", kSquare + "r 1 1\nb 1\nb 2\nb 3\nb 4\nr 2 2\nb 1\nb 2\nb 3\nb 4\n", 24},
        {"line of three regions",
         kSquare + "r 1 1\nb 1\nb 2\nb 3\nb 4\nr 2 2\nb 1\nb 2\nb 3\nb 4\nr 3 3\nb 1\nb 2\nb 3\nb 4\n", 18},
        // A hole on the plate's own outline is a notch, not a hole.
        {"hole on the outline",
         kSquare + "c 5 1 1 0\ne 5 1 5 5 0 0\ne 6 5 2 6 0 0\n"
                   "r 1 1\nb 1\nb 2\nb 3\nb 4\nh 2 1\nb 5\nb 6\nb 1\n",
         24},
        {"two holes sharing a line",
         kSquare + inner +
             "c 9 1.5 1 0\nc 10 0.5 1 0\ne 9 9 10 9 0 0\ne 10 6 9 10 0 0\ne 11 10 5 11 0 0\n"
             "e 12 9 7 12 0 0\ne 13 8 10 13 0 0\n"
             "r 1 1\nb 1\nb 2\nb 3\nb 4\nh 2 1\nb 11\nb 9\nb 10\nb 5\nh 3 1\nb 9\nb 13\nb 7\nb 12\n",
         24},
        {"nested holes",
         kSquare + inner +
             "c 11 0.8 0.8 0\nc 12 1.2 0.8 0\nc 13 1 1.2 0\ne 11 11 13 11 0 0\ne 12 13 12 12 0 0\ne 13 12 11 "
             "13 0 0\n"
             "r 1 1\nb 1\nb 2\nb 3\nb 4\nh 2 1\nb 8\nb 7\nb 6\nb 5\nh 3 1\nb 11\nb 12\nb 13\n",
         24},
        {"interior line on the outline", kSquare + "r 1 1\nb 1\nb 2\nb 3\nb 4\nl 1 1\nb 2\n", 24},
        {"interior line ending on the outline",
         kSquare + "c 5 1 1 0\ne 5 5 3 5 0 0\nr 1 1\nb 1\nb 2\nb 3\nb 4\nl 1 1\nb 5\n", 53},
        {"interior line outside",
         kSquare + "c 5 5 5 0\nc 6 6 6 0\ne 5 5 6 5 0 0\nr 1 1\nb 1\nb 2\nb 3\nb 4\nl 1 1\nb 5\n", 53},
        {"interior point undefined", kSquare + "r 1 1\nb 1\nb 2\nb 3\nb 4\np 8 1\n", 41},
        {"interior point in unknown region", kSquare + "c 5 1 1 0\nr 1 1\nb 1\nb 2\nb 3\nb 4\np 5 7\n", 15},
        {"interior line in unknown region",
         kSquare + "c 5 1 1 0\nc 6 1.5 1 0\ne 5 5 6 5 0 0\nr 1 1\nb 1\nb 2\nb 3\nb 4\nl 1 7\nb 5\n", 15},
        {"hole counter-clockwise", kSquare + inner + "r 1 1\nb 1\nb 2\nb 3\nb 4\nh 2 1\nb 5\nb 6\nb 7\nb 8\n",
         26},
        {"two lines between the same points",
         kSquare + "e 5 3 1 5 0 0\ne 6 1 3 6 0 0\nr 1 1\nb 1\nb 2\nb 5\nr 2 2\nb 6\nb 3\nb 4\n", 27},
        {"collinear overlap",
         kSquare + "c 5 1 0 0\nc 6 3 0 0\ne 5 5 6 5 0 0\nr 1 1\nb 1\nb 2\nb 3\nb 4\nl 1 1\nb 5\n", 27},
        {"vertex touching a line",
         kSquare + "c 5 1 1 0\nc 6 1 2 0\ne 5 5 6 5 0 0\nr 1 1\nb 1\nb 2\nb 3\nb 4\nl 1 1\nb 5\n", 27},
        {"unknown line", kSquare + "r 1 1\nb 1\nb 2\nb 3\nb 7\n", 16},
        // Line 1024 would get the code 0, which reads as a neighbour index.
        {"line number without edge code",
         "c 1 0 0 0\nc 2 2 0 0\nc 3 2 2 0\ne 1 1 2 1 0 0\ne 2 2 3 2 0 0\ne 1024 3 1 1024 0 0\nr 1 1\nb 1\nb "
         "2\nb 1024\n",
         16},
        {"unknown point", kSquare + "e 5 4 8 5 0 0\nr 1 1\nb 1\nb 2\nb 3\nb 4\nl 1 1\nb 5\n", 21},
        {"hole in unknown plate", kSquare + "r 1 1\nb 1\nb 2\nb 3\nb 4\nh 2 5\nb 1\n", 15},
        {"no plate", kSquare, 46},
        {"self-touching outline",
         "c 1 0 0 0\nc 2 2 0 0\nc 3 1 1 0\nc 4 2 2 0\nc 5 0 2 0\n"
         "e 1 1 2 1 0 0\ne 2 2 3 2 0 0\ne 3 3 4 3 0 0\ne 4 4 5 4 0 0\ne 5 5 3 5 0 0\ne 6 3 1 6 0 0\n"
         "r 1 1\nb 1\nb 2\nb 3\nb 4\nb 5\nb 6\n",
         28},
    };
    for (const Case& c : cases) {
        SlabGeometry g;
        const MeshError e = check(c.text, g);
        // EXPECT lets the remaining cases run after a mismatch, and the name and detail tell which
        // row failed and why.
        EXPECT_EQ(e.number, c.number) << c.name << ": " << e.detail;
    }
}

TEST(SlabGeometry, InteriorLinesAndPointsGoToThePlateThatHoldsThem) {
    // Plate 3 fills hole 2 of plate 1; line 9 and point 13 lie in plate 3, the
    // calculation names plate 1 for them (its outline holds them too).
    const std::string text =
        "c 1 0 0 0\nc 2 4 0 0\nc 3 4 4 0\nc 4 0 4 0\n"
        "c 5 1 1 0\nc 6 3 1 0\nc 7 3 3 0\nc 8 1 3 0\nc 11 1.5 2 0\nc 12 2.5 2 0\nc 13 2 1.5 0\nc 14 0.5 0.5 "
        "0\n"
        "e 1 1 2 1 0 0\ne 2 2 3 2 0 0\ne 3 3 4 3 0 0\ne 4 4 1 4 0 0\n"
        "e 5 5 6 5 0 0\ne 6 6 7 6 0 0\ne 7 7 8 7 0 0\ne 8 8 5 8 0 0\ne 9 11 12 9 0 0\n"
        "r 1 1\nb 1\nb 2\nb 3\nb 4\nr 3 3\nb 5\nb 6\nb 7\nb 8\nh 2 1\nb 8\nb 7\nb 6\nb 5\n"
        "l 1 1\nb 9\np 13 1\np 14 1\n";
    SlabGeometry g;
    ASSERT_FALSE(check(text, g).failed());
    // plates[0] is region 1 and plates[1] is region 3, so an index here is not a region number.
    EXPECT_TRUE(g.plates[0].interiorLines.empty());
    EXPECT_EQ(g.plates[0].interiorPoints, (std::vector<int>{14}));
    EXPECT_EQ(g.plates[1].interiorLines, (std::vector<int>{9}));
    EXPECT_EQ(g.plates[1].interiorPoints, (std::vector<int>{13}));
    // The hole is subtracted before its filling plate is added: 16 − 4 + 4. Without the
    // subtraction the sum would be 20.
    EXPECT_DOUBLE_EQ(g.area, 16.0);
}

}  // namespace
}  // namespace kelf::tulvar
