#pragma once
// Where a text of the 2D scene lies on the drawing area: the four corners of
// its box in pixels (lower left, lower right, upper right, upper left), as the
// renderer draws it: anchored at its lower left corner, turned by its angle
// counter-clockwise on the screen, never mirrored.

#include <array>

#include "platform/vistra/object2d.h"
#include "platform/vistra/view_transform.h"

namespace vistra {

// Pixel size of the text's font: points (divided by `fontScale`) or drawing units at the view's scale.
double TextPixelSize(const TextData& text, const ViewTransform& view, double fontScale = 1.0);

// Screen angle in degrees (counter-clockwise on the screen) of a text whose angle is given in drawing units.
double ScreenTextAngle(double degrees, const ViewTransform& view);

std::array<Pt, 4> TextBox(const Object2D& text, const ViewTransform& view, double fontScale = 1.0);

}  // namespace vistra
