#pragma once
// The events a 2D graph raises to the window that hosts it. A handler left
// empty ignores its event. Coordinates are drawing units.

#include <cstdint>
#include <functional>

namespace vistra {

// Keys a graph hands on to its host (the codes of the usual key tables).
enum Taste : std::int32_t {
    kTasteEnter = 13,
    kTasteEscape = 27,
    kTasteEntf = 127,
};

struct Graph2DEvents {
    // A click into the drawing while a coordinate input runs.
    std::function<void(double x, double y)> Click;
    // The object picked last is dragged by (dx, dy) since the previous report.
    std::function<void(double dx, double dy)> Drag;
    // An object drawn under pick mode 3 was clicked (its id), or the background (id 0).
    std::function<void(std::int32_t id, double x, double y, bool, bool)> ObjectPicked;
    // The user asks to act on the object picked last.
    std::function<void()> EditObject;
    // The cursor moved while mouse tracking is on.
    std::function<void(double x, double y)> MouseMove;
    // The cursor rests at (x, y), over a pickable object (its id) or not (0).
    std::function<void(std::int32_t id, double x, double y)> Hover;
    // A context-menu entry was chosen.
    std::function<void(std::int32_t command)> MenuCommand;
    // A key was pressed while the graph had the focus (Taste, or any other key's code).
    std::function<void(std::int32_t taste)> Key;
    // The drawing area's size or its smallest text size changed: a host that lays its drawing out by its
    // texts' room (a row of narrow dimensions) draws it again.
    std::function<void()> ViewChanged;
};

}  // namespace vistra
