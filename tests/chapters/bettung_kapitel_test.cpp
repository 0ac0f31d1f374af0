// The bedding chapter driven headless: the value sets grid with its refusals,
// the switch of the tension-spring exclusion, per-set soil layers, and the
// soil-stiffness dialog.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chapters/bettung/boden_liste.h"
#include "chapters/bettung/kelf_dlg_bettung.h"
#include "chapters/bettung/kelf_steife_bettung.h"
#include "dialogs/kapitel_register.h"
#include "foundation/grid/grid_test_driver.h"
#include "model/editing/auflager_bearbeitung.h"
#include "model/kelf_data.h"
#include "platform/ui/controls.h"
#include "platform/ui/message_service.h"
#include "platform/ui/modal_runner.h"
#include "tests/fem/calc/beispiel_modell.h"

namespace {

using namespace kelf::bettung;
using G = CKelfDlgBettungGrid;
using S = CKelfSteifeBettungGrid;

// Searches the messages recorded since the last clear, not just the newest one. A test that
// expects the same text twice must clear the service in between, or the earlier message would
// satisfy the second check.
bool Gemeldet(const std::string& teil) {
    for (const ui::MessageRecord& r : ui::MessageService::instance().records())
        if (r.text.find(teil) != std::string::npos) return true;
    return false;
}

// Holds the model and the chapter dialog working on it. The message and modal scripts are declared
// before the dialog, so they are constructed first and destroyed last, and no message box or modal
// dialog runs without them while the dialog lives.
class Kapitel : public ::testing::Test {
protected:
    // Fills the model itself, so a test that needs stored sets before the chapter loads cannot use
    // it and repeats these steps. The model is handed over before the window is created, and the
    // chapter is loaded last. A failed ASSERT here leaves only this helper, not the test calling
    // it.
    void Oeffnen() {
        testmodell::ZweiFelder(d);
        dlg.SetData(&d);
        ASSERT_TRUE(dlg.Create(nullptr));
        dlg.ShowWindow(true);
        dlg.LoadChapter(kTabBettung);
    }
    G& Gr() { return dlg.Grid(); }
    void Tippe(int row, int col, const std::string& text) {
        ASSERT_TRUE(gridtest::EditCell(Gr(), row, col, text));
    }
    bool ZugfedernAktiv() { return dlg.GetDlgItem(CKelfDlgBettung::IDC_ZUGFEDERN)->IsWindowEnabled(); }
    // A set with soil layers (depth m, soil index) and ks.
    static CBettungsWerte MitBoden(const std::string& platten, std::vector<std::pair<double, int>> schichten,
                                   double ks) {
        CBettungsWerte w;
        w.RegionsListe = platten;
        w.Bsteife = 1;
        w.Bettungsziffer = ks;
        // Slots without a layer keep -1 as stiffness; only the slots filled below get a real
        // value. The caller must not pass more layers than these arrays hold.
        w.Steifeziffer.fill(-1.0);
        for (std::size_t i = 0; i < schichten.size(); ++i) {
            w.Tiefe[i] = schichten[i].first;
            w.BodenID[i] = schichten[i].second;
            // The layer gets the middle of its soil's stiffness range, e.g. 225000 for soil index
            // 16.
            w.Steifeziffer[i] = GetEsMittelwert(schichten[i].second);
        }
        w.ErsatzBreite = 5.0;
        w.ErsatzLaenge = 10.0;
        return w;
    }

    ui::ScopedScriptedMessages meldungen;
    ui::ScopedModalScripts skripte;
    CKelfData d;
    CKelfDlgBettung dlg;
};

TEST_F(Kapitel, WithoutBeddingOneEmptyRowAndTheSwitchDisabled) {
    Oeffnen();
    // The header is row 0 and counts too: header plus one empty entry row gives 2.
    ASSERT_EQ(Gr().GetRowCount(), 2);
    EXPECT_EQ(Gr().GetCellInt(1, G::kNummer), 1);
    EXPECT_EQ(Gr().GetItemText(1, G::kBoden), "inaktiv");
    EXPECT_FALSE(ZugfedernAktiv());
    // "Boden" of a row without "Es->ks" does nothing.
    gridtest::ClickCellButton(Gr(), 1, G::kBoden);
    EXPECT_TRUE(ui::ModalRunner::instance().Records().empty());
}

TEST_F(Kapitel, FirstSetSwitchesTheBeddingOnAndKsNotAboveZeroIsRefused) {
    Oeffnen();
    // ks 0 for the first set: a message, no set and no bedding.
    Tippe(1, G::kKs, "0");
    Tippe(1, G::kListe, "1,2");
    EXPECT_TRUE(Gemeldet("ks > 0.0"));
    EXPECT_TRUE(d.Bettung.Werte.empty());
    EXPECT_EQ(d.Bettung.BettungsID, 0);

    ui::MessageService::instance().clear();
    Tippe(1, G::kListe, "1,2");  // no ks yet: waits without a message
    EXPECT_TRUE(d.Bettung.Werte.empty());
    EXPECT_TRUE(ui::MessageService::instance().records().empty());
    // The second of the two cells completes the row, so the set is stored only now, with the list
    // typed before it.
    Tippe(1, G::kKs, "20000");
    ASSERT_EQ(d.Bettung.Werte.size(), 1u);
    EXPECT_EQ(d.Bettung.Werte[0].Nummer, 1);
    EXPECT_EQ(d.Bettung.Werte[0].RegionsListe, "1,2");
    EXPECT_DOUBLE_EQ(d.Bettung.Werte[0].Bettungsziffer.GetValue(), 20000.0);
    // 0 means no bedding, 1 bedding; the switch for the tension springs turns 1 into 2, as the
    // next test shows.
    EXPECT_EQ(d.Bettung.BettungsID, 1);
    EXPECT_TRUE(ZugfedernAktiv());
    EXPECT_EQ(Gr().GetItemText(1, G::kKs), "20000.00 [kN/m³]");

    // ks 0 or a negative ks for the existing set changes nothing.
    for (const char* schlecht : {"0", "-100"}) {
        // Cleared in each round, so the message found below belongs to this value and not to the
        // one before.
        ui::MessageService::instance().clear();
        Tippe(1, G::kKs, schlecht);
        EXPECT_TRUE(Gemeldet("ks > 0.0")) << schlecht;
        EXPECT_DOUBLE_EQ(d.Bettung.Werte[0].Bettungsziffer.GetValue(), 20000.0);
    }
    // A second set is numbered on; a hole-free plate that does not exist is refused.
    Tippe(2, G::kKs, "30000");
    Tippe(2, G::kListe, "7");
    EXPECT_TRUE(Gemeldet("Platte 7"));
    // Both cells are typed again, so the check does not depend on what the refused row kept.
    Tippe(2, G::kKs, "30000");
    Tippe(2, G::kListe, "2");
    ASSERT_EQ(d.Bettung.Werte.size(), 2u);
    EXPECT_EQ(d.Bettung.Werte[1].Nummer, 2);
}

TEST_F(Kapitel, TensionSpringSwitchAndDeletingTheLastSet) {
    testmodell::ZweiFelder(d);
    CBettungsWerte w;
    w.RegionsListe = "1";
    w.Bettungsziffer = 10000.0;
    // The set must be in the model before the chapter loads, so that the switch starts enabled and
    // can be clicked.
    ASSERT_TRUE(kelf::SpeichereBettungsWerte(d, 1, w).ok);
    dlg.SetData(&d);
    ASSERT_TRUE(dlg.Create(nullptr));
    dlg.ShowWindow(true);
    dlg.LoadChapter(kTabBettung);
    ASSERT_TRUE(ZugfedernAktiv());
    dlg.GetControl<ui::Button>(CKelfDlgBettung::IDC_ZUGFEDERN)->Click();
    EXPECT_EQ(d.Bettung.BettungsID, 2);
    dlg.GetControl<ui::Button>(CKelfDlgBettung::IDC_STR_GEO)->Click();
    EXPECT_EQ(d.Bettung.m_id_GZ2, 1);

    // Deleting the only set starts from BettungsID 2 here, so the return to 0 also shows that the
    // tension-spring choice goes with it.
    gridtest::ChooseContextCommand(Gr(), 1, G::kNummer, G::kBefehlLoeschen);
    EXPECT_TRUE(d.Bettung.Werte.empty());
    EXPECT_EQ(d.Bettung.BettungsID, 0);
    EXPECT_EQ(dlg.IsDlgButtonChecked(CKelfDlgBettung::IDC_ZUGFEDERN), 0);
    EXPECT_FALSE(ZugfedernAktiv());
}

// Each set keeps its own layers: the dialog opens with the row's set, and what it returns
// goes to that set alone.
TEST_F(Kapitel, SoilLayersBelongToTheirOwnSet) {
    testmodell::ZweiFelder(d);
    ASSERT_TRUE(kelf::SpeichereBettungsWerte(d, 1, MitBoden("1", {{2.0, 11}, {6.0, 8}}, 15000.0)).ok);
    ASSERT_TRUE(kelf::SpeichereBettungsWerte(d, 2, MitBoden("2", {{4.0, 16}}, 40000.0)).ok);
    dlg.SetData(&d);
    ASSERT_TRUE(dlg.Create(nullptr));
    dlg.ShowWindow(true);
    dlg.LoadChapter(kTabBettung);
    std::vector<double> tiefen;
    // Queued before the click, because the dialog opens and ends within the click on the cell
    // button. The depths are copied out to a local since the dialog is not at hand afterwards.
    ui::ModalRunner::instance().QueueScript("CKelfSteifeBettung", [&](ui::Dialog& dd) {
        auto& s = dynamic_cast<CKelfSteifeBettung&>(dd);
        tiefen.assign(s.Tiefe.begin(), s.Tiefe.begin() + 2);
        EXPECT_EQ(s.GetDlgItemText(CKelfSteifeBettung::IDC_BREITE), "5.00");
        // Layer 1 becomes dense sand.
        EXPECT_TRUE(gridtest::CloseComboWithItem(s.Grid(), 1, S::kBoden, 13));
        dd.ClickOK();
    });
    gridtest::ClickCellButton(Gr(), 2, G::kBoden);
    // One layer down to 4 m and an empty second slot: these are the values of set 2. Set 1 would
    // have given 2 and 6.
    EXPECT_EQ(tiefen, (std::vector<double>{4.0, 0.0}));
    const CBettungsWerte& eins = d.Bettung.Werte[0];
    const CBettungsWerte& zwei = d.Bettung.Werte[1];
    EXPECT_EQ(zwei.BodenID[0], 13);
    EXPECT_DOUBLE_EQ(zwei.Steifeziffer[0], 120000.0);
    EXPECT_EQ(zwei.BodenName, "Sand, mitteldicht, rund");
    EXPECT_NE(zwei.Bettungsziffer.GetValue(), 40000.0);  // worked out from the new layer
    EXPECT_GT(zwei.Bettungsziffer.GetValue(), 0.0);
    // Set 1 untouched.
    EXPECT_EQ(eins.BodenID[0], 11);
    EXPECT_EQ(eins.BodenID[1], 8);
    EXPECT_DOUBLE_EQ(eins.Tiefe[1], 6.0);
    EXPECT_DOUBLE_EQ(eins.Bettungsziffer.GetValue(), 15000.0);
}

TEST(Boden, MiddleOfTheRange) {
    const struct {
        int index;
        double es;
    } faelle[] = {{0, 700.0}, {1, 1750.0}, {9, 28000.0}, {12, 75000.0}, {16, 225000.0}};
    // The index is printed on failure, as all cases share this one line.
    for (const auto& f : faelle) EXPECT_DOUBLE_EQ(GetEsMittelwert(f.index), f.es) << f.index;
    EXPECT_EQ(BodenAus(12).name, "Sand, locker, eckig");
}

TEST(BodenSchichten, DepthsOutOfOrderAreRefusedByTheModel) {
    CKelfData d;
    testmodell::ZweiFelder(d);
    ui::ScopedScriptedMessages meldungen;
    CBettungsWerte w;
    w.RegionsListe = "1";
    w.Bsteife = 1;
    w.Bettungsziffer = 10000.0;
    w.Steifeziffer.fill(-1.0);
    w.Tiefe[0] = 2.0;
    // Depths are measured from the top and are not thicknesses: 1.5 after 2.0 would end layer 2
    // above the end of layer 1.
    w.Tiefe[1] = 1.5;
    // Plate, ks and both stiffnesses are valid, so the order of the depths is the only thing left
    // to refuse.
    w.Steifeziffer[0] = w.Steifeziffer[1] = 5000.0;
    const kelf::EditErgebnis e = kelf::SpeichereBettungsWerte(d, 1, w);
    EXPECT_FALSE(e.ok);
    // The model hands the refusal to the grid, which shows it; it shows nothing itself.
    EXPECT_NE(e.meldung.find("vorherige Schichttiefe"), std::string::npos) << e.meldung;
    EXPECT_FALSE(Gemeldet("vorherige Schichttiefe"));
    EXPECT_TRUE(d.Bettung.Werte.empty());
}

// The soil dialog alone, without a model or the chapter. Tests write its fields before Oeffnen,
// which fills the grid from them.
class Steife : public ::testing::Test {
protected:
    void Oeffnen() {
        ASSERT_TRUE(dlg.Create(nullptr));
        dlg.ShowWindow(true);
        dlg.OnInitDialog();
    }
    S& Gr() { return dlg.Grid(); }
    ui::ScopedScriptedMessages meldungen;
    CKelfSteifeBettung dlg;
};

TEST_F(Steife, EmptyProfileOpensWithPeatAndASoilSetsItsMiddleValue) {
    Oeffnen();
    EXPECT_EQ(Gr().GetItemText(1, S::kTiefe), "10.00 [m]");
    EXPECT_EQ(Gr().GetCellComboIndex(1, S::kBoden), 0);
    EXPECT_EQ(Gr().GetItemText(1, S::kEs), "700.00 [kN/m²]");
    // Header, the one default layer and an empty entry row.
    EXPECT_EQ(Gr().GetRowCount(), 3);
    ASSERT_TRUE(gridtest::CloseComboWithItem(Gr(), 1, S::kBoden, 12));
    EXPECT_EQ(Gr().GetItemText(1, S::kEs), "75000.00 [kN/m²]");
    EXPECT_EQ(dlg.BodenName, "Sand, locker, eckig");
}

TEST_F(Steife, DepthsMustGrowAndTinyDepthsAreNoLayer) {
    // One layer down to 2 m, so row 2 is the entry row for the next layer.
    dlg.Tiefe[0] = 2.0;
    dlg.Es[0] = 5000.0;
    Oeffnen();
    ASSERT_TRUE(gridtest::EditCell(Gr(), 2, S::kTiefe, "1,5"));
    EXPECT_TRUE(Gemeldet("Aktuelle Schichttiefe < vorherige Schichttiefe."));
    EXPECT_DOUBLE_EQ(dlg.Tiefe[1], 0.0);
    // 0.0005 m counts as no entry, so the depth stays 0. The message of the step before is still
    // recorded, so only the depth is checked here.
    ASSERT_TRUE(gridtest::EditCell(Gr(), 2, S::kTiefe, "0.0005"));
    EXPECT_DOUBLE_EQ(dlg.Tiefe[1], 0.0);
    ui::MessageService::instance().clear();
    ASSERT_TRUE(gridtest::EditCell(Gr(), 2, S::kTiefe, "-1"));
    EXPECT_TRUE(Gemeldet("Bitte Schichttiefe > 0.0 eingeben."));
    ASSERT_TRUE(gridtest::EditCell(Gr(), 2, S::kTiefe, "4"));
    EXPECT_DOUBLE_EQ(dlg.Tiefe[1], 4.0);
    // Layer 1 may not go below layer 2 either.
    ui::MessageService::instance().clear();
    // The neighbour on both sides limits a depth: layer 2 ends at 4 m, so 5 for layer 1 is refused
    // and its 2 m stay.
    ASSERT_TRUE(gridtest::EditCell(Gr(), 1, S::kTiefe, "5"));
    EXPECT_TRUE(Gemeldet("vorherige Schichttiefe"));
    EXPECT_DOUBLE_EQ(dlg.Tiefe[0], 2.0);
}

TEST_F(Steife, CalculateNamesMixedSoilAndRefusesAMissingRectangle) {
    dlg.Tiefe = {2.0, 5.0};
    // Two layers of different stiffness: this is what replaces the name "Schluff" by "Mischboden"
    // on a successful OK.
    dlg.Es = {5000.0, 60000.0};
    dlg.BodenName = "Schluff";
    dlg.Breite = "5,00";
    dlg.Laenge = "0";
    Oeffnen();
    // The length 0 keeps the dialog open, so the same dialog can be corrected and confirmed again
    // below.
    dlg.ClickOK();
    EXPECT_TRUE(Gemeldet("Parameter <= 0.0 nicht zulässig. Bitte ändern"));
    EXPECT_FALSE(dlg.IsEnded());
    dlg.GetControl<ui::Edit>(CKelfSteifeBettung::IDC_LAENGE)->TypeText("10");
    dlg.ClickOK();
    EXPECT_TRUE(dlg.IsEnded());
    EXPECT_EQ(dlg.BodenName, "Mischboden");
}

TEST_F(Steife, DeletingALayerMovesTheOthersUp) {
    dlg.Tiefe = {1.0, 2.0, 3.0};
    dlg.Es = {1000.0, 2000.0, 3000.0};
    dlg.BodenID = {1, 2, 3};
    Oeffnen();
    // Row 2 is layer 2. Depth, stiffness and soil index must move up together, or layer 3 would
    // end up with the soil of another: depths 1, 2, 3 become 1, 3, 0.
    gridtest::ChooseContextCommand(Gr(), 2, S::kNr, S::kBefehlLoeschen);
    EXPECT_DOUBLE_EQ(dlg.Tiefe[0], 1.0);
    EXPECT_DOUBLE_EQ(dlg.Tiefe[1], 3.0);
    EXPECT_DOUBLE_EQ(dlg.Es[1], 3000.0);
    EXPECT_EQ(dlg.BodenID[1], 3);
    EXPECT_DOUBLE_EQ(dlg.Tiefe[2], 0.0);
    // Header, the two layers left and the entry row.
    EXPECT_EQ(Gr().GetRowCount(), 4);
}

}  // namespace
