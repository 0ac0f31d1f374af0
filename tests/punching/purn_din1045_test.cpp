// Punching after DIN 1045 (1988) against hand calculations. Unless said:
// column 40 × 40 cm, hm = 20 cm, B 25 (βWN = 25, τ011 = 0.50, τ02 = 1.8 MN/m²,
// line 1b), BSt 500 (αs = 1.4, βS = 500), so μg = 25·25/500 = 1.25 %. The perimeter is a circle of
// diameter 1.13·40 = 45.2 cm at 0.5·hm: u = 2π·(22.6 + 10) = 204.832 cm. Stresses in MN/m².
#include "punching/purn_din1045.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "punching/purn_norm.h"
#include "purn_fixture.h"

namespace {

constexpr double kU = 2.0 * std::numbers::pi * 32.6;
constexpr PurnMaterial kB25{17.5, 0.0, 17.5, 500.0, 500.0, 0.0};  // βR, βS

CPurnDaten Fall(double v, double as, int ibTyp, int fall = 0) {
    CPurnDaten f = purntest::Stuetze(purn::kDin1045, 40.0, 40.0, fall);
    f.Btg = 1;
    f.Stg = 2;
    f.IbTyp = ibTyp;
    f.Lf = 1;
    f.Lasten[0].Aufla = v;
    f.werte.asx0 = f.werte.asy0 = as;
    return f;
}

// τr = η·Q/(u·hm) in MN/m².
double Tau(double q, double u) {
    return q / (u * 20.0) * 10.0;
}

TEST(PurnDin1045, TablesAndLimitRatio) {
    EXPECT_DOUBLE_EQ(Din1045Tau011(1, true), 0.35);
    EXPECT_DOUBLE_EQ(Din1045Tau011(4, false), 0.80);
    EXPECT_DOUBLE_EQ(Din1045Tau02(2), 2.4);
    EXPECT_TRUE(std::isnan(Din1045Tau011(5, false)));
    EXPECT_DOUBLE_EQ(Din1045AlphaS(2), 1.4);
    EXPECT_TRUE(std::isnan(Din1045AlphaS(3)));
    EXPECT_DOUBLE_EQ(Din1045BetaWN(1), 25.0);
    EXPECT_DOUBLE_EQ(Din1045BetaWN(4), 55.0);
    // 25·55/420 = 3.27 % is capped at 1.5 %; 25·25/500 = 1.25 % stands.
    EXPECT_DOUBLE_EQ(Din1045GrenzMue(55.0, 420.0), 1.5);
    EXPECT_DOUBLE_EQ(Din1045GrenzMue(25.0, 500.0), 1.25);

    CPurnDaten f = Fall(200.0, 15.0, 1);
    f.Btg = 4;
    PurnNachweis r = PurnaNachweisDin1045(f, 0, {30.0, 0.0, 30.0, 420.0, 420.0, 0.0});
    EXPECT_DOUBLE_EQ(f.werte.grmue, 1.5);
    EXPECT_NEAR(f.werte.kappa1g, 1.3 * 1.4 * std::sqrt(1.5), 1e-12);
    EXPECT_NEAR(f.werte.kappa2g, 0.45 * 1.4 * std::sqrt(1.5), 1e-12);
    EXPECT_DOUBLE_EQ(f.werte.k, 1.0);
    EXPECT_EQ(r.ausgang, PurnAusgang::OhneBewehrung);
}

TEST(PurnDin1045, InteriorColumnWithShearReinforcementByHand) {
    // μ = 15/20 = 0.75 %: κ1 = 1.82·√0.75 = 1.576166, τR1 = 0.788083;
    // τr = 400/(204.832·20)·10 = 0.976410 between τR1 and τRmax.
    CPurnDaten f = Fall(400.0, 15.0, 1);
    f.Sauf = 2;
    const PurnNachweis r = PurnaNachweisDin1045(f, 0, kB25);
    ASSERT_EQ(r.ausgang, PurnAusgang::Schubbewehrung);
    const PurnWerte& w = f.werte;
    EXPECT_NEAR(w.umf, kU, 1e-9);
    EXPECT_NEAR(w.taur, Tau(400.0, kU), 1e-12);
    EXPECT_NEAR(w.VEd, 0.976410, 1e-6);
    EXPECT_NEAR(w.VRdct, 0.788083, 1e-6);
    // IbTyp 1 never raises the ratio: the limit uses the present μ, κ2·τ02 = 0.545596·1.8.
    EXPECT_NEAR(w.VRdmax, 0.45 * 1.4 * std::sqrt(0.75) * 1.8, 1e-12);
    // 0.75·Q at βS/1.75: 0.75·400 kN / (50/1.75 kN/cm²) = 10.5 cm² of stirrups.
    EXPECT_NEAR(w.Asw, 10.5, 1e-9);
    // Outer perimeter: u(a) > 400·10/(20·0.788083) = 253.78 cm, i.e. a radius above
    // 40.39 cm: a = 0.90 (radius 40.6 cm, u = 255.10 cm); lw = 18 cm, stirrups
    // 0.75·hm = 15 cm apart, one row.
    EXPECT_NEAR(w.lw, 18.0, 1e-9);
    EXPECT_NEAR(w.aussen.u, 2.0 * std::numbers::pi * 40.6 / 100.0, 1e-9);
    EXPECT_LT(w.aussen.v, w.VRdct);
    EXPECT_DOUBLE_EQ(w.sw, 15.0);
    EXPECT_EQ(w.nw, 1);
    // Bent-up bars at 45° need 1/0.707 as much.
    CPurnDaten g = Fall(400.0, 15.0, 1);
    PurnaNachweisDin1045(g, 0, kB25);
    EXPECT_NEAR(g.werte.Asw, 10.5 / 0.707, 1e-9);
    EXPECT_DOUBLE_EQ(g.werte.sw, 20.0);
}

TEST(PurnDin1045, EtaAndWallFactor) {
    const struct {
        int fall;
        double beta, eta;
    } faelle[] = {{0, 1.0, 1.0}, {4, 1.0, 1.0}, {1, 1.0, 1.4}, {3, 1.0, 1.4}, {8, 1.5, 1.4}, {7, 1.5, 1.4}};
    for (const auto& c : faelle) {
        CPurnDaten f = Fall(100.0, 15.0, 1, c.fall);
        f.Lage = 0;
        PurnaNachweisDin1045(f, 0, kB25);
        SCOPED_TRACE(c.fall);
        EXPECT_DOUBLE_EQ(f.werte.beta, c.beta);
        ASSERT_GT(f.werte.umf, 0.0);
        EXPECT_NEAR(f.werte.taur, c.eta * Tau(c.beta * 100.0, f.werte.umf), 1e-12);
    }
}

TEST(PurnDin1045, RaisingTheRatio) {
    // τr = 330/(204.832·20)·10 = 0.805538 needs κ1 ≥ 1.611076, μ ≥ (1.611076/1.82)² =
    // 0.78358 %: from 0.75 % that is ln(1.044773)/ln(1.005) = 8.77, so nine steps of 0.5 %.
    CPurnDaten f = Fall(330.0, 15.0, 0);
    PurnNachweis r = PurnaNachweisDin1045(f, 0, kB25);
    EXPECT_EQ(r.ausgang, PurnAusgang::OhneBewehrung);
    EXPECT_EQ(f.werte.LaengsErhoeht, 1);
    EXPECT_NEAR(f.werte.asx0, 15.0 * std::pow(1.005, 9), 1e-9);
    EXPECT_LT(f.werte.taur, f.werte.VRdct);

    // V = 450: τr = 450/(204.832·20)·10 = 1.098461 needs μ ≥ (1.098461/0.91)² = 1.457 % > μg:
    // raising stops at the limit and does not suffice.
    CPurnDaten g = Fall(450.0, 15.0, 0);
    r = PurnaNachweisDin1045(g, 0, kB25);
    EXPECT_EQ(r.ausgang, PurnAusgang::ErhoehungReichtNicht);
    EXPECT_EQ(g.werte.nw, -1);
    EXPECT_DOUBLE_EQ(g.werte.mue, 1.25);
    EXPECT_GT(g.werte.asx0, 25.0);
    EXPECT_LT(g.werte.asx0, 25.0 * 1.005);
    EXPECT_FALSE(g.werte.diagnosen.empty());

    // Already at the limit (μ = 1.3 % > μg): no raising, the same failure.
    CPurnDaten h = Fall(450.0, 26.0, 0);
    r = PurnaNachweisDin1045(h, 0, kB25);
    EXPECT_EQ(r.ausgang, PurnAusgang::ErhoehungReichtNicht);
    EXPECT_EQ(h.werte.LaengsErhoeht, 0);
    EXPECT_DOUBLE_EQ(h.werte.asx0, 26.0);

    // IbTyp 2 goes on to shear reinforcement at the limit.
    CPurnDaten k = Fall(450.0, 26.0, 2);
    EXPECT_EQ(PurnaNachweisDin1045(k, 0, kB25).ausgang, PurnAusgang::Schubbewehrung);
}

TEST(PurnDin1045, UpperLimit) {
    // τRmax with μg: 0.45·1.4·√1.25·1.8 = 1.267851. V = 540: τr = 1.318153 exceeds it.
    CPurnDaten f = Fall(540.0, 15.0, 2);
    PurnNachweis r = PurnaNachweisDin1045(f, 0, kB25);
    EXPECT_EQ(r.ausgang, PurnAusgang::GrenzeUeberschritten);
    EXPECT_NEAR(f.werte.VRdmax, 1.267851, 1e-6);
    EXPECT_GT(f.werte.VEd, f.werte.VRdmax);
    // V = 420: τr = 1.025231 lies below τRmax(μg) but above κ2(0.75 %)·τ02 = 0.982073:
    // with shear reinforcement only (the ratio stays 0.75 %) the limit is exceeded.
    CPurnDaten g = Fall(420.0, 15.0, 1);
    EXPECT_EQ(PurnaNachweisDin1045(g, 0, kB25).ausgang, PurnAusgang::GrenzeUeberschritten);
    CPurnDaten h = Fall(420.0, 15.0, 2);
    EXPECT_EQ(PurnaNachweisDin1045(h, 0, kB25).ausgang, PurnAusgang::Schubbewehrung);
}

TEST(PurnDin1045, BadInputAndUnboundedSearch) {
    CPurnDaten f = Fall(400.0, 15.0, 1);
    f.Btg = 5;
    EXPECT_EQ(PurnaNachweisDin1045(f, 0, kB25).ausgang, PurnAusgang::UngueltigeEingabe);
    CPurnDaten e = Fall(400.0, 15.0, 1);
    EXPECT_EQ(PurnaNachweisDin1045(e, 1, kB25).ausgang, PurnAusgang::UngueltigeEingabe);
    EXPECT_EQ(PurnaNachweisDin1045(e, 0, {17.5, 0.0, 17.5, 0.0, 0.0, 0.0}).ausgang,
              PurnAusgang::UngueltigeEingabe);
    e.D = 4.0;  // hm = 4 − 5 < 0
    EXPECT_EQ(PurnaNachweisDin1045(e, 0, kB25).ausgang, PurnAusgang::UngueltigeEingabe);
    CPurnDaten ohne = Fall(400.0, 0.0, 0);  // nothing to raise
    EXPECT_EQ(PurnaNachweisDin1045(ohne, 0, kB25).ausgang, PurnAusgang::UngueltigeEingabe);

    // Openings all round hide every perimeter (0.01 cm): the overload is reported, nothing hangs.
    CPurnDaten g = Fall(400.0, 15.0, 1);
    for (int i = 0; i < 4; ++i) {
        const double x = i == 0 ? 40.0 : i == 1 ? -40.0 : 0.0, y = i == 2 ? 40.0 : i == 3 ? -40.0 : 0.0;
        purntest::Aussparung(g, 0, 30.0, 30.0, x, y);
    }
    const PurnNachweis r = PurnaNachweisDin1045(g, 0, kB25);
    EXPECT_NE(r.ausgang, PurnAusgang::OhneBewehrung);
    EXPECT_NE(r.ausgang, PurnAusgang::Schubbewehrung);
}

}  // namespace
