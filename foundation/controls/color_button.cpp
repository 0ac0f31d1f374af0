/*
 * Draws a swatch with an outline chosen by the button state and lets a click change its colour.
 * Owner drawing is switched on during creation as well as subclassing, so both ways of attaching
 * the control lead to DrawItem.
 */
#include "foundation/controls/color_button.h"

#include "platform/ui/common_dialogs.h"

CColorButton::CColorButton() : framePen(ui::RGB(128, 128, 128)) {}

void CColorButton::OnCreate() {
    SetButtonStyle(ui::BS_OWNERDRAW, false);
}
void CColorButton::PreSubclassWindow() {
    SetButtonStyle(ui::BS_OWNERDRAW, false);
}

void CColorButton::DrawItem(ui::PaintDC& dc, const ui::DrawItemStruct& dis) {
    const int l = dis.rect.left, t = dis.rect.top, r = dis.rect.right, b = dis.rect.bottom;
    dc.Rectangle(dis.rect, colour);
    const ui::Colour white = ui::RGB(255, 255, 255), black = ui::RGB(0, 0, 0);
    // Other state bits are masked out, so they cannot upset the exact comparisons below. A
    // combination without its own branch, such as disabled, shows just the filled rectangle.
    unsigned state = dis.state & (ui::ODS_SELECTED | ui::ODS_FOCUS | ui::ODS_DISABLED);
    if (state == 0) {
        // Raised edge.
        dc.SetPenColor(white);
        dc.MoveTo({l, b - 2});
        dc.LineTo({l, t});
        dc.LineTo({r - 2, t});
        // The pen changes in mid-path: the shadow side continues from the top right corner where
        // the light side ended.
        dc.SetPenColor(framePen);
        dc.LineTo({r - 2, b - 2});
        dc.LineTo({l, b - 2});
    } else if (state == ui::ODS_FOCUS) {
        dc.SetPenColor(white);
        dc.MoveTo({l + 1, b - 3});
        dc.LineTo({l + 1, t + 1});
        dc.LineTo({r - 3, t + 1});
        dc.SetPenColor(framePen);
        dc.LineTo({r - 3, b - 3});
        dc.LineTo({l + 1, b - 3});
        dc.SetPenColor(black);
        // The focused outline is drawn one pixel further in, which leaves room for this extra
        // black line at the right and bottom.
        dc.MoveTo({r - 2, t + 1});
        dc.LineTo({r - 2, b - 2});
        dc.LineTo({l, b - 2});
    } else if (state == (ui::ODS_SELECTED | ui::ODS_FOCUS)) {
        // Pressed: a grey outline without fill.
        dc.FrameRect({l + 1, t + 1, r - 1, b - 1}, framePen);
    }
}

void CColorButton::OnClicked() {
    ui::ColorDialog dlg(colour, ui::CC_FULLOPEN | ui::CC_RGBINIT, this);
    // Cancelling keeps the old colour and needs no repaint.
    if (dlg.DoModal() == ui::IDOK) {
        colour = dlg.GetColor();
        Invalidate();
    }
}

bool CColorButton::Reflect(ui::Event& e) {
    if (e.type != ui::EventType::Click) return false;
    OnClicked();
    return true;
}
