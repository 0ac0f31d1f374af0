#pragma once
// What an engineer would object to in the labels of a 2D picture on screen, read
// from the places its last paint gave them (GraphWidget::PaintedLabels), not
// from pixels: two labels whose boxes overlap read as neither, and a label that
// reaches past the picture's edge is cut. Empty labels are not drawn and not
// judged.

#include <QString>
#include <vector>

namespace ui_qt {

class GraphWidget;

std::vector<QString> CheckLabels(const GraphWidget& graph);

}  // namespace ui_qt
