#include <gtest/gtest.h>

#include <vector>

#include "model/kelf_data.h"
#include "model/kelf_liste.h"
#include "model/kollektiv_formel.h"

namespace {

struct ListeCase {
    const char* text;
    std::vector<int> expected;
};

TEST(ParseListe, Cases) {
    const ListeCase cases[] = {
        {"", {}},
        {"1,2,", {1, 2}},           // a trailing comma adds nothing
        {"1,,2", {1, 0, 2}},        // an empty part is 0
        {"abc", {0}},               // no digits: 0
        {" 7 ", {7}},               // blanks around a number
        {"3, 5 ,  8", {3, 5, 8}},   // blanks after commas and before them
        {"12a,4", {12, 4}},         // digits up to the first other character
        {"1-3", {1}},               // no ranges: the part is read like atoi
        {"-2,+5", {-2, 5}},         // a sign is read
        {"99999999999,2", {0, 2}},  // too large for an int: 0, never undefined
        {"1.5,2", {1, 2}},
    };
    for (const ListeCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(kelf::ParseListe(c.text), c.expected);
        EXPECT_EQ(CKelfData::ParseListe(c.text), c.expected);
    }
    EXPECT_TRUE(kelf::ListeEnthaelt("4, 9,12", 9));
    EXPECT_FALSE(kelf::ListeEnthaelt("4,19,12", 9));
}

struct FormelCase {
    const char* formel;
    int anzahl;
    std::vector<std::pair<int, double>> faktoren;  // load case -> factor
};

TEST(ParseKollektivFormel, Cases) {
    const FormelCase cases[] = {
        {"1,35*(1+2)+1,5*(3)", 3, {{1, 1.35}, {2, 1.35}, {3, 1.5}}},
        {"1.35*(1+2)+1.5*(3)", 3, {{1, 1.35}, {2, 1.35}, {3, 1.5}}},                // decimal point
        {" 1,35 * ( 1 + 2 ) + 1,5 * ( 3 ) ", 3, {{1, 1.35}, {2, 1.35}, {3, 1.5}}},  // spaces
        {"(1+2)", 0, {}},                          // no factor: group factor 0.0
        {"1,35*1", 0, {}},                         // no closing parenthesis
        {"1,0*(2)+0*(3)+1,0*(4)", 1, {{2, 1.0}}},  // stops at the zero factor
        {"1,0*(1)+0,5*(1)", 2, {{1, 0.5}}},        // twice: counted twice, later factor
        {"1,0*(0+2)", 0, {}},                      // a case 0 ends the group
        {"1,0*(2+0+3)", 1, {{2, 1.0}}},
        {"1,0*(100+101+250)", 3, {{100, 1.0}, {101, 1.0}, {250, 1.0}}},  // no upper limit
        {"1,0*(99999999999999999999+2)", 1, {{2, 1.0}}},                 // no such case: ignored
        {"1,5*(1+)", 1, {{1, 1.5}}},                                     // "+" without a token does nothing
        {"x*(1)", 0, {}},                                                // unreadable factor: 0.0, ends there
        {"", 0, {}},
        {"1,35*(1)-1,5*(2)", 2, {{1, 1.35}, {2, -1.5}}},   // a negative factor keeps its sign
        {"1,35*(1)+-1,5*(2)", 2, {{1, 1.35}, {2, -1.5}}},  // also after "+"
        {"-1,0*(2)", 1, {{2, -1.0}}},
        {"1,0*(-2+3)", 1, {{3, 1.0}}},  // "-2" names no load case
    };
    for (const FormelCase& c : cases) {
        SCOPED_TRACE(c.formel);
        const kelf::KollektivFaktoren f = CKelfData::ParseKollektivFormel(c.formel);
        EXPECT_EQ(f.Anzahl, c.anzahl);
        std::vector<std::pair<int, double>> got;
        for (int k = 0; k < 300; ++k) {
            if (f.Flag[k] != 0) {
                EXPECT_EQ(f.Flag[k], k + 1);
                got.emplace_back(k + 1, f.Faktor[k]);
            } else {
                EXPECT_EQ(f.Faktor[k], 0.0);
            }
        }
        ASSERT_EQ(got.size(), c.faktoren.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].first, c.faktoren[i].first);
            EXPECT_DOUBLE_EQ(got[i].second, c.faktoren[i].second);
        }
    }
}

TEST(ParseKollektivFormel, FormulasOfAnyLengthAndCaseCount) {
    // 150 load cases, one group each: far beyond 200 characters and 100 cases.
    std::string formel;
    for (int lc = 1; lc <= 150; ++lc) {
        if (!formel.empty()) formel += "+";
        formel += (lc % 2 ? "1,35*(" : "0,75*(") + std::to_string(lc) + ")";
    }
    ASSERT_GT(formel.size(), 1000u);
    const kelf::KollektivFaktoren f = kelf::ParseKollektivFormel(formel);
    EXPECT_EQ(f.Anzahl, 150);
    EXPECT_EQ(f.Faktor.size(), 150u);
    for (int lc = 1; lc <= 150; ++lc) {
        EXPECT_EQ(f.Faktor[static_cast<std::size_t>(lc - 1)], lc % 2 ? 1.35 : 0.75) << lc;
        EXPECT_EQ(f.Flag[static_cast<std::size_t>(lc - 1)], lc);
    }
    EXPECT_EQ(f.Faktor[150], 0.0);  // past the last case: 0, not out of bounds
}

}  // namespace
