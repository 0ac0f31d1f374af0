/*
 * Keeps an on/off state, draws it as a box and reports changes made by the user. Clicks and the
 * keyboard flip the state first and notify the typed grid afterwards, so the handler already reads
 * the new value. SetCheck and SetDisabled only store and repaint. Drawing and hit testing share
 * GetCheckPlacement, which keeps the visible box and the clickable area together.
 */
#include "foundation/grid/grid_cell_check.h"

#include <algorithm>

#include "foundation/grid/typed_grid_ctrl.h"

int CGridCellCheck::SetCheck(int state) {
    int old = checked_;
    checked_ = state;
    Repaint();
    return old;
}

int CGridCellCheck::SetDisabled(int disabled) {
    int old = disabled_;
    disabled_ = disabled;
    Repaint();
    return old;
}

void CGridCellCheck::Repaint() {
    // A cell that has not been drawn yet has an empty rectangle and needs no repaint.
    if (!lastRect_.IsEmpty() && GetGrid()) GetGrid()->Invalidate(true);
}

// With w = 17, margin 4 and a cell from (0, 0) that is 100 wide, the box has top 3 and left 3 + 41
// = 44. A cell narrower than the box gets no negative shift.
ui::Rect CGridCellCheck::GetCheckPlacement(const ui::Rect& cell) const {
    int w = ui::GetSystemMetrics(ui::SM_CXHSCROLL);
    ui::Rect moved = cell.Offset(GetMargin() - 1, GetMargin() - 1);
    ui::Rect box;
    box.top = moved.top;
    box.bottom = box.top + w;
    box.left = moved.left + std::max(0, (cell.Width() - w) / 2);
    box.right = box.left + w;
    return box;
}

ui::Rect CGridCellCheck::CurrentCellRect() const {
    if (CGridCtrl* grid = GetGrid(); grid && grid->IsValid(GetRow(), GetColumn()))
        return {0, 0, grid->GetColumnWidth(GetColumn()), grid->GetRowHeight(GetRow())};
    return {0, 0, lastRect_.Width(), lastRect_.Height()};
}

bool CGridCellCheck::Draw(ui::PaintDC& dc, int row, int col, ui::Rect rect, bool erase) {
    bool result = CGridCell::Draw(dc, row, col, rect, erase);
    lastRect_ = rect;
    ui::Rect box = GetCheckPlacement(rect);
    box.right -= 1;
    box.bottom -= 1;
    int state = FrameState() | (checked_ ? ui::DFCS_CHECKED : 0) | (disabled_ ? ui::DFCS_INACTIVE : 0);
    dc.DrawFrameControl(box, ui::DFC_BUTTON, state);
    return result;
}

bool CGridCellCheck::GetTextRect(ui::Rect& rect) {
    CGridCell::GetTextRect(rect);
    // Limited to the right edge, so a narrow cell gets an empty text area instead of an inverted
    // one.
    rect.left = std::min(rect.right, rect.left + ui::GetSystemMetrics(ui::SM_CXHSCROLL) + 2 * GetMargin());
    return true;
}

ui::Size CGridCellCheck::GetCellExtent(ui::PaintDC& dc) {
    ui::Size s = CGridCell::GetCellExtent(dc);
    int extra = ui::GetSystemMetrics(ui::SM_CXHSCROLL) + 2 * GetMargin();
    return {s.cx + extra, s.cy + extra};
}

void CGridCellCheck::OnClick(ui::Point p) {
    if (disabled_) return;
    if (!GetCheckPlacement(CurrentCellRect()).PtInRect(p)) return;
    checked_ = !checked_;
    if (GetGrid()) GetGrid()->Invalidate(true);
    if (auto* typed = dynamic_cast<CTypedGridCtrl*>(GetGrid()))
        typed->OnCellCheckChanged(GetRow(), GetColumn());
}

int CGridCellCheck::KeyboardActivate() {
    // The result is 1 even when disabled, though nothing changes.
    if (disabled_) return 1;
    SetCheck(!GetCheck());
    if (auto* typed = dynamic_cast<CTypedGridCtrl*>(GetGrid()))
        typed->OnCellCheckChanged(GetRow(), GetColumn());
    return 1;
}
