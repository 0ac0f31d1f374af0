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

// `draw` paints the whole logical area `width` x `height`.
Status WritePictureFile(const std::string& path, int width, int height, double dpi,
                        const std::function<void(cairo_t*)>& draw);

}  // namespace vistra
