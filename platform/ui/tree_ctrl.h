#pragma once
// Tree control: items by handle with text, data, images, check boxes and an
// expanded state, and a fixed layout for hit tests.
//
// Layout (pixels, client coordinates, no scrolling): every visible item (all
// its ancestors expanded) takes one row of kItemHeight, in display order. An
// item of depth d (top level 0) starts at x0 = (d + r) * kIndent, where r = 1
// when the style has TVS_LINESATROOT together with buttons or lines, else 0.
// Its expand button, when it has children and TVS_HASBUTTONS, lies in the
// indent left of x0. From x0 on: the check box (TVS_CHECKBOXES, kStateIconWidth
// wide), the image (when images are on, kImageWidth wide), then the label,
// whose text rectangle is as wide as the text plus 2 pixels on each side.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/ui/window.h"

namespace ui {

using HTREEITEM = std::uintptr_t;
// Special handles for InsertItem's parent and insert-after arguments.
constexpr HTREEITEM TVI_ROOT = static_cast<HTREEITEM>(-0x10000);
constexpr HTREEITEM TVI_FIRST = static_cast<HTREEITEM>(-0x0FFFF);
constexpr HTREEITEM TVI_LAST = static_cast<HTREEITEM>(-0x0FFFE);
constexpr HTREEITEM TVI_SORT = static_cast<HTREEITEM>(-0x0FFFD);

// Hit-test flags.
constexpr unsigned TVHT_NOWHERE = 0x0001;
constexpr unsigned TVHT_ONITEMICON = 0x0002;
constexpr unsigned TVHT_ONITEMLABEL = 0x0004;
constexpr unsigned TVHT_ONITEMINDENT = 0x0008;
constexpr unsigned TVHT_ONITEMBUTTON = 0x0010;
constexpr unsigned TVHT_ONITEMRIGHT = 0x0020;
constexpr unsigned TVHT_ONITEMSTATEICON = 0x0040;
constexpr unsigned TVHT_BELOW = 0x0200;

enum class TreeExpand { Collapse = 1, Expand = 2, Toggle = 3 };

class TreeCtrl : public Window {
public:
    static constexpr int kItemHeight = 16;
    static constexpr int kIndent = 19;
    static constexpr int kStateIconWidth = 16;
    static constexpr int kImageWidth = 16;

    const char* GetRuntimeClassName() const override { return "CTreeCtrl"; }

    HTREEITEM InsertItem(const std::string& text, HTREEITEM parent = TVI_ROOT, HTREEITEM after = TVI_LAST);
    HTREEITEM InsertItem(const std::string& text, int image, int selectedImage, HTREEITEM parent = TVI_ROOT,
                         HTREEITEM after = TVI_LAST);
    bool DeleteItem(HTREEITEM item);
    bool DeleteAllItems();
    int GetCount() const { return static_cast<int>(items_.size()); }
    bool IsItem(HTREEITEM item) const { return items_.count(item) != 0; }

    std::string GetItemText(HTREEITEM item) const;
    bool SetItemText(HTREEITEM item, const std::string& text);
    std::uintptr_t GetItemData(HTREEITEM item) const;
    bool SetItemData(HTREEITEM item, std::uintptr_t data);
    bool GetItemImage(HTREEITEM item, int& image, int& selectedImage) const;
    bool SetItemImage(HTREEITEM item, int image, int selectedImage);
    // Images are drawn when the tree has an image list.
    void SetHasImages(bool has) { hasImages_ = has; }
    bool GetCheck(HTREEITEM item) const;
    bool SetCheck(HTREEITEM item, bool check = true);

    HTREEITEM GetRootItem() const { return roots_.empty() ? 0 : roots_.front(); }
    // First child of `item`; of the root level for 0 or TVI_ROOT.
    HTREEITEM GetChildItem(HTREEITEM item) const;
    HTREEITEM GetNextSiblingItem(HTREEITEM item) const;
    HTREEITEM GetPrevSiblingItem(HTREEITEM item) const;
    HTREEITEM GetParentItem(HTREEITEM item) const;
    bool ItemHasChildren(HTREEITEM item) const;
    HTREEITEM GetFirstVisibleItem() const;

    bool Expand(HTREEITEM item, TreeExpand code);
    bool IsExpanded(HTREEITEM item) const;
    HTREEITEM GetSelectedItem() const { return selected_; }
    // Selects the item (0 clears) and notifies SelChange when it changed.
    bool SelectItem(HTREEITEM item);
    // Expands the ancestors so that the item is visible.
    bool EnsureVisible(HTREEITEM item);

    // Items in display order (ancestors expanded).
    std::vector<HTREEITEM> VisibleItems() const;
    bool GetItemRect(HTREEITEM item, Rect& rect, bool textOnly) const;
    HTREEITEM HitTest(Point p, unsigned* flags = nullptr) const;

protected:
    // Default processing of a click: the button expands, the check box toggles
    // (notifying ItemChecked), the label or image selects.
    void OnLButtonDown(unsigned flags, Point p) override;
    void OnPaint(PaintDC& dc) override;
    Colour BackgroundColour() const override { return GetSysColor(COLOR_WINDOW); }

private:
    struct Node {
        std::string text;
        std::uintptr_t data = 0;
        int image = 0;
        int selectedImage = 0;
        bool checked = false;
        bool expanded = false;
        HTREEITEM parent = 0;
        std::vector<HTREEITEM> children;
    };
    std::vector<HTREEITEM>& ChildList(HTREEITEM parent);
    const std::vector<HTREEITEM>* ChildListOf(HTREEITEM parent) const;
    int Depth(HTREEITEM item) const;
    int ItemLeft(HTREEITEM item) const;
    void CollectVisible(const std::vector<HTREEITEM>& level, std::vector<HTREEITEM>& out) const;
    void EraseSubtree(HTREEITEM item);

    std::map<HTREEITEM, Node> items_;
    std::vector<HTREEITEM> roots_;
    HTREEITEM next_ = 1;
    HTREEITEM selected_ = 0;
    bool hasImages_ = false;
};

}  // namespace ui
