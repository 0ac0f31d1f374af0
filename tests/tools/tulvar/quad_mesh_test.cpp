#include "tools/tulvar/quad_mesh.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>

namespace kelf::tulvar {
namespace {

// Rectangle 2 m × 1 m of plate 1 with lines 1 (bottom), 2 (right), 3 (top),
// 4 (left) and points 1 … 4; point 9 exists elsewhere in the input.
SlabGeometry rectangle() {
    GeoInput in;
    const std::string text =
        "c 1 0 0 0\nc 2 2 0 0\nc 3 2 1 0\nc 4 0 1 0\nc 9 5 5 0\n"
        "e 1 1 2 1 0 0\ne 2 2 3 2 0 0\ne 3 3 4 3 0 0\ne 4 4 1 4 0 0\nr 1 1\nb 1\nb 2\nb 3\nb 4\n";
    SlabGeometry g;
    EXPECT_FALSE(parseGeo(text, in).failed());
    EXPECT_FALSE(validateGeometry(in, g).failed());
    return g;
}

// Two unit squares; node 4 and 5 are the middle of the bottom and top line;
// node 6 is not used by any element.
RawMesh twoSquares() {
    RawMesh raw;
    raw.nodes = {{0, 0, 1}, {2, 0, 2}, {2, 1, 3}, {0, 1, 4}, {1, 0, 0}, {1, 1, 0}, {7, 7, 0}};
    raw.elements = {{1, {0, 4, 5, 3}}, {1, {4, 5, 2, 1}}};  // the second is clockwise
    raw.lineEdges = {{0, 4, 1}, {4, 1, 1}, {1, 2, 2}, {2, 5, 3}, {5, 3, 3}, {3, 0, 4}};
    return raw;
}

TEST(QuadMesh, NumbersOrientationAndEdgeCodes) {
    QuadMesh m;
    ASSERT_FALSE(assembleQuadMesh(twoSquares(), rectangle(), m).failed());
    // Input points keep 1 … 4; generated nodes follow point 9, the highest
    // number of the input; the unused node is left out.
    ASSERT_EQ(m.nodes.size(), 6u);
    std::vector<int> numbers;
    for (const auto& n : m.nodes) numbers.push_back(n.number);
    EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3, 4, 10, 11}));
    ASSERT_EQ(m.elements.size(), 2u);
    EXPECT_EQ(m.elements[0].number, 1);
    EXPECT_EQ(m.elements[1].number, 2);
    EXPECT_EQ(m.elements[0].corners, (std::array<int, 4>{1, 10, 11, 4}));
    EXPECT_EQ(m.elements[0].codes, (std::array<int, 4>{1 - 1024, 1, 3 - 1024, 4 - 1024}));
    // Reversed to counter-clockwise: 1 2 3 5 -> corners 2, 3, 11, 10 in file numbers.
    EXPECT_EQ(m.elements[1].corners, (std::array<int, 4>{2, 3, 11, 10}));
    EXPECT_EQ(m.elements[1].codes, (std::array<int, 4>{2 - 1024, 3 - 1024, 0, 1 - 1024}));
    EXPECT_EQ(m.edgeCount, 7);
    EXPECT_EQ(m.regionCount, 1);
}

TEST(QuadMesh, TrianglesAreSplitWithTheWholeMeshStayingConforming) {
    // The rectangle as one quadrilateral (left) and two triangles (right).
    RawMesh raw;
    raw.nodes = {{0, 0, 1}, {2, 0, 2}, {2, 1, 3}, {0, 1, 4}, {1, 0, 0}, {1, 1, 0}};
    raw.elements = {{1, {0, 4, 5, 3}}, {1, {4, 1, 2}}, {1, {4, 2, 5}}};
    raw.lineEdges = {{0, 4, 1}, {4, 1, 1}, {1, 2, 2}, {2, 5, 3}, {5, 3, 3}, {3, 0, 4}};
    QuadMesh m;
    ASSERT_FALSE(assembleQuadMesh(raw, rectangle(), m).failed());
    ASSERT_EQ(m.elements.size(), 4u + 3u + 3u);
    // Conforming: every directed edge once; an edge whose reverse no element
    // has lies on the outline and carries a line code.
    std::map<std::pair<int, int>, int> code;
    for (const auto& e : m.elements) {
        for (int i = 0; i < 4; ++i) {
            EXPECT_TRUE(code.emplace(std::pair{e.corners[i], e.corners[(i + 1) % 4]}, e.codes[i]).second);
        }
    }
    int outline = 0;
    for (const auto& [edge, c] : code) {
        if (!code.count({edge.second, edge.first})) {
            EXPECT_LT(c, 0);
            ++outline;
        }
    }
    // Six mesh edges on the outline before the split, each halved.
    EXPECT_EQ(outline, 12);
    std::set<int> numbers;
    for (const auto& n : m.nodes) numbers.insert(n.number);
    EXPECT_EQ(numbers.size(), m.nodes.size());
}

TEST(QuadMesh, SplitDividesAQuadrilateralWithAStraightCorner) {
    // Meshed at twice the size: the lower right half of the rectangle as one
    // element on points 1, 2, 3 and the midpoint of line 1 (a corner of 180°),
    // the upper left half as a triangle. Before the split the element is cut
    // along the diagonal from its straight corner, so that every element after
    // the split is sound.
    RawMesh raw;
    raw.nodes = {{0, 0, 1}, {2, 0, 2}, {2, 1, 3}, {0, 1, 4}, {1, 0, 0}};
    raw.elements = {{1, {0, 4, 1, 2}}, {1, {0, 2, 3}}};
    raw.lineEdges = {{0, 4, 1}, {4, 1, 1}, {1, 2, 2}, {2, 3, 3}, {3, 0, 4}};
    raw.splitAll = true;
    QuadMesh m;
    ASSERT_FALSE(assembleQuadMesh(raw, rectangle(), m).failed());
    EXPECT_EQ(m.elements.size(), 9u);  // three triangles, three quadrilaterals each
}

TEST(QuadMesh, RefusesNonConvexAndNonConformingMeshes) {
    // Corner 5 pushed into the element: a dart.
    RawMesh dart = twoSquares();
    dart.nodes[5] = {1.2, 0.2, 0};
    QuadMesh m;
    EXPECT_EQ(assembleQuadMesh(dart, rectangle(), m).number, err::kBadAngle);

    // Line 3 only half meshed.
    RawMesh gap = twoSquares();
    gap.lineEdges.erase(gap.lineEdges.begin() + 3);
    EXPECT_EQ(assembleQuadMesh(gap, rectangle(), m).number, err::kLinkListsWrong);

    // A folded mesh: the second element's corners pulled across the first, so
    // both cover the left square (after each is oriented counter-clockwise).
    RawMesh folded = twoSquares();
    folded.elements[1].corners = {4, 5, 3, 0};
    EXPECT_EQ(assembleQuadMesh(folded, rectangle(), m).number, err::kLinkListsWrong);

    // An input point that is no node.
    RawMesh lost = twoSquares();
    lost.nodes[3].inputPoint = 0;
    EXPECT_EQ(assembleQuadMesh(lost, rectangle(), m).number, err::kLinkListsWrong);

    // A free element edge that lies on no input line.
    RawMesh open = twoSquares();
    open.elements.pop_back();
    open.lineEdges = {{0, 4, 1}, {3, 0, 4}};
    EXPECT_EQ(assembleQuadMesh(open, rectangle(), m).number, err::kLinkListsWrong);
}

TEST(QuadMesh, FileHasTheHeaderWordCountsAndRecords) {
    QuadMesh m;
    ASSERT_FALSE(assembleQuadMesh(twoSquares(), rectangle(), m).failed());
    const std::string text = formatQuadMesh(m);
    std::istringstream lines(text);
    std::string line;
    const std::size_t words[] = {5, 3, 3, 3, 3, 3, 5, 2};
    const char keys[] = {'c', 'e', 'r', 'q'};
    for (std::size_t i = 0; i < 8; ++i) {
        ASSERT_TRUE(std::getline(lines, line));
        std::istringstream w(line);
        std::vector<std::string> v;
        for (std::string s; w >> s;) v.push_back(s);
        ASSERT_EQ(v.size(), words[i]) << line;
        if (i >= 2 && i < 6) {
            EXPECT_EQ(v[1], std::string(1, keys[i - 2]));
        }
    }
    EXPECT_NE(text.find("Anzahl c 6\n"), std::string::npos);
    EXPECT_NE(text.find("Anzahl e 7\n"), std::string::npos);
    EXPECT_NE(text.find("Anzahl q 2\n"), std::string::npos);
    EXPECT_NE(text.find("\nc 10 1.000000 0.000000 0.000000\n"), std::string::npos);
    EXPECT_NE(text.find("\nq 1 1 1 10 11 4 -1023 1 -1021 -1020 0\n"), std::string::npos);
}

}  // namespace
}  // namespace kelf::tulvar
