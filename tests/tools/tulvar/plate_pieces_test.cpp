#include "tools/tulvar/plate_pieces.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace kelf::tulvar {
namespace {

SlabGeometry geometry(const std::string& text) {
    GeoInput in;
    SlabGeometry g;
    EXPECT_FALSE(parseGeo(text, in).failed());
    EXPECT_FALSE(validateGeometry(in, g).failed()) << text;
    return g;
}

// A strip written back as a geometry file, so that it passes every check a
// slab passes before it is meshed.
std::string geoText(const SlabGeometry& g) {
    std::string t;
    char buf[160];
    for (const auto& [n, p] : g.points) {
        std::snprintf(buf, sizeof buf, "c %d %.17g %.17g 0\n", n, p.x, p.y);
        t += buf;
    }
    // Line numbers of the file stay below 1024: renumber.
    std::map<int, int> renumbered;
    for (const auto& [n, l] : g.lines) {
        const int m = static_cast<int>(renumbered.size()) + 1;
        renumbered[n] = m;
        t += "e " + std::to_string(m) + " " + std::to_string(l.startPoint) + " " +
             std::to_string(l.endPoint) + " " + std::to_string(m) + " 0 0\n";
    }
    const SlabPlate& plate = g.plates.at(0);
    t += "r 1 1\n";
    for (int l : plate.outline.lines) t += "b " + std::to_string(renumbered.at(l)) + "\n";
    int hole = 2;
    for (const SlabLoop& h : plate.holes) {
        t += "h " + std::to_string(hole++) + " 1\n";
        for (int l : h.lines) t += "b " + std::to_string(renumbered.at(l)) + "\n";
    }
    for (int l : plate.interiorLines) t += "l 1 1\nb " + std::to_string(renumbered.at(l)) + "\n";
    for (int p : plate.interiorPoints) t += "p " + std::to_string(p) + " 1\n";
    return t;
}

// 12 m × 8 m with a hole across x = 3 (the first share of four), an interior
// line at x = 5…5.2 and a point at x = 9 (the third share).
const std::string kPlate =
    "c 1 0 0 0\nc 2 12 0 0\nc 3 12 8 0\nc 4 0 8 0\n"
    "c 5 2 3 0\nc 6 2 4.5 0\nc 7 3.5 4.5 0\nc 8 3.5 3 0\n"
    "c 9 5 1 0\nc 10 5.2 7 0\nc 11 9 4 0\n"
    "e 1 1 2 1 0 0\ne 2 2 3 2 0 0\ne 3 3 4 3 0 0\ne 4 4 1 4 0 0\n"
    "e 5 5 6 5 0 0\ne 6 6 7 6 0 0\ne 7 7 8 7 0 0\ne 8 8 5 8 0 0\ne 9 9 10 9 0 0\n"
    "r 1 1\nb 1\nb 2\nb 3\nb 4\nh 2 1\nb 5\nb 6\nb 7\nb 8\nl 1 1\nb 9\np 11 1\n";

TEST(PlatePieces, StripsAreSlabsThatTogetherAreThePlate) {
    const SlabGeometry g = geometry(kPlate);
    const double h = 0.1;
    const PlatePieces cut = cutPlate(g, h, 4);
    ASSERT_EQ(cut.pieces.size(), 4u);
    EXPECT_FALSE(cut.alongY);
    for (double c : cut.cuts) {
        for (const auto& [n, p] : g.points) EXPECT_GE(std::abs(p.x - c), kCutClearance * h) << c;
    }
    // Moved off the hole and the point, the middle one at its share.
    EXPECT_TRUE(cut.cuts[0] <= 2.0 - 0.3 + 1e-9 || cut.cuts[0] >= 3.5 + 0.3 - 1e-9) << cut.cuts[0];
    // Half the area: 8 m · c − 2.25 m² of the hole = (96 − 2.25) m² / 2.
    EXPECT_NEAR(cut.cuts[1], 6.140625, 1e-9);
    EXPECT_GE(std::abs(cut.cuts[2] - 9.0), 0.3);

    double area = 0.0;
    int holes = 0, lines = 0, points = 0;
    for (const SlabGeometry& piece : cut.pieces) {
        const SlabGeometry checked = geometry(geoText(piece));
        ASSERT_EQ(checked.plates.size(), 1u);
        area += checked.area;
        holes += static_cast<int>(piece.plates[0].holes.size());
        lines += static_cast<int>(piece.plates[0].interiorLines.size());
        points += static_cast<int>(piece.plates[0].interiorPoints.size());
        for (const auto& [n, l] : piece.lines) {
            if (!cut.cutLines.count(n)) continue;
            const GeoPoint& a = piece.points.at(l.startPoint);
            const GeoPoint& b = piece.points.at(l.endPoint);
            // About twice the element size: the large mesh is made at twice the size.
            EXPECT_NEAR(std::hypot(b.x - a.x, b.y - a.y), 2.0 * h, 0.05 * h);
            EXPECT_NEAR(a.x, b.x, 1e-12);
        }
        for (const auto& [n, p] : piece.points) {
            if (g.points.count(n)) {
                EXPECT_EQ(p.x, g.points.at(n).x);
            } else {
                EXPECT_GE(n, cut.firstNewPoint);
            }
        }
    }
    EXPECT_NEAR(area, g.area, 1e-9 * g.area);
    EXPECT_EQ(holes, 1);
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(points, 1);
    // Each cut: 8 m in 40 segments, 39 points between its two crossings.
    EXPECT_EQ(cut.newPointCount, 3 * 41);
    for (const auto& [line, origin] : cut.lineOrigin) {
        EXPECT_TRUE(origin == 0 ? cut.cutLines.count(line) == 1 : g.lines.count(origin) == 1);
    }
}

TEST(PlatePieces, CutsOnlyWhereACutFits) {
    struct Case {
        const char* name;
        std::string geo;
        int pieces;
        std::size_t strips;  // 0: not cut
        bool alongY;
    };
    const Case cases[] = {
        {"tall plate cut across its height",
         "c 1 0 0 0\nc 2 4 0 0\nc 3 4 12 0\nc 4 0 12 0\n"
         "e 1 1 2 1 0 0\ne 2 2 3 2 0 0\ne 3 3 4 3 0 0\ne 4 4 1 4 0 0\nr 1 1\nb 1\nb 2\nb 3\nb 4\n",
         3, 3, true},
        {"one piece asked for",
         "c 1 0 0 0\nc 2 4 0 0\nc 3 4 12 0\nc 4 0 12 0\n"
         "e 1 1 2 1 0 0\ne 2 2 3 2 0 0\ne 3 3 4 3 0 0\ne 4 4 1 4 0 0\nr 1 1\nb 1\nb 2\nb 3\nb 4\n",
         1, 0, true},
        {"two plates",
         "c 1 0 0 0\nc 2 6 0 0\nc 3 6 2 0\nc 4 0 2 0\nc 5 12 0 0\nc 6 12 2 0\n"
         "e 1 1 2 1 0 0\ne 2 2 3 2 0 0\ne 3 3 4 3 0 0\ne 4 4 1 4 0 0\n"
         "e 5 2 5 5 0 0\ne 6 5 6 6 0 0\ne 7 6 3 7 0 0\n"
         "r 1 1\nb 1\nb 2\nb 3\nb 4\nr 2 2\nb 5\nb 6\nb 7\nb 2\n",
         4, 0, false},
        // A U open upwards: the cuts through its bottom bar leave L-shaped strips.
        {"U-shaped plate",
         "c 1 0 0 0\nc 2 10 0 0\nc 3 10 6 0\nc 4 9 6 0\nc 5 9 1 0\nc 6 1 1 0\nc 7 1 6 0\nc 8 0 6 0\n"
         "e 1 1 2 1 0 0\ne 2 2 3 2 0 0\ne 3 3 4 3 0 0\ne 4 4 5 4 0 0\ne 5 5 6 5 0 0\ne 6 6 7 6 0 0\n"
         "e 7 7 8 7 0 0\ne 8 8 1 8 0 0\nr 1 1\nb 1\nb 2\nb 3\nb 4\nb 5\nb 6\nb 7\nb 8\n",
         4, 4, false},
        // A C open to the right: beyond its back (x > 2) every cut crosses the
        // outline four times, so only the cut through the back remains.
        {"C-shaped plate",
         "c 1 0 0 0\nc 2 10 0 0\nc 3 10 2 0\nc 4 2 2 0\nc 5 2 4 0\nc 6 10 4 0\nc 7 10 6 0\nc 8 0 6 0\n"
         "e 1 1 2 1 0 0\ne 2 2 3 2 0 0\ne 3 3 4 3 0 0\ne 4 4 5 4 0 0\ne 5 5 6 5 0 0\ne 6 6 7 6 0 0\n"
         "e 7 7 8 7 0 0\ne 8 8 1 8 0 0\nr 1 1\nb 1\nb 2\nb 3\nb 4\nb 5\nb 6\nb 7\nb 8\n",
         4, 2, false},
        // A hole along the whole plate leaves no place for a cut.
        {"long hole",
         "c 1 0 0 0\nc 2 12 0 0\nc 3 12 3 0\nc 4 0 3 0\nc 5 0.5 1 0\nc 6 0.5 2 0\nc 7 11.5 2 0\nc 8 11.5 1 "
         "0\n"
         "e 1 1 2 1 0 0\ne 2 2 3 2 0 0\ne 3 3 4 3 0 0\ne 4 4 1 4 0 0\n"
         "e 5 5 6 5 0 0\ne 6 6 7 6 0 0\ne 7 7 8 7 0 0\ne 8 8 5 8 0 0\n"
         "r 1 1\nb 1\nb 2\nb 3\nb 4\nh 2 1\nb 5\nb 6\nb 7\nb 8\n",
         4, 0, false},
        // A rhombus: every cut crosses a side at 45°, too flat for a sound corner.
        {"flat crossings",
         "c 1 5 0 0\nc 2 10 5 0\nc 3 5 10 0\nc 4 0 5 0\n"
         "e 1 1 2 1 0 0\ne 2 2 3 2 0 0\ne 3 3 4 3 0 0\ne 4 4 1 4 0 0\nr 1 1\nb 1\nb 2\nb 3\nb 4\n",
         4, 0, false},
    };
    for (const Case& c : cases) {
        const SlabGeometry g = geometry(c.geo);
        const PlatePieces cut = cutPlate(g, 0.1, c.pieces);
        EXPECT_EQ(cut.pieces.size(), c.strips) << c.name;
        if (c.strips == 0) continue;
        EXPECT_EQ(cut.alongY, c.alongY) << c.name;
        double area = 0.0;
        for (const SlabGeometry& piece : cut.pieces) area += geometry(geoText(piece)).area;
        EXPECT_NEAR(area, g.area, 1e-9 * g.area) << c.name;
    }
}

TEST(PlatePieces, PieceCountFollowsTheSizeNotTheMachine) {
    EXPECT_EQ(platePieceCount(100000.0, 120000.0), 1);
    EXPECT_EQ(platePieceCount(120000.0, 120000.0), 1);
    EXPECT_EQ(platePieceCount(121000.0, 120000.0), 8);
    EXPECT_EQ(platePieceCount(240000.0, 120000.0), 8);
    EXPECT_EQ(platePieceCount(241000.0, 120000.0), 16);
    EXPECT_EQ(platePieceCount(1.0e7, 120000.0), 16);
    EXPECT_EQ(platePieceCount(10000.0, 0.0), 1);
}

TEST(PlatePieces, JoinedStripsShareTheNodesOnTheirCut) {
    // Two unit squares side by side; the cut x = 1 runs from new point 10
    // (1, 0) to 11 (1, 1).
    PlatePieces cut;
    cut.firstNewPoint = 10;
    cut.newPointCount = 2;
    cut.lineOrigin = {{1000000, 0}, {1000001, 1}, {1000002, 1}};
    cut.cutLines = {1000000};
    auto strip = [](double x0, int c0, int c1, int lowerLine) {
        RawMesh m;
        m.splitAll = true;
        m.nodes = {{x0, 0, x0 == 0 ? 1 : 0}, {x0 + 1, 0, 0}, {x0 + 1, 1, 0}, {x0, 1, 0}};
        m.nodes[c0].inputPoint = 10;
        m.nodes[c1].inputPoint = 11;
        m.elements = {{1, {0, 1, 2, 3}}};
        m.lineEdges = {{0, 1, lowerLine}, {c0, c1, 1000000}};
        return m;
    };
    RawMesh joined;
    ASSERT_FALSE(joinPieces({strip(0, 1, 2, 1000001), strip(1, 0, 3, 1000002)}, cut, joined).failed());
    EXPECT_EQ(joined.nodes.size(), 6u);
    EXPECT_TRUE(joined.elements[1].corners == (RawCorners{1, 4, 5, 2}));
    ASSERT_EQ(joined.lineEdges.size(), 2u);  // the cut's edges are no line edges
    EXPECT_EQ(joined.lineEdges[0].line, 1);
    EXPECT_EQ(joined.lineEdges[1].line, 1);
    for (const RawNode& n : joined.nodes) EXPECT_LT(n.inputPoint, 10);

    RawMesh moved = strip(1, 0, 3, 1000002);
    moved.nodes[3].y = 1.0 + 1e-12;
    EXPECT_TRUE(joinPieces({strip(0, 1, 2, 1000001), moved}, cut, joined).failed());
    RawMesh missing = strip(1, 0, 3, 1000002);
    missing.nodes[3].inputPoint = 0;
    EXPECT_TRUE(joinPieces({strip(0, 1, 2, 1000001), missing}, cut, joined).failed());
}

}  // namespace
}  // namespace kelf::tulvar
