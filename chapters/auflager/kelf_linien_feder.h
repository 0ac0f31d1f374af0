#pragma once
// CKelfLinienFeder: the modal calculator of the springs of a line support from
// the wall below the slab (and, for the rotational spring, the wall above).
//
// Per metre of line, E in kN/m² (Ecm of the chosen concrete × 1000), wall
// height h in m, thickness d in cm, restraint ρ in %:
//   vertical    kv = E·(d/100)/h                                  kN/m/m
//   rotational  kr = Σ E·(d/100)³·(3 + ρ/100)/(12·h), both walls  kNm/rad/m
// A wall height below 0.001 m counts as 1e8 m (that wall adds practically
// nothing). Text that is no number leaves the previous number in place while
// the engineer types; OK refuses it (and a thickness of 0 or less, a negative
// height, a restraint outside 0 to 100 %) with a message and keeps the dialog open.
//
// The caller presets the design code and the two checks, runs DoModal and,
// after OK, reads Vertikal and Rotation (Rotation 0.0 without the rotational check).

#include <string>
#include <vector>

#include "platform/ui/dialog.h"

namespace kelf::auflager {

double LinienFederVertikal(double eKNm2, double dCm, double hM);
double LinienFederRotation(double eKNm2, double dCm, double hM, double einspannungProzent);

class CKelfLinienFeder : public ui::Dialog {
public:
    enum : int {
        IDD = 2025,
        IDC_WEGFEDER = 14076,
        IDC_DREHFEDER = 14077,
        IDC_KLASSE = 14079,
        IDC_GUETE = 14080,
        IDC_H = 14081,
        IDC_D = 14082,
        IDC_RX_UNTEN = 14083,
        IDC_H_OBEN = 14084,
        IDC_D_OBEN = 14085,
        IDC_RX_OBEN = 14086,
        // The labels of 14083 to 14086, in that order.
        IDC_TEXT_RX_UNTEN = 14087,
        IDC_TEXT_H_OBEN = 14088,
        IDC_TEXT_D_OBEN = 14089,
        IDC_TEXT_RX_OBEN = 14090,
        IDC_ERGEBNIS_Z = 14091,
        IDC_ERGEBNIS_R = 14092,
        IDC_BILD_OHNE = 14093,
        IDC_BILD_MIT = 14094,
    };

    explicit CKelfLinienFeder(ui::Window* parent = nullptr);
    const char* GetRuntimeClassName() const override { return "CKelfLinienFeder"; }

    bool OnInitDialog() override;
    void OnOK() override;
    // The handlers of the controls, as the system calls them.
    void OnDrehfeder();
    void OnWandUntenGeaendert();
    void OnWandObenGeaendert();
    void OnGueteGeaendert();

    // Preset by the caller.
    int Norm = 0;
    int MitVertikal = 0;
    int MitRotation = 0;
    // Fields as typed.
    std::string H = "3.00", D = "20", RxUnten = "100", HOben = "3.00", DOben = "20", RxOben = "100";
    // Results.
    double E = 0.0;          // kN/m²
    double Vertikal = 0.0;   // kN/m/m
    double Rotation = -1.0;  // kNm/rad/m
    // The concrete grades offered (names of the code's list).
    std::vector<std::string> Gueten;

protected:
    void DoDataExchange(ui::DataExchange& dx) override;

private:
    // The first field that counts and cannot be used, with what is wrong; id 0 when all can.
    struct FeldFehler {
        int id = 0;
        std::string text;
    };
    FeldFehler PruefeFelder() const;
    void LiesFelder();
    void RechneVertikal();
    void RechneRotation();
    void NimmE();
    void ZeigeOben();

    double h_ = 3.0, d_ = 20.0, rxU_ = 100.0, hO_ = 3.0, dO_ = 20.0, rxO_ = 100.0;
};

void DefineLinienFederTemplate();

}  // namespace kelf::auflager
