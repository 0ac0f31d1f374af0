#pragma once
// CKelfDlgBettungGrid: the grid of the bedding value sets. One row per set of
// the slab's bedding, then an empty row for a new set. A row is stored (see
// kelf::SpeichereBettungsWerte) once its plate list and its modulus ks (kN/m³)
// are set; a ks not above 0 is refused with a message.
//
// With "Es->ks" ticked the row's ks comes from soil layers entered in the
// soil-stiffness dialog ("Auswahl" in column 3). Every set keeps its own
// layers: the dialog opens with the layers of the row's set, and the layers
// it returns belong to that row only (for the empty row until it is stored).

#include <map>
#include <string>

#include "foundation/grid/typed_grid_ctrl.h"
#include "model/bettungs_werte.h"

class CKelfData;

namespace kelf::bettung {

class CKelfDlgBettung;

class CKelfDlgBettungGrid : public CTypedGridCtrl {
public:
    enum : int { kNummer = 0, kName, kUmrechnung, kBoden, kKs, kListe, kAuswahl, kSpalten };
    static constexpr int kBefehlLoeschen = 1;

    explicit CKelfDlgBettungGrid(CKelfDlgBettung* seite = nullptr) : seite_(seite) { m_bGroupHeader = 1; }
    const char* GetRuntimeClassName() const override { return "CKelfDlgBettungGrid"; }
    void SetModel(CKelfData* model) { model_ = model; }

    void InitGrid() override;
    void InitRow(int row) override;
    void ExchangeModel(bool speichern);
    void OnCellEdited(int row, int col, int type) override;
    void OnCellCheckChanged(int row, int col) override;
    void OnCellButtonClicked(int row, int col) override;
    void OnContextMenuCommand(int row, int col, int id) override;
    // An emptied ks of a stored set is refused with the set named: the row would not be stored while
    // the set kept its old ks unseen.
    bool ValidateEdit(int row, int col, const std::string& text) override;
    void UpdateContextMenu();
    // Writes the row into the model; false when nothing was stored (no list or no ks
    // yet, or refused with its message).
    bool SaveRow(int row);
    void DeleteRow(int row);

    int HoechsteNummer() const { return hoechste_; }

private:
    // The soil data a row's set takes: the layers last returned by the dialog for the
    // row, else those of its stored set, else none.
    CBettungsWerte BodenDaten(int row) const;
    void Bodenprofil(int row);
    void Plattenauswahl(int row);
    const CBettungsWerte* Satz(int nummer) const;

    CKelfData* model_ = nullptr;
    CKelfDlgBettung* seite_;
    int hoechste_ = 0;
    // Soil data returned by the dialog for rows not stored since, by the row's number.
    std::map<int, CBettungsWerte> offeneBoeden_;
};

}  // namespace kelf::bettung
