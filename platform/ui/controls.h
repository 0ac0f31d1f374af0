#pragma once
// The standard controls of the headless widget model.
//
// Each control keeps the state its real counterpart keeps and reports user
// actions to its parent as events (event.h). Programmatic setters behave like
// the system's messages: they change state and, where the system notifies
// (an edit's text set from the program sends Change), notify the same way.
// User actions are methods named after what the user does (TypeText,
// SelectByUser, ClickItem, Step, SlideTo) or injected mouse and key input.
//
// Item indices are 0-based; -1 means "none" (CB_ERR / LB_ERR).

#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/bitmap.h"
#include "platform/ui/window.h"

namespace ui {

// Item state bits of DrawItem (owner-drawn buttons).
constexpr unsigned ODS_SELECTED = 0x1;
constexpr unsigned ODS_GRAYED = 0x2;
constexpr unsigned ODS_DISABLED = 0x4;
constexpr unsigned ODS_CHECKED = 0x8;
constexpr unsigned ODS_FOCUS = 0x10;
constexpr unsigned ODS_DEFAULT = 0x20;

struct DrawItemStruct {
    Rect rect;
    unsigned state = 0;
};

constexpr int BST_UNCHECKED = 0;
constexpr int BST_CHECKED = 1;
constexpr int BST_INDETERMINATE = 2;

// Static text, or a picture when it holds a bitmap.
class Static : public Window {
public:
    const char* GetRuntimeClassName() const override { return "CStatic"; }
    void SetBitmap(BitmapPtr bmp) {
        bitmap_ = std::move(bmp);
        Invalidate();
    }
    BitmapPtr GetBitmap() const { return bitmap_; }

protected:
    // The parent chooses the colours (OnCtlColor); a transparent static leaves
    // the background unpainted.
    bool OnEraseBkgnd(PaintDC& dc) override;
    void OnPaint(PaintDC& dc) override;

private:
    BitmapPtr bitmap_;
    bool parentColours_ = false;
};

class Edit : public Window {
public:
    const char* GetRuntimeClassName() const override { return "CEdit"; }
    // Setting the text notifies Change when it differs, as the system does.
    void SetWindowText(const std::string& text) override;
    // The user replaces the whole text by typing.
    void TypeText(const std::string& text);
    void SetReadOnly(bool ro) { ModifyStyle(ro ? 0 : ES_READONLY, ro ? ES_READONLY : 0); }
    bool IsReadOnly() const { return (GetStyle() & ES_READONLY) != 0; }
    void SetSel(int start, int end) { selStart_ = start, selEnd_ = end; }
    void GetSel(int& start, int& end) const { start = selStart_, end = selEnd_; }
    void ReplaceSel(const std::string& text);

protected:
    void OnChar(int ch) override;
    void OnPaint(PaintDC& dc) override;
    Colour BackgroundColour() const override { return GetSysColor(COLOR_WINDOW); }

private:
    int selStart_ = 0;
    int selEnd_ = 0;
};

// Push button, check box, radio button and group box, by style.
class Button : public Window {
public:
    const char* GetRuntimeClassName() const override { return "CButton"; }
    unsigned GetButtonStyle() const { return GetStyle() & BS_TYPEMASK; }
    virtual void SetButtonStyle(unsigned type, bool redraw = true);
    virtual void SetCheck(int state);
    virtual int GetCheck() const { return check_; }
    // The pushed look while the mouse button is held on it.
    bool IsPushed() const { return pushed_; }
    // The user clicks the button (mouse down and up at its centre).
    void Click();
    using Window::Click;

protected:
    void OnLButtonDown(unsigned flags, Point p) override;
    void OnLButtonUp(unsigned flags, Point p) override;
    void OnKeyDown(int key, Modifiers mods) override;
    void OnPaint(PaintDC& dc) override;
    // Owner-drawn buttons (BS_OWNERDRAW) draw here.
    virtual void DrawItem(PaintDC& /*dc*/, const DrawItemStruct& /*dis*/) {}
    unsigned ItemState() const;
    // What a click does: toggles automatic boxes, then notifies Click.
    virtual void Clicked();

private:
    int check_ = BST_UNCHECKED;
    bool pushed_ = false;
};

class ComboBox : public Window {
public:
    const char* GetRuntimeClassName() const override { return "CComboBox"; }
    int AddString(const std::string& text);
    int InsertString(int index, const std::string& text);
    int DeleteString(int index);
    void ResetContent();
    int GetCount() const { return static_cast<int>(items_.size()); }
    int GetCurSel() const { return cur_; }
    // Selects the item and shows its text; -1 clears. Returns -1 for a bad index.
    int SetCurSel(int index);
    std::string GetLBText(int index) const;
    int SetItemData(int index, std::uintptr_t data);
    std::uintptr_t GetItemData(int index) const;
    // Case-insensitive search for an entry equal to `text`, after `start`.
    int FindStringExact(int start, const std::string& text) const;
    int SelectString(int start, const std::string& prefix);
    bool IsDropList() const { return (GetStyle() & 0x3) == CBS_DROPDOWNLIST; }
    bool GetDroppedState() const { return dropped_; }

    // User actions.
    void ShowDropDown(bool show = true);
    void SelectByUser(int index);            // selection in the open or closed list
    void TypeText(const std::string& text);  // drop-down style only

private:
    struct Item {
        std::string text;
        std::uintptr_t data = 0;
    };
    std::vector<Item> items_;
    int cur_ = -1;
    bool dropped_ = false;
};

class ListBox : public Window {
public:
    const char* GetRuntimeClassName() const override { return "CListBox"; }
    int AddString(const std::string& text);
    int InsertString(int index, const std::string& text);
    int DeleteString(int index);
    void ResetContent();
    int GetCount() const { return static_cast<int>(items_.size()); }
    std::string GetText(int index) const;
    int SetItemData(int index, std::uintptr_t data);
    std::uintptr_t GetItemData(int index) const;
    bool IsMultiSel() const { return (GetStyle() & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0; }
    // Single selection.
    int GetCurSel() const;
    int SetCurSel(int index);
    // Multiple selection.
    int SetSel(int index, bool select = true);
    bool GetSel(int index) const;
    int GetSelCount() const;
    std::vector<int> GetSelItems() const;
    int FindStringExact(int start, const std::string& text) const;

    // The user clicks an item (Ctrl toggles in a multiple-selection list).
    void ClickItem(int index, Modifiers mods = {});
    void DoubleClickItem(int index);

private:
    struct Item {
        std::string text;
        std::uintptr_t data = 0;
        bool selected = false;
    };
    std::vector<Item> items_;
};

constexpr unsigned LVIS_FOCUSED = 0x1;
constexpr unsigned LVIS_SELECTED = 0x2;
constexpr int LVNI_ALL = 0x0;
constexpr int LVNI_SELECTED = 0x2;

// List control in report view.
class ListCtrl : public Window {
public:
    const char* GetRuntimeClassName() const override { return "CListCtrl"; }
    int InsertColumn(int col, const std::string& heading, int format = 0, int width = -1);
    int GetColumnCount() const { return static_cast<int>(columns_.size()); }
    bool SetColumnWidth(int col, int width);
    int GetColumnWidth(int col) const;
    std::string GetColumnHeading(int col) const;

    int InsertItem(int index, const std::string& text);
    bool DeleteItem(int index);
    bool DeleteAllItems();
    int GetItemCount() const { return static_cast<int>(items_.size()); }
    bool SetItemText(int index, int sub, const std::string& text);
    std::string GetItemText(int index, int sub) const;
    bool SetItemData(int index, std::uintptr_t data);
    std::uintptr_t GetItemData(int index) const;
    bool SetItemState(int index, unsigned state, unsigned mask);
    unsigned GetItemState(int index, unsigned mask) const;
    // Next item after `start` (-1: from the first) with the flags; -1 when none.
    int GetNextItem(int start, int flags) const;
    int GetSelectedCount() const;
    bool SetCheck(int index, bool check = true);
    bool GetCheck(int index) const;
    bool EnsureVisible(int index) const { return index >= 0 && index < GetItemCount(); }

    // The user clicks an item: single selection (Ctrl adds), SelChange, Click.
    void ClickItem(int index, Modifiers mods = {});
    void DoubleClickItem(int index);

private:
    struct Column {
        std::string heading;
        int format = 0;
        int width = 0;
    };
    struct Item {
        std::vector<std::string> texts;
        std::uintptr_t data = 0;
        unsigned state = 0;
        bool checked = false;
    };
    std::vector<Column> columns_;
    std::vector<Item> items_;
};

class SpinButtonCtrl : public Window {
public:
    const char* GetRuntimeClassName() const override { return "CSpinButtonCtrl"; }
    void SetRange32(int lower, int upper) { lower_ = lower, upper_ = upper; }
    void GetRange32(int& lower, int& upper) const { lower = lower_, upper = upper_; }
    int SetPos32(int pos);
    int GetPos32() const { return pos_; }
    // With a buddy the position is written into it as text after each change.
    void SetBuddy(Window* buddy) { buddy_ = buddy; }
    Window* GetBuddy() const { return buddy_; }
    // The user presses an arrow: DeltaPos (refusable), then the new position.
    void Step(int delta);

private:
    int lower_ = 0;
    int upper_ = 100;
    int pos_ = 0;
    Window* buddy_ = nullptr;
};

class SliderCtrl : public Window {
public:
    const char* GetRuntimeClassName() const override { return "CSliderCtrl"; }
    void SetRange(int lower, int upper) { lower_ = lower, upper_ = upper; }
    int GetRangeMin() const { return lower_; }
    int GetRangeMax() const { return upper_; }
    void SetPos(int pos);
    int GetPos() const { return pos_; }
    // The user drags the thumb: the position is clamped, then Change.
    void SlideTo(int pos);

private:
    int lower_ = 0;
    int upper_ = 100;
    int pos_ = 0;
};

// Progress bar. StepIt wraps as the system bar does: a position past the upper
// end starts over from the lower end.
class ProgressCtrl : public Window {
public:
    const char* GetRuntimeClassName() const override { return "CProgressCtrl"; }
    void SetRange32(int lower, int upper);
    void GetRange(int& lower, int& upper) const { lower = lower_, upper = upper_; }
    int SetPos(int pos);
    int GetPos() const { return pos_; }
    int SetStep(int step);
    int StepIt();

protected:
    void OnPaint(PaintDC& dc) override;

private:
    int lower_ = 0;
    int upper_ = 100;
    int pos_ = 0;
    int step_ = 10;
};

// Rich edit: holds RTF text as given.
class RichEditCtrl : public Window {
public:
    const char* GetRuntimeClassName() const override { return "CRichEditCtrl"; }
    // Streams RTF in: replaces the whole text, or with `selectionOnly` the
    // selection (the caret sits at the end of the text).
    void StreamInRtf(const std::string& rtf, bool selectionOnly = false);
    const std::string& GetRtf() const { return rtf_; }
    void SetWindowText(const std::string& text) override;
    void SetReadOnly(bool ro = true) { readOnly_ = ro; }
    bool IsReadOnly() const { return readOnly_; }
    Colour SetBackgroundColor(Colour c) {
        Colour old = background_;
        background_ = c;
        return old;
    }
    Colour GetBackgroundColor() const { return background_; }

private:
    std::string rtf_;
    bool readOnly_ = false;
    Colour background_ = 0xFFFFFF;
};

// Tool tips: tools (window, id, rectangle, text), delays and activation.
class ToolTipCtrl : public Window {
public:
    const char* GetRuntimeClassName() const override { return "CToolTipCtrl"; }
    bool Create(Window* owner);
    void AddTool(Window* w, const std::string& text, const Rect& rect, int toolId);
    void UpdateTipText(const std::string& text, Window* w, int toolId);
    std::string GetText(Window* w, int toolId) const;
    int GetToolCount() const { return static_cast<int>(tools_.size()); }
    void Activate(bool active) { active_ = active; }
    bool IsActive() const { return active_; }
    void SetMaxTipWidth(int w) { maxWidth_ = w; }
    int GetMaxTipWidth() const { return maxWidth_; }
    enum Delay { Initial, AutoPop, Reshow };
    void SetDelayTime(Delay which, int ms) { delays_[which] = ms; }
    int GetDelayTime(Delay which) const { return delays_[which]; }
    // Mouse messages relayed by the tool's window; counted.
    void RelayEvent() { ++relayed_; }
    int RelayedCount() const { return relayed_; }

private:
    struct Tool {
        Window* window;
        int id;
        Rect rect;
        std::string text;
    };
    std::vector<Tool> tools_;
    bool active_ = true;
    int maxWidth_ = -1;
    int delays_[3] = {500, 5000, 100};
    int relayed_ = 0;
};

}  // namespace ui
