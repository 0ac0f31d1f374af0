#pragma once
// Where the text of a dimension line stands on the drawing area, in pixels. It reads upright along the
// line, lifted off it to the side the dimension asks for. Between the ticks when it fits there; a text
// longer than its line (a cover of 3.50 cm beside a depth of 40.00 cm) stands just past one tick instead,
// in line with the dimension: centred, it would run over the extension lines and over what they measure.
// A cover's dimension names the end that faces the middle of what it measures, where the drawing is free
// and which the picture's extent holds.

#include <array>

#include "platform/vistra/geometry.h"
#include "platform/vistra/text_metrics.h"

namespace vistra {

struct DimensionTextPlace {
    Pt at;                        // the text's lower left corner, pixels
    double angle = 0.0;           // degrees, counter-clockwise on the screen
    std::array<Pt, 4> corners{};  // lower left, lower right, upper right, upper left
    bool beyond = false;          // past a tick, not between the ticks
};

// `pa`, `pb`: the ends of the dimension line; `p1`: the first measured point (pixels). `side` 0 lifts the
// text away from the measured points, otherwise towards them; a text too long for the line stands before
// its start for `side` > 0, else after its end.
DimensionTextPlace PlaceDimensionText(Pt pa, Pt pb, Pt p1, int side, TextSize text);

}  // namespace vistra
