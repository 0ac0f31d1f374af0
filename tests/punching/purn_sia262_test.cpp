// Punching after SIA 262 against hand calculations. Unless said: interior
// column 40 × 40 cm, hm = 20 cm, C30/37 (fc = 20, τcd = 1.0 N/mm²), fsd = 435
// N/mm², As = 20 cm²/m both ways (ρ = 1.0 %), spans 6 m, minimum moments
// ms = V/8 (interior column). u at 0.5·hm = 4·40 + 2π·10 = 222.832 cm.
// Loads without their own factor: β = 1/ke, SIA 262 4.3.6.2 with ke = 0.90 for an
// interior column: 1.11 (as the shared table rounds it).
#include "punching/purn_sia262.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "punching/purn_norm.h"
#include "purn_fixture.h"

namespace {

constexpr double kU = 160.0 + 2.0 * std::numbers::pi * 10.0;
constexpr double kBeta = 1.11;
constexpr PurnMaterial kC30{30.0, 1.5, 20.0, 435.0, 500.0, 1.0};

CPurnDaten Fall(double v, int ibTyp, int fall = 0) {
    CPurnDaten f = purntest::Stuetze(purn::kSia262, 40.0, 40.0, fall);
    f.Btg = 4;
    f.IbTyp = ibTyp;
    f.Sauf = 2;
    f.Lx = 6.0;
    f.Ly = 6.0;
    f.Lf = 1;
    f.Lasten[0].Aufla = v;
    f.werte.asx0 = f.werte.asy0 = 20.0;
    f.werte.msdxOben = f.werte.msdyOben = v / 8.0;
    return f;
}

// mRd = As·fsd·(d − 0.41·As·fsd/(0.81·fc)) for As = 20 cm²/m, d = 0.2 m:
// 870·(0.2 − 0.41·0.87/16.2) = 870·0.1779815 = 154.844 kNm/m (the Kr helper below).

// kr for a minimum moment ms: ry = 0.15·6·(ms/mRd)^1.5.
double Kr(double ms) {
    return 1.0 / (0.45 + 0.9 * 0.15 * 6.0 * std::pow(ms / 154.8439, 1.5));
}

TEST(PurnSia262, FlexuralResistanceAndKr) {
    EXPECT_NEAR(Sia262MRd(1.0, 20.0, 435.0, 20.0, 50.0), 154.8439, 1e-3);
    // Clamped to half and four times the minimum moment.
    EXPECT_DOUBLE_EQ(Sia262MRd(1.0, 20.0, 435.0, 20.0, 400.0), 200.0);
    EXPECT_DOUBLE_EQ(Sia262MRd(1.0, 20.0, 435.0, 20.0, 30.0), 120.0);
    // kr never below 1/(1 + 0.022·hm): 0.645 at hm = 25 cm, and no upper cap.
    EXPECT_NEAR(Sia262Kr(10.0, 25.0), 1.0 / 1.55, 1e-12);
    EXPECT_NEAR(Sia262Kr(0.0, 25.0), 1.0 / 0.45, 1e-12);
    EXPECT_DOUBLE_EQ(Sia262RhoGrenze(8), 2.74);
    EXPECT_TRUE(std::isnan(Sia262RhoGrenze(9)));
}

TEST(PurnSia262, NoReinforcementAndBeta) {
    // V = 400, ms = 50: kr = 1/(0.45 + 0.9·0.9·(50/154.844)^1.5) = 1.67049;
    // vRd = 1.67049·1.0·200 = 334.10 kN/m > vsd = 1.11·400/2.22832 = 199.26.
    // A load without its own factor: β = 1/ke (SIA 262 4.3.6.2: ke = 0.90 interior, 0.70 edge,
    // 0.65 corner, circular columns alike), walls as DIN 1045-1 (1.20 wall corner, 1.35 wall end).
    const struct {
        int fall;
        double beta;
    } faelle[] = {{0, 1.0 / 0.90}, {1, 1.0 / 0.70}, {3, 1.0 / 0.65}, {4, 1.0 / 0.90}, {7, 1.20}, {8, 1.35}};
    for (const auto& [fall, beta] : faelle) {
        CPurnDaten f = Fall(400.0, 1, fall);
        f.Rb = 0.0;
        f.Rd = 0.0;
        PurnaNachweisSia262(f, 0, kC30);
        EXPECT_NEAR(f.werte.beta, beta, 0.005) << fall;  // the table keeps two decimals
    }
    CPurnDaten f = Fall(400.0, 1);
    const PurnNachweis r = PurnaNachweisSia262(f, 0, kC30);
    ASSERT_EQ(r.ausgang, PurnAusgang::OhneBewehrung);
    EXPECT_NEAR(f.werte.umf, kU, 1e-9);
    EXPECT_NEAR(f.werte.k, Kr(50.0), 1e-6);
    EXPECT_NEAR(f.werte.VEd, kBeta * 400.0, 1e-9);
    EXPECT_NEAR(f.werte.VRdct, Kr(50.0) * 200.0 * kU / 100.0, 1e-3);
    EXPECT_NEAR(f.werte.VRdmax, 2.0 * f.werte.VRdct, 1e-9);
    EXPECT_DOUBLE_EQ(f.werte.mue, 1.0);
    EXPECT_DOUBLE_EQ(f.werte.grmue, 1.95);
}

TEST(PurnSia262, ShearReinforcementByHand) {
    // V = 800, ms = 100: kr = 1/(0.45 + 0.81·(100/154.844)^1.5) = 1.148925,
    // vRd = 229.785 kN/m < vsd = 1.11·800/2.22832 = 398.508 < 2·vRd.
    // Asw = (vsd − vRd)·u/((1 + cot 90°)·sin 90°·fsd) = 168.723 kN/m·2.22832 m/43.5 kN/cm² = 8.6430 cm².
    CPurnDaten f = Fall(800.0, 1);
    const PurnNachweis r = PurnaNachweisSia262(f, 0, kC30);
    ASSERT_EQ(r.ausgang, PurnAusgang::Schubbewehrung);
    const double kr = Kr(100.0);
    const double vRd = kr * 200.0;
    const double vsd = kBeta * 800.0 / (kU / 100.0);
    EXPECT_NEAR(f.werte.Asw, (vsd - vRd) * (kU / 100.0) / 43.5, 1e-3);
    EXPECT_NEAR(f.werte.Asw, 8.643, 2e-3);
    // Bent-up bars at 45°: (1 + 1)·0.707 in the divisor.
    CPurnDaten g = Fall(800.0, 1);
    g.Sauf = 0;
    PurnaNachweisSia262(g, 0, kC30);
    EXPECT_NEAR(g.werte.Asw, f.werte.Asw / (2.0 * 0.707), 1e-9);
    // u_out = β·V/(dv·kr·τcd) = 888/(15·1.148925·0.1) = 515.27 cm: 160 + 2π·20·a > 515.27
    // first at a = 2.85 (2.80 gives 511.86).
    EXPECT_NEAR(f.werte.aussen.u, kBeta * 800.0 / (15.0 * kr * 0.1) / 100.0, 1e-4);
    EXPECT_NEAR(f.werte.aussen.a, 57.0, 1e-9);
    EXPECT_EQ(f.werte.nw, 0);
    EXPECT_NEAR(f.werte.VEd, kBeta * 800.0, 1e-9);
    // β enters u_out as it enters vsd.
    CPurnDaten h = Fall(800.0, 1);
    h.Lasten[0].Lfakt = 20.0;
    PurnaNachweisSia262(h, 0, kC30);
    EXPECT_DOUBLE_EQ(h.werte.beta, 1.2);
    EXPECT_NEAR(h.werte.aussen.u, f.werte.aussen.u * 1.2 / kBeta, 1e-9);
}

TEST(PurnSia262, OverloadAndConcreteBeyondTable) {
    // V = 1000, ms = 125: kr = 0.963848, vRd,max = 2·192.77 = 385.54 < vsd = 1.11·448.77 kN/m.
    CPurnDaten f = Fall(1000.0, 1);
    const PurnNachweis r = PurnaNachweisSia262(f, 0, kC30);
    EXPECT_EQ(r.ausgang, PurnAusgang::GrenzeUeberschritten);
    EXPECT_NEAR(f.werte.VEd, kBeta * 1000.0, 1e-9);
    EXPECT_NEAR(f.werte.VRdmax, 2.0 * Kr(125.0) * 200.0 * kU / 100.0, 1e-3);
    ASSERT_EQ(f.werte.diagnosen.size(), 1u);
    EXPECT_NE(f.werte.diagnosen[0].text.find("(1.00)"), std::string::npos);  // the ratio used, percent

    CPurnDaten g = Fall(400.0, 1);
    g.Btg = 9;
    const PurnNachweis s = PurnaNachweisSia262(g, 0, kC30);
    EXPECT_DOUBLE_EQ(g.werte.grmue, 2.0);
    ASSERT_EQ(g.werte.diagnosen.size(), 1u);
    EXPECT_NE(g.werte.diagnosen[0].text.find("SIA 262:2003"), std::string::npos);
}

TEST(PurnSia262, RaisingAndStudRails) {
    // IbTyp 0 at V = 800: ρ is raised from 1.0 % up to the limit 1.95 % of C30/37.
    CPurnDaten f = Fall(800.0, 0);
    const PurnNachweis r = PurnaNachweisSia262(f, 0, kC30);
    EXPECT_EQ(f.werte.LaengsErhoeht, 1);
    if (r.ausgang == PurnAusgang::ErhoehungReichtNicht) {
        EXPECT_GT(f.werte.mue, 1.95);
        EXPECT_EQ(f.werte.nw, -1);
    } else {
        EXPECT_EQ(r.ausgang, PurnAusgang::OhneBewehrung);
        EXPECT_LE(f.werte.mue, 1.95 * 1.005);
    }
    CPurnDaten g = Fall(800.0, 3);
    const PurnNachweis s = PurnaNachweisSia262(g, 0, kC30);
    ASSERT_EQ(s.ausgang, PurnAusgang::Duebelleisten);
    EXPECT_NEAR(g.werte.VEd, kBeta * 800.0, 1e-9);
    EXPECT_NEAR(g.werte.ls, 57.0, 1e-9);
    // 16 mm anchors for β·V = 888 kN: R(888·1000/(201·435)) + 1 = R(10.16) + 1 = 11.
    EXPECT_EQ(g.werte.nic[3], 11);
}

}  // namespace
