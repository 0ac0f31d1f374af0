// Typed grid: hooks of the kit, focus, Tab-out and mouse handling.
#include <string_view>

#include "foundation/grid/typed_grid_ctrl.h"

namespace {

// The walk starts at the parent, so a window does not count as its own descendant; callers that
// need that case compare the pointers themselves. A null window gives false.
bool IsDescendantOf(const ui::Window* w, const ui::Window* ancestor) {
    for (const ui::Window* p = w ? w->GetParent() : nullptr; p; p = p->GetParent())
        if (p == ancestor) return true;
    return false;
}

}  // namespace

// The overridable hook runs before the kit's own handling of the selection.
void CTypedGridCtrl::OnSelecting(const CCellID& cell) {
    OnCellSelecting(cell.row, cell.col);
    CGridCtrl::OnSelecting(cell);
}

void CTypedGridCtrl::OnCellSelecting(int row, int /*col*/) {
    if (m_bHighlightRow) HighlightRow(row);
}

void CTypedGridCtrl::OnKeyMoved(int row, int col, int key) {
    OnCellKeyMove(row, col, key);
}

void CTypedGridCtrl::OnCellKeyMove(int row, int col, int key) {
    // Delete on a cell that holds no text to clear (a row's number, a list, a check) does what the
    // cell's context menu offers for deleting, so that a row deleted by mouse can be by key too; in a
    // cell that takes typing it clears the text as before. Grids with a Delete of their own override
    // this hook.
    if (key != ui::VK_DELETE || IsCellEditable(row, col)) return;
    // Compared as a case-sensitive suffix: "Zeile löschen" matches, "Löschen" does not.
    constexpr std::string_view kLoeschen = "löschen";
    for (const CCellMenuEntry& e : menuEntries_) {
        const bool loescht =
            e.text.size() >= kLoeschen.size() &&
            e.text.compare(e.text.size() - kLoeschen.size(), kLoeschen.size(), kLoeschen) == 0;
        // The first matching entry in insertion order wins, and entries with an id of 0 or less
        // are passed over. Returning right after the command also keeps the loop from going on
        // over menuEntries_ if the command has changed the list.
        if (e.id > 0 && loescht && e.Contains(row, col)) {
            OnContextMenuCommand(row, col, e.id);
            return;
        }
    }
}

void CTypedGridCtrl::OnComboClosed(int row, int col, int index) {
    OnCellComboClosed(row, col, index);
}

void CTypedGridCtrl::GotoCell(int row, int col) {
    // Taking the focus can run OnSetFocus, which may pick an entry cell of its own; setting the
    // requested cell afterwards makes that one win.
    SetFocus();
    if (row != -1 && col != -1) EnsureVisible(row, col);
    SetFocusCell(row, col);
    OnCellSelecting(row, col);
    Invalidate();
}

// When there is no valid focus cell, row and col keep the caller's values.
bool CTypedGridCtrl::GetFocusCellPos(int& row, int& col) const {
    CCellID f = GetFocusCell();
    if (!IsValid(f)) return false;
    row = f.row;
    col = f.col;
    return true;
}

// Scans the visible data cells row by row. On false the cell is still written: the first visible
// cell if only tab stops were wanted, otherwise (0,0). With one fixed row and column and no tab
// stop at all, the result is false with cell (1,1), so the grid can still be entered there.
bool CTypedGridCtrl::FindFirstTabCell(CCellID& cell, bool tabStopsOnly) const {
    CCellID firstVisible;
    for (int r = GetFixedRowCount(); r < GetRowCount(); ++r)
        for (int c = GetFixedColumnCount(); c < GetColumnCount(); ++c) {
            if (IsHidden(r, c)) continue;
            if (!firstVisible.IsValid()) firstVisible = {r, c};
            if (!tabStopsOnly || GetCell(r, c)->IsTabStop()) {
                cell = {r, c};
                return true;
            }
        }
    cell = tabStopsOnly && firstVisible.IsValid() ? firstVisible : CCellID(0, 0);
    return false;
}

// Mirror of FindFirstTabCell, scanning from the bottom right, with the last visible cell as
// fallback.
bool CTypedGridCtrl::FindLastTabCell(CCellID& cell, bool tabStopsOnly) const {
    CCellID lastVisible;
    for (int r = GetRowCount() - 1; r >= GetFixedRowCount(); --r)
        for (int c = GetColumnCount() - 1; c >= GetFixedColumnCount(); --c) {
            if (IsHidden(r, c)) continue;
            if (!lastVisible.IsValid()) lastVisible = {r, c};
            if (!tabStopsOnly || GetCell(r, c)->IsTabStop()) {
                cell = {r, c};
                return true;
            }
        }
    cell = tabStopsOnly && lastVisible.IsValid() ? lastVisible : CCellID(0, 0);
    return false;
}

CCellID CTypedGridCtrl::FindFirstTabCell(bool tabStopsOnly) const {
    CCellID c;
    // The result is dropped, so the caller cannot tell a tab stop from the fallback cell.
    FindFirstTabCell(c, tabStopsOnly);
    return c;
}

CCellID CTypedGridCtrl::FindLastTabCell(bool tabStopsOnly) const {
    CCellID c;
    FindLastTabCell(c, tabStopsOnly);
    return c;
}

// Returns true only once the focus has been handed to another control. A grid without any tab stop
// is left from whichever cell has the focus.
bool CTypedGridCtrl::OnTabOut(int row, int col, bool backwards) {
    if (!GetHandleTabKey()) return false;
    CCellID first, last;
    bool haveFirst = FindFirstTabCell(first, true);
    bool haveLast = FindLastTabCell(last, true);
    CCellID here{row, col};
    bool leave = !haveFirst || !haveLast || (backwards && here == first) || (!backwards && here == last);
    if (!leave) return false;
    ui::Window* parent = GetParent();
    if (!parent) return false;
    ui::Window* current = this;
    // The bound ends the search when the tab order circles among windows without text and never
    // comes back to this grid.
    for (std::size_t n = 0; n <= parent->Children().size(); ++n) {
        ui::Window* next = parent->GetNextDlgTabItem(current, backwards);
        if (!next || next == this) return false;
        if (next->GetWindowText().empty()) {  // an empty edit field, the group header
            current = next;
            continue;
        }
        HighlightRow(-1);
        // With no valid focus cell left, the next OnSetFocus chooses a fresh entry cell instead of
        // keeping the old one.
        SetFocusCell(-1, -1);
        Redraw(true);
        // Must precede SetFocus, because the target's OnSetFocus reads the flag and resets it.
        if (auto* grid = dynamic_cast<CTypedGridCtrl*>(next)) grid->SetEnteredBackwards(backwards);
        next->SetFocus();
        return true;
    }
    return false;
}

void CTypedGridCtrl::OnSetFocus(ui::Window* old) {
    CGridCtrl::OnSetFocus(old);
    if (!GetHandleTabKey()) return;
    if (clickInProgress_) {
        // The click decides the cell.
        if (IsValid(GetFocusCell())) GotoCell(GetFocusCell().row, GetFocusCell().col);
        hasFocus_ = true;
        return;
    }
    // Focus coming back while the grid still counts as focused, for example from its own in-place
    // editor, keeps the current cell.
    if (hasFocus_ && IsValid(GetFocusCell())) return;
    if (ui::Window* parent = GetParent()) {
        ui::Window* following = parent->GetNextDlgTabItem(this, false);
        if (following == &groupHeader_) following = parent->GetNextDlgTabItem(following, false);
        // Focus arriving from the control that follows in tab order is taken as Shift+Tab, so
        // entry is at the last tab stop. With the order grid, OK button, coming back from OK lands
        // there. Kit grids are excluded here; a typed grid left by Tab reports its direction
        // through enteredBackwards_.
        bool fromFollowing =
            following && following != this && following == old && dynamic_cast<CGridCtrl*>(old) == nullptr;
        CCellID entry = fromFollowing || enteredBackwards_ ? FindLastTabCell(true) : FindFirstTabCell(true);
        enteredBackwards_ = false;
        GotoCell(entry.row, entry.col);
    }
    hasFocus_ = true;
}

void CTypedGridCtrl::OnKillFocus(ui::Window* newFocus) {
    CGridCtrl::OnKillFocus(newFocus);
    FocusLeft(newFocus);
}

// Reached from both OnKillFocus and OnEndInPlaceEdit; hasFocus_ turns the second call for the same
// departure into a no-op. A null newFocus leaves cell and highlight as they are.
void CTypedGridCtrl::FocusLeft(ui::Window* newFocus) {
    ui::Window* parent = GetParent();
    if (!hasFocus_ || !newFocus || !parent) return;
    // The grid's own in-place editors keep the highlight while the user works
    // in them; so does a window outside the dialog.
    if (!IsDescendantOf(newFocus, parent) || newFocus == this || IsDescendantOf(newFocus, this)) return;
    hasFocus_ = false;
    HighlightRow(-1);
    SetFocusCell(-1, -1);
    Redraw(true);
}

void CTypedGridCtrl::OnEndInPlaceEdit(int row, int col, const std::string& text, int key) {
    CGridCtrl::OnEndInPlaceEdit(row, col, text, key);
    // The focus may have gone from the editor straight to another control,
    // without passing the grid.
    if (ui::Window* focus = GetFocus(); focus && focus != this && !IsDescendantOf(focus, this))
        FocusLeft(focus);
}

void CTypedGridCtrl::OnLButtonDown(unsigned flags, ui::Point p) {
    // The old value is restored rather than false, since a click replayed inside OnLButtonUp nests
    // in these handlers.
    bool saved = clickInProgress_;
    clickInProgress_ = true;
    CGridCtrl::OnLButtonDown(flags, p);
    clickInProgress_ = saved;
}

void CTypedGridCtrl::OnLButtonUp(unsigned flags, ui::Point p) {
    // Taken before the kit handles the click, which may change what lies under the point.
    CCellID cell = GetCellFromPt(p);
    bool saved = clickInProgress_;
    clickInProgress_ = true;
    ++lButtonUpDepth_;
    CGridCtrl::OnLButtonUp(flags, p);  // may replay the click for single-click editing
    --lButtonUpDepth_;
    clickInProgress_ = saved;
    // Only the outermost call reports the click. In a replay the depth goes 1, 2, back to 1, where
    // the inner call stays silent, then 0, where the hook runs once.
    if (lButtonUpDepth_ == 0 && IsValid(cell)) OnCellClicked(cell.row, cell.col);
}

void CTypedGridCtrl::OnRButtonDown(unsigned flags, ui::Point p) {
    bool saved = clickInProgress_;
    // As with the left button, OnSetFocus then keeps the clicked cell instead of jumping to an
    // entry cell.
    clickInProgress_ = true;
    CGridCtrl::OnRButtonDown(flags, p);
    clickInProgress_ = saved;
}

void CTypedGridCtrl::OnShowWindow(bool show) {
    CGridCtrl::OnShowWindow(show);
    // The title band is a window of its own, so it has to be shown and hidden along with the grid.
    if (m_bGroupHeader && groupHeader_.IsWindow()) groupHeader_.ShowWindow(show);
}
