#pragma once
// DlgPunktFeder: the modal dialog "Berechnung globales Punktlager" that computes the springs
// of an elastic point support from the column below the slab and, for the rotation springs,
// the column above (formulas and units: punkt_feder_formeln.h). The column is of concrete
// (rectangle or circle, modulus Ecm of the chosen grade) or a steel profile of the profile
// catalogue (the same profile above and below, turned by the installation direction).
//
//     DlgPunktFeder dlg(parent);
//     dlg.withDrehfederX = 1;              // rotation springs wanted (the caller decides)
//     if (dlg.DoModal() == ui::IDOK) take(dlg.wegfeder, dlg.drehfederX, dlg.drehfederY);
//
// A result greater than 0 is a computed stiffness; -1 means the spring was not wanted, 0
// (a steel column before a profile is chosen) nothing to take. Cancel computes nothing new.
// Heights are read with a decimal comma or point; a height below 1e-6 m (or no number) is
// set to 3.00 with a message wherever it is read, so that no stiffness is ever infinite.

#include <optional>
#include <string>
#include <vector>

#include "common/zelo/section_record.h"
#include "platform/ui/dialog.h"

namespace kelf::profiles {
class CStdProfile;
}

namespace kelf::federn {

enum : int {
    IDD_PUNKT_FEDER = 2026,
    IDC_MIT_WEGFEDER = 14102,
    IDC_MIT_DREHFEDER_X = 14105,
    IDC_MIT_DREHFEDER_Y = 14078,
    IDC_MATERIALKLASSE = 14079,
    IDC_GUETE = 14080,
    IDC_RECHTECK = 14096,
    IDC_KREIS = 14097,
    IDC_EINBAURICHTUNG = 14103,
    IDC_PROFILREIHE = 14251,
    IDC_PROFIL = 14252,
    IDC_H = 14112,
    IDC_D = 14113,
    IDC_B = 14098,
    IDC_H_OBEN = 14118,
    IDC_D_OBEN = 14119,
    IDC_B_OBEN = 14100,
    IDC_EINSPANN_UNTEN = 14114,
    IDC_EINSPANN_OBEN = 14120,
    IDC_TEXT_WEGFEDER = 14106,
    IDC_TEXT_DREHFEDER_X = 14107,
    IDC_TEXT_DREHFEDER_Y = 14095,
    // sketches: concrete rectangle / circle, steel direction 0 / 1; without and with a rotation spring
    IDC_SKIZZE_RECHTECK = 14121,
    IDC_SKIZZE_RECHTECK_DREH = 14122,
    IDC_SKIZZE_KREIS = 14124,
    IDC_SKIZZE_KREIS_DREH = 14125,
    IDC_SKIZZE_STAHL0 = 14126,
    IDC_SKIZZE_STAHL0_DREH = 14127,
    IDC_SKIZZE_STAHL1 = 14128,
    IDC_SKIZZE_STAHL1_DREH = 14129,
    // labels and the shape group, shown and hidden with their controls
    kLabelHOben = 14140,
    kLabelDOben = 14141,
    kLabelBOben = 14142,
    kLabelEinspannOben = 14143,
    kLabelD = 14144,
    kLabelB = 14145,
    kLabelGuete = 14146,
    kLabelRichtung = 14147,
    kLabelReihe = 14148,
    kLabelProfil = 14149,
    kGruppeForm = 14150,
};

class DlgPunktFeder : public ui::Dialog {
public:
    explicit DlgPunktFeder(ui::Window* parent = nullptr);
    const char* GetRuntimeClassName() const override { return "DlgPunktFeder"; }

    bool OnInitDialog() override;
    void OnOK() override;

    // Another profile catalogue than the module's (tests).
    void SetProfileCatalogue(profiles::CStdProfile* catalogue) { catalogue_ = catalogue; }

    // Set by the caller before DoModal.
    int withDrehfederX = 0;
    int withDrehfederY = 0;
    // Results after OK: kN/m and kNm/rad; -1.0 for a spring not wanted.
    double wegfeder = -1.0;
    double drehfederX = -1.0;
    double drehfederY = -1.0;

    // The dialog's state while it is open.
    int withWegfeder = 0;
    std::string b, bOben, d, dOben, h, hOben, einspannUnten, einspannOben;
    std::string textWegfeder, textDrehfederX, textDrehfederY;
    int shape = 0;          // 0 rectangle, 1 circle
    double E = 0.0;         // kN/m²
    int materialClass = 0;  // 0 concrete, 1 steel
    int direction = 0;      // installation direction of the profile: 0 "Y - Y", 1 "X - X"
    zelo::Gqs profileValues{};

private:
    void ReadControls();
    void ShowTexts();
    // Resets a height below the minimum (message) and says whether it did.
    bool CheckHeight(int id, std::string& text);
    void Recompute();
    void RefreshLayout();
    void TakeGradeModulus();
    void MaterialClassChanged();
    void SeriesChanged();
    void ProfileChanged();
    void Show(int id, bool show);

    profiles::CStdProfile* catalogue_ = nullptr;
    std::vector<std::string> labelsAbove_;
};

// Registers the dialog's template (repeating is harmless).
void DefinePunktFederTemplate();

}  // namespace kelf::federn

namespace kelf::federn {

// What a support grid takes from the dialog: only values greater than 0 are stiffnesses.
struct PunktFedern {
    double wegfeder = -1.0;    // kN/m
    double drehfederX = -1.0;  // kNm/rad
    double drehfederY = -1.0;  // kNm/rad
};

// Runs the dialog with the rotation springs the caller wants; the springs on OK, nothing on
// Cancel.
std::optional<PunktFedern> FragePunktFedern(ui::Window* parent, bool mitDrehfederX, bool mitDrehfederY);

}  // namespace kelf::federn
