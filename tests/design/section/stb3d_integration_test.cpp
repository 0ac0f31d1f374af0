// Internal forces of strain states, the ultimate-strain domain, the strain
// state of given forces and the result evaluation.
#include <gtest/gtest.h>

#include <cmath>

#include "design/section/stb3d.h"
#include "tests/design/section/querschnitt_fixture.h"

namespace design {
namespace {

using namespace design::test;

// Mode 1, kind 1: strain eps1 at the compressed concrete edge, eps2 at the opposite edge,
// gradient direction alpha [°] (90° = bottom edge z = 0 less compressed).
std::array<double, 3> Kraefte(CSTB3D& q, double alpha, double eps1, double eps2, int art = 1) {
    const std::vector<double> last{alpha, eps1, eps2, 0, 0, 0, 0};
    EXPECT_EQ(q.stbm3d(1, std::vector<int>{art, 0, 0, 5}, last), STB_OK);
    const auto& e = q.ErgebnisBlock();
    return {e[0], e[1], e[2]};
}

TEST(Spannungsblock, ConcreteRectangleAgainstClosedForms) {
    // 100 x 25 cm, fcd = 20 N/mm², parabola-rectangle law (EN 1992-1-1, 3.1.7).
    struct Fall {
        const char* name;
        double eps1, eps2;
        double N, My;  // hand values [kN, kNm about the centroid]
    };
    const Fall faelle[] = {
        // -3.5 / 0: alpha_R = 17/21, k_a = 99/238; N = -alpha_R b h fcd = -4047.62 kN,
        // M = |N| (h/2 - k_a h) = 4047.62 * 0.021008 = 85.03 kNm (closed-form rule across z).
        {"full block", -3.5, 0.0, -17.0 / 21.0 * 0.25 * 20000.0,
         17.0 / 21.0 * 0.25 * 20000.0 * (0.125 - 99.0 / 238.0 * 0.25)},
        // uniform strain beyond eps_c2: N = -b h fcd.
        {"uniform -3.5", -3.5, -3.5, -5000.0, 0.0},
        // uniform -1.0 (x = 0.5 on the parabola, 2x - x² = 0.75): N = -0.75 b h fcd.
        {"uniform -1.0", -1.0, -1.0, -3750.0, 0.0},
        // -1.0 top / -0.9 bottom (Gauss rule across z): with u = z - z0, x = 0.475 - 0.2u,
        // 2x - x² = 0.724375 - 0.21u - 0.04u²; N = -fcd b (0.724375 h - 0.04 * 2a³/3),
        // M = -fcd b * (-0.21 * 2a³/3), a = h/2.
        {"near uniform", -1.0, -0.9, -20000.0 * (0.724375 * 0.25 - 0.04 * 2.0 * std::pow(0.125, 3) / 3.0),
         20000.0 * 0.21 * 2.0 * std::pow(0.125, 3) / 3.0},
    };
    for (const auto& f : faelle) {
        CSTB3D q;
        ASSERT_EQ(BaueRechteck(q, 100, 25, {}), 0);
        const auto k = Kraefte(q, 90.0, f.eps1, f.eps2);
        EXPECT_NEAR(k[0], f.N, 1e-6 * std::fabs(f.N)) << f.name;
        EXPECT_NEAR(k[1], f.My, 1e-6 * std::fabs(f.N)) << f.name;
        EXPECT_NEAR(k[2], 0.0, 1e-9 * std::fabs(f.N)) << f.name;
    }
    // The full block above to one decimal: N = -4047.6 kN, |M| = 85.0 kNm.
    CSTB3D q;
    BaueRechteck(q, 100, 25, {});
    const auto k = Kraefte(q, 90.0, -3.5, 0.0);
    EXPECT_NEAR(k[0], -4047.6, 0.05);
    EXPECT_NEAR(std::fabs(k[1]), 85.0, 0.05);
}

TEST(Spannungsblock, ConcreteCarriesNoTensionAndBarsAreBilinear) {
    // Bars of 10 cm² each at the bottom (z = -3) at +10 per mille: sigma = fyd;
    // top edge at 0: the concrete is nowhere compressed and carries nothing.
    CSTB3D q;
    ASSERT_EQ(BaueRechteck(q, 100, 30, {{-40, -3, 10e-4, 2}, {40, -3, 10e-4, 2}}), 0);
    const auto k = Kraefte(q, 90.0, 0.0, 10.0, 2);
    EXPECT_NEAR(k[0], 20e-4 * kFyd, 1e-6);
    // Lever about the concrete centroid (z = -0.15): 0.12 m.
    EXPECT_NEAR(k[1], 20e-4 * kFyd * 0.12, 1e-6);
}

// Parabola-rectangle law (EN 1992-1-1, 3.1.7), fcd = 20 N/mm², no tension.
double ParabelRechteck(double eps) {
    if (eps >= 0.0) return 0.0;
    const double x = std::min(eps / -2.0, 1.0);
    return -kFcd * (2.0 * x - x * x);
}

TEST(Spannungsblock, BiaxialStatesAgainstAFineGrid) {
    // 100 x 30 cm concrete under skew strain planes that vary mostly along y and cross
    // eps_c = -2 there (the rule across z must not integrate over that kink).
    // Reference: midpoint rule on 2000 x 600 cells of the same plane (error well below
    // 1e-4 of the values).
    struct Fall {
        double alpha, eps1, eps2;
    };
    for (const auto& f : {Fall{188.9, -5.17, 0.27}, Fall{185.0, -4.5, -0.5}, Fall{170.0, -4.0, 0.5},
                          Fall{100.0, -3.5, -1.0}}) {
        CSTB3D q;
        ASSERT_EQ(BaueRechteck(q, 100, 30, {}), 0);
        const auto k = Kraefte(q, f.alpha, f.eps1, f.eps2);
        const double e0 = q.Eps0(), ky = q.Ky(), kz = q.Kz();
        double lo = 1e9, hi = -1e9;
        for (double y : {-0.5, 0.5})
            for (double z : {-0.3, 0.0}) {
                lo = std::min(lo, e0 + ky * y + kz * z);
                hi = std::max(hi, e0 + ky * y + kz * z);
            }
        EXPECT_NEAR(lo, f.eps1, 1e-9);
        EXPECT_NEAR(hi, f.eps2, 1e-9);
        const int ny = 2000, nz = 600;
        const double dy = 1.0 / ny, dz = 0.3 / nz;
        double N = 0, My = 0, Mz = 0;
        for (int i = 0; i < ny; ++i)
            for (int j = 0; j < nz; ++j) {
                const double y = -0.5 + (i + 0.5) * dy, z = -0.3 + (j + 0.5) * dz;
                const double s = ParabelRechteck(e0 + ky * y + kz * z) * dy * dz;
                N += s;
                My += s * (z + 0.15);  // about the centroid
                Mz -= s * y;
            }
        const double tol = 1e-4 * std::fabs(N) * 0.3;
        EXPECT_NEAR(k[0], N, 1e-4 * std::fabs(N)) << f.alpha;
        EXPECT_NEAR(k[1], My, tol) << f.alpha;
        EXPECT_NEAR(k[2], Mz, tol) << f.alpha;
    }
}

TEST(Grenzdehnungen, DomainEndsAreUniformForAnyDirection) {
    // dkz 0: uniform eps_c2 = -2; dkz 33: uniform eps_su = 25 (EN 1992-1-1, Fig. 6.1 limits).
    for (double alpha : {0.0, 37.0, 90.0, 200.0}) {
        CSTB3D q;
        ASSERT_EQ(BaueRechteck(q, 100, 30, {{-40, -3, 10e-4, 2}, {40, -27, 10e-4, 1}}), 0);
        Kraefte(q, alpha, -3.5, 5.0, 2);
        double N, My, Mz;
        q.spareq(1, alpha, 0.0, N, My, Mz);
        EXPECT_NEAR(q.Eps1b(), -2.0, 1e-12);
        EXPECT_NEAR(q.Eps2s(), -2.0, 1e-12);
        // concrete: -fcd b h; steel: Es * 2 per mille = 400 N/mm² on 20 cm².
        EXPECT_NEAR(N, -20000.0 * 0.30 - 400000.0 * 20e-4, 1e-6) << alpha;
        q.spareq(1, alpha, 33.0, N, My, Mz);
        EXPECT_NEAR(q.Eps1b(), 25.0, 1e-12);
        EXPECT_NEAR(N, kFyd * 20e-4, 1e-6) << alpha;
    }
}

TEST(Grenzdehnungen, DomainFiveAndSixteen) {
    // dkz 5: eps_cu at the compressed edge, 0 at the opposite concrete edge;
    // dkz 16: eps_cu at the compressed edge and eps_su at the outermost bar.
    CSTB3D q;
    ASSERT_EQ(BaueRechteck(q, 100, 30, {{-40, -3, 10e-4, 2}, {40, -3, 10e-4, 2}}), 0);
    Kraefte(q, 90.0, -3.5, 0.0);
    double N, My, Mz;
    q.spareq(1, 90.0, 5.0, N, My, Mz);
    EXPECT_NEAR(q.Eps1b(), -3.5, 1e-12);
    EXPECT_NEAR(q.Eps2b(), 0.0, 1e-12);
    q.spareq(1, 90.0, 16.0, N, My, Mz);
    EXPECT_NEAR(q.Eps1b(), -3.5, 1e-12);
    EXPECT_NEAR(q.Eps2s(), 25.0, 1e-12);
}

TEST(Symmetrie, UniaxialBendingOfASymmetricSectionHasNoOtherMoment) {
    CSTB3D q;
    ASSERT_EQ(BaueRechteck(q, 100, 30,
                           {{-40, -3, 5e-4, 2}, {40, -3, 5e-4, 2}, {-40, -27, 5e-4, 1}, {40, -27, 5e-4, 1}}),
              0);
    for (double eps2 : {0.0, 2.0, 10.0}) {
        const auto k = Kraefte(q, 90.0, -3.5, eps2, 2);
        EXPECT_NEAR(k[2], 0.0, 1e-8 * std::fabs(k[1]));
        const auto m = Kraefte(q, 180.0, -3.5, eps2, 2);  // bending about z: no My
        EXPECT_NEAR(m[1], 0.0, 1e-8 * std::fabs(m[2]));
    }
}

TEST(Dehnungszustand, RoundTripForcesStrainStateForces) {
    for (double alpha : {90.0, 60.0, 250.0}) {
        CSTB3D a;
        ASSERT_EQ(
            BaueRechteck(a, 60, 60,
                         {{-25, -5, 8e-4, 2}, {25, -5, 8e-4, 2}, {-25, -55, 8e-4, 1}, {25, -55, 8e-4, 1}}),
            0);
        const auto k = Kraefte(a, alpha, -1.2, 0.8, 2);
        const double eps0 = a.Eps0(), ky = a.Ky(), kz = a.Kz();

        CSTB3D b;
        BaueRechteck(b, 60, 60,
                     {{-25, -5, 8e-4, 2}, {25, -5, 8e-4, 2}, {-25, -55, 8e-4, 1}, {25, -55, 8e-4, 1}});
        ASSERT_EQ(b.stbm3d(2, kParameter, Last(k[0], k[1], k[2])), STB_OK) << alpha;
        EXPECT_NEAR(b.Eps0(), eps0, 1e-3) << alpha;
        EXPECT_NEAR(b.Ky(), ky, 1e-2) << alpha;
        EXPECT_NEAR(b.Kz(), kz, 1e-2) << alpha;
        const auto& e = b.ErgebnisBlock();
        EXPECT_NEAR(e[0], k[0], 1e-3 * std::fabs(k[0]) + 0.5);
        EXPECT_NEAR(e[1], k[1], 1e-3 * std::hypot(k[1], k[2]) + 0.05);
        EXPECT_NEAR(e[2], k[2], 1e-3 * std::hypot(k[1], k[2]) + 0.05);
        EXPECT_GT(b.Modus(2).sicherheit, 0.0);  // DM/DK
    }
}

TEST(Dehnungszustand, CrackedTensionStatesReproduceTheForces) {
    // Nearly all concrete cracked and bars yielding: the Jacobian is nearly singular and
    // the strain state is not unique, but the forces of the state found must match.
    const std::vector<Stab> staebe{
        {-15, -5, 5e-4, 2}, {15, -5, 5e-4, 2}, {-15, -35, 5e-4, 1}, {15, -35, 8e-4, 1}};
    for (const auto& f :
         {std::array<double, 3>{238.264, -0.035644, 4.4919}, {276.445, -0.00554891, 10.047}}) {
        CSTB3D a;
        ASSERT_EQ(BaueRechteck(a, 40, 40, staebe), 0);
        const auto k = Kraefte(a, f[0], f[1], f[2], 2);
        CSTB3D b;
        ASSERT_EQ(BaueRechteck(b, 40, 40, staebe), 0);
        ASSERT_EQ(b.stbm3d(2, kParameter, Last(k[0], k[1], k[2])), STB_OK) << f[0];
        const auto& e = b.ErgebnisBlock();
        const double groesse = std::fabs(k[0]) * 0.4 + std::hypot(k[1], k[2]);
        EXPECT_NEAR(e[0] * 0.4, k[0] * 0.4, 1e-3 * groesse) << f[0];
        EXPECT_NEAR(e[1], k[1], 1e-3 * groesse) << f[0];
        EXPECT_NEAR(e[2], k[2], 1e-3 * groesse) << f[0];
    }
}

TEST(Dehnungszustand, ForcesBeyondTheCapacityFailWithTheSafetyResult) {
    CSTB3D q;
    ASSERT_EQ(BaueRechteck(q, 100, 30, {{-40, -3, 5e-4, 2}, {40, -3, 5e-4, 2}}), 0);
    EXPECT_EQ(q.stbm3d(2, kParameter, Last(0.0, 500.0, 0.0)), STB_GRENZDEHNUNG);
    EXPECT_LT(q.Modus(3).sicherheit, 0.95);
    EXPECT_GT(q.Modus(3).My, 0.0);
    EXPECT_DOUBLE_EQ(q.Modus(2).My, 500.0);  // the failed mode keeps its input forces
}

TEST(Ergebnisse, NeutralAxisTensionZoneAndEdges) {
    // 100 x 30 cm, bars at d = 27 cm: -3.5 top, +10 at the bars -> kz = 13.5 / 0.27 = 50 per mille/m,
    // x = 3.5 / 50 = 0.07 m: tension zone 1.0 * (0.30 - 0.07) m², neutral axis 1.0 m long.
    CSTB3D q;
    ASSERT_EQ(BaueRechteck(q, 100, 30, {{-40, -3, 10e-4, 2}, {40, -3, 10e-4, 2}}), 0);
    Kraefte(q, 90.0, -3.5, 10.0, 2);
    EXPECT_NEAR(q.Zugzone(), 0.23, 1e-9);
    EXPECT_NEAR(q.B0(), 1.0, 1e-9);
    EXPECT_NEAR(q.ErgebnisBlock()[26], 100.0, 1e-7);
    EXPECT_NEAR(q.ErgebnisBlock()[23], kFyd * 0.001, 1e-9);  // largest steel stress [N/mm²]
    EXPECT_NEAR(q.ErgebnisBlock()[22], -20.0, 1e-9);         // fcd at the compressed edge
    EXPECT_NEAR(q.StahlspannungAussen(), kFyd * 0.001, 1e-9);
    EXPECT_EQ(q.Rand(), 0);  // tension at the bottom
    Kraefte(q, 270.0, -3.5, 10.0, 2);
    EXPECT_EQ(q.Rand(), 1);  // hogging: tension at the top
    Kraefte(q, 90.0, -3.0, -1.0, 1);
    EXPECT_EQ(q.Rand(), 2);  // all outline stresses of one sign
    EXPECT_EQ(q.Zugzone(), 0.0);
    EXPECT_EQ(q.B0(), 0.0);
}

TEST(Ergebnisse, PointResultsOfAPartialSectionByKind) {
    CSTB3D q;
    ASSERT_EQ(BaueRechteck(q, 100, 30, {{-40, -3, 10e-4, 2}, {40, -3, 10e-4, 2}}), 0);
    std::array<double, 100> sig{}, eps{};
    std::array<double, 30> erg{};
    std::array<int, 100> erster{}, art{};
    erster[0] = 1;
    art[0] = -1;  // the outline: corners (-50, 0), (-50, -30), (50, -30), (50, 0)
    erster[2] = 5;
    art[2] = 1;                                                        // the second bar, to position 5
    EXPECT_EQ(q.HolePunktergebnisse(sig, eps, erg, erster, art), -1);  // nothing computed yet
    Kraefte(q, 90.0, -3.5, 10.0, 2);
    ASSERT_EQ(q.HolePunktergebnisse(sig, eps, erg, erster, art), 0);
    EXPECT_NEAR(sig[1], -20.0, 1e-9);  // top corner at fcd
    EXPECT_NEAR(eps[1], -3.5, 1e-7);   // the degree factor 0.017453292520882225 tilts the plane by 1e-10
    EXPECT_NEAR(sig[0], 0.0, 1e-12);   // bottom corner in tension: no concrete stress
    EXPECT_NEAR(sig[4], kFyd * 0.001, 1e-9);
    EXPECT_NEAR(eps[4], 10.0, 1e-7);
    EXPECT_EQ(erg, q.ErgebnisBlock());
}

TEST(Eingang, InvalidCallsAreRejected) {
    CSTB3D q;
    ASSERT_EQ(BaueRechteck(q, 100, 30, {{0, -3, 5e-4, 2}}), 0);
    EXPECT_EQ(q.stbm3d(1, std::vector<int>{3, 0, 0, 0}, Last(0, 0, 0)), STB_UNGUELTIGE_ART);
    EXPECT_EQ(q.stbm3d(5, kParameter, Last(0, 0, 0)), STB_UNGUELTIGE_EINGABE);
    EXPECT_EQ(q.stbm3d(3, kParameter, std::vector<double>{0, 0, 0}), STB_UNGUELTIGE_EINGABE);
    CSTB3D leer;
    EXPECT_EQ(leer.stbm3d(3, kParameter, Last(0, 10, 0)), STB_UNGUELTIGE_EINGABE);
}

}  // namespace
}  // namespace design
