/*
 * Collects the settings for a replace run in public members. The caller sets them before the
 * dialog opens, DoDataExchange copies them to the controls and back on OK, and the caller reads
 * them afterwards. The whole-text checkbox also drives the direction buttons through
 * EnableSearchDirection, which is shared with DlgSearch.
 */
#include "dialogs/editor/dlg_replace.h"

#include "dialogs/editor/dlg_search.h"
#include "platform/tramo/tramo.h"
#include "platform/ui/data_exchange.h"

void DlgReplace::RegisterTemplate() {
    if (ui::DialogTemplates::instance().Find(IDD) != nullptr) return;
    using ui::ControlKind;
    const unsigned v = ui::WS_VISIBLE | ui::WS_TABSTOP;
    ui::DialogTemplate t;
    t.caption = "Ersetzen";
    t.clientSize = {400, 240};
    // WS_GROUP on the first radio button opens a group and the one on the hint text ends it, so
    // the two direction buttons exclude each other and nothing else. A control inserted between
    // them would fall into that group.
    t.controls = {
        {ControlKind::Static, 0, "Suchtext", {10, 12, 80, 30}},
        {ControlKind::Edit, IDC_SEARCH_TEXT, "", {85, 10, 390, 30}, v},
        {ControlKind::Static, 0, "Ersetzen mit:", {10, 42, 80, 60}},
        {ControlKind::Edit, IDC_REPLACE_TEXT, "", {85, 40, 390, 60}, v},
        {ControlKind::Button, IDC_CASE, "Groß/Kleinschreibung", {10, 70, 200, 88}, v | ui::BS_AUTOCHECKBOX},
        {ControlKind::Button, IDC_WORD, "Nur ganze Wörter", {10, 92, 200, 110}, v | ui::BS_AUTOCHECKBOX},
        {ControlKind::Button, IDC_WHOLE_TEXT, "Gesamter Text", {10, 114, 200, 132}, v | ui::BS_AUTOCHECKBOX},
        {ControlKind::Button, IDC_ALL, "Alle ersetzen", {10, 136, 200, 154}, v | ui::BS_AUTOCHECKBOX},
        {ControlKind::Button, IDC_CONFIRM, "Nachfragen", {10, 158, 200, 176}, v | ui::BS_AUTOCHECKBOX},
        {ControlKind::Button,
         IDC_UP,
         "Aufwärts",
         {220, 70, 390, 88},
         v | ui::BS_AUTORADIOBUTTON | ui::WS_GROUP},
        {ControlKind::Button, IDC_DOWN, "Abwärts", {220, 92, 390, 110}, v | ui::BS_AUTORADIOBUTTON},
        {ControlKind::Static,
         0,
         "Hinweis: 'Nochmal Ersetzen' mit der Taste Alt-F3.",
         {10, 185, 390, 203},
         ui::WS_VISIBLE | ui::WS_GROUP},
        {ControlKind::Button, ui::IDOK, "Suchen", {220, 208, 300, 233}, v | ui::BS_DEFPUSHBUTTON},
        {ControlKind::Button, ui::IDCANCEL, "Abbrechen", {310, 208, 390, 233}, v},
    };
    ui::DialogTemplates::instance().Define(IDD, std::move(t));
}

DlgReplace::DlgReplace(ui::Window* parent) : ui::Dialog(IDD, parent) {
    RegisterTemplate();
}

void DlgReplace::DoDataExchange(ui::DataExchange& dx) {
    ui::DDX_Check(dx, IDC_ALL, replaceAll);
    ui::DDX_Check(dx, IDC_WHOLE_TEXT, wholeText);
    ui::DDX_Check(dx, IDC_CASE, matchCase);
    ui::DDX_Check(dx, IDC_CONFIRM, confirm);
    // Names only the first button of the group; the value is the position within it, so IDC_UP
    // gives 0 and IDC_DOWN gives 1.
    ui::DDX_Radio(dx, IDC_UP, direction);
    ui::DDX_Text(dx, IDC_SEARCH_TEXT, searchText);
    ui::DDX_Text(dx, IDC_REPLACE_TEXT, replaceText);
    ui::DDX_Check(dx, IDC_WORD, wholeWords);
}

bool DlgReplace::OnInitDialog() {
    ui::Dialog::OnInitDialog();
    TRAMO_HWNDTranslate("Vomo Eingabe", "morv_i_Wemo", "DlgReplace", this);
    // EnableSearchDirection looks the controls up by the IDs of DlgSearch, so IDC_UP, IDC_DOWN and
    // IDC_WHOLE_TEXT (11560 to 11562) must keep the same values in both classes.
    On(IDC_WHOLE_TEXT, ui::EventType::Click, [this](ui::Event&) { EnableSearchDirection(*this); });
    // The handler runs only on a click, so the opening state is set here, after the base class has
    // put wholeText into its checkbox.
    EnableSearchDirection(*this);
    return true;
}
