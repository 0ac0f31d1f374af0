/*
 * Builds a section's boundary as polygons and derives area properties from them by summing over
 * edges. MakeOutline lists the corners of a shape and has RoundCorners or Circle turn them into
 * points. Integrate works on any such outline, and PlasticModulus calls it repeatedly on the
 * pieces that Above cuts off. All of this depends on loop direction: a loop run the other way
 * counts negative, which is how the hollow is subtracted.
 */
#include "common/zelo/section_outline.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kelf::zelo {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kMaxChordAngle = kPi / 32.0;

struct Corner {
    double y, z, r;  // a vertex and the radius it is rounded to (0: sharp)
};

// Replaces every rounded vertex by the arc tangent to both of its edges; the arc's centre
// lies on the bisector, at r / sin(φ/2) from the vertex, φ the angle between the edges.
OutlineLoop RoundCorners(const std::vector<Corner>& corners) {
    OutlineLoop loop;
    const std::size_t n = corners.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Corner& p = corners[i];
        if (p.r <= 0.0) {
            loop.push_back({p.y, p.z});
            continue;
        }
        // Adding n before subtracting 1 keeps the unsigned index from wrapping at i = 0.
        const Corner& a = corners[(i + n - 1) % n];
        const Corner& b = corners[(i + 1) % n];
        double uy = a.y - p.y, uz = a.z - p.z, vy = b.y - p.y, vz = b.z - p.z;
        const double lu = std::hypot(uy, uz), lv = std::hypot(vy, vz);
        uy /= lu, uz /= lu, vy /= lv, vz /= lv;
        // Rounding can push the dot product of two unit vectors slightly past ±1, where acos gives
        // NaN.
        const double phi = std::acos(std::clamp(uy * vy + uz * vz, -1.0, 1.0));
        // Distance from the vertex to both tangent points; at a right angle it equals r. Both
        // edges must be long enough to hold it.
        const double d = p.r / std::tan(phi / 2.0);
        // The sum of the two unit vectors points along the bisector. It vanishes when the edges
        // are in line, so a rounded vertex must be a real bend.
        double by = uy + vy, bz = uz + vz;
        const double lb = std::hypot(by, bz);
        by /= lb, bz /= lb;
        const double cy = p.y + by * p.r / std::sin(phi / 2.0), cz = p.z + bz * p.r / std::sin(phi / 2.0);
        // The arc starts on the edge to the previous corner and ends on the edge to the next,
        // which keeps the points in loop order.
        const double a1 = std::atan2(p.z + uz * d - cz, p.y + uy * d - cy);
        double sweep = std::atan2(p.z + vz * d - cz, p.y + vy * d - cy) - a1;
        // Brings the sweep back to the short way round. Vertex (0, 0) with previous (10, 0), next
        // (0, 10) and r 2 has its centre at (2, 2); the arc goes from -90° to 180°, and the raw
        // 270° becomes -90°.
        if (sweep > kPi) sweep -= 2.0 * kPi;
        if (sweep < -kPi) sweep += 2.0 * kPi;
        const int steps = std::max(1, static_cast<int>(std::ceil(std::abs(sweep) / kMaxChordAngle)));
        // k runs to steps inclusive, so both tangent points are in the loop.
        for (int k = 0; k <= steps; ++k) {
            const double t = a1 + sweep * k / steps;
            loop.push_back({cy + p.r * std::cos(t), cz + p.r * std::sin(t)});
        }
    }
    return loop;
}

OutlineLoop Circle(double radius, bool clockwise) {
    OutlineLoop loop;
    // Gives 64 points. The first is not repeated at the end, because Integrate joins the last
    // point to it.
    const int steps = static_cast<int>(2.0 * kPi / kMaxChordAngle);
    for (int k = 0; k < steps; ++k) {
        const double t = (clockwise ? -2.0 : 2.0) * kPi * k / steps;
        loop.push_back({radius * std::cos(t), radius * std::sin(t)});
    }
    return loop;
}

std::vector<Corner> Reversed(std::vector<Corner> c) {
    std::reverse(c.begin(), c.end());
    return c;
}

// The hollow of a channel's flange: thickness tf at half the flange width, growing towards
// the web by the slope.
double FlangeThickness(const RolledShape& s, double y) {
    // y is measured from the back of the web. With tf 16, b 100 and slope 0.08 this gives 19.2 at
    // y = 10 and 12 at y = 100.
    return s.tf + s.slope * (s.b / 2.0 - y);
}

}  // namespace

Outline MakeOutline(const RolledShape& s) {
    if (!CheckShape(s).empty()) return {};
    const double H = s.h / 2.0, B = s.b / 2.0;
    switch (s.kind) {
        case ShapeKind::RolledI: {
            // f is the height of the inner flange faces. Only the four corners where they meet the
            // web are rounded; the flange tips stay sharp.
            const double w = s.tw / 2.0, f = H - s.tf;
            return {RoundCorners({{-B, -H, 0},
                                  {B, -H, 0},
                                  {B, -f, 0},
                                  {w, -f, s.r},
                                  {w, f, s.r},
                                  {B, f, 0},
                                  {B, H, 0},
                                  {-B, H, 0},
                                  {-B, f, 0},
                                  {-w, f, s.r},
                                  {-w, -f, s.r},
                                  {-B, -f, 0}})};
        }
        case ShapeKind::Channel: {
            // Heights of the inner flange face at the tip and at the web. With a slope, toe is
            // larger than root, since the flange thins outwards.
            const double toe = H - FlangeThickness(s, s.b), root = H - FlangeThickness(s, s.tw);
            return {RoundCorners({{0, -H, 0},
                                  {s.b, -H, 0},
                                  {s.b, -toe, s.ri},
                                  {s.tw, -root, s.r},
                                  {s.tw, root, s.r},
                                  {s.b, toe, s.ri},
                                  {s.b, H, 0},
                                  {0, H, 0}})};
        }
        case ShapeKind::HollowRect: {
            const double t = s.tw;
            const std::vector<Corner> outer{{-B, -H, s.r}, {B, -H, s.r}, {B, H, s.r}, {-B, H, s.r}};
            const std::vector<Corner> inner{
                {-B + t, -H + t, s.ri}, {B - t, -H + t, s.ri}, {B - t, H - t, s.ri}, {-B + t, H - t, s.ri}};
            // The inner corners are listed counter-clockwise like the outer ones and must be
            // reversed, or the hollow would be added to the area.
            return {RoundCorners(outer), RoundCorners(Reversed(inner))};
        }
        case ShapeKind::HollowCirc:
            return {Circle(H, false), Circle(H - s.tw, true)};
    }
    return {};
}

AreaIntegrals Integrate(const Outline& outline) {
    AreaIntegrals a;
    for (const OutlineLoop& loop : outline) {
        for (std::size_t i = 0, n = loop.size(); i < n; ++i) {
            const OutlinePoint& p = loop[i];
            const OutlinePoint& q = loop[(i + 1) % n];
            // Twice the signed area of the triangle formed by the origin and this edge; the other
            // integrals weight the same c. The rectangle (0, 0), (2, 0), (2, 3), (0, 3) gives c =
            // 0, 6, 6, 0, so A = 6.
            const double c = p.y * q.z - q.y * p.z;
            a.A += c / 2.0;
            a.Sz += (p.y + q.y) * c / 6.0;
            a.Sy += (p.z + q.z) * c / 6.0;
            a.Izz += (p.y * p.y + p.y * q.y + q.y * q.y) * c / 12.0;
            a.Iyy += (p.z * p.z + p.z * q.z + q.z * q.z) * c / 12.0;
            a.Iyz += (p.y * q.z + 2.0 * p.y * p.z + 2.0 * q.y * q.z + q.y * p.z) * c / 24.0;
        }
    }
    return a;
}

namespace {

// The part of the outline on the side coordinate >= c (z when alongZ, else y). Clipping a
// loop against a half-plane may leave zero-width bridges along the cut; they add nothing to
// the integrals.
Outline Above(const Outline& outline, bool alongZ, double c) {
    const auto coord = [alongZ](const OutlinePoint& p) { return alongZ ? p.z : p.y; };
    Outline out;
    for (const OutlineLoop& loop : outline) {
        OutlineLoop clipped;
        for (std::size_t i = 0, n = loop.size(); i < n; ++i) {
            const OutlinePoint& p = loop[i];
            const OutlinePoint& q = loop[(i + 1) % n];
            const double dp = coord(p) - c, dq = coord(q) - c;
            if (dp >= 0.0) clipped.push_back(p);
            // The two ends lie on different sides here, so dp - dq cannot be zero. With dp = 3 and
            // dq = -1 the cut is at t = 0.75 of the edge.
            if ((dp >= 0.0) != (dq >= 0.0)) {
                const double t = dp / (dp - dq);
                clipped.push_back({p.y + t * (q.y - p.y), p.z + t * (q.z - p.z)});
            }
        }
        // Fewer than three points enclose no area.
        if (clipped.size() >= 3) out.push_back(std::move(clipped));
    }
    return out;
}

}  // namespace

double PlasticModulus(const Outline& outline, bool alongZ) {
    double lo = 1e300, hi = -1e300;
    for (const OutlineLoop& loop : outline)
        for (const OutlinePoint& p : loop) {
            lo = std::min(lo, alongZ ? p.z : p.y);
            hi = std::max(hi, alongZ ? p.z : p.y);
        }
    const AreaIntegrals all = Integrate(outline);
    // Also ends the call for an empty outline, whose lo and hi still hold their starting values.
    if (!(all.A > 0.0)) return 0.0;
    // The area above the cut shrinks as the cut rises, so bisection finds the halving axis: more
    // than half above means the cut is too low and lo moves up. A depth of 300 needs 39 halvings
    // to reach 1e-9; the count of 100 is just a ceiling.
    for (int k = 0; k < 100 && hi - lo > 1e-9; ++k) {
        const double mid = (lo + hi) / 2.0;
        (Integrate(Above(outline, alongZ, mid)).A > all.A / 2.0 ? lo : hi) = mid;
    }
    const double c = (lo + hi) / 2.0;
    const AreaIntegrals up = Integrate(Above(outline, alongZ, c));
    // The names cross over: Sy is the integral of z and Sz that of y, so a cut along z needs Sy.
    const double firstAll = alongZ ? all.Sy : all.Sz, firstUp = alongZ ? up.Sy : up.Sz;
    // upper half: ∫(x - c) dA; lower half: ∫(c - x) dA = c A_low - (S_all - S_up)
    const double upper = firstUp - c * up.A;
    const double lower = c * (all.A - up.A) - (firstAll - firstUp);
    // For a rectangle 2 wide and 10 deep, c is 0 and each half gives 2 · 5 · 2.5 = 25, so the
    // result is 50, equal to b h² / 4.
    return upper + lower;
}

}  // namespace kelf::zelo
