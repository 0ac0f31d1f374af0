// Bar placement of the beam section and the material laws the checks run with.
#include <gtest/gtest.h>

#include <cmath>

#include "design/beam/kriechen.h"
#include "design/beam/spannbeton_bemessung.h"
#include "tests/design/beam/balken_fixture.h"

namespace {

using namespace design;
using namespace design::test;

struct Erwartet {
    double as, y, z;  // [cm², cm, cm]
};

TEST(BalkenStabverlegung, PlacementCasesAlongTheTopEdge) {
    // Top edge of 30 x 50 from (-15, -50) to (15, -50); row 5 cm inside from (-10, -45) to (10, -45),
    // 20 cm long: at a spacing of 10 cm three bars.
    struct Fall {
        int fall;
        int umkehren;
        double s;
        std::vector<Erwartet> staebe;
    };
    const Fall faelle[] = {
        {0, 0, 10.0, {{4.0, -10.0, -45.0}}},
        {0, 1, 10.0, {{4.0, 10.0, -45.0}}},  // reversed row: it starts at the other end
        {1, 0, 10.0, {{4.0, 0.0, -45.0}}},
        {2, 0, 10.0, {{4.0, 10.0, -45.0}}},
        {3, 0, 10.0, {{2.0, -10.0, -45.0}, {2.0, 10.0, -45.0}}},
        {4, 0, 10.0, {{4.0 / 3, -10.0, -45.0}, {4.0 / 3, 0.0, -45.0}, {4.0 / 3, 10.0, -45.0}}},
        {4, 0, 0.0, {}},   // no spacing: no bars
        {5, 0, 10.0, {}},  // unknown case
    };
    for (const Fall& f : faelle) {
        CQUERSCHNITT q = Rechteckquerschnitt(30.0, 50.0);
        q.rand[1] = Kante(2, 4.0, 5.0, f.s, f.fall);
        q.rand[1].umkehren = f.umkehren;
        Balken b;
        // A section left without any bar is refused, with the placement shown as it came out.
        ASSERT_EQ(b.objekt.SetzeQuerAusCq(q, 1.0, 0.0), f.staebe.empty() ? BALKEN_KEINE_BEWEHRUNG : BALKEN_OK)
            << f.fall;
        const auto& st = b.objekt.Staebe();
        ASSERT_EQ(st.size(), f.staebe.size()) << f.fall;
        for (std::size_t i = 0; i < st.size(); ++i) {
            EXPECT_NEAR(st[i].as, f.staebe[i].as * 1e-4, 1e-12) << f.fall << " " << i;
            EXPECT_NEAR(st[i].y, f.staebe[i].y, 1e-9) << f.fall << " " << i;
            EXPECT_NEAR(st[i].z, f.staebe[i].z, 1e-9) << f.fall << " " << i;
            EXPECT_EQ(st[i].lage, 2);
        }
    }
}

TEST(BalkenStabverlegung, AreaFactorGivenTopEdgeAndSingleBars) {
    // Sloped top edge from (-15, -40) to (15, -50): with b = 0 the row follows it, with a given top
    // edge z = -45 every top row lies at z = -45 + 5, horizontal, and bottom rows at z = -g.
    CQUERSCHNITT q;
    q.norm = NORM_EC2;
    q.qtyp = 6;
    q.n = 4;
    const double y[4] = {-15, -15, 15, 15}, z[4] = {0, -40, -50, 0};
    std::copy(y, y + 4, q.y.begin());
    std::copy(z, z + 4, q.z.begin());
    q.randAnzahl = 4;
    q.rand[1] = Kante(2, 3.0, 5.0, 10.0, 3);
    q.rand[3] = Kante(1, 2.0, 4.0, 10.0, 3);
    q.einzelAnzahl = 2;
    q.einzel[0] = Stab(0.0, -4.0, 1.5, 1);
    q.einzel[1] = Stab(0.0, -20.0, 0.05, 1);  // below 0.1 cm²: not placed

    Balken b;
    ASSERT_EQ(b.objekt.SetzeQuerAusCq(q, 1.0, 0.0), BALKEN_OK);
    ASSERT_EQ(b.objekt.Staebe().size(), 5u);
    const auto& oben = b.objekt.Staebe()[0];
    const auto& oben2 = b.objekt.Staebe()[1];
    EXPECT_GT(std::fabs(oben.z - oben2.z), 1.0);  // the row follows the slope
    double asu = 0.0, aso = 0.0;
    b.objekt.HoleAsuAso(asu, aso);
    EXPECT_NEAR(asu, 3.5, 1e-12);
    EXPECT_NEAR(aso, 3.0, 1e-12);

    ASSERT_EQ(b.objekt.SetzeQuerAusCq(q, 2.0, -45.0), BALKEN_OK);
    const auto& st = b.objekt.Staebe();
    ASSERT_EQ(st.size(), 5u);
    EXPECT_DOUBLE_EQ(st[0].z, -40.0);
    EXPECT_DOUBLE_EQ(st[1].z, -40.0);
    EXPECT_DOUBLE_EQ(st[2].z, -4.0);
    EXPECT_DOUBLE_EQ(st[3].z, -4.0);
    b.objekt.HoleAsuAso(asu, aso);
    EXPECT_NEAR(asu, 7.0, 1e-12);  // a = 2 doubles every area
    EXPECT_NEAR(aso, 6.0, 1e-12);

    ASSERT_EQ(b.objekt.SetzeQuerAusCq(q, 0.0, 0.0), BALKEN_OK);  // a = 0 counts as 1
    b.objekt.HoleAsuAso(asu, aso);
    EXPECT_NEAR(asu, 3.5, 1e-12);
}

TEST(BalkenGesetze, ConcreteTensionCreepAndSteelLaws) {
    // EC2 list of three steels; the bars use the first and the third.
    Balken b;
    StahlKennwerte s420 = B500();
    s420.name = "B420";
    s420.fyk = 420.0;
    StahlKennwerte s550 = B500();
    s550.name = "B550";
    s550.fyk = 550.0;
    b.material.FuegeStahlHinzu(NORM_EC2, s420);
    b.material.FuegeStahlHinzu(NORM_EC2, s550);
    CQUERSCHNITT q = Rechteckquerschnitt(30.0, 50.0);
    q.einzelAnzahl = 2;
    q.einzel[0] = Stab(-10.0, -5.0, 3.14, 1, 0);
    q.einzel[1] = Stab(10.0, -5.0, 3.14, 1, 2);
    ASSERT_EQ(b.objekt.SetzeQuerAusCq(q, 1.0, 0.0), BALKEN_OK);
    EXPECT_EQ(b.objekt.StahlMaterial(0), 2);
    EXPECT_EQ(b.objekt.StahlMaterial(1), 0);
    EXPECT_EQ(b.objekt.StahlMaterial(2), 3);
    const CSTB3D& qs = b.objekt.Querschnitt();
    EXPECT_NEAR(qs.Material(3).f, 550000.0 / 1.15, 1e-6);
    EXPECT_NEAR(qs.Material(3).eps_c, -550.0 / 1.15 / 200.0, 1e-9);
    EXPECT_DOUBLE_EQ(qs.Material(3).eps_u, 25.0);
    // Kinds and groups of the partial sections: outline -1, bars 1 in their layer.
    EXPECT_EQ(qs.TypVon(0), -1);
    EXPECT_EQ(qs.TypVon(1), 1);
    EXPECT_EQ(qs.GruppeVon(2), 1);

    // Concrete tension: 0.95 * 2 = 1.9 per mille, none with the flag.
    ASSERT_EQ(b.objekt.SetzeQuerschnitt(0, -1, -1, -1, 0), BALKEN_OK);
    EXPECT_NEAR(qs.Material(1).eps_t, 1.9, 1e-12);
    ASSERT_EQ(b.objekt.SetzeQuerschnitt(0, 1, -1, -1, 1), BALKEN_OK);
    EXPECT_EQ(qs.Material(1).eps_t, 0.0);

    // A creep row after DIN 1045-1: eps_c2 and eps_cu stretched by (1 + phi), the tension peak
    // capped at 1.99, shrinkage as prestrain -0.01 eps_t.
    CQUERSCHNITT k = q;
    k.norm = NORM_DIN1045_1;
    k.kriechAnzahl = 1;
    k.zement = 1;
    k.kriech[0] = Kriechzeile{50, 365.0, 0.0, 0.0, 28.0, 7.0};
    Balken c;
    ASSERT_EQ(c.objekt.SetzeQuerAusCq(k, 1.0, 0.0), BALKEN_OK);
    // h0 = 2000 A / U = 2000 * 0.15 / 1.6 = 187.5 mm, fcm = 30 + 8 N/mm².
    double phi = 0.0, eps = 0.0;
    ASSERT_EQ(KriechenDIN1045_1(1, 38.0, 187.5, 50.0, 365.0, 28.0, 7.0, phi, eps), KRIECH_OK);
    EXPECT_NEAR(c.objekt.PhiT(0), phi, 1e-12);
    EXPECT_NEAR(c.objekt.EpsT(0), eps, 1e-12);
    ASSERT_EQ(c.objekt.SetzeQuerschnitt(0, 1, 0, -1, 0), BALKEN_OK);
    const auto& m = c.objekt.Querschnitt().Material(1);
    EXPECT_NEAR(m.eps_c, -2.0 * (1.0 + phi), 1e-12);
    EXPECT_NEAR(m.eps_u, -3.5 * (1.0 + phi), 1e-12);
    EXPECT_DOUBLE_EQ(m.eps_t, 1.99);
    EXPECT_NEAR(m.eps_p, -0.01 * eps, 1e-12);
    EXPECT_GT(m.eps_p, 0.0);  // shrinkage shortens: the concrete is prestrained in tension
}

}  // namespace
