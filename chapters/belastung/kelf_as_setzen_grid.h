#pragma once
// CKelfAsSetzenGrid: one face of the prescribed reinforcement dialog: row 1
// direction u, row 2 direction v, with the bar (or mesh) and the spacing (or
// the mesh orientation), the provided area, the comparison and the required
// area. Every change is checked at once (bewehrung_vorgabe.h); a face that is
// not covered shows "<" on red.
//
// Units: areas in cm²/m, spacings in mm.

#include <string>

#include "chapters/belastung/bewehrung_katalog.h"
#include "foundation/grid/typed_grid_ctrl.h"
#include "model/belastung/bewehrung_vorgabe.h"

class CKelfAsSetzen;

class CKelfAsSetzenGrid : public CTypedGridCtrl {
public:
    enum Spalte : int { kRtg = 0, kWahl, kAbstand, kVorh, kVergleich, kErf, kSpalten };
    static constexpr ui::Colour kRot = 0x5A5AFF;  // RGB(255, 90, 90)

    const char* GetRuntimeClassName() const override { return "CKelfAsSetzenGrid"; }

    void Setze(CKelfAsSetzen* dlg, const kelf::belastung::BewehrungsKatalog* katalog, std::string seite) {
        m_dlg = dlg;
        m_katalog = katalog;
        m_seite = std::move(seite);
    }

    void InitGrid() override;
    void OnCellEdited(int row, int col, int type) override;

    // Computes and shows the face; true while it is covered.
    bool Pruefe();

    kelf::belastung::BewehrungFlaeche flaeche;
    int norm = 0;
    int rissFlag = 0;

private:
    CKelfAsSetzen* m_dlg = nullptr;
    const kelf::belastung::BewehrungsKatalog* m_katalog = nullptr;
    std::string m_seite;
};
