/*
 * Edits the numbers of a value list in a grid by way of a copy. OnInitDialog copies them into
 * edited_ and gives the grid the address of each; OnOK has the grid write into that copy and then
 * puts the numbers into the caller's list, which is held by reference and must outlive the dialog.
 */
#include "dialogs/editor/dlg_input_val.h"

#include "platform/tramo/tramo.h"

void DlgInputVal::RegisterTemplate() {
    if (ui::DialogTemplates::instance().Find(IDD) != nullptr) return;
    using ui::ControlKind;
    const unsigned v = ui::WS_VISIBLE | ui::WS_TABSTOP;
    ui::DialogTemplate t;
    t.caption = "Eingabeparameter";
    t.clientSize = {420, 300};
    t.controls = {
        {ControlKind::Custom, IDC_GRID, "", {10, 10, 410, 255}, v | ui::WS_CHILD},
        {ControlKind::Button, ui::IDOK, "OK", {240, 265, 320, 290}, v | ui::BS_DEFPUSHBUTTON},
        {ControlKind::Button, ui::IDCANCEL, "Abbrechen", {330, 265, 410, 290}, v},
    };
    ui::DialogTemplates::instance().Define(IDD, std::move(t));
}

DlgInputVal::DlgInputVal(std::vector<ValueEntry>& values, ui::Window* parent)
    : ui::Dialog(IDD, parent), values_(values) {
    RegisterTemplate();
}

bool DlgInputVal::OnInitDialog() {
    ui::Dialog::OnInitDialog();
    TRAMO_HWNDTranslate("Vomo Eingabe", "morv_i_Wemo", "DlgInputVal", this);
    if (!SubclassDlgItem(IDC_GRID, grid_)) return true;
    edited_.clear();
    for (const ValueEntry& v : values_) edited_.push_back(v.val);
    // Runs only after edited_ is complete: a push_back in between could reallocate and leave
    // earlier rows with dangling addresses. For the unit kN the format becomes "%.2lf [kN]".
    for (std::size_t i = 0; i < values_.size(); ++i)
        grid_.AddDouble(values_[i].desc, &edited_[i], "%.2lf [" + values_[i].unit + "]", 1.0);
    grid_.InitGrid();
    // false moves the values from edited_ to the grid; true, in OnOK, moves them back.
    grid_.ExchangeValues(false);
    grid_.SetColumnWeight(0, 75);
    grid_.SetColumnWeight(1, 25);
    return true;
}

void DlgInputVal::OnOK() {
    if (grid_.IsWindow()) grid_.ExchangeValues(true);
    // If the grid was never attached, edited_ is empty and the second bound leaves the list
    // unchanged.
    for (std::size_t i = 0; i < values_.size() && i < edited_.size(); ++i) values_[i].val = edited_[i];
    ui::Dialog::OnOK();
}
