#pragma once
// CKelfDlgPurnSysGridKopf: the column-head strengthening of the current
// punching point: present (`StuV`), haunched (`Svout`), height `Hs` and the
// additional extents `Lsx`, `Lsy` (cm). Offered for rectangular (all five
// rows) and circular (no `Lsy`) interior columns; every other column type shows
// the rows cleared and read-only and clears the strengthening of the record.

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

private:
    void Fill(CPurnDaten& f) override;
    void Save(CPurnDaten& f) override;
};

}  // namespace kelf::durchstanz
