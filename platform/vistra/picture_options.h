#pragma once
// Size of a picture: `width` x `height` logical pixels (96 per inch) at `dpi`;
// a PNG holds width·dpi/96 x height·dpi/96 pixels, SVG and PDF are the logical
// size (0.75 pt per logical pixel). Point sizes of texts are divided by
// `fontScale` (the report's picture scale). `compact`: a palette PNG of the
// most frequent colours, for pictures embedded in the report.

namespace vistra {

struct PictureOptions {
    int width = 800;
    int height = 600;
    double dpi = 96.0;
    double fontScale = 1.0;
    bool compact = false;  // PNG with a palette (see WritePictureFile)
};

}  // namespace vistra
