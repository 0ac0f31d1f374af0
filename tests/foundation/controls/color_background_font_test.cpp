/*
 * Exercises the colour button, the gradient and bitmap backgrounds and the font cache without a
 * real screen or user. Modal dialogs are answered by scripts queued before the click that opens
 * them, and painting is judged by the list of draw records that Paint returns. The font tests
 * compare pointers, since sharing one font object for equal requests is the behaviour under test.
 * One of them works on the global cache, the other on a cache of its own.
 */
#include <gtest/gtest.h>

#include "foundation/controls/background_dlg.h"
#include "foundation/controls/color_button.h"
#include "foundation/controls/font_cache.h"
#include "platform/ui/common_dialogs.h"
#include "platform/ui/modal_runner.h"

namespace {

class ColorButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        ui::DialogTemplate t;
        t.controls = {{ui::ControlKind::Button, 20, "", {10, 10, 40, 30}, ui::WS_VISIBLE | ui::WS_TABSTOP}};
        ASSERT_TRUE(dlg.CreateIndirect(t, nullptr));
        ASSERT_TRUE(dlg.SubclassDlgItem(20, button));
        // Red is the known starting value: the colour dialog has to offer it, and a cancelled
        // dialog has to leave it in place.
        button.colour = ui::RGB(255, 0, 0);
    }
    ui::ScopedModalScripts scripts;
    ui::Dialog dlg;
    CColorButton button;
};

TEST_F(ColorButtonTest, ChoosingInTheColourDialogTakesTheColour) {
    ui::Colour offered = 0;
    unsigned flags = 0;
    bool ownerEnabled = true;
    // The script runs while Click is still inside the modal dialog, the one moment at which the
    // disabled owner can be seen. It writes to locals captured by reference, which are checked
    // once Click has returned.
    ui::ModalRunner::instance().QueueScript("CColorDialog", [&](ui::Dialog& d) {
        auto& cd = static_cast<ui::ColorDialog&>(d);
        offered = cd.GetColor();
        flags = cd.GetFlags();
        ownerEnabled = dlg.IsWindowEnabled();
        cd.SetColor(ui::RGB(0, 128, 255));
        cd.EndDialog(ui::IDOK);
    });
    button.Click();
    EXPECT_EQ(offered, ui::RGB(255, 0, 0));
    EXPECT_TRUE(flags & ui::CC_FULLOPEN);
    EXPECT_FALSE(ownerEnabled);  // the dialog is modal to the button's dialog
    EXPECT_TRUE(dlg.IsWindowEnabled());
    EXPECT_EQ(button.colour, ui::RGB(0, 128, 255));
    auto fills = ui::PaintDC().Records();
    bool faceDrawn = false;
    // Paint again after the choice: the new colour must reach the drawn face and not just the
    // field.
    for (const auto& r : button.Paint())
        if (r.kind == ui::DrawKind::FillRect && r.colour == ui::RGB(0, 128, 255)) faceDrawn = true;
    EXPECT_TRUE(faceDrawn);
}

TEST_F(ColorButtonTest, CancelAndTheCommandLineLeaveTheColour) {
    ui::QueueColorChoice(std::nullopt);
    button.Click();
    EXPECT_EQ(button.colour, ui::RGB(255, 0, 0));
    button.Click();  // no script: the command line cancels
    EXPECT_EQ(button.colour, ui::RGB(255, 0, 0));
    // Both clicks ran a dialog. Record 0 is the queued cancel, record 1 the click for which no
    // script was left.
    ASSERT_EQ(ui::ModalRunner::instance().Records().size(), 2u);
    EXPECT_FALSE(ui::ModalRunner::instance().Records()[1].scripted);
    EXPECT_EQ(ui::ModalRunner::instance().Records()[1].result, ui::IDCANCEL);
}

TEST(ColorButtonDrawing, EdgesByItemState) {
    CColorButton b;
    ui::PaintDC normal, pressed, disabled;
    b.DrawItem(normal, {{0, 0, 20, 10}, 0});
    b.DrawItem(pressed, {{0, 0, 20, 10}, ui::ODS_SELECTED | ui::ODS_FOCUS});
    b.DrawItem(disabled, {{0, 0, 20, 10}, ui::ODS_DISABLED});
    auto lines = normal.OfKind(ui::DrawKind::Line);
    ASSERT_EQ(lines.size(), 4u);  // raised edge: white up and right, grey down and back
    // The line starts at the bottom left and runs clockwise. In a 20 x 10 rectangle the far corner
    // lies at 20 - 2 = 18 and 10 - 2 = 8.
    EXPECT_EQ(lines[0].from, (ui::Point{0, 8}));
    EXPECT_EQ(lines[0].to, (ui::Point{0, 0}));
    EXPECT_EQ(lines[0].colour, ui::RGB(255, 255, 255));
    EXPECT_EQ(lines[2].to, (ui::Point{18, 8}));
    EXPECT_EQ(lines[2].colour, ui::RGB(128, 128, 128));
    auto frames = pressed.OfKind(ui::DrawKind::Frame);
    ASSERT_EQ(frames.size(), 2u);  // the outline and the pressed grey rectangle
    // The inner rectangle is the item shrunk by one pixel on each side: {0, 0, 20, 10} becomes {1,
    // 1, 19, 9}.
    EXPECT_EQ(frames[1].rect, (ui::Rect{1, 1, 19, 9}));
    EXPECT_TRUE(pressed.OfKind(ui::DrawKind::Line).empty());
    // Counts records of all kinds, so an additional edge line or frame would fail here too.
    EXPECT_EQ(disabled.Records().size(), 2u);  // only the face
}

// Counts the hook calls, which tells a background painted by the class from a plain default erase,
// where the hook is not called.
class Painted : public CBackgroundDlg {
public:
    Painted() : CBackgroundDlg(0) {}
    int afterPaint = 0;
    void OnAfterPaintBackground(ui::PaintDC&) override { ++afterPaint; }
};

TEST(BackgroundDlg, GradientBands) {
    Painted dlg;
    ui::DialogTemplate t;
    t.clientSize = {300, 400};
    t.controls = {{ui::ControlKind::Static, 5, "Hinweis", {10, 10, 100, 24}}};
    ASSERT_TRUE(dlg.CreateIndirect(t, nullptr));
    dlg.bandEnabled[0] = dlg.bandEnabled[1] = true;
    dlg.bandStartColour[1] = ui::RGB(0, 0, 128);
    dlg.bandEndColour[1] = ui::RGB(255, 255, 255);
    dlg.textColour = ui::RGB(255, 255, 0);
    // Record order is drawing order: the fill of the whole client area comes first and the band
    // with index 1 goes over it. A gradient is one record that carries the start colour.
    auto records = dlg.Paint();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].rect, (ui::Rect{0, 0, 300, 400}));
    EXPECT_EQ(records[1].rect, (ui::Rect{0, 0, 300, 100}));  // 0.25 x 400
    EXPECT_EQ(records[1].colour, ui::RGB(0, 0, 128));
    EXPECT_EQ(dlg.afterPaint, 1);
    // Static texts: transparent in the dialog's text colour.
    auto text = dlg.GetDlgItem(5)->Paint();
    ASSERT_EQ(text.size(), 1u);
    EXPECT_EQ(text[0].kind, ui::DrawKind::Text);
    EXPECT_EQ(text[0].colour, ui::RGB(255, 255, 0));
    EXPECT_EQ(text[0].mode, 1);
}

TEST(BackgroundDlg, BitmapPlacements) {
    Painted dlg;
    ui::DialogTemplate t;
    t.clientSize = {300, 200};
    ASSERT_TRUE(dlg.CreateIndirect(t, nullptr));
    dlg.SetBackgroundBitmap(std::make_shared<ui::Bitmap>(32, 32, 7));
    // Expected number of bitmap records for a mode and the top left corner of the first one.
    struct Case {
        int mode;
        std::size_t count;
        ui::Point first;
    };
    // The 32 x 32 bitmap in a 300 x 200 client gives the numbers: flush right is 300 - 32 = 268,
    // flush bottom 200 - 32 = 168, centred (300 - 32) / 2 = 134 and (200 - 32) / 2 = 84. Tiling
    // rounds up, so 300 / 32 needs 10 columns and 200 / 32 needs 7 rows; modes 4 and 6 tile just
    // the bottom row or the right column.
    for (Case c :
         {Case{11, 1, {268, 168}}, Case{1, 1, {134, 84}}, Case{12, 1, {134, 168}}, Case{8, 1, {268, 0}},
          Case{0, 10 * 7, {0, 0}}, Case{4, 10, {0, 168}}, Case{6, 7, {268, 0}}}) {
        dlg.bitmapMode = c.mode;
        // A fresh DC has no records, so this starts an empty list of the right type for the loop
        // below.
        auto bitmaps = ui::PaintDC().OfKind(ui::DrawKind::Bitmap);
        for (const auto& r : dlg.Paint())
            if (r.kind == ui::DrawKind::Bitmap) bitmaps.push_back(r);
        // Has to stop the test on a mismatch, because bitmaps[0] is read next.
        ASSERT_EQ(bitmaps.size(), c.count) << "mode " << c.mode;
        EXPECT_EQ(bitmaps[0].rect.TopLeft(), c.first) << "mode " << c.mode;
    }
    // In mode 2 the last record covers the whole client area instead of the bitmap's own 32 x 32.
    dlg.bitmapMode = 2;
    EXPECT_EQ(dlg.Paint().back().rect, (ui::Rect{0, 0, 300, 200}));
    dlg.ResetBackground(true);
    EXPECT_EQ(dlg.backgroundBitmap, nullptr);
    EXPECT_EQ(dlg.bitmapWidth, 0);
    // Earlier paints have already raised the counter, so the check compares with a snapshot rather
    // than with zero.
    int before = dlg.afterPaint;
    ASSERT_EQ(dlg.Paint().size(), 1u);  // default erase only
    EXPECT_EQ(dlg.afterPaint, before);
}

TEST(BackgroundDlg, DragByClient) {
    Painted dlg;
    ASSERT_TRUE(dlg.CreateIndirect(ui::DialogTemplate{}, nullptr));
    // With dragByClient left at its initial value, a click in the client area starts no drag.
    dlg.SendLButtonDown({5, 5});
    EXPECT_FALSE(dlg.IsBeingDragged());
    dlg.dragByClient = 1;
    dlg.SendLButtonDown({5, 5});
    EXPECT_TRUE(dlg.IsBeingDragged());
}

TEST(FontCache, EqualRequestsShareOneFont) {
    CFontCache cache;
    auto a = cache.GetFont("Arial", false, false, -12, 400);
    auto b = cache.GetFont("Arial", false, false, -12, 400);
    auto bold = cache.GetFont("Arial", false, false, -12, 700);
    EXPECT_EQ(a.get(), b.get());
    EXPECT_NE(a.get(), bold.get());
    EXPECT_EQ(bold->weight, 700);
    // Three requests but two fonts: a and b share one, and the weight 700 makes a separate entry.
    EXPECT_EQ(cache.GetCount(), 2u);
    // The two flags are written as 0 and 1. The double hyphen is the separator followed by the
    // minus sign of -12.
    EXPECT_EQ(CFontCache::MakeKey("Arial", false, true, -12, 400), "Arial-0-1--12-400");
}

TEST(FontCache, SetBoldFontKeepsFaceAndHeight) {
    ui::Window w, plain;
    w.CreateWindow(nullptr, 1, "", {}, ui::WS_VISIBLE);
    plain.CreateWindow(nullptr, 2, "", {}, ui::WS_VISIBLE);
    w.SetFont(g_fontCache.GetFont("Tahoma", true, false, -11, 400));
    g_fontCache.SetBoldFont(&w);
    // Asking the same cache for weight 700 must yield the very object that SetBoldFont put on the
    // window, with face, flags and height taken from the old font.
    EXPECT_EQ(w.GetFont().get(), g_fontCache.GetFont("Tahoma", true, false, -11, 700).get());
    g_fontCache.SetBoldFont(&plain);  // no font of its own: left alone
    EXPECT_EQ(plain.GetFont(), nullptr);
    // No expectation follows; the call with a null window just has to return.
    g_fontCache.SetBoldFont(nullptr);
}

}  // namespace
