#include "chapters/system/platten_parameter.h"

#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>
#include <tuple>
#include <vector>

#include "chapters/system/system_text.h"
#include "common/materials/mate_handler.h"
#include "model/kelf_data.h"
#include "model/kelf_norm_tabelle.h"
#include "model/kelf_wertebereiche.h"
#include "platform/tramo/tramo.h"
#include "platform/ui/controls.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/message_service.h"

namespace kelf::system {

namespace {

constexpr const char* kKlasse = "CPlattenParameter";
constexpr double kWinkelNull = 0.00001;  // degrees

std::string Kurz(float wert) {
    return ZweiStellen(static_cast<double>(wert));
}

std::string_view ListenName(const CKelfData* model) {
    const NormEintrag* e = model != nullptr ? NormVonModell(model->Norm) : nullptr;
    return e != nullptr ? e->listenName : std::string_view{};
}

std::vector<std::string> Namen(std::string_view kategorie, std::string_view unterkategorie,
                               std::string_view norm) {
    std::vector<std::string> namen;
    if (norm.empty()) return namen;
    CMateHandler db(true);
    db.GetObjekte(kategorie, unterkategorie, norm, namen);
    return namen;
}

void DefiniereVorlage() {
    if (ui::DialogTemplates::instance().Find(CPlattenParameter::IDD) != nullptr) return;
    using ui::ControlKind;
    using P = CPlattenParameter;
    const unsigned V = ui::WS_VISIBLE, T = ui::WS_VISIBLE | ui::WS_TABSTOP;
    ui::DialogTemplate t;
    t.caption = "Plattenparameter";
    t.clientSize = {560, 330};
    const auto feld = [&](int id, const char* text, int y) {
        t.controls.push_back({ControlKind::Static, 0, text, {10, y, 218, y + 18}, V});
        t.controls.push_back({ControlKind::Edit, id, "", {220, y, 280, y + 18}, T});
    };
    feld(P::IDC_DICKE, "Plattendicke h [cm] :", 10);
    feld(P::IDC_D2X, "Schwerachsabst. oben X d2x [cm] :", 35);
    feld(P::IDC_D2Y, "Schwerachsabst. oben Y d2y [cm] :", 60);
    feld(P::IDC_D1X, "Schwerachsabst. unten X d1x [cm] :", 85);
    feld(P::IDC_D1Y, "Schwerachsabst. unten Y d1y [cm] :", 110);
    feld(P::IDC_NUE, "Querdehnzahl :", 135);
    t.controls.push_back({ControlKind::Button, 0, "Beton", {285, 5, 550, 110}, V | ui::BS_GROUPBOX});
    t.controls.push_back(
        {ControlKind::ComboBox, P::IDC_FAMILIE, "", {295, 20, 540, 140}, T | ui::CBS_DROPDOWNLIST});
    t.controls.push_back(
        {ControlKind::ComboBox, P::IDC_BETON, "", {295, 48, 415, 200}, T | ui::CBS_DROPDOWNLIST});
    t.controls.push_back(
        {ControlKind::Button, P::IDC_BETON_EIGENSCHAFTEN, "Materialeigenschaften", {420, 48, 545, 72}, T});
    t.controls.push_back({ControlKind::Button, 0, "Betonstahl", {285, 115, 550, 170}, V | ui::BS_GROUPBOX});
    t.controls.push_back(
        {ControlKind::ComboBox, P::IDC_STAHL, "", {295, 135, 415, 260}, T | ui::CBS_DROPDOWNLIST});
    t.controls.push_back(
        {ControlKind::Button, P::IDC_STAHL_EIGENSCHAFTEN, "Materialeigenschaften", {420, 135, 545, 159}, T});
    t.controls.push_back({ControlKind::Button,
                          0,
                          "Bewehrungswinkel (positiv im Uhrzeigersinn)",
                          {10, 175, 550, 250},
                          V | ui::BS_GROUPBOX});
    t.controls.push_back({ControlKind::Static, 0, "Winkel XU [°] :", {20, 195, 200, 213}, V});
    t.controls.push_back({ControlKind::Edit, P::IDC_XU, "", {205, 195, 270, 213}, T});
    t.controls.push_back({ControlKind::Static, 0, "Winkel XV [°] :", {20, 220, 200, 238}, V});
    t.controls.push_back({ControlKind::Edit, P::IDC_XV, "", {205, 220, 270, 238}, T});
    t.controls.push_back(
        {ControlKind::Button, ui::IDOK, "OK", {350, 290, 440, 314}, T | ui::BS_DEFPUSHBUTTON});
    t.controls.push_back({ControlKind::Button, ui::IDCANCEL, "Abbrechen", {450, 290, 540, 314}, T});
    ui::DialogTemplates::instance().Define(CPlattenParameter::IDD, std::move(t));
}

// A number as short as it reads back, with a point whatever the locale.
std::string Kurz(double wert) {
    char text[32];
    const auto r = std::to_chars(text, text + sizeof text, wert);
    return std::string(text, r.ptr);
}

// One number field of the dialog: its text, the region value it shows.
struct Feld {
    std::string* text;
    float CKelfRegion::*wert;
};

}  // namespace

CPlattenParameter::CPlattenParameter(ui::Window* parent) : CKelfDlgBase(IDD, parent) {
    DefiniereVorlage();
    SetModalBehaviour(true);
}

std::string CPlattenParameter::T(std::string_view text) const {
    return Tr(kKlasse, text);
}

void CPlattenParameter::DoDataExchange(ui::DataExchange& dx) {
    ui::DDX_Text(dx, IDC_DICKE, m_dicke);
    ui::DDX_Text(dx, IDC_D2X, m_d2x);
    ui::DDX_Text(dx, IDC_D2Y, m_d2y);
    ui::DDX_Text(dx, IDC_D1X, m_d1x);
    ui::DDX_Text(dx, IDC_D1Y, m_d1y);
    ui::DDX_Text(dx, IDC_NUE, m_nue);
    ui::DDX_Text(dx, IDC_XU, m_xu);
    ui::DDX_Text(dx, IDC_XV, m_xv);
    ui::DDX_CBIndex(dx, IDC_BETON, m_beton);
    ui::DDX_CBIndex(dx, IDC_STAHL, m_stahl);
}

void CPlattenParameter::Zeige(const CKelfRegion& r) {
    m_dicke = Kurz(r.RegionDicke);
    m_d2x = Kurz(r.RegionCox);
    m_d2y = Kurz(r.RegionCoy);
    m_d1x = Kurz(r.RegionCux);
    m_d1y = Kurz(r.RegionCuy);
    m_nue = Kurz(r.Material.nue);
    m_xu = ZweiStellen(r.Winkel_xu);
    m_xv = ZweiStellen(r.Winkel_xv);
    if (m_xu == "0.00" && m_xv == "0.00") m_xv = "90.00";
    m_beton = r.RegionBetonID;
    m_stahl = r.RegionStahlID;
}

void CPlattenParameter::FuelleListen() {
    const std::string_view norm = ListenName(m_model);
    for (const auto& [id, kategorie, unterkategorie] :
         {std::tuple{IDC_BETON, "Beton", "Normalbeton"}, std::tuple{IDC_STAHL, "Stahl", "Betonstahl"}}) {
        auto* liste = GetControl<ui::ComboBox>(id);
        if (liste == nullptr) continue;
        liste->ResetContent();
        for (const std::string& n : Namen(kategorie, unterkategorie, norm)) liste->AddString(n);
        if (Alle()) liste->AddString(m_variiert);
    }
}

bool CPlattenParameter::OnInitDialog() {
    CKelfDlgBase::OnInitDialog();
    TRAMO_HWNDTranslate("Vomo Eingabe", "morv_i_kelf", kKlasse, this);
    m_variiert = T("variiert");
    On(IDC_BETON, ui::EventType::SelChange, [this](ui::Event&) { OnBetonAuswahl(); });
    On(IDC_STAHL, ui::EventType::SelChange, [this](ui::Event&) { OnStahlAuswahl(); });
    On(IDC_BETON_EIGENSCHAFTEN, ui::EventType::Click, [this](ui::Event&) { OnEigenschaften(true); });
    On(IDC_STAHL_EIGENSCHAFTEN, ui::EventType::Click, [this](ui::Event&) { OnEigenschaften(false); });
    if (auto* familie = GetControl<ui::ComboBox>(IDC_FAMILIE)) {
        familie->ResetContent();
        for (const char* f :
             {"Normalbeton DIN 1045-1", "Normalbeton EC 2", "Normalbeton SIA 262", "Normalbeton EC 2 NA (DE)",
              "Normalbeton EC 2 NA (F)", "Normalbeton EC 2 NA (GB)"})
            familie->AddString(T(f));
        if (m_model != nullptr) {
            const int norm = m_model->Norm >= 10 ? m_model->Norm - 7 : m_model->Norm;
            familie->SetCurSel(norm >= 0 && norm < familie->GetCount() ? norm : -1);
        }
        if (!Alle()) familie->EnableWindow(false);
    }
    FuelleListen();
    const CKelfRegion* erste = m_model != nullptr ? m_model->Regionen.GetHead() : nullptr;
    if (!Alle()) {
        Zeige(*m_region);
        SetWindowText(
            TrZahlen(kKlasse, "Plattenparameter für Plattennummer: %3d", {m_region->RegionsNummer}));
    } else {
        SetWindowText(T("Plattenparameter für alle Platten"));
        if (erste != nullptr) {
            Zeige(*erste);
            const Feld felder[] = {{&m_dicke, &CKelfRegion::RegionDicke},
                                   {&m_d2x, &CKelfRegion::RegionCox},
                                   {&m_d2y, &CKelfRegion::RegionCoy},
                                   {&m_d1x, &CKelfRegion::RegionCux},
                                   {&m_d1y, &CKelfRegion::RegionCuy}};
            for (const CKelfRegion& r : m_model->Regionen) {
                for (const Feld& f : felder)
                    if (r.*(f.wert) != erste->*(f.wert)) *f.text = m_variiert;
                if (r.Material.nue != erste->Material.nue) m_nue = m_variiert;
                if (r.Winkel_xu != erste->Winkel_xu) m_xu = m_variiert;
                if (r.Winkel_xv != erste->Winkel_xv) m_xv = m_variiert;
                if (r.RegionBetonID != erste->RegionBetonID)
                    if (auto* b = GetControl<ui::ComboBox>(IDC_BETON)) m_beton = b->GetCount() - 1;
                if (r.RegionStahlID != erste->RegionStahlID)
                    if (auto* s = GetControl<ui::ComboBox>(IDC_STAHL)) m_stahl = s->GetCount() - 1;
            }
        }
    }
    m_betonVorher = m_beton;
    m_stahlVorher = m_stahl;
    UpdateData(false);
    return true;
}

void CPlattenParameter::OnBetonAuswahl() {
    auto* liste = GetControl<ui::ComboBox>(IDC_BETON);
    if (liste == nullptr) return;
    if (Alle() && liste->GetCurSel() == liste->GetCount() - 1 && m_betonVorher != liste->GetCurSel()) {
        // "variiert" keeps each region's own material; it is no material to choose.
        ui::MessageBox(T("Auswahl \"variiert\" nicht zulässig."));
        liste->SetCurSel(m_betonVorher);
        return;
    }
    m_betonVorher = liste->GetCurSel();
}

void CPlattenParameter::OnStahlAuswahl() {
    auto* liste = GetControl<ui::ComboBox>(IDC_STAHL);
    if (liste == nullptr) return;
    if (Alle() && liste->GetCurSel() == liste->GetCount() - 1 && m_stahlVorher != liste->GetCurSel()) {
        ui::MessageBox(T("Auswahl \"variiert\" nicht zulässig."));
        liste->SetCurSel(m_stahlVorher);
        return;
    }
    m_stahlVorher = liste->GetCurSel();
}

void CPlattenParameter::OnEigenschaften(bool beton) {
    auto* liste = GetControl<ui::ComboBox>(beton ? IDC_BETON : IDC_STAHL);
    if (liste == nullptr || liste->GetCurSel() < 0) return;
    std::string name = liste->GetLBText(liste->GetCurSel());
    if (Alle() && liste->GetCurSel() == liste->GetCount() - 1) return;
    CMateHandler db(true);
    db.EditMaterial(beton ? "Beton" : "Stahl", beton ? "Normalbeton" : "Betonstahl", ListenName(m_model),
                    name, true);
    const int auswahl = liste->GetCurSel();
    FuelleListen();
    liste->SetCurSel(beton ? auswahl : 0);
}

void CPlattenParameter::OnOK() {
    if (!UpdateData(true)) return;
    // Every text is read first: a text that is not a number stops here,
    // before anything is stored.
    // Each field with the label the engineer reads beside it and the attribute whose range the position
    // holds it to: a value the dialog took would otherwise be refused only at the main dialog's OK, with
    // this window closed and the field named by its attribute.
    struct Wert {
        const std::string* text;
        const char* feld;
        const char* attribut;
        std::optional<double> zahl;
    };
    std::array<Wert, 8> werte{{{&m_dicke, "Plattendicke h", "RegionDicke", {}},
                               {&m_d1x, "Schwerachsabst. unten X d1x", "RegionCux", {}},
                               {&m_d1y, "Schwerachsabst. unten Y d1y", "RegionCuy", {}},
                               {&m_d2x, "Schwerachsabst. oben X d2x", "RegionCox", {}},
                               {&m_d2y, "Schwerachsabst. oben Y d2y", "RegionCoy", {}},
                               {&m_nue, "Querdehnzahl", "nue", {}},
                               {&m_xu, "Winkel XU", "Winkel_xu", {}},
                               {&m_xv, "Winkel XV", "Winkel_xv", {}}}};
    for (Wert& w : werte) {
        if (Alle() && IstVariiert(*w.text)) continue;
        double z = 0.0;
        if (!LiesZahl(*w.text, z)) {
            ui::MessageBox(T(w.feld) + ": " + *w.text + T(" ist keine Zahl. Bitte ändern"));
            return;
        }
        w.zahl = z;
    }
    // Named references, not a structured binding: the lambda below uses them, which older clang refuses.
    const Wert& h = werte[0];
    const Wert& d1x = werte[1];
    const Wert& d1y = werte[2];
    const Wert& d2x = werte[3];
    const Wert& d2y = werte[4];
    const Wert& nue = werte[5];
    const Wert& xu = werte[6];
    const Wert& xv = werte[7];
    // The thickness on its own first: 0 cm blamed on the cover would send the user to the wrong field.
    if (h.zahl) {
        if (const kelf::Wertebereich* b = kelf::FindeWertebereich("Region", "RegionDicke")) {
            const std::string fehler = kelf::BereichsFehler(*b, T("Platte"), *h.zahl);
            if (!fehler.empty()) {
                ui::MessageBox(fehler + T(". Bitte ändern."));
                return;
            }
        }
    }
    for (const Wert& w : werte) {
        if (!w.zahl || &w == &werte[0]) continue;
        const kelf::Wertebereich* b = kelf::FindeWertebereich(
            std::string_view(w.attribut) == "nue" ? "Material" : "Region", w.attribut);
        if (b == nullptr || (*w.zahl >= b->min && *w.zahl <= b->max)) continue;
        const std::string einheit = *b->einheit != '\0' ? std::string(" ") + b->einheit : std::string();
        ui::MessageBox(T(w.feld) + ": " + Kurz(*w.zahl) + einheit + " " + T("liegt nicht zwischen") + " " +
                       Kurz(b->min) + " " + T("und") + " " + Kurz(b->max) + einheit + ". " +
                       T("Bitte ändern."));
        return;
    }
    if (!Alle()) {
        const std::pair<const char*, double> abstaende[] = {
            {"D1x", *d1x.zahl}, {"D1y", *d1y.zahl}, {"D2x", *d2x.zahl}, {"D2y", *d2y.zahl}};
        for (const auto& [name, d] : abstaende) {
            if (*h.zahl - 3.0 * d < 0.0) {
                // Either may be wrong: both values are named.
                ui::MessageBox(T("Die Plattendicke") + " " + ZweiStellen(*h.zahl) + " cm " +
                               T("ist kleiner als das Dreifache der Betondeckung") + " " + name + " = " +
                               ZweiStellen(d) + " cm; " +
                               T("die Schubbemessung hätte einen negativen Hebelarm z. Plattendicke oder "
                                 "Betondeckung bitte ändern."));
                return;
            }
        }
    }
    std::optional<double> winkelU = xu.zahl, winkelV = xv.zahl;
    if (winkelU && winkelV && std::fabs(*winkelU) < kWinkelNull && std::fabs(*winkelV) < kWinkelNull) {
        ui::MessageBox(T(
            "Achtung Winkel XU und XV = 0.0 Eingabe unzulässig.\nWinkel XU wird = 0.0° und Winkel XV = 90.0° "
            "gesetzt!"));
        winkelU = 0.0;
        winkelV = 90.0;
    }
    // The materials of the selected entries (none while "variiert" shows).
    const std::string_view norm = ListenName(m_model);
    CMateHandler db(true);
    auto* betonListe = GetControl<ui::ComboBox>(IDC_BETON);
    auto* stahlListe = GetControl<ui::ComboBox>(IDC_STAHL);
    const auto gewaehlt = [this](ui::ComboBox* liste, int index) -> std::optional<std::string> {
        if (liste == nullptr || index < 0 || index >= liste->GetCount()) return std::nullopt;
        if (Alle() && index == liste->GetCount() - 1) return std::nullopt;
        return liste->GetLBText(index);
    };
    const std::optional<std::string> betonName = gewaehlt(betonListe, m_beton);
    const std::optional<std::string> stahlName = gewaehlt(stahlListe, m_stahl);
    const CMateObjekt beton = betonName
                                  ? db.GetMaterial("Beton", "Normalbeton", norm, std::string_view(*betonName))
                                  : CMateObjekt();
    const CMateObjekt stahl =
        stahlName ? db.GetMaterial("Stahl", "Betonstahl", norm, std::string_view(*stahlName)) : CMateObjekt();
    // A plate keeps its grade where none is chosen; a kept grade that names nothing would be designed
    // and reported with another material's values (or none), so the dialog stays open instead.
    const auto nennt = [](const std::vector<std::string>& namen, int id) {
        return id >= 0 && static_cast<std::size_t>(id) < namen.size() &&
               !namen[static_cast<std::size_t>(id)].empty();
    };
    const std::vector<std::string> betone = Namen("Beton", "Normalbeton", norm);
    const std::vector<std::string> staehle = Namen("Stahl", "Betonstahl", norm);
    if (m_model != nullptr) {
        for (const CKelfRegion& r : m_model->Regionen) {
            if (r.IstLoch() || (!Alle() && &r != m_region)) continue;
            const char* fehlt =
                !betonName && !nennt(betone, r.RegionBetonID)
                    ? "Platte %d: die gespeicherte Betongüte gibt es nicht. Bitte eine Betongüte wählen."
                : !stahlName && !nennt(staehle, r.RegionStahlID)
                    ? "Platte %d: die gespeicherte Betonstahlgüte gibt es nicht. Bitte eine Betonstahlgüte "
                      "wählen."
                    : nullptr;
            if (fehlt != nullptr) {
                ui::MessageBox(TrZahlen(kKlasse, fehlt, {r.RegionsNummer}));
                return;
            }
        }
    }
    const auto speichere = [&](CKelfRegion& r) {
        const auto f = [](const std::optional<double>& z, float& ziel) {
            if (z) ziel = static_cast<float>(*z);
        };
        f(h.zahl, r.RegionDicke);
        f(d1x.zahl, r.RegionCux);
        f(d1y.zahl, r.RegionCuy);
        f(d2x.zahl, r.RegionCox);
        f(d2y.zahl, r.RegionCoy);
        f(nue.zahl, r.Material.nue);
        if (winkelU) r.Winkel_xu = *winkelU;
        if (winkelV) r.Winkel_xv = *winkelV;
        if (betonName) {
            r.RegionBetonID = m_beton;
            r.Material.EModulBeton = static_cast<float>(beton.GetZahl("Ecm"));
            r.Material.fck = static_cast<float>(beton.GetZahl("fck"));
            r.Material.GammaC = static_cast<float>(beton.GetZahl("gamma_cg"));
            r.Material.alfat = static_cast<float>(beton.GetZahl("alpha_t"));
        }
        if (stahlName) {
            r.RegionStahlID = m_stahl;
            r.Material.EModulStahl = static_cast<float>(stahl.GetZahl("E"));
            r.Material.fyk = static_cast<float>(stahl.GetZahl("fyk"));
            r.Material.GammaS = static_cast<float>(stahl.GetZahl("gamma_sg"));
        }
    };
    if (m_model != nullptr) {
        if (!Alle())
            speichere(*m_region);
        else
            for (CKelfRegion& r : m_model->Regionen) speichere(r);
        m_model->CalcDefaultNetzgroesse();
    }
    EndDialog(ui::IDOK);
}

bool CPlattenParameter::OnNotify(ui::Event& e) {
    // Enter moves on to the next field; on OK or Cancel it presses the button.
    if (e.type == ui::EventType::KeyDown && e.key == ui::VK_RETURN && e.source != nullptr &&
        dynamic_cast<ui::Edit*>(e.source) != nullptr) {
        NextDlgCtrl();
        return true;
    }
    return CKelfDlgBase::OnNotify(e);
}

}  // namespace kelf::system
