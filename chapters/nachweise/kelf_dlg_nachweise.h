#pragma once
// CKelfDlgNachweise: the checks chapter (tab "Nachweise"): the crack-width
// check of the laying areas for a serviceability case, the deflection check by
// slenderness in two steps and the robustness reinforcement per plate. It
// shows where the envelope of the combinations needs bending reinforcement,
// so the laying areas can be placed on it.

#include <string>
#include <vector>

#include "chapters/nachweise/kelf_dlg_nachweise_grid.h"
#include "chapters/nachweise/nachweis_umgebung.h"
#include "dialogs/kelf_dlg_base.h"
#include "platform/ui/tree_ctrl.h"

class CKelfData;

namespace kelf::nachweise {

enum : int {
    IDD_KELF_NACHWEISE = 2053,
    IDC_NW_LAGE_UNTEN = 14201,
    IDC_NW_LAGE_OBEN = 14202,
    IDC_NW_LAGE_SCHUB = 14203,
    IDC_NW_FALLBAUM = 14204,
    IDC_NW_GRID = 14205,
    IDC_NW_ROBUSTBAUM = 14206,
    IDC_NW_SCHRITT1 = 14207,
    IDC_NW_SCHRITT2 = 14208,
    IDC_NW_NORMAL = 14209,
    IDC_NW_HOEHER = 14210,
    IDC_NW_AKTIV = 14211,
    IDC_NW_ROBUSTHEIT = 14212,
    IDC_NW_WK1 = 14213,
    IDC_NW_WK2 = 14214,
    IDC_NW_WK3 = 14215,
    IDC_NW_RISS = 14156,
    IDC_NW_RISS_STAND = 14216,  // whether the crack check ran on these results, and its verdict
    IDC_NW_ALLE = 14217,        // every check the slab holds, run again on the current results
    IDC_NW_ALLE_STAND = 14218,  // what that run did
};

class CKelfDlgNachweise : public CKelfDlgBase {
public:
    explicit CKelfDlgNachweise(ui::Window* parent = nullptr);
    const char* GetRuntimeClassName() const override { return "CKelfDlgNachweise"; }

    void SetData(CKelfData* model) override;
    void SetUmgebung(INachweisUmgebung* u) { umgebung_ = u != nullptr ? u : &StandardNachweisUmgebung(); }
    void StoreChapter(int) override { ExchangeModel(true); }
    // The laying areas are the model's as the chapter opens (the position's, or those a recalculation left).
    void LoadChapter(int) override {
        ExchangeModel(false);
        grid_.ExchangeModel(false);
    }
    void OnKapitelSchritt(KapitelSchritt schritt) override;

    bool OnInitDialog() override;
    // The controls at the right edge take the width the page has beyond its template; on a low screen the
    // areas' grid and the case tree give up height, so that the page does not scroll: its scroll bar would
    // take the width the right edge's controls need, and the page would scroll sideways as well.
    void OnSize(int cx, int cy) override {
        CKelfDlgBase::OnSize(cx, cy);
        // Three rows of the grid, five entries of the tree; the crack-width choices beside the tree stay
        // within its group.
        constexpr int kMindestens = 72;
        FolgeRaendern(cx, cy, {GetDlgItem(IDC_NW_GRID), GetDlgItem(IDC_NW_FALLBAUM)}, kMindestens);
    }
    bool ExchangeModel(bool save);
    int CalcBewehrungsbild();
    void OnLastfallAuswahl();
    void OnRissnachweis();
    void OnSchritt1();
    void OnSchritt2();
    void OnAnforderung();
    void OnAktivieren();
    void OnRobustheit();
    void OnLage();
    void OnAlleNachweise();
    // Whether the axis distances allow the checks: an outer layer inside the cover its exposure classes ask
    // for is refused by calc, checks, punch and report alike, so the chapter refuses it too, with the fields.
    bool AchsabstaendeErlaubenNachweise();

    ui::TreeCtrl& FallBaum() { return fallBaum_; }
    ui::TreeCtrl& RobustBaum() { return robustBaum_; }
    CKelfDlgNachweiseGrid& Grid() { return grid_; }
    INachweisUmgebung& Umgebung() { return *umgebung_; }
    const std::vector<double>& Bewehrungsbild() const { return bild_; }
    // Puts the deflection views back to the reinforcement picture (before a grid edit).
    void AnsichtZurueck();

    int Rissklasse = 0;
    int Anforderung = 0;
    int Aktiv = 0;
    int Lage = 0;

    // The line under the crack check: not run on these results, or not fulfilled.
    void RissStand();

protected:
    void DoDataExchange(ui::DataExchange& dx) override;

private:
    void Freigaben();
    void AlleFreigeben();

    CKelfData* model_ = nullptr;
    INachweisUmgebung* umgebung_;
    ui::TreeCtrl fallBaum_;
    ui::TreeCtrl robustBaum_;
    CKelfDlgNachweiseGrid grid_;
    std::vector<double> bild_;
    std::string fallPfad_;
    bool baut_ = false;
};

void DefineNachweiseTemplate();

}  // namespace kelf::nachweise
