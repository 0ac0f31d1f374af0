// The quadrilateral mesh the mesher writes into "Mesh.qua", and its assembly
// from the raw output of a mesh generator.
//
// Guarantees of an assembled mesh: 4-node elements only, corners
// counter-clockwise, every corner angle in (0°, kMaxCornerAngle]; elements
// numbered 1 … E, each with the plate number of its region; every input point
// keeps its number as node number, generated nodes are numbered above the
// highest input point number, nodes are sorted by number and every node is an
// element corner; edge i runs from corner i to corner i+1 (edge 4 from corner
// 4 to 1); an edge on input line L has the code L - 1024, every other edge the
// 0-based index of the element on its other side.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

#include "tools/tulvar/mesh_error.h"
#include "tools/tulvar/slab_geometry.h"

namespace kelf::tulvar {

inline constexpr double kMaxCornerAngle = 175.0;  // degrees

struct RawNode {
    double x = 0.0;      // m
    double y = 0.0;      // m
    int inputPoint = 0;  // number of the input point at this node; 0 for a generated node
};

// The corners of a generator's element: at most four node indices, held in place (a large mesh has
// millions of elements, and a list on the heap for each made most of the time of joining strips and
// splitting elements). A corner added to four is dropped.
class RawCorners {
public:
    RawCorners() = default;
    RawCorners(std::initializer_list<int> corners) {
        for (const int c : corners) push_back(c);
    }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    void clear() { size_ = 0; }
    void push_back(int c) {
        if (size_ < kMax) v_[size_++] = c;
    }
    // New corners are 0.
    void resize(std::size_t n) {
        n = std::min(n, kMax);
        for (std::size_t i = size_; i < n; ++i) v_[i] = 0;
        size_ = n;
    }
    int& operator[](std::size_t i) { return v_[i]; }
    int operator[](std::size_t i) const { return v_[i]; }
    int* begin() { return v_.data(); }
    int* end() { return v_.data() + size_; }
    const int* begin() const { return v_.data(); }
    const int* end() const { return v_.data() + size_; }
    friend bool operator==(const RawCorners& a, const RawCorners& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }

private:
    static constexpr std::size_t kMax = 4;
    std::array<int, kMax> v_{};
    std::size_t size_ = 0;
};

struct RawElement {
    int plate = 0;       // plate number
    RawCorners corners;  // 3 or 4 indices into RawMesh::nodes, either orientation
};

// A mesh edge on an input line, as the generator split the line.
struct RawLineEdge {
    int a = 0;  // node index
    int b = 0;  // node index
    int line = 0;
};

struct RawMesh {
    std::vector<RawNode> nodes;
    std::vector<RawElement> elements;
    std::vector<RawLineEdge> lineEdges;
    // Meshed at twice the element size: every element is split, as a
    // triangle would be, to reach the size.
    bool splitAll = false;

    bool hasTriangles() const;
};

struct QuadNode {
    int number = 0;
    double x = 0.0;  // m
    double y = 0.0;  // m
};

struct QuadElement {
    int number = 0;                // 1-based, in file order
    int region = 0;                // plate number
    std::array<int, 4> corners{};  // node numbers, counter-clockwise
    std::array<int, 4> codes{};    // edge codes of edges 1-2, 2-3, 3-4, 4-1
};

struct QuadMesh {
    std::vector<QuadNode> nodes;  // ascending number
    std::vector<QuadElement> elements;
    int edgeCount = 0;    // distinct element edges
    int regionCount = 0;  // plates
};

// Turns a generator's mesh into the written mesh. Triangles are split, with
// every other element, into quadrilaterals through the edge midpoints so that
// the mesh stays conforming (also done when splitAll is set). Fails with kBadAngle for a non-convex element
// and with kLinkListsWrong when the mesh does not conform to the input lines.
MeshError assembleQuadMesh(RawMesh raw, const SlabGeometry& geometry, QuadMesh& out);

// The text of "Mesh.qua": header of 5 words, 3 words, four lines "word key
// count" for the keys c, e, r, q, 5 words and 2 words; then one "c" record per
// node (number, x, y, z) and one "q" record per element (number, region, four
// corners, four edge codes, 0).
std::string formatQuadMesh(const QuadMesh& mesh);

}  // namespace kelf::tulvar
