#pragma once
// Tab control: a row of tabs with texts and item data, one selected.
//
// SetCurSel selects without notifying, as the system call does. The user's
// choice (ClickTab or a click on a tab) sends TabChanging first, which a
// handler refuses by setting a non-zero result, then selects and sends
// TabChanged. Tab rectangles follow the fixed text metric: tabs lie side by
// side from x = 2, each as wide as its text plus 12 pixels, kTabHeight high.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/window.h"

namespace ui {

class TabCtrl : public Window {
public:
    static constexpr int kTabHeight = 20;

    const char* GetRuntimeClassName() const override { return "CTabCtrl"; }
    int InsertItem(int index, const std::string& text, std::uintptr_t data = 0);
    bool DeleteItem(int index);
    bool DeleteAllItems();
    int GetItemCount() const { return static_cast<int>(items_.size()); }
    std::string GetItemText(int index) const;
    bool SetItemText(int index, const std::string& text);
    std::uintptr_t GetItemData(int index) const;
    int GetCurSel() const { return cur_; }
    // Returns the previously selected tab, or -1; an invalid index changes nothing.
    int SetCurSel(int index);
    bool GetItemRect(int index, Rect& r) const;
    // The client area less the row of tabs.
    Rect GetDisplayRect() const;
    int HitTest(Point p) const;

    // The user picks a tab.
    void ClickTab(int index);

protected:
    void OnLButtonDown(unsigned flags, Point p) override;
    void OnPaint(PaintDC& dc) override;

private:
    struct Item {
        std::string text;
        std::uintptr_t data = 0;
    };
    std::vector<Item> items_;
    int cur_ = -1;
};

}  // namespace ui
