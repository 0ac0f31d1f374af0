#pragma once
// What an engineer would object to in the labels of a 2D picture on screen, read
// from the places its last paint gave them (GraphWidget::PaintedLabels), not
// from pixels: two labels whose boxes overlap read as neither, a label that
// reaches past the picture's edge is cut, and a line drawn through a label
// (a line of the drawing or another label's leader) strikes it through, and the
// edge of a filled area through a label leaves it half on the area. Empty
// labels are not drawn and not judged.

#include <QString>
#include <array>
#include <span>
#include <vector>

#include "platform/ui_qt/graph_widget.h"

namespace ui_qt {

std::vector<QString> CheckLabels(const GraphWidget& graph);

// The same judgement of labels and the lines drawn with them (pixels) in a picture of that size.
// `fillEdges`: the edges of filled areas; a label that one of them runs through stands half on the area
// (a diagram's name over its bars), half beside it.
std::vector<QString> CheckLabels(std::span<const GraphWidget::PaintedLabel> labels,
                                 std::span<const std::array<vistra::Pt, 2>> lines, double width,
                                 double height, std::span<const std::array<vistra::Pt, 2>> fillEdges = {});

}  // namespace ui_qt
