#include "chapters/bettung/kelf_dlg_bettung_grid.h"

#include <algorithm>

#include "chapters/auswahlliste/kelf_auflager_liste.h"
#include "chapters/auswahlliste/objekt_liste.h"
#include "chapters/bettung/kelf_dlg_bettung.h"
#include "chapters/bettung/kelf_steife_bettung.h"
#include "common/vardef/text_format.h"
#include "dialogs/diagnosen_zeigen.h"
#include "dialogs/rueckfrage_zeigen.h"
#include "fem/bedding/bettungsziffer.h"
#include "fem/bedding/ersatz_rechteck.h"
#include "foundation/grid/grid_column_titles.h"
#include "model/editing/auflager_bearbeitung.h"
#include "model/kelf_data.h"
#include "platform/tramo/tramo.h"
#include "platform/ui/data_exchange.h"

namespace kelf::bettung {
namespace {

std::string Tr(std::string_view text) {
    return TRAMO_Translate("Vomo Eingabe", "morv_i_kelf", "CKelfDlgBettungGrid", text);
}

bool Leer(const std::string& text) {
    return text.find_first_not_of(' ') == std::string::npos;
}

// A set without soil layers.
void OhneBoden(CBettungsWerte& w) {
    w.ErsatzBreite = w.ErsatzLaenge = -1.0;
    w.ErsatzFlaeche = w.xs = w.ys = 0.0;
    w.BodenID.fill(0);
    w.Steifeziffer.fill(-1.0);
    w.Tiefe.fill(0.0);
}

}  // namespace

const CBettungsWerte* CKelfDlgBettungGrid::Satz(int nummer) const {
    if (model_ == nullptr) return nullptr;
    for (const CBettungsWerte& w : model_->Bettung.Werte)
        if (w.Nummer == nummer) return &w;
    return nullptr;
}

void CKelfDlgBettungGrid::InitGrid() {
    Init(2, kSpalten, 1, 0);
    SetEntryRow(true);
    static constexpr GridColumnTitle spalten[kSpalten] = {{"Struktur", "Nummer", 8},
                                                          {"", "Name", 20},
                                                          {"Umrechnung", "Es->ks", 12},
                                                          {"Bettung", "Boden", 12},
                                                          {"", "Bettungsziffer ks", 20},
                                                          {"Geometrie", "Liste", 12},
                                                          {"", "Auswahl", 12}};
    SetColumnTitles(*this, spalten, Tr);
    FitColumns();
}

void CKelfDlgBettungGrid::InitRow(int row) {
    SetCellType(row, kNummer, GRIDCELL_INT);
    SetCellInt(row, kNummer, hoechste_ + 1);
    SetCellReadOnly(row, kNummer, true);
    SetCellType(row, kName, GRIDCELL_TEXT);
    SetCellText(row, kName, "");
    SetCellType(row, kUmrechnung, GRIDCELL_CHECK);
    SetCellCheck(row, kUmrechnung, 0);
    SetCellType(row, kBoden, GRIDCELL_BUTTON);
    SetCellButtonText(row, kBoden, Tr("inaktiv"));
    SetCellType(row, kKs, GRIDCELL_FORMULA);
    SetCellFormat(row, kKs, "%lf", "%.2lf [kN/m³]", 1.0);
    SetCellText(row, kKs, "");
    SetCellType(row, kListe, GRIDCELL_TEXT);
    SetCellText(row, kListe, "");
    SetCellType(row, kAuswahl, GRIDCELL_BUTTON);
    SetCellButtonText(row, kAuswahl, Tr("Auswahl"));
}

void CKelfDlgBettungGrid::ExchangeModel(bool speichern) {
    if (speichern || model_ == nullptr) {
        Redraw();
        return;
    }
    if (seite_ != nullptr) seite_->ZeigeZugfedern();
    const auto& sets = model_->Bettung.Werte;
    ChangeRowCount(1);
    ChangeRowCount(2);
    for (const CBettungsWerte& w : sets) hoechste_ = std::max(hoechste_, w.Nummer);
    const int n = static_cast<int>(sets.size());
    ChangeRowCount(n + 2);
    for (int i = 0; i < n; ++i) {
        const CBettungsWerte& w = sets[static_cast<std::size_t>(i)];
        const int row = i + 1;
        InitRow(row);
        SetCellInt(row, kNummer, w.Nummer);
        SetCellText(row, kName, w.BodenName);
        SetCellCheck(row, kUmrechnung, w.Bsteife != 0 ? 1 : 0);
        SetCellButtonText(row, kBoden, w.Bsteife != 0 ? Tr("Auswahl") : Tr("inaktiv"));
        SetCellFormula(row, kKs, w.Bettungsziffer);
        SetCellText(row, kListe, w.RegionsListe);
    }
    InitRow(n + 1);
    SetCellInt(n + 1, kNummer, hoechste_ + 1);
    UpdateContextMenu();
    Redraw();
}

void CKelfDlgBettungGrid::UpdateContextMenu() {
    RemoveContextMenuItems();
    const int n = model_ == nullptr ? 0 : static_cast<int>(model_->Bettung.Werte.size());
    if (n > 0) AddContextMenuItem(1, 0, n, kSpalten - 1, Tr("Bettung löschen"), kBefehlLoeschen);
}

CBettungsWerte CKelfDlgBettungGrid::BodenDaten(int row) const {
    const int nummer = const_cast<CKelfDlgBettungGrid*>(this)->GetCellInt(row, kNummer);
    if (const auto it = offeneBoeden_.find(nummer); it != offeneBoeden_.end()) return it->second;
    if (const CBettungsWerte* w = Satz(nummer)) return *w;
    CBettungsWerte leer;
    OhneBoden(leer);
    return leer;
}

bool CKelfDlgBettungGrid::SaveRow(int row) {
    const std::string liste = GetCellText(row, kListe);
    // A row without plates or without ks yet waits for them.
    if (model_ == nullptr || Leer(liste) || Leer(GetItemText(row, kKs))) return false;
    CBettungsWerte w;
    w.BodenName = GetCellText(row, kName);
    w.Bsteife = GetCellCheck(row, kUmrechnung) != 0 ? 1 : 0;
    w.Bettungsziffer = GetCellFormula(row, kKs);
    w.RegionsListe = liste;
    if (w.Bsteife != 0) {
        const CBettungsWerte boden = BodenDaten(row);
        w.BodenID = boden.BodenID;
        w.Steifeziffer = boden.Steifeziffer;
        w.Tiefe = boden.Tiefe;
        w.ErsatzBreite = boden.ErsatzBreite;
        w.ErsatzLaenge = boden.ErsatzLaenge;
        w.ErsatzFlaeche = boden.ErsatzFlaeche;
        w.xs = boden.xs;
        w.ys = boden.ys;
    } else {
        OhneBoden(w);
    }
    const int nummer = GetCellInt(row, kNummer);
    if (!Gezeigt(SpeichereBettungsWerte(*model_, nummer, w)).ok) return false;
    offeneBoeden_.erase(nummer);
    return true;
}

void CKelfDlgBettungGrid::OnCellEdited(int row, int col, int /*type*/) {
    if (model_ == nullptr || row < 1 || row >= GetRowCount()) return;
    if (col == kListe && !Leer(GetCellText(row, kListe))) {
        std::string liste;
        if (!kelf::auswahl::UebernehmeGetippteListe(GetCellText(row, kListe), liste)) {
            ExchangeModel(false);
            GotoCell(row, col);
            return;
        }
        SetCellText(row, kListe, liste);
    }
    if (!Leer(GetCellText(row, kListe)) && !Leer(GetItemText(row, kKs))) {
        SaveRow(row);
        // Stored or refused: the grid shows what the model holds.
        ExchangeModel(false);
    }
    GotoCell(row, col);
}

bool CKelfDlgBettungGrid::ValidateEdit(int row, int col, const std::string& text) {
    if (!Leer(text) || col != kKs || row < 1 || row >= GetRowCount() - 1)
        return CTypedGridCtrl::ValidateEdit(row, col, text);
    kelf::ZeigeZellenAblehnung(Tr("Bettung") + " " + std::to_string(GetCellInt(row, kNummer)) + ", " +
                               Tr("Bettungsziffer ks") + ": " + Tr("ein leerer Wert wird nicht übernommen") +
                               ". " + Tr("Bitte ändern"));
    return false;
}

void CKelfDlgBettungGrid::OnCellCheckChanged(int row, int col) {
    OnCellEdited(row, col, 3);
    if (row >= 1 && row < GetRowCount())
        SetCellButtonText(row, kBoden, GetCellCheck(row, kUmrechnung) != 0 ? Tr("Auswahl") : Tr("inaktiv"));
}

void CKelfDlgBettungGrid::OnCellButtonClicked(int row, int col) {
    if (model_ == nullptr || row < 1 || row >= GetRowCount()) return;
    if (col == kAuswahl) Plattenauswahl(row);
    if (col == kBoden && GetCellCheck(row, kUmrechnung) != 0) Bodenprofil(row);
}

void CKelfDlgBettungGrid::Plattenauswahl(int row) {
    kelf::auswahl::CKelfAuflagerListe dlg(this);
    dlg.SetData(model_);
    dlg.Art = kelf::auswahl::CKelfAuflagerListe::kPlatten;
    dlg.Liste = GetCellText(row, kListe);
    if (dlg.DoModal() == ui::IDOK) SetCellText(row, kListe, dlg.Liste);
    if (!Leer(GetCellText(row, kListe)) && SaveRow(row)) ExchangeModel(false);
}

void CKelfDlgBettungGrid::Bodenprofil(int row) {
    const int nummer = GetCellInt(row, kNummer);
    CBettungsWerte boden = BodenDaten(row);
    CKelfSteifeBettung dlg(this);
    dlg.BodenID = boden.BodenID;
    dlg.Es = boden.Steifeziffer;
    dlg.Tiefe = boden.Tiefe;
    if (boden.ErsatzBreite > 0.0) {
        dlg.Breite = FormatFixed(boden.ErsatzBreite, 2);
        dlg.Laenge = FormatFixed(boden.ErsatzLaenge, 2);
        dlg.Flaeche = boden.ErsatzFlaeche;
        dlg.xs = boden.xs;
        dlg.ys = boden.ys;
    } else {
        fem::Diagnosen meldungen;
        const auto r = bedding::CalcErsatzRechteck(*model_, GetCellText(row, kListe), meldungen);
        kelf::ZeigeDiagnosen(meldungen);
        if (r) {
            dlg.Breite = FormatFixed(r->Breite, 2);
            dlg.Laenge = FormatFixed(r->Laenge, 2);
            dlg.Flaeche = r->Flaeche;
            dlg.xs = r->xs;
            dlg.ys = r->ys;
        }
    }
    dlg.BodenName = GetCellText(row, kName);
    if (dlg.DoModal() != ui::IDOK) return;
    double l = 0.0, b = 0.0;
    ui::ParseDouble(dlg.Laenge, l);
    ui::ParseDouble(dlg.Breite, b);
    boden.BodenID = dlg.BodenID;
    boden.Steifeziffer = dlg.Es;
    boden.Tiefe = dlg.Tiefe;
    boden.ErsatzBreite = b;
    boden.ErsatzLaenge = l;
    boden.ErsatzFlaeche = dlg.Flaeche;
    boden.xs = dlg.xs;
    boden.ys = dlg.ys;
    offeneBoeden_[nummer] = boden;
    SetCellText(row, kName, dlg.BodenName);
    fem::Diagnosen meldungen;
    const bedding::Bettungsziffer ks = bedding::CalcBettungsziffer(l, b, dlg.Tiefe, dlg.Es, meldungen);
    kelf::ZeigeDiagnosen(meldungen);
    if (ks.Gueltig()) SetCellFormula(row, kKs, ks.ks);
    if (!Leer(GetCellText(row, kListe)) && SaveRow(row)) ExchangeModel(false);
}

void CKelfDlgBettungGrid::OnContextMenuCommand(int row, int /*col*/, int id) {
    if (id == kBefehlLoeschen && model_ != nullptr && row >= 1 &&
        row <= static_cast<int>(model_->Bettung.Werte.size()))
        DeleteRow(row);
}

void CKelfDlgBettungGrid::DeleteRow(int row) {
    if (model_ == nullptr || !Gezeigt(LoescheBettungsWerte(*model_, GetCellInt(row, kNummer))).ok) return;
    ExchangeModel(false);
}

}  // namespace kelf::bettung
