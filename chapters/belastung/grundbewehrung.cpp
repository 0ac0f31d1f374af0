#include "chapters/belastung/grundbewehrung.h"

#include <algorithm>

#include "model/kelf_data.h"
#include "platform/tramo/tramo.h"
#include "platform/ui/controls.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/message_service.h"

namespace {

std::string Tr(std::string_view text) {
    return TRAMO_Translate("Vomo Eingabe", "morv_i_kelf", "CGrundbewehrung", text);
}

}  // namespace

void DefineGrundbewehrungTemplate() {
    using ui::ControlKind;
    using D = CGrundbewehrung;
    const unsigned V = ui::WS_VISIBLE, T = ui::WS_VISIBLE | ui::WS_TABSTOP, R = ui::BS_AUTORADIOBUTTON;
    ui::DialogTemplate t;
    t.caption = "Grundbewehrung pro Bereich:";
    t.clientSize = {640, 420};
    t.controls = {
        {ControlKind::Static, D::IDC_PLATTE_TEXT, "für Plattennummer :", {10, 12, 130, 28}, V},
        {ControlKind::ComboBox, D::IDC_PLATTE, "", {135, 10, 215, 110}, T | ui::CBS_DROPDOWNLIST},
        {ControlKind::Button, D::IDC_SETZEN, "setzen", {225, 8, 305, 30}, T},
        {ControlKind::Button, D::IDC_LOESCHEN, "löschen", {310, 8, 390, 30}, T},
        {ControlKind::Button, D::IDC_ALLE_LOESCHEN, "alle löschen", {395, 8, 475, 30}, T},
        {ControlKind::Static, D::IDC_ZIEL_TEXT, "auf Plattennummer :", {10, 42, 130, 58}, V},
        {ControlKind::ComboBox, D::IDC_ZIEL, "", {135, 40, 215, 140}, T | ui::CBS_DROPDOWNLIST},
        {ControlKind::Button, D::IDC_UEBERTRAGEN, "übertragen", {225, 38, 305, 60}, T},
        {ControlKind::Button, 0, "Grundbewehrung", {5, 70, 635, 230}, V | ui::BS_GROUPBOX},
        {ControlKind::Custom, D::IDC_GRID, "", {10, 110, 630, 225}, T},
        {ControlKind::Button,
         D::IDC_SCHUB_GRUPPE,
         "Berücksichtigung der Schubbewehrung",
         {5, 235, 635, 375},
         V | ui::BS_GROUPBOX},
        {ControlKind::Button,
         D::IDC_SCHUB_1,
         "Schubbewehrung durch Längs-\neisen bis zum erreichen des max. zul. Bewehrungsgehaltes, danach "
         "Schubbewehrung durch Bügel",
         {15, 255, 625, 285},
         T | ui::WS_GROUP | R},
        {ControlKind::Button,
         D::IDC_SCHUB_2,
         "Schubbewehrung durch Längseisen bis zur max. Grundbewehrung, danach Schubbewehrung durch Bügel",
         {15, 295, 625, 325},
         V | R},
        {ControlKind::Button, D::IDC_SCHUB_3, "Schubbewehrung\nnur durch Bügel", {15, 335, 625, 365}, V | R},
        {ControlKind::Button, ui::IDOK, "Beenden", {440, 388, 530, 412}, T | ui::BS_DEFPUSHBUTTON},
        {ControlKind::Button, ui::IDCANCEL, "Abbrechen", {540, 388, 630, 412}, T},
    };
    ui::DialogTemplates::instance().Define(D::IDD, std::move(t));
}

CGrundbewehrung::CGrundbewehrung(ui::Window* parent) : ui::Dialog(IDD, parent) {
    DefineGrundbewehrungTemplate();
}

void CGrundbewehrung::DoDataExchange(ui::DataExchange& dx) {
    ui::DDX_Control(dx, IDC_GRID, m_grid);
    ui::DDX_Radio(dx, IDC_SCHUB_1, m_schub);
}

std::vector<int> CGrundbewehrung::Platten() const {
    std::vector<int> nummern;
    if (m_model != nullptr)
        for (const CKelfRegion& r : m_model->Regionen)
            if (!r.IstLoch()) nummern.push_back(r.RegionsNummer);
    return nummern;
}

CKelfGrundbewehrung& CGrundbewehrung::Record(int platte) {
    platte = std::max(platte, 0);
    if (static_cast<int>(m_kopie.size()) <= platte) m_kopie.resize(static_cast<std::size_t>(platte) + 1);
    return m_kopie[static_cast<std::size_t>(platte)];
}

void CGrundbewehrung::ZeigeUebertragen(bool an) {
    for (const int id : {IDC_ZIEL_TEXT, IDC_ZIEL, IDC_UEBERTRAGEN})
        if (ui::Window* w = GetDlgItem(id)) w->ShowWindow(an);
}

bool CGrundbewehrung::OnInitDialog() {
    const bool ok = ui::Dialog::OnInitDialog();
    TRAMO_HWNDTranslate("Vomo Eingabe", "morv_i_kelf", "CGrundbewehrung", this);
    if (m_model == nullptr || m_model->Regionen.GetCount() == 0) {
        ui::MessageBox(Tr("Achtung! Keine Bereiche vorhanden."), "", ui::MsgButtons::Ok,
                       ui::MsgIcon::Warning);
        EndDialog(ui::IDCANCEL);
        return ok;
    }
    if (!katalogGesetzt) katalog = kelf::belastung::BewehrungsKatalog::AusDatenbank(m_model->IDLagerMatte);
    m_kopie = m_model->Grundbewehrung;
    On(IDC_PLATTE, ui::EventType::SelChange, [this](ui::Event&) { OnSelchangePlatte(); });
    On(IDC_SETZEN, ui::EventType::Click, [this](ui::Event&) { OnSetzen(); });
    On(IDC_LOESCHEN, ui::EventType::Click, [this](ui::Event&) { OnLoeschen(); });
    On(IDC_ALLE_LOESCHEN, ui::EventType::Click, [this](ui::Event&) { OnAlleLoeschen(); });
    On(IDC_UEBERTRAGEN, ui::EventType::Click, [this](ui::Event&) { OnUebertragen(); });
    for (const int id : {IDC_SCHUB_1, IDC_SCHUB_2, IDC_SCHUB_3})
        On(id, ui::EventType::Click, [this](ui::Event&) { UpdateData(true); });

    const std::vector<int> platten = Platten();
    auto* liste = GetControl<ui::ComboBox>(IDC_PLATTE);
    auto* ziel = GetControl<ui::ComboBox>(IDC_ZIEL);
    liste->ResetContent();
    for (const int p : platten)
        liste->SetItemData(liste->AddString(std::to_string(p)), static_cast<std::uintptr_t>(p));
    liste->SetCurSel(0);
    ziel->ResetContent();
    if (platten.size() > 1) {
        ziel->SetItemData(ziel->AddString(Tr("alle")), 0);
        for (std::size_t i = 1; i < platten.size(); ++i)
            ziel->SetItemData(ziel->AddString(std::to_string(platten[i])),
                              static_cast<std::uintptr_t>(platten[i]));
        ziel->SetCurSel(0);
    }
    const int platte = platten.empty() ? 0 : platten.front();
    for (const int p : platten) Record(p);
    m_grid.Setze(&m_kopie, &katalog);
    m_grid.SetPlatte(platte);
    ZeigeUebertragen(Record(platte).Eigene != 0);
    m_grid.InitGrid();
    m_schub = std::max(Record(platte).SchubModus - 1, 0);
    UpdateData(false);
    return ok;
}

void CGrundbewehrung::OnSelchangePlatte() {
    auto* liste = GetControl<ui::ComboBox>(IDC_PLATTE);
    if (liste->GetCurSel() < 0) liste->SetCurSel(0);
    const int platte = static_cast<int>(liste->GetItemData(liste->GetCurSel()));
    m_grid.SetPlatte(platte);
    ZeigeUebertragen(Record(platte).Eigene != 0);
    // The transfer list offers every plate but the edited one.
    auto* ziel = GetControl<ui::ComboBox>(IDC_ZIEL);
    const std::vector<int> platten = Platten();
    ziel->ResetContent();
    if (platten.size() > 1) {
        ziel->SetItemData(ziel->AddString(Tr("alle")), 0);
        for (const int p : platten)
            if (p != platte)
                ziel->SetItemData(ziel->AddString(std::to_string(p)), static_cast<std::uintptr_t>(p));
        ziel->SetCurSel(0);
    }
    m_grid.ExchangeModel(false);
}

void CGrundbewehrung::OnSetzen() {
    Record(m_grid.Platte()).Eigene = 1;
    ZeigeUebertragen(true);
}

void CGrundbewehrung::OnLoeschen() {
    Record(m_grid.Platte()).Clear();
    ZeigeUebertragen(false);
    m_grid.ExchangeModel(false);
}

void CGrundbewehrung::OnAlleLoeschen() {
    for (const int p : Platten()) Record(p).Clear();
    GetControl<ui::ComboBox>(IDC_PLATTE)->SetCurSel(0);
    OnSelchangePlatte();
}

void CGrundbewehrung::OnUebertragen() {
    auto* ziel = GetControl<ui::ComboBox>(IDC_ZIEL);
    if (ziel->GetCurSel() < 0) return;
    const int nach = static_cast<int>(ziel->GetItemData(ziel->GetCurSel()));
    const int von = m_grid.Platte();
    const CKelfGrundbewehrung quelle = Record(von);
    for (const int p : Platten()) {
        if (p == von || (nach != 0 && p != nach)) continue;
        CKelfGrundbewehrung& g = Record(p);
        // The required areas are the target plate's own.
        const auto erf = g.AsErfMax;
        g = quelle;
        g.AsErfMax = erf;
    }
}

void CGrundbewehrung::OnOK() {
    m_grid.EndEditing();
    if (!UpdateData(true)) return;
    CKelfGrundbewehrung& summe = Record(0);
    summe.Eigene = 0;
    summe.SchubModus = 0;
    for (std::size_t i = 1; i < m_kopie.size(); ++i) {
        if (m_kopie[i].Eigene != 1) continue;
        m_kopie[i].SchubModus = m_schub + 1;
        summe.Eigene = 1;
        summe.SchubModus = 1;
    }
    if (m_model != nullptr) m_model->Grundbewehrung = m_kopie;
    EndDialog(ui::IDOK);
}
