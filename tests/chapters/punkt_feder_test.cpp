// The point-support spring dialog: the spring formulas against hand calculations, the dialog's
// defaults, rotation springs, steel profiles, the height check, OK and Cancel.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>

#include "chapters/federn/dlg_punkt_feder.h"
#include "chapters/federn/punkt_feder_formeln.h"
#include "common/profiles/std_profile.h"
#include "platform/ui/controls.h"
#include "platform/ui/message_service.h"
#include "platform/ui/modal_runner.h"

using namespace kelf::federn;

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kEcmC2025 = 28800.0 * 1000.0;  // C20/25 after DIN 1045-1, kN/m²

void ExpectRel(double value, double expected, const char* what) {
    EXPECT_NEAR(value, expected, 1e-9 * std::abs(expected)) << what;
}

class PunktFeder : public ::testing::Test {
protected:
    // Runs the dialog: `work` acts on it, then OK (or Cancel).
    int Lauf(std::function<void(ui::Dialog&)> work, bool ok = true) {
        ui::ModalRunner::instance().QueueScript("DlgPunktFeder", [work, ok](ui::Dialog& dlg) {
            if (work) work(dlg);
            ok ? dlg.ClickOK() : dlg.ClickCancel();
        });
        return dlg_.DoModal();
    }
    static void Type(ui::Dialog& dlg, int id, const std::string& text) {
        dlg.GetControl<ui::Edit>(id)->TypeText(text);
        dlg.GetControl<ui::Edit>(IDC_EINSPANN_UNTEN)->SetFocus();  // leaving the field checks it
    }
    static void Pick(ui::Dialog& dlg, int id, int index) {
        dlg.GetControl<ui::ComboBox>(id)->SelectByUser(index);
    }
    static bool Visible(ui::Dialog& dlg, int id) { return dlg.GetDlgItem(id)->IsWindowVisible(); }

    ui::ScopedModalScripts scripts_;
    ui::ScopedScriptedMessages messages_;
    DlgPunktFeder dlg_;
};

}  // namespace

TEST(PunktFederFormeln, HandCalculations) {
    ExpectRel(FlaecheRechteck(20, 20), 0.04, "A 20 × 20 cm");
    ExpectRel(FlaecheKreis(20), 0.0314159265358979, "A circle d 20 cm");
    ExpectRel(TraegheitRechteckX(20, 30), 20.0 * 20 * 20 * 30 / 12 * 1e-8, "Ix");
    ExpectRel(TraegheitRechteckY(20, 30), 20.0 * 30 * 30 * 30 / 12 * 1e-8, "Iy");
    ExpectRel(TraegheitKreis(40), kPi / 4 * std::pow(0.2, 4), "I circle d 40 cm");
    const double E = 3e7, I = 2e-4, h = 3.0;
    ExpectRel(Wegfeder(0.04, E, h), 0.04 * E / h, "A E / h");
    // fixity 0 %: 3 E I / h per column; 100 %: 4 E I / h; columns above and below add
    ExpectRel(Drehfeder(I, 0, h, I, 0, h, E), 2 * 3 * E * I / h, "pinned");
    ExpectRel(Drehfeder(I, 100, 2.0, 0.0, 100, h, E), 4 * E * I / 2.0, "fixed, no column below");
    ExpectRel(Drehfeder(I, 50, h, 2 * I, 100, 4.0, E), 3.5 * E * I / h + 8 * E * I / 4.0, "mixed");
}

TEST_F(PunktFeder, DefaultsGiveTheTranslationalSpringOfThe20x20Column) {
    ASSERT_EQ(Lauf([](ui::Dialog& dlg) {
                  EXPECT_EQ(dlg.GetDlgItem(IDC_H)->GetWindowText(), "3.00");
                  EXPECT_EQ(dlg.GetControl<ui::ComboBox>(IDC_GUETE)->GetLBText(2), "C20/25");
                  EXPECT_FALSE(Visible(dlg, IDC_H_OBEN));  // no rotation spring wanted
                  EXPECT_TRUE(Visible(dlg, IDC_SKIZZE_RECHTECK));
                  EXPECT_FALSE(Visible(dlg, IDC_PROFIL));
              }),
              ui::IDOK);
    ExpectRel(dlg_.E, kEcmC2025, "E");
    ExpectRel(dlg_.wegfeder, 0.04 * kEcmC2025 / 3.0, "Wegfeder-Z");
    EXPECT_EQ(dlg_.textWegfeder, "Wegfeder-Z = 3.8E+05 [kN/m]");
    EXPECT_EQ(dlg_.drehfederX, -1.0);
    EXPECT_EQ(dlg_.drehfederY, -1.0);
    EXPECT_EQ(dlg_.textDrehfederX, "Drehfeder-X = 0.0*E+05 [kNm/rad]");
}

TEST_F(PunktFeder, RotationSpringsFromTheColumnsAboveAndBelow) {
    dlg_.withDrehfederX = 1;
    dlg_.withDrehfederY = 1;
    ASSERT_EQ(Lauf([](ui::Dialog& dlg) {
                  EXPECT_TRUE(Visible(dlg, IDC_H_OBEN));
                  EXPECT_TRUE(Visible(dlg, IDC_SKIZZE_RECHTECK_DREH));
                  Type(dlg, IDC_H, "2,5");
                  Type(dlg, IDC_EINSPANN_OBEN, "0");
              }),
              ui::IDOK);
    // below 20 × 20, h 2.5, fixed far end; above b 20, d 30, h 3.00, pinned far end
    const double E = kEcmC2025;
    const double IxU = 20.0 * 20 * 20 * 20 / 12 * 1e-8, IxO = 20.0 * 20 * 20 * 30 / 12 * 1e-8;
    const double IyO = 20.0 * 30 * 30 * 30 / 12 * 1e-8;
    ExpectRel(dlg_.drehfederX, 3 * E * IxO / 3.0 + 4 * E * IxU / 2.5, "Drehfeder-X");
    ExpectRel(dlg_.drehfederY, 3 * E * IyO / 3.0 + 4 * E * IxU / 2.5, "Drehfeder-Y");
    ExpectRel(dlg_.wegfeder, 0.04 * E / 2.5, "Wegfeder-Z with h 2,5");

    // a circle d 20 below and d 30 above; unchecking Drehfeder-X gives -1
    ASSERT_EQ(Lauf([](ui::Dialog& dlg) {
                  dlg.GetControl<ui::Button>(IDC_KREIS)->Click();
                  EXPECT_FALSE(Visible(dlg, IDC_B));
                  EXPECT_TRUE(Visible(dlg, IDC_SKIZZE_KREIS_DREH));
                  dlg.GetControl<ui::Button>(IDC_MIT_DREHFEDER_X)->Click();
              }),
              ui::IDOK);
    EXPECT_EQ(dlg_.drehfederX, -1.0);
    EXPECT_EQ(dlg_.textDrehfederX, "Drehfeder-X = 0.0*E+05 [kNm/rad]");
    ExpectRel(dlg_.wegfeder, 0.0314159265358979 * E / 3.0, "circle area");
    ExpectRel(dlg_.drehfederY,
              4 * E * kPi / 4 * std::pow(0.15, 4) / 3.0 + 4 * E * kPi / 4 * std::pow(0.1, 4) / 3.0,
              "circle rotation");
}

TEST_F(PunktFeder, HeightBelowTheMinimumIsResetWithAMessage) {
    dlg_.withDrehfederX = 1;
    ASSERT_EQ(Lauf([](ui::Dialog& dlg) {
                  Type(dlg, IDC_H, "0");
                  EXPECT_EQ(dlg.GetDlgItem(IDC_H)->GetWindowText(), "3.00");
                  // the column above is checked as well, also when OK comes straight after typing
                  dlg.GetControl<ui::Edit>(IDC_H_OBEN)->TypeText("0,0000001");
              }),
              ui::IDOK);
    const auto& records = ui::MessageService::instance().records();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].text, "Höehe<0.0 nicht erlaubt! Höhe wird auf 3.0 m gesetzt.");
    EXPECT_EQ(dlg_.hOben, "3.00");
    EXPECT_TRUE(std::isfinite(dlg_.drehfederX));
    ExpectRel(dlg_.wegfeder, 0.04 * kEcmC2025 / 3.0, "with the reset height");
}

TEST_F(PunktFeder, SteelProfileSpringsAndBackToConcrete) {
    dlg_.withDrehfederX = 1;
    ASSERT_EQ(Lauf([](ui::Dialog& dlg) {
                  Pick(dlg, IDC_MATERIALKLASSE, 1);
                  EXPECT_FALSE(Visible(dlg, IDC_GUETE));
                  EXPECT_TRUE(Visible(dlg, IDC_PROFIL));
                  EXPECT_TRUE(Visible(dlg, IDC_SKIZZE_STAHL0_DREH));
                  auto* series = dlg.GetControl<ui::ComboBox>(IDC_PROFILREIHE);
                  EXPECT_EQ(series->GetLBText(series->GetCurSel()), "HEB");  // entry 2
                  auto* profile = dlg.GetControl<ui::ComboBox>(IDC_PROFIL);
                  EXPECT_EQ(profile->GetCurSel(), 1);
                  Pick(dlg, IDC_PROFIL, profile->FindStringExact(-1, "HEB 200"));
              }),
              ui::IDOK);
    // HEB 200: A 78.08 cm², Iz 2003 cm⁴ (direction 0 turns the weak axis into Drehfeder-X)
    EXPECT_EQ(dlg_.E, 2.1e8);
    EXPECT_NEAR(dlg_.wegfeder, 78.08e-4 * 2.1e8 / 3.0, 0.01 * 78.08e-4 * 2.1e8 / 3.0);
    const double Iz = 2003e-8;
    EXPECT_NEAR(dlg_.drehfederX, 2 * 4 * 2.1e8 * Iz / 3.0, 0.01 * 2 * 4 * 2.1e8 * Iz / 3.0);

    ASSERT_EQ(Lauf([](ui::Dialog& dlg) {
                  Pick(dlg, IDC_MATERIALKLASSE, 1);
                  Pick(dlg, IDC_EINBAURICHTUNG, 1);
                  Pick(dlg, IDC_MATERIALKLASSE, 0);  // concrete again: the modulus of the grade shown
              }),
              ui::IDOK);
    ExpectRel(dlg_.E, kEcmC2025, "E of C20/25");
}

TEST_F(PunktFeder, SteelWithoutAProfileGivesNothingToTake) {
    const auto dir = std::filesystem::path(::testing::TempDir()) / "punkt_feder_leer";
    std::filesystem::create_directories(dir);
    kelf::profiles::CStdProfile leer(dir.string(), (dir / "userProfil").string());
    dlg_.SetProfileCatalogue(&leer);
    dlg_.withDrehfederY = 1;
    ASSERT_EQ(Lauf([](ui::Dialog& dlg) { Pick(dlg, IDC_MATERIALKLASSE, 1); }), ui::IDOK);
    EXPECT_EQ(dlg_.wegfeder, 0.0);
    EXPECT_EQ(dlg_.drehfederY, 0.0);
}

TEST_F(PunktFeder, CancelGivesNothingOkTheSprings) {
    ui::ModalRunner::instance().QueueScript("DlgPunktFeder", [](ui::Dialog& dlg) { dlg.ClickCancel(); });
    EXPECT_FALSE(FragePunktFedern(nullptr, true, false));
    ui::ModalRunner::instance().QueueScript("DlgPunktFeder", [](ui::Dialog& dlg) { dlg.ClickOK(); });
    const auto federn = FragePunktFedern(nullptr, false, true);
    ASSERT_TRUE(federn);
    EXPECT_GT(federn->wegfeder, 0.0);
    EXPECT_EQ(federn->drehfederX, -1.0);
    EXPECT_GT(federn->drehfederY, 0.0);
}
