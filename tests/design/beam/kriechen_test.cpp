// Creep coefficient and shrinkage strain against hand calculations of the code formulas and curves.
#include "design/beam/kriechen.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace design;

TEST(Kriechen, Din1045_1TwoCasesByHand) {
    double phi = 0.0, eps = 0.0;
    // Normally hardening cement (alpha_as 700, alpha_ds1 4, alpha_ds2 0.11), fcm 38, h0 200 mm,
    // RH 50 %, t 365 d, t0 28 d, ts 7 d:
    //   beta_H = 1.5 (1 + 0.6^18) 200 + 250 = 550.03;  phi_RH = 1 + 0.5 / (0.1 * 200^(1/3)) = 1.8550
    //   beta(fcm) = 16.8 / sqrt(38) = 2.7253;  beta(t0) = 1 / (0.1 + 28^0.2) = 0.48845
    //   beta_c = (337 / 887.03)^0.3 = 0.74801  ->  phi = 1.8471
    //   99 (35/38)^0.1 = 98.2 > 50: beta_RH = -1.55 (1 - 0.125) = -1.35625
    //   autogenous  -0.1 * 700 * (3.8 / 9.8)^2.5 * (1 - e^(-0.2 sqrt 365)) = -6.4102
    //   drying      0.1 * 660 * e^(-0.418) * sqrt(358 / (1400 + 358)) * beta_RH = -26.594
    ASSERT_EQ(KriechenDIN1045_1(1, 38.0, 200.0, 50.0, 365.0, 28.0, 7.0, phi, eps), KRIECH_OK);
    EXPECT_NEAR(phi, 1.8471, 2e-4);
    EXPECT_NEAR(eps, -6.4102 - 26.594, 2e-3);

    // Rapidly hardening cement (600, 6, 0.12), fcm 48, h0 600 mm, RH 80 %, t 10000 d, t0 7 d, ts 3 d:
    //   beta_H = 1.5 (1 + 0.96^18) 600 + 250 = 1581.7, limited to 1500
    //   phi_RH = 1 + 0.2 / (0.1 * 600^(1/3)) = 1.2371;  beta(fcm) = 2.4249;  beta(t0) = 0.63461
    //   beta_c = (9993 / 11493)^0.3 = 0.95891  ->  phi = 1.8255
    //   beta_RH = -1.55 (1 - 0.512) = -0.7564
    //   autogenous  -0.1 * 600 * (4.8 / 10.8)^2.5 * (1 - e^(-20)) = -7.9012
    //   drying      0.1 * 880 * e^(-0.576) * sqrt(9997 / (12600 + 9997)) * beta_RH = -24.888
    ASSERT_EQ(KriechenDIN1045_1(2, 48.0, 600.0, 80.0, 10000.0, 7.0, 3.0, phi, eps), KRIECH_OK);
    EXPECT_NEAR(phi, 1.8255, 2e-4);
    EXPECT_NEAR(eps, -7.9012 - 24.888, 2e-3);

    // Dry air with fcm 38: 99 (35/38)^0.1 = 98.2 > 40, beta_RH = -1.55 (1 - 0.064) = -1.4508. With
    // a member so thick that the drying has not started (h0 huge, t - ts small) the drying term is
    // about beta_RH * 0.1 * 660 * e^(-0.418) * sqrt((t - ts) / (0.035 h0²)).
    ASSERT_EQ(KriechenDIN1045_1(1, 38.0, 1000.0, 40.0, 8.0, 7.0, 7.0 - 1.0, phi, eps), KRIECH_OK);
    const double autogen = -0.1 * 700 * std::pow(3.8 / 9.8, 2.5) * (1 - std::exp(-0.2 * std::sqrt(8.0)));
    EXPECT_NEAR(eps - autogen, 0.1 * 660 * std::exp(-0.418) * std::sqrt(2.0 / (35000.0 + 2.0)) * -1.4508,
                1e-4);
}

TEST(Kriechen, TimesBeforeLoadingOrDryingAreErrorsNotNaN) {
    struct Fall {
        double t, t0, ts;
        int status;
    };
    const Fall faelle[] = {
        {28.0, 28.0, 7.0, KRIECH_VOR_BELASTUNG},  // t = t0
        {20.0, 28.0, 7.0, KRIECH_VOR_BELASTUNG},  // t < t0
        {28.0, 7.0, 28.0, KRIECH_VOR_BELASTUNG},  // t = ts
        {28.0, 7.0, 40.0, KRIECH_VOR_BELASTUNG},  // t < ts
        {28.0, 0.0, 7.0, KRIECH_VOR_BELASTUNG},   // loaded at age 0
        {0.5, 0.1, 0.0, KRIECH_ZU_FRUEH},
    };
    for (const Fall& f : faelle) {
        double phi = 7.0, eps = 7.0;
        EXPECT_EQ(KriechenDIN1045_1(1, 38.0, 200.0, 50.0, f.t, f.t0, f.ts, phi, eps), f.status) << f.t;
        EXPECT_EQ(phi, 7.0);
        EXPECT_EQ(eps, 7.0);
    }
    double phi = 7.0, eps = 7.0;
    EXPECT_EQ(KriechenDIN1045_1(3, 38.0, 200.0, 50.0, 365.0, 28.0, 7.0, phi, eps), KRIECH_UNGUELTIGE_WERTE);
    EXPECT_EQ(KriechenDIN1045(2, 2, 28.0, 28.0, 1.0, 0.15, 1.6, phi, eps), KRIECH_VOR_BELASTUNG);
    EXPECT_EQ(phi, 7.0);
}

TEST(Kriechen, Din1045CurvesAndACaseByHand) {
    // Delayed elasticity: 1.0 beyond 9999 days, the first value below one day, linear inside.
    EXPECT_DOUBLE_EQ(Kriechkurve_kv(20000.0), 1.0);
    EXPECT_DOUBLE_EQ(Kriechkurve_kv(0.5), 0.3);
    EXPECT_NEAR(Kriechkurve_kv(30.0), 0.46 + 0.5 * (0.53 - 0.46), 1e-12);
    // Single curves at and beyond 5 and 160 cm; 30 cm halfway between 20 and 40 cm (type 1, age 10:
    // 0.5 and 0.42); ages beyond the axis take the end value.
    EXPECT_DOUBLE_EQ(Kriechkurve_kf(1, 10.0, 3.0), 0.7);
    EXPECT_DOUBLE_EQ(Kriechkurve_kf(1, 10.0, 200.0), 0.28);
    EXPECT_NEAR(Kriechkurve_kf(1, 10.0, 30.0), 0.46, 1e-12);
    EXPECT_DOUBLE_EQ(Kriechkurve_kf(1, 50000.0, 5.0), 1.85);
    EXPECT_NEAR(Schwindkurve_ks(60.0, 30.0), 0.5 * (0.3 + 0.15), 1e-12);

    // Outdoors (class 2: kef 1.5, phi_f0 2.0, eps_s0 -32), cement type 2, 30 x 50 cm (A 0.15 m²,
    // U 1.6 m): dw = 1.5 * 200 * 0.15 / 1.6 = 28.125 cm, weight of the 20 cm curve (40 - dw) / 20 =
    // 0.59375. Age 28 on the type-2 axis lies 0.4 of the way from 20 to 40 days (20 cm: 0.7 to 0.86,
    // 40 cm: 0.55 to 0.69):
    //   kf(28) = 0.606 + (0.764 - 0.606) 0.59375 = 0.69981; kf(10000) = 1.4 + 0.15 * 0.59375 = 1.48906
    //   phi = 2.0 (1.48906 - 0.69981) + 0.4 * 1.0 * kv(9972) (= 1.0) = 1.97850
    //   ks(28) = 0.092 + (0.218 - 0.092) 0.59375 = 0.16681; ks(10000) = 0.8 + 0.1 * 0.59375 = 0.85938
    //   eps = -32 (0.85938 - 0.16681) = -22.162
    double phi = 0.0, eps = 0.0;
    ASSERT_EQ(KriechenDIN1045(2, 2, 28.0, 10000.0, 1.0, 0.15, 1.6, phi, eps), KRIECH_OK);
    EXPECT_NEAR(phi, 1.97850, 1e-4);
    EXPECT_NEAR(eps, -22.162, 1e-3);
}

}  // namespace
