// A beam point designed the way the beam design chapter runs it, against the rectangle by hand: the
// trial bars of the face the design does not size take no part in the section, so the reported
// strains balance the reported steel and the strut resistance has the lever arm 0.9 d at every
// point.
#include "design/beam/balken_lauf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <span>
#include <string>

#include "common/materials/mate_handler.h"
#include "common/materials/mate_quelle.h"
#include "design/material/bem_norm.h"

namespace {

using namespace design;

// The example slab's beam: 30 × 50 cm, its bars' axes 3.5 cm from the faces (d = 46.5 cm),
// theta 45°, EC2 with C30/37 (index 4) and B500B (index 1).
class Balkenpunkt : public ::testing::Test {
protected:
    CMateHandler handler{true};
    CMateQuelle quelle{handler};
    CSPANNBETONBEMESSUNG objekt;
    std::string eingabe;

    void SetUp() override {
        objekt.SetzeMaterialQuelle(&quelle);
        BalkenRechteck r;
        r.bemNorm = NORM_EC2;
        r.beton = 4;
        r.stahl = 1;
        r.b = 30.0;
        r.h = 50.0;
        r.co = r.cu = 3.5;
        r.teff = 9.375;
        r.theta = 45.0;
        eingabe = BalkenEingabe(r).Text();
    }
    BalkenpunktErgebnis Rechne(double M, double V, int art) {
        BalkenpunktErgebnis e;
        const double k[6] = {0, 0, V, 0, M, 0};
        EXPECT_EQ(BemesseBalkenpunkt(objekt, eingabe, std::span<const double, 6>(k), art, e), BALKEN_OK) << M;
        return e;
    }
};

// The strain state of the design against the steel it reports, by hand (EN 1992-1-1, 3.1.7):
// steel at d = 0.465 m with eps_s = R[20] above eps_yd, so sigma_s = fyd = 500/1.15 N/mm²; the
// compression zone x = -eps_1 / (eps_s - eps_1) d with the top strain eps_1 = R[18] below 2 per
// mille: alpha_R = eps_1/2 - eps_1²/12, k_a = (8 - eps_1) / (4 (6 - eps_1)),
// C = alpha_R b x fcd (fcd = 30/1.5 N/mm²) = T = As fyd with As = R[6]·0.56 cm², and the moment
// T (d - k_a x) = R[1] = gamma M, gamma = R[12] the safety the reported steel reaches.
TEST_F(Balkenpunkt, StrainsBalanceTheReportedSteel) {
    for (const double M : {0.5, 4.35, 9.883, 20.0}) {
        const BalkenpunktErgebnis e = Rechne(M, 10.0, NACHWEIS_BEMESSUNG);
        const auto& r = e.werte;
        EXPECT_EQ(r[8], 0.0) << "no top row in the section, M = " << M;
        EXPECT_EQ(r[10], 0.0);
        const double as = r[6] * 0.56;  // cm²
        const double fyd = 500.0 / 1.15, fcd = 20.0, b = 0.30, d = 0.465;
        ASSERT_GT(r[20], fyd / 200.0) << M;
        const double e1 = -r[18];  // per mille, compression positive
        ASSERT_GT(e1, 0.0);
        ASSERT_LT(e1, 2.0);
        const double x = e1 / (r[20] + e1) * d;
        const double alphaR = e1 / 2.0 - e1 * e1 / 12.0, ka = (8.0 - e1) / (4.0 * (6.0 - e1));
        const double C = alphaR * b * x * fcd * 1000.0;  // kN
        const double T = as * 1e-4 * fyd * 1000.0;       // kN
        EXPECT_NEAR(C, T, 0.005 * T) << "M = " << M;
        EXPECT_NEAR(T * (d - ka * x), r[1], 0.005 * r[1]) << "M = " << M;
        // The reported steel carries gamma·M, gamma from the minimum-ratio step: at most 3 % above.
        EXPECT_NEAR(r[1], r[12] * M, 0.005 * M);
        EXPECT_GE(r[12], 1.0);
        EXPECT_LT(r[12], 1.03) << "M = " << M;
    }
}

// V_Rd,max = bw z nu fcd / (cot + tan) (EN 1992-1-1, Eq. (6.9)) with bw = 0.30 m, z = 0.9·0.465 m,
// nu = 0.6 (1 - 30/250) = 0.528, fcd = 20 N/mm², cot 45° = 1: 0.30·0.4185·0.528·20000 / 2 =
// 662.90 kN, whatever the moment and its sign.
TEST_F(Balkenpunkt, StrutResistanceTheSameAtEveryMoment) {
    const double hand = 0.30 * 0.9 * 0.465 * 0.528 * 20000.0 / 2.0;
    for (const double M : {0.5, -0.64, 4.35, 9.883, -9.0, 50.0, 150.0}) {
        const BalkenpunktErgebnis e = Rechne(M, 10.0, NACHWEIS_SCHUB);
        EXPECT_NEAR(e.schub[7], hand, 0.01) << "M = " << M;
    }
}

}  // namespace
