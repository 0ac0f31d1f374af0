// Node area design: work array, statuses, and bending, shear and crack designs per code
// against hand calculations.
#include "design/plate/flaebem.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "design/plate/flaechenbemessung.h"
#include "design/plate/minbewehrung.h"
#include "design/section/trace.h"
#include "tests/design/plate/knoten_fixture.h"

namespace design {
namespace {

using test::AsHand;
using test::Fall;
using test::Knoten;

TEST(FlaeBem, Arbeitsfeld) {
    Knoten k;
    std::vector<double> viele;
    for (int i = 0; i < 833; ++i) {
        const auto f = Fall(10.0);
        viele.insert(viele.end(), f.begin(), f.end());
    }
    k.erg.fill(5.0);
    EXPECT_EQ(k.Rechne(NORM_EC2, 0, viele), FLAEBEM_ARBEITSFELD);  // 12 * 833 + 9 = 10005 > 10000
    for (int i = 0; i < 6; ++i) EXPECT_DOUBLE_EQ(k.erg[static_cast<std::size_t>(i)], 0.0);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(k.masslf[i], -1);
    viele.resize(832 * 8);
    EXPECT_EQ(k.Rechne(NORM_EC2, 0, viele), FLAEBEM_OK);
    // A case cut short is refused, not read past its end.
    viele.resize(832 * 8 - 3);
    for (const int modus : {0, 1, 3})
        EXPECT_EQ(k.Rechne(NORM_EC2, modus, viele), FLAEBEM_ARBEITSFELD) << modus;
}

// A slab of 7 cm or less and invalid directions cannot be designed: the node says so instead of
// reporting zero reinforcement.
TEST(FlaeBem, NichtBemessbarerKnoten) {
    Knoten k;
    k.dicke = 7.0;
    for (int modus : {0, 3}) {
        EXPECT_EQ(k.Rechne(NORM_EC2, modus, Fall(30.0)), FLAEBEM_NICHT_BEMESSBAR);
        EXPECT_DOUBLE_EQ(k.erg[kFlaeBemStatusIndex], kFlaeBemNichtBemessbar);
    }
    Knoten w;
    w.alpha[1] = 0.0;
    EXPECT_EQ(w.Rechne(NORM_EC2, 0, Fall(30.0)), FLAEBEM_NICHT_BEMESSBAR);
}

// Bending of a 23 cm slab (d = 0.20 m) under mxx = 50, myy = 20 kNm/m with an orthogonal mesh:
// the directions carry the moments (M_xi = 50, M_eta = 20) and the strip design follows the block.
// EC2: fcd = 30 / 1.5 = 20; DIN 1045-1, NA Germany and the UK annex: 0.85 * 20 = 17; SIA 262: eta_fc 1.0 ->
// 20; fyd = 500 / 1.15. xi: mu = 0.0625 (EC2) -> xi = 0.0799, As = 5.95 cm²/m; eps_s = 40 per mille < 45.
// Where the minimum ratio of the section core (0.4 %) already suffices, the core scales that ratio
// down linearly, which errs on the safe side by a few per cent (tolerance -1 % / +3 %).
TEST(FlaeBem, BiegungJeNorm) {
    struct Code {
        int norm;
        double fcd;
    } faelle[] = {{1, 17.0}, {2, 20.0}, {3, 20.0}, {11, 17.0}, {12, 20.0}, {13, 17.0}};
    for (const auto& f : faelle) {
        Knoten k;
        ASSERT_EQ(k.Rechne(f.norm, 0, Fall(50.0, 20.0)), FLAEBEM_OK) << f.norm;
        const double soll = AsHand(0.050, 0.20, f.fcd, 500.0 / 1.15);
        EXPECT_GT(k.erg[0], 0.99 * soll) << f.norm;
        EXPECT_LT(k.erg[0], 1.03 * soll) << f.norm;
        EXPECT_DOUBLE_EQ(k.erg[1], 0.0);
        EXPECT_GT(k.erg[2], 0.0);
        EXPECT_LT(k.erg[2], k.erg[0]);
        EXPECT_EQ(k.masslf[0], 1);
        EXPECT_EQ(k.masslf[1], -1);
        EXPECT_DOUBLE_EQ(k.erg[kFlaeBemStatusIndex], 0.0);
    }
    // Pure hogging moment: top reinforcement only, as much as for the same sagging moment (the
    // vanishing second principal moment takes the sign of the first, so no layer is half tensioned).
    Knoten k;
    ASSERT_EQ(k.Rechne(NORM_EC2, 0, Fall(-50.0)), FLAEBEM_OK);
    EXPECT_NEAR(k.erg[1], AsHand(0.050, 0.20, 20.0, 500.0 / 1.15), 0.01 * k.erg[1]);
    EXPECT_DOUBLE_EQ(k.erg[0], 0.0);
}

// UK annex (alpha_cc = 0.85 in flexure), 23 cm slab, d = 0.20 m, M = 100 kNm/m, C30/37, B500:
//   fcd = 0.85 * 30 / 1.5 = 17 N/mm²: mu = 0.100 / (0.20² * 17) = 0.1471;
//   xi = (0.8095 - sqrt(0.8095² - 4 * 0.33675 * 0.1471)) / (2 * 0.33675) = 0.1980;
//   As = 0.8095 * 0.1980 * 0.20 * 17 / 434.78 * 1e4 = 12.53 cm²/m (eps_s = 14 per mille);
//   the recommended alpha_cc = 1.0 (fcd = 20) would give mu = 0.125, xi = 0.1659, As = 12.35 cm²/m:
//   the annex needs 1.5 % more steel.
TEST(FlaeBem, BritischerAnhangBiegung) {
    Knoten gb, ec2;
    ASSERT_EQ(gb.Rechne(NORM_EC2_NA_GB, 0, Fall(100.0)), FLAEBEM_OK);
    ASSERT_EQ(ec2.Rechne(NORM_EC2, 0, Fall(100.0)), FLAEBEM_OK);
    const double hand = 0.8095 * 0.1980 * 0.20 * 17.0 / (500.0 / 1.15) * 1e4;
    EXPECT_NEAR(hand, AsHand(0.100, 0.20, 17.0, 500.0 / 1.15), 0.01);
    EXPECT_GT(gb.erg[0], 0.99 * hand);
    EXPECT_LT(gb.erg[0], 1.03 * hand);
    EXPECT_NEAR(gb.erg[0] / ec2.erg[0], 12.53 / 12.35, 0.004);
}

// DIN 1045 (1988), B 35 / BSt 420, global safety 1.75 once the steel strain reaches 3 per mille:
// As = gamma M / (z beta_s) with z = 0.90 d +- 5 %: 1.75 * 0.050 / (0.18 * 420) * 1e4 = 11.57 cm²/m.
TEST(FlaeBem, BiegungDin1045) {
    Knoten k;
    ASSERT_EQ(k.Rechne(NORM_DIN1045, 0, Fall(50.0), 2), FLAEBEM_OK);
    EXPECT_NEAR(k.erg[0], 1.75 * 0.050 / (0.18 * 420.0) * 1e4, 0.05 * 11.57);
}

// Governing cases: with four or more cases the extremes are designed; among equal moments the
// first case wins.
TEST(FlaeBem, MassgebendeLastfaelle) {
    Knoten k;
    std::vector<double> faelle;
    for (double m : {10.0, 50.0, 50.0, 20.0, -30.0}) {
        const auto f = Fall(m);
        faelle.insert(faelle.end(), f.begin(), f.end());
    }
    ASSERT_EQ(k.Rechne(NORM_EC2, 0, faelle), FLAEBEM_OK);
    EXPECT_EQ(k.masslf[0], 2);
    EXPECT_EQ(k.masslf[1], 5);
    EXPECT_NEAR(k.erg[0], AsHand(0.050, 0.20, 20.0, 500.0 / 1.15), 0.01 * k.erg[0]);
    EXPECT_NEAR(k.erg[1], AsHand(0.030, 0.20, 20.0, 500.0 / 1.15), 0.03 * k.erg[1]);
}

// A failing design step fails the node even when a later step succeeds, and never lends its
// predecessor's reinforcement: 5000 kNm/m exceeds any strip of 23 cm.
TEST(FlaeBem, FehlschlagEinesSchrittsBleibtSichtbar) {
    Knoten k;
    std::vector<double> faelle = Fall(5000.0);
    const auto zweiter = Fall(50.0);
    faelle.insert(faelle.end(), zweiter.begin(), zweiter.end());
    EXPECT_EQ(k.Rechne(NORM_EC2, 0, faelle), FLAEBEM_FEHLER);
    EXPECT_DOUBLE_EQ(k.erg[kFlaeBemStatusIndex], FLAEBEM_FEHLER);
    EXPECT_NEAR(k.erg[0], AsHand(0.050, 0.20, 20.0, 500.0 / 1.15), 0.01 * k.erg[0]);
    EXPECT_EQ(k.masslf[0], 2);
}

// Shear of a 23 cm slab (d = 0.20 m), v = 120 kN/m, no longitudinal reinforcement given:
//  EC2 (2, 12, 13): VRd,c = v_min d = 0.035 * 2^1.5 * sqrt(30) * 0.2 = 108.4 < 120;
//     asw = 0.120 / (2.5 * 0.18 * 434.78) * 1e4 = 6.13 cm²/m; VRd,max = 0.528 * 0.18 * 20 / 2.9 = 655.4 kN/m;
//     no-stirrup ratio: first i with 0.24 (0.3 i)^0.3333 0.2 > 0.12: i = 53 -> 0.0053.
//  NA Germany (11): cot = 3.0 (VRd,cc = 0.24 * 30^(1/3) * 0.18 = 134 kN/m > v):
//     asw = 0.120 / (3.0 * 0.18 * 434.78) * 1e4 = 5.11 cm²/m.
//  DIN 1045-1 (1): z = d - 2 cv = 0.20 - 2 * 0.027 = 0.146 m (phi6 at 3 cm: cover 2.7 cm); cot = 3.0:
//     asw = 0.120 / (3.0 * 0.146 * 434.78) * 1e4 = 6.30 cm²/m.
//  SIA 262 (3): vRd = 1.1 * 0.2 / 1.44 = 152.8 kN/m > v: no stirrups.
//  DIN 1045 (1988) (0): no shear design of slabs.
TEST(FlaeBem, SchubJeNorm) {
    struct Fall_ {
        int norm;
        double asw, vrd;
    } faelle[] = {{2, 6.133, 108.4}, {12, 6.133, 108.4}, {13, 6.133, 108.4}, {11, 5.111, 108.4},
                  {1, 6.301, 108.4}, {3, 0.0, 1.1},      {0, 0.0, 0.0}};
    for (const auto& f : faelle) {
        Knoten k;
        ASSERT_EQ(k.Rechne(f.norm, 1, Fall(0.0, 0.0, 120.0, 0.0), f.norm == 0 ? 2 : 0), FLAEBEM_OK) << f.norm;
        EXPECT_NEAR(k.erg[1], f.asw, 0.005) << f.norm;
        EXPECT_NEAR(k.erg[4], f.vrd, 0.05) << f.norm;
        EXPECT_DOUBLE_EQ(k.erg[11], 2.1);
        EXPECT_EQ(k.masslf[0], 1);
    }
    Knoten k;
    k.Rechne(NORM_EC2, 1, Fall(0.0, 0.0, 120.0, 0.0));
    EXPECT_NEAR(k.erg[6], 0.528 * 0.18 * 20.0 / 2.9 * 1000.0, 0.05);
    EXPECT_NEAR(k.erg[14], 0.0053, 1e-12);
    // Without shear force in any case the first case governs.
    Knoten n;
    std::vector<double> zwei = Fall(10.0);
    zwei.insert(zwei.end(), zwei.begin(), zwei.end());
    ASSERT_EQ(n.Rechne(NORM_EC2, 1, zwei), FLAEBEM_OK);
    EXPECT_EQ(n.masslf[0], 1);
    EXPECT_DOUBLE_EQ(n.erg[1], 0.0);
}

// Crack design, EC2, wk = 0.3 mm (risswahl 2), phi10 / 15 cm (5.236 cm²/m) in a 23 cm slab:
//  minimum: kc k fct Act / sigma_s = 0.4 * 1.0 * 2.9 * 0.115 / 320 * 1e4 = 4.17 cm²/m < 5.236: unchanged;
//  M = 40 kNm/m: the steel stress of the base reinforcement exceeds 360 N/mm², the bars rise by 2 % per
//  step until the check passes. Spacing 150 mm is admitted up to 280 N/mm² (Table 7.3N); the limit
//  diameter (Eq. (7.6N), tension zone before cracking hcr = h / 2 = 0.115 m, h - d = 0.03 m) is
//  ds* 0.4 * 0.115 / (2 * 0.03) = 0.767 ds*, at least 10 mm only for ds* >= 13.0 mm, that is below
//  280 N/mm² as well (ds* = 12 mm at 280): the bars rise until sigma_s <= 280. Cracked elastic section, n =
//  Es / (2 fcd / eps_c2) = 200000 / 20000 = 10: xi = -n rho + sqrt((n rho)² + 2 n rho), z = d (1 - xi / 3),
//  sigma_s = M / (z As); the core's parabola gives about 1 % more.
double SigmaHand(double M, double as) {
    const double nrho = 10.0 * as * 1e-4 / 0.20;
    const double xi = -nrho + std::sqrt(nrho * nrho + 2.0 * nrho);
    return M * 1e-3 / (0.20 * (1.0 - xi / 3.0) * as * 1e-4);
}

Knoten Rissknoten() {
    Knoten k;
    for (int i = 0; i < 4; ++i) {
        k.stabNr[i] = 2;  // phi10
        k.stabAbstand[i] = 15.0;
    }
    return k;
}

TEST(FlaeBem, RissbewehrungEc2) {
    Knoten k = Rissknoten();
    ASSERT_EQ(k.Rechne(NORM_EC2, 3, Fall(40.0)), FLAEBEM_OK);
    const double basis = std::numbers::pi * 100.0 / 4.0 / 15.0;  // 5.236 cm²/m
    EXPECT_NEAR(k.erg[9], basis, 1e-3);
    const double asu = k.erg[0];
    EXPECT_GT(asu, basis);
    EXPECT_NEAR(asu / basis, std::pow(1.02, std::round(std::log(asu / basis) / std::log(1.02))), 1e-6);
    EXPECT_LE(k.erg[6], 280.0);
    EXPECT_NEAR(k.erg[6], SigmaHand(40.0, asu), 0.02 * k.erg[6]);
    EXPECT_GT(SigmaHand(40.0, asu / 1.02) * 1.01, 280.0);  // one step less would not do
    EXPECT_NEAR(k.erg[8], 0.1, 1e-12);
    EXPECT_DOUBLE_EQ(k.erg[1], basis);  // the top face of direction xi is compressed
}

// A spacing the code never admits (SIA 262, class 0: 300 mm) cannot be met by more steel: the loop
// stops at 10 % of the section and the node reports "crack check not met".
TEST(FlaeBem, RissschleifeBegrenzt) {
    Knoten k = Rissknoten();
    k.risswahl = 1;
    for (int i = 0; i < 4; ++i) k.stabAbstand[i] = 35.0;
    EXPECT_EQ(k.Rechne(NORM_SIA262, 3, Fall(1.0)), FLAEBEM_RISS_NICHT_ERFUELLT);
    EXPECT_DOUBLE_EQ(k.erg[kFlaeBemStatusIndex], FLAEBEM_RISS_NICHT_ERFUELLT);
}

// The same on the strip directly: phi10 / 35 cm both faces (2.244 cm²/m each) raised by 2 % per step
// stops once the four bars exceed 10 % of 0.23 m²: 4.488 * 1.02^n > 230 cm² after n = 199 ... 234
// steps (one face or both rising), always below the step limit.
TEST(CFLAECHENBEMESSUNG, RissschleifeEndetBeiZehnProzent) {
    MaterialTabelle t = test::TestMaterialien();
    const auto objekt = std::make_unique<CFLAECHENBEMESSUNG>();
    CFLAECHENBEMESSUNG& fb = *objekt;
    fb.SetzeMaterialQuelle(&t);
    fb.Init(0, 0, 0, 0, 0, 0, 1, 0);
    Lagensatz l{};
    l[0] = l[1] = std::numbers::pi * 100.0 / 4.0 / 35.0;
    l[2] = l[3] = 3.0;
    l[4] = l[5] = 1.0;
    l[6] = l[7] = 2.5;
    l[8] = l[9] = 35.0;
    const double f[6] = {0.0, 0.0, 0.0, 0.0, 1.0, 0.0};
    Rissresultat r{};
    EXPECT_EQ(fb.Riss(NORM_SIA262, 0, 0, {100.0, 23.0, 0.0, 0.0}, 1, f, r, l), PLATTE_RISS_NICHT_ERFUELLT);
    EXPECT_GE(fb.Rissschritte(), 199);
    EXPECT_LE(fb.Rissschritte(), 234);
    EXPECT_LT(fb.Rissschritte(), CFLAECHENBEMESSUNG::kMaxRissSchritte);
}

// Base reinforcement below the crack-control minimum is raised first (23 cm slab, phi6 / 15 cm =
// 1.885 cm²/m, wk = 0.3 mm, M = 5 kNm/m: both faces can crack, sigma_b = 60 M / h² = 0.57 < 1 N/mm²;
// kc = 0.4, fct = 2.9, Act = 0.5 * 0.23 = 0.115 m²):
//  EC2, French annex: ds* = 6 mm -> 400 N/mm²: 0.4 * 1.0 * 2.9 * 0.115 / 400 * 1e4 = 3.335 cm²/m
//  NA Germany: ds* = 6 between 7 (400) and 5 (450) -> 425 N/mm²: 0.1334 / 425 * 1e4 = 3.139 cm²/m
//  DIN 1045-1: k = 0.8, ds* = 6 * 3.0 / 2.9 = 6.207 -> 400 + 50 * (7 - 6.207) / 2 = 419.8 N/mm²:
//             0.4 * 0.8 * 2.9 * 0.115 / 419.8 * 1e4 = 2.542 cm²/m
//  SIA 262: no minimum table, the base stays.
TEST(FlaeBem, MindestbewehrungJeNorm) {
    const double basis = std::numbers::pi * 0.36 / 4.0 * 100.0 / 15.0;
    const double dsDin = 6.0 * 3.0 / 2.9;
    struct Code {
        int norm;
        double minimum;
    } faelle[] = {{2, 0.1334 / 400.0 * 1e4},
                  {12, 0.1334 / 400.0 * 1e4},
                  {11, 0.1334 / 425.0 * 1e4},
                  {1, 0.4 * 0.8 * 2.9 * 0.115 / (400.0 + 50.0 * (7.0 - dsDin) / 2.0) * 1e4},
                  {3, basis}};
    for (const auto& f : faelle) {
        Knoten k = Rissknoten();
        for (int i = 0; i < 4; ++i) k.stabNr[i] = 0;  // phi6
        EXPECT_EQ(k.Rechne(f.norm, 3, Fall(5.0)), FLAEBEM_OK) << f.norm;
        EXPECT_NEAR(k.erg[9], f.minimum, 0.005) << f.norm;
        EXPECT_NEAR(k.erg[10], f.minimum, 0.005) << f.norm;
        EXPECT_GE(k.erg[0], k.erg[9]);
    }
}

TEST(FlaeBem, StabNichtInDerListe) {
    Knoten k = Rissknoten();
    k.stabNr[0] = 20;  // outside the bar list: diameter 0
    EXPECT_EQ(k.Rechne(NORM_EC2, 3, Fall(20.0)), FLAEBEM_STAB_NICHT_IN_LISTE);
}

// A later case whose permissible spacing is smaller but whose required area is smaller does not
// lower the collected area (M = 40 needs 6.1 cm²/m, M = 35 passes with the base 5.236 cm²/m).
TEST(HoleMinbewehrung, GroessteFlaecheBleibt) {
    MaterialTabelle t = test::TestMaterialien();
    const auto objekt = std::make_unique<CFLAECHENBEMESSUNG>();
    CFLAECHENBEMESSUNG& fb = *objekt;
    fb.SetzeMaterialQuelle(&t);
    fb.Init(0, 0, 0, 0, 0, 0, 2, 0);
    const double basis = std::numbers::pi * 100.0 / 4.0 / 15.0;
    const std::array<double, 12> lagen = {basis, basis, 3.0, 3.0, 1.0, 1.0, 2.5, 2.5, 15.0, 15.0, 0.0, 0.0};
    const double kraefte[12] = {0, 0, 0, 0, 40.0, 0, 0, 0, 0, 0, 35.0, 0};
    std::array<double, 11> erg{};
    ASSERT_EQ(HoleMinbewehrung(fb, NORM_EC2, 0, 0, 23.0, lagen, 2, kraefte, erg, 2), MINBEW_OK);
    std::array<double, 11> allein{};
    ASSERT_EQ(
        HoleMinbewehrung(fb, NORM_EC2, 0, 0, 23.0, lagen, 1, std::span<const double>(kraefte, 6), allein, 2),
        MINBEW_OK);
    EXPECT_DOUBLE_EQ(erg[0], allein[0]);
    EXPECT_GT(erg[0], basis);
}

TEST(WaehleMinbewehrung, Durchmesserliste) {
    std::array<double, 9> t = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    double a1, a2;
    EXPECT_EQ(WaehleMinbewehrung(10, 25, t, a1, a2), 0);
    EXPECT_DOUBLE_EQ(a1, 3.0);
    EXPECT_DOUBLE_EQ(a2, 8.0);
    EXPECT_EQ(WaehleMinbewehrung(32, 10, t, a1, a2), -1);
    EXPECT_DOUBLE_EQ(a1, 1.0);
    EXPECT_DOUBLE_EQ(a2, 0.0);
    EXPECT_EQ(WaehleMinbewehrung(10, 5, t, a1, a2), -2);
    EXPECT_DOUBLE_EQ(a2, 1.0);
}

}  // namespace
}  // namespace design
