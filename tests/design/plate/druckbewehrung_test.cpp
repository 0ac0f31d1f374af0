// A slab node beyond the code's limit of the compression zone: compression steel for the moment
// beyond the limit, not the same steel on both faces, checked against a hand design of the doubly
// reinforced rectangle.
#include <gtest/gtest.h>

#include <algorithm>

#include "design/material/bem_norm.h"
#include "tests/design/plate/knoten_fixture.h"

namespace design::test {
namespace {

// Strip 1 m wide, d = h - d1, C30/37 (fcd = 30 / 1.5 = 20 N/mm², parabola-rectangle with eps_c2 = 2,
// eps_cu = 3.5 per mille: alpha_R = 0.8095, k_a = 0.4160), B500 (fyd = 500 / 1.15, Es = 200000):
//   x = xi_lim d, F_c = alpha_R b x fcd, M_lim = F_c (d - k_a x),
//   sigma_s2 = min(Es eps_cu (x - d2) / x, fyd),
//   As2 = (M - M_lim) / (sigma_s2 (d - d2)), As1 = (F_c + As2 sigma_s2) / fyd       [m² -> cm²/m].
struct Hand {
    double as1, as2;
};
Hand DoppeltVonHand(double M, double h, double d1, double d2, double xiLim) {
    const double fcd = 20000.0, fyd = 500000.0 / 1.15, d = h - d1;
    const double x = xiLim * d, fc = 0.8095 * x * fcd, mLim = fc * (d - 0.4160 * x);
    const double sigmaS2 = std::min(200000.0 * 3.5 * (x - d2) / x, fyd);
    const double as2 = (M - mLim) / (sigmaS2 * (d - d2));
    return {(fc + as2 * sigmaS2) / fyd * 1e4, as2 * 1e4};
}

TEST(Druckbewehrung, BeyondTheLimitTheCompressionFaceGetsOnlyWhatTheMomentBeyondItNeeds) {
    struct Probe {
        int norm;
        double xiLim, m, abstand;  // kNm/m, cm
        const char* was;
    };
    // EN 1992-1-1 limits x/d to 0.45, SIA 262 to 0.35. At 5 cm from the face the compression steel
    // stays below yield at the limit (eps_s2 = 3.5 (0.081 - 0.05) / 0.081 = 1.34 per mille).
    const Probe faelle[] = {{NORM_EC2, 0.45, 300.0, 3.0, "EC2, yielding"},
                            {NORM_EC2, 0.45, 260.0, 5.0, "EC2, elastic compression steel"},
                            {NORM_SIA262, 0.35, 260.0, 3.0, "SIA 262"}};
    for (const Probe& f : faelle) {
        Knoten k;
        std::fill(std::begin(k.abstand), std::end(k.abstand), f.abstand);
        // Sagging: the top face is the compression face; hogging the other way round.
        for (const double vorzeichen : {1.0, -1.0}) {
            ASSERT_EQ(k.Rechne(f.norm, 0, Fall(vorzeichen * f.m)), FLAEBEM_OK) << f.was;
            const Hand hand = DoppeltVonHand(f.m, 0.23, f.abstand * 0.01, f.abstand * 0.01, f.xiLim);
            const std::size_t zug = vorzeichen > 0 ? 0 : 1, druck = 1 - zug;
            EXPECT_NEAR(k.erg[zug], hand.as1, 0.01 * hand.as1) << f.was;
            EXPECT_NEAR(k.erg[druck], hand.as2, 0.01 * hand.as2) << f.was;
            EXPECT_LT(k.erg[druck], 0.5 * k.erg[zug]) << f.was;
            EXPECT_EQ(k.erg[kFlaeBemDruckIndex + druck], 1.0) << f.was;
            EXPECT_EQ(k.erg[kFlaeBemDruckIndex + zug], 0.0) << f.was;
        }
    }
}

// Below the limit nothing is compression steel, where the section design took all bars as one
// group all the same (its own limit of the singly reinforced section lies elsewhere).
TEST(Druckbewehrung, BelowTheLimitNoCompressionSteel) {
    Knoten k;
    // EC2: M_lim = 0.8095 * 0.09 * 20000 * (0.20 - 0.416 * 0.09) = 236.9 kNm/m.
    for (const double m : {150.0, 200.0, 230.0}) {
        ASSERT_EQ(k.Rechne(NORM_EC2, 0, Fall(m)), FLAEBEM_OK) << m;
        EXPECT_EQ(k.erg[1], 0.0) << m;
        EXPECT_EQ(k.erg[kFlaeBemDruckIndex + 1], 0.0) << m;
        const double hand = AsHand(m, 0.20, 20000.0, 500000.0 / 1.15);
        EXPECT_NEAR(k.erg[0], hand, 0.01 * hand) << m;
    }
}

}  // namespace
}  // namespace design::test
