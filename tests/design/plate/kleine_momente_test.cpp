// The node design under small moments: the bars of the compression face stay out of the tension
// groups however small the moment, so that the required steel follows the moment without a jump.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/design/beam/rechteck_von_hand.h"
#include "tests/design/plate/knoten_fixture.h"

namespace design::test {
namespace {

// 23 cm slab, bars 3 cm from the faces (d = 0.20 m), EC2 with C30/37 (fcd = 30/1.5 N/mm²) and B500
// (fyd = 500/1.15 N/mm², eps_ud 45 per mille) of the test materials. The bars of the top face lie
// 0.085 m above the middle: a fixed bound of 100 kN/m² compression took them into the tension
// groups below m = 100·(0.23³/12)/0.085 = 1.19 kNm/m, where the design gave 1.82 times the steel.
TEST(KleineMomente, RequiredSteelFollowsTheHandValueOverTheWholeRange) {
    for (const double m : {0.05, 0.2, 0.5, 1.0, 1.15, 1.2, 1.25, 2.0, 5.0, 10.0, 20.0, 40.0}) {
        Knoten k;
        ASSERT_EQ(k.Rechne(NORM_EC2, 0, Fall(m)), FLAEBEM_OK) << m;
        // Strip 1 m wide, by hand as for a rectangle (EN 1992-1-1, 3.1.7 and 6.1), cm²/m.
        const double hand = AsRechteckVonHand(m, 1.0, 0.20, 20.0, 500.0 / 1.15, 45.0);
        EXPECT_NEAR(k.erg[0], hand, 0.03 * hand) << "m = " << m;
        EXPECT_EQ(k.erg[2], 0.0) << "m = " << m;  // nothing on the compression face
    }
}

}  // namespace
}  // namespace design::test
