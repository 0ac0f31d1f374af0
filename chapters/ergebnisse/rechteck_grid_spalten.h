#pragma once
// The column layout the section-line grid of the results chapter and the
// laying-area grid of the checks chapter share: a read-only number, a button
// for the graphic entry, four coordinates in m, then check boxes.

#include <span>
#include <string>
#include <string_view>

#include "foundation/grid/typed_grid_ctrl.h"

namespace kelf::ergebnisse {

struct GridSpalte {
    const char* titel;
    const char* gruppe;
    int gewicht;
};

// Header row, group titles and weights of the columns, each text through `tr`.
template <class Tr>
void SetzeSpalten(CTypedGridCtrl& grid, std::span<const GridSpalte> spalten, Tr&& tr) {
    grid.Init(1, static_cast<int>(spalten.size()), 1, 0);
    for (std::size_t c = 0; c < spalten.size(); ++c) {
        const int spalte = static_cast<int>(c);
        grid.SetTitleCell(0, spalte, tr(spalten[c].titel));
        grid.SetGroupTitle(spalte, tr(spalten[c].gruppe));
        grid.SetColumnWeight(spalte, spalten[c].gewicht);
    }
    grid.FitColumns();
}

// Columns 0 to 5 of a row: number (read-only), the entry button, four coordinates "%.2lf [m]".
inline void SetzeKoordinatenZeile(CTypedGridCtrl& grid, int row, const std::string& knopf) {
    grid.SetCellType(row, 0, GRIDCELL_INT);
    grid.SetCellReadOnly(row, 0, true);
    grid.SetCellType(row, 1, GRIDCELL_BUTTON);
    grid.SetCellButtonText(row, 1, knopf);
    for (int c = 2; c <= 5; ++c) {
        grid.SetCellType(row, c, GRIDCELL_DOUBLE);
        grid.SetCellFormat(row, c, "%lf", "%.2lf [m]", 1.0);
    }
}

}  // namespace kelf::ergebnisse
