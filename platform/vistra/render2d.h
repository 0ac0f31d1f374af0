#pragma once
// Draws a 2D scene with cairo: a white background, the objects of the shown
// layers in the order drawn (texts after all others), then the axis cross, the rubber line and the snap
// marker. The cairo context is in logical pixels (scaled beforehand for the
// resolution); `view` maps drawing units to them. Point sizes of texts are
// divided by `fontScale`. Lines are one logical pixel wide.

#include <span>
#include <string>
#include <vector>

#include "platform/vistra/geometry.h"

typedef struct _cairo cairo_t;

namespace vistra {

class Scene2D;
class ViewTransform;

// `offsets`: pixel offsets of the texts by object index (label_layout.h); empty draws every text at its
// anchor.
void Render2D(const Scene2D& scene, cairo_t* cr, const ViewTransform& view, double fontScale,
              std::span<const Pt> offsets = {});

// Where the axis cross of a scene that shows its axes lies in the picture (pixels): labels keep off
// it. Empty when the axes are hidden.
Box AxisCrossBox(const Scene2D& scene, const ViewTransform& view);

// A picture's title: the lines at 10 pt (divided by `fontScale`) on white, from the top left, in a band
// of TitleHeight pixels.
double TitleHeight(const std::vector<std::string>& lines, double fontScale);
void RenderTitle(cairo_t* cr, const std::vector<std::string>& lines, double width, double height,
                 double fontScale);

}  // namespace vistra
