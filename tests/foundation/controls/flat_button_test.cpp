/*
 * Drives one flat button through mouse, check, focus and style changes and compares its fields and
 * draw records with the expected look. Each fixture test calls Build first, which creates the
 * dialog from a template and then lets the button object take over the control. The helpers for
 * edges, frames and texts paint the button anew, so they show its state at the moment of the call.
 * The expected coordinates follow from the button's size of 100 x 30 pixels.
 */
#include "foundation/controls/flat_button.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/ui/dialog.h"

namespace {

using ui::DrawKind;

constexpr int kButtonId = 300;
// The edit field after the button in tab order; it gives the focus a place to go when the button
// is disabled.
constexpr int kNextId = 301;

// A dialog whose template has the button as a push button, a default push
// button or a check box; the flat button takes it over as the dialogs do.
class FlatButtonTest : public ::testing::Test {
protected:
    // Call it once, before touching the button. The rectangle {10, 10, 110, 40} makes the button
    // 100 x 30, and the frame, centring and wrapping figures below depend on that size. A failing
    // ASSERT in here leaves Build but not the calling test.
    void Build(unsigned type, const std::string& caption = "Übernehmen") {
        ui::DialogTemplate t;
        t.clientSize = {200, 100};
        t.controls = {
            {ui::ControlKind::Button,
             kButtonId,
             caption,
             {10, 10, 110, 40},
             ui::WS_VISIBLE | ui::WS_TABSTOP | type},
            {ui::ControlKind::Edit, kNextId, "", {10, 50, 110, 70}, ui::WS_VISIBLE | ui::WS_TABSTOP}};
        ASSERT_TRUE(dlg.CreateIndirect(t, nullptr));
        ASSERT_TRUE(dlg.SubclassDlgItem(kButtonId, button));
    }
    // Paints on each call and keeps the records of one kind, in drawing order. Vectors taken
    // earlier do not follow later state changes, so tests fetch them again after each input.
    std::vector<ui::DrawRecord> Draw(unsigned kind) {
        std::vector<ui::DrawRecord> out;
        for (const auto& r : button.Paint())
            if (r.kind == static_cast<DrawKind>(kind)) out.push_back(r);
        return out;
    }
    std::vector<ui::DrawRecord> Edges() { return Draw(static_cast<unsigned>(DrawKind::Edge)); }
    std::vector<ui::DrawRecord> Frames() { return Draw(static_cast<unsigned>(DrawKind::Frame)); }
    std::vector<ui::DrawRecord> Texts() { return Draw(static_cast<unsigned>(DrawKind::Text)); }

    ui::Dialog dlg;
    CFlatButton button;
};

TEST_F(FlatButtonTest, CheckBoxResourceStaysPressedUntilClickedAgain) {
    Build(ui::BS_AUTOCHECKBOX);
    // Taking over the control moves the check box type into isCheckBox, because the style itself
    // becomes BS_OWNERDRAW and no longer tells.
    EXPECT_TRUE(button.isCheckBox);
    EXPECT_EQ(button.GetButtonStyle(), ui::BS_OWNERDRAW);
    int clicks = 0;
    dlg.On(kButtonId, ui::EventType::Click, [&](ui::Event&) { ++clicks; });
    button.Click();
    EXPECT_EQ(clicks, 1);  // the parent still receives the click
    EXPECT_EQ(button.GetCheck(), 1);
    // Painted first, so that isPressed is read as the drawing leaves it.
    button.Paint();
    EXPECT_TRUE(button.isPressed);  // drawn pressed while checked
    // at() throws when no edge was drawn, where [] would read past the end.
    EXPECT_EQ(Edges().at(0).flags, ui::EdgeSunkenThin);
    button.Click();
    EXPECT_EQ(button.GetCheck(), 0);
    button.Paint();
    EXPECT_FALSE(button.isPressed);
    button.SetCheck(2);  // BM_SETCHECK with 2 sets, other values clear
    EXPECT_EQ(button.GetCheck(), 1);
    button.SetCheck(5);
    EXPECT_EQ(button.GetCheck(), 0);
}

TEST_F(FlatButtonTest, FlatBorderOnlyUnderTheMouseAndSunkenWhilePressed) {
    Build(ui::BS_PUSHBUTTON);
    // A flat button draws no border until the mouse is over it.
    EXPECT_TRUE(Edges().empty());
    button.SendMouseMove({5, 5});
    EXPECT_TRUE(button.isHovering);
    ASSERT_EQ(Edges().size(), 1u);
    EXPECT_EQ(Edges()[0].flags, ui::EdgeRaisedThin);
    // The mouse is still over the button, so there is still exactly one edge; it just changes from
    // raised to sunken.
    button.SendLButtonDown({5, 5});
    ASSERT_EQ(Edges().size(), 1u);
    EXPECT_EQ(Edges()[0].flags, ui::EdgeSunkenThin);
    button.SendLButtonUp({5, 5});
    // Hovering can end in two ways, and both are covered: a move to a point outside, here x = 500
    // on a button 100 px wide, and the mouse leave message further down.
    button.SendMouseMove({500, 5});  // left the button
    EXPECT_FALSE(button.isHovering);
    EXPECT_TRUE(Edges().empty());
    button.SendMouseMove({5, 5});
    button.SendMouseLeave();
    EXPECT_FALSE(button.isHovering);
}

TEST_F(FlatButtonTest, NonFlatDefaultButtonHasBlackFrameAndRaisedBorder) {
    Build(ui::BS_DEFPUSHBUTTON);
    EXPECT_TRUE(button.isDefault);
    // The default property is kept apart in isDefault, and buttonType holds the plain push button
    // type.
    EXPECT_EQ(button.buttonType, ui::BS_PUSHBUTTON);
    button.SetFlat(false);
    auto frames = Frames();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].colour, 0u);
    EXPECT_EQ(frames[0].rect, (ui::Rect{0, 0, 100, 30}));
    ASSERT_EQ(Edges().size(), 1u);
    EXPECT_EQ(Edges()[0].flags, ui::EdgeRaised);
    // The black frame takes the outermost pixel, so the raised edge moves in by one on each side:
    // {0, 0, 100, 30} becomes {1, 1, 99, 29}.
    EXPECT_EQ(Edges()[0].rect, (ui::Rect{1, 1, 99, 29}));
    button.SendLButtonDown({5, 5});  // pressed: only a shadow-coloured frame inside
    frames = Frames();
    EXPECT_TRUE(Edges().empty());
    // Frame 0 is still the black default frame; frame 1 replaces the raised edge while the button
    // is down.
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[1].colour, ui::GetSysColor(ui::COLOR_BTNSHADOW));
    EXPECT_EQ(button.GetDlgCode() & CFlatButton::DLGC_DEFPUSHBUTTON, CFlatButton::DLGC_DEFPUSHBUTTON);
}

TEST_F(FlatButtonTest, SetterResults) {
    Build(ui::BS_PUSHBUTTON);
    // The setters return 0 on success and a code of their own otherwise: style 2 gives 6, while
    // style 1 gives 0 and sets the vertical offset to 2.
    EXPECT_EQ(button.SetPressedStyle(2), 6);
    EXPECT_EQ(button.pressedOffsetX, 1);
    EXPECT_EQ(button.pressedOffsetY, 1);
    EXPECT_EQ(button.SetPressedStyle(1), 0);
    EXPECT_EQ(button.pressedOffsetY, 2);
    // Index 6 is refused with code 3, whereas index 3 is accepted.
    EXPECT_EQ(button.SetColor(6, 0x123456), 3);
    EXPECT_EQ(button.SetColor(3, 0x123456), 0);
    EXPECT_EQ(button.SetBitmaps(4711, ui::RGB(0, 255, 0)), 1);  // no such resource
    button.SetCheck(true, true);                                // not a check box: ignored
    EXPECT_FALSE(button.isChecked);
    // A colour set by hand does not survive a system colour change: entry 1 goes from green back
    // to the system's button text colour.
    button.SetColor(1, 0x00FF00);
    button.OnSysColorChange();
    EXPECT_EQ(button.colours[1], ui::GetSysColor(ui::COLOR_BTNTEXT));
}

TEST_F(FlatButtonTest, HyperlinkLook) {
    Build(ui::BS_PUSHBUTTON, "Hilfe");
    // Link style also switches the border off, which is why no edge appears at the end even with
    // the mouse over the button.
    button.SetLinkStyle(true);
    EXPECT_FALSE(button.drawBorder);
    auto t = Texts();
    ASSERT_EQ(t.size(), 1u);
    EXPECT_FALSE(t[0].font->underline);
    EXPECT_EQ(t[0].colour, ui::GetSysColor(ui::COLOR_BTNTEXT));
    EXPECT_EQ(button.GetCursorShape(), ui::CursorShape::Arrow);
    // Underline, blue text and hand cursor come with hovering; before this move the caption looked
    // like ordinary button text.
    button.SendMouseMove({5, 5});
    t = Texts();
    ASSERT_EQ(t.size(), 1u);
    EXPECT_TRUE(t[0].font->underline);
    EXPECT_EQ(t[0].colour, ui::RGB(0, 0, 255));
    EXPECT_EQ(button.GetCursorShape(), ui::CursorShape::Hand);
    EXPECT_TRUE(Edges().empty());
}

TEST_F(FlatButtonTest, DisabledBitmapIsGrayedAndFocusMovesOn) {
    Build(ui::BS_PUSHBUTTON, "");
    auto bmp = std::make_shared<ui::Bitmap>(16, 16, ui::RGB(10, 20, 30));
    // One pixel gets the transparent colour, so that mask and bitmap can be checked at a known
    // place.
    bmp->Set(0, 0, ui::RGB(0, 255, 0));
    // The call works on the caller's bitmap and not on a copy: the pixel at (0, 0) is black in bmp
    // itself afterwards, and the mask holds 1 there.
    ASSERT_EQ(button.SetBitmapHandles(bmp, ui::RGB(0, 255, 0)), 0);
    EXPECT_EQ(button.bitmapIn.mask->At(0, 0), 1u);
    EXPECT_EQ(bmp->At(0, 0), 0u);  // transparent pixels turn black
    auto drawn = Draw(static_cast<unsigned>(DrawKind::Bitmap));
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].mode, ui::BitmapTransparent);
    // (100 - 16) / 2 = 42 and (30 - 16) / 2 = 7.
    EXPECT_EQ(drawn[0].rect, (ui::Rect{42, 7, 58, 23}));  // centred without caption
    // The button must own the focus before it is disabled, otherwise there would be nothing to
    // hand on to the edit field.
    button.SetFocus();
    button.EnableWindow(false);
    EXPECT_EQ(ui::Window::GetFocus(), dlg.GetDlgItem(kNextId));
    drawn = Draw(static_cast<unsigned>(DrawKind::Bitmap));
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].mode, ui::BitmapGrayed);
}

TEST_F(FlatButtonTest, CaptionWithoutBitmapStartsLeftCentredAndWraps) {
    Build(ui::BS_PUSHBUTTON, "Wert aus Position übernehmen");
    auto t = Texts();
    // 28 characters of 6 px do not fit in 100 px: three lines of 13 px, centred in 30 px.
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0].rect.left, 0);
    // "Wert aus Position" has 17 characters, 102 px at 6 px each, just over the 100 px available,
    // so the first line breaks after "aus".
    EXPECT_EQ(t[0].text, "Wert aus");
    // Integer division truncates towards zero: (30 - 39) / 2 is -4, so the text block begins above
    // the button's top edge.
    EXPECT_EQ(t[0].rect.top, (30 - 3 * 13) / 2);
    EXPECT_EQ(t[0].mode, 1);  // transparent
}

TEST_F(FlatButtonTest, CaptionAfterImageWithMarginAndToolTip) {
    Build(ui::BS_PUSHBUTTON, "OK");
    ASSERT_EQ(button.SetBitmapHandles(std::make_shared<ui::Bitmap>(10, 8, 1), 0), 0);
    auto t = Texts();
    ASSERT_EQ(t.size(), 1u);
    // image at marginX 3, counted 1.5 x 10 = 15 wide, then the margin: caption from 21
    EXPECT_EQ(t[0].rect.left, 21);
    EXPECT_EQ(button.GetToolTip(), nullptr);
    // A null text creates no tooltip; the control comes into being with the first real text.
    button.SetTooltipText(nullptr);
    EXPECT_EQ(button.GetToolTip(), nullptr);
    button.SetTooltipText("Wert übernehmen");
    ASSERT_NE(button.GetToolTip(), nullptr);
    EXPECT_EQ(button.GetToolTip()->GetText(&button, 1), "Wert übernehmen");
    EXPECT_EQ(button.GetToolTip()->GetMaxTipWidth(), 400);
    EXPECT_EQ(button.GetToolTip()->GetDelayTime(ui::ToolTipCtrl::Initial), 50);
    EXPECT_TRUE(button.GetToolTip()->IsActive());
    // The button passes its mouse messages on to the tooltip, so one move counts as one relayed
    // message.
    button.SendMouseMove({1, 1});
    EXPECT_EQ(button.GetToolTip()->RelayedCount(), 1);
}

}  // namespace
