// The raster dialog's sliders and the rectangle dialog's texts, driven as the
// engineer works them.
#include <gtest/gtest.h>

#include "graphics/eingabe/kelf_raster_fang.h"
#include "graphics/eingabe/kelf_rechteck_eingabe.h"
#include "platform/ui/controls.h"
#include "platform/ui/modal_runner.h"

namespace {

template <typename T>
T& Element(ui::Dialog& d, int id) {
    auto* w = dynamic_cast<T*>(d.GetDlgItem(id));
    EXPECT_NE(w, nullptr) << id;
    return *w;
}

TEST(RasterFang, ReleasedSlidersSnapToMultiplesOfFive) {
    ui::ScopedModalScripts skripte;
    CKelfRasterFang dlg;
    dlg.RasterX = 50.0;
    dlg.RasterY = 37.9;
    dlg.Fangradius = 20.0;
    ui::ModalRunner::instance().QueueScript("CKelfRasterFang", [](ui::Dialog& d) {
        // The opening positions are the values truncated.
        EXPECT_EQ(Element<ui::SliderCtrl>(d, CKelfRasterFang::IDC_SCHIEBER_Y).GetPos(), 37);
        Element<ui::SliderCtrl>(d, CKelfRasterFang::IDC_SCHIEBER_X).SlideTo(47);
        Element<ui::SliderCtrl>(d, CKelfRasterFang::IDC_SCHIEBER_FANG).SlideTo(100);
        EXPECT_EQ(Element<ui::SliderCtrl>(d, CKelfRasterFang::IDC_SCHIEBER_X).GetPos(), 45);
        EXPECT_EQ(d.GetDlgItem(CKelfRasterFang::IDC_RASTER_X)->GetWindowText(), "45");
        d.ClickOK();
    });
    ASSERT_EQ(dlg.DoModal(), ui::IDOK);
    EXPECT_DOUBLE_EQ(dlg.RasterX, 45.0);
    EXPECT_DOUBLE_EQ(dlg.Fangradius, 100.0);
    EXPECT_DOUBLE_EQ(dlg.RasterY, 37.9);  // untouched
}

struct Rechteck {
    const char* breite;
    const char* hoehe;
    int radio;  // the radio clicked, -1 none
    int ergebnis;
    double b, h;
    int ecke;
};

TEST(RechteckEingabe, TextsAndCorner) {
    const Rechteck faelle[] = {
        {"2,5", "1.25", CKelfRechteckEingabe::IDC_OBEN_RECHTS, ui::IDOK, 2.5, 1.25, 2},
        {"abc", "3", CKelfRechteckEingabe::IDC_OBEN_LINKS, ui::IDOK, 4.0, 3.0, 1},
        {"-1", "0", CKelfRechteckEingabe::IDC_UNTEN_RECHTS, ui::IDOK, -1.0, 0.0, 3},
        {"9", "9", CKelfRechteckEingabe::IDC_UNTEN_RECHTS, ui::IDCANCEL, 4.0, 2.0, 0},
    };
    for (const Rechteck& f : faelle) {
        ui::ScopedModalScripts skripte;
        CKelfRechteckEingabe dlg;
        dlg.Breite = 4.0;
        dlg.Hoehe = 2.0;
        dlg.Ecke = 0;
        ui::ModalRunner::instance().QueueScript("CKelfRechteckEingabe", [&](ui::Dialog& d) {
            EXPECT_EQ(d.GetDlgItem(CKelfRechteckEingabe::IDC_BREITE)->GetWindowText(), "4.00");
            EXPECT_EQ(Element<ui::Button>(d, CKelfRechteckEingabe::IDC_UNTEN_LINKS).GetCheck(),
                      ui::BST_CHECKED);
            Element<ui::Edit>(d, CKelfRechteckEingabe::IDC_BREITE).TypeText(f.breite);
            Element<ui::Edit>(d, CKelfRechteckEingabe::IDC_HOEHE).TypeText(f.hoehe);
            Element<ui::Button>(d, f.radio).Click();
            if (f.ergebnis == ui::IDOK)
                d.ClickOK();
            else
                d.EndDialog(ui::IDCANCEL);
        });
        EXPECT_EQ(dlg.DoModal(), f.ergebnis) << f.breite;
        EXPECT_DOUBLE_EQ(dlg.Breite, f.b) << f.breite;
        EXPECT_DOUBLE_EQ(dlg.Hoehe, f.h) << f.breite;
        EXPECT_EQ(dlg.Ecke, f.ecke) << f.breite;
    }
}

}  // namespace
