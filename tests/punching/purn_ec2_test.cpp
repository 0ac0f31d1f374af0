// Punching resistance after EN 1992-1-1 and its German, French and British
// annexes, against hand calculations. Unless said: C30/37 (fck = 30 N/mm²,
// γc = 1.5), column 40 × 40 cm, hm = 20 cm, ρx = ρy = 1 % (As = 0.01·100·20 =
// 20 cm²/m). Stresses in kN/m².
#include "punching/purn_ec2.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "punching/purn_nachweis_ec2.h"
#include "punching/purn_rundschnitt.h"
#include "purn_fixture.h"

namespace {

using namespace purn::ec2;
constexpr double kPi = std::numbers::pi;
constexpr double kGammaC = 1.5;
constexpr double kFck = 30.0;

TEST(PurnEc2, InteriorColumnByHand) {
    // Control perimeter at 2d: 4·40 + 2π·40 = 411.33 cm.
    CPurnDaten f = purntest::Stuetze(purn::kEc2);
    const PurnUmfang u1 = KritRundschnitt(f, 0.0, 0.0, true);
    ASSERT_TRUE(u1.status.Ok());
    EXPECT_NEAR(u1.u, 160.0 + 2.0 * kPi * 40.0, 1e-9);

    // k = 1 + √(200/200) = 2.0.
    const double k = GroessenFaktor(f.werte.hm);
    EXPECT_DOUBLE_EQ(k, 2.0);
    const Bewehrungsgrad rho =
        Laengsbewehrungsgrad(20.0, 20.0, f.werte.hm, 5.0, 5.0, RhoKappe(purn::kEc2, 0, 0));
    EXPECT_NEAR(rho.rhol, 0.01, 1e-15);
    EXPECT_FALSE(rho.gekappt);

    // vRd,c = 0.18/1.5 · 2.0 · (100·0.01·30)^0.333 = 0.24 · 3.10380 = 0.744891 N/mm².
    const double vRdc = VRdc(CRdc(kGammaC, false), k, rho.rhol, kFck);
    EXPECT_NEAR(vRdc, 744.891, 0.001);
    // vmin = 0.035 · 2^1.5 · √30 = 0.542218 N/mm²: does not govern.
    const double vmin = Vmin(VminBeiwert(purn::kEc2, 20.0, kGammaC), k, kFck);
    EXPECT_NEAR(vmin, 542.218, 0.001);
    EXPECT_NEAR(VRdcMitVmin(vRdc, vmin, 2.0), 744.891, 0.001);
    // Resisting force at u1: 744.891 · 4.1133 m · 0.20 m = 612.79 kN.
    EXPECT_NEAR(VRdcMitVmin(vRdc, vmin, 2.0) * u1.u * 0.01 * 0.2, 612.79, 0.01);

    // β = 1.15, V = 500 kN: vEd = 1.15·500/(4.1133·0.20) = 698.9 < 744.9.
    const double beta = Beta(0.0, purn::kEc2, 0);
    EXPECT_DOUBLE_EQ(beta, 1.15);
    EXPECT_NEAR(Schubspannung(beta, 500.0, u1.u, 20.0), 575.0 / (4.1132741 * 0.2), 0.01);

    // vRd,max = 0.4·ν·fcd with ν = 0.6·(1 − 30/250) = 0.528 and fcd = αcc·fck/γc =
    // 1.0·30/1.5 = 20: 0.4 · 0.528 · 20 = 4.224 N/mm² (the British annex: 0.5 · 0.528 · 20
    // = 5.28 N/mm²), tested at u0 = 4·40 = 160 cm, never at u1.
    const double vRdmax = VRdmax(kFck, kGammaC, VRdmaxBeiwert(purn::kEc2));
    EXPECT_NEAR(vRdmax, 4224.0, 1e-9);
    EXPECT_DOUBLE_EQ(U0(0, 40.0, 40.0, 20.0, u1.u, false), 160.0);
    // V = 1500 kN: 1.15·1500/(4.1133·0.2) = 2096.9 at u1 stays below 4224, but
    // at u0 it is 1.15·1500/(1.6·0.2) = 5390.6 > 4224.
    EXPECT_LT(Schubspannung(1.15, 1500.0, u1.u, 20.0), vRdmax);
    EXPECT_NEAR(Schubspannung(1.15, 1500.0, 160.0, 20.0), 5390.625, 1e-9);
    EXPECT_GT(Schubspannung(1.15, 1500.0, 160.0, 20.0), vRdmax);
}

TEST(PurnEc2, UpperLimitFactorPerAnnex) {
    // EN 1992-1-1 recommends 0.4·ν·fcd, the French annex keeps it, the British annex sets 0.5.
    EXPECT_EQ(VRdmaxBeiwert(purn::kEc2), 0.4);
    EXPECT_EQ(VRdmaxBeiwert(purn::kEc2Fr), 0.4);
    EXPECT_EQ(VRdmaxBeiwert(purn::kEc2Uk), 0.5);
    EXPECT_NEAR(VRdmax(kFck, kGammaC, 0.5), 5280.0, 1e-9);
    EXPECT_TRUE(std::isnan(VRdmax(kFck, kGammaC, std::numeric_limits<double>::quiet_NaN())));
}

TEST(PurnEc2, EdgeColumnByHand) {
    // Free edge flush on top: 40 + 2·40 + π·40 = 245.66 cm at 2d.
    CPurnDaten f = purntest::Stuetze(purn::kEc2, 40.0, 40.0, 1);
    f.Lage = 0;
    f.Rb = 0.0;
    const PurnUmfang u1 = KritRundschnitt(f, 0.0, 0.0, true);
    ASSERT_TRUE(u1.status.Ok());
    EXPECT_NEAR(u1.u, 120.0 + 40.0 * kPi, 1e-9);
    // β = 1.4, V = 300 kN: vEd = 1.4·300/(2.4566·0.2) = 854.83 > 744.89.
    const double vEd = Schubspannung(Beta(0.0, purn::kEc2, 1), 300.0, u1.u, 20.0);
    EXPECT_NEAR(vEd, 854.827, 0.001);
    EXPECT_GT(vEd, 744.891);
    // u0 = c2 + min(3d, 2c1) = 40 + min(60, 80) = 100 cm (EC2 6.4.5(3)).
    EXPECT_DOUBLE_EQ(U0(1, 40.0, 40.0, 20.0, u1.u, false), 100.0);
}

TEST(PurnEc2, SizeFactorAndRatioCap) {
    // k = 1 + √(200/d): d = 100 mm gives 2.414, capped 2.0; 800 mm gives 1.5.
    EXPECT_DOUBLE_EQ(GroessenFaktor(10.0), 2.0);
    EXPECT_DOUBLE_EQ(GroessenFaktor(20.0), 2.0);
    EXPECT_DOUBLE_EQ(GroessenFaktor(80.0), 1.5);
    EXPECT_TRUE(std::isnan(GroessenFaktor(0.0)));
    EXPECT_TRUE(std::isnan(GroessenFaktor(std::numeric_limits<double>::quiet_NaN())));

    // As = 50 cm²/m at d = 20 cm: ρ = 0.025, capped to 0.02.
    const Bewehrungsgrad g = Laengsbewehrungsgrad(50.0, 50.0, 20.0, 5.0, 5.0, 0.02);
    EXPECT_NEAR(g.rholx, 0.025, 1e-15);
    EXPECT_DOUBLE_EQ(g.rhol, 0.02);
    EXPECT_TRUE(g.gekappt);
    // Own depths: cy = 4, cx = 6 → dx = 21, dy = 19.
    const Bewehrungsgrad e = Laengsbewehrungsgrad(21.0, 19.0, 20.0, 6.0, 4.0, 0.02);
    EXPECT_NEAR(e.rholx, 0.01, 1e-15);
    EXPECT_NEAR(e.rholy, 0.01, 1e-15);
    EXPECT_TRUE(std::isnan(Laengsbewehrungsgrad(-1.0, 20.0, 20.0, 5.0, 5.0, 0.02).rhol));

    // ρ = 0.2 %: 0.24·(100·0.002·30)^0.333 = 0.4358 < vmin 0.5422, vmin governs.
    const double vRdc = VRdc(0.12, 2.0, 0.002, kFck);
    EXPECT_NEAR(vRdc, 435.849, 0.001);
    EXPECT_NEAR(VRdcMitVmin(vRdc, 542.218, 2.0), 542.218, 1e-9);
    // Foundation perimeter at 1.0·d: the resistance doubles (EC2 Eq. 6.50).
    EXPECT_NEAR(VRdcMitVmin(vRdc, 542.218, 1.0), 1084.436, 1e-9);
}

TEST(PurnEc2, LoadFactorAndDefaultBeta) {
    // Lfakt 0.0005 % is no factor: the column type's β; 15 % is 1.15 for all.
    EXPECT_DOUBLE_EQ(Beta(0.0005, purn::kEc2, 1), 1.4);
    EXPECT_DOUBLE_EQ(Beta(15.0, purn::kEc2, 3), 1.15);
    const struct {
        int bemV;
        double b[9];
    } tabelle[] = {
        {purn::kEc2, {1.15, 1.4, 1.4, 1.5, 1.15, 1.4, 1.5, 1.15, 1.15}},
        {purn::kEc2Fr, {1.15, 1.4, 1.4, 1.5, 1.15, 1.4, 1.5, 1.15, 1.15}},
        {purn::kEc2Uk, {1.15, 1.4, 1.4, 1.5, 1.15, 1.4, 1.5, 1.15, 1.15}},
        // German annex: wall corner 1.20, wall end 1.35.
        {purn::kEc2De, {1.10, 1.4, 1.4, 1.5, 1.10, 1.4, 1.5, 1.20, 1.35}},
        {purn::kDin1045_1, {1.05, 1.4, 1.4, 1.5, 1.05, 1.4, 1.5, 1.20, 1.35}},
        // SIA 262: 1/ke with ke = 0.90 / 0.70 / 0.65.
        {purn::kSia262, {1.11, 1.43, 1.43, 1.54, 1.11, 1.43, 1.54, 1.20, 1.35}},
    };
    for (const auto& z : tabelle)
        for (int fall = 0; fall < 9; ++fall)
            EXPECT_DOUBLE_EQ(BetaStandard(z.bemV, fall), z.b[fall]) << z.bemV << " " << fall;
    EXPECT_TRUE(std::isnan(BetaStandard(purn::kEc2, 9)));
    // The geometry grid's load factor in percent from the same table.
    EXPECT_NEAR(purn::LastErhoehungProzent(purn::kEc2De, 8), 35.0, 1e-9);
    EXPECT_NEAR(purn::LastErhoehungProzent(purn::kEc2Uk, 0), 15.0, 1e-9);
    EXPECT_TRUE(std::isnan(BetaStandard(7, 0)));
}

TEST(PurnEc2, GermanAnnex) {
    // C_Rd,c·(0.1·u0/d + 0.6) for u0/d < 4: u0 = 3.5·d → 0.95; 4·d → 1.
    EXPECT_NEAR(CRdcFaktorDe(70.0, 20.0), 0.95, 1e-15);
    EXPECT_DOUBLE_EQ(CRdcFaktorDe(80.0, 20.0), 1.0);
    // 0.12·0.95·2·30^0.333 = 0.70765 N/mm².
    EXPECT_NEAR(VRdc(CRdc(kGammaC, false) * CRdcFaktorDe(70.0, 20.0), 2.0, 0.01, kFck), 707.646, 0.001);
    // Foundations: 0.15/γc.
    EXPECT_DOUBLE_EQ(CRdc(kGammaC, true), 0.1);

    // vmin = (0.0525/γc)·k^1.5·√fck for d ≤ 600 mm, equal to EC2's 0.035 at
    // γc = 1.5; at d = 700 mm: 0.0525 − 10·0.00075 = 0.045, /1.5 = 0.030,
    // k = 1 + √(200/700) = 1.53452: 0.030·1.90090·5.47723 = 0.31235 N/mm².
    EXPECT_NEAR(VminBeiwert(purn::kEc2De, 20.0, kGammaC), 0.035, 1e-15);
    EXPECT_NEAR(VminBeiwert(purn::kEc2De, 70.0, kGammaC), 0.030, 1e-15);
    EXPECT_NEAR(VminBeiwert(purn::kEc2De, 90.0, kGammaC), 0.025, 1e-15);
    EXPECT_NEAR(Vmin(VminBeiwert(purn::kEc2De, 70.0, kGammaC), GroessenFaktor(70.0), kFck), 312.350, 0.001);

    // ρ cap min(0.02, 0.5·fcd/fyd): C30 fcd = 0.85·30/1.5 = 17, B500 fyd = 434.78.
    EXPECT_NEAR(RhoKappe(purn::kEc2De, 17.0, 434.78), 0.5 * 17.0 / 434.78, 1e-15);
    EXPECT_DOUBLE_EQ(RhoKappe(purn::kEc2De, 30.0, 434.78), 0.02);
    // vRd,max = 1.4·vRd,c.
    EXPECT_NEAR(VRdmaxDe(744.891), 1042.8474, 1e-9);

    // a_λ = 2.5·d: foundation 3.0 × 3.0 m, column 40 cm, d = 20 cm:
    // a_λ = (3.0 − 0.4)/2 = 1.3 m → λ = 6.5; 1.0 × 1.0 m: 0.3 m → λ = 1.5.
    EXPECT_NEAR(LambdaDe(0, 3.0, 3.0, 40.0, 40.0, 20.0), 6.5, 1e-12);
    EXPECT_NEAR(LambdaDe(0, 0.9, 0.9, 40.0, 40.0, 20.0), 1.25, 1e-12);
    EXPECT_TRUE(std::isnan(LambdaDe(0, 0.3, 0.9, 40.0, 40.0, 20.0)));
}

TEST(PurnEc2, FrenchAndBritishAnnex) {
    // Same k ≤ 2, C_Rd,c, vmin and vRd,max as the recommended values.
    for (int bemV : {purn::kEc2Fr, purn::kEc2Uk}) {
        EXPECT_DOUBLE_EQ(VminBeiwert(bemV, 20.0, kGammaC), 0.035);
        EXPECT_DOUBLE_EQ(RhoKappe(bemV, 17.0, 434.78), 0.02);
    }
    // u0 of a 100 × 100 column at d = 8 cm: 400 cm capped to 11·8 = 88 cm.
    EXPECT_DOUBLE_EQ(U0(0, 100.0, 100.0, 8.0, 0.0, true), 88.0);
    EXPECT_DOUBLE_EQ(U0(0, 100.0, 100.0, 8.0, 0.0, false), 400.0);
    // Corner: min(3d, b + c) = min(60, 80) = 60, cap 2.8·20 = 56.
    EXPECT_DOUBLE_EQ(U0(3, 40.0, 40.0, 20.0, 0.0, true), 56.0);
    // Circular interior π·D; circular edge D + min(3d, πD/2) = 40 + min(60, 62.8).
    EXPECT_NEAR(U0(4, 40.0, 0.0, 20.0, 0.0, false), 40.0 * kPi, 1e-12);
    EXPECT_DOUBLE_EQ(U0(5, 40.0, 0.0, 20.0, 0.0, false), 100.0);
    EXPECT_NEAR(U0(5, 30.0, 0.0, 20.0, 0.0, false), 30.0 + 15.0 * kPi, 1e-12);
}

// Wall ends and wall corners: u0 is the face of the loaded area the slab surrounds, not the control
// perimeter at 2d. Wall 24 cm thick (c), slab 25 cm with covers 5 cm (d = 20 cm). EC2 and the French
// and British annexes take the loaded area L = min(2.8·d, 2·c) = min(56, 48) = 48 cm along each wall:
//   wall end:    u0 = c + 2·L = 24 + 96 = 120 cm,   u1 = u0 + π·2d = 120 + 40π = 245.66 cm;
//   wall corner: u0 = 2·L = 96 cm (its two outer faces), u1 = u0 + π·2d/2 = 96 + 20π = 158.83 cm.
// No cap for walls: the corner's 96 cm stay above the 2.8·d = 56 cm of a corner column. The stress at
// u0 is u1/u0 = 2.05 (end) and 1.65 (corner) times the one at u1, where u0 = u1 put them equal.
// V = 1000 kN with β = 1.15, v_Rd,max = 0.4·ν·fcd = 4224 kN/m² (British annex 0.5·ν·fcd = 5280):
//   wall end:    v_Ed,0 = 1.15·1000/(1.20·0.20) = 4791.67 > 4224 (at u1 2340.6, below), < 5280;
//   wall corner: v_Ed,0 = 1.15·1000/(0.96·0.20) = 5989.58 > 5280 (at u1 3620.2, below 4224).
TEST(PurnEc2, WallEndAndCornerFacePerimeter) {
    const struct {
        int bemV, fall;
        double u1, u0, vEd0;
        PurnAusgang ausgang;
    } faelle[] = {
        {purn::kEc2, 8, 120.0 + 40.0 * kPi, 120.0, 4791.667, PurnAusgang::GrenzeUeberschritten},
        {purn::kEc2Fr, 8, 120.0 + 40.0 * kPi, 120.0, 4791.667, PurnAusgang::GrenzeUeberschritten},
        {purn::kEc2Uk, 8, 120.0 + 40.0 * kPi, 120.0, 4791.667, PurnAusgang::Schubbewehrung},
        {purn::kEc2, 7, 96.0 + 20.0 * kPi, 96.0, 5989.583, PurnAusgang::GrenzeUeberschritten},
        {purn::kEc2Uk, 7, 96.0 + 20.0 * kPi, 96.0, 5989.583, PurnAusgang::GrenzeUeberschritten},
    };
    for (const auto& t : faelle) {
        SCOPED_TRACE(testing::Message() << "BemV " << t.bemV << ", Fall " << t.fall);
        EXPECT_DOUBLE_EQ(WandSchenkel(t.bemV, t.fall, 20.0, 24.0), 48.0);
        const bool kappe = t.bemV != purn::kEc2;
        EXPECT_DOUBLE_EQ(U0(t.fall, 24.0, 24.0, 20.0, 48.0, kappe), t.u0);

        CPurnDaten f = purntest::Stuetze(t.bemV, 24.0, 24.0, t.fall);
        f.Lf = 1;
        f.Lasten[0].Aufla = 1000.0;
        f.IbTyp = 1;
        f.Sauf = 2;
        f.werte.asx0 = f.werte.asy0 = 20.0;
        const PurnMaterial c30{30.0, 1.5, 20.0, 434.78, 500.0, 0.0};
        const PurnNachweis r = PurnaNachweisEc2(f, 0, c30);
        EXPECT_EQ(r.ausgang, t.ausgang) << r.meldung;
        EXPECT_NEAR(f.werte.umf, t.u1, 1e-9);
        EXPECT_DOUBLE_EQ(f.werte.u0, t.u0);
        EXPECT_NEAR(f.werte.vEd0, t.vEd0, 0.001);
    }
    // The German annex and DIN 1045-1 take shorter legs (end min(1.4·d, c) = 24, corner
    // max(min(2.8·d, c), min(1.4·d, 2·c)) = 28), and the annex bounds the stress at u1 by 1.4·v_Rd,c
    // rather than at a face: no u0 there.
    EXPECT_DOUBLE_EQ(WandSchenkel(purn::kEc2De, 8, 20.0, 24.0), 24.0);
    EXPECT_DOUBLE_EQ(WandSchenkel(purn::kDin1045_1, 7, 20.0, 24.0), 28.0);
    CPurnDaten de = purntest::Stuetze(purn::kEc2De, 24.0, 24.0, 8);
    de.Lf = 1;
    de.Lasten[0].Aufla = 1000.0;
    de.IbTyp = 1;
    de.werte.asx0 = de.werte.asy0 = 20.0;
    PurnaNachweisEc2(de, 0, PurnMaterial{30.0, 1.5, 17.0, 434.78, 500.0, 0.0});
    EXPECT_EQ(de.werte.u0, 0.0);
    EXPECT_NEAR(de.werte.VRdmax, 1.4 * de.werte.VRdct, 1e-9);
    // A column type is no wall; a wall without legs has no face.
    EXPECT_TRUE(std::isnan(WandSchenkel(purn::kEc2, 0, 20.0, 24.0)));
    EXPECT_TRUE(std::isnan(U0(8, 24.0, 24.0, 20.0, 0.0, false)));
    EXPECT_TRUE(std::isnan(U0(7, 24.0, 24.0, 20.0, std::numeric_limits<double>::quiet_NaN(), false)));
}

TEST(PurnEc2, FoundationDeductsTheSoilOverTheEnclosedArea) {
    // |P| 1.0 is no foundation load, 1.01 is.
    EXPECT_FALSE(Fundamentlast(1.0));
    EXPECT_TRUE(Fundamentlast(1.01));
    EXPECT_TRUE(Fundamentlast(-1.01));
    // Interior column at 2d: enclosed area 40² + 4·40·40 + π·40² = 13 026.5 cm².
    CPurnDaten f = purntest::Stuetze(purn::kEc2);
    ASSERT_TRUE(KritRundschnitt(f, 0.0, 0.0, true).status.Ok());
    const double a = UmschlosseneFlaeche(f.werte.ukr);
    EXPECT_NEAR(a, 1600.0 + 6400.0 + kPi * 1600.0, 1e-6);
    // P = 200 kN/m²: V = 500 − 200·1.30265 = 239.47 kN; ·1.15/(4.1133·0.2).
    const double erwartet = 1.15 * (500.0 - 200.0 * a * 1e-4) / (f.werte.umf * 0.01 * 0.2);
    EXPECT_NEAR(SchubspannungFundament(1.15, 500.0, 200.0, a, f.werte.umf, 20.0), erwartet, 1e-9);
    EXPECT_NEAR(erwartet, 1.15 * 239.469 / (4.113274 * 0.2), 0.01);
    EXPECT_TRUE(std::isnan(SchubspannungFundament(1.15, 500.0, 200.0, a, 0.0, 20.0)));
}

// ---- the check of one load on the working record ----

// u1 of the 40 × 40 column at 2d in m: 4.1133; u1·d = 0.822655 m².
constexpr double kU1d = (160.0 + 80.0 * kPi) * 0.01 * 0.2;

CPurnDaten Last(int bemV, double v, int ibTyp, double as = 20.0) {
    CPurnDaten f = purntest::Stuetze(bemV);
    f.Lf = 1;
    f.Lasten[0].Aufla = v;
    f.IbTyp = ibTyp;
    f.werte.asx0 = f.werte.asy0 = as;
    return f;
}

// C30/37, B500: EC2 fcd = 20; German annex fcd = 0.85·30/1.5 = 17.
PurnMaterial C30(int bemV) {
    return {kFck, kGammaC, bemV == purn::kEc2De ? 17.0 : 20.0, 434.78};
}

TEST(PurnaNachweisEc2, OutcomesOfAnInteriorColumn) {
    const struct {
        const char* name;
        int bemV;
        double v;
        int ibTyp;
        double as;
        PurnAusgang ausgang;
        double vEd, vRdct, vRdmax;
        bool erhoeht;
    } faelle[] = {
        // 1.15·500/0.822655 = 698.96 < 744.89.
        {"EC2 ohne", purn::kEc2, 500.0, 0, 20.0, PurnAusgang::OhneBewehrung, 575.0 / kU1d, 744.891, 4224.0,
         false},
        // 1.15·700/0.822655 = 978.5 > 744.89: IbTyp 1 never raises.
        {"EC2 Schub", purn::kEc2, 700.0, 1, 20.0, PurnAusgang::Schubbewehrung, 805.0 / kU1d, 744.891, 4224.0,
         false},
        // ρ = 0.025 capped to 0.02: 0.24·60^0.333 = 938.29 < 978.5; nothing to raise.
        {"EC2 gekappt", purn::kEc2, 700.0, 0, 50.0, PurnAusgang::ErhoehungReichtNicht, 805.0 / kU1d, 938.287,
         4224.0, true},
        {"EC2 gekappt Schub", purn::kEc2, 700.0, 2, 50.0, PurnAusgang::Schubbewehrung, 805.0 / kU1d, 938.287,
         4224.0, true},
        // 1500 kN: 2096.9 at u1 is below 4224, but 1.15·1500/(1.6·0.2) = 5390.6 at u0 is not.
        {"EC2 u0", purn::kEc2, 1500.0, 1, 20.0, PurnAusgang::GrenzeUeberschritten, 5390.625, 744.891, 4224.0,
         false},
        // 1300 kN: 1.15·1300/(1.6·0.2) = 4671.875 at u0 lies between 0.4·ν·fcd = 4224 and
        // 0.5·ν·fcd = 5280: EC2 and the French annex fail, the British annex designs stirrups.
        {"EC2 0.4", purn::kEc2, 1300.0, 1, 20.0, PurnAusgang::GrenzeUeberschritten, 4671.875, 744.891, 4224.0,
         false},
        {"NA-F 0.4", purn::kEc2Fr, 1300.0, 1, 20.0, PurnAusgang::GrenzeUeberschritten, 4671.875, 744.891,
         4224.0, false},
        {"NA-GB 0.5", purn::kEc2Uk, 1300.0, 1, 20.0, PurnAusgang::Schubbewehrung, 1495.0 / kU1d, 744.891,
         5280.0, false},
        // German annex: β 1.10, u0/d = 8, vRd,max = 1.4·744.89 = 1042.85.
        {"NA-D Schub", purn::kEc2De, 700.0, 1, 20.0, PurnAusgang::Schubbewehrung, 770.0 / kU1d, 744.891,
         1042.847, false},
        {"NA-D Grenze", purn::kEc2De, 800.0, 1, 20.0, PurnAusgang::GrenzeUeberschritten, 880.0 / kU1d,
         744.891, 1042.847, false},
        // IbTyp 0: the limit uses the cap ρ = 0.5·17/434.78 = 0.01955:
        // 1.4·0.24·(100·0.01955·30)^0.333 = 1303.69 > 1069.7, but even at the
        // cap vRd,c = 931.21 < 1069.7.
        {"NA-D gekappt", purn::kEc2De, 800.0, 0, 20.0, PurnAusgang::ErhoehungReichtNicht, 880.0 / kU1d,
         931.205, 1303.687, true},
    };
    for (const auto& c : faelle) {
        SCOPED_TRACE(c.name);
        CPurnDaten f = Last(c.bemV, c.v, c.ibTyp, c.as);
        const PurnNachweis r = PurnaNachweisEc2Familie(f, 0, C30(c.bemV));
        EXPECT_EQ(r.ausgang, c.ausgang) << r.meldung;
        EXPECT_NEAR(f.werte.VEd, c.vEd, 0.001);
        EXPECT_NEAR(f.werte.VRdct, c.vRdct, 0.001);
        EXPECT_NEAR(f.werte.VRdmax, c.vRdmax, 0.001);
        EXPECT_EQ(f.werte.LaengsErhoeht != 0, c.erhoeht);
        EXPECT_EQ(f.werte.nw, c.ausgang == PurnAusgang::ErhoehungReichtNicht ? -1 : 0);
        if (c.ibTyp != 0 || c.as > 20.0) {
            EXPECT_DOUBLE_EQ(f.werte.asx0, c.as);
        }  // nothing raised
    }
}

TEST(PurnaNachweisEc2, CircularColumnIsItsDiameterEverywhere) {
    // Circular interior column Dst = 40 cm: u0 = π·40 = 125.66 cm (EC2 6.4.5(3)); V = 1400 kN,
    // β 1.15: v at u0 = 1610/(1.2566·0.2) = 6405.9 > vRd,max = 0.4·0.6·(1 − 30/250)·20 = 4224
    // kN/m², whatever Bst holds (a Bst of 0 is no input error for a circle).
    const double vU0 = 1.15 * 1400.0 / (kPi * 40.0 * 0.01 * 0.2);
    for (const double bst : {0.0, 40.0, 80.0}) {
        SCOPED_TRACE(bst);
        CPurnDaten f = purntest::Stuetze(purn::kEc2, 40.0, bst, 4);
        f.Lf = 1;
        f.Lasten[0].Aufla = 1400.0;
        f.IbTyp = 1;
        f.werte.asx0 = f.werte.asy0 = 20.0;
        const PurnNachweis r = PurnaNachweisEc2Familie(f, 0, C30(purn::kEc2));
        EXPECT_EQ(r.ausgang, PurnAusgang::GrenzeUeberschritten) << r.meldung;
        EXPECT_NEAR(r.vu0, vU0, 0.01);
        EXPECT_NEAR(r.vu0, 6405.9, 0.1);
    }
    // German annex, Dst = 20 cm: u0/d = π·20/20 = 3.14 < 4, so C_Rd,c·(0.1·3.1416 + 0.6):
    // vRd,c = 0.91416·744.891 = 680.95 kN/m², the same with Bst 0 and Bst 80.
    for (const double bst : {0.0, 80.0}) {
        SCOPED_TRACE(bst);
        CPurnDaten f = purntest::Stuetze(purn::kEc2De, 20.0, bst, 4);
        f.Lf = 1;
        f.Lasten[0].Aufla = 300.0;
        f.IbTyp = 1;
        f.werte.asx0 = f.werte.asy0 = 20.0;
        const PurnNachweis r = PurnaNachweisEc2Familie(f, 0, C30(purn::kEc2De));
        EXPECT_NE(r.ausgang, PurnAusgang::UngueltigeEingabe) << r.meldung;
        EXPECT_NEAR(f.werte.VRdct, (0.1 * kPi + 0.6) * 744.891, 0.01);
    }
}

TEST(PurnaNachweisEc2, RaisingStopsAtTheFirstSufficientStep) {
    // 1.15·560/0.822655 = 782.83 > 744.89: needs ρ = (782.83/240)^(1/0.333)/3000 ≈ 1.16 %.
    CPurnDaten f = Last(purn::kEc2, 560.0, 0);
    ASSERT_EQ(PurnaNachweisEc2Familie(f, 0, C30(purn::kEc2)).ausgang, PurnAusgang::OhneBewehrung);
    const double rhoErf = std::pow(782.8314 / 240.0, 1.0 / 0.333) / 3000.0;
    EXPECT_GE(f.werte.mue, rhoErf);
    EXPECT_LT(f.werte.mue / 1.005, rhoErf);
    EXPECT_NEAR(f.werte.asx0, 100.0 * 20.0 * f.werte.mue, 1e-9);
    EXPECT_EQ(f.werte.LaengsErhoeht, 1);
    EXPECT_GE(f.werte.VRdct, f.werte.VEd);
}

TEST(PurnaNachweisEc2, FrenchAnnexCapsU0AndFailsWithoutReinforcement) {
    // 100 × 100 column, hm = 8 cm (slab 13, covers 5): u0 = 88 cm;
    // 1.15·350/(0.88·0.08) = 5717.3 > 4224 (French) and > 5280 (British).
    for (int bemV : {purn::kEc2Fr, purn::kEc2Uk}) {
        CPurnDaten f = purntest::Stuetze(bemV, 100.0, 100.0);
        f.D = 13.0;
        f.Lf = 1;
        f.Lasten[0].Aufla = 350.0;
        f.IbTyp = 1;
        f.werte.asx0 = f.werte.asy0 = 8.0;
        const PurnNachweis r = PurnaNachweisEc2Familie(f, 0, C30(bemV));
        EXPECT_EQ(r.ausgang, PurnAusgang::GrenzeUeberschritten);
        EXPECT_NEAR(r.vu0, 5717.330, 0.001);
        EXPECT_NEAR(f.werte.VEd, 5717.330, 0.001);
    }
}

TEST(PurnaNachweisEc2, FoundationsSearchTheGoverningPerimeter) {
    // 1.0 kN/m² is no soil pressure: as above.
    CPurnDaten f = Last(purn::kEc2, 500.0, 1);
    f.Lasten[0].Pressung = 1.0;
    ASSERT_EQ(PurnaNachweisEc2Familie(f, 0, C30(purn::kEc2)).ausgang, PurnAusgang::OhneBewehrung);
    EXPECT_NEAR(f.werte.VEd, 575.0 / kU1d, 1e-9);

    // 200 kN/m². At 2d: 1.15·(500 − 200·1.30265)/0.822655 = 334.8, 334.8/744.9 = 0.449.
    // At 1.0d: u = 160 + 40π, A = 1600 + 3200 + 400π = 6056.6 cm²,
    // 1.15·(500 − 121.13)/(2.8566·0.2) = 762.61 against 2·744.89: 0.512.
    // The governing step is at least as utilised as either.
    f.Lasten[0].Pressung = 200.0;
    ASSERT_EQ(PurnaNachweisEc2Familie(f, 0, C30(purn::kEc2)).ausgang, PurnAusgang::OhneBewehrung);
    EXPECT_GE(f.werte.VEd / f.werte.VRdct, 0.5118);
    EXPECT_LT(f.werte.umf, 160.0 + 80.0 * kPi);

    // German annex, a_λ = 1.3 m = 6.5·d ≥ 2d: one perimeter at 1.0·d with
    // C_Rd,c = 0.15/1.5: 2·0.1·2·30^0.333 = 1241.48; vEd = 1.10·378.87/0.57132 = 729.45.
    CPurnDaten g = Last(purn::kEc2De, 500.0, 1);
    g.Lasten[0].Pressung = 200.0;
    g.Lx = 3.0;
    g.Ly = 3.0;
    ASSERT_EQ(PurnaNachweisEc2Familie(g, 0, C30(purn::kEc2De)).ausgang, PurnAusgang::OhneBewehrung);
    EXPECT_NEAR(g.werte.umf, 160.0 + 40.0 * kPi, 1e-9);
    EXPECT_NEAR(g.werte.VEd, 729.449, 0.001);
    EXPECT_NEAR(g.werte.VRdct, 1241.485, 0.001);
}

TEST(PurnaNachweisEc2, InvalidInputRunsNoCheck) {
    CPurnDaten keine = Last(purn::kEc2, 500.0, 0);
    keine.Lf = 0;
    const PurnNachweis r = PurnaNachweisEc2Familie(keine, 0, C30(purn::kEc2));
    EXPECT_EQ(r.ausgang, PurnAusgang::UngueltigeEingabe);
    EXPECT_EQ(r.meldung, "Keine Lasten vorhanden.");

    CPurnDaten nan = Last(purn::kEc2, std::numeric_limits<double>::quiet_NaN(), 0);
    CPurnDaten typ = Last(purn::kEc2, 500.0, 5);
    CPurnDaten norm = Last(purn::kDin1045_1, 500.0, 0);
    CPurnDaten ohneAs = Last(purn::kEc2, 700.0, 0, 0.0);  // raising 0 would never end
    CPurnDaten flach = Last(purn::kEc2, 500.0, 0);
    flach.D = 4.0;  // hm = 4 − 5 < 0
    for (CPurnDaten* f : {&nan, &typ, &norm, &ohneAs, &flach}) {
        const PurnNachweis e = PurnaNachweisEc2Familie(*f, 0, C30(purn::kEc2));
        EXPECT_EQ(e.ausgang, PurnAusgang::UngueltigeEingabe);
        EXPECT_FALSE(e.meldung.empty());
    }
    CPurnDaten f = Last(purn::kEc2, 500.0, 0);
    EXPECT_EQ(PurnaNachweisEc2Familie(f, 0, {kFck, 0.0, 20.0, 434.78}).ausgang,
              PurnAusgang::UngueltigeEingabe);
}

}  // namespace
