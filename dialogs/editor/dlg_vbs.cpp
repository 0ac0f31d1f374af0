/*
 * Lets the user pick and edit the macro sources a calculation document draws on: a common file, a
 * user file and the document's own script. RunScriptDialog fills the dialog from the document and
 * the settings, and after OK stores the file names, hands the script to the document and loads the
 * macros. If loading fails, the same dialog opens again with the script as the document then holds
 * it, until the macros load or the user cancels. The dialog itself changes only its own members
 * and, through the edit buttons, the macro files.
 */
#include "dialogs/editor/dlg_vbs.h"

#include <filesystem>

#include "common/calcdoc/macro_file.h"
#include "common/calcdoc/sub_data.h"
#include "dialogs/editor/editor_help.h"
#include "dialogs/editor/macro_edit_dlg.h"
#include "dialogs/editor/wemo_settings.h"
#include "platform/tramo/tramo.h"
#include "platform/ui/common_dialogs.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/message_service.h"

namespace {

// Keeps the translation context in one place for the texts that are not in the template;
// OnInitDialog passes the same context for the controls.
std::string Translate(std::string_view text) {
    return TRAMO_Translate("Vomo Eingabe", "morv_i_Wemo", "DlgVBS", text);
}

}  // namespace

void DlgVBS::RegisterTemplate() {
    if (ui::DialogTemplates::instance().Find(IDD) != nullptr) return;
    using ui::ControlKind;
    const unsigned v = ui::WS_VISIBLE | ui::WS_TABSTOP;
    ui::DialogTemplate t;
    t.caption = "Visual Basic Scripting";
    // Each file's path on a row of its own, as wide as the dialog: a path is read to its file name, and the
    // paths of a user's settings and of the program's data folder are long.
    t.clientSize = {800, 270};
    t.controls = {
        {ControlKind::Static,
         0,
         "Hier können Sie eigene Funktionen in 'Visual Basic Script' definieren. Diese können in "
         "Wemo-Formeln über "
         "'@Funktion(parameter1,...)' aufgerufen werden.",
         {10, 10, 790, 45}},
        {ControlKind::Button,
         0,
         "Sie haben Zugriff auf Funktionen aus folgenden Dateien",
         {5, 50, 795, 200},
         ui::WS_VISIBLE | ui::BS_GROUPBOX},
        {ControlKind::Static, 0, "Vomo Makrodatei", {15, 68, 300, 84}},
        {ControlKind::Edit, IDC_COMMON_FILE, "", {15, 86, 680, 106}, v | ui::ES_READONLY},
        {ControlKind::Button, IDC_EDIT_COMMON, "Bearbeiten", {690, 86, 785, 106}, v},
        {ControlKind::Static, 0, "Benutzer Makrodatei", {15, 114, 300, 130}},
        {ControlKind::Edit, IDC_USER_FILE, "", {15, 132, 650, 152}, v},
        {ControlKind::Button, IDC_BROWSE, "...", {655, 132, 680, 152}, v},
        {ControlKind::Button, IDC_EDIT_USER, "Bearbeiten", {690, 132, 785, 152}, v},
        {ControlKind::Static, 0, "Aktuelles Dokument", {15, 166, 300, 182}},
        {ControlKind::Button, IDC_EDIT_SCRIPT, "Bearbeiten", {690, 164, 785, 184}, v},
        {ControlKind::Button, IDC_HELP, "Hilfe", {10, 235, 90, 260}, v},
        {ControlKind::Button, IDC_SCRIPT_HELP, "Visual Basic Script Hilfe", {95, 235, 280, 260}, v},
        {ControlKind::Button, ui::IDOK, "OK", {620, 235, 700, 260}, v | ui::BS_DEFPUSHBUTTON},
        {ControlKind::Button, ui::IDCANCEL, "Abbrechen", {710, 235, 790, 260}, v},
    };
    ui::DialogTemplates::instance().Define(IDD, std::move(t));
}

DlgVBS::DlgVBS(ui::Window* parent) : ui::Dialog(IDD, parent) {
    RegisterTemplate();
    // Done in the constructor so that the macro editor is installed before any edit button can ask
    // for it.
    wemo::InstallMacroEditor();
}

void DlgVBS::DoDataExchange(ui::DataExchange& dx) {
    // The field is read-only for the user, so an exchange on OK brings back the name that was put
    // in.
    ui::DDX_Text(dx, IDC_COMMON_FILE, commonFile);
    ui::DDX_Text(dx, IDC_USER_FILE, userFile);
}

bool DlgVBS::OnInitDialog() {
    ui::Dialog::OnInitDialog();
    TRAMO_HWNDTranslate("Vomo Eingabe", "morv_i_Wemo", "DlgVBS", this);
    // Takes the path from the field and not from the member, so a path just typed is used without
    // an UpdateData. Only Failed is reported; other results pass silently. The handlers below copy
    // this lambda, because the local one ends with OnInitDialog.
    const auto editFile = [this](int field) {
        std::string error;
        if (EditMacroFile(session, GetDlgItemText(field), &error) == wemo::MacroWrite::Failed)
            ui::MessageService::instance().show(Translate("Die Makrodatei wurde nicht geändert: ") + error,
                                                "QX-Wemo", ui::MsgButtons::Ok, ui::MsgIcon::Error);
    };
    On(IDC_EDIT_COMMON, ui::EventType::Click, [editFile](ui::Event&) { editFile(IDC_COMMON_FILE); });
    On(IDC_EDIT_USER, ui::EventType::Click, [editFile](ui::Event&) { editFile(IDC_USER_FILE); });
    // The edited text goes into the member script only. The document receives it in
    // RunScriptDialog after OK, so Cancel drops it.
    On(IDC_EDIT_SCRIPT, ui::EventType::Click,
       [this](ui::Event&) { script = QXSCRIPT_EditMacro(session, script, "", -1, -1); });
    On(IDC_BROWSE, ui::EventType::Click, [this](ui::Event&) { OnBrowse(); });
    On(IDC_HELP, ui::EventType::Click,
       [](ui::Event&) { wemo::ShowHelpTopic("qx-wemo.chm", "/Visual_Basic_Script.htm"); });
    On(IDC_SCRIPT_HELP, ui::EventType::Click,
       [](ui::Event&) { wemo::ShowHelpTopic("script56.chm", "/html/vsgrpfeatures.htm"); });
    return true;
}

void DlgVBS::OnBrowse() {
    // Fetches a path the user has typed but not confirmed, so that browsing starts in its folder.
    UpdateData(true);
    const std::filesystem::path current(userFile);
    // Appending an empty component leaves a trailing separator: macros/user.bas gives the folder
    // macros/. A bare file name has no parent, and the start path stays empty.
    ui::FileDialog dlg(true, "*.bas", current.has_parent_path() ? (current.parent_path() / "").string() : "",
                       Translate("Visual BasicScript Dateien|*.bas;*.vbs||"), this);
    if (dlg.DoModal() != ui::IDOK) return;
    userFile = dlg.GetPathName();
    // The field has to be updated along with the member, since the next UpdateData(true) would
    // otherwise bring the old path back.
    SetDlgItemText(IDC_USER_FILE, userFile);
}

void RunScriptDialog(SubData& doc, ui::Window* parent) {
    DlgVBS dlg(parent);
    SubData::GetMacroFileNames(dlg.commonFile, dlg.userFile);
    dlg.script = doc.VBScript;
    dlg.session = doc.session;
    // One dialog object serves all rounds, so file names and script survive a failed load. Cancel
    // in the first round changes neither the settings nor the document; in a later round it leaves
    // what the previous OK has stored.
    while (dlg.DoModal() == ui::IDOK) {
        // Both names are written before either message is shown, and a failed write does not stop
        // the macros from being loaded.
        for (const std::string& nicht : {wemo::WriteTextSetting("vomoMacroFile", dlg.commonFile),
                                         wemo::WriteTextSetting("userMacroFile", dlg.userFile)})
            if (!nicht.empty()) ui::MessageService::instance().show(nicht);
        doc.VBScript = dlg.script;
        // LoadMacros is given neither script nor file names, so the document must have its new
        // script before the call. A result of false leads to another round.
        if (doc.LoadMacros(false)) {
            // Loaded without the common file: the user learns why its functions are missing.
            if (!doc.scriptError.empty()) ui::MessageService::instance().show(doc.scriptError);
            return;
        }
        dlg.script = doc.VBScript;  // as corrected at the error
    }
}
