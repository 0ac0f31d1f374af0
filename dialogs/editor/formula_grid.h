#pragma once
// The grid of the formula overview: one title row, then one row per formula
// line of the document with its description, variable, expression, result
// and unit, and whether the variable is exported to other positions and
// whether it is an input value of the document. Description and unit are
// editable exactly while the row is exported or an input value; a display
// line ("expression = number") has no variable and can be neither.

#include <string>
#include <vector>

#include "common/calcdoc/formula_line.h"
#include "common/calcdoc/value_entry.h"
#include "foundation/grid/typed_grid_ctrl.h"

class FormulaGrid : public CTypedGridCtrl {
public:
    enum Column { kDesc = 0, kVariable, kExpression, kResult, kUnit, kExport, kInput, kColumns };

    const char* GetRuntimeClassName() const override { return "FormulaGrid"; }

    // Rows for `lines`, marked and described from the two value lists.
    void Fill(const std::vector<FormulaLine>& lines, const std::vector<ValueEntry>& exports,
              const std::vector<ValueEntry>& inputs);
    // The values of the rows marked "Export" (exports) or "Eingabe" (inputs).
    void Collect(std::vector<ValueEntry>& exports, std::vector<ValueEntry>& inputs);

protected:
    void OnCellCheckChanged(int row, int col) override;

private:
    void UpdateEditable(int row);
    ValueEntry RowValue(int row);

    std::vector<int> kinds_;
};
