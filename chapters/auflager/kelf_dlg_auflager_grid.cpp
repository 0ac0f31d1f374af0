#include "chapters/auflager/kelf_dlg_auflager_grid.h"

#include <algorithm>
#include <array>
#include <vector>

#include "chapters/auflager/kelf_linien_feder.h"
#include "chapters/auflager/punkt_feder.h"
#include "chapters/auswahlliste/kelf_auflager_liste.h"
#include "chapters/auswahlliste/objekt_liste.h"
#include "dialogs/diagnosen_zeigen.h"
#include "dialogs/rueckfrage_zeigen.h"
#include "foundation/grid/grid_column_titles.h"
#include "model/editing/auflager_bearbeitung.h"
#include "model/kelf_data.h"
#include "platform/tramo/tramo.h"

namespace kelf::auflager {
namespace {

std::string Tr(std::string_view text) {
    return TRAMO_Translate("Vomo Eingabe", "morv_i_kelf", "CKelfDlgAuflagerGrid", text);
}

std::vector<std::string> Bedingungen() {
    return {Tr("[starr]"), Tr("[frei]"), Tr("[Feder]")};
}

// The value cell beside a condition column, and the condition a cancelled spring returns to.
int WertSpalte(int artSpalte) {
    return artSpalte + 1;
}
int Rueckfall(int artSpalte) {
    return artSpalte == CKelfDlgAuflagerGrid::kVzArt ? kFederStarr : kFederFrei;
}

bool Leer(const std::string& text) {
    return text.find_first_not_of(' ') == std::string::npos;
}

}  // namespace

void CKelfDlgAuflagerGrid::InitGrid() {
    Init(2, kSpalten, 1, 0);
    SetEntryRow(true);
    static constexpr GridColumnTitle spalten[kSpalten] = {
        {"Auflager", "Nr.", 5},     {"", "Art", 14},    {"Wegfeder-Z", "Art", 9},      {"", "Wert", 10},
        {"Drehfeder-X", "Art", 9},  {"", "Wert", 10},   {"Drehfeder-Y", "Art", 9},     {"", "Wert", 10},
        {"Geometrie", "Liste", 10}, {"", "Auswahl", 9}, {"Lastweiter-", "leitung", 10}};
    SetColumnTitles(*this, spalten, Tr);
    FitColumns();
}

void CKelfDlgAuflagerGrid::InitRow(int row) {
    SetCellType(row, kNr, GRIDCELL_INT);
    SetCellInt(row, kNr, hoechste_ + 1);
    SetCellReadOnly(row, kNr, true);
    SetCellType(row, kArt, GRIDCELL_DROPLIST);
    SetCellComboOptions(row, kArt, {Tr("Punktlagerung"), Tr("Linienlagerung")});
    SetCellComboIndex(row, kArt, 0);
    for (const int c : {kVzArt, kRxArt, kRyArt}) {
        SetCellType(row, c, GRIDCELL_DROPLIST);
        SetCellComboOptions(row, c, Bedingungen());
        SetCellComboIndex(row, c, c == kVzArt ? kFederStarr : kFederFrei);
        SetCellType(row, WertSpalte(c), GRIDCELL_DOUBLE);
        SetCellText(row, WertSpalte(c), "");
        SetCellReadOnly(row, WertSpalte(c), true);
    }
    SetzeFormate(row);
    SetCellType(row, kListe, GRIDCELL_TEXT);
    SetCellText(row, kListe, "");
    SetCellType(row, kAuswahl, GRIDCELL_BUTTON);
    SetCellButtonText(row, kAuswahl, Tr("Auswahl"));
    SetCellType(row, kExport, GRIDCELL_CHECK);
    SetCellCheck(row, kExport, 1);
}

void CKelfDlgAuflagerGrid::SetzeFormate(int row) {
    const bool linie = IsWindow() && GetCellType(row, kArt) == GRIDCELL_DROPLIST && IstLinie(row);
    SetCellFormat(row, kVz, "%lf", linie ? "%.2G kN/m/m" : "%.2G kN/m", 1.0);
    SetCellFormat(row, kRx, "%lf", linie ? "%.2G kNm/rad/m" : "%.2G kNm/rad", 1.0);
    SetCellFormat(row, kRy, "%lf", "%.2G kNm/rad", 1.0);
}

void CKelfDlgAuflagerGrid::ExchangeModel(bool speichern) {
    if (speichern || model_ == nullptr) {
        Redraw();
        return;
    }
    ChangeRowCount(1);
    ChangeRowCount(2);
    const int n = static_cast<int>(model_->Auflager.GetCount());
    for (const CKelfAuflager& a : model_->Auflager) hoechste_ = std::max(hoechste_, a.AuflagerNummer);
    ChangeRowCount(n + 2);
    int row = 1;
    for (const CKelfAuflager& a : model_->Auflager) {
        InitRow(row);
        SetCellInt(row, kNr, a.AuflagerNummer);
        const bool linie = a.AuflagerTyp != CKelfAuflager::kPunktlager;
        SetCellComboIndex(row, kArt, linie ? 1 : 0);
        SetzeFormate(row);
        const double werte[] = {a.vz, a.rx, linie ? kLagerFrei : a.ry};
        const int arten[] = {kVzArt, kRxArt, kRyArt};
        for (int i = 0; i < 3; ++i) ZeigeFeder(row, arten[i], werte[i]);
        SetCellText(row, kListe, a.Liste);
        SetCellCheck(row, kExport, a.AuflagerExport != 0 ? 1 : 0);
        ++row;
    }
    InitRow(n + 1);
    SetCellInt(n + 1, kNr, hoechste_ + 1);
    UpdateContextMenu();
    Redraw();
}

void CKelfDlgAuflagerGrid::ZeigeFeder(int row, int artSpalte, double wert) {
    const FederArt art = FederArtVon(wert);
    SetCellComboIndex(row, artSpalte, art);
    const int w = WertSpalte(artSpalte);
    if (art == kFederElastisch && !(artSpalte == kRyArt && IstLinie(row))) {
        SetCellReadOnly(row, w, false);
        SetCellDouble(row, w, wert);
    } else {
        SetCellText(row, w, "");
        SetCellReadOnly(row, w, true);
    }
}

void CKelfDlgAuflagerGrid::UpdateContextMenu() {
    RemoveContextMenuItems();
    const int n = model_ == nullptr ? 0 : static_cast<int>(model_->Auflager.GetCount());
    if (n > 0) AddContextMenuItem(1, 0, n, kSpalten - 1, Tr("Auflager löschen"), kBefehlLoeschen);
}

void CKelfDlgAuflagerGrid::GleicheWerteAb(int row) {
    const bool linie = IstLinie(row);
    for (const int c : {kVzArt, kRxArt, kRyArt}) {
        const int w = WertSpalte(c);
        const bool feder = GetCellComboIndex(row, c) == kFederElastisch && !(linie && c == kRyArt);
        if (!feder) SetCellText(row, w, "");
        SetCellReadOnly(row, w, !feder);
    }
}

void CKelfDlgAuflagerGrid::LinienFeder(int row, bool rotation) {
    CKelfLinienFeder dlg(this);
    dlg.Norm = model_->Norm;
    dlg.MitVertikal = 1;
    dlg.MitRotation = rotation ? 1 : 0;
    const int art = rotation ? kRxArt : kVzArt;
    const bool ok = dlg.DoModal() == ui::IDOK;
    const double gefragt = rotation ? dlg.Rotation : dlg.Vertikal;
    // A code without concretes gives 0: no spring, as after a cancel.
    if (!ok || !GueltigeFeder(gefragt)) {
        SetCellComboIndex(row, art, Rueckfall(art));
        return;
    }
    SetCellReadOnly(row, WertSpalte(art), false);
    SetCellDouble(row, WertSpalte(art), gefragt);
    const double andere = rotation ? dlg.Vertikal : dlg.Rotation;
    const int andereArt = rotation ? kVzArt : kRxArt;
    if (GueltigeFeder(andere)) {
        SetCellComboIndex(row, andereArt, kFederElastisch);
        SetCellReadOnly(row, WertSpalte(andereArt), false);
        SetCellDouble(row, WertSpalte(andereArt), andere);
    }
}

void CKelfDlgAuflagerGrid::PunktFeder(int row, int artSpalte) {
    IPunktFeder* rechner = kelf::auflager::PunktFeder();
    // Without a calculator the engineer types the stiffness.
    if (rechner == nullptr) {
        SetCellReadOnly(row, WertSpalte(artSpalte), false);
        return;
    }
    PunktFederAnfrage anfrage;
    anfrage.norm = model_->Norm;
    anfrage.vertikal = true;
    anfrage.drehungX = artSpalte == kRxArt;
    anfrage.drehungY = artSpalte == kRyArt;
    PunktFederErgebnis e;
    if (!rechner->Berechne(anfrage, e)) {
        SetCellComboIndex(row, artSpalte, Rueckfall(artSpalte));
        SetCellText(row, WertSpalte(artSpalte), "");
        SetCellReadOnly(row, WertSpalte(artSpalte), true);
        return;
    }
    const std::pair<int, double> ergebnisse[] = {
        {kVzArt, e.vertikal}, {kRxArt, e.drehungX}, {kRyArt, e.drehungY}};
    for (const auto& [c, k] : ergebnisse) {
        const int w = WertSpalte(c);
        if (GueltigeFeder(k)) {
            SetCellComboIndex(row, c, kFederElastisch);
            SetCellReadOnly(row, w, false);
            SetCellDouble(row, w, k);
        } else {
            SetCellText(row, w, " ");
            SetCellReadOnly(row, w, true);
            if (GetCellComboIndex(row, c) == kFederElastisch) SetCellComboIndex(row, c, Rueckfall(c));
        }
    }
}

void CKelfDlgAuflagerGrid::OnCellEdited(int row, int col, int /*type*/) {
    if (model_ == nullptr || row < 1 || row >= GetRowCount()) return;
    const bool linie = IstLinie(row);
    if (col == kArt) SetzeFormate(row);
    const bool federGewaehlt =
        (col == kVzArt || col == kRxArt || col == kRyArt) && GetCellComboIndex(row, col) == kFederElastisch;
    if (federGewaehlt) {
        if (linie && col != kRyArt)
            LinienFeder(row, col == kRxArt);
        else if (!linie)
            PunktFeder(row, col);
    }
    GleicheWerteAb(row);
    if (col == kListe) {
        std::string liste;
        if (!kelf::auswahl::UebernehmeGetippteListe(GetCellText(row, kListe), liste)) {
            ExchangeModel(false);
            GotoCell(row, col);
            return;
        }
        SetCellText(row, kListe, liste);
    }
    if (!Leer(GetCellText(row, kListe))) {
        if (SaveRow(row))
            Gespeichert();
        else if (abgelehnt_)
            ExchangeModel(false);  // the refused entry goes, the stored support shows again
    }
    GotoCell(row, col);
}

bool CKelfDlgAuflagerGrid::SaveRow(int row) {
    abgelehnt_ = false;
    const std::string liste = GetCellText(row, kListe);
    if (model_ == nullptr || Leer(liste)) return false;
    CKelfAuflager a;
    a.AuflagerTyp = IstLinie(row) ? CKelfAuflager::kLinienlager : CKelfAuflager::kPunktlager;
    double* werte[] = {&a.vz, &a.rx, &a.ry};
    const int arten[] = {kVzArt, kRxArt, kRyArt};
    std::array<FederArt, 3> bedingungen{};
    for (int i = 0; i < 3; ++i) {
        const auto art = static_cast<FederArt>(std::clamp(GetCellComboIndex(row, arten[i]), 0, 2));
        bedingungen[static_cast<std::size_t>(i)] = art;
        const int w = WertSpalte(arten[i]);
        const bool ohneWert =
            art == kFederElastisch && !(arten[i] == kRyArt && a.AuflagerTyp == CKelfAuflager::kLinienlager);
        // A spring whose stiffness is still to be typed: the row waits for it.
        if (ohneWert && Leer(GetItemText(row, w))) return false;
        *werte[i] = FederWert(art, GetCellDouble(row, w));
    }
    a.Liste = liste;
    a.AuflagerExport = GetCellCheck(row, kExport) != 0 ? 1 : 0;
    abgelehnt_ = !kelf::Gezeigt(SpeichereAuflager(*model_, GetCellInt(row, kNr), a, bedingungen)).ok;
    return !abgelehnt_;
}

bool CKelfDlgAuflagerGrid::ValidateEdit(int row, int col, const std::string& text) {
    if (!Leer(text) || row < 1 || row >= GetRowCount() - 1 || (col != kVz && col != kRx && col != kRy) ||
        !IsCellEditable(row, col))
        return CTypedGridCtrl::ValidateEdit(row, col, text);
    const char* feder = col == kVz ? "Wegfeder-Z" : col == kRx ? "Drehfeder-X" : "Drehfeder-Y";
    kelf::ZeigeZellenAblehnung(Tr("Auflager") + " " + std::to_string(GetCellInt(row, kNr)) + ", " +
                               Tr(feder) + ": " + Tr("eine leere Federsteifigkeit wird nicht übernommen") +
                               ". " + Tr("Bitte ändern"));
    return false;
}

void CKelfDlgAuflagerGrid::Gespeichert() {
    ExchangeModel(false);
    model_->Redraw2D(0);
    model_->Redraw3D(0);
}

void CKelfDlgAuflagerGrid::OnCellButtonClicked(int row, int col) {
    if (model_ == nullptr || row < 1 || col != kAuswahl) return;
    kelf::auswahl::CKelfAuflagerListe dlg(this);
    dlg.SetData(model_);
    dlg.Art = IstLinie(row) ? kelf::auswahl::CKelfAuflagerListe::kLinien
                            : kelf::auswahl::CKelfAuflagerListe::kPunkte;
    dlg.Liste = GetCellText(row, kListe);
    if (dlg.DoModal() == ui::IDOK) SetCellText(row, kListe, dlg.Liste);
    if (!Leer(GetCellText(row, kListe)) && SaveRow(row)) Gespeichert();
}

void CKelfDlgAuflagerGrid::OnCellKeyMove(int row, int /*col*/, int key) {
    // The kit has emptied an editable focus cell by now: the row's support in the model says
    // whether there is a list (a stored support always has one).
    if (key != kTasteEntf || model_ == nullptr || row < 1 || row >= GetRowCount()) return;
    const int nummer = GetCellInt(row, kNr);
    if (model_->Auflager.Find([&](const CKelfAuflager& a) { return a.AuflagerNummer == nummer; }) != nullptr)
        DeleteRow(row);
}

void CKelfDlgAuflagerGrid::OnContextMenuCommand(int row, int /*col*/, int id) {
    if (id == kBefehlLoeschen && model_ != nullptr && row >= 1 &&
        row <= static_cast<int>(model_->Auflager.GetCount()))
        DeleteRow(row);
}

void CKelfDlgAuflagerGrid::DeleteRow(int row) {
    if (model_ == nullptr || !kelf::Gezeigt(LoescheAuflager(*model_, GetCellInt(row, kNr))).ok) return;
    Gespeichert();
}

}  // namespace kelf::auflager
