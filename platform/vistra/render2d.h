#pragma once
// Draws a 2D scene with cairo: a white background, the objects of the shown
// layers in the order drawn, then the axis cross, the rubber line and the snap
// marker. The cairo context is in logical pixels (scaled beforehand for the
// resolution); `view` maps drawing units to them. Point sizes of texts are
// divided by `fontScale`. Lines are one logical pixel wide.

typedef struct _cairo cairo_t;

namespace vistra {

class Scene2D;
class ViewTransform;

void Render2D(const Scene2D& scene, cairo_t* cr, const ViewTransform& view, double fontScale);

}  // namespace vistra
