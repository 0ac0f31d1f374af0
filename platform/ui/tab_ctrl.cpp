/*
 * Keeps the tabs in a vector with the selected index beside it, and works out each rectangle from
 * the texts of the tabs before it, so hit testing and painting share one geometry. A click goes
 * through HitTest to ClickTab, which asks the parent, selects and then reports; SetCurSel called
 * directly sends neither event. Inserting and deleting shift the index so that it keeps naming the
 * same tab.
 */
#include "platform/ui/tab_ctrl.h"

#include "platform/ui/text_metric.h"

namespace ui {

int TabCtrl::InsertItem(int index, const std::string& text, std::uintptr_t data) {
    if (index < 0 || index > GetItemCount()) index = GetItemCount();
    items_.insert(items_.begin() + index, {text, data});
    // With nothing selected, tab 0 becomes the selection whatever the insert position was.
    // Otherwise, with tab 1 selected, an insert at 0 or 1 moves the selection to 2 and an insert
    // at 2 leaves it.
    if (cur_ < 0)
        cur_ = 0;
    else if (cur_ >= index && GetItemCount() > 1)
        ++cur_;
    Invalidate();
    return index;
}

bool TabCtrl::DeleteItem(int index) {
    if (index < 0 || index >= GetItemCount()) return false;
    items_.erase(items_.begin() + index);
    // Deleting the selected tab leaves none selected and sends no event; the next insert then
    // selects tab 0.
    if (cur_ == index)
        cur_ = -1;
    else if (cur_ > index)
        --cur_;
    Invalidate();
    return true;
}

bool TabCtrl::DeleteAllItems() {
    items_.clear();
    cur_ = -1;
    return true;
}

std::string TabCtrl::GetItemText(int index) const {
    return index >= 0 && index < GetItemCount() ? items_[static_cast<std::size_t>(index)].text : "";
}

bool TabCtrl::SetItemText(int index, const std::string& text) {
    if (index < 0 || index >= GetItemCount()) return false;
    items_[static_cast<std::size_t>(index)].text = text;
    return true;
}

std::uintptr_t TabCtrl::GetItemData(int index) const {
    return index >= 0 && index < GetItemCount() ? items_[static_cast<std::size_t>(index)].data : 0;
}

int TabCtrl::SetCurSel(int index) {
    if (index < 0 || index >= GetItemCount()) return -1;
    int old = cur_;
    cur_ = index;
    Invalidate();
    return old;
}

bool TabCtrl::GetItemRect(int index, Rect& r) const {
    if (index < 0 || index >= GetItemCount()) return false;
    int x = 2;
    const Font& f = *GetEffectiveFont();
    // At 6 pixels a character, "AB" spans 2 to 26 and a following "C" spans 26 to 44.
    for (int i = 0; i < index; ++i) x += TextExtent(f, items_[static_cast<std::size_t>(i)].text).cx + 12;
    r = {x, 0, x + TextExtent(f, items_[static_cast<std::size_t>(index)].text).cx + 12, kTabHeight};
    return true;
}

Rect TabCtrl::GetDisplayRect() const {
    Rect c = GetClientRect();
    return {c.left + 4, c.top + kTabHeight + 4, c.right - 4, c.bottom - 4};
}

int TabCtrl::HitTest(Point p) const {
    for (int i = 0; i < GetItemCount(); ++i) {
        Rect r;
        GetItemRect(i, r);
        if (r.PtInRect(p)) return i;
    }
    return -1;
}

void TabCtrl::ClickTab(int index) {
    if (!AcceptsInput() || index < 0 || index >= GetItemCount() || index == cur_) return;
    Event e;
    e.type = EventType::TabChanging;
    // The index here is the tab being left (-1 if none), while TabChanged carries the new one.
    e.index = cur_;
    NotifyParent(e);
    if (e.result != 0) return;
    SetCurSel(index);
    Event c;
    c.type = EventType::TabChanged;
    c.index = index;
    NotifyParent(c);
}

void TabCtrl::OnLButtonDown(unsigned flags, Point p) {
    Window::OnLButtonDown(flags, p);
    int i = HitTest(p);
    if (i >= 0) ClickTab(i);
}

void TabCtrl::OnPaint(PaintDC& dc) {
    for (int i = 0; i < GetItemCount(); ++i) {
        Rect r;
        GetItemRect(i, r);
        dc.DrawEdge(r, i == cur_ ? EdgeSunkenThin : EdgeRaisedThin);
        dc.DrawText(items_[static_cast<std::size_t>(i)].text, r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
}

}  // namespace ui
