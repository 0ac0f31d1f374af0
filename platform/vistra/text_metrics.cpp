#include "platform/vistra/text_metrics.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <unordered_map>

namespace vistra {

namespace {

template <typename T, void (*F)(T*)>
struct Deleter {
    void operator()(T* p) const {
        if (p) F(p);
    }
};
using SurfacePtr = std::unique_ptr<cairo_surface_t, Deleter<cairo_surface_t, cairo_surface_destroy>>;
using CairoPtr = std::unique_ptr<cairo_t, Deleter<cairo_t, cairo_destroy>>;
void UnrefObject(PangoLayout* p) {
    g_object_unref(p);
}
using LayoutPtr = std::unique_ptr<PangoLayout, Deleter<PangoLayout, UnrefObject>>;

// A layout of the text in the graphs' font, metrics unhinted.
LayoutPtr MakeLayout(cairo_t* cr, const std::string& text, double pixelSize) {
    LayoutPtr layout(pango_cairo_create_layout(cr));
    PangoContext* context = pango_layout_get_context(layout.get());
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    pango_cairo_context_set_resolution(context, 96.0);
    pango_layout_context_changed(layout.get());
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, kFontFamily);
    pango_font_description_set_absolute_size(font, pixelSize * PANGO_SCALE);
    pango_layout_set_font_description(layout.get(), font);
    pango_font_description_free(font);
    pango_layout_set_text(layout.get(), text.c_str(), static_cast<int>(text.size()));
    return layout;
}

}  // namespace

TextSize MeasureText(const std::string& text, double pixelSize) {
    if (!(pixelSize > 0.0) || text.empty()) return {};
    // Laying a text out costs far more than looking it up, and a picture measures each of its labels
    // once per fit of its window and again to place and draw it.
    static thread_local std::unordered_map<std::string, TextSize> gemessen;
    std::string schluessel(sizeof pixelSize, '\0');
    std::memcpy(schluessel.data(), &pixelSize, sizeof pixelSize);
    schluessel += text;
    if (const auto it = gemessen.find(schluessel); it != gemessen.end()) return it->second;
    // A one-pixel surface gives pango a context without any window.
    static thread_local SurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1));
    static thread_local CairoPtr cr(cairo_create(surface.get()));
    const LayoutPtr layout = MakeLayout(cr.get(), text, pixelSize);
    PangoRectangle logical;
    pango_layout_get_extents(layout.get(), nullptr, &logical);
    const TextSize groesse{static_cast<double>(logical.width) / PANGO_SCALE,
                           static_cast<double>(logical.height) / PANGO_SCALE};
    // Bounded over a long session (about 100 MB), yet holding every label of a plan of 100,000 points.
    if (gemessen.size() >= 1'000'000) gemessen.clear();
    gemessen.emplace(std::move(schluessel), groesse);
    return groesse;
}

namespace {

// Lays the text out and moves to its top left corner in a frame turned by angleDeg about the
// current point (the text's bottom left); the caller draws the layout and restores the state.
LayoutPtr BeginRotatedText(cairo_t* cr, const std::string& text, double pixelSize, double angleDeg) {
    LayoutPtr layout = MakeLayout(cr, text, pixelSize);
    PangoRectangle logical;
    pango_layout_get_extents(layout.get(), nullptr, &logical);
    cairo_save(cr);
    double x, y;
    cairo_get_current_point(cr, &x, &y);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, -angleDeg * G_PI / 180.0);
    cairo_move_to(cr, 0.0, -static_cast<double>(logical.height) / PANGO_SCALE);
    return layout;
}

void EndRotatedText(cairo_t* cr) {
    cairo_restore(cr);
    cairo_new_path(cr);
}

}  // namespace

void StrokeTextHalo(cairo_t* cr, const std::string& text, double pixelSize, double angleDeg) {
    if (!(pixelSize > 0.0) || text.empty()) return;
    const LayoutPtr layout = BeginRotatedText(cr, text, pixelSize, angleDeg);
    pango_cairo_layout_path(cr, layout.get());
    cairo_set_source_rgb(cr, 1.0, 1.0, 1.0);
    cairo_set_line_width(cr, std::max(2.0, 0.22 * pixelSize));
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_dash(cr, nullptr, 0, 0.0);
    cairo_stroke(cr);
    EndRotatedText(cr);
}

void DrawLeader(cairo_t* cr, double fromX, double fromY, double toX, double toY) {
    cairo_save(cr);
    cairo_new_path(cr);
    // Crisp: a smoothed line over a coloured surface adds shades that the report's palette pictures
    // pay for in size.
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_set_source_rgb(cr, 0.35, 0.35, 0.35);
    cairo_set_line_width(cr, 1.0);
    cairo_set_dash(cr, nullptr, 0, 0.0);
    cairo_move_to(cr, fromX, fromY);
    cairo_line_to(cr, toX, toY);
    cairo_stroke(cr);
    cairo_arc(cr, toX, toY, 1.6, 0.0, 2.0 * 3.141592653589793);
    cairo_fill(cr);
    cairo_restore(cr);
}

void ShowTextHalo(cairo_t* cr, const std::string& text, double pixelSize, double angleDeg) {
    if (!(pixelSize > 0.0) || text.empty()) return;
    double x, y;
    cairo_get_current_point(cr, &x, &y);
    StrokeTextHalo(cr, text, pixelSize, angleDeg);
    // The glyphs themselves as text, so that PDF and SVG pictures keep it searchable.
    cairo_move_to(cr, x, y);
    ShowText(cr, text, pixelSize, angleDeg);
}

void ShowText(cairo_t* cr, const std::string& text, double pixelSize, double angleDeg) {
    if (!(pixelSize > 0.0) || text.empty()) return;
    const LayoutPtr layout = BeginRotatedText(cr, text, pixelSize, angleDeg);
    pango_cairo_show_layout(cr, layout.get());
    EndRotatedText(cr);
}

}  // namespace vistra
