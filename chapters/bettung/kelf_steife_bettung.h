#pragma once
// CKelfSteifeBettung: the modal dialog that collects what the conversion of
// soil stiffness moduli into a bedding modulus needs: the sides of the
// equivalent rectangle (length l, width b, m) and up to ten soil layers below
// it, each with its lower depth z (m below the foundation), its kind of soil
// and its stiffness modulus Es (kN/m²). A layer with Es ≤ 1.0 or depth 0 is no
// layer. Choosing a soil sets Es to the middle of the soil's range.
//
// The caller presets the members, runs DoModal and takes them back after IDOK
// ("Berechnen"); "Abbrechen" leaves the caller's values untouched. Depths must
// grow from layer to layer; an entry out of order is refused with a message.

#include <array>
#include <string>

#include "foundation/grid/typed_grid_ctrl.h"
#include "model/bettungs_werte.h"
#include "platform/ui/dialog.h"

namespace kelf::bettung {

class CKelfSteifeBettung;

class CKelfSteifeBettungGrid : public CTypedGridCtrl {
public:
    enum : int { kNr = 0, kTiefe, kBoden, kEs, kSpalten };
    static constexpr int kBefehlLoeschen = 1;

    explicit CKelfSteifeBettungGrid(CKelfSteifeBettung& dlg) : dlg_(dlg) { m_bGroupHeader = 1; }
    const char* GetRuntimeClassName() const override { return "CKelfSteifeBettungGrid"; }

    void InitGrid() override;
    void InitRow(int row) override;
    void ExchangeModel(bool speichern);
    void SetTitles();
    void OnCellEdited(int row, int col, int type) override;
    void OnContextMenuCommand(int row, int col, int id) override;
    void UpdateContextMenu();

    int ZeilenInGebrauch() const { return zeilen_; }

private:
    std::vector<std::string> BodenEintraege() const;
    void LoescheSchicht(int schicht);

    CKelfSteifeBettung& dlg_;
    int zeilen_ = 0;
};

class CKelfSteifeBettung : public ui::Dialog {
public:
    enum : int { IDD = 2077, IDC_LAENGE = 14297, IDC_BREITE = 14298, IDC_GRID = 14313 };
    static constexpr int kSchichten = CBettungsWerte::kSchichten;

    explicit CKelfSteifeBettung(ui::Window* parent = nullptr);
    const char* GetRuntimeClassName() const override { return "CKelfSteifeBettung"; }

    bool OnInitDialog() override;
    // "Berechnen".
    void OnOK() override;

    CKelfSteifeBettungGrid& Grid() { return grid_; }

    std::string Laenge, Breite;  // m, as typed
    std::string BodenName;
    std::array<std::int32_t, kSchichten> BodenID{};
    std::array<double, kSchichten> Es{};     // kN/m²
    std::array<double, kSchichten> Tiefe{};  // m
    double Flaeche = 0.0, xs = 0.0, ys = 0.0;

protected:
    void DoDataExchange(ui::DataExchange& dx) override;

private:
    CKelfSteifeBettungGrid grid_;
};

void DefineSteifeBettungTemplate();

}  // namespace kelf::bettung
