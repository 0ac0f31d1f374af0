#pragma once
// The typed grid: the base of every input grid.
//
// A CTypedGridCtrl is a grid-kit grid whose cells have a type (GridCellType)
// with a cell class, formats and value conversions, so that callers read and
// write integers, doubles with a display factor, formula values, check and
// radio states, list choices and button captions instead of raw text. Rows and
// columns are counted over the whole grid, fixed ones included; rows and
// columns of typed cells stay below 65536.
//
// Number cells: the text shows the value through the cell's display format
// ("%.2lf [cm]"); a double cell shows value x factor and reads the scanned
// number / factor; a decimal comma is accepted. A number is read from the
// whole typed text or the text is refused (ValidateEdit). Formula cells hold a
// CFormulaValue: the text shows its number (no factor), underlined when the
// value is an expression, and the in-place editor shows the expression.
//
// Hooks (virtual, "base" does what is written): OnCellCheckChanged,
// OnCellComboClosed, OnCellButtonClicked, OnCellSelecting (base: highlights the
// row when row highlighting is on), OnCellKeyMove, GetCellTipText, OnTabOut
// (base: leaves the grid at its first/last tab-stop cell), OnRButtonUp (base:
// the context menu), ValidateEdit (base: refuses what is no number in a
// number cell), InitGrid, OnCellEdited, OnCellEditStart (base: focus cell,
// the grid holds the focus), OnCellClicked, InitRow, OnContextMenuCommand.
// Derived grids override them to bind the grid to their dialog and model.
//
// Keyboard: Tab/Shift+Tab walk the tab-stop cells and leave the grid to the
// next (previous) control of the dialog with a window text; arrows skip cells
// that are no tab stops; Space activates check, radio and button cells; Enter
// in an editor moves like Tab and opens the next cell's editor; a single click
// opens an editable cell's editor.
//
// Column layout: widths follow integer weights of the visible columns and
// always fill the client width; hidden columns have width 0, hidden rows height
// 0 (their height is remembered). An optional band of column-group titles (a
// second kit grid) sits directly above the grid.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "foundation/expr/formula_value.h"
#include "foundation/grid/grid_cell_type.h"
#include "foundation/grid/popup_menu_tree.h"
#include "platform/gridkit/grid_ctrl.h"

// Colours of typed cells (0x00BBGGRR).
constexpr ui::Colour kGridWhite = 0xFFFFFF;
constexpr ui::Colour kGridLightGrey = 0xE0E0E0;
constexpr ui::Colour kGridGrey = 0x808080;
constexpr ui::Colour kGridHighlight = 0xFFC080;
constexpr ui::Colour kGridReadOnlyHighlight = 0xC8A078;

class CTypedGridCtrl : public CGridCtrl {
public:
    CTypedGridCtrl();
    ~CTypedGridCtrl() override;
    const char* GetRuntimeClassName() const override { return "CTypedGridCtrl"; }

    // ---- Set-up
    // Builds the grid: font of the parent, no border, white default cell, the
    // counts, no selection, no resizing, InitRow for every data row, the group
    // header when enabled.
    void Init(int rows, int columns, int fixedRows, int fixedColumns);
    bool IsInitialised() const { return initialised_; }
    // A grid whose last row is where a new record is typed (its presets are offers, not a record): the
    // screen shows that row as an entry row. Set by the grid once; nothing else changes.
    void SetEntryRow(bool lastRowIsEntry) { entryRow_ = lastRowIsEntry; }
    bool IsEntryRow(int row) const {
        return entryRow_ && row >= GetFixedRowCount() && row == GetRowCount() - 1;
    }

    // ---- Cell types and typed accessors
    int SetCellType(int row, int col, int type);
    int GetCellType(int row, int col) const;
    void SetCellFormat(int row, int col, const std::string& scanFormat, const std::string& displayFormat,
                       double factor);
    // The record of a typed cell; null for a text cell.
    const CCellTypeInfo* GetCellTypeInfo(int row, int col) const;

    std::string SetCellText(int row, int col, const std::string& text);
    std::string GetCellText(int row, int col);
    int SetCellInt(int row, int col, int value);
    int GetCellInt(int row, int col);
    double SetCellDouble(int row, int col, double value);
    double GetCellDouble(int row, int col);
    CFormulaValue SetCellFormula(int row, int col, const CFormulaValue& value);
    CFormulaValue GetCellFormula(int row, int col);
    int SetCellCheck(int row, int col, int state);
    int GetCellCheck(int row, int col);
    int SetCellRadio(int row, int col, int state);
    int GetCellRadio(int row, int col);
    void SetCellComboOptions(int row, int col, const std::vector<std::string>& entries);
    void GetCellComboOptions(int row, int col, std::vector<std::string>& entries);
    int SetCellComboIndex(int row, int col, int index);
    int GetCellComboIndex(int row, int col);
    std::string SetCellComboText(int row, int col, const std::string& text);
    std::string GetCellComboText(int row, int col);
    std::string SetCellButtonText(int row, int col, const std::string& caption);

    // ---- Appearance
    void SetTitleCell(int row, int col, const std::string& text);
    // Height -1 keeps the cell's font height.
    void SetCellFont(int row, int col, const std::string& faceName, bool italic, bool underline, int height,
                     int weight);
    void SetCellColors(int row, int col, ui::Colour text, ui::Colour background);
    void EnableCell(int row, int col, bool enable);
    void SetCellReadOnly(int row, int col, bool readOnly);
    // -1 removes the highlight.
    void HighlightRow(int row);
    int GetHighlightedRow() const { return highlightedRow_; }
    void Redraw(bool erase = true);

    // ---- Focus and keyboard
    void GotoCell(int row, int col);
    bool GetFocusCellPos(int& row, int& col) const;
    bool FindFirstTabCell(CCellID& cell, bool tabStopsOnly) const;
    bool FindLastTabCell(CCellID& cell, bool tabStopsOnly) const;
    CCellID FindFirstTabCell(bool tabStopsOnly) const;
    CCellID FindLastTabCell(bool tabStopsOnly) const;
    void SetEnteredBackwards(bool backwards) { enteredBackwards_ = backwards; }
    bool IsEnteredBackwards() const { return enteredBackwards_; }
    bool HoldsFocus() const { return hasFocus_; }

    // ---- Context menu
    void AddContextMenuItem(const CCellMenuEntry& entry) { menuEntries_.push_back(entry); }
    void AddContextMenuItem(int firstRow, int firstCol, int lastRow, int lastCol, const std::string& text,
                            int id, bool checked = false);
    void RemoveContextMenuItems() { menuEntries_.clear(); }
    const std::vector<CCellMenuEntry>& GetContextMenuItems() const { return menuEntries_; }

    // ---- Column layout, row visibility, group header
    void SetColumnWeight(int col, int weight);
    int GetColumnWeight(int col) const;
    void FitColumns();
    void SetColumnVisible(int col, bool visible, bool refit = true);
    bool IsColumnVisible(int col) const;
    void SetRowVisible(int row, bool visible);
    bool IsRowVisible(int row) const;
    void ChangeRowCount(int rows);
    void AppendRow() { ChangeRowCount(rowCount_ + 1); }
    void RemoveLastRow() { ChangeRowCount(rowCount_ - 1); }
    void SetGroupTitle(int col, const std::string& text);
    void SetGroupHeaderText(int group, const std::string& text);
    int GetGroupHeaderHeight() const;
    // The band of group titles; a window only when the header is enabled.
    CGridCtrl& GetGroupHeaderGrid() { return groupHeader_; }

    // ---- Hooks
    virtual void OnCellCheckChanged(int /*row*/, int /*col*/) {}
    virtual void OnCellComboClosed(int /*row*/, int /*col*/, int /*index*/) {}
    virtual void OnCellButtonClicked(int /*row*/, int /*col*/) {}
    virtual void OnCellSelecting(int row, int col);
    // Base: Delete runs the cell's context-menu command that ends in "löschen", where there is one.
    virtual void OnCellKeyMove(int row, int col, int key);
    virtual std::string GetCellTipText(int /*row*/, int /*col*/) { return ""; }
    bool OnTabOut(int row, int col, bool backwards) override;
    void OnRButtonUp(unsigned flags, ui::Point p) override;
    virtual void InitGrid() {}
    virtual void OnCellEdited(int /*row*/, int /*col*/, int /*type*/) {}
    virtual void OnCellEditStart(int row, int col, int type);
    virtual void OnCellClicked(int /*row*/, int /*col*/) {}
    virtual void InitRow(int /*row*/) {}
    virtual void OnContextMenuCommand(int /*row*/, int /*col*/, int /*id*/) {}

    // ---- The kit's operations the typed grid changes
    void OnEditCell(int row, int col, ui::Point p, int key) override;
    void OnEndEditCell(int row, int col, const std::string& text) override;
    // A number cell refuses a text that is not one number and hands "… ist keine Zahl. Bitte ändern" to
    // the display the module installed (zellen_ablehnung.h). A grid that judges a column by rules of
    // its own, and says so in its own words, overrides this and leaves the other columns to it.
    bool ValidateEdit(int row, int col, const std::string& text) override;
    void OnDraw(ui::PaintDC& dc) override;

    // Public flags a derived grid sets in its constructor.
    int m_bGroupHeader = 0;
    int m_bHighlightRow = 0;

protected:
    void OnSelecting(const CCellID& cell) override;
    void OnKeyMoved(int row, int col, int key) override;
    void OnComboClosed(int row, int col, int index) override;
    std::string GetTitleTipText(int row, int col) override { return GetCellTipText(row, col); }
    void OnSetFocus(ui::Window* old) override;
    void OnKillFocus(ui::Window* newFocus) override;
    void OnEndInPlaceEdit(int row, int col, const std::string& text, int key) override;
    void OnLButtonDown(unsigned flags, ui::Point p) override;
    void OnLButtonUp(unsigned flags, ui::Point p) override;
    void OnRButtonDown(unsigned flags, ui::Point p) override;
    void OnShowWindow(bool show) override;

private:
    static std::uint32_t Key(int row, int col) {
        return static_cast<std::uint32_t>(row) * 65536u + static_cast<std::uint32_t>(col);
    }
    CCellTypeInfo* Record(int row, int col);
    const CCellTypeInfo* Record(int row, int col) const;
    // The record when it exists with one of the types; null otherwise.
    CCellTypeInfo* RecordOf(int row, int col, std::initializer_list<int> types);
    void RemoveRecord(int row, int col);
    void SetUnderline(int row, int col, bool underline);
    bool IsHidden(int row, int col) const { return !IsCellVisible(row, col); }
    void CreateGroupHeader();
    // What the focus moving to `newFocus` does to the grid.
    void FocusLeft(ui::Window* newFocus);
    // Moves a scroll position that lies in the fixed cells to the first data cell.
    void ScrollToFirstDataCell();
    void LayoutGroupHeader();

    std::unordered_map<std::uint32_t, CCellTypeInfo> records_;
    std::vector<CCellMenuEntry> menuEntries_;
    int rowCount_ = -1;
    int columnCount_ = -1;
    int fixedRowCount_ = -1;
    int fixedColumnCount_ = -1;
    int highlightedRow_ = -1;
    std::vector<int> columnWeights_;
    std::vector<int> columnVisible_;
    std::vector<int> rowHeights_;
    CGridCtrl groupHeader_;
    std::vector<std::string> groupTitles_;
    ui::Rect windowRect_;
    bool initialised_ = false;
    bool entryRow_ = false;
    bool endEditGuard_ = false;
    bool hasFocus_ = false;
    bool enteredBackwards_ = false;
    bool clickInProgress_ = false;
    int lButtonUpDepth_ = 0;
};
