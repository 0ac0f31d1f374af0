#include "chapters/belastung/kelf_dlg_lasten.h"

#include <algorithm>

#include "chapters/kombination/lk_dlg.h"
#include "chapters/kombination/rupa_dlg_einwirkung.h"
#include "model/belastung/kollektiv_typ.h"
#include "model/belastung/lasten_bearbeitung.h"
#include "model/kelf_data.h"
#include "model/kelf_kollektive_uebernahme.h"
#include "platform/tramo/tramo.h"
#include "platform/ui/controls.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/list_box_style.h"
#include "platform/ui/message_service.h"

namespace {

std::string Tr(std::string_view text) {
    return TRAMO_Translate("Vomo Eingabe", "morv_i_kelf", "CKelfDlgLasten", text);
}

std::string Ersetze(std::string text, std::string_view marke, const std::string& wert) {
    if (const auto p = text.find(marke); p != std::string::npos) text.replace(p, marke.size(), wert);
    return text;
}

}  // namespace

void DefineLastenTemplate() {
    using ui::ControlKind;
    using D = CKelfDlgLasten;
    const unsigned V = ui::WS_VISIBLE, T = ui::WS_VISIBLE | ui::WS_TABSTOP;
    ui::DialogTemplate t = CKelfDlgBase::SeitenVorlage("Belastung", {900, 500});
    t.controls = {
        {ControlKind::Custom, D::IDC_LASTEN_GRID, "", {5, 25, 625, 430}, T},
        {ControlKind::Static, D::IDC_KOLLEKTIVE_TEXT, "Lastkollektive:", {640, 5, 830, 23}, V},
        {ControlKind::Custom, D::IDC_LASTFALL_GRID, "", {640, 50, 880, 260}, T},
        // A combination's formula is read whole in the list: a long one continues on the next line.
        {ControlKind::ListBox, D::IDC_KOLLEKTIVE, "", {640, 275, 880, 495}, T | ui::LBS_WRAPENTRIES},
        {ControlKind::Static, D::IDC_LASTFALL_TEXT, "Lastfall darstellen:", {5, 482, 110, 498}, V},
        {ControlKind::ComboBox, D::IDC_LASTFALL, "", {115, 480, 205, 600}, T | ui::CBS_DROPDOWNLIST},
        {ControlKind::Static, D::IDC_FAKTOR_TEXT, "Lastverhältnisfaktor:", {270, 482, 385, 498}, V},
        {ControlKind::Edit, D::IDC_FAKTOR, "", {390, 480, 435, 498}, T},
        {ControlKind::Button, D::IDC_EINWIRKUNGSKOMB, "Einwirkungskomb. bilden", {495, 478, 630, 500}, T},
    };
    ui::DialogTemplates::instance().Define(D::IDD, std::move(t));
}

CKelfDlgLasten::CKelfDlgLasten(ui::Window* parent) : CKelfDlgBase(IDD, parent), m_lastenGrid(this) {
    DefineLastenTemplate();
    m_anbindung.kapitel = this;
}

CKelfDlgLasten::~CKelfDlgLasten() {
    if (m_model != nullptr) m_model->RemoveAnbindung(&m_anbindung);
}

void CKelfDlgLasten::SetData(CKelfData* model) {
    if (m_model != nullptr) m_model->RemoveAnbindung(&m_anbindung);
    m_model = model;
    m_lastenGrid.SetModel(model);
    // The model refills the grids after a graphic edit.
    if (m_model != nullptr) m_model->AddAnbindung(&m_anbindung);
}

void CKelfDlgLasten::Anbindung::RefillViews(CKelfData& /*model*/) {
    if (kapitel != nullptr && kapitel->m_lastenGrid.IsWindow()) kapitel->m_lastenGrid.ExchangeModel(false);
}

bool CKelfDlgLasten::OnInitDialog() {
    CKelfDlgBase::OnInitDialog();
    TRAMO_HWNDTranslate("Vomo Eingabe", "morv_i_kelf", "CKelfDlgLasten", this);
    On(IDC_LASTFALL, ui::EventType::SelChange, [this](ui::Event&) { OnSelchangeLastfall(); });
    On(IDC_EINWIRKUNGSKOMB, ui::EventType::Click, [this](ui::Event&) { OnEinwirkungskombinationen(); });
    On(IDC_FAKTOR, ui::EventType::KillFocus, [this](ui::Event&) { OnKillfocusLastverhaeltnisfaktor(); });
    FillLastfallCombo();
    ZeigeLastkollektive();
    m_lastenGrid.InitGrid();
    if (m_model != nullptr) {
        m_lastfallGrid.SetLKData(&m_model->m_lkData);
        m_lastfallGrid.InitGrid();
        // The grid shows the stored assignments before it is sized: sizing stores it first.
        m_lastfallGrid.ExchangeData(false);
        m_lastfallGrid.SetNumLastfaelle(m_model->AnzahlLastfaelle);
        if (m_model->Lastverhaeltnisfaktor > 0) m_faktor = m_model->Lastverhaeltnisfaktor;
        m_lastfallGrid.ExchangeData(false);
    } else {
        m_lastfallGrid.InitGrid();
    }
    m_lastenGrid.ExchangeModel(false);
    UpdateData(false);
    RecalcLayout();
    m_lastenGrid.SetFocus();
    return true;
}

void CKelfDlgLasten::DoDataExchange(ui::DataExchange& dx) {
    ui::DDX_Control(dx, IDC_LASTEN_GRID, m_lastenGrid);
    ui::DDX_Control(dx, IDC_LASTFALL_GRID, m_lastfallGrid);
    ui::DDX_Text(dx, IDC_FAKTOR, m_faktor);
}

void CKelfDlgLasten::StoreChapter(int /*tab*/) {
    if (!IsWindow() || m_model == nullptr) return;
    EndEdit();
    m_lastfallGrid.ExchangeData(true);
}

void CKelfDlgLasten::LoadChapter(int /*tab*/) {
    if (!IsWindow() || m_model == nullptr) return;
    m_lastfallGrid.ExchangeData(false);
    m_lastenGrid.ExchangeModel(false);
    if (m_model->Lastverhaeltnisfaktor > 0) m_faktor = m_model->Lastverhaeltnisfaktor;
    UpdateData(false);
}

void CKelfDlgLasten::EndEdit() {
    if (!IsWindow()) return;
    m_lastenGrid.EndEditing();
    m_lastfallGrid.EndEditing();
}

void CKelfDlgLasten::OnKapitelSchritt(KapitelSchritt step) {
    if (step == KapitelSchritt::LastkollektiveNeu) FillLastkollektive();
}

void CKelfDlgLasten::FillLastfallCombo() {
    auto* combo = GetControl<ui::ComboBox>(IDC_LASTFALL);
    if (combo == nullptr) return;
    combo->ResetContent();
    combo->AddString(Tr("alle"));
    if (m_model == nullptr) {
        combo->SetCurSel(0);
        return;
    }
    int auswahl = m_model->LastfallAnzeige == 0 ? 0 : -1;
    int index = 1;
    for (const int fall : kelf::belastung::LastfaelleInReihenfolge(*m_model)) {
        combo->AddString(Ersetze(Tr("LF%d"), "%d", std::to_string(fall)));
        if (fall == m_model->LastfallAnzeige) auswahl = index;
        ++index;
    }
    combo->SetCurSel(auswahl);
}

void CKelfDlgLasten::OnSelchangeLastfall() {
    auto* combo = GetControl<ui::ComboBox>(IDC_LASTFALL);
    if (combo == nullptr || m_model == nullptr || combo->GetCurSel() < 0) return;
    const std::string text = combo->GetLBText(combo->GetCurSel());
    if (text == Tr("alle")) {
        m_model->LastfallAnzeige = 0;
    } else {
        // The entries read "LF<n>": the number follows the first two characters.
        const std::string zahl = text.size() > 2 ? text.substr(2) : std::string();
        m_model->LastfallAnzeige = std::atoi(zahl.c_str());
    }
    m_model->Redraw2D();
    m_model->Redraw3D();
}

void CKelfDlgLasten::FillLastkollektive() {
    if (m_model != nullptr) BildeLastkollektive(*m_model);
    ListeLastkollektive();
}

void CKelfDlgLasten::ZeigeLastkollektive() {
    if (m_model != nullptr && m_model->Kollektive.size() <= 1) BildeLastkollektive(*m_model);
    ListeLastkollektive();
}

void CKelfDlgLasten::BildeLastkollektive(CKelfData& m) {
    m.Kollektive.clear();
    m.Kollektive.push_back({Tr("MAX/MIN Überlagerung"), "", 0});
    for (const LKKombination& k : m.m_lkData.results)
        m.Kollektive.push_back(
            {k.regel, k.art,
             kelf::belastung::KollektivTyp(k.art, m.Norm, m.BettungsKombination != 0, m.Bettung.m_id_GZ2)});
}

void CKelfDlgLasten::ListeLastkollektive() {
    auto* liste = GetControl<ui::ListBox>(IDC_KOLLEKTIVE);
    if (liste != nullptr) liste->ResetContent();
    if (m_model == nullptr || liste == nullptr || m_model->Kollektive.empty()) return;
    const CKelfData& m = *m_model;
    liste->AddString(m.Kollektive[0].Formel);
    for (std::size_t i = 1; i < m.Kollektive.size(); ++i) {
        const CKelfKollektiv& k = m.Kollektive[i];
        liste->AddString(Ersetze(Ersetze(Tr("LK[%d],%s = "), "%d", std::to_string(i)), "%s", k.Name) +
                         k.Formel);
    }
    liste->SetCurSel(1);
}

void CKelfDlgLasten::FillLastfaelle() {
    if (m_model != nullptr) kelf::UebernimmLastfaelle(*m_model);
}

void CKelfDlgLasten::OnEinwirkungskombinationen() {
    if (m_model == nullptr) return;
    CKelfData& m = *m_model;
    m.CountLastfaelle();

    RupaDlgEinwirkung wahl(this);
    wahl.tragStaendig = m.TragSV;
    wahl.tragAussergewoehnlich = m.TragA;
    wahl.gebrQuasiStaendig = m.staendig;
    wahl.gebrHaeufig = m.haeufig;
    wahl.gebrNichtHaeufig = m.nichthaeufig;
    wahl.gebrSelten = m.selten;
    wahl.manuellAendern = m.Darstellung.LKManuell;
    if (wahl.DoModal() == ui::IDOK) {
        m.TragSV = wahl.tragStaendig;
        m.TragA = wahl.tragAussergewoehnlich;
        m.staendig = wahl.gebrQuasiStaendig;
        m.haeufig = wahl.gebrHaeufig;
        m.nichthaeufig = wahl.gebrNichtHaeufig;
        m.selten = wahl.gebrSelten;
        m.Darstellung.LKManuell = wahl.manuellAendern;
    }

    m.BettungsKombination = 0;
    // Actions without a counterpart in the slab's code: the settings showed which.
    if (const int code = CKelfData::LKCodeAusNorm(m.Norm); code >= 0 && !m.UpdateLKData(code)) return;
    m_lastfallGrid.ExchangeData(true);
    CLKData& lk = m.m_lkData;
    if (std::none_of(lk.lastfaelle.begin(), lk.lastfaelle.end(),
                     [](const LKLastfall& l) { return l.einw > 0; })) {
        ui::MessageBox(Tr("Bitte alle Lastfälle zu Einwirkungen zuordnen"), "", ui::MsgButtons::Ok,
                       ui::MsgIcon::Warning);
        return;
    }
    const bool manuell = m.Darstellung.LKManuell != 0;
    lk.userRules = manuell;
    lk.SetVereinfachteEinwirkungen();
    LKDlg dlg(lk, manuell, this);
    if (dlg.DoModal() != ui::IDOK) return;
    FillLastkollektive();
    FillLastfaelle();
}

void CKelfDlgLasten::OnKillfocusLastverhaeltnisfaktor() {
    if (m_model == nullptr) return;
    if (m_model->Lastverhaeltnisfaktor > 0) m_faktor = m_model->Lastverhaeltnisfaktor;
    m_lastfallGrid.ExchangeData(true);
    // A text that is no whole number is refused by the exchange with its message; the factor stays.
    if (!UpdateData(true)) return;
    if (m_faktor > 0) {
        m_model->Lastverhaeltnisfaktor = m_faktor;
        m_model->Redraw3D();
    } else {
        m_faktor = m_model->Lastverhaeltnisfaktor;
        UpdateData(false);
    }
}

void CKelfDlgLasten::OnSize(int cx, int cy) {
    CKelfDlgBase::OnSize(cx, cy);
    RecalcLayout();
}

void CKelfDlgLasten::RecalcLayout() {
    if (GetDlgItem(IDC_LASTEN_GRID) == nullptr) return;
    CLayoutAnchors& a = Anchors();
    if (a.GetCount() == 0) {
        const int band = m_lastenGrid.GetGroupHeaderHeight();
        // The loads take the page's whole width, so that their columns (a load's text among them)
        // show whole at a large font. Under them, in the order of the work: the load cases with their
        // actions, then the combinations formed from them, as wide as the rest of the page so that a
        // formula reads whole on its line ("LK[3],Ed = 1,35*(1)+1,50*(2)"); the button that forms
        // them right under the combinations, in a row of its own above the row of the factor.
        a.Add(GetDlgItem(IDC_LASTEN_GRID), 0, 0, 100, 58, 5, band + 5, -5, 0);
        a.Add(GetDlgItem(IDC_LASTFALL_GRID), 0, 58, 30, 100, 5, 25, 0, -50);
        a.Add(GetDlgItem(IDC_KOLLEKTIVE_TEXT), 30, 58, 100, 58, 10, 5, -5, 23);
        a.Add(GetDlgItem(IDC_KOLLEKTIVE), 30, 58, 100, 100, 10, 25, -5, -50);
        // (as wide as its text needs: at the page's edge it has no room to grow into)
        a.Add(GetDlgItem(IDC_EINWIRKUNGSKOMB), 100, 100, 100, 100, -180, -45, -5, -23);
        // The bottom row keeps its widths whatever the page's: each label as wide as its text, each
        // field right of its label (a share of a narrow page put the factor's label over the list).
        a.Add(GetDlgItem(IDC_LASTFALL_TEXT), 0, 100, 0, 100, 0, -18, 110, 0);
        a.Add(GetDlgItem(IDC_LASTFALL), 0, 100, 0, 100, 115, -20, 195, 0);
        a.Add(GetDlgItem(IDC_FAKTOR_TEXT), 0, 100, 0, 100, 210, -18, 328, 0);
        a.Add(GetDlgItem(IDC_FAKTOR), 0, 100, 0, 100, 333, -20, 378, 0);
    }
    a.Reposition(GetClientRect());
    if (m_lastenGrid.IsWindow()) m_lastenGrid.FitColumns();
}
