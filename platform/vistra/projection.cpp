/*
 * Builds an orthogonal view frame from the camera angles and maps scene points to pixels with it.
 * The constructor fixes centre, radius, axes and scale once; ToPixel and TowardsViewer only read
 * them, and both place the perspective eye at the same distance behind the centre.
 */
#include "platform/vistra/projection.h"

#include <algorithm>
#include <numbers>

namespace vistra {

Projection::Projection(const Camera& camera, const Box3& bounds, double width, double height)
    : camera_(camera), width_(std::max(width, 1.0)), height_(std::max(height, 1.0)) {
    Box3 b = bounds;
    if (b.Empty()) {
        b.Add({-1, -1, -1});
        b.Add({1, 1, 1});
    }
    centre_ = (b.min + b.max) * 0.5;
    radius_ = 0.5 * Length(b.max - b.min);
    if (!(radius_ > 0.0)) radius_ = 1.0;
    const double deg = std::numbers::pi / 180.0;
    const double az = camera.azimuth * deg;
    // Short of 90 degrees cos(el) stays above zero, so `up_` keeps a z part whose sign the flip
    // below can test.
    const double el = std::clamp(camera.elevation, -89.9, 89.9) * deg;
    forward_ = Normalised({std::cos(el) * std::cos(az), std::cos(el) * std::sin(az), std::sin(el)});
    right_ = {std::sin(az), -std::cos(az), 0.0};
    up_ = Cross(right_, forward_);
    if (up_.z > 0.0) up_ = up_ * -1.0;  // -z is up on the screen
    up_ = Normalised(up_);
    const double zoom = camera.zoom > 0.0 ? camera.zoom : 1.0;
    scale_ = 0.5 * std::min(width_, height_) / (radius_ * 1.05) * zoom;
}

V3 Projection::TowardsViewer(V3 p) const {
    if (!camera_.perspective) return forward_ * -1.0;
    const V3 eye = centre_ - forward_ * (camera_.distance * 2.0 * radius_);
    return Normalised(eye - p);
}

Pt Projection::ToPixel(V3 p) const {
    const V3 d = p - centre_;
    double x = Dot(d, right_), y = Dot(d, up_);
    if (camera_.perspective) {
        const double eyeDistance = camera_.distance * 2.0 * radius_;
        // A point level with the eye or behind it gets a tiny positive depth, which avoids
        // division by zero and mirrored coordinates.
        const double depth = std::max(eyeDistance + Dot(d, forward_), 1e-6 * radius_);
        x *= eyeDistance / depth;
        y *= eyeDistance / depth;
    }
    return {0.5 * width_ + x * scale_ + camera_.panX * width_,
            0.5 * height_ - y * scale_ + camera_.panY * height_};
}

}  // namespace vistra
