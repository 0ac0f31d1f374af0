#include "chapters/vortext/dlg_var_def.h"

#include "chapters/vortext/dlg_taken_values_lost.h"
#include "common/settings/reg_settings.h"
#include "host/kapitel_register.h"
#include "model/kelf_data.h"
#include "platform/tramo/tramo.h"

namespace {

void DefiniereVorlage() {
    if (ui::DialogTemplates::instance().Find(DlgVarDef::IDD) != nullptr) return;
    ui::DialogTemplate t = CKelfDlgBase::SeitenVorlage("", {620, 460});
    t.controls.push_back(
        {ui::ControlKind::Static,
         DlgVarDef::IDC_HINWEIS,
         "Der Rechendokument-Editor ist in diesem Modul nicht verfügbar; die Variablen werden in der "
         "Tabelle bearbeitet.",
         {5, 5, 615, 25},
         0});
    t.controls.push_back({ui::ControlKind::Custom,
                          DlgVarDef::IDC_GRID,
                          "",
                          {5, 5, 615, 455},
                          ui::WS_VISIBLE | ui::WS_TABSTOP});
    ui::DialogTemplates::instance().Define(DlgVarDef::IDD, std::move(t));
}

// The page joins the main dialog, and the list of unavailable taken values its
// dialog, for the life of the library.
const ScopedKapitel kRegistrierung(kTabVortext, [] {
    CVarDefList::SetUnavailableValuesDialog(&DlgTakenValuesLost::Zeige);
    return std::make_unique<DlgVarDef>();
});

bool WemoGesetzt() {
    std::int32_t wemo = 0;
    settings::theRegSettings().ReadLong("", "bWemo", &wemo, 0);
    return wemo != 0;
}

}  // namespace

DlgVarDef::DlgVarDef(ui::Window* parent) : CKelfDlgBase(IDD, parent) {
    DefiniereVorlage();
}

void DlgVarDef::SetData(CKelfData* model) {
    grid_.SetData(model);
}

bool DlgVarDef::OnInitDialog() {
    const bool ok = CKelfDlgBase::OnInitDialog();
    TRAMO_HWNDTranslate("Vomo Eingabe", "morv_i_common", "DlgVarDef", this);
    SubclassDlgItem(IDC_GRID, grid_);
    grid_.InitGrid();
    return ok;
}

void DlgVarDef::EndEdit() {
    if (grid_.IsEditing()) grid_.EndEditing();
}

void DlgVarDef::OnSize(int cx, int cy) {
    CKelfDlgBase::OnSize(cx, cy);
    if (!grid_.IsWindow()) return;
    const bool wemo = WemoGesetzt();
    grid_.MoveWindow(ui::Rect{5, wemo ? 30 : 5, cx - 5, cy - 5});
    grid_.FitColumns();
}

void DlgVarDef::UpdatePage(bool save) {
    if (!grid_.Position()) return;
    const bool wemo = WemoGesetzt();
    grid_.ExchangeData(save);
    if (!save)
        if (ui::Window* hinweis = GetDlgItem(IDC_HINWEIS)) hinweis->ShowWindow(wemo);
    UpdateData(save);
}
