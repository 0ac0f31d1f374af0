// Node springs of the bedding: each element spreads ks·A onto its corners, so
// the springs of a plate sum to ks times its area.

#include "fem/bedding/bettungs_federn.h"

#include <gtest/gtest.h>

#include <numeric>

#include "model/results/fem_diagnose.h"
#include "tests/fem/bedding/bettung_modell.h"

using namespace bettungtest;

namespace {

void AddSatz(CKelfData& m, double ks, const char* platten) {
    CBettungsWerte w;
    w.Bettungsziffer = ks;
    w.RegionsListe = platten;
    w.Nummer = static_cast<int>(m.Bettung.Werte.size()) + 1;
    m.Bettung.Werte.push_back(w);
}

double Summe(const std::vector<double>& v) {
    return std::accumulate(v.begin(), v.end(), 0.0);
}

int KnotenBei(const CKelfData& m, double x, double y) {
    for (std::size_t k = 0; k < m.FEKnoten.size(); ++k)
        if (std::abs(m.FEKnoten[k].x - x) < 1e-9 && std::abs(m.FEKnoten[k].y - y) < 1e-9)
            return static_cast<int>(k);
    return -1;
}

}  // namespace

TEST(BettungsFedern, UniformBedSumsToKTimesAreaWithTributaryShares) {
    fem::Diagnosen meldungen;
    CKelfData m;
    AddNetz(m, 1, 0.0, 0.0, 4, 3, 1.0, 1.0);
    AddSatz(m, 5000.0, "1");
    ASSERT_TRUE(bedding::SetzeBettungsFedern(m, m, meldungen));
    ASSERT_EQ(m.KnotenFedern.size(), m.FEKnoten.size());
    EXPECT_NEAR(Summe(m.KnotenFedern), 5000.0 * 12.0, 1e-6);
    // Tributary areas of a 1 m grid: corner 1/4, edge 1/2, interior 1 m².
    EXPECT_NEAR(m.KnotenFedern[static_cast<std::size_t>(KnotenBei(m, 0, 0))], 1250.0, 1e-9);
    EXPECT_NEAR(m.KnotenFedern[static_cast<std::size_t>(KnotenBei(m, 2, 0))], 2500.0, 1e-9);
    EXPECT_NEAR(m.KnotenFedern[static_cast<std::size_t>(KnotenBei(m, 2, 1))], 5000.0, 1e-9);
    for (double k : m.KnotenBettungsziffer) EXPECT_NEAR(k, 5000.0, 1e-9);
    EXPECT_TRUE(meldungen.empty());
}

TEST(BettungsFedern, DistortedElementStillSumsToKTimesArea) {
    fem::Diagnosen meldungen;
    CKelfData m;
    for (auto [x, y] : {std::pair{0.0, 0.0}, {3.0, 0.0}, {4.0, 2.0}, {0.0, 1.5}}) {
        CKelfFEKnoten n;
        n.x = x;
        n.y = y;
        m.FEKnoten.push_back(n);
    }
    CKelfFEElement e;
    e.RegionsNummer = 1;
    e.Knoten = {0, 1, 2, 3};
    m.FEElemente.push_back(e);
    AddSatz(m, 2000.0, "1");
    ASSERT_TRUE(bedding::SetzeBettungsFedern(m, m, meldungen));
    // Shoelace: ½·|0·0−3·0 + 3·2−4·0 + 4·1.5−0·2 + 0·0−0·1.5| = ½·12 = 6 m².
    EXPECT_NEAR(Summe(m.KnotenFedern), 2000.0 * 6.0, 1e-9);
    for (double k : m.KnotenBettungsziffer) EXPECT_NEAR(k, 2000.0, 1e-9);
}

TEST(BettungsFedern, TwoModuliMeetAtAPlateBorder) {
    fem::Diagnosen meldungen;
    CKelfData m;
    AddNetz(m, 1, 0.0, 0.0, 2, 2, 1.0, 1.0);
    AddNetz(m, 2, 2.0, 0.0, 2, 2, 1.0, 1.0);
    AddSatz(m, 1000.0, "1");
    AddSatz(m, 3000.0, "2,7");  // plate 7 does not exist and adds nothing
    ASSERT_TRUE(bedding::SetzeBettungsFedern(m, m, meldungen));
    EXPECT_NEAR(Summe(m.KnotenFedern), 1000.0 * 4.0 + 3000.0 * 4.0, 1e-9);
    const auto k = static_cast<std::size_t>(KnotenBei(m, 2, 1));
    // Half the tributary square on each side: 1000·0.5 + 3000·0.5.
    EXPECT_NEAR(m.KnotenFedern[k], 2000.0, 1e-9);
    // The modulus is the one the spring stands for: spring / tributary area,
    // so p·A at the node equals the spring force.
    EXPECT_NEAR(m.KnotenBettungsziffer[k], 2000.0, 1e-9);
    EXPECT_NEAR(m.KnotenBettungsziffer[static_cast<std::size_t>(KnotenBei(m, 1, 1))], 1000.0, 1e-9);
    EXPECT_NEAR(m.KnotenBettungsziffer[static_cast<std::size_t>(KnotenBei(m, 3, 1))], 3000.0, 1e-9);
}

TEST(BettungsFedern, PlateInTwoSetsIsRefusedInTheSecond) {
    fem::Diagnosen meldungen;
    CKelfData m;
    AddNetz(m, 1, 0.0, 0.0, 2, 2, 1.0, 1.0);
    AddNetz(m, 2, 2.0, 0.0, 2, 2, 1.0, 1.0);
    AddSatz(m, 1000.0, "1");
    AddSatz(m, 3000.0, "1,2");
    EXPECT_FALSE(bedding::SetzeBettungsFedern(m, m, meldungen));
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].text,
              "Die Fläche 1 ist den Bettungswerten 1 und 2 zugeordnet. Es gilt nur der erste.");
    // Plate 1 has one spring per node from set 1 only; plate 2 takes set 2.
    EXPECT_NEAR(Summe(m.KnotenFedern), 1000.0 * 4.0 + 3000.0 * 4.0, 1e-9);
    EXPECT_NEAR(m.KnotenFedern[static_cast<std::size_t>(KnotenBei(m, 1, 1))], 1000.0, 1e-9);
}

TEST(BettungsFedern, NegativeModulusGivesNoSpringAndArraysAreRebuilt) {
    fem::Diagnosen meldungen;
    CKelfData m;
    AddNetz(m, 1, 0.0, 0.0, 1, 1, 1.0, 1.0);
    m.KnotenFedern = {9.0, 9.0, 9.0, 9.0, 9.0, 9.0};  // stale values of an earlier run
    AddSatz(m, -100.0, "1");
    EXPECT_FALSE(bedding::SetzeBettungsFedern(m, m, meldungen));
    EXPECT_EQ(m.KnotenFedern, std::vector<double>(4, 0.0));
    EXPECT_EQ(m.KnotenBettungsziffer, std::vector<double>(4, 0.0));
    EXPECT_EQ(meldungen.size(), 1u);
}

TEST(BettungsFedern, SplitNodeTakesNoSpringButShowsItsDofNodesModulus) {
    fem::Diagnosen meldungen;
    CKelfData m;
    AddNetz(m, 1, 0.0, 0.0, 2, 1, 1.0, 1.0);
    // Node (1, 0) split along a support line: the right element uses a copy
    // after the split; the elements as meshed keep the original node.
    const int original = KnotenBei(m, 1, 0);
    CKelfFEKnoten kopie = m.FEKnoten[static_cast<std::size_t>(original)];
    kopie.DOFKnoten = original;
    m.FEKnoten.push_back(kopie);
    const int k = static_cast<int>(m.FEKnoten.size()) - 1;
    m.FEElementeVernetzt = m.FEElemente;
    m.FEElemente[1].Knoten[0] = k;
    AddSatz(m, 4000.0, "1");
    ASSERT_TRUE(bedding::SetzeBettungsFedern(m, m, meldungen));
    EXPECT_NEAR(Summe(m.KnotenFedern), 4000.0 * 2.0, 1e-9);
    EXPECT_NEAR(m.KnotenFedern[static_cast<std::size_t>(original)], 4000.0 * 0.5, 1e-9);
    EXPECT_EQ(m.KnotenFedern[static_cast<std::size_t>(k)], 0.0);
    EXPECT_NEAR(m.KnotenBettungsziffer[static_cast<std::size_t>(k)], 4000.0, 1e-9);
}
