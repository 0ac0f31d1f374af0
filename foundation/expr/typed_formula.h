#pragma once
// A formula value set from what a user types into a field or a cell, where nothing typed may be lost.
//
// CFormulaValue::SetText keeps only the leading number of an input that starts with a number but does
// not evaluate ("2*(3" gives 2); typed input must not be cut so: "1O", "12.5.3" or "0x10" would become
// 1, 12.5 or 0 without a word. SetTypedFormula refuses such a text (false, the value unchanged), as
// well as a text written like a number that is not finite ("nan", "-inf", "1e999"), an expression
// whose value is not finite (2^2000) and an expression that does not evaluate: a character that is
// no part of a formula ("−5" with the minus sign U+2212, a fullwidth "２５"), a name the value's
// variable table does not hold ("lY/4" for "ly/4"), a text that is no expression. An expression
// that would stand for 0 until someone notices is no input. Only a value without a table (one that
// sees no variables yet) takes an expression whose names are the sole fault; it is evaluated when
// it is given its table. Any other text is taken as SetText takes it: a whole number (decimal comma
// allowed) as a plain number, an expression as an expression.
//
// `grund`, when given, receives why a text was refused (the evaluation's first message).

#include <string>
#include <string_view>

class CFormulaValue;

bool SetTypedFormula(CFormulaValue& value, std::string_view input, std::string* grund = nullptr);

// Why the value does not give a finite number against its own table (the evaluation's first
// message); empty when it does. A name the table does not hold is a fault, as is a value without a
// table whose expression names any variable.
std::string FormelFehler(const CFormulaValue& value);
