#pragma once
// What a dimension of the 2D scene puts on the drawing area, in pixels, as the renderer draws it: its
// strokes (the extension lines, the dimension line and the ticks at its ends) and the box of its value
// (corners lower left, lower right, upper right, upper left, as TextBox gives them). A label placed over
// the value reads as part of the measure ("8.00" under a load's value), and one across the line as
// struck through: the label layout keeps clear of both.

#include <array>
#include <string>
#include <vector>

#include "platform/vistra/object2d.h"
#include "platform/vistra/view_transform.h"

namespace vistra {

struct DimensionMarks {
    std::vector<std::array<Pt, 2>> strokes;
    Pt textAt;               // the value's lower left corner
    double textAngle = 0.0;  // degrees counter-clockwise on the screen
    double textSize = 0.0;   // pixels
    std::array<Pt, 4> textBox{};
};

DimensionMarks MeasureDimensionMarks(const Object2D& dimension, const ViewTransform& view,
                                     double fontScale = 1.0);

}  // namespace vistra
