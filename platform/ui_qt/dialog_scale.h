#pragma once
// The layer lays dialogs out for its fixed text metric (6 pixels a character,
// 13-pixel lines, platform/ui/text_metric.h). On a screen the texts come in the
// platform's font, which is wider and taller: every rectangle of the layer is
// stretched by the ratio of the two metrics, edge by edge, so that controls
// that touch in the layer still touch and none overlaps that did not.

#include <QFont>
#include <QRect>

#include "platform/ui/ui_types.h"

namespace ui_qt {

struct DialogScale {
    double x = 1.0;
    double y = 1.0;

    // The ratios of the font's metrics to the layer's (never below 1).
    static DialogScale Of(const QFont& font);
    QRect ToScreen(const ui::Rect& r) const;
    int ScreenX(int layerX) const;
    int ScreenY(int layerY) const;
    // Screen pixels back to layer pixels (rounded down, so that the layer's window fits the screen's).
    int LayerX(int screenX) const;
    int LayerY(int screenY) const;
};

}  // namespace ui_qt
