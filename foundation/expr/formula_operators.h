#pragma once
// The rewrite of a typed expression into the form the parser reads.
//
// In this order:
//  1. the dotted operators, in upper or in lower case (mixed case stays):
//     .LT. <   .LE. <=   .EQ. ==   .NE. !=   .GT. >   .GE. >=
//     .AND. &&   .OR. ||   .FALSE. 0   .TRUE. 1
//  2. every "," to "." (decimal comma);
//  3. blanks around every "+" and "-", so that the parser reads each of them as
//     an operator; only the sign of an exponent stays attached (1e-5, 2.5E+3),
//     so that a number in exponent notation is read as that number, and "+="
//     and "-=" stay whole;
//  4. "0" before a point that starts the text or follows a non-digit (.5 → 0.5).

#include <string>

void ConvertFormulaOperators(std::string& text);
