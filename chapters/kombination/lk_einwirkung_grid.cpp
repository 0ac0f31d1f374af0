/*
 * Keeps a grid of actions and the action list of the settings in step. ExchangeData is the hub:
 * loading rebuilds the rows from the list, storing clears the list and rebuilds it from the rows.
 * The edit handlers end with a store, so the settings follow the grid. zeilen and zeilenIndex run
 * parallel to the data rows and have to grow and shrink with them. The group chosen in a row
 * decides its category list, its defaults and which of its cells are locked.
 */
#include "chapters/kombination/lk_einwirkung_grid.h"

#include "chapters/kombination/lk_text.h"
#include "common/loadcomb/lk_data.h"
#include "foundation/grid/grid_column_titles.h"

using namespace kombination;

namespace {

// The context menu reaches every data row the grid can get.
constexpr int kLetzteZeile = 65535;

}  // namespace

void CLKEinwirkungGrid::InitGrid() {
    Init(15, kSpalten, 1, 1);
    static constexpr GridColumnTitle kTitel[kSpalten] = {{"", "", 0},
                                                         {"", "Einw", 5},
                                                         {"", "Lastfälle", 10},
                                                         {"", "Lastgruppe", 15},
                                                         {"", "Lastkategorie", 15},
                                                         {"", "KLED", 15},
                                                         {"", "Last nicht feldweise aufteilen", 22},
                                                         {"", "Alternativgruppe", 17},
                                                         {"", "Beiwerte", 15}};
    SetColumnTitles(*this, kTitel, LkText);
    const bool lk = lkData != nullptr;
    SetColumnVisible(kLastfaelle, lk && lkData->useLoadCases, false);
    SetColumnVisible(kKled, lk && lkData->showKled, false);
    SetColumnVisible(kNichtAufteilen, SpalteNichtAufteilenSichtbar(), false);
    SetColumnVisible(kKategorie, lk && lkData->showCategory, false);
    SetColumnVisible(kAlternativ, lk && lkData->mitAlternativGruppen, false);
    SetColumnVisible(kBeiwerte, false, false);
    FitColumns();
    // Cleared first, so that a repeated InitGrid does not add the delete command twice.
    RemoveContextMenuItems();
    AddContextMenuItem(1, 0, kLetzteZeile, kBeiwerte, LkText("Einwirkung löschen"), kEinwirkungLoeschen);
    // The 15 rows include the header, which leaves 14 blank records, none of them written to the
    // settings yet.
    zeilen.assign(static_cast<std::size_t>(GetRowCount() - 1), LKEinwirkung{});
    zeilenIndex.assign(zeilen.size(), -1);
}

// Prepares cell types and lists of one row. The lists hold translated texts, which is harmless
// because ExchangeData stores the chosen index and not the text.
void CLKEinwirkungGrid::InitRow(int row) {
    if (!lkData) return;
    std::vector<std::string> gruppen;
    lkData->GetLastGruppen(gruppen);
    groupNames = LkTexte(gruppen);
    std::vector<std::string> kategorien;
    // Until a group is chosen, the row offers the categories of the first visible group;
    // GroupChosen replaces them.
    lkData->GetLastKategorien(gruppen.empty() ? std::string() : gruppen.front(), kategorien);
    categoryNames = LkTexte(kategorien);
    CLKData::GetKLEDListe(kledNames);
    kledNames = LkTexte(kledNames);
    alternativeNames = {LkText("keine")};
    // Entry 0 is "keine", so the list index equals the group number and can be stored directly.
    // With three alternative groups the indices run from 0 to 3; numbers above 9 are not offered.
    for (int i = 1; i <= 9 && i <= lkData->numAlternativeGroups; ++i)
        alternativeNames.push_back(LkText("Alternativgruppe " + std::to_string(i)));

    SetCellType(row, kEinw, GRIDCELL_INT);
    SetCellType(row, kLastfaelle, GRIDCELL_TEXT);
    SetCellReadOnly(row, kLastfaelle, true);
    SetCellType(row, kGruppe, GRIDCELL_DROPLIST);
    SetCellComboOptions(row, kGruppe, groupNames);
    SetCellType(row, kKategorie, GRIDCELL_DROPLIST);
    SetCellComboOptions(row, kKategorie, categoryNames);
    SetCellType(row, kKled, GRIDCELL_DROPLIST);
    SetCellComboOptions(row, kKled, kledNames);
    SetCellType(row, kNichtAufteilen, GRIDCELL_CHECK);
    SetCellType(row, kAlternativ, GRIDCELL_DROPLIST);
    SetCellComboOptions(row, kAlternativ, alternativeNames);
    SetCellType(row, kBeiwerte, GRIDCELL_BUTTON);
    SetCellButtonText(row, kBeiwerte, LkText("ansehen"));
}

// The load-case column is left out because InitRow locks it for good. `ohneKategorie` locks
// columns 4 to 7 but not the group, so a permanent action can still be moved to another group.
void CLKEinwirkungGrid::SetzeSchreibschutz(int row, bool readonly, bool ohneKategorie) {
    for (int c = kEinw; c <= kGruppe; ++c)
        if (c != kLastfaelle) SetCellReadOnly(row, c, readonly);
    for (int c = kKategorie; c <= kAlternativ; ++c) SetCellReadOnly(row, c, readonly || ohneKategorie);
}

// A list cell shows entry `index`, or nothing for an index outside its list.
static void Waehle(CTypedGridCtrl& grid, int row, int col, int index) {
    grid.SetItemText(row, col, "");
    grid.SetCellComboIndex(row, col, index);
}

void CLKEinwirkungGrid::ExchangeData(bool store) {
    if (!lkData) return;
    if (store) {
        const std::size_t n = static_cast<std::size_t>(std::max(GetRowCount() - 1, 0));
        // Resizing keeps the records of the rows that remain, and with them the fields that no
        // column shows.
        zeilen.resize(n);
        zeilenIndex.assign(n, -1);
        lkData->einwirkungen.clear();
        for (int row = 1; row < GetRowCount(); ++row) {
            LKEinwirkung& a = zeilen[static_cast<std::size_t>(row - 1)];
            a.einw = GetCellInt(row, kEinw);
            a.lastfaelle = GetItemText(row, kLastfaelle);
            a.indexGruppe = GetCellComboIndex(row, kGruppe);
            a.indexKategorie = GetCellComboIndex(row, kKategorie);
            a.indexKLED = GetCellComboIndex(row, kKled);
            a.einwNichtAufteilen = GetCellCheck(row, kNichtAufteilen) != 0;
            a.alternativgruppe = GetCellComboIndex(row, kAlternativ);
            // The cell holds a position among the visible groups; the rules below need the group
            // number behind it, where 0 is the permanent group.
            a.indexGruppeHHHH = lkData->GetGruppenIndex(a.indexGruppe);
            if (a.indexGruppeHHHH == 0) {
                // A permanent action has no category, duration, split flag or
                // alternative group: as the document reader normalises it.
                a.indexKategorie = a.indexKLED = a.alternativgruppe = 0;
                a.einwNichtAufteilen = false;
            }
            // A row without a number keeps its record and its entries in the grid but stays out of
            // the settings.
            if (a.einw <= 0) continue;
            // Rows numbered 3, 0 and 5 get the indices 0, -1 and 1.
            zeilenIndex[static_cast<std::size_t>(row - 1)] = static_cast<int>(lkData->einwirkungen.size());
            lkData->einwirkungen.push_back(a);
        }
        return;
    }

    // Has to run before the list is read, since it brings the actions up to date with the load
    // cases.
    if (lkData->useLoadCases) lkData->UpdateEinwirkungenAusLastfaelle();
    const std::vector<LKEinwirkung>& liste = lkData->einwirkungen;
    const int n = static_cast<int>(liste.size());
    // Header, n actions and the empty row: three actions give five rows, and row 4 is the empty
    // one.
    ChangeRowCount(n + 2);
    // The records must be in place before the loop, because GroupChosen looks up the row's
    // read-only flag in them.
    zeilen = liste;
    zeilen.push_back(LKEinwirkung{});
    zeilenIndex.clear();
    for (int i = 0; i < n; ++i) zeilenIndex.push_back(i);
    zeilenIndex.push_back(-1);
    for (int i = 0; i < n; ++i) {
        const LKEinwirkung& a = liste[static_cast<std::size_t>(i)];
        const int row = i + 1;
        if (a.indexGruppe >= 0) {
            // Called here for the row's own category list, which must exist before the stored
            // category is selected. `filling` holds back the defaults of groups 1 and 2; whatever
            // other groups set is overwritten by the stored values below.
            filling = true;
            GroupChosen(row, a.indexGruppe);
            filling = false;
        }
        SetCellInt(row, kEinw, a.einw);
        SetItemText(row, kLastfaelle, a.lastfaelle);
        Waehle(*this, row, kGruppe, a.indexGruppe);
        Waehle(*this, row, kKategorie, a.indexKategorie);
        Waehle(*this, row, kKled, a.indexKLED);
        SetCellCheck(row, kNichtAufteilen, a.einwNichtAufteilen ? 1 : 0);
        Waehle(*this, row, kAlternativ, a.alternativgruppe);
        SetzeSchreibschutz(row, a.readonly, lkData->GetGruppenIndex(a.indexGruppe) == 0);
    }
    const int letzte = n + 1;
    // This row may have shown an action before, so its category list, texts, flag and locks are
    // all reset.
    SetCellComboOptions(letzte, kKategorie, categoryNames);
    for (int c = kEinw; c <= kAlternativ; ++c)
        if (c != kNichtAufteilen) SetItemText(letzte, c, "");
    SetCellCheck(letzte, kNichtAufteilen, 0);
    SetzeSchreibschutz(letzte, false, false);
    // An action that gained a second load case is split unless the engineer says otherwise: he
    // has to see the flag.
    if (SpalteNichtAufteilenSichtbar() != IsColumnVisible(kNichtAufteilen)) {
        SetColumnVisible(kNichtAufteilen, SpalteNichtAufteilenSichtbar(), false);
        FitColumns();
    }
    Redraw();
}

// Besides the setting, one action with two load cases is enough: load cases assigned to 1, 2 and 2
// show the column because of action 2. Number 0 is not counted, even if load cases carry 0 as
// well.
bool CLKEinwirkungGrid::SpalteNichtAufteilenSichtbar() const {
    if (lkData == nullptr) return false;
    if (lkData->showNotSplit) return true;
    for (const LKEinwirkung& a : lkData->einwirkungen) {
        int faelle = 0;
        for (const LKLastfall& l : lkData->lastfaelle) faelle += l.einw == a.einw && a.einw > 0 ? 1 : 0;
        if (faelle > 1) return true;
    }
    return false;
}

// `index` is a position in the list of visible groups. lkData must be set; the callers check that.
void CLKEinwirkungGrid::GroupChosen(int row, int index) {
    const int g = lkData->GetGruppenIndex(index);
    std::vector<std::string> gruppen;
    lkData->GetLastGruppen(gruppen);
    // The category lookup gets the name as the settings supply it, not the translated one shown in
    // the cell. An index outside the list gives an empty name.
    const std::string name = index >= 0 && index < static_cast<int>(gruppen.size())
                                 ? gruppen[static_cast<std::size_t>(index)]
                                 : "";
    std::vector<std::string> kategorien;
    lkData->GetLastKategorien(name, kategorien);
    SetCellComboOptions(row, kKategorie, LkTexte(kategorien));
    // A row that has no record yet counts as editable.
    const bool readonly =
        row - 1 < static_cast<int>(zeilen.size()) && zeilen[static_cast<std::size_t>(row - 1)].readonly;
    for (int c = kKategorie; c <= kAlternativ; ++c) SetCellReadOnly(row, c, readonly || g == 0);
    // Groups other than 1 and 2 are set to the first category and their default duration class,
    // while loading too.
    if (g != 1 && g != 2) {
        Waehle(*this, row, kKategorie, 0);
        Waehle(*this, row, kKled, lkData->GetDefaultKLED(g, 0));
    } else if (!filling) {
        // Keeps the category position across a change of group; with nothing selected, -1 becomes
        // 0.
        Waehle(*this, row, kKategorie, std::max(GetCellComboIndex(row, kKategorie), 0));
        Waehle(*this, row, kKled, lkData->GetDefaultKLED(g, 1));
    }
    Redraw();
}

void CLKEinwirkungGrid::CategoryChosen(int row, int index) {
    const int eintrag = GetCellComboIndex(row, kGruppe);
    const int g = lkData->GetGruppenIndex(eintrag);
    // The default load-duration class is looked up in the group selected last.
    std::vector<std::string> gruppen, kategorien;
    lkData->GetLastGruppen(gruppen);
    // The filled list is not read here; the call makes this row's group the one selected last and
    // so has to precede the lookups.
    if (eintrag >= 0 && eintrag < static_cast<int>(gruppen.size()))
        lkData->GetLastKategorien(gruppen[static_cast<std::size_t>(eintrag)], kategorien);
    Waehle(*this, row, kKled, lkData->GetDefaultKLED(g, index));
    SetCellCheck(row, kNichtAufteilen, lkData->GetDefaultNichtAufteilen(index) ? 1 : 0);
    Redraw();
}

void CLKEinwirkungGrid::OnCellComboClosed(int row, int col, int index) {
    // A negative index means that no entry was chosen.
    if (!lkData || row < 1 || index < 0) return;
    if (col == kGruppe) GroupChosen(row, index);
    if (col == kKategorie) CategoryChosen(row, index);
    // The defaults the choice set belong to the settings as much as the choice.
    ExchangeData(true);
}

// Tells whether an edited cell turns the empty row into a real one. A change of the check box
// counts whether it ends ticked or not; an alternative group alone does not count.
bool CLKEinwirkungGrid::ZeileHatWert(int row, int col) {
    switch (col) {
        case kEinw:
            return GetCellInt(row, kEinw) != 0;
        case kLastfaelle:
            return !GetItemText(row, kLastfaelle).empty();
        case kGruppe:
        case kKategorie:
        case kKled:
            return GetCellComboIndex(row, col) >= 0;
        case kNichtAufteilen:
            return true;
        default:
            return false;
    }
}

// Valid only until the next store or change of the list. Rows outside the grid's data give -1.
int CLKEinwirkungGrid::EinwirkungsIndex(int row) const {
    return row >= 1 && row - 1 < static_cast<int>(zeilenIndex.size())
               ? zeilenIndex[static_cast<std::size_t>(row - 1)]
               : -1;
}

bool CLKEinwirkungGrid::ValidateEdit(int row, int col, const std::string& text) {
    if (col != kEinw) return CTypedGridCtrl::ValidateEdit(row, col, text);
    int n = 0;
    // The parsed number is dropped, as only its form matters here; a 0 passes and is turned into 1
    // by OnCellEdited.
    if (LiesNichtNegativeZahl(text, n)) return true;
    // The empty row may stay empty; an action keeps a number.
    if (text.find_first_not_of(" \t") == std::string::npos && row == GetRowCount() - 1) return true;
    LkMeldung(
        Ersetze(LkText("Die Einwirkungsnummer \"%s\" ist keine ganze Zahl ab 0; sie wird nicht übernommen."),
                "%s", text));
    return false;
}

void CLKEinwirkungGrid::OnCellEdited(int row, int col, int /*type*/) {
    if (!lkData || row < 1 || row >= GetRowCount()) return;
    int nummer = 0;
    if (col == kEinw && LiesNichtNegativeZahl(GetItemText(row, kEinw), nummer) && nummer == 0)
        SetCellInt(row, kEinw, 1);
    // An entry in the empty row makes it an action row and adds a new empty one; both parallel
    // vectors grow with the grid.
    if (row == GetRowCount() - 1 && ZeileHatWert(row, col)) {
        AppendRow();
        zeilen.push_back(LKEinwirkung{});
        zeilenIndex.push_back(-1);
    }
    // A new number brings other load cases. The first store gives the row a valid list index, the
    // load-case text is then set in the settings, and the reload shows it. Since the reload starts
    // from the list, rows still without a number disappear.
    if (col == kEinw && (nummer = GetCellInt(row, kEinw)) != 0) {
        ExchangeData(true);
        if (const int i = EinwirkungsIndex(row); i >= 0)
            lkData->einwirkungen[static_cast<std::size_t>(i)].lastfaelle = lkData->GetLastfallText(nummer);
        ExchangeData(false);
    }
    // Also covers edits in the other columns, which skip the reload.
    ExchangeData(true);
}

void CLKEinwirkungGrid::OnCellCheckChanged(int row, int col) {
    // Taking the way of a normal edit lets a tick in the empty row add a new row too.
    if (col == kNichtAufteilen) OnCellEdited(row, col, GRIDCELL_CHECK);
}

void CLKEinwirkungGrid::OnContextMenuCommand(int row, int /*col*/, int id) {
    if (!lkData || id != kEinwirkungLoeschen || row < 1 || row >= GetRowCount()) return;
    // A row without a number is not in the settings, so there is nothing to delete.
    if (GetCellInt(row, kEinw) < 1) return;
    // Storing first brings zeilenIndex in line with the list before an element is erased by
    // position; the reload afterwards rebuilds rows and indices.
    ExchangeData(true);
    const int i = EinwirkungsIndex(row);
    if (i < 0) return;
    lkData->einwirkungen.erase(lkData->einwirkungen.begin() + i);
    ExchangeData(false);
}
