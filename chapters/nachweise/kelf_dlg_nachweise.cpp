#include "chapters/nachweise/kelf_dlg_nachweise.h"

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "chapters/ergebnisse/ergebnis_auswahl.h"
#include "dialogs/diagnosen_zeigen.h"
#include "evaluation/ausgabe_text.h"
#include "evaluation/nachweis_flags.h"
#include "evaluation/nachweis_urteile.h"
#include "evaluation/nachweise_neu.h"
#include "evaluation/riss_nachweis.h"
#include "evaluation/robustheit.h"
#include "evaluation/verformung_nachweis.h"
#include "foundation/controls/tree_path.h"
#include "graphics/ergebnis_ansicht.h"
#include "model/deckung.h"
#include "model/document/balken_urteile.h"
#include "model/kelf_data.h"
#include "platform/tramo/tramo.h"
#include "platform/ui/controls.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/message_service.h"
#include "punching/modell/durchstanz_urteile.h"

namespace kelf::nachweise {

using ergebnisse::AnzahlLF;
using ergebnisse::AnzahlLK;

namespace {

std::string T(std::string_view text) {
    return ausgabe::Tr(text, "CKelfDlgNachweise");
}

void Einfuegen(ui::TreeCtrl& baum, const std::string& pfad, int daten) {
    ui::HTREEITEM item = 0;
    if (InsertTreeItemByPath(item, pfad, &baum)) baum.SetItemData(item, static_cast<std::uintptr_t>(daten));
}

std::string LastfallPfad(int k) {
    return T("Lastfälle") + " \\" + T("Lastfall") + " " + std::to_string(k);
}
std::string ExtremumPfad(bool kollektive) {
    return T(kollektive ? "Lastkollektive" : "Lastfälle") + " \\" + T("Extremum");
}
std::string KollektivPfad(const CKelfData& m, int i) {
    const std::string name = static_cast<std::size_t>(i) < m.Kollektive.size() ? m.Kollektive[i].Name : "";
    return T("Lastkollektive") + " \\" + T("LK") + " [" + std::to_string(i) + "]," + name;
}

// The robustness entry of one plate as the report gives it: each layer's own as,min with the effective
// depth it was computed from, where the plate still gives it. A record from before the layers holds one
// value, said once, since it is no layer's own.
std::vector<std::string> RobustheitsZeilen(const CKelfRobustheit& r,
                                           const std::optional<RobustheitsWerte>& w) {
    // The group's title names as,min: an entry gives the value and its depth only, so that it fits the
    // tree beside the crack and deflection trees without being cut.
    const auto flaeche = [](double as) { return grafik::Zahl(as, 2) + " cm²/m"; };
    if (!r.lagen) return {flaeche(r.as) + " " + T("(für alle Lagen)")};
    static constexpr std::array<const char*, 4> kLagen = {"unten u", "unten v", "oben u", "oben v"};
    std::vector<std::string> zeilen;
    for (std::size_t j = 0; j < kLagen.size(); ++j) {
        std::string z = T(kLagen[j]) + ": " + flaeche((*r.lagen)[j]);
        if (w) z += " (d " + grafik::Zahl(w->d[j], 2) + " cm)";
        zeilen.push_back(std::move(z));
    }
    return zeilen;
}

}  // namespace

void DefineNachweiseTemplate() {
    using ui::ControlKind;
    const unsigned V = ui::WS_VISIBLE, T = ui::WS_VISIBLE | ui::WS_TABSTOP;
    const unsigned baum = T | ui::TVS_HASLINES | ui::TVS_HASBUTTONS | ui::TVS_LINESATROOT;
    // Narrow enough to stand beside the preview at a large desktop font. The areas' grid spans the group
    // above the load case tree: its insertion point, dimensions and marks need their columns side by side.
    // The tree shows its combinations whole ("LK [10],Ed,frequ") beside its branch lines and its scroll bar
    // at a desktop's large font: cut after their number they read alike. The crack-width controls beside
    // it take the room the group has on its right.
    ui::DialogTemplate t = CKelfDlgBase::SeitenVorlage("Nachweise", {580, 520});
    t.controls = {
        {ControlKind::Button, 0, "Verlegebereiche für Rissachweise", {10, 5, 575, 260}, V | ui::BS_GROUPBOX},
        {ControlKind::Custom, IDC_NW_GRID, "", {20, 20, 570, 120}, T},
        {ControlKind::TreeCtrl, IDC_NW_FALLBAUM, "", {20, 126, 245, 252}, baum},
        {ControlKind::Button,
         IDC_NW_WK1,
         "wk=0.2mm",
         {250, 130, 330, 146},
         T | ui::WS_GROUP | ui::BS_AUTORADIOBUTTON},
        {ControlKind::Button, IDC_NW_WK2, "wk=0.3mm", {335, 130, 415, 146}, V | ui::BS_AUTORADIOBUTTON},
        {ControlKind::Button, IDC_NW_WK3, "wk=0.4mm", {420, 130, 500, 146}, V | ui::BS_AUTORADIOBUTTON},
        {ControlKind::Button, IDC_NW_RISS, "Rissnachweis führen", {250, 154, 410, 178}, T | ui::WS_GROUP},
        {ControlKind::Button,
         IDC_NW_LAGE_UNTEN,
         "für as unten",
         {250, 184, 330, 200},
         ui::BS_AUTORADIOBUTTON},
        {ControlKind::Button, IDC_NW_LAGE_OBEN, "für as oben", {335, 184, 415, 200}, ui::BS_AUTORADIOBUTTON},
        {ControlKind::Button,
         IDC_NW_LAGE_SCHUB,
         "für as Schub",
         {420, 184, 505, 200},
         ui::BS_AUTORADIOBUTTON},
        {ControlKind::Static, IDC_NW_RISS_STAND, "", {415, 158, 570, 174}, V},
        {ControlKind::Button, 0, "Verformungsnachweis", {10, 265, 285, 410}, V | ui::BS_GROUPBOX},
        {ControlKind::Button,
         IDC_NW_AKTIV,
         "Verformungsnachweis aktivieren",
         {20, 280, 275, 296},
         T | ui::WS_GROUP | ui::BS_AUTOCHECKBOX},
        {ControlKind::Button,
         IDC_NW_NORMAL,
         "normale Anforderung (li/d<35)",
         {20, 300, 275, 316},
         T | ui::WS_GROUP | ui::BS_AUTORADIOBUTTON},
        {ControlKind::Button,
         IDC_NW_HOEHER,
         "höhere Anforderung (li/d<150/li)",
         {20, 318, 275, 334},
         V | ui::BS_AUTORADIOBUTTON},
        {ControlKind::Button,
         IDC_NW_SCHRITT1,
         "Schritt 1: Berechnung\nMomentennullpunkte",
         {20, 340, 145, 400},
         T | ui::WS_GROUP},
        {ControlKind::Button, IDC_NW_SCHRITT2, "Schritt 2: Nachweis\nführen", {150, 340, 275, 400}, T},
        {ControlKind::Button, 0, "Robustheitsbewehrung", {295, 265, 575, 410}, V | ui::BS_GROUPBOX},
        {ControlKind::TreeCtrl, IDC_NW_ROBUSTBAUM, "", {305, 280, 565, 370}, baum},
        {ControlKind::Button, IDC_NW_ROBUSTHEIT, "Berechnen", {305, 376, 445, 400}, T},
        // After a calculation the checks the slab holds are not run on its new results: one action runs
        // them all again. What it found stands beside it, a verdict a line, wrapped in a text of its own
        // that scrolls where the lines outgrow it: a longer label widened the page past its room and moved
        // the rows of tabs, and a taller one made the page scroll in a desktop's larger font.
        {ControlKind::Button, IDC_NW_ALLE, "Alle Nachweise neu führen", {10, 414, 200, 434}, T},
        {ControlKind::Edit,
         IDC_NW_ALLE_STAND,
         "",
         {210, 412, 575, 448},
         V | ui::ES_MULTILINE | ui::ES_READONLY},
    };
    ui::DialogTemplates::instance().Define(IDD_KELF_NACHWEISE, std::move(t));
}

CKelfDlgNachweise::CKelfDlgNachweise(ui::Window* parent)
    : CKelfDlgBase(IDD_KELF_NACHWEISE, parent), umgebung_(&StandardNachweisUmgebung()) {
    DefineNachweiseTemplate();
}

void CKelfDlgNachweise::SetData(CKelfData* model) {
    model_ = model;
    grid_.SetData(model, this);
}

void CKelfDlgNachweise::DoDataExchange(ui::DataExchange& dx) {
    ui::DDX_Control(dx, IDC_NW_FALLBAUM, fallBaum_);
    ui::DDX_Control(dx, IDC_NW_ROBUSTBAUM, robustBaum_);
    ui::DDX_Control(dx, IDC_NW_GRID, grid_);
    ui::DDX_Radio(dx, IDC_NW_WK1, Rissklasse);
    ui::DDX_Radio(dx, IDC_NW_NORMAL, Anforderung);
    ui::DDX_Check(dx, IDC_NW_AKTIV, Aktiv);
    ui::DDX_Radio(dx, IDC_NW_LAGE_UNTEN, Lage);
}

bool CKelfDlgNachweise::OnInitDialog() {
    const bool ok = CKelfDlgBase::OnInitDialog();
    TRAMO_HWNDTranslate("Vomo Eingabe", "morv_i_kelf", "CKelfDlgNachweise", this);
    On(IDC_NW_FALLBAUM, ui::EventType::SelChange, [this](ui::Event&) { OnLastfallAuswahl(); });
    On(IDC_NW_RISS, ui::EventType::Click, [this](ui::Event&) { OnRissnachweis(); });
    On(IDC_NW_SCHRITT1, ui::EventType::Click, [this](ui::Event&) { OnSchritt1(); });
    On(IDC_NW_SCHRITT2, ui::EventType::Click, [this](ui::Event&) { OnSchritt2(); });
    for (const int id : {IDC_NW_NORMAL, IDC_NW_HOEHER})
        On(id, ui::EventType::Click, [this](ui::Event&) { OnAnforderung(); });
    On(IDC_NW_AKTIV, ui::EventType::Click, [this](ui::Event&) { OnAktivieren(); });
    On(IDC_NW_ROBUSTHEIT, ui::EventType::Click, [this](ui::Event&) { OnRobustheit(); });
    On(IDC_NW_ALLE, ui::EventType::Click, [this](ui::Event&) { OnAlleNachweise(); });
    for (const int id : {IDC_NW_WK1, IDC_NW_WK2, IDC_NW_WK3})
        On(id, ui::EventType::Click, [this](ui::Event&) { ExchangeModel(true); });
    for (const int id : {IDC_NW_LAGE_UNTEN, IDC_NW_LAGE_OBEN, IDC_NW_LAGE_SCHUB})
        On(id, ui::EventType::Click, [this](ui::Event&) { OnLage(); });
    Lage = Rissklasse = Aktiv = Anforderung = 0;
    UpdateData(false);
    if (auto* s2 = GetDlgItem(IDC_NW_SCHRITT2)) s2->EnableWindow(false);
    ExchangeModel(false);
    OnAktivieren();
    grid_.InitGrid();
    grid_.ExchangeModel(false);
    return ok;
}

bool CKelfDlgNachweise::ExchangeModel(bool save) {
    if (model_ == nullptr || !IsWindow()) return false;
    if (save) {
        const bool ok = UpdateData(true);
        for (CKelfVerlegebereich& b : model_->Verlegebereiche) b.wkid = Rissklasse;
        return ok;
    }
    const bool sia = model_->Norm == 2;
    const char* titel[2][3] = {{"wk=0.2mm", "wk=0.3mm", "wk=0.4mm"}, {"Anf. A", "Anf. B", "Anf. C"}};
    for (int i = 0; i < 3; ++i) SetDlgItemText(IDC_NW_WK1 + i, T(titel[sia ? 1 : 0][i]));
    // The limit each requirement stands for under the slab's code: 35 and 150/li are DIN 1045-1's (and
    // the rule SIA 262 is checked by); EN 1992-1-1 takes eq. (7.16), the German annex caps it with both.
    const int norm = model_->Norm;
    const bool din = norm == 0 || norm == 2;
    SetDlgItemText(IDC_NW_NORMAL, T(din          ? "normale Anforderung (li/d<35)"
                                    : norm == 10 ? "normale Anforderung (Gl. 7.16, li/d<35)"
                                                 : "normale Anforderung (li/d nach Gl. 7.16)"));
    SetDlgItemText(IDC_NW_HOEHER, T(din          ? "höhere Anforderung (li/d<150/li)"
                                    : norm == 10 ? "höhere Anforderung (Gl. 7.16, li/d<150/li)"
                                                 : "höhere Anforderung (li/d nach Gl. 7.16)"));
    if (const CKelfVerlegebereich* b = model_->Verlegebereiche.GetHead()) Rissklasse = b->wkid;

    baut_ = true;
    fallBaum_.SelectItem(0);
    fallBaum_.DeleteAllItems();
    const int lf = AnzahlLF(*model_), n = AnzahlLK(*model_);
    for (int i = 0; i <= lf; ++i)
        Einfuegen(fallBaum_, i == 0 ? ExtremumPfad(false) : LastfallPfad(i), 100 + i);
    for (int i = 0; i < n; ++i)
        Einfuegen(fallBaum_, i == 0 ? ExtremumPfad(true) : KollektivPfad(*model_, i), 200 + i);
    const int c = model_->ErgebnisFall;
    if (c >= 0) {
        fallPfad_ = c < lf        ? LastfallPfad(c + 1)
                    : c == lf     ? ExtremumPfad(false)
                    : c == lf + n ? ExtremumPfad(true)
                                  : KollektivPfad(*model_, c - lf);
        ui::HTREEITEM item = 0;
        SelectTreeItemByPath(item, fallPfad_, &fallBaum_, false);
    }
    robustBaum_.DeleteAllItems();
    int nr = 0;
    for (const CKelfRobustheit& r : model_->Robustheit) {
        const std::string platte = T("Platte") + std::to_string(r.nummer) + "\\";
        for (const std::string& zeile :
             RobustheitsZeilen(r, RobustheitsWerteDesEintrags(*model_, r, umgebung_->Material()))) {
            ui::HTREEITEM item = 0;
            if (!InsertTreeItemByPath(item, platte + zeile, &robustBaum_)) continue;
            robustBaum_.SetItemData(item, static_cast<std::uintptr_t>(300 + nr));
            robustBaum_.Expand(robustBaum_.GetParentItem(item), ui::TreeExpand::Expand);
        }
        ++nr;
    }
    baut_ = false;
    RissStand();
    // The preview shows the chapter's own picture from the start, not the one another chapter drew.
    if (CalcBewehrungsbild() != 0) umgebung_->Neuzeichnen(*model_);
    const bool ok = UpdateData(false);
    Freigaben();
    AlleFreigeben();
    return ok;
}

int CKelfDlgNachweise::CalcBewehrungsbild() {
    if (model_ == nullptr) return 0;
    const ui::HTREEITEM f = fallBaum_.GetSelectedItem();
    if (f == 0) return 0;
    GetTreeItemPath(fallPfad_, f, &fallBaum_);
    const int lf = AnzahlLF(*model_), n = AnzahlLK(*model_);
    if (const auto fall = ergebnisse::FallAusItemData(static_cast<int>(fallBaum_.GetItemData(f)), lf, n))
        model_->ErgebnisFall = *fall;
    model_->ErgebnisKomponente = 17;
    if (model_->ErgebnisFall < 0 || !model_->HatErgebnisse()) return 0;
    const CErgebnisFeld& e = model_->Ergebnis;
    const int ext = e.SlotCombinationExtremum();
    double a = 0.0;
    for (int k = 17; k <= 20; ++k) a = std::max(a, e.Get(e.RowMaximum(), ext, k));
    bild_.assign(model_->FEKnoten.size(), 0.0);
    model_->Darstellung.DrawTyp = 0;
    for (std::size_t i = 0; i < bild_.size(); ++i) {
        const int k = static_cast<int>(i);
        bool noetig = false;
        for (int c = 17; c <= 20; ++c) noetig |= std::fabs(e.Get(k, ext, c)) > 0.00001;
        bild_[i] = noetig ? a : 0.0;
    }
    return 1;
}

void CKelfDlgNachweise::RissStand() {
    // Laying areas outlive a calculation with their bars: whether their check was made on these
    // results must show before anyone reads "OK" into an empty box.
    if (model_ == nullptr || !IsWindow()) return;
    bool offen = false, durchgefallen = false;
    for (const CKelfVerlegebereich& b : model_->Verlegebereiche) {
        offen |= b.Gerechnet != 1;
        durchgefallen |= b.Gerechnet == 1 && b.Fertig != 1;
    }
    SetDlgItemText(IDC_NW_RISS_STAND, durchgefallen ? T("Rissnachweis nicht erfüllt")
                                      : offen       ? T("Rissnachweis nicht geführt")
                                                    : std::string());
}

void CKelfDlgNachweise::Freigaben() {
    const bool an = Aktiv != 0;
    for (const int id : {IDC_NW_SCHRITT1, IDC_NW_NORMAL, IDC_NW_HOEHER})
        if (auto* w = GetDlgItem(id)) w->EnableWindow(an);
    if (!an)
        if (auto* w = GetDlgItem(IDC_NW_SCHRITT2)) w->EnableWindow(false);
}

void CKelfDlgNachweise::AlleFreigeben() {
    if (auto* w = GetDlgItem(IDC_NW_ALLE))
        w->EnableWindow(model_ != nullptr && NachweiseNeuZuFuehren(*model_));
}

void CKelfDlgNachweise::OnAlleNachweise() {
    if (model_ == nullptr || !model_->HatErgebnisse()) return;
    ExchangeModel(true);
    if (!AchsabstaendeErlaubenNachweise()) return;
    AnsichtZurueck();
    const INachweisUmgebung::Lauf lauf(*umgebung_, *model_);
    NeuGefuehrteNachweise n = FuehreNachweiseNeu(*model_, umgebung_->RissRechner(), umgebung_->Material());
    // The position's verdict is one in every command: the punching points (not stored, so checked
    // afresh) and the beams' stored designs enter it here as in kelf checks and the report.
    std::vector<std::string> durchstanzen, bedingt;
    for (kelf::durchstanz::DurchstanzUrteil& u :
         kelf::durchstanz::DurchstanzUrteile(*model_, umgebung_->Material())) {
        if (!u.geprueft) {
            durchstanzen.push_back(u.nichtGeprueft);
            n.nichtGefuehrt.push_back(std::move(u.nichtGeprueft));
        } else if (!u.nichtErfuellt.empty()) {
            durchstanzen.push_back(u.nichtErfuellt);
            n.nichtErfuellt.push_back(std::move(u.nichtErfuellt));
        } else if (!u.bedingung.empty()) {
            bedingt.push_back(std::move(u.bedingung));
        }
    }
    ProtokolliereNachweis(UrteilArt::Durchstanzen, std::move(durchstanzen));
    // A beam designed on the results of an earlier input is not run on these.
    const std::vector<int> veraltet = kelf::doc::VeralteteBalken(*model_, model_->m_hDoc);
    std::vector<std::string> balken = kelf::doc::FehlgeschlageneBalken(*model_, model_->m_hDoc, veraltet);
    n.nichtErfuellt.insert(n.nichtErfuellt.end(), balken.begin(), balken.end());
    for (const int linie : veraltet) {
        balken.push_back(kelf::doc::VeralteterBalkenText(linie));
        n.nichtGefuehrt.push_back(balken.back());
    }
    ProtokolliereNachweis(UrteilArt::Balken, std::move(balken));
    // Said in the chapter, not in boxes: the verdicts stand beside their checks and on the report's
    // first page, and a run by script must not stop at a box.
    // The verdicts first, where the field shows them without scrolling; what was run after them.
    std::string text;
    const auto zeile = [&text](const std::string& z) { text += (text.empty() ? "" : "\r\n") + z; };
    for (const std::string& g : n.nichtErfuellt) zeile(g);
    for (const std::string& g : n.nichtGefuehrt) zeile(g);
    for (const std::string& g : bedingt) zeile(g);
    if (n.nichtGefuehrt.empty() && n.nichtErfuellt.empty() && !n.gefuehrt.empty())
        zeile(T("Alle Nachweise erfüllt."));
    if (!n.gefuehrt.empty()) {
        std::string liste;
        for (const std::string& g : n.gefuehrt) liste += (liste.empty() ? "" : ", ") + g;
        zeile(T("Neu geführt:") + " " + liste);
    }
    SetDlgItemText(IDC_NW_ALLE_STAND, text);
    ExchangeModel(false);
    grid_.ExchangeModel(false);
    umgebung_->Neuzeichnen(*model_);
}

bool CKelfDlgNachweise::AchsabstaendeErlaubenNachweise() {
    const std::vector<std::string> fehler = kelf::nachweise::AchsabstandsFehler(
        kelf::nachweise::PruefeDeckung(*model_, &model_->Verlegebereiche, &umgebung_->Material()));
    if (fehler.empty()) return true;
    std::string text =
        T("Die Nachweise werden nicht geführt: Achsabstände unter cnom + Ø/2 der "
          "Expositionsklassen, bitte korrigieren:");
    for (const std::string& f : fehler) text += "\r\n" + f;
    ui::MessageBox(text);
    return false;
}

void CKelfDlgNachweise::AnsichtZurueck() {
    if (model_ == nullptr || model_->NachweisAnsicht != 1) return;
    model_->NachweisAnsicht = 0;
    CalcBewehrungsbild();
    umgebung_->Neuzeichnen(*model_);
}

void CKelfDlgNachweise::OnLastfallAuswahl() {
    if (baut_ || model_ == nullptr) return;
    if (CalcBewehrungsbild() == 0) return;
    if (model_->NachweisAnsicht == 1 || model_->NachweisAnsicht == 2) {
        model_->NachweisAnsicht = 1;
        FuehreVerformungSchritt1(*model_, Anforderung);
    }
    umgebung_->Neuzeichnen(*model_);
}

void CKelfDlgNachweise::OnRissnachweis() {
    if (model_ == nullptr || !model_->HatErgebnisse()) return;
    ExchangeModel(true);
    if (!AchsabstaendeErlaubenNachweise()) return;
    const INachweisUmgebung::Lauf lauf(*umgebung_, *model_);
    IRissRechner* rechner = umgebung_->RissRechner();
    if (rechner == nullptr) {
        ui::MessageBox(T("Die Rissbreitenberechnung ist nicht verfügbar."));
        return;
    }
    AnsichtZurueck();
    const RissBericht bericht = FuehreRissnachweis(*model_, Rissklasse, *rechner);
    if (bericht.gefuehrt) ProtokolliereNachweis(UrteilArt::Riss, *model_);
    ZeigeDiagnosen(bericht.meldungen);
    grid_.ExchangeModel(false);
    RissStand();
    AlleFreigeben();
}

void CKelfDlgNachweise::OnSchritt1() {
    if (model_ == nullptr || !model_->HatErgebnisse()) return;
    ExchangeModel(true);
    if (!AchsabstaendeErlaubenNachweise()) return;
    if (!FuehreVerformungSchritt1(*model_, Anforderung).ok) return;
    if (auto* w = GetDlgItem(IDC_NW_SCHRITT2)) w->EnableWindow(true);
    model_->Darstellung.DrawTyp = 0;
    umgebung_->Neuzeichnen(*model_);
}

void CKelfDlgNachweise::OnSchritt2() {
    if (model_ == nullptr) return;
    model_->NachweisAnsicht = 2;
    umgebung_->Neuzeichnen(*model_);
    if (FuehreVerformungSchritt2(*model_)) ProtokolliereNachweis(UrteilArt::Verformung, *model_);
    AlleFreigeben();
}

void CKelfDlgNachweise::OnAnforderung() {
    ExchangeModel(true);
    if (model_ != nullptr) model_->NachweisAnsicht = 0;
    if (auto* w = GetDlgItem(IDC_NW_SCHRITT2)) w->EnableWindow(false);
    ExchangeModel(false);
}

void CKelfDlgNachweise::OnAktivieren() {
    ExchangeModel(true);
    Freigaben();
    if (Aktiv == 0 && model_ != nullptr) {
        model_->NachweisAnsicht = 0;
        CalcBewehrungsbild();
        umgebung_->Neuzeichnen(*model_);
    }
}

void CKelfDlgNachweise::OnRobustheit() {
    if (model_ == nullptr || !model_->HatErgebnisse()) return;
    if (!AchsabstaendeErlaubenNachweise()) return;
    const INachweisUmgebung::Lauf material(*umgebung_, *model_);
    const RobustheitsLauf lauf = BerechneRobustheit(*model_, umgebung_->Material());
    if (!lauf.ok) ui::MessageBox(lauf.meldung);
    if (lauf.ok) ProtokolliereNachweis(UrteilArt::Robustheit, *model_);
    ExchangeModel(false);
}

void CKelfDlgNachweise::OnLage() {
    ExchangeModel(true);
    AnsichtZurueck();
}

void CKelfDlgNachweise::OnKapitelSchritt(KapitelSchritt schritt) {
    if (schritt != KapitelSchritt::VerformungsnachweisAus || !IsWindow()) return;
    // The box opens the deflection check's steps for a new run; every visit starts with them closed, so
    // that a click meant for the crack check does not start a deflection step. A check run before stays
    // in the model and in the report whatever the box shows.
    Aktiv = 0;
    UpdateData(false);
    // Entering another chapter (the output's) the preview shows that chapter's picture, not the laying
    // areas, which belong to this chapter.
    if (!IsWindowVisible()) {
        Freigaben();
        return;
    }
    OnAktivieren();
}

}  // namespace kelf::nachweise
