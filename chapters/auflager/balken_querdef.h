#pragma once
// CBalkenQuerdef: the modal dialog of a beam's rectangular cross-section
// (CKelfBalken, lengths in cm, Theta in degrees, IyFakt in % of the bending
// stiffness). The parameter grid CKelfBalkenQuerGrid edits a copy of the beam
// record; beside it a 2D graph shows the section with its four corner bars and
// four dimension lines (ids 1 bottom cover, 2 top cover, 3 width, 4 depth),
// and picking a dimension line draws it red and moves the cursor to its value.
//
// The caller copies the beam into Balken() before DoModal and takes it back
// only after IDOK, so "Abbrechen" discards every change.
//
// Refused at entry (message, the previous value stays): a width or depth not
// above 0, and a bending stiffness factor below 1 %.

#include "foundation/grid/typed_grid_ctrl.h"
#include "model/kelf_balken.h"
#include "platform/ui/dialog.h"
#include "platform/vistra/scene2d.h"

namespace kelf::auflager {

class CKelfBalkenQuerGrid : public CTypedGridCtrl {
public:
    // Rows of the table.
    enum : int {
        kQuerschnitt = 0,
        kUebergang,
        kBreite,
        kHoehe,
        kCu,
        kCo,
        kTheta,
        kTeff,
        kLeer,
        kLage,
        kTorsion,
        kIyFakt,
        kZeilen
    };
    // Ids of the dimension lines.
    enum : int { kMassCu = 1, kMassCo = 2, kMassBreite = 3, kMassHoehe = 4 };
    static constexpr int kRot = 0x5A5AFF;

    explicit CKelfBalkenQuerGrid(CVistra2D* graph) : graph_(graph) {}
    const char* GetRuntimeClassName() const override { return "CKelfBalkenQuerGrid"; }

    void InitGrid() override;
    // false: writes the record into the grid and draws it; true: takes the grid into the
    // record (false when a value was refused; the record then keeps its previous values).
    bool ExchangeModel(bool speichern);
    void OnCellComboClosed(int row, int col, int index) override;
    void OnCellEdited(int row, int col, int type) override;
    void DrawQuerschnitt(int highlight);
    virtual void OnMassPicked(int id);

    CKelfBalken Balken;
    // The dimension drawn red last; -1 none.
    int Hervorgehoben() const { return hervorgehoben_; }

private:
    CVistra2D* graph_;
    int hervorgehoben_ = -1;
};

class CBalkenQuerdef : public ui::Dialog {
public:
    enum : int { IDD = 26011, IDC_GRID = 26017, IDC_GRAFIK = 26007 };

    explicit CBalkenQuerdef(ui::Window* parent = nullptr);
    const char* GetRuntimeClassName() const override { return "CBalkenQuerdef"; }

    bool OnInitDialog() override;
    void OnOK() override;

    CKelfBalken& Balken() { return grid_.Balken; }
    CKelfBalkenQuerGrid& Grid() { return grid_; }
    vistra::Scene2D& Grafik() { return graph_; }

protected:
    void DoDataExchange(ui::DataExchange& dx) override;

private:
    vistra::Scene2D graph_;
    CKelfBalkenQuerGrid grid_;
};

void DefineBalkenQuerdefTemplate();

}  // namespace kelf::auflager
