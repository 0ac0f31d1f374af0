// The 2D page of the preview: the graph's events reach the input machine
// through the scene, an input ends with the graph at rest and the model
// redrawn, the tool bar follows the input, the context menu exports, and the
// multi-selection deletes through the delete dialog.
#include <filesystem>

#include "chapters/system/kelf_dlg_coord.h"
#include "graphics/fang_hilfe.h"
#include "model/belastung/kelf_dlg_loeschen.h"
#include "tests/fem/mesh/test_modell.h"
#include "vorschau_fixture.h"

namespace {

using kelf::vorschau::CKelfPreviewDlg2D;
using ui::ModalRunner;
using vorschautest::Vorschau;
namespace g = kelf::grafik;

class Seite2D : public Vorschau {
protected:
    void SetUp() override {
        testmodell::Rechteck(m, 4.0, 4.0);
        Oeffne();
    }
};

TEST_F(Seite2D, AClickOnAPointPicksItThroughTheScene) {
    const std::int32_t punkt3 = 3 * 9;  // (4, 4)
    ASSERT_EQ(Am(4.0, 4.0), punkt3);
    ASSERT_TRUE(v.Klick2D(4.0, 4.0));
    EXPECT_EQ(S().Eingabe()->LetztePickId(), punkt3);
    EXPECT_EQ(S().Modus(), g::kModusKeine);
    // The background picks nothing.
    ASSERT_TRUE(v.Klick2D(2.0, 7.0));
    EXPECT_EQ(S().Eingabe()->LetztePickId(), 0);
}

TEST_F(Seite2D, APointInputRunsOnTheGraphAndEndsAtRestWithTheModelRedrawn) {
    ASSERT_TRUE(S().Befehl(kelf::vorschau::kBefehlPunkt));
    EXPECT_EQ(S().Modus(), g::kModusPunkt);
    EXPECT_EQ(S().ToolbarZustand(), 1);
    EXPECT_EQ(G().InputMode(), 1);
    EXPECT_FALSE(G().ZoomEnabled());
    EXPECT_TRUE(G().MouseTracking());
    ASSERT_NE(S().KoordinatenDialog(), nullptr);
    EXPECT_TRUE(S().KoordinatenDialog()->IsWindow());
    // While it runs only the last five items work: a second start is refused.
    EXPECT_FALSE(S().WerkzeugAktiv(kelf::vorschau::kBefehlLinie));
    EXPECT_TRUE(S().WerkzeugAktiv(kelf::vorschau::kBefehlAbbrechen));
    EXPECT_FALSE(S().Befehl(kelf::vorschau::kBefehlLinie));

    // A click near (1.5, 2.5) snaps to the 50 cm raster.
    ASSERT_TRUE(v.Klick2D(1.47, 2.46));
    ASSERT_EQ(m.Punkte.GetCount(), 5u);
    const int neu = m.FindPunkt(1.5, 2.5);
    ASSERT_GT(neu, 0);
    EXPECT_TRUE(Gezeichnet(neu * 9)) << "the new point is drawn and pickable";
    EXPECT_FALSE(Gezeichnet(1)) << "the input's own objects are gone";
    // The click's pick after the end only returned from mode 16.
    EXPECT_EQ(S().Modus(), g::kModusKeine);
    EXPECT_EQ(S().ToolbarZustand(), 0);
    EXPECT_EQ(G().InputMode(), 0);
    EXPECT_TRUE(G().ZoomEnabled());
    EXPECT_EQ(G().StatusText().find("x="), std::string::npos);
    EXPECT_EQ(G().Snap().kind, 0);
    EXPECT_EQ(S().KoordinatenDialog(), nullptr);
    ASSERT_FALSE(tips.empty());
    EXPECT_EQ(tips.back(), "\\..\\rtftip\\kelf_EingebenDlg2D.rtf");
}

TEST_F(Seite2D, ATypedPointReachesTheMachineThroughTheCoordinateDialog) {
    ASSERT_TRUE(S().Befehl(kelf::vorschau::kBefehlPunkt));
    kelf::system::CKelfDlgCoord* dlg = S().KoordinatenDialog();
    ASSERT_NE(dlg, nullptr);
    dlg->m_modus = kelf::system::CKelfDlgCoord::kGlobal;
    dlg->m_x = "1,23";
    dlg->m_y = "2,34";
    dlg->UpdateData(false);
    dlg->OnSetzen();
    // Typed points are taken as typed, not snapped to the raster.
    EXPECT_GT(m.FindPunkt(1.23, 2.34), 0);
    EXPECT_EQ(S().Modus(), g::kModusBeendet);
    // No click of the plan ended the input: the next one is a pick of its own.
    ASSERT_TRUE(v.Klick2D(4.0, 4.0));
    EXPECT_EQ(S().Modus(), g::kModusKeine);
    EXPECT_EQ(S().Eingabe()->LetztePickId(), 27);
}

// Only the click that ends an input loses its pick; an input ended by the tool bar or a key leaves the next
// click its own (the split tool selects a line with its first click after them).
TEST_F(Seite2D, TheFirstPickAfterACancelIsTheUsersOwn) {
    for (const bool eingabe : {false, true}) {
        SCOPED_TRACE(eingabe ? "input cancelled by the key" : "cancel with no input");
        if (eingabe) {
            ASSERT_TRUE(S().Befehl(kelf::vorschau::kBefehlPunkt));
            G().UserKey(vistra::kTasteEscape);
        } else {
            ASSERT_TRUE(S().Befehl(kelf::vorschau::kBefehlAbbrechen));
        }
        EXPECT_EQ(S().Modus(), g::kModusBeendet);
        ASSERT_TRUE(v.Klick2D(4.0, 4.0));
        EXPECT_EQ(S().Modus(), g::kModusKeine);
        EXPECT_EQ(S().Eingabe()->LetztePickId(), 27);
    }
}

TEST_F(Seite2D, TheCursorSnapsAndShowsItsCoordinatesWithTheRubberBand) {
    ASSERT_TRUE(S().Befehl(kelf::vorschau::kBefehlPolygon));
    G().UserMouseMove(0.74, -0.26);
    EXPECT_EQ(G().Snap().kind, CSnapHelper::kRaster);
    EXPECT_DOUBLE_EQ(G().Snap().at.x, 0.5);
    EXPECT_DOUBLE_EQ(G().Snap().at.y, -0.5);
    EXPECT_EQ(G().StatusText(), "x= 0.500000 / y= -0.500000");
    EXPECT_FALSE(G().RubberLine().has_value());
    // Within the 50 cm catch radius of a model point the point wins over the raster.
    ASSERT_TRUE(v.Klick2D(4.3, 4.2));
    ASSERT_EQ(S().Eingabe()->Puffer().size(), 1u);
    EXPECT_DOUBLE_EQ(S().Eingabe()->Puffer()[0].x, 4.0);
    G().UserMouseMove(6.1, 4.1);
    ASSERT_TRUE(G().RubberLine().has_value());
    EXPECT_DOUBLE_EQ(G().RubberLine()->first.x, 4.0);
    EXPECT_DOUBLE_EQ(G().RubberLine()->second.x, 6.0);
}

TEST_F(Seite2D, APickedCornerIsDraggedByWholeRasterPitches) {
    ASSERT_TRUE(S().Befehl(kelf::vorschau::kBefehlPunktVerschieben));
    EXPECT_EQ(m.EditModus, 1);
    ASSERT_TRUE(v.Klick2D(4.0, 4.0));
    G().UserDoubleClick();  // selects the picked corner
    ASSERT_EQ(m.PickId, 27);
    // The 50 cm raster: 0.2 m stays below half a pitch, 0.4 m in all makes one whole pitch.
    // The drag starts with the button pressed on the selected corner.
    ASSERT_TRUE(v.Klick2D(4.0, 4.0));
    G().UserDrag(0.2, 0.0);
    EXPECT_DOUBLE_EQ(m.GetPunkt(3)->X.GetValue(), 4.0);
    G().UserDrag(0.2, 0.0);
    EXPECT_DOUBLE_EQ(m.GetPunkt(3)->X.GetValue(), 4.5);
    EXPECT_DOUBLE_EQ(m.GetPunkt(3)->Y.GetValue(), 4.0);
}

TEST_F(Seite2D, ToolTipsAreCutAndTheResultStateLeavesOnlyTheSettings) {
    EXPECT_EQ(S().OnToolTipText(kelf::vorschau::kBefehlRechteck), "Rechteckplatte eingeben");
    EXPECT_EQ(S().OnToolTipText(4711), "");
    v.EnableToolbar(2);
    EXPECT_EQ(S().ToolbarZustand(), 2);
    EXPECT_TRUE(S().WerkzeugAktiv(kelf::vorschau::kBefehlEinstellungen));
    EXPECT_FALSE(S().WerkzeugAktiv(kelf::vorschau::kBefehlAbbrechen));
    EXPECT_FALSE(v.Werkzeug(kelf::vorschau::kBefehlPolygon));
    EXPECT_EQ(S().Modus(), g::kModusKeine);
}

TEST_F(Seite2D, TheContextMenuExportsTheDrawingAndSaysWhereWithoutAProgram) {
    S().cadProgramm = [] { return g::CadProgramm{}; };
    EXPECT_FALSE(v.Menue2D(11)) << "a command the menu does not offer";
    ASSERT_TRUE(v.Menue2D(g::kCadExportBefehl));
    const g::CadExportErgebnis& e = S().LetzterExport();
    ASSERT_TRUE(e.geschrieben);
    EXPECT_FALSE(e.legende) << "the system drawing has no legend";
    ASSERT_EQ(e.dateien.size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(e.dateien[0]));
    ASSERT_FALSE(Boxen().empty());
    EXPECT_NE(Boxen().back().text.find(e.ordner->path().string()), std::string::npos);
}

class Mehrfach : public Vorschau {
protected:
    // The square plate with a free line inside it, a point load on its corner 1 and a line support.
    void SetUp() override {
        testmodell::Rechteck(m, 4.0, 4.0);
        testmodell::Punkt(m, 5, 1.0, 1.0);
        testmodell::Punkt(m, 6, 3.0, 1.0);
        testmodell::Linie(m, 5, 5, 6);
        testmodell::Last(m, 1, CKelfLast::kPunktlast, "1");
        testmodell::Auflager(m, 1, CKelfAuflager::kLinienlager, "1,2");
        m.Darstellung.SchriftPunkt = 0;  // no point labels over the line
        Oeffne();
    }
    // Answers the delete dialog: checks its preset, then OK or Cancel.
    void Dialog(bool ok, kelf::belastung::LoeschAuswahl* vorgabe) {
        ModalRunner::instance().QueueScript("CKelfDlgLoeschen", [=](ui::Dialog& d) {
            if (vorgabe != nullptr) *vorgabe = static_cast<CKelfDlgLoeschen&>(d).auswahl;
            ok ? d.ClickOK() : d.ClickCancel();
        });
    }
};

TEST_F(Mehrfach, PicksOfEveryKindAreCollectedAndTheDialogIsPresetFromThem) {
    ASSERT_TRUE(S().Befehl(kelf::vorschau::kBefehlMehrfachLoeschen));
    EXPECT_EQ(S().Modus(), g::kModusMehrfachLoeschen);
    EXPECT_EQ(S().Auswahlmodus(), 16);
    EXPECT_EQ(m.EditModus, 16);
    ASSERT_TRUE(v.Klick2D(2.0, 1.0));  // the free line
    ASSERT_EQ(S().Mehrfachauswahl(), std::vector<int>{5 * 9 + 1});
    kelf::belastung::LoeschAuswahl vorgabe;
    Dialog(true, &vorgabe);
    ASSERT_TRUE(v.Klick2D(2.0, 9.0));  // the background
    // Only the kind really picked, and "Nein": what belongs to it stays unless the engineer says so.
    EXPECT_EQ(vorgabe.linien, 1);
    EXPECT_EQ(vorgabe.punkte, 0);
    EXPECT_EQ(vorgabe.mitZugeordneten, 1);
    EXPECT_EQ(m.GetLinie(5), nullptr);
    EXPECT_NE(m.GetPunkt(5), nullptr);
    EXPECT_EQ(m.Linien.GetCount(), 4u);
    EXPECT_EQ(S().Modus(), g::kModusKeine);
    EXPECT_EQ(S().Auswahlmodus(), 0);
    EXPECT_TRUE(S().Mehrfachauswahl().empty());
    EXPECT_EQ(G().InputMode(), 0);
    EXPECT_FALSE(Gezeichnet(5 * 9 + 1));
}

TEST_F(Mehrfach, CancelOrARefusedDeleteLeavesTheModelWhole) {
    const auto zaehle = [this] {
        return std::vector<std::size_t>{m.Punkte.GetCount(), m.Linien.GetCount(), m.Regionen.GetCount(),
                                        m.Lasten.GetCount(), m.Auflager.GetCount()};
    };
    const auto vorher = zaehle();
    ASSERT_TRUE(S().Befehl(kelf::vorschau::kBefehlMehrfachLoeschen));
    ASSERT_TRUE(v.Klick2D(2.0, 1.0));
    Dialog(false, nullptr);
    ASSERT_TRUE(v.Klick2D(2.0, 9.0));
    EXPECT_EQ(zaehle(), vorher);
    EXPECT_EQ(S().Modus(), g::kModusKeine);

    // "Nein" on a plate line that the plate still uses: refused whole, with its message.
    ASSERT_TRUE(S().Befehl(kelf::vorschau::kBefehlMehrfachLoeschen));
    ASSERT_TRUE(v.Klick2D(2.0, 1.0));
    ASSERT_TRUE(v.Klick2D(2.0, 4.0));  // line 3 of the plate
    ASSERT_EQ(S().Mehrfachauswahl().size(), 2u);
    Dialog(true, nullptr);
    ASSERT_TRUE(v.Klick2D(2.0, 9.0));
    EXPECT_EQ(zaehle(), vorher);
    ASSERT_FALSE(Boxen().empty());
}

TEST_F(Mehrfach, AMultiSelectionCancelsARunningInputFirst) {
    ASSERT_TRUE(S().Befehl(kelf::vorschau::kBefehlPolygon));
    ASSERT_TRUE(v.Klick2D(6.0, 0.0));
    ASSERT_EQ(S().Eingabe()->Puffer().size(), 1u);
    // The delete items stay usable while an input runs; starting one drops the input.
    S().EnableToolbar(0);
    ASSERT_TRUE(S().Befehl(kelf::vorschau::kBefehlMehrfachLoeschen));
    EXPECT_EQ(S().Modus(), g::kModusMehrfachLoeschen);
    EXPECT_TRUE(S().Eingabe()->Puffer().empty());
    EXPECT_EQ(S().KoordinatenDialog(), nullptr);
    // The main dialog's change to the results chapter ends it without deleting.
    v.BeendeMehrfachauswahl();
    EXPECT_EQ(S().Modus(), g::kModusKeine);
    EXPECT_EQ(m.Linien.GetCount(), 5u);
}

}  // namespace
