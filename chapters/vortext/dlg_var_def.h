#pragma once
// The variable-definition page, the first page of the main input dialog: the
// grid of the position's variable definitions. With the host setting "bWemo"
// the page belongs to the calculation-document editor; while that editor is
// not part of this module the page keeps the grid and says so.

#include "chapters/vortext/var_def_grid.h"
#include "host/kelf_dlg_base.h"

class DlgVarDef : public CKelfDlgBase {
public:
    static constexpr int IDD = 509;
    static constexpr int IDC_GRID = 11050;
    static constexpr int IDC_HINWEIS = 11051;

    explicit DlgVarDef(ui::Window* parent = nullptr);
    const char* GetRuntimeClassName() const override { return "DlgVarDef"; }

    void SetData(CKelfData* model) override;
    bool OnInitDialog() override;
    void StoreChapter(int) override { UpdatePage(true); }
    void LoadChapter(int) override { UpdatePage(false); }
    void EndEdit() override;
    void OnSize(int cx, int cy) override;

    void UpdatePage(bool save);
    VarDefGrid& Grid() { return grid_; }

private:
    VarDefGrid grid_;
    bool verankert_ = false;
};
