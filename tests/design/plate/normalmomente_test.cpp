// Normal-moment (Wood-Armer) design of plate nodes: the design moments against the published
// formulas, the resisting-moment criterion in every direction, and the node design against a strip
// designed by hand.
#include "design/plate/normalmomente.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "design/material/bem_norm.h"
#include "design/plate/schiefe_bewehrung.h"
#include "tests/design/plate/knoten_fixture.h"

namespace design {
namespace {

using test::AsHand;
using test::Knoten;

constexpr double kPi = std::numbers::pi;

struct Moment {
    const char* name;
    double mx, my, mxy;
    double a1, a2;                // bar directions [°]
    double xiU, etaU, xiO, etaO;  // design moments by hand [kNm/m]
};

// Orthogonal mesh along x and y (Wood-Armer):
//   sagging  m_xb = mx + |mxy|, m_yb = my + |mxy|; m_xb < 0: m_xb = 0, m_yb = my + mxy² / |mx|
//   hogging  m_xt = mx - |mxy|, m_yt = my - |mxy|; m_xt > 0: m_xt = 0, m_yt = my - mxy² / mx
// Skew mesh, bars at 0° and alpha = 60° (Kemp's moments in the bar basis, then the same rules):
//   a = mx - 2 mxy cot(alpha) + my cot²(alpha) = 30 - 5.774 + 6.667 = 30.893
//   b = my / sin²(alpha) = 26.667
//   c = (mxy - my cot(alpha)) / sin(alpha) = (5 - 11.547) / 0.866 = -7.560
//   sagging a + |c| = 38.453, b + |c| = 34.227; hogging a - |c|, b - |c| both > 0: none.
// Principal moments 50 and -20 at 30° with the mesh along the principal axes (30°, 120°):
//   mx = 50 cos²30 - 20 sin²30 = 32.5, my = 50 sin²30 - 20 cos²30 = -2.5, mxy = 70 sin60 / 2 = 30.311.
const double kCot60 = 1.0 / std::tan(kPi / 3.0), kSin60 = std::sin(kPi / 3.0);
const double kA = 30.0 - 2.0 * 5.0 * kCot60 + 20.0 * kCot60 * kCot60;
const double kB = 20.0 / (kSin60 * kSin60);
const double kC = (5.0 - 20.0 * kCot60) / kSin60;
const Moment kFaelle[] = {
    {"reine Biegung", 50.0, 0.0, 0.0, 0.0, 90.0, 50.0, 0.0, 0.0, 0.0},
    {"kleine Drillung", 50.0, 0.0, 1.0, 0.0, 90.0, 51.0, 1.0, 0.0, -1.0 / 50.0},
    {"grosse Drillung", 20.0, 10.0, 30.0, 0.0, 90.0, 50.0, 40.0, -10.0, -20.0},
    {"Drillung, oben korrigiert", 40.0, -10.0, -15.0, 0.0, 90.0, 55.0, 5.0, 0.0, -10.0 - 225.0 / 40.0},
    {"Drillung, unten korrigiert", -40.0, 10.0, 15.0, 0.0, 90.0, 0.0, 10.0 + 225.0 / 40.0, -55.0, -5.0},
    {"reine Drillung", 0.0, 0.0, 20.0, 0.0, 90.0, 20.0, 20.0, -20.0, -20.0},
    {"Hauptmomente entgegengesetzt", 50.0, -20.0, 0.0, 0.0, 90.0, 50.0, 0.0, 0.0, -20.0},
    {"entgegengesetzt, gedreht", 32.5, -2.5, 35.0 * std::sin(kPi / 3.0), 30.0, 120.0, 50.0, 0.0, 0.0, -20.0},
    {"schiefes Netz 0/60", 30.0, 20.0, 5.0, 0.0, 60.0, kA + std::fabs(kC), kB + std::fabs(kC), 0.0, 0.0},
};

TEST(Normalmomente, FormelnJeFall) {
    for (const Moment& f : kFaelle) {
        const double alpha[2] = {f.a1, f.a2};
        Normalmomente m;
        ASSERT_EQ(NormalmomentBemessung(f.mx, f.my, f.mxy, alpha, m), NORMALMOMENT_OK) << f.name;
        EXPECT_NEAR(m.unten[0], f.xiU, 1e-9) << f.name;
        EXPECT_NEAR(m.unten[1], f.etaU, 1e-9) << f.name;
        EXPECT_NEAR(m.oben[0], f.xiO, 1e-9) << f.name;
        EXPECT_NEAR(m.oben[1], f.etaO, 1e-9) << f.name;
    }
}

// The criterion itself, checked in 0.5° steps: the bars cover the normal moment of every section on
// both faces, and the cover is tight somewhere (no design moment could be smaller).
TEST(Normalmomente, WiderstandDecktJedenSchnitt) {
    for (const Moment& f : kFaelle) {
        const double alpha[2] = {f.a1, f.a2};
        Normalmomente m;
        ASSERT_EQ(NormalmomentBemessung(f.mx, f.my, f.mxy, alpha, m), NORMALMOMENT_OK);
        double reserveU = 1e9, reserveO = 1e9;
        for (int i = 0; i < 360; ++i) {
            const double t = i * 0.5 * kPi / 180.0;
            const double mn = f.mx * std::pow(std::cos(t), 2) + f.my * std::pow(std::sin(t), 2) +
                              2.0 * f.mxy * std::sin(t) * std::cos(t);
            const double c1 = std::pow(std::cos(t - f.a1 * kPi / 180.0), 2);
            const double c2 = std::pow(std::cos(t - f.a2 * kPi / 180.0), 2);
            const double mu = m.unten[0] * c1 + m.unten[1] * c2, mo = m.oben[0] * c1 + m.oben[1] * c2;
            EXPECT_GE(mu, mn - 1e-9) << f.name << " " << i;
            EXPECT_LE(mo, mn + 1e-9) << f.name << " " << i;
            reserveU = std::min(reserveU, mu - mn);
            reserveO = std::min(reserveO, mn - mo);
        }
        if (f.xiU + f.etaU > 0.0) {
            EXPECT_LT(reserveU, 0.05) << f.name;
        }
        if (f.xiO + f.etaO < 0.0) {
            EXPECT_LT(reserveO, 0.05) << f.name;
        }
    }
}

TEST(Normalmomente, UngueltigeRichtungen) {
    Normalmomente m;
    for (const auto& a : {std::pair{0.0, 0.0}, std::pair{30.0, -150.0}, std::pair{180.0, 90.0}}) {
        const double alpha[2] = {a.first, a.second};
        EXPECT_EQ(NormalmomentBemessung(50.0, 0.0, 0.0, alpha, m), NORMALMOMENT_WINKEL);
        EXPECT_EQ(m.unten[0], 0.0);
    }
}

// The node design (EC2, C30/37, B500, d = 0.20 m, fcd = 20, fyd = 434.8 N/mm²) gives each face and
// direction exactly the strip design of its design moment (the steel of a node in pure bending
// under that moment), and for design moments of 5 kNm/m and more that strip is the one designed by
// hand, As = AsHand(m), within -1 % / +3 % (the core scales its minimum ratio down linearly where
// that ratio suffices, which errs on the safe side by a few per cent). Below about 5 kNm/m the core
// designs the bars of both faces as one group and reports up to 1.8 times the hand value.
double Streifen(double m) {
    if (m == 0.0) return 0.0;
    Knoten k;
    EXPECT_EQ(k.Rechne(NORM_EC2, 0, {0.0, 0.0, 0.0, m, 0.0, 0.0, 0.0, 0.0}), FLAEBEM_OK);
    return m > 0.0 ? k.erg[0] : k.erg[1];
}

TEST(Normalmomente, KnotenGleichStreifenVonHand) {
    for (const Moment& f : kFaelle) {
        Knoten k;
        k.alpha[0] = f.a1;
        k.alpha[1] = f.a2;
        const std::vector<double> fall = {0.0, 0.0, 0.0, f.mx, f.my, f.mxy, 0.0, 0.0};
        ASSERT_EQ(k.Rechne(NORM_EC2, 0, fall), FLAEBEM_OK) << f.name;
        const double soll[4] = {f.xiU, f.xiO, f.etaU, f.etaO};
        for (std::size_t i = 0; i < 4; ++i) {
            // Hand moments are exact up to rounding; a vanishing one needs no steel.
            const double m = std::fabs(soll[i]) < 1e-9 ? 0.0 : soll[i];
            const double streifen = Streifen(m);
            EXPECT_NEAR(k.erg[i], streifen, 1e-6 * (1.0 + streifen)) << f.name << " " << i;
            EXPECT_EQ(k.masslf[i], m != 0.0 ? 1 : -1) << f.name << " " << i;
            if (std::fabs(m) >= 5.0) {
                const double as = AsHand(std::fabs(m) * 1e-3, 0.20, 20.0, 500.0 / 1.15);
                EXPECT_GE(k.erg[i], 0.99 * as) << f.name << " " << i;
                EXPECT_LE(k.erg[i], 1.03 * as) << f.name << " " << i;
            }
        }
    }
}

// A twist of 1 % of the moment moves every reinforcement of the node by less than 2 % of the
// governing one, and the governing one by less than 2 % (50 kNm/m: 5.95 cm²/m; 50.5: about 6.01).
TEST(Normalmomente, StetigUnterKleinerDrillung) {
    Knoten ohne;
    ASSERT_EQ(ohne.Rechne(NORM_EC2, 0, {0.0, 0.0, 0.0, 50.0, 0.0, 0.0, 0.0, 0.0}), FLAEBEM_OK);
    for (double mxy : {0.5, -0.5}) {
        Knoten mit;
        ASSERT_EQ(mit.Rechne(NORM_EC2, 0, {0.0, 0.0, 0.0, 50.0, 0.0, mxy, 0.0, 0.0}), FLAEBEM_OK);
        EXPECT_LT(std::fabs(mit.erg[0] - ohne.erg[0]), 0.02 * ohne.erg[0]);
        for (std::size_t i = 1; i < 4; ++i)
            EXPECT_LT(std::fabs(mit.erg[i] - ohne.erg[i]), 0.02 * ohne.erg[0]) << i;
    }
}

// A node without moments needs no reinforcement (and is designed).
TEST(Normalmomente, KnotenOhneMomente) {
    Knoten k;
    ASSERT_EQ(k.Rechne(NORM_EC2, 0, {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0}), FLAEBEM_OK);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(k.erg[i], 0.0);
        EXPECT_EQ(k.masslf[i], -1);
    }
}

// The layered resolution, kept for cases with membrane forces, gives pure bending in the mesh axes
// as pure bending: N = 0 in both directions and the moments of the directions, for principal
// moments of one sign and of opposite signs (d = 0.20 m, 16 layers; the layer lever arm, the mean
// of the three component positions, is exact to about 1/(2 s²) = 0.2 %).
TEST(SchiefeBewehrung, ReineBiegungOhneNormalkraft) {
    struct F {
        double m1, m2;
    } faelle[] = {{50.0, 0.01}, {50.0, -20.0}, {-30.0, -10.0}};
    for (const F& f : faelle) {
        const double m[2] = {f.m1, f.m2}, delta[2] = {0.0, 0.0}, n[2] = {0.0, 0.0};
        const double alpha[2] = {0.0, 90.0};
        double nOut[3], mOut[3];
        ASSERT_EQ(SchiefeBewehrung(0.20, 16, m, delta, n, alpha, nOut, mOut), SCHIEF_OK);
        EXPECT_NEAR(nOut[0], 0.0, 1e-9) << f.m1 << " " << f.m2;
        EXPECT_NEAR(nOut[1], 0.0, 1e-9) << f.m1 << " " << f.m2;
        EXPECT_NEAR(mOut[0], f.m1, 2e-3 * std::fabs(f.m1)) << f.m1 << " " << f.m2;
        if (std::fabs(f.m2) > 1.0) {
            EXPECT_NEAR(mOut[1], f.m2, 2e-3 * std::fabs(f.m2)) << f.m1 << " " << f.m2;
        }
    }
}

}  // namespace
}  // namespace design
