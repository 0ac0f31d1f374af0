// Punching after DIN 1045-1 against hand calculations. Unless said: column
// 40 × 40 cm, hm = dx = dy = 20 cm, C30/37 (fck = 30, γc = 1.5, fcd = 0.85·30/1.5
// = 17.0 N/mm²), fyd = 435 N/mm², As = 20 cm²/m both ways (ρl = 0.01), β = 1.05.
// u at 1.5·hm = 4·40 + 2π·30 = 348.496 cm; at 1.0·hm 4·40 + 2π·20 = 285.664 cm.
// vRd,ct = 0.21/1.5·2.0·(100·0.01·30)^0.333·200 mm = 0.28·3.103795·200 = 173.8125 kN/m.
#include "punching/purn_din1045_1.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "punching/purn_norm.h"
#include "purn_fixture.h"

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kU15 = 160.0 + 2.0 * kPi * 30.0;
constexpr double kU10 = 160.0 + 2.0 * kPi * 20.0;
constexpr PurnMaterial kC30{30.0, 1.5, 17.0, 435.0};
const double kVRdct = 0.28 * std::pow(30.0, 0.333) * 200.0;

CPurnDaten Fall(double v, int ibTyp, double as = 20.0) {
    CPurnDaten f = purntest::Stuetze(purn::kDin1045_1);
    f.Btg = 4;  // C30/37
    f.IbTyp = ibTyp;
    f.Sauf = 2;
    f.Lf = 1;
    f.Lasten[0].Aufla = v;
    f.werte.asx0 = f.werte.asy0 = as;
    return f;
}

TEST(PurnDin1045_1, Factors) {
    EXPECT_DOUBLE_EQ(Din1045_1Kappa(20.0), 2.0);
    EXPECT_DOUBLE_EQ(Din1045_1Kappa(80.0), 1.5);
    // Eq. 105: 0.40·fcd/fyd. C25/30 (fcd 14.17): 0.01303; C20/25 (fcd 11.33): 0.01042.
    EXPECT_NEAR(Din1045_1RhoMax(14.17, 435.0), 0.013030, 1e-6);
    EXPECT_NEAR(Din1045_1RhoMax(11.33, 435.0), 0.010418, 1e-6);
    EXPECT_DOUBLE_EQ(Din1045_1RhoMax(50.0, 435.0), 0.02);
    EXPECT_DOUBLE_EQ(Din1045_1KappaS(30.0), 0.7);
    EXPECT_DOUBLE_EQ(Din1045_1KappaS(60.0), 0.85);
    EXPECT_DOUBLE_EQ(Din1045_1KappaS(200.0), 1.0);
    EXPECT_DOUBLE_EQ(Din1045_1RhoWMin(4), 0.93);
    EXPECT_TRUE(std::isnan(Din1045_1RhoWMin(10)));
    EXPECT_NEAR(Din1045_1VRdct(1.5, 0.01, 30.0, 20.0), kVRdct, 1e-9);

    // β: 1.05 interior without a load factor, 1.10 with Lfakt = 10.
    CPurnDaten f = Fall(100.0, 1);
    PurnaNachweisDin1045_1(f, 0, kC30);
    EXPECT_DOUBLE_EQ(f.werte.beta, 1.05);
    f.Lasten[0].Lfakt = 10.0;
    PurnaNachweisDin1045_1(f, 0, kC30);
    EXPECT_DOUBLE_EQ(f.werte.beta, 1.10);
}

TEST(PurnDin1045_1, FloorSlabInKilonewtons) {
    // V = 500: vsd = 525/3.48496 = 150.65 < 173.81 kN/m: no reinforcement.
    CPurnDaten f = Fall(500.0, 1);
    EXPECT_EQ(PurnaNachweisDin1045_1(f, 0, kC30).ausgang, PurnAusgang::OhneBewehrung);
    EXPECT_NEAR(f.werte.umf, kU15, 1e-9);
    EXPECT_NEAR(f.werte.vsd, 525.0 / (kU15 / 100.0), 1e-9);
    EXPECT_NEAR(f.werte.VEd, 525.0, 1e-9);
    EXPECT_NEAR(f.werte.VRdct, kVRdct * kU15 / 100.0, 1e-9);
    EXPECT_NEAR(f.werte.VRdmax, 1.5 * kVRdct * kU15 / 100.0, 1e-9);
    EXPECT_NEAR(f.werte.mue, 0.01, 1e-15);
    EXPECT_NEAR(f.werte.grmue, 0.4 * 17.0 / 435.0, 1e-15);
}

TEST(PurnDin1045_1, OverloadAfterPassingLoadKeepsItsForces) {
    // Load 1 (passes), load 2: vsd = 1050/3.48496 = 301.29 > 1.5·173.81 = 260.72 kN/m.
    CPurnDaten f = Fall(500.0, 1);
    f.Lf = 2;
    f.Lasten[1].Aufla = 1000.0;
    EXPECT_EQ(PurnaNachweisDin1045_1(f, 0, kC30).ausgang, PurnAusgang::OhneBewehrung);
    const PurnNachweis r = PurnaNachweisDin1045_1(f, 1, kC30);
    EXPECT_EQ(r.ausgang, PurnAusgang::GrenzeUeberschritten);
    EXPECT_EQ(f.werte.iMass, 1);
    EXPECT_NEAR(f.werte.VEd, 1050.0, 1e-9);
    EXPECT_NEAR(f.werte.VRdmax, 1.5 * kVRdct * kU15 / 100.0, 1e-9);
    EXPECT_GT(f.werte.VEd, f.werte.VRdmax);
    ASSERT_EQ(f.werte.diagnosen.size(), 1u);
    EXPECT_NE(f.werte.diagnosen[0].text.find("301.30"), std::string::npos);
}

TEST(PurnDin1045_1, MinimumShearReinforcementGoverns) {
    // V = 700: vsd = 735/3.48496 = 210.907 kN/m. κs = 0.7 at hm 20.
    // Asw = (210.907 − 173.8125)·348.496·0.1/(0.7·435) = 4.2455 cm²;
    // ρw = 4.2455/(348.496·20)·1000 = 0.609 ‰ < min ρw = 0.5·1.86 = 0.93 ‰ of
    // C30/37, so Asw = 348.496·20·0.93‰ = 6.4820 cm² (ρl is no part of ρw).
    CPurnDaten f = Fall(700.0, 1);
    ASSERT_EQ(PurnaNachweisDin1045_1(f, 0, kC30).ausgang, PurnAusgang::Schubbewehrung);
    EXPECT_NEAR(f.werte.rhow_e, 0.93, 1e-12);
    EXPECT_NEAR(f.werte.rhow_v, 0.93, 1e-12);
    EXPECT_NEAR(f.werte.Asw, kU15 * 20.0 * 0.93e-3, 1e-9);
    // Larger loads design the steel: V = 800, vsd = 241.039 kN/m:
    // (241.039 − 173.8125)·3.48496·10/(0.7·435) = 7.6939 cm², ρw = 1.104 ‰.
    CPurnDaten g = Fall(800.0, 1);
    ASSERT_EQ(PurnaNachweisDin1045_1(g, 0, kC30).ausgang, PurnAusgang::Schubbewehrung);
    const double vsd = 840.0 / (kU15 / 100.0);
    EXPECT_NEAR(g.werte.Asw, (vsd - kVRdct) * kU15 * 0.1 / (0.7 * 435.0), 1e-9);
    EXPECT_NEAR(g.werte.rhow_v, g.werte.Asw / (kU15 * 20.0) * 1000.0, 1e-12);
    // The rows: first at 0.5·hm, the outer perimeter beyond them.
    ASSERT_GT(g.werte.nw, 0);
    EXPECT_DOUBLE_EQ(g.werte.schnitte[static_cast<std::size_t>(0)].a, 10.0);
    EXPECT_GT(g.werte.aussen.a, g.werte.schnitte[static_cast<std::size_t>(g.werte.nw - 1)].a);
    EXPECT_EQ(static_cast<int>(g.werte.schnitte.size()), g.werte.nw);
}

TEST(PurnDin1045_1, GroundSlabAtOneDepth) {
    // σ = 100 kN/m²: V10 = 1.05·(800 − 0.01·A1) with A1 = 1600 + 4·40·20 + π·20² =
    // 6056.64 cm² → 776.41 kN; vsd = 776.41/2.85664 = 271.79 kN/m; f = max(348.496/
    // 285.664, 1.2) = 1.21995.
    CPurnDaten f = Fall(800.0, 1);
    f.PlattenTyp = 1;
    f.Lasten[0].Pressung = 100.0;
    ASSERT_EQ(PurnaNachweisDin1045_1(f, 0, kC30).ausgang, PurnAusgang::Schubbewehrung);
    const double a1 = 1600.0 + 3200.0 + kPi * 400.0;
    const double v10 = 1.05 * (800.0 - 0.0001 * 100.0 * a1);
    EXPECT_NEAR(f.werte.umf, kU10, 1e-9);
    EXPECT_NEAR(f.werte.vsd, v10 / (kU10 / 100.0), 1e-9);
    EXPECT_NEAR(f.werte.VEd, v10, 1e-9);
    EXPECT_NEAR(f.werte.VRdct, kU15 / kU10 * kVRdct * kU10 / 100.0, 1e-9);
    EXPECT_DOUBLE_EQ(f.werte.schnitte[static_cast<std::size_t>(0)].a, 6.0);  // 0.3·hm
    // f is at least 1.2.
    EXPECT_GE(f.werte.VRdct / (kVRdct * kU10 / 100.0), 1.2);
}

TEST(PurnDin1045_1, StudRailsInKilonewtons) {
    CPurnDaten f = Fall(700.0, 3);
    const PurnNachweis r = PurnaNachweisDin1045_1(f, 0, kC30);
    ASSERT_EQ(r.ausgang, PurnAusgang::Duebelleisten);
    EXPECT_NEAR(f.werte.VEd, 735.0, 1e-9);
    EXPECT_NEAR(f.werte.VRdct, kVRdct * kU15 / 100.0, 1e-9);
    EXPECT_NEAR(f.werte.VRdmax, 1.9 * kVRdct * kU15 / 100.0, 1e-9);
    // The rails are laid out for 735 kN: 16 mm anchors (η = 1.0 at hm 20):
    // R(735·1000/(201·435)) + 1 = R(8.41) + 1 = 9.
    EXPECT_EQ(f.werte.nic[3], 9);
    EXPECT_GT(f.werte.ls, 0.0);
    EXPECT_GT(f.werte.aussen.u * 100.0, kU15);
}

TEST(PurnDin1045_1, RaisingAndItsLimit) {
    // V = 620: vsd = 651/3.48496 = 186.80 kN/m needs ρl ≥ 0.01·(186.80/173.81)^(1/0.333)
    // = 0.01243 < ρmax 0.01563: raised, then passes.
    CPurnDaten f = Fall(620.0, 0);
    EXPECT_EQ(PurnaNachweisDin1045_1(f, 0, kC30).ausgang, PurnAusgang::OhneBewehrung);
    EXPECT_EQ(f.werte.LaengsErhoeht, 1);
    EXPECT_GT(f.werte.mue, 0.0124);
    EXPECT_LT(f.werte.mue, 0.0125);
    // V = 750 needs more than ρmax: raising alone does not suffice; IbTyp 2 goes on.
    CPurnDaten g = Fall(750.0, 0);
    EXPECT_EQ(PurnaNachweisDin1045_1(g, 0, kC30).ausgang, PurnAusgang::ErhoehungReichtNicht);
    EXPECT_EQ(g.werte.nw, -1);
    EXPECT_DOUBLE_EQ(g.werte.mue, 0.4 * 17.0 / 435.0);
    CPurnDaten h = Fall(750.0, 2);
    EXPECT_EQ(PurnaNachweisDin1045_1(h, 0, kC30).ausgang, PurnAusgang::Schubbewehrung);
}

TEST(PurnDin1045_1, ManyRowsAreKept) {
    // A 400 × 400 column: u(1.5·hm) = 1600 + 60π = 1788.50 cm. V = 4290 kN gives
    // vsd = 4504.5/17.885 = 251.86 kN/m, just below 1.5·vRd,ct = 260.72. The outer
    // perimeter needs 4504.5/(0.71·u(a)) < 173.81, i.e. a > 16.3; the rows 0.715·hm
    // apart carry vj > vRd,ct out to about 158 cm: more than nine of them.
    CPurnDaten f = Fall(4290.0, 1);
    f.Dst = 400.0;
    f.Bst = 400.0;
    const PurnNachweis r = PurnaNachweisDin1045_1(f, 0, kC30);
    ASSERT_EQ(r.ausgang, PurnAusgang::Schubbewehrung);
    EXPECT_GT(f.werte.nw, 9);
    ASSERT_EQ(static_cast<int>(f.werte.schnitte.size()), f.werte.nw);
    for (int j = 1; j < f.werte.nw; ++j)
        EXPECT_GT(f.werte.schnitte[static_cast<std::size_t>(j)].a,
                  f.werte.schnitte[static_cast<std::size_t>(j - 1)].a);
    EXPECT_NEAR(f.werte.aussen.a, f.werte.lw, 1e-9);
    EXPECT_GT(f.werte.aussen.a, f.werte.schnitte[static_cast<std::size_t>(f.werte.nw - 1)].a);
}

}  // namespace
