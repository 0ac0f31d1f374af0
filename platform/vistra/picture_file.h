#pragma once
// Picture files of the graphs: PNG, SVG or PDF by the file's extension (".svg",
// ".pdf", anything else PNG), drawn by a callback into a cairo context in
// logical pixels (96 per inch).
//
// A PNG holds width·dpi/96 x height·dpi/96 pixels and records its resolution
// (pHYs), so a report places it at its logical size; SVG and PDF are the
// logical size in points (a logical pixel is 0.75 pt) and scale freely.

#include <functional>
#include <string>

#include "platform/vistra/status.h"

typedef struct _cairo cairo_t;

namespace vistra {

enum class PictureFormat { Png, Svg, Pdf };

PictureFormat FormatOfPath(const std::string& path);

// `draw` paints the whole logical area `width` x `height`. `compact`: a PNG is written with a
// palette of its 256 most frequent colours (others take the nearest), for pictures of coloured
// bands, lines and text that are embedded many times (the report's).
Status WritePictureFile(const std::string& path, int width, int height, double dpi,
                        const std::function<void(cairo_t*)>& draw, bool compact = false);

}  // namespace vistra
