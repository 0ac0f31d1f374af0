#pragma once
// A formula of a variable definition kept as the engineer typed it, also when it does not evaluate.
//
// A refused formula must not turn into a number: CFormulaValue::SetText keeps only the leading number
// of such a text ("2*zz" would be 2), and a cell that falls back to its old value would stand for 0 in
// a new row. Held as an expression, the text stays what was typed (a decimal comma written as a point,
// as every stored expression is), the document keeps it with its text, and every check that asks
// whether the input evaluates (the dialog's OK, `kelf calc`) names the row until it is mended.

#include <string_view>

#include "foundation/expr/formula_value.h"

// An expression with the text, not evaluated, with no variable table; its number is 0 until it
// evaluates.
CFormulaValue FormelWieGetippt(std::string_view text);
