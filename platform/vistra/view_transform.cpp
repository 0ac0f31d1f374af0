#include "platform/vistra/view_transform.h"

#include <algorithm>
#include <cmath>

namespace vistra {

namespace {

double Normalised(double v) {
    return std::isfinite(v) ? v : 0.0;
}

}  // namespace

ViewTransform::ViewTransform(const CoordinateSystem& cs, Box window, double width, double height)
    : cs_(cs), width_(std::max(width, 1.0)), height_(std::max(height, 1.0)) {
    if (!(std::isfinite(cs_.Determinant()) && cs_.Determinant() != 0.0)) cs_ = CoordinateSystem{};
    const double wx0 = std::min(window.xmin, window.xmax), wx1 = std::max(window.xmin, window.xmax);
    const double wy0 = std::min(window.ymin, window.ymax), wy1 = std::max(window.ymin, window.ymax);
    Box w{wx0, wy0, wx1, wy1};
    if (!(std::isfinite(wx0) && std::isfinite(wx1) && std::isfinite(wy0) && std::isfinite(wy1)) ||
        (wx1 - wx0 <= 0.0 && wy1 - wy0 <= 0.0))
        w = kDefaultWindow;
    // Extent of the window's corners in screen-oriented units.
    double u0 = INFINITY, u1 = -INFINITY, v0 = INFINITY, v1 = -INFINITY;
    for (const Pt c : {Pt{w.xmin, w.ymin}, Pt{w.xmax, w.ymin}, Pt{w.xmin, w.ymax}, Pt{w.xmax, w.ymax}}) {
        const double u = cs_.x0 + c.x * cs_.xx + c.y * cs_.yx;
        const double v = cs_.y0 + c.x * cs_.xy + c.y * cs_.yy;
        u0 = std::min(u0, u), u1 = std::max(u1, u), v0 = std::min(v0, v), v1 = std::max(v1, v);
    }
    const double du = u1 - u0, dv = v1 - v0;
    if (du > 0.0 && dv > 0.0)
        scale_ = std::min(width_ / du, height_ / dv);
    else
        scale_ = du > 0.0 ? width_ / du : height_ / dv;
    scale_ = Normalised(scale_);
    if (scale_ <= 0.0) scale_ = 1.0;
    uc_ = 0.5 * (u0 + u1);
    vc_ = 0.5 * (v0 + v1);
}

Pt ViewTransform::ToPixel(Pt p) const {
    const double u = cs_.x0 + p.x * cs_.xx + p.y * cs_.yx;
    const double v = cs_.y0 + p.x * cs_.xy + p.y * cs_.yy;
    return {(u - uc_) * scale_ + 0.5 * width_, (v - vc_) * scale_ + 0.5 * height_};
}

Pt ViewTransform::ToDrawing(Pt pixel) const {
    const double u = (pixel.x - 0.5 * width_) / scale_ + uc_ - cs_.x0;
    const double v = (pixel.y - 0.5 * height_) / scale_ + vc_ - cs_.y0;
    const double det = cs_.Determinant();
    return {(u * cs_.yy - v * cs_.yx) / det, (v * cs_.xx - u * cs_.xy) / det};
}

Box FitWindow(const Box& box, double margin) {
    if (box.Empty()) return kDefaultWindow;
    double w = box.xmax - box.xmin, h = box.ymax - box.ymin;
    if (w <= 0.0 && h <= 0.0) w = h = 1.0;
    if (w <= 0.0) w = h;
    if (h <= 0.0) h = w;
    const double cx = 0.5 * (box.xmin + box.xmax), cy = 0.5 * (box.ymin + box.ymax);
    const double hw = 0.5 * w * (1.0 + 2.0 * margin), hh = 0.5 * h * (1.0 + 2.0 * margin);
    return {cx - hw, cy - hh, cx + hw, cy + hh};
}

}  // namespace vistra
