// Expressions evaluated through the variable table: values, precedence, the
// rewrite of typed input, and the error records with their German texts.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "foundation/expr/formula_error.h"
#include "foundation/expr/formula_operators.h"
#include "foundation/expr/formula_parser.h"
#include "foundation/expr/variable_table.h"
#include "tests/foundation/expr/formula_error_print.h"

namespace {

struct ValueCase {
    const char* expression;
    double expected;
};

class ExpressionTest : public ::testing::Test {
protected:
    double Eval(const std::string& expression) {
        double result = -12345.0;
        EXPECT_TRUE(table.Evaluate(expression, result))
            << expression << ": " << (table.GetErrors().empty() ? "" : table.GetErrors()[0].text);
        return result;
    }
    CVariableTable table;
};

TEST_F(ExpressionTest, ValuesFollowPrecedenceAndAssociativity) {
    const ValueCase cases[] = {
        {"1 + 2 * 3", 7},
        {"(1 + 2) * 3", 9},
        {"2 ^ 3 ^ 2", 64},  // "^" binds to the left: (2^3)^2
        {"-2^2", -4},       // the sign binds looser than "^"
        {"- 2 ^ 2", -4},
        {"-2*3", -6},
        {"2^-1", 0.5},
        {"2*3^2", 18},
        {"7 / 2", 3.5},
        {"10-2-3", 5},
        {"12/2/3", 2},
        {"2-(-3)", 5},
        {"--2", 2},
        {"1 < 2 && 3 > 4", 0},
        {"1 < 2 || 3 > 4", 1},
        {"1 || 0 && 0", 0},  // "&&" and "||" share one level, left to right
        {"!0", 1},
        {"!5", 0},
        {"!0+1", 2},
        {"1 == 1.0", 1},
        {"1 != 1", 0},
        {"2 <= 2", 1},
        {"3 >= 4", 0},
        {"3 > 2 > 1", 0},       // (3 > 2) > 1
        {"0.1+0.2 == 0.3", 0},  // exact comparison
        {"a = 3; a * 2", 6},
        {"a = 2; a *= 5", 10},
        {"a = 9; a /= 3; a + 1", 4},
        {"a = 1; a += 2; a -= 0,5; a", 2.5},
        {"1 + (b = 4) * b", 17},
        {"1; 2; 3", 3},
        {"pi*2", 6.283185307179586},
        {"e", 2.718281828459045},
        {".5+1", 1.5},
        {"2*.5", 1},
        {"2,5*2", 5},  // decimal comma
        {"1.", 1},
        {"1e-5", 1e-5},  // exponent notation is one number
        {"2,5E3", 2500},
        {"1.5e+2", 150},
        {"1e-5*2", 2e-5},
        {"3e2-1", 299},
        {"2 .GT. 1 .AND. 1 .LT. 2", 1},  // dotted operators, upper case
        {"2 .gt. 1 .and. 1 .lt. 2", 1},  // and lower case
        {"1 .EQ. 1 .OR. .FALSE.", 1},
        {"1 .NE. 1", 0},
        {"2 .GE. 3 .or. 2 .LE. 3", 1},
        {".TRUE. + .true.", 2},
        {"max(2; 3)", 3},
        {"min(2; 3)", 2},
        {"max(1;2)*max(3;4)", 8},
        {"if(0; 1; 2)", 2},
        {"if(-0.5; 1; 2)", 1},
        {"if(1; 2; sqrt(4)) + abs(-1)", 3},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(Eval(c.expression), c.expected) << c.expression;
}

TEST_F(ExpressionTest, VariablesAreSeenByTheirShortName) {
    table.SetVariable("Vortext\\l", "Spannweite", "m", 6.0);
    table.SetVariable("L", "", "", 2.0);
    EXPECT_DOUBLE_EQ(Eval("l/2+0,3"), 3.3);
    EXPECT_DOUBLE_EQ(Eval("L*l"), 12.0);
    // A variable named like a function does not hide the function.
    table.SetVariable("max", "", "", 7.0);
    EXPECT_DOUBLE_EQ(Eval("max(2; 3) + max"), 10.0);
    // An assignment changes the evaluation's copy only.
    EXPECT_DOUBLE_EQ(Eval("l = 1; l"), 1.0);
    EXPECT_DOUBLE_EQ(Eval("l"), 6.0);
}

struct ErrorCase {
    const char* expression;
    bool succeeds;
    std::vector<CFormulaError> errors;
};

TEST_F(ExpressionTest, ErrorsGiveTheirCodesAndTexts) {
    table.SetVariable("L", "", "", 1.0);
    const ErrorCase cases[] = {
        {"max(2)", false, {{512, "';' erwartet."}}},
        {"max(1;2", false, {{512, "')' erwartet."}}},
        {"(1", false, {{512, "')' erwartet."}}},
        {"foo(1)", false, {{16, "'foo' nicht implementiert."}}},
        {"max(2, 3)", false, {{512, "';' erwartet."}}},  // the comma became a point
        {"2 3", false, {{256, "Unerwartete Zeichen: 3"}}},
        {"2 )", false, {{256, "Unerwartete Zeichen: )"}}},
        {"1.2.3", false, {{4, "Fehlerhaftes Zahlenformat: '1.2.3'"}}},
        {"2e", false, {{4, "Fehlerhaftes Zahlenformat: '2e'"}}},
        {"1e999", false, {{4, "Fehlerhaftes Zahlenformat: '1e999'"}}},  // overflows a double
        {"1 / 0", false, {{64, "Division durch Null."}}},
        {"a = 1; a /= 0", false, {{32, "'a' nicht definiert"}, {64, "Division durch Null."}}},
        {"", false, {{128, "Unerwartetes Symbol: <end of expression>"}}},
        {"+3", false, {{128, "Unerwartetes Symbol: +"}}},
        {"1 +", false, {{128, "Unerwartetes Symbol: <end of expression>"}}},
        {"1 += 2", false, {{256, "Unerwartete Zeichen: += 2"}}},
        {"2 $ 3", false, {{8, "Unerlaubtes Zeichen ('$')"}}},
        {"a & b", false, {{8, "Unerlaubtes Zeichen ('&')"}}},
        {"3#", false, {{8, "Unerlaubtes Zeichen ('#')"}}},  // never read as "30."
        {"2\x01", false, {{8, "Unerlaubtes Zeichen (ASCII 1)"}}},
        {"2 \xC3\xA4", false, {{8, "Unerlaubtes Zeichen ('\xC3\xA4')"}}},  // ä, named whole
        {"2 \xFF", false, {{8, "Unerlaubtes Zeichen (ASCII 255)"}}},
        {"_x", false, {{8, "Unerlaubtes Zeichen ('_')"}}},
        {"1 .Gt. 0", false, {{256, "Unerwartete Zeichen: 0.Gt0. 0"}}},  // mixed case stays
        {"sqrt(-1)", false, {{4, "Fehler in sqrt"}}},
        {"mod(1; 0)", false, {{4, "Divide by zero in mod"}}},
        {"x + 1", true, {{32, "'x' nicht definiert"}}},
        {"l", true, {{32, "'l' nicht definiert"}}},  // names are case-sensitive
        {"sin", true, {{32, "'sin' nicht definiert"}}},
        {"x + y", true, {{32, "'x' nicht definiert"}, {32, "'y' nicht definiert"}}},
        // A function's own message follows the parser's: the reason the evaluation stopped is kept.
        {"x + sqrt(-1)", false, {{32, "'x' nicht definiert"}, {4, "Fehler in sqrt"}}},
    };
    for (const auto& c : cases) {
        double result = -1.0;
        EXPECT_EQ(table.Evaluate(c.expression, result), c.succeeds) << c.expression;
        if (!c.succeeds) {
            EXPECT_EQ(result, -1.0) << c.expression << ": a failed evaluation keeps the target";
        }
        EXPECT_EQ(table.GetErrors(), c.errors) << c.expression;
    }
}

TEST_F(ExpressionTest, UndefinedNamesCountAsZero) {
    double result = 0.0;
    ASSERT_TRUE(table.Evaluate("x + 1", result));
    EXPECT_EQ(result, 1.0);
    ASSERT_TRUE(table.Evaluate("sin * 2 + 3", result));
    EXPECT_EQ(result, 3.0);
}

TEST_F(ExpressionTest, EachEvaluationReplacesTheErrorList) {
    double result = 0.0;
    table.Evaluate("x", result);
    ASSERT_EQ(table.GetErrors().size(), 1u);
    table.Evaluate("1", result);
    EXPECT_TRUE(table.GetErrors().empty());
}

TEST_F(ExpressionTest, DeepNestingIsBounded) {
    const int ok = CFormulaParser::kMaxNesting / 2;
    EXPECT_DOUBLE_EQ(Eval(std::string(ok, '(') + "1" + std::string(ok, ')')), 1.0);

    const std::string tooDeep[] = {
        std::string(100000, '(') + "1" + std::string(100000, ')'),
        std::string(100000, '-') + "1",
        std::string(100000, '!') + "1",
        [] {
            std::string nested;
            for (int i = 0; i < 20000; ++i) nested += "abs(";
            return nested + "1" + std::string(20000, ')');
        }(),
    };
    for (const auto& expression : tooDeep) {
        double result = -1.0;
        EXPECT_FALSE(table.Evaluate(expression, result));
        EXPECT_EQ(result, -1.0);
        EXPECT_EQ(table.GetErrors(), (std::vector<CFormulaError>{{4, "Formel zu tief verschachtelt"}}));
    }
    // A message that came first (an undefined name) does not hide why the evaluation stopped.
    double result = -1.0;
    EXPECT_FALSE(table.Evaluate("unbekannt + " + tooDeep[0], result));
    const auto errors = table.GetErrors();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].code, 32);
    EXPECT_EQ(errors[1], (CFormulaError{4, "Formel zu tief verschachtelt"}));
}

TEST(FormulaParserTest, ReadsTextThatWasNotRewritten) {
    struct Case {
        const char* program;
        double expected;
    } cases[] = {
        {"-2^2", 4},  // unrewritten, "-2" is one signed number
        {"2-1", 1},   // after a number the sign is an operator
        {"1e-5", 1e-5}, {"x+=2", 3}, {"x-=2", -1},
    };
    for (const auto& c : cases) {
        CFormulaParser parser(c.program);
        parser.Symbols()["x"] = 1.0;
        EXPECT_DOUBLE_EQ(parser.Evaluate(), c.expected) << c.program;
    }
    CFormulaParser comma("max(2, 3)");
    EXPECT_ANY_THROW(comma.Evaluate());
    EXPECT_EQ(comma.Messages(), std::vector<std::string>{"Unerlaubtes Zeichen (',')"});
    EXPECT_EQ(comma.Codes(), std::vector<int>{8});
}

TEST(ConvertFormulaOperatorsTest, RewritesTypedInputForTheParser) {
    struct Case {
        const char* input;
        const char* expected;
    } cases[] = {
        {".5+x", "0.5 + x"},
        {"x*.5", "x*0.5"},
        {"a .GT. 1 .AND. b .lt. 2", "a > 1 && b < 2"},
        {".NE..EQ..GE..LE..OR..TRUE..FALSE.", "!===>=<=||10"},
        {"a .Gt. 1", "a 0.Gt0. 1"},
        {"2,5*2", "2.5*2"},
        {"1-2+3", "1 - 2 + 3"},
        {"1e-5", "1e-5"},
        {"2,5E+3-1", "2.5E+3 - 1"},
        {"x2e-1", "x2e - 1"},  // "x2e" is a name
        {"2e-x", "2e - x"},    // no digit after the sign: no exponent
        {"e-1", "e - 1"},
        {"3#", "3#"},
        {"a+=1-=2", "a +=1 -=2"},
    };
    for (const auto& c : cases) {
        std::string text = c.input;
        ConvertFormulaOperators(text);
        EXPECT_EQ(text, c.expected) << c.input;
    }
}

}  // namespace
