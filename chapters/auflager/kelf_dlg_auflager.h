#pragma once
// CKelfDlgAuflager: the supports and beams chapter of the main dialog (tab 3):
// the support grid on the left, the beam grid on the right. Every edit is
// written into the slab model at once; the page joins the model as an
// attachment so that a graphic edit of the model (a support added or deleted
// in the preview) refills both grids.

#include "chapters/auflager/kelf_dlg_auflager_grid.h"
#include "chapters/auflager/kelf_dlg_balken_grid.h"
#include "dialogs/kelf_dlg_base.h"
#include "model/kelf_anbindung.h"

namespace kelf::auflager {

class CKelfDlgAuflager : public CKelfDlgBase {
public:
    enum : int { IDD = 2010, IDC_AUFLAGER = 14057, IDC_BALKEN = 14058 };

    explicit CKelfDlgAuflager(ui::Window* parent = nullptr);
    ~CKelfDlgAuflager() override;
    const char* GetRuntimeClassName() const override { return "CKelfDlgAuflager"; }

    void SetData(CKelfData* model) override;
    void StoreChapter(int tab) override;
    void LoadChapter(int tab) override;
    void EndEdit() override;
    bool OnInitDialog() override;

    CKelfDlgAuflagerGrid& AuflagerGrid() { return auflager_; }
    CKelfDlgBalkenGrid& BalkenGrid() { return balken_; }

protected:
    void DoDataExchange(ui::DataExchange& dx) override;

private:
    struct Anbindung : IKelfAnbindung {
        CKelfDlgAuflager* kapitel = nullptr;
        void RefillViews(CKelfData& model) override;
    };
    void Anordnen();

    CKelfData* model_ = nullptr;
    CKelfDlgAuflagerGrid auflager_;
    CKelfDlgBalkenGrid balken_;
    Anbindung anbindung_;
};

void DefineAuflagerTemplate();

}  // namespace kelf::auflager
