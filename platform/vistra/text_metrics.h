#pragma once
// Text through pango: the one font family of the graphs, the size of a text
// measured with the real font metrics, and a laid-out text ready to draw.
//
// Sizes are pixels at 96 pixels per inch (a point is 96/72 pixels). Hinting is
// off so the same text has the same width on every machine and at every
// resolution (a picture at 300 dpi is the 96-dpi layout scaled).

#include <string>

typedef struct _cairo cairo_t;

namespace vistra {

// Liberation Sans has the advances of the usual Windows sans-serif font.
inline constexpr const char* kFontFamily = "Liberation Sans";

constexpr double PointsToPixels(double points) {
    return points * 96.0 / 72.0;
}

struct TextSize {
    double width = 0.0;   // pixels
    double height = 0.0;  // pixels, the line's logical height
};

// Size of a single-line text whose font is `pixelSize` pixels (em height).
TextSize MeasureText(const std::string& text, double pixelSize);

// Draws the text with its lower left corner at the current point of `cr`, in the current colour,
// rotated by `angleDeg` counter-clockwise on the screen.
void ShowText(cairo_t* cr, const std::string& text, double pixelSize, double angleDeg);
// The same on a white halo, so that a label stays legible on a diagram or field of its own colour.
void ShowTextHalo(cairo_t* cr, const std::string& text, double pixelSize, double angleDeg);
// The white halo alone: a picture of many labels strokes every halo first and then every text, so
// that no label's halo covers the glyphs of a neighbour drawn before it.
void StrokeTextHalo(cairo_t* cr, const std::string& text, double pixelSize, double angleDeg);

// The thin grey leader of a label moved away from its anchor, with a dot on the anchor, drawn before
// the labels' halos so that it stops at the label's edge.
void DrawLeader(cairo_t* cr, double fromX, double fromY, double toX, double toY);

}  // namespace vistra
