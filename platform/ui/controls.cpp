/*
 * Implements the behaviour and painting of the standard controls on top of Window. Methods that
 * play a user's action, such as ClickItem, TypeText or SlideTo, first ask AcceptsInput, then
 * change the state and last notify the parent, so its handler reads the new state. The
 * programmatic setters mostly change the state without an event; Edit::SetWindowText is an
 * exception and reports Change. List controls check indexes before use: a bad one yields -1,
 * false, 0 or an empty text, while a bad insert position appends.
 */
#include "platform/ui/controls.h"

#include <algorithm>
#include <cctype>

#include "platform/ui/text_metric.h"

namespace ui {

namespace {

// Compares byte by byte. The casts are needed because tolower is undefined for negative char
// values, which UTF-8 bytes above 127 can be. In the C locale only ASCII letters are folded, so
// "Ä" and "ä" stay different.
bool EqualNoCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

bool LessNoCase(const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
    });
}

// Returns the position behind the last entry that does not sort after the text, provided the list
// is sorted already. Equal texts therefore keep their order of insertion: "b" added to "a", "B",
// "c" goes to position 2.
template <class Items>
int SortedInsertPos(const Items& items, const std::string& text) {
    int i = 0;
    while (i < static_cast<int>(items.size()) && !LessNoCase(text, items[static_cast<std::size_t>(i)].text))
        ++i;
    return i;
}

Event Ev(EventType t, int index = -1) {
    Event e;
    e.type = t;
    e.index = index;
    return e;
}

}  // namespace

// ---- Static

bool Static::OnEraseBkgnd(PaintDC& dc) {
    // The default colour is set before the parent is asked, so that a colour the parent chooses in
    // OnCtlColor is not overwritten.
    dc.SetTextColor(GetSysColor(COLOR_WINDOWTEXT));
    parentColours_ = GetParent() && GetParent()->OnCtlColor(dc, this);
    return dc.IsTransparent();
}

void Static::OnPaint(PaintDC& dc) {
    // A bitmap takes the place of the text and is drawn at its own size from the top left corner,
    // not scaled to the control.
    if (bitmap_) {
        dc.DrawBitmap({0, 0, bitmap_->width, bitmap_->height}, bitmap_);
        return;
    }
    Rect r = GetClientRect();
    dc.DrawText(GetWindowText(), r, DT_LEFT | DT_WORDBREAK);
}

// ---- Edit

void Edit::SetWindowText(const std::string& text) {
    // Setting the same text again does nothing: the selection stays and no Change is sent. This
    // also ends the recursion when a Change handler writes the same text back.
    if (text == GetWindowText()) return;
    Window::SetWindowText(text);
    int n = static_cast<int>(text.size());
    // The caret goes behind the last byte before the parent is notified, so the handler never sees
    // a selection that belongs to the old text.
    selStart_ = selEnd_ = n;
    NotifyParent(Ev(EventType::Change));
}

// Entry of a whole text by the user: unlike SetWindowText it is refused for a read-only field and
// takes the focus. The Change event comes from SetWindowText, and only if the text differs.
void Edit::TypeText(const std::string& text) {
    if (!AcceptsInput() || IsReadOnly()) return;
    SetFocus();
    SetWindowText(text);
}

void Edit::ReplaceSel(const std::string& text) {
    std::string t = GetWindowText();
    // The selection may run backwards or reach past the text, so its ends are ordered and clamped
    // first. With "abcdef" and a selection from 4 to 2, inserting "X" replaces bytes 2 and 3 and
    // gives "abXef".
    int a = std::clamp(std::min(selStart_, selEnd_), 0, static_cast<int>(t.size()));
    int b = std::clamp(std::max(selStart_, selEnd_), 0, static_cast<int>(t.size()));
    t.replace(static_cast<std::size_t>(a), static_cast<std::size_t>(b - a), text);
    SetWindowText(t);
    // SetWindowText has moved the caret to the end, so it is put behind the inserted text
    // afterwards (3 in the example above). A Change handler runs before this line.
    selStart_ = selEnd_ = a + static_cast<int>(text.size());
}

void Edit::OnChar(int ch) {
    if (IsReadOnly()) return;
    if (ch == VK_BACK) {
        std::string t = GetWindowText();
        if (!t.empty()) t.pop_back();
        SetWindowText(t);
    } else if (ch >= 0x20) {
        // An empty selection at the end makes ReplaceSel append the character. Control characters
        // below 0x20 other than backspace are ignored.
        SetSel(static_cast<int>(GetWindowText().size()), static_cast<int>(GetWindowText().size()));
        ReplaceSel(std::string(1, static_cast<char>(ch)));
    }
}

void Edit::OnPaint(PaintDC& dc) {
    Rect r = GetClientRect().Deflate(2);
    dc.SetTextColor(IsWindowEnabled() ? GetSysColor(COLOR_WINDOWTEXT) : GetSysColor(COLOR_GRAYTEXT));
    dc.DrawText(GetWindowText(), r, (GetStyle() & ES_RIGHT) ? DT_RIGHT : DT_LEFT);
}

// ---- Button

void Button::SetButtonStyle(unsigned type, bool redraw) {
    // Only the type bits are exchanged; the other style bits, such as WS_GROUP, are kept.
    ModifyStyle(BS_TYPEMASK, type & BS_TYPEMASK);
    if (redraw) Invalidate();
}

// Sets the state without telling the parent; the Click event is sent by Clicked. An unchanged
// state causes no repaint.
void Button::SetCheck(int state) {
    if (check_ == state) return;
    check_ = state;
    Invalidate();
}

// Plays a press and a release in the middle of the button, so a click made by code takes the same
// way as one made with the mouse.
void Button::Click() {
    Rect c = GetClientRect();
    Point mid{c.Width() / 2, c.Height() / 2};
    SendLButtonDown(mid);
    SendLButtonUp(mid);
}

void Button::OnLButtonDown(unsigned flags, Point p) {
    Window::OnLButtonDown(flags, p);
    // A group box is never marked as pushed, so the release that follows does not count as a click
    // either.
    if (GetButtonStyle() == BS_GROUPBOX) return;
    SetFocus();
    pushed_ = true;
    Invalidate();
}

void Button::OnLButtonUp(unsigned flags, Point p) {
    // The pushed mark is cleared before anything else runs, so a handler called from here finds
    // the button released already.
    bool was = pushed_;
    pushed_ = false;
    Window::OnLButtonUp(flags, p);
    if (!was) return;
    Invalidate();
    // A release outside the button cancels the click, but the button is still repainted as
    // released.
    if (GetClientRect().PtInRect(p)) Clicked();
}

void Button::OnKeyDown(int key, Modifiers mods) {
    if (key == VK_SPACE && GetButtonStyle() != BS_GROUPBOX) {
        Clicked();
        return;
    }
    Window::OnKeyDown(key, mods);
}

// Common end of mouse and space bar clicks. The automatic styles update their check state first,
// so the parent's Click handler reads the new one. Styles without their own case only notify,
// leaving the check state to the parent.
void Button::Clicked() {
    switch (GetButtonStyle()) {
        case BS_AUTOCHECKBOX:
            SetCheck(check_ == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED);
            break;
        case BS_AUTO3STATE:
            // Runs through the three states in a circle: 0, 1, 2 and back to 0.
            SetCheck((check_ + 1) % 3);
            break;
        case BS_AUTORADIOBUTTON: {
            // Uncheck the other automatic radio buttons of the group.
            if (Window* p = GetParent()) {
                const auto& sib = p->Children();
                auto self = std::find(sib.begin(), sib.end(), this);
                // The group begins at the nearest sibling with WS_GROUP, going back from this
                // button (or the button itself), and ends before the next one that has it. With
                // children A (WS_GROUP), B, C, D (WS_GROUP), a click on C goes back to A, unchecks
                // A and B and stops at D.
                auto first = self;
                while (first != sib.begin() && !((*first)->GetStyle() & WS_GROUP)) --first;
                for (auto it = first; it != sib.end(); ++it) {
                    // The first button usually carries WS_GROUP itself, so it is left out of the
                    // test that ends the group.
                    if (it != first && ((*it)->GetStyle() & WS_GROUP)) break;
                    auto* b = dynamic_cast<Button*>(*it);
                    if (b && b != this && b->GetButtonStyle() == BS_AUTORADIOBUTTON)
                        b->SetCheck(BST_UNCHECKED);
                }
            }
            SetCheck(BST_CHECKED);
            break;
        }
        case BS_GROUPBOX:
            return;
        default:
            break;
    }
    NotifyParent(Ev(EventType::Click));
}

unsigned Button::ItemState() const {
    unsigned s = 0;
    if (pushed_) s |= ODS_SELECTED;
    if (!IsWindowEnabled()) s |= ODS_DISABLED;
    if (HasFocus()) s |= ODS_FOCUS;
    // Only BST_CHECKED counts as checked here; the third state of a three-state button sets no
    // flag.
    if (check_ == BST_CHECKED) s |= ODS_CHECKED;
    return s;
}

void Button::OnPaint(PaintDC& dc) {
    Rect r = GetClientRect();
    if (GetButtonStyle() == BS_OWNERDRAW) {
        // An owner-drawn button gets its rectangle and state flags and paints everything itself;
        // none of the standard drawing below follows.
        DrawItem(dc, {r, ItemState()});
        return;
    }
    dc.SetTextColor(IsWindowEnabled() ? GetSysColor(COLOR_BTNTEXT) : GetSysColor(COLOR_GRAYTEXT));
    switch (GetButtonStyle()) {
        case BS_CHECKBOX:
        case BS_AUTOCHECKBOX:
        case BS_3STATE:
        case BS_AUTO3STATE:
        case BS_RADIOBUTTON:
        case BS_AUTORADIOBUTTON: {
            bool radio = GetButtonStyle() == BS_RADIOBUTTON || GetButtonStyle() == BS_AUTORADIOBUTTON;
            int box = 13;
            // Any state other than 0 is drawn with a check mark, so the third state looks the same
            // as the checked one.
            int state = (radio ? DFCS_BUTTONRADIO : DFCS_BUTTONCHECK) | (check_ ? DFCS_CHECKED : 0) |
                        (IsWindowEnabled() ? 0 : DFCS_INACTIVE);
            // The box is centred vertically: in a button 21 high it runs from 4 to 17.
            dc.DrawFrameControl({0, (r.Height() - box) / 2, box, (r.Height() - box) / 2 + box}, DFC_BUTTON,
                                state);
            Rect t{box + 4, 0, r.right, r.bottom};
            dc.DrawText(GetWindowText(), t, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
            break;
        }
        case BS_GROUPBOX: {
            // The frame starts 6 below the top so that its upper line runs at half the height of
            // the caption, which occupies the first 13.
            dc.FrameRect({0, 6, r.right, r.bottom}, GetSysColor(COLOR_BTNSHADOW));
            Rect t{8, 0, r.right - 8, 13};
            dc.DrawText(GetWindowText(), t, DT_LEFT | DT_SINGLELINE);
            break;
        }
        default:
            dc.DrawEdge(r, pushed_ ? EdgeSunken : EdgeRaised);
            dc.DrawText(GetWindowText(), r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
            break;
    }
}

// ---- ComboBox

int ComboBox::AddString(const std::string& text) {
    int i = (GetStyle() & CBS_SORT) ? SortedInsertPos(items_, text) : GetCount();
    items_.insert(items_.begin() + i, {text, 0});
    // An entry inserted at or before the selected one pushes it down, so the index moves along to
    // keep the same entry selected. Without a selection cur_ is -1 and stays so.
    if (cur_ >= i) ++cur_;
    return i;
}

// Inserts at the given place even in a combo box with CBS_SORT, so the caller has to keep the
// order that AddString relies on.
int ComboBox::InsertString(int index, const std::string& text) {
    if (index < 0 || index > GetCount()) index = GetCount();
    items_.insert(items_.begin() + index, {text, 0});
    if (cur_ >= index) ++cur_;
    return index;
}

// Returns the number of entries left, or -1 for a bad index. Deleting the selected entry ends the
// selection; deleting one above it moves the index up by one.
int ComboBox::DeleteString(int index) {
    if (index < 0 || index >= GetCount()) return -1;
    items_.erase(items_.begin() + index);
    if (cur_ == index)
        cur_ = -1;
    else if (cur_ > index)
        --cur_;
    return GetCount();
}

void ComboBox::ResetContent() {
    items_.clear();
    cur_ = -1;
    Window::SetWindowText("");
}

int ComboBox::SetCurSel(int index) {
    // An index of -1 is a valid way to clear the selection, yet it returns -1 just like an index
    // out of range, which clears it too.
    if (index < -1 || index >= GetCount()) {
        cur_ = -1;
        Window::SetWindowText("");
        return -1;
    }
    cur_ = index;
    Window::SetWindowText(index >= 0 ? items_[static_cast<std::size_t>(index)].text : "");
    return index;
}

std::string ComboBox::GetLBText(int index) const {
    return index >= 0 && index < GetCount() ? items_[static_cast<std::size_t>(index)].text : "";
}

int ComboBox::SetItemData(int index, std::uintptr_t data) {
    if (index < 0 || index >= GetCount()) return -1;
    items_[static_cast<std::size_t>(index)].data = data;
    return 0;
}

std::uintptr_t ComboBox::GetItemData(int index) const {
    return index >= 0 && index < GetCount() ? items_[static_cast<std::size_t>(index)].data : 0;
}

int ComboBox::FindStringExact(int start, const std::string& text) const {
    int n = GetCount();
    for (int k = 1; k <= n; ++k) {
        // The search starts behind the start entry and wraps round, so that entry is tested last:
        // with 3 entries and start 1 the order is 2, 0, 1. A negative start begins at entry 0. An
        // empty list never enters the loop, which avoids a division by zero.
        int i = ((start < 0 ? -1 : start) + k) % n;
        if (EqualNoCase(items_[static_cast<std::size_t>(i)].text, text)) return i;
    }
    return -1;
}

int ComboBox::SelectString(int start, const std::string& prefix) {
    int n = GetCount();
    for (int k = 1; k <= n; ++k) {
        int i = ((start < 0 ? -1 : start) + k) % n;
        const std::string& t = items_[static_cast<std::size_t>(i)].text;
        // Matches the beginning of an entry without regard to case and then selects it, which puts
        // its full text into the window. Without a match the selection is left unchanged.
        if (t.size() >= prefix.size() && EqualNoCase(t.substr(0, prefix.size()), prefix)) return SetCurSel(i);
    }
    return -1;
}

void ComboBox::ShowDropDown(bool show) {
    // Only a real change is reported, so each DropDown is followed by one CloseUp, however often
    // the same state is requested.
    if (!AcceptsInput() || dropped_ == show) return;
    dropped_ = show;
    NotifyParent(Ev(show ? EventType::DropDown : EventType::CloseUp, cur_));
}

void ComboBox::SelectByUser(int index) {
    if (!AcceptsInput() || index < 0 || index >= GetCount()) return;
    SetFocus();
    SetCurSel(index);
    // The event is sent even when the chosen entry was already selected.
    NotifyParent(Ev(EventType::SelChange, index));
}

void ComboBox::TypeText(const std::string& text) {
    if (!AcceptsInput() || IsDropList()) return;
    SetFocus();
    // Typed text belongs to no entry, even if it equals one, so the selection is dropped.
    cur_ = -1;
    Window::SetWindowText(text);
    NotifyParent(Ev(EventType::Change));
}

// ---- ListBox

int ListBox::AddString(const std::string& text) {
    int i = (GetStyle() & LBS_SORT) ? SortedInsertPos(items_, text) : GetCount();
    // The selected flag is part of the entry, so inserting or deleting needs no index correction
    // as in ComboBox.
    items_.insert(items_.begin() + i, {text, 0, false});
    return i;
}

int ListBox::InsertString(int index, const std::string& text) {
    if (index < 0 || index > GetCount()) index = GetCount();
    items_.insert(items_.begin() + index, {text, 0, false});
    return index;
}

int ListBox::DeleteString(int index) {
    if (index < 0 || index >= GetCount()) return -1;
    items_.erase(items_.begin() + index);
    return GetCount();
}

void ListBox::ResetContent() {
    items_.clear();
}

std::string ListBox::GetText(int index) const {
    return index >= 0 && index < GetCount() ? items_[static_cast<std::size_t>(index)].text : "";
}

int ListBox::SetItemData(int index, std::uintptr_t data) {
    if (index < 0 || index >= GetCount()) return -1;
    items_[static_cast<std::size_t>(index)].data = data;
    return 0;
}

std::uintptr_t ListBox::GetItemData(int index) const {
    return index >= 0 && index < GetCount() ? items_[static_cast<std::size_t>(index)].data : 0;
}

// In a multiple selection list this is the first selected entry.
int ListBox::GetCurSel() const {
    for (int i = 0; i < GetCount(); ++i)
        if (items_[static_cast<std::size_t>(i)].selected) return i;
    return -1;
}

int ListBox::SetCurSel(int index) {
    // Works only for single selection lists; SetSel is the counterpart for multiple selection. Any
    // index out of range clears the selection and returns -1.
    if (IsMultiSel()) return -1;
    for (auto& it : items_) it.selected = false;
    if (index < 0 || index >= GetCount()) return -1;
    items_[static_cast<std::size_t>(index)].selected = true;
    return index;
}

int ListBox::SetSel(int index, bool select) {
    if (!IsMultiSel()) return -1;
    // Index -1 stands for all entries.
    if (index == -1) {
        for (auto& it : items_) it.selected = select;
        return 0;
    }
    if (index < 0 || index >= GetCount()) return -1;
    items_[static_cast<std::size_t>(index)].selected = select;
    return 0;
}

bool ListBox::GetSel(int index) const {
    return index >= 0 && index < GetCount() && items_[static_cast<std::size_t>(index)].selected;
}

int ListBox::GetSelCount() const {
    return static_cast<int>(
        std::count_if(items_.begin(), items_.end(), [](const Item& i) { return i.selected; }));
}

std::vector<int> ListBox::GetSelItems() const {
    std::vector<int> out;
    for (int i = 0; i < GetCount(); ++i)
        if (items_[static_cast<std::size_t>(i)].selected) out.push_back(i);
    return out;
}

int ListBox::FindStringExact(int start, const std::string& text) const {
    int n = GetCount();
    for (int k = 1; k <= n; ++k) {
        int i = ((start < 0 ? -1 : start) + k) % n;
        if (EqualNoCase(items_[static_cast<std::size_t>(i)].text, text)) return i;
    }
    return -1;
}

void ListBox::ClickItem(int index, Modifiers mods) {
    if (!AcceptsInput() || index < 0 || index >= GetCount()) return;
    SetFocus();
    // With LBS_MULTIPLESEL each click toggles its entry; other multiple selection lists toggle
    // only with Ctrl. In all other cases the clicked entry becomes the only selected one.
    if (IsMultiSel() && ((GetStyle() & LBS_MULTIPLESEL) || mods.ctrl)) {
        items_[static_cast<std::size_t>(index)].selected = !items_[static_cast<std::size_t>(index)].selected;
    } else {
        for (auto& it : items_) it.selected = false;
        items_[static_cast<std::size_t>(index)].selected = true;
    }
    NotifyParent(Ev(EventType::SelChange, index));
}

void ListBox::DoubleClickItem(int index) {
    ClickItem(index);
    // AcceptsInput is asked again because the handler of the click's SelChange may have disabled
    // the list.
    if (AcceptsInput()) NotifyParent(Ev(EventType::DoubleClick, index));
}

// ---- ListCtrl

int ListCtrl::InsertColumn(int col, const std::string& heading, int format, int width) {
    if (col < 0 || col > GetColumnCount()) col = GetColumnCount();
    // A negative width asks for one that fits the heading, with 12 to spare.
    if (width < 0) width = TextExtent(*GetEffectiveFont(), heading).cx + 12;
    columns_.insert(columns_.begin() + col, {heading, format, width});
    // Existing cells move right with their columns: a row "a", "b" becomes "a", "", "b" when a
    // column is inserted at 1. Rows that end before the new column need no change, as GetItemText
    // returns an empty text for cells they lack.
    for (auto& it : items_)
        if (static_cast<int>(it.texts.size()) > col) it.texts.insert(it.texts.begin() + col, "");
    return col;
}

bool ListCtrl::SetColumnWidth(int col, int width) {
    if (col < 0 || col >= GetColumnCount()) return false;
    columns_[static_cast<std::size_t>(col)].width = width;
    Invalidate();
    return true;
}

int ListCtrl::GetColumnWidth(int col) const {
    return col >= 0 && col < GetColumnCount() ? columns_[static_cast<std::size_t>(col)].width : 0;
}

std::string ListCtrl::GetColumnHeading(int col) const {
    return col >= 0 && col < GetColumnCount() ? columns_[static_cast<std::size_t>(col)].heading : "";
}

int ListCtrl::InsertItem(int index, const std::string& text) {
    if (index < 0 || index > GetItemCount()) index = GetItemCount();
    Item it;
    it.texts.push_back(text);
    items_.insert(items_.begin() + index, std::move(it));
    return index;
}

bool ListCtrl::DeleteItem(int index) {
    if (index < 0 || index >= GetItemCount()) return false;
    items_.erase(items_.begin() + index);
    return true;
}

bool ListCtrl::DeleteAllItems() {
    items_.clear();
    return true;
}

bool ListCtrl::SetItemText(int index, int sub, const std::string& text) {
    if (index < 0 || index >= GetItemCount() || sub < 0) return false;
    auto& texts = items_[static_cast<std::size_t>(index)].texts;
    // Rows hold only as many cells as were set, so the row grows on demand: writing cell 3 of a
    // row with one text leaves cells 1 and 2 empty.
    if (static_cast<int>(texts.size()) <= sub) texts.resize(static_cast<std::size_t>(sub + 1));
    texts[static_cast<std::size_t>(sub)] = text;
    return true;
}

std::string ListCtrl::GetItemText(int index, int sub) const {
    if (index < 0 || index >= GetItemCount() || sub < 0) return "";
    const auto& texts = items_[static_cast<std::size_t>(index)].texts;
    return sub < static_cast<int>(texts.size()) ? texts[static_cast<std::size_t>(sub)] : "";
}

bool ListCtrl::SetItemData(int index, std::uintptr_t data) {
    if (index < 0 || index >= GetItemCount()) return false;
    items_[static_cast<std::size_t>(index)].data = data;
    return true;
}

std::uintptr_t ListCtrl::GetItemData(int index) const {
    return index >= 0 && index < GetItemCount() ? items_[static_cast<std::size_t>(index)].data : 0;
}

// Changes only the bits in the mask and keeps the others: state 3 with new state 0 and mask 2
// becomes 1. Index -1 applies the change to all rows.
bool ListCtrl::SetItemState(int index, unsigned state, unsigned mask) {
    if (index == -1) {
        for (auto& it : items_) it.state = (it.state & ~mask) | (state & mask);
        return true;
    }
    if (index < 0 || index >= GetItemCount()) return false;
    auto& s = items_[static_cast<std::size_t>(index)].state;
    s = (s & ~mask) | (state & mask);
    return true;
}

unsigned ListCtrl::GetItemState(int index, unsigned mask) const {
    return index >= 0 && index < GetItemCount() ? items_[static_cast<std::size_t>(index)].state & mask : 0;
}

int ListCtrl::GetNextItem(int start, int flags) const {
    // The start row itself is not tested, so a loop begins with -1 and passes each result back in
    // until -1 is returned. Flags other than LVNI_ALL look for selected rows.
    for (int i = start + 1; i < GetItemCount(); ++i)
        if (flags == LVNI_ALL || (items_[static_cast<std::size_t>(i)].state & LVIS_SELECTED)) return i;
    return -1;
}

int ListCtrl::GetSelectedCount() const {
    return static_cast<int>(std::count_if(items_.begin(), items_.end(),
                                          [](const Item& i) { return (i.state & LVIS_SELECTED) != 0; }));
}

bool ListCtrl::SetCheck(int index, bool check) {
    if (index < 0 || index >= GetItemCount()) return false;
    items_[static_cast<std::size_t>(index)].checked = check;
    return true;
}

bool ListCtrl::GetCheck(int index) const {
    return index >= 0 && index < GetItemCount() && items_[static_cast<std::size_t>(index)].checked;
}

void ListCtrl::ClickItem(int index, Modifiers mods) {
    if (!AcceptsInput() || index < 0 || index >= GetItemCount()) return;
    SetFocus();
    // Ctrl keeps the rows selected so far and adds the clicked one; it does not deselect a row
    // that is already selected.
    if (!mods.ctrl) SetItemState(-1, 0, LVIS_SELECTED | LVIS_FOCUSED);
    SetItemState(index, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    NotifyParent(Ev(EventType::SelChange, index));
    NotifyParent(Ev(EventType::Click, index));
}

void ListCtrl::DoubleClickItem(int index) {
    ClickItem(index);
    if (AcceptsInput()) NotifyParent(Ev(EventType::DoubleClick, index));
}

// ---- SpinButtonCtrl

int SpinButtonCtrl::SetPos32(int pos) {
    int old = pos_;
    // The range may be given upside down, but std::clamp needs its bounds in order.
    int lo = std::min(lower_, upper_), hi = std::max(lower_, upper_);
    pos_ = std::clamp(pos, lo, hi);
    // The buddy may have been destroyed meanwhile, so it is checked before its text is set.
    if (buddy_ && ui::IsWindow(buddy_)) buddy_->SetWindowText(std::to_string(pos_));
    return old;
}

void SpinButtonCtrl::Step(int delta) {
    if (!AcceptsInput()) return;
    Event e = Ev(EventType::DeltaPos);
    e.index = delta;
    // The parent is asked before the change: the event carries the step in index and the current
    // position in key, and a nonzero result refuses the step.
    e.key = pos_;
    if (NotifyParent(e) && e.result != 0) return;
    // In an upside-down range a step up lowers the value: from 100 to 0, a step of 1 at position
    // 50 gives 49.
    SetPos32(pos_ + (upper_ >= lower_ ? delta : -delta));
}

// ---- SliderCtrl

void SliderCtrl::SetPos(int pos) {
    pos_ = std::clamp(pos, std::min(lower_, upper_), std::max(lower_, upper_));
}

void SliderCtrl::SlideTo(int pos) {
    if (!AcceptsInput()) return;
    SetPos(pos);
    // Reports the position after clamping, even if it did not change; SetPos alone sends nothing.
    NotifyParent(Ev(EventType::Change, pos_));
}

// ---- ProgressCtrl

void ProgressCtrl::SetRange32(int lower, int upper) {
    lower_ = lower;
    upper_ = upper;
    // The position is pulled into the new range at once, so painting never uses one outside it.
    pos_ = std::clamp(pos_, std::min(lower, upper), std::max(lower, upper));
    Invalidate();
}

int ProgressCtrl::SetPos(int pos) {
    int old = pos_;
    pos_ = std::clamp(pos, std::min(lower_, upper_), std::max(lower_, upper_));
    Invalidate();
    return old;
}

int ProgressCtrl::SetStep(int step) {
    int old = step_;
    step_ = step;
    return old;
}

int ProgressCtrl::StepIt() {
    int old = pos_;
    pos_ += step_;
    // Stepping past an end continues from the other with the remainder: in the range 0 to 100, a
    // step of 10 from 95 gives 5, and a step of -10 from 5 gives 95.
    if (pos_ > upper_) pos_ = lower_ + (pos_ - upper_);
    if (pos_ < lower_) pos_ = upper_ - (lower_ - pos_);
    Invalidate();
    return old;
}

void ProgressCtrl::OnPaint(PaintDC& dc) {
    Rect r = GetClientRect();
    dc.DrawEdge(r, EdgeSunkenThin);
    int span = upper_ - lower_;
    // The product is formed in long long because a large range times the width could overflow int.
    // Position 50 of 0 to 200 in a bar 102 wide fills 50 * 100 / 200 = 25. An empty or reversed
    // range shows no bar.
    int w = span > 0 ? static_cast<int>(static_cast<long long>(pos_ - lower_) * (r.Width() - 2) / span) : 0;
    dc.FillSolidRect({1, 1, 1 + w, r.bottom - 1}, RGB(6, 176, 37));
}

// ---- RichEditCtrl

void RichEditCtrl::StreamInRtf(const std::string& rtf, bool selectionOnly) {
    // With selectionOnly the RTF is appended to what is stored; otherwise, or when nothing is
    // stored yet, it becomes the whole content.
    if (selectionOnly && !rtf_.empty())
        rtf_ += rtf;
    else
        rtf_ = rtf;
    Invalidate();
}

void RichEditCtrl::SetWindowText(const std::string& text) {
    Window::SetWindowText(text);
    // Plain text replaces the formatted content, so the stored RTF must not outlive it.
    rtf_.clear();
}

// ---- ToolTipCtrl

bool ToolTipCtrl::Create(Window* owner) {
    return CreateWindow(owner, 0, "", {}, 0);
}

// A tool is identified by its window and id together. Adding the same pair again creates a second
// entry; UpdateTipText then changes both, while GetText returns the first.
void ToolTipCtrl::AddTool(Window* w, const std::string& text, const Rect& rect, int toolId) {
    tools_.push_back({w, toolId, rect, text});
}

void ToolTipCtrl::UpdateTipText(const std::string& text, Window* w, int toolId) {
    for (Tool& t : tools_)
        if (t.window == w && t.id == toolId) t.text = text;
}

std::string ToolTipCtrl::GetText(Window* w, int toolId) const {
    for (const Tool& t : tools_)
        if (t.window == w && t.id == toolId) return t.text;
    return "";
}

}  // namespace ui
