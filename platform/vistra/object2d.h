#pragma once
// One retained object of a 2D scene: its geometry in drawing units, the pen
// it was drawn with, its pick id and mode, its layer and its group.
//
// Pen: colour 0x00BBGGRR (texts take the pen colour); line style 0 solid, 1
// dashed, 3 dash-dot, 4 dash-dot-dot; fill mode 0 fills closed figures
// (polygon, rectangle, full circle), any other value outlines them.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/vistra/geometry.h"

namespace vistra {

struct Pen {
    std::int32_t colour = 0;
    std::int32_t lineStyle = 0;
    std::int32_t fillMode = 3;
    bool flag = false;

    bool Fills() const { return fillMode == 0; }
};

enum class ObjectKind {
    Line,       // points[0] to points[1]
    Polyline,   // open, through points
    Polygon,    // closed; contours[0] the outline, further contours holes (even-odd)
    Circle,     // centre points[0], radius
    Arc,        // centre points[0], counter-clockwise from points[1] to points[2]; equal ends: full circle
    Text,       // anchor points[0] (left, bottom); leader texts: leader from points[1] to the anchor
    Dimension,  // measured points[0], points[1]; line moved from them by `direction` (see DimensionLine)
    Arrow,      // shaft points[0] to points[1], head at points[1]
    Field,      // colour field over triangles
};

// A colour field: triangles of three vertices (x, y, value), coloured in `bands` equal steps from vMin
// to vMax (banded) or continuously (smooth); labelled fields add iso lines with value labels at the
// band boundaries.
struct FieldData {
    std::vector<double> triangles;  // 9 doubles per triangle
    double vMin = 0.0;
    double vMax = 0.0;
    std::int32_t bands = 1;
    bool grey = false;
    bool smooth = false;
    bool labelled = false;
    std::string numberFormat;
    double labelSpacing = 0.0;  // drawing units
    double labelHeight = 0.0;   // drawing units

    std::size_t TriangleCount() const { return triangles.size() / 9; }
};

struct TextData {
    std::string text;
    double angle = 0.0;       // degrees, counter-clockwise in drawing units
    double pointSize = 0.0;   // > 0: size in points, independent of the zoom
    double unitHeight = 0.0;  // > 0: height in drawing units
    bool kept = false;        // never left out of a crowded picture (CVistra2D::KeepTexts)
};

// The line a text names (CVistra2D::DrawLineText), in drawing units, and how far off it the name keeps
// (drawing units, before the few pixels of gap): it stands anywhere beside it.
struct NamedLine {
    std::array<Pt, 2> ends{};
    double clearance = 0.0;
};

struct Object2D {
    ObjectKind kind = ObjectKind::Line;
    Pen pen;
    bool highlighted = false;
    Pen highlight;  // pen while highlighted
    std::int32_t pickId = 0;
    std::int32_t pickMode = 0;
    std::int32_t layer = 0;
    std::int32_t group = 0;
    std::vector<std::vector<Pt>> contours;  // contours[0] holds the points of every kind
    double radius = 0.0;
    Pt direction;         // dimension: from the measured points to the line (drawing units)
    double offset = 0.0;  // dimension: extension lines run this far past the line
    std::int32_t decimals = 2;
    std::int32_t side = 0;
    double headSize = 0.0;           // arrow head length in drawing units
    TextData text;                   // texts and dimensions
    std::optional<NamedLine> along;  // a line's name: the line it stands beside
    // An area's value: the contours (drawing units, even-odd) it stands inside; empty: anywhere.
    std::vector<std::vector<Pt>> within;
    std::shared_ptr<const FieldData> field;

    const std::vector<Pt>& Points() const { return contours.front(); }
    const Pen& ShownPen() const { return highlighted ? highlight : pen; }
};

// Box of the object's geometry in drawing units (texts by their anchor only).
Box Bounds(const Object2D& object);

// Where a dimension is drawn and what it measures. The extension lines run from the measured points
// along `direction` to the dimension line, which stands square to them; its length, the measured
// value, is the distance of the points across the extension lines (the plain distance of the points
// when they lie square to the direction, as every caller places them). No direction: the line joins
// the points themselves.
struct DimensionLine {
    Pt a, b;          // ends of the dimension line
    double measured;  // drawing units, never negative
};
DimensionLine MeasureDimension(Pt p1, Pt p2, Pt direction);
DimensionLine MeasureDimension(const Object2D& dimension);

}  // namespace vistra
