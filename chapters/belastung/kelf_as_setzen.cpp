#include "chapters/belastung/kelf_as_setzen.h"

#include <charconv>
#include <string>
#include <utility>

#include "platform/tramo/tramo.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/message_service.h"

namespace bel = kelf::belastung;

void DefineAsSetzenTemplate() {
    using ui::ControlKind;
    using D = CKelfAsSetzen;
    const unsigned V = ui::WS_VISIBLE, T = ui::WS_VISIBLE | ui::WS_TABSTOP;
    ui::DialogTemplate t;
    t.caption = "Bewehrungsvorgabe und Kontrolle";
    t.clientSize = {520, 340};
    t.controls = {
        {ControlKind::Button,
         D::IDC_STABSTAHL,
         "Stabstahl",
         {10, 10, 120, 26},
         T | ui::WS_GROUP | ui::BS_AUTORADIOBUTTON},
        {ControlKind::Button,
         D::IDC_MATTEN,
         "Matten",
         {130, 10, 240, 26},
         V | ui::WS_DISABLED | ui::BS_AUTORADIOBUTTON},
        {ControlKind::Static, 0, "Bewehrung für as Unten", {10, 35, 510, 51}, V},
        {ControlKind::Custom, D::IDC_UNTEN, "", {10, 55, 510, 155}, T},
        {ControlKind::Static, 0, "Bewehrung für as Oben", {10, 165, 510, 181}, V},
        {ControlKind::Custom, D::IDC_OBEN, "", {10, 185, 510, 285}, T},
        {ControlKind::Custom, D::IDC_DRITTE, "", {10, 288, 100, 298}, 0},
        {ControlKind::Button, ui::IDOK, "OK", {320, 306, 410, 330}, T | ui::BS_DEFPUSHBUTTON},
        {ControlKind::Button, ui::IDCANCEL, "Abbrechen", {420, 306, 510, 330}, T},
    };
    ui::DialogTemplates::instance().Define(D::IDD, std::move(t));
}

CKelfAsSetzen::CKelfAsSetzen(ui::Window* parent) : ui::Dialog(IDD, parent) {
    DefineAsSetzenTemplate();
    m_unten.m_bGroupHeader = 1;
    m_oben.m_bGroupHeader = 1;
}

void CKelfAsSetzen::DoDataExchange(ui::DataExchange& dx) {
    ui::DDX_Control(dx, IDC_UNTEN, m_unten);
    ui::DDX_Control(dx, IDC_OBEN, m_oben);
    ui::DDX_Control(dx, IDC_DRITTE, m_dritte);
}

bool CKelfAsSetzen::OnInitDialog() {
    const bool ok = ui::Dialog::OnInitDialog();
    TRAMO_HWNDTranslate("Vomo Eingabe", "morv_i_kelf", "CKelfAsSetzen", this);
    m_unten.Setze(this, &katalog, TRAMO_Translate("Vomo Eingabe", "morv_i_kelf", "CKelfAsSetzen", "Unten"));
    m_oben.Setze(this, &katalog, TRAMO_Translate("Vomo Eingabe", "morv_i_kelf", "CKelfAsSetzen", "Oben"));
    On(IDC_STABSTAHL, ui::EventType::Click, [this](ui::Event&) { OnStabstahl(); });
    On(IDC_MATTEN, ui::EventType::Click, [this](ui::Event&) { OnMatten(); });
    m_dritte.ShowWindow(false);
    CheckRadioButton(IDC_MATTEN, IDC_STABSTAHL, modus == 1 ? IDC_MATTEN : IDC_STABSTAHL);
    if (modus == 1)
        OnMatten();
    else
        OnStabstahl();
    return ok;
}

void CKelfAsSetzen::Einrichten() {
    for (CKelfAsSetzenGrid* g : {&m_unten, &m_oben}) {
        g->norm = norm;
        g->rissFlag = rissFlag;
        g->flaeche.matten = modus == 1;
        g->ShowWindow(g->flaeche.Sichtbar());
        if (!g->flaeche.Sichtbar()) continue;
        bel::VorgabenAnwenden(g->flaeche, werteGegeben != 0);
        g->InitGrid();
    }
    Pruefen();
}

void CKelfAsSetzen::OnStabstahl() {
    modus = 0;
    Einrichten();
    if (m_unten.IsWindowVisible()) m_unten.GotoCell(1, CKelfAsSetzenGrid::kWahl);
}

void CKelfAsSetzen::OnMatten() {
    modus = 1;
    Einrichten();
}

bool CKelfAsSetzen::Pruefen() {
    bool ok = true;
    for (CKelfAsSetzenGrid* g : {&m_unten, &m_oben})
        if (g->flaeche.Sichtbar() && !g->Pruefe()) ok = false;
    if (ui::Window* w = GetDlgItem(ui::IDOK)) w->EnableWindow(ok);
    return ok;
}

std::string CKelfAsSetzen::FehlendeBewehrung() const {
    const auto flaeche = [](double wert) {
        char puffer[32];
        const auto ende =
            std::to_chars(puffer, puffer + sizeof puffer, wert, std::chars_format::fixed, 2).ptr;
        return std::string(puffer, ende) + " cm²/m";
    };
    std::string text;
    for (const auto& [grid, seite] : {std::pair{&m_unten, "unten"}, std::pair{&m_oben, "oben"}}) {
        const kelf::belastung::BewehrungFlaeche& f = grid->flaeche;
        if (!f.Sichtbar() || (f.riss && !f.matten)) continue;
        for (std::size_t i = 0; i < f.rtg.size(); ++i) {
            const kelf::belastung::BewehrungRichtung& r = f.rtg[i];
            if (r.reicht) continue;
            text += (text.empty() ? "" : "; ") + std::string(seite) + (i == 0 ? " u" : " v") +
                    ": vorhanden " + flaeche(r.vorhanden) + " < erforderlich " + flaeche(r.erforderlich);
        }
    }
    return text.empty() ? text : "die gewählte Bewehrung reicht nicht (" + text + ")";
}

void CKelfAsSetzen::OnOK() {
    // A face that is not covered is never taken, whatever enabled the button.
    for (CKelfAsSetzenGrid* g : {&m_unten, &m_oben}) g->EndEditing();
    abgelehnteLage_.clear();
    if (!Pruefen()) return;
    if (lagePruefen) {
        const std::vector<std::string> fehler = lagePruefen();
        if (!fehler.empty()) {
            abgelehnteLage_ = "die gewählten Stäbe liegen in der Betondeckung: ";
            std::string box = TRAMO_Translate("Vomo Eingabe", "morv_i_kelf", "CKelfAsSetzen",
                                              "Die gewählten Stäbe liegen in der Betondeckung; bitte dünnere "
                                              "Stäbe wählen oder den Achsabstand der Platte vergrößern:");
            for (std::size_t i = 0; i < fehler.size(); ++i) {
                abgelehnteLage_ += (i == 0 ? "" : "; ") + fehler[i];
                box += "\r\n" + fehler[i];
            }
            ui::MessageBox(box);
            return;
        }
    }
    ui::Dialog::OnOK();
}
