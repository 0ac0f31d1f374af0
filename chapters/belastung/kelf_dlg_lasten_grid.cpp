/*
 * Fills the loads table from the slab model and turns each edit in a row into a change of that
 * model. An edit runs from the cell handlers through SaveRow to the editing rules in
 * kelf::belastung, and NachAenderung then rebuilds the whole table and redraws both drawings.
 * ExchangeModel does the rebuilding, so afterwards the cells hold what the model holds and not
 * what was typed. Stored loads occupy rows 1 to m_anzahl, and the entry row for a new load follows
 * at m_anzahl + 1. Before a load is stored or deleted, the assignments in the chapter's load-case
 * grid are written back, because either step can change the number of load cases.
 */
#include "chapters/belastung/kelf_dlg_lasten_grid.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "chapters/auswahlliste/kelf_auflager_liste.h"
#include "chapters/belastung/kelf_dlg_lasten.h"
#include "chapters/vortext/dlg_simple_import_val.h"
#include "dialogs/diagnosen_zeigen.h"
#include "dialogs/rueckfrage_zeigen.h"
#include "foundation/grid/grid_column_titles.h"
#include "model/belastung/lasten_bearbeitung.h"
#include "model/kelf_data.h"
#include "platform/qxdom/qxdom.h"
#include "platform/tramo/tramo.h"

using kelf::auswahl::CKelfAuflagerListe;
namespace bel = kelf::belastung;

namespace {

std::string T(std::string_view text) {
    return TRAMO_Translate("Vomo Eingabe", "morv_i_kelf", "CKelfDlgLastenGrid", text);
}

// The kinds of load in the order of the drop list (CKelfLast kind = index + 1).
struct LastArt {
    const char* name;
    const char* format;  // display of the value(s)
    bool zweiWerte;      // the value at the end / bottom face is used
    double a, e;         // preset values of a new row
    int auswahl;         // what "Auswahl" selects
};

// The position in this table is the meaning: drop-list index + 1 is the kind stored in the model,
// so the order must stay in step with the CKelfLast kinds. The preset e reaches a row only where
// zweiWerte is true; elsewhere the Pz (e) cell stays blank.
constexpr std::array<LastArt, 7> kArten{{
    {"Punktlast", "%.2lf [kN]", false, 10.0, 0.0, CKelfAuflagerListe::kPunkte},
    {"Linienlast", "%.2lf [kN/m]", true, 5.0, 5.0, CKelfAuflagerListe::kLinien},
    {"Flächenlast", "%.2lf [kN/m²]", false, 2.5, 0.0, CKelfAuflagerListe::kPlatten},
    {"Eigengewicht", "%.2lf [kN/m³]", false, 25.0, 0.0, CKelfAuflagerListe::kAllePlatten},
    {"geom.Punktlast", "%.2lf [kN]", false, 10.0, 0.0, CKelfAuflagerListe::kPunkte},
    {"geom.Linienlast", "%.2lf [kN/m]", false, 10.0, 0.0, CKelfAuflagerListe::kPunkte},
    {"Temperaturlast", "%.1lf [°C]", true, -5.0, 5.0, CKelfAuflagerListe::kPlatten},
}};

// Kinds outside 1 to 7 are pulled to the nearest end, so the lookup cannot leave the table: 3
// gives index 2 (Flächenlast), 0 gives Punktlast, 9 gives Temperaturlast.
const LastArt& Art(int typ) {
    return kArten[static_cast<std::size_t>(std::clamp(typ, 1, 7) - 1)];
}

std::vector<std::string> ArtNamen() {
    std::vector<std::string> namen;
    for (const LastArt& a : kArten) namen.push_back(T(a.name));
    return namen;
}

}  // namespace

CKelfDlgLastenGrid::CKelfDlgLastenGrid(CKelfDlgLasten* kapitel) : m_kapitel(kapitel) {
    m_bGroupHeader = 1;
}

// Two rows are the table of a model without loads, the title row and the entry row; ExchangeModel
// later sizes it to the loads + 2.
void CKelfDlgLastenGrid::InitGrid() {
    m_bHighlightRow = 1;
    Init(2, kSpalten, 1, 0);
    SetEntryRow(true);
    // The entries must follow the order of the enum Spalte, since titles and cells meet only
    // through the column index.
    static constexpr GridColumnTitle kSpaltenTabelle[kSpalten] = {
        {"Struktur", "Nr", 3}, {"", "LF", 3},     {"Last", "Lasttext", 9},   {"", "Lastart", 9},
        {"", "Pz (a)", 9},     {"", "Pz (e)", 9}, {"Geometrie", "Liste", 9}, {"", "Auswahl", 9}};
    SetColumnTitles(*this, kSpaltenTabelle, T);
    FitColumns();
}

// Sets a row up as a new point load: next free number, highest load case, preset value.
// ExchangeModel calls it for stored loads too and then overwrites the cells, so cell types and the
// drop-list options are defined here alone.
void CKelfDlgLastenGrid::InitRow(int row) {
    SetCellType(row, kNr, GRIDCELL_INT);
    SetCellInt(row, kNr, m_hoechsteNummer + 1);
    SetCellReadOnly(row, kNr, true);
    SetCellType(row, kLF, GRIDCELL_INT);
    // A model that has no load case yet still proposes load case 1.
    SetCellInt(row, kLF, m_model != nullptr ? std::max(1, m_model->AnzahlLastfaelle) : 1);
    SetCellType(row, kText, GRIDCELL_TEXT);
    SetCellType(row, kArt, GRIDCELL_DROPLIST);
    SetCellComboOptions(row, kArt, ArtNamen());
    SetCellComboIndex(row, kArt, CKelfLast::kPunktlast - 1);
    for (const int c : {kPza, kPze}) SetCellType(row, c, GRIDCELL_FORMULA);
    ZeigeArt(row, CKelfLast::kPunktlast, false);
    SetCellFormula(row, kPza, CFormulaValue(Art(CKelfLast::kPunktlast).a));
    SetCellType(row, kListe, GRIDCELL_TEXT);
    SetCellType(row, kAuswahl, GRIDCELL_BUTTON);
    SetCellButtonText(row, kAuswahl, T("Auswahl"));
}

// Must run before the values are written, because it blanks Pz (e) for kinds with one value. With
// frischeTemperatur a temperature just chosen shows two decimals; the next refill passes false and
// shows one.
void CKelfDlgLastenGrid::ZeigeArt(int row, int typ, bool frischeTemperatur) {
    const LastArt& a = Art(typ);
    const std::string format =
        frischeTemperatur && typ == CKelfLast::kTemperaturlast ? "%.2lf [°C]" : a.format;
    SetCellFormat(row, kPza, "%lf", format, 1.0);
    SetCellFormat(row, kPze, "%lf", format, 1.0);
    SetCellReadOnly(row, kPze, !a.zweiWerte);
    if (!a.zweiWerte) SetItemText(row, kPze, "");
    const bool eigengewicht = typ == CKelfLast::kVolumenlast;
    for (const int c : {kText, kPza, kListe, kAuswahl}) SetCellReadOnly(row, c, eigengewicht);
}

// All rows share one title row, so these two headings can fit only one kind of load at a time;
// OnCellSelecting switches them to suit the selected row.
void CKelfDlgLastenGrid::Spaltenkoepfe(bool temperatur) {
    SetTitleCell(0, kPza, T(temperatur ? "T. (oben)" : "Pz (a)"));
    SetTitleCell(0, kPze, T(temperatur ? "T. (unten)" : "Pz (e)"));
}

void CKelfDlgLastenGrid::ExchangeModel(bool save) {
    if (save || m_model == nullptr) {
        Redraw();
        return;
    }
    CKelfData& d = *m_model;
    int fokusZeile = -1, fokusSpalte = -1;
    // The focus is read before the rows are dropped, as it is put back at the end.
    const bool fokus = GetFocusCellPos(fokusZeile, fokusSpalte);
    d.UpdateVariables();
    if (m_kapitel != nullptr) {
        m_kapitel->FillLastfallCombo();
        m_kapitel->ZeigeLastkollektive();
    }
    m_anzahl = static_cast<int>(d.Lasten.GetCount());
    Spaltenkoepfe(false);
    // This pass comes before the rows because InitRow reads both maxima. The highest number only
    // grows: with loads 1, 2 and 3, deleting 3 still makes the entry row offer 4.
    for (const CKelfLast& l : d.Lasten) {
        m_hoechsteNummer = std::max(m_hoechsteNummer, l.LastNummer);
        d.AnzahlLastfaelle = std::max(d.AnzahlLastfaelle, l.LastFallnummer);
    }
    // Rows are set up afresh, whatever they showed before.
    ChangeRowCount(1);
    // Title row + loads + entry row: 3 loads give 5 rows, with the loads in 1 to 3 and the entry
    // row at 4.
    ChangeRowCount(m_anzahl + 2);
    int row = 1;
    for (CKelfLast& l : d.Lasten) {
        const int typ = std::clamp(l.LastTyp, 1, 7);
        InitRow(row);
        SetCellInt(row, kNr, l.LastNummer);
        SetCellInt(row, kLF, l.LastFallnummer);
        SetCellText(row, kText, l.Lasttext);
        SetCellComboIndex(row, kArt, typ - 1);
        ZeigeArt(row, typ, false);
        SetCellFormula(row, kPza, l.Pza);
        if (Art(typ).zweiWerte) SetCellFormula(row, kPze, l.Pze);
        // Self weight lies on every plate; the list is what the model holds.
        SetCellText(row, kListe, l.Liste);
        ++row;
    }
    // The entry row offers an area load once loads exist.
    InitRow(row);
    // An empty model keeps InitRow's point load of 10 kN; otherwise the entry row starts as an
    // area load of 2.5 kN/m².
    if (m_anzahl > 0) {
        SetCellComboIndex(row, kArt, CKelfLast::kFlaechenlast - 1);
        ZeigeArt(row, CKelfLast::kFlaechenlast, false);
        SetCellFormula(row, kPza, CFormulaValue(Art(CKelfLast::kFlaechenlast).a));
    }
    LastfaelleAbgleichen(false);
    UpdateContextMenu();
    // The row is limited to the entry row in case loads went away: focus on row 6 with 3 loads
    // left lands on row 4. A focus in the title row is not restored.
    if (fokus && fokusZeile >= 1) GotoCell(std::min(fokusZeile, m_anzahl + 1), fokusSpalte);
    Redraw();
}

// Recounts the load cases and brings the load-case grid to that count. With zuordnungGeaendert the
// grid first reloads from the settings; otherwise the store at the end would write its outdated
// assignments over them.
void CKelfDlgLastenGrid::LastfaelleAbgleichen(bool zuordnungGeaendert) {
    if (m_model == nullptr) return;
    m_model->CountLastfaelle();
    if (m_kapitel == nullptr) return;
    CLKLastfallGrid& lf = m_kapitel->LastfallGrid();
    // A load case that went away took its assignment with it in the settings.
    if (zuordnungGeaendert) lf.ExchangeData(false);
    lf.SetNumLastfaelle(m_model->AnzahlLastfaelle);
    lf.ExchangeData(true);
}

// Takes the number from the value and not from the displayed text, which is rounded: 2.345 is
// passed on as "2.345" although the cell shows two decimals. The 32 characters hold the shortest
// form of any double, and GetText stands in should the conversion fail.
std::string CKelfDlgLastenGrid::WertText(int row, int col) {
    CFormulaValue w = GetCellFormula(row, col);
    if (!w.IsNumber()) return w.GetExpression();
    char puffer[32];
    const auto [ende, fehler] = std::to_chars(puffer, puffer + sizeof puffer, w.GetValue());
    return fehler == std::errc() ? std::string(puffer, ende) : w.GetText();
}

// The list comes as a parameter, and without one nothing is stored, which lets an unfinished entry
// row stay in the grid. Only Neu and Geaendert count as stored. The caller has to refill the grid,
// since this method leaves the rows alone.
bool CKelfDlgLastenGrid::SaveRow(int row, const std::string& liste) {
    if (m_model == nullptr || row < 1 || liste.empty()) return false;
    bel::LastEingabe z;
    z.nummer = GetCellInt(row, kNr);
    z.lastfall = GetCellInt(row, kLF);
    z.text = GetCellText(row, kText);
    z.typ = GetCellComboIndex(row, kArt) + 1;
    z.pza = WertText(row, kPza);
    z.pze = Art(z.typ).zweiWerte ? WertText(row, kPze) : std::string();
    z.liste = liste;
    // The assignments in the load-case grid reach the settings before a load case may go.
    if (m_kapitel != nullptr) m_kapitel->LastfallGrid().ExchangeData(true);
    // Taken before storing, since moving a load to another load case can leave its former one
    // empty; a smaller count afterwards tells LastfaelleAbgleichen to reload the assignments.
    const int vorher = m_model->AnzahlLastfaelle;
    const bel::SpeicherErgebnis e = bel::SpeichereLast(*m_model, z, kelf::BildschirmRueckmeldung());
    const bool gespeichert = e == bel::SpeicherErgebnis::Neu || e == bel::SpeicherErgebnis::Geaendert;
    if (gespeichert) LastfaelleAbgleichen(m_model->AnzahlLastfaelle < vorher);
    return gespeichert;
}

// Ignores the title row and the entry row, which have no load in the model. The path stays empty
// when the model has no document, and with any result but Geloescht the grid is left as it is.
void CKelfDlgLastenGrid::DeleteRow(int row) {
    if (m_model == nullptr || row < 1 || row > m_anzahl) return;
    std::filesystem::path position;
    if (m_model->m_hDoc != 0) position = QXDOM_GetCompleteFileName(m_model->m_hDoc);
    if (m_kapitel != nullptr) m_kapitel->LastfallGrid().ExchangeData(true);
    const int vorher = m_model->AnzahlLastfaelle;
    if (bel::LoescheLast(*m_model, GetCellInt(row, kNr), position, kelf::BildschirmRueckmeldung()) !=
        bel::LoeschErgebnis::Geloescht)
        return;
    LastfaelleAbgleichen(m_model->AnzahlLastfaelle < vorher);
    NachAenderung();
}

// Rebuilds every row, so anything still needed from the cells must be read before this call.
void CKelfDlgLastenGrid::NachAenderung() {
    ExchangeModel(false);
    if (m_model == nullptr) return;
    m_model->Redraw2D();
    m_model->Redraw3D();
}

// Stores the row as soon as it has a list. Number and button cells need nothing here, and an
// emptied list is not stored.
void CKelfDlgLastenGrid::OnCellEdited(int row, int col, int /*type*/) {
    if (row < 1 || m_model == nullptr) {
        Redraw();
        return;
    }
    bool gespeichert = false;
    const std::string liste = GetCellText(row, kListe);
    if (col == kListe && !liste.empty()) {
        gespeichert = SaveRow(row, liste);
    } else if (col == kLF || col == kText || col == kPza || col == kPze) {
        if (!liste.empty()) gespeichert = SaveRow(row, liste);
    } else if (col == kArt) {
        const int typ = GetCellComboIndex(row, kArt) + 1;
        const LastArt& a = Art(typ);
        // Presets go only into the entry row; a stored load keeps its values when its kind
        // changes. Self weight is the exception and takes its preset of 25 kN/m³ in either case.
        const bool neu = row > m_anzahl;
        CFormulaValue pza = neu ? CFormulaValue(a.a) : GetCellFormula(row, kPza);
        CFormulaValue pze = neu ? CFormulaValue(a.e) : GetCellFormula(row, kPze);
        ZeigeArt(row, typ, true);
        for (const int c : {kText, kPza, kListe, kAuswahl}) SetCellReadOnly(row, c, false);
        Spaltenkoepfe(typ == CKelfLast::kTemperaturlast);
        if (typ == CKelfLast::kVolumenlast) {
            SetCellText(row, kListe, bel::AllePlatten(*m_model));
            SetCellText(row, kText, T("Eigengewicht"));
            pza = CFormulaValue(a.a);
            for (const int c : {kText, kPza, kListe, kAuswahl}) SetCellReadOnly(row, c, true);
        }
        UpdateContextMenu();
        SetCellFormula(row, kPza, pza);
        if (a.zweiWerte) SetCellFormula(row, kPze, pze);
        // Read again because self weight has just filled in all plates: choosing it in the entry
        // row therefore stores the load at once, although the list was empty before.
        const std::string neueListe = GetCellText(row, kListe);
        if (!neueListe.empty()) gespeichert = SaveRow(row, neueListe);
    }
    // A refused row shows the model again, so the grid never claims what was not stored.
    if (gespeichert || (!liste.empty() && row <= m_anzahl)) {
        NachAenderung();
    } else {
        Redraw();
    }
    // The refill sets all rows up anew, so the edited cell is selected again if its row still
    // exists.
    if (row < GetRowCount()) GotoCell(row, col);
}

// Covers only the load case and the two values, and only while the cell is open for input: the
// blank Pz (e) of a kind with one value is legitimate. Text of nothing but spaces and tabs counts
// as empty; all other input goes to the base class.
bool CKelfDlgLastenGrid::ValidateEdit(int row, int col, const std::string& text) {
    const bool leer = text.find_first_not_of(" \t") == std::string::npos;
    if (!leer || row < 1 || row >= GetRowCount() || (col != kLF && col != kPza && col != kPze) ||
        !IsCellEditable(row, col))
        return CTypedGridCtrl::ValidateEdit(row, col, text);
    // The title row holds the column's name as the engineer reads it (it follows the kind of load).
    std::string spalte = GetItemText(0, col);
    std::replace(spalte.begin(), spalte.end(), '\n', ' ');
    const std::string last =
        row <= m_anzahl ? T("Last") + " " + std::to_string(GetCellInt(row, kNr)) : T("Neue Last");
    kelf::ZeigeZellenAblehnung(last + ", " + spalte + ": " +
                               T(col == kLF
                                     ? "ein leerer Lastfall wird nicht übernommen"
                                     : "ein leerer Lastwert wird nicht übernommen (0 für keine Last)") +
                               ". " + T("Bitte ändern"));
    return false;
}

// The kind of load decides what the selection dialog offers. The refill follows even when SaveRow
// refuses the list, so the table returns to the model's state.
void CKelfDlgLastenGrid::OnCellButtonClicked(int row, int col) {
    if (col != kAuswahl || row < 1 || m_model == nullptr) return;
    const int typ = GetCellComboIndex(row, kArt) + 1;
    CKelfAuflagerListe dlg(GetParent());
    dlg.SetData(m_model);
    dlg.Art = Art(typ).auswahl;
    dlg.Liste = GetCellText(row, kListe);
    if (dlg.DoModal() == ui::IDOK) SetCellText(row, kListe, dlg.Liste);
    const std::string liste = GetCellText(row, kListe);
    if (liste.empty()) return;
    SaveRow(row, liste);
    NachAenderung();
}

void CKelfDlgLastenGrid::OnCellSelecting(int row, int col) {
    CTypedGridCtrl::OnCellSelecting(row, col);
    if (row >= 1 && row < GetRowCount())
        Spaltenkoepfe(GetCellComboIndex(row, kArt) + 1 == CKelfLast::kTemperaturlast);
    Redraw();
}

// The column does not matter: Delete on any cell of a stored load removes the whole load, provided
// its list is not empty.
void CKelfDlgLastenGrid::OnCellKeyMove(int row, int /*col*/, int key) {
    if (key == ui::VK_DELETE && row >= 1 && row <= m_anzahl && !GetCellText(row, kListe).empty())
        DeleteRow(row);
}

void CKelfDlgLastenGrid::OnContextMenuCommand(int row, int col, int id) {
    if (id == kMenuLoeschen && row >= 1 && row <= m_anzahl) {
        DeleteRow(row);
        return;
    }
    if (id != kMenuUebernahme || m_model == nullptr || (col != kPza && col != kPze)) return;
    if (GetCellType(row, col) != GRIDCELL_FORMULA || IsCellEditable(row, col) == false) return;
    DlgSimpleImportVal dlg(m_model->GetProjectFolder(), GetParent());
    if (dlg.DoModal() != ui::IDOK) return;
    // The imported variable enters the model first; the cell then gets the model's variable table
    // and the variable's name as its expression. Passing the result to OnCellEdited stores it just
    // like typed input.
    dlg.AddToData(*m_model);
    CFormulaValue w = GetCellFormula(row, col);
    w.SetVariableTable(m_model->m_varTable);
    w.SetText(dlg.gewaehlt.varName);
    SetCellFormula(row, col, w);
    GotoCell(row, col);
    OnCellEdited(row, col, GRIDCELL_FORMULA);
}

// Goes from load case to action number to title. The action number is searched for and not used as
// an index: if load case 3 belongs to action 2 and einwirkungen[1] carries number 2, the result is
// titel[1]. Titles and actions run in parallel, hence both sizes limit the loop.
std::string CKelfDlgLastenGrid::LastfallTitel(int lastfall) const {
    if (m_model == nullptr) return {};
    CLKData& lk = m_model->m_lkData;
    int einwirkung = 0;
    for (const LKLastfall& l : lk.lastfaelle)
        if (l.lf == lastfall) einwirkung = l.einw;
    if (einwirkung < 1) return {};
    std::vector<std::string> titel;
    lk.GetEinwirkungTitel(titel);
    for (std::size_t i = 0; i < lk.einwirkungen.size() && i < titel.size(); ++i)
        if (lk.einwirkungen[i].einw == einwirkung) return titel[i];
    return {};
}

std::string CKelfDlgLastenGrid::GetCellTipText(int row, int col) {
    if (col != kLF || row < 1 || row >= GetRowCount()) return {};
    return LastfallTitel(GetCellInt(row, kLF));
}

// Drops the old items first, so repeated calls do not pile them up. The items depend on cell types
// and read-only states, so this must run after ZeigeArt whenever a row's kind changes.
void CKelfDlgLastenGrid::UpdateContextMenu() {
    RemoveContextMenuItems();
    if (m_anzahl > 0) AddContextMenuItem(1, kNr, m_anzahl, kAuswahl, T("Last löschen"), kMenuLoeschen);
    // The take-over only where it can write its variable: a load value open for input (not the self
    // weight's, not the second value of a load with one).
    for (int row = 1; row <= m_anzahl + 1 && row < GetRowCount(); ++row)
        for (const int col : {kPza, kPze})
            if (GetCellType(row, col) == GRIDCELL_FORMULA && IsCellEditable(row, col)) {
                // The separator's id of -1 matches no command in OnContextMenuCommand.
                AddContextMenuItem(row, col, row, col, "Separator", -1);
                AddContextMenuItem(row, col, row, col, T("Lastübernahme"), kMenuUebernahme);
            }
}
