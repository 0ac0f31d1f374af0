#pragma once
// The built-in functions that expressions may call, by number of arguments.
//
// Names are case-sensitive. A function takes and returns doubles; it aborts
// the evaluation by throwing CFormulaAbort with a German message ("Fehler in
// sqrt"), which the variable table records with code 4. The trigonometric
// functions of the tables take and give radians; the parser converts their
// arguments (TakesAngle) and results (GivesAngle) from and to the angle unit of
// the evaluation (angle_unit.h). rad and grad convert between degrees and
// radians whatever that unit is.
//
//   1 argument:  abs acos asin atan acot arcosh arsinh artanh arcoth ceil floor
//                exp sin cos tan cot sinh cosh tanh coth log log10 sqrt int rand
//                percent rad grad
//   2 arguments: min max mod pow roll
//   3 arguments: if(c; a; b), ndate(day; month; year)

#include <functional>
#include <map>
#include <string>
#include <string_view>

using FormulaFunction1 = double (*)(double);
using FormulaFunction2 = double (*)(double, double);
using FormulaFunction3 = double (*)(double, double, double);

extern const std::map<std::string, FormulaFunction1, std::less<>> g_formulaFunctions1;
extern const std::map<std::string, FormulaFunction2, std::less<>> g_formulaFunctions2;
extern const std::map<std::string, FormulaFunction3, std::less<>> g_formulaFunctions3;

// sin, cos, tan, cot: the argument is an angle.
bool TakesAngle(std::string_view name);
// asin, acos, atan, acot: the result is an angle.
bool GivesAngle(std::string_view name);

// x truncated toward zero to a 32-bit integer. A value outside that range, or
// not a number, has no such integer: the evaluation aborts with
// "Fehler in <function>".
int TruncateToInt32(double x, const char* function);

// The day number of a calendar date (Gregorian calendar) for date arithmetic:
// the difference of two day numbers is the number of days between the dates.
double DayNumber(double day, double month, double year);
