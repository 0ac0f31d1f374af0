// Combination generator: catalogue values, worked combinations per code, bad
// input and protocols. Expected factors are worked by hand from the code tables.

#include "common/tesmo/tesmo.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "common/tesmo/tesmo_session.h"
#include "platform/os/folders.h"
#include "platform/rtfx/rtfx.h"

namespace {

// A session that closes itself.
struct Session {
    TESMO_SESSION id = TESMO_StartSession();
    explicit Session(const char* code) { EXPECT_EQ(TESMO_SetNorm(id, code), 1); }
    ~Session() { TESMO_CloseSession(id); }
    void Action(int einw, int kind, int category, bool favourableToo, std::initializer_list<int> cases) {
        for (int lc : cases) TESMO_SetLastfall(id, lc, einw);
        TESMO_DefEinw(id, einw, kind, category, favourableToo ? 1 : 0);
    }
    void OnlyCheck(int check) {
        for (int c = 0; c < 16; ++c) TESMO_EnableNachweis(id, c, c == check ? 1 : 0);
    }
    std::vector<std::string> Formulas(const char* type = nullptr) const {
        std::vector<std::string> out;
        for (int i = 0; i < TESMO_GetNumOfKombi(id); ++i)
            if (!type || TESMO_GetKombiTypStr(id, i) == type) out.push_back(TESMO_GetKombiStr(id, i));
        return out;
    }
};

TEST(TesmoCatalogue, PsiAndGammaFromTheCodeTables) {
    struct Case {
        const char* code;
        int group, category;
        double psi0, psi1, psi2;
    };
    // EN 1990 Table A1.1; DIN 1055-100 Table A.2; DIN EN 1990/NA Table NA.A.1.1; SIA 260 Table 2.
    const Case cases[] = {
        {"EC", 1, 0, 0.7, 0.5, 0.3},            // category A
        {"EC", 1, 4, 1.0, 0.9, 0.8},            // category E
        {"EC", 1, 7, 0.0, 0.0, 0.0},            // category H, roofs
        {"EC", 1, 8, 0.5, 0.2, 0.0},            // snow, H <= 1000 m
        {"EC", 1, 11, 0.6, 0.2, 0.0},           // wind
        {"EC", 1, 12, 0.6, 0.5, 0.0},           // temperature
        {"DIN 1055-100", 1, 7, 0.6, 0.5, 0.0},  // wind: psi1 0.5 in DIN 1055-100
        {"DIN 1055-100", 2, 8, 0.7, 0.5, 0.2},  // snow above NN + 1000 m, alternative group
        {"EC_NAD", 1, 7, 0.6, 0.2, 0.0},        // wind: psi1 0.2 in the German annex
        {"EC_NAD", 1, 11, 0.8, 0.7, 0.5},       // other actions
        {"SIA 260:2003", 1, 2, 1.0, 0.9, 0.8}, {"SIA 260:2003", 1, 7, 0.6, 0.5, 0.0},  // wind
        {"SIA 260:2003", 1, 9, 0.7, 0.7, 0.7},                                         // earth pressure
    };
    for (const Case& c : cases) {
        Session s(c.code);
        double psi[3];
        ASSERT_EQ(TESMO_GetPsi(s.id, c.group, c.category, psi), 1) << c.code << " " << c.category;
        EXPECT_DOUBLE_EQ(psi[0], c.psi0) << c.code << " " << c.category;
        EXPECT_DOUBLE_EQ(psi[1], c.psi1) << c.code << " " << c.category;
        EXPECT_DOUBLE_EQ(psi[2], c.psi2) << c.code << " " << c.category;
    }

    Session sia("SIA 260:2003");
    double psi[3];
    TESMO_SetVariable(sia.id, "h", 800.0);
    TESMO_GetPsi(sia.id, 1, 6, psi);
    EXPECT_DOUBLE_EQ(psi[2], 0.0);
    TESMO_SetVariable(sia.id, "h", 1500.0);
    TESMO_GetPsi(sia.id, 1, 6, psi);
    EXPECT_DOUBLE_EQ(psi[1], 0.5);
    EXPECT_DOUBLE_EQ(psi[2], 0.2);

    Session ec("EC");
    TESMO_SetVariable(ec.id, "psi2_kran", 0.6);
    TESMO_GetPsi(ec.id, 1, 13, psi);  // crane loads, EN 1991-3 Table A.2
    EXPECT_DOUBLE_EQ(psi[0], 1.0);
    EXPECT_DOUBLE_EQ(psi[2], 0.6);

    // Partial factors {favourable, unfavourable}: EN 1990 Table A1.2(B), SIA 260 Table 1.
    double g[2];
    ASSERT_EQ(TESMO_GetGamma(ec.id, 0, 0, g), 1);
    EXPECT_DOUBLE_EQ(g[0], 1.0);
    EXPECT_DOUBLE_EQ(g[1], 1.35);
    TESMO_GetGamma(ec.id, 1, 0, g);
    EXPECT_DOUBLE_EQ(g[0], 0.0);
    EXPECT_DOUBLE_EQ(g[1], 1.5);
    TESMO_GetGamma(ec.id, 0, 6, g);  // EQU, Table A1.2(A)
    EXPECT_DOUBLE_EQ(g[0], 0.9);
    EXPECT_DOUBLE_EQ(g[1], 1.1);
    TESMO_GetGamma(sia.id, 0, 0, g);
    EXPECT_DOUBLE_EQ(g[0], 0.8);
    EXPECT_DOUBLE_EQ(g[1], 1.35);
    TESMO_SetVariable(ec.id, "GInfFactor", 10.0 / 9.0);  // 1.35 * 10/9 = 1.5
    TESMO_GetGamma(ec.id, 0, 0, g);
    EXPECT_NEAR(g[1], 1.5, 1e-12);
    EXPECT_EQ(TESMO_GetGamma(ec.id, 2, 0, g), 0);  // kind 2 has no factors of its own
}

TEST(TesmoCatalogue, GroupsAndCategoriesKeepTheirNumbering) {
    Session din("DIN 1055-100");
    ASSERT_EQ(TESMO_GetNumOfLastGruppen(din.id), 5);
    const int kinds[] = {0, 1, 2, 3, 4};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(TESMO_GetLastGruppeType(din.id, i), kinds[i]);
    ASSERT_EQ(TESMO_SetLastGruppe(din.id, TESMO_GetLastGruppe(din.id, 1)), 1);
    EXPECT_EQ(TESMO_GetNumOfLastKat(din.id), 12);
    EXPECT_EQ(TESMO_GetLastKat(din.id, 6), "Schnee- und Eislasten, Orte bis NN + 1000 m");
    Session ec("EC");
    TESMO_SetLastGruppe(ec.id, TESMO_GetLastGruppe(ec.id, 1));
    EXPECT_EQ(TESMO_GetNumOfLastKat(ec.id), 17);
    EXPECT_EQ(TESMO_GetLastKat(ec.id, 11), "Windlasten");
    EXPECT_EQ(TESMO_SetLastGruppe(ec.id, "keine"), 0);
    EXPECT_EQ(TESMO_GetNumOfLastKat(ec.id), 0);
}

// Joins each permanent part with each variable part, variable parts outermost:
// the generator's order (permanent variants innermost).
std::vector<std::string> Join(const std::vector<std::string>& variable,
                              const std::vector<std::string>& permanent) {
    std::vector<std::string> out;
    for (const std::string& q : variable)
        for (const std::string& g : permanent) out.push_back(g + q);
    return out;
}

// EN 1990 Eq. (6.10), recommended values (Tables A1.1, A1.2(B)): G (load case 1),
// favourable or unfavourable as a whole; imposed load of category A (2): psi0 0.7;
// snow, H <= 1000 m (3): psi0 0.5.
//   gammaG,sup = 1.35, gammaG,inf = 1.00, gammaQ = 1.50
//   leading Q: 1.50;  accompanying: A 1.5*0.7 = 1.05, S 1.5*0.5 = 0.75
// Each variable action leading, accompanying or absent, at most one leading:
//   no variable action               G                  1
//   A leading, S accompanying/absent G + 1.50 A (+0.75 S) 2
//   S leading, A accompanying/absent G + 1.50 S (+1.05 A) 2
// = 5 variable parts, each with G at 1.35 and at 1.00: 10 combinations.
TEST(TesmoCombinations, En1990Eq610TenCombinations) {
    Session s("EC");
    s.Action(1, 0, 0, true, {1});
    s.Action(2, 1, 0, false, {2});
    s.Action(3, 1, 8, false, {3});
    s.OnlyCheck(0);
    ASSERT_EQ(TESMO_Calc(s.id), 1) << TESMO_GetLastError(s.id);
    const std::vector<std::string> expected = {
        "1,35*(1)",                    // G alone, unfavourable
        "1,00*(1)",                    // G alone, favourable
        "1,35*(1)+1,50*(2)+0,75*(3)",  // A leading, S accompanying
        "1,00*(1)+1,50*(2)+0,75*(3)",  //
        "1,35*(1)+1,50*(2)",           // A leading, S absent
        "1,00*(1)+1,50*(2)",           //
        "1,35*(1)+1,05*(2)+1,50*(3)",  // S leading, A accompanying
        "1,00*(1)+1,05*(2)+1,50*(3)",  //
        "1,35*(1)+1,50*(3)",           // S leading, A absent
        "1,00*(1)+1,50*(3)",           //
    };
    EXPECT_EQ(s.Formulas(), expected);
    for (int i = 0; i < TESMO_GetNumOfKombi(s.id); ++i) EXPECT_EQ(TESMO_GetKombiTypStr(s.id, i), "Ed");
}

// DIN 1055-100, 9.4 (Table A.3: gammaG 1.35 / 1.00, gammaQ 1.50) and 10.4, psi after
// Table A.2: G1 (1) favourable too, G2 (2) always unfavourable; imposed load category
// A/B (3): psi0 0.7, psi2 0.3; wind (4): psi0 0.6, psi2 0; snow up to 1000 m (5):
// psi0 0.5, psi2 0.
//   Ed accompanying: A 1.5*0.7 = 1.05, W 1.5*0.6 = 0.90, S 1.5*0.5 = 0.75
//   1 (G alone) + 3 leading actions * 2^2 choices of the other two = 13 variable parts,
//   times 2 (G1 at 1.35 or 1.00) = 26.
//   Quasi-permanent (10.4): G + psi2 Q: only A adds (0.30): G + 0.30 A, G.
TEST(TesmoCombinations, Din1055TwoPermanentThreeVariable) {
    Session s("DIN 1055-100");
    s.Action(1, 0, 0, true, {1});
    s.Action(2, 0, 0, false, {2});
    s.Action(3, 1, 0, false, {3});
    s.Action(4, 1, 7, false, {4});
    s.Action(5, 1, 6, false, {5});
    for (int c = 0; c < 16; ++c) TESMO_EnableNachweis(s.id, c, c == 0 || c == 2);
    ASSERT_EQ(TESMO_Calc(s.id), 1) << TESMO_GetLastError(s.id);
    const std::vector<std::string> variable = {
        "",  // G alone
        "+1,50*(3)+0,90*(4)+0,75*(5)",
        "+1,50*(3)+0,90*(4)",
        "+1,50*(3)+0,75*(5)",
        "+1,50*(3)",  // A leads
        "+1,05*(3)+1,50*(4)+0,75*(5)",
        "+1,05*(3)+1,50*(4)",
        "+1,50*(4)+0,75*(5)",
        "+1,50*(4)",  // W leads
        "+1,05*(3)+0,90*(4)+1,50*(5)",
        "+1,05*(3)+1,50*(5)",
        "+0,90*(4)+1,50*(5)",
        "+1,50*(5)",  // S leads
    };
    const std::vector<std::string> ed = Join(variable, {"1,35*(1)+1,35*(2)", "1,00*(1)+1,35*(2)"});
    ASSERT_EQ(ed.size(), 26u);
    EXPECT_EQ(s.Formulas("Ed"), ed);
    EXPECT_EQ(s.Formulas("Ed,perm"),
              (std::vector<std::string>{"1,00*(1)+1,00*(2)+0,30*(3)", "1,00*(1)+1,00*(2)"}));
    EXPECT_EQ(TESMO_GetNumOfKombi(s.id), 28);
}

// SIA 260 Eq. (16): accompanying actions with psi0 only (no gammaQ); Table 1, Typ 2:
// gammaG,sup 1.35, gammaG,inf 0.80, gammaQ 1.50. Table 2: G1 (1) favourable too, G2 (2)
// unfavourable; imposed load category A/B (3): psi0 0.7, psi1 0.5, psi2 0.3; snow at
// h = 500 m (4): psi0 0.6, psi1 0.2, psi2 0; wind (5): psi0 0.6, psi1 0.5, psi2 0.
//   Ed: 13 variable parts * 2 permanent variants = 26.
//   Frequent (psi1 leading, psi2 accompanying; only A has psi2 > 0):
//     G; G + 0.5 A; G + 0.2 S + 0.3 A; G + 0.2 S; G + 0.5 W + 0.3 A; G + 0.5 W   = 6.
TEST(TesmoCombinations, Sia260TwoPermanentThreeVariable) {
    Session s("SIA 260:2003");
    TESMO_SetVariable(s.id, "h", 500.0);
    s.Action(1, 0, 0, true, {1});
    s.Action(2, 0, 0, false, {2});
    s.Action(3, 1, 0, false, {3});
    s.Action(4, 1, 6, false, {4});
    s.Action(5, 1, 7, false, {5});
    for (int c = 0; c < 16; ++c) TESMO_EnableNachweis(s.id, c, c == 0 || c == 3);
    ASSERT_EQ(TESMO_Calc(s.id), 1) << TESMO_GetLastError(s.id);
    const std::vector<std::string> variable = {
        "",  // G alone
        "+1,50*(3)+0,60*(4)+0,60*(5)",
        "+1,50*(3)+0,60*(4)",
        "+1,50*(3)+0,60*(5)",
        "+1,50*(3)",  // A leads
        "+0,70*(3)+1,50*(4)+0,60*(5)",
        "+0,70*(3)+1,50*(4)",
        "+1,50*(4)+0,60*(5)",
        "+1,50*(4)",  // S leads
        "+0,70*(3)+0,60*(4)+1,50*(5)",
        "+0,70*(3)+1,50*(5)",
        "+0,60*(4)+1,50*(5)",
        "+1,50*(5)",  // W leads
    };
    EXPECT_EQ(s.Formulas("Ed"), Join(variable, {"1,35*(1)+1,35*(2)", "0,80*(1)+1,35*(2)"}));
    EXPECT_EQ(
        s.Formulas("Ed,frequ"),
        (std::vector<std::string>{"1,00*(1)+1,00*(2)", "1,00*(1)+1,00*(2)+0,50*(3)",
                                  "1,00*(1)+1,00*(2)+0,30*(3)+0,20*(4)", "1,00*(1)+1,00*(2)+0,20*(4)",
                                  "1,00*(1)+1,00*(2)+0,30*(3)+0,50*(5)", "1,00*(1)+1,00*(2)+0,50*(5)"}));
}

// The same input gives the same combinations in the same order, in one session
// and in another.
TEST(TesmoCombinations, OrderIsStable) {
    auto run = [](Session& s) {
        s.Action(1, 0, 0, true, {1});
        s.Action(2, 2, 0, false, {2, 3});
        s.Action(3, 1, 8, false, {4});
        s.Action(4, 1, 11, false, {5});
        s.Action(5, 3, 0, false, {6});
        TESMO_SetAlternativGruppe(s.id, 3, 1);
        TESMO_SetAlternativGruppe(s.id, 4, 1);
        for (int c = 0; c < 16; ++c) TESMO_EnableNachweis(s.id, c, 1);
        EXPECT_EQ(TESMO_Calc(s.id), 1);
        std::vector<std::string> all;
        for (int i = 0; i < TESMO_GetNumOfKombi(s.id); ++i)
            all.push_back(TESMO_GetKombiTypStr(s.id, i) + "|" + TESMO_GetKombiStr(s.id, i));
        return all;
    };
    Session a("EC_NAD"), b("EC_NAD");
    const auto first = run(a);
    EXPECT_EQ(TESMO_Calc(a.id), 1);
    std::vector<std::string> again;
    for (int i = 0; i < TESMO_GetNumOfKombi(a.id); ++i)
        again.push_back(TESMO_GetKombiTypStr(a.id, i) + "|" + TESMO_GetKombiStr(a.id, i));
    EXPECT_EQ(again, first);
    EXPECT_EQ(run(b), first);
    EXPECT_GT(first.size(), 20u);
}

// Accidental situation, EN 1990 Eq. (6.11b): one accidental load case at a time,
// leading psi1,1 (category A 0.5, wind 0.2 after DIN EN 1990/NA), accompanying
// psi2 (category A 0.3, wind 0): per event G + Ad alone, A leading, W leading with
// A accompanying or absent.
TEST(TesmoCombinations, AccidentalOneEventAtATime) {
    Session s("EC_NAD");
    s.Action(1, 0, 0, true, {1});
    s.Action(2, 1, 0, false, {2});
    s.Action(3, 1, 7, false, {3});
    s.Action(4, 3, 0, false, {4, 5});
    s.OnlyCheck(1);
    ASSERT_EQ(TESMO_Calc(s.id), 1);
    std::vector<std::string> expected;
    for (const char* ad : {"+1,00*(4)", "+1,00*(5)"})
        for (const char* q :
             {"1,00*(1)", "1,00*(1)+0,50*(2)", "1,00*(1)+0,30*(2)+0,20*(3)", "1,00*(1)+0,20*(3)"})
            expected.push_back(std::string(q) + ad);
    EXPECT_EQ(s.Formulas("Ed,A"), expected);
}

TEST(TesmoCombinations, AlternativesNeverActTogether) {
    Session s("EC");
    s.Action(1, 0, 0, false, {1});
    s.Action(2, 1, 0, false, {2});
    s.Action(3, 1, 8, false, {3});
    s.Action(4, 1, 11, false, {4});
    s.Action(5, 2, 11, false, {5, 6});  // its two load cases exclude each other
    TESMO_SetAlternativGruppe(s.id, 3, 1);
    TESMO_SetAlternativGruppe(s.id, 4, 1);
    for (int c = 0; c < 16; ++c) TESMO_EnableNachweis(s.id, c, 1);
    ASSERT_EQ(TESMO_Calc(s.id), 1);
    ASSERT_GT(TESMO_GetNumOfKombi(s.id), 0);
    bool sawThree = false, sawFour = false;
    for (const std::string& f : s.Formulas()) {
        const auto factors = tesmo::ParseFormula(f);
        ASSERT_TRUE(factors) << f;
        EXPECT_FALSE(factors->count(3) && factors->count(4)) << f;
        EXPECT_FALSE(factors->count(5) && factors->count(6)) << f;
        sawThree = sawThree || factors->count(3);
        sawFour = sawFour || factors->count(4);
    }
    EXPECT_TRUE(sawThree && sawFour);
    // No combination of one type occurs twice.
    std::set<std::string> seen;
    for (int i = 0; i < TESMO_GetNumOfKombi(s.id); ++i)
        EXPECT_TRUE(seen.insert(TESMO_GetKombiTypStr(s.id, i) + "|" + TESMO_GetKombiStr(s.id, i)).second);
}

TEST(TesmoCombinations, DuplicatesAreFormedOnce) {
    // Roofs (category H, psi = 0) contribute nothing as accompanying actions, so
    // the quasi-permanent combination is G alone, once.
    Session s("EC");
    s.Action(1, 0, 0, false, {1});
    s.Action(2, 2, 7, false, {2, 3});
    s.OnlyCheck(2);
    ASSERT_EQ(TESMO_Calc(s.id), 1);
    EXPECT_EQ(s.Formulas(), std::vector<std::string>{"1,00*(1)"});
}

TEST(TesmoCombinations, WithoutFactorsEveryLoadCaseCountsOnce) {
    Session s("EC");
    s.Action(1, 0, 0, true, {1});
    s.Action(2, 1, 7, false, {2});  // roofs: psi2 = 0, still present without factors
    s.OnlyCheck(2);
    TESMO_SetNoGammaPsi(s.id, 1);
    ASSERT_EQ(TESMO_Calc(s.id), 1);
    EXPECT_EQ(s.Formulas(), (std::vector<std::string>{"1,00*(1)+1,00*(2)", "1,00*(1)"}));
}

TEST(TesmoBadInput, TooManyCombinationsAreRefused) {
    // Fourteen permanent actions, each favourable or unfavourable: 2^14 > 10000.
    Session s("EC");
    for (int i = 1; i <= 14; ++i) s.Action(i, 0, 0, true, {i});
    s.OnlyCheck(0);
    EXPECT_EQ(TESMO_Calc(s.id), 0);
    EXPECT_EQ(TESMO_GetNumOfKombi(s.id), 0);
    EXPECT_NE(TESMO_GetLastError(s.id).find("mehr als 10000"), std::string::npos);
    // Thirteen give 2^13 = 8192 combinations.
    TESMO_ClearLFEW(s.id);
    for (int i = 1; i <= 13; ++i) s.Action(i, 0, 0, true, {i});
    EXPECT_EQ(TESMO_Calc(s.id), 1);
    EXPECT_EQ(TESMO_GetNumOfKombi(s.id), 8192);

    // Twenty independent variable actions would give 1 + 20 * 2^19 combinations:
    // refused, and quickly (the walk stops at the limit).
    TESMO_ClearLFEW(s.id);
    s.Action(1, 0, 0, false, {1});
    for (int i = 2; i <= 21; ++i) s.Action(i, 1, 0, false, {i});
    EXPECT_EQ(TESMO_Calc(s.id), 0);
    EXPECT_EQ(TESMO_GetNumOfKombi(s.id), 0);
}

TEST(TesmoBadInput, FailuresLeaveNoCombinations) {
    Session s("EC");
    s.Action(1, 0, 0, false, {1});
    s.OnlyCheck(0);
    ASSERT_EQ(TESMO_Calc(s.id), 1);
    ASSERT_EQ(TESMO_GetNumOfKombi(s.id), 1);

    TESMO_DefEinw(s.id, 2, 1, 0, 0);  // an action without load cases
    EXPECT_EQ(TESMO_Calc(s.id), 0);
    EXPECT_EQ(TESMO_GetNumOfKombi(s.id), 0);
    EXPECT_NE(TESMO_GetLastError(s.id).find("Einwirkung 2"), std::string::npos);

    TESMO_SetLastfall(s.id, 2, 2);
    TESMO_DefEinw(s.id, 2, 1, 40, 0);  // no category 40
    EXPECT_EQ(TESMO_Calc(s.id), 0);
    EXPECT_EQ(TESMO_GetNumOfKombi(s.id), 0);

    EXPECT_EQ(TESMO_SetNorm(s.id, "DIN 4711"), 0);
    EXPECT_NE(TESMO_GetLastError(s.id).find("DIN 4711"), std::string::npos);
    EXPECT_EQ(TESMO_Calc(s.id), 0);
    EXPECT_EQ(TESMO_GetNumOfKombi(s.id), 0);
    EXPECT_EQ(TESMO_GetNumOfLastGruppen(s.id), 0);

    EXPECT_EQ(TESMO_GetNumOfKombi(0), 0);  // unknown session
    EXPECT_EQ(TESMO_Calc(12345678), 0);
}

TEST(TesmoFormula, UserRulesMustParse) {
    Session s("EC");
    ASSERT_EQ(TESMO_SetNumOfKombi(s.id, 1), 1);
    for (const char* good : {"1,35*(1)+1,5*(3)", "1.35*(1+2) + 1.50*(3)"})
        EXPECT_EQ(TESMO_SetKombiStr(s.id, 0, good), 1) << good;
    for (const char* bad :
         {"", "1,35*(1", "1,35*1", "abc", "0*(1)", "1,35*(1)+0*(2)", "-0*(1)", "1*(0)", "1*(1)+", "1*(1)-"})
        EXPECT_EQ(TESMO_SetKombiStr(s.id, 0, bad), 0) << bad;
    EXPECT_EQ(TESMO_GetKombiStr(s.id, 0), "1.35*(1+2) + 1.50*(3)");
    // A negative factor is read with its sign, after "+" or in its place.
    for (const char* negative : {"1,35*(1)-0,5*(2)", "1,35*(1)+-0,5*(2)", "-0,5*(2)+1,35*(1)"}) {
        const auto f = tesmo::ParseFormula(negative);
        ASSERT_TRUE(f) << negative;
        EXPECT_EQ(*f, (tesmo::Factors{{1, 1.35}, {2, -0.5}})) << negative;
    }
    EXPECT_EQ(tesmo::FormatFactor(1.5 * 0.7), "1,05");
    EXPECT_EQ(tesmo::FormatFactor(0.85 * 1.35), "1,1475");
    EXPECT_EQ(tesmo::FormatFactor(1.0), "1,00");
}

std::string ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

TEST(TesmoProtocol, WritesFactorTableAndRules) {
    os::PrivateTempFolder dir("tesmo_test");
    ASSERT_TRUE(dir.valid());
    Session s("EC");
    s.Action(1, 0, 0, false, {1});
    s.Action(2, 1, 0, false, {2});
    s.OnlyCheck(0);
    ASSERT_EQ(TESMO_Calc(s.id), 1);
    const auto gammaPsi = dir.path() / "g.rtf";
    const auto rules = dir.path() / "r.rtf";
    ASSERT_EQ(TESMO_Protokoll(s.id, 1, 0, gammaPsi.string()), 1) << TESMO_GetLastError(s.id);
    ASSERT_EQ(TESMO_Protokoll(s.id, 0, 1, rules.string()), 1) << TESMO_GetLastError(s.id);
    const std::string g = ReadFile(gammaPsi), r = ReadFile(rules);
    EXPECT_EQ(g.rfind("{\\rtf", 0), 0u);
    EXPECT_NE(g.find("Windlasten"), std::string::npos);
    EXPECT_NE(g.find("1.35"), std::string::npos);
    EXPECT_NE(r.find("6.10"), std::string::npos);
    EXPECT_NE(r.find("1,35*(1)+1,50*(2)"), std::string::npos);

    // A document of another writer is open meanwhile: the protocol is written all the same, the
    // same bytes as alone, and the other document is unharmed.
    const auto other = dir.path() / "other.rtf";
    rtfx::Writer andere;
    ASSERT_EQ(andere.BeginDocument(other.string(), 1, rtfx::HeaderBlock({"nologo"})), RtfxStatus::Ok);
    andere.WriteParagraph(0, "andere");
    ASSERT_EQ(TESMO_Protokoll(s.id, 1, 0, (dir.path() / "daneben.rtf").string()), 1)
        << TESMO_GetLastError(s.id);
    EXPECT_EQ(ReadFile(dir.path() / "daneben.rtf"), g);
    EXPECT_EQ(andere.EndDocument(), RtfxStatus::Ok);
    EXPECT_NE(ReadFile(other).find("andere"), std::string::npos);

    Session none("EC");
    TESMO_SetNorm(none.id, "unbekannt");
    EXPECT_EQ(TESMO_Protokoll(none.id, 1, 0, (dir.path() / "x.rtf").string()), 0);
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "x.rtf"));
}

}  // namespace
