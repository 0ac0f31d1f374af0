#include "host/kelf_dlg.h"

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

#include "chapters/vortext/dlg_import_val.h"
#include "dialogs/diagnosen_zeigen.h"
#include "dialogs/kelf_vorschau.h"
#include "foundation/util/shell_documents.h"
#include "host/uebernahme_pruefung.h"
#include "model/bettung_lastkollektive.h"
#include "model/document/ergebnisse_zur_eingabe.h"
#include "model/document/lastweiterleitung_hinweis.h"
#include "model/document/nicht_haltbar.h"
#include "model/kombinationen_bilden.h"
#include "platform/qxdom/qxdom.h"
#include "platform/tramo/tramo.h"
#include "platform/ui/controls.h"
#include "platform/ui/message_service.h"
#include "platform/ui/tab_ctrl.h"

namespace {

struct TabEintrag {
    const char* text;  // translated; tab 0 takes its text from the model
    const char* hilfe;
    const char* tip;
};

constexpr std::array<TabEintrag, kAnzahlTabs> kTabs = {{
    {"", "Vortexttabellen.htm", "\\..\\rtftip\\kelf_VortexteDlg.rtf"},
    {"Steuerwerte", "Steuerwerte.htm", "\\..\\rtftip\\kelf_SteuerwerteDlg.rtf"},
    {"System", "System_und_Querschnitt.htm", "\\..\\rtftip\\kelf_SystemDlg.rtf"},
    {"Auflager/Balken", "Auflager.htm", "\\..\\rtftip\\kelf_AuflagerDlg.rtf"},
    {"Bettung", "Bettung.htm", "\\..\\rtftip\\kelf_BettDlg.rtf"},
    {"Belastung", "Belastung.htm", "\\..\\rtftip\\kelf_LastDlg.rtf"},
    {"Ergebnisse", "Ergebnisse.htm", "\\..\\rtftip\\kelf_ErgebnisDlg.rtf"},
    {"Nachweise", "Nachweise.htm", "\\..\\rtftip\\kelf_NachweisDlg.rtf"},
    {"Durchstanzen", "Durchstanznachweis.htm", "\\..\\rtftip\\kelf_PurnDlg.rtf"},
    {"Ausgabe", "Ausgabe.htm", "\\..\\rtftip\\kelf_AusgabeDlg.rtf"},
}};

// Pages in the order they are built and created; the supports chapter's
// window is destroyed first.
constexpr std::array<int, kAnzahlTabs> kErzeugungsFolge = {
    kTabVortext,     kTabSystem,    kTabAuflager, kTabBelastung, kTabErgebnisse,
    kTabSteuerwerte, kTabNachweise, kTabAusgabe,  kTabBettung,   kTabDurchstanzen};

// The order in which the tab switch stores chapters. The bedding chapter is
// never stored by the switch: its controls write the model directly.
constexpr std::array<int, 9> kSpeicherFolge = {kTabVortext,      kTabSystem,      kTabAuflager,
                                               kTabBelastung,    kTabErgebnisse,  kTabNachweise,
                                               kTabDurchstanzen, kTabSteuerwerte, kTabAusgabe};

std::string Uebersetze(const char* text) {
    return TRAMO_Translate("Vomo Eingabe", "morv_i_kelf", "CKelfDlg", text);
}

void DefiniereVorlage() {
    if (ui::DialogTemplates::instance().Find(CKelfDlg::IDD) != nullptr) return;
    // A child window that the host places in its own window.
    ui::DialogTemplate t = CKelfDlgBase::SeitenVorlage("", {620, 460});
    t.controls.push_back({ui::ControlKind::TabCtrl, CKelfDlg::IDC_TAB, "", {7, 7, 613, 420}});
    t.controls.push_back({ui::ControlKind::Static, CKelfDlg::IDC_SEITE, "", {14, 34, 606, 413}});
    t.controls.push_back({ui::ControlKind::Button,
                          CKelfDlg::IDC_LASTUEBERNAHME,
                          "Lastübernahme",
                          {7, 428, 120, 452},
                          ui::WS_VISIBLE | ui::WS_TABSTOP});
    ui::DialogTemplates::instance().Define(CKelfDlg::IDD, std::move(t));
}

// The host's new document: a root with nothing in it, not even the header of a position.
bool IstLeeresDokument(QXDOM_HANDLE doc) {
    const QXDOM_HANDLE root = QXDOM_GetRootElement(doc);
    return root != 0 && QXDOM_GetChildCount(root) == 0 && QXDOM_GetFirstAttrHandle(root) == 0;
}

// What a new position starts with: a slab without input whose labels fit its plan at 1280 × 800. They
// are as large as the dialogs' text (10 pt, 13 px on screen), and points and lines are named by their
// numbers, their coordinates and lengths standing in the tables beside the plan. With the reset's 15 pt
// and coordinates, the walk's slab of two fields with an opening left 23 labels out of the plan, the
// wall's line load among them, and its report pictures printed them as large. Positions keep what they
// store.
void SchreibeNeuePosition(QXDOM_HANDLE doc) {
    constexpr std::int32_t kSchriftGroesse = 10;
    constexpr std::int32_t kNurNummer = 0;
    CKelfData neu;
    CKelfDarstellung& d = neu.Darstellung;
    for (std::int32_t* groesse : {&d.SchriftGroessePunkt, &d.SchriftGroesseLinie, &d.SchriftGroessePlatte,
                                  &d.SchriftGroesseAuflager, &d.SchriftGroesseBalken, &d.SchriftGroesseLast,
                                  &d.SchriftGroesseErgebnis, &d.SchriftGroesseBemassung})
        *groesse = kSchriftGroesse;
    d.TypSchriftPunkt = d.TypSchriftLinie = kNurNummer;
    neu.WriteData(doc);
}

}  // namespace

const char* CKelfDlg::TipDatei(int tab) {
    return tab >= 0 && tab < kAnzahlTabs ? kTabs[static_cast<std::size_t>(tab)].tip : "";
}

const char* CKelfDlg::HilfeThema(int tab) {
    return tab >= 0 && tab < kAnzahlTabs ? kTabs[static_cast<std::size_t>(tab)].hilfe : "Inhalt.htm";
}

CKelfDlg::CKelfDlg() : CMainDlgBase(nullptr) {
    m_model.m_melde = kelf::ZeigePositionsMeldung;  // what the position's driver reports, at once
    for (const int tab : kErzeugungsFolge) {
        std::unique_ptr<CKelfDlgBase> seite = KapitelRegister::instance().Erzeuge(tab);
        if (!seite) throw std::logic_error("kelf: kein Kapitel für den Reiter " + std::to_string(tab));
        seite->SetData(&m_model);
        m_seiten[static_cast<std::size_t>(tab)] = std::move(seite);
    }
}

void CKelfDlg::SetVorschau(CKelfVorschau* vorschau) {
    if (m_vorschau != nullptr) {
        m_model.RemoveAnbindung(&m_vorschau->Anbindung());
        m_vorschau->tipAnzeige = nullptr;
        m_vorschau->zeigeSystemKapitel = nullptr;
        m_vorschau->hauptdialogTab = nullptr;
        m_vorschau->On(ui::kSelf, ui::EventType::Help, [](ui::Event&) {});
    }
    m_vorschau = vorschau;
    if (m_vorschau == nullptr) return;
    m_model.AddAnbindung(&m_vorschau->Anbindung());
    m_vorschau->tipAnzeige = [this](const std::string& pfad) {
        if (m_tipAnzeige) m_tipAnzeige(pfad);
    };
    // The graphic input works on the system chapter's records: it runs with that chapter shown.
    m_vorschau->zeigeSystemKapitel = [this] {
        if (AktiverTab() == kTabSystem || Tabs() == nullptr) return false;
        SelectTab(kTabSystem, Tabs());
        return true;
    };
    m_vorschau->hauptdialogTab = [this] { return AktiverTab(); };
    // F1 in the preview or a window it opened (the coordinate input) is help on the chapter worked on.
    m_vorschau->On(ui::kSelf, ui::EventType::Help, [this](ui::Event&) { OnHelpInfo(); });
}

CKelfDlg::~CKelfDlg() {
    if (IsWindow()) DestroyWindow();
}

bool CKelfDlg::Create() {
    DefiniereVorlage();
    return ui::Dialog::Create(IDD, nullptr);
}

CKelfDlgBase* CKelfDlg::Seite(int tab) const {
    return tab >= 0 && tab < kAnzahlTabs ? m_seiten[static_cast<std::size_t>(tab)].get() : nullptr;
}

void CKelfDlg::ZeigeKapitel(int tab) {
    if (AktiverTab() != tab && Tabs() != nullptr) SelectTab(tab, Tabs());
}

ui::TabCtrl* CKelfDlg::Tabs() const {
    return GetControl<ui::TabCtrl>(IDC_TAB);
}

int CKelfDlg::AktiverTab() const {
    const ui::TabCtrl* tabs = Tabs();
    return tabs == nullptr ? -1 : tabs->GetCurSel();
}

bool CKelfDlg::OnInitDialog() {
    CMainDlgBase::OnInitDialog();
    TRAMO_HWNDTranslate("Vomo Eingabe", "morv_i_kelf", "CKelfDlg", this);
    if (ui::Window* seite = GetDlgItem(IDC_SEITE)) seite->ShowWindow(false);
    ui::TabCtrl* tabs = Tabs();
    for (const int tab : kErzeugungsFolge) Seite(tab)->Create(Seite(tab)->TemplateId(), tabs);
    for (int tab = 0; tab < kAnzahlTabs; ++tab) {
        const std::string text = tab == kTabVortext ? m_model.GetVortextTitle()
                                                    : Uebersetze(kTabs[static_cast<std::size_t>(tab)].text);
        tabs->InsertItem(tab, text);
    }
    tabs->SetCurSel(0);
    On(IDC_TAB, ui::EventType::TabChanged, [this](ui::Event&) { OnTabChanged(); });
    On(ui::kSelf, ui::EventType::Size, [this](ui::Event&) { LayoutChapters(); });
    On(ui::kSelf, ui::EventType::Help, [this](ui::Event&) { OnHelpInfo(); });
    On(IDC_LASTUEBERNAHME, ui::EventType::Click, [this](ui::Event&) { OnLastuebernahme(); });
    OnTabChanged();
    LayoutChapters();
    if (ui::Window* system = Seite(kTabSystem)) system->SetFocus();
    return true;
}

void CKelfDlg::OnLastuebernahme() {
    UpdateData(true);
    const int aktiv = AktiverTab();
    Store(aktiv, aktiv);
    DlgImportVal dlg(this);
    dlg.SetData(&m_model);
    if (dlg.DoModal() != ui::IDOK) return;
    Load(kTabVortext);
    Store(kTabVortext, aktiv);
    for (const int tab : {kTabSystem, kTabAuflager, kTabBettung, kTabBelastung, kTabErgebnisse,
                          kTabSteuerwerte, kTabNachweise, kTabDurchstanzen, kTabAusgabe})
        Load(tab);
    m_model.Redraw2D(0);
    m_model.Redraw3D(0);
}

bool CKelfDlg::DestroyWindow() {
    if (CKelfDlgBase* auflager = Seite(kTabAuflager); auflager != nullptr && auflager->IsWindow())
        auflager->DestroyWindow();
    return CMainDlgBase::DestroyWindow();
}

void CKelfDlg::LayoutChapters() {
    CKelfDlgBase* system = Seite(kTabSystem);
    ui::TabCtrl* tabs = Tabs();
    ui::Window* rahmen = GetDlgItem(IDC_SEITE);
    if (system == nullptr || !system->IsWindow() || tabs == nullptr || rahmen == nullptr) return;
    if (m_anchors.GetCount() == 0) {
        const ui::Rect tabRect = tabs->GetRect();
        const ui::Rect rahmenRect = rahmen->GetRect();
        const int m = tabRect.left;
        // Below the chapters, the load take-over button keeps its row at the bottom.
        const int unten = GetClientRect().bottom;
        m_anchors.Add(tabs, 0, 0, 100, 100, m, m, -m, tabRect.bottom - unten);
        m_anchors.Add(rahmen, 0, 0, 100, 100, 2 * m, rahmenRect.top - tabRect.top + m, -2 * m,
                      rahmenRect.bottom - unten);
        if (ui::Window* knopf = GetDlgItem(IDC_LASTUEBERNAHME)) {
            const ui::Rect k = knopf->GetRect();
            const int boden = CLayoutAnchors::Share(GetClientRect().Height(), 100);
            m_anchors.Add(knopf, 0, 100, 0, 100, k.left, k.top - boden, k.right, k.bottom - boden);
        }
    }
    m_anchors.Reposition(GetClientRect());
    const ui::Rect r = rahmen->GetRect().Offset(-tabs->GetRect().left, -tabs->GetRect().top);
    for (const auto& seite : m_seiten)
        if (seite && seite->IsWindow()) seite->MoveWindow(r);
}

void CKelfDlg::ZeigeSeite(int t) {
    for (int tab = 0; tab < kAnzahlTabs; ++tab) {
        CKelfDlgBase* seite = Seite(tab);
        // The punching chapter is shown when it is loaded.
        if (seite != nullptr && seite->IsWindow()) seite->ShowWindow(tab == t && tab != kTabDurchstanzen);
    }
    if (ui::Window* knopf = GetDlgItem(IDC_LASTUEBERNAHME)) knopf->ShowWindow(t == kTabBelastung);
}

void CKelfDlg::Store(int tab, int aktiverTab) {
    if (CKelfDlgBase* seite = Seite(tab)) seite->StoreChapter(aktiverTab);
}

void CKelfDlg::StoreAlleAusser(int aktiverTab, std::initializer_list<int> ausser) {
    for (const int tab : kSpeicherFolge)
        if (std::find(ausser.begin(), ausser.end(), tab) == ausser.end()) Store(tab, aktiverTab);
}

void CKelfDlg::Load(int tab) {
    CKelfDlgBase* seite = Seite(tab);
    if (seite == nullptr) return;
    if (tab == kTabDurchstanzen && seite->IsWindow()) seite->ShowWindow(true);
    seite->LoadChapter(tab);
}

void CKelfDlg::SchrittAn(int tab, KapitelSchritt schritt) {
    if (CKelfDlgBase* seite = Seite(tab)) seite->OnKapitelSchritt(schritt);
}

void CKelfDlg::Ansichtszustand(int tab) {
    // Punching takes its loads from the slab's results, and the output chooses pictures of them.
    m_model.ErgebnisKapitel =
        tab == kTabErgebnisse || tab == kTabNachweise || tab == kTabDurchstanzen || tab == kTabAusgabe;
    switch (tab) {
        case kTabErgebnisse:
        case kTabDurchstanzen:
            m_model.ErgebnisTyp2 = -1;
            break;
        case kTabNachweise:
        case kTabAusgabe:
            m_model.ErgebnisTyp2 = -1;
            m_model.NachweisAnsicht = -1;
            m_model.SchnittlinieAnsicht = 0;
            break;
        default:
            m_model.ErgebnisKomponente = -1;
            m_model.ErgebnisTyp2 = -1;
            m_model.SchnittlinieAnsicht = 0;
            break;
    }
}

void CKelfDlg::VorschauEingabe(int tab) {
    if (m_vorschau == nullptr) return;
    if (tab <= kTabBelastung) {
        m_vorschau->SetEingabeModus(CKelfVorschau::kModusKeine);
        m_vorschau->Redraw();
        m_vorschau->SetHoverTips(false, 0);
        if (tab >= kTabSystem) m_vorschau->EnableToolbar(0);
    } else if (tab >= kTabNachweise) {
        m_vorschau->SetEingabeModus(CKelfVorschau::kModusErgebnisPunkt);
        m_vorschau->SetHoverTips(false, 0);
        m_vorschau->EnableToolbar(2);
    }
}

void CKelfDlg::ErgebnisseAuffrischen(int tab) {
    const int knotenVorher = m_model.maxNode;
    if (m_model.Bettung.BettungsID > 0) {
        int anzahl = 0;
        fem::Diagnosen meldungen;
        kelf::UpdateLastkollektive(m_model, m_model.m_lkData, anzahl, meldungen);
        kelf::ZeigeDiagnosen(meldungen);
        SchrittAn(kTabBelastung, KapitelSchritt::LastkollektiveNeu);
    }
    const RecalcResult r = m_model.Recalc(nullptr, 0, 1);
    // A run that failed or did not start keeps the results of the input before; the chapters and
    // the plan would show them as this input's, so they go, and the plan says why it shows none.
    if (kelf::doc::VerwirfVeralteteErgebnisse(m_model, m_model.m_hDoc)) {
        m_model.OhneGueltigeErgebnisse =
            Uebersetze("Keine gültigen Ergebnisse – die Berechnung ist fehlgeschlagen.") + " " +
            Uebersetze(kelf::doc::kVeralteteErgebnisse);
        m_model.Redraw2D(0);
        m_model.Redraw3D(0);
    } else if (m_model.HatErgebnisse()) {
        m_model.OhneGueltigeErgebnisse.clear();
    }
    if (r.calculated == 0) return;  // the driver said why; selections stay as they were
    if (tab != kTabAusgabe) SchrittAn(kTabDurchstanzen, KapitelSchritt::DurchstanzAuswahlAufheben);
    // Section line diagrams follow a new mesh once the results chapter samples
    // them again; the lines themselves keep their numbers and end points.
    (void)knotenVorher;
}

void CKelfDlg::FrageNachKombinationen() {
    const CLKData& lk = m_model.m_lkData;
    const bool zugeordnet = std::any_of(lk.lastfaelle.begin(), lk.lastfaelle.end(),
                                        [](const LKLastfall& l) { return l.einw > 0; });
    // Combinations written by hand are the engineer's own business.
    if (!zugeordnet || m_model.AnzahlKollektive() > 1 || m_model.Darstellung.LKManuell != 0 ||
        m_ohneKombinationenGewollt)
        return;
    const ui::MsgAnswer antwort = ui::MessageBox(
        Uebersetze(
            "Die Lastfälle sind Einwirkungen zugeordnet, aber die Position hat keine Lastkombinationen. "
            "Ohne sie beruht die Bemessung auf den charakteristischen Lastfällen.\n\nSollen die "
            "Lastkombinationen jetzt gebildet werden?"),
        "", ui::MsgButtons::YesNo, ui::MsgIcon::Question);
    if (antwort != ui::MsgAnswer::Yes) {
        m_ohneKombinationenGewollt = true;
        return;
    }
    const kelf::KombinationenBildung b = kelf::BildeKombinationen(m_model);
    if (!b.gebildet) {
        if (!b.grund.empty()) ui::MessageBox(b.grund, "", ui::MsgButtons::Ok, ui::MsgIcon::Warning);
        return;
    }
    SchrittAn(kTabBelastung, KapitelSchritt::LastkollektiveNeu);
}

void CKelfDlg::FokusAbgeben() {
    ui::Window* fokus = ui::Window::GetFocus();
    ui::Window* ziel = Tabs() != nullptr ? static_cast<ui::Window*>(Tabs()) : this;
    if (fokus == nullptr || fokus == ziel) return;
    for (const ui::Window* w = fokus; w != nullptr; w = w->GetParent())
        if (w == this) {
            ziel->SetFocus();
            return;
        }
}

// Writes the model with the engineer's display type while the checks chapter shows its own.
class CKelfDlg::NutzerDarstellung {
public:
    explicit NutzerDarstellung(CKelfDlg& dlg) : dlg_(dlg), gezeigt_(dlg.m_model.Darstellung.DrawTyp) {
        if (dlg_.m_darstellungVorNachweisen && gezeigt_ == 0)
            dlg_.m_model.Darstellung.DrawTyp = *dlg_.m_darstellungVorNachweisen;
    }
    ~NutzerDarstellung() { dlg_.m_model.Darstellung.DrawTyp = gezeigt_; }
    NutzerDarstellung(const NutzerDarstellung&) = delete;
    NutzerDarstellung& operator=(const NutzerDarstellung&) = delete;

private:
    CKelfDlg& dlg_;
    int gezeigt_;
};

void CKelfDlg::DarstellungZurueck() {
    // A type the engineer chose while in the chapter stays; only the chapter's own areas go.
    if (m_darstellungVorNachweisen && m_model.Darstellung.DrawTyp == 0)
        m_model.Darstellung.DrawTyp = *m_darstellungVorNachweisen;
    m_darstellungVorNachweisen.reset();
}

void CKelfDlg::OnTabChanged() {
    FokusAbgeben();
    const int t = AktiverTab();
    if (t < 0 || t >= kAnzahlTabs) return;
    if (t != kTabNachweise)
        DarstellungZurueck();
    else if (!m_darstellungVorNachweisen)
        m_darstellungVorNachweisen = m_model.Darstellung.DrawTyp;
    // Entering a chapter may write and calculate the position; the engineer asked for neither, so the
    // load-transfer hint waits for a save or a calculation he starts.
    const kelf::doc::OhneLastweiterleitungHinweis ohneHinweis;
    ZeigeSeite(t);
    m_model.PunktWerteAnzeige = 0;
    m_model.NachweisAnsicht = -1;
    if (m_vorschau != nullptr && m_model.Darstellung.DrawTyp >= 0) m_vorschau->LayoutSeiten(false);
    if (t > kTabSystem) m_model.UpdateReferences();
    if (m_vorschau != nullptr) m_vorschau->ShowGrafikTab();

    // Before storing.
    if (t == kTabBelastung && !m_model.Regionen.IsEmpty()) SetzeEigengewicht();
    if (t == kTabErgebnisse && m_vorschau != nullptr) {
        m_vorschau->SetEingabeModus(CKelfVorschau::kModusErgebnisPunkt);
        m_vorschau->SetHoverTips(true, 500);
    }
    Ansichtszustand(t);

    // The other chapters into the model.
    switch (t) {
        case kTabBettung:
            StoreAlleAusser(t, {});
            break;
        case kTabNachweise:
            StoreAlleAusser(t, {kTabNachweise, kTabDurchstanzen});
            break;
        default:
            StoreAlleAusser(t, {t});
            break;
    }
    if (m_tipAnzeige) m_tipAnzeige(TipDatei(t));
    // The code is the control-values chapter's, stored into the model by the switch above; while that
    // chapter is shown the engineer may still be choosing.
    if (t != kTabSteuerwerte) FolgeDerNorm();

    if (t <= kTabBelastung) VorschauEingabe(t);
    if (t == kTabErgebnisse) {
        if (m_vorschau != nullptr) m_vorschau->BeendeMehrfachauswahl();
        m_model.CountLastfaelle();
        UpdateLinienWinkel();
        DeletePunkteAusserhalb();
        FrageNachKombinationen();
        ErgebnisseAuffrischen(t);
        if (m_model.ErgebnisKomponente < 0) m_model.ErgebnisKomponente = 0;
        if (m_model.ErgebnisFall < 0) m_model.ErgebnisFall = 0;
        if (m_vorschau != nullptr) {
            if (m_model.Darstellung.DrawTyp == 0) m_vorschau->LayoutSeiten(true);
            m_vorschau->EnableToolbar(2);
        }
    } else if (t > kTabErgebnisse) {
        DeletePunkteAusserhalb();
        ErgebnisseAuffrischen(t);
        if (t == kTabNachweise) {
            if (m_model.ErgebnisKomponente < 0) m_model.ErgebnisKomponente = 0;
            if (m_model.ErgebnisFall < 0) m_model.ErgebnisFall = 0;
            m_model.NachweisAnsicht = 0;
        }
        if (t == kTabDurchstanzen) {
            m_model.NachweisAnsicht = -1;
            m_model.SchnittlinieAnsicht = 0;
        }
        if (t == kTabNachweise || t == kTabAusgabe)
            SchrittAn(kTabNachweise, KapitelSchritt::VerformungsnachweisAus);
        // The checks draw result fields (the deflection check's second step) and a picture's settings
        // in the output chapter show its result view: their colours need the legend beside them.
        if ((t == kTabNachweise || t == kTabAusgabe) && m_vorschau != nullptr &&
            m_model.Darstellung.DrawTyp == 0)
            m_vorschau->LayoutSeiten(true);
        VorschauEingabe(t);
        m_model.CountLastfaelle();
    }
    Load(t);
}

bool CKelfDlg::SetData(QXDOM_HANDLE doc) {
    // A new position: the host's empty document gets what a new slab writes, and then opens as any
    // position does.
    if (IstLeeresDokument(doc)) SchreibeNeuePosition(doc);
    m_model.m_hDoc = doc;
    m_ohneKombinationenGewollt = false;
    m_darstellungVorNachweisen.reset();
    const bool gelesen = m_model.ReadData(doc) != 0;
    // The model holds such lists cut, a value with a decimal comma as a list, a plate without its
    // Poisson's ratio with 0: what the dialog would hand back is not what the file says.
    const std::vector<std::string> zuLang =
        gelesen ? kelf::doc::NichtHaltbar(doc, CKelfData::kDatenVersion) : std::vector<std::string>();
    if (!zuLang.empty()) {
        std::string text =
            TRAMO_Translate("Vomo Eingabe", "morv_i_kelf", "CKelfDlg",
                            "Die Position kann nicht bearbeitet werden, ohne Eingaben zu verlieren:");
        for (const std::string& z : zuLang) text += "\n" + z;
        kelf::ZeigeDateifehler(text);
    }
    if (!gelesen || !zuLang.empty()) {
        m_model.Clear();
        m_model.m_hDoc = 0;
        m_dokument = 0;
        return false;
    }
    // Results of another input are not shown: the chapters see the position as not calculated.
    m_model.OhneGueltigeErgebnisse.clear();
    if (kelf::doc::VerwirfVeralteteErgebnisse(m_model, doc))
        m_model.OhneGueltigeErgebnisse =
            Uebersetze("Keine gültigen Ergebnisse.") + " " + Uebersetze(kelf::doc::kVeralteteErgebnisse);
    m_dokument = doc;
    m_normVerglichen = false;
    m_kombinationsNorm = m_model.Norm;
    for (const int tab : {kTabVortext, kTabSystem, kTabAuflager, kTabBelastung, kTabBettung, kTabDurchstanzen,
                          kTabErgebnisse, kTabNachweise, kTabSteuerwerte})
        Load(tab);
    m_model.Redraw2D(0);
    m_model.Redraw3D(0);
    if (ui::TabCtrl* tabs = Tabs()) {
        const int start = std::clamp(m_model.GetStartTab(kTabSystem), 0, kAnzahlTabs - 1);
        tabs->SetCurSel(start);
        OnTabChanged();
    }
    return true;
}

int CKelfDlg::UebernimmAktivesKapitel() {
    FokusAbgeben();
    const int aktiv = AktiverTab();
    if (CKelfDlgBase* seite = Seite(aktiv)) {
        seite->EndEdit();
        seite->StoreChapter(aktiv);
    }
    if (aktiv != kTabVortext) Store(kTabVortext, aktiv);
    return aktiv;
}

std::array<unsigned char, 16> CKelfDlg::EingabeAbdruck() {
    UebernimmAktivesKapitel();
    std::array<unsigned char, 16> abdruck{};
    const QXDOM_HANDLE probe = QXDOM_CreateDoc("");
    if (probe == 0) return abdruck;
    // The model is written as GetData writes it, without the hints of a save; the status of that
    // write is the real one's business.
    const kelf::doc::OhneLastweiterleitungHinweis ohneHinweis;
    const KelfDokumentStatus status = m_model.LetzterSchreibStatus;
    {
        const NutzerDarstellung darstellung(*this);
        m_model.WriteData(probe);
    }
    m_model.LetzterSchreibStatus = status;
    QXDOM_GetFingerPrint(QXDOM_FindFirstChild(QXDOM_GetRootElement(probe), "input"), abdruck.data());
    QXDOM_CloseDoc(probe);
    return abdruck;
}

bool CKelfDlg::EingabeUebernehmbar() {
    const QXDOM_HANDLE probe = QXDOM_CreateDoc("");
    if (probe == 0) return true;  // GetData checks the position's own document
    // Written as GetData writes it, into a copy: the position's document is the host's until OK.
    const kelf::doc::OhneLastweiterleitungHinweis ohneHinweis;
    const KelfDokumentStatus status = m_model.LetzterSchreibStatus;
    {
        const NutzerDarstellung darstellung(*this);
        m_model.WriteData(probe);
    }
    m_model.LetzterSchreibStatus = status;
    const std::vector<std::string> probleme = kelf::UebernahmeHindernisse(m_model, probe);
    QXDOM_CloseDoc(probe);
    if (probleme.empty()) return true;
    ui::MessageBox(kelf::UebernahmeHindernisText(probleme) + "\n\n" +
                       TRAMO_Translate("Vomo Eingabe", "morv_i_kelf", "CKelfDlg",
                                       "Bitte korrigieren Sie die Eingaben; das Fenster bleibt geöffnet."),
                   "", ui::MsgButtons::Ok, ui::MsgIcon::Error);
    return false;
}

bool CKelfDlg::EingabeGeaendert() {
    return m_dokument != 0 && EingabeAbdruck() != m_abdruckNachLaden;
}

bool CKelfDlg::GetData(QXDOM_HANDLE doc) {
    if (doc == 0 || doc != m_dokument) return false;
    const int aktiv = UebernimmAktivesKapitel();
    // OK right after a change of the code writes what leaving the chapter would have made of it.
    FolgeDerNorm();
    {
        const NutzerDarstellung darstellung(*this);
        m_model.WriteData(doc);
    }
    if (!m_model.LetzterSchreibStatus.Ok()) return false;
    m_model.StoreCurrentTab(aktiv);
    return true;
}

bool CKelfDlg::SetAnnotation(const std::string& text) {
    const int t = AktiverTab();
    if (t < 0 || t >= static_cast<int>(m_model.Anmerkungen.size())) return false;
    m_model.Anmerkungen[static_cast<std::size_t>(t)] = text;
    return true;
}

bool CKelfDlg::GetAnnotation(std::string& text) const {
    const int t = AktiverTab();
    if (t < 0 || t >= static_cast<int>(m_model.Anmerkungen.size())) return false;
    text = m_model.Anmerkungen[static_cast<std::size_t>(t)];
    return true;
}

void CKelfDlg::OnHelpInfo() {
    const std::string thema = HilfeThema(AktiverTab());
    m_programme.Starte(
        *this, util::ShowHtmlHelp("kelf.chm", thema), util::DocumentProgram("open"),
        "Die Hilfeseite " + util::HelpPagePath("kelf.chm", thema) + " kann nicht angezeigt werden.",
        "Bitte installieren Sie xdg-utils (Befehl \"xdg-open\") mit einem Web-Browser oder setzen "
        "Sie KELF_OPEN_PROGRAM auf ein Programm, das HTML-Seiten zeigt.");
}

void CKelfDlg::OnTimer(int timerId) {
    if (!m_programme.OnTimer(*this, timerId)) CMainDlgBase::OnTimer(timerId);
}
