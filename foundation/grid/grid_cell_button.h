#pragma once
// A push-button cell of the typed grid: the caption is drawn on a button face
// (the cell rectangle shrunk by 1 pixel on every side). A click on the face
// or Space on the focused cell calls the grid's OnCellButtonClicked.

#include "platform/gridkit/grid_cell.h"

class CGridCellButton : public CGridCell {
public:
    const char* GetRuntimeClassName() const override { return "CGridCellButton"; }

    // The button face in grid client pixels, from the last drawing.
    ui::Rect GetButtonRect() const { return lastRect_.Deflate(1); }

    bool Draw(ui::PaintDC& dc, int row, int col, ui::Rect rect, bool erase = true) override;
    bool GetTextRect(ui::Rect& rect) override;
    ui::Size GetCellExtent(ui::PaintDC& dc) override;
    void OnClick(ui::Point p) override;
    bool IsTabStop() const override { return true; }
    int KeyboardActivate() override;

private:
    ui::Rect lastRect_;
};
