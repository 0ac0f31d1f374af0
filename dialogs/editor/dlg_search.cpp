/*
 * Collects the settings for a search in public members, which DoDataExchange moves to the controls
 * and back, and keeps the direction buttons in step with the whole-text checkbox. The constructor
 * makes sure the layout is registered before the dialog can be opened.
 */
#include "dialogs/editor/dlg_search.h"

#include "platform/tramo/tramo.h"
#include "platform/ui/data_exchange.h"

// Takes the base dialog type because DlgReplace calls it too, which works as long as that class
// gives these three controls the same IDs. Only the enabling changes: the chosen direction stays
// selected while greyed. A button the dialog does not have is skipped.
void EnableSearchDirection(ui::Dialog& dlg) {
    const bool free = dlg.IsDlgButtonChecked(DlgSearch::IDC_WHOLE_TEXT) == 0;
    for (int id : {DlgSearch::IDC_UP, DlgSearch::IDC_DOWN})
        if (ui::Window* button = dlg.GetDlgItem(id)) button->EnableWindow(free);
}

void DlgSearch::RegisterTemplate() {
    // The template registry is shared, so a second dialog finds the definition made for the first
    // and leaves it as it is.
    if (ui::DialogTemplates::instance().Find(IDD) != nullptr) return;
    using ui::ControlKind;
    const unsigned v = ui::WS_VISIBLE | ui::WS_TABSTOP;
    ui::DialogTemplate t;
    t.caption = "Suchen";
    t.clientSize = {400, 190};
    t.controls = {
        {ControlKind::Static, 0, "Suchtext", {10, 12, 80, 30}},
        {ControlKind::Edit, IDC_SEARCH_TEXT, "", {85, 10, 390, 30}, v},
        {ControlKind::Button, IDC_CASE, "Groß/Kleinschreibung", {10, 40, 200, 58}, v | ui::BS_AUTOCHECKBOX},
        {ControlKind::Button, IDC_WORD, "Nur ganze Wörter", {10, 62, 200, 80}, v | ui::BS_AUTOCHECKBOX},
        {ControlKind::Button, IDC_WHOLE_TEXT, "Gesamter Text", {10, 84, 200, 102}, v | ui::BS_AUTOCHECKBOX},
        {ControlKind::Button,
         IDC_UP,
         "Aufwärts",
         {220, 40, 390, 58},
         v | ui::BS_AUTORADIOBUTTON | ui::WS_GROUP},
        {ControlKind::Button, IDC_DOWN, "Abwärts", {220, 62, 390, 80}, v | ui::BS_AUTORADIOBUTTON},
        {ControlKind::Static,
         0,
         "Hinweis: 'Weitersuchen' mit der Taste F3.",
         {10, 115, 390, 133},
         ui::WS_VISIBLE | ui::WS_GROUP},
        {ControlKind::Button, ui::IDOK, "Suchen", {220, 150, 300, 175}, v | ui::BS_DEFPUSHBUTTON},
        {ControlKind::Button, ui::IDCANCEL, "Abbrechen", {310, 150, 390, 175}, v},
    };
    ui::DialogTemplates::instance().Define(IDD, std::move(t));
}

DlgSearch::DlgSearch(ui::Window* parent) : ui::Dialog(IDD, parent) {
    RegisterTemplate();
}

void DlgSearch::DoDataExchange(ui::DataExchange& dx) {
    ui::DDX_Check(dx, IDC_CASE, matchCase);
    // The value counts the buttons of the group from IDC_UP on, so the order of the two in the
    // template must stay up, then down.
    ui::DDX_Radio(dx, IDC_UP, direction);
    ui::DDX_Text(dx, IDC_SEARCH_TEXT, searchText);
    ui::DDX_Check(dx, IDC_WORD, wholeWords);
    ui::DDX_Check(dx, IDC_WHOLE_TEXT, wholeText);
}

bool DlgSearch::OnInitDialog() {
    ui::Dialog::OnInitDialog();
    TRAMO_HWNDTranslate("Vomo Eingabe", "morv_i_Wemo", "DlgSearch", this);
    // An auto checkbox has already switched itself when the click arrives, so the handler reads
    // the new state.
    On(IDC_WHOLE_TEXT, ui::EventType::Click, [this](ui::Event&) { EnableSearchDirection(*this); });
    EnableSearchDirection(*this);
    return true;
}
