// The built-in functions: values against libm and the calendar, the angle
// unit of the table and the user's unit in the registry, and the random functions.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "foundation/expr/angle_unit.h"
#include "foundation/expr/formula_random.h"
#include "foundation/expr/variable_table.h"
#include "platform/registry/registry.h"
#include "tests/foundation/expr/formula_error_print.h"

namespace {

constexpr const char* kSuiteKey = "Software\\Vomo\\morv2005";

// Every test works on a registry of its own, also when run outside ctest.
class FunctionsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (std::getenv("KELF_CONFIG_HOME") == nullptr) {
            const auto home = std::filesystem::temp_directory_path() /
                              ("kelf_expr_functions_" + std::to_string(::getpid()));
            std::filesystem::create_directories(home);
            ::setenv("KELF_CONFIG_HOME", home.c_str(), 1);
        }
    }
    void SetUp() override { UseAngleUnit(nullptr); }
    void TearDown() override { UseAngleUnit(nullptr); }

    // The registry's value; nullptr removes it.
    static void UseAngleUnit(const char* text) {
        if (text == nullptr) {
            ASSERT_EQ(registry::DeleteValue(kSuiteKey, "angleUnit"), registry::Status::Ok);
        } else {
            ASSERT_EQ(registry::WriteText(kSuiteKey, "angleUnit", text), registry::Status::Ok);
        }
    }

    double Eval(const std::string& expression) {
        double result = std::nan("");
        EXPECT_TRUE(table.Evaluate(expression, result))
            << expression << ": " << (table.GetErrors().empty() ? "" : table.GetErrors()[0].text);
        return result;
    }

    void ExpectFails(const std::string& expression, const std::string& text) {
        double result = 0.0;
        EXPECT_FALSE(table.Evaluate(expression, result)) << expression;
        EXPECT_EQ(table.GetErrors(), (std::vector<CFormulaError>{{4, text}})) << expression;
    }

    CVariableTable table;
};

TEST_F(FunctionsTest, OneArgumentFunctionsInRadiansMatchLibm) {
    const double x = 0.3;
    const struct {
        const char* name;
        double expected;
    } cases[] = {
        {"abs", std::fabs(x)},
        {"acos", std::acos(x)},
        {"asin", std::asin(x)},
        {"atan", std::atan(x)},
        {"acot", 1.5707963267948966 - std::atan(x)},
        {"arsinh", std::asinh(x)},
        {"artanh", std::atanh(x)},
        {"ceil", 1.0},
        {"floor", 0.0},
        {"exp", std::exp(x)},
        {"sin", std::sin(x)},
        {"cos", std::cos(x)},
        {"tan", std::tan(x)},
        {"cot", 1.0 / std::tan(x)},
        {"sinh", std::sinh(x)},
        {"cosh", std::cosh(x)},
        {"tanh", std::tanh(x)},
        {"coth", 1.0 / std::tanh(x)},
        {"log", std::log(x)},
        {"log10", std::log10(x)},
        {"sqrt", std::sqrt(x)},
        {"int", 0.0},
        {"rad", x * M_PI / 180.0},
        {"grad", x * 180.0 / M_PI},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(Eval(std::string(c.name) + "(0.3)"), c.expected, 1e-15) << c.name;
    }
    // The inverse hyperbolic functions outside (-1, 1).
    EXPECT_NEAR(Eval("arcosh(2)"), std::acosh(2.0), 1e-15);
    EXPECT_NEAR(Eval("arcoth(2)"), 0.5 * std::log(3.0), 1e-15);
    EXPECT_DOUBLE_EQ(Eval("sin(1.5707963267948966)"), 1.0);
}

TEST_F(FunctionsTest, TrigonometricFunctionsTakeTheTablesAngleUnit) {
    table.SetAngleUnit(kAngleDegrees);
    EXPECT_NEAR(Eval("sin(90)"), 1.0, 1e-15);
    EXPECT_NEAR(Eval("cos(60)"), 0.5, 1e-15);
    EXPECT_NEAR(Eval("tan(45)"), 1.0, 1e-15);
    EXPECT_NEAR(Eval("cot(45)"), 1.0, 1e-15);
    EXPECT_NEAR(Eval("asin(1)"), 90.0, 1e-13);
    EXPECT_NEAR(Eval("acos(0)"), 90.0, 1e-13);
    EXPECT_NEAR(Eval("atan(1)"), 45.0, 1e-13);
    EXPECT_NEAR(Eval("acot(1)"), 45.0, 1e-13);

    table.SetAngleUnit(kAngleGon);  // a right angle is 100 gon
    EXPECT_NEAR(Eval("cos(200)"), -1.0, 1e-15);
    EXPECT_NEAR(Eval("sin(100)"), 1.0, 1e-15);
    EXPECT_NEAR(Eval("atan(1)"), 50.0, 1e-13);
    EXPECT_NEAR(Eval("asin(1)"), 100.0, 1e-13);

    table.SetAngleUnit(kAngleRadians);
    EXPECT_NEAR(Eval("atan(1)"), M_PI / 4, 1e-15);

    table.SetAngleUnit(7);  // unknown units act as radians
    EXPECT_NEAR(Eval("sin(1.5707963267948966)"), 1.0, 1e-15);

    // A table without a unit of its own takes its parent's; the root calculates in radians,
    // whatever the registry holds.
    UseAngleUnit("1");
    CVariableTable eltern, kind;
    kind.SetParent(&eltern);
    double r = 0.0;
    ASSERT_TRUE(kind.Evaluate("sin(90)", r));
    EXPECT_NEAR(r, std::sin(90.0), 1e-15);
    eltern.SetAngleUnit(kAngleDegrees);
    ASSERT_TRUE(kind.Evaluate("sin(90)", r));
    EXPECT_NEAR(r, 1.0, 1e-15);
}

// The user's setting as the registry holds it at each read: a table made before a change keeps the
// unit it was given.
TEST_F(FunctionsTest, TheUsersAngleUnitIsReadFromTheRegistry) {
    const struct {
        const char* text;
        int unit;
    } faelle[] = {{"1", kAngleDegrees}, {"2", kAngleGon},           {"0", kAngleRadians},    {"7", 7},
                  {"-1", -1},           {" 1 Grad", kAngleDegrees}, {nullptr, kAngleRadians}};
    for (const auto& f : faelle) {
        UseAngleUnit(f.text);
        EXPECT_EQ(ReadAngleUnit(), f.unit) << (f.text ? f.text : "(missing)");
    }
    UseAngleUnit("1");
    table.SetAngleUnit(ReadAngleUnit());
    UseAngleUnit("0");
    EXPECT_NEAR(Eval("sin(90)"), 1.0, 1e-15);
}

TEST_F(FunctionsTest, RadAndGradIgnoreTheAngleUnit) {
    for (const int unit : {kAngleRadians, kAngleDegrees, kAngleGon}) {
        table.SetAngleUnit(unit);
        EXPECT_DOUBLE_EQ(Eval("rad(180)"), 3.141592653589793) << unit;
        EXPECT_DOUBLE_EQ(Eval("grad(3.141592653589793)"), 180.0) << unit;
    }
}

TEST_F(FunctionsTest, ArithmeticFunctions) {
    const struct {
        const char* expression;
        double expected;
    } cases[] = {
        {"int(-2.7)", -2},
        {"int(2.7)", 2},
        {"int(2147483647.9)", 2147483647},
        {"int(-2147483648.5)", -2147483648.0},
        {"mod(7; 3)", 1},
        {"mod(-7; 3)", -1},
        {"mod(7.5; 2)", 1.5},
        {"pow(2; 10)", 1024},
        {"pow(4; 0.5)", 2},
        {"min(-1; -2)", -2},
        {"max(-1; -2)", -1},
        {"ceil(-0.5)", 0},
        {"floor(-0.5)", -1},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(Eval(c.expression), c.expected) << c.expression;
}

TEST_F(FunctionsTest, DomainErrorsAbortWithTheirMessage) {
    ExpectFails("acos(1.5)", "Fehler in acos");
    ExpectFails("asin(-1.01)", "Fehler in asin");
    ExpectFails("log(-1)", "Fehler in log");
    ExpectFails("log10(-0.1)", "Fehler in log10");
    ExpectFails("sqrt(-1)", "Fehler in sqrt");
    ExpectFails("mod(1; 0)", "Divide by zero in mod");
    // No 32-bit integer exists for these: no made-up number comes out.
    ExpectFails("int(1e10)", "Fehler in int");
    ExpectFails("int(-2147483649)", "Fehler in int");
    ExpectFails("rand(3e9)", "Fehler in rand");
    ExpectFails("roll(1; 1e12)", "Fehler in roll");
    // Results that are no finite number are refused: no infinity or NaN enters the model.
    ExpectFails("log(0)", "Das Ergebnis ist keine endliche Zahl.");
    ExpectFails("2^2000", "Das Ergebnis ist keine endliche Zahl.");
    ExpectFails("exp(1000) - exp(1000)", "Das Ergebnis ist keine endliche Zahl.");
    // Two thousand million dice would hold the evaluation for half a minute: refused.
    ExpectFails("roll(2e9; 6)", "Fehler in roll");
}

// ndate's difference must be the calendar's, leap days by the Gregorian rule.
TEST_F(FunctionsTest, DayNumbersFollowTheGregorianCalendar) {
    using namespace std::chrono;
    auto ndate = [this](int d, int m, int y) {
        return Eval("ndate(" + std::to_string(d) + "; " + std::to_string(m) + "; " + std::to_string(y) + ")");
    };
    EXPECT_EQ(ndate(1, 3, 2000) - ndate(28, 2, 2000), 2);  // 2000 is a leap year
    EXPECT_EQ(ndate(1, 1, 2001) - ndate(31, 12, 2000), 1);
    EXPECT_EQ(ndate(1, 3, 1900) - ndate(28, 2, 1900), 1);  // 1900 is not
    EXPECT_EQ(ndate(1, 3, 2100) - ndate(28, 2, 2100), 1);  // nor is 2100
    EXPECT_EQ(ndate(1, 3, 2400) - ndate(28, 2, 2400), 2);

    // Day numbers of this century are what they always were:
    // 1 + int(1999 * 365.25) + int(14 * 30.6) - 621049 = 1 + 730134 + 428 - 621049.
    EXPECT_EQ(ndate(1, 1, 2000), 109514);

    // Every first of a month 1583 … 2499 against the calendar.
    const sys_days reference = year{2000} / January / 1;
    for (int y = 1583; y < 2500; ++y) {
        for (unsigned m = 1; m <= 12; ++m) {
            const sys_days date = year{y} / month{m} / 1;
            const auto days = (date - reference).count();
            ASSERT_EQ(ndate(1, static_cast<int>(m), y) - 109514, days) << y << "-" << m;
        }
    }
}

TEST_F(FunctionsTest, DiceStayInTheirRange) {
    SeedFormulaRandom(4711);
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 2000; ++i) {
        const double roll = Eval("roll(3; 6)");
        ASSERT_GE(roll, 3);
        ASSERT_LE(roll, 18);
        sawLow = sawLow || roll == 3;
        sawHigh = sawHigh || roll == 18;
        const double r = Eval("rand(5)");
        ASSERT_GE(r, 0);
        ASSERT_LE(r, 4);
    }
    EXPECT_TRUE(sawLow && sawHigh);
    EXPECT_EQ(Eval("roll(2; 0)"), 2);  // a die without sides shows 1
    EXPECT_EQ(Eval("roll(0; 6)"), 0);
    EXPECT_EQ(Eval("roll(-3; 6)"), 0);
    EXPECT_EQ(Eval("rand(0)"), 0);
    EXPECT_EQ(Eval("rand(-4)"), 0);
    EXPECT_EQ(Eval("percent(0)"), 0);
    EXPECT_EQ(Eval("percent(100)"), 1);
    EXPECT_EQ(Eval("percent(250)"), 1);
}

// percent(p) is true with a chance of p in 100: of the hundred equally likely
// draws 0 … 99, exactly p give true.
TEST(PercentChanceTest, TrueForExactlyPOfAHundredDraws) {
    for (int p : {-1, 0, 1, 2, 50, 99, 100, 101}) {
        int hits = 0;
        for (int draw = 0; draw < 100; ++draw) hits += PercentChanceHit(p, draw) ? 1 : 0;
        EXPECT_EQ(hits, std::clamp(p, 0, 100)) << p;
    }
}

}  // namespace
