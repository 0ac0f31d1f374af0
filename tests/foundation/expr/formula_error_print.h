#pragma once
// Readable test output for error records.
#include <ostream>

#include "foundation/expr/formula_error.h"

inline void PrintTo(const CFormulaError& error, std::ostream* os) {
    *os << "{" << error.code << ", \"" << error.text << "\"}";
}
