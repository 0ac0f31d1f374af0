// The extremum tables on the two-element mesh of ergebnis_fixture.h.

#include "report/extremalwerte.h"

#include <gtest/gtest.h>

#include "tests/report/ergebnis_fixture.h"

namespace {

using kelf::bericht::BerechneExtremalwerte;
using kelf::bericht::ExtremalTabellen;
using kelf::bericht::ExtremalWert;

struct Erwartet {
    std::size_t slot;
    int maxKnoten;
    double max;
    int minKnoten;
    double min;
};

void Pruefe(const ExtremalTabellen& t, int c, int fall, const std::vector<Erwartet>& faelle) {
    for (const Erwartet& e : faelle) {
        SCOPED_TRACE("slot " + std::to_string(e.slot));
        const ExtremalWert* w = t.Wert(0, e.slot, c, fall);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->MaxKnoten, e.maxKnoten);
        EXPECT_DOUBLE_EQ(w->MaxWert, e.max);
        EXPECT_EQ(w->MinKnoten, e.minKnoten);
        EXPECT_DOUBLE_EQ(w->MinWert, e.min);
    }
}

TEST(Extremalwerte, MaxAndMinPerSlotWithTheirNodes) {
    CKelfData m;
    ergebnis_test::Netz(m);
    // mxx of load case 1: the nodes 1 and 4 tie at 5, node 1 is visited first.
    ergebnis_test::Werte(m, 0, 1, {1, 5, 2, 3, 5, -4});
    ergebnis_test::Werte(m, 3, 1, {-1, -2, -3, -4, -5, -6});
    const ExtremalTabellen t = BerechneExtremalwerte(m);
    ASSERT_EQ(t.ExtremalPlatten, std::vector<int>{1});
    ASSERT_EQ(t.Extremalwerte[0].size(), 6u);  // the field and five lines
    Pruefe(t, 1, 0,
           {
               {0, 1, 5, 1, 5},    // field: only the interior edge 1-4
               {1, 1, 5, 0, 1},    // L1: nodes 0, 1, 2
               {2, 2, 2, 5, -4},   // L2: nodes 2, 5
               {3, 4, 5, 5, -4},   // L3: node 4 before node 5's neighbour 4 again
               {4, 3, 3, 0, 1},    // L4: nodes 3, 0
               {5, -1, 0, -1, 0},  // L5: no element edge, no node
           });
    // Combination 1 is case slot nLF + 1 and entry 0 of the combination records.
    Pruefe(t, 1, 3, {{0, 1, -2, 4, -5}, {2, 2, -3, 5, -6}});
    EXPECT_EQ(t.Wert(0, 0, 1, ergebnis_test::kLF + 1), &t.Extremalwerte[0][0][1].Lastkollektive[0]);
    // A case slot beyond the tables, a plate or slot that does not exist: no record.
    EXPECT_EQ(t.Wert(0, 0, 1, ergebnis_test::kLF + ergebnis_test::kLK + 1), nullptr);
    EXPECT_EQ(t.Wert(1, 0, 1, 0), nullptr);
    EXPECT_EQ(t.Wert(0, 6, 1, 0), nullptr);
}

TEST(Extremalwerte, CompanionsCarryTheGoverningCaseOfTheReinforcementExtremum) {
    CKelfData m;
    ergebnis_test::Netz(m);
    const int lk1 = ergebnis_test::kLF + 1;
    ergebnis_test::Werte(m, lk1, 17, {0, 4, 9, 0, 0, 1});
    ergebnis_test::Werte(m, lk1, 25, {0, 0, 7, 0, 0, 3});
    const ExtremalTabellen t = BerechneExtremalwerte(m);
    Pruefe(t, 17, lk1, {{2, 2, 9, 5, 1}});
    // The governing combination at the node of each extremum, not the extremum of the numbers.
    Pruefe(t, 25, lk1, {{2, 2, 7, 5, 3}});
}

TEST(Extremalwerte, SplitNodesReadTheirDofNodesReactionForLoadCasesOnly) {
    CKelfData m;
    ergebnis_test::Netz(m);
    m.FEKnoten[5].DOFKnoten = 2;
    ergebnis_test::Werte(m, 0, 11, {0, 0, 7, 0, 0, 0});
    ergebnis_test::Werte(m, 3, 11, {0, 0, 7, 0, 0, 0});
    const ExtremalTabellen t = BerechneExtremalwerte(m);
    Pruefe(t, 11, 0, {{2, 2, 7, 2, 7}});
    Pruefe(t, 11, 3, {{2, 2, 7, 5, 0}});
}

TEST(Extremalwerte, BasicReinforcementInUseIsDeductedNeverBelowZero) {
    CKelfData m;
    ergebnis_test::Netz(m);
    m.Grundbewehrung.resize(2);
    m.Grundbewehrung[0].Eigene = 1;
    m.Grundbewehrung[1].AsVorhanden[0] = 3.0;
    ergebnis_test::Werte(m, 0, 17, {0, 2, 0, 0, 5, 0});
    const ExtremalTabellen t = BerechneExtremalwerte(m);
    Pruefe(t, 17, 0, {{0, 4, 2, 1, 0}});
}

TEST(Extremalwerte, NodesBeyondTheResultRowsHolesAndForeignElementsStayOut) {
    CKelfData m;
    // Four result rows for six nodes: rows 4 and 5 are the array's summary rows, not nodes 4 and 5.
    ergebnis_test::Netz(m, 4);
    ergebnis_test::Werte(m, 0, 1, {1, 5, 2, 3});
    m.Ergebnis.Set(m.Ergebnis.RowMaximum(), 0, 1, 99.0);
    testmodell::Region(m, 2, {5}, 20.0f, 1);  // a hole in plate 1
    CKelfFEElement fremd = ergebnis_test::Element(3, {0, 1, 2, 3}, {0, 0, 0, 0});
    fremd.RegionsNummer = 7;
    m.FEElemente.push_back(fremd);
    const ExtremalTabellen t = BerechneExtremalwerte(m);
    ASSERT_EQ(t.ExtremalPlatten, std::vector<int>{1});
    Pruefe(t, 1, 0, {{0, 1, 5, 1, 5}, {2, 2, 2, 2, 2}, {3, 3, 3, 3, 3}});
}

TEST(Extremalwerte, APlateWithoutElementsAndAModelWithoutBeddingHaveEmptyRecords) {
    CKelfData m;
    ergebnis_test::Netz(m);
    m.FEElemente.clear();
    const ExtremalTabellen t = BerechneExtremalwerte(m);
    Pruefe(t, 0, 2, {{0, -1, 0, -1, 0}, {1, -1, 0, -1, 0}});
    EXPECT_TRUE(kelf::bericht::BerechneExtremalwerteBettung(m).Extremalwerte.empty());
}

}  // namespace
