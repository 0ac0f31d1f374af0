// The node design under small moments: the bars of the compression face stay out of the tension
// groups however small the moment, so that the required steel follows the moment without a jump.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/design/plate/knoten_fixture.h"

namespace design::test {
namespace {

// Required tension steel of a rectangle 1 m wide by hand (EN 1992-1-1, 3.1.7 and 6.1): the strain
// state has the steel at its ultimate strain eps_ud or the concrete at -3.5 per mille; with
// eps_c = eps_ud·xi/(1 − xi) below 2 per mille the parabola gives alpha_R = eps_c/2 − eps_c²/12,
// k_a = (8 − eps_c)/(4 (6 − eps_c)), above it alpha_R = 1 − 2/(3 eps_c),
// k_a = (3 eps_c² − 4 eps_c + 2)/(2 eps_c (3 eps_c − 2)); mu = m/(d² fcd) = alpha_R xi (1 − k_a xi)
// by bisection; as = m / (d (1 − k_a xi) fyd). m in kNm/m, d in m, as in cm²/m.
double AsVonHand(double m, double d, double fcd, double fyd, double epsUd) {
    const double mu = m / 1000.0 / (d * d * fcd);
    const double grenze = 3.5 / (3.5 + epsUd);
    auto muVon = [&](double xi, double& ka) {
        const double e = xi < grenze ? epsUd * xi / (1.0 - xi) : 3.5;
        const double alphaR = e <= 2.0 ? e / 2.0 - e * e / 12.0 : 1.0 - 2.0 / (3.0 * e);
        ka = e <= 2.0 ? (8.0 - e) / (4.0 * (6.0 - e))
                      : (3.0 * e * e - 4.0 * e + 2.0) / (2.0 * e * (3.0 * e - 2.0));
        return alphaR * xi * (1.0 - ka * xi);
    };
    double lo = 0.0, hi = 0.6, ka = 0.0;
    for (int i = 0; i < 100; ++i) {
        const double mitte = 0.5 * (lo + hi);
        (muVon(mitte, ka) < mu ? lo : hi) = mitte;
    }
    muVon(lo, ka);
    return m / 1000.0 / (d * (1.0 - ka * lo) * fyd) * 1e4;
}

// 23 cm slab, bars 3 cm from the faces (d = 0.20 m), EC2 with C30/37 (fcd = 30/1.5 N/mm²) and B500
// (fyd = 500/1.15 N/mm², eps_ud 45 per mille) of the test materials. The bars of the top face lie
// 0.085 m above the middle: a fixed bound of 100 kN/m² compression took them into the tension
// groups below m = 100·(0.23³/12)/0.085 = 1.19 kNm/m, where the design gave 1.82 times the steel.
TEST(KleineMomente, RequiredSteelFollowsTheHandValueOverTheWholeRange) {
    for (const double m : {0.05, 0.2, 0.5, 1.0, 1.15, 1.2, 1.25, 2.0, 5.0, 10.0, 20.0, 40.0}) {
        Knoten k;
        ASSERT_EQ(k.Rechne(NORM_EC2, 0, Fall(m)), FLAEBEM_OK) << m;
        const double hand = AsVonHand(m, 0.20, 20.0, 500.0 / 1.15, 45.0);
        EXPECT_NEAR(k.erg[0], hand, 0.03 * hand) << "m = " << m;
        EXPECT_EQ(k.erg[2], 0.0) << "m = " << m;  // nothing on the compression face
    }
}

}  // namespace
}  // namespace design::test
