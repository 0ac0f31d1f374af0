#pragma once
// CKelfDlgPurnSysGridKopf: the column-head strengthening of the current
// punching point: present (`StuV`), haunched (`Svout`), height `Hs` and the
// additional extents `Lsx`, `Lsy` (cm). Offered for rectangular (all five
// rows) and circular (no `Lsy`) interior columns; every other column type shows
// the rows cleared and read-only and clears the strengthening of the record.

#include "foundation/grid/typed_grid_ctrl.h"

class CKelfData;
class CPurnDaten;

namespace kelf::durchstanz {

class CKelfDlgPurn;

class CKelfDlgPurnSysGridKopf : public CTypedGridCtrl {
public:
    explicit CKelfDlgPurnSysGridKopf(CKelfDlgPurn& kapitel) : kapitel_(kapitel) { m_bGroupHeader = 1; }
    const char* GetRuntimeClassName() const override { return "CKelfDlgPurnSysGridKopf"; }
    void SetModel(CKelfData* model) { model_ = model; }

    void InitGrid() override;
    bool TransferPunkt(bool save);
    void OnCellEdited(int row, int col, int type) override;
    void OnCellCheckChanged(int row, int col) override;

private:
    void Fill(CPurnDaten& f);
    void Save(CPurnDaten& f);

    CKelfDlgPurn& kapitel_;
    CKelfData* model_ = nullptr;
};

}  // namespace kelf::durchstanz
