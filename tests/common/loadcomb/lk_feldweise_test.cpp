// Field-by-field loading in the generation: the patterns of a split action, the variants of the
// generated combinations under EN 1990 Eq. (6.10) (γG 1.35, γQ 1.50, ψ0 0.7 for categories A–D,
// 0.5 for snow), what is never split, the bound on the count, and how stored combinations tell
// that they were split.

#include "common/loadcomb/lk_feldweise.h"

#include <algorithm>
#include <set>

#include "tests/common/loadcomb/lk_fixture.h"

namespace {

class LKFeldweise : public LKFixture {
protected:
    // EN 1990, ULS only, G without its favourable variant: G in load case 1, the imposed load of
    // category B (ψ0 = 0.7) on two fields as load cases 2 and 3.
    static CLKData ZweiFelder() {
        CLKData lk;
        lk.SetNorm(3);
        lk.checkSwitches.fill(false);
        lk.checkSwitches[0] = true;
        lk.nachweisMitGammaInf = false;
        lk.lastfaelle = {{1, 1}, {2, 2}, {3, 2}};
        lk.einwirkungen = {Action(1, 0, 0, 0), Action(2, 1, 1, 1)};
        return lk;
    }
};

std::vector<std::string> Formeln(const CLKData& lk) {
    std::vector<std::string> f;
    for (const LKKombination& k : lk.results) f.push_back(k.regel);
    return f;
}

std::string Muster(const std::vector<bool>& m) {
    std::string s;
    for (const bool b : m) s += b ? '1' : '0';
    return s;
}

TEST(FeldweiseMusterTest, EverySubsetAllFirstThenCountingDown) {
    struct Fall {
        std::size_t n;
        std::vector<std::string> muster;
    };
    const Fall faelle[] = {
        {0, {""}},
        {1, {"1"}},
        {2, {"11", "10", "01"}},
        {3, {"111", "110", "101", "100", "011", "010", "001"}},
    };
    for (const Fall& f : faelle) {
        std::vector<std::string> ist;
        for (const auto& m : FeldweiseMuster(f.n)) ist.push_back(Muster(m));
        EXPECT_EQ(ist, f.muster) << f.n;
    }
    // Six load cases: 2^6 - 1 distinct patterns, among them the support next to a cantilever
    // (fields 1, 3 and 6), which neither alternating nor adjacent pairs give.
    std::set<std::string> sechs;
    for (const auto& m : FeldweiseMuster(6)) sechs.insert(Muster(m));
    EXPECT_EQ(sechs.size(), 63u);
    EXPECT_EQ(FeldweiseMuster(6).size(), 63u);
    EXPECT_TRUE(sechs.count("101001"));
    EXPECT_FALSE(sechs.count("000000"));
}

TEST_F(LKFeldweise, EachFieldAloneAndTogetherUnlessTheFlagIsSet) {
    CLKData lk = ZweiFelder();
    ASSERT_TRUE(lk.CalcKombinationen(0));
    EXPECT_EQ(Formeln(lk), (std::vector<std::string>{"1,35*(1)", "1,35*(1)+1,50*(2)+1,50*(3)",
                                                     "1,35*(1)+1,50*(2)", "1,35*(1)+1,50*(3)"}));
    const LKFeldweiseBilanz b = FeldweiseBilanz(lk.results, FeldweiseEinwirkungen(lk));
    EXPECT_EQ(b.hinzugefuegt, 2);
    ASSERT_EQ(b.aufgeteilt.size(), 1u);
    EXPECT_EQ(b.aufgeteilt[0].einw, 2);
    EXPECT_EQ(b.aufgeteilt[0].lastfaelle, (std::vector<int>{2, 3}));
    for (const LKKombination& k : lk.results) EXPECT_EQ(k.regelUser, k.regel);

    lk.einwirkungen[1].einwNichtAufteilen = true;
    ASSERT_TRUE(lk.CalcKombinationen(0));
    EXPECT_EQ(Formeln(lk), (std::vector<std::string>{"1,35*(1)", "1,35*(1)+1,50*(2)+1,50*(3)"}));
    // The candidate is still there, but the combinations show nothing split.
    lk.einwirkungen[1].einwNichtAufteilen = false;
    EXPECT_TRUE(FeldweiseBilanz(lk.results, FeldweiseEinwirkungen(lk)).aufgeteilt.empty());
    EXPECT_FALSE(SaidAnything(lk));
}

TEST_F(LKFeldweise, PermanentExclusiveAndSingleCaseActionsAreNeverSplit) {
    // Permanent in two load cases (1, 4); the exclusive group (offered with the alternative loads)
    // acts one case at a time already.
    CLKData lk = ZweiFelder();
    lk.mitAlternativLasten = true;
    lk.lastfaelle = {{1, 1}, {4, 1}, {2, 2}, {3, 2}};
    std::vector<std::string> gruppen;
    lk.GetLastGruppen(gruppen);
    lk.einwirkungen[1].indexGruppe = lk.GetGruppenEintrag(2);
    lk.einwirkungen[1].indexGruppeHHHH = 2;
    ASSERT_GE(lk.einwirkungen[1].indexGruppe, 0);
    ASSERT_TRUE(lk.CalcKombinationen(0));
    EXPECT_EQ(lk.einwirkungen[1].indexGruppeHHHH, 2);
    EXPECT_EQ(Formeln(lk), (std::vector<std::string>{"1,35*(1)+1,35*(4)", "1,35*(1)+1,50*(2)+1,35*(4)",
                                                     "1,35*(1)+1,50*(3)+1,35*(4)"}));
    EXPECT_TRUE(FeldweiseEinwirkungen(lk).empty());
    lk.einwirkungen[1].indexGruppe = lk.GetGruppenEintrag(1);
    lk.einwirkungen[1].indexGruppeHHHH = 1;
    lk.lastfaelle = {{1, 1}, {2, 2}};
    ASSERT_TRUE(lk.CalcKombinationen(0));
    EXPECT_EQ(lk.results.size(), 2u);
    EXPECT_TRUE(FeldweiseEinwirkungen(lk).empty());
}

// Imposed load (2, 3) leading with snow (4, 5, ψ0 0.5 → 0.75) accompanying and the other way
// round: both split, 3 × 3 variants of each combination holding both.
TEST_F(LKFeldweise, TwoSplitActionsMultiply) {
    CLKData lk = ZweiFelder();
    lk.lastfaelle = {{1, 1}, {2, 2}, {3, 2}, {4, 3}, {5, 3}};
    lk.einwirkungen.push_back(Action(3, 1, 1, 8));
    ASSERT_TRUE(lk.CalcKombinationen(0));
    // G; Q leading with S; Q alone; S leading with Q; S alone: 1 + 9 + 3 + 9 + 3.
    EXPECT_EQ(lk.results.size(), 25u);
    EXPECT_EQ(lk.results[1].regel, "1,35*(1)+1,50*(2)+1,50*(3)+0,75*(4)+0,75*(5)");
    EXPECT_EQ(lk.results[2].regel, "1,35*(1)+1,50*(2)+1,50*(3)+0,75*(4)");
    EXPECT_EQ(lk.results[4].regel, "1,35*(1)+1,50*(2)+0,75*(4)+0,75*(5)");
    EXPECT_EQ(lk.results[9].regel, "1,35*(1)+1,50*(3)+0,75*(5)");
    EXPECT_EQ(FeldweiseBilanz(lk.results, FeldweiseEinwirkungen(lk)).hinzugefuegt, 25 - 5);
}

// Three actions of four fields in every design situation would give thousands of combinations:
// refused with the actions named, and the combinations made before stay.
TEST_F(LKFeldweise, TooManyCombinationsAreRefused) {
    CLKData lk;
    lk.SetNorm(3);
    lk.lastfaelle = {{1, 1}};
    lk.einwirkungen = {Action(1, 0, 0, 0)};
    for (int a = 2; a <= 4; ++a) {
        for (int f = 0; f < 4; ++f) lk.lastfaelle.push_back({static_cast<int>(lk.lastfaelle.size()) + 1, a});
        lk.einwirkungen.push_back(Action(a, 1, 1, a - 1));
    }
    lk.einwirkungen[1].einwNichtAufteilen = true;
    lk.einwirkungen[2].einwNichtAufteilen = true;
    ASSERT_TRUE(lk.CalcKombinationen(0));
    const std::size_t vorher = lk.results.size();
    ASSERT_GT(vorher, 0u);
    lk.einwirkungen[1].einwNichtAufteilen = false;
    lk.einwirkungen[2].einwNichtAufteilen = false;
    EXPECT_FALSE(lk.CalcKombinationen(0));
    EXPECT_TRUE(Said(lk, "Die feldweise Aufteilung der Einwirkungen 2, 3, 4 ergäbe mehr als 2000"));
    EXPECT_EQ(lk.results.size(), vorher);
}

// Six fields (load cases 2 … 7) give every choice; a seventh field is refused with the action named,
// and the combinations formed before stay as they were.
TEST_F(LKFeldweise, SixFieldsEveryChoiceSevenRefused) {
    CLKData lk = ZweiFelder();
    lk.lastfaelle = {{1, 1}};
    for (int lf = 2; lf <= 7; ++lf) lk.lastfaelle.push_back({lf, 2});
    ASSERT_TRUE(lk.CalcKombinationen(0));
    EXPECT_EQ(lk.results.size(), 1u + 63u);
    const LKFeldweiseBilanz b = FeldweiseBilanz(lk.results, FeldweiseEinwirkungen(lk));
    ASSERT_EQ(b.aufgeteilt.size(), 1u);
    EXPECT_EQ(b.hinzugefuegt, 62);
    EXPECT_EQ(FeldweiseBeschreibung(b.aufgeteilt[0]),
              "Einwirkung 2 (Lastfälle 2, 3, 4, 5, 6, 7): jede Auswahl der Lastfälle (63 Varianten je "
              "Kombination)");
    const std::vector<std::string> vorher = Formeln(lk);
    EXPECT_NE(std::find(vorher.begin(), vorher.end(), "1,35*(1)+1,50*(2)+1,50*(4)+1,50*(7)"), vorher.end());

    lk.lastfaelle.push_back({8, 2});
    EXPECT_FALSE(lk.CalcKombinationen(0));
    EXPECT_TRUE(Said(lk, "Die Einwirkung 2 hat 7 Lastfälle"));
    EXPECT_TRUE(Said(lk, "Bitte die Felder der Einwirkung zu höchstens 6 Lastfällen zusammenfassen"));
    EXPECT_EQ(Formeln(lk), vorher);
    // With the flag its seven load cases act together: one combination more than G alone.
    lk.einwirkungen[1].einwNichtAufteilen = true;
    ASSERT_TRUE(lk.CalcKombinationen(0));
    EXPECT_EQ(Formeln(lk),
              (std::vector<std::string>{
                  "1,35*(1)", "1,35*(1)+1,50*(2)+1,50*(3)+1,50*(4)+1,50*(5)+1,50*(6)+1,50*(7)+1,50*(8)"}));
}

// Combinations stored under an older rule (five fields: all, alternating, each alone) are not
// taken for every choice: the description says that variants are missing.
TEST(FeldweiseBilanzTest, StoredCombinationsWithoutEveryChoiceAreSaidSo) {
    const LKFeldweiseEinwirkung a{2, {2, 3, 4, 5, 6}};
    std::vector<LKKombination> alt = {{"Ed", "1,35*(1)", "", ""},
                                      {"Ed", "1,35*(1)+1,50*(2)+1,50*(3)+1,50*(4)+1,50*(5)+1,50*(6)", "", ""},
                                      {"Ed", "1,35*(1)+1,50*(2)+1,50*(4)+1,50*(6)", "", ""},
                                      {"Ed", "1,35*(1)+1,50*(3)+1,50*(5)", "", ""}};
    for (int lf = 2; lf <= 6; ++lf)
        alt.push_back({"Ed", "1,35*(1)+1,50*(" + std::to_string(lf) + ")", "", ""});
    const LKFeldweiseBilanz b = FeldweiseBilanz(alt, {a});
    ASSERT_EQ(b.aufgeteilt.size(), 1u);
    EXPECT_FALSE(b.aufgeteilt[0].jedeAuswahl);
    EXPECT_NE(FeldweiseBeschreibung(b.aufgeteilt[0]).find("nicht jede Auswahl der Lastfälle"),
              std::string::npos);

    const LKFeldweiseErgebnis neu = TeileFeldweiseAuf({alt[0], alt[1]}, {a});
    ASSERT_EQ(neu.kombinationen.size(), 32u);
    EXPECT_TRUE(FeldweiseBilanz(neu.kombinationen, {a}).aufgeteilt.at(0).jedeAuswahl);
}

TEST(FeldweiseAufteilungTest, FormulasOfAnotherFormStayAsTheyAre) {
    const std::vector<LKKombination> in = {{"Ed", "1,35*(1)+(2)", "1,35*(1)+(2)", ""},
                                           {"Ed", "1,00*(1)-0,50*(2)+1,50*(3)", "", ""}};
    const LKFeldweiseErgebnis e = TeileFeldweiseAuf(in, {{2, {2, 3}}});
    ASSERT_FALSE(e.zuViele);
    std::vector<std::string> f;
    for (const LKKombination& k : e.kombinationen) f.push_back(k.regel);
    EXPECT_EQ(f, (std::vector<std::string>{"1,35*(1)+(2)", "1,00*(1)-0,50*(2)+1,50*(3)", "1,00*(1)-0,50*(2)",
                                           "1,00*(1)+1,50*(3)"}));
}

}  // namespace
