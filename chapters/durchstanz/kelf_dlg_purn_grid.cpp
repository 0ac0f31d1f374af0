#include "chapters/durchstanz/kelf_dlg_purn_grid.h"

#include <algorithm>
#include <charconv>

#include "chapters/durchstanz/kelf_dlg_purn.h"
#include "chapters/durchstanz/kelf_purn_erg_text.h"
#include "common/vardef/text_format.h"
#include "foundation/grid/grid_column_titles.h"
#include "model/kelf_data.h"
#include "platform/tramo/tramo.h"
#include "platform/ui/message_service.h"
#include "punching/modell/durchstanz_uebernahme.h"
#include "punching/purn_daten.h"
#include "punching/purn_hilfen.h"

namespace kelf::durchstanz {
namespace {

std::string Tr(std::string_view text) {
    return TRAMO_Translate("Vomo Eingabe", "morv_i_kelf", "CKelfDlgPurnGrid", text);
}

// Report chapters of the punching points: 650000 + the point's row.
constexpr std::int32_t kPurnKapitel = 650000;
constexpr std::int32_t kPurnKapitelEnde = 700000;

// The number after the last blank of "Punkt %d"; 0 when there is none.
int PunktNummerAus(const std::string& text) {
    const std::size_t blank = text.find_last_of(' ');
    const std::string_view zahl =
        blank == std::string::npos ? std::string_view(text) : std::string_view(text).substr(blank + 1);
    int n = 0;
    const auto r = std::from_chars(zahl.data(), zahl.data() + zahl.size(), n);
    return r.ec == std::errc{} ? n : 0;
}

}  // namespace

std::vector<std::string> CKelfDlgPurnGrid::PunktListe() const {
    std::vector<std::string> liste;
    if (model_ == nullptr) return liste;
    for (const CKelfPunkt& p : model_->Punkte)
        liste.push_back(FormatText(Tr("Punkt %d"), {static_cast<long>(p.PunktNummer)}));
    return liste;
}

std::vector<std::string> CKelfDlgPurnGrid::Massnahmen() const {
    std::vector<std::string> liste = {Tr("Längsbew. bis mue-gr"), Tr("nur Schubbewehrung"),
                                      Tr("Längsbew. bis mue-gr und Schubbew.")};
    // Stud rails are designed after DIN 1045-1 and SIA 262 only.
    if (model_ != nullptr && (model_->Norm == 0 || model_->Norm == 2)) liste.push_back(Tr("Dübelleisten"));
    return liste;
}

void CKelfDlgPurnGrid::SetzeSpaltenMuster() {
    // Coordinates of a slab up to two digits before the point.
    constexpr double kWeitesteKoordinate = -99.99;
    std::vector<std::string> arten;
    for (int fall = 0; fall < static_cast<int>(StuetzentypListe().size()); ++fall)
        arten.push_back(StuetzentypListenName(fall));
    SetColumnSamples(kSpaltePunkt, PunktListe());
    for (const int c : {kSpalteX, kSpalteY})
        SetColumnSamples(c, {FormatText("%.2lf [m]", {kWeitesteKoordinate})});
    SetColumnSamples(kSpalteFall, std::move(arten), true);
    SetColumnSamples(kSpalteTyp, Massnahmen(), true);
}

void CKelfDlgPurnGrid::InitGrid() {
    m_bHighlightRow = 1;
    Init(2, 8, 1, 0);
    SetEntryRow(true);
    static constexpr GridColumnTitle spalten[] = {
        {"Geometrie", "Nr.", 6},      {"Geometrie", "Punkt", 14},     {"Geometrie", "Auswahl", 14},
        {"Geometrie", "X", 14},       {"Geometrie", "Y", 14},         {"Typ der", "Lagerung", 14},
        {"Typ der", "Bewehrung", 14}, {"Durchstanz-", "nachweis", 20}};
    SetColumnTitles(*this, spalten, Tr);
    FitColumns();
}

void CKelfDlgPurnGrid::InitRow(int row) {
    SetCellType(row, kSpalteNr, GRIDCELL_INT);
    SetCellInt(row, kSpalteNr, hoechsteNr_ + 1);
    SetCellReadOnly(row, kSpalteNr, true);
    SetCellType(row, kSpaltePunkt, GRIDCELL_DROPLIST);
    SetCellComboOptions(row, kSpaltePunkt, PunktListe());
    SetCellType(row, kSpalteAuswahl, GRIDCELL_BUTTON);
    SetCellButtonText(row, kSpalteAuswahl, Tr("grafisch"));
    for (const int c : {kSpalteX, kSpalteY}) {
        SetCellType(row, c, GRIDCELL_FORMULA);
        SetCellFormat(row, c, "%lf", "%.2lf [m]", 1.0);
        SetCellReadOnly(row, c, true);
    }
    std::vector<std::string> arten;
    for (int fall = 0; fall < static_cast<int>(StuetzentypListe().size()); ++fall)
        arten.push_back(StuetzentypListenName(fall));
    SetCellType(row, kSpalteFall, GRIDCELL_DROPLIST);
    SetCellComboOptions(row, kSpalteFall, arten);
    SetCellComboIndex(row, kSpalteFall, 0);
    SetCellType(row, kSpalteTyp, GRIDCELL_DROPLIST);
    SetCellComboOptions(row, kSpalteTyp, Massnahmen());
    SetCellComboIndex(row, kSpalteTyp, 0);
    SetCellType(row, kSpalteText, GRIDCELL_BUTTON);
    SetCellButtonText(row, kSpalteText, Tr("anzeigen"));
}

void CKelfDlgPurnGrid::SetzeEingabezeile(int row) {
    InitRow(row);
    SetCellInt(row, kSpalteNr, hoechsteNr_ + 1);
    SetCellText(row, kSpalteX, "");
    SetCellText(row, kSpalteY, "");
}

void CKelfDlgPurnGrid::ExchangeModel(int flag) {
    if (flag != 0 || model_ == nullptr) {
        Redraw();
        return;
    }
    const int anzahl = AnzahlPurnFaelle(*model_);
    if (anzahl == 0) hoechsteNr_ = 0;
    const CCellID fokus = GetFocusCell();
    SetzeSpaltenMuster();
    ChangeRowCount(1);
    ChangeRowCount(2);
    if (anzahl > 0 && kapitel_.AktuellerFall() != nullptr) {
        ChangeRowCount(anzahl + 2);
        for (int i = 0; i < anzahl; ++i) {
            const CPurnDaten* f = PurnFall(*model_, i);
            if (f == nullptr) continue;
            const int row = i + 1;
            hoechsteNr_ = std::max(hoechsteNr_, f->ipos);
            InitRow(row);
            SetCellInt(row, kSpalteNr, f->ipos);
            SetCellComboIndex(row, kSpaltePunkt, f->ipktid);
            SetCellFormula(row, kSpalteX, f->X);
            SetCellFormula(row, kSpalteY, f->Y);
            SetCellComboIndex(row, kSpalteFall, f->Fall);
            const int typ = f->IbTyp;
            // Stud rails stored under a code without them are shown and checked as shear reinforcement.
            SetCellComboIndex(row, kSpalteTyp, typ >= static_cast<int>(Massnahmen().size()) ? 1 : typ);
        }
        SetzeEingabezeile(anzahl + 1);
        kapitel_.Auffrischen();
        kapitel_.ShowStuetzweiten();
        if (fokus.IsValid()) SetFocusCell(std::min(fokus.row, anzahl), fokus.col);
    } else {
        SetzeEingabezeile(1);
        kapitel_.Auffrischen();
        kapitel_.ShowStuetzweiten();
    }
    SetKontextmenue();
    // The views show the system while the punching points are edited.
    model_->ErgebnisKomponente = -1;
    model_->Redraw2D();
    model_->Redraw3D();
    Redraw();
}

void CKelfDlgPurnGrid::OnCellEdited(int row, int col, int /*type*/) {
    if (row < 1 || (col != kSpaltePunkt && col != kSpalteFall && col != kSpalteTyp) || model_ == nullptr)
        return;
    const int p = PunktNummerAus(GetCellComboText(row, kSpaltePunkt));
    if (model_->GetPunkt(p) == nullptr) return;  // no point chosen: nothing changes
    PunktEingeben(row, p, true, col == kSpaltePunkt);
    SetFocusCell(row, col);
}

void CKelfDlgPurnGrid::SetPunkt(int p) {
    if (model_ == nullptr || model_->GetPunkt(p) == nullptr) return;
    int row = aktuelleZeile_;
    if (row < 1 || row >= GetRowCount()) row = GetRowCount() - 1;
    SetCellComboIndex(row, kSpaltePunkt, PunktPosition(*model_, p));
    PunktEingeben(row, p, false, true);
}

void CKelfDlgPurnGrid::PunktEingeben(int row, int p, bool ausZelle, bool gewaehlt) {
    const int nr = GetCellInt(row, kSpalteNr);
    if (kapitel_.AktuellerFall() != nullptr) {
        kapitel_.ApplyKollektivAuswahl();
        kapitel_.SaveDuebelAuswahl();
        kapitel_.SaveSchubaufbiegung();
    }
    const int r = kapitel_.SelectOrAddPunkt(nr, p);
    if (r != static_cast<int>(PunktWahl::BereitsBelegt)) {
        CPurnDaten* f = kapitel_.AktuellerFall();
        if (f != nullptr) {
            const bool geaendert = r == static_cast<int>(PunktWahl::Vorhanden) && f->ipktnr != p;
            f->ipktid = PunktPosition(*model_, p);
            f->ipktnr = p;
            const int fall = std::max(GetCellComboIndex(row, kSpalteFall), 0);
            const int typ = std::max(GetCellComboIndex(row, kSpalteTyp), 0);
            const bool neu = r == static_cast<int>(PunktWahl::Neu);
            const bool andereArt = !neu && ausZelle && fall != f->Fall;
            kapitel_.UpdatePunktFromModel(neu, geaendert, model_->GetPunkt(p), typ, fall);
            // Its own point taken over again: the openings follow the slab's holes as they are now.
            if (gewaehlt && !neu && !geaendert) kapitel_.AussparungenNeuSuchen(*model_->GetPunkt(p));
            // Another column type: the increase of the new type (the check's default for it).
            if (andereArt)
                for (PurnLast& l : f->Lasten) l.Lfakt = StandardErhoehung(f->BemV, f->Fall);
        }
    }
    ExchangeModel(0);
    kapitel_.GeometrieGrid().TransferPunkt(false);
    kapitel_.KopfGrid().TransferPunkt(false);
    kapitel_.UpdateData(false);
}

void CKelfDlgPurnGrid::OnCellButtonClicked(int row, int col) {
    if (model_ == nullptr) return;
    if (col == kSpalteText) {
        const CPurnDaten* f = kapitel_.AktuellerFall();
        if (f == nullptr || row - 1 >= AnzahlPurnFaelle(*model_) || f->ResultText.empty()) {
            ui::MessageBox(Tr("Bitte zuerst Durchstanznachweis berechnen."));
            return;
        }
        CKelfPurnErgText dlg(&kapitel_);
        dlg.SetText(f->ResultText);
        dlg.SetCaption(FormatText(Tr("Durchstanznachweis für Punkt Nr. %d"), {static_cast<long>(f->ipktnr)}));
        dlg.DoModal();
    } else if (col == kSpalteAuswahl) {
        if (IPurnPunktEingabe* e = kapitel_.PunktEingabe()) {
            aktuelleZeile_ = row;
            e->PunktModusStarten(*model_, [this](int p) { SetPunkt(p); });
        }
    }
}

void CKelfDlgPurnGrid::OnCellSelecting(int row, int col) {
    CTypedGridCtrl::OnCellSelecting(row, col);
    ExchangeModel(1);
    if (row < 0 || model_ == nullptr) return;
    aktuelleZeile_ = row;
    if (row != letzteZeile_ && kapitel_.AktuellerFall() != nullptr) {
        const int nr = GetCellInt(row, kSpalteNr);
        for (int i = 0; i < AnzahlPurnFaelle(*model_); ++i)
            if (const CPurnDaten* f = PurnFall(*model_, i); f != nullptr && f->ipos == nr)
                kapitel_.SetAktuell(i);
        kapitel_.Auffrischen();
        kapitel_.GeometrieGrid().TransferPunkt(false);
        kapitel_.KopfGrid().TransferPunkt(false);
    }
    letzteZeile_ = row;
}

void CKelfDlgPurnGrid::SetKontextmenue() {
    RemoveContextMenuItems();
    const int anzahl = model_ != nullptr ? AnzahlPurnFaelle(*model_) : 0;
    if (anzahl > 0)
        AddContextMenuItem(1, 0, anzahl, 10, Tr("Durchstanzpunkt löschen"), kBefehlLoeschen, false);
}

void CKelfDlgPurnGrid::OnContextMenuCommand(int row, int /*col*/, int id) {
    if (id != kBefehlLoeschen || row < 0 || model_ == nullptr || model_->PurnDaten.empty()) return;
    const int nr = GetCellInt(row, kSpalteNr);
    int index = -1;
    for (int i = 0; i < AnzahlPurnFaelle(*model_); ++i)
        if (const CPurnDaten* f = PurnFall(*model_, i); f != nullptr && f->ipos == nr) index = i;
    if (index < 0) return;

    // The report chapter of the point goes, those of the points after it move up.
    std::vector<std::int32_t>& codes = model_->AusgabeCodes;
    const std::int32_t eigener = kPurnKapitel + row;
    std::erase(codes, eigener);
    for (std::int32_t& c : codes)
        if (c > eigener && c < kPurnKapitelEnde) --c;

    model_->PurnDaten.erase(model_->PurnDaten.begin() + index);
    kapitel_.SetAktuell(model_->PurnDaten.empty() ? -1 : 0);
    letzteZeile_ = -1;
    ExchangeModel(0);
    kapitel_.GeometrieGrid().TransferPunkt(false);
    kapitel_.KopfGrid().TransferPunkt(false);
}

}  // namespace kelf::durchstanz
