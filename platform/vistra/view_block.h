#pragma once
// The 60-byte 3D view block stored with a document's display settings and
// with each 3D picture of the report.
//
// Our layout, little-endian, field by field:
//   bytes 0-3   magic "VST1"
//   4-7   float azimuth in degrees (direction of view in the x-y plane, from the x axis towards y)
//   8-11  float elevation in degrees (above the slab, -89.9 to 89.9; above means towards -z)
//   12-15 float zoom (1: the whole scene fits; must be > 0)
//   16-19, 20-23 float pan x, y (fractions of the picture size)
//   24-27 int32 projection (0 orthographic, 1 perspective)
//   28-31 float perspective distance (multiples of the scene's size; > 0)
//   32-59 zero
// An all-zero block, a block without the magic (older documents hold a layout
// we do not know), a non-finite number or a zoom or distance that is not
// positive gives no camera: the graph shows the default isometric fit. Such a
// block is kept as it came and written back byte for byte while the user does
// not change the view.

#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace vistra {

using ViewBlock = std::array<std::uint8_t, 60>;

struct Camera {
    double azimuth = 45.0;                  // degrees
    double elevation = 35.264389682754654;  // degrees: the isometric view
    double zoom = 1.0;
    double panX = 0.0;
    double panY = 0.0;
    bool perspective = false;
    double distance = 3.0;

    bool operator==(const Camera&) const = default;
};

// The camera of the default isometric fit.
inline Camera DefaultCamera() {
    return {};
}

std::optional<Camera> ReadViewBlock(std::span<const std::uint8_t, 60> block);
ViewBlock WriteViewBlock(const Camera& camera);

}  // namespace vistra
