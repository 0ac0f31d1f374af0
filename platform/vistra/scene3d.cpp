/*
 * Turns flat arrays of floats into the lines, faces, arrows and labels of a 3D frame. Point and
 * Points check the input first; input that can't be drawn is dropped, usually with a count in
 * skipped_, and the caller gets no error. Colour, pen and text size are state set beforehand and
 * copied into each primitive, so changing them affects later calls only. Solid shapes go through
 * AddBody, which settles which way their faces point. Sections must be registered with
 * AddPolylineObject before DrawLoft can refer to them.
 */
#include "platform/vistra/scene3d.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "platform/vistra/color.h"
#include "platform/vistra/field_bands.h"
#include "platform/vistra/picture_file.h"
#include "platform/vistra/render3d.h"

namespace vistra {

namespace {

// Corners per round section, one every 15 degrees. Caps and side faces are built from the same
// rings, so their corners meet exactly.
constexpr int kRoundSegments = 24;

// A frame of two directions perpendicular to `axis`: the first horizontal, the second turned so that a
// section's y shows up (towards -z) for a horizontal axis.
void SectionFrame(V3 axis, V3& lx, V3& ly) {
    // For axis (1, 0, 0) this gives lx = (0, -1, 0), and ly below becomes (0, 0, 1).
    lx = Normalised(Cross(axis, V3{0, 0, 1}));
    // A vertical axis is parallel to z and its cross product vanishes, so x stands in as the
    // horizontal direction.
    if (Length(lx) == 0.0) lx = {1, 0, 0};
    // The section's second coordinate runs along +z (downward) for a horizontal axis, as the slab's
    // sections are given.
    ly = Normalised(Cross(lx, axis));
}

// The plain mean of the corners, not weighted by area or edge length. A corner listed twice pulls
// the result towards itself.
V3 Centroid(const std::vector<V3>& pts) {
    V3 c;
    for (const V3 p : pts) c = c + p;
    return pts.empty() ? c : c * (1.0 / static_cast<double>(pts.size()));
}

}  // namespace

// Counts a rejected point itself, so callers just return on false. Values beyond the third are
// ignored. `out` may already hold the non-finite values when false comes back and must not be used
// then.
bool Scene3D::Point(std::span<const float> xyz, V3& out) {
    if (xyz.size() < 3) {
        ++skipped_;
        return false;
    }
    out = {xyz[0], xyz[1], xyz[2]};
    if (!IsFinite(out)) {
        ++skipped_;
        return false;
    }
    return true;
}

// All or nothing: one non-finite coordinate empties `out` and counts a single skip for the whole
// list. An incomplete triple at the end is ignored, so 7 floats give 2 points. Success doesn't
// mean there are enough points for a shape; callers check the size themselves.
bool Scene3D::Points(std::span<const float> xyz, std::vector<V3>& out) {
    out.clear();
    for (std::size_t i = 0; i + 3 <= xyz.size(); i += 3) {
        const V3 p{xyz[i], xyz[i + 1], xyz[i + 2]};
        if (!IsFinite(p)) {
            ++skipped_;
            out.clear();
            return false;
        }
        out.push_back(p);
    }
    return true;
}

// The new frame starts without primitives, but pen, colours, font, titles and sections carry over.
// The explicit reset is needed because a moved-from frame has no guaranteed content. Committing
// with nothing drawn shows an empty frame.
void Scene3D::CommitFrame() {
    shown_ = std::move(drawing_);
    drawing_ = {};
    committed_ = true;
    ++commits_;
}

void Scene3D::DrawPolyline(std::span<const float> xyz) {
    std::vector<V3> pts;
    if (!Points(xyz, pts)) return;
    if (pts.size() < 2) {
        ++skipped_;
        return;
    }
    drawing_.lines.push_back({std::move(pts), lineColour_, lineWidth_, lineStyle_});
}

// The face is pushed with its last flag false, as a loose polygon with its corners in the order
// given; AddBody passes true for the faces of closed bodies.
void Scene3D::DrawPolygon(std::span<const float> xyz, bool) {
    std::vector<V3> pts;
    if (!Points(xyz, pts)) return;
    if (pts.size() < 3) {
        ++skipped_;
        return;
    }
    drawing_.faces.push_back({{std::move(pts)}, colour_, false});
}

// `counts` cuts the vertex list into consecutive contours, the first being the outer one. With
// counts {4, 2, 3} and 9 vertices, the outline takes points 0 to 3, the two-point hole is dropped,
// and the last hole takes points 6 to 8.
void Scene3D::DrawPolygonWithHoles(std::span<const std::int32_t> counts, std::span<const float> vertices,
                                   bool) {
    std::vector<V3> all;
    if (!Points(vertices, all)) return;
    Face3D face{{}, colour_, false};
    std::size_t at = 0;
    for (const std::int32_t c : counts) {
        // A negative count or one that runs past the vertices ends the reading, since later
        // contours could no longer be located. Contours read before it are still drawn.
        if (c < 0 || at + static_cast<std::size_t>(c) > all.size()) break;
        std::vector<V3> contour(all.begin() + static_cast<std::ptrdiff_t>(at),
                                all.begin() + static_cast<std::ptrdiff_t>(at + static_cast<std::size_t>(c)));
        // Advances even when the contour is dropped below, otherwise the next one would start at
        // the wrong vertex.
        at += static_cast<std::size_t>(c);
        if (contour.size() >= 3)
            face.contours.push_back(std::move(contour));
        else if (face.contours.empty())
            break;
    }
    if (face.contours.empty()) {
        ++skipped_;
        return;
    }
    drawing_.faces.push_back(std::move(face));
}

// Callers may list each face's corners in either direction, because the winding is settled here.
// The test takes the mean of all corners as a point inside the body, as it is for a convex one.
void Scene3D::AddBody(std::vector<std::vector<V3>> faces) {
    std::vector<V3> all;
    for (const auto& f : faces) all.insert(all.end(), f.begin(), f.end());
    const V3 centre = Centroid(all);
    for (auto& f : faces) {
        if (f.size() < 3) continue;
        // Newell normal; the face is turned so that it points away from the body's centre.
        V3 n;
        for (std::size_t i = 0; i < f.size(); ++i) {
            const V3 a = f[i], b = f[(i + 1) % f.size()];
            n = n + V3{(a.y - b.y) * (a.z + b.z), (a.z - b.z) * (a.x + b.x), (a.x - b.x) * (a.y + b.y)};
        }
        // Only the sign matters, so n stays unnormalised. In a unit cube, the face at z = 0 listed
        // as in DrawBox has n = (0, 0, 2) and lies at (0, 0, -0.5) from the centre; the product is
        // -1 and the face is reversed. The face at z = 1 gives +1 and stays.
        if (Dot(n, Centroid(f) - centre) < 0.0) std::reverse(f.begin(), f.end());
        drawing_.faces.push_back({{std::move(f)}, colour_, true});
    }
}

// Takes two opposite corners in any order. The size is checked first because first() and subspan()
// require the elements to exist.
void Scene3D::DrawBox(std::span<const float> corners, bool, bool) {
    if (corners.size() < 6) {
        ++skipped_;
        return;
    }
    V3 a, b;
    if (!Point(corners.first(3), a) || !Point(corners.subspan(3, 3), b)) return;
    const double x[2] = {std::min(a.x, b.x), std::max(a.x, b.x)};
    const double y[2] = {std::min(a.y, b.y), std::max(a.y, b.y)};
    const double z[2] = {std::min(a.z, b.z), std::max(a.z, b.z)};
    auto P = [&](int i, int j, int k) { return V3{x[i], y[j], z[k]}; };
    AddBody({{P(0, 0, 0), P(1, 0, 0), P(1, 1, 0), P(0, 1, 0)},
             {P(0, 0, 1), P(1, 0, 1), P(1, 1, 1), P(0, 1, 1)},
             {P(0, 0, 0), P(1, 0, 0), P(1, 0, 1), P(0, 0, 1)},
             {P(0, 1, 0), P(1, 1, 0), P(1, 1, 1), P(0, 1, 1)},
             {P(0, 0, 0), P(0, 1, 0), P(0, 1, 1), P(0, 0, 1)},
             {P(1, 0, 0), P(1, 1, 0), P(1, 1, 1), P(1, 0, 1)}});
}

// Handles start at 1, which leaves 0 for failure and the sign free for DrawLoft's edges-only
// request. Size plus one stays unique only as long as sections are never erased.
std::int32_t Scene3D::AddPolylineObject(std::span<const float> xyz) {
    std::vector<V3> pts;
    if (!Points(xyz, pts)) return 0;
    // A closing point equal to the first is dropped, so a square given with 5 points is kept as 4
    // corners. DrawLoft closes the ring itself and would otherwise get a side of zero width.
    if (pts.size() > 1 && Length(pts.front() - pts.back()) == 0.0) pts.pop_back();
    if (pts.size() < 3) return 0;
    const std::int32_t handle = static_cast<std::int32_t>(sections_.size()) + 1;
    sections_[handle] = std::move(pts);
    return handle;
}

void Scene3D::DrawLoft(std::span<const float> p1, std::span<const float> p2, std::int32_t section1,
                       std::int32_t section2, float) {
    V3 a, b;
    if (!Point(p1, a) || !Point(p2, b)) return;
    // A negative handle asks for the body's edges only.
    const bool umriss = section1 < 0 || section2 < 0;
    // The sign only selects the drawing mode: -2 finds section 2. Handle 0, the failure result of
    // AddPolylineObject, is never found and ends as a skip.
    const auto s1 = sections_.find(std::abs(section1)), s2 = sections_.find(std::abs(section2));
    const V3 axis = Normalised(b - a);
    if (s1 == sections_.end() || s2 == sections_.end() || Length(axis) == 0.0) {
        ++skipped_;
        return;
    }
    V3 lx, ly;
    SectionFrame(axis, lx, ly);
    // Corners are joined index by index, so surplus corners of the longer section are left out.
    // Stored sections have at least 3 corners, so the rings are never empty. Only a section's x
    // and y are used.
    const std::size_t n = std::min(s1->second.size(), s2->second.size());
    std::vector<V3> ring1, ring2;
    for (std::size_t i = 0; i < n; ++i) {
        ring1.push_back(a + lx * s1->second[i].x + ly * s1->second[i].y);
        ring2.push_back(b + lx * s2->second[i].x + ly * s2->second[i].y);
    }
    if (umriss) {
        for (const std::vector<V3>* ring : {&ring1, &ring2}) {
            std::vector<V3> zu = *ring;
            zu.push_back(ring->front());
            drawing_.lines.push_back({std::move(zu), lineColour_, lineWidth_, lineStyle_});
        }
        for (std::size_t i = 0; i < n; ++i)
            drawing_.lines.push_back({{ring1[i], ring2[i]}, lineColour_, lineWidth_, lineStyle_});
        return;
    }
    std::vector<std::vector<V3>> faces{ring1, ring2};
    for (std::size_t i = 0; i < n; ++i) {
        // Wraps round to the first corner: with n = 4 the last side joins corners 3 and 0.
        const std::size_t j = (i + 1) % n;
        faces.push_back({ring1[i], ring1[j], ring2[j], ring2[i]});
    }
    AddBody(std::move(faces));
}

// A frustum between two centres; the sign of a radius is ignored. With a radius of 0 that ring
// shrinks to a point and gets no cap, which makes a cone.
void Scene3D::DrawCylinder(std::span<const float> p1, std::span<const float> p2, float r1, float r2) {
    V3 a, b;
    if (!Point(p1, a) || !Point(p2, b) || !std::isfinite(r1) || !std::isfinite(r2)) return;
    const V3 axis = Normalised(b - a);
    if (Length(axis) == 0.0) {
        ++skipped_;
        return;
    }
    V3 lx, ly;
    SectionFrame(axis, lx, ly);
    std::vector<V3> ring1, ring2;
    for (int i = 0; i < kRoundSegments; ++i) {
        const double t = 2.0 * std::numbers::pi * i / kRoundSegments;
        const V3 d = lx * std::cos(t) + ly * std::sin(t);
        ring1.push_back(a + d * std::abs(r1));
        ring2.push_back(b + d * std::abs(r2));
    }
    std::vector<std::vector<V3>> faces;
    if (r1 != 0.0f) faces.push_back(ring1);
    if (r2 != 0.0f) faces.push_back(ring2);
    for (int i = 0; i < kRoundSegments; ++i) {
        const int j = (i + 1) % kRoundSegments;
        faces.push_back({ring1[i], ring1[j], ring2[j], ring2[i]});
    }
    // A cone's tip gives degenerate side faces with two equal corners: still three distinct ones.
    AddBody(std::move(faces));
}

// The minimum of 1 keeps the picture size used by SaveAsFile positive, even for a collapsed
// window.
void Scene3D::SetClientArea(int, int, int cx, int cy) {
    clientWidth_ = std::max(cx, 1);
    clientHeight_ = std::max(cy, 1);
}

// The arrow ends at `tip`, and its tail lies `length` back against the direction. Tip (0, 0, 0),
// direction (0, 0, 5) and length 2 put the tail at (0, 0, -2). A negative length moves the tail to
// the other side and so turns the arrow round.
void Scene3D::AddArrow(V3 tip, V3 direction, double length, double headSize) {
    const V3 d = Normalised(direction);
    if (Length(d) == 0.0 || !std::isfinite(length)) {
        ++skipped_;
        return;
    }
    drawing_.arrows.push_back({tip - d * length, tip, std::abs(headSize), colour_});
}

// A positive text height takes precedence, and the point size is then passed as 0, so a label
// carries only one of the two sizes.
void Scene3D::AddLabel(V3 at, const std::string& text, bool aussen) {
    if (text.empty()) return;
    drawing_.labels.push_back({at, text, colour_, textHeight_ > 0.0 ? 0.0 : pointSize_, textHeight_, aussen});
}

void Scene3D::DrawLoadArrow(std::span<const float> point, std::span<const float> direction, float headSize,
                            float length, const std::string& text) {
    V3 p, d;
    if (!Point(point, p) || !Point(direction, d)) return;
    AddArrow(p, d, length, headSize);
    AddLabel(p - Normalised(d) * length, text);
}

void Scene3D::DrawLineLoad(std::span<const float> start, std::span<const float> end,
                           std::span<const float> direction, float headSize, float length1, float length2,
                           std::int32_t nArrows, const std::string& text1, const std::string& text2) {
    V3 a, b, d;
    if (!Point(start, a) || !Point(end, b) || !Point(direction, d)) return;
    const V3 u = Normalised(d);
    if (Length(u) == 0.0 || !std::isfinite(length1) || !std::isfinite(length2)) {
        ++skipped_;
        return;
    }
    // At least 2 arrows keep the divisor n - 1 below from being zero; the upper limit bounds the
    // work for a wild count.
    const int n = std::clamp(nArrows, 2, 1000);
    std::vector<V3> tails;
    for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / (n - 1);
        const V3 tip = a + (b - a) * t;
        // Lengths run linearly from start to end: 1 and 3 with three arrows give 1, 2 and 3.
        const double len = length1 + (length2 - length1) * t;
        // A zero length gets no arrow, but its tail is still recorded, so the outline runs down to
        // the loaded line there.
        if (len != 0.0) AddArrow(tip, u, len, headSize);
        tails.push_back(tip - u * len);
    }
    drawing_.lines.push_back({tails, colour_, 1.0, 0});
    AddLabel(tails.front(), text1);
    AddLabel(tails.back(), text2);
}

void Scene3D::DrawAreaLoad(std::span<const float> points, std::span<const float> direction, float headSize,
                           std::span<const float> lengths, const std::string& text) {
    std::vector<V3> pts;
    V3 d;
    if (!Points(points, pts) || !Point(direction, d)) return;
    const V3 u = Normalised(d);
    if (pts.size() < 3 || lengths.size() < pts.size() || Length(u) == 0.0) {
        ++skipped_;
        return;
    }
    std::vector<V3> tails;
    for (std::size_t i = 0; i < pts.size(); ++i) {
        // A non-finite length counts as 0, so one bad value flattens that corner instead of losing
        // the whole load.
        const double len = std::isfinite(lengths[i]) ? lengths[i] : 0.0;
        if (len != 0.0) AddArrow(pts[i], u, len, headSize);
        tails.push_back(pts[i] - u * len);
    }
    tails.push_back(tails.front());
    // The repeated closing point is left out, as it would pull the text towards the first corner.
    // This has to come before `tails` is moved away.
    AddLabel(Centroid({tails.begin(), tails.end() - 1}), text);
    drawing_.lines.push_back({std::move(tails), colour_, 1.0, 0});
}

// This colour goes to faces, arrows, labels, load outlines, dimensions and symbols; polylines and
// loft edges take theirs from SetLineStyle. A size of 0 or less falls back to 9, and an unusable
// text height becomes 0, which makes AddLabel use the point size.
void Scene3D::SetColorAndFont(std::int32_t colour, bool, const std::string&, int fontSize, float textHeight) {
    colour_ = colour;
    pointSize_ = fontSize > 0 ? fontSize : 9.0;
    textHeight_ = std::isfinite(textHeight) && textHeight > 0.0f ? textHeight : 0.0;
}

void Scene3D::DrawText(std::span<const float> point, const std::string& text) {
    V3 p;
    if (Point(point, p)) AddLabel(p, text);
}

void Scene3D::DrawLabel(std::span<const float> point, const std::string& text, bool aussen) {
    V3 p;
    if (Point(point, p)) AddLabel(p, text, aussen);
}

// p1 and p2 are joined to p3 and p4, the ends of the dimension line, and the text stands at that
// line's middle. The distance is not computed; the text is shown as given.
void Scene3D::DrawDimension(std::span<const float> p1, std::span<const float> p2, std::span<const float> p3,
                            std::span<const float> p4, const std::string& text) {
    V3 a, b, c, d;
    if (!Point(p1, a) || !Point(p2, b) || !Point(p3, c) || !Point(p4, d)) return;
    drawing_.lines.push_back({{a, c}, colour_, 1.0, 0});
    drawing_.lines.push_back({{b, d}, colour_, 1.0, 0});
    drawing_.lines.push_back({{c, d}, colour_, 1.0, 0});
    AddLabel((c + d) * 0.5, text);
}

void Scene3D::SetLineStyle(std::int32_t colour, bool, int style, float width) {
    lineColour_ = colour;
    lineStyle_ = style;
    lineWidth_ = std::isfinite(width) && width > 0.0f ? width : 1.0;
}

void Scene3D::SetTitle(int line, const std::string& text) {
    // An empty text takes the line away, with the room it kept above the picture.
    if (text.empty())
        titles_.erase(line);
    else
        titles_[line] = text;
}

// Only the z part of dir1 and the x and y parts of dir2 are read, and their signs choose the look.
// With size 1 at the origin, the pyramid's base is a unit square at z = 1 and the bars run from -1
// to 1 at z = 1.2, just beyond the base.
void Scene3D::DrawVectorSymbol(std::span<const float> point, std::span<const float> dir1,
                               std::span<const float> dir2, float size, bool) {
    V3 p, d1, d2;
    if (!Point(point, p) || !Point(dir1, d1) || !Point(dir2, d2) || !std::isfinite(size)) return;
    const double s = std::abs(size);
    // Vertical condition: a pyramid under the point (+z is down), its tip at the point; a spring is
    // drawn as an outline only.
    if (d1.z != 0.0) {
        const V3 b0{p.x - s / 2, p.y - s / 2, p.z + s}, b1{p.x + s / 2, p.y - s / 2, p.z + s},
            b2{p.x + s / 2, p.y + s / 2, p.z + s}, b3{p.x - s / 2, p.y + s / 2, p.z + s};
        // Negative gives the solid body, positive the outline. The outline is one continuous
        // stroke that returns through the tip to reach all eight edges, so two of them are traced
        // twice.
        if (d1.z < 0.0)
            AddBody({{b0, b1, b2, b3}, {p, b0, b1}, {p, b1, b2}, {p, b2, b3}, {p, b3, b0}});
        else
            drawing_.lines.push_back({{b0, b1, b2, b3, b0, p, b1, p, b2, p, b3}, colour_, 1.0, 0});
    }
    // Rotational conditions: a bar across the axis they hold (rx about x, ry about y).
    const double z = p.z + s * 1.2;
    // A negative value draws the bar with width 2.5, a positive one with width 1; zero draws none.
    if (d2.x != 0.0)
        drawing_.lines.push_back({{{p.x - s, p.y, z}, {p.x + s, p.y, z}}, colour_, d2.x < 0 ? 2.5 : 1.0, 0});
    if (d2.y != 0.0)
        drawing_.lines.push_back({{{p.x, p.y - s, z}, {p.x, p.y + s, z}}, colour_, d2.y < 0 ? 2.5 : 1.0, 0});
}

void Scene3D::ShowAxes(bool x, bool y, bool z) {
    axes_ = x || y || z;
}

// Each triangle is 12 floats, three corners of x, y, z and value. Floats left over after the last
// full triangle are ignored.
void Scene3D::DrawIsoAreas(std::span<const float> points, float vMin, float vMax, std::int32_t nColours,
                           std::int32_t grey) {
    double lo = vMin, hi = vMax;
    // If either limit is not finite, both are replaced by the range of the finite values: 2, NaN
    // and 8 give 2 to 8. With no finite value at all, lo stays above hi and the range becomes 0 to
    // 0.
    if (!std::isfinite(lo) || !std::isfinite(hi)) {
        lo = INFINITY, hi = -INFINITY;
        for (std::size_t i = 3; i < points.size(); i += 4)
            if (std::isfinite(points[i]))
                lo = std::min(lo, static_cast<double>(points[i])),
                hi = std::max(hi, static_cast<double>(points[i]));
        if (lo > hi) lo = hi = 0.0;
    }
    for (std::size_t i = 0; i + 12 <= points.size(); i += 12) {
        double t[12];
        bool finite = true;
        for (std::size_t k = 0; k < 12; ++k) {
            t[k] = points[i + k];
            finite = finite && std::isfinite(t[k]);
        }
        if (!finite) {
            ++skipped_;
            continue;
        }
        // One triangle can yield several faces, one for each piece handed to the callback. The
        // corners are copied so that the face owns them.
        SplitIntoBands3D(std::span<const double, 12>(t, 12), lo, hi, nColours,
                         [&](int band, std::span<const V3> poly) {
                             drawing_.faces.push_back({{std::vector<V3>(poly.begin(), poly.end())},
                                                       BandColour(band, std::max(nColours, 1), grey != 0),
                                                       false});
                         });
    }
}

// The bytes are kept even if they can't be read as a camera; the default camera is then used for
// drawing, while GetView still returns the block unchanged.
void Scene3D::SetView(std::span<const std::uint8_t, 60> view) {
    std::copy(view.begin(), view.end(), stored_.begin());
    viewChanged_ = false;
    camera_ = ReadViewBlock(view).value_or(DefaultCamera());
}

ViewBlock Scene3D::GetView() const {
    return viewChanged_ ? WriteViewBlock(camera_) : stored_;
}

// From here on the stored block no longer counts, until SetView brings a new one.
void Scene3D::SetCamera(const Camera& camera) {
    camera_ = camera;
    viewChanged_ = true;
}

Status Scene3D::SaveAsFile(const std::string& path) {
    PictureOptions options;
    options.width = clientWidth_;
    options.height = clientHeight_;
    return SavePicture(path, options);
}

// The drawing callback holds `options` and this scene by reference, so it must not be kept beyond
// this call.
Status Scene3D::SavePicture(const std::string& path, const PictureOptions& options) const {
    return WritePictureFile(
        path, options.width, options.height, options.dpi,
        [&](cairo_t* cr) { Render3D(*this, cr, options.width, options.height, options.fontScale); },
        options.compact);
}

}  // namespace vistra
