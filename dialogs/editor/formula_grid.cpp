#include "dialogs/editor/formula_grid.h"

#include <charconv>

#include "foundation/grid/grid_column_titles.h"
#include "platform/tramo/tramo.h"

namespace {

const ValueEntry* FindByVariable(const std::vector<ValueEntry>& values, const std::string& name) {
    for (const ValueEntry& v : values)
        if (v.varName == name) return &v;
    return nullptr;
}

// The leading number of a result text, read in the C locale; 0 without one.
double ReadResult(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return 0.0;
    double value = 0.0;
    const char* begin = text.data() + first;
    if (*begin == '+') ++begin;
    std::from_chars(begin, text.data() + text.size(), value);
    return value;
}

}  // namespace

void FormulaGrid::Fill(const std::vector<FormulaLine>& lines, const std::vector<ValueEntry>& exports,
                       const std::vector<ValueEntry>& inputs) {
    Init(static_cast<int>(lines.size()) + 1, kColumns, 1, 0);
    static constexpr GridColumnTitle kTitles[kColumns] = {
        {"", "Bezeichnung", 20}, {"", "Variable", 10}, {"", "Ausdruck", 20}, {"", "Ergebnis", 5},
        {"", "Einheit", 5},      {"", "Export", 5},    {"", "Eingabe", 5}};
    SetColumnTitles(*this, kTitles, [](std::string_view text) {
        return TRAMO_Translate("Vomo Eingabe", "morv_i_Wemo", "FormulaGrid", text);
    });
    kinds_.assign(lines.size() + 1, kFormulaText);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const FormulaLine& line = lines[i];
        const int row = static_cast<int>(i) + 1;
        kinds_[static_cast<std::size_t>(row)] = line.kind;
        SetCellType(row, kVariable, GRIDCELL_TEXT);
        SetCellType(row, kExpression, GRIDCELL_TEXT);
        SetCellType(row, kResult, GRIDCELL_DOUBLE);
        SetCellType(row, kExport, GRIDCELL_CHECK);
        SetCellType(row, kInput, GRIDCELL_CHECK);
        SetCellText(row, kExpression, line.expression);
        SetCellDouble(row, kResult, ReadResult(line.resultText));
        for (int c : {kVariable, kExpression, kResult}) SetCellReadOnly(row, c, true);
        if (line.kind != kFormulaDisplay) {
            SetCellText(row, kVariable, line.name);
            if (const ValueEntry* e = FindByVariable(inputs, line.name)) {
                SetCellCheck(row, kInput, 1);
                SetCellText(row, kDesc, e->desc);
                SetCellText(row, kUnit, e->unit);
            }
            if (const ValueEntry* e = FindByVariable(exports, line.name)) {
                SetCellCheck(row, kExport, 1);
                SetCellText(row, kDesc, e->desc);
                SetCellText(row, kUnit, e->unit);
            }
        }
        UpdateEditable(row);
    }
    FitColumns();
}

void FormulaGrid::UpdateEditable(int row) {
    const bool display = kinds_[static_cast<std::size_t>(row)] == kFormulaDisplay;
    const bool marked = !display && (GetCellCheck(row, kExport) != 0 || GetCellCheck(row, kInput) != 0);
    SetCellReadOnly(row, kDesc, !marked);
    SetCellReadOnly(row, kUnit, !marked);
    SetCellReadOnly(row, kExport, display);
    // A display line names no variable, so it is no input value either: a tick there would be dropped.
    SetCellReadOnly(row, kInput, display);
}

void FormulaGrid::OnCellCheckChanged(int row, int /*col*/) {
    if (row >= 1 && row < static_cast<int>(kinds_.size())) UpdateEditable(row);
}

ValueEntry FormulaGrid::RowValue(int row) {
    ValueEntry v;
    v.desc = GetCellText(row, kDesc);
    v.varName = GetCellText(row, kVariable);
    v.val = GetCellDouble(row, kResult);
    v.unit = GetCellText(row, kUnit);
    return v;
}

void FormulaGrid::Collect(std::vector<ValueEntry>& exports, std::vector<ValueEntry>& inputs) {
    exports.clear();
    inputs.clear();
    for (int row = 1; row < static_cast<int>(kinds_.size()); ++row) {
        // A display line names no variable: nothing of it can be published.
        if (kinds_[static_cast<std::size_t>(row)] == kFormulaDisplay) continue;
        if (GetCellCheck(row, kExport) != 0) exports.push_back(RowValue(row));
        if (GetCellCheck(row, kInput) != 0) inputs.push_back(RowValue(row));
    }
}
