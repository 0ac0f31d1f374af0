// The formula parser and evaluator on any text, with a variable defined; and a formula value
// set from the same text as user input.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "foundation/expr/formula_value.h"
#include "foundation/expr/variable_table.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    CVariableTable table;
    table.SetVariable("l", "Spannweite", "m", 6.0);
    double result = 0.0;
    // A success is always a finite number.
    if (table.Evaluate(text, result) && !std::isfinite(result)) std::abort();
    CFormulaValue value;
    value.SetVariableTable(table);
    value.SetText(text);
    value.GetValue();
    value.GetText();
    return 0;
}
