// Calculated crack widths of a 1 m slab strip against hand calculations.
#include "design/crack/rissbreite.h"

#include <gtest/gtest.h>

#include <cmath>

namespace design {
namespace {

// Strip: h = 20 cm, phi 10 / 150 mm, bar axis 3.5 cm from the face (c = 30 mm), fctm = 2.9,
// Ecm = 33000, Es = 200000 N/mm².
//   As = pi·10²/4·1000/150 = 523.60 mm²/m, d = 165 mm, alpha_e = 6.0606, rho = 0.003173
//   x = alpha_e·rho·d·(−1 + sqrt(1 + 2/(alpha_e·rho))) = 29.342 mm, z = d − x/3 = 155.219 mm
//   hc,ef = min(2.5·35, (200 − 29.342)/3, 100) = 56.886 mm, rho_eff = 523.60/56886 = 0.009204
// M = 30 kNm/m: sigma_s = 30e6/(523.60·155.219) = 369.13 N/mm²
//   eps = (369.13 − 0.4·2.9/0.009204·(1 + 6.0606·0.009204))/200000 = 1.18035e-3 (> 0.6·sigma_s/Es)
//   EC2: sr,max = 3.4·30 + 0.17·10/0.009204 = 286.69 mm -> wk = 0.3384 mm
//   DIN: sr,max = min(10/(3.6·0.009204), 369.13·10/(3.6·2.9)) = min(301.79, 353.57) -> wk = 0.3562 mm
// M = 12 kNm/m: sigma_s = 147.65 N/mm²; eps = 7.297e-5 < 0.6·147.65/200000 = 4.4295e-4 governs
//   EC2: wk = 286.69·4.4295e-4 = 0.1270 mm
//   DIN: sr,max = min(301.79, 147.65·10/(3.6·2.9) = 141.43) -> wk = 141.43·4.4295e-4 = 0.06265 mm
// Wide spacing: h = 25 cm, phi 12 / 300 mm, bar axis 4 cm (c = 34 mm), M = 25 kNm/m:
//   300 > 5·(34 + 6) = 200, so sr,max = 1.3·(h − x); As = 376.99, d = 210, x = 28.777, z = 200.408,
//   sigma_s = 330.90; rho_eff = 376.99/73741 = 0.005112; eps = 4.85e-4 < 0.6·330.90/2e5 = 9.927e-4
//   wk = 1.3·(250 − 28.777)·9.927e-4 = 287.59·9.927e-4 = 0.2855 mm
TEST(Rissbreite, HandRechnungen) {
    struct Fall {
        RissbreitenFormel formel;
        double h, d1, phi, s, M;
        double sigmaS, srMax, wk;
    } faelle[] = {
        {RissbreitenFormel::Ec2, 20.0, 3.5, 10.0, 150.0, 30.0, 369.13, 286.69, 0.3384},
        {RissbreitenFormel::Din, 20.0, 3.5, 10.0, 150.0, 30.0, 369.13, 301.79, 0.3562},
        {RissbreitenFormel::Ec2, 20.0, 3.5, 10.0, 150.0, 12.0, 147.65, 286.69, 0.1270},
        {RissbreitenFormel::Din, 20.0, 3.5, 10.0, 150.0, 12.0, 147.65, 141.43, 0.06265},
        {RissbreitenFormel::Ec2, 25.0, 4.0, 12.0, 300.0, 25.0, 330.90, 287.59, 0.2855},
        // A hogging moment cracks its face the same way.
        {RissbreitenFormel::Ec2, 20.0, 3.5, 10.0, 150.0, -30.0, 369.13, 286.69, 0.3384},
    };
    for (const Fall& f : faelle) {
        RissbreitenEingabe e;
        e.formel = f.formel;
        e.h = f.h;
        e.d1 = f.d1;
        e.phi = f.phi;
        e.s = f.s;
        e.M = f.M;
        e.fctEff = 2.9;
        e.Ecm = 33000.0;
        const Rissbreite r = RechneRissbreite(e);
        ASSERT_EQ(r.status, RissbreitenStatus::Ok) << f.M;
        EXPECT_NEAR(r.sigmaS, f.sigmaS, 0.01) << f.M;
        EXPECT_NEAR(r.srMax, f.srMax, 0.01) << f.M;
        EXPECT_NEAR(r.wk, f.wk, 2e-4) << f.M << " " << static_cast<int>(f.formel);
    }
}

TEST(Rissbreite, GrenzfaelleUndFehler) {
    RissbreitenEingabe e;
    e.h = 20.0;
    e.d1 = 3.5;
    e.phi = 10.0;
    e.s = 150.0;
    e.fctEff = 2.9;
    e.Ecm = 33000.0;
    e.M = 0.0;
    EXPECT_EQ(RechneRissbreite(e).status, RissbreitenStatus::KeinMoment);
    EXPECT_EQ(RechneRissbreite(e).wk, 0.0);
    // Tension without bars has no finite width: it must never read as a small one.
    e.M = 5.0;
    e.phi = 0.0;
    const Rissbreite ohne = RechneRissbreite(e);
    EXPECT_EQ(ohne.status, RissbreitenStatus::KeineBewehrung);
    EXPECT_TRUE(std::isinf(ohne.wk));
    e.phi = 10.0;
    e.d1 = 20.0;  // d = 0
    EXPECT_EQ(RechneRissbreite(e).status, RissbreitenStatus::UngueltigeEingabe);
    e.d1 = 3.5;
    e.Ecm = 0.0;
    EXPECT_EQ(RechneRissbreite(e).status, RissbreitenStatus::UngueltigeEingabe);

    EXPECT_DOUBLE_EQ(ZulaessigeRissbreite(0), 0.2);
    EXPECT_DOUBLE_EQ(ZulaessigeRissbreite(1), 0.3);
    EXPECT_DOUBLE_EQ(ZulaessigeRissbreite(2), 0.4);
}

}  // namespace
}  // namespace design
