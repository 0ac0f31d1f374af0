// The loads chapter driven headless on the example slab (plate 1, points 1–7,
// lines 1–5; load 1 area load in load case 1 on plate 1, load 2 point load in
// load case 2 on point 7): the load-case filter, the loads grid's entry, edit
// and delete scenarios with their refusals, the collective list, the
// load-case table and its titles, the combination button and the factor.
#include <gtest/gtest.h>

#include "chapters/belastung/kelf_dlg_lasten.h"
#include "chapters/kombination/rupa_dlg_einwirkung.h"
#include "dialogs/diagnosen_zeigen.h"
#include "foundation/grid/grid_test_driver.h"
#include "foundation/grid/zellen_ablehnung.h"
#include "platform/qxdom/qxdom.h"
#include "platform/ui/controls.h"
#include "platform/ui/message_service.h"
#include "platform/ui/modal_runner.h"
#include "tests/fem/calc/beispiel_modell.h"

namespace {

using G = CKelfDlgLastenGrid;

class LastenKapitel : public ::testing::Test {
protected:
    // A refused cell is shown as the module shows it.
    void SetUp() override {
        testmodell::Beispiel(d);
        SetTypedCellRefusalDisplay(kelf::ZeigeZellenAblehnung);
    }
    void TearDown() override { SetTypedCellRefusalDisplay({}); }
    void Oeffnen() {
        seite.SetData(&d);
        ASSERT_TRUE(seite.Create(nullptr));
        seite.ShowWindow(true);
    }
    G& grid() { return seite.LastenGrid(); }
    std::vector<std::string> Filter() {
        auto* c = seite.GetControl<ui::ComboBox>(CKelfDlgLasten::IDC_LASTFALL);
        std::vector<std::string> t;
        for (int i = 0; i < c->GetCount(); ++i) t.push_back(c->GetLBText(i));
        return t;
    }
    const CKelfLast* Last(int nr) const {
        return d.Lasten.Find([nr](const CKelfLast& l) { return l.LastNummer == nr; });
    }
    std::vector<std::string> Meldungen() const {
        std::vector<std::string> t;
        for (const auto& r : ui::MessageService::instance().records()) t.push_back(r.text);
        return t;
    }
    void MitErgebnissen() {
        d.maxNode = 4;
        ASSERT_TRUE(d.Ergebnis.Alloc(4, d.AnzahlLastfaelle, 0, CKelfData::kErgebnisKomponenten));
    }

    ui::ScopedScriptedMessages boxen;
    ui::ScopedModalScripts dialoge;
    CKelfData d;
    CKelfDlgLasten seite;
};

TEST_F(LastenKapitel, FilterListsLoadCasesInOrderOfFirstUseAndChoosesTheShownOne) {
    d.Lasten.GetHead()->LastFallnummer = 2;
    d.Lasten.GetTail()->LastFallnummer = 1;
    Oeffnen();
    EXPECT_EQ(Filter(), (std::vector<std::string>{"alle", "LF2", "LF1"}));
    auto* c = seite.GetControl<ui::ComboBox>(CKelfDlgLasten::IDC_LASTFALL);
    EXPECT_EQ(c->GetCurSel(), 0);
    c->SelectByUser(2);
    EXPECT_EQ(d.LastfallAnzeige, 1);
    c->SelectByUser(0);
    EXPECT_EQ(d.LastfallAnzeige, 0);
}

TEST_F(LastenKapitel, EmptyModelShowsOnlyAllAndAPointLoadEntryRow) {
    d.Lasten.RemoveAll();
    d.CountLastfaelle();
    Oeffnen();
    EXPECT_EQ(Filter(), std::vector<std::string>{"alle"});
    ASSERT_EQ(grid().GetRowCount(), 2);
    EXPECT_EQ(grid().GetCellComboText(1, G::kArt), "Punktlast");
    EXPECT_EQ(grid().GetItemText(1, G::kPza), "10.00 [kN]");
    EXPECT_EQ(grid().GetCellInt(1, G::kNr), 1);
    EXPECT_EQ(grid().GetCellInt(1, G::kLF), 1);

    // Typing a list into the entry row creates load 1, followed by a new entry row.
    ASSERT_TRUE(gridtest::EditCell(grid(), 1, G::kListe, "7"));
    ASSERT_EQ(d.Lasten.GetCount(), 1u);
    EXPECT_EQ(Last(1)->LastTyp, CKelfLast::kPunktlast);
    EXPECT_DOUBLE_EQ(Last(1)->Pza.GetValue(), 10.0);
    EXPECT_EQ(Last(1)->LastFallnummer, 1);
    ASSERT_EQ(grid().GetRowCount(), 3);
    EXPECT_EQ(grid().GetCellInt(2, G::kNr), 2);
    EXPECT_EQ(grid().GetCellComboText(2, G::kArt), "Flächenlast");
    EXPECT_EQ(grid().GetItemText(2, G::kPza), "2.50 [kN/m²]");
    EXPECT_TRUE(Meldungen().empty());
}

TEST_F(LastenKapitel, EntryRowKindPresetsAndNewLoadTakesTheNextNumber) {
    Oeffnen();
    ASSERT_EQ(grid().GetRowCount(), 4);
    // Temperature: both values preset, headers renamed.
    ASSERT_TRUE(gridtest::CloseComboWithItem(grid(), 3, G::kArt, CKelfLast::kTemperaturlast - 1));
    EXPECT_EQ(grid().GetItemText(3, G::kPza), "-5.00 [°C]");
    EXPECT_EQ(grid().GetItemText(3, G::kPze), "5.00 [°C]");
    EXPECT_EQ(grid().GetItemText(0, G::kPza), "T. (oben)");
    EXPECT_EQ(grid().GetItemText(0, G::kPze), "T. (unten)");
    EXPECT_EQ(d.Lasten.GetCount(), 2u);  // no list yet: nothing stored

    ASSERT_TRUE(gridtest::EditCell(grid(), 3, G::kLF, "2"));
    ASSERT_TRUE(gridtest::EditCell(grid(), 3, G::kListe, "1"));
    ASSERT_NE(Last(3), nullptr);
    EXPECT_EQ(Last(3)->LastTyp, CKelfLast::kTemperaturlast);
    EXPECT_EQ(Last(3)->LastFallnummer, 2);
    EXPECT_DOUBLE_EQ(Last(3)->Pza.GetValue(), -5.0);
    EXPECT_DOUBLE_EQ(Last(3)->Pze.GetValue(), 5.0);
    // After the refill the stored temperature shows one decimal.
    EXPECT_EQ(grid().GetItemText(3, G::kPza), "-5.0 [°C]");
}

TEST_F(LastenKapitel, ExistingRowsKeepValuesOnKindChangeAndSelfWeightTakesEveryPlate) {
    Oeffnen();
    // Load 1 (area load 5 kN/m² on plate 1) becomes self weight.
    const double vorher = Last(1)->Pza.GetValue();
    ASSERT_TRUE(gridtest::CloseComboWithItem(grid(), 1, G::kArt, CKelfLast::kVolumenlast - 1));
    EXPECT_EQ(Last(1)->LastTyp, CKelfLast::kVolumenlast);
    EXPECT_EQ(Last(1)->Liste, "1");
    EXPECT_EQ(Last(1)->Lasttext, "Eigengewicht");
    EXPECT_DOUBLE_EQ(Last(1)->Pza.GetValue(), 25.0);
    EXPECT_EQ(grid().GetItemText(1, G::kPza), "25.00 [kN/m³]");
    EXPECT_FALSE(grid().IsCellEditable(1, G::kListe));
    EXPECT_FALSE(grid().IsCellEditable(1, G::kPza));
    // Back to an area load keeps the value the cell held.
    ASSERT_TRUE(gridtest::CloseComboWithItem(grid(), 1, G::kArt, CKelfLast::kFlaechenlast - 1));
    EXPECT_EQ(Last(1)->LastTyp, CKelfLast::kFlaechenlast);
    EXPECT_DOUBLE_EQ(Last(1)->Pza.GetValue(), 25.0);
    EXPECT_NE(vorher, 25.0);
}

TEST_F(LastenKapitel, RefusedValuesAndListsLeaveTheModelAndShowItAgain) {
    Oeffnen();
    const double pza = Last(1)->Pza.GetValue();
    struct Fall {
        int col;
        const char* text;
        const char* meldung;
    };
    const Fall faelle[] = {
        {G::kPza, "1e999", "1e999"},
        {G::kPza, "unbekannt*2", "lässt sich nicht auswerten"},
        {G::kListe, "9", "Die Platte 9 existiert nicht."},
    };
    for (const Fall& f : faelle) {
        ui::MessageService::instance().clear();
        ASSERT_TRUE(gridtest::EditCell(grid(), 1, f.col, f.text)) << f.text;
        ASSERT_EQ(Meldungen().size(), 1u) << f.text;
        EXPECT_NE(Meldungen()[0].find(f.meldung), std::string::npos) << Meldungen()[0];
        EXPECT_DOUBLE_EQ(Last(1)->Pza.GetValue(), pza);
        EXPECT_EQ(Last(1)->Liste, "1");
        EXPECT_EQ(grid().GetCellText(1, G::kListe), "1") << f.text;
    }
    // A point load on point 7 cannot become a line load: there is no line 7.
    ui::MessageService::instance().clear();
    ASSERT_TRUE(gridtest::CloseComboWithItem(grid(), 2, G::kArt, CKelfLast::kLinienlast - 1));
    EXPECT_EQ(Meldungen(), std::vector<std::string>{"Die Linie 7 existiert nicht."});
    EXPECT_EQ(Last(2)->LastTyp, CKelfLast::kPunktlast);
    EXPECT_EQ(grid().GetCellComboText(2, G::kArt), "Punktlast");
}

TEST_F(LastenKapitel, DeleteKeyEmptyingALoadCaseAsksRenumbersAndMovesTheAssignments) {
    // Load case 3 on point 5; load cases 1, 2, 3 assigned to actions 1, 2, 3.
    CKelfLast l3 = *Last(2);
    l3.LastNummer = 3;
    l3.LastFallnummer = 3;
    l3.Liste = "5";
    d.Lasten.AddTail(l3);
    d.CountLastfaelle();
    d.m_lkData.lastfaelle = {{1, 1}, {2, 2}, {3, 3}};
    d.Kollektive.assign(2, CKelfKollektiv{"LF1+LF2", "Ed", 1});
    MitErgebnissen();
    Oeffnen();

    // Delete on the entry row (empty list) does nothing.
    gridtest::PressKeyInCell(grid(), 4, G::kNr, ui::VK_DELETE);
    EXPECT_EQ(d.Lasten.GetCount(), 3u);
    EXPECT_TRUE(Meldungen().empty());

    ui::MessageService::instance().queueAnswer(ui::MsgAnswer::Ok);
    gridtest::PressKeyInCell(grid(), 2, G::kNr, ui::VK_DELETE);
    EXPECT_EQ(Meldungen(),
              (std::vector<std::string>{"Alte Ergebnisdaten werden gelöscht!",
                                        "Lastfallnummern bitte anpassen und Lastkollektive bitte "
                                        "erneut bilden da die Anzahl der Lastfälle geändert wurde"}));
    EXPECT_EQ(d.Lasten.GetCount(), 2u);
    EXPECT_FALSE(d.HatErgebnisse());
    EXPECT_EQ(Last(3)->LastFallnummer, 2);
    EXPECT_EQ(d.AnzahlLastfaelle, 2);
    // Old load case 3 keeps its action under its new number.
    ASSERT_EQ(d.m_lkData.lastfaelle.size(), 2u);
    EXPECT_EQ(d.m_lkData.lastfaelle[0].einw, 1);
    EXPECT_EQ(d.m_lkData.lastfaelle[1].einw, 3);
    EXPECT_EQ(seite.LastfallGrid().GetRowCount(), 3);
    // The collective list is rebuilt: only the superposition is left.
    EXPECT_EQ(seite.GetControl<ui::ListBox>(CKelfDlgLasten::IDC_KOLLEKTIVE)->GetCount(), 1);
    EXPECT_EQ(grid().GetRowCount(), 4);
    EXPECT_EQ(Filter(), (std::vector<std::string>{"alle", "LF1", "LF2"}));
}

TEST_F(LastenKapitel, ContextDeleteKeepingTheLoadCaseChangesNothingElse) {
    CKelfLast l3 = *Last(2);
    l3.LastNummer = 3;
    d.Lasten.AddTail(l3);
    d.Kollektive.assign(2, CKelfKollektiv{"LF1+LF2", "Ed", 1});
    d.m_lkData.results = {{"Ed", "LF1+LF2", "", ""}};
    MitErgebnissen();
    Oeffnen();
    gridtest::ChooseContextCommand(grid(), 2, G::kText, G::kMenuLoeschen);
    EXPECT_EQ(d.Lasten.GetCount(), 2u);
    EXPECT_TRUE(Meldungen().empty());
    EXPECT_TRUE(d.HatErgebnisse());
    EXPECT_EQ(d.AnzahlLastfaelle, 2);
    EXPECT_EQ(d.AnzahlKollektive(), 2);
}

TEST_F(LastenKapitel, CollectiveListAndKinds) {
    d.m_lkData.results = {
        {"Ed", "1.35*LF1+1.5*LF2", "", ""}, {"Ed,rare", "LF1+LF2", "", ""}, {"STR,GEO 1", "LF1", "", ""}};
    Oeffnen();
    auto* liste = seite.GetControl<ui::ListBox>(CKelfDlgLasten::IDC_KOLLEKTIVE);
    ASSERT_EQ(liste->GetCount(), 4);
    EXPECT_EQ(liste->GetText(0), "MAX/MIN Überlagerung");
    EXPECT_EQ(liste->GetText(1), "LK[1],Ed = 1.35*LF1+1.5*LF2");
    EXPECT_EQ(liste->GetText(2), "LK[2],Ed,rare = LF1+LF2");
    EXPECT_EQ(liste->GetCurSel(), 1);
    ASSERT_EQ(d.AnzahlKollektive(), 4);
    EXPECT_EQ(d.Kollektive[0].Typ, 0);
    EXPECT_EQ(d.Kollektive[1].Typ, 1);
    EXPECT_EQ(d.Kollektive[2].Typ, 6);
    EXPECT_EQ(d.Kollektive[3].Typ, 8);
    // For a bedded EC2 slab whose soil is checked with the rare combination it is the soil kind.
    d.BettungsKombination = 1;
    d.Bettung.m_id_GZ2 = 0;
    seite.FillLastkollektive();
    EXPECT_EQ(d.Kollektive[2].Typ, 7);
}

TEST_F(LastenKapitel, LoadCaseTablePerActionTitlesWithoutTouchingTheDocumentAndTipsPerLoadCase) {
    CLKData& lk = d.m_lkData;
    lk.einwirkungen = {LKEinwirkung{}, LKEinwirkung{}};
    lk.einwirkungen[0].einw = 1;
    lk.einwirkungen[0].lastfaelle = "2";
    lk.einwirkungen[0].indexGruppeHHHH = 0;
    lk.einwirkungen[1].einw = 2;
    lk.einwirkungen[1].lastfaelle = "1";
    lk.einwirkungen[1].indexGruppe = 1;
    lk.einwirkungen[1].indexGruppeHHHH = 1;
    // Load case 1 belongs to action 2, load case 2 to action 1.
    lk.lastfaelle = {{1, 2}, {2, 1}};
    const QXDOM_HANDLE doc = QXDOM_CreateDoc("");
    d.m_hDoc = doc;
    Oeffnen();
    seite.FillLastfaelle();
    EXPECT_EQ(QXDOM_GetChildCount(QXDOM_GetRootElement(doc)), 0u);  // nothing written into it
    std::vector<std::string> titel;
    lk.GetEinwirkungTitel(titel);
    ASSERT_EQ(titel.size(), 2u);
    ASSERT_EQ(d.Lastfaelle.size(), 2u);
    // The stored table stays per action (entry k is action k) ...
    EXPECT_EQ(d.Lastfaelle[0].Typ, 1);
    EXPECT_EQ(d.Lastfaelle[1].Typ, 0);
    EXPECT_EQ(d.Lastfaelle[0].Titel, titel[0]);
    EXPECT_EQ(d.Lastfaelle[0].Text, "2");
    EXPECT_EQ(d.Lastfaelle[1].Titel, titel[1]);
    // ... while the grid names each load case by its own action.
    EXPECT_EQ(grid().GetCellTipText(1, G::kLF), titel[1]);
    EXPECT_EQ(grid().GetCellTipText(2, G::kLF), titel[0]);
    d.m_hDoc = 0;
    QXDOM_CloseDoc(doc);
}

TEST_F(LastenKapitel, CombinationsNeedAnAssignedLoadCase) {
    d.m_lkData.lastfaelle.clear();
    Oeffnen();
    bool lkDlg = false;
    ui::ModalRunner::instance().QueueScript("RupaDlgEinwirkung", [](ui::Dialog& dlg) {
        dlg.GetControl<ui::Button>(RupaDlgEinwirkung::IDC_GEBR_SELTEN)->Click();
        dlg.ClickOK();
    });
    ui::ModalRunner::instance().SetScript("LKDlg", [&](ui::Dialog& dlg) {
        lkDlg = true;
        dlg.ClickCancel();
    });
    d.Kollektive.assign(3, CKelfKollektiv{"x", "Ed", 1});
    seite.GetControl<ui::Button>(CKelfDlgLasten::IDC_EINWIRKUNGSKOMB)->Click();
    EXPECT_EQ(Meldungen(), std::vector<std::string>{"Bitte alle Lastfälle zu Einwirkungen zuordnen"});
    EXPECT_FALSE(lkDlg);
    EXPECT_EQ(d.selten, 1);
    EXPECT_EQ(d.AnzahlKollektive(), 3);

    // With an assignment the combination dialog opens; Cancel changes nothing.
    seite.LastfallGrid().SetCellInt(1, CLKLastfallGrid::kEinwirkung, 1);
    ui::MessageService::instance().clear();
    seite.GetControl<ui::Button>(CKelfDlgLasten::IDC_EINWIRKUNGSKOMB)->Click();
    EXPECT_TRUE(lkDlg);
    EXPECT_TRUE(Meldungen().empty());
    EXPECT_EQ(d.AnzahlKollektive(), 3);
}

TEST_F(LastenKapitel, FactorTakesOnlyPositiveWholeNumbers) {
    Oeffnen();
    auto* edit = seite.GetControl<ui::Edit>(CKelfDlgLasten::IDC_FAKTOR);
    EXPECT_EQ(edit->GetWindowText(), "1");
    for (const char* text : {"0", "-3"}) {
        edit->SetWindowText(text);
        seite.OnKillfocusLastverhaeltnisfaktor();
        EXPECT_EQ(d.Lastverhaeltnisfaktor, 1) << text;
    }
    EXPECT_EQ(edit->GetWindowText(), "1");
    edit->SetWindowText("2");
    seite.OnKillfocusLastverhaeltnisfaktor();
    EXPECT_EQ(d.Lastverhaeltnisfaktor, 2);
}

}  // namespace
