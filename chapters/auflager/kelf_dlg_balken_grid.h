#pragma once
// CKelfDlgBalkenGrid: the beam grid of the supports and beams chapter. One row
// per beam of the slab model, then an empty row for a new beam. A beam is made
// in two steps: its cross-section ("definieren" opens CBalkenQuerdef on a copy
// of the record), then the slab lines it runs along (typed, or chosen with
// "Auswahl"). Once the lines are known the beam's section and material values
// are derived (UpdateBalkenWerte). Deleting a beam drops the design results of
// its own lines only.

#include <string>

#include "foundation/grid/typed_grid_ctrl.h"

class CKelfData;

namespace kelf::auflager {

class CKelfDlgBalkenGrid : public CTypedGridCtrl {
public:
    enum : int { kNr = 0, kQuerschnitt, kListe, kAuswahl, kSpalten };
    static constexpr int kBefehlLoeschen = 1;
    static constexpr int kTasteEntf = 46;

    CKelfDlgBalkenGrid() { m_bGroupHeader = 1; }
    const char* GetRuntimeClassName() const override { return "CKelfDlgBalkenGrid"; }
    void SetModel(CKelfData* model) { model_ = model; }

    void InitGrid() override;
    void InitRow(int row) override;
    void ExchangeModel(bool speichern);
    void OnCellEdited(int row, int col, int type) override;
    void OnCellButtonClicked(int row, int col) override;
    void OnCellKeyMove(int row, int col, int key) override;
    void OnContextMenuCommand(int row, int col, int id) override;
    void UpdateContextMenu();

    // Appends a beam with the defaults and opens its cross-section; the beam stays when
    // the dialog is cancelled.
    void NewBalken(int nummer, const std::string& liste);
    // The cross-section dialog on a copy of the beam; OK takes it back.
    void EditBalken(int nummer);
    void DeleteRow(int row);

    int HoechsteNummer() const { return hoechste_; }

private:
    void Neuzeichnen();

    CKelfData* model_ = nullptr;
    int hoechste_ = 0;
};

}  // namespace kelf::auflager
