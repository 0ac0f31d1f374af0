#include "platform/vistra/render3d.h"

#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/vistra/color.h"
#include "platform/vistra/label_layout.h"
#include "platform/vistra/projection.h"
#include "platform/vistra/scene3d.h"
#include "platform/vistra/text_box.h"
#include "platform/vistra/text_metrics.h"

namespace vistra {

namespace {

struct Item {
    double depth;
    int kind;  // 0 face, 1 line, 2 arrow
    std::size_t index;
    bool under;  // structure under a result surface: painted before the surface, whatever its depth
};

bool Under(std::int32_t colour) {
    return (colour & kUnderSurfaceFlag) != 0;
}

V3 Newell(const std::vector<V3>& f) {
    V3 n;
    for (std::size_t i = 0; i < f.size(); ++i) {
        const V3 a = f[i], b = f[(i + 1) % f.size()];
        n = n + V3{(a.y - b.y) * (a.z + b.z), (a.z - b.z) * (a.x + b.x), (a.x - b.x) * (a.y + b.y)};
    }
    return Normalised(n);
}

V3 Mean(const std::vector<V3>& pts) {
    V3 c;
    for (const V3 p : pts) c = c + p;
    return pts.empty() ? c : c * (1.0 / static_cast<double>(pts.size()));
}

Box3 BoundsOf(const Frame3D& f) {
    Box3 b;
    for (const auto& face : f.faces)
        for (const auto& c : face.contours)
            for (const V3 p : c) b.Add(p);
    for (const auto& l : f.lines)
        for (const V3 p : l.points) b.Add(p);
    for (const auto& a : f.arrows) b.Add(a.tail), b.Add(a.tip);
    for (const auto& l : f.labels) b.Add(l.at);
    return b;
}

void DrawFace(cairo_t* cr, const Face3D& face, const Projection& proj, V3 light) {
    const V3 n = Newell(face.contours[0]);
    const double lambert = std::abs(Dot(n, light));
    const double shade = 0.45 + 0.55 * lambert;
    const Rgb c = ToRgb(face.colour);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    for (const auto& contour : face.contours) {
        for (std::size_t i = 0; i < contour.size(); ++i) {
            const Pt p = proj.ToPixel(contour[i]);
            if (i == 0)
                cairo_move_to(cr, p.x, p.y);
            else
                cairo_line_to(cr, p.x, p.y);
        }
        cairo_close_path(cr);
    }
    cairo_set_source_rgb(cr, c.r * shade, c.g * shade, c.b * shade);
    // A hairline of the face's own colour closes the seams between neighbouring faces.
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 0.5);
    cairo_stroke(cr);
}

// The shaded faces of a picture written straight into its pixels, in the painter's order: each face's
// pixels (those whose centre lies inside it, even-odd over its contours) take its shaded colour.
// Neighbouring faces share their edges exactly, so no seam opens between them, as cairo's fills needed
// a hairline for. A result surface of a large slab has a hundred thousand faces, each of which cost cairo
// a fill and a stroke: most of a large report's time. Only for an opaque image surface; SVG and PDF keep
// cairo's faces.
class Pixelflaechen {
public:
    explicit Pixelflaechen(cairo_t* cr) : cr_(cr) {
        cairo_surface_t* t = cairo_get_group_target(cr);
        if (cairo_surface_get_type(t) != CAIRO_SURFACE_TYPE_IMAGE) return;
        const cairo_format_t f = cairo_image_surface_get_format(t);
        if (f != CAIRO_FORMAT_RGB24 && f != CAIRO_FORMAT_ARGB32) return;
        double dx = 0.0, dy = 0.0;
        cairo_surface_get_device_offset(t, &dx, &dy);
        if (dx != 0.0 || dy != 0.0) return;
        ziel_ = t;
        breite_ = cairo_image_surface_get_width(t);
        hoehe_ = cairo_image_surface_get_height(t);
        stride_ = cairo_image_surface_get_stride(t);
    }
    bool Moeglich() const { return ziel_ != nullptr; }

    void Fuelle(const Face3D& face, const Projection& proj, std::uint32_t farbe) {
        if (!offen_) {
            cairo_surface_flush(ziel_);  // cairo's drawing so far is in the pixels
            cairo_get_matrix(cr_, &ctm_);
            daten_ = cairo_image_surface_get_data(ziel_);
            offen_ = true;
        }
        kanten_.clear();
        double ymin = hoehe_, ymax = 0.0;
        for (const auto& contour : face.contours) {
            const std::size_t n = contour.size();
            if (n < 3) continue;
            punkte_.resize(n);
            for (std::size_t i = 0; i < n; ++i) {
                Pt p = proj.ToPixel(contour[i]);
                cairo_matrix_transform_point(&ctm_, &p.x, &p.y);
                if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
                punkte_[i] = p;
            }
            for (std::size_t i = 0; i < n; ++i) {
                Pt a = punkte_[i], b = punkte_[(i + 1) % n];
                if (a.y == b.y) continue;
                if (a.y > b.y) std::swap(a, b);  // the same edge gives the same crossings in both faces
                kanten_.push_back({a, b});
                ymin = std::min(ymin, a.y), ymax = std::max(ymax, b.y);
            }
        }
        if (kanten_.empty()) return;
        // Rows whose pixel centre y + 0.5 lies in [ymin, ymax).
        const int y0 = std::max(0, static_cast<int>(std::ceil(ymin - 0.5)));
        const int y1 = std::min(hoehe_ - 1, static_cast<int>(std::ceil(ymax - 0.5)) - 1);
        for (int y = y0; y <= y1; ++y) {
            const double yc = y + 0.5;
            schnitte_.clear();
            for (const auto& [a, b] : kanten_)
                if (a.y <= yc && yc < b.y) schnitte_.push_back(a.x + (yc - a.y) * (b.x - a.x) / (b.y - a.y));
            std::sort(schnitte_.begin(), schnitte_.end());
            auto* zeile = reinterpret_cast<std::uint32_t*>(daten_ + static_cast<std::size_t>(y) * stride_);
            for (std::size_t k = 0; k + 1 < schnitte_.size(); k += 2) {
                // Pixels whose centre x + 0.5 lies in [left, right).
                const int x0 = std::max(0, static_cast<int>(std::ceil(schnitte_[k] - 0.5)));
                const int x1 = std::min(breite_, static_cast<int>(std::ceil(schnitte_[k + 1] - 0.5)));
                for (int x = x0; x < x1; ++x) zeile[x] = farbe;
            }
        }
    }

    // Before cairo draws again.
    void Schliesse() {
        if (!offen_) return;
        cairo_surface_mark_dirty(ziel_);
        offen_ = false;
    }

private:
    cairo_t* cr_;
    cairo_surface_t* ziel_ = nullptr;
    int breite_ = 0, hoehe_ = 0, stride_ = 0;
    bool offen_ = false;
    cairo_matrix_t ctm_{};
    unsigned char* daten_ = nullptr;
    std::vector<std::pair<Pt, Pt>> kanten_;
    std::vector<Pt> punkte_;
    std::vector<double> schnitte_;
};

// The colour cairo gives a pixel filled with (r, g, b) from 0 to 1: through 16 bits per channel.
std::uint32_t Pixelfarbe(double r, double g, double b) {
    const auto kanal = [](double v) {
        const double k = std::clamp(v, 0.0, 1.0);
        return static_cast<std::uint32_t>(static_cast<std::uint16_t>(k * 65535.0 + 0.5) >> 8);
    };
    return 0xFF000000u | (kanal(r) << 16) | (kanal(g) << 8) | kanal(b);
}

void DrawLine(cairo_t* cr, const Line3D& line, const Projection& proj) {
    static constexpr double kDash[] = {5.0, 3.0};
    const Rgb c = ToRgb(line.colour);
    cairo_set_source_rgb(cr, c.r, c.g, c.b);
    cairo_set_line_width(cr, line.width);
    if (line.style == 1 || line.style == 3 || line.style == 4)
        cairo_set_dash(cr, kDash, 2, 0.0);
    else
        cairo_set_dash(cr, nullptr, 0, 0.0);
    for (std::size_t i = 0; i < line.points.size(); ++i) {
        const Pt p = proj.ToPixel(line.points[i]);
        if (i == 0)
            cairo_move_to(cr, p.x, p.y);
        else
            cairo_line_to(cr, p.x, p.y);
    }
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0.0);
}

void DrawArrow(cairo_t* cr, const Arrow3D& a, const Projection& proj, double pixelsPerUnit) {
    const Rgb c = ToRgb(a.colour);
    cairo_set_source_rgb(cr, c.r, c.g, c.b);
    cairo_set_line_width(cr, 1.0);
    const Pt t = proj.ToPixel(a.tail), h = proj.ToPixel(a.tip);
    cairo_move_to(cr, t.x, t.y);
    cairo_line_to(cr, h.x, h.y);
    cairo_stroke(cr);
    const double len = std::hypot(h.x - t.x, h.y - t.y);
    if (len == 0.0) return;
    const double head = std::min(std::max(a.headSize * pixelsPerUnit, 4.0), len);
    const double ux = (h.x - t.x) / len, uy = (h.y - t.y) / len, w = 0.35 * head;
    cairo_move_to(cr, h.x, h.y);
    cairo_line_to(cr, h.x - ux * head - uy * w, h.y - uy * head + ux * w);
    cairo_line_to(cr, h.x - ux * head + uy * w, h.y - uy * head - ux * w);
    cairo_close_path(cr);
    cairo_fill(cr);
}

constexpr double kAxisOrigin = 40.0;  // pixels from the lower left corner
constexpr double kAxisArm = 25.0;

// Where the axis cross lies in the picture: within the arms' reach (and their labels') around its
// origin, whatever the camera.
Box AxisCrossBox(double height) {
    const double r = 1.2 * kAxisArm + 12.0;
    return {kAxisOrigin - r, height - kAxisOrigin - r, kAxisOrigin + r, height - kAxisOrigin + r};
}

void DrawAxisCross(cairo_t* cr, const Projection& proj, double height) {
    const Pt origin{kAxisOrigin, height - kAxisOrigin};
    const Pt o = proj.ToPixel({0, 0, 0});
    struct {
        V3 dir;
        const char* label;
    } axes[] = {{{1, 0, 0}, "X"}, {{0, 1, 0}, "Y"}, {{0, 0, 1}, "Z"}};
    cairo_set_source_rgb(cr, 0.0, 0.0, 0.0);
    cairo_set_line_width(cr, 1.0);
    for (const auto& axis : axes) {
        const Pt p = proj.ToPixel(axis.dir);
        double dx = p.x - o.x, dy = p.y - o.y;
        const double len = std::hypot(dx, dy);
        if (len < 1e-9) continue;
        dx = dx / len * kAxisArm, dy = dy / len * kAxisArm;
        cairo_move_to(cr, origin.x, origin.y);
        cairo_line_to(cr, origin.x + dx, origin.y + dy);
        cairo_stroke(cr);
        cairo_move_to(cr, origin.x + dx * 1.2 - 3.0, origin.y + dy * 1.2 + 5.0);
        ShowText(cr, axis.label, PointsToPixels(8.0), 0.0);
    }
}

}  // namespace

bool FaceShown(const Face3D& f, const Projection& proj) {
    return !f.body || Dot(Newell(f.contours[0]), proj.TowardsViewer(Mean(f.contours[0]))) > 0.0;
}

namespace {

// Where the drawing goes in the picture and where each label's text begins (its lower left corner,
// in the drawing's pixels before the fit).
struct Anordnung {
    double pixelsPerUnit = 1.0;
    double titleBottom = 0.0;
    double fit = 1.0, shiftX = 0.0, shiftY = 0.0;
    std::vector<Pt> textOrte;
    std::vector<double> groessen;
    std::vector<Box> boxen;            // the placed labels' boxes in the drawing's pixels
    std::vector<Pt> anker;             // the labels' anchors in the same pixels
    std::vector<LabelLeader> leaders;  // of the labels moved further than a line, in the same pixels
};

// A title line's letter size: the picture's 10 pt, smaller where a long title would run past the right
// edge of a narrow picture (the preview beside the input), but on a screen never below its smallest text
// (the dialogs' font): a title of a few pixels is not read. A title that does not fit at that size breaks
// at its blanks onto further lines instead, so that none is ever cut.
double TitleSize(const std::string& text, double width, double fontScale) {
    const double size = std::max(PointsToPixels(10.0) / std::max(fontScale, 1e-6), MinimumTextPixels());
    const double w = MeasureText(text, size).width,
                 room = width - 24.0;  // 8 px before it, and room for the ink past the measure
    return w > room && room > 0.0 ? std::max(size * room / w, MinimumTextPixels()) : size;
}

}  // namespace

std::vector<PlacedTitle3D> PlacedTitles3D(const Scene3D& scene, double width, double fontScale) {
    std::vector<PlacedTitle3D> zeilen;
    const double room = width - 24.0;
    double y = 6.0;
    const auto setze = [&](const std::string& text, double size) {
        const TextSize m = MeasureText(text, size);
        y += m.height;
        zeilen.push_back({text, size, Box{8.0, y - m.height, 8.0 + m.width, y}});
    };
    for (const auto& [line, text] : scene.Titles()) {
        const double size = TitleSize(text, width, fontScale);
        // Only a title held at the screen's smallest size breaks; one set smaller fits by its size.
        const bool amBoden = MinimumTextPixels() > 0.0 && size <= MinimumTextPixels();
        if (!amBoden || MeasureText(text, size).width <= room || room <= 0.0) {
            setze(text, size);
            continue;
        }
        // Part by part ("Max= … /", "Min= …"), as many as fit on each line; a part longer than a line
        // word by word (a single longer word stands alone).
        std::string zeile;
        const auto haenge = [&](const std::string& stueck) {
            const std::string laenger = zeile.empty() ? stueck : zeile + " " + stueck;
            if (!zeile.empty() && MeasureText(laenger, size).width > room) {
                setze(zeile, size);
                zeile = stueck;
            } else {
                zeile = laenger;
            }
        };
        for (std::size_t start = 0; start < text.size();) {
            std::size_t ende = text.find(" / ", start);
            ende = ende == std::string::npos ? text.size() : ende + 2;
            const std::string teil = text.substr(start, ende - start);
            start = ende + 1;
            if (MeasureText(teil, size).width <= room) {
                haenge(teil);
                continue;
            }
            for (std::size_t w = 0; w < teil.size();) {
                std::size_t blank = teil.find(' ', w);
                if (blank == std::string::npos) blank = teil.size();
                if (blank > w) haenge(teil.substr(w, blank - w));
                w = blank + 1;
            }
        }
        if (!zeile.empty()) setze(zeile, size);
    }
    return zeilen;
}

namespace {

double TitleBottom(const Scene3D& scene, double width, double fontScale) {
    if (scene.Titles().empty()) return 0.0;
    const std::vector<PlacedTitle3D> zeilen = PlacedTitles3D(scene, width, fontScale);
    return (zeilen.empty() ? 6.0 : zeilen.back().box.ymax) + 4.0;
}

// The pixels the faces, lines and arrows take.
Box GeometryBox(const Frame3D& frame, const Projection& proj) {
    Box used;
    for (const auto& f : frame.faces)
        for (const V3 p : f.contours[0]) used.Add(proj.ToPixel(p));
    for (const auto& l : frame.lines)
        for (const V3 p : l.points) used.Add(proj.ToPixel(p));
    for (const auto& ar : frame.arrows) used.Add(proj.ToPixel(ar.tail)), used.Add(proj.ToPixel(ar.tip));
    return used;
}

// The pixels the drawing itself takes (faces, lines, arrows and the points labels name).
Box DrawingBox(const Frame3D& frame, const Projection& proj) {
    Box used = GeometryBox(frame, proj);
    for (const Label3D& l : frame.labels) used.Add(proj.ToPixel(l.at));
    return used;
}

// The camera's fit holds the scene's bounding sphere, in which a flat slab seen from above at an angle
// takes a small part of a picture. A scene that fills its frame is zoomed and moved until its drawing
// spans the free area below the titles (less a margin for the labels, which the layout then keeps in).
Projection ProjectionFor(const Scene3D& scene, double width, double height, double fontScale) {
    const Frame3D& frame = scene.Shown();
    const Box3 bounds = BoundsOf(frame);
    const Projection proj(scene.CurrentCamera(), bounds, width, height);
    if (!scene.FillsFrame()) return proj;
    const Box used = DrawingBox(frame, proj);
    if (used.Empty()) return proj;
    const double top = TitleBottom(scene, width, fontScale);
    const double rand = 0.05 * std::min(width, height) + 4.0;
    const double freiW = width - 2.0 * rand, freiH = height - top - 2.0 * rand;
    const double w = used.xmax - used.xmin, h = used.ymax - used.ymin;
    if (freiW <= 0.0 || freiH <= 0.0 || !(w > 0.0 || h > 0.0)) return proj;
    const double k = std::min(w > 0.0 ? freiW / w : INFINITY, h > 0.0 ? freiH / h : INFINITY);
    if (!std::isfinite(k) || k <= 0.0) return proj;
    Camera c = scene.CurrentCamera();
    const double zoom = c.zoom > 0.0 ? c.zoom : 1.0;
    // ToPixel is linear in zoom about the centre plus the pan: the box's centre goes to the free area's.
    const double cx = 0.5 * (used.xmin + used.xmax), cy = 0.5 * (used.ymin + used.ymax);
    const double zielX = 0.5 * width, zielY = top + 0.5 * (height - top);
    c.zoom = zoom * k;
    c.panX = (zielX - 0.5 * width - k * (cx - 0.5 * width - c.panX * width)) / width;
    c.panY = (zielY - 0.5 * height - k * (cy - 0.5 * height - c.panY * height)) / height;
    return Projection(c, bounds, width, height);
}

Anordnung OrdneAn(const Scene3D& scene, const Projection& proj, double width, double height,
                  double fontScale) {
    const Frame3D& frame = scene.Shown();
    Anordnung a;
    // Scale at the centre: pixels per unit along the screen's right.
    a.pixelsPerUnit = std::hypot(proj.ToPixel(proj.Right()).x - proj.ToPixel({}).x,
                                 proj.ToPixel(proj.Right()).y - proj.ToPixel({}).y);
    // Labels reach right and up from their anchors and the titles take the top lines. When anything
    // would leave the picture or run under the titles, the whole drawing is shrunk (labels with it) and
    // moved into the free area, so no label is cut.
    a.titleBottom = TitleBottom(scene, width, fontScale);
    Box used = GeometryBox(frame, proj);
    const Pt mitte{0.5 * (used.xmin + used.xmax), 0.5 * (used.ymin + used.ymax)};
    for (const Label3D& l : frame.labels) {
        const double groesse =
            std::max(l.unitHeight > 0.0 ? l.unitHeight * a.pixelsPerUnit
                                        : PointsToPixels(l.pointSize) / std::max(fontScale, 1e-6),
                     MinimumTextPixels());
        const Pt p = proj.ToPixel(l.at);
        a.anker.push_back(p);
        const TextSize t = MeasureText(l.text, groesse);
        a.groessen.push_back(groesse);
        const bool links = l.aussen && !used.Empty() && p.x < mitte.x;
        const bool unten = l.aussen && !used.Empty() && p.y > mitte.y;
        const double x0 = links ? p.x - 2.0 - t.width : p.x + 2.0;
        const double y1 = unten ? p.y + 2.0 + t.height : p.y - 2.0;
        a.textOrte.push_back({x0, y1});
        a.boxen.push_back({x0, y1 - t.height, x0 + t.width, y1});
        used.Add(a.boxen.back());
    }
    // Clear of the edge by more than a line's width: a slab's corner at the edge reads as cut off.
    const double margin = 0.02 * std::min(width, height) + 4.0;
    if (!used.Empty() && (used.xmin < margin || used.xmax > width - margin ||
                          used.ymin < a.titleBottom + margin || used.ymax > height - margin)) {
        const double w = std::max(used.xmax - used.xmin, 1.0), h = std::max(used.ymax - used.ymin, 1.0);
        a.fit = std::min({1.0, (width - 2.0 * margin) / w, (height - a.titleBottom - 2.0 * margin) / h});
        // Centred in the free area.
        a.shiftX = 0.5 * width - a.fit * 0.5 * (used.xmin + used.xmax);
        a.shiftY = a.titleBottom + 0.5 * (height - a.titleBottom) - a.fit * 0.5 * (used.ymin + used.ymax);
    }
    // Labels anchored close together (the extremes of neighbouring nodes) are moved clear of each
    // other, within the picture below the titles, as the 2D pictures place theirs.
    const Box flaeche{(0.0 - a.shiftX) / a.fit, (a.titleBottom - a.shiftY) / a.fit,
                      (width - a.shiftX) / a.fit, (height - a.shiftY) / a.fit};
    // The axis cross is drawn over the picture unscaled in its lower left corner: labels keep off it.
    std::vector<Box> belegt;
    if (scene.AxesShown()) {
        const Box k = AxisCrossBox(height);
        belegt.push_back({(k.xmin - a.shiftX) / a.fit, (k.ymin - a.shiftY) / a.fit,
                          (k.xmax - a.shiftX) / a.fit, (k.ymax - a.shiftY) / a.fit});
    }
    const std::vector<Pt> versatz = PlaceBoxes(a.boxen, flaeche, belegt);
    for (std::size_t i = 0; i < a.boxen.size(); ++i) {
        const Pt v = versatz[i];
        a.textOrte[i] = {a.textOrte[i].x + v.x, a.textOrte[i].y + v.y};
        Box& b = a.boxen[i];
        b = {b.xmin + v.x, b.ymin + v.y, b.xmax + v.x, b.ymax + v.y};
        if ((v.x == 0.0 && v.y == 0.0) || b.Empty()) continue;
        const std::array<Pt, 4> ecken{Pt{b.xmin, b.ymax}, Pt{b.xmax, b.ymax}, Pt{b.xmax, b.ymin},
                                      Pt{b.xmin, b.ymin}};
        if (const auto l = LeaderLine(ecken, a.anker[i])) a.leaders.push_back({i, (*l)[0], (*l)[1]});
    }
    return a;
}

// The projection and the layout of a picture. The layout keeps every label in the window by shrinking
// the drawing, which undid every zoom into a labelled scene on screen (the system with its names, the
// support diagrams with their values): the wheel seemed dead. On screen (a scene that does not fill its
// frame) a zoom beyond 1 therefore magnifies the picture as laid out at zoom 1, about the middle of the
// area below the titles, and what leaves the window is cut, as under a magnifier.
struct Anlage {
    Projection proj;
    Anordnung a;
};

Anlage LegeAn(const Scene3D& scene, double width, double height, double fontScale) {
    const Camera& c = scene.CurrentCamera();
    if (scene.FillsFrame() || !(c.zoom > 1.0)) {
        const Projection proj = ProjectionFor(scene, width, height, fontScale);
        return {proj, OrdneAn(scene, proj, width, height, fontScale)};
    }
    Camera eins = c;
    eins.zoom = 1.0;
    eins.panX = eins.panY = 0.0;
    const Projection proj(eins, BoundsOf(scene.Shown()), width, height);
    Anordnung a = OrdneAn(scene, proj, width, height, fontScale);
    const double mx = 0.5 * width, my = a.titleBottom + 0.5 * (height - a.titleBottom);
    a.shiftX = mx + c.zoom * (a.shiftX - mx) + c.panX * width;
    a.shiftY = my + c.zoom * (a.shiftY - my) + c.panY * height;
    a.fit *= c.zoom;
    return {proj, std::move(a)};
}

}  // namespace

std::vector<PlacedLabel3D> PlacedLabels3D(const Scene3D& scene, double width, double height,
                                          double fontScale) {
    const auto [proj, a] = LegeAn(scene, width, height, fontScale);
    std::vector<PlacedLabel3D> out;
    for (std::size_t i = 0; i < a.boxen.size(); ++i) {
        const Box& b = a.boxen[i];
        out.push_back({{a.shiftX + a.fit * b.xmin, a.shiftY + a.fit * b.ymin, a.shiftX + a.fit * b.xmax,
                        a.shiftY + a.fit * b.ymax},
                       {a.shiftX + a.fit * a.anker[i].x, a.shiftY + a.fit * a.anker[i].y}});
    }
    return out;
}

std::vector<LabelLeader> LabelLeaders3D(const Scene3D& scene, double width, double height, double fontScale) {
    const auto [proj, a] = LegeAn(scene, width, height, fontScale);
    std::vector<LabelLeader> out = a.leaders;
    for (LabelLeader& l : out)
        for (Pt* p : {&l.from, &l.to}) *p = {a.shiftX + a.fit * p->x, a.shiftY + a.fit * p->y};
    return out;
}

Box DrawnBox3D(const Scene3D& scene, double width, double height, double fontScale) {
    const auto [proj, a] = LegeAn(scene, width, height, fontScale);
    const Box b = DrawingBox(scene.Shown(), proj);
    if (b.Empty()) return b;
    return {a.shiftX + a.fit * b.xmin, a.shiftY + a.fit * b.ymin, a.shiftX + a.fit * b.xmax,
            a.shiftY + a.fit * b.ymax};
}

void Render3D(const Scene3D& scene, cairo_t* cr, double width, double height, double fontScale) {
    const Frame3D& frame = scene.Shown();
    cairo_save(cr);
    const Rgb bg = ToRgb(scene.Background());
    cairo_set_source_rgb(cr, bg.r, bg.g, bg.b);
    cairo_rectangle(cr, 0.0, 0.0, width, height);
    cairo_fill(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);

    const auto [proj, anordnung] = LegeAn(scene, width, height, fontScale);
    const double pixelsPerUnit = anordnung.pixelsPerUnit;
    // Light from over the viewer's left shoulder.
    const V3 light = Normalised(proj.Forward() * -1.0 + proj.Up() * 0.5 - proj.Right() * 0.3);
    cairo_save(cr);
    cairo_translate(cr, anordnung.shiftX, anordnung.shiftY);
    cairo_scale(cr, anordnung.fit, anordnung.fit);

    std::vector<Item> items;
    for (std::size_t i = 0; i < frame.faces.size(); ++i) {
        const Face3D& f = frame.faces[i];
        if (!FaceShown(f, proj)) continue;
        items.push_back({proj.Depth(Mean(f.contours[0])), 0, i, Under(f.colour)});
    }
    for (std::size_t i = 0; i < frame.lines.size(); ++i)
        items.push_back({proj.Depth(Mean(frame.lines[i].points)) - 1e-9, 1, i, Under(frame.lines[i].colour)});
    for (std::size_t i = 0; i < frame.arrows.size(); ++i)
        items.push_back({std::min(proj.Depth(frame.arrows[i].tip), proj.Depth(frame.arrows[i].tail)), 2, i,
                         Under(frame.arrows[i].colour)});
    // Depth sorting by centroids lets a large slab face, whose centroid lies nearer than half of a
    // result surface hanging below it, cover that half: the structure under a result is therefore
    // painted first, and the result over it.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.under != b.under) return a.under;
        return a.depth > b.depth;
    });
    Pixelflaechen pixel(cr);
    for (const Item& it : items) {
        if (it.kind == 0 && pixel.Moeglich()) {
            const Face3D& f = frame.faces[it.index];
            const double shade = 0.45 + 0.55 * std::abs(Dot(Newell(f.contours[0]), light));
            const Rgb c = ToRgb(f.colour);
            pixel.Fuelle(f, proj, Pixelfarbe(c.r * shade, c.g * shade, c.b * shade));
            continue;
        }
        pixel.Schliesse();
        if (it.kind == 0)
            DrawFace(cr, frame.faces[it.index], proj, light);
        else if (it.kind == 1)
            DrawLine(cr, frame.lines[it.index], proj);
        else
            DrawArrow(cr, frame.arrows[it.index], proj, pixelsPerUnit);
    }
    pixel.Schliesse();
    for (const LabelLeader& l : anordnung.leaders) DrawLeader(cr, l.from.x, l.from.y, l.to.x, l.to.y);
    // On a white ground, so that a label over the result surface stays legible and no line runs
    // through it (a slanted edge through "5.00" reads "5:00"): every ground first, then every text, so
    // that no ground covers a neighbour's glyphs.
    cairo_set_source_rgb(cr, 1.0, 1.0, 1.0);
    for (std::size_t i = 0; i < frame.labels.size(); ++i) {
        const Box& b = anordnung.boxen[i];
        if (b.Empty()) continue;
        cairo_rectangle(cr, b.xmin - 1.0, b.ymin, b.xmax - b.xmin + 2.0, b.ymax - b.ymin + 1.0);
    }
    cairo_fill(cr);
    for (std::size_t i = 0; i < frame.labels.size(); ++i) {
        const Rgb c = ToRgb(frame.labels[i].colour);
        cairo_set_source_rgb(cr, c.r, c.g, c.b);
        cairo_move_to(cr, anordnung.textOrte[i].x, anordnung.textOrte[i].y);
        ShowText(cr, frame.labels[i].text, anordnung.groessen[i], 0.0);
    }
    cairo_restore(cr);
    if (scene.AxesShown()) DrawAxisCross(cr, proj, height);
    for (const PlacedTitle3D& t : PlacedTitles3D(scene, width, fontScale)) {
        cairo_set_source_rgb(cr, 0.0, 0.0, 0.0);
        cairo_move_to(cr, t.box.xmin, t.box.ymax);
        ShowText(cr, t.text, t.size, 0.0);
    }
    cairo_restore(cr);
}

}  // namespace vistra
