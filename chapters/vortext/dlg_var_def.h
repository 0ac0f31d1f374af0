#pragma once
// The variable-definition page, the first page of the main input dialog: the
// grid of the position's variable definitions or, with the host setting
// "bWemo", the editor of the position's calculation document (its toolbars,
// commands, context menu and dialogs) in place of the grid. The setting is
// read whenever the page is loaded, so the page follows a change of it on the
// next tab switch; the page shows one of the two and exchanges only that one
// with the position.

#include "chapters/vortext/var_def_grid.h"
#include "dialogs/editor/sub_dlg.h"
#include "dialogs/kelf_dlg_base.h"

class CBaseData;

class DlgVarDef : public CKelfDlgBase {
public:
    static constexpr int IDD = 509;
    static constexpr int IDC_GRID = 11050;

    explicit DlgVarDef(ui::Window* parent = nullptr);
    ~DlgVarDef() override;
    const char* GetRuntimeClassName() const override { return "DlgVarDef"; }

    void SetData(CKelfData* model) override;
    bool OnInitDialog() override;
    void StoreChapter(int) override { UpdatePage(true); }
    void LoadChapter(int) override { UpdatePage(false); }
    void EndEdit() override;
    void OnSize(int cx, int cy) override;
    bool DestroyWindow() override;

    void UpdatePage(bool save);
    VarDefGrid& Grid() { return grid_; }
    SubDlg& Editor() { return editor_; }
    // Whether the page shows the calculation-document editor (the setting "bWemo").
    static bool EditorGewaehlt();

protected:
    void OnShowWindow(bool show) override;

private:
    VarDefGrid grid_;
    SubDlg editor_;
    CBaseData* position_ = nullptr;
    bool verankert_ = false;
};
