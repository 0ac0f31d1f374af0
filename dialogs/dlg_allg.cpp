#include "dialogs/dlg_allg.h"

#include <algorithm>

#include "common/einstellungen/hilfe.h"
#include "common/position/base_data.h"
#include "dialogs/diagnosen_zeigen.h"
#include "platform/registry/registry.h"
#include "platform/tramo/tramo.h"
#include "platform/ui/controls.h"
#include "platform/ui/data_exchange.h"

namespace {

constexpr int kMaxPage = 16960;

std::string Tr(std::string_view text) {
    return TRAMO_Translate("Vomo Eingabe", "morv_i_common", "dlgAllg", text);
}

}  // namespace

void DefineDlgAllgTemplate() {
    using ui::ControlKind;
    const unsigned V = ui::WS_VISIBLE, T = ui::WS_VISIBLE | ui::WS_TABSTOP;
    ui::DialogTemplate t;
    t.caption = "Allgemeine Einstellungen";
    t.clientSize = {330, 190};
    t.controls = {
        {ControlKind::Button, 0, "Freie Textzeile", {10, 8, 320, 50}, V | ui::BS_GROUPBOX},
        {ControlKind::Edit, IDC_FREIER_TEXT, "", {20, 24, 310, 42}, T},
        {ControlKind::Button, 0, "Erste Seitennummer", {10, 56, 160, 98}, V | ui::BS_GROUPBOX},
        {ControlKind::Edit, IDC_ERSTE_SEITE, "", {20, 72, 130, 90}, T},
        {ControlKind::Spin, IDC_ERSTE_SEITE_SPIN, "", {130, 72, 146, 90}, V},
        {ControlKind::Button,
         IDC_SEITENUMBRUCH,
         "Seitenumbruch nach Vortexttabellen einfügen",
         {10, 106, 320, 122},
         T | ui::BS_AUTOCHECKBOX},
        {ControlKind::Button,
         IDC_DICKE_LINIEN,
         "Höhere Strichstärke bei Grafiken",
         {10, 126, 320, 142},
         T | ui::BS_AUTOCHECKBOX},
        {ControlKind::Button, ui::IDOK, "OK", {10, 158, 100, 182}, T | ui::BS_DEFPUSHBUTTON},
        {ControlKind::Button, ui::IDCANCEL, "Abbrechen", {120, 158, 210, 182}, T},
        {ControlKind::Button, ui::IDHELP, "Hilfe", {230, 158, 320, 182}, T},
    };
    ui::DialogTemplates::instance().Define(IDD_DLG_ALLG, std::move(t));
}

dlgAllg::dlgAllg(ui::Window* parent) : ui::Dialog(IDD_DLG_ALLG, parent) {
    DefineDlgAllgTemplate();
}

bool dlgAllg::OnInitDialog() {
    ui::Dialog::OnInitDialog();
    TRAMO_HWNDTranslate("Vomo Eingabe", "morv_i_common", "dlgAllg", this);
    if (m_position) {
        m_freeText = m_position->m_freeText;
        m_firstPage = m_position->m_nPage;
        m_pageBreak = m_position->m_varDefs.bPageBreak != 0 ? 1 : 0;
        m_thickLines = m_position->m_dickeLinie ? 1 : 0;
        UpdateData(false);
    }
    if (auto* spin = GetControl<ui::SpinButtonCtrl>(IDC_ERSTE_SEITE_SPIN)) {
        spin->SetRange32(0, kMaxPage);
        spin->SetBuddy(GetDlgItem(IDC_ERSTE_SEITE));
        spin->SetPos32(std::clamp(m_firstPage, 0, kMaxPage));
        if (m_position)
            SetDlgItemInt(IDC_ERSTE_SEITE, m_firstPage);  // as stored, also beyond the arrows' range
    }
    if (ui::Window* thick = GetDlgItem(IDC_DICKE_LINIEN)) thick->ShowWindow(m_thickLinesAllowed != 0);
    On(ui::IDHELP, ui::EventType::Click, [this](ui::Event&) { OnHelp(); });
    return true;
}

void dlgAllg::DoDataExchange(ui::DataExchange& dx) {
    ui::DDX_Text(dx, IDC_FREIER_TEXT, m_freeText);
    ui::DDX_Text(dx, IDC_ERSTE_SEITE, m_firstPage);
    ui::DDX_Check(dx, IDC_SEITENUMBRUCH, m_pageBreak);
    ui::DDX_Check(dx, IDC_DICKE_LINIEN, m_thickLines);
}

void dlgAllg::OnOK() {
    if (m_position) {
        // Nothing reaches the position unless every field reads.
        if (!UpdateData(true)) return;
        m_position->m_freeText = m_freeText;
        m_position->m_nPage = m_firstPage;
        m_position->m_varDefs.bPageBreak = m_pageBreak != 0 ? 1 : 0;
        m_position->m_dickeLinie = m_thickLinesAllowed != 0 && m_thickLines != 0;
    }
    ui::Dialog::OnOK();
}

dlgAllg::HelpTarget dlgAllg::HelpFor(const std::string& language) {
    if (language == "französisch") return {"Hexlo.chm", "editgen.htm", true};
    return {Tr("help\\Ausgabesteuerung Allgemeines.pdf"), "", false};
}

void dlgAllg::OnHelp() {
    const std::string language = registry::GetText("software\\Vomo\\LOC", "Vomo Eingabe", "deutsch");
    const HelpTarget help = HelpFor(language);
    kelf::Gestartet(einstellungen::ZeigeHilfe(help.file, help.topic, help.compiled));
}
