#pragma once
// CKelfDlgNachweiseGrid: the laying areas of the checks chapter, one row per
// area (number, graphic entry or prescribed bars, insertion point, width and
// height in m, "zeigen", the check result) and an input row at the end.

#include "foundation/grid/typed_grid_ctrl.h"

class CKelfData;
struct CKelfVerlegebereich;

namespace kelf::nachweise {

class CKelfDlgNachweise;

class CKelfDlgNachweiseGrid : public CTypedGridCtrl {
public:
    CKelfDlgNachweiseGrid();
    const char* GetRuntimeClassName() const override { return "CKelfDlgNachweiseGrid"; }
    void SetData(CKelfData* model, CKelfDlgNachweise* kapitel) {
        model_ = model;
        kapitel_ = kapitel;
    }
    void ExchangeModel(bool save);
    int AnzahlBereiche() const { return anzahl_; }

    void InitGrid() override;
    void InitRow(int row) override;
    void OnCellButtonClicked(int row, int col) override;
    void OnCellCheckChanged(int row, int col) override;
    void OnCellEdited(int row, int col, int type) override;
    void OnCellSelecting(int row, int col) override;
    void OnContextMenuCommand(int row, int col, int id) override;

private:
    void AnsichtZurueck();
    CKelfVerlegebereich* Bereich(int row);

    CKelfData* model_ = nullptr;
    CKelfDlgNachweise* kapitel_ = nullptr;
    int anzahl_ = 0;
};

}  // namespace kelf::nachweise
