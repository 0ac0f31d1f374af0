#include "foundation/expr/typed_formula.h"

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/expr/formula_error.h"
#include "foundation/expr/formula_value.h"
#include "foundation/expr/number_text.h"
#include "foundation/expr/variable_table.h"

bool SetTypedFormula(CFormulaValue& value, std::string_view input) {
    if (IsNonFiniteNumberText(input)) return false;
    if (ReadTypedNumber(input)) {
        value.SetText(input);
        return true;
    }
    std::string copy(input);
    std::replace(copy.begin(), copy.end(), ',', '.');
    CVariableTable none;
    CVariableTable& table = value.GetVariableTable() != nullptr ? *value.GetVariableTable() : none;
    double result = 0.0;
    const bool evaluated = table.Evaluate(copy, result);
    // A leading number followed by what is no expression: SetText would drop the rest.
    if (!evaluated && ReadNumberPrefix(copy)) return false;
    const std::vector<CFormulaError>& errors = table.GetErrors();
    if (!evaluated && std::any_of(errors.begin(), errors.end(),
                                  [](const CFormulaError& e) { return e.code == formula_code::kBadNumber; }))
        return false;
    value.SetText(input);
    return true;
}
