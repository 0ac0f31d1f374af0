#pragma once
// The headless grid control kit.
//
// A CGridCtrl is a window of rows and columns of cells (grid_cell.h); the
// first fixed rows and columns are headers. Rows and columns are counted over
// the whole grid, fixed ones included. Row heights and column widths are
// pixels; 0 hides a row or column. Layout: cells lie edge to edge from the
// client origin, fixed rows and columns first, then the data rows and columns
// from the scroll position (EnsureVisible moves it).
//
// Defaults: row height 19 (the fixed text metric's 13-pixel line plus the
// 3-pixel margin on both sides), column width 64; the grid is editable,
// selection enabled, title tips on, Tab handled by the grid, Enter in an
// editor stands for Tab, single-click editing off.
//
// Behaviour the kit implements, with virtual hooks for grids built on it:
// - key handling (Tab/Shift+Tab through the tab-stop cells with OnTabOut to
//   leave the grid, arrows skipping cells that are no tab stops, Page Up/Down,
//   Home/End, Delete, F2, Space -> KeyboardActivate, clipboard keys, a
//   typed character opens the editor), then OnKeyMoved;
// - the selection step OnSelecting before the focus cell changes;
// - mouse: a click selects and focuses a cell; a click on the focus cell
//   opens its editor at the button release; single-click editing replays a
//   first click so that it opens the editor at once; OnRButtonUp;
// - in-place editing: OnEditCell opens the cell's editor, OnEndEditCell
//   stores the text, OnEndInPlaceEdit handles the key that ended the edit,
//   OnComboClosed reports a list entry chosen;
// - title tips: GetTitleTipText, else the cell's own tip text.
//
// Parent notifications (ui events with row and column): SelChange when the
// focus cell changes, Click and DoubleClick on a cell, Change after an edit was
// stored, RButtonUp for a right click.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/gridkit/grid_cell.h"
#include "platform/gridkit/in_place_edit.h"
#include "platform/ui/window.h"

struct CCellID {
    int row = -1;
    int col = -1;
    CCellID() = default;
    CCellID(int r, int c) : row(r), col(c) {}
    bool IsValid() const { return row >= 0 && col >= 0; }
    friend bool operator==(const CCellID&, const CCellID&) = default;
};

struct CCellRange {
    int minRow = -1;
    int minCol = -1;
    int maxRow = -1;
    int maxCol = -1;
    bool IsValid() const { return minRow >= 0 && minCol >= 0 && maxRow >= minRow && maxCol >= minCol; }
    bool InRange(int row, int col) const {
        return IsValid() && row >= minRow && row <= maxRow && col >= minCol && col <= maxCol;
    }
};

class CGridCtrl : public ui::Window {
public:
    static constexpr int kDefaultRowHeight = 19;
    static constexpr int kDefaultColumnWidth = 64;

    CGridCtrl(int rows = 0, int cols = 0, int fixedRows = 0, int fixedCols = 0);
    ~CGridCtrl() override;
    const char* GetRuntimeClassName() const override { return "CGridCtrl"; }

    bool Create(const ui::Rect& rect, ui::Window* parent, int id,
                unsigned style = ui::WS_CHILD | ui::WS_TABSTOP | ui::WS_VISIBLE);

    // Structure.
    bool SetRowCount(int rows);
    bool SetColumnCount(int cols);
    bool SetFixedRowCount(int rows);
    bool SetFixedColumnCount(int cols);
    int GetRowCount() const { return static_cast<int>(cells_.size()); }
    int GetColumnCount() const { return cols_; }
    int GetFixedRowCount() const { return fixedRows_; }
    int GetFixedColumnCount() const { return fixedCols_; }
    int GetRowHeight(int row) const;
    bool SetRowHeight(int row, int height);
    int GetColumnWidth(int col) const;
    bool SetColumnWidth(int col, int width);
    // The widest texts a column may show (the entries of its lists, its longest number). A screen sizes
    // the column from them, not from what its cells show now, so that the grid keeps its width while
    // records come and go; with `twoLines` the texts are words that break onto a second line where the
    // column is narrower than one line, as its cells then do.
    struct ColumnSamples {
        std::vector<std::string> texts;
        bool twoLines = false;
    };
    void SetColumnSamples(int col, std::vector<std::string> texts, bool twoLines = false);
    // The column's samples; none for a column that sizes from its cells.
    const ColumnSamples& GetColumnSamples(int col) const;
    int GetFixedRowHeight() const;
    int GetFixedColumnWidth() const;
    int GetVirtualWidth() const;
    int GetVirtualHeight() const;
    // Widens the last column that has a width (not column 0) by what the
    // client width leaves over, when that is positive.
    void ExpandLastColumn();

    // Cells.
    bool IsValid(int row, int col) const {
        return row >= 0 && row < GetRowCount() && col >= 0 && col < cols_;
    }
    bool IsValid(const CCellID& c) const { return IsValid(c.row, c.col); }
    CGridCellBase* GetCell(int row, int col) const;
    // Defaults of the four kinds of cells (data, fixed row, fixed column, both).
    CGridCellBase* GetDefaultCell(bool fixedRow, bool fixedCol) const;
    // Replaces the cell by one of another class, keeping its attributes.
    bool SetCellType(int row, int col, std::unique_ptr<CGridCellBase> cell);
    template <class T>
    bool SetCellType(int row, int col) {
        return SetCellType(row, col, std::make_unique<T>());
    }
    bool IsCellFixed(int row, int col) const { return row < fixedRows_ || col < fixedCols_; }
    bool IsCellEditable(int row, int col) const;
    bool IsCellVisible(int row, int col) const { return GetRowHeight(row) > 0 && GetColumnWidth(col) > 0; }

    bool SetItemText(int row, int col, const std::string& text);
    std::string GetItemText(int row, int col) const;
    bool SetItemState(int row, int col, unsigned state);
    unsigned GetItemState(int row, int col) const;
    bool SetItemFormat(int row, int col, unsigned format);
    unsigned GetItemFormat(int row, int col) const;
    bool SetItemBkColour(int row, int col, ui::Colour c);
    ui::Colour GetItemBkColour(int row, int col) const;
    bool SetItemFgColour(int row, int col, ui::Colour c);
    ui::Colour GetItemFgColour(int row, int col) const;
    bool SetItemFont(int row, int col, ui::FontPtr font);
    ui::FontPtr GetItemFont(int row, int col) const;
    bool SetItemData(int row, int col, std::uintptr_t data);
    std::uintptr_t GetItemData(int row, int col) const;

    // Settings.
    void SetEditable(bool on) { editable_ = on; }
    bool IsEditable() const { return editable_; }
    void EnableSelection(bool on);
    bool IsSelectable() const { return selectable_; }
    void SetTrackFocusCell(bool on) { trackFocusCell_ = on; }
    bool GetTrackFocusCell() const { return trackFocusCell_; }
    void SetRowResize(bool on) { rowResize_ = on; }
    void SetColumnResize(bool on) { colResize_ = on; }
    bool GetRowResize() const { return rowResize_; }
    bool GetColumnResize() const { return colResize_; }
    // A group header is a grid of one row laid above another, its cells titling groups of that one's
    // columns; a screen that sizes columns by their texts keeps the two in step.
    void SetGroupedGrid(CGridCtrl* grid) {
        groupedGrid_ = grid;
        if (grid != nullptr) grid->groupHeaderGrid_ = this;
    }
    CGridCtrl* GetGroupedGrid() const { return groupedGrid_; }
    CGridCtrl* GetGroupHeader() const { return groupHeaderGrid_; }
    void EnableTitleTips(bool on) { titleTips_ = on; }
    bool GetTitleTips() const { return titleTips_; }
    void SetHandleTabKey(bool on) { handleTab_ = on; }
    bool GetHandleTabKey() const { return handleTab_; }
    void SetEnterKeySubstitute(int key) { enterSubstitute_ = key; }
    int GetEnterKeySubstitute() const { return enterSubstitute_; }
    void SetSingleClickEdit(bool on) { singleClickEdit_ = on; }
    bool GetSingleClickEdit() const { return singleClickEdit_; }
    // Background of the client area outside the cells.
    void SetGridBkColor(ui::Colour c) { gridBk_ = c; }
    ui::Colour GetGridBkColor() const { return gridBk_; }

    // Focus cell and selection.
    CCellID GetFocusCell() const { return focus_; }
    void SetFocusCell(int row, int col);
    void SetFocusCell(const CCellID& c) { SetFocusCell(c.row, c.col); }
    bool EnsureVisible(int row, int col);
    CCellID GetTopLeftNonFixedCell() const { return {topRow_, leftCol_}; }
    void SetSelectedRange(const CCellRange& r);
    CCellRange GetSelectedCellRange() const { return selection_; }
    bool IsCellSelected(int row, int col) const { return selection_.InRange(row, col); }
    void ClearSelection() { SetSelectedRange({}); }
    // The walk of Tab and the arrows: from `start` by the steps over the data
    // cells with wrap-around, passing hidden cells and, with `tabStopsOnly`,
    // cells that are no tab stops. False when nothing else was found.
    bool FindNextCell(const CCellID& start, int rowStep, int colStep, bool tabStopsOnly,
                      CCellID& found) const;

    // Geometry (client pixels).
    bool GetCellRect(int row, int col, ui::Rect& rect) const;
    CCellID GetCellFromPt(ui::Point p) const;

    // Editing.
    virtual void OnEditCell(int row, int col, ui::Point p, int key);
    virtual void OnEndEditCell(int row, int col, const std::string& text);
    // False refuses the edited text: the cell keeps what it held. A refusal tells the user why.
    virtual bool ValidateEdit(int row, int col, const std::string& text);
    // Stores an edited text that was validated and tells the parent of the change.
    void TakeEdit(int row, int col, const std::string& text);
    // Closes an open editor, storing its text.
    virtual void EndEditing();
    bool IsEditing() const { return editor_ != nullptr; }
    // The open editor (a CInPlaceEdit or CInPlaceList); null when none.
    ui::Window* GetInPlaceEditor() const { return editor_.get(); }
    CInPlaceEdit* GetInPlaceEdit() const { return dynamic_cast<CInPlaceEdit*>(editor_.get()); }
    CInPlaceList* GetInPlaceList() const { return dynamic_cast<CInPlaceList*>(editor_.get()); }
    // Opened by the cells' Edit.
    bool OpenTextEditor(int row, int col, const ui::Rect& rect, int key);
    bool OpenListEditor(int row, int col, const ui::Rect& rect, const std::vector<std::string>& options,
                        unsigned style, int key);
    // Called by the editors when they end.
    void InPlaceEditEnded(int row, int col, const std::string& text, int key);
    void InPlaceListClosed(int row, int col, int index);

    // Clipboard (text, tab-separated columns, one line per row).
    void OnEditCopy();
    void OnEditCut();
    void OnEditPaste();
    void CutSelectedText();
    void SelectAllCells();

    // Title tip shown after the last mouse move; empty text when none.
    struct TitleTip {
        CCellID cell;
        std::string text;
    };
    const TitleTip& GetShownTitleTip() const { return titleTip_; }

    // Hooks of grids built on the kit.
    virtual bool OnTabOut(int /*row*/, int /*col*/, bool /*backwards*/) { return true; }
    virtual void OnSelecting(const CCellID& cell);
    virtual void OnKeyMoved(int /*row*/, int /*col*/, int /*key*/) {}
    virtual void OnEndInPlaceEdit(int row, int col, const std::string& text, int key);
    virtual void OnComboClosed(int /*row*/, int /*col*/, int /*index*/) {}
    virtual std::string GetTitleTipText(int /*row*/, int /*col*/) { return ""; }
    virtual void OnDraw(ui::PaintDC& dc);
    void OnRButtonUp(unsigned flags, ui::Point p) override;

    // The key-down handling (public so that editors can forward keys).
    void HandleKeyDown(int key, ui::Modifiers mods);

protected:
    virtual std::unique_ptr<CGridCellBase> CreateCell(int row, int col);
    void OnPaint(ui::PaintDC& dc) override;
    bool OnEraseBkgnd(ui::PaintDC& dc) override;
    void OnKeyDown(int key, ui::Modifiers mods) override;
    void OnChar(int ch) override;
    void OnLButtonDown(unsigned flags, ui::Point p) override;
    void OnLButtonUp(unsigned flags, ui::Point p) override;
    void OnLButtonDblClk(unsigned flags, ui::Point p) override;
    void OnMouseMove(unsigned flags, ui::Point p) override;
    void OnDestroy() override;
    void NotifyCell(ui::EventType type, int row, int col);

private:
    enum class MouseMode { Nothing, Selecting, PrepareEdit };
    // A cell from CreateCell that knows its grid and place.
    std::unique_ptr<CGridCellBase> NewCell(int row, int col);
    void ApplyFixedStates();
    int FirstVisibleDataRow(bool last) const;
    int FirstVisibleDataCol(bool last) const;

    std::vector<std::vector<std::unique_ptr<CGridCellBase>>> cells_;
    int cols_ = 0;
    int fixedRows_ = 0;
    int fixedCols_ = 0;
    std::vector<int> rowHeights_;
    std::vector<int> colWidths_;
    std::vector<ColumnSamples> colSamples_;
    std::unique_ptr<CGridCellBase> defaults_[4];
    bool editable_ = true;
    bool selectable_ = true;
    bool trackFocusCell_ = true;
    bool rowResize_ = true;
    bool colResize_ = true;
    bool titleTips_ = true;
    CGridCtrl* groupedGrid_ = nullptr;
    CGridCtrl* groupHeaderGrid_ = nullptr;
    bool handleTab_ = true;
    int enterSubstitute_ = ui::VK_TAB;
    bool singleClickEdit_ = false;
    ui::Colour gridBk_ = ui::GetSysColor(ui::COLOR_WINDOW);
    CCellID focus_;
    CCellRange selection_;
    int topRow_ = 0;
    int leftCol_ = 0;
    MouseMode mouseMode_ = MouseMode::Nothing;
    CCellID downCell_;
    bool editorOpenedByRelease_ = false;
    std::unique_ptr<ui::Window> editor_;
    // Ended editors stay alive until no call of theirs can be on the stack.
    std::vector<std::unique_ptr<ui::Window>> retired_;
    TitleTip titleTip_;
};
