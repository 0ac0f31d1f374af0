#pragma once
// One line of a calculation document's formula text: its RTF as cut from the
// document (edited by the evaluation, written back at the end), where it
// stood, what kind of line it is and what it computed. Positions are byte
// offsets into the document's RTF text; -1 when not set.

#include <string>
#include <vector>

#include "foundation/expr/formula_error.h"

enum FormulaLineKind {
    kFormulaText = 0,           // anything else
    kFormulaNumber = 1,         // a leading number and no "="
    kFormulaAssign = 2,         // name = expression, or name = number
    kFormulaDisplay = 3,        // expression = number
    kFormulaAssignDisplay = 4,  // name = expression = number
};

struct FormulaLine {
    virtual ~FormulaLine() = default;

    int kind = kFormulaText;
    std::string rtf;
    int start = -1;
    int end = -1;  // the line's terminator (not included)
    int resultPos = -1;
    int resultLen = -1;
    std::vector<int> fontSwitches;
    std::string plain;
    std::string name;
    std::string expression;
    std::string resultText;   // before evaluation the number right of the last "=", after it the result
    std::string bracketText;  // the last "[...]" as plain text: the variable's unit
    int decimals = 2;
    int arialFont = -1;
    int symbolFont = -1;
    CFormulaError error;
    int inSumRange = 0;
    // The left side held characters that are no part of a name (as in
    // "Länge", read as "nge"): the line is marked with a warning.
    std::string nameWarning;
};
