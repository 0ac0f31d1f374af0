// The basic reinforcement dialog driven headless on the two-field slab
// (plates 1 and 2) with a small bar and mesh catalogue: provided areas from
// bars and meshes, the mesh pair of a face, reset and transfer, and the
// working copy committed on OK only.
#include <gtest/gtest.h>

#include "chapters/belastung/grundbewehrung.h"
#include "foundation/grid/grid_test_driver.h"
#include "platform/ui/controls.h"
#include "platform/ui/message_service.h"
#include "platform/ui/modal_runner.h"
#include "tests/fem/calc/beispiel_modell.h"

namespace {

using G = CGrundBewGrid;

class Grundbewehrung : public ::testing::Test {
protected:
    void SetUp() override {
        testmodell::ZweiFelder(d);
        // Bars 8 and 10 mm (As 0.503 and 0.785 cm²), meshes Q188A and R257A (Asx, Asy in cm²/m).
        dlg.katalog.stabNamen = {"8", "10"};
        dlg.katalog.stabAs = {0.503, 0.785};
        dlg.katalog.mattenNamen = {"Q188A", "R257A"};
        dlg.katalog.matten = {{1.88, 1.88}, {2.57, 1.13}};
        dlg.katalogGesetzt = true;
        dlg.SetData(&d);
    }
    int Lauf(std::function<void(CGrundbewehrung&)> schritte) {
        ui::ModalRunner::instance().QueueScript("CGrundbewehrung", [&](ui::Dialog& x) {
            schritte(static_cast<CGrundbewehrung&>(x));
            if (!x.IsEnded()) x.ClickCancel();
        });
        return dlg.DoModal();
    }

    ui::ScopedScriptedMessages boxen;
    ui::ScopedModalScripts dialoge;
    CKelfData d;
    CGrundbewehrung dlg;
};

TEST_F(Grundbewehrung, BarsGiveTheirAreaAndOkCommitsWithTheShearMode) {
    const int rc = Lauf([](CGrundbewehrung& x) {
        G& g = x.Grid();
        x.GetControl<ui::Button>(CGrundbewehrung::IDC_SETZEN)->Click();
        ASSERT_TRUE(gridtest::ToggleCheck(g, 1, G::kArtStab));
        ASSERT_TRUE(gridtest::CloseComboWithItem(g, 1, G::kStab, 1));
        ASSERT_TRUE(gridtest::EditCell(g, 1, G::kAbstand, "150"));
        // 0.785 cm² · 1000 / 150 mm = 5.233 cm²/m.
        EXPECT_EQ(g.GetItemText(1, G::kVorh), "5.23");
        EXPECT_FALSE(g.IsCellEditable(1, G::kVorh));
        // A spacing below 1 mm is refused; the area stays.
        ASSERT_TRUE(gridtest::EditCell(g, 1, G::kAbstand, "0"));
        EXPECT_EQ(g.GetCellInt(1, G::kAbstand), 150);
        EXPECT_EQ(g.GetItemText(1, G::kVorh), "5.23");
        x.GetControl<ui::Button>(CGrundbewehrung::IDC_SCHUB_3)->Click();
        x.ClickOK();
    });
    ASSERT_EQ(rc, ui::IDOK);
    ASSERT_GE(d.Grundbewehrung.size(), 3u);
    const CKelfGrundbewehrung& g1 = d.Grundbewehrung[1];
    EXPECT_EQ(g1.Eigene, 1);
    EXPECT_EQ(g1.SchubModus, 3);
    EXPECT_EQ(g1.Eingabeart[0], 2);
    EXPECT_EQ(g1.Durchmesser[0], 1);
    EXPECT_EQ(g1.Abstand[0], 150);
    EXPECT_NEAR(g1.AsVorhanden[0], 0.785 * 1000.0 / 150.0, 1e-12);
    EXPECT_EQ(d.Grundbewehrung[0].Eigene, 1);  // the summary: some plate has one
    EXPECT_EQ(d.Grundbewehrung[0].SchubModus, 1);
    EXPECT_EQ(d.Grundbewehrung[2].Eigene, 0);
    EXPECT_EQ(d.Grundbewehrung[2].SchubModus, 0);
    EXPECT_EQ(ui::MessageService::instance().records().size(), 1u);
}

TEST_F(Grundbewehrung, MeshPairOfAFaceAndBackToGivenAreas) {
    const int rc = Lauf([](CGrundbewehrung& x) {
        G& g = x.Grid();
        // A mesh chosen on "unten v" makes "unten u" the same mesh.
        ASSERT_TRUE(gridtest::ToggleCheck(g, 2, G::kArtMatte));
        EXPECT_EQ(g.GetCellRadio(1, G::kArtMatte), 1);
        ASSERT_TRUE(gridtest::CloseComboWithItem(g, 1, G::kMatte, 1));  // R257A
        EXPECT_EQ(g.GetCellComboIndex(2, G::kMatte), 1);
        EXPECT_EQ(g.GetItemText(1, G::kVorh), "2.57");  // u along: Asx
        EXPECT_EQ(g.GetItemText(2, G::kVorh), "1.13");  // v across: Asy
        EXPECT_FALSE(g.IsCellEditable(2, G::kMatte));
        // "unten u" across: "unten v" along, the areas swap.
        ASSERT_TRUE(gridtest::CloseComboWithItem(g, 1, G::kRichtung, 1));
        EXPECT_EQ(g.GetCellComboIndex(2, G::kRichtung), 0);
        EXPECT_EQ(g.GetItemText(1, G::kVorh), "1.13");
        EXPECT_EQ(g.GetItemText(2, G::kVorh), "2.57");
        // The top face is untouched.
        EXPECT_EQ(g.GetCellRadio(3, G::kArtFlaeche), 1);
        // Given areas again for either row: both rows of the face.
        ASSERT_TRUE(gridtest::ToggleCheck(g, 1, G::kArtFlaeche));
        EXPECT_EQ(g.GetCellRadio(1, G::kArtFlaeche), 1);
        EXPECT_EQ(g.GetCellRadio(2, G::kArtFlaeche), 1);
        EXPECT_TRUE(g.IsCellEditable(2, G::kVorh));
        // "löschen": kind 1 with 0.00 in every row.
        x.GetControl<ui::Button>(CGrundbewehrung::IDC_LOESCHEN)->Click();
        for (int row = 1; row <= 4; ++row) {
            EXPECT_EQ(g.GetCellRadio(row, G::kArtFlaeche), 1) << row;
            EXPECT_EQ(g.GetItemText(row, G::kVorh), "0.00") << row;
        }
        x.ClickCancel();
    });
    EXPECT_EQ(rc, ui::IDCANCEL);
}

TEST_F(Grundbewehrung, CancelUndoesEveryEditAndTransferCopiesToAllPlates) {
    d.Grundbewehrung.assign(3, CKelfGrundbewehrung{});
    d.Grundbewehrung[2].AsErfMax[0] = 7.5;
    const std::vector<CKelfGrundbewehrung> vorher = d.Grundbewehrung;
    auto bearbeite = [](CGrundbewehrung& x) {
        x.GetControl<ui::Button>(CGrundbewehrung::IDC_SETZEN)->Click();
        EXPECT_TRUE(x.GetDlgItem(CGrundbewehrung::IDC_UEBERTRAGEN)->IsWindowVisible());
        ASSERT_TRUE(gridtest::EditCell(x.Grid(), 3, G::kVorh, "4,5"));
        auto* ziel = x.GetControl<ui::ComboBox>(CGrundbewehrung::IDC_ZIEL);
        EXPECT_EQ(ziel->GetLBText(0), "alle");
        EXPECT_EQ(ziel->GetCount(), 2);
        x.GetControl<ui::Button>(CGrundbewehrung::IDC_UEBERTRAGEN)->Click();
    };
    EXPECT_EQ(Lauf([&](CGrundbewehrung& x) {
                  bearbeite(x);
                  x.ClickCancel();
              }),
              ui::IDCANCEL);
    EXPECT_EQ(d.Grundbewehrung, vorher);

    EXPECT_EQ(Lauf([&](CGrundbewehrung& x) {
                  bearbeite(x);
                  x.ClickOK();
              }),
              ui::IDOK);
    const CKelfGrundbewehrung& g2 = d.Grundbewehrung[2];
    EXPECT_EQ(g2.Eigene, 1);
    EXPECT_DOUBLE_EQ(g2.AsVorhanden[2], 4.5);
    EXPECT_DOUBLE_EQ(g2.AsErfMax[0], 7.5);  // its own required area
}

TEST_F(Grundbewehrung, OnePlateHasNoTransferTargetAndNoRegionsNoDialog) {
    CKelfData eine;
    testmodell::Beispiel(eine);
    dlg.SetData(&eine);
    EXPECT_EQ(Lauf([](CGrundbewehrung& x) {
                  EXPECT_EQ(x.GetControl<ui::ComboBox>(CGrundbewehrung::IDC_ZIEL)->GetCount(), 0);
                  EXPECT_FALSE(x.GetDlgItem(CGrundbewehrung::IDC_UEBERTRAGEN)->IsWindowVisible());
                  x.ClickCancel();
              }),
              ui::IDCANCEL);

    CKelfData leer;
    CGrundbewehrung ohne;
    ohne.SetData(&leer);
    ohne.katalogGesetzt = true;
    EXPECT_EQ(ohne.DoModal(), ui::IDCANCEL);
    ASSERT_EQ(ui::MessageService::instance().records().size(), 1u);
    EXPECT_EQ(ui::MessageService::instance().records()[0].text, "Achtung! Keine Bereiche vorhanden.");
}

}  // namespace
