#pragma once
// A dialog base that paints its own background.
//
// Either up to three horizontal colour gradients (band 0 covers the whole
// client area, band 1 the top topBandFraction of its height, band 2 the bottom
// bottomBandFraction; later bands paint over earlier ones), or a bitmap in one
// of thirteen placements (bitmapMode):
//   0 tiled over the area, 1 centred, 2 stretched, 3 tiled along the top edge,
//   4 along the bottom edge, 5 down the left edge, 6 down the right edge,
//   7 top left, 8 top right, 9 top centre, 10 bottom left, 11 bottom right,
//   12 bottom centre (centring halves the difference, integer division).
// Static texts are drawn transparently in textColour. With dragByClient the
// dialog can be moved by dragging its client area. Derived dialogs set the
// members directly.

#include "platform/ui/bitmap.h"
#include "platform/ui/dialog.h"

class CBackgroundDlg : public ui::Dialog {
public:
    CBackgroundDlg(int templateId, ui::Window* parent = nullptr);
    const char* GetRuntimeClassName() const override { return "CBackgroundDlg"; }

    // With `deleteBitmap` the bitmap is released; either way the dialog
    // forgets it, its size and the text colour, and the band fractions return
    // to 0.25 and 0.1.
    void ResetBackground(bool deleteBitmap);
    // Takes the bitmap (owned) with its size.
    void SetBackgroundBitmap(ui::BitmapPtr bitmap);

    // Called after the background is painted; empty here.
    virtual void OnAfterPaintBackground(ui::PaintDC& /*dc*/) {}

    bool OnCtlColor(ui::PaintDC& dc, ui::Window* child) override;
    // True after a click on the client area started moving the dialog.
    bool IsBeingDragged() const { return dragging_; }

    ui::BitmapPtr backgroundBitmap;
    int bitmapWidth = 0;
    int bitmapHeight = 0;
    int bitmapMode = 0;
    bool bandEnabled[3] = {false, false, false};
    ui::Colour bandStartColour[3] = {0, 0, 0};
    ui::Colour bandEndColour[3] = {0, 0, 0};
    ui::Colour textColour = 0;
    double topBandFraction = 0.25;
    double bottomBandFraction = 0.1;
    int dragByClient = 0;

protected:
    bool OnEraseBkgnd(ui::PaintDC& dc) override;
    void OnSize(int cx, int cy) override;
    void OnLButtonDown(unsigned flags, ui::Point p) override;

private:
    bool dragging_ = false;
};
