// Skew reinforcement directions.
#include "design/plate/schiefe_bewehrung.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace design {
namespace {

TEST(SchiefeBewehrung, Statusbedingungen) {
    const double m[2] = {20.0, 5.0}, delta[2] = {0.0001, 0.0001}, n[2] = {0.01, 0.01};
    const double ortho[2] = {0.0, 90.0};
    double nOut[3] = {9, 9, 9}, mOut[3] = {9, 9, 9};
    struct Fall {
        double d;
        int s;
        double a0, a1;
        int status;
    } faelle[] = {{0.07, 16, 0.0, 90.0, SCHIEF_ZU_DUENN},   {0.0701, 16, 0.0, 90.0, SCHIEF_OK},
                  {0.2, 16, 180.0, 90.0, SCHIEF_WINKEL_XI}, {0.2, 16, 0.0, -180.0, SCHIEF_WINKEL_ETA},
                  {0.2, 16, 0.0, 0.0, SCHIEF_WINKEL_ETA},   {0.2, 16, 30.0, -150.0, SCHIEF_WINKEL_ETA},
                  {0.2, 20, 0.0, 90.0, SCHIEF_SCHICHTEN},   {0.2, 0, 0.0, 90.0, SCHIEF_SCHICHTEN},
                  {0.2, 19, 0.0, 90.0, SCHIEF_OK}};
    for (const auto& f : faelle) {
        const double alpha[2] = {f.a0, f.a1};
        EXPECT_EQ(SchiefeBewehrung(f.d, f.s, m, delta, n, alpha, nOut, mOut), f.status) << f.d << " " << f.s;
        if (f.status != SCHIEF_OK) {
            for (int i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(nOut[i] + mOut[i], 0.0);
        }
    }
    const double null[2] = {0.0, 0.0};
    EXPECT_EQ(SchiefeBewehrung(0.2, 16, null, delta, null, ortho, nOut, mOut), SCHIEF_KEINE_KRAEFTE);
}

// A net along the principal directions carries the principal moments: with M1 = 40, M2 = 10 kNm/m
// (angle phi) and a mesh at phi and phi + 90°, the layer stresses resolve without strut, and the
// layered sums of a linear stress are exact: M_xi = M1, M_eta = M2, N ~ 0 (the middle layers, where
// one direction is in tension and the other in compression, leave a few tenths of kN/m).
TEST(SchiefeBewehrung, NetzInHauptrichtungen) {
    for (double phi : {0.0001, 30.0, 120.0}) {
        const double m[2] = {40.0, 10.0}, delta[2] = {phi, phi}, n[2] = {0.01, 0.01};
        const double alpha[2] = {phi, std::fmod(phi + 90.0, 180.0)};
        double nOut[3], mOut[3];
        ASSERT_EQ(SchiefeBewehrung(0.25, 16, m, delta, n, alpha, nOut, mOut), SCHIEF_OK);
        EXPECT_NEAR(mOut[0], 40.0, 0.05) << phi;
        EXPECT_NEAR(mOut[1], 10.0, 0.05) << phi;
        EXPECT_NEAR(nOut[0], 0.0, 0.5) << phi;
        EXPECT_NEAR(nOut[2], 0.0, 0.5) << phi;
        EXPECT_NEAR(mOut[2], 0.0, 0.1) << phi;
    }
}

// A mesh at 45° to pure bending M1 = 40 kNm/m, d = 0.25 m. In every tension layer (bottom half) the
// two bars at +-45° each carry the full layer force p1 and the strut across them -p1; in the
// compression half the strut along x takes everything. With sigma_b = 6 M1 / d²:
//   N_xi = N_eta = integral of sigma over the tension half = sigma_b d / 4 = 1.5 M1 / d = 240 kN/m
//   M_xi = M_eta = integral of sigma z over the tension half = M1 / 2 = 20 kNm/m
//   strut: N = -240 (tension half) - 240 (compression half) = -480 kN/m, M = -20 + 20 = 0.
TEST(SchiefeBewehrung, NetzUnter45Grad) {
    const double m[2] = {40.0, 0.01}, delta[2] = {0.0001, 0.0001}, n[2] = {0.01, 0.01};
    const double alpha[2] = {45.0, 135.0};
    double nOut[3], mOut[3];
    ASSERT_EQ(SchiefeBewehrung(0.25, 16, m, delta, n, alpha, nOut, mOut), SCHIEF_OK);
    EXPECT_NEAR(nOut[0], 240.0, 1.0);
    EXPECT_NEAR(nOut[1], 240.0, 1.0);
    EXPECT_NEAR(mOut[0], 20.0, 0.1);
    EXPECT_NEAR(mOut[1], 20.0, 0.1);
    EXPECT_NEAR(nOut[2], -480.0, 2.0);
    EXPECT_NEAR(mOut[2], 0.0, 0.1);
}

TEST(SchiefeBewehrung, KleinesMomentWirdEins) {
    // Isotropic tension: each direction carries 50 kN/m (within the 0.001 rad floor of the angles).
    const double m[2] = {0.0005, 0.0005}, delta[2] = {0.0001, 0.0001}, n[2] = {50.0, 50.0};
    const double alpha[2] = {0.0, 90.0};
    double nOut[3], mOut[3];
    ASSERT_EQ(SchiefeBewehrung(0.25, 16, m, delta, n, alpha, nOut, mOut), SCHIEF_OK);
    EXPECT_NEAR(nOut[0], 50.0, 0.1);
    EXPECT_NEAR(nOut[1], 50.0, 0.1);
    EXPECT_DOUBLE_EQ(mOut[0], 1.0);
    EXPECT_DOUBLE_EQ(mOut[1], 1.0);
}

TEST(Hauptwerte, KartesischZurueck) {
    double w, p1, p2, a, b, c;
    Hauptwerte(3.0, 1.0, 1.0, w, p1, p2);
    EXPECT_NEAR(p1, 2.0 + std::sqrt(2.0), 1e-12);
    EXPECT_NEAR(p2, 2.0 - std::sqrt(2.0), 1e-12);
    Kartesisch(p1, p2, w, a, b, c);
    EXPECT_NEAR(a, 3.0, 1e-12);
    EXPECT_NEAR(b, 1.0, 1e-12);
    EXPECT_NEAR(c, 1.0, 1e-12);
}

}  // namespace
}  // namespace design
