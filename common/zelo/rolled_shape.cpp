/*
 * Tests dimensions from the general to the particular: first sign and finiteness, which all kinds
 * share, then the geometry of the one kind. The first failed test supplies the text, and the later
 * tests rely on the earlier ones having passed.
 */
#include "common/zelo/rolled_shape.h"

#include <cmath>

namespace kelf::zelo {

std::string CheckShape(const RolledShape& s) {
    // isfinite is needed because comparisons with NaN are false, so a NaN would slip through the
    // geometric tests below.
    const auto positive = [](double v) { return std::isfinite(v) && v > 0.0; };
    if (!positive(s.h) || !positive(s.b) || !positive(s.tw) || !positive(s.tf))
        return "h, b and the thicknesses must be positive";
    if (!std::isfinite(s.r) || s.r < 0.0 || !std::isfinite(s.ri) || s.ri < 0.0)
        return "radii must not be negative";
    if (!std::isfinite(s.slope) || s.slope < 0.0 || s.slope > 0.2) return "flange slope must lie in [0, 0.2]";
    if (s.kind == ShapeKind::RolledI) {
        // With h 300, tf 10.7 and r 15 the flanges and fillets take 51.4, which leaves 248.6 of
        // straight web.
        if (2.0 * (s.tf + s.r) >= s.h) return "flanges and root radii leave no web";
        if (s.tw + 2.0 * s.r >= s.b) return "web and root radii are wider than the flange";
    } else if (s.kind == ShapeKind::Channel) {
        // the flange is thickest at the web: tf + slope (b - tw) / 2
        const double tRoot = s.tf + s.slope * (s.b - s.tw) / 2.0;
        if (2.0 * (tRoot + s.r) >= s.h) return "flanges and root radii leave no web";
        if (s.tw + s.r + s.ri >= s.b) return "web and radii are wider than the flange";
        if (s.ri > s.tf) return "toe radius larger than the flange";
    } else if (s.kind == ShapeKind::HollowCirc) {
        if (2.0 * s.tw >= s.h) return "walls leave no hollow";
    } else {
        if (2.0 * s.tw >= s.h || 2.0 * s.tw >= s.b) return "walls leave no hollow";
        // Equality fails too, so a hollow section with both radii 0 is rejected.
        if (s.ri >= s.r) return "inner corner radius must be smaller than the outer one";
        if (2.0 * s.r > s.h || 2.0 * s.r > s.b) return "corner radii larger than the section";
    }
    return {};
}

}  // namespace kelf::zelo
