// Test-side reader and checker of "Mesh.qua", written from the file format as
// the calculation reads it (word by word), independent of the mesher's code.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

namespace kelf::tulvar::test {

struct QuaNode {
    int number = 0;
    double x = 0.0, y = 0.0;
};

struct QuaElement {
    std::array<int, 11> fields{};  // number, region, 4 corners, 4 codes, spare
    int number() const { return fields[0]; }
    int region() const { return fields[1]; }
    int corner(int i) const { return fields[2 + i]; }
    int code(int i) const { return fields[6 + i]; }
};

struct QuaFile {
    std::map<char, long> counts;  // header keys c, e, r, q
    std::vector<QuaNode> nodes;
    std::vector<QuaElement> elements;
    std::string error;  // empty when the file could be read
};

QuaFile readQua(const std::string& text);

// The input the mesh is checked against.
struct Slab {
    std::map<int, std::array<double, 2>> points;  // used input points
    std::map<int, std::array<int, 2>> lines;      // used input lines
    struct Region {
        int plate = 0;
        std::vector<std::vector<int>>
            outline;  // per loop (outline first, then holes): point numbers in order
    };
    std::vector<Region> plates;
    std::vector<int> interiorPoints;
    int highestPointNumber = 0;
    double elementSize = 0.0;
};

// Checks every property the calculation relies on; returns the list of
// violations (empty when the mesh is sound).
std::vector<std::string> checkMesh(const QuaFile& mesh, const Slab& slab);

}  // namespace kelf::tulvar::test
