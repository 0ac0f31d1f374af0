// Plate solutions of the driver against Kirchhoff plate theory (ν = 0.3 unless stated,
// D = E·h³ / (12·(1 − ν²))). Coefficients from the classical series solutions (Navier / Lévy
// series for simply supported plates, Hencky's solution for the clamped square) as tabulated in
// Timoshenko & Woinowsky-Krieger, "Theory of Plates and Shells", Tables 8, 35 and 23.

#include <gtest/gtest.h>

#include <cmath>

#include "fem/driver/fem_berechnen.h"
#include "model/results/ergebnis_komponenten.h"
#include "platform/ui/message_service.h"
#include "tests/fem/driver/fem_lauf.h"
#include "tests/fem/driver/platten_modell.h"

namespace fem::test {
namespace {

namespace rk = kelf::results;

struct KirchhoffFall {
    const char* name;
    double b;            // long side; short side a = 6 m
    int nx;              // elements along a
    int ny;              // elements along b
    bool eingespannt;    // line supports with vz, rx and ry rigid
    double wBeiwert;     // w_max = c·q·a⁴/D
    double mxBeiwert;    // mxx at the centre = c·q·a² (short span)
    double myBeiwert;    // myy at the centre = c·q·a² (long span)
    double randBeiwert;  // mxx at the middle of the edge x = 0 (clamped only)
};

class KirchhoffTest : public ::testing::TestWithParam<KirchhoffFall> {};

TEST_P(KirchhoffTest, UniformLoadMatchesPlateTheory) {
    FemLauf lauf;
    const KirchhoffFall& f = GetParam();
    ui::ScopedScriptedMessages boxes;
    CKelfData model;
    Platte p;
    p.b = f.b;
    p.nx = f.nx;
    p.ny = f.ny;
    BaueRechteckplatte(model, p);
    const double rot = f.eingespannt ? -1.0 : 0.0;
    Linienlager(model, "1,2,3,4", -1.0, rot, rot);
    const double q = 10.0;
    Flaechenlast(model, 1, q);

    ASSERT_EQ(lauf(model, FemNachlauf{}), kFemFertig);
    EXPECT_TRUE(lauf.Meldungen().empty());

    const double a = p.a, D = p.D();
    const int mitte = KnotenNummer(p, p.nx / 2, p.ny / 2);
    EXPECT_NEAR(model.Ergebnis.Get(mitte, 0, rk::kDeflection), f.wBeiwert * q * a * a * a * a / D,
                0.01 * f.wBeiwert * q * a * a * a * a / D);
    EXPECT_NEAR(model.Ergebnis.Get(mitte, 0, rk::kMxx), f.mxBeiwert * q * a * a,
                0.01 * f.mxBeiwert * q * a * a);
    EXPECT_NEAR(model.Ergebnis.Get(mitte, 0, rk::kMyy), f.myBeiwert * q * a * a,
                0.01 * f.myBeiwert * q * a * a);
    if (f.eingespannt) {
        const int rand = KnotenNummer(p, 0, p.ny / 2);
        EXPECT_NEAR(model.Ergebnis.Get(rand, 0, rk::kMxx), f.randBeiwert * q * a * a,
                    0.02 * std::abs(f.randBeiwert) * q * a * a);
    }
    // Equilibrium: the supports carry the whole load q·a·b (reactions act upward, against w).
    EXPECT_NEAR(-Summe(model, 0, rk::kSupportForce), q * a * f.b, 1e-6 * q * a * f.b);
    // Symmetry: the twisting moment vanishes at the centre.
    EXPECT_NEAR(model.Ergebnis.Get(mitte, 0, rk::kMxy), 0.0, 1e-6 * q * a * a);
}

// The clamped square takes 24 × 24 elements: the element converges from above there, with 1.1 %
// (deflection) and 1.5 % (centre moment) left at 16 × 16 and 0.4 % at 32 × 32.
INSTANTIATE_TEST_SUITE_P(Platten, KirchhoffTest,
                         ::testing::Values(KirchhoffFall{"GelenkigQuadrat", 6.0, 16, 16, false, 0.004062,
                                                         0.04789, 0.04789, 0.0},
                                           KirchhoffFall{"GelenkigRechteck2zu1", 12.0, 16, 32, false,
                                                         0.010129, 0.10168, 0.04635, 0.0},
                                           KirchhoffFall{"EingespanntQuadrat", 6.0, 24, 24, true, 0.001265,
                                                         0.02291, 0.02291, -0.05133}),
                         [](const auto& info) { return std::string(info.param.name); });

// Central point load on the simply supported square: w = 0.011601·P·a²/D.
TEST(KirchhoffPunktlast, CentreDeflection) {
    FemLauf lauf;
    ui::ScopedScriptedMessages boxes;
    CKelfData model;
    Platte p;
    BaueRechteckplatte(model, p);
    Linienlager(model, "1,2,3,4", -1.0, 0.0, 0.0);
    const int mitte = KnotenNummer(p, p.nx / 2, p.ny / 2);
    const double P = 100.0;
    Punktlast(model, 1, mitte, P);
    ASSERT_EQ(lauf(model, FemNachlauf{}), kFemFertig);
    const double soll = 0.011601 * P * p.a * p.a / p.D();
    EXPECT_NEAR(model.Ergebnis.Get(mitte, 0, rk::kDeflection), soll, 0.01 * soll);
    EXPECT_NEAR(-Summe(model, 0, rk::kSupportForce), P, 1e-6 * P);
}

// A strip of span L supported along x = 0 and x = L, free along its long edges, ν = 0: every
// section bends like a beam, w = 5qL⁴/(384D), m = qL²/8, reaction qL/2 per metre.
TEST(EinachsigerStreifen, BeamTheory) {
    FemLauf lauf;
    ui::ScopedScriptedMessages boxes;
    CKelfData model;
    Platte p;
    p.b = 2.0;
    p.ny = 6;
    p.nue = 0.0;
    BaueRechteckplatte(model, p);
    Linienlager(model, "2,4", -1.0, 0.0, 0.0);
    const double q = 10.0, L = p.a, D = p.D();
    Flaechenlast(model, 1, q);
    ASSERT_EQ(lauf(model, FemNachlauf{}), kFemFertig);
    for (int j : {0, p.ny / 2, p.ny}) {
        const int k = KnotenNummer(p, p.nx / 2, j);
        EXPECT_NEAR(model.Ergebnis.Get(k, 0, rk::kDeflection), 5.0 * q * L * L * L * L / (384.0 * D),
                    0.005 * 5.0 * q * L * L * L * L / (384.0 * D));
        EXPECT_NEAR(model.Ergebnis.Get(k, 0, rk::kMxx), q * L * L / 8.0, 0.005 * q * L * L / 8.0);
        EXPECT_NEAR(model.Ergebnis.Get(k, 0, rk::kMyy), 0.0, 0.005 * q * L * L / 8.0);
    }
    double linkerRand = 0.0;
    for (int j = 0; j <= p.ny; ++j)
        linkerRand += model.Ergebnis.Get(KnotenNummer(p, 0, j), 0, rk::kSupportForce);
    EXPECT_NEAR(-linkerRand / p.b, q * L / 2.0, 1e-6 * q * L);
}

}  // namespace
}  // namespace fem::test
