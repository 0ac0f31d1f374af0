#pragma once
// A window that paints itself (an owner-drawn button: colour buttons, flat
// buttons): the layer's paint hooks record what it draws (ui::PaintDC), and
// the screen draws those records with Qt, stretched like the window.

#include <QPainter>
#include <vector>

#include "platform/ui/paint_dc.h"
#include "platform/ui_qt/dialog_scale.h"

namespace ui_qt {

void DrawRecords(QPainter& painter, const std::vector<ui::DrawRecord>& records, const DialogScale& scale);

}  // namespace ui_qt
