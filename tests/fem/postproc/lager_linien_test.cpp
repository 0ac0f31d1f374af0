// Support-line records, line reactions per metre, the support-reaction envelope per action and the
// combinations of the beam results.
#include "fem/postproc/lager_linien.h"

#include <gtest/gtest.h>

#include "model/results/ergebnis_komponenten.h"
#include "platform/ui/message_service.h"
#include "tests/fem/postproc/gitter_platte.h"

namespace fem::postproc::test {
namespace {

namespace rk = kelf::results;

// Plate 4 m × 2 m, 1 m mesh, supported along line 1 (y = 0, nodes x = 0 … 4) and line 4 (x = 0,
// nodes y = 0 … 2). Tributary lengths: half the gap to each neighbour, so 0.5, 1, 1, 1, 0.5 on line 1
// and 0.5, 1, 0.5 on line 4; the corner node (0, 0) has 0.5 + 0.5 = 1.0 m.
struct LinienReaktion : ::testing::Test {
    CKelfData model;
    Gitter g;
    void SetUp() override {
        g.lastfaelle = 2;
        g.kollektive = 2;
        BauePlatte(model, g);
        Linienlager(model, "1,4");
        model.Kollektive[1].Formel = "1*(1+2)";
        for (int k = 0; k < model.maxNode; ++k)
            for (const int slot : {0, 1, 3})
                for (int c = rk::kSupportForce; c <= rk::kSupportMomentY; ++c) {
                    const double v = -(k + 1.0) * (slot + 1.0) * (c - 7.0);
                    model.Ergebnis.Set(k, slot, c, v);
                    model.Ergebnis.Set(k, slot, c + 3, v);  // the driver stores the nodal value
                }
    }
    double Az(int k, int slot) const { return model.Ergebnis.Get(k, slot, rk::kSupportForce); }
    double Azr(int k, int slot) const { return model.Ergebnis.Get(k, slot, rk::kLineSupportForce); }
};

TEST_F(LinienReaktion, ReaktionJeMeterIstReaktionDurchEinflusslaenge) {
    RechneLagerLinien(model, model, model);
    ASSERT_EQ(model.LagerLinien.size(), 2u);
    EXPECT_EQ(model.LagerLinien[0].Knotendaten, (std::vector<std::int32_t>{0, 1, 2, 3, 4}));
    EXPECT_EQ(model.LagerLinien[0].Laengendaten, (std::vector<double>{0.5, 1.0, 1.0, 1.0, 0.5}));
    // Line 4 runs from (0, 2) to (0, 0); both lines meet at (0, 0): its end, line 1's start.
    EXPECT_EQ(model.LagerLinien[1].Knotendaten, (std::vector<std::int32_t>{10, 5, 0}));
    EXPECT_EQ(model.LagerLinien[0].AnzAnfang, 2);
    EXPECT_EQ(model.LagerLinien[1].AnzEnde, 2);

    struct Fall {
        int knoten;
        double l;  // m
    } faelle[] = {{0, 1.0}, {1, 1.0}, {4, 0.5}, {5, 1.0}, {10, 0.5}};
    for (const Fall& f : faelle)
        for (const int slot : {0, 1}) {
            EXPECT_DOUBLE_EQ(Azr(f.knoten, slot), Az(f.knoten, slot) / f.l) << f.knoten;
            EXPECT_DOUBLE_EQ(model.Ergebnis.Get(f.knoten, slot, rk::kLineSupportMomentY),
                             model.Ergebnis.Get(f.knoten, slot, rk::kSupportMomentY) / f.l);
        }
    // A node on no support line and the combination of the linear path keep the driver's values.
    EXPECT_DOUBLE_EQ(Azr(7, 0), Az(7, 0));
    EXPECT_DOUBLE_EQ(Azr(4, 3), Az(4, 3));
}

// On the iterative path the combinations are solved by themselves: their line reactions are
// divided as well, or they would show kN as kN/m.
TEST_F(LinienReaktion, IterativerPfadTeiltAuchKombinationen) {
    model.Drillweich = 1;
    RechneLagerLinien(model, model, model);
    EXPECT_DOUBLE_EQ(Azr(4, 3), Az(4, 3) / 0.5);
    EXPECT_DOUBLE_EQ(Azr(0, 3), Az(0, 3) / 1.0);
    EXPECT_DOUBLE_EQ(Azr(4, 2), 0.0);  // the load-case extremum case is not solved
}

// A supported line inside the plate (line 5, y = 1): the mesh import splits its nodes, the elements
// above the line getting copies that share the degrees of freedom, and the copy carries the same
// reaction as its original. The line reaction is the reaction over the place's tributary length
// (1 m inside, 0.5 m at the ends), not over the half the line order gives each of the two nodes.
TEST(LagerLinien, GeteilteKnotenInnererLinie) {
    CKelfData model;
    Gitter g;
    BauePlatte(model, g);
    InnereLinie(model, g, 5, 0, 1, 4, 1);
    Linienlager(model, "5");
    const int zeile = Knoten(g, 0, 1);
    const std::vector<int> kopien = TeileZeile(model, g, 1);
    for (int i = 0; i <= g.nx; ++i) {
        const int k = zeile + i;
        const int kopie = kopien[static_cast<std::size_t>(i)];
        ASSERT_EQ(kopie, 15 + i);
        ASSERT_EQ(model.FEKnoten[static_cast<std::size_t>(kopie)].DOFKnoten, k);
        model.Ergebnis.Set(k, 0, rk::kSupportForce, -6.0);
        model.Ergebnis.Set(kopie, 0, rk::kSupportForce, -6.0);
    }
    RechneLagerLinien(model, model, model);
    ASSERT_EQ(model.LagerLinien.size(), 1u);
    EXPECT_EQ(model.LagerLinien[0].Knotendaten.size(), 10u);
    for (const int k : {zeile + 2, 15 + 2})
        EXPECT_DOUBLE_EQ(model.Ergebnis.Get(k, 0, rk::kLineSupportForce), -6.0);
    for (const int k : {zeile, 15, zeile + 4, 19})
        EXPECT_DOUBLE_EQ(model.Ergebnis.Get(k, 0, rk::kLineSupportForce), -12.0) << k;
}

TEST(LagerLinien, DoppelteUndFehlendeLinien) {
    CKelfData model;
    BauePlatte(model, Gitter{});
    Linienlager(model, "1,9");  // no line 9
    Linienlager(model, "1");
    RechneLagerLinien(model, model, model);
    ASSERT_EQ(model.LagerLinien.size(), 2u);
    // Node (1, 0) lies on both records: 1 m + 1 m.
    model.Ergebnis.Set(1, 0, rk::kSupportForce, -8.0);
    RechneLagerLinien(model, model, model);
    EXPECT_EQ(model.LagerLinien.size(), 2u);  // rebuilt, not appended
    EXPECT_DOUBLE_EQ(model.Ergebnis.Get(1, 0, rk::kLineSupportForce), -4.0);
}

// Envelope of the load-case extremum case along one line (nodes x = 0, 1, 2): per action the
// permanent cases in full, the additive cases that make the line sum more negative, and the single
// most negative alternative case. Load case types: 1 permanent, 2 and 3 additive, 4 and 5 alternative.
TEST(LagerLinienExtremum, UmhuellendeJeEinwirkung) {
    CKelfData model;
    Gitter g;
    g.a = 2.0;
    g.nx = 2;
    g.ny = 1;
    g.lastfaelle = 5;
    g.kollektive = 1;
    BauePlatte(model, g);
    Linienlager(model, "1");
    const int typ[5] = {0, 1, 1, 2, 2};
    for (int L = 0; L < 5; ++L) model.Lastfaelle[static_cast<std::size_t>(L)].Typ = typ[L];
    // Nodal Az per load case at x = 0, 1, 2 (kN).
    const double az[5][3] = {{-10, -20, -10}, {-5, -6, -5}, {3, 1, 3}, {-2, -2, -2}, {-1, -8, -1}};
    // Rx: load case 3 is the one that acts against the support.
    const double rx[5][3] = {{0, 0, 0}, {2, 2, 2}, {-1, -1, -1}, {-3, 0, 0}, {0, -2, 0}};
    for (int L = 0; L < 5; ++L)
        for (int p = 0; p < 3; ++p) {
            model.Ergebnis.Set(p, L, rk::kSupportForce, az[L][p]);
            model.Ergebnis.Set(p, L, rk::kSupportMomentX, rx[L][p]);
        }
    LKEinwirkung staendig, zusatz, wechsel;
    staendig.lastfaelle = "1";
    zusatz.lastfaelle = "1,2,3";  // names the permanent case a second time
    wechsel.lastfaelle = "4,5";
    model.m_lkData.einwirkungen = {staendig, zusatz, wechsel};
    RechneLagerLinien(model, model, model);
    RechneLagerLinienExtremum(model, model.m_lkData, model, model);

    // Az: LF 1 once + LF 2 (sum -16 < 0) + LF 5 (sum -10 < -6 of LF 4); LF 3 (sum +7) never.
    // Rx: LF 3 (sum -3) is added, LF 2 (+6) is not; alternatives: LF 4 -3 vs LF 5 -2 -> LF 4.
    for (int p = 0; p < 3; ++p) {
        EXPECT_DOUBLE_EQ(model.Ergebnis.Get(p, 5, rk::kSupportForce), az[0][p] + az[1][p] + az[4][p]) << p;
        EXPECT_DOUBLE_EQ(model.Ergebnis.Get(p, 5, rk::kSupportMomentX), rx[2][p] + rx[3][p]) << p;
    }
    // A node off the line keeps the extremum case as it was.
    EXPECT_DOUBLE_EQ(model.Ergebnis.Get(4, 5, rk::kSupportForce), 0.0);
}

// Without an action naming a load case (the position defines no actions) the extremum case of the
// line nodes keeps what the node design put there instead of becoming 0.0.
TEST(LagerLinienExtremum, OhneEinwirkungBleibtDerExtremfall) {
    CKelfData model;
    Gitter g;
    g.a = 2.0;
    g.nx = 2;
    g.ny = 1;
    g.lastfaelle = 2;
    g.kollektive = 1;
    BauePlatte(model, g);
    Linienlager(model, "1");
    for (int p = 0; p < 3; ++p) model.Ergebnis.Set(p, 2, rk::kSupportForce, -7.0 - p);
    for (const char* liste : {"", "3,9"}) {  // no action; an action naming no existing case
        model.m_lkData.einwirkungen.clear();
        if (*liste != 0) {
            LKEinwirkung a;
            a.lastfaelle = liste;
            model.m_lkData.einwirkungen.push_back(a);
        }
        RechneLagerLinien(model, model, model);
        RechneLagerLinienExtremum(model, model.m_lkData, model, model);
        for (int p = 0; p < 3; ++p)
            EXPECT_DOUBLE_EQ(model.Ergebnis.Get(p, 2, rk::kSupportForce), -7.0 - p) << liste;
    }
}

TEST(BalkenErgebnisse, KombinationenAusLastfaellen) {
    fem::Diagnosen meldungen;
    CKelfData model;
    model.AnzahlLastfaelle = 2;
    model.Kollektive.resize(3);
    model.Kollektive[1].Formel = "1,35*(1)+1,5*(2)";
    model.Kollektive[2].Formel = "0,01*(1+2)";  // no factor above 0.01
    CKelfBalkenErgebnis b;
    model.BalkenKnoten.push_back({0, {0, 1}, {}});
    const std::size_t n = 2, slots = 2 + 3 + 2;
    for (auto* feld : {&b.MxArray, &b.MyArray, &b.QArray, &b.vArray}) feld->assign(slots * n, 7.0);
    b.MyArray[0] = 10.0;  // case 1, node 0
    b.MyArray[2] = 4.0;   // case 2, node 0
    model.BalkenErgebnisse.push_back(b);
    UeberlagereBalkenErgebnisse(model, model, model, meldungen);
    const auto& my = model.BalkenErgebnisse[0].MyArray;
    EXPECT_DOUBLE_EQ(my[0 + 3 * n], 1.35 * 10.0 + 1.5 * 4.0);
    EXPECT_DOUBLE_EQ(my[1 + 3 * n], (1.35 + 1.5) * 7.0);
    EXPECT_DOUBLE_EQ(my[0 + 4 * n], 0.0);
    EXPECT_DOUBLE_EQ(model.BalkenErgebnisse[0].vArray[1 + 4 * n], 0.0);
    EXPECT_TRUE(meldungen.empty());

    model.AnzahlLastfaelle = 101;
    UeberlagereBalkenErgebnisse(model, model, model, meldungen);
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].text,
              "Es dürfen max. 100 Lastfälle definiert werden! Bitte Anzahl der Lastfälle reduzieren.");
}

}  // namespace
}  // namespace fem::postproc::test
