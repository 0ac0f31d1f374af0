/*
 * Turns the selections in two trees into result values, a read-out and a redrawn preview. A
 * selection goes through CalcErgebnisWerte, which writes type and case into the model and fills
 * zustand_; the handlers then refresh the factor display and ask the environment for a redraw.
 * ExchangeModel(false) rebuilds the trees and runs that path itself, because baut_ silences the
 * tree handlers meanwhile. SetData has to come before the page is filled, and the controls must be
 * bound before the trees are touched.
 */
#include "chapters/ergebnisse/kelf_dlg_ergebnisse.h"

#include "chapters/ergebnisse/ergebnis_ablesung_text.h"
#include "chapters/ergebnisse/ergebnis_auswahl.h"
#include "evaluation/ausgabe_text.h"
#include "foundation/controls/tree_path.h"
#include "graphics/ergebnis_ansicht.h"
#include "model/kelf_data.h"
#include "model/knoten_am_punkt.h"
#include "platform/tramo/tramo.h"
#include "platform/ui/controls.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/message_service.h"

namespace kelf::ergebnisse {

namespace {

std::string T(std::string_view text) {
    return ausgabe::Tr(text, "CKelfDlgErgebnisse");
}

// Adds the entry at its path and attaches its code as item data, which CalcErgebnisWerte later
// decodes into a type or a case. The data is set only when the insertion succeeded.
ui::HTREEITEM Einfuegen(ui::TreeCtrl& baum, const BaumEintrag& e) {
    ui::HTREEITEM item = 0;
    if (InsertTreeItemByPath(item, e.pfad, &baum))
        baum.SetItemData(item, static_cast<std::uintptr_t>(e.itemData));
    return item;
}

}  // namespace

void DefineErgebnisseTemplate() {
    using ui::ControlKind;
    // Within this function T is a style mask and hides the translating function T, so the captions
    // below are plain source texts.
    const unsigned V = ui::WS_VISIBLE, T = ui::WS_VISIBLE | ui::WS_TABSTOP;
    const unsigned baum = T | ui::TVS_HASLINES | ui::TVS_HASBUTTONS | ui::TVS_LINESATROOT;
    // Narrow enough to stand beside the preview at a large desktop font; the sections' grid takes the
    // wider right column, which its start and end coordinates and the "zeigen" mark need side by side (the
    // read-out beside it keeps the room of its widest row). Above them the quantities' tree takes
    // the wider part: its entries differ in their last word ("… Längseisen", "… Bügel"), the cases are short.
    ui::DialogTemplate t = CKelfDlgBase::SeitenVorlage("Ergebnisse", {580, 520});
    t.controls = {
        {ControlKind::TreeCtrl, IDC_ERG_TYPBAUM, "", {10, 10, 280, 200}, baum},
        {ControlKind::TreeCtrl, IDC_ERG_FALLBAUM, "", {290, 10, 575, 200}, baum},
        {ControlKind::Static, 0, "3D-Verformungsfaktor:", {10, 210, 150, 226}, V},
        {ControlKind::Slider, IDC_ERG_FAKTORSPUR, "", {150, 206, 460, 230}, T},
        {ControlKind::Edit, IDC_ERG_FAKTOR, "", {470, 208, 575, 228}, V | ui::WS_DISABLED},
        {ControlKind::Static, 0, "Ergebnisanzeige per Mausklick:", {10, 240, 202, 256}, V},
        {ControlKind::Edit,
         IDC_ERG_ABLESUNG,
         "",
         {10, 258, 202, 420},
         V | ui::ES_MULTILINE | ui::ES_READONLY},
        {ControlKind::Button, IDC_ERG_AUSGABEPUNKTE, "Ausgabepunkte wählen", {207, 240, 357, 264}, T},
        {ControlKind::Static, 0, "Liste:", {207, 270, 247, 286}, V},
        {ControlKind::Edit, IDC_ERG_LISTE, "", {247, 268, 575, 288}, T},
        {ControlKind::Custom, IDC_ERG_SCHNITTGRID, "", {207, 296, 575, 420}, T},
        {ControlKind::Button, IDC_ERG_GRUNDBEWEHRUNG, "Grundbewehrung vorgeben", {10, 430, 200, 454}, T},
        {ControlKind::Button, IDC_ERG_BALKEN, "Balkenbemessung", {210, 430, 400, 454}, T},
    };
    ui::DialogTemplates::instance().Define(IDD_KELF_ERGEBNISSE, std::move(t));
}

void CKelfDlgErgebnisse::OnSize(int cx, int cy) {
    CKelfDlgBase::OnSize(cx, cy);
    // Trees of five lines still show a quantity's branch or the cases of a load case without scrolling far.
    constexpr int kBaumMindestens = 80;
    FolgeRaendern(cx, cy, {GetDlgItem(IDC_ERG_TYPBAUM), GetDlgItem(IDC_ERG_FALLBAUM)}, kBaumMindestens);
}

CKelfDlgErgebnisse::CKelfDlgErgebnisse(ui::Window* parent)
    : CKelfDlgBase(IDD_KELF_ERGEBNISSE, parent), umgebung_(&StandardErgebnisUmgebung()) {
    // The base constructor has already run with the id; the template must be defined before the
    // window is created. Each construction defines it again under the same id.
    DefineErgebnisseTemplate();
}

void CKelfDlgErgebnisse::SetData(CKelfData* model) {
    model_ = model;
    // The grid also gets the page itself, through which it reaches the current environment.
    // Nothing is displayed yet: that takes ExchangeModel(false) or LoadChapter.
    grid_.SetData(model, this);
}

void CKelfDlgErgebnisse::DoDataExchange(ui::DataExchange& dx) {
    ui::DDX_Control(dx, IDC_ERG_TYPBAUM, typBaum_);
    ui::DDX_Control(dx, IDC_ERG_FALLBAUM, fallBaum_);
    ui::DDX_Control(dx, IDC_ERG_SCHNITTGRID, grid_);
    ui::DDX_Text(dx, IDC_ERG_ABLESUNG, Ablesung);
    ui::DDX_Text(dx, IDC_ERG_FAKTOR, Faktor);
    ui::DDX_Text(dx, IDC_ERG_LISTE, Liste);
}

bool CKelfDlgErgebnisse::OnInitDialog() {
    const bool ok = CKelfDlgBase::OnInitDialog();
    TRAMO_HWNDTranslate("Vomo Eingabe", "morv_i_kelf", "CKelfDlgErgebnisse", this);
    // The handlers are attached before the trees are filled below; the selections made while
    // filling are held back by baut_.
    On(IDC_ERG_FALLBAUM, ui::EventType::SelChange, [this](ui::Event&) { OnLastfallAuswahl(); });
    On(IDC_ERG_TYPBAUM, ui::EventType::SelChange, [this](ui::Event&) { OnErgebnisartAuswahl(); });
    On(IDC_ERG_FAKTORSPUR, ui::EventType::Change, [this](ui::Event&) { OnVerformungsfaktor(); });
    On(IDC_ERG_AUSGABEPUNKTE, ui::EventType::Click, [this](ui::Event&) { OnAusgabepunkte(); });
    On(IDC_ERG_LISTE, ui::EventType::KillFocus, [this](ui::Event&) { OnListeKillFocus(); });
    On(IDC_ERG_GRUNDBEWEHRUNG, ui::EventType::Click, [this](ui::Event&) { OnGrundbewehrung(); });
    On(IDC_ERG_BALKEN, ui::EventType::Click, [this](ui::Event&) { OnBalkenbemessung(); });
    UpdateData(false);  // binds the trees and the grid
    if (auto* spur = GetControl<ui::SliderCtrl>(IDC_ERG_FAKTORSPUR)) {
        // The range matches the limits of SpurPosition. The middle, 50, stands for a factor of 1,
        // since 10^((50 − 50)/10) = 1; 60 stands for 10.
        spur->SetRange(0, 100);
        spur->SetPos(50);
    }
    // Starts in the state that the template's button caption shows; OnAusgabepunkte switches flag
    // and caption together.
    ausgabepunkte_ = false;
    ExchangeModel(false);
    grid_.InitGrid();
    grid_.ExchangeModel(false);
    letzterTyp_ = 101;
    return ok;
}

// Saving stores only the output-point list, because type and case reach the model as soon as they
// are selected. Loading rebuilds both trees, restores the selections and computes the values.
// Without a model or a window it returns false and changes nothing.
bool CKelfDlgErgebnisse::ExchangeModel(bool save) {
    if (model_ == nullptr || !IsWindow()) return false;
    if (save) {
        const bool ok = UpdateData(true);
        model_->ListeAusKnoten = Liste;
        return ok;
    }
    // From here to the reset below, the two selection handlers return at once; otherwise clearing
    // and refilling the trees could compute and redraw from half-built trees.
    baut_ = true;
    fallBaum_.SelectItem(0);
    fallBaum_.DeleteAllItems();
    Liste = model_->ListeAusKnoten;
    std::string lastfall1;
    for (const BaumEintrag& e : kelf::ergebnisse::FallBaum(*model_)) {
        Einfuegen(fallBaum_, e);
        // The case entry with code 101 is the fallback: it is selected when the model has no case
        // yet or no path is remembered.
        if (e.itemData == 101) lastfall1 = e.pfad;
    }
    ui::HTREEITEM item = 0;
    if (model_->ErgebnisFall >= 0) {
        if (fallPfad_.empty()) fallPfad_ = lastfall1;
        SelectTreeItemByPath(item, fallPfad_, &fallBaum_, false);
    } else {
        SelectTreeItemByPath(item, lastfall1, &fallBaum_, false);
    }
    typBaum_.SelectItem(0);
    typBaum_.DeleteAllItems();
    const bool bettung = model_->Bettung.BettungsID > 0;
    for (const BaumEintrag& e : kelf::ergebnisse::TypBaum(bettung)) Einfuegen(typBaum_, e);
    // With no type in the model the type tree stays unselected; CalcErgebnisWerte then returns 0
    // and neither the factor display nor the picture is refreshed.
    if (model_->ErgebnisKomponente >= 0) {
        if (typPfad_.empty()) typPfad_ = T("Verformungen") + "\\" + T("Verschiebung vz [cm]");
        SelectTreeItemByPath(item, typPfad_, &typBaum_, false);
    }
    baut_ = false;
    // The handlers were silent during the rebuild, so the selection has to be evaluated here. It
    // must precede UpdateBettungsZweig, which reads the case from the model.
    const bool werte = CalcErgebnisWerte() != 0;
    if (bettung) UpdateBettungsZweig();
    Ablesung.assign(1, ' ');
    const bool ok = UpdateData(false);
    // The picture shows the values of the chosen case and kind from the start, not those of whatever was
    // drawn before under their title.
    if (werte) {
        Faktoranzeige();
        umgebung_->Neuzeichnen(*model_);
    }
    return ok;
}

// Returns 1 when a case is selected and the values were computed, else 0. The path of a selected
// item is remembered even if its code is not a valid type or case; the model then keeps its
// previous choice.
int CKelfDlgErgebnisse::CalcErgebnisWerte(int linie) {
    if (model_ == nullptr) return 0;
    int ergebnis = 1;
    if (const ui::HTREEITEM t = typBaum_.GetSelectedItem(); t != 0) {
        GetTreeItemPath(typPfad_, t, &typBaum_);
        const int d = static_cast<int>(typBaum_.GetItemData(t));
        if (const auto a = TypAusItemData(d); d > 0 && a) {
            letzterTyp_ = d;
            model_->ErgebnisKomponente = a->typ;
            zustand_.bettungsArt = a->bettungsArt;
        }
    }
    if (const ui::HTREEITEM f = fallBaum_.GetSelectedItem(); f != 0) {
        GetTreeItemPath(fallPfad_, f, &fallBaum_);
        const int d = static_cast<int>(fallBaum_.GetItemData(f));
        if (const auto fall = FallAusItemData(d, AnzahlLF(*model_), AnzahlLK(*model_)))
            model_->ErgebnisFall = *fall;
    } else {
        // Without a selected case the values are still computed for the case stored in the model,
        // but the 0 tells the caller that the selection is incomplete.
        ergebnis = 0;
    }
    if (model_->ErgebnisKomponente < 0 || model_->ErgebnisFall < 0) return 0;
    if (!BerechneErgebnisWerte(*model_, zustand_, linie)) return 0;
    return ergebnis;
}

// Rebuilds the entries below "Bettung", which depend on whether the current case is one of the two
// extreme slots. With AnzahlLF = 3 and AnzahlLK = 2 these are cases 3 and 5. Does nothing when the
// tree has no such folder.
void CKelfDlgErgebnisse::UpdateBettungsZweig() {
    ui::HTREEITEM ordner = 0;
    if (!FindTreeItemByPath(ordner, 0, T("Bettung"), &typBaum_, false)) return;
    // The previous value is put back at the end, not false, so a call from within a rebuild would
    // not switch the handlers on too early.
    const bool alt = baut_;
    baut_ = true;
    while (const ui::HTREEITEM kind = typBaum_.GetChildItem(ordner)) typBaum_.DeleteItem(kind);
    const int lf = AnzahlLF(*model_), n = AnzahlLK(*model_);
    const bool extrem = model_->ErgebnisFall == lf || model_->ErgebnisFall == lf + n;
    ui::HTREEITEM waehlen = 0;
    for (const BaumEintrag& e : BettungsEintraege(extrem)) {
        const ui::HTREEITEM item = Einfuegen(typBaum_, e);
        // Deleting the entries lost a bedding selection, so it is restored if 501 or 502 was the
        // last type. In an extreme case only the entry with the same code qualifies; otherwise any
        // entry does, and the last one inserted wins.
        if ((letzterTyp_ == 501 || letzterTyp_ == 502) && (e.itemData == letzterTyp_ || !extrem))
            waehlen = item;
    }
    if (waehlen != 0) {
        typBaum_.SelectItem(waehlen);
        GetTreeItemPath(typPfad_, waehlen, &typBaum_);
        const auto a = TypAusItemData(static_cast<int>(typBaum_.GetItemData(waehlen)));
        model_->ErgebnisKomponente = a->typ;
        zustand_.bettungsArt = a->bettungsArt;
        letzterTyp_ = static_cast<int>(typBaum_.GetItemData(waehlen));
    }
    baut_ = alt;
}

void CKelfDlgErgebnisse::Faktoranzeige() {
    AktualisiereFaktor(*model_, zustand_);
    if (auto* spur = GetControl<ui::SliderCtrl>(IDC_ERG_FAKTORSPUR)) spur->SetPos(zustand_.spurPosition);
    if (model_->ErgebnisKomponente >= 0 && model_->ErgebnisFall >= 0) {
        Faktor = grafik::Zahl(zustand_.faktor, 2);
        SetDlgItemText(IDC_ERG_FAKTOR, Faktor);
    }
}

// The case is read into the model first, because the bedding entries are chosen by it. If that
// gives no values, the display and the picture stay as they were.
void CKelfDlgErgebnisse::OnLastfallAuswahl() {
    if (baut_ || model_ == nullptr) return;
    if (CalcErgebnisWerte() == 0) return;
    if (model_->Bettung.BettungsID > 0) UpdateBettungsZweig();
    Faktoranzeige();
    umgebung_->Neuzeichnen(*model_);
}

// The bedding entries need no rebuild here, since they depend on the case and not on the type.
void CKelfDlgErgebnisse::OnErgebnisartAuswahl() {
    if (baut_ || model_ == nullptr) return;
    CalcErgebnisWerte();
    Faktoranzeige();
    if (model_->ErgebnisFall >= 0) umgebung_->Neuzeichnen(*model_);
}

void CKelfDlgErgebnisse::OnVerformungsfaktor() {
    if (model_ == nullptr) return;
    const auto* spur = GetControl<ui::SliderCtrl>(IDC_ERG_FAKTORSPUR);
    if (spur == nullptr) return;
    // Writes the new scale into the model, so it must come before the redraw. With an automatic
    // factor of 4, position 60 (factor 10) stores the multiplier 2.5. The node values do not
    // depend on it and are not recomputed.
    SetzeFaktorAusSpur(*model_, zustand_, spur->GetPos());
    if (model_->ErgebnisKomponente >= 0 && model_->ErgebnisFall >= 0) {
        Faktor = grafik::Zahl(zustand_.faktor, 2);
        SetDlgItemText(IDC_ERG_FAKTOR, Faktor);
    }
    umgebung_->Neuzeichnen(*model_);
}

void CKelfDlgErgebnisse::ShowWerteAtCursor(double x, double y) {
    if (model_ == nullptr || model_->ErgebnisKomponente < 0 || model_->ErgebnisFall < 0) return;
    const int knoten = KnotenAmPunkt(*model_, x, y);
    // A click away from the nodes clears the read-out and adds nothing to the output points, even
    // in collecting mode.
    if (knoten < 0) {
        Ablesung.clear();
        SetDlgItemText(IDC_ERG_ABLESUNG, Ablesung);
        return;
    }
    if (ausgabepunkte_) {
        // The list holds node numbers, whereas the read-out below works with the index, so the
        // index is translated here.
        model_->ListeAusKnoten = AusgabepunktAnhaengen(
            model_->ListeAusKnoten, model_->FEKnoten[static_cast<std::size_t>(knoten)].Nummer);
        Liste = model_->ListeAusKnoten;
        SetDlgItemText(IDC_ERG_LISTE, Liste);
    }
    Ablesung = AblesungsText(*model_, knoten, zustand_.bettungsArt);
    SetDlgItemText(IDC_ERG_ABLESUNG, Ablesung);
}

void CKelfDlgErgebnisse::OnAusgabepunkte() {
    ausgabepunkte_ = !ausgabepunkte_;
    SetDlgItemText(IDC_ERG_AUSGABEPUNKTE, ausgabepunkte_ ? T("beenden") : T("Ausgabepunkte wählen"));
}

void CKelfDlgErgebnisse::OnListeKillFocus() {
    if (model_ == nullptr) return;
    // Fetches the typed text into Liste and stores it as typed; the normalised form then replaces
    // it in the member, the model and the edit field, so that all three agree.
    ExchangeModel(true);
    Liste = NormiereAusgabeliste(Liste);
    model_->ListeAusKnoten = Liste;
    SetDlgItemText(IDC_ERG_LISTE, Liste);
    umgebung_->Neuzeichnen(*model_);
}

void CKelfDlgErgebnisse::OnGrundbewehrung() {
    if (model_ == nullptr) return;
    umgebung_->Grundbewehrung(*model_);
    // Runs after Cancel as well, as the dialog's answer is not evaluated. The values of the
    // required reinforcement are stored less the basic reinforcement, so they are out of date once
    // it changes.
    CalcErgebnisWerte();
    umgebung_->Neuzeichnen(*model_);
}

void CKelfDlgErgebnisse::OnBalkenbemessung() {
    if (model_ == nullptr) return;
    if (model_->BalkenErgebnisse.empty()) {
        ui::MessageBox(T("Keine Balken vorhanden."));
        return;
    }
    const int r = umgebung_->BalkenAuswahl(*model_);
    // −2 hands over to picking in the preview; −1 and an index outside the records end here
    // without a message. A valid index is turned into its line number, which OpenBalkenBemessung
    // expects.
    if (r == -2) {
        umgebung_->SetEingabeModus(15);
    } else if (r >= 0 && static_cast<std::size_t>(r) < model_->BalkenErgebnisse.size()) {
        OpenBalkenBemessung(model_->BalkenErgebnisse[static_cast<std::size_t>(r)].LinienNummer);
    }
}

void CKelfDlgErgebnisse::OpenBalkenBemessung(int linie) {
    if (model_ == nullptr) return;
    int index = -1;
    for (std::size_t i = 0; i < model_->BalkenErgebnisse.size(); ++i)
        if (model_->BalkenErgebnisse[i].LinienNummer == linie) index = static_cast<int>(i);
    if (index < 0) {
        ui::MessageBox(ausgabe::Formatiere(
            T("Der Linie %d wurde kein Balkenquerschnitt zugewiesen.\nBitte andere Liniennummer wählen."),
            {std::to_string(linie)}));
        return;
    }
    umgebung_->BalkenBemessung(*model_, index);
}

}  // namespace kelf::ergebnisse
