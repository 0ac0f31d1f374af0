#include "foundation/expr/formula_functions.h"

#include <cmath>
#include <string>

#include "foundation/expr/formula_abort.h"
#include "foundation/expr/formula_random.h"

namespace {

constexpr double kHalfPi = 1.5707963267948966;
constexpr double kDegreesToRadians = 0.017453292519943295;
constexpr double kRadiansToDegrees = 57.29577951308232;
constexpr int kMaxDice = 100000;

[[noreturn]] void Fail(const char* function) {
    throw CFormulaAbort(std::string("Fehler in ") + function);
}

// Floor division, so that the century rule also counts right below year 0.
long long FloorDiv(long long a, long long b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

double Acos(double x) {
    if (std::fabs(x) > 1.0) Fail("acos");
    return std::acos(x);
}
double Asin(double x) {
    if (std::fabs(x) > 1.0) Fail("asin");
    return std::asin(x);
}
double Log(double x) {
    if (x < 0.0) Fail("log");
    return std::log(x);
}
double Log10(double x) {
    if (x < 0.0) Fail("log10");
    return std::log10(x);
}
double Sqrt(double x) {
    if (x < 0.0) Fail("sqrt");
    return std::sqrt(x);
}

double Mod(double a, double b) {
    if (b == 0.0) throw CFormulaAbort("Divide by zero in mod");
    return std::fmod(a, b);
}

}  // namespace

int TruncateToInt32(double x, const char* function) {
    // Every double strictly between these bounds truncates into the int range.
    if (!(x > -2147483649.0 && x < 2147483648.0)) Fail(function);
    return static_cast<int>(x);
}

double DayNumber(double day, double month, double year) {
    double y = year;
    double m = month + 1.0;
    if (month <= 2.0) {
        y = year - 1.0;
        m = month + 13.0;
    }
    // int(y * 365.25) counts a leap day every fourth year (Julian rule). The
    // Gregorian calendar drops it in century years not divisible by 400 (1900,
    // 2100); the +15 keeps the numbers of 1 March 1900 to 28 February 2100 as
    // the Julian count gives them, so that stored day numbers of this century
    // stay valid.
    const long long wholeYears = TruncateToInt32(y, "ndate");
    const long long centuryCorrection = -FloorDiv(wholeYears, 100) + FloorDiv(wholeYears, 400) + 15;
    return day + TruncateToInt32(y * 365.25, "ndate") + TruncateToInt32(m * 30.6, "ndate") - 621049 +
           static_cast<double>(centuryCorrection);
}

const std::map<std::string, FormulaFunction1, std::less<>> g_formulaFunctions1 = {
    {"abs", [](double x) { return std::fabs(x); }},
    {"acos", Acos},
    {"asin", Asin},
    {"atan", [](double x) { return std::atan(x); }},
    {"acot", [](double x) { return kHalfPi - std::atan(x); }},
    {"arcosh", [](double x) { return std::log(x + std::sqrt(x * x - 1.0)); }},
    {"arsinh", [](double x) { return std::log(x + std::sqrt(x * x + 1.0)); }},
    {"artanh", [](double x) { return 0.5 * std::log((x + 1.0) / (1.0 - x)); }},
    {"arcoth", [](double x) { return 0.5 * std::log((x + 1.0) / (x - 1.0)); }},
    {"ceil", [](double x) { return std::ceil(x); }},
    {"floor", [](double x) { return std::floor(x); }},
    {"exp", [](double x) { return std::exp(x); }},
    {"sin", [](double x) { return std::sin(x); }},
    {"cos", [](double x) { return std::cos(x); }},
    {"tan", [](double x) { return std::tan(x); }},
    {"cot", [](double x) { return 1.0 / std::tan(x); }},
    {"sinh", [](double x) { return std::sinh(x); }},
    {"cosh", [](double x) { return std::cosh(x); }},
    {"tanh", [](double x) { return std::tanh(x); }},
    {"coth", [](double x) { return 1.0 / std::tanh(x); }},
    {"log", Log},
    {"log10", Log10},
    {"sqrt", Sqrt},
    {"int", [](double x) { return static_cast<double>(TruncateToInt32(x, "int")); }},
    {"rand", [](double x) { return static_cast<double>(RandomInt(TruncateToInt32(x, "rand"))); }},
    {"percent", [](double x) { return PercentChance(TruncateToInt32(x, "percent")) ? 1.0 : 0.0; }},
    {"rad", [](double x) { return x * kDegreesToRadians; }},
    {"grad", [](double x) { return x * kRadiansToDegrees; }},
};

const std::map<std::string, FormulaFunction2, std::less<>> g_formulaFunctions2 = {
    {"min", [](double a, double b) { return a > b ? b : a; }},
    {"max", [](double a, double b) { return a < b ? b : a; }},
    {"mod", Mod},
    {"pow", [](double a, double b) { return std::pow(a, b); }},
    {"roll",
     [](double a, double b) {
         // Every die is drawn one by one: the count is bounded so that a formula cannot hold
         // the evaluation for minutes.
         const int count = TruncateToInt32(a, "roll");
         if (count > kMaxDice) Fail("roll");
         return static_cast<double>(RollDice(count, TruncateToInt32(b, "roll")));
     }},
};

const std::map<std::string, FormulaFunction3, std::less<>> g_formulaFunctions3 = {
    {"if", [](double c, double a, double b) { return c != 0.0 ? a : b; }},
    {"ndate", DayNumber},
};

bool TakesAngle(std::string_view name) {
    return name == "sin" || name == "cos" || name == "tan" || name == "cot";
}

bool GivesAngle(std::string_view name) {
    return name == "asin" || name == "acos" || name == "atan" || name == "acot";
}
