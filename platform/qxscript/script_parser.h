#pragma once
// Reads script text into a syntax tree. The language is the small
// Basic-like subset the calculation documents use: Function/Sub, Dim,
// If/ElseIf/Else, For/Next, Do/Loop (and While/Wend), Select Case, Exit,
// Call, Const, Option Explicit (accepted, not enforced). There is no object
// syntax ("Set", "New", member access): such text does not parse.
// Throws ScriptError with the position of the first fault.

#include <string>

#include "platform/qxscript/script_ast.h"

namespace qxscript {

Program ParseProgram(const std::string& source);
// One statement text: an expression, or statements when it is not one; an
// expression of the form name = value is an assignment.
Program ParseStatement(const std::string& source, bool& isExpression, Expr& expression);

}  // namespace qxscript
