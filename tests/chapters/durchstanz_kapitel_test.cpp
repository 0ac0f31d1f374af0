// The punching chapter driven through its grids, list, edits and buttons, with
// the message service and the modal runner scripted.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "chapters/durchstanz/kelf_dlg_purn.h"
#include "chapters/durchstanz/kelf_purn_erg_text.h"
#include "chapters/durchstanz/purn_plausibilitaet.h"
#include "dialogs/kapitel_register.h"
#include "foundation/grid/grid_test_driver.h"
#include "platform/ui/controls.h"
#include "platform/ui/message_service.h"
#include "platform/ui/modal_runner.h"
#include "punching/modell/durchstanz_uebernahme.h"
#include "punching/purn_daten.h"
#include "tests/chapters/durchstanz_modell.h"

namespace {

using namespace kelf::durchstanz;
using namespace durchstanztest;
using Feld = CKelfDlgPurnSysGrid::Feld;

// Copies the text of each message recorded so far, in order. Earlier steps of the same test are
// included, so a test that wants to know whether one step stayed silent has to compare the count
// before and after it.
std::vector<std::string> Boxen() {
    std::vector<std::string> texte;
    for (const ui::MessageRecord& r : ui::MessageService::instance().records()) texte.push_back(r.text);
    return texte;
}

// Matches a part of the text in any recorded message, not just the last one. Two checks in one
// test therefore need different wording, or a clear() of the service between them, to prove that
// the later step reported something.
bool Gemeldet(const std::string& teil) {
    for (const std::string& t : Boxen())
        if (t.find(teil) != std::string::npos) return true;
    return false;
}

// Fixture with a slab model and the punching dialog working directly on it. Tests act through the
// dialog's controls and then read the record in the model, so both the display and the stored
// value are checked. Oeffnen is left to each test, because some must prepare the model or the
// preview before the chapter loads.
class Kapitel : public ::testing::Test {
protected:
    // The model is filled before SetData and LoadChapter, since the chapter builds its grids and
    // list from it. The first collective gets the name that the list test expects to see as
    // "Lastkollektiv Extremum". An ASSERT failing in here ends only this helper, not the test that
    // called it.
    void Oeffnen(int norm = 1) {
        Platte(d, norm);
        d.Kollektive[0].Name = "Extremum";
        dlg.SetData(&d);
        ASSERT_TRUE(dlg.Create(nullptr));
        dlg.ShowWindow(true);
        dlg.LoadChapter(kTabDurchstanzen);
    }
    // Chooses model point `p` in the points grid's row.
    void Waehle(int row, int p) {
        // The combo works with positions, so PunktPosition translates the point number first.
        // Choosing a point in the last row, the input row, creates a record.
        ASSERT_TRUE(gridtest::CloseComboWithItem(dlg.PunkteGrid(), row, CKelfDlgPurnGrid::kSpaltePunkt,
                                                 PunktPosition(d, p)));
    }
    void Art(int row, int fall) {
        // Unlike in Waehle, the value goes straight in as the combo index. The tests rely on that
        // index being the record's Fall, as when Art(1, 1) gives Fall 1.
        ASSERT_TRUE(gridtest::CloseComboWithItem(dlg.PunkteGrid(), row, CKelfDlgPurnGrid::kSpalteFall, fall));
    }
    // Reads the factor as the geometry grid shows it, for example 1.15. The records hold the same
    // thing as a surcharge in percent, Lfakt = 15, so tests compare both forms. The row is looked
    // up through Zeile instead of being fixed here.
    double Faktor() {
        auto& g = dlg.GeometrieGrid();
        return g.GetCellFormula(g.Zeile(Feld::Faktor), 1).GetValue();
    }
    // Looks at the control's own style bit only, while the grids are asked through
    // IsWindowVisible.
    bool Sichtbar(int id) { return (dlg.GetDlgItem(id)->GetStyle() & ui::WS_VISIBLE) != 0; }
    ui::ListBox& Liste() { return *dlg.GetControl<ui::ListBox>(CKelfDlgPurn::IDC_KOLLEKTIVE); }

    // The declaration order matters: members are destroyed in reverse, so the dialog goes before
    // the model it points to, and the scripted message and modal services outlast both.
    ui::ScopedScriptedMessages meldungen;
    ui::ScopedModalScripts skripte;
    CKelfData d;
    CKelfDlgPurn dlg;
};

TEST_F(Kapitel, WithoutRecordOnlyTheInputRowAndNoRecordControls) {
    Oeffnen(1);
    // Two rows are the header and the empty input row, which already carries the number the next
    // point will get.
    EXPECT_EQ(dlg.PunkteGrid().GetRowCount(), 2);
    EXPECT_EQ(dlg.PunkteGrid().GetCellInt(1, CKelfDlgPurnGrid::kSpalteNr), 1);
    EXPECT_EQ(Liste().GetCount(), 0);
    for (const int id : {CKelfDlgPurn::IDC_DUEBEL_GRUPPE, CKelfDlgPurn::IDC_DUEBEL_DM,
                         CKelfDlgPurn::IDC_AUFBIEGUNG, CKelfDlgPurn::IDC_LX, CKelfDlgPurn::IDC_SPANN_GRUPPE})
        EXPECT_FALSE(Sichtbar(id)) << id;
    EXPECT_FALSE(dlg.GeometrieGrid().IsWindowVisible());
    EXPECT_FALSE(dlg.KopfGrid().IsWindowVisible());
    // "Clicking anzeigen" without a calculation.
    gridtest::ClickCellButton(dlg.PunkteGrid(), 1, CKelfDlgPurnGrid::kSpalteText);
    EXPECT_TRUE(Gemeldet("Bitte zuerst Durchstanznachweis berechnen."));
    // The request ends with the message; no result window may have been opened.
    EXPECT_TRUE(ui::ModalRunner::instance().Records().empty());
}

TEST_F(Kapitel, SpansUnderSiaShowTheirDefaultAndTakeADecimalComma) {
    Oeffnen(2);
    EXPECT_TRUE(Sichtbar(CKelfDlgPurn::IDC_LX));
    // The default span is shown although no record exists yet; only the choice of a point below
    // creates one to write to.
    EXPECT_EQ(dlg.GetDlgItemText(CKelfDlgPurn::IDC_LX), "6.00");
    Waehle(1, 5);
    dlg.GetControl<ui::Edit>(CKelfDlgPurn::IDC_LX)->TypeText("6,5");
    // Typing alone does not store anything the test could rely on, so the focus handler is called
    // directly. It parses the text, writes Lx and shows it again with two decimals: "6,5" becomes
    // 6.5 and then "6.50".
    dlg.OnLxKillFocus();
    EXPECT_DOUBLE_EQ(dlg.AktuellerFall()->Lx.GetValue(), 6.5);
    EXPECT_EQ(dlg.GetDlgItemText(CKelfDlgPurn::IDC_LX), "6.50");
    dlg.GetControl<ui::Edit>(CKelfDlgPurn::IDC_LY)->TypeText("sechs");
    dlg.OnLyKillFocus();
    // Text that is no number is reported and leaves the record's span at its default of 6.0.
    EXPECT_DOUBLE_EQ(dlg.AktuellerFall()->Ly.GetValue(), 6.0);
    EXPECT_TRUE(Gemeldet("keine Zahl"));
}

TEST_F(Kapitel, PointsEnteredNumberedAndRefusedTwice) {
    Oeffnen(1);
    Waehle(1, 5);
    ASSERT_EQ(AnzahlPurnFaelle(d), 1);
    const CPurnDaten& f = *PurnFall(d, 0);
    // Three different numbers: ipos is the running number shown in the grid, ipktnr the point's
    // number, and ipktid is one less than that here, 4 for point 5.
    EXPECT_EQ(f.ipos, 1);
    EXPECT_EQ(f.ipktnr, 5);
    EXPECT_EQ(f.ipktid, 4);
    auto& g = dlg.PunkteGrid();
    // Header, the new record and a fresh input row. The input row moves down by one with each
    // accepted point.
    ASSERT_EQ(g.GetRowCount(), 3);
    EXPECT_EQ(g.GetCellInt(2, CKelfDlgPurnGrid::kSpalteNr), 2);
    EXPECT_TRUE(dlg.GeometrieGrid().IsWindowVisible());
    // The load list is filled once a record exists: entry 0 is the extremum, and the combinations
    // follow from entry 1.
    EXPECT_EQ(Liste().GetCount(), kN);
    EXPECT_EQ(Liste().GetText(0), "Lastkollektiv Extremum");
    EXPECT_EQ(Liste().GetText(1), "Lastkollektiv LK [1],GZT");

    Waehle(2, 6);
    Waehle(3, 5);  // already the point of row 1
    EXPECT_TRUE(Gemeldet("Punktnummer bereits vorhanden!. Bitte Auswahl ändern."));
    EXPECT_EQ(AnzahlPurnFaelle(d), 2);
    // After two accepted points there are four rows: header, two records and the input row. The
    // refused choice adds nothing and uses up no number, so the input row still shows 3.
    EXPECT_EQ(g.GetRowCount(), 4);
    EXPECT_EQ(g.GetCellComboIndex(3, CKelfDlgPurnGrid::kSpaltePunkt), -1) << "the input row is restored";
    EXPECT_EQ(g.GetCellInt(3, CKelfDlgPurnGrid::kSpalteNr), 3);
}

TEST_F(Kapitel, FactorsKeepUserValuesAndRefuseBelowOne) {
    Oeffnen(1);
    Waehle(1, 5);
    CPurnDaten& f = *PurnFall(d, 0);
    EXPECT_NEAR(Faktor(), 1.15, 1e-12);
    auto& g = dlg.GeometrieGrid();
    const int zeile = g.Zeile(Feld::Faktor);
    ASSERT_TRUE(gridtest::EditCell(g, zeile, 1, "1,25"));
    // The factor belongs to the point, not to one load: (1.25 - 1) * 100 = 25 is written to every
    // entry of Lasten, including entries not in use, so loads chosen later get it as well.
    for (const PurnLast& l : f.Lasten) EXPECT_DOUBLE_EQ(l.Lfakt.GetValue(), 25.0);
    ASSERT_TRUE(gridtest::EditCell(g, zeile, 1, "0.95"));
    EXPECT_TRUE(Gemeldet("unter 1,0 ist nicht erlaubt"));
    // A refused factor must leave the whole array alone, so an entry far from the start is looked
    // at, together with the displayed value.
    EXPECT_DOUBLE_EQ(f.Lasten[19].Lfakt.GetValue(), 25.0);
    EXPECT_NEAR(Faktor(), 1.25, 1e-12);
    ASSERT_TRUE(gridtest::EditCell(g, g.Zeile(Feld::D), 1, "dick"));
    EXPECT_TRUE(Gemeldet("keine Zahl"));
    EXPECT_DOUBLE_EQ(f.D.GetValue(), 25.0);
    // 1.0 is "not given": the default of the column type again, in the record too.
    ASSERT_TRUE(gridtest::EditCell(g, zeile, 1, "1.0"));
    EXPECT_NEAR(Faktor(), 1.15, 1e-12);
    EXPECT_DOUBLE_EQ(f.Lasten[7].Lfakt.GetValue(), 15.0);
}

TEST_F(Kapitel, TypeChangeGivesTheNewTypesFactorLayoutAndClearsTheHead) {
    Oeffnen(1);
    Waehle(1, 5);
    CPurnDaten& f = *PurnFall(d, 0);
    // A column head and a position are put into the record directly, so that the type change has
    // something to clear.
    f.StuV = 1;
    f.Hs = 30.0;
    f.Lage = 3;
    // A factor of the user's own, 1.3, is set first to show that the type change replaces it with
    // the new type's 1.40, stored as 40, and does not carry it over.
    ASSERT_TRUE(gridtest::EditCell(dlg.GeometrieGrid(), dlg.GeometrieGrid().Zeile(Feld::Faktor), 1, "1.3"));
    Art(1, 1);  // rectangular edge column, edge parallel to d
    EXPECT_EQ(f.Fall, 1);
    EXPECT_DOUBLE_EQ(f.Lasten[0].Lfakt.GetValue(), 40.0);
    EXPECT_NEAR(Faktor(), 1.40, 1e-12);
    auto& g = dlg.GeometrieGrid();
    EXPECT_EQ(g.GetCellText(g.Zeile(Feld::Faktor), 0), "Lasterhöhongsfaktor");
    // A stored position outside the edge column's two gives "oben".
    EXPECT_EQ(f.Lage, 0);
    EXPECT_EQ(g.GetCellComboText(g.Zeile(Feld::Lage), 1), "oben");
    EXPECT_EQ(f.StuV, 0);
    EXPECT_DOUBLE_EQ(f.Hs.GetValue(), 0.0);
}

TEST_F(Kapitel, DefaultFactorPerCodeAndColumnType) {
    // The punching library's β table: EC2 1.15, German annex 1.10, DIN 1045-1 1.05, SIA 262
    // 1/0.9 → 1.11 for interior columns; 1.4 for edge columns under every code.
    struct Fall {
        int norm, fall;
        double beta;
    } faelle[] = {{1, 0, 1.15}, {10, 0, 1.10}, {0, 0, 1.05}, {2, 4, 1.11}, {11, 1, 1.40}, {1, 8, 1.15}};
    // Every case gets its own model and dialog, so no record or factor carries over from the case
    // before. The type is chosen on the input row before the point, which shows that the record
    // created afterwards starts with the factor of that type.
    for (const Fall& c : faelle) {
        CKelfData m;
        Platte(m, c.norm);
        CKelfDlgPurn k;
        k.SetData(&m);
        ASSERT_TRUE(k.Create(nullptr));
        k.ShowWindow(true);
        k.LoadChapter(kTabDurchstanzen);
        ASSERT_TRUE(gridtest::CloseComboWithItem(k.PunkteGrid(), 1, CKelfDlgPurnGrid::kSpalteFall, c.fall));
        // A combo position here, not a point number.
        ASSERT_TRUE(gridtest::CloseComboWithItem(k.PunkteGrid(), 1, CKelfDlgPurnGrid::kSpaltePunkt, 4));
        auto& g = k.GeometrieGrid();
        EXPECT_NEAR(g.GetCellFormula(g.Zeile(Feld::Faktor), 1).GetValue(), c.beta, 1e-12)
            << c.norm << "/" << c.fall;
        // The record must agree with the display: 1.11 shown means 11 stored. The tolerance is
        // wider than above because the difference is scaled by 100.
        EXPECT_NEAR(PurnFall(m, 0)->Lasten[0].Lfakt.GetValue(), (c.beta - 1.0) * 100.0, 1e-9);
    }
}

TEST_F(Kapitel, CircularColumnAndItsHead) {
    Oeffnen(1);
    // Choosing the type first means that the record is created as a circular column, and the size
    // row is then labelled as a diameter.
    Art(1, 4);
    Waehle(1, 5);
    CPurnDaten& f = *PurnFall(d, 0);
    auto& g = dlg.GeometrieGrid();
    ASSERT_EQ(g.GetCellText(g.Zeile(Feld::Dst), 0), "Stützendurchmesser");
    ASSERT_TRUE(gridtest::EditCell(g, g.Zeile(Feld::Dst), 1, "40"));
    EXPECT_DOUBLE_EQ(f.Dst.GetValue(), 40.0);
    // One entry sets both sizes: with 40 typed as the diameter, Bst follows to 40, so code that
    // reads either of them sees the same column.
    EXPECT_DOUBLE_EQ(f.Bst.GetValue(), 40.0);

    auto& kopf = dlg.KopfGrid();
    EXPECT_EQ(kopf.GetRowCount(), 4);
    // Written past the grid, so that the test can tell whether ticking the head or typing its
    // height overwrites it.
    f.Lsy = 12.0;
    // Ticked first, then the height typed: the tick stays, no message stands in between, and until the
    // height arrives the point's check names the head.
    const std::size_t boxen = Boxen().size();
    ASSERT_TRUE(gridtest::ToggleCheck(kopf, 0, 1));
    EXPECT_EQ(Boxen().size(), boxen);
    EXPECT_EQ(f.StuV, 1);
    EXPECT_EQ(kopf.GetCellCheck(0, 1), 1);
    EXPECT_NE(CheckEingaben(f).find("Stützenkopfverstärkung angekreuzt, Höhe Hs = 0 cm"), std::string::npos);
    ASSERT_TRUE(gridtest::EditCell(kopf, 2, 1, "30"));
    EXPECT_EQ(f.StuV, 1);
    EXPECT_EQ(CheckEingaben(f).find("Stützenkopfverstärkung"), std::string::npos);
    EXPECT_DOUBLE_EQ(f.Hs.GetValue(), 30.0);
    EXPECT_DOUBLE_EQ(f.Lsy.GetValue(), 12.0) << "a circular column keeps Lsy";
    // Unchecking clears the strengthening and shows the lengths as 0.
    ASSERT_TRUE(gridtest::ToggleCheck(kopf, 0, 1));
    EXPECT_EQ(f.StuV, 0);
    EXPECT_DOUBLE_EQ(f.Hs.GetValue(), 0.0);
    EXPECT_DOUBLE_EQ(f.Lsy.GetValue(), 0.0);
    EXPECT_EQ(kopf.GetItemText(2, 1), "0.00 [cm]");
}

TEST_F(Kapitel, MeasuresAndStudRailsPerCode) {
    struct Fall {
        int norm;
        std::size_t massnahmen;
    } faelle[] = {{0, 4}, {1, 3}, {2, 4}, {10, 3}};
    for (const Fall& c : faelle) {
        CKelfData m;
        m.Norm = c.norm;
        // A grid on its own is enough here: the fixture's dialog only serves as its owner and is
        // never opened, and the list of measures is read from a model in which nothing but the
        // code is set.
        CKelfDlgPurnGrid g(dlg);
        g.SetModel(&m);
        EXPECT_EQ(g.Massnahmen().size(), c.massnahmen) << c.norm;
    }
    // Arrangements by column shape: a long rectangle gets the B rows.
    EXPECT_EQ(DuebelAnordnungen(0, 40, 20), (std::vector<std::string>{"B10", "B14", "B18"}));
    // At the same width of 20, a length of 30 still gets the A rows, while 40 above gets the B
    // rows.
    EXPECT_EQ(DuebelAnordnungen(0, 30, 20), (std::vector<std::string>{"A8", "A12", "A16", "A20"}));
    EXPECT_EQ(DuebelAnordnungen(6, 30, 30), (std::vector<std::string>{"G3", "G4", "G5"}));
}

TEST_F(Kapitel, StudRailsShownUnderSiaAndAsShearReinforcementUnderEc2) {
    Oeffnen(2);
    Waehle(1, 5);
    ASSERT_TRUE(gridtest::CloseComboWithItem(dlg.PunkteGrid(), 1, CKelfDlgPurnGrid::kSpalteTyp, 3));
    EXPECT_EQ(PurnFall(d, 0)->IbTyp, 3);
    EXPECT_TRUE(Sichtbar(CKelfDlgPurn::IDC_DUEBEL_BILD));
    EXPECT_EQ(dlg.GetControl<ui::ComboBox>(CKelfDlgPurn::IDC_DUEBEL_BILD)->GetLBText(0), "A8");

    // A document that holds stud rails for an EC2 point.
    CPurnDaten& f = *PurnFall(d, 0);
    // Model and record are changed behind the dialog's back, with IbTyp still 3 from the SIA
    // choice. NeuAufbauen has to bring the controls in line: the stud rail picture disappears, and
    // the type column shows entry 1 instead of the stored 3.
    f.BemV = 2;
    d.Norm = 1;
    dlg.NeuAufbauen();
    EXPECT_FALSE(Sichtbar(CKelfDlgPurn::IDC_DUEBEL_BILD));
    EXPECT_EQ(dlg.PunkteGrid().GetCellComboIndex(1, CKelfDlgPurnGrid::kSpalteTyp), 1);
    EXPECT_TRUE(Sichtbar(CKelfDlgPurn::IDC_AUFBIEGUNG));
}

TEST_F(Kapitel, DeletingAPointMovesTheReportCodesOfTheLaterOnes) {
    // Each point's chapter has the code 650000 plus its place in the list. Deleting row 2 drops
    // 650002 and moves 650003 down to 650002, while 650001 and the unrelated 100000 stay. Deleting
    // row 1, whose own code is not selected, moves 650002 and 650003 down by one each.
    struct Fall {
        std::vector<std::int32_t> vorher;
        int zeile;
        std::vector<std::int32_t> nachher;
    } faelle[] = {{{100000, 650001, 650002, 650003}, 2, {100000, 650001, 650002}},
                  {{650002, 650003}, 1, {650001, 650002}}};
    for (const Fall& c : faelle) {
        CKelfData m;
        Platte(m);
        CKelfDlgPurn k;
        k.SetData(&m);
        ASSERT_TRUE(k.Create(nullptr));
        k.ShowWindow(true);
        k.LoadChapter(kTabDurchstanzen);
        // Points 5, 6 and 7 go into rows 1 to 3, each chosen in the input row that the previous
        // choice left behind.
        for (int row = 1, p = 5; p <= 7; ++row, ++p)
            ASSERT_TRUE(
                gridtest::CloseComboWithItem(k.PunkteGrid(), row, CKelfDlgPurnGrid::kSpaltePunkt, p - 1));
        ASSERT_EQ(AnzahlPurnFaelle(m), 3);
        m.AusgabeCodes = c.vorher;
        gridtest::ChooseContextCommand(k.PunkteGrid(), c.zeile, 0, CKelfDlgPurnGrid::kBefehlLoeschen);
        EXPECT_EQ(m.AusgabeCodes, c.nachher);
        ASSERT_EQ(AnzahlPurnFaelle(m), 2);
        // Whichever row was deleted, the first record is the current one afterwards.
        EXPECT_EQ(k.Aktuell(), 0);
        EXPECT_EQ(k.PunkteGrid().GetRowCount(), 4);
        EXPECT_EQ(k.PunkteGrid().GetCellInt(3, CKelfDlgPurnGrid::kSpalteNr), 4) << "numbers are not reused";
    }
}

TEST_F(Kapitel, StoredPointsListedWithTheFirstCurrentAfterReading) {
    Platte(d);
    for (int i = 0; i < 2; ++i) {
        auto f = std::make_unique<CPurnDaten>();
        // The stored numbers 3 and 5 leave gaps on purpose: the grid must show them as stored, and
        // the input row must continue after the highest one with 6, not with the count of records
        // plus one.
        f->ipos = 3 + 2 * i;
        f->ipktnr = 5 + i;
        f->ipktid = 4 + i;
        d.PurnDaten.push_back(std::move(f));
    }
    dlg.SetData(&d);
    ASSERT_TRUE(dlg.Create(nullptr));
    dlg.ShowWindow(true);
    d.Anbindung().SetPurnPunktIndex(0);  // what the document reader does
    dlg.LoadChapter(kTabDurchstanzen);
    EXPECT_EQ(dlg.Aktuell(), 0);
    auto& g = dlg.PunkteGrid();
    ASSERT_EQ(g.GetRowCount(), 4);
    EXPECT_EQ(g.GetCellInt(2, CKelfDlgPurnGrid::kSpalteNr), 5);
    EXPECT_EQ(g.GetCellInt(3, CKelfDlgPurnGrid::kSpalteNr), 6);
    EXPECT_EQ(g.GetCellComboText(1, CKelfDlgPurnGrid::kSpaltePunkt), "Punkt 5");
}

TEST_F(Kapitel, PickedPointFromThePreviewIsTakenOver) {
    struct Vorschau : IPurnPunktEingabe {
        std::function<void(int)> rueckruf;
        void PunktModusStarten(CKelfData&, std::function<void(int)> gewaehlt) override {
            rueckruf = gewaehlt;
        }
    } vorschau;
    dlg.SetPunktEingabe(&vorschau);
    Oeffnen(1);
    gridtest::ClickCellButton(dlg.PunkteGrid(), 1, CKelfDlgPurnGrid::kSpalteAuswahl);
    ASSERT_TRUE(vorschau.rueckruf);
    // The callback takes the point number. It must do the same as a choice in the combo: create
    // the record and show the point in the row whose button was clicked.
    vorschau.rueckruf(6);
    ASSERT_EQ(AnzahlPurnFaelle(d), 1);
    EXPECT_EQ(PurnFall(d, 0)->ipktnr, 6);
    EXPECT_EQ(PurnFall(d, 0)->LastPkt, 1);
    EXPECT_EQ(dlg.PunkteGrid().GetCellComboText(1, CKelfDlgPurnGrid::kSpaltePunkt), "Punkt 6");
}

TEST(DurchstanzPlausibilitaet, LinesForWhatCannotBeChecked) {
    // A record that passes without any line: D = 25 with covers 3 and 4 leaves hm = 25 - 3.5 =
    // 21.5 cm, the column is 40 by 40, and there is one load. Each case below spoils one thing in
    // it, so the expected text consists of that fault's lines alone.
    const auto gueltig = [] {
        CPurnDaten f;
        f.D = 25.0;
        f.Dboeta = 3.0;
        f.Dboksi = 4.0;
        f.Bst = 40.0;
        f.Dst = 40.0;
        f.Asx = f.Asy = 10.0;
        f.Lf = 1;
        f.Lasten[0].Aufla = 300.0;
        return f;
    };
    EXPECT_EQ(CheckEingaben(gueltig()), "");
    struct Fall {
        const char* was;
        // A plain function pointer is enough because the lambdas capture nothing.
        void (*aendern)(CPurnDaten&);
        const char* text;
    } faelle[] = {
        {"no thickness, no loads",
         [](CPurnDaten& f) {
             f.D = 0.0;
             f.Lf = 0;
         },
         "Keine Plattendicke vorhanden.\r\nKeine Lasten vorhanden.\r\n"},
        {"circular column of diameter 0",
         [](CPurnDaten& f) {
             f.Fall = 4;
             f.Dst = 0.0;
             f.Bst = 0.0;
         },
         "Breite =0.0 nicht erlaubt.\r\n"},
        // A circle is its diameter Dst: a Bst of 0 beside it is no error, a Dst of 0 is.
        {"circular column of diameter 40 without Bst",
         [](CPurnDaten& f) {
             f.Fall = 4;
             f.Bst = 0.0;
         },
         ""},
        {"circular column of diameter 0 beside a Bst",
         [](CPurnDaten& f) {
             f.Fall = 4;
             f.Dst = 0.0;
         },
         "Breite =0.0 nicht erlaubt.\r\n"},
        {"zero cover cy", [](CPurnDaten& f) { f.Dboksi = 0.0; }, "cy = 0.0 nicht erlaubt.\r\n"},
        {"covers as deep as the slab",
         [](CPurnDaten& f) {
             // 25 - (25 + 30) / 2 = -2.5, the value the message has to quote.
             f.Dboeta = 25.0;
             f.Dboksi = 30.0;
         },
         "Keine statische Nutzhöhe: hm = D - (cx + cy)/2 = -2.50 cm.\r\n"},
        {"negative reinforcement", [](CPurnDaten& f) { f.Asy = -1.0; },
         "Negative Werte sind nicht erlaubt: as,y.\r\n"},
        {"reinforcement not a number",
         [](CPurnDaten& f) { f.Asx = std::numeric_limits<double>::quiet_NaN(); },
         "Keine gültige Zahl: as,x.\r\n"},
        {"column inside an opening",
         [](CPurnDaten& f) {
             // The opening's place is left at its default; with 100 by 100 cm it surrounds the 40
             // by 40 column.
             f.Naus = 1;
             f.Aussparungen[0].Baus = 100.0;
             f.Aussparungen[0].Daus = 100.0;
         },
         "Die Stütze steht in einer rechteckigen Aussparung.\r\n"
         "Die Aussparungen übernimmt der Punkt aus den Löchern der Platte: bitte die Löcher prüfen und den "
         "Punkt "
         "im Kapitel Durchstanzen neu wählen, dann werden seine Aussparungen neu bestimmt.\r\n"},
        {"no FE node", [](CPurnDaten& f) { f.iNode = -1; }, "Kein Knoten zu diesem Punkt gefunden\r\n"},
        {"opening without extent, beside the column",
         [](CPurnDaten& f) {
             f.Naus = 1;
             f.Aussparungen[0].Daus = 20.0;
             // Moved 60 cm away so that the opening is not also reported as containing the column;
             // just its missing width remains.
             f.Aussparungen[0].Xaus = 60.0;
         },
         "Aussparung 1, bx = 0 cm liegt nicht im Bereich über 0 bis 10000 cm.\r\n"
         "Die Aussparungen übernimmt der Punkt aus den Löchern der Platte: bitte die Löcher prüfen und den "
         "Punkt "
         "im Kapitel Durchstanzen neu wählen, dann werden seine Aussparungen neu bestimmt.\r\n"},
        {"column head ticked without its height", [](CPurnDaten& f) { f.StuV = 1; },
         "Stützenkopfverstärkung angekreuzt, Höhe Hs = 0 cm liegt nicht im Bereich über 0 bis 1000 cm (ohne "
         "Verstärkung: \"Verstärkung\" abwählen).\r\n"},
    };
    for (const Fall& c : faelle) {
        // A fresh valid record per case, compared as a whole text: the order of the lines and each
        // closing line break count too.
        CPurnDaten f = gueltig();
        c.aendern(f);
        EXPECT_EQ(CheckEingaben(f), c.text) << c.was;
    }
}

TEST_F(Kapitel, CheckAllRebuildsTheLoadsAndKeepsUncheckablePointsOut) {
    Oeffnen(1);
    const int k = Knoten(2, 2);
    // Results of combination j stand behind the load cases at kLF + j, and component 8 is the
    // support force. Its sign is turned when it is taken over as a load, so -250 in the results
    // becomes 250 in Aufla. Here combination 1 is also entered as the node's governing one.
    d.PurnAZmaxLK[static_cast<std::size_t>(k)] = kLF + 1;
    d.Ergebnis.Set(k, kLF + 1, 8, -250.0);
    Waehle(1, 5);
    Liste().ClickItem(1);  // combination 1
    ASSERT_EQ(PurnFall(d, 0)->Lf, 1);
    // A later calculation changed the results: checking all takes them over first.
    d.Ergebnis.Set(k, kLF + 1, 8, -320.0);
    d.Ergebnis.Set(k, kLF + 2, 8, -100.0);
    // Because no notification is sent, the record still has one load at this point; the button has
    // to read the list's selection itself to arrive at two.
    Liste().SetSel(2, true);  // selected without the notification
    // A second point that cannot be checked: no thickness and no loads.
    auto leer = std::make_unique<CPurnDaten>();
    // D and Lf stay at their defaults, while the column sizes and covers are filled in, so the
    // text starts with the thickness and the loads.
    leer->ipos = 9;
    leer->Dst = leer->Bst = leer->Dboeta = leer->Dboksi = 3.0;
    d.PurnDaten.push_back(std::move(leer));

    ui::MessageService::instance().clear();
    dlg.GetControl<ui::Button>(CKelfDlgPurn::IDC_ALLE_BERECHNEN)->Click();
    // Checking all must refresh the first point although the second one fails: -320 and -100 from
    // the changed results become loads of 320 and 100, replacing the earlier 250.
    const CPurnDaten& f = *PurnFall(d, 0);
    ASSERT_EQ(f.Lf, 2);
    EXPECT_DOUBLE_EQ(f.Lasten[0].Aufla.GetValue(), 320.0);
    EXPECT_DOUBLE_EQ(f.Lasten[1].Aufla.GetValue(), 100.0);
    EXPECT_FALSE(f.ResultText.empty());
    // The missing loads are named with the list they come from and what to choose there.
    const std::string& text = PurnFall(d, 1)->ResultText;
    // rfind with position 0 is a test for the beginning of the text, which goes on after this part
    // with the point concerned.
    EXPECT_EQ(text.rfind("Keine Plattendicke vorhanden.\r\nKeine Lasten vorhanden. Für Plattenpunkt", 0), 0u)
        << text;
    EXPECT_NE(text.find("(\"Mehrfachauswahl durch Mausklick\") keines gewählt"), std::string::npos) << text;
    EXPECT_NE(text.find("\"Lastkollektiv Extremum\""), std::string::npos) << text;
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
}

TEST_F(Kapitel, ResultWindowShowsTheTextByLinesUnderThePointsNumber) {
    Oeffnen(1);
    Waehle(1, 7);
    // Both kinds of line break are mixed here, and the break at the end must not produce an empty
    // fourth line.
    PurnFall(d, 0)->ResultText = "Zeile 1\r\nZeile 2\nZeile 3\r\n";
    std::vector<std::string> zeilen;
    std::string titel;
    // The script is queued before the click because the window runs modally inside it. Lines and
    // title are copied out while the window exists, and ClickOK lets the click return.
    ui::ModalRunner::instance().QueueScript("CKelfPurnErgText", [&](ui::Dialog& dlgText) {
        auto& t = dynamic_cast<CKelfPurnErgText&>(dlgText);
        zeilen = t.Zeilen();
        titel = t.GetWindowText();
        t.ClickOK();
    });
    gridtest::ClickCellButton(dlg.PunkteGrid(), 1, CKelfDlgPurnGrid::kSpalteText);
    EXPECT_EQ(zeilen, (std::vector<std::string>{"Zeile 1", "Zeile 2", "Zeile 3"}));
    // The title names the plate point, 7, and not the row number 1.
    EXPECT_EQ(titel, "Durchstanznachweis für Punkt Nr. 7");
}

}  // namespace
