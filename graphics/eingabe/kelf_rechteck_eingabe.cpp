#include "graphics/eingabe/kelf_rechteck_eingabe.h"

#include <charconv>

#include "graphics/dialog_bilder.h"
#include "platform/tramo/tramo.h"
#include "platform/ui/data_exchange.h"

namespace {

void DefiniereVorlage() {
    using D = CKelfRechteckEingabe;
    if (ui::DialogTemplates::instance().Find(D::IDD) != nullptr) return;
    kelf::grafik::RegistriereDialogBilder();
    using ui::ControlKind;
    const unsigned V = ui::WS_VISIBLE, T = ui::WS_VISIBLE | ui::WS_TABSTOP;
    ui::DialogTemplate t;
    t.caption = "Rechteck eingeben";
    t.clientSize = {330, 260};
    // The radios in the group's order (0 bottom left, 1 top left, 2 top right, 3 bottom right), each
    // at its corner around the sketch in the middle.
    t.controls = {
        {ControlKind::Button,
         D::IDC_UNTEN_LINKS,
         "Einfügepunkt\nUnten Links",
         {5, 160, 95, 190},
         T | ui::WS_GROUP | ui::BS_AUTORADIOBUTTON},
        {ControlKind::Button,
         D::IDC_OBEN_LINKS,
         "Einfügepunkt\nOben Links",
         {5, 10, 95, 40},
         V | ui::BS_AUTORADIOBUTTON},
        {ControlKind::Button,
         D::IDC_OBEN_RECHTS,
         "Einfügepunkt\nOben Rechts",
         {235, 10, 325, 40},
         V | ui::BS_AUTORADIOBUTTON},
        {ControlKind::Button,
         D::IDC_UNTEN_RECHTS,
         "Einfügepunkt\nUnten Rechts",
         {235, 160, 325, 190},
         V | ui::BS_AUTORADIOBUTTON},
        {ControlKind::Picture, 0, "2037", {100, 45, 230, 155}, V},
        {ControlKind::Edit, D::IDC_HOEHE, "", {235, 90, 295, 108}, T | ui::WS_GROUP},
        {ControlKind::Static, 0, "[m]", {298, 90, 325, 108}, V},
        {ControlKind::Edit, D::IDC_BREITE, "", {130, 160, 190, 178}, T},
        {ControlKind::Static, 0, "[m]", {193, 160, 220, 178}, V},
        {ControlKind::Button, ui::IDOK, "OK", {70, 225, 150, 249}, T | ui::BS_DEFPUSHBUTTON},
        {ControlKind::Button, ui::IDCANCEL, "Abbrechen", {180, 225, 260, 249}, T},
    };
    ui::DialogTemplates::instance().Define(D::IDD, std::move(t));
}

std::string Zwei(double v) {
    char buf[64];
    const auto [p, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 2);
    return ec == std::errc() ? std::string(buf, p) : std::string();
}

}  // namespace

CKelfRechteckEingabe::CKelfRechteckEingabe(ui::Window* parent) : ui::Dialog(IDD, parent) {
    DefiniereVorlage();
}

void CKelfRechteckEingabe::DoDataExchange(ui::DataExchange& dx) {
    ui::DDX_Text(dx, IDC_BREITE, m_breiteText);
    ui::DDX_Text(dx, IDC_HOEHE, m_hoeheText);
    ui::DDX_Radio(dx, IDC_UNTEN_LINKS, m_radio);
}

bool CKelfRechteckEingabe::OnInitDialog() {
    ui::Dialog::OnInitDialog();
    TRAMO_HWNDTranslate("Vomo Eingabe", "morv_i_kelf", GetRuntimeClassName(), this);
    m_radio = Ecke;
    m_breiteText = Zwei(Breite);
    m_hoeheText = Zwei(Hoehe);
    UpdateData(false);
    return true;
}

void CKelfRechteckEingabe::OnOK() {
    if (!UpdateData(true)) return;
    double wert = 0.0;
    // ParseDouble takes a decimal comma and refuses what is no number: the old value stays.
    if (ui::ParseDouble(m_breiteText, wert)) Breite = wert;
    if (ui::ParseDouble(m_hoeheText, wert)) Hoehe = wert;
    Ecke = m_radio;
    EndDialog(ui::IDOK);
}
