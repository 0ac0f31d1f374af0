#include "model/belastung/kelf_dlg_loeschen.h"

#include "platform/tramo/tramo.h"
#include "platform/ui/data_exchange.h"

namespace {

void DefiniereVorlage() {
    if (ui::DialogTemplates::instance().Find(CKelfDlgLoeschen::IDD)) return;
    using ui::ControlKind;
    using D = CKelfDlgLoeschen;
    const unsigned T = ui::WS_VISIBLE | ui::WS_TABSTOP, C = T | ui::BS_AUTOCHECKBOX,
                   R = T | ui::BS_AUTORADIOBUTTON, G = ui::WS_VISIBLE | ui::BS_GROUPBOX;
    ui::DialogTemplate t;
    t.caption = "Löschen";
    t.clientSize = {360, 250};
    t.controls = {
        {ControlKind::Button, 0, "Geometrie", {10, 5, 175, 110}, G},
        {ControlKind::Button, D::IDC_PUNKTE, "Punkte", {20, 25, 170, 41}, C},
        {ControlKind::Button, D::IDC_LINIEN, "Linien", {20, 50, 170, 66}, C},
        {ControlKind::Button, D::IDC_BEREICHE, "Bereiche (Platten/Löcher)", {20, 75, 170, 91}, C},
        {ControlKind::Button, 0, "Attribute", {185, 5, 350, 110}, G},
        {ControlKind::Button, D::IDC_AUFLAGER, "Auflagerbedingungen", {195, 25, 345, 41}, C},
        {ControlKind::Button, D::IDC_LASTEN, "Lasten", {195, 50, 345, 66}, C},
        {ControlKind::Button, 0, "Zugeordnete Geometrien und Attribute mit löschen", {10, 120, 350, 180}, G},
        {ControlKind::Button, D::IDC_JA, "Ja", {20, 145, 100, 161}, R | ui::WS_GROUP},
        {ControlKind::Button, D::IDC_NEIN, "Nein", {120, 145, 200, 161}, R},
        {ControlKind::Button, ui::IDOK, "OK", {160, 216, 250, 240}, T | ui::BS_DEFPUSHBUTTON},
        {ControlKind::Button, ui::IDCANCEL, "Abbrechen", {260, 216, 350, 240}, T},
    };
    ui::DialogTemplates::instance().Define(CKelfDlgLoeschen::IDD, std::move(t));
}

}  // namespace

CKelfDlgLoeschen::CKelfDlgLoeschen(ui::Window* parent) : ui::Dialog(IDD, parent) {
    DefiniereVorlage();
}

bool CKelfDlgLoeschen::OnInitDialog() {
    const bool ok = ui::Dialog::OnInitDialog();
    TRAMO_HWNDTranslate("Vomo Eingabe", "morv_i_common", "CKelfDlgLoeschen", this);
    // Every click is taken into the choice at once.
    for (int id = IDC_PUNKTE; id <= IDC_NEIN; ++id)
        On(id, ui::EventType::Click, [this](ui::Event&) { UpdateData(true); });
    return ok;
}

void CKelfDlgLoeschen::DoDataExchange(ui::DataExchange& dx) {
    ui::DDX_Check(dx, IDC_PUNKTE, auswahl.punkte);
    ui::DDX_Check(dx, IDC_LINIEN, auswahl.linien);
    ui::DDX_Check(dx, IDC_BEREICHE, auswahl.bereiche);
    ui::DDX_Check(dx, IDC_AUFLAGER, auswahl.auflager);
    ui::DDX_Check(dx, IDC_LASTEN, auswahl.lasten);
    ui::DDX_Radio(dx, IDC_JA, auswahl.mitZugeordneten);
}
