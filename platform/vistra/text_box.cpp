#include "platform/vistra/text_box.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/vistra/text_metrics.h"

namespace vistra {

namespace {

// Per thread: the report draws its pictures on several threads at once, each at its own size, and
// every setter is a scope on the thread that draws.
double& Minimum() {
    static thread_local double pixels = 0.0;
    return pixels;
}

}  // namespace

ScopedMinimumTextPixels::ScopedMinimumTextPixels(double pixels) : before_(Minimum()) {
    Minimum() = std::max(pixels, 0.0);
}

ScopedMinimumTextPixels::~ScopedMinimumTextPixels() {
    Minimum() = before_;
}

double MinimumTextPixels() {
    return Minimum();
}

double TextPixelSize(const TextData& t, const ViewTransform& view, double fontScale) {
    const double groesse = t.pointSize > 0.0 ? PointsToPixels(t.pointSize) / std::max(fontScale, 1e-6)
                                             : t.unitHeight * view.Scale();
    return std::max(groesse, Minimum());
}

double ScreenTextAngle(double degrees, const ViewTransform& view) {
    return view.KeepsOrientation() ? -degrees : degrees;
}

std::array<Pt, 4> TextBox(const Object2D& o, const ViewTransform& view, double fontScale) {
    const TextSize size = MeasureText(o.text.text, TextPixelSize(o.text, view, fontScale));
    const Pt a = view.ToPixel(o.Points()[0]);
    const double phi = -ScreenTextAngle(o.text.angle, view) * std::numbers::pi / 180.0;
    const double c = std::cos(phi), s = std::sin(phi);
    const auto at = [&](double u, double v) { return Pt{a.x + u * c - v * s, a.y + u * s + v * c}; };
    return {at(0.0, 0.0), at(size.width, 0.0), at(size.width, -size.height), at(0.0, -size.height)};
}

}  // namespace vistra
