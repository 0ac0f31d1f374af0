// The supports and beams chapter driven headless: the support grid with its
// spring coding and spring calculators, the beam grid with its cross-section
// dialog and derived values, the line-spring and beam selection dialogs.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "chapters/auflager/balken_querdef.h"
#include "chapters/auflager/balken_werte.h"
#include "chapters/auflager/kelf_balken_auswahl.h"
#include "chapters/auflager/kelf_dlg_auflager.h"
#include "chapters/auflager/kelf_linien_feder.h"
#include "chapters/auflager/punkt_feder.h"
#include "dialogs/kapitel_register.h"
#include "foundation/grid/cell_format.h"
#include "foundation/grid/grid_test_driver.h"
#include "model/editing/auflager_bearbeitung.h"
#include "platform/ui/controls.h"
#include "platform/ui/message_service.h"
#include "platform/ui/modal_runner.h"
#include "tests/fem/calc/beispiel_modell.h"

namespace {

using namespace kelf::auflager;
using kelf::kFederElastisch;
using kelf::kFederFrei;
using kelf::kFederStarr;
using G = CKelfDlgAuflagerGrid;
using B = CKelfDlgBalkenGrid;

// Drives the supports and beams dialog without a screen and compares what its two grids show with
// what the model holds. In the Kapitel tests the model is filled first, then Oeffnen loads the
// chapter, then gridtest edits cells as a user would, and the checks look at the cells, at the
// model and at the recorded messages. Those messages sit in one shared service, so loops clear it
// before each case. A script for a modal dialog has to be queued before the cell action that opens
// it. The stiffness and section formulas are checked by direct calls, and the cross-section and
// beam selection dialogs also run on their own.
std::vector<std::string> Boxen() {
    std::vector<std::string> texte;
    for (const ui::MessageRecord& r : ui::MessageService::instance().records()) texte.push_back(r.text);
    return texte;
}

// Searches the text of every message recorded since the last clear() for a fragment, so it does
// not tell which action raised the message or how often. With nothing recorded it gives false.
bool Gemeldet(const std::string& teil) {
    for (const std::string& t : Boxen())
        if (t.find(teil) != std::string::npos) return true;
    return false;
}

// Finds a support by its stored number, not by its row, so it still hits the right one after
// others were deleted. The result is null when the number is gone; tests that dereference it rely
// on the support being there.
const CKelfAuflager* Lager(CKelfData& d, int nr) {
    return d.Auflager.Find([&](const CKelfAuflager& a) { return a.AuflagerNummer == nr; });
}

// The member order matters: messages and modal scripts are set up before the dialog exists and
// outlast it, and d is declared before dlg because the dialog works on a pointer to d and has to
// be destroyed first.
class Kapitel : public ::testing::Test {
protected:
    // Call this after the model has been filled, since the grids are loaded here. A failed ASSERT
    // leaves only this function, not the calling test. Values written straight into d afterwards
    // are shown after another LoadChapter.
    void Oeffnen() {
        dlg.SetData(&d);
        ASSERT_TRUE(dlg.Create(nullptr));
        dlg.ShowWindow(true);
        dlg.LoadChapter(kTabAuflager);
    }
    G& Lg() { return dlg.AuflagerGrid(); }
    B& Bg() { return dlg.BalkenGrid(); }
    // The index is the position in the combo list, and tests pass kFederStarr, kFederFrei or
    // kFederElastisch for it, so the order of the list must agree with those constants. A choice
    // that opens a modal dialog returns after the dialog has ended.
    void Waehle(int row, int col, int index) {
        ASSERT_TRUE(gridtest::CloseComboWithItem(Lg(), row, col, index));
    }
    // Asserts that the cell could be edited, not that the value was taken: refused entries such as
    // "-5" pass through here too, so the caller has to check the model and the messages.
    void Tippe(int row, int col, const std::string& text) {
        ASSERT_TRUE(gridtest::EditCell(Lg(), row, col, text));
    }

    ui::ScopedScriptedMessages meldungen;
    ui::ScopedModalScripts skripte;
    CKelfData d;
    CKelfDlgAuflager dlg;
};

TEST_F(Kapitel, NewModelShowsOneEmptyRowInEachGrid) {
    Oeffnen();
    // Two rows are the heading in row 0 and the empty row for the next entry, so row 1 is the
    // first support.
    ASSERT_EQ(Lg().GetRowCount(), 2);
    EXPECT_EQ(Lg().GetCellInt(1, G::kNr), 1);
    EXPECT_EQ(Lg().GetCellComboText(1, G::kArt), "Punktlagerung");
    EXPECT_EQ(Lg().GetCellComboText(1, G::kVzArt), "[starr]");
    EXPECT_EQ(Lg().GetCellComboText(1, G::kRxArt), "[frei]");
    EXPECT_EQ(Lg().GetCellComboText(1, G::kRyArt), "[frei]");
    EXPECT_EQ(Lg().GetCellCheck(1, G::kExport), 1);
    ASSERT_EQ(Bg().GetRowCount(), 2);
    EXPECT_EQ(Bg().GetCellInt(1, B::kNr), 1);
    EXPECT_EQ(Bg().GetCellText(1, B::kListe), "");
}

// The stored coding -1 / 0 / k shown with the unit of the support kind.
TEST_F(Kapitel, SupportCodingIsShownWithItsUnit) {
    testmodell::Beispiel(d);
    // One stored vz with the texts expected for it. Exactly -1 reads as fixed and 0 as free; the
    // last case, -2, shows that another negative number counts as a spring and is displayed with
    // its sign.
    struct Fall {
        int typ;
        double vz;
        const char* art;
        const char* wert;
    } faelle[] = {
        {CKelfAuflager::kPunktlager, -1.0, "[starr]", ""},
        {CKelfAuflager::kPunktlager, 0.0, "[frei]", ""},
        {CKelfAuflager::kPunktlager, 2500.0, "[Feder]", "2.5E+03 kN/m"},
        {CKelfAuflager::kLinienlager, 2500.0, "[Feder]", "2.5E+03 kN/m/m"},
        {CKelfAuflager::kPunktlager, -2.0, "[Feder]", "-2 kN/m"},
    };
    Oeffnen();
    for (const Fall& f : faelle) {
        CKelfAuflager* a = d.Auflager.GetHead();
        a->AuflagerTyp = f.typ;
        a->vz = f.vz;
        // A point support also gets a rotational spring, 12000 shown as "1.2E+04 kNm/rad"; for a
        // line support rx is set back to 0, because the value is left over from the case before.
        a->rx = f.typ == CKelfAuflager::kPunktlager ? 12000.0 : 0.0;
        dlg.LoadChapter(kTabAuflager);
        EXPECT_EQ(Lg().GetCellComboText(1, G::kVzArt), f.art) << f.vz;
        EXPECT_EQ(Lg().GetItemText(1, G::kVz), f.wert) << f.vz;
        if (f.typ == CKelfAuflager::kPunktlager) {
            EXPECT_EQ(Lg().GetItemText(1, G::kRx), "1.2E+04 kNm/rad");
        }
    }
}

TEST_F(Kapitel, TypedSpringIsStoredAndAStiffnessNotAboveZeroRefused) {
    testmodell::Beispiel(d);
    Oeffnen();
    // Point support 2 in row 2: "[Feder]" without a calculator leaves the value to type.
    Waehle(2, G::kVzArt, kFederElastisch);
    EXPECT_EQ(Lager(d, 2)->vz, -1.0);  // nothing stored before a stiffness is typed
    EXPECT_TRUE(Boxen().empty());
    Tippe(2, G::kVz, "2500");
    EXPECT_DOUBLE_EQ(Lager(d, 2)->vz, 2500.0);
    EXPECT_EQ(Lg().GetItemText(2, G::kVz), "2.5E+03 kN/m");
    for (const char* schlecht : {"-5", "0"}) {
        // Without this the message for "-5" would still be on record and the check for "0" would
        // pass even if nothing had been reported.
        ui::MessageService::instance().clear();
        Tippe(2, G::kVz, schlecht);
        EXPECT_TRUE(Gemeldet("größer als 0.0")) << schlecht;
        EXPECT_DOUBLE_EQ(Lager(d, 2)->vz, 2500.0) << schlecht;
        EXPECT_EQ(Lg().GetItemText(2, G::kVz), "2.5E+03 kN/m") << schlecht;
    }
    // Back to fixed and free.
    Waehle(2, G::kVzArt, kFederStarr);
    EXPECT_EQ(Lager(d, 2)->vz, -1.0);
    Waehle(2, G::kVzArt, kFederFrei);
    EXPECT_EQ(Lager(d, 2)->vz, 0.0);
    EXPECT_EQ(Lg().GetItemText(2, G::kVz), "");
}

// Answers a request with preset values and keeps a copy of the request, so a test can check both
// what the grid asked and what it did with the answer. The result is filled even when ok is false;
// the return value alone signals the cancel.
struct FesteFeder : IPunktFeder {
    bool ok = true;
    PunktFederErgebnis werte;
    PunktFederAnfrage gefragt;
    bool Berechne(const PunktFederAnfrage& anfrage, PunktFederErgebnis& ergebnis) override {
        gefragt = anfrage;
        ergebnis = werte;
        return ok;
    }
};

// Registers the calculator for one scope and takes it out again even when an ASSERT leaves the
// test early. Declare it after the calculator, so that the registration ends before the object
// does; otherwise a dangling pointer would stay registered.
struct PunktFederRegistriert {
    explicit PunktFederRegistriert(IPunktFeder& f) { SetPunktFeder(&f); }
    ~PunktFederRegistriert() { SetPunktFeder(nullptr); }
};

TEST_F(Kapitel, PointSpringCalculatorFillsTheRowOrCancelsTheChoice) {
    testmodell::Beispiel(d);
    FesteFeder feder;
    feder.werte = {1000.0, 500.0, 0.0};
    PunktFederRegistriert registriert(feder);
    Oeffnen();
    Waehle(2, G::kRxArt, kFederElastisch);
    // Only rx was chosen, yet the vertical spring is requested with it, and the answer replaces
    // the support's vz by 1000. The rotation about y was not chosen, is not requested and stays
    // free.
    EXPECT_TRUE(feder.gefragt.vertikal && feder.gefragt.drehungX && !feder.gefragt.drehungY);
    EXPECT_EQ(Lg().GetCellComboText(2, G::kVzArt), "[Feder]");
    EXPECT_EQ(Lg().GetItemText(2, G::kVz), "1E+03 kN/m");
    EXPECT_EQ(Lg().GetItemText(2, G::kRx), "5E+02 kNm/rad");
    EXPECT_EQ(Lg().GetCellComboText(2, G::kRyArt), "[frei]");
    EXPECT_DOUBLE_EQ(Lager(d, 2)->vz, 1000.0);
    EXPECT_DOUBLE_EQ(Lager(d, 2)->rx, 500.0);
    EXPECT_DOUBLE_EQ(Lager(d, 2)->ry, 0.0);

    // From here the calculator declines. The choice for ry must fall back to free, and the vz
    // stored by the earlier successful run must survive.
    feder.ok = false;
    Waehle(2, G::kRyArt, kFederElastisch);
    EXPECT_EQ(Lg().GetCellComboText(2, G::kRyArt), "[frei]");
    EXPECT_DOUBLE_EQ(Lager(d, 2)->ry, 0.0);
    EXPECT_DOUBLE_EQ(Lager(d, 2)->vz, 1000.0);
}

// kv = E·d/h and kr = Σ E·d³·(3 + ρ)/(12·h) per metre of wall.
TEST(LinienFeder, StiffnessesOfTheWalls) {
    const double E = 30000000.0;  // kN/m²
    // Thickness goes in as cm and height as m: 30 000 000 × 0.20 / 3.0 = 2 000 000 kN/m per metre
    // of wall.
    EXPECT_NEAR(LinienFederVertikal(E, 20.0, 3.0), 2000000.0, 1e-6);
    // 2 walls × 30 000 000 × 0.2³ × 4 / 36 = 53 333.3 kNm/rad/m.
    EXPECT_NEAR(2.0 * LinienFederRotation(E, 20.0, 3.0, 100.0), 53333.333, 1e-3);
    // The last argument is the restraint ρ in percent. Only the factor (3 + ρ) differs between the
    // two calls, so hinged to fully restrained is 3 / 4 = 0.75.
    EXPECT_NEAR(LinienFederRotation(E, 20.0, 3.0, 0.0) / LinienFederRotation(E, 20.0, 3.0, 100.0), 0.75,
                1e-12);
    // A wall of height 0 counts as 1e8 m.
    EXPECT_NEAR(LinienFederVertikal(E, 20.0, 0.0), 0.06, 1e-12);
}

TEST_F(Kapitel, LineSpringDialogGivesTheSpringOfALineSupport) {
    testmodell::Beispiel(d);
    Oeffnen();
    double e = 0.0;
    // The script runs inside the Waehle call below, which is why e can be captured by reference
    // and read afterwards. Its parameter dlg is the line-spring dialog and hides the fixture's
    // member of the same name.
    ui::ModalRunner::instance().QueueScript("CKelfLinienFeder", [&](ui::Dialog& dlg) {
        auto& f = dynamic_cast<CKelfLinienFeder&>(dlg);
        EXPECT_EQ(f.GetDlgItemText(CKelfLinienFeder::IDC_H), "3.00");
        EXPECT_EQ(f.IsDlgButtonChecked(CKelfLinienFeder::IDC_DREHFEDER), 0);
        f.GetControl<ui::Edit>(CKelfLinienFeder::IDC_D)->TypeText("25,0");
        f.OnWandUntenGeaendert();
        e = f.E;
        dlg.ClickOK();
    });
    Waehle(1, G::kVzArt, kFederElastisch);
    ASSERT_GT(e, 1e7);  // Ecm of the code's concrete, kN/m²
    // The typed "25,0" is 25 cm, so 0.25 m, over the preset height of 3.00 m. E is taken from the
    // dialog, so the expected stiffness and its text follow the concrete in use.
    const double kv = e * 0.25 / 3.0;
    EXPECT_NEAR(Lager(d, 1)->vz, kv, 1e-9 * kv);
    EXPECT_EQ(Lg().GetItemText(1, G::kVz), FormatCellDouble("%.2G kN/m/m", kv));
    EXPECT_EQ(Lg().GetCellComboText(1, G::kRxArt), "[frei]");

    // Cancelled: the condition goes back to fixed.
    Waehle(1, G::kVzArt, kFederStarr);
    ui::ModalRunner::instance().QueueScript("CKelfLinienFeder", [](ui::Dialog& dlg) { dlg.ClickCancel(); });
    Waehle(1, G::kVzArt, kFederElastisch);
    EXPECT_EQ(Lg().GetCellComboText(1, G::kVzArt), "[starr]");
    EXPECT_EQ(Lager(d, 1)->vz, -1.0);

    // A line support has no spring about y: no dialog, and the stored row reads free.
    const std::size_t dialoge = ui::ModalRunner::instance().Records().size();
    // No script is queued for this choice. The unchanged number of dialog records proves that none
    // was opened.
    Waehle(1, G::kRyArt, kFederElastisch);
    EXPECT_EQ(ui::ModalRunner::instance().Records().size(), dialoge);
    EXPECT_EQ(Lager(d, 1)->ry, 0.0);
    EXPECT_EQ(Lg().GetCellComboText(1, G::kRyArt), "[frei]");
}

// OK takes no field it cannot use: a message names it and the dialog stays; the grid keeps "[starr]"
// after the cancel that follows.
TEST_F(Kapitel, LineSpringDialogRefusesAFieldItCannotUse) {
    testmodell::Beispiel(d);
    Oeffnen();
    // Each case changes a single field and leaves the others at their presets, so the expected
    // message can be traced to that field.
    struct Fall {
        int feld;
        const char* text;
        const char* meldung;
    };
    // The last text is the digit 2 followed by the letter O. It must be refused as a whole and not
    // read as 2.
    const Fall faelle[] = {
        {CKelfLinienFeder::IDC_D, "abc", "\"abc\" für d [cm] ist keine Zahl"},
        {CKelfLinienFeder::IDC_D, "0", "d [cm] muss größer als 0 sein"},
        {CKelfLinienFeder::IDC_H, "-3", "h [m] darf nicht negativ sein"},
        {CKelfLinienFeder::IDC_RX_OBEN, "120", "Einspannung Rx oben [%] muss zwischen 0 und 100"},
        {CKelfLinienFeder::IDC_D_OBEN, "2O", "\"2O\" für d oben [cm] ist keine Zahl"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        ui::MessageService::instance().clear();
        // Starts as false, so the test also fails when the script never runs.
        bool offen = false;
        // The script ticks the rotational spring for fields from IDC_RX_UNTEN upwards. This
        // compares control ids, so the ids of the restraints and of the wall above must not be
        // numbered below that one.
        ui::ModalRunner::instance().QueueScript("CKelfLinienFeder", [&](ui::Dialog& dlg) {
            // The restraints and the wall above count with the rotational spring only.
            if (f.feld >= CKelfLinienFeder::IDC_RX_UNTEN)
                dlg.GetControl<ui::Button>(CKelfLinienFeder::IDC_DREHFEDER)->Click();
            dlg.GetControl<ui::Edit>(f.feld)->TypeText(f.text);
            dlg.ClickOK();
            // Has to be read between OK and Cancel, because after the cancel the dialog has ended
            // in either case.
            offen = !dlg.IsEnded();
            dlg.ClickCancel();
        });
        Waehle(1, G::kVzArt, kFederElastisch);
        EXPECT_TRUE(offen);
        EXPECT_TRUE(Gemeldet(f.meldung)) << testing::PrintToString(Boxen());
        EXPECT_EQ(Lager(d, 1)->vz, -1.0);
    }
    // A wall of height 0 is no wall, not a mistake.
    ui::MessageService::instance().clear();
    ui::ModalRunner::instance().QueueScript("CKelfLinienFeder", [](ui::Dialog& dlg) {
        dlg.GetControl<ui::Edit>(CKelfLinienFeder::IDC_H_OBEN)->TypeText("0");
        dlg.ClickOK();
    });
    Waehle(1, G::kRxArt, kFederElastisch);
    EXPECT_TRUE(Boxen().empty()) << testing::PrintToString(Boxen());
    EXPECT_GT(Lager(d, 1)->rx, 0.0);
}

TEST_F(Kapitel, SupportsAreNumberedOnAndDeletedAlone) {
    testmodell::Beispiel(d);
    Oeffnen();
    // A list in the empty row appends support 3 and a new empty row.
    Tippe(3, G::kListe, "5, 6");
    ASSERT_EQ(d.Auflager.GetCount(), 3u);
    // The list is stored without the blank that was typed.
    EXPECT_EQ(Lager(d, 3)->Liste, "5,6");
    // Heading, three supports and the new empty row.
    EXPECT_EQ(Lg().GetRowCount(), 5);
    EXPECT_EQ(Lg().GetCellInt(4, G::kNr), 4);
    // A point that does not exist, or text that is no list: a message, nothing stored.
    for (const char* schlecht : {"99", "5;6"}) {
        ui::MessageService::instance().clear();
        // Row 4 is the empty row, so an accepted list would have appended a fourth support.
        Tippe(4, G::kListe, schlecht);
        EXPECT_FALSE(Boxen().empty()) << schlecht;
        EXPECT_EQ(d.Auflager.GetCount(), 3u) << schlecht;
    }
    // Delete in a row without list deletes nothing; the context menu deletes support 2 alone.
    gridtest::PressKeyInCell(Lg(), 4, G::kNr, G::kTasteEntf);
    EXPECT_EQ(d.Auflager.GetCount(), 3u);
    gridtest::ChooseContextCommand(Lg(), 2, G::kNr, G::kBefehlLoeschen);
    ASSERT_EQ(d.Auflager.GetCount(), 2u);
    EXPECT_NE(Lager(d, 1), nullptr);
    EXPECT_NE(Lager(d, 3), nullptr);
    // Supports 1 and 3 are left, so row 3 is the empty row again. The new support gets number 4:
    // the gap at 2 is not filled, and counting on from two supports would give 3, which is taken.
    Tippe(3, G::kListe, "6");
    EXPECT_NE(Lager(d, 4), nullptr);
    // Delete key on a row with a list.
    gridtest::PressKeyInCell(Lg(), 1, G::kListe, G::kTasteEntf);
    EXPECT_EQ(Lager(d, 1), nullptr);
}

// Torsion constants of rectangles, It = β·h·t³ (t the shorter side), β from the table of
// rectangular sections: h/t = 1: 0.141, 2: 0.229, 4: 0.281.
TEST(BalkenWerte, BendingAndTorsionOfTheRectangleForBothOrientations) {
    // The first argument is the width, the second the depth, which enters with its cube. 0.2 × 0.4
    // gives 0.0010667 m⁴ and the turned section 0.0002667, so swapped arguments would be noticed.
    EXPECT_NEAR(BalkenIz(0.2, 0.4), 0.2 * 0.4 * 0.4 * 0.4 / 12.0, 1e-15);
    EXPECT_NEAR(BalkenIz(0.4, 0.2), 0.4 * 0.2 * 0.2 * 0.2 / 12.0, 1e-15);
    // Here t is the shorter and l the longer side, whichever of b and h that is. For 0.2 × 0.4 the
    // reference is 0.229 · 0.4 · 0.2³ = 0.0007328 m⁴. The one percent tolerance below leaves room
    // for the three digits of β.
    const struct {
        double b, h, beta, t, l;
    } faelle[] = {{0.2, 0.4, 0.229, 0.2, 0.4},
                  {0.4, 0.2, 0.229, 0.2, 0.4},
                  {0.3, 0.3, 0.141, 0.3, 0.3},
                  {0.1, 0.4, 0.281, 0.1, 0.4},
                  {0.4, 0.1, 0.281, 0.1, 0.4}};
    for (const auto& f : faelle) {
        const double referenz = f.beta * f.l * f.t * f.t * f.t;
        EXPECT_NEAR(BalkenIt(f.b, f.h), referenz, 0.01 * referenz) << f.b << " x " << f.h;
    }
    // The value worked out for 20 × 40 cm: 0.008·0.4·(0.333333333 − 0.100085318 − 0.008667659 +
    // 0.003650794 + 0.000768849) = 0.0007328 m⁴, the same whichever side is the width.
    EXPECT_NEAR(BalkenIt(0.2, 0.4), 0.00073280, 1e-8);
    EXPECT_DOUBLE_EQ(BalkenIt(0.4, 0.2), BalkenIt(0.2, 0.4));
}

// Two plates on either side of line 5: plate 1 with 30000 MN/m² (ids 4 and 1), plate 2 with
// 33000 MN/m² (ids 6 and 2), both 20 cm.
void ZweiPlatten(CKelfData& d) {
    testmodell::ZweiFelder(d);
    // The plates differ in every material value set here, so a beam's values show where they came
    // from: E = 33000 can only be plate 2, concrete id 4 only plate 1. The common thickness of 20
    // cm puts the limit for a shallow beam at 1.5 · 20 = 30 cm.
    for (CKelfRegion& r : d.Regionen) {
        r.RegionDicke = 20.0f;
        r.Material.alfat = r.RegionsNummer == 1 ? 1.0e-5f : 1.2e-5f;
        r.Material.EModulBeton = r.RegionsNummer == 1 ? 30000.0f : 33000.0f;
        r.RegionBetonID = r.RegionsNummer == 1 ? 4 : 6;
        r.RegionStahlID = r.RegionsNummer == 1 ? 1 : 2;
    }
}

TEST_F(Kapitel, NewBeamTakesItsDefaultsAndItsMaterialFromThePlates) {
    ZweiPlatten(d);
    Oeffnen();
    std::vector<std::string> gezeigt;
    // Only collects the displayed texts in a fixed order, values first and then the two combos,
    // and cancels; the comparison follows after the dialog has closed.
    ui::ModalRunner::instance().QueueScript("CBalkenQuerdef", [&](ui::Dialog& dlg) {
        auto& g = dynamic_cast<CBalkenQuerdef&>(dlg).Grid();
        for (int r : {CKelfBalkenQuerGrid::kBreite, CKelfBalkenQuerGrid::kHoehe, CKelfBalkenQuerGrid::kCu,
                      CKelfBalkenQuerGrid::kCo, CKelfBalkenQuerGrid::kTheta, CKelfBalkenQuerGrid::kTeff,
                      CKelfBalkenQuerGrid::kIyFakt})
            gezeigt.push_back(g.GetItemText(r, 1));
        gezeigt.push_back(g.GetCellComboText(CKelfBalkenQuerGrid::kLage, 1));
        gezeigt.push_back(g.GetCellComboText(CKelfBalkenQuerGrid::kTorsion, 1));
        dlg.ClickCancel();
    });
    // Pressing this button in the empty row creates beam 1. It has to come before the list is
    // typed, since a row without a beam refuses lines.
    gridtest::ClickCellButton(Bg(), 1, B::kQuerschnitt);
    EXPECT_EQ(gezeigt,
              (std::vector<std::string>{"20.0 [cm]", "40.0 [cm]", "3.5 [cm]", "3.5 [cm]", "45.0 [°]",
                                        "3.3 [cm]", "100.0 [%]", "Trägerrost", "nicht berücksichtigen"}));
    // Cancelled, the new beam stays.
    ASSERT_EQ(d.Balken.GetCount(), 1u);
    EXPECT_EQ(Bg().GetRowCount(), 3);

    // Its line between the plates: E of the stiffer plate, ids of the first.
    ASSERT_TRUE(gridtest::EditCell(Bg(), 1, B::kListe, "5"));
    const CKelfBalken& b = *d.Balken.GetHead();
    // The beam counts as finished once it has an accepted list; with a refused list the flag stays
    // 0.
    EXPECT_EQ(b.bFertig, 1);
    EXPECT_DOUBLE_EQ(b.Emod, 33000.0);
    // The larger of the two plate values, which is also that of the plate whose E is used. It is
    // compared as float because the plate value was set from a float literal.
    EXPECT_FLOAT_EQ(static_cast<float>(b.alfat), 1.2e-5f);
    EXPECT_EQ(b.BetonID, 4);
    EXPECT_EQ(b.StahlID, 1);
    // The sides are kept in cm and the result is in m⁴: 0.2 · 0.4³ / 12 = 0.001066667.
    EXPECT_NEAR(b.Iz, 0.001066667, 1e-9);
    EXPECT_NEAR(b.It, 0.0007328, 1e-7);
    EXPECT_GT(b.Gmod, 0.0);        // "G" of the concrete in the database
    EXPECT_TRUE(Boxen().empty());  // 40 cm on 20 cm plates: deep enough
}

TEST_F(Kapitel, ShallowBeamIsWarnedAndABeamWithoutPlateGetsTheFallbackModulus) {
    ZweiPlatten(d);
    struct Fall {
        double hoehe;
        bool warnung;
    } faelle[] = {{25.0, true}, {30.0, false}};
    for (const Fall& f : faelle) {
        d.Balken.RemoveAll();
        CKelfBalken b = NeuerBalken(1, "5");
        b.Hoehe = f.hoehe;
        d.Balken.AddTail(b);
        ui::MessageService::instance().clear();
        UpdateBalkenWerte(d, 1);
        // The limit itself is allowed: 25 cm is less than 30 cm and warned about, exactly 30 cm is
        // not.
        EXPECT_EQ(Gemeldet("Balkenhöhe < 1.5*Plattendicke"), f.warnung) << f.hoehe;
    }
    // The plates stay in place but offer no modulus above zero. The beam, still the 30 cm one of
    // the last case, then gets the fixed E of 24900 and concrete id 2, which belongs to neither
    // plate.
    for (CKelfRegion& r : d.Regionen) r.Material.EModulBeton = 0.0f;
    ui::MessageService::instance().clear();
    UpdateBalkenWerte(d, 1);
    EXPECT_TRUE(Gemeldet("E-Modul wird auf 24900.0 gesetzt"));
    EXPECT_DOUBLE_EQ(d.Balken.GetHead()->Emod, 24900.0);
    EXPECT_EQ(d.Balken.GetHead()->BetonID, 2);
}

TEST_F(Kapitel, BeamLinesNeedADefinedBeamAndExistingLines) {
    ZweiPlatten(d);
    Oeffnen();
    ASSERT_TRUE(gridtest::EditCell(Bg(), 1, B::kListe, "5"));
    EXPECT_TRUE(Gemeldet("Bitte zuerst die Balkengeometrie definieren!"));
    EXPECT_TRUE(d.Balken.IsEmpty());
    EXPECT_EQ(Bg().GetCellText(1, B::kListe), "");
    gridtest::ClickCellButton(Bg(), 1, B::kAuswahl);
    // Nothing was cleared in between, so the two messages are the one for the typed list and the
    // one for the selection button.
    EXPECT_EQ(Boxen().size(), 2u);

    // The beam is added directly to the model, so the chapter is loaded again to tie grid row 1 to
    // it.
    d.Balken.AddTail(NeuerBalken(1, ""));
    dlg.LoadChapter(kTabAuflager);
    ui::MessageService::instance().clear();
    ASSERT_TRUE(gridtest::EditCell(Bg(), 1, B::kListe, "5,42"));
    EXPECT_TRUE(Gemeldet("Linie 42"));
    EXPECT_EQ(d.Balken.GetHead()->Liste, "");
    EXPECT_EQ(d.Balken.GetHead()->bFertig, 0);
}

TEST_F(Kapitel, DeletingABeamDropsOnlyItsOwnDesignResults) {
    ZweiPlatten(d);
    d.Balken.AddTail(NeuerBalken(1, "5"));
    d.Balken.AddTail(NeuerBalken(2, "1,2"));
    for (const int linie : {5, 1, 2}) {
        CKelfBalkenErgebnis c;
        c.LinienNummer = linie;
        d.BalkenErgebnisse.push_back(c);
    }
    Oeffnen();
    gridtest::ChooseContextCommand(Bg(), 1, B::kNr, B::kBefehlLoeschen);
    ASSERT_EQ(d.Balken.GetCount(), 1u);
    EXPECT_EQ(d.Balken.GetHead()->Nummer, 2);
    ASSERT_EQ(d.BalkenErgebnisse.size(), 2u);
    EXPECT_EQ(d.BalkenErgebnisse[0].LinienNummer, 1);
    EXPECT_EQ(d.BalkenErgebnisse[1].LinienNummer, 2);
    // The remaining beam keeps its number 2 although it moves up to row 1, and the empty row
    // offers 3.
    EXPECT_EQ(Bg().GetCellInt(1, B::kNr), 2);
    EXPECT_EQ(Bg().GetCellInt(2, B::kNr), 3);
}

// Opens the cross-section dialog alone, without a chapter or a model, on a new beam of 20 × 40 cm.
class Querschnitt : public ::testing::Test {
protected:
    // The beam is handed over before OnInitDialog, which is called by hand because the dialog does
    // not run through DoModal here.
    void SetUp() override {
        dlg.Balken() = NeuerBalken(1, "5");
        ASSERT_TRUE(dlg.Create(nullptr));
        dlg.ShowWindow(true);
        dlg.OnInitDialog();
    }
    CKelfBalkenQuerGrid& G() { return dlg.Grid(); }
    ui::ScopedScriptedMessages meldungen;
    CBalkenQuerdef dlg;
};

TEST_F(Querschnitt, FactorBelowOnePercentAndZeroSidesAreRefusedAtEntry) {
    const struct {
        int row;
        const char* text;
        const char* meldung;
    } faelle[] = {{CKelfBalkenQuerGrid::kIyFakt, "0,5", "Faktor-Biegesteifigkeit < 1.0"},
                  {CKelfBalkenQuerGrid::kHoehe, "0", "größer als 0.0"},
                  {CKelfBalkenQuerGrid::kBreite, "-20", "größer als 0.0"},
                  // A text that gives no number is named as such, not as a width of 0.
                  {CKelfBalkenQuerGrid::kBreite, "abc", "Breite: \"abc\" ist keine Zahl"}};
    // After each refused entry all three values are checked, not just the edited one, so an entry
    // that landed in the wrong field would show up as well.
    for (const auto& f : faelle) {
        ui::MessageService::instance().clear();
        ASSERT_TRUE(gridtest::EditCell(G(), f.row, 1, f.text));
        EXPECT_TRUE(Gemeldet(f.meldung)) << f.text;
        EXPECT_DOUBLE_EQ(dlg.Balken().IyFakt.GetValue(), 100.0);
        EXPECT_DOUBLE_EQ(dlg.Balken().Hoehe.GetValue(), 40.0);
        EXPECT_DOUBLE_EQ(dlg.Balken().Breite.GetValue(), 20.0);
    }
    // The bound is inclusive: 1 percent is accepted, while "0,5" above was not. A width greater
    // than the depth is accepted too.
    ASSERT_TRUE(gridtest::EditCell(G(), CKelfBalkenQuerGrid::kIyFakt, 1, "1"));
    ASSERT_TRUE(gridtest::EditCell(G(), CKelfBalkenQuerGrid::kBreite, 1, "80"));
    EXPECT_DOUBLE_EQ(dlg.Balken().IyFakt.GetValue(), 1.0);
    EXPECT_DOUBLE_EQ(dlg.Balken().Breite.GetValue(), 80.0);
}

// The dimension object of the id in the section picture.
const vistra::Object2D* Mass(const vistra::Scene2D& bild, int id) {
    for (const vistra::Object2D& o : bild.Objects())
        if (o.kind == vistra::ObjectKind::Dimension && o.pickId == id) return &o;
    return nullptr;
}

TEST_F(Querschnitt, PickedDimensionIsDrawnRedAndLeadsToItsValue) {
    // A point of the picture where the depth dimension is picked, clicked as the user would.
    const vistra::Box box = dlg.Grafik().Extents();
    bool geklickt = false;
    // Tries a raster of 201 × 201 points over the whole picture until the depth dimension answers,
    // so the test does not depend on where it is drawn. The flag in both loop conditions ends the
    // search after the first click.
    for (int i = 0; i <= 200 && !geklickt; ++i)
        for (int j = 0; j <= 200 && !geklickt; ++j) {
            const double x = box.xmin + (box.xmax - box.xmin) * i / 200.0;
            const double y = box.ymin + (box.ymax - box.ymin) * j / 200.0;
            if (dlg.Grafik().PickAt(x, y) != CKelfBalkenQuerGrid::kMassHoehe) continue;
            dlg.Grafik().UserClick(x, y);
            geklickt = true;
        }
    ASSERT_TRUE(geklickt);
    ASSERT_NE(Mass(dlg.Grafik(), CKelfBalkenQuerGrid::kMassHoehe), nullptr);
    EXPECT_EQ(Mass(dlg.Grafik(), CKelfBalkenQuerGrid::kMassHoehe)->pen.colour, CKelfBalkenQuerGrid::kRot);
    EXPECT_EQ(Mass(dlg.Grafik(), CKelfBalkenQuerGrid::kMassBreite)->pen.colour, 0);
    // The click also moves the focus in the grid to the value cell of the depth, column 1.
    int row = -1, col = -1;
    ASSERT_TRUE(G().GetFocusCellPos(row, col));
    EXPECT_EQ(row, CKelfBalkenQuerGrid::kHoehe);
    EXPECT_EQ(col, 1);
}

// The dimensions give the section's sides and covers and stand off the section by B = max(b, h) / 10
// with offset B / 2.
TEST_F(Querschnitt, DimensionsGiveTheSidesAndFollowTheLargerSide) {
    // The second case makes the width the larger side: max(80, 25) / 10 = 8 gives an offset of 4,
    // whereas the first gives 60 / 10 = 6 and 3. A distance taken from the depth alone would fail.
    const struct { double b, h, B; } faelle[] = {{30.0, 60.0, 6.0}, {80.0, 25.0, 8.0}};
    for (const auto& f : faelle) {
        ASSERT_TRUE(gridtest::EditCell(G(), CKelfBalkenQuerGrid::kBreite, 1, std::to_string(f.b)));
        ASSERT_TRUE(gridtest::EditCell(G(), CKelfBalkenQuerGrid::kHoehe, 1, std::to_string(f.h)));
        const vistra::Object2D* m = Mass(dlg.Grafik(), CKelfBalkenQuerGrid::kMassHoehe);
        ASSERT_NE(m, nullptr);
        EXPECT_DOUBLE_EQ(m->offset, 0.5 * f.B) << f.b << " x " << f.h;
        char soll[32];
        std::snprintf(soll, sizeof soll, "%.2f", f.h);
        EXPECT_EQ(m->text.text, soll);
        std::snprintf(soll, sizeof soll, "%.2f", f.b);
        EXPECT_EQ(Mass(dlg.Grafik(), CKelfBalkenQuerGrid::kMassBreite)->text.text, soll);
        // A new beam's covers are 3.5 cm each.
        EXPECT_EQ(Mass(dlg.Grafik(), CKelfBalkenQuerGrid::kMassCo)->text.text, "3.50");
        EXPECT_EQ(Mass(dlg.Grafik(), CKelfBalkenQuerGrid::kMassCu)->text.text, "3.50");
    }
}

TEST(BalkenAuswahl, ListsTheCalculatedBeamsAndAnswersTheChoice) {
    ui::ScopedModalScripts skripte;
    CKelfData d;
    for (const int linie : {4, 9}) {
        CKelfBalkenErgebnis c;
        c.LinienNummer = linie;
        d.BalkenErgebnisse.push_back(c);
    }
    // Runs the dialog once with the given script and returns its answer. The script holds tun by
    // reference, which is sound because DoModal finishes before this call returns. The expected
    // IDOK applies to the graphical choice too.
    const auto lauf = [&](std::function<void(CKelfBalkenAuswahl&)> tun) {
        ui::ModalRunner::instance().QueueScript(
            "CKelfBalkenAuswahl", [&](ui::Dialog& dlg) { tun(dynamic_cast<CKelfBalkenAuswahl&>(dlg)); });
        CKelfBalkenAuswahl dlg;
        dlg.SetData(&d);
        EXPECT_EQ(dlg.DoModal(), ui::IDOK);
        return dlg.Ergebnis;
    };
    std::vector<std::string> eintraege;
    // OK without a selected entry is a valid way out and gives kKeineAuswahl, which also shows
    // that no entry is preselected.
    EXPECT_EQ(lauf([&](CKelfBalkenAuswahl& a) {
                  auto* l = a.GetControl<ui::ListBox>(CKelfBalkenAuswahl::IDC_LISTE);
                  for (int i = 0; i < l->GetCount(); ++i) eintraege.push_back(l->GetText(i));
                  a.ClickOK();
              }),
              CKelfBalkenAuswahl::kKeineAuswahl);
    EXPECT_EQ(eintraege, (std::vector<std::string>{"Balken Linie4", "Balken Linie9"}));
    EXPECT_EQ(lauf([](CKelfBalkenAuswahl& a) {
                  a.GetControl<ui::ListBox>(CKelfBalkenAuswahl::IDC_LISTE)->SetCurSel(1);
                  a.ClickOK();
              }),
              1);
    // The button for the graphical choice takes precedence over the entry selected just before,
    // and it ends the dialog itself without an OK click.
    EXPECT_EQ(lauf([](CKelfBalkenAuswahl& a) {
                  a.GetControl<ui::ListBox>(CKelfBalkenAuswahl::IDC_LISTE)->SetCurSel(1);
                  a.GetControl<ui::Button>(CKelfBalkenAuswahl::IDC_GRAFISCH)->Click();
              }),
              CKelfBalkenAuswahl::kGrafischeAuswahl);
}

}  // namespace
