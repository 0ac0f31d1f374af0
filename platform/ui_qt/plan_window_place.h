#pragma once
// Where a small window opened while a drawing is worked (the coordinate input of a running tool) stands
// when it keeps no place of its own. The plan keeps its scale and place when the window opens, so the
// window goes where it hides least of what is drawn: beside the drawing where the screen and the main
// window leave it room, else in the corner of the drawing that overlaps the plan least. It never stands
// over the point being drawn, nor over the drawing's status line or a control of the main window.
// All rectangles and points are in screen pixels.

#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <functional>
#include <optional>
#include <vector>

namespace ui_qt {

struct PlanRoom {
    QRect screen;   // the screen's available area; empty: unknown (no place is refused for it)
    QRect drawing;  // the whole widget of the drawing, its status line included
    QRect area;     // where the plan may lie under the window: the drawing area above the status line
    QRegion plan;   // what the plan drew (the boxes of its geometry, dimensions and labels); empty: nothing
    std::vector<QPoint> drawn;  // the point being drawn: the rubber line's ends, the cursor over the plan
    // Whether a window there would cover a control of the main window (other than the drawing).
    std::function<bool(const QRect&)> coversControls;
};

// The pixels of `window` that lie over the plan.
long long OverPlan(const PlanRoom& room, const QRect& window);

// Whether `window` stands over the point being drawn.
bool OverDrawnPoint(const PlanRoom& room, const QRect& window);

// The window's place (its upper left corner) and how much of the plan it covers there. Beside the
// drawing first: left of it level with its lower edge, right of it, below and above it; then the corners
// of the drawing's area, lower left, lower right, upper left, upper right, the one over the least of the
// plan (the first of equals), over a control only where every corner covers one (a window wider than the
// drawing). None where every corner covers the point being drawn.
struct PlanWindowPlace {
    QPoint at;
    long long overPlan = 0;
    bool besideDrawing = false;
};
std::optional<PlanWindowPlace> PlaceBesidePlan(const PlanRoom& room, QSize size);

}  // namespace ui_qt
