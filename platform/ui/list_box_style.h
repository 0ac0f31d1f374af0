#pragma once
// A list box style of this layer's own, beside the window system's list box
// styles (ui_types.h).

namespace ui {

// An entry wider than the list continues on further lines on screen, so that
// it reads whole in the list itself (a list of combination formulas). The
// entry's text stays as given; only the screen breaks it.
constexpr unsigned LBS_WRAPENTRIES = 0x4000;

}  // namespace ui
