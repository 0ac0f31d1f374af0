#pragma once
// Cells of the headless grid kit.
//
// CGridCellBase holds what every cell has: text, image, item data, state
// (GVIS_* bits), text format (DT_* bits), text and background colour
// (ui::kDefaultColour: take the grid's default cell), font (null: the default
// cell's), margin, the editing flag, its grid and its own row and column
// (set by the grid through SetCoords whenever it creates or draws the cell).
// The virtual operations are what a cell class changes: drawing, its text
// rectangle and extent, reactions to clicks, opening its in-place editor, and
// the two keyboard operations IsTabStop and KeyboardActivate.
//
// CGridCell is the plain text cell; CGridCellCombo opens an in-place list.
// Other cell classes (check, radio, button, rich text) derive from CGridCell.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/font.h"
#include "platform/ui/paint_dc.h"
#include "platform/ui/ui_types.h"

class CGridCtrl;

// Cell states.
constexpr unsigned GVIS_FOCUSED = 0x0001;
constexpr unsigned GVIS_SELECTED = 0x0002;
constexpr unsigned GVIS_DROPHILITED = 0x0004;
constexpr unsigned GVIS_READONLY = 0x0008;
constexpr unsigned GVIS_FIXED = 0x0010;
constexpr unsigned GVIS_FIXEDROW = 0x0020;
constexpr unsigned GVIS_FIXEDCOL = 0x0040;
constexpr unsigned GVIS_MODIFIED = 0x0080;

class CGridCellBase {
public:
    CGridCellBase() = default;
    virtual ~CGridCellBase() = default;
    CGridCellBase(const CGridCellBase&) = delete;
    CGridCellBase& operator=(const CGridCellBase&) = delete;

    virtual const char* GetRuntimeClassName() const = 0;

    // Attributes.
    virtual void SetText(const std::string& text) { text_ = text; }
    virtual std::string GetText() const { return text_; }
    void SetImage(int image) { image_ = image; }
    int GetImage() const { return image_; }
    void SetData(std::uintptr_t data) { data_ = data; }
    std::uintptr_t GetData() const { return data_; }
    virtual void SetState(unsigned state) { state_ = state; }
    unsigned GetState() const { return state_; }
    void SetFormat(unsigned format) { format_ = format; }
    unsigned GetFormat() const { return format_; }
    void SetTextClr(ui::Colour c) { fg_ = c; }
    ui::Colour GetTextClr() const { return fg_; }
    void SetBackClr(ui::Colour c) { bk_ = c; }
    ui::Colour GetBackClr() const { return bk_; }
    void SetFont(ui::FontPtr f) { font_ = std::move(f); }
    // The cell's own font, else the grid's default cell's, else the grid's.
    ui::FontPtr GetFont() const;
    bool HasOwnFont() const { return font_ != nullptr; }
    void SetMargin(int m) { margin_ = m; }
    int GetMargin() const { return margin_; }
    bool IsReadOnly() const { return (state_ & GVIS_READONLY) != 0; }
    bool IsFocused() const { return (state_ & GVIS_FOCUSED) != 0; }
    bool IsSelected() const { return (state_ & GVIS_SELECTED) != 0; }
    bool IsEditing() const { return editing_; }
    void SetEditing(bool editing) { editing_ = editing; }

    void SetGrid(CGridCtrl* grid) { grid_ = grid; }
    CGridCtrl* GetGrid() const { return grid_; }
    void SetCoords(int row, int col) { row_ = row, col_ = col; }
    int GetRow() const { return row_; }
    int GetColumn() const { return col_; }

    // Takes text, image, data, state, format, colours, font and margin of
    // `other` (a cell class change keeps them).
    void CopyAttributesFrom(const CGridCellBase& other);

    // The colours the cell is drawn with (defaults resolved).
    ui::Colour EffectiveBackClr() const;
    ui::Colour EffectiveTextClr() const;

    // Drawing into the grid's device context at `rect` (grid client pixels).
    virtual bool Draw(ui::PaintDC& dc, int row, int col, ui::Rect rect, bool erase = true);
    // The rectangle of the text inside the cell rectangle `rect` (in/out).
    virtual bool GetTextRect(ui::Rect& rect);
    // Size the cell needs for its text.
    virtual ui::Size GetCellExtent(ui::PaintDC& dc);
    // Clicks, with the point relative to the cell's top-left corner.
    virtual void OnClickDown(ui::Point /*p*/) {}
    virtual void OnClick(ui::Point /*p*/) {}
    virtual void OnRClick(ui::Point /*p*/) {}
    virtual void OnDblClick(ui::Point /*p*/) {}
    // Opens the cell's in-place editor; `key` is the key that opened it
    // (VK_LBUTTON for a click, a character typed, or a navigation key).
    virtual bool Edit(int row, int col, ui::Rect rect, ui::Point p, int key);
    virtual void EndEdit();
    virtual std::string GetTipText() const { return GetText(); }

    // Keyboard: whether Tab stops on the cell, and what Space does (result 1
    // when the cell reacted).
    virtual bool IsTabStop() const { return !IsReadOnly(); }
    virtual int KeyboardActivate() { return 0; }

private:
    std::string text_;
    int image_ = -1;
    std::uintptr_t data_ = 0;
    unsigned state_ = 0;
    unsigned format_ = ui::DT_LEFT | ui::DT_VCENTER | ui::DT_SINGLELINE | ui::DT_NOPREFIX;
    ui::Colour fg_ = ui::kDefaultColour;
    ui::Colour bk_ = ui::kDefaultColour;
    ui::FontPtr font_;
    int margin_ = 3;
    bool editing_ = false;
    CGridCtrl* grid_ = nullptr;
    int row_ = -1;
    int col_ = -1;
};

class CGridCell : public CGridCellBase {
public:
    const char* GetRuntimeClassName() const override { return "CGridCell"; }
};

// A cell edited through an in-place list: CBS_DROPDOWN lets the user type a
// text, CBS_DROPDOWNLIST only choose an entry.
class CGridCellCombo : public CGridCell {
public:
    const char* GetRuntimeClassName() const override { return "CGridCellCombo"; }
    void SetOptions(const std::vector<std::string>& options) { options_ = options; }
    const std::vector<std::string>& GetOptions() const { return options_; }
    void SetStyle(unsigned style) { style_ = style; }
    unsigned GetStyle() const { return style_; }
    bool Edit(int row, int col, ui::Rect rect, ui::Point p, int key) override;

private:
    std::vector<std::string> options_;
    unsigned style_ = ui::CBS_DROPDOWN;
};
