// The supports and beams chapter driven headless: the support grid with its
// spring coding and spring calculators, the beam grid with its cross-section
// dialog and derived values, the line-spring and beam selection dialogs.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "chapters/auflager/balken_querdef.h"
#include "chapters/auflager/balken_werte.h"
#include "chapters/auflager/kelf_balken_auswahl.h"
#include "chapters/auflager/kelf_dlg_auflager.h"
#include "chapters/auflager/kelf_linien_feder.h"
#include "chapters/auflager/punkt_feder.h"
#include "foundation/grid/grid_test_driver.h"
#include "host/kapitel_register.h"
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

std::vector<std::string> Boxen() {
    std::vector<std::string> texte;
    for (const ui::MessageRecord& r : ui::MessageService::instance().records()) texte.push_back(r.text);
    return texte;
}

bool Gemeldet(const std::string& teil) {
    for (const std::string& t : Boxen())
        if (t.find(teil) != std::string::npos) return true;
    return false;
}

const CKelfAuflager* Lager(CKelfData& d, int nr) {
    return d.Auflager.Find([&](const CKelfAuflager& a) { return a.AuflagerNummer == nr; });
}

class Kapitel : public ::testing::Test {
protected:
    void Oeffnen() {
        dlg.SetData(&d);
        ASSERT_TRUE(dlg.Create(nullptr));
        dlg.ShowWindow(true);
        dlg.LoadChapter(kTabAuflager);
    }
    G& Lg() { return dlg.AuflagerGrid(); }
    B& Bg() { return dlg.BalkenGrid(); }
    void Waehle(int row, int col, int index) {
        ASSERT_TRUE(gridtest::CloseComboWithItem(Lg(), row, col, index));
    }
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

}  // namespace
