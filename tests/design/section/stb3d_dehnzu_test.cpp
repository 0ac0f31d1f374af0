// Strain state of given forces (mode 2) on cracked sections, across yield of the bars and near
// the capacity, where the Jacobian of the forces is nearly singular.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "design/section/stb3d.h"
#include "tests/design/section/querschnitt_fixture.h"

namespace design {
namespace {

using namespace design::test;

// Slab strip 100 x 23 cm, two bars of 1.122 cm² at 3 cm above the bottom edge (group 2) and two
// at 3 cm below the top edge (group 1); steel limit strain 45 per mille.
constexpr double kAs = 1.122e-4;
constexpr double kH = 0.23;
constexpr double kZ0 = -kH / 2.0;  // reference point: centroid of the concrete

int BaueStreifen(CSTB3D& q, QuerschnittsMaterial beton = Beton()) {
    return BaueRechteck(q, 100, 23,
                        {{-25, -3, kAs, 2}, {25, -3, kAs, 2}, {-25, -20, kAs, 1}, {25, -20, kAs, 1}}, beton,
                        Stahl(kFyd, 45.0));
}

struct Kraft {
    double N, My, Mz;
};

Kraft Ergebnis(const CSTB3D& q) {
    const auto& e = q.ErgebnisBlock();
    return {e[0], e[1], e[2]};
}

// Largest deviation of each component from its target, relative to the target (at least 1).
double RelativeAbweichung(const Kraft& ist, const Kraft& soll) {
    auto rel = [](double a, double b) { return std::fabs(a - b) / std::max(std::fabs(b), 1.0); };
    return std::max({rel(ist.N, soll.N), rel(ist.My, soll.My), rel(ist.Mz, soll.Mz)});
}

// Hand calculation of the strip under a uniaxial plane eps(z) = eps0 + kz z [per mille, m],
// compressed at the top (z = -h) with at most 2 per mille there. Parabola law
// sigma = fcd (2 eta - eta²), eta = eps / 2: mean stress factor eta1 - eta1² / 3 and the
// resultant at x (2 eta1 / 3 - eta1² / 4) / (eta1 - eta1² / 3) from the neutral axis
// (eta1 = top strain / 2). Bars: sigma = fyd min(|eps| / eps_yd, 1) with its sign.
Kraft HandStreifen(double eps0, double kz) {
    const double eTop = eps0 - kH * kz;
    const double zn = -eps0 / kz;  // neutral axis
    const double x = zn + kH;      // depth of the compression zone
    const double eta1 = -eTop / 2.0;
    const double Fc = -1.0 * x * kFcd * (eta1 - eta1 * eta1 / 3.0);
    const double abstand = x * (2.0 * eta1 / 3.0 - eta1 * eta1 / 4.0) / (eta1 - eta1 * eta1 / 3.0);
    const double zc = zn - abstand;
    Kraft k{Fc, Fc * (zc - kZ0), 0.0};
    for (double z : {-0.03, -0.20}) {
        const double eps = eps0 + kz * z;
        const double sig = kFyd * std::clamp(eps / -kEpsYd, -1.0, 1.0);
        const double F = 2.0 * kAs * sig;
        k.N += F;
        k.My += F * (z - kZ0);
    }
    return k;
}

TEST(Dehnungszustand, SlabStripServiceMomentsConvergeAndMatchTheHandCalculation) {
    // My = 8 kNm did not converge before (status 3), 5 and 15 did.
    for (double My : {5.0, 8.0, 15.0}) {
        CSTB3D q;
        ASSERT_EQ(BaueStreifen(q), 0);
        ASSERT_EQ(q.stbm3d(2, kParameter, Last(0.0, My, 0.0)), STB_OK) << My;
        EXPECT_LT(RelativeAbweichung(Ergebnis(q), {0.0, My, 0.0}), 1e-6) << My;
        EXPECT_NEAR(q.Ky(), 0.0, 1e-9) << My;
        ASSERT_GT(q.Kz(), 0.0);
        ASSERT_GT(q.Eps1b(), -2.0);  // within the parabola: the hand formula holds
        const Kraft hand = HandStreifen(q.Eps0(), q.Kz());
        const double C = My / 0.18;  // about the concrete force
        EXPECT_NEAR(hand.N, 0.0, 1e-6 * C) << My;
        EXPECT_NEAR(hand.My, My, 1e-6 * My) << My;
    }
}

TEST(Dehnungszustand, UniaxialStatesAcrossCrackingAndYieldAreFoundAgain) {
    // Strain states (top concrete strain, largest steel strain [per mille]) from the uncracked
    // strip through first yield of the bottom bars (2.174) to near the limit strains; forces by
    // mode 1, then mode 2 must find the forces again and, where the state is unique, the strains.
    struct Fall {
        double eps1b, eps2s;
    } faelle[] = {{-0.05, -0.01}, {-0.1, 0.3}, {-0.3, 1.5},  {-0.45, 2.1}, {-0.5, 2.3},
                  {-0.6, 3.0},    {-0.8, 6.0}, {-1.2, 12.0}, {-2.0, 20.0}, {-3.0, 35.0}};
    for (double richtung : {90.0, 270.0}) {
        for (const auto& f : faelle) {
            CSTB3D a;
            ASSERT_EQ(BaueStreifen(a), 0);
            const std::vector<double> last{richtung, f.eps1b, f.eps2s, 0, 0, 0, 0};
            ASSERT_EQ(a.stbm3d(1, std::vector<int>{2, 0, 0, 5}, last), STB_OK);
            const Kraft soll = Ergebnis(a);

            CSTB3D b;
            ASSERT_EQ(BaueStreifen(b), 0);
            ASSERT_EQ(b.stbm3d(2, kParameter, Last(soll.N, soll.My, soll.Mz)), STB_OK)
                << richtung << " " << f.eps1b << " " << f.eps2s;
            EXPECT_LT(RelativeAbweichung(Ergebnis(b), soll), 1e-6) << f.eps1b << " " << f.eps2s;
            EXPECT_NEAR(b.Eps1b(), a.Eps1b(), 1e-4 * std::max(1.0, std::fabs(a.Eps1b())))
                << f.eps1b << " " << f.eps2s;
            EXPECT_NEAR(b.Eps2s(), a.Eps2s(), 1e-4 * std::max(1.0, std::fabs(a.Eps2s())))
                << f.eps1b << " " << f.eps2s;
        }
    }
}

TEST(Dehnungszustand, RandomStatesInsideTheCapacityAllConverge) {
    // Fixed seed: normal forces and biaxial moments, kept when the safety (mode 3) is at least
    // 1.02; every one must converge and reproduce its forces.
    std::mt19937 zufall(20261214u);
    std::uniform_real_distribution<double> eins(-1.0, 1.0);
    int geprueft = 0, fehler = 0;
    double groessteAbweichung = 0.0;
    CSTB3D q;
    for (int i = 0; i < 4000; ++i) {
        const Kraft soll{eins(zufall) * 300.0, eins(zufall) * 40.0, eins(zufall) * 60.0};
        ASSERT_EQ(BaueStreifen(q), 0);
        q.stbm3d(3, kParameter, Last(soll.N, soll.My, soll.Mz));
        if (q.ErgebnisBlock()[12] < 1.02) continue;
        ++geprueft;
        ASSERT_EQ(BaueStreifen(q), 0);
        if (q.stbm3d(2, kParameter, Last(soll.N, soll.My, soll.Mz)) != STB_OK) {
            ++fehler;
            ADD_FAILURE() << soll.N << " " << soll.My << " " << soll.Mz;
            continue;
        }
        groessteAbweichung = std::max(groessteAbweichung, RelativeAbweichung(Ergebnis(q), soll));
    }
    EXPECT_GT(geprueft, 1500);
    EXPECT_EQ(fehler, 0);
    EXPECT_LT(groessteAbweichung, 1e-6);
}

TEST(Dehnungszustand, ForcesJustBeyondTheCapacityStillFail) {
    // Capacity of the strip under My alone is about 21.45 kNm: 22 kNm passes the pre-check
    // (safety above 0.95) but has no state within the strain limits; 30 kNm fails the pre-check.
    for (double My : {22.0, 30.0}) {
        CSTB3D q;
        ASSERT_EQ(BaueStreifen(q), 0);
        EXPECT_EQ(q.stbm3d(2, kParameter, Last(0.0, My, 0.0)), STB_GRENZDEHNUNG) << My;
    }
    CSTB3D q;
    ASSERT_EQ(BaueStreifen(q), 0);
    ASSERT_EQ(q.stbm3d(3, kParameter, Last(0.0, 22.0, 0.0)), STB_OK);
    EXPECT_GT(q.ErgebnisBlock()[12], 0.95);
    EXPECT_LT(q.ErgebnisBlock()[12], 1.0);
}

TEST(Dehnungszustand, ConcreteWithATensileBranchConverges) {
    // A tensile branch scaled by the largest concrete strain is no monotonic law: the residual
    // alone judges the steps. States before and after cracking.
    QuerschnittsMaterial beton = Beton();
    beton.eps_t = 0.1;
    for (double My : {2.0, 6.0, 12.0}) {
        CSTB3D q;
        ASSERT_EQ(BaueStreifen(q, beton), 0);
        ASSERT_EQ(q.stbm3d(2, kParameter, Last(-20.0, My, 1.0)), STB_OK) << My;
        EXPECT_LT(RelativeAbweichung(Ergebnis(q), {-20.0, My, 1.0}), 1e-6) << My;
    }
}

}  // namespace
}  // namespace design
