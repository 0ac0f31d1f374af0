#include "dialogs/editor/macro_edit_dlg.h"

#include "platform/qxscript/qxscript.h"
#include "platform/qxscript/qxscript_editor.h"
#include "platform/tramo/tramo.h"
#include "platform/ui/controls.h"
#include "platform/ui/data_exchange.h"

void DlgMacroEdit::RegisterTemplate() {
    if (ui::DialogTemplates::instance().Find(IDD) != nullptr) return;
    using ui::ControlKind;
    const unsigned v = ui::WS_VISIBLE | ui::WS_TABSTOP;
    ui::DialogTemplate t;
    t.caption = "Makro bearbeiten";
    t.clientSize = {600, 440};
    t.controls = {
        {ControlKind::Static, IDC_ERROR, "", {10, 10, 590, 30}},
        {ControlKind::Edit, IDC_TEXT, "", {10, 35, 590, 400}, v | ui::ES_MULTILINE | ui::WS_BORDER},
        {ControlKind::Button, ui::IDOK, "OK", {420, 410, 500, 432}, v | ui::BS_DEFPUSHBUTTON},
        {ControlKind::Button, ui::IDCANCEL, "Abbrechen", {510, 410, 590, 432}, v},
    };
    ui::DialogTemplates::instance().Define(IDD, std::move(t));
}

DlgMacroEdit::DlgMacroEdit(std::string t, std::string e, int l, int c, ui::Window* parent)
    : ui::Dialog(IDD, parent), text(std::move(t)), error(std::move(e)), line(l), col(c) {
    RegisterTemplate();
}

int DlgMacroEdit::ErrorOffset() const {
    if (line < 1) return -1;
    std::size_t at = 0;
    for (int l = 1; l < line; ++l) {
        const std::size_t next = text.find('\n', at);
        if (next == std::string::npos) return static_cast<int>(text.size());
        at = next + 1;
    }
    const std::size_t lineEnd = std::min(text.find('\n', at), text.size());
    return static_cast<int>(std::min(at + static_cast<std::size_t>(std::max(col, 1) - 1), lineEnd));
}

void DlgMacroEdit::DoDataExchange(ui::DataExchange& dx) {
    ui::DDX_Text(dx, IDC_TEXT, text);
}

bool DlgMacroEdit::OnInitDialog() {
    ui::Dialog::OnInitDialog();
    TRAMO_HWNDTranslate("Vomo Eingabe", "morv_i_Wemo", "DlgMacroEdit", this);
    SetDlgItemText(IDC_ERROR, error);
    if (auto* edit = GetControl<ui::Edit>(IDC_TEXT)) {
        const int at = ErrorOffset();
        if (at >= 0) edit->SetSel(at, at);
        edit->SetFocus();
    }
    return false;
}

namespace wemo {

void InstallMacroEditor() {
    QXSCRIPT_SetMacroEditor([](const std::string& text, const std::string& error, int line, int col) {
        DlgMacroEdit dlg(text, error, line, col);
        return dlg.DoModal() == ui::IDOK ? dlg.text : text;
    });
}

}  // namespace wemo
