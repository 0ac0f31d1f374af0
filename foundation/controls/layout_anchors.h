#pragma once
// Keeping child windows in place when their dialog is resized.
//
// Each registered window is anchored by four percentages of the parent's client
// size plus four pixel offsets:
//   left   = offsetLeft   + rect.left + share(width,  percentLeft)
//   top    = offsetTop    + rect.top  + share(height, percentTop)
//   right  = offsetRight  + share(width,  percentRight)
//   bottom = offsetBottom + share(height, percentBottom)
// with share(size, percent) = size * percent * 0.01, where 0.01 is the single-
// precision constant (0.009999999776482582) and the product is truncated toward
// zero; so 50 % of 200 pixels is 99. Positions are pixels in the parent's
// client coordinates.

#include <vector>

#include "platform/ui/window.h"

class CLayoutAnchors {
public:
    void Add(ui::Window* window, int percentLeft, int percentTop, int percentRight, int percentBottom,
             int offsetLeft, int offsetTop, int offsetRight, int offsetBottom);
    // Moves every registered window for the client rectangle `rect` (origin 0, 0
    // in practice); nothing happens when its width or height is 0 or less.
    void Reposition(const ui::Rect& rect);
    int GetCount() const { return static_cast<int>(windows.size()); }
    void RemoveAll();

    static int Share(int size, int percent);

    std::vector<ui::Window*> windows;
    std::vector<int> offsetLeft, offsetTop, offsetRight, offsetBottom;
    std::vector<int> percentLeft, percentTop, percentRight, percentBottom;
};

// The child's window rectangle relative to the top-left corner of the parent's
// window rectangle (frame and caption included). `rect` is left unchanged when
// either window does not exist.
void GetChildWindowRect(ui::Window* parent, ui::Window* child, ui::Rect& rect);
