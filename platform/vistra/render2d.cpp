/*
 * Paints a retained Scene2D onto a cairo context: Render2D() clears and clips the view, draws the
 * other objects, then leaders and texts, then the axis cross and the input aids. World coordinates
 * become pixels through ViewTransform before a path is built, so line widths and dashes are given
 * in pixels. Value fields take one of three routes: a colour mesh when smooth, a pixel image on
 * raster targets, or one path per band elsewhere. The drawing helpers share the colour, dash and
 * path state of the cairo context, so each has to set what it depends on. AxisCrossBox() and
 * TitleHeight() report the space that DrawAxes() and RenderTitle() need and must follow their
 * geometry.
 */
#include "platform/vistra/render2d.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

#include "platform/vistra/color.h"
#include "platform/vistra/dimension_marks.h"
#include "platform/vistra/field_bands.h"
#include "platform/vistra/iso_lines.h"
#include "platform/vistra/label_layout.h"
#include "platform/vistra/number_format.h"
#include "platform/vistra/scene2d.h"
#include "platform/vistra/text_box.h"
#include "platform/vistra/text_metrics.h"

namespace vistra {

namespace {

constexpr double kDotRadius = 1.5;  // pixels, for circles of radius 0
constexpr double kPi = std::numbers::pi;

void SetColour(cairo_t* cr, std::int32_t colour) {
    const Rgb c = ToRgb(colour);
    cairo_set_source_rgb(cr, c.r, c.g, c.b);
}

// Dash arrays alternate between on and off lengths. Style 3 draws 6, skips 2, draws 1.5, skips 2
// and repeats after 11.5 units.
void SetLineStyle(cairo_t* cr, std::int32_t style) {
    static constexpr double kDash[] = {6.0, 3.0};
    static constexpr double kDashDot[] = {6.0, 2.0, 1.5, 2.0};
    static constexpr double kDashDotDot[] = {6.0, 2.0, 1.5, 2.0, 1.5, 2.0};
    switch (style) {
        case 1:
            cairo_set_dash(cr, kDash, 2, 0.0);
            break;
        case 3:
            cairo_set_dash(cr, kDashDot, 4, 0.0);
            break;
        case 4:
            cairo_set_dash(cr, kDashDotDot, 6, 0.0);
            break;
        default:
            // Any other style is solid. The reset is needed because the dash of the object drawn
            // before would otherwise stay in force.
            cairo_set_dash(cr, nullptr, 0, 0.0);
    }
}

// Centre of the device pixel under a point, so that thin strokes cover whole pixels.
Pt Snapped(cairo_t* cr, Pt p) {
    cairo_user_to_device(cr, &p.x, &p.y);
    // Device x of 10.2 and of 10.9 both become 10.5. A stroke one pixel wide then covers 10 to 11
    // exactly instead of half of two pixels.
    p = {std::floor(p.x) + 0.5, std::floor(p.y) + 0.5};
    cairo_device_to_user(cr, &p.x, &p.y);
    return p;
}

// Adds to the current path without painting it. The first point starts a new subpath, so a caller
// can collect several contours and fill them together. Pass snap as false for filled areas, whose
// shared edges would otherwise shift by up to half a pixel.
void PathThrough(cairo_t* cr, const std::vector<Pt>& pts, const ViewTransform& view, bool closed,
                 bool snap = true) {
    for (std::size_t i = 0; i < pts.size(); ++i) {
        const Pt p = snap ? Snapped(cr, view.ToPixel(pts[i])) : view.ToPixel(pts[i]);
        if (i == 0)
            cairo_move_to(cr, p.x, p.y);
        else
            cairo_line_to(cr, p.x, p.y);
    }
    if (closed) cairo_close_path(cr);
}

void DrawTextAt(cairo_t* cr, Pt pixel, const std::string& text, double size, double screenDeg) {
    cairo_move_to(cr, pixel.x, pixel.y);
    ShowText(cr, text, size, screenDeg);
}

void DrawCircleShape(cairo_t* cr, Pt c, double r, bool fill) {
    // Without a new subpath, cairo_arc would join the current point to the start of the circle
    // with a line.
    cairo_new_sub_path(cr);
    // A circle without radius would be invisible, so it becomes a filled dot of fixed pixel size,
    // whatever the fill flag says.
    if (r <= 0.0) {
        cairo_arc(cr, c.x, c.y, kDotRadius, 0.0, 2.0 * kPi);
        cairo_fill(cr);
        return;
    }
    cairo_arc(cr, c.x, c.y, r, 0.0, 2.0 * kPi);
    if (fill)
        cairo_fill(cr);
    else
        cairo_stroke(cr);
}

// The points are centre, start and end. The radius comes from the start alone, and the end
// contributes just its angle, so it need not lie on the circle.
void DrawArc(cairo_t* cr, const Object2D& o, const ViewTransform& view) {
    const Pt c = view.ToPixel(o.Points()[0]), s = view.ToPixel(o.Points()[1]),
             e = view.ToPixel(o.Points()[2]);
    const double r = std::hypot(s.x - c.x, s.y - c.y);
    // Equal ends mean a full circle. Between two equal angles cairo would draw nothing visible.
    // The test is exact and made in world coordinates, before any rounding by the view.
    if (o.Points()[1].x == o.Points()[2].x && o.Points()[1].y == o.Points()[2].y) {
        DrawCircleShape(cr, c, r, o.ShownPen().Fills());
        return;
    }
    const double a1 = std::atan2(s.y - c.y, s.x - c.x), a2 = std::atan2(e.y - c.y, e.x - c.x);
    cairo_new_sub_path(cr);
    // cairo_arc runs towards growing angles and cairo_arc_negative towards falling ones, so the
    // choice decides which part of the circle appears. From 0 to 90 degrees the first gives the
    // quarter, the second the other three quarters.
    if (view.KeepsOrientation())
        cairo_arc(cr, c.x, c.y, r, a1, a2);
    else
        cairo_arc_negative(cr, c.x, c.y, r, a1, a2);
    cairo_stroke(cr);
}

// Fills a triangle with its point at the tip, reaching back by length and 0.35 of length to either
// side. From (0,0) to the tip (10,0) with length 8, the rear corners are (2, 2.8) and (2, -2.8).
void DrawArrowHead(cairo_t* cr, Pt from, Pt tip, double length) {
    const double d = std::hypot(tip.x - from.x, tip.y - from.y);
    // Two equal points have no direction, and the division below would fail.
    if (d == 0.0) return;
    const double ux = (tip.x - from.x) / d, uy = (tip.y - from.y) / d;
    const double w = 0.35 * length;
    cairo_move_to(cr, tip.x, tip.y);
    cairo_line_to(cr, tip.x - ux * length - uy * w, tip.y - uy * length + ux * w);
    cairo_line_to(cr, tip.x - ux * length + uy * w, tip.y - uy * length - ux * w);
    cairo_close_path(cr);
    cairo_fill(cr);
}

void DrawDimension(cairo_t* cr, const Object2D& o, const ViewTransform& view, double fontScale) {
    const DimensionMarks marks = MeasureDimensionMarks(o, view, fontScale);
    // The marks are already in pixels. They are gathered into one path and stroked once.
    for (const auto& [a, b] : marks.strokes) {
        cairo_move_to(cr, a.x, a.y);
        cairo_line_to(cr, b.x, b.y);
    }
    cairo_stroke(cr);
    DrawTextAt(cr, marks.textAt, o.text.text, marks.textSize, marks.textAngle);
}

// Iso lines at the band boundaries with their value labels along them.
void DrawFieldLabels(cairo_t* cr, const FieldData& f, const ViewTransform& view) {
    // Written as a negated comparison so that a NaN limit also leaves here. With fewer than two
    // bands there is no inner boundary to draw.
    if (!(f.vMax > f.vMin) || f.bands < 2) return;
    const double size = f.labelHeight * view.Scale();
    // The limits themselves get no line. A range from 0 to 10 in 5 bands gives the levels 2, 4, 6
    // and 8.
    for (int k = 1; k < f.bands; ++k) {
        const double level = f.vMin + k * (f.vMax - f.vMin) / f.bands;
        const std::string label = FormatNumber(f.numberFormat, level);
        cairo_set_source_rgb(cr, 0.0, 0.0, 0.0);
        cairo_set_line_width(cr, 0.75);
        for (const IsoLine& line : ExtractIsoLines(f.triangles, level)) {
            PathThrough(cr, line.points, view, false);
            cairo_stroke(cr);
            // Without a usable spacing or text size the line stays, but unlabelled. A spacing of
            // zero would also keep the loop below from ever advancing.
            if (!(f.labelSpacing > 0.0) || !(size > 0.0)) continue;
            double next = 0.5 * f.labelSpacing, walked = 0.0;
            for (std::size_t i = 0; i + 1 < line.points.size(); ++i) {
                const Pt a = line.points[i], b = line.points[i + 1];
                const double seg = std::hypot(b.x - a.x, b.y - a.y);
                // A loop, not a single test, because one long segment can hold several labels.
                // Segments of zero length are passed over, which keeps the division below valid.
                while (seg > 0.0 && walked + seg >= next) {
                    const double t = (next - walked) / seg;
                    const Pt at = view.ToPixel({a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)});
                    const Pt pa = view.ToPixel(a), pb = view.ToPixel(b);
                    // Pixel y grows downwards, so the sign is turned to get an angle that counts
                    // anticlockwise on screen.
                    double deg = std::atan2(-(pb.y - pa.y), pb.x - pa.x) * 180.0 / kPi;
                    // Brings the angle into the range above -90 up to 90 degrees, so no label
                    // stands on its head: 135 becomes -45, and -120 becomes 60.
                    if (deg > 90.0) deg -= 180.0;
                    if (deg <= -90.0) deg += 180.0;
                    DrawTextAt(cr, at, label, size, deg);
                    next += f.labelSpacing;
                }
                // Added after the labels of this segment, so walked is the distance to the
                // segment's start while they are placed.
                walked += seg;
            }
        }
    }
}

// A banded field on a raster surface, drawn as one image: every device pixel whose centre lies in a
// triangle takes the colour of the band of the value there (linear over the triangle), which is the band
// pieces' fill at the pixel centres. Filling the pieces as paths costs cairo's rasteriser tens of
// thousands of polygons per band and picture, most of a large report's time; this is one pass over the
// pixels the triangles cover. The seams between bands and the field's edge are not antialiased: at print
// resolution a pixel is a sixth of a millimetre, and the slab's outline is drawn over the edge. False
// (nothing drawn) where the target is no image surface (SVG and PDF keep their vector bands).
bool DrawFieldAsImage(cairo_t* cr, const FieldData& f, const ViewTransform& view) {
    cairo_surface_t* target = cairo_get_group_target(cr);
    if (cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE) return false;
    double dx = 0.0, dy = 0.0;
    cairo_surface_get_device_offset(target, &dx, &dy);
    // The loops below take device coordinates as pixel indices of the surface, which does not hold
    // with an offset. The caller then falls back to paths.
    if (dx != 0.0 || dy != 0.0) return false;
    const int breite = cairo_image_surface_get_width(target), hoehe = cairo_image_surface_get_height(target);
    cairo_matrix_t ctm;
    cairo_get_matrix(cr, &ctm);
    const auto& t = f.triangles;
    // Nine numbers per triangle: x, y and value for each corner. An incomplete rest is ignored.
    const std::size_t n = t.size() / 9;
    std::vector<double> px(6 * n);  // device coordinates of the corners
    // Starts inside out, so that the first finite corner sets it. If there is none, the box stays
    // empty and the function ends below.
    double x0 = breite, y0 = hoehe, x1 = 0.0, y1 = 0.0;
    for (std::size_t i = 0; i < n; ++i)
        for (int k = 0; k < 3; ++k) {
            Pt p = view.ToPixel({t[9 * i + 3 * k], t[9 * i + 3 * k + 1]});
            cairo_matrix_transform_point(&ctm, &p.x, &p.y);
            px[6 * i + 2 * k] = p.x;
            px[6 * i + 2 * k + 1] = p.y;
            // Kept out of the box, which a NaN or infinite corner would spoil. The triangle itself
            // is skipped later.
            if (!std::isfinite(p.x) || !std::isfinite(p.y)) continue;
            x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
        }
    const int ix0 = std::max(0, static_cast<int>(std::floor(x0)));
    const int iy0 = std::max(0, static_cast<int>(std::floor(y0)));
    const int ix1 = std::min(breite, static_cast<int>(std::ceil(x1)) + 1);
    const int iy1 = std::min(hoehe, static_cast<int>(std::ceil(y1)) + 1);
    // True although nothing is painted: the field is dealt with, and the caller must not try the
    // slower route.
    if (ix1 <= ix0 || iy1 <= iy0) return true;  // nothing of it in the picture
    const int bw = ix1 - ix0, bh = iy1 - iy0;
    // A new image surface starts fully transparent, so pixels outside the triangles leave the
    // background as it is.
    cairo_surface_t* bild = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, bw, bh);
    if (cairo_surface_status(bild) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(bild);
        return false;
    }
    // Cairo requires a flush before the pixels are touched directly, and mark_dirty afterwards.
    cairo_surface_flush(bild);
    unsigned char* daten = cairo_image_surface_get_data(bild);
    const int stride = cairo_image_surface_get_stride(bild);
    // At least one band keeps the colour table from being empty when it is indexed below.
    const int bands = std::max(1, f.bands);
    std::vector<std::uint32_t> farbe(static_cast<std::size_t>(bands));
    for (int b = 0; b < bands; ++b) {
        std::uint8_t r = 0, g = 0, bl = 0;
        ToBytes(BandColour(b, bands, f.grey), r, g, bl);
        // ARGB32 is one native 32-bit word per pixel with alpha on top. Red 255, green 128, blue 0
        // gives 0xFFFF8000. With full alpha the premultiplied colour equals the plain one.
        farbe[static_cast<std::size_t>(b)] =
            0xFF000000u | (std::uint32_t{r} << 16) | (std::uint32_t{g} << 8) | bl;
    }
    for (std::size_t i = 0; i < n; ++i) {
        const double* q = &px[6 * i];
        const double v[3] = {t[9 * i + 2], t[9 * i + 5], t[9 * i + 8]};
        bool endlich = true;
        for (int k = 0; k < 6; ++k) endlich = endlich && std::isfinite(q[k]);
        for (const double w : v) endlich = endlich && std::isfinite(w);
        if (!endlich) continue;
        // Twice the signed area. Zero means a triangle collapsed to a line, which covers no pixel
        // and would lead to a division by zero.
        const double flaeche = (q[2] - q[0]) * (q[5] - q[1]) - (q[3] - q[1]) * (q[4] - q[0]);
        if (flaeche == 0.0) continue;
        // Edge functions of the corners opposite each edge, turned so that the inside is positive; a
        // centre on an edge belongs to both triangles, so no seam opens between them.
        const double s = flaeche > 0.0 ? 1.0 : -1.0, tol = -1e-9 * std::fabs(flaeche);
        // Gives twice the area between edge a-b and the point, positive on the inner side. At the
        // corner opposite the edge it equals gesamt, on the edge it is 0.
        const auto kante = [&](int a, int b, double x, double y) {
            return s * ((q[2 * b] - q[2 * a]) * (y - q[2 * a + 1]) -
                        (q[2 * b + 1] - q[2 * a + 1]) * (x - q[2 * a]));
        };
        // Pixel x has its centre at x + 0.5, hence the shift by half. Corners between 2.2 and 5.1
        // give columns 1 to 5, and the edge test then drops those whose centre lies outside. The
        // limits also keep the writes within the image.
        const int cx0 = std::max(ix0, static_cast<int>(std::floor(std::min({q[0], q[2], q[4]}) - 0.5)));
        const int cx1 = std::min(ix1 - 1, static_cast<int>(std::ceil(std::max({q[0], q[2], q[4]}) - 0.5)));
        const int cy0 = std::max(iy0, static_cast<int>(std::floor(std::min({q[1], q[3], q[5]}) - 0.5)));
        const int cy1 = std::min(iy1 - 1, static_cast<int>(std::ceil(std::max({q[1], q[3], q[5]}) - 0.5)));
        const double gesamt = s * flaeche;
        for (int y = cy0; y <= cy1; ++y) {
            // The stride is in bytes and may include padding, so the row is found on the byte
            // pointer before the cast.
            auto* zeile =
                reinterpret_cast<std::uint32_t*>(daten + static_cast<std::size_t>(y - iy0) * stride);
            const double my = y + 0.5;
            for (int x = cx0; x <= cx1; ++x) {
                const double mx = x + 0.5;
                const double w0 = kante(1, 2, mx, my), w1 = kante(2, 0, mx, my), w2 = kante(0, 1, mx, my);
                if (w0 < tol || w1 < tol || w2 < tol) continue;
                // The three weights add up to gesamt, which makes this a weighted mean of the
                // corner values. Weights 2, 2 and 4 with values 1, 3 and 5 give 28 / 8 = 3.5.
                const double wert = (w0 * v[0] + w1 * v[1] + w2 * v[2]) / gesamt;
                zeile[x - ix0] = farbe[static_cast<std::size_t>(BandOf(wert, f.vMin, f.vMax, bands))];
            }
        }
    }
    cairo_surface_mark_dirty(bild);
    cairo_save(cr);
    // Image pixels must land one to one on device pixels. The context's own matrix would scale or
    // shift them again, as it is already contained in px.
    cairo_identity_matrix(cr);
    cairo_set_source_surface(cr, bild, ix0, iy0);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(bild);
    return true;
}

// Picks the route for the field. Smooth shading returns early; otherwise the image is tried first,
// and band paths are built when it declines.
void DrawField(cairo_t* cr, const FieldData& f, const ViewTransform& view) {
    const auto& t = f.triangles;
    if (f.smooth) {
        // The colour scale is linear between its stops (quarters of the range): each triangle is cut at the
        // stops, and inside each piece the colour is linear in the value, so shading the piece's corners
        // gives the scale's colours exactly.
        cairo_pattern_t* mesh = cairo_pattern_create_mesh();
        const double range = f.vMax - f.vMin;
        const auto corner = [&](unsigned k, V3 p) {
            // A field with a single value has no range to divide by and takes the colour at the
            // start of the ramp.
            const Rgb c = RampColour(range > 0.0 ? (p.z - f.vMin) / range : 0.0, f.grey);
            cairo_mesh_pattern_set_corner_color_rgb(mesh, k, c.r, c.g, c.b);
        };
        for (std::size_t i = 0; i + 9 <= t.size(); i += 9) {
            // The value is passed twice per corner, as z and as the quantity to cut by. The cutter
            // interpolates z along with x and y, so every new corner carries its value for
            // corner().
            const double tri[12] = {t[i],     t[i + 1], t[i + 2], t[i + 2], t[i + 3], t[i + 4],
                                    t[i + 5], t[i + 5], t[i + 6], t[i + 7], t[i + 8], t[i + 8]};
            SplitIntoBands3D(tri, f.vMin, f.vMax, 4, [&](int, std::span<const V3> piece) {
                // Splits the piece into triangles around its first point. Four corners give
                // (0,1,2) and (0,2,3); fewer than three give none.
                for (std::size_t k = 1; k + 1 < piece.size(); ++k) {
                    const V3 fan[3] = {piece[0], piece[k], piece[k + 1]};
                    cairo_mesh_pattern_begin_patch(mesh);
                    for (unsigned c = 0; c < 3; ++c) {
                        const Pt p = view.ToPixel({fan[c].x, fan[c].y});
                        if (c == 0)
                            cairo_mesh_pattern_move_to(mesh, p.x, p.y);
                        else
                            cairo_mesh_pattern_line_to(mesh, p.x, p.y);
                    }
                    for (unsigned c = 0; c < 3; ++c) corner(c, fan[c]);
                    cairo_mesh_pattern_end_patch(mesh);
                }
            });
        }
        cairo_set_source(cr, mesh);
        // Paints through the mesh, which is transparent outside its patches, so the background
        // stays.
        cairo_paint(cr);
        cairo_pattern_destroy(mesh);
        return;
    }
    if (DrawFieldAsImage(cr, f, view)) return;
    // One path per band, every piece turned the same way, so the band fills as one area without seams.
    std::vector<std::vector<Pt>> pieces;
    // Runs parallel to pieces: bandOf[i] is the band of pieces[i], so both must grow together.
    std::vector<int> bandOf;
    for (std::size_t i = 0; i + 9 <= t.size(); i += 9)
        SplitIntoBands(std::span<const double, 9>(t.data() + i, 9), f.vMin, f.vMax, f.bands,
                       [&](int band, std::span<const Pt> polygon) {
                           pieces.emplace_back(polygon.begin(), polygon.end());
                           bandOf.push_back(band);
                       });
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    for (int band = 0; band < f.bands; ++band) {
        bool any = false;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            if (bandOf[i] != band) continue;
            std::vector<Pt> px;
            px.reserve(pieces[i].size());
            for (const Pt p : pieces[i]) px.push_back(view.ToPixel(p));
            // Shoelace sum over the pixel polygon. Its sign tells which way the piece turns.
            double area = 0.0;
            for (std::size_t k = 0; k < px.size(); ++k) {
                const Pt a = px[k], b = px[(k + 1) % px.size()];
                area += a.x * b.y - b.x * a.y;
            }
            // Under the winding rule, pieces turned opposite ways cancel where they overlap and
            // would leave gaps.
            if (area < 0.0) std::reverse(px.begin(), px.end());
            cairo_move_to(cr, px[0].x, px[0].y);
            for (std::size_t k = 1; k < px.size(); ++k) cairo_line_to(cr, px[k].x, px[k].y);
            cairo_close_path(cr);
            any = true;
        }
        if (!any) continue;
        SetColour(cr, BandColour(band, f.bands, f.grey));
        cairo_fill(cr);
    }
}

// versatz is a shift in pixels that acts on texts only; other kinds ignore it.
void DrawObject(cairo_t* cr, const Object2D& o, const ViewTransform& view, double fontScale, Pt versatz) {
    const Pen& pen = o.ShownPen();
    SetColour(cr, pen.colour);
    SetLineStyle(cr, pen.lineStyle);
    cairo_set_line_width(cr, o.highlighted ? 2.0 : 1.0);
    switch (o.kind) {
        case ObjectKind::Line:
        case ObjectKind::Polyline:
            PathThrough(cr, o.Points(), view, false);
            cairo_stroke(cr);
            break;
        case ObjectKind::Polygon:
            // With the even-odd rule an inner contour becomes a hole whichever way it turns,
            // provided all contours are in the path before the single fill.
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
            for (const auto& c : o.contours) PathThrough(cr, c, view, true, !pen.Fills());
            if (pen.Fills())
                cairo_fill(cr);
            else
                cairo_stroke(cr);
            break;
        case ObjectKind::Circle:
            DrawCircleShape(cr, view.ToPixel(o.Points()[0]), o.radius * view.Scale(), pen.Fills());
            break;
        case ObjectKind::Arc:
            DrawArc(cr, o, view);
            break;
        case ObjectKind::Arrow: {
            const Pt a = view.ToPixel(o.Points()[0]), b = view.ToPixel(o.Points()[1]);
            cairo_move_to(cr, a.x, a.y);
            cairo_line_to(cr, b.x, b.y);
            cairo_stroke(cr);
            SetLineStyle(cr, 0);
            // A head size above 0 is in world units and grows with the zoom. Otherwise the head is
            // 8 pixels long at any scale.
            DrawArrowHead(cr, a, b, o.headSize > 0.0 ? o.headSize * view.Scale() : 8.0);
            break;
        }
        case ObjectKind::Text:
            // A second point marks a text with a leader: the line runs from that point to the
            // text's own point, and versatz does not move it.
            if (o.contours[0].size() > 1) {
                PathThrough(cr, {o.contours[0][1], o.contours[0][0]}, view, false);
                cairo_stroke(cr);
            }
            {
                // Labels (sized in points) on a white halo: a diagram's label in the diagram's colour
                // would vanish where it crosses the diagram ("0.16" left of "-10.16").
                const Pt at = view.ToPixel(o.Points()[0]);
                // The shift is added after the conversion to pixels, so it does not depend on the
                // zoom.
                cairo_move_to(cr, at.x + versatz.x, at.y + versatz.y);
                if (o.text.pointSize > 0.0)
                    ShowTextHalo(cr, o.text.text, TextPixelSize(o.text, view, fontScale),
                                 ScreenTextAngle(o.text.angle, view));
                else
                    ShowText(cr, o.text.text, TextPixelSize(o.text, view, fontScale),
                             ScreenTextAngle(o.text.angle, view));
            }
            break;
        case ObjectKind::Dimension:
            DrawDimension(cr, o, view, fontScale);
            break;
        case ObjectKind::Field:
            DrawField(cr, *o.field, view);
            // Drawn after the areas, which would otherwise cover the lines and numbers.
            if (o.field->labelled) DrawFieldLabels(cr, *o.field, view);
            break;
    }
    // A left-over path or current point, such as the one behind a text, would otherwise run into
    // the next object.
    cairo_new_path(cr);
}

constexpr double kAxisOrigin = 30.0;  // pixels from the lower left corner
constexpr double kAxisArm = 25.0;

// The axis cross in the lower left corner: its origin and the tips of the arms that have a direction.
struct AxisArm {
    Pt tip;
    // Refers to the string inside the scene's Axes and owns nothing, so it is valid only as long
    // as that object.
    const std::string* label;
};
struct AxisCross {
    Pt origin;
    std::vector<AxisArm> arms;
};

AxisCross AxisCrossOf(const Scene2D& scene, const ViewTransform& view) {
    const Axes& axes = scene.AxesShown();
    const CoordinateSystem& cs = scene.Coordinates();
    // Pixel y counts from the top. In a view 200 high the origin is at (30, 170).
    AxisCross cross{Pt{kAxisOrigin, view.Height() - kAxisOrigin}, {}};
    const struct {
        double dx, dy;
        // A reference, so that the address taken below is that of the label in Axes and not of a
        // copy in this local array.
        const std::string& label;
    } arms[] = {{cs.xx, cs.xy, axes.xLabel}, {cs.yx, cs.yy, axes.yLabel}};
    for (const auto& arm : arms) {
        const double len = std::hypot(arm.dx, arm.dy);
        // An axis without direction gets no arm, which also avoids dividing by zero.
        if (len == 0.0) continue;
        // Only the direction counts, each arm being 25 pixels long. From the origin (30, 170), a
        // direction of (0, -2) ends at (30, 145), which is upwards on screen.
        cross.arms.push_back(
            {Pt{cross.origin.x + kAxisArm * arm.dx / len, cross.origin.y + kAxisArm * arm.dy / len},
             &arm.label});
    }
    return cross;
}

void DrawAxes(cairo_t* cr, const Scene2D& scene, const ViewTransform& view) {
    if (!scene.AxesShown().shown) return;
    const AxisCross cross = AxisCrossOf(scene, view);
    cairo_set_source_rgb(cr, 0.0, 0.0, 0.0);
    cairo_set_line_width(cr, 1.0);
    SetLineStyle(cr, 0);
    for (const AxisArm& arm : cross.arms) {
        cairo_move_to(cr, cross.origin.x, cross.origin.y);
        cairo_line_to(cr, arm.tip.x, arm.tip.y);
        cairo_stroke(cr);
        DrawArrowHead(cr, cross.origin, arm.tip, 6.0);
        // The offset of 3 and 4 pixels and the size of 8 points recur in AxisCrossBox() and have
        // to change together.
        DrawTextAt(cr, {arm.tip.x + 3.0, arm.tip.y + 4.0}, *arm.label, PointsToPixels(8.0), 0.0);
    }
}

void DrawInputAids(cairo_t* cr, const Scene2D& scene, const ViewTransform& view) {
    SetLineStyle(cr, 1);
    cairo_set_line_width(cr, 1.0);
    // The rubber line is optional; it is dashed by the style set above.
    if (const auto& rubber = scene.RubberLine()) {
        const Pt a = view.ToPixel(rubber->first), b = view.ToPixel(rubber->second);
        cairo_set_source_rgb(cr, 0.3, 0.3, 0.3);
        cairo_move_to(cr, a.x, a.y);
        cairo_line_to(cr, b.x, b.y);
        cairo_stroke(cr);
    }
    SetLineStyle(cr, 0);
    // Kind 0 means no marker. Other kinds share the same square, 8 pixels wide and centred on the
    // point.
    if (scene.Snap().kind != 0) {
        const Pt p = view.ToPixel(scene.Snap().at);
        cairo_set_source_rgb(cr, 1.0, 0.0, 1.0);
        cairo_rectangle(cr, p.x - 4.0, p.y - 4.0, 8.0, 8.0);
        cairo_stroke(cr);
    }
}

}  // namespace

// Returns the pixel area taken up by what DrawAxes() paints, or an untouched Box when the axes are
// hidden. It uses the same AxisCrossOf(), so both agree on the arms.
Box AxisCrossBox(const Scene2D& scene, const ViewTransform& view) {
    Box b;
    if (!scene.AxesShown().shown) return b;
    const AxisCross cross = AxisCrossOf(scene, view);
    const double kopf = 6.0;  // the arrow head's half width and more
    b.Add(Pt{cross.origin.x - kopf, cross.origin.y - kopf});
    b.Add(Pt{cross.origin.x + kopf, cross.origin.y + kopf});
    for (const AxisArm& arm : cross.arms) {
        b.Add(Pt{arm.tip.x - kopf, arm.tip.y - kopf});
        b.Add(Pt{arm.tip.x + kopf, arm.tip.y + kopf});
        const TextSize t = MeasureText(arm.label->empty() ? " " : *arm.label, PointsToPixels(8.0));
        b.Add(Pt{arm.tip.x + 3.0, arm.tip.y + 4.0 - t.height});
        b.Add(Pt{arm.tip.x + 3.0 + t.width, arm.tip.y + 4.0});
    }
    return b;
}

void Render2D(const Scene2D& scene, cairo_t* cr, const ViewTransform& view, double fontScale,
              std::span<const Pt> offsets) {
    // Lives until the function returns, so the leader layout and the drawing work under the same
    // minimum text size.
    const ScopedMinimumTextPixels mindestens(scene.MinimumTextPixels());
    cairo_save(cr);
    cairo_set_source_rgb(cr, 1.0, 1.0, 1.0);
    cairo_rectangle(cr, 0.0, 0.0, view.Width(), view.Height());
    cairo_fill(cr);
    // The rectangle is built again because cairo_fill has consumed the first one. The clip keeps
    // objects beyond the view from painting outside it.
    cairo_rectangle(cr, 0.0, 0.0, view.Width(), view.Height());
    cairo_clip(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    // Texts last: a label drawn before the next piece of a diagram or the next band of a field would be
    // covered by it.
    const auto& objects = scene.Objects();
    // The same list is walked twice, first for everything but texts, then for texts. Leaders come
    // in between, over the drawing and under the words.
    for (const bool texts : {false, true}) {
        if (texts)
            for (const LabelLeader& l : LabelLeaders(scene, view, offsets, fontScale))
                DrawLeader(cr, l.from.x, l.from.y, l.to.x, l.to.y);
        // offsets is indexed by object, not by text, and may be shorter than the list. With 3
        // offsets and 5 objects, the last two are drawn without a shift. An entry marked as left
        // out hides its object.
        for (std::size_t i = 0; i < objects.size(); ++i)
            if (scene.LayerShown(objects[i].layer) && (objects[i].kind == ObjectKind::Text) == texts &&
                !(i < offsets.size() && LeftOut(offsets[i])))
                DrawObject(cr, objects[i], view, fontScale, i < offsets.size() ? offsets[i] : Pt{});
    }
    // Axes and input aids belong to no layer and come last, so objects cannot hide them.
    DrawAxes(cr, scene, view);
    DrawInputAids(cr, scene, view);
    cairo_restore(cr);
}

double TitleHeight(const std::vector<std::string>& lines, double fontScale) {
    if (lines.empty()) return 0.0;
    // A larger fontScale gives smaller text here. The lower bound keeps a scale of zero or less
    // from breaking the division.
    const double size = PointsToPixels(10.0) / std::max(fontScale, 1e-6);
    // 4 pixels above, 2 after each line, 4 below. Three lines of height 12 need 4 + 3 * 14 + 4 =
    // 50. A blank line counts with the height of a space.
    double h = 4.0;
    for (const std::string& l : lines) h += MeasureText(l.empty() ? " " : l, size).height + 2.0;
    return h + 4.0;
}

// Repeats the size and line steps of TitleHeight(), so a height obtained there with the same lines
// and fontScale fits exactly. Text beyond width or height is clipped.
void RenderTitle(cairo_t* cr, const std::vector<std::string>& lines, double width, double height,
                 double fontScale) {
    if (lines.empty() || height <= 0.0) return;
    cairo_save(cr);
    cairo_set_source_rgb(cr, 1.0, 1.0, 1.0);
    cairo_rectangle(cr, 0.0, 0.0, width, height);
    cairo_fill(cr);
    cairo_rectangle(cr, 0.0, 0.0, width, height);
    cairo_clip(cr);
    cairo_set_source_rgb(cr, 0.0, 0.0, 0.0);
    const double size = PointsToPixels(10.0) / std::max(fontScale, 1e-6);
    double y = 4.0;
    for (const std::string& l : lines) {
        // Advances first, since the text is placed by its lower edge. With lines of height 12, y
        // becomes 18 and the first text sits at 16, the second at 30.
        y += MeasureText(l.empty() ? " " : l, size).height + 2.0;
        DrawTextAt(cr, {8.0, y - 2.0}, l, size, 0.0);
    }
    cairo_restore(cr);
}

}  // namespace vistra
