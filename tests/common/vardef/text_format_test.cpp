/*
 * Runs FormatText over a table of formats, arguments and expected texts; each row stands alone,
 * and a failing one is named by its format.
 */
#include "common/vardef/text_format.h"

#include <gtest/gtest.h>

TEST(FormatText, FillsTheConversionsOfMessageFormatsInOrder) {
    struct Case {
        const char* format;
        std::initializer_list<TextArg> args;
        const char* expected;
    };
    // "%%" uses up no argument, so in the fourth row the 9 still reaches "%d". An unsupported
    // conversion such as "%n" stays in the text as written.
    const Case cases[] = {
        {"Datei '%s' (alter Wert %s=%.2lf %s).",
         {std::string("P1.qxx"), std::string("a"), 2.0 / 3.0, std::string("kN")},
         "Datei 'P1.qxx' (alter Wert a=0.67 kN)."},
        {"%s\\%s [%s] = %6.2lf",
         {std::string("P1"), std::string("A"), std::string("m"), 1.5},
         "P1\\A [m] =   1.50"},
        {"Version %.2lf QX-%s", {12.0, std::string("KELF")}, "Version 12.00 QX-KELF"},
        {"%ld%% von %d", {7L, 9L}, "7% von 9"},
        // A translated format may ask for more than the caller gives: nothing is read beyond the arguments.
        {"%s und %s und %n", {std::string("a")}, "a und  und %n"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatText(c.format, c.args), c.expected) << c.format;
}
