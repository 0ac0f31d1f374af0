#pragma once
// CKelfDlgAuflagerGrid: the support grid of the supports and beams chapter.
// One row per support of the slab model, in list order, then an empty row for
// a new support. Every finished edit of a row whose point or line list is set
// is written into the model at once (kelf::SpeichereAuflager) and the grid is
// refilled from the model.
//
// Each degree of freedom shows its condition in a drop list ("[starr]" -1.0,
// "[frei]" 0.0, "[Feder]" the stiffness of the value cell beside it) and the
// stiffness with its unit: kN/m and kNm/rad for a point support, kN/m/m and
// kNm/rad/m for a line support (which has no spring about y). Choosing
// "[Feder]" opens the calculator of the support kind: the line-spring dialog
// for a line support, the point-spring calculator (IPunktFeder) for a point
// support; without a registered point-spring calculator the stiffness is typed.
// A spring needs a stiffness above 0; a row that shows "[Feder]" without a
// stiffness yet is stored once one is typed.

#include <string>

#include "foundation/grid/typed_grid_ctrl.h"

class CKelfData;

namespace kelf::auflager {

class CKelfDlgAuflagerGrid : public CTypedGridCtrl {
public:
    enum : int { kNr = 0, kArt, kVzArt, kVz, kRxArt, kRx, kRyArt, kRy, kListe, kAuswahl, kExport, kSpalten };
    static constexpr int kBefehlLoeschen = 1;
    static constexpr int kTasteEntf = 46;

    CKelfDlgAuflagerGrid() { m_bGroupHeader = 1; }
    const char* GetRuntimeClassName() const override { return "CKelfDlgAuflagerGrid"; }
    void SetModel(CKelfData* model) { model_ = model; }

    void InitGrid() override;
    void InitRow(int row) override;
    // false: refill from the model; true: redraw only.
    void ExchangeModel(bool speichern);
    void OnCellEdited(int row, int col, int type) override;
    void OnCellCheckChanged(int row, int col) override { OnCellEdited(row, col, 3); }
    void OnCellButtonClicked(int row, int col) override;
    void OnCellKeyMove(int row, int col, int key) override;
    void OnContextMenuCommand(int row, int col, int id) override;
    // An emptied stiffness of a stored support is refused with the support and the spring named: the
    // row would wait for a value while the support kept the old one unseen.
    bool ValidateEdit(int row, int col, const std::string& text) override;
    // Writes the row into the model; false when nothing was stored (no list yet, a spring
    // without stiffness yet, or refused with its message).
    bool SaveRow(int row);
    void DeleteRow(int row);
    void UpdateContextMenu();

    int HoechsteNummer() const { return hoechste_; }

private:
    bool IstLinie(int row) { return GetCellComboIndex(row, kArt) == 1; }
    // The display formats of the value cells for the row's kind of support.
    void SetzeFormate(int row);
    // Locks and empties the value cell of every condition that is no spring.
    void GleicheWerteAb(int row);
    void ZeigeFeder(int row, int artSpalte, double wert);
    void LinienFeder(int row, bool rotation);
    void PunktFeder(int row, int artSpalte);
    void Gespeichert();

    CKelfData* model_ = nullptr;
    int hoechste_ = 0;
    bool abgelehnt_ = false;  // the last SaveRow was refused by the model
};

}  // namespace kelf::auflager
