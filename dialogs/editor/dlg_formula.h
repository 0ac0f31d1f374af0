#pragma once
// The formula overview ("Übersicht Formeln"): the evaluated formula lines of
// a calculation document in a grid, where the user chooses which variables
// the position exports and which are input values of the document. OK
// rebuilds both lists from the grid; Cancel leaves them as they were.

#include <vector>

#include "common/calcdoc/formula_line.h"
#include "common/calcdoc/value_entry.h"
#include "dialogs/editor/formula_grid.h"
#include "platform/ui/dialog.h"

class DlgFormula : public ui::Dialog {
public:
    static constexpr int IDD = 11505;
    static constexpr int IDC_GRID = 11556;

    DlgFormula(const std::vector<FormulaLine>& lines, std::vector<ValueEntry>& exports,
               std::vector<ValueEntry>& inputs, ui::Window* parent = nullptr);
    const char* GetRuntimeClassName() const override { return "DlgFormula"; }

    bool OnInitDialog() override;
    void OnOK() override;

    FormulaGrid& Grid() { return grid_; }

    static void RegisterTemplate();

private:
    const std::vector<FormulaLine>& lines_;
    std::vector<ValueEntry>& exports_;
    std::vector<ValueEntry>& inputs_;
    FormulaGrid grid_;
};
