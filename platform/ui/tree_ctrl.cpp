/*
 * Stores the tree as a map from handle to node, where a node knows its parent and its ordered
 * children, and roots_ serves as the child list of the top level. Handles come from a counter that
 * deletion does not reset, so a stale handle is found missing instead of naming a newer item. No
 * layout is stored: VisibleItems flattens the expanded part of the tree, and rectangles, hit tests
 * and painting follow from an item's place in that list. Clicks pass through HitTest to Expand,
 * SetCheck or SelectItem, of which only SelectItem notifies the parent by itself.
 */
#include "platform/ui/tree_ctrl.h"

#include <algorithm>

#include "platform/ui/text_metric.h"

namespace ui {

// Both 0 and TVI_ROOT mean the top level. For an unknown handle at() throws, so callers check the
// handle first or take it from a stored node.
std::vector<HTREEITEM>& TreeCtrl::ChildList(HTREEITEM parent) {
    if (parent == 0 || parent == TVI_ROOT) return roots_;
    return items_.at(parent).children;
}

// Unlike ChildList, reports an unknown handle as null, which GetChildItem turns into 0.
const std::vector<HTREEITEM>* TreeCtrl::ChildListOf(HTREEITEM parent) const {
    if (parent == 0 || parent == TVI_ROOT) return &roots_;
    auto it = items_.find(parent);
    return it == items_.end() ? nullptr : &it->second.children;
}

HTREEITEM TreeCtrl::InsertItem(const std::string& text, HTREEITEM parent, HTREEITEM after) {
    return InsertItem(text, 0, 0, parent, after);
}

HTREEITEM TreeCtrl::InsertItem(const std::string& text, int image, int selectedImage, HTREEITEM parent,
                               HTREEITEM after) {
    if (parent != TVI_ROOT && parent != 0 && !IsItem(parent)) return 0;
    std::vector<HTREEITEM>& list = ChildList(parent);
    // The end of the list is also the fallback when `after` is not a child of this parent.
    std::size_t pos = list.size();
    if (after == TVI_FIRST) {
        pos = 0;
    } else if (after == TVI_SORT) {
        // Stops at the first sibling with a greater text, so the list must already be sorted for a
        // sorted result. Because of the <=, an equal text goes after the existing ones. The
        // comparison is by bytes, so "Z" comes before "a".
        pos = 0;
        while (pos < list.size() && items_.at(list[pos]).text <= text) ++pos;
    } else if (after != TVI_LAST) {
        auto it = std::find(list.begin(), list.end(), after);
        if (it != list.end()) pos = static_cast<std::size_t>(it - list.begin()) + 1;
    }
    HTREEITEM h = next_++;
    Node n;
    n.text = text;
    n.image = image;
    n.selectedImage = selectedImage;
    // Top-level items store 0, not TVI_ROOT, because the walks up the ancestors stop at 0.
    n.parent = (parent == TVI_ROOT) ? 0 : parent;
    items_[h] = std::move(n);
    ChildList(parent).insert(ChildList(parent).begin() + static_cast<std::ptrdiff_t>(pos), h);
    Invalidate();
    return h;
}

// Removes the node and its descendants from the map but not from the parent's child list, which
// DeleteItem does beforehand. Children go first, since erasing the node destroys the list being
// walked. A selection inside the subtree is cleared without a SelChange event.
void TreeCtrl::EraseSubtree(HTREEITEM item) {
    for (HTREEITEM c : items_.at(item).children) EraseSubtree(c);
    if (selected_ == item) selected_ = 0;
    items_.erase(item);
}

bool TreeCtrl::DeleteItem(HTREEITEM item) {
    // TVI_ROOT empties the whole tree, whereas 0 is not an item and returns false.
    if (item == TVI_ROOT) return DeleteAllItems();
    if (!IsItem(item)) return false;
    // The parent handle is read from the node, so unlinking has to come before EraseSubtree. A
    // handle left behind in the list would make CollectVisible throw.
    auto& list = ChildList(items_.at(item).parent);
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
    EraseSubtree(item);
    Invalidate();
    return true;
}

bool TreeCtrl::DeleteAllItems() {
    items_.clear();
    roots_.clear();
    selected_ = 0;
    Invalidate();
    return true;
}

std::string TreeCtrl::GetItemText(HTREEITEM item) const {
    auto it = items_.find(item);
    return it == items_.end() ? "" : it->second.text;
}

bool TreeCtrl::SetItemText(HTREEITEM item, const std::string& text) {
    auto it = items_.find(item);
    if (it == items_.end()) return false;
    it->second.text = text;
    Invalidate();
    return true;
}

std::uintptr_t TreeCtrl::GetItemData(HTREEITEM item) const {
    auto it = items_.find(item);
    return it == items_.end() ? 0 : it->second.data;
}

bool TreeCtrl::SetItemData(HTREEITEM item, std::uintptr_t data) {
    auto it = items_.find(item);
    if (it == items_.end()) return false;
    it->second.data = data;
    return true;
}

bool TreeCtrl::GetItemImage(HTREEITEM item, int& image, int& selectedImage) const {
    auto it = items_.find(item);
    if (it == items_.end()) return false;
    image = it->second.image;
    selectedImage = it->second.selectedImage;
    return true;
}

bool TreeCtrl::SetItemImage(HTREEITEM item, int image, int selectedImage) {
    auto it = items_.find(item);
    if (it == items_.end()) return false;
    it->second.image = image;
    it->second.selectedImage = selectedImage;
    Invalidate();
    return true;
}

bool TreeCtrl::GetCheck(HTREEITEM item) const {
    auto it = items_.find(item);
    return it != items_.end() && it->second.checked;
}

bool TreeCtrl::SetCheck(HTREEITEM item, bool check) {
    auto it = items_.find(item);
    if (it == items_.end()) return false;
    it->second.checked = check;
    Invalidate();
    return true;
}

HTREEITEM TreeCtrl::GetChildItem(HTREEITEM item) const {
    const auto* list = ChildListOf(item);
    return list && !list->empty() ? list->front() : 0;
}

HTREEITEM TreeCtrl::GetNextSiblingItem(HTREEITEM item) const {
    auto it = items_.find(item);
    if (it == items_.end()) return 0;
    // Not null here: a stored item's parent is 0 or another stored item, because deletion takes
    // whole subtrees.
    const auto* list = ChildListOf(it->second.parent);
    auto pos = std::find(list->begin(), list->end(), item);
    return (pos != list->end() && pos + 1 != list->end()) ? *(pos + 1) : 0;
}

HTREEITEM TreeCtrl::GetPrevSiblingItem(HTREEITEM item) const {
    auto it = items_.find(item);
    if (it == items_.end()) return 0;
    const auto* list = ChildListOf(it->second.parent);
    auto pos = std::find(list->begin(), list->end(), item);
    return (pos != list->end() && pos != list->begin()) ? *(pos - 1) : 0;
}

HTREEITEM TreeCtrl::GetParentItem(HTREEITEM item) const {
    auto it = items_.find(item);
    return it == items_.end() ? 0 : it->second.parent;
}

bool TreeCtrl::ItemHasChildren(HTREEITEM item) const {
    auto it = items_.find(item);
    return it != items_.end() && !it->second.children.empty();
}

HTREEITEM TreeCtrl::GetFirstVisibleItem() const {
    return roots_.empty() ? 0 : roots_.front();
}

bool TreeCtrl::Expand(HTREEITEM item, TreeExpand code) {
    auto it = items_.find(item);
    if (it == items_.end()) return false;
    // Toggle wants the opposite of the present state. Asking for the state the item already has
    // succeeds without a repaint.
    bool want = code == TreeExpand::Expand || (code == TreeExpand::Toggle && !it->second.expanded);
    if (want == it->second.expanded) return true;
    it->second.expanded = want;
    // Collapsing moves the selection out of the hidden subtree.
    if (!want && selected_ != 0) {
        // Walks up from the selected item's parent, so a selection on the collapsed item itself
        // stays put. The move sets selected_ directly and therefore sends no SelChange event.
        for (HTREEITEM p = GetParentItem(selected_); p; p = GetParentItem(p))
            if (p == item) {
                selected_ = item;
                break;
            }
    }
    Invalidate();
    return true;
}

bool TreeCtrl::IsExpanded(HTREEITEM item) const {
    auto it = items_.find(item);
    return it != items_.end() && it->second.expanded;
}

bool TreeCtrl::SelectItem(HTREEITEM item) {
    if (item != 0 && !IsItem(item)) return false;
    // Selecting the current item again succeeds without an event.
    if (selected_ == item) return true;
    selected_ = item;
    Invalidate();
    Event e;
    e.type = EventType::SelChange;
    e.item = item;
    NotifyParent(e);
    return true;
}

bool TreeCtrl::EnsureVisible(HTREEITEM item) {
    if (!IsItem(item)) return false;
    // Only ancestors are expanded; the item's own state is left alone.
    for (HTREEITEM p = GetParentItem(item); p; p = GetParentItem(p)) items_.at(p).expanded = true;
    return true;
}

// Lists each item before its children. Below a collapsed item nothing is listed, though expanded
// descendants keep their flag and reappear as they were when it is opened again.
void TreeCtrl::CollectVisible(const std::vector<HTREEITEM>& level, std::vector<HTREEITEM>& out) const {
    for (HTREEITEM h : level) {
        out.push_back(h);
        const Node& n = items_.at(h);
        if (n.expanded) CollectVisible(n.children, out);
    }
}

std::vector<HTREEITEM> TreeCtrl::VisibleItems() const {
    std::vector<HTREEITEM> out;
    CollectVisible(roots_, out);
    return out;
}

int TreeCtrl::Depth(HTREEITEM item) const {
    int d = 0;
    for (HTREEITEM p = GetParentItem(item); p; p = GetParentItem(p)) ++d;
    return d;
}

int TreeCtrl::ItemLeft(HTREEITEM item) const {
    unsigned s = GetStyle();
    // With lines at root and buttons, an item of depth 2 starts at (2 + 1) * 19 = 57; without them
    // at 38.
    int r = ((s & TVS_LINESATROOT) && (s & (TVS_HASBUTTONS | TVS_HASLINES))) ? 1 : 0;
    return (Depth(item) + r) * kIndent;
}

bool TreeCtrl::GetItemRect(HTREEITEM item, Rect& rect, bool textOnly) const {
    std::vector<HTREEITEM> vis = VisibleItems();
    auto pos = std::find(vis.begin(), vis.end(), item);
    // An item under a collapsed ancestor has no row, so `rect` stays untouched.
    if (pos == vis.end()) return false;
    int y = static_cast<int>(pos - vis.begin()) * kItemHeight;
    if (!textOnly) {
        rect = {0, y, GetClientRect().Width(), y + kItemHeight};
        return true;
    }
    // A top-level item with r = 1, check boxes and images has its label at 19 + 16 + 16 = 51.
    // Three characters of 6 pixels make it 18 + 4 = 22 wide, so it ends at 73.
    int x = ItemLeft(item);
    if (GetStyle() & TVS_CHECKBOXES) x += kStateIconWidth;
    if (hasImages_) x += kImageWidth;
    int w = TextExtent(*GetEffectiveFont(), items_.at(item).text).cx + 4;
    rect = {x, y, x + w, y + kItemHeight};
    return true;
}

HTREEITEM TreeCtrl::HitTest(Point p, unsigned* flags) const {
    unsigned f = TVHT_NOWHERE;
    HTREEITEM hit = 0;
    std::vector<HTREEITEM> vis = VisibleItems();
    // Integer division rounds toward zero, so without this test y = -5 would count as row 0.
    if (p.y >= 0) {
        std::size_t row = static_cast<std::size_t>(p.y / kItemHeight);
        if (row >= vis.size()) {
            f = TVHT_BELOW;
        } else {
            hit = vis[row];
            Rect text;
            GetItemRect(hit, text, true);
            int x0 = ItemLeft(hit);
            int icon = x0 + ((GetStyle() & TVS_CHECKBOXES) ? kStateIconWidth : 0);
            // The zones are tested from right to left, so each test needs only its left edge. With
            // x0 = 19, icon = 35 and the label at 51, x = 40 hits the image, x = 20 the check box
            // and x = 5 the button, if the item has children. Without check boxes or images the
            // matching zone has no width and is never reported.
            if (p.x >= text.right)
                f = TVHT_ONITEMRIGHT;
            else if (p.x >= text.left)
                f = TVHT_ONITEMLABEL;
            else if (p.x >= icon)
                f = TVHT_ONITEMICON;
            else if (p.x >= x0)
                f = TVHT_ONITEMSTATEICON;
            else if (p.x >= x0 - kIndent && (GetStyle() & TVS_HASBUTTONS) && ItemHasChildren(hit) && (x0 > 0))
                f = TVHT_ONITEMBUTTON;
            else
                f = TVHT_ONITEMINDENT;
        }
    }
    if (flags) *flags = f;
    return hit;
}

void TreeCtrl::OnLButtonDown(unsigned flags, Point p) {
    Window::OnLButtonDown(flags, p);
    SetFocus();
    unsigned where = 0;
    HTREEITEM h = HitTest(p, &where);
    // Clicks above or below the rows end here. Clicks in the indent or right of the label do yield
    // an item, but match no branch below.
    if (!h) return;
    if (where == TVHT_ONITEMBUTTON) {
        Expand(h, TreeExpand::Toggle);
        // Expand sends nothing itself. The event is the same for opening and closing, so a handler
        // has to ask IsExpanded.
        Event e;
        e.type = EventType::ItemExpanded;
        e.item = h;
        NotifyParent(e);
    } else if (where == TVHT_ONITEMSTATEICON) {
        SetCheck(h, !GetCheck(h));
        Event e;
        e.type = EventType::ItemChecked;
        e.item = h;
        NotifyParent(e);
    } else if (where == TVHT_ONITEMLABEL || where == TVHT_ONITEMICON) {
        SelectItem(h);
    }
}

void TreeCtrl::OnPaint(PaintDC& dc) {
    for (HTREEITEM h : VisibleItems()) {
        Rect text;
        GetItemRect(h, text, true);
        const Node& n = items_.at(h);
        // The label's left edge already includes the check box and image widths, so the box is
        // found by stepping back: from 51 with images, it spans 19 to 35.
        if (GetStyle() & TVS_CHECKBOXES)
            dc.DrawFrameControl({text.left - kStateIconWidth - (hasImages_ ? kImageWidth : 0), text.top,
                                 text.left - (hasImages_ ? kImageWidth : 0), text.bottom},
                                DFC_BUTTON, DFCS_BUTTONCHECK | (n.checked ? DFCS_CHECKED : 0));
        if (h == selected_) dc.FillSolidRect(text, RGB(0, 120, 215));
        dc.SetTextColor(h == selected_ ? RGB(255, 255, 255) : GetSysColor(COLOR_WINDOWTEXT));
        Rect t = text.Deflate(0);
        t.left += 2;
        dc.DrawText(n.text, t, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    }
}

}  // namespace ui
