#pragma once
// One named variable of a variable table.
//
// The table keys it by its short name, the text of the full name after the
// last backslash ("Vortext\l" has the short name "l"). Units are free text
// shown in the pick list; the value carries that unit.

#include <string>

struct CFormulaVariable {
    std::string shortName;
    std::string fullName;
    std::string description;
    std::string unit;
    double value = 0.0;
};
