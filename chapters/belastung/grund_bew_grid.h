#pragma once
// CGrundBewGrid: the four layers of one plate's basic reinforcement (bottom
// u, bottom v, top u, top v), each given as an area, as bars (diameter and
// spacing) or as a welded mesh (type and orientation). The layers of one face
// share a mesh: the u row chooses it and its orientation, the v row follows.
//
// The grid edits the records it is pointed at (the basic reinforcement
// dialog's working copy, one record per plate number). Units: areas in cm²/m,
// spacings in mm.

#include <array>
#include <vector>

#include "chapters/belastung/bewehrung_katalog.h"
#include "foundation/grid/typed_grid_ctrl.h"
#include "model/kelf_grundbewehrung.h"

class CGrundBewGrid : public CTypedGridCtrl {
public:
    enum Spalte : int {
        kLage = 0,
        kErf,
        kArtFlaeche,
        kArtStab,
        kStab,
        kAbstand,
        kArtMatte,
        kMatte,
        kRichtung,
        kVorh,
        kSpalten
    };
    enum Art : int { kFlaeche = 1, kStaebe = 2, kMatten = 3 };

    CGrundBewGrid();
    const char* GetRuntimeClassName() const override { return "CGrundBewGrid"; }

    void Setze(std::vector<CKelfGrundbewehrung>* records, const kelf::belastung::BewehrungsKatalog* katalog) {
        m_records = records;
        m_katalog = katalog;
    }
    void SetPlatte(int platte) { m_platte = platte; }
    int Platte() const { return m_platte; }

    void InitGrid() override;
    // false: shows every layer by its kind; true: only redraws.
    void ExchangeModel(bool save);
    void OnCellCheckChanged(int row, int col) override;
    void OnCellEdited(int row, int col, int type) override;

private:
    CKelfGrundbewehrung& Record();
    void ZeigeZeile(int row);
    // The layers of the face of `row` become one mesh pair with the mesh of `row`.
    void MattenPaar(int row);
    void Flaeche(int lage);

    std::vector<CKelfGrundbewehrung>* m_records = nullptr;
    const kelf::belastung::BewehrungsKatalog* m_katalog = nullptr;
    int m_platte = 0;
};
