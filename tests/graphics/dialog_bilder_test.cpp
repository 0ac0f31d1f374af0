// The pictures the dialogs show: each drawn (not blank, not a copy of another), and a picture control
// that names one shows it, not its number.

#include "graphics/dialog_bilder.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/ui/bitmap.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"

namespace {

// The share of pixels that are not white.
double Tinte(const ui::Bitmap& b) {
    int n = 0;
    for (const ui::Colour c : b.pixels) n += c != ui::RGB(255, 255, 255) ? 1 : 0;
    return static_cast<double>(n) / static_cast<double>(b.pixels.size());
}

TEST(DialogBilder, EveryPictureIsDrawnAndNoneIsAnother) {
    kelf::grafik::RegistriereDialogBilder();
    std::set<std::vector<ui::Colour>> gesehen;
    for (const int id : kelf::grafik::DialogBildIds()) {
        const ui::BitmapPtr b = ui::BitmapResources::instance().Load(id);
        ASSERT_NE(b, nullptr) << id;
        ASSERT_TRUE(b->IsValid()) << id;
        EXPECT_GT(Tinte(*b), 0.03) << id;
        EXPECT_LT(Tinte(*b), 0.9) << id;
        EXPECT_TRUE(gesehen.insert(b->pixels).second) << id << " looks like another picture";
    }
}

TEST(DialogBilder, APictureControlShowsTheBitmapItNamesAndNeverTheNumber) {
    kelf::grafik::RegistriereDialogBilder();
    ui::DialogTemplate t;
    t.clientSize = {300, 200};
    t.controls = {{ui::ControlKind::Picture, 100, "2057", {10, 10, 115, 100}, ui::WS_VISIBLE},
                  {ui::ControlKind::Picture, 101, "1", {120, 10, 200, 100}, ui::WS_VISIBLE},
                  {ui::ControlKind::Picture, 102, "", {210, 10, 290, 100}, ui::WS_VISIBLE}};
    ui::Dialog d(0, nullptr);
    ASSERT_TRUE(d.CreateIndirect(t, nullptr));
    auto* skizze = d.GetControl<ui::Static>(100);
    ASSERT_NE(skizze, nullptr);
    EXPECT_NE(skizze->GetBitmap(), nullptr);
    EXPECT_EQ(skizze->GetWindowText(), "");
    // A bitmap no one registered: an empty picture, not the text "1".
    EXPECT_EQ(d.GetControl<ui::Static>(101)->GetBitmap(), nullptr);
    EXPECT_EQ(d.GetControl<ui::Static>(101)->GetWindowText(), "");
    EXPECT_EQ(d.GetControl<ui::Static>(102)->GetBitmap(), nullptr);
    d.DestroyWindow();
}

}  // namespace
