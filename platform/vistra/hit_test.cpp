/*
 * Measures a pixel or a label's box against one drawn object, using a shared set of small plane
 * geometry helpers. Both entry points switch on the object's kind and mostly turn its points into
 * pixels first, so tolerances and gaps mean the same at every zoom. Hits then asks NearChain for
 * strokes and Inside for areas, while PixelGap hands the same chains to ChainGap. An arc's sweep
 * and a colour field's triangles go the other way: there the pixel is taken back to drawing units.
 * Nothing is kept between calls.
 */
#include "platform/vistra/hit_test.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/vistra/text_box.h"

namespace vistra {

namespace {

double Distance(Pt a, Pt b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// Projects p onto the line through a and b and clamps the foot to the segment. With a = (0, 0), b
// = (4, 0), p = (5, 3), f is 20 / 16 = 1.25, clamped to 1, so the distance is taken to b: about
// 3.16. A segment of no length keeps f at 0 and measures to a.
double DistanceToSegment(Pt p, Pt a, Pt b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double len2 = dx * dx + dy * dy;
    double f = len2 > 0.0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0.0;
    f = std::clamp(f, 0.0, 1.0);
    return Distance(p, {a.x + f * dx, a.y + f * dy});
}

bool NearChain(Pt p, const std::vector<Pt>& pts, bool closed, double tol) {
    for (std::size_t i = 0; i + 1 < pts.size(); ++i)
        if (DistanceToSegment(p, pts[i], pts[i + 1]) <= tol) return true;
    // Two points have no separate closing segment: it would be the one already tested.
    if (closed && pts.size() > 2 && DistanceToSegment(p, pts.back(), pts.front()) <= tol) return true;
    // A lone point makes no segment, so it is tested as a dot; an empty chain is never near.
    return pts.size() == 1 && Distance(p, pts[0]) <= tol;
}

// Even-odd rule over every contour.
bool Inside(Pt p, const std::vector<std::vector<Pt>>& contours) {
    bool in = false;
    // An empty contour wraps j around, but its loop never runs. The y test passes only edges whose
    // ends differ in y, so the division cannot be by zero.
    for (const auto& c : contours)
        for (std::size_t i = 0, j = c.size() - 1; i < c.size(); j = i++)
            if ((c[i].y > p.y) != (c[j].y > p.y) &&
                p.x < (c[j].x - c[i].x) * (p.y - c[i].y) / (c[j].y - c[i].y) + c[i].x)
                in = !in;
    return in;
}

std::vector<Pt> ToPixels(const std::vector<Pt>& pts, const ViewTransform& view) {
    std::vector<Pt> out;
    out.reserve(pts.size());
    for (const Pt q : pts) out.push_back(view.ToPixel(q));
    return out;
}

// Angle of the point on the circle, counter-clockwise in drawing units from the x axis.
double AngleOf(Pt c, Pt p) {
    return std::atan2(p.y - c.y, p.x - c.x);
}

bool WithinSweep(double a, double from, double to) {
    const double tau = 2.0 * std::numbers::pi;
    // The second fmod brings negative angles into 0 to tau. From 350 to 10 degrees the sweep is
    // 20: an angle of 0 lies 10 past the start and is within, 180 lies 190 past it and is not.
    auto norm = [tau](double x) { return std::fmod(std::fmod(x, tau) + tau, tau); };
    return norm(a - from) <= norm(to - from);
}

// Counts only a proper crossing. Segments that merely touch or lie on one line give false here;
// SegmentGap's end point distances cover them.
bool Crosses(Pt a, Pt b, Pt c, Pt d) {
    const auto side = [](Pt p, Pt q, Pt r) { return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x); };
    const double d1 = side(c, d, a), d2 = side(c, d, b), d3 = side(a, b, c), d4 = side(a, b, d);
    return ((d1 > 0.0) != (d2 > 0.0)) && ((d3 > 0.0) != (d4 > 0.0)) && d1 != 0.0 && d2 != 0.0 && d3 != 0.0 &&
           d4 != 0.0;
}

double SegmentGap(Pt a, Pt b, Pt c, Pt d) {
    if (Crosses(a, b, c, d)) return 0.0;
    // Segments that do not cross are closest at an end of one of them, so four distances are
    // enough.
    return std::min({DistanceToSegment(a, c, d), DistanceToSegment(b, c, d), DistanceToSegment(c, a, b),
                     DistanceToSegment(d, a, b)});
}

// The gap between a chain of pixels (closed: its last point joined to the first) and the box.
double ChainGap(const std::vector<Pt>& chain, bool closed, const std::vector<Pt>& quad) {
    double gap = std::numeric_limits<double>::infinity();
    // Must come before the segment count below, where size() - 1 would wrap around for an empty
    // open chain.
    if (chain.empty()) return gap;
    // One point is enough: a chain that starts outside and enters the box has to cross its
    // outline, which gives 0 below.
    if (Inside(chain.front(), {quad})) return 0.0;
    if (chain.size() == 1) {
        for (std::size_t k = 0; k < 4; ++k)
            gap = std::min(gap, DistanceToSegment(chain[0], quad[k], quad[(k + 1) % 4]));
        return gap;
    }
    // Four points make three segments when open and four when closed; the modulo below joins the
    // last to the first.
    const std::size_t n = closed ? chain.size() : chain.size() - 1;
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t k = 0; k < 4; ++k)
            gap = std::min(gap,
                           SegmentGap(chain[i], chain[(i + 1) % chain.size()], quad[k], quad[(k + 1) % 4]));
    return gap;
}

}  // namespace

double PixelGap(const Object2D& o, const std::array<Pt, 4>& box, const ViewTransform& view) {
    const std::vector<Pt> quad(box.begin(), box.end());
    switch (o.kind) {
        case ObjectKind::Line:
        case ObjectKind::Polyline:
        case ObjectKind::Arrow:
            return ChainGap(ToPixels(o.Points(), view), false, quad);
        case ObjectKind::Dimension: {
            const DimensionLine line = MeasureDimension(o);
            return ChainGap(ToPixels({o.Points()[0], line.a, line.b, o.Points()[1]}, view), false, quad);
        }
        case ObjectKind::Polygon: {
            // A label inside a plate stands on the plate.
            std::vector<std::vector<Pt>> px;
            for (const auto& c : o.contours) px.push_back(ToPixels(c, view));
            // Any corner will do, since a box only partly on the plate meets an outline and gets 0
            // from ChainGap. A box within a hole counts as outside and is measured to the nearest
            // contour.
            if (Inside(quad[0], px)) return 0.0;
            double gap = std::numeric_limits<double>::infinity();
            for (const auto& c : px) gap = std::min(gap, ChainGap(c, true, quad));
            return gap;
        }
        case ObjectKind::Circle:
        case ObjectKind::Arc: {
            const Pt c = view.ToPixel(o.Points()[0]);
            const double r =
                (o.kind == ObjectKind::Circle ? o.radius : Distance(o.Points()[0], o.Points()[1])) *
                view.Scale();
            // A centre 30 pixels from the box with a radius of 12 leaves 18; a radius of 40
            // reaches the box and is held at 0.
            return std::max(0.0, ChainGap({c}, false, quad) - r);
        }
        case ObjectKind::Text:
        case ObjectKind::Field:
            break;
    }
    return std::numeric_limits<double>::infinity();
}

Hit Hits(const Object2D& o, Pt pixel, const ViewTransform& view, double tol) {
    // A filled figure stays one while it is shown highlighted in outline: the second click on a
    // selected plate lands on the plate.
    const bool fills = o.pen.Fills() || o.ShownPen().Fills();
    const auto edge = [](bool on) { return on ? Hit::Edge : Hit::None; };
    switch (o.kind) {
        case ObjectKind::Line:
        case ObjectKind::Polyline:
        case ObjectKind::Arrow:
            return edge(NearChain(pixel, ToPixels(o.Points(), view), false, tol));
        case ObjectKind::Dimension: {
            // The extension lines and the dimension line between them.
            const DimensionLine line = MeasureDimension(o);
            const std::vector<Pt> path{o.Points()[0], line.a, line.b, o.Points()[1]};
            return edge(NearChain(pixel, ToPixels(path, view), false, tol));
        }
        case ObjectKind::Polygon: {
            std::vector<std::vector<Pt>> px;
            for (const auto& c : o.contours) px.push_back(ToPixels(c, view));
            // Outlines go before the area, so a pixel close to a hole's rim is an edge hit on
            // either side of it.
            for (const auto& c : px)
                if (NearChain(pixel, c, true, tol)) return Hit::Edge;
            return fills && Inside(pixel, px) ? Hit::Area : Hit::None;
        }
        case ObjectKind::Circle: {
            const double r = o.radius * view.Scale();
            const double d = Distance(pixel, view.ToPixel(o.Points()[0]));
            // With r = 10 and tol = 3, distances from 7 to 13 hit the edge, and nearer ones the
            // area if filled. A radius of 0 leaves a dot that is hit within tol.
            if (std::abs(d - r) <= tol) return Hit::Edge;
            return fills && d <= r ? Hit::Area : Hit::None;
        }
        case ObjectKind::Arc: {
            const Pt c = o.Points()[0], s = o.Points()[1], e = o.Points()[2];
            const double r = Distance(c, s) * view.Scale();
            const double d = Distance(pixel, view.ToPixel(c));
            // Equal start and end mean a full turn. WithinSweep would see a sweep of 0 there and
            // accept just the start angle.
            const bool full = s.x == e.x && s.y == e.y;
            if (std::abs(d - r) <= tol &&
                (full || WithinSweep(AngleOf(c, view.ToDrawing(pixel)), AngleOf(c, s), AngleOf(c, e))))
                return Hit::Edge;
            return full && fills && d <= r ? Hit::Area : Hit::None;
        }
        case ObjectKind::Text: {
            // A label, leader included, covers the drawing but is none of it: only an area.
            const auto box = TextBox(o, view);
            const std::vector<Pt> quad(box.begin(), box.end());
            if (Inside(pixel, {quad}) || NearChain(pixel, quad, true, tol)) return Hit::Area;
            // More than one point in the first contour means the text has a leader; a single point
            // is just its anchor.
            const bool leader =
                o.contours[0].size() > 1 && NearChain(pixel, ToPixels(o.contours[0], view), false, tol);
            return leader ? Hit::Area : Hit::None;
        }
        case ObjectKind::Field: {
            const auto& t = o.field->triangles;
            const Pt q = view.ToDrawing(pixel);
            // Each triangle is three times (x, y, value), so the values at offsets 2, 5 and 8 are
            // skipped, as is an incomplete triangle at the end. Converting the one pixel saves
            // converting every vertex.
            for (std::size_t i = 0; i + 9 <= t.size(); i += 9) {
                const std::vector<std::vector<Pt>> tri{
                    {{t[i], t[i + 1]}, {t[i + 3], t[i + 4]}, {t[i + 6], t[i + 7]}}};
                if (Inside(q, tri)) return Hit::Area;
            }
            return Hit::None;
        }
    }
    return Hit::None;
}

}  // namespace vistra
