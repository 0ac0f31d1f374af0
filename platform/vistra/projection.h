#pragma once
// The camera of the 3D graph: from scene points to pixels, with a depth for
// sorting.
//
// The camera looks along the azimuth (in the x-y plane, from the x axis
// towards y) and down by the elevation, where "down" is +z: the numbers of the
// slab put +z downward, so -z shows up on the screen. Seen from straight above
// the plan keeps its orientation (x to the right, y up). The scene's bounding
// box fits the picture at zoom 1 (orthographic: its bounding sphere; the
// perspective camera stands `distance` scene sizes from the centre).

#include "platform/vistra/geometry.h"
#include "platform/vistra/vec3.h"
#include "platform/vistra/view_block.h"

namespace vistra {

struct Box3 {
    V3 min{INFINITY, INFINITY, INFINITY};
    V3 max{-INFINITY, -INFINITY, -INFINITY};

    bool Empty() const { return !(min.x <= max.x && min.y <= max.y && min.z <= max.z); }
    void Add(V3 p) {
        if (!IsFinite(p)) return;
        min = {std::fmin(min.x, p.x), std::fmin(min.y, p.y), std::fmin(min.z, p.z)};
        max = {std::fmax(max.x, p.x), std::fmax(max.y, p.y), std::fmax(max.z, p.z)};
    }
};

class Projection {
public:
    Projection(const Camera& camera, const Box3& bounds, double width, double height);

    Pt ToPixel(V3 p) const;
    // Distance along the view direction (larger: farther away).
    double Depth(V3 p) const { return Dot(p - centre_, forward_); }
    // Direction from a point towards the viewer.
    V3 TowardsViewer(V3 p) const;
    V3 Forward() const { return forward_; }
    V3 Right() const { return right_; }
    V3 Up() const { return up_; }

private:
    Camera camera_;
    V3 centre_;
    V3 forward_, right_, up_;
    double radius_ = 1.0;
    double scale_ = 1.0;  // pixels per unit at the centre
    double width_ = 1.0, height_ = 1.0;
};

}  // namespace vistra
