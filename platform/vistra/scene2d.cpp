#include "platform/vistra/scene2d.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "platform/vistra/hit_test.h"
#include "platform/vistra/label_layout.h"
#include "platform/vistra/number_format.h"
#include "platform/vistra/picture_file.h"
#include "platform/vistra/render2d.h"
#include "platform/vistra/scene_xml.h"
#include "platform/vistra/text_box.h"
#include "platform/vistra/text_metrics.h"

namespace vistra {

namespace {

// Pick ids that are never reported: the background, the objects of a running input, rubber bands.
bool Pickable(const Object2D& o) {
    return o.pickMode == 3 && o.pickId != 0 && o.pickId != 1 && o.pickId != -1;
}

constexpr double kPickTolerance = 4.0;  // pixels

std::vector<Pt> Zip(std::span<const double> x, std::span<const double> y) {
    const std::size_t n = std::min(x.size(), y.size());
    std::vector<Pt> pts(n);
    for (std::size_t i = 0; i < n; ++i) pts[i] = {x[i], y[i]};
    return pts;
}

bool AllFinite(const std::vector<Pt>& pts) {
    return std::all_of(pts.begin(), pts.end(), [](Pt p) { return IsFinite(p); });
}

}  // namespace

Scene2D::Scene2D() = default;

void Scene2D::Clear() {
    objects_.clear();
    note_.clear();
    skipped_ = 0;
    group_ = 0;
    // The pick stays: a drag goes on across a redraw while the picked object is drawn again.
}

Object2D& Scene2D::Add(ObjectKind kind, std::vector<Pt> points) {
    Object2D& o = objects_.emplace_back();
    o.kind = kind;
    o.pen = pen_;
    o.pickId = pickId_;
    o.pickMode = pickMode_;
    o.layer = layer_;
    o.group = group_;
    o.contours.push_back(std::move(points));
    return o;
}

bool Scene2D::Accept(std::initializer_list<double> numbers) {
    for (const double d : numbers)
        if (!std::isfinite(d)) {
            ++skipped_;
            return false;
        }
    return true;
}

void Scene2D::DrawLine(double x1, double y1, double x2, double y2) {
    if (!Accept({x1, y1, x2, y2})) return;
    Add(ObjectKind::Line, {{x1, y1}, {x2, y2}});
}

void Scene2D::DrawPolyline(std::span<const double> x, std::span<const double> y) {
    std::vector<Pt> pts = Zip(x, y);
    if (pts.size() < 2 || !AllFinite(pts)) {
        ++skipped_;
        return;
    }
    Add(ObjectKind::Polyline, std::move(pts));
}

void Scene2D::DrawPolygon(std::span<const double> x, std::span<const double> y) {
    const std::int32_t n = static_cast<std::int32_t>(std::min(x.size(), y.size()));
    DrawPolygonWithHoles(std::span<const std::int32_t>(&n, 1), x, y);
}

void Scene2D::DrawPolygonWithHoles(std::span<const std::int32_t> counts, std::span<const double> x,
                                   std::span<const double> y) {
    const std::vector<Pt> all = Zip(x, y);
    std::vector<std::vector<Pt>> contours;
    std::size_t at = 0;
    for (const std::int32_t c : counts) {
        if (c < 0 || at + static_cast<std::size_t>(c) > all.size()) break;
        std::vector<Pt> contour(all.begin() + static_cast<std::ptrdiff_t>(at),
                                all.begin() + static_cast<std::ptrdiff_t>(at + static_cast<std::size_t>(c)));
        at += static_cast<std::size_t>(c);
        // A closing point that repeats the first is no corner of its own.
        if (contour.size() > 1 && contour.front().x == contour.back().x &&
            contour.front().y == contour.back().y)
            contour.pop_back();
        contours.push_back(std::move(contour));
    }
    if (contours.empty() || contours[0].size() < 3 || !AllFinite(contours[0])) {
        ++skipped_;
        return;
    }
    // A broken hole is left out; the plate itself still shows.
    std::vector<std::vector<Pt>> kept{contours[0]};
    for (std::size_t i = 1; i < contours.size(); ++i) {
        if (contours[i].size() < 3 || !AllFinite(contours[i]))
            ++skipped_;
        else
            kept.push_back(std::move(contours[i]));
    }
    Object2D& o = Add(ObjectKind::Polygon, {});
    o.contours = std::move(kept);
}

void Scene2D::DrawRectangle(double x1, double y1, double x2, double y2) {
    if (!Accept({x1, y1, x2, y2})) return;
    Add(ObjectKind::Polygon, {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}});
}

void Scene2D::DrawCircle(double x, double y, double r) {
    if (!Accept({x, y, r})) return;
    Add(ObjectKind::Circle, {{x, y}}).radius = std::abs(r);
}

void Scene2D::DrawArc(double cx, double cy, double x1, double y1, double x2, double y2) {
    if (!Accept({cx, cy, x1, y1, x2, y2})) return;
    Add(ObjectKind::Arc, {{cx, cy}, {x1, y1}, {x2, y2}});
}

void Scene2D::DrawArrow(double x1, double y1, double x2, double y2, double headSize) {
    if (!Accept({x1, y1, x2, y2, headSize})) return;
    Add(ObjectKind::Arrow, {{x1, y1}, {x2, y2}}).headSize = std::abs(headSize);
}

void Scene2D::DrawText(double x, double y, double angle, int fontSize, const std::string& text) {
    if (!Accept({x, y, angle})) return;
    Object2D& o = Add(ObjectKind::Text, {{x, y}});
    o.text = {text, angle, static_cast<double>(fontSize), 0.0, keepTexts_};
}

void Scene2D::DrawLineText(double x1, double y1, double x2, double y2, double clearance, int fontSize,
                           const std::string& text) {
    if (!Accept({x1, y1, x2, y2, clearance})) return;
    Object2D& o = Add(ObjectKind::Text, {{0.5 * (x1 + x2), 0.5 * (y1 + y2)}});
    o.text = {text, 0.0, static_cast<double>(fontSize), 0.0, keepTexts_};
    o.along = NamedLine{{Pt{x1, y1}, Pt{x2, y2}}, std::abs(clearance)};
}

void Scene2D::DrawAreaText(double x, double y, std::span<const double> xs, std::span<const double> ys,
                           std::span<const int> contourSizes, int fontSize, const std::string& text) {
    if (!Accept({x, y})) return;
    Object2D& o = Add(ObjectKind::Text, {{x, y}});
    o.text = {text, 0.0, static_cast<double>(fontSize), 0.0, keepTexts_};
    const std::size_t n = std::min(xs.size(), ys.size());
    std::size_t k = 0;
    for (const int groesse : contourSizes) {
        std::vector<Pt> kontur;
        for (int i = 0; i < groesse && k < n; ++i, ++k)
            if (std::isfinite(xs[k]) && std::isfinite(ys[k])) kontur.push_back({xs[k], ys[k]});
        // An area without three corners has no inside: the text stands anywhere, as any other.
        if (kontur.size() >= 3) o.within.push_back(std::move(kontur));
    }
}

void Scene2D::DrawScaledText(double x, double y, double angle, double height, const std::string& text) {
    if (!Accept({x, y, angle, height})) return;
    Object2D& o = Add(ObjectKind::Text, {{x, y}});
    o.text = {text, angle, 0.0, std::abs(height)};
}

void Scene2D::DrawLeaderText(double x1, double y1, double x2, double y2, double angle, double height,
                             const std::string& text) {
    if (!Accept({x1, y1, x2, y2, angle, height})) return;
    Object2D& o = Add(ObjectKind::Text, {{x2, y2}, {x1, y1}});
    o.text = {text, angle, 0.0, std::abs(height)};
}

void Scene2D::AddDimension(double x1, double y1, double x2, double y2, double dirX, double dirY,
                           double offset, const TextData& text, int decimals, int side) {
    if (!Accept({x1, y1, x2, y2, dirX, dirY, offset})) return;
    Object2D& o = Add(ObjectKind::Dimension, {{x1, y1}, {x2, y2}});
    o.direction = {dirX, dirY};
    o.offset = offset;
    o.decimals = std::clamp(decimals, 0, 12);
    o.side = side;
    o.text = text;
    if (o.text.text.empty())
        o.text.text = FormatNumber("%." + std::to_string(o.decimals) + "f", MeasureDimension(o).measured);
}

void Scene2D::DrawDimension(double x1, double y1, double x2, double y2, double dirX, double dirY,
                            int fontSize, double offset, const std::string& text, int decimals, bool,
                            int side) {
    AddDimension(x1, y1, x2, y2, dirX, dirY, offset, {text, 0.0, static_cast<double>(fontSize), 0.0},
                 decimals, side);
}

void Scene2D::DrawScaledDimension(double x1, double y1, double x2, double y2, double dirX, double dirY,
                                  double offset, double height, const std::string& text, int decimals, bool,
                                  int side) {
    AddDimension(x1, y1, x2, y2, dirX, dirY, offset, {text, 0.0, 0.0, std::abs(height)}, decimals, side);
}

void Scene2D::AddField(std::span<const double> points, double vMin, double vMax, std::int32_t bands,
                       bool grey, bool smooth, bool labelled, const std::string& format, double spacing,
                       double height) {
    auto data = std::make_shared<FieldData>();
    data->triangles.reserve(points.size() - points.size() % 9);
    for (std::size_t i = 0; i + 9 <= points.size(); i += 9) {
        bool finite = true;
        for (std::size_t k = 0; k < 9; ++k) finite = finite && std::isfinite(points[i + k]);
        if (!finite) {
            ++skipped_;
            continue;
        }
        data->triangles.insert(data->triangles.end(), points.begin() + static_cast<std::ptrdiff_t>(i),
                               points.begin() + static_cast<std::ptrdiff_t>(i + 9));
    }
    if (!std::isfinite(vMin) || !std::isfinite(vMax)) {
        // Without a usable range the field's own values span the colours.
        vMin = INFINITY, vMax = -INFINITY;
        for (std::size_t i = 2; i < data->triangles.size(); i += 3)
            vMin = std::min(vMin, data->triangles[i]), vMax = std::max(vMax, data->triangles[i]);
        if (vMin > vMax) vMin = vMax = 0.0;
    }
    data->vMin = std::min(vMin, vMax);
    data->vMax = std::max(vMin, vMax);
    data->bands = std::max(bands, 1);
    data->grey = grey;
    data->smooth = smooth;
    data->labelled = labelled;
    data->numberFormat = format;
    data->labelSpacing = std::isfinite(spacing) ? std::abs(spacing) : 0.0;
    data->labelHeight = std::isfinite(height) ? std::abs(height) : 0.0;
    if (data->triangles.empty()) return;
    Add(ObjectKind::Field, {}).field = std::move(data);
}

void Scene2D::DrawIsoAreas(std::span<const double> points, double vMin, double vMax, std::int32_t nColours,
                           std::int32_t grey) {
    AddField(points, vMin, vMax, nColours, grey != 0, false, false, "", 0.0, 0.0);
}

void Scene2D::DrawIsoAreasLabelled(std::span<const double> points, double vMin, double vMax,
                                   std::int32_t nColours, std::int32_t grey, const std::string& numberFormat,
                                   double labelSpacing, double labelHeight) {
    AddField(points, vMin, vMax, nColours, grey != 0, false, true, numberFormat, labelSpacing, labelHeight);
}

void Scene2D::DrawSmoothAreas(std::span<const double> points, double vMin, double vMax, std::int32_t grey) {
    AddField(points, vMin, vMax, 1, grey != 0, true, false, "", 0.0, 0.0);
}

void Scene2D::SetClientArea(int, int, int cx, int cy) {
    const int width = std::max(cx, 1), height = std::max(cy, 1);
    if (width == clientWidth_ && height == clientHeight_) return;
    clientWidth_ = width;
    clientHeight_ = height;
    if (events_.ViewChanged) events_.ViewChanged();
}

void Scene2D::SetMinimumTextPixels(double pixels) {
    if (pixels == minimumTextPixels_) return;
    minimumTextPixels_ = pixels;
    if (events_.ViewChanged) events_.ViewChanged();
}

void Scene2D::SetPickId(std::int32_t id, std::int32_t mode) {
    pickId_ = id;
    pickMode_ = mode;
}

void Scene2D::SetSnapMarker(double x, double y, int kind) {
    if (!std::isfinite(x) || !std::isfinite(y) || (x == 0.0 && y == 0.0 && kind == 0))
        snap_ = {};
    else
        snap_ = {{x, y}, kind == 0 ? 1 : kind};
}

void Scene2D::SetRubberLine(double x1, double y1, double x2, double y2, std::int32_t, std::int32_t) {
    const bool hidden = x1 == 0.0 && y1 == 0.0 && x2 == 0.0 && y2 == 0.0;
    if (hidden || !std::isfinite(x1 + y1 + x2 + y2))
        rubber_.reset();
    else
        rubber_ = std::pair{Pt{x1, y1}, Pt{x2, y2}};
}

void Scene2D::DeleteObjects(std::int32_t id) {
    std::erase_if(objects_, [id](const Object2D& o) { return o.pickId == id; });
    if (lastPicked_ == id) lastPicked_ = 0;
}

void Scene2D::SetStatusText(const std::string& text, int, int) {
    statusText_ = text;
}

double Scene2D::GetTextWidth(int fontSize, const std::string& text) {
    const TextSize size = MeasureText(text, std::max(PointsToPixels(fontSize), minimumTextPixels_));
    return size.width / View().Scale();
}

void Scene2D::SetViewWindow(double xmin, double ymin, double xmax, double ymax) {
    if (xmin == 0.0 && ymin == 0.0 && xmax == 0.0 && ymax == 0.0)
        window_.reset();
    else
        window_ = Box{xmin, ymin, xmax, ymax};
}

void Scene2D::SetPen(std::int32_t colour, std::int32_t lineStyle, std::int32_t fillMode, bool flag) {
    pen_ = {colour, lineStyle, fillMode, flag};
}

void Scene2D::HighlightObject(std::int32_t id, std::int32_t colour, std::int32_t lineStyle,
                              std::int32_t fillMode) {
    for (Object2D& o : objects_)
        if (o.pickId == id) {
            o.highlighted = true;
            o.highlight = {colour, lineStyle, fillMode, o.pen.flag};
        }
}

void Scene2D::SetCoordinateSystem(double x0, double y0, double xx, double xy, double yx, double yy) {
    const CoordinateSystem cs{x0, y0, xx, xy, yx, yy};
    if (std::isfinite(x0 + y0) && std::isfinite(cs.Determinant()) && cs.Determinant() != 0.0) cs_ = cs;
}

void Scene2D::EnableToolTips(bool enable, std::int32_t) {
    toolTips_ = enable;
}

void Scene2D::SetIsoLineField(std::span<const double> points, double, double, std::int32_t) {
    isoField_.assign(points.begin(), points.end() - static_cast<std::ptrdiff_t>(points.size() % 9));
    isoLevel_.reset();
    isoLines_.clear();
}

void Scene2D::ClearIsoLines() {
    isoField_.clear();
    isoLevel_.reset();
    isoLines_.clear();
}

const std::vector<IsoLine>& Scene2D::KeptIsoLines(double value) {
    if (!isoLevel_ || *isoLevel_ != value) {
        isoLines_ = ExtractIsoLines(isoField_, value);
        isoLevel_ = value;
    }
    return isoLines_;
}

std::int32_t Scene2D::GetIsoLineCount(double value) {
    return static_cast<std::int32_t>(KeptIsoLines(value).size());
}

void Scene2D::GetIsoLineSizes(double value, std::span<std::int32_t> counts) {
    const auto& lines = KeptIsoLines(value);
    for (std::size_t i = 0; i < counts.size() && i < lines.size(); ++i)
        counts[i] = static_cast<std::int32_t>(lines[i].points.size());
}

void Scene2D::GetIsoLinePoints(double value, std::int32_t line, std::span<double> x, std::span<double> y) {
    const auto& lines = KeptIsoLines(value);
    if (line < 0 || static_cast<std::size_t>(line) >= lines.size()) return;
    const auto& pts = lines[static_cast<std::size_t>(line)].points;
    for (std::size_t i = 0; i < pts.size() && i < x.size() && i < y.size(); ++i) {
        x[i] = pts[i].x;
        y[i] = pts[i].y;
    }
}

void Scene2D::AddMenuItem(const std::string& text, std::int32_t command, bool enabled, bool) {
    // The menu outlives Clear and every drawing adds its entries again: an entry of a command the menu
    // holds takes that entry's place, so the menu offers each command once.
    for (MenuItem& m : menu_)
        if (m.command == command) {
            m = {text, command, enabled};
            return;
        }
    menu_.push_back({text, command, enabled});
}

void Scene2D::ShowAxes(bool show, bool, const std::string& xLabel, bool, const std::string& yLabel) {
    axes_ = {show, xLabel, yLabel};
}

void Scene2D::ShowLayer(std::int32_t layer, bool show) {
    if (show)
        hiddenLayers_.erase(layer);
    else
        hiddenLayers_.insert(layer);
}

Box Scene2D::Extents() const {
    // Texts by their boxes at the scale the whole drawing gets, so labels at the border fit too.
    return LayOutLabels(*this, clientWidth_, clientHeight_, 1.0, false).extents;
}

ViewTransform Scene2D::View(double width, double height) const {
    if (window_) return ViewTransform(cs_, *window_, width, height);
    return LayOutLabels(*this, width, height, 1.0, false).view;
}

Box Scene2D::ViewWindow() const {
    return window_ ? *window_ : FitWindow(Extents());
}

Status Scene2D::SaveAsFile(const std::string& path) {
    PictureOptions options;
    options.width = clientWidth_;
    options.height = clientHeight_;
    return SavePicture(path, options);
}

Status Scene2D::SavePicture(const std::string& path, const PictureOptions& options,
                            std::size_t* labelsLeftOut) const {
    const double band = std::min(TitleBandHeight(options.fontScale), 0.5 * options.height);
    // The note in a band of its own under the drawing, so that it never covers it.
    const std::vector<std::string> hinweis = note_.empty() ? std::vector<std::string>{} : std::vector{note_};
    const double unten = std::min(TitleHeight(hinweis, options.fontScale), 0.25 * options.height);
    std::size_t weggelassen = 0;
    Status s = WritePictureFile(
        path, options.width, options.height, options.dpi,
        [&](cairo_t* cr) {
            RenderTitle(cr, title_, options.width, band, options.fontScale);
            cairo_save(cr);
            cairo_translate(cr, 0.0, band);
            weggelassen =
                Draw(cr, options.width, std::max(options.height - band - unten, 1.0), options.fontScale)
                    .leftOut;
            cairo_restore(cr);
            cairo_save(cr);
            cairo_translate(cr, 0.0, options.height - unten);
            RenderTitle(cr, hinweis, options.width, unten, options.fontScale);
            cairo_restore(cr);
        },
        options.compact);
    if (labelsLeftOut != nullptr) *labelsLeftOut = s ? weggelassen : 0;
    // Written, but not every label is in it: the reader of the picture should know.
    if (s && weggelassen > 0)
        s.message = std::to_string(weggelassen) +
                    (weggelassen == 1 ? " Beschriftung fand" : " Beschriftungen fanden") +
                    " im Bild keinen freien Platz und " + (weggelassen == 1 ? "ist" : "sind") +
                    " nicht gezeichnet";
    return s;
}

LabelLayout Scene2D::Draw(cairo_t* cr, double width, double height, double fontScale) const {
    LabelLayout layout = LayOutLabels(*this, width, height, fontScale);
    Render2D(*this, cr, layout.view, fontScale, layout.offsets);
    return layout;
}

double Scene2D::TitleBandHeight(double fontScale) const {
    return TitleHeight(title_, fontScale);
}

Status Scene2D::ExportXml(const std::string& path) {
    return WriteSceneXml(*this, path);
}

std::int32_t Scene2D::PickAt(double x, double y) const {
    if (!std::isfinite(x) || !std::isfinite(y)) return 0;
    // A label is picked where it is drawn, not at the anchor it was moved away from.
    const ScopedMinimumTextPixels mindestens(minimumTextPixels_);
    const LabelLayout layout = LayOutLabels(*this, clientWidth_, clientHeight_);
    const ViewTransform& view = layout.view;
    const Pt pixel = view.ToPixel({x, y});
    const auto versatz = [&](std::size_t i) { return i < layout.offsets.size() ? layout.offsets[i] : Pt{}; };
    // By the geometry: a line, an outline or a dot within the tolerance of the click wins (the topmost of
    // them), then the figure the click lies in. A label covers the drawing but is none of it: it picks its
    // object only off every figure, and only where it stands within the tolerance of that object, so that
    // a click on a plate never lands on a name moved there from an edge or a point metres away.
    std::int32_t flaeche = 0;
    std::vector<std::size_t> beschriftungen;
    for (std::size_t i = objects_.size(); i-- > 0;) {
        const Object2D& o = objects_[i];
        const Pt v = versatz(i);
        if (LeftOut(v) || !Pickable(o) || !LayerShown(o.layer)) continue;
        const Hit hit = Hits(o, {pixel.x - v.x, pixel.y - v.y}, view, kPickTolerance);
        if (hit == Hit::None) continue;
        if (o.kind == ObjectKind::Text)
            beschriftungen.push_back(i);
        else if (hit == Hit::Edge)
            return o.pickId;
        else if (flaeche == 0)
            flaeche = o.pickId;
    }
    if (flaeche != 0) return flaeche;
    for (const std::size_t i : beschriftungen) {
        const Object2D& text = objects_[i];
        std::array<Pt, 4> box = TextBox(text, view);
        for (Pt& p : box) p = {p.x + versatz(i).x, p.y + versatz(i).y};
        // An object drawn as its text alone is picked on it.
        bool gezeichnet = false;
        for (const Object2D& o : objects_) {
            if (o.pickId != text.pickId || o.kind == ObjectKind::Text || !Pickable(o) || !LayerShown(o.layer))
                continue;
            if (PixelGap(o, box, view) <= kPickTolerance) return text.pickId;
            gezeichnet = true;
        }
        if (!gezeichnet) return text.pickId;
    }
    return 0;
}

void Scene2D::UserClick(double x, double y) {
    if (!interactive_) return;
    const std::int32_t id = PickAt(x, y);
    // A running input takes the click as a coordinate first; the pick follows in any case, so a pick
    // collection can end on the background and the first pick after an input can be told apart.
    if (inputMode_ == 1 && events_.Click) events_.Click(x, y);
    lastPicked_ = id;
    if (events_.ObjectPicked) events_.ObjectPicked(id, x, y, false, false);
}

void Scene2D::UserDoubleClick() {
    if (interactive_ && events_.EditObject) events_.EditObject();
}

void Scene2D::UserDrag(double dx, double dy) {
    if (!interactive_ || lastPicked_ == 0) return;
    const std::int32_t id = lastPicked_;
    if (std::none_of(objects_.begin(), objects_.end(), [id](const Object2D& o) { return o.pickId == id; })) {
        // Redrawn without it: the drag ends until the next pick.
        lastPicked_ = 0;
        return;
    }
    if (events_.Drag) events_.Drag(dx, dy);
}

void Scene2D::UserMouseMove(double x, double y) {
    if (interactive_ && mouseTracking_ && events_.MouseMove) events_.MouseMove(x, y);
}

void Scene2D::UserHover(double x, double y) {
    if (interactive_ && events_.Hover) events_.Hover(PickAt(x, y), x, y);
}

void Scene2D::UserMenuCommand(std::int32_t command) {
    if (!interactive_) return;
    const bool offered = std::any_of(menu_.begin(), menu_.end(), [command](const MenuItem& m) {
        return m.command == command && m.enabled;
    });
    if (offered && events_.MenuCommand) events_.MenuCommand(command);
}

void Scene2D::UserKey(std::int32_t taste) {
    if (interactive_ && events_.Key) events_.Key(taste);
}

}  // namespace vistra
