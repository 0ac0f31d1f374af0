#pragma once
// What a 3D frame holds: faces (planar, with holes; faces of closed bodies
// face outwards and are culled when they face away), polylines, arrows and
// labels. Coordinates in metres, +z downward; colours 0x00BBGGRR.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/vistra/vec3.h"

namespace vistra {

struct Face3D {
    std::vector<std::vector<V3>> contours;  // outline first, then holes
    std::int32_t colour = 0;
    bool body = false;  // part of a closed body, turned outwards
};

struct Line3D {
    std::vector<V3> points;
    std::int32_t colour = 0;
    double width = 1.0;  // pixels
    int style = 0;
};

struct Arrow3D {
    V3 tail;
    V3 tip;
    double headSize = 0.2;  // drawing units
    std::int32_t colour = 0;
};

struct Label3D {
    V3 at;
    std::string text;
    std::int32_t colour = 0;
    double pointSize = 0.0;   // > 0: points
    double unitHeight = 0.0;  // > 0: drawing units
    // On the side of its anchor away from the drawing's middle (a support's value at the slab's edge
    // stands outside it, not over the slab beside whatever is drawn there); else right of and above it.
    bool aussen = false;
};

struct Frame3D {
    std::vector<Face3D> faces;
    std::vector<Line3D> lines;
    std::vector<Arrow3D> arrows;
    std::vector<Label3D> labels;

    bool Empty() const { return faces.empty() && lines.empty() && arrows.empty() && labels.empty(); }
};

}  // namespace vistra
