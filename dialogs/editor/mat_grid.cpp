/*
 * Fill rebuilds the value grid from a list of rows, and Store writes the ticks back into such a
 * list. The two match by position alone, grid row i + 1 standing for entry i, so Store needs the
 * list last passed to Fill in unchanged order. InitGrid starts from an empty list.
 */
#include "dialogs/editor/mat_grid.h"

#include "common/calcdoc/rtf_text.h"
#include "foundation/grid/grid_column_titles.h"
#include "platform/tramo/tramo.h"

void MatGrid::InitGrid() {
    Fill({});
}

void MatGrid::Fill(const std::vector<MatImportRow>& rows) {
    Init(static_cast<int>(rows.size()) + 1, kColumns, 1, 0);
    static constexpr GridColumnTitle kTitles[kColumns] = {{"", "Aktiv?", 10},
                                                          {"", "Bezeichnung", 50},
                                                          {"", "Variable", 20},
                                                          {"", "Wert", 15},
                                                          {"", "Einheit", 15}};
    SetColumnTitles(*this, kTitles, [](std::string_view text) {
        return TRAMO_Translate("Vomo Eingabe", "morv_i_Wemo", "MatGrid", text);
    });
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const MatImportRow& r = rows[i];
        const int row = static_cast<int>(i) + 1;
        SetCellType(row, kActive, GRIDCELL_CHECK);
        SetCellCheck(row, kActive, r.active != 0 ? 1 : 0);
        SetCellText(row, kName, StripRtf(r.name));
        SetCellText(row, kVariable, StripRtf(r.variable));
        SetCellText(row, kValue, r.value);
        SetCellText(row, kUnit, StripRtf(r.unit));
        for (int c = kName; c < kColumns; ++c) SetCellReadOnly(row, c, true);
    }
    FitColumns();
}

void MatGrid::Store(std::vector<MatImportRow>& rows) {
    // Before the grid is set up there are no check cells to read, so the flags keep their values,
    // as do entries beyond the last grid row.
    if (!IsInitialised()) return;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        if (row < GetRowCount()) rows[i].active = GetCellCheck(row, kActive) != 0 ? 1 : 0;
    }
}
