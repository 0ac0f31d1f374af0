#pragma once
// CKelfDlgErgebnisseGrid: the section lines of the results chapter, one row
// per line (number, graphic entry, start and end point in m, "zeigen") and an
// input row at the end. Only one section diagram is shown at a time: checking
// "zeigen" on a row switches the diagram to it; on the input row with a line
// of some length it first creates the line. Deleting the shown line ends the
// showing.

#include "foundation/grid/typed_grid_ctrl.h"

class CKelfData;

namespace kelf::ergebnisse {

class CKelfDlgErgebnisse;

class CKelfDlgErgebnisseGrid : public CTypedGridCtrl {
public:
    CKelfDlgErgebnisseGrid();
    const char* GetRuntimeClassName() const override { return "CKelfDlgErgebnisseGrid"; }

    void SetData(CKelfData* model, CKelfDlgErgebnisse* kapitel) {
        model_ = model;
        kapitel_ = kapitel;
    }
    void ExchangeModel(bool save);
    // The model's section lines as the chapter is shown (a position read after the chapter was built
    // has its own): refilled, the line whose diagram the model shows ticked, its coordinates kept.
    void ZeigeModell();
    void SetKontextmenue();
    int AnzahlSchnitte() const { return anzahl_; }

    void InitGrid() override;
    void InitRow(int row) override;
    void OnCellButtonClicked(int row, int col) override;
    void OnCellCheckChanged(int row, int col) override;
    void OnCellEdited(int row, int col, int type) override;
    void OnCellSelecting(int row, int col) override;
    void OnContextMenuCommand(int row, int col, int id) override;

private:
    void Koordinaten(int row, double& x1, double& y1, double& x2, double& y2);
    void Bearbeitbar(bool ja);

    CKelfData* model_ = nullptr;
    CKelfDlgErgebnisse* kapitel_ = nullptr;
    int anzahl_ = 0;
};

}  // namespace kelf::ergebnisse
