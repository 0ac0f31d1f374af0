#pragma once
// The abort of an evaluation: thrown by the parser and by the built-in
// functions, caught by CVariableTable::Evaluate, which turns it into error
// records and a FALSE result. The message is the abort's own text (English for
// parser aborts, German for the built-in functions).
//
// It leaves this library in one place only: dividing a formula value by zero
// (see CFormulaValue::operator/).

#include <stdexcept>
#include <string>

class CFormulaAbort : public std::runtime_error {
public:
    explicit CFormulaAbort(const std::string& message) : std::runtime_error(message) {}
};
