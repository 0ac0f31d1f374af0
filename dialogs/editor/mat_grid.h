#pragma once
// The value grid of the database import: one title row, then one row per
// offered value with the tick ("Aktiv?", the only editable cell), the name,
// the variable, the value and the unit. Row r (from 1) shows rows[r - 1];
// RTF in the texts is shown as plain text.

#include <vector>

#include "dialogs/editor/mat_import_row.h"
#include "foundation/grid/typed_grid_ctrl.h"

class MatGrid : public CTypedGridCtrl {
public:
    enum Column { kActive = 0, kName, kVariable, kValue, kUnit, kColumns };

    const char* GetRuntimeClassName() const override { return "MatGrid"; }

    void InitGrid() override;
    // Shows the rows (none: the title row alone).
    void Fill(const std::vector<MatImportRow>& rows);
    // The ticks back into the rows' active flags.
    void Store(std::vector<MatImportRow>& rows);
};
