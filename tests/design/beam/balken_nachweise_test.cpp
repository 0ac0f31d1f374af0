// The check kinds of the beam section: concrete tension only in the uncracked state, the ultimate
// safety, the crack checks that are run once, the shear limit of DIN 1045 (1988), the outline of the
// section types.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "design/beam/spannbeton_bemessung.h"
#include "tests/design/beam/balken_fixture.h"

namespace {

using namespace design;
using namespace design::test;

// 30 x 50 cm, 2 x 2 cm² at the bottom 5 cm from the edges.
CQUERSCHNITT Balken3050() {
    CQUERSCHNITT q = Rechteckquerschnitt(30.0, 50.0);
    q.rand[3] = Kante(1, 4.0, 5.0, 20.0, 3);
    return q;
}

TEST(BalkenNachweise, UncrackedStateCarriesConcreteTensionTheCrackedStateDoesNot) {
    // M = 30 kNm. Uncracked: the concrete stress at the bars, 20 cm below the centroid, is
    // M y / I = 30 * 0.20 / (0.3 * 0.5³ / 12) = 1920 kN/m², at the initial modulus 2 fcd / eps_c2 =
    // 20000 N/mm² a strain of 0.096 per mille, so the steel carries about 19 N/mm².
    // Cracked: sigma_s = M / (z As) with z about 0.9 d = 0.405 m: 30 / (0.405 * 4e-4) = 185 N/mm².
    Balken zustand1, zustand2;
    ASSERT_EQ(zustand1.Rechne(Balken3050(), NACHWEIS_ZUSTAND_I, {0, 0, 0, 0, 30.0, 0}), BALKEN_OK);
    ASSERT_EQ(zustand2.Rechne(Balken3050(), NACHWEIS_ZUSTAND_II, {0, 0, 0, 0, 30.0, 0}), BALKEN_OK);
    const auto& s1 = zustand1.objekt.Platz(0).spannungen;
    const auto& s2 = zustand2.objekt.Platz(0).spannungen;
    EXPECT_NEAR(s1[2], 19.2, 3.0);
    EXPECT_GT(s1[0], 1.5);  // concrete in tension at the bottom edge
    EXPECT_NEAR(s2[2], 30.0 / (0.405 * 4e-4) / 1000.0, 15.0);
    EXPECT_NEAR(s2[0], 0.0, 1e-9);  // no concrete tension
    EXPECT_LT(s2[1], -1.0);         // compression at the top
    EXPECT_TRUE(zustand2.objekt.Platz(0).gueltig);

    // A hogging moment on the mirrored beam: the extremes come in the order of the sign.
    CQUERSCHNITT oben = Rechteckquerschnitt(30.0, 50.0);
    oben.rand[1] = Kante(2, 4.0, 5.0, 20.0, 3);
    Balken negativ;
    ASSERT_EQ(negativ.Rechne(oben, NACHWEIS_ZUSTAND_II, {0, 0, 0, 0, -30.0, 0}), BALKEN_OK);
    const auto& sn = negativ.objekt.Platz(0).spannungen;
    EXPECT_NEAR(sn[0], s2[1], 1e-6);  // smallest concrete stress first
    EXPECT_NEAR(sn[1], s2[0], 1e-6);
    EXPECT_NEAR(sn[3], s2[2], 1e-6);  // then the smallest and the largest steel stress
}

TEST(BalkenNachweise, UltimateSafetyAgainstTheResistanceByHand) {
    // Resistance of 30 x 50 with As = 4 cm² at d = 45 cm: the steel at 25 per mille limits the
    // strain; the compression block alpha_R xi b d fcd balances As fyd = 173.9 kN and
    // MRd = As fyd d (1 - k_a xi). Safety of M = 50 kNm: MRd / 50.
    const double b = 0.30, d = 0.45, As = 4e-4, fcd = 20000.0, fyd = 500000.0 / 1.15;
    double lo = 0.0, hi = 0.5, ka = 0.0;
    auto druck = [&](double xi, double& k) {
        const double e = std::min(25.0 * xi / (1.0 - xi), 3.5);
        const double alphaR = e <= 2.0 ? e / 2.0 - e * e / 12.0 : 1.0 - 2.0 / (3.0 * e);
        k = e <= 2.0 ? (8.0 - e) / (4.0 * (6.0 - e))
                     : (3.0 * e * e - 4.0 * e + 2.0) / (2.0 * e * (3.0 * e - 2.0));
        return alphaR * xi * b * d * fcd;
    };
    for (int i = 0; i < 100; ++i) {
        const double mitte = 0.5 * (lo + hi);
        (druck(mitte, ka) < As * fyd ? lo : hi) = mitte;
    }
    druck(lo, ka);
    const double MRd = As * fyd * d * (1.0 - ka * lo);
    EXPECT_NEAR(MRd, 76.0, 1.5);

    Balken s;
    ASSERT_EQ(s.Rechne(Balken3050(), NACHWEIS_BRUCHSICHERHEIT, {0, 0, 0, 0, 50.0, 0}), BALKEN_OK);
    std::array<double, 30> r{};
    ASSERT_EQ(s.objekt.HoleErgebnisse(0, r), BALKEN_OK);
    EXPECT_NEAR(r[12], MRd / 50.0, 0.01 * MRd / 50.0);
    EXPECT_NEAR(r[1], MRd, 0.01 * MRd);
}

TEST(BalkenNachweise, CrackControlReinforcementAndChecksRunOnce) {
    // "Rissesicherung" after EC2: the two rows of crack-control reinforcement are computed and the
    // result names the larger of the placed bottom bars and the value of their 12 mm diameter.
    Balken r;
    ASSERT_EQ(r.Rechne(Balken3050(), NACHWEIS_RISSESICHERUNG, {0, 0, 0, 0, 30.0, 0}), BALKEN_OK);
    const double wert12 = r.objekt.Rissesicherung()[0][3];
    EXPECT_GT(wert12, 0.0);
    RissErgebnis riss{};
    ASSERT_EQ(r.objekt.HoleRissErgebnisse(0, riss), BALKEN_OK);
    double asu = 0.0, aso = 0.0;
    r.objekt.HoleAsuAso(asu, aso);
    EXPECT_NEAR(riss[4], std::max(asu, wert12), 1e-9);

    // SIA 262 checks cracks once and never raises, however wide the bars lie.
    CQUERSCHNITT q = Rechteckquerschnitt(100.0, 50.0, NORM_SIA262);
    q.rand[3] = Kante(1, 9.82, 5.0, 10.0, 3, 7);
    Balken sia;
    ASSERT_EQ(sia.Rechne(q, NACHWEIS_ZUSTAND_II, {0, 0, 0, 0, 120.0, 0}), BALKEN_OK);
    EXPECT_EQ(sia.objekt.Platz(0).raiseSchritte, 0);
    sia.objekt.HoleAsuAso(asu, aso);
    EXPECT_DOUBLE_EQ(asu, 9.82);
}

TEST(BalkenNachweise, ExceededShearLimitOfDin1045MarksTheSlotInvalid) {
    // B 35, BSt 420: 2000 kN on 30 x 50 cm is far beyond tau_03; the slot must not read as a shear
    // design that needs no stirrups.
    CQUERSCHNITT q = Rechteckquerschnitt(30.0, 50.0, NORM_DIN1045);
    q.beton = 2;
    q.rand[3] = Kante(1, 4.0, 5.0, 20.0, 3);
    Balken b;
    EXPECT_EQ(b.Rechne(q, NACHWEIS_SCHUB, {0, 0, 2000.0, 0, 50.0, 0}), BALKEN_SCHUB_GRENZE);
    EXPECT_FALSE(b.objekt.Platz(0).gueltig);
    std::array<double, 30> s{};
    EXPECT_EQ(b.objekt.HoleSchubErgebnisse(0, s), BALKEN_UNGUELTIGER_PLATZ);
    EXPECT_EQ(b.objekt.Platz(0).schub[0], -1.0);
    EXPECT_TRUE(b.Gemeldet("Schub im RBZ"));

    // A shear force the section carries gives a valid slot.
    Balken ok;
    EXPECT_EQ(ok.Rechne(q, NACHWEIS_SCHUB, {0, 0, 100.0, 0, 50.0, 0}), BALKEN_OK);
    EXPECT_TRUE(ok.objekt.Platz(0).gueltig);
}

TEST(BalkenNachweise, OutlineAreaAndPerimeterOfTheSectionTypes) {
    struct Fall {
        int qtyp;
        std::vector<double> werte;
        double A, U;  // [m², m]
    };
    // Circle: the 20-gon of diameter 40 cm, A = 10 r² sin 18°, U = 40 r sin 9°.
    const double r = 0.2;
    const Fall faelle[] = {
        {1, {30, 50, 0}, 0.15, 1.6},
        {3, {40}, 10 * r * r * std::sin(std::numbers::pi / 10), 40 * r * std::sin(std::numbers::pi / 20)},
        {-1, {}, 0.15, 1.6},  // negative: the record's corner points
    };
    for (const Fall& f : faelle) {
        CQUERSCHNITT q;
        q.norm = NORM_EC2;
        q.qtyp = f.qtyp;
        q.n = static_cast<int>(f.werte.size());
        std::copy(f.werte.begin(), f.werte.end(), q.werte.begin());
        if (f.qtyp < 0) {
            q.n = 4;
            q.y = {-15, -15, 15, 15};
            q.z = {0, -50, -50, 0};
        }
        q.einzelAnzahl = 1;
        q.einzel[0] = Stab(0.0, -5.0, 3.0, 1);
        Balken b;
        ASSERT_EQ(b.objekt.SetzeQuerAusCq(q, 1.0, 0.0), BALKEN_OK) << f.qtyp;
        EXPECT_NEAR(b.objekt.A(0), f.A, 1e-9) << f.qtyp;
        EXPECT_NEAR(b.objekt.U(0), f.U, 1e-9) << f.qtyp;
    }
}

}  // namespace
