#pragma once
// Where the texts of a 2D scene go in a picture of a given size, and the view
// that shows all of it.
//
// Texts sized in points keep their size at every zoom, so a label anchored at
// the border of the drawing reaches out of a window fitted to the geometry,
// and labels anchored close together cover each other. The layout therefore
// (1) fits the window (when none is set) around the geometry and every text's
// box at its anchor, repeated until the scale settles, because a smaller scale
// makes the texts larger in drawing units; and (2) moves each point-sized
// text, in the order drawn, to the first of a few nearby places (its own, one
// or more lines above or below, to the left of its anchor) that lies inside
// the picture and covers no text placed before it, or, when all are taken, to
// the free place where it covers least. Before those, the places right beside
// its anchor that cross no drawn line are tried, nearest first. The view
// depends on (1) only, so it is the same with and without placing. Texts sized
// in drawing units and leader texts stay where drawn. Kept texts (those the
// reader must find: a verdict, a load's value on its plate) are placed before
// all others; an area's value (CVistra2D::DrawAreaText) stands wholly inside its
// area, beside its anchor or in the area's free space nearest to it, and in an
// area narrower than the value centred on it. A moved text's leader runs through
// no other text, as no line runs through a text: an area's value whose only place
// would be such is placed again off its area before the others (on a plate
// narrower than two values side by side, the values above and below its arrows
// left a third no way to them), and one still without a clean place is left out
// on the crowded screen.
//
// A scene whose crowded labels are left out (Scene2D::SetCrowdedLabelsLeftOut,
// the preview beside the input) keeps its drawing at three quarters of the
// scale it would have without texts at least, and a text with no free place
// beside its anchor is led off to a free place within a third of the picture's
// diagonal, with a leader that runs through no text and along no line; one
// without such a place is not drawn (its offset is LeftOut). A line's name with
// no room beside its line is led off so in every picture. Dimensions' values and
// lines count as placed texts and drawn lines: no label is placed over them. The placing does a
// bounded amount of work per text; in a picture of thousands of labels the
// texts left when it is spent are not drawn either.

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "platform/vistra/geometry.h"
#include "platform/vistra/view_transform.h"

namespace vistra {

class Scene2D;

struct LabelLayout {
    ViewTransform view;
    std::vector<Pt> offsets;  // pixel offset per scene object (0, 0 for everything but moved texts)
    Box extents;              // geometry and placed texts in drawing units (before the window's margin)
    std::size_t leftOut = 0;  // texts not drawn: crowded out, or beyond the work the placing may do
};

// The offset of a text that is not drawn.
bool LeftOut(Pt offset);

// `place` false keeps every text at its anchor and only fits the window (the screen's cheap fit).
LabelLayout LayOutLabels(const Scene2D& scene, double width, double height, double fontScale = 1.0,
                         bool place = true);

// The same placing for boxes of their own (pixels, in drawing order; the 3D pictures' labels): the
// offset of each box to the first nearby place inside `area` that covers no box placed before it
// and none of the places `taken` by other marks (the axis cross).
std::vector<Pt> PlaceBoxes(const std::vector<Box>& boxes, const Box& area, std::span<const Box> taken = {});

// The corners of every shown text's box in pixels as the layout places it, by object index (texts
// sized in drawing units and leader texts included, at their anchors); other objects are left out.
struct PlacedText {
    std::size_t object = 0;
    std::array<Pt, 4> corners{};
};
std::vector<PlacedText> PlacedTexts(const Scene2D& scene, const LabelLayout& layout, double fontScale = 1.0);

// The lines a 2D scene draws, in pixels of a view, as segments: lines, polylines, outlines of
// polygons, circles and arcs, arrow shafts (filled figures, fields, texts and dimensions not).
std::vector<std::array<Pt, 2>> DrawnStrokes(const Scene2D& scene, const ViewTransform& view);
// Whether the segment from a to b runs through the inside of the box (along an edge is not through).
bool SegmentCrossesBox(Pt a, Pt b, const Box& box);

// A label moved further than a line from its anchor would be read as naming whatever lies beside
// it: a thin line leads from the nearest point of its box back to the anchor.
struct LabelLeader {
    std::size_t label = 0;  // object index (2D) or label index (3D)
    Pt from;                // on the placed box's outline
    Pt to;                  // the anchor
};

// The leader of a text box (corners as TextBox gives them: lower left, lower right, upper right,
// upper left, in pixels, as placed) to its anchor, when the box lies more than its line height
// away from it; none for a box at or near its anchor.
std::optional<std::array<Pt, 2>> LeaderLine(const std::array<Pt, 4>& placed, Pt anchor);

// The leaders of a 2D scene's moved texts as Render2D draws them, for the offsets of a layout.
std::vector<LabelLeader> LabelLeaders(const Scene2D& scene, const ViewTransform& view,
                                      std::span<const Pt> offsets, double fontScale = 1.0);

}  // namespace vistra
