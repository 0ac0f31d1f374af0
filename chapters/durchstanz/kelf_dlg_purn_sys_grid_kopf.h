#pragma once
// CKelfDlgPurnSysGridKopf: the column-head strengthening of the current
// punching point: present (`StuV`), haunched (`Svout`), height `Hs` and the
// additional extents `Lsx`, `Lsy` (cm). Offered for rectangular (all five
// rows) and circular (no `Lsy`) interior columns; every other column type shows
// the rows cleared and read-only and clears the strengthening of the record.
// A typed length that gives no number or lies outside its range is refused
// with the range named, and the previous value stays. "Verstärkung" and the
// height are taken in either order; a head ticked without a height is named
// when the point is checked.

#include "chapters/durchstanz/purn_punkt_grid.h"

class CKelfData;
class CPurnDaten;

namespace kelf::durchstanz {

class CKelfDlgPurnSysGridKopf : public CPurnPunktGrid {
public:
    using CPurnPunktGrid::CPurnPunktGrid;
    const char* GetRuntimeClassName() const override { return "CKelfDlgPurnSysGridKopf"; }

    void InitGrid() override;
    void OnCellEdited(int row, int col, int type) override;
    void OnCellCheckChanged(int row, int col) override;
    // The range a typed length of row `row` (2 height, 3 and 4 the added extents) must lie in, cm.
    static PurnBereich Bereich(int row);

private:
    void Fill(CPurnDaten& f) override;
    void Save(CPurnDaten& f) override;
};

}  // namespace kelf::durchstanz
