/*
 * Fills a grid with the formula lines when the dialog opens and has the grid rebuild the caller's
 * export and input lists on OK. All three lists are held by reference, so they must outlive the
 * dialog.
 */
#include "dialogs/editor/dlg_formula.h"

#include "platform/tramo/tramo.h"

void DlgFormula::RegisterTemplate() {
    if (ui::DialogTemplates::instance().Find(IDD) != nullptr) return;
    using ui::ControlKind;
    const unsigned v = ui::WS_VISIBLE | ui::WS_TABSTOP;
    ui::DialogTemplate t;
    t.caption = "Übersicht Formeln";
    t.clientSize = {640, 400};
    t.controls = {
        {ControlKind::Custom, IDC_GRID, "", {10, 10, 630, 355}, v | ui::WS_CHILD},
        {ControlKind::Button, ui::IDOK, "OK", {460, 365, 540, 390}, v | ui::BS_DEFPUSHBUTTON},
        {ControlKind::Button, ui::IDCANCEL, "Abbrechen", {550, 365, 630, 390}, v},
    };
    ui::DialogTemplates::instance().Define(IDD, std::move(t));
}

DlgFormula::DlgFormula(const std::vector<FormulaLine>& lines, std::vector<ValueEntry>& exports,
                       std::vector<ValueEntry>& inputs, ui::Window* parent)
    : ui::Dialog(IDD, parent), lines_(lines), exports_(exports), inputs_(inputs) {
    // The base class has so far only been given the ID; the template must be defined before the
    // window is created.
    RegisterTemplate();
}

bool DlgFormula::OnInitDialog() {
    ui::Dialog::OnInitDialog();
    TRAMO_HWNDTranslate("Vomo Eingabe", "morv_i_Wemo", "DlgFormula", this);
    if (!SubclassDlgItem(IDC_GRID, grid_)) return true;
    grid_.Fill(lines_, exports_, inputs_);
    return true;
}

void DlgFormula::OnOK() {
    // Without an initialised grid there is nothing to collect, and both lists keep their entries.
    if (grid_.IsInitialised()) grid_.Collect(exports_, inputs_);
    ui::Dialog::OnOK();
}
