/*
 * Paints the dialog's background from the public members each time it is erased. Enabled gradient
 * bands take precedence, then a bitmap with a positive size; with neither, nothing is painted and
 * the erase handler returns false. The after-paint hook runs only when something was painted.
 */
#include "foundation/controls/background_dlg.h"

#include "platform/ui/controls.h"

CBackgroundDlg::CBackgroundDlg(int templateId, ui::Window* parent) : ui::Dialog(templateId, parent) {}

void CBackgroundDlg::ResetBackground(bool deleteBitmap) {
    if (deleteBitmap) backgroundBitmap.reset();
    backgroundBitmap = nullptr;
    bitmapWidth = 0;
    bitmapHeight = 0;
    textColour = 0;
    topBandFraction = 0.25;
    bottomBandFraction = 0.1;
}

// A null bitmap is accepted and sets the size to 0, which the erase handler treats as no bitmap.
void CBackgroundDlg::SetBackgroundBitmap(ui::BitmapPtr bitmap) {
    backgroundBitmap = std::move(bitmap);
    bitmapWidth = backgroundBitmap ? backgroundBitmap->width : 0;
    bitmapHeight = backgroundBitmap ? backgroundBitmap->height : 0;
}

bool CBackgroundDlg::OnEraseBkgnd(ui::PaintDC& dc) {
    ui::Rect client = GetClientRect();
    const int h = client.Height();
    bool drawn = false;
    // Ascending order lets the top and bottom bands cover the full one. At height 200 with
    // fractions 0.25 and 0.1, band 1 ends at 50 and band 2 starts at 180.
    for (int i = 0; i < 3; ++i) {
        if (!bandEnabled[i]) continue;
        ui::Rect band = client;
        if (i == 1) band.bottom = static_cast<int>(topBandFraction * h);
        if (i == 2) band.top = static_cast<int>((1.0 - bottomBandFraction) * h);
        dc.GradientFillH(band, bandStartColour[i], bandEndColour[i]);
        drawn = true;
    }
    if (drawn) {
        OnAfterPaintBackground(dc);
        return true;
    }
    if (!backgroundBitmap || bitmapWidth <= 0 || bitmapHeight <= 0) return false;

    const int w = client.Width(), bw = bitmapWidth, bh = bitmapHeight;
    // Filled first because most placements leave part of the area uncovered; an unknown mode shows
    // only this colour.
    dc.FillSolidRect(client, ui::GetSysColor(ui::COLOR_BTNFACE));
    auto put = [&](int x, int y) { dc.DrawBitmap({x, y, x + bw, y + bh}, backgroundBitmap); };
    switch (bitmapMode) {
        case 0:
            // Tiles start at the top left and the last ones may run past the edge: width 250 with
            // 100-pixel tiles draws at 0, 100 and 200.
            for (int y = 0; y < h; y += bh)
                for (int x = 0; x < w; x += bw) put(x, y);
            break;
        case 1:
            // A bitmap larger than the area gets a negative offset, so its middle stays visible:
            // (100 − 140) / 2 = −20.
            put((w - bw) / 2, (h - bh) / 2);
            break;
        case 2:
            dc.DrawBitmap(client, backgroundBitmap);
            break;
        case 3:
            for (int x = 0; x < w; x += bw) put(x, 0);
            break;
        case 4:
            for (int x = 0; x < w; x += bw) put(x, h - bh);
            break;
        case 5:
            for (int y = 0; y < h; y += bh) put(0, y);
            break;
        case 6:
            for (int y = 0; y < h; y += bh) put(w - bw, y);
            break;
        case 7:
            put(0, 0);
            break;
        case 8:
            put(w - bw, 0);
            break;
        case 9:
            put((w - bw) / 2, 0);
            break;
        case 10:
            put(0, h - bh);
            break;
        case 11:
            put(w - bw, h - bh);
            break;
        case 12:
            put((w - bw) / 2, h - bh);
            break;
        default:
            break;
    }
    OnAfterPaintBackground(dc);
    return true;
}

void CBackgroundDlg::OnSize(int cx, int cy) {
    ui::Dialog::OnSize(cx, cy);
    // The placements are worked out from the client size, so the whole area has to be redrawn
    // after a change.
    if (backgroundBitmap) Invalidate(true);
}

bool CBackgroundDlg::OnCtlColor(ui::PaintDC& dc, ui::Window* child) {
    // Other controls, and a null child, fail the cast and keep their default colours.
    if (!dynamic_cast<ui::Static*>(child)) return false;
    dc.SetTransparent(true);
    dc.SetTextColor(textColour);
    return true;
}

void CBackgroundDlg::OnLButtonDown(unsigned flags, ui::Point p) {
    // The click becomes a press on the caption, so the dialog follows the mouse.
    if (dragByClient == 1) dragging_ = true;
    ui::Dialog::OnLButtonDown(flags, p);
}
