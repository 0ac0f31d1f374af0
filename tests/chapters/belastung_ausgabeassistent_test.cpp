// The output assistant on its own: the answers it opens with, the enabling
// rule of the picture choices from the first click on, and the spacing texts
// kept as typed.
#include <gtest/gtest.h>

#include "chapters/ausgabe/kelf_ausgabeassistent.h"
#include "platform/ui/controls.h"
#include "platform/ui/modal_runner.h"

namespace {

using namespace kelf::ausgabe;

bool An(ui::Dialog& d, int id) {
    return d.GetDlgItem(id)->IsWindowEnabled();
}
int Haken(ui::Dialog& d, int id) {
    return d.GetControl<ui::Button>(id)->GetCheck();
}

TEST(AusgabeassistentAntworten, DefaultAnswersAreShownAndKeptOnOk) {
    ui::ScopedModalScripts dialoge;
    CKelfAusgabeassistent dlg;
    ui::ModalRunner::instance().QueueScript("CKelfAusgabeassistent", [](ui::Dialog& d) {
        // Model data, extremum table per plate, no load cases, the extremum of the collectives,
        // averaged reactions and reinforcement, 2D raster pictures at 1.0 m.
        for (const int id :
             {IDC_ASS_MODELLDATEN, IDC_ASS_TABELLE_EXTREMUM, IDC_ASS_KEINE_LF, IDC_ASS_LK_EXTREMUM,
              IDC_ASS_GEMITTELTE, IDC_ASS_BEWEHRUNG, IDC_ASS_GRAFIK2D, IDC_ASS_RASTER})
            EXPECT_EQ(Haken(d, id), 1) << id;
        for (const int id : {IDC_ASS_TABELLE_ALLES, IDC_ASS_ALLE_LF, IDC_ASS_LF_EXTREMUM, IDC_ASS_ALLE_LK,
                             IDC_ASS_SCHNITTKRAEFTE, IDC_ASS_AUFLAGERKRAEFTE, IDC_ASS_AUFLAGERREAKTIONEN,
                             IDC_ASS_KEINE_GRAFIK, IDC_ASS_ISOLINIEN, IDC_ASS_SYSTEMGRAFIK})
            EXPECT_EQ(Haken(d, id), 0) << id;
        EXPECT_EQ(d.GetDlgItemText(IDC_ASS_RASTER_X), "1.0");
        EXPECT_EQ(d.GetDlgItemText(IDC_ASS_RASTER_Y), "1.0");
        d.ClickOK();
    });
    ASSERT_EQ(dlg.DoModal(), ui::IDOK);
    const CKelfAusgabeassistent neu;
    EXPECT_EQ(dlg.ModelldatenWahl, 0);
    EXPECT_EQ(dlg.TabellenArt, 0);
    EXPECT_EQ(dlg.LastfallWahl, 0);
    EXPECT_EQ(dlg.KollektivWahl, 1);
    EXPECT_EQ(dlg.MitSchnittkraeften + dlg.MitAuflagerkraeften + dlg.MitAuflagerreaktionen, 0);
    EXPECT_EQ(dlg.MitGemittelten, 1);
    EXPECT_EQ(dlg.MitBewehrung, 1);
    EXPECT_EQ(dlg.GrafikArt, 1);
    EXPECT_EQ(dlg.DarstellungsArt, 2);
    EXPECT_EQ(dlg.RasterX, neu.RasterX);
    EXPECT_EQ(dlg.SystemgrafikIndividuell, 0);
}

TEST(AusgabeassistentAntworten, PictureChoicesEnableTheirDetailsFromTheFirstClick) {
    ui::ScopedModalScripts dialoge;
    CKelfAusgabeassistent dlg;
    ui::ModalRunner::instance().QueueScript("CKelfAusgabeassistent", [](ui::Dialog& d) {
        // As the template has them before any click.
        EXPECT_TRUE(An(d, IDC_ASS_ISOLINIEN));
        EXPECT_TRUE(An(d, IDC_ASS_RASTER_X));
        d.GetControl<ui::Button>(IDC_ASS_KEINE_GRAFIK)->Click();
        for (const int id : {IDC_ASS_ISOFLAECHEN, IDC_ASS_ISOLINIEN, IDC_ASS_RASTER, IDC_ASS_RASTER_X,
                             IDC_ASS_RASTER_Y, IDC_ASS_RASTER_X_TEXT, IDC_ASS_RASTER_Y_EINHEIT})
            EXPECT_FALSE(An(d, id)) << id;
        d.GetControl<ui::Button>(IDC_ASS_GRAFIK2D)->Click();
        d.GetControl<ui::Button>(IDC_ASS_ISOLINIEN)->Click();
        EXPECT_TRUE(An(d, IDC_ASS_ISOFLAECHEN));
        EXPECT_TRUE(An(d, IDC_ASS_RASTER));
        EXPECT_FALSE(An(d, IDC_ASS_RASTER_X));
        EXPECT_FALSE(An(d, IDC_ASS_RASTER_Y_TEXT));
        d.GetControl<ui::Button>(IDC_ASS_RASTER)->Click();
        EXPECT_TRUE(An(d, IDC_ASS_RASTER_X));
        d.SetDlgItemText(IDC_ASS_RASTER_X, "0,5");
        d.SetDlgItemText(IDC_ASS_RASTER_Y, "2");
        d.ClickOK();
    });
    ASSERT_EQ(dlg.DoModal(), ui::IDOK);
    EXPECT_EQ(dlg.GrafikArt, 1);
    EXPECT_EQ(dlg.DarstellungsArt, 2);
    // The texts as typed; the output chapter reads them (decimal comma accepted).
    EXPECT_EQ(dlg.RasterX, "0,5");
    EXPECT_EQ(dlg.RasterY, "2");
    double x = 0.0, y = 0.0;
    ASSERT_TRUE(RasterAbstandLesen(dlg.RasterX, x) && RasterAbstandLesen(dlg.RasterY, y));
    EXPECT_DOUBLE_EQ(x, 0.5);
    EXPECT_DOUBLE_EQ(y, 2.0);
}

}  // namespace
