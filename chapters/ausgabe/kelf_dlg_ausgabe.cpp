#include "chapters/ausgabe/kelf_dlg_ausgabe.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "chapters/ausgabe/ausgabe_vorlage.h"
#include "evaluation/ausgabe_text.h"
#include "evaluation/ausgabe_umfang.h"
#include "model/kelf_data.h"
#include "platform/os/folders.h"
#include "platform/qxdom/qxdom.h"
#include "platform/tramo/tramo.h"
#include "platform/ui/common_dialogs.h"
#include "platform/ui/controls.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/message_service.h"

namespace kelf::ausgabe {
namespace {

constexpr const char* kPresets[] = {"Minimal.KELF.vor", "Optimal.KELF.vor", "Maximal.KELF.vor"};
constexpr int kUmfangOptimal = 1;

// Offsets of the global options "Alles", "Extremum", "2D-Grafik", "3D-Grafik".
constexpr std::int32_t kGlobalTeil[] = {TeilTabelleAlles, TeilTabelleExtremum, TeilGrafik2D, TeilGrafik3D};

std::string UeberlaufText(const AusgabeUeberlauf& u) {
    std::string text = Tr("Die Ausgabe bietet nicht alle Einträge an:");
    const auto zeile = [&](int anzahl, int raum, const char* format) {
        if (anzahl > 0)
            text.append("\n").append(Formatiere(Tr(format), {std::to_string(raum), std::to_string(anzahl)}));
    };
    zeile(u.lastfaelle, kMaxLastfaelle, "nur die ersten %d von %d Lastfällen");
    zeile(u.kollektive, kMaxKollektivEintraege, "nur die ersten %d von %d Lastkollektiven");
    zeile(u.schnitte, kMaxSchnitte, "nur die ersten %d von %d Schnitten");
    zeile(u.purnPunkte, kMaxPurnPunkte, "nur die ersten %d von %d Durchstanzpunkten");
    zeile(u.balken, kMaxBalken, "nur die ersten %d von %d Balken");
    return text;
}

}  // namespace

void DefineAusgabeTemplate() {
    using ui::ControlKind;
    const unsigned V = ui::WS_VISIBLE, T = ui::WS_VISIBLE | ui::WS_TABSTOP;
    ui::DialogTemplate t;
    t.child = true;
    t.hasCaption = false;
    // The tree's deepest entries ("Rissnachweis Tabelle extremum pro Bereich" three levels down) are read
    // whole before they are ticked: the tree takes the wider left column and every row the page has beyond
    // the template (OnSize). The right column is as narrow as the titles of its groups, whose explanations
    // wrap; the two long check boxes of the reinforcement pictures stand below the tree, the presets in one
    // row above it.
    t.clientSize = {578, 460};
    t.controls = {
        {ControlKind::Button, 0, "Ausgabeumfang", {10, 3, 335, 43}, V | ui::BS_GROUPBOX},
        {ControlKind::Button,
         IDC_AUSGABE_MINIMAL,
         "minimal",
         {20, 21, 115, 37},
         T | ui::WS_GROUP | ui::BS_AUTORADIOBUTTON},
        {ControlKind::Button, IDC_AUSGABE_OPTIMAL, "optimal", {120, 21, 215, 37}, V | ui::BS_AUTORADIOBUTTON},
        {ControlKind::Button, IDC_AUSGABE_MAXIMAL, "maximal", {220, 21, 325, 37}, V | ui::BS_AUTORADIOBUTTON},
        {ControlKind::TreeCtrl,
         IDC_AUSGABE_BAUM,
         "",
         {10, 48, 335, 385},
         T | ui::WS_GROUP | ui::TVS_HASLINES | ui::TVS_HASBUTTONS | ui::TVS_LINESATROOT | ui::TVS_CHECKBOXES},
        {ControlKind::Button, IDC_VORLAGE_LADEN, "Zusammenstellung laden", {342, 8, 573, 32}, T},
        {ControlKind::Button, IDC_VORLAGE_SPEICHERN, "Zusammenstellung speichern", {342, 38, 573, 62}, T},
        {ControlKind::Button, IDC_AUSGABEDOKUMENT, "Ausgabedokument erstellen", {342, 68, 573, 92}, T},
        {ControlKind::Button, IDC_AUSGABEASSISTENT, "Ausgabeassistent", {342, 98, 573, 122}, T},
        {ControlKind::Button,
         0,
         "Globale Einstellung Grafikausgabe",
         {342, 132, 573, 232},
         V | ui::BS_GROUPBOX},
        {ControlKind::Static,
         0,
         "Jede aktivierte Ausgabe erhält Grafik mit gewählter globaler Einstellung",
         {347, 150, 569, 196},
         V},
        {ControlKind::Button,
         IDC_GLOBAL_GRAFIK2D,
         "2D-Grafik",
         {347, 204, 455, 220},
         T | ui::BS_AUTOCHECKBOX},
        {ControlKind::Button,
         IDC_GLOBAL_GRAFIK3D,
         "3D-Grafik",
         {460, 204, 569, 220},
         T | ui::BS_AUTOCHECKBOX},
        {ControlKind::Button,
         0,
         "Globale Einstellung Tabellenausgabe",
         {342, 240, 573, 340},
         V | ui::BS_GROUPBOX},
        {ControlKind::Static,
         0,
         "Jede aktivierte Ausgabe erhält Tabelle mit gewählter globaler Einstellung",
         {347, 258, 569, 304},
         V},
        {ControlKind::Button, IDC_GLOBAL_ALLES, "Alles", {347, 312, 455, 328}, T | ui::BS_AUTOCHECKBOX},
        {ControlKind::Button, IDC_GLOBAL_EXTREMUM, "Extremum", {460, 312, 569, 328}, T | ui::BS_AUTOCHECKBOX},
        {ControlKind::Button,
         0,
         "Globale Einstellung Bewehrungsgrafiken",
         {10, 390, 335, 455},
         V | ui::BS_GROUPBOX},
        {ControlKind::Button,
         IDC_RASTER_UV,
         "Raster mit U- und V-Rtg. in einer Grafik",
         {20, 408, 330, 424},
         T | ui::BS_AUTOCHECKBOX},
        {ControlKind::Button,
         IDC_SCHUB_MIT_VED,
         "Schubbewehrung mit Bemessungsquerkraft",
         {20, 430, 330, 446},
         T | ui::BS_AUTOCHECKBOX},
    };
    ui::DialogTemplates::instance().Define(IDD_KELF_AUSGABE, std::move(t));
}

CKelfDlgAusgabe::CKelfDlgAusgabe(ui::Window* parent)
    : CKelfDlgBase(IDD_KELF_AUSGABE, parent), umgebung_(&StandardUmgebung()) {
    DefineAusgabeTemplate();
    tree_.owner = this;
}

void CKelfDlgAusgabe::OnSize(int cx, int cy) {
    CKelfDlgBase::OnSize(cx, cy);
    const ui::DialogTemplate* vorlage = ui::DialogTemplates::instance().Find(TemplateId());
    if (vorlage == nullptr || cx <= 0 || cy <= 0) return;
    if (vorlagenLage_.empty())
        for (ui::Window* c : Children())
            if (ui::IsWindow(c) && (c->GetStyle() & ui::WS_POPUP) == 0)
                vorlagenLage_.emplace_back(c, c->GetRect());
    const ui::Rect baum = [&] {
        for (const auto& [w, r] : vorlagenLage_)
            if (w == &tree_) return r;
        return ui::Rect{};
    }();
    // The right column keeps its width at the page's right edge; the left one, the tree above all, takes
    // the rest. The tree takes the height, the reinforcement pictures' group below it follows the bottom;
    // on a page lower than the template (a desktop's large font on a small screen) the tree gives up
    // height down to a few lines, so that the group stays in sight rather than behind a scroll bar, which
    // would take its width from the buttons of the right column.
    constexpr int kBaumMindestens = 120;
    const int breiter = std::max(0, cx - vorlage->clientSize.cx);
    const int hoeher = std::max(cy - vorlage->clientSize.cy, std::min(0, kBaumMindestens - baum.Height()));
    for (const auto& [w, r] : vorlagenLage_) {
        if (!ui::IsWindow(w)) continue;
        if (r.left > baum.right) {
            w->MoveWindow(r.Offset(breiter, 0));
        } else if (r.top >= baum.bottom) {
            const bool rahmen = r.right >= baum.right;
            w->MoveWindow({r.left, r.top + hoeher, r.right + (rahmen ? breiter : 0), r.bottom + hoeher});
        } else if (w == &tree_) {
            w->MoveWindow({r.left, r.top, r.right + breiter, r.bottom + hoeher});
        } else if (r.right >= baum.right) {
            w->MoveWindow({r.left, r.top, r.right + breiter, r.bottom});
        }
    }
}

bool CKelfDlgAusgabe::OnInitDialog() {
    const bool ok = CKelfDlgBase::OnInitDialog();
    TRAMO_HWNDTranslate("Vomo Eingabe", "morv_i_kelf", "CKelfDlgAusgabe", this);
    const auto klick = [this](int id, auto handler) {
        On(id, ui::EventType::Click, [this, handler](ui::Event&) { (this->*handler)(); });
    };
    klick(IDC_VORLAGE_LADEN, &CKelfDlgAusgabe::OnVorlageLaden);
    klick(IDC_VORLAGE_SPEICHERN, &CKelfDlgAusgabe::OnVorlageSpeichern);
    klick(IDC_AUSGABEDOKUMENT, &CKelfDlgAusgabe::OnAusgabedokumentErstellen);
    klick(IDC_AUSGABEASSISTENT, &CKelfDlgAusgabe::OnAusgabeassistent);
    for (int id : {IDC_AUSGABE_MINIMAL, IDC_AUSGABE_OPTIMAL, IDC_AUSGABE_MAXIMAL})
        klick(id, &CKelfDlgAusgabe::OnAusgabeumfang);
    const int globalIds[] = {IDC_GLOBAL_ALLES, IDC_GLOBAL_EXTREMUM, IDC_GLOBAL_GRAFIK2D, IDC_GLOBAL_GRAFIK3D};
    for (int kind = 0; kind < 4; ++kind)
        On(globalIds[kind], ui::EventType::Click,
           [this, kind, globalIds](ui::Event&) { OnGlobal(kind, globalIds[kind]); });
    On(IDC_RASTER_UV, ui::EventType::Click, [this](ui::Event&) {
        UpdateData(true);
        if (model_) model_->AusgabeRasterUV = RasterUV;
    });
    On(IDC_SCHUB_MIT_VED, ui::EventType::Click, [this](ui::Event&) {
        UpdateData(true);
        if (model_) model_->AusgabeSchubMitVed = SchubMitVed;
    });
    return ok;
}

void CKelfDlgAusgabe::DoDataExchange(ui::DataExchange& dx) {
    ui::DDX_Control(dx, IDC_AUSGABE_BAUM, tree_);
    ui::DDX_Radio(dx, IDC_AUSGABE_MINIMAL, Umfang);
    ui::DDX_Check(dx, IDC_GLOBAL_GRAFIK2D, Grafik2D);
    ui::DDX_Check(dx, IDC_GLOBAL_GRAFIK3D, Grafik3D);
    ui::DDX_Check(dx, IDC_GLOBAL_ALLES, TabelleAlles);
    ui::DDX_Check(dx, IDC_GLOBAL_EXTREMUM, TabelleExtremum);
    ui::DDX_Check(dx, IDC_RASTER_UV, RasterUV);
    ui::DDX_Check(dx, IDC_SCHUB_MIT_VED, SchubMitVed);
}

bool CKelfDlgAusgabe::ExchangeModel(bool save) {
    if (save) return UpdateData(true);
    Rebuild();
    return UpdateData(false);
}

void CKelfDlgAusgabe::LoadChapter(int /*tab*/) {
    ExchangeModel(false);
    // Loaded behind another chapter (the loads' value take-over loads them all) it leaves the view alone.
    if (!model_ || !IsWindowVisible() || model_->ErgebnisKomponente < 0) return;
    model_->ErgebnisKomponente = -1;
    model_->Redraw2D();
    model_->Redraw3D();
}

ui::HTREEITEM CKelfDlgAusgabe::Item(std::int32_t code) const {
    const auto it = items_.find(code);
    return it == items_.end() ? 0 : it->second;
}

std::vector<std::int32_t> CKelfDlgAusgabe::BaumCodes() const {
    std::vector<std::int32_t> out;
    for (const auto& [code, item] : items_) out.push_back(code);
    return out;
}

void CKelfDlgAusgabe::Rebuild() {
    items_.clear();
    tree_.SelectItem(0);
    tree_.DeleteAllItems();
    if (!model_) return;
    RasterUV = model_->AusgabeRasterUV;
    SchubMitVed = model_->AusgabeSchubMitVed;

    const AusgabeSchema schema{UmfangAusModell(*model_), [](std::string_view t) { return Tr(t); }};
    for (const auto& e : schema.Eintraege()) {
        const ui::HTREEITEM eltern = e.eltern == 0 ? ui::TVI_ROOT : Item(e.eltern);
        const ui::HTREEITEM item = tree_.InsertItem(e.text, eltern ? eltern : ui::TVI_ROOT);
        tree_.SetItemData(item, static_cast<std::uintptr_t>(e.code));
        items_[e.code] = item;
    }
    for (const std::int32_t code : schema.Aufgeklappt())
        if (const ui::HTREEITEM item = Item(code)) tree_.Expand(item, ui::TreeExpand::Expand);
    if (schema.Ueberlauf().any() && !ueberlaufGemeldet_) {
        ueberlaufGemeldet_ = true;
        ui::MessageBox(UeberlaufText(schema.Ueberlauf()), "", ui::MsgButtons::Ok, ui::MsgIcon::Information);
    }
    // A position without a selection is printed with the preset "optimal" (the report says so): the
    // chapter shows that preset chosen and its entries ticked.
    const bool ohneAuswahl =
        Umfang < 0 && model_->AusgabeCodes.empty() && umgebung_->ZeigtVorlageOhneAuswahl();
    if (ohneAuswahl) Umfang = kUmfangOptimal;
    if (ohneAuswahl) {
        // The preset stands in for a choice nobody made: the picture width set in the control values
        // stays the position's.
        const BildWerte eigene = BildWerteVon(*model_);
        SetChecksFromListe();
        SetzeBildWerte(*model_, eigene);
    } else {
        SetChecksFromListe();
    }
    // Without the preset's file nothing was ticked, and nothing is shown chosen.
    if (ohneAuswahl && model_->AusgabeCodes.empty()) Umfang = -1;
    if (Umfang < 0) Umfang = GezeigterUmfang();
    tree_.SelectItem(0);
}

int CKelfDlgAusgabe::GezeigterUmfang() const {
    // A selection that is exactly a preset's is shown as that preset: a position saved with "optimal"
    // opens with "optimal" chosen, and one chosen item more or less shows none.
    if (!model_ || model_->AusgabeCodes.empty()) return -1;
    std::vector<std::int32_t> gewaehlt = model_->AusgabeCodes;
    std::sort(gewaehlt.begin(), gewaehlt.end());
    gewaehlt.erase(std::unique(gewaehlt.begin(), gewaehlt.end()), gewaehlt.end());
    for (int i = 0; i < 3; ++i) {
        const std::filesystem::path datei = VorlagenDatei(kPresets[i]);
        const QXDOM_HANDLE doc = datei.empty() ? 0 : QXDOM_OpenDoc(datei.string());
        if (doc == 0) continue;
        std::vector<std::int32_t> vorgabe = VorlageCodes(doc, BaumCodes());
        QXDOM_CloseDoc(doc);
        std::sort(vorgabe.begin(), vorgabe.end());
        vorgabe.erase(std::unique(vorgabe.begin(), vorgabe.end()), vorgabe.end());
        if (vorgabe == gewaehlt) return i;
    }
    return -1;
}

void CKelfDlgAusgabe::SetChecksFromListe() {
    tree_.SetFocus();
    if (model_->AusgabeCodes.empty() && Umfang >= 0 && Umfang <= 2) {
        const std::filesystem::path datei = VorlagenDatei(kPresets[Umfang]);
        if (!datei.empty()) VorlageLesen(datei.string());
    }
    for (const std::int32_t code : model_->AusgabeCodes)
        if (const ui::HTREEITEM item = Item(code)) tree_.SetCheck(item, true);
}

bool CKelfDlgAusgabe::VorlageLesen(const std::string& pfad) {
    const QXDOM_HANDLE doc = QXDOM_OpenDoc(pfad);
    if (doc == 0) return false;
    const bool ok = ReadVorlage(doc, *model_, BaumCodes());
    QXDOM_CloseDoc(doc);
    return ok;
}

void CKelfDlgAusgabe::RefreshChecks() {
    if (!model_) return;
    // The next output is written anew; no file is deleted for it.
    model_->ClearOutputFingerprint();
    for (const auto& [code, item] : items_) tree_.SetCheck(item, false);
    for (const std::int32_t code : model_->AusgabeCodes)
        if (const ui::HTREEITEM item = Item(code)) tree_.SetCheck(item, true);
}

void CKelfDlgAusgabe::Anhaengen(std::int32_t code) {
    model_->AusgabeCodes.push_back(code);
}

void CKelfDlgAusgabe::VorfahrenMarkieren(ui::HTREEITEM item) {
    for (ui::HTREEITEM p = tree_.GetParentItem(item); p != 0; p = tree_.GetParentItem(p)) {
        if (tree_.GetCheck(p)) continue;
        tree_.SetCheck(p, true);
        const auto code = static_cast<std::int32_t>(tree_.GetItemData(p));
        Anhaengen(code);
        items_[code] = p;
    }
}

void CKelfDlgAusgabe::DarstellungSpeichern(std::int32_t code, bool dreiD) {
    model_->Darstellung.ErgFaktor = umgebung_->ErgFaktorAktuell(*model_);
    (dreiD ? model_->Ausgabe3D : model_->Ausgabe2D)[code] = model_->Darstellung;
    model_->Darstellung.ErgFaktor = -1.0;
}

bool CKelfDlgAusgabe::BildEinstellungen(std::int32_t code, bool dreiD, bool vorbereiten) {
    if (vorbereiten) {
        // The case the results view shows: load cases, their extremum, the
        // collective entries, their extremum.
        const int k = umgebung_->AktuellerFall(*model_);
        const int n = model_->AnzahlLastfaelle;
        const int lk = model_->AnzahlKollektive();
        int nummer = 0;
        bool kollektiv = false;
        if (k >= 0 && k < n) {
            nummer = k + 1;
        } else if (k > n && k < n + lk) {
            nummer = k - n;
            kollektiv = true;
        } else if (k == n + lk && k > n) {
            kollektiv = true;
        }
        umgebung_->BildVorbereiten(*model_, code / 10000, nummer, kollektiv, dreiD);
    }
    // Named as every tip of the module is, relative to the host's folder; the host resolves it.
    umgebung_->Tipp("\\..\\rtftip\\kelf_Einstellungen.rtf");
    umgebung_->VorschauTab(dreiD ? 1 : 0);
    return umgebung_->EinstellungenBearbeiten(*model_, dreiD);
}

void CKelfDlgAusgabe::OnItemChecked(ui::HTREEITEM* itemPtr) {
    if (!model_ || !itemPtr || !tree_.IsItem(*itemPtr)) return;
    const ui::HTREEITEM item = *itemPtr;
    const auto c = static_cast<std::int32_t>(tree_.GetItemData(item));
    if (tree_.GetCheck(item)) {
        Anhaengen(c);
        if (IstBildEintrag(c)) {
            const bool dreiD = IstBild3D(c);
            if (BildEinstellungen(c, dreiD, true)) {
                DarstellungSpeichern(c, dreiD);
                model_->Redraw2D();
                model_->Redraw3D();
            }
        }
        VorfahrenMarkieren(item);
        return;
    }
    const std::vector<CodeBereich> weg = AbwahlBereiche(c);
    const auto faellt = [&](std::int32_t code) {
        return code == c ||
               std::any_of(weg.begin(), weg.end(), [code](const CodeBereich& b) { return b.enthaelt(code); });
    };
    auto& liste = model_->AusgabeCodes;
    for (auto it = liste.begin(); it != liste.end();) {
        if (!faellt(*it)) {
            ++it;
            continue;
        }
        if (IstBild2D(*it)) model_->Ausgabe2D.erase(*it);
        if (IstBild3D(*it)) model_->Ausgabe3D.erase(*it);
        it = liste.erase(it);
    }
    RefreshChecks();
    tree_.SelectItem(item);
    tree_.EnsureVisible(item);
}

void CKelfDlgAusgabe::ApplyGlobaleEinstellung(int kind, bool on) {
    if (!model_ || kind < 0 || kind > 3) return;
    const std::int32_t teil = kGlobalTeil[kind];
    tree_.SetFocus();
    for (std::int32_t a = 150000; a <= 590000; a += 10000) {
        const ui::HTREEITEM kapitel = Item(a);
        const ui::HTREEITEM item = Item(a + teil);
        if (!kapitel || !tree_.GetCheck(kapitel) || !item) continue;
        tree_.SetCheck(item, on);
        if (kind >= 2) DarstellungSpeichern(a + teil, kind == 3);
        auto& liste = model_->AusgabeCodes;
        if (on) {
            if (std::find(liste.begin(), liste.end(), a + teil) != liste.end()) continue;
            Anhaengen(a + teil);
            VorfahrenMarkieren(item);
        } else if (const auto it = std::find(liste.begin(), liste.end(), a + teil); it != liste.end()) {
            liste.erase(it);
        }
    }
}

void CKelfDlgAusgabe::OnGlobal(int kind, int id) {
    UpdateData(true);
    if (!model_) return;
    const bool on = IsDlgButtonChecked(id) == ui::BST_CHECKED;
    if (kind < 2) {
        if (on) {
            model_->Redraw2D();
            model_->Redraw3D();
        }
        ApplyGlobaleEinstellung(kind, on);
        RefreshChecks();
        return;
    }
    const bool dreiD = kind == 3;
    if (on) {
        if (!BildEinstellungen(0, dreiD, false)) return;  // the box stays checked
        ApplyGlobaleEinstellung(kind, true);
    } else {
        ApplyGlobaleEinstellung(kind, false);
        (dreiD ? model_->Ausgabe3D : model_->Ausgabe2D).clear();
    }
    RefreshChecks();
}

void CKelfDlgAusgabe::OnAusgabeumfang() {
    UpdateData(true);
    if (!model_) return;
    model_->AusgabeCodes.clear();
    model_->Ausgabe2D.clear();
    model_->Ausgabe3D.clear();
    Rebuild();
    UpdateData(false);
}

void CKelfDlgAusgabe::OnVorlageLaden() {
    UpdateData(true);
    if (!model_) return;
    ui::FileDialog dlg(true, "", "", kVorlagenFilter, this);
    dlg.SetInitialFolder(VorlagenOrdner().string());
    if (dlg.DoModal() != ui::IDOK) return;
    if (!VorlageLesen(MitVorlagenEndung(dlg.GetPathName()))) return;
    // The preset chosen before no longer says what is ticked: the loaded selection shows the preset
    // it equals, else none.
    Umfang = -1;
    Rebuild();
    UpdateData(false);
}

void CKelfDlgAusgabe::OnVorlageSpeichern() {
    UpdateData(true);
    if (!model_) return;
    const ui::MsgAnswer antwort =
        ui::MessageBox(Tr("Soll die Darstellung des Tragwerks immer bildfüllend sein?"), "",
                       ui::MsgButtons::YesNo, ui::MsgIcon::Question);
    Bildfuellend = antwort == ui::MsgAnswer::Yes ? 1 : 0;
    ui::FileDialog dlg(false, "", "Ausgabe.KELF.vor", kVorlagenFilter, this);
    dlg.SetInitialFolder(VorlagenOrdner().string());
    if (dlg.DoModal() != ui::IDOK) return;
    const std::string pfad = MitVorlagenEndung(dlg.GetPathName());
    // Asked on the path that is written, after the suffix: "meine.vorlage" writes meine.KELF.vor.
    std::error_code fehler;
    if (std::filesystem::exists(pfad, fehler) &&
        ui::MessageService::instance().show(
            Formatiere(Tr("Die Zusammenstellung %s besteht bereits.\nSoll sie ersetzt werden?"), {pfad}), "",
            ui::MsgButtons::YesNo, ui::MsgIcon::Warning, ui::MsgAnswer::No) != ui::MsgAnswer::Yes)
        return;

    // The selection agrees with the marks: ascending, each code once.
    auto& liste = model_->AusgabeCodes;
    liste.clear();
    for (const auto& [code, item] : items_)
        if (code >= 100000 && code <= 810000 && tree_.GetCheck(item)) liste.push_back(code);

    const QXDOM_HANDLE doc = QXDOM_CreateDoc(pfad);
    if (doc == 0) {
        ui::MessageBox(Formatiere(Tr("Die Zusammenstellung %s konnte nicht angelegt werden."), {pfad}), "",
                       ui::MsgButtons::Ok, ui::MsgIcon::Error);
        return;
    }
    if (WriteVorlage(doc, *model_, Bildfuellend != 0)) QXDOM_SaveDoc(doc);
    QXDOM_CloseDoc(doc);
}

void CKelfDlgAusgabe::OnAusgabedokumentErstellen() {
    // One document at a time: a second start while the first is made would calculate the same position
    // twice at once.
    if (erstellt_) return;
    UpdateData(true);
    if (!model_) return;
    std::string datei;
    {
        erstellt_ = true;
        const struct Fertig {
            bool& laeuft;
            ~Fertig() { laeuft = false; }
        } fertig{erstellt_};
        model_->ClearOutputFingerprint();
        datei = umgebung_->AusgabeErstellen(*model_);
    }
    if (!datei.empty())
        programme_.Starte(
            *this, umgebung_->Anzeigen(datei), umgebung_->Betrachter(),
            Formatiere(Tr("Das Ausgabedokument %s kann nicht angezeigt werden."), {datei}),
            Tr("Bitte installieren Sie ein Programm für RTF-Dokumente (etwa LibreOffice Writer) "
               "oder setzen Sie KELF_VIEWER auf ein Anzeigeprogramm, das sie zeigt."));
}

void CKelfDlgAusgabe::OnTimer(int timerId) {
    if (!programme_.OnTimer(*this, timerId)) CKelfDlgBase::OnTimer(timerId);
}

}  // namespace kelf::ausgabe
