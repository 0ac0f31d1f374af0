/*
 * Draws a cell as a push button and reports its activation to the grid. Mouse and keyboard both
 * end in OnCellButtonClicked, which is called only if the grid is a CTypedGridCtrl; in another
 * grid the cell just draws.
 */
#include "foundation/grid/grid_cell_button.h"

#include "foundation/grid/typed_grid_ctrl.h"

bool CGridCellButton::Draw(ui::PaintDC& dc, int row, int col, ui::Rect rect, bool erase) {
    // Must come before the frame is drawn, because GetButtonRect derives the face from lastRect_.
    lastRect_ = rect;
    CGridCell::Draw(dc, row, col, rect, erase);
    dc.DrawFrameControl(GetButtonRect(), ui::DFC_BUTTON, ui::DFCS_BUTTONPUSH);
    // Again without the background: the caption goes onto the face.
    return CGridCell::Draw(dc, row, col, rect, false);
}

bool CGridCellButton::GetTextRect(ui::Rect& rect) {
    CGridCell::GetTextRect(rect);
    rect.left += GetMargin();
    rect.right -= GetMargin();
    rect.bottom -= GetMargin();
    return true;
}

ui::Size CGridCellButton::GetCellExtent(ui::PaintDC& dc) {
    ui::Size s = CGridCell::GetCellExtent(dc);
    int extra = ui::GetSystemMetrics(ui::SM_CXHSCROLL) + 2 * GetMargin();
    return {s.cx + extra, s.cy + extra};
}

void CGridCellButton::OnClick(ui::Point p) {
    CGridCtrl* grid = GetGrid();
    if (!grid) return;
    // The face in cell coordinates, from the cell's size in the grid now.
    ui::Rect face =
        ui::Rect{0, 0, grid->GetColumnWidth(GetColumn()), grid->GetRowHeight(GetRow())}.Deflate(1);
    // p is relative to the cell, so lastRect_, which is in grid client pixels, cannot be used
    // here. A click on the one-pixel border does nothing.
    if (!face.PtInRect(p)) return;
    grid->Invalidate(true);
    if (auto* typed = dynamic_cast<CTypedGridCtrl*>(grid)) typed->OnCellButtonClicked(GetRow(), GetColumn());
}

int CGridCellButton::KeyboardActivate() {
    if (auto* typed = dynamic_cast<CTypedGridCtrl*>(GetGrid()))
        typed->OnCellButtonClicked(GetRow(), GetColumn());
    return 1;
}
