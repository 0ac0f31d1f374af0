#pragma once
// Check-box and radio-button cells of the typed grid.
//
// The box is a square of the scroll-bar arrow width, centred horizontally in
// the cell and placed at its top (moved by margin - 1 pixels). A click in the
// box or Space toggles the state and then calls the grid's
// OnCellCheckChanged; a disabled box is drawn inactive, is no tab stop and
// ignores click and Space. A radio cell toggles like a check cell (a second
// click switches it off); making radio cells exclusive is the derived grid's
// job in OnCellCheckChanged.

#include "platform/gridkit/grid_cell.h"

class CGridCellCheck : public CGridCell {
public:
    const char* GetRuntimeClassName() const override { return "CGridCellCheck"; }

    int SetCheck(int state);
    int GetCheck() const { return checked_; }
    int SetDisabled(int disabled);
    int IsDisabled() const { return disabled_; }

    // The box for the cell rectangle `cell` (any coordinates).
    ui::Rect GetCheckPlacement(const ui::Rect& cell) const;
    ui::Rect GetLastRect() const { return lastRect_; }

    bool Draw(ui::PaintDC& dc, int row, int col, ui::Rect rect, bool erase = true) override;
    bool GetTextRect(ui::Rect& rect) override;
    ui::Size GetCellExtent(ui::PaintDC& dc) override;
    void OnClick(ui::Point p) override;
    bool IsTabStop() const override { return !disabled_; }
    int KeyboardActivate() override;

protected:
    virtual int FrameState() const { return ui::DFCS_BUTTONCHECK; }

private:
    void Repaint();
    // The cell's size in the grid now (the last drawing's when not in a grid).
    ui::Rect CurrentCellRect() const;

    int checked_ = 0;
    int disabled_ = 0;
    ui::Rect lastRect_;
};

class CVomoGridCellRadio : public CGridCellCheck {
public:
    const char* GetRuntimeClassName() const override { return "CVomoGridCellRadio"; }

protected:
    int FrameState() const override { return ui::DFCS_BUTTONRADIO; }
};
