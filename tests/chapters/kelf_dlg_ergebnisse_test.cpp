// The results chapter driven headless: its trees, the bedding items, the
// factor, the read-out with output points, the section-line grid and the beam
// design launch.
#include "chapters/ergebnisse/kelf_dlg_ergebnisse.h"

#include <gtest/gtest.h>

#include <numbers>

#include "chapters/belastung/grundbewehrung.h"
#include "chapters/ergebnisse/schnittlinien.h"
#include "foundation/controls/tree_path.h"
#include "foundation/grid/grid_test_driver.h"
#include "model/kelf_data.h"
#include "platform/ui/controls.h"
#include "platform/ui/message_service.h"
#include "platform/ui/modal_runner.h"
#include "tests/graphics/ergebnis_fixture.h"

namespace {

using namespace kelf::ergebnisse;

// Stands in for the subsystems around the results chapter. Each overridden call except the beam
// selection leaves a short text in `aufrufe`, so a test can compare both the calls and their
// order; the beam selection returns whatever the test put into `auswahl`.
struct Umgebung : IErgebnisUmgebung {
    std::vector<std::string> aufrufe;
    int auswahl = -1;
    void Neuzeichnen(CKelfData&) override { aufrufe.push_back("neu"); }
    void SetEingabeModus(int m) override { aufrufe.push_back("modus " + std::to_string(m)); }
    void BeginSchnittlinieEingabe() override { aufrufe.push_back("schnitt"); }
    void ToolTips(bool an, int) override { aufrufe.push_back(an ? "tips an" : "tips aus"); }
    int BalkenAuswahl(CKelfData&) override { return auswahl; }
    void BalkenBemessung(CKelfData&, int index) override {
        aufrufe.push_back("balken " + std::to_string(index));
    }
};

// Fixture with a 4 m by 4 m slab, two load cases, one real collective and a result field whose
// values can be worked out by hand. A test adjusts the model, opens the page, picks a result type
// and a case by their tree paths, and then checks the model, the page's state and the calls
// recorded by the environment.
class ErgebnisKapitel : public ::testing::Test {
protected:
    void SetUp() override {
        ergebnis_test::Netz(m, 4.0, 4.0, 4, 4);
        m.AnzahlLastfaelle = 2;
        m.Kollektive = {{"", "Extremum", 0}, {"", "GZT", 1}};
        // Needs the node count, so the mesh has to be built first.
        m.Ergebnis.Alloc(m.maxNode, 2, 2, CKelfData::kErgebnisKomponenten);
        // Every value is component + case + 0.01·x − 0.02·y, so a number read in a test shows
        // which component, case and node it came from. Case 3 is the first collective and case 4
        // the extremum of the collectives.
        for (int c = 0; c < 25; ++c)
            for (int fall = 0; fall < 5; ++fall)
                ergebnis_test::Setze(
                    m, c, [c, fall](double x, double y) { return c + fall + 0.01 * x - 0.02 * y; }, fall);
    }
    // Kept apart from SetUp because the trees are built from the model: a test that clears the
    // combinations or adds bedding has to do so before this call.
    void Oeffnen() {
        dlg.SetData(&m);
        dlg.SetUmgebung(&u);
        ASSERT_TRUE(dlg.Create(nullptr));
        dlg.ShowWindow(true);  // a page is shown by its tab
    }
    // Selects by path and not by a stored handle, because choosing a case can change the items of
    // the type tree. A path that is not found fails the test, but ASSERT_TRUE leaves only this
    // helper, so the test itself goes on.
    void Waehle(ui::TreeCtrl& baum, const std::string& pfad) {
        ui::HTREEITEM item = 0;
        ASSERT_TRUE(FindTreeItemByPath(item, 0, pfad, &baum, false)) << pfad;
        baum.SelectItem(item);
    }
    // Returns the full paths of the items without children, in the order in which they are
    // collected; folders are skipped.
    std::vector<std::string> Blaetter(ui::TreeCtrl& baum) {
        std::vector<ui::HTREEITEM> items;
        CollectTreeItems(0, &baum, items, true);
        std::vector<std::string> pfade;
        for (const ui::HTREEITEM i : items) {
            if (baum.ItemHasChildren(i)) continue;
            std::string p;
            GetTreeItemPath(p, i, &baum);
            pfade.push_back(p);
        }
        return pfade;
    }

    ui::ScopedScriptedMessages boxen;
    CKelfData m;
    Umgebung u;
    // Declared last and therefore destroyed first, while the model and the environment, which it
    // was given by pointer, still exist.
    CKelfDlgErgebnisse dlg;
};

TEST_F(ErgebnisKapitel, TreesSetTypeAndCaseAndTheFactor) {
    Oeffnen();
    EXPECT_EQ(Blaetter(dlg.FallBaum()),
              (std::vector<std::string>{"Lastfälle \\Extremum", "Lastfälle \\Lastfall [1]",
                                        "Lastfälle \\Lastfall [2]", "Lastkollektive \\Extremum",
                                        "Lastkollektive \\LK [1],GZT"}));
    Waehle(dlg.TypBaum(), "Schnittgrößen\\Moment mxy [kNm/m]");
    EXPECT_EQ(m.ErgebnisKomponente, 3);
    Waehle(dlg.FallBaum(), "Lastkollektive \\LK [1],GZT");
    EXPECT_EQ(m.ErgebnisFall, 3);
    Waehle(dlg.FallBaum(), "Lastkollektive \\Extremum");
    EXPECT_EQ(m.ErgebnisFall, 4);
    // Values 3 + 4 + 0.01 x − 0.02 y: range 0.12 over a diagonal of 5.657 m.
    EXPECT_NEAR(dlg.Zustand().faktor, 0.2 * std::sqrt(32.0) / 0.12, 1e-9);
    EXPECT_EQ(dlg.GetDlgItemText(IDC_ERG_FAKTOR), "9.43");
    // Both slider checks fit a logarithmic scale with ten positions per decade: 50 +
    // 10·log10(9.43) is 59.7, cut to 59, and 50 + 10·log10(100) is 70.
    EXPECT_EQ(dlg.GetControl<ui::SliderCtrl>(IDC_ERG_FAKTORSPUR)->GetPos(), 59);
    ASSERT_EQ(dlg.Zustand().knotenwerte.size(), 25u);
    EXPECT_NEAR(dlg.Zustand().knotenwerte[4], 7.04, 1e-12);  // node (4, 0)
    // The track bar: position 70 is factor 100.
    dlg.GetControl<ui::SliderCtrl>(IDC_ERG_FAKTORSPUR)->SlideTo(70);
    EXPECT_EQ(dlg.GetDlgItemText(IDC_ERG_FAKTOR), "100.00");
    // It scales the 3D drawing: the model's multiplier of the automatic factor.
    EXPECT_NEAR(m.Verformungsfaktor3D, 100.0 / (0.2 * std::sqrt(32.0) / 0.12), 1e-9);

    // Rebuilt when shown again: the choice stays, the factor with it.
    dlg.LoadChapter(6);
    EXPECT_EQ(m.ErgebnisKomponente, 3);
    EXPECT_EQ(m.ErgebnisFall, 4);
    // The factor set by hand survives the rebuild; the automatic one would read 9.43 again.
    EXPECT_EQ(dlg.GetDlgItemText(IDC_ERG_FAKTOR), "100.00");
}

TEST_F(ErgebnisKapitel, WithoutCombinationsOnlyLoadCases) {
    m.Kollektive.clear();
    // The result field is allocated again without collectives, so that its layout matches the
    // emptied list before the trees are built.
    m.Ergebnis.Alloc(m.maxNode, 2, 0, CKelfData::kErgebnisKomponenten);
    Oeffnen();
    // rfind with start position 0 matches only at the beginning, so this is a prefix test.
    for (const std::string& p : Blaetter(dlg.FallBaum())) EXPECT_EQ(p.rfind("Lastfälle \\", 0), 0u) << p;
}

TEST_F(ErgebnisKapitel, BeddingItemsFollowTheCase) {
    m.Bettung.BettungsID = 1;
    // The bedding has a result field of its own, separate from the slab's, and it must exist
    // before the page is opened.
    m.BettungsErgebnis.Feld.Alloc(m.maxNode, 2, 2, 4);
    Oeffnen();
    Waehle(dlg.TypBaum(), "Schnittgrößen\\Moment mxx [kNm/m]");
    Waehle(dlg.FallBaum(), "Lastfälle \\Extremum");
    // Reads the tree anew at each call, since the bedding items are replaced when the case
    // changes.
    const auto bettung = [&] {
        std::vector<std::string> b;
        for (const std::string& p : Blaetter(dlg.TypBaum()))
            if (p.rfind("Bettung\\", 0) == 0) b.push_back(p);
        return b;
    };
    EXPECT_EQ(bettung(), (std::vector<std::string>{"Bettung\\Bodenspannung max.[kN/m²]",
                                                   "Bettung\\Bodenspannung min.[kN/m²]"}));
    Waehle(dlg.TypBaum(), "Bettung\\Bodenspannung min.[kN/m²]");
    EXPECT_EQ(m.ErgebnisKomponente, 37);
    EXPECT_EQ(dlg.Zustand().bettungsArt, 1);
    // An extremum offers a maximum and a minimum, a single load case just one value. The component
    // stays 37, `bettungsArt` falls from 1 to 0, and the selection moves from the minimum to the
    // one remaining item.
    Waehle(dlg.FallBaum(), "Lastfälle \\Lastfall [1]");
    EXPECT_EQ(bettung(), std::vector<std::string>{"Bettung\\Bodenspannung [kN/m²]"});
    EXPECT_EQ(m.ErgebnisKomponente, 37);
    EXPECT_EQ(dlg.Zustand().bettungsArt, 0);
    std::string pfad;
    GetTreeItemPath(pfad, dlg.TypBaum().GetSelectedItem(), &dlg.TypBaum());
    EXPECT_EQ(pfad, "Bettung\\Bodenspannung [kN/m²]");
}

TEST_F(ErgebnisKapitel, ReadOutAndOutputPoints) {
    Oeffnen();
    Waehle(dlg.TypBaum(), "Auflager\\Auflagerkräfte\\Kraft Az [kN]");
    Waehle(dlg.FallBaum(), "Lastfälle \\Lastfall [1]");
    dlg.ShowWerteAtCursor(1.0, 0.0);  // node 1
    // Component and case index add up to 8, and node 1 at (1, 0) adds 0.01·1.
    EXPECT_NE(dlg.GetDlgItemText(IDC_ERG_ABLESUNG).find("Az\t= 8.01\t[kN]"), std::string::npos);
    // Outside the 4 m slab there is no node to read, so the previous read-out is cleared.
    dlg.ShowWerteAtCursor(9.0, 9.0);
    EXPECT_EQ(dlg.GetDlgItemText(IDC_ERG_ABLESUNG), "");

    // The button switches the picking of output points on and off, and its caption names the next
    // action. While it is on, each read-out also appends the node number to the list.
    dlg.GetControl<ui::Button>(IDC_ERG_AUSGABEPUNKTE)->Click();
    EXPECT_EQ(dlg.GetDlgItemText(IDC_ERG_AUSGABEPUNKTE), "beenden");
    dlg.ShowWerteAtCursor(1.0, 0.0);
    dlg.ShowWerteAtCursor(1.0, 0.0);
    // Picking the same node twice enters it twice; duplicates are kept.
    EXPECT_EQ(m.ListeAusKnoten, "1,1");
    dlg.SetDlgItemText(IDC_ERG_LISTE, "1,,,5,");
    dlg.OnListeKillFocus();
    // Leaving the field tidies the typed list: the run of three commas shrinks to two and the
    // trailing comma goes, so one empty entry remains between 1 and 5.
    EXPECT_EQ(m.ListeAusKnoten, "1,,5");
    dlg.GetControl<ui::Button>(IDC_ERG_AUSGABEPUNKTE)->Click();
    EXPECT_EQ(dlg.GetDlgItemText(IDC_ERG_AUSGABEPUNKTE), "Ausgabepunkte wählen");
}

TEST_F(ErgebnisKapitel, SectionLineGridShowsOneLineAtATime) {
    Oeffnen();
    Waehle(dlg.TypBaum(), "Schnittgrößen\\Moment mxx [kNm/m]");
    Waehle(dlg.FallBaum(), "Lastfälle \\Lastfall [1]");
    auto& g = dlg.Grid();
    // Below the header there is one row per section line and then the input row, so n lines give n
    // + 2 rows. Columns 2 to 5 hold x and y of the start and of the end, column 6 the "zeigen"
    // check.
    ASSERT_EQ(g.GetRowCount(), 2);  // header and input row

    // "zeigen" on the empty input row: cleared again, nothing made.
    g.SetCellCheck(1, 6, 1);
    g.OnCellCheckChanged(1, 6);
    EXPECT_EQ(g.GetCellCheck(1, 6), 0);
    EXPECT_TRUE(m.Schnittlinien.IsEmpty());

    // Coordinates typed into the input row, then "zeigen": a new line, shown.
    g.SetCellDouble(1, 2, 0.0);
    g.SetCellDouble(1, 3, 1.0);
    g.SetCellDouble(1, 4, 4.0);
    g.SetCellDouble(1, 5, 1.0);
    g.SetCellCheck(1, 6, 1);
    g.OnCellCheckChanged(1, 6);
    ASSERT_EQ(m.Schnittlinien.GetCount(), 1u);
    // The shown line is counted from 1, like its grid row; 0 means that none is shown.
    EXPECT_EQ(m.SchnittlinieAnsicht, 1);
    EXPECT_EQ(g.GetCellCheck(1, 6), 1);
    EXPECT_EQ(g.GetRowCount(), 3);
    ASSERT_TRUE(AddSchnittlinie(m, 2.0, 0.0, 2.0, 4.0, 0).ok);
    // The second line went straight into the model, so the grid has to be reloaded before row 2
    // stands for it.
    g.ExchangeModel(false);

    // Switching to line 2 clears the check of line 1.
    g.SetCellCheck(2, 6, 1);
    g.OnCellCheckChanged(2, 6);
    EXPECT_EQ(m.SchnittlinieAnsicht, 2);
    EXPECT_EQ(g.GetCellCheck(1, 6), 0);

    // While a diagram is shown, graphic entry is refused.
    g.OnCellButtonClicked(1, 1);
    ASSERT_EQ(ui::MessageService::instance().records().size(), 1u);
    EXPECT_EQ(ui::MessageService::instance().records()[0].text,
              "Bitte zuerst Schnittdarstellung ausschalten.");

    // Editing line 1 outside the slab: refused, the row shows its old coordinates again.
    g.SetCellDouble(1, 3, 9.0);
    // Both y values are changed before the handler runs, so the whole line lies at y = 9, beyond
    // the slab's edge at 4.
    g.SetCellDouble(1, 5, 9.0);
    g.OnCellEdited(1, 3, GRIDCELL_DOUBLE);
    EXPECT_DOUBLE_EQ(g.GetCellDouble(1, 3), 1.0);

    // Deleting the shown line ends the showing.
    g.OnContextMenuCommand(2, 0, 1);
    EXPECT_EQ(m.Schnittlinien.GetCount(), 1u);
    EXPECT_EQ(m.SchnittlinieAnsicht, 0);
    EXPECT_EQ(g.GetRowCount(), 3);
}

TEST_F(ErgebnisKapitel, BeamDesignLaunch) {
    Oeffnen();
    // Without beam results the click ends in a message, and the environment is not called.
    dlg.GetControl<ui::Button>(IDC_ERG_BALKEN)->Click();
    ASSERT_EQ(ui::MessageService::instance().records().size(), 1u);
    EXPECT_EQ(ui::MessageService::instance().records()[0].text, "Keine Balken vorhanden.");

    CKelfBalkenErgebnis b;
    b.LinienNummer = 5;
    m.BalkenErgebnisse = {b, b};
    m.BalkenErgebnisse[0].LinienNummer = 3;
    u.auswahl = 1;
    dlg.GetControl<ui::Button>(IDC_ERG_BALKEN)->Click();
    // This answer starts no design but switches the input mode to 15, so that the beam is chosen
    // by its line.
    u.auswahl = -2;
    dlg.GetControl<ui::Button>(IDC_ERG_BALKEN)->Click();
    dlg.OpenBalkenBemessung(3);
    dlg.OpenBalkenBemessung(7);
    EXPECT_EQ(u.aufrufe, (std::vector<std::string>{"balken 1", "modus 15", "balken 0"}));
    ASSERT_EQ(ui::MessageService::instance().records().size(), 2u);
    EXPECT_EQ(ui::MessageService::instance().records()[1].text,
              "Der Linie 7 wurde kein Balkenquerschnitt zugewiesen.\nBitte andere Liniennummer wählen.");
}

// The button opens the basic-reinforcement dialog of the standard environment (bars of the
// material database); what it stores is deducted from the shown requirement at once.
TEST_F(ErgebnisKapitel, BasicReinforcementDialogAndItsDeduction) {
    ui::ScopedModalScripts dialoge;
    Oeffnen();
    Waehle(dlg.TypBaum(), "Bewehrung\\Biegebew. unten Rtg. u [cm²/m]");
    Waehle(dlg.FallBaum(), "Lastkollektive \\LK [1],GZT");
    ASSERT_EQ(m.ErgebnisKomponente, 17);
    ASSERT_EQ(dlg.Zustand().knotenwerte.size(), 25u);
    EXPECT_NEAR(dlg.Zustand().knotenwerte[4], 20.04, 1e-12);  // 17 + 3 + 0.01·4 at node (4, 0)

    // Cancelled: nothing changes.
    ui::ModalRunner::instance().QueueScript("CGrundbewehrung", [](ui::Dialog& x) { x.ClickCancel(); });
    dlg.GetControl<ui::Button>(IDC_ERG_GRUNDBEWEHRUNG)->Click();
    // Cancelling may leave the list empty or with a first entry that has no values of its own;
    // both count as unchanged.
    EXPECT_TRUE(m.Grundbewehrung.empty() || m.Grundbewehrung[0].Eigene == 0);
    EXPECT_NEAR(dlg.Zustand().knotenwerte[4], 20.04, 1e-12);

    // Bottom u of plate 1: bars of 10 mm (the third of the list) at 150 mm.
    ui::ModalRunner::instance().QueueScript("CGrundbewehrung", [](ui::Dialog& x) {
        // The cast relies on the script being queued under the class name CGrundbewehrung, so it
        // is only handed a dialog of that type.
        auto& d = static_cast<CGrundbewehrung&>(x);
        CGrundBewGrid& g = d.Grid();
        d.GetControl<ui::Button>(CGrundbewehrung::IDC_SETZEN)->Click();
        // Row 1 is first switched to bars, then gets its bar and spacing. The combo index counts
        // from 0, so 2 is the third bar.
        ASSERT_TRUE(gridtest::ToggleCheck(g, 1, CGrundBewGrid::kArtStab));
        ASSERT_TRUE(gridtest::CloseComboWithItem(g, 1, CGrundBewGrid::kStab, 2));
        ASSERT_TRUE(gridtest::EditCell(g, 1, CGrundBewGrid::kAbstand, "150"));
        d.ClickOK();
    });
    dlg.GetControl<ui::Button>(IDC_ERG_GRUNDBEWEHRUNG)->Click();
    ASSERT_EQ(ui::ModalRunner::instance().Records().back().result, ui::IDOK);
    // As of a 10 mm bar pi·1²/4 = 0.785398 cm² at 150 mm: 5.23599 cm²/m.
    const double as = std::numbers::pi / 4.0 * 1000.0 / 150.0;
    EXPECT_NEAR(dlg.Zustand().knotenwerte[4], 20.04 - as, 1e-9);
    // The last recorded call is the redraw, so the view follows the new values.
    EXPECT_EQ(u.aufrufe.back(), "neu");
}

}  // namespace
