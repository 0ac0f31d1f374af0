/*
 * Moves the load case assignments between the settings and a grid, in two display modes chosen
 * anew on each call from the settings. Loading sets up each row for the current mode before
 * filling it; storing rebuilds the settings' list from the rows. Typed action numbers pass through
 * a check against the settings' actions before they are accepted. Changing the number of load
 * cases chains both directions, so the grid's current entries survive.
 */
#include "chapters/kombination/lk_lastfall_grid.h"

#include <algorithm>

#include "chapters/kombination/lk_text.h"
#include "common/loadcomb/lk_data.h"
#include "foundation/grid/grid_column_titles.h"

using namespace kombination;

bool CLKLastfallGrid::Vereinfacht() const {
    return lkData != nullptr && lkData->modus == 1;
}

void CLKLastfallGrid::InitGrid() {
    // The order fixes the stored value: index 0 is action 1, index 1 is action 2.
    einwirkungNames = LkTexte({"ständige Last", "Verkehr additiv"});
    Init(11, kSpalten, 1, 1);
    static constexpr GridColumnTitle kTitel[kSpalten] = {
        {"", "", 0}, {"", "Lastfall", 10}, {"", "Einwirkung", 15}};
    SetColumnTitles(*this, kTitel, LkText);
    FitColumns();
}

void CLKLastfallGrid::InitRow(int row) {
    SetCellType(row, kLastfall, GRIDCELL_INT);
    SetCellReadOnly(row, kLastfall, true);
    if (Vereinfacht()) {
        SetCellType(row, kEinwirkung, GRIDCELL_DROPLIST);
        SetCellComboOptions(row, kEinwirkung, einwirkungNames);
    } else {
        SetCellType(row, kEinwirkung, GRIDCELL_INT);
    }
}

bool CLKLastfallGrid::ValidateEdit(int row, int col, const std::string& text) {
    if (col != kEinwirkung || Vereinfacht() || !lkData) return CTypedGridCtrl::ValidateEdit(row, col, text);
    if (text.find_first_not_of(" \t") == std::string::npos) return true;  // unassigned
    int n = 0;
    const bool zahl = LiesNichtNegativeZahl(text, n);
    // Settings without any action get the three standard actions when the
    // combinations are set up, so their numbers count as defined.
    const auto& liste = lkData->einwirkungen;
    const bool definiert = liste.empty() ? n >= 1 && n <= 3
                                         : std::any_of(liste.begin(), liste.end(),
                                                       [n](const LKEinwirkung& a) { return a.einw == n; });
    // A failed parse leaves n at 0, so zahl has to be tested as well, or "abc" would pass as
    // unassigned.
    if (zahl && (n == 0 || definiert)) return true;
    LkMeldung(
        zahl ? Ersetze(LkText("Die Einwirkung %d ist nicht definiert; die Zuordnung wird nicht übernommen."),
                       "%d", std::to_string(n))
             : Ersetze(LkText("Die Einwirkungsnummer \"%s\" ist keine ganze Zahl ab 0; sie wird nicht "
                              "übernommen."),
                       "%s", text));
    return false;
}

void CLKLastfallGrid::ExchangeData(bool store) {
    if (!lkData) return;
    if (store) {
        // The list is rebuilt from the grid, so entries without a row are lost. Row 0 holds the
        // titles and is skipped.
        lkData->lastfaelle.clear();
        for (int row = 1; row < GetRowCount(); ++row) {
            LKLastfall l;
            l.lf = GetCellInt(row, kLastfall);
            l.einw = Vereinfacht() ? GetCellComboIndex(row, kEinwirkung) + 1 : GetCellInt(row, kEinwirkung);
            lkData->lastfaelle.push_back(l);
        }
        return;
    }
    const int n = static_cast<int>(lkData->lastfaelle.size());
    ChangeRowCount(n + 1);
    for (int i = 0; i < n; ++i) {
        LKLastfall& l = lkData->lastfaelle[static_cast<std::size_t>(i)];
        // Loading also renumbers the settings by position, whatever number was stored.
        l.lf = i + 1;
        const int row = i + 1;
        // The mode may have changed since the row was made.
        InitRow(row);
        SetCellInt(row, kLastfall, l.lf);
        if (Vereinfacht()) {
            SetItemText(row, kEinwirkung, "");
            // Reverses the +1 of storing: action 2 selects index 1, and 0 (unassigned) gives -1.
            SetCellComboIndex(row, kEinwirkung, l.einw - 1);
        } else {
            SetCellInt(row, kEinwirkung, l.einw);
        }
    }
    Redraw();
}

void CLKLastfallGrid::SetNumLastfaelle(int n) {
    if (!lkData) return;
    n = std::max(n, 0);
    // Stores first, because the reload at the end would otherwise overwrite entries that exist
    // only in the grid. Going from 3 to 5 keeps the three actions and appends two default entries.
    ExchangeData(true);
    ChangeRowCount(n + 1);
    lkData->lastfaelle.resize(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) lkData->lastfaelle[static_cast<std::size_t>(i)].lf = i + 1;
    ExchangeData(false);
}
