#pragma once
// A formula value set from what a user types into a field or a cell, where nothing typed may be lost.
//
// CFormulaValue::SetText keeps only the leading number of an input that starts with a number but does
// not evaluate ("2*(3" gives 2); typed input must not be cut so: "1O", "12.5.3" or "0x10" would become
// 1, 12.5 or 0 without a word. SetTypedFormula refuses such a text (false, the value unchanged), as
// well as a text written like a number that is not finite ("nan", "-inf", "1e999") and an expression
// whose value is not finite (2^2000). Any other text is taken as SetText takes it: a whole number
// (decimal comma allowed) as a plain number, an expression as an expression, also one whose names
// are not defined yet (it is evaluated when they are).

#include <string_view>

class CFormulaValue;

bool SetTypedFormula(CFormulaValue& value, std::string_view input);
