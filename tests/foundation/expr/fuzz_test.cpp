// Random input must never crash the engine, hang it or fail without a message.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "foundation/expr/formula_abort.h"
#include "foundation/expr/formula_parser.h"
#include "foundation/expr/formula_value.h"
#include "foundation/expr/variable_table.h"

namespace {

// Length 0 is a possible draw, so the empty text is covered too. The bytes run over 0 to 255,
// which includes embedded NULs and sequences that are not valid UTF-8. They are drawn as int
// because the standard does not allow a character type for uniform_int_distribution.
std::string RandomBytes(std::mt19937& rng) {
    std::uniform_int_distribution<int> length(0, 48), byte(0, 255);
    std::string text(length(rng), '\0');
    for (char& c : text) c = static_cast<char>(byte(rng));
    return text;
}

// Pieces of real expressions, so that the parser gets past its first token.
std::string RandomExpression(std::mt19937& rng) {
    // The pieces are joined without separators, so neighbours can fuse into new tokens: "1", "e"
    // and "-2^2" give "1e-2^2". A function piece opens a bracket that is closed only by chance.
    static const char* const pieces[] = {
        "0",        "1",    "2",        "9",    ".",     ",",          "e",      "E",      "+",     "-",
        "*",        "/",    "^",        "(",    ")",     "(",          ")",      "!",      ";",     "<",
        ">",        "=",    "==",       "<=",   "&&",    "||",         "&",      "|",      " ",     "a",
        "b",        "pi",   "x_1",      "sin(", "max(",  "if(",        "ndate(", "mod(",   "roll(", "sqrt(",
        "log(",     "int(", "percent(", "1e-5", "1e999", ".GT.",       ".and.",  ".TRUE.", "#",     "\t",
        "\xC3\xA4", "a=",   "a*=",      "a/=",  "-2^2",  "9999999999",
    };
    std::uniform_int_distribution<int> count(0, 24);
    // Both bounds of the distribution are inclusive, hence the minus one; without it pick could
    // read past the table.
    std::uniform_int_distribution<size_t> pick(0, std::size(pieces) - 1);
    std::string text;
    for (int n = count(rng); n > 0; --n) text += pieces[pick(rng)];
    return text;
}

// A failed ASSERT leaves just this function, so the caller has to wrap the call in
// ASSERT_NO_FATAL_FAILURE to stop there.
void Exercise(CVariableTable& table, const std::string& text) {
    double result = 0.0;
    const bool ok = table.Evaluate(text, result);
    if (!ok) {
        ASSERT_FALSE(table.GetErrors().empty()) << "failed without a message: " << text;
    }
    for (const auto& error : table.GetErrors()) ASSERT_FALSE(error.text.empty()) << text;

    CFormulaValue value;
    value.SetVariableTable(table);
    value.SetText(text);
    (void)value.GetValue();
    (void)value.GetText();

    // The parser alone, on text the rewrite has not touched, aborts only its own way.
    CFormulaParser parser(text);
    parser.Symbols()["a"] = 1.0;
    // An exception of any other type leaves the function and fails the test.
    try {
        (void)parser.Evaluate();
    } catch (const CFormulaAbort&) {
    }
}

TEST(FuzzTest, RandomBytesAndTokenSoupNeverCrash) {
    CVariableTable table;
    table.SetVariable("Vortext\\a", "", "m", 2.0);
    table.SetVariable("b", "", "", 0.0);
    // The fixed seed makes a failure repeatable with the same standard library; the distributions
    // may differ between libraries.
    std::mt19937 rng(20261214);
    for (int i = 0; i < 4000; ++i) {
        ASSERT_NO_FATAL_FAILURE(Exercise(table, RandomBytes(rng)));
        ASSERT_NO_FATAL_FAILURE(Exercise(table, RandomExpression(rng)));
    }
}

}  // namespace
