#include "chapters/durchstanz/kelf_purn_erg_text.h"

#include "platform/tramo/tramo.h"
#include "platform/ui/controls.h"

namespace kelf::durchstanz {
namespace {

void DefiniereVorlage() {
    ui::DialogTemplate t;
    t.caption = "Durchstanznachweis";
    t.clientSize = {520, 420};
    t.controls = {
        {ui::ControlKind::Edit,
         CKelfPurnErgText::IDC_TEXT,
         "",
         {8, 8, 512, 380},
         ui::WS_VISIBLE | ui::WS_TABSTOP | ui::WS_BORDER | ui::ES_MULTILINE | ui::ES_READONLY},
        {ui::ControlKind::Button,
         ui::IDOK,
         "OK",
         {430, 388, 512, 412},
         ui::WS_VISIBLE | ui::WS_TABSTOP | ui::BS_DEFPUSHBUTTON},
    };
    ui::DialogTemplates::instance().Define(CKelfPurnErgText::IDD, std::move(t));
}

// A multi-line edit breaks lines at "\r\n": lone line feeds of a text become such breaks.
std::string MitZeilenenden(const std::string& text) {
    std::string aus;
    aus.reserve(text.size() + 16);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) aus += '\r';
        aus += text[i];
    }
    return aus;
}

}  // namespace

CKelfPurnErgText::CKelfPurnErgText(ui::Window* parent) : ui::Dialog(IDD, parent) {
    DefiniereVorlage();
    SetModalDefault(ui::IDOK);  // it only informs
}

bool CKelfPurnErgText::OnInitDialog() {
    const bool ok = ui::Dialog::OnInitDialog();
    TRAMO_HWNDTranslate("Vomo Eingabe", "morv_i_kelf", "CKelfPurnErgText", this);
    SetDlgItemText(IDC_TEXT, MitZeilenenden(text_));
    SetWindowText(caption_);
    return ok;
}

std::vector<std::string> CKelfPurnErgText::Zeilen() const {
    std::vector<std::string> zeilen;
    const std::string text = GetDlgItemText(IDC_TEXT);
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t ende = text.find("\r\n", start);
        if (ende == std::string::npos) {
            zeilen.push_back(text.substr(start));
            break;
        }
        zeilen.push_back(text.substr(start, ende - start));
        start = ende + 2;
    }
    return zeilen;
}

}  // namespace kelf::durchstanz
