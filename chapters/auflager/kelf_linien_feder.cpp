#include "chapters/auflager/kelf_linien_feder.h"

#include <string_view>

#include "common/materials/mate_handler.h"
#include "design/material/bem_norm.h"
#include "foundation/grid/cell_format.h"
#include "graphics/dialog_bilder.h"
#include "model/kelf_norm_tabelle.h"
#include "platform/tramo/tramo.h"
#include "platform/ui/controls.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/message_service.h"

namespace kelf::auflager {
namespace {

constexpr double kKeineWand = 100000000.0;  // m, stands for a wall height of 0
constexpr double kMinHoehe = 0.001;         // m

double Hoehe(double h) {
    return h < kMinHoehe ? kKeineWand : h;
}

std::string Tr(std::string_view text) {
    return TRAMO_Translate("Vomo Eingabe", "morv_i_kelf", "CKelfLinienFeder", text);
}

// The number of the text; the previous one when the text is no number.
void Lies(const std::string& text, double& wert) {
    ui::ParseDouble(text, wert);
}

}  // namespace

double LinienFederVertikal(double e, double d, double h) {
    return e * d * 0.01 / Hoehe(h);
}

double LinienFederRotation(double e, double d, double h, double einspannung) {
    return e * d * d * d * 1e-6 * (3.0 + 0.01 * einspannung) / (12.0 * Hoehe(h));
}

void DefineLinienFederTemplate() {
    using ui::ControlKind;
    using D = CKelfLinienFeder;
    const unsigned V = ui::WS_VISIBLE, T = ui::WS_VISIBLE | ui::WS_TABSTOP;
    kelf::grafik::RegistriereDialogBilder();
    ui::DialogTemplate t;
    t.caption = "Berechnung lokaler Linienlager";
    t.clientSize = {420, 300};
    t.controls = {
        {ControlKind::Button,
         D::IDC_WEGFEDER,
         "Wegfeder-Z",
         {10, 10, 120, 26},
         T | ui::BS_AUTOCHECKBOX | ui::WS_DISABLED},
        {ControlKind::Button, D::IDC_DREHFEDER, "Drehfeder-X", {130, 10, 240, 26}, T | ui::BS_AUTOCHECKBOX},
        {ControlKind::ComboBox, D::IDC_KLASSE, "", {10, 36, 200, 120}, T | ui::CBS_DROPDOWNLIST},
        {ControlKind::ComboBox, D::IDC_GUETE, "", {210, 36, 400, 200}, T | ui::CBS_DROPDOWNLIST},
        {ControlKind::Static, 0, "h[m] =", {10, 70, 80, 86}, V},
        {ControlKind::Edit, D::IDC_H, "", {90, 68, 150, 86}, T | ui::WS_BORDER},
        {ControlKind::Static, 0, "d[cm ]=", {10, 96, 80, 112}, V},
        {ControlKind::Edit, D::IDC_D, "", {90, 94, 150, 112}, T | ui::WS_BORDER},
        // The restraints count for the rotational spring only: each label goes with its field.
        {ControlKind::Static, D::IDC_TEXT_RX_UNTEN, "Einspannung\nRx unten[%] =", {10, 122, 80, 150}, V},
        {ControlKind::Edit, D::IDC_RX_UNTEN, "", {90, 122, 150, 140}, T | ui::WS_BORDER},
        {ControlKind::Static, D::IDC_TEXT_H_OBEN, "h oben[m] =", {170, 70, 250, 86}, V},
        {ControlKind::Edit, D::IDC_H_OBEN, "", {260, 68, 320, 86}, T | ui::WS_BORDER},
        {ControlKind::Static, D::IDC_TEXT_D_OBEN, "d oben[cm ]=", {170, 96, 250, 112}, V},
        {ControlKind::Edit, D::IDC_D_OBEN, "", {260, 94, 320, 112}, T | ui::WS_BORDER},
        {ControlKind::Static, D::IDC_TEXT_RX_OBEN, "Einspannung\nRx oben[%] =", {170, 122, 250, 150}, V},
        {ControlKind::Edit, D::IDC_RX_OBEN, "", {260, 122, 320, 140}, T | ui::WS_BORDER},
        {ControlKind::Static, D::IDC_ERGEBNIS_Z, "", {10, 170, 400, 186}, V},
        {ControlKind::Static, D::IDC_ERGEBNIS_R, "", {10, 190, 400, 206}, V},
        // Below the grade's list, which the screen may widen over the dialog's right edge.
        {ControlKind::Picture, D::IDC_BILD_OHNE, "2026", {330, 64, 410, 114}, V},
        {ControlKind::Picture, D::IDC_BILD_MIT, "2028", {330, 64, 410, 114}, 0},
        {ControlKind::Button, ui::IDOK, "OK", {220, 260, 310, 286}, T | ui::BS_DEFPUSHBUTTON},
        {ControlKind::Button, ui::IDCANCEL, "Abbrechen", {320, 260, 410, 286}, T},
    };
    ui::DialogTemplates::instance().Define(CKelfLinienFeder::IDD, std::move(t));
}

CKelfLinienFeder::CKelfLinienFeder(ui::Window* parent) : ui::Dialog(IDD, parent) {
    DefineLinienFederTemplate();
}

void CKelfLinienFeder::DoDataExchange(ui::DataExchange& dx) {
    ui::DDX_Check(dx, IDC_WEGFEDER, MitVertikal);
    ui::DDX_Check(dx, IDC_DREHFEDER, MitRotation);
    ui::DDX_Text(dx, IDC_H, H);
    ui::DDX_Text(dx, IDC_D, D);
    ui::DDX_Text(dx, IDC_RX_UNTEN, RxUnten);
    ui::DDX_Text(dx, IDC_H_OBEN, HOben);
    ui::DDX_Text(dx, IDC_D_OBEN, DOben);
    ui::DDX_Text(dx, IDC_RX_OBEN, RxOben);
}

bool CKelfLinienFeder::OnInitDialog() {
    const bool ok = ui::Dialog::OnInitDialog();
    TRAMO_HWNDTranslate("Vomo Eingabe", "morv_i_kelf", "CKelfLinienFeder", this);
    Rotation = -1.0;
    auto* klasse = GetControl<ui::ComboBox>(IDC_KLASSE);
    klasse->ResetContent();
    klasse->AddString("Normalbeton DIN 1045-1");
    klasse->SetCurSel(0);
    auto* guete = GetControl<ui::ComboBox>(IDC_GUETE);
    guete->ResetContent();
    Gueten.clear();
    if (const NormEintrag* n = NormVonModell(Norm); n != nullptr && !n->listenName.empty()) {
        CMateHandler db;
        db.GetObjekte("Beton", "Normalbeton", n->listenName, Gueten);
    }
    for (const std::string& g : Gueten) guete->AddString(g);
    guete->SetCurSel(Gueten.size() > 2 ? 2 : static_cast<int>(Gueten.size()) - 1);
    UpdateData(false);
    LiesFelder();
    NimmE();
    RechneVertikal();
    if (MitRotation != 0) RechneRotation();
    ZeigeOben();
    On(IDC_DREHFEDER, ui::EventType::Click, [this](ui::Event&) { OnDrehfeder(); });
    for (const int id : {IDC_H, IDC_D})
        On(id, ui::EventType::KillFocus, [this](ui::Event&) { OnWandUntenGeaendert(); });
    for (const int id : {IDC_RX_UNTEN, IDC_H_OBEN, IDC_D_OBEN, IDC_RX_OBEN})
        On(id, ui::EventType::KillFocus, [this](ui::Event&) { OnWandObenGeaendert(); });
    On(IDC_GUETE, ui::EventType::SelChange, [this](ui::Event&) { OnGueteGeaendert(); });
    return ok;
}

void CKelfLinienFeder::LiesFelder() {
    UpdateData(true);
    Lies(H, h_);
    Lies(D, d_);
    Lies(RxUnten, rxU_);
    Lies(HOben, hO_);
    Lies(DOben, dO_);
    Lies(RxOben, rxO_);
}

void CKelfLinienFeder::NimmE() {
    E = 0.0;
    const NormEintrag* n = NormVonModell(Norm);
    const int i = GetControl<ui::ComboBox>(IDC_GUETE)->GetCurSel();
    if (n == nullptr || i < 0 || i >= static_cast<int>(Gueten.size())) return;
    CMateHandler db;
    std::string name = Gueten[static_cast<std::size_t>(i)];
    E = db.GetMaterial("Beton", "Normalbeton", design::NormAbrufName(n->bemNorm), name).GetZahl("Ecm") *
        1000.0;
}

void CKelfLinienFeder::RechneVertikal() {
    Vertikal = LinienFederVertikal(E, d_, h_);
    SetDlgItemText(IDC_ERGEBNIS_Z, FormatCellDouble("Wegfeder-Z = %.2G [kN/m/m]", Vertikal));
}

void CKelfLinienFeder::RechneRotation() {
    Rotation = LinienFederRotation(E, d_, h_, rxU_) + LinienFederRotation(E, dO_, hO_, rxO_);
    SetDlgItemText(IDC_ERGEBNIS_R, FormatCellDouble("Drehfeder-Z = %.2G [kNm/rad/m]", Rotation));
}

void CKelfLinienFeder::ZeigeOben() {
    const bool zeigen = MitRotation != 0;
    for (int id = IDC_RX_UNTEN; id <= IDC_TEXT_RX_OBEN; ++id)
        if (ui::Window* w = GetDlgItem(id)) w->ShowWindow(zeigen);
    if (ui::Window* w = GetDlgItem(IDC_BILD_MIT)) w->ShowWindow(zeigen);
    if (ui::Window* w = GetDlgItem(IDC_BILD_OHNE)) w->ShowWindow(!zeigen);
    if (ui::Window* w = GetDlgItem(IDC_ERGEBNIS_R)) w->ShowWindow(zeigen);
}

void CKelfLinienFeder::OnDrehfeder() {
    LiesFelder();
    ZeigeOben();
    if (MitRotation != 0) RechneRotation();
}

void CKelfLinienFeder::OnWandUntenGeaendert() {
    LiesFelder();
    RechneVertikal();
    if (MitRotation != 0) RechneRotation();
}

void CKelfLinienFeder::OnWandObenGeaendert() {
    LiesFelder();
    RechneRotation();
}

void CKelfLinienFeder::OnGueteGeaendert() {
    LiesFelder();
    NimmE();
    RechneVertikal();
    if (MitRotation != 0) RechneRotation();
    ZeigeOben();
}

CKelfLinienFeder::FeldFehler CKelfLinienFeder::PruefeFelder() const {
    enum class Art { Hoehe, Dicke, Einspannung };
    struct Feld {
        int id;
        const std::string& text;
        const char* name;
        Art art;
        bool zaehlt;
    };
    const bool oben = MitRotation != 0;
    const Feld felder[] = {
        {IDC_H, H, "h [m]", Art::Hoehe, true},
        {IDC_D, D, "d [cm]", Art::Dicke, true},
        {IDC_RX_UNTEN, RxUnten, "Einspannung Rx unten [%]", Art::Einspannung, oben},
        {IDC_H_OBEN, HOben, "h oben [m]", Art::Hoehe, oben},
        {IDC_D_OBEN, DOben, "d oben [cm]", Art::Dicke, oben},
        {IDC_RX_OBEN, RxOben, "Einspannung Rx oben [%]", Art::Einspannung, oben},
    };
    for (const Feld& f : felder) {
        if (!f.zaehlt) continue;
        double wert = 0.0;
        if (!ui::ParseDouble(f.text, wert))
            return {f.id, Tr("Der Wert \"") + f.text + Tr("\" für ") + f.name + Tr(" ist keine Zahl.")};
        if (f.art == Art::Dicke && wert <= 0.0)
            return {f.id, Tr("Die Wanddicke ") + f.name + Tr(" muss größer als 0 sein.")};
        if (f.art == Art::Hoehe && wert < 0.0)
            return {f.id, Tr("Die Wandhöhe ") + f.name + Tr(" darf nicht negativ sein (0: keine Wand).")};
        if (f.art == Art::Einspannung && (wert < 0.0 || wert > 100.0))
            return {f.id, Tr("Die ") + f.name + Tr(" muss zwischen 0 und 100 liegen.")};
    }
    if (E <= 0.0)
        return {IDC_GUETE, Tr("Für die gewählte Betongüte ist kein E-Modul bekannt; die Feder kann nicht "
                              "berechnet werden.")};
    return {};
}

void CKelfLinienFeder::OnOK() {
    LiesFelder();
    // The grid takes the stiffnesses as they are: a field that cannot be used keeps the dialog open
    // rather than a spring of the previous or no number.
    if (const FeldFehler f = PruefeFelder(); f.id != 0) {
        ui::MessageService::instance().show(f.text, "", ui::MsgButtons::Ok, ui::MsgIcon::Warning);
        if (ui::Window* w = GetDlgItem(f.id)) GotoDlgCtrl(w);
        return;
    }
    RechneVertikal();
    if (MitRotation != 0)
        RechneRotation();
    else
        Rotation = 0.0;
    EndDialog(ui::IDOK);
}

}  // namespace kelf::auflager
