#pragma once
// The evaluated display lines ("expression = result") of a document's
// formula text, as "expression=result".

#include <algorithm>
#include <string>
#include <vector>

#include "common/calcdoc/formula_engine.h"

inline std::vector<std::string> DisplayLines(const std::string& rtf) {
    std::vector<FormulaLine> lines;
    SplitFormulaLines(rtf, lines, kFormulaColor);
    std::vector<std::string> out;
    for (FormulaLine& line : lines) {
        if (ClassifyLine(line) != kFormulaDisplay) continue;
        std::string expression = line.expression;
        expression.erase(std::remove(expression.begin(), expression.end(), ' '), expression.end());
        out.push_back(expression + "=" + line.resultText);
    }
    return out;
}
