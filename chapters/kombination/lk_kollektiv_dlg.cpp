/*
 * Shows the combinations of a settings object in a grid that works on a copy, and on OK stores the
 * grid and hands the result list back.
 */
#include "chapters/kombination/lk_kollektiv_dlg.h"

namespace {

void DefiniereVorlage() {
    if (ui::DialogTemplates::instance().Find(LKKollektivDlg::IDD)) return;
    const unsigned T = ui::WS_VISIBLE | ui::WS_TABSTOP;
    ui::DialogTemplate t;
    t.caption = "erzeugte Lastkollektive";
    t.clientSize = {620, 400};
    t.controls = {
        {ui::ControlKind::Custom,
         LKKollektivDlg::IDC_LASTKOLLEKTIVE,
         "Lastkollektive",
         {10, 10, 610, 350},
         T | ui::WS_CHILD},
        {ui::ControlKind::Button, ui::IDOK, "OK", {420, 364, 510, 388}, T | ui::BS_DEFPUSHBUTTON},
        {ui::ControlKind::Button, ui::IDCANCEL, "Abbrechen", {520, 364, 610, 388}, T},
    };
    ui::DialogTemplates::instance().Define(LKKollektivDlg::IDD, std::move(t));
}

}  // namespace

LKKollektivDlg::LKKollektivDlg(CLKData& lk, ui::Window* parent)
    : ui::Dialog(IDD, parent), lkData_(&lk), kopie_(lk) {
    DefiniereVorlage();
}

bool LKKollektivDlg::OnInitDialog() {
    const bool ok = ui::Dialog::OnInitDialog();
    SubclassDlgItem(IDC_LASTKOLLEKTIVE, grid);
    grid.SetLKData(&kopie_);
    grid.InitGrid();
    grid.ExchangeData(false);
    return ok;
}

void LKKollektivDlg::OnOK() {
    grid.EndEditing();
    grid.ExchangeData(true);
    // Only the combinations go back; the caller's other settings are not touched. When the rules
    // are not editable, the store before this does nothing and the list returns unchanged.
    lkData_->results = kopie_.results;
    EndDialog(ui::IDOK);
}
