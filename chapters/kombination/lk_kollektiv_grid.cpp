/*
 * Lists combinations one per row and lets them be changed only while Bearbeitbar holds.
 * ExchangeData moves them between the settings and the grid; zeilen keeps the full record behind
 * each row and zeilenIndex its place in the results. The menu handler stores before it changes the
 * list, so that these places are current, and reloads afterwards.
 */
#include "chapters/kombination/lk_kollektiv_grid.h"

#include "chapters/kombination/lk_text.h"
#include "common/loadcomb/lk_data.h"
#include "foundation/grid/grid_column_titles.h"

using namespace kombination;

bool CLKKollektivGrid::Bearbeitbar() const {
    return lkData != nullptr && lkData->userRules;
}

void CLKKollektivGrid::InitGrid() {
    const int n = lkData ? static_cast<int>(lkData->results.size()) : 0;
    Init(n + 1, kSpalten, 1, 1);
    static constexpr GridColumnTitle kTitel[kSpalten] = {
        {"", "", 0}, {"", "Kollektiv", 10}, {"", "Nachweis", 15}, {"", "Bildungsvorschrift", 60}};
    SetColumnTitles(*this, kTitel, LkText);
    FitColumns();
    RemoveContextMenuItems();
    if (Bearbeitbar()) {
        AddContextMenuItem(1, 0, 65535, kRegel, LkText("Einwirkung löschen"), kLoeschen);
        AddContextMenuItem(1, 0, 65535, kRegel, LkText("Einwirkung kopieren"), kKopieren);
    }
}

void CLKKollektivGrid::InitRow(int row) {
    SetCellType(row, kNummer, GRIDCELL_INT);
    SetCellType(row, kArt, GRIDCELL_TEXT);
    SetCellType(row, kRegel, GRIDCELL_TEXT);
    for (int c = kNummer; c <= kRegel; ++c) SetCellReadOnly(row, c, !Bearbeitbar());
}

void CLKKollektivGrid::ExchangeData(bool store) {
    if (!lkData) return;
    if (store) {
        if (!Bearbeitbar()) return;
        const std::size_t n = static_cast<std::size_t>(std::max(GetRowCount() - 1, 0));
        zeilen.resize(n);
        zeilenIndex.assign(n, -1);
        lkData->results.clear();
        for (int row = 1; row < GetRowCount(); ++row) {
            LKKombination& k = zeilen[static_cast<std::size_t>(row - 1)];
            const std::string regel = GetItemText(row, kRegel);
            // Compared before regelUser is overwritten: regel follows only a rule text that was
            // really changed, so an untouched row keeps its own regel even where the two differ.
            if (regel != k.regelUser) k.regel = regel;
            k.regelUser = regel;
            k.art = GetItemText(row, kArt);
            k.desc.clear();
            // Without an entry in the second column the row stays in the grid but is left out of
            // the results.
            if (k.art.empty()) continue;
            zeilenIndex[static_cast<std::size_t>(row - 1)] = static_cast<int>(lkData->results.size());
            lkData->results.push_back(k);
        }
        return;
    }
    const std::vector<LKKombination>& liste = lkData->results;
    const int n = static_cast<int>(liste.size());
    ChangeRowCount(n + 2);
    zeilen = liste;
    zeilen.push_back(LKKombination{});
    zeilenIndex.clear();
    for (int i = 0; i < n; ++i) zeilenIndex.push_back(i);
    zeilenIndex.push_back(-1);
    for (int i = 0; i < n; ++i) {
        // The number is just the position; a store does not read it, and each reload counts again
        // from 1.
        SetCellInt(i + 1, kNummer, i + 1);
        SetItemText(i + 1, kArt, liste[static_cast<std::size_t>(i)].art);
        SetItemText(i + 1, kRegel, liste[static_cast<std::size_t>(i)].regelUser);
    }
    for (int c = kNummer; c <= kRegel; ++c) SetItemText(n + 1, c, "");
    Redraw();
}

void CLKKollektivGrid::OnCellEdited(int row, int col, int /*type*/) {
    if (!Bearbeitbar() || row < 1 || row >= GetRowCount()) return;
    const bool wert = col == kNummer ? GetCellInt(row, col) != 0 : !GetItemText(row, col).empty();
    // An entry in the empty last row makes it a combination row and adds a new empty one, with
    // both vectors growing alongside.
    if (row == GetRowCount() - 1 && wert) {
        AppendRow();
        zeilen.push_back(LKKombination{});
        zeilenIndex.push_back(-1);
    }
    ExchangeData(true);
}

void CLKKollektivGrid::OnContextMenuCommand(int row, int /*col*/, int id) {
    if (!Bearbeitbar() || row < 1 || row >= GetRowCount()) return;
    ExchangeData(true);
    const int i = zeilenIndex[static_cast<std::size_t>(row - 1)];
    if (i < 0) return;
    auto& liste = lkData->results;
    if (id == kLoeschen) liste.erase(liste.begin() + i);
    // The copy goes right behind its source: copying the second of A, B, C gives A, B, B, C.
    if (id == kKopieren)
        liste.insert(liste.begin() + i + 1, LKKombination(liste[static_cast<std::size_t>(i)]));
    ExchangeData(false);
}
