// The prescribed reinforcement dialog driven headless with a small bar and
// mesh catalogue: the spacing limit per code, the provided area from bar and
// spacing, the comparison with its tolerance, OK disabled on a shortfall,
// hidden faces and refused spacings.
#include <gtest/gtest.h>

#include <numbers>

#include "chapters/belastung/bewehrung_dialog_aufruf.h"
#include "chapters/belastung/kelf_as_setzen.h"
#include "foundation/grid/grid_test_driver.h"
#include "model/kelf_data.h"
#include "platform/ui/message_service.h"
#include "platform/ui/modal_runner.h"

namespace {

using G = CKelfAsSetzenGrid;
using kelf::belastung::BewehrungFlaeche;

class AsSetzen : public ::testing::Test {
protected:
    void SetUp() override {
        // Bars 8 and 10 mm (As 0.503 and 0.785 cm²), meshes Q188A and R257A.
        dlg.katalog.stabNamen = {"8", "10"};
        dlg.katalog.stabAs = {std::numbers::pi * 0.64 / 4.0, std::numbers::pi / 4.0};  // π·ø²/400
        dlg.katalog.mattenNamen = {"Q188A", "R257A"};
        dlg.katalog.matten = {{1.88, 1.88}, {2.57, 1.13}};
        dlg.werteGegeben = 1;
        for (BewehrungFlaeche* f : {&dlg.Unten(), &dlg.Oben()}) {
            f->rtg[0] = {1, 200, 3.0};
            f->rtg[1] = {1, 200, 3.0};
        }
    }
    // Runs the dialog with `schritte` and returns its result.
    int Lauf(std::function<void(CKelfAsSetzen&)> schritte) {
        ui::ModalRunner::instance().QueueScript("CKelfAsSetzen", [&](ui::Dialog& d) {
            schritte(static_cast<CKelfAsSetzen&>(d));
            if (!d.IsEnded()) d.ClickCancel();
        });
        return dlg.DoModal();
    }
    static bool OkAn(CKelfAsSetzen& d) { return d.GetDlgItem(ui::IDOK)->IsWindowEnabled(); }
    std::vector<std::string> Meldungen() const {
        std::vector<std::string> t;
        for (const auto& r : ui::MessageService::instance().records()) t.push_back(r.text);
        return t;
    }

    ui::ScopedScriptedMessages boxen;
    ui::ScopedModalScripts dialoge;
    CKelfAsSetzen dlg;
};

TEST_F(AsSetzen, SpacingLimitPerCode) {
    struct Fall {
        int norm, rissFlag, getippt, erwartet;
        bool meldung;
    };
    // DIN 1045-1 and EC2: 200 mm, with the crack-width choice 300 mm; SIA 262: 300 mm.
    const Fall faelle[] = {{0, 0, 250, 200, true},  {0, 0, 200, 200, false}, {1, 1, 300, 300, false},
                           {2, 0, 300, 300, false}, {2, 0, 301, 300, true},  {12, 0, 201, 200, true}};
    for (const Fall& f : faelle) {
        ui::MessageService::instance().clear();
        CKelfAsSetzen d;
        d.katalog = dlg.katalog;
        d.norm = f.norm;
        d.rissFlag = f.rissFlag;
        d.werteGegeben = 1;
        d.Unten().rtg[0] = {1, 150, 0.0};
        d.Unten().rtg[1] = {1, 150, 0.0};
        d.Oben().rtg = {{{1, 150, -100.0}, {1, 150, -100.0}}};
        ui::ModalRunner::instance().QueueScript("CKelfAsSetzen", [&](ui::Dialog& x) {
            auto& a = static_cast<CKelfAsSetzen&>(x);
            ASSERT_TRUE(gridtest::EditCell(a.UntenGrid(), 1, G::kAbstand, std::to_string(f.getippt)));
            EXPECT_EQ(a.UntenGrid().GetCellInt(1, G::kAbstand), f.erwartet);
            x.ClickOK();
        });
        ASSERT_EQ(d.DoModal(), ui::IDOK) << f.norm << " " << f.getippt;
        EXPECT_EQ(d.Unten().rtg[0].abstand, f.erwartet);
        const std::string grenze = std::to_string(f.erwartet);
        EXPECT_EQ(Meldungen(), f.meldung ? std::vector<std::string>{"Stababstände > " + grenze +
                                                                    " mm nicht zulässig. Wert wird auf " +
                                                                    grenze + " mm gesetzt."}
                                         : std::vector<std::string>{})
            << f.norm << " " << f.getippt;
    }
}

TEST_F(AsSetzen, ProvidedAreaComparisonAndOkOnShortfall) {
    // 10 mm bar (π/4 cm²) at 200 mm: 0.785398 · 1000 / 200 = 3.927 cm²/m.
    dlg.Unten().rtg[0].erforderlich = 3.92;  // covered
    dlg.Unten().rtg[1].erforderlich = 3.97;  // short
    const int rc = Lauf([](CKelfAsSetzen& d) {
        G& g = d.UntenGrid();
        EXPECT_EQ(g.GetItemText(1, G::kVorh), "3.93 [cm²/m]");
        EXPECT_EQ(g.GetItemText(1, G::kVergleich), ">");
        EXPECT_EQ(g.GetItemText(2, G::kVergleich), "<");
        EXPECT_EQ(g.GetItemBkColour(2, G::kVergleich), G::kRot);
        EXPECT_FALSE(OkAn(d));
        d.ClickOK();
        EXPECT_FALSE(d.IsEnded());
        // 150 mm: 0.785398 · 1000 / 150 = 5.236 cm²/m covers the v direction.
        ASSERT_TRUE(gridtest::EditCell(g, 2, G::kAbstand, "150"));
        EXPECT_EQ(g.GetItemText(2, G::kVorh), "5.24 [cm²/m]");
        EXPECT_EQ(g.GetItemText(2, G::kVergleich), ">");
        EXPECT_TRUE(OkAn(d));
        d.ClickOK();
    });
    ASSERT_EQ(rc, ui::IDOK);
    EXPECT_EQ(dlg.Unten().rtg[1].abstand, 150);
    EXPECT_NEAR(dlg.Unten().rtg[1].vorhanden, std::numbers::pi / 4.0 * 1000.0 / 150.0, 1e-12);
}

TEST_F(AsSetzen, CrackAreasDoNotBlockBarsAndHiddenFaceIsIgnored) {
    dlg.Unten().riss = true;
    dlg.Unten().rtg[0].erforderlich = 9.0;
    dlg.Oben().rtg[0].erforderlich = dlg.Oben().rtg[1].erforderlich = -100.0;
    const int rc = Lauf([](CKelfAsSetzen& d) {
        EXPECT_EQ(d.UntenGrid().GetItemText(0, G::kErf), "as,riss");
        EXPECT_EQ(d.UntenGrid().GetItemText(1, G::kVergleich), "<");
        EXPECT_TRUE(OkAn(d));
        EXPECT_FALSE(d.ObenGrid().IsWindowVisible());
        d.ClickOK();
    });
    EXPECT_EQ(rc, ui::IDOK);
}

TEST_F(AsSetzen, SpacingBelowOneMillimetreIsRefusedAndKeepsTheSpacing) {
    const int rc = Lauf([this](CKelfAsSetzen& d) {
        for (const char* text : {"0", "-5"}) {
            ui::MessageService::instance().clear();
            ASSERT_TRUE(gridtest::EditCell(d.UntenGrid(), 1, G::kAbstand, text, 0)) << text;
            EXPECT_EQ(Meldungen(),
                      std::vector<std::string>{"Der Stababstand muss mindestens 1 mm betragen."});
            EXPECT_EQ(d.UntenGrid().GetCellInt(1, G::kAbstand), 200);
            EXPECT_EQ(d.UntenGrid().GetItemText(1, G::kVorh), "3.93 [cm²/m]");
        }
        d.ClickCancel();
    });
    EXPECT_EQ(rc, ui::IDCANCEL);
    EXPECT_EQ(dlg.Unten().rtg[0].abstand, 200);
}

TEST_F(AsSetzen, MeshFollowsTheUDirection) {
    dlg.modus = 1;
    dlg.werteGegeben = 0;  // defaults: mesh 0, u along, v across
    const int rc = Lauf([](CKelfAsSetzen& d) {
        G& g = d.UntenGrid();
        EXPECT_EQ(g.GetItemText(0, G::kAbstand), "Einbaurtg.");
        EXPECT_FALSE(g.IsCellEditable(2, G::kWahl));
        ASSERT_TRUE(gridtest::CloseComboWithItem(g, 1, G::kWahl, 1));     // R257A
        ASSERT_TRUE(gridtest::CloseComboWithItem(g, 1, G::kAbstand, 1));  // u across
        EXPECT_EQ(g.GetItemText(1, G::kVorh), "1.13 [cm²/m]");
        EXPECT_EQ(g.GetItemText(2, G::kVorh), "2.57 [cm²/m]");
        EXPECT_EQ(g.GetCellComboIndex(2, G::kWahl), 1);
        EXPECT_EQ(g.GetCellComboIndex(2, G::kAbstand), 0);
        EXPECT_FALSE(OkAn(d));  // 1.13 < 3.0
        d.ClickCancel();
    });
    EXPECT_EQ(rc, ui::IDCANCEL);
}

TEST_F(AsSetzen, LayingAreaTakesTheChosenBarsOnOkOnly) {
    CKelfData m;
    m.Norm = 1;
    CKelfVerlegebereich b;
    b.asu_req_u = 3.0;
    b.asu_req_v = 2.0;
    b.aso_req_u = b.aso_req_v = -100.0;  // no top face
    const CKelfVerlegebereich vorher = b;
    ui::ModalRunner::instance().QueueScript("CKelfAsSetzen", [](ui::Dialog& d) { d.ClickCancel(); });
    EXPECT_FALSE(kelf::belastung::BewehrungVorgeben(m, b, &dlg.katalog));
    EXPECT_EQ(b.asu_abst_u, vorher.asu_abst_u);
    EXPECT_EQ(b.asu_gew_u, vorher.asu_gew_u);

    ui::ModalRunner::instance().QueueScript("CKelfAsSetzen", [](ui::Dialog& d) {
        auto& a = static_cast<CKelfAsSetzen&>(d);
        ASSERT_TRUE(gridtest::EditCell(a.UntenGrid(), 2, G::kAbstand, "150", 0));
        d.ClickOK();
    });
    ASSERT_TRUE(kelf::belastung::BewehrungVorgeben(m, b, &dlg.katalog));
    // No bars chosen yet: 10 mm at 200 mm (3.927 cm²/m) in u, at 150 mm (π/4 · 1000 / 150) in v.
    EXPECT_EQ(b.asu_idDurch_u, 1);
    EXPECT_EQ(b.asu_abst_u, 200);
    EXPECT_NEAR(b.asu_gew_u, std::numbers::pi / 4.0 * 1000.0 / 200.0, 1e-12);
    EXPECT_EQ(b.asu_abst_v, 150);
    EXPECT_NEAR(b.asu_gew_v, std::numbers::pi / 4.0 * 1000.0 / 150.0, 1e-12);
    EXPECT_EQ(b.aso_idDurch_u, -1);
    EXPECT_EQ(b.aso_abst_u, -1);
}

}  // namespace
