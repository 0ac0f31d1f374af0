#pragma once
// Iso lines of a field over triangles by marching triangles.
//
// The field is triangles of three vertices (x, y, value), nine doubles each.
// Vertices at the same (x, y) are one node, so lines run on across triangle
// edges. A vertex whose value equals the level counts as above it, so a level
// that the field touches but never crosses gives no line. Each line is a chain
// of points; a closed line ends with its first point again. Triangles with a
// non-finite number are left out.

#include <span>
#include <vector>

#include "platform/vistra/geometry.h"

namespace vistra {

struct IsoLine {
    std::vector<Pt> points;
    bool closed = false;
};

std::vector<IsoLine> ExtractIsoLines(std::span<const double> triangles, double level);

}  // namespace vistra
