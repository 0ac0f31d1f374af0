/*
 * Shows five stored switches and a page number and writes the switches back on OK. OnInitDialog
 * loads the switches into the members, the base class passes them to the controls, and OnOK reads
 * the controls and stores each switch under the name it was loaded from. The page number takes
 * another path: the caller sets startPage before opening and reads it after OK. EnableWarnings
 * ties two of the boxes to the first one.
 */
#include "dialogs/editor/dlg_settings.h"

#include "dialogs/editor/wemo_settings.h"
#include "platform/tramo/tramo.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/message_service.h"

void DlgSettings::RegisterTemplate() {
    if (ui::DialogTemplates::instance().Find(IDD) != nullptr) return;
    using ui::ControlKind;
    const unsigned v = ui::WS_VISIBLE | ui::WS_TABSTOP;
    const unsigned box = v | ui::BS_AUTOCHECKBOX;
    ui::DialogTemplate t;
    t.caption = "QX-Wemo Einstellungen";
    t.clientSize = {460, 260};
    t.controls = {
        {ControlKind::Button,
         IDC_GEN_ERRORS,
         "Fehlermeldungen im Dokument eintragen",
         {10, 10, 450, 28},
         box},
        {ControlKind::Button,
         IDC_VARIABLE_OVERWRITTEN,
         "Vorhandene Variable wird mit einem neuen Wert überschrieben",
         {30, 32, 450, 50},
         box},
        {ControlKind::Button,
         IDC_UNKNOWN_VAR,
         "Nicht definierte Variable wird benutzt",
         {30, 54, 450, 72},
         box},
        {ControlKind::Button,
         IDC_LT_CMD,
         "Lastübernahmeprotokoll über die Zwischenablage kopierbar. Übernahmen werden im Zieldokument "
         "automatisch eingefügt.",
         {10, 86, 450, 120},
         box},
        {ControlKind::Button,
         IDC_LT_HIDE,
         "Lastübernahmeprotokoll in der Ausgabe ausblenden",
         {10, 124, 450, 142},
         box},
        {ControlKind::Static, 0, "Anfangsseitennummer:", {10, 160, 160, 178}},
        {ControlKind::Edit, IDC_START_PAGE, "", {165, 158, 235, 178}, v},
        {ControlKind::Button, ui::IDOK, "OK", {280, 225, 360, 250}, v | ui::BS_DEFPUSHBUTTON},
        {ControlKind::Button, ui::IDCANCEL, "Abbrechen", {370, 225, 450, 250}, v},
    };
    ui::DialogTemplates::instance().Define(IDD, std::move(t));
}

DlgSettings::DlgSettings(ui::Window* parent) : ui::Dialog(IDD, parent) {
    RegisterTemplate();
}

// Runs in both directions, so the members match the controls only after an exchange. Greyed boxes
// are exchanged as well, which is how the two warnings keep their values.
void DlgSettings::DoDataExchange(ui::DataExchange& dx) {
    ui::DDX_Check(dx, IDC_GEN_ERRORS, bGenErrors);
    ui::DDX_Check(dx, IDC_VARIABLE_OVERWRITTEN, bVariableOverwritten);
    ui::DDX_Check(dx, IDC_UNKNOWN_VAR, bUnknownVar);
    ui::DDX_Check(dx, IDC_LT_CMD, ltCmd);
    ui::DDX_Check(dx, IDC_LT_HIDE, ltHide);
    ui::DDX_Text(dx, IDC_START_PAGE, startPage);
}

bool DlgSettings::OnInitDialog() {
    // The members must be loaded before the base OnInitDialog, which copies them to the controls;
    // values a caller put into the five switches are overwritten here. Any nonzero setting counts
    // as checked, so a stored 5 becomes 1. With nothing stored, the three error switches start on
    // and the two protocol switches off.
    bGenErrors = wemo::ReadSetting("bGenErrors", 1) != 0 ? 1 : 0;
    bVariableOverwritten = wemo::ReadSetting("bVariableOverwritten", 1) != 0 ? 1 : 0;
    bUnknownVar = wemo::ReadSetting("bUnknownVar", 1) != 0 ? 1 : 0;
    ltCmd = wemo::ReadSetting("ltCmd", 0) != 0 ? 1 : 0;
    ltHide = wemo::ReadSetting("ltHide", 0) != 0 ? 1 : 0;
    ui::Dialog::OnInitDialog();
    TRAMO_HWNDTranslate("Vomo Eingabe", "morv_i_Wemo", "DlgSettings", this);
    On(IDC_GEN_ERRORS, ui::EventType::Click, [this](ui::Event&) { EnableWarnings(); });
    EnableWarnings();
    return true;
}

// Reads the checkbox and not bGenErrors, because the member still holds the old value until the
// next UpdateData.
void DlgSettings::EnableWarnings() {
    const bool on = IsDlgButtonChecked(IDC_GEN_ERRORS) != 0;
    for (int id : {IDC_VARIABLE_OVERWRITTEN, IDC_UNKNOWN_VAR})
        if (ui::Window* box = GetDlgItem(id)) box->EnableWindow(on);
}

void DlgSettings::OnOK() {
    // A field that cannot be read, such as a page number that is not a number, keeps the dialog
    // open and nothing is stored.
    if (!UpdateData(true)) return;
    // The list is built before the loop starts, so all five writes are tried even if one fails.
    // Each returns an empty string on success or else the message to show.
    for (const std::string& nicht :
         {wemo::WriteSetting("bGenErrors", bGenErrors),
          wemo::WriteSetting("bVariableOverwritten", bVariableOverwritten),
          wemo::WriteSetting("bUnknownVar", bUnknownVar), wemo::WriteSetting("ltCmd", ltCmd),
          wemo::WriteSetting("ltHide", ltHide)})
        if (!nicht.empty()) ui::MessageService::instance().show(nicht);
    // Closes directly and not through the base OnOK, as the fields have been read above. A failed
    // write has been reported by now and does not keep the dialog open.
    EndDialog(ui::IDOK);
}
