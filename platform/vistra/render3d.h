#pragma once
// Draws the shown frame of a 3D scene with cairo through our own camera
// (projection.h): background, then faces, lines and arrows sorted far to near
// (painter's order; equal depths keep the order drawn, so the same scene gives
// the same picture), faces of closed bodies that face away left out, each face
// shaded flat by the angle between its normal and the light; labels, the
// axis cross and the title on top. The cairo context is in logical pixels.

#include <string>
#include <vector>

#include "platform/vistra/geometry.h"
#include "platform/vistra/label_layout.h"

typedef struct _cairo cairo_t;

namespace vistra {

class Scene3D;
class Projection;
struct Face3D;

// Whether the picture shows the face: always for a plain face (both sides), for a face of a closed
// body only when its outside turns towards the viewer.
bool FaceShown(const Face3D& face, const Projection& projection);

void Render3D(const Scene3D& scene, cairo_t* cr, double width, double height, double fontScale);

// The boxes of the shown frame's labels in the picture's pixels as Render3D places them (labels
// anchored close together moved clear of each other), with the pixel of the point each one names, in
// the order of the frame's labels.
struct PlacedLabel3D {
    Box box;
    Pt anchor;
};
std::vector<PlacedLabel3D> PlacedLabels3D(const Scene3D& scene, double width, double height,
                                          double fontScale);

// The leaders Render3D draws from labels moved further than a line to their anchors, in the picture's
// pixels, by label index.
std::vector<LabelLeader> LabelLeaders3D(const Scene3D& scene, double width, double height, double fontScale);

// The title lines as Render3D draws them, top to bottom: the text, its letter size (pixels) and its box
// (from the left margin, its bottom on the text's base line). On a screen that sets a smallest text size
// (ScopedMinimumTextPixels) none is smaller; a title too long for the width then breaks at its blanks.
struct PlacedTitle3D {
    std::string text;
    double size = 0.0;
    Box box;
};
std::vector<PlacedTitle3D> PlacedTitles3D(const Scene3D& scene, double width, double fontScale);

// The box the drawing itself (faces, lines, arrows and the points labels name) takes in the picture's
// pixels as Render3D lays it out.
Box DrawnBox3D(const Scene3D& scene, double width, double height, double fontScale);

}  // namespace vistra
