#pragma once
// Events of the headless widget model.
//
// A control reports what happened to it (a click, a changed text, a new
// selection ...) to its parent as an Event carrying its control id; a window
// reports what happened to itself (timer, size, mouse, key, help, context menu)
// with the id kSelf. Handlers are registered per (id, type) on any window
// (Window::On) and receive the event by reference; a handler may set `result`
// (a non-zero result of TabChanging keeps the old tab, of DeltaPos refuses the
// step).

#include <climits>
#include <cstdint>
#include <string>

#include "platform/ui/ui_types.h"

namespace ui {

class Window;

// The id under which a window's own events are dispatched.
constexpr int kSelf = INT_MIN;

enum class EventType {
    Click,  // button pressed, list item clicked
    DoubleClick,
    Change,  // text or value changed by the user (edit, spin, slider, check state of a tree item)
    SetFocus,
    KillFocus,     // other = the window that receives the focus
    SelChange,     // selection of a list, combo, tree, list control changed
    DropDown,      // a combo's list opened
    CloseUp,       // a combo's list closed
    TabChanging,   // before a tab control changes its tab; result != 0 refuses
    TabChanged,    // after it changed
    ItemChecked,   // a tree item's check box toggled; item = handle
    ItemExpanded,  // a tree item expanded or collapsed; item = handle
    DeltaPos,      // a spin control is about to step; index = delta, result != 0 refuses
    KeyDown,       // key, mods
    Char,          // key = character
    Timer,         // timerId
    Size,          // size = new client size
    Help,
    ContextMenu,  // point in screen coordinates
    MouseDown,    // point in the window's client coordinates, flags = MK_*
    MouseUp,
    MouseMove,
    RButtonDown,
    RButtonUp,
    Command,  // a menu command; command = id
    Apply,    // property sheet Apply
};

struct Event {
    EventType type = EventType::Click;
    int id = 0;
    Window* source = nullptr;
    Point point;
    int key = 0;
    Modifiers mods;
    unsigned flags = 0;
    int index = -1;
    int timerId = 0;
    Size size;
    int command = 0;
    std::uintptr_t item = 0;
    int row = -1;  // grid notifications: the cell
    int column = -1;
    Window* other = nullptr;
    long result = 0;
};

}  // namespace ui
