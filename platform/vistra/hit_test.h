#pragma once
// Whether a pixel of the drawing area lies on an object: within `tolerance`
// pixels of a line, an outline or a dot (a hit on its edge), inside a filled
// figure, a colour field or the box of a text (a hit on its area). Judged in
// pixels so that thin lines are as easy to hit at every zoom.

#include <array>

#include "platform/vistra/object2d.h"
#include "platform/vistra/view_transform.h"

namespace vistra {

enum class Hit { None, Edge, Area };

Hit Hits(const Object2D& object, Pt pixel, const ViewTransform& view, double tolerance);

// How many pixels the drawing of `object` lies from the box (corners in pixels, as TextBox gives
// them): 0 where they touch, overlap or one holds the other; infinite for texts and colour fields,
// which are none of the geometry a label names.
double PixelGap(const Object2D& object, const std::array<Pt, 4>& box, const ViewTransform& view);

}  // namespace vistra
