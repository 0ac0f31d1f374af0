#pragma once
// CKelfDlgBettung: the bedding chapter of the main dialog (tab 4). The grid of
// bedding value sets (plates on an elastic foundation with the modulus of
// subgrade reaction ks), the switch for the calculation with exclusion of
// tension springs (BettungsID 2, enabled only while a set exists) and the rule
// the combinations of the bedded slab follow (m_id_GZ2: 0 "GZ 2", 1 "STR/GEO 1").
// The page edits the model's bedding object in place.

#include "chapters/bettung/kelf_dlg_bettung_grid.h"
#include "dialogs/kelf_dlg_base.h"

namespace kelf::bettung {

class CKelfDlgBettung : public CKelfDlgBase {
public:
    enum : int { IDD = 2072, IDC_GRID = 14296, IDC_ZUGFEDERN = 14302, IDC_GZ2 = 14337, IDC_STR_GEO = 14338 };

    explicit CKelfDlgBettung(ui::Window* parent = nullptr);
    const char* GetRuntimeClassName() const override { return "CKelfDlgBettung"; }

    void SetData(CKelfData* model) override;
    void StoreChapter(int tab) override;
    void LoadChapter(int tab) override;
    void EndEdit() override;
    bool OnInitDialog() override;
    void OnSize(int cx, int cy) override;

    void OnZugfedern();
    void OnKombination();
    // The check box follows the bedding: enabled while it is on, unticked when it is off.
    void ZeigeZugfedern();

    CKelfDlgBettungGrid& Grid() { return grid_; }

    int Zugfedern = 0;
    int Kombination = 0;

protected:
    void DoDataExchange(ui::DataExchange& dx) override;

private:
    // Below the grid, the switch and the combination rule side by side where the page is wide enough,
    // else the rule in a row of its own under the switch.
    void Anordnen(bool eineZeile);
    // The fixed text over the combination rule (it has no id of its own).
    ui::Window* Regeltext();

    CKelfData* model_ = nullptr;
    CKelfDlgBettungGrid grid_;
    int zeilen_ = 0;
};

void DefineBettungTemplate();

}  // namespace kelf::bettung
