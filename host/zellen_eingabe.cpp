#include "host/zellen_eingabe.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "foundation/grid/grid_test_driver.h"
#include "foundation/grid/typed_grid_ctrl.h"

bool ZelleEingeben(CTypedGridCtrl& grid, int row, int col, const std::string& text) {
    if (row < 0 || col < 0 || row >= grid.GetRowCount() || col >= grid.GetColumnCount()) return false;
    switch (grid.GetCellType(row, col)) {
        case GRIDCELL_DROPLIST:
        case GRIDCELL_COMBO: {
            std::vector<std::string> eintraege;
            grid.GetCellComboOptions(row, col, eintraege);
            const auto it = std::find(eintraege.begin(), eintraege.end(), text);
            return it != eintraege.end() &&
                   gridtest::CloseComboWithItem(grid, row, col, static_cast<int>(it - eintraege.begin()));
        }
        case GRIDCELL_CHECK:
            return (grid.GetCellCheck(row, col) != 0) == (text != "0") ||
                   gridtest::ToggleCheck(grid, row, col);
        case GRIDCELL_RADIO:
            // A click on a radio that is on keeps it on: the grid decides what a second click means.
            return (grid.GetCellRadio(row, col) != 0) == (text != "0") ||
                   gridtest::ToggleCheck(grid, row, col);
        case GRIDCELL_BUTTON:
            gridtest::ClickCellButton(grid, row, col);
            return true;
        default:
            return gridtest::EditCell(grid, row, col, text);
    }
}

bool ZellenMenueWaehlen(CTypedGridCtrl& grid, int row, int col, const std::string& wahl, std::string& grund) {
    if (row < 0 || col < 0 || row >= grid.GetRowCount() || col >= grid.GetColumnCount()) {
        grund = "keine solche Zelle";
        return false;
    }
    int id = 0;
    const auto r = std::from_chars(wahl.data(), wahl.data() + wahl.size(), id);
    const bool nummer = !wahl.empty() && r.ec == std::errc() && r.ptr == wahl.data() + wahl.size();
    const ui::PopupMenu menue = nummer ? gridtest::ChooseContextCommand(grid, row, col, id)
                                       : gridtest::ChooseContextCommand(grid, row, col, wahl);
    const std::vector<ui::MenuService::Shown>& gezeigt = ui::MenuService::instance().History();
    if (menue.IsEmpty() || gezeigt.empty()) {
        grund = "die Zelle hat kein Kontextmenü";
        return false;
    }
    if (gezeigt.back().chosen == 0) {
        grund = "das Kontextmenü bietet \"" + wahl + "\" nicht an";
        return false;
    }
    return true;
}

int GridZeileAusSkript(const CTypedGridCtrl& grid, int skriptZeile) {
    const int titel = grid.GetFixedRowCount();
    if (skriptZeile <= 0) return titel > 0 ? skriptZeile : -1;
    return skriptZeile - 1 + titel;
}
