/*
 * Keeps child windows anchored to their dialog through nine parallel vectors, where one index
 * describes one window. Registering appends to all of them and clearing empties all of them, so
 * they stay equally long; repositioning relies on that when it reads them by index. The window
 * pointers are borrowed, not owned.
 */
#include "foundation/controls/layout_anchors.h"

void CLayoutAnchors::Add(ui::Window* window, int pl, int pt, int pr, int pb, int ol, int ot, int orr,
                         int ob) {
    windows.push_back(window);
    percentLeft.push_back(pl);
    percentTop.push_back(pt);
    percentRight.push_back(pr);
    percentBottom.push_back(pb);
    offsetLeft.push_back(ol);
    offsetTop.push_back(ot);
    offsetRight.push_back(orr);
    offsetBottom.push_back(ob);
}

void CLayoutAnchors::RemoveAll() {
    for (auto* v : {&offsetLeft, &offsetTop, &offsetRight, &offsetBottom, &percentLeft, &percentTop,
                    &percentRight, &percentBottom})
        v->clear();
    windows.clear();
}

int CLayoutAnchors::Share(int size, int percent) {
    // Truncation makes even 100 % fall short: 300 * 100 * 0.01f is about 299.99999, giving 299.
    return static_cast<int>(static_cast<double>(size) * percent * static_cast<double>(0.01f));
}

void CLayoutAnchors::Reposition(const ui::Rect& rect) {
    int width = rect.right - rect.left;
    int height = rect.bottom - rect.top;
    if (width <= 0 || height <= 0) return;
    for (std::size_t i = 0; i < windows.size(); ++i) {
        if (!ui::IsWindow(windows[i])) continue;
        // Equal percentages on both sides keep the size: for width 400 from 0, 100 % with offsets
        // -90 and -10 gives 399 - 90 = 309 and 399 - 10 = 389, so 80 pixels.
        int l = offsetLeft[i] + rect.left + Share(width, percentLeft[i]);
        int t = offsetTop[i] + rect.top + Share(height, percentTop[i]);
        int r = offsetRight[i] + Share(width, percentRight[i]);
        int b = offsetBottom[i] + Share(height, percentBottom[i]);
        windows[i]->MoveWindow({l, t, r, b});
    }
}

void GetChildWindowRect(ui::Window* parent, ui::Window* child, ui::Rect& rect) {
    if (!ui::IsWindow(parent) || !ui::IsWindow(child)) return;
    ui::Rect p = parent->GetWindowRect();
    rect = child->GetWindowRect().Offset(-p.left, -p.top);
}
