// The slab geometry after every check of the mesher: plates with their
// counter-clockwise outline, clockwise holes, the interior lines and points
// each assigned to the plate whose material holds it. Coordinates in m.
//
// What it guarantees to the mesh generation: used points are at distinct
// positions; used lines do not cross or touch except at shared end points;
// plates do not overlap; every hole lies inside its plate; every interior line
// and point lies strictly inside the material of its plate (not in a hole, not
// on a boundary); every line number fits an edge code (below 1024). A point
// that lies on a line between its end points splits the line there and is a
// node of it (of both plates for a line between two).
#pragma once

#include <map>
#include <vector>

#include "tools/tulvar/geo_input.h"
#include "tools/tulvar/mesh_error.h"

namespace kelf::tulvar {

// Two positions closer than this in x and in y are the same point (m).
inline constexpr double kSamePointTolerance = 1.0e-4;
// Edge code of an element edge on input line L is L - kEdgeCodeBase, so line
// numbers must stay below it for the code to be negative.
inline constexpr int kEdgeCodeBase = 1024;

// A closed chain of lines in walking order.
struct SlabLoop {
    int number = 0;              // plate or hole number
    std::vector<int> lines;      // line numbers in walking order
    std::vector<bool> reversed;  // line walked from its end to its start
    std::vector<int> vertices;   // point numbers; vertex i is where line i starts
};

struct SlabPlate {
    SlabLoop outline;                 // counter-clockwise
    std::vector<SlabLoop> holes;      // clockwise
    std::vector<int> interiorLines;   // line numbers embedded in the plate
    std::vector<int> interiorPoints;  // point numbers embedded in the plate
};

struct SlabGeometry {
    std::map<int, GeoPoint> points;  // used points by number
    std::map<int, GeoLine> lines;    // used lines by number
    // Per used line, the used points that lie on it between its end points (in no order).
    std::map<int, std::vector<int>> pointsOnLines;
    std::vector<SlabPlate> plates;  // in file order
    int highestPointNumber = 0;     // over every "c" line, used or not
    double shortestLine = 0.0;      // m
    double area = 0.0;              // m², plates less holes
};

MeshError validateGeometry(const GeoInput& input, SlabGeometry& out);

}  // namespace kelf::tulvar
