#include "platform/vistra/dimension_text.h"

#include <cmath>
#include <numbers>

namespace vistra {

namespace {
constexpr double kLift = 2.0;  // pixels between the line and its text
constexpr double kGap = 3.0;   // pixels between a tick and a text beyond it
}  // namespace

DimensionTextPlace PlaceDimensionText(Pt pa, Pt pb, Pt p1, int side, TextSize text) {
    const double len = std::hypot(pb.x - pa.x, pb.y - pa.y);
    const double ux = len > 0.0 ? (pb.x - pa.x) / len : 1.0, uy = len > 0.0 ? (pb.y - pa.y) / len : 0.0;
    // Upright: the reading direction turned by half a turn where the line runs leftwards.
    double angle = std::atan2(-(pb.y - pa.y), pb.x - pa.x) * 180.0 / std::numbers::pi;
    double rx = ux, ry = uy;
    if (angle > 90.0 || angle <= -90.0) angle += angle > 0.0 ? -180.0 : 180.0, rx = -ux, ry = -uy;
    // Screen normal that points "up" relative to the text.
    const double nx = ry, ny = -rx;
    const bool far = side == 0;
    const Pt farSide{pa.x - (p1.x - pa.x), pa.y - (p1.y - pa.y)};
    const double dot = (farSide.x - pa.x) * nx + (farSide.y - pa.y) * ny;
    const double sign = (dot >= 0.0) == far ? 1.0 : -1.0;
    const double lift = sign > 0.0 ? kLift : -(kLift + text.height);
    // The middle of the text along the line: the line's middle, or beyond the end it is put past.
    DimensionTextPlace p;
    Pt mid{0.5 * (pa.x + pb.x), 0.5 * (pa.y + pb.y)};
    if (text.width + 2.0 * kGap > len) {
        const double beyond = 0.5 * len + kGap + 0.5 * text.width;
        const double s = side > 0 ? -1.0 : 1.0;
        mid = {mid.x + s * ux * beyond, mid.y + s * uy * beyond};
        p.beyond = true;
    }
    p.angle = angle;
    p.at = {mid.x - rx * text.width / 2.0 + nx * lift, mid.y - ry * text.width / 2.0 + ny * lift};
    const Pt along{rx * text.width, ry * text.width}, up{nx * text.height, ny * text.height};
    p.corners = {p.at, Pt{p.at.x + along.x, p.at.y + along.y},
                 Pt{p.at.x + along.x + up.x, p.at.y + along.y + up.y}, Pt{p.at.x + up.x, p.at.y + up.y}};
    return p;
}

}  // namespace vistra
