// Shear design per code, against hand calculations of the code formulas.
#include "design/shear/schub.h"

#include <gtest/gtest.h>

#include <cmath>

#include "design/section/trace.h"
#include "tests/design/plate/test_materialien.h"

namespace design {
namespace {

SchubMaterial Material(int norm, int beton = 0) {
    const MaterialTabelle t = test::TestMaterialien();
    SchubMaterial m;
    EXPECT_EQ(HoleSchubMaterial(t, norm, beton, 0, 0, m), MaterialStatus::Ok);
    return m;
}

// 1 m slab strip, h = 0.23 m, d1 = 3 cm: d = 0.20 m; sigma_cp = 0.
SchubEingabe Platte(int norm, double v, double asLaengs) {
    SchubEingabe e;
    e.norm = norm;
    e.kraefte = {0.0, v, 0.0, 0.0, 0.0, 0.0};
    e.Ac = 0.23;
    e.h = 0.23;
    e.d1Unten = e.d1Oben = 3.0;
    e.asLaengsPlatte = asLaengs;
    e.Asl = asLaengs * 1e-4;  // DIN 1045-1 reads the tension reinforcement of the strip [m²]
    return e;
}

// EN 1992-1-1, Eq. (6.2a): VRd,c = 0.18/1.5 * k * (100 rho fck)^(1/3) * d, k = 1 + sqrt(200/200) = 2.
//   rho = 0.5 %: 0.12 * 2 * 15^(1/3) * 0.20 = 0.11838 MN/m = 118.4 kN/m
//   rho = 1.0 %: 0.12 * 2 * 30^(1/3) * 0.20 = 0.14914 MN/m = 149.1 kN/m
// (v_min = 0.035 * 2^1.5 * sqrt(30) * 0.20 = 108.4 kN/m is smaller in both cases.)
TEST(SchubEC2Platte, BetontragfaehigkeitOhneQuerkraftbewehrung) {
    const SchubMaterial m = Material(NORM_EC2);
    struct Fall {
        double as;  // cm²/m = rho * d * 1e4
        double vrdc;
    } faelle[] = {{10.0, 118.4}, {20.0, 149.1}};
    for (const auto& f : faelle) {
        SchubEingabe e = Platte(NORM_EC2, 50.0, f.as);
        SchubErgebnis r;
        SchubEC2Platte(e, m, r);
        EXPECT_NEAR(r[6], f.vrdc, 0.1) << f.as;
        EXPECT_EQ(static_cast<int>(r[0]), 0);
        EXPECT_DOUBLE_EQ(r[4], 0.0);
        EXPECT_NEAR(r[12], f.as / 0.20 * 1e-4, 1e-12);  // ratio as a fraction
        EXPECT_NEAR(r[9], 108.4, 0.1);
    }
}

// Above VRd,c: asw = v / (cot(theta) z fyd) with cot = 2.5, z = 0.9 d = 0.18 m, fyd = 434.78:
//   v = 150 kN/m: 0.150 / (2.5 * 0.18 * 434.78) * 1e4 = 7.67 cm²/m.
// The ratio without shear reinforcement: first i with 0.24 (0.3 i)^0.3333 0.2 > 0.150: i = 102
// (i = 101: 0.14962, i = 102: 0.15011), so 1.02 % stored as the fraction 0.0102; Asl' = 102 d = 20.4 cm²/m.
TEST(SchubEC2Platte, QuerkraftbewehrungUndLaengsAlternative) {
    SchubEingabe e = Platte(NORM_EC2, 150.0, 10.0);
    SchubErgebnis r;
    SchubEC2Platte(e, Material(NORM_EC2), r);
    EXPECT_EQ(static_cast<int>(r[0]), 1);
    EXPECT_NEAR(r[4], 0.150 / (2.5 * 0.18 * 500.0 / 1.15) * 1e4, 1e-9);
    EXPECT_NEAR(r[4], 7.67, 0.01);
    EXPECT_NEAR(r[12], 0.0102, 1e-12);
    EXPECT_NEAR(r[8] + r[18], 102 * 0.20, 1e-9);
    EXPECT_DOUBLE_EQ(r[17], 0.0);  // vy = 0
}

TEST(SchubEC2Platte, OhneQuerkraftAllesNull) {
    SchubEingabe e = Platte(NORM_EC2, 0.0, 10.0);
    SchubErgebnis r;
    r.fill(7.0);
    SchubEC2Platte(e, Material(NORM_EC2), r);
    for (double x : r) EXPECT_DOUBLE_EQ(x, 0.0);
}

// DIN 1045-1, Eq. (70a) / EC2 with NA Germany, Eq. (6.3aDE): minimum resistance
//   VRd,ct,min = 0.0525/1.5 * kappa^1.5 * sqrt(30) * d = 0.035 * 2.828 * 5.477 * 0.20 = 0.1084 MN/m;
// Eq. (70): VRd,ct = 0.15/1.5 * kappa * (100 rho fck)^(1/3) * d
//   rho = 0.5 %: 0.1 * 2 * 15^(1/3) * 0.2 = 98.6 kN/m < minimum -> 108.4 kN/m
//   rho = 1.0 %: 0.1 * 2 * 30^(1/3) * 0.2 = 124.3 kN/m.
TEST(SchubDin1045_1Platte, VRdctNachBeidenNormen) {
    struct Fall {
        double as, vrdct;
    } faelle[] = {{10.0, 108.4}, {20.0, 124.3}};
    for (const auto& f : faelle) {
        // German annex: R6 holds VRd,c = max(VRd,c1, VRd,c,min) when no reinforcement is needed.
        SchubEingabe e = Platte(NORM_EC2_NA_DE, 50.0, f.as);
        SchubErgebnis r;
        SchubEC2NADPlatte(e, Material(NORM_EC2_NA_DE), r);
        EXPECT_NEAR(r[6], f.vrdct, 0.1) << f.as;
        // DIN 1045-1: shear reinforcement exactly above VRd,ct.
        for (double dv : {-0.2, 0.2}) {
            SchubEingabe d = Platte(NORM_DIN1045_1, f.vrdct + dv, f.as);
            SchubErgebnis rd;
            Schub1045NPlatte(d, Material(NORM_DIN1045_1), rd);
            EXPECT_EQ(static_cast<int>(rd[0]), dv > 0 ? 1 : 0) << f.as << " " << dv;
            EXPECT_NEAR(rd[9], 108.4, 0.1);
            if (dv < 0) {
                EXPECT_DOUBLE_EQ(rd[8], -1.0);  // -vx²/v²: no longitudinal alternative needed
                EXPECT_DOUBLE_EQ(rd[27], 0.0);
            } else {
                EXPECT_DOUBLE_EQ(rd[27], 5.1);  // rho_w,min of the grade index 0 table row
            }
        }
    }
}

// Stirrups of a flat slab's column node under the German annex, by hand (slab 22 cm, C30/37, B500,
// axis distance of the bottom u layer 3 cm; the node of the interior column, LK 3: vx = 242.68,
// vy = 809.93 kN/m). The node design hands over a zeroed record, so the longitudinal steel is -0 and
// d is taken from the bottom layer:
//   vEd = √(242.68² + 809.93²) = 845.51 kN/m
//   d = 0.22 − 0.03 = 0.19 m, z = 0.9·d = 0.171 m, σcp = 0
//   VRd,cc = c·0.48·fck^(1/3)·(1 − 1.2·σcp/fcd)·z = 0.5·0.48·3.10723·0.171 = 0.127521 MN/m
//   cot θ = (1.2 + 1.4·σcp/fcd)/(1 − VRd,cc/vEd) = 1.2/(1 − 0.127521/0.845506) = 1.2/0.849178
//         = 1.41313, within 1.0 … 3.0
//   asw = vEd/(cot θ·z·fyd) = 0.845506/(1.41313·0.171·434.783)·1e4 = 0.845506/105.0632·1e4
//       = 80.48 cm²/m per m of slab
//   the tables split it by the squared shear components: v 80.48·809.93²/845.51² = 80.48·0.91762
//   = 73.85, u 80.48·242.68²/845.51² = 6.63; the node needs their sum.
//   VRd,max = 0.675·z·fcd/(cot θ + 1/cot θ) = 0.675·0.171·17.0/(1.41313 + 0.70765) = 925.2 kN/m > vEd.
TEST(SchubEC2NADPlatte, BuegelAmStuetzenknotenEinerFlachdecke) {
    SchubEingabe e;
    e.norm = NORM_EC2_NA_DE;
    e.kraefte = {0.0, 242.68, 809.93, 0.0, 0.0, 0.0};
    e.Ac = 0.22;
    e.h = 0.22;
    e.d1Unten = 3.0;
    e.d1Oben = 3.0;
    e.asLaengsPlatte = -0.0;
    SchubErgebnis r;
    ASSERT_EQ(SchubEC2NADPlatte(e, Material(NORM_EC2_NA_DE), r), 0);
    const double vEd = std::hypot(242.68, 809.93) / 1000.0;
    const double z = 0.9 * 0.19;
    const double vrdcc = 0.24 * std::cbrt(30.0) * z;
    const double cot = 1.2 / (1.0 - vrdcc / vEd);
    const double asw = vEd / (cot * z * 500.0 / 1.15) * 1e4;
    EXPECT_EQ(static_cast<int>(r[0]), 1);
    EXPECT_NEAR(r[15], 845.51, 0.005);
    EXPECT_NEAR(r[1], 0.19, 1e-12);
    EXPECT_NEAR(r[2], 0.171, 1e-12);
    EXPECT_NEAR(vrdcc, 0.127521, 1e-6);
    EXPECT_NEAR(r[13], cot, 1e-12);
    EXPECT_NEAR(r[13], 1.41313, 1e-5);
    EXPECT_NEAR(r[4], asw, 1e-9);
    EXPECT_NEAR(r[4], 80.48, 0.005);
    // The share of v; the node design gives u the rest (R4 · vx²/vEd²).
    EXPECT_NEAR(r[17], 73.85, 0.005);
    EXPECT_NEAR(r[4] - r[17], 6.63, 0.005);
    EXPECT_NEAR(r[7], 925.2, 0.05);
}

// With the trace open the slab operation writes its trace and the results stay the same.
TEST(SchubDin1045_1Platte, TraceAendertNichts) {
    SchubEingabe e = Platte(NORM_DIN1045_1, 150.0, 10.0);
    SchubErgebnis ohne, mit;
    Schub1045NPlatte(e, Material(NORM_DIN1045_1), ohne);
    TextTrace trace;
    e.trace = &trace;
    Schub1045NPlatte(e, Material(NORM_DIN1045_1), mit);
    EXPECT_EQ(ohne, mit);
    EXPECT_NE(trace.Text().find(" ***** SCHUB 1045N-Platte ******\n"), std::string::npos);
    EXPECT_NE(trace.Text().find(" schubbewehrung: it = 1\n"), std::string::npos);
}

TEST(Kappa1, NachNutzhoehe) {
    EXPECT_DOUBLE_EQ(Kappa1(0.5), 0.0525);
    EXPECT_NEAR(Kappa1(0.7), 0.045, 1e-12);
    EXPECT_DOUBLE_EQ(Kappa1(0.9), 0.0375);
}

// EN 1992-1-1, Eq. (6.9) and (6.8): bw = 0.30 m, z = 0.45 m, C30/37, cot = 2.5:
//   nu = 0.6 (1 - 30/250) = 0.528; VRd,max = 0.528 * 0.45 * 0.30 * 20 / (2.5 + 0.4) = 0.4916 MN
//   VEd = 300 kN: Asw/s = 0.300 / (2.5 * 0.45 * 434.78) * 1e4 = 6.13 cm²/m.
TEST(SchubEC2, DruckstrebeUndBuegel) {
    SchubEingabe e;
    e.norm = NORM_EC2;
    e.bauteil = BAUTEIL_BALKEN;
    e.kraefte = {0.0, 0.0, 300.0, 0.0, 100.0, 0.0};
    e.h = 0.55;
    e.Ac = 0.165;
    e.bw = 0.30;
    e.d1Unten = e.d1Oben = 5.0;  // d = 0.50 m, 0.9 d = 0.45 m
    e.z0 = 0.45;
    e.Asl = 10e-4;
    e.tef = 1e-8;
    e.torsionYmin = -15.0;
    e.torsionYmax = 15.0;  // bwT = 0.30 m
    SchubErgebnis r;
    SchubEC2(e, Material(NORM_EC2), r);
    EXPECT_NEAR(r[7], 491.6, 0.1);
    EXPECT_NEAR(r[4], 6.13, 0.01);
    EXPECT_NEAR(r[24], 0.45, 1e-12);
    // Without torsion the interaction |VEd/VRd,c| + 0 > 1 gives marker 2 as soon as VEd > VRd,c.
    EXPECT_EQ(static_cast<int>(r[0]), 2);
    // rho_w,min = 0.08 sqrt(30) / 500 = 8.76e-4: 8.76e-4 * 0.30 * 1e4 = 2.63 cm²/m < 6.13.
    EXPECT_NEAR(r[27], 0.08 * std::sqrt(30.0) / 500.0 * 0.30 * 1e4, 1e-6);
    // VEd above VRd,max: marker 4 (3 and the interaction with T = 0 coincide).
    e.kraefte[2] = 600.0;
    SchubEC2(e, Material(NORM_EC2), r);
    EXPECT_EQ(static_cast<int>(r[0]), 4);
}

// DIN 1045-1, Eq. (73)-(78) and EC2 with NA Germany, Eq. (6.7aDE), (6.9): beam bw = 0.30 m, h = 0.55 m,
// d = 0.50 m, cover 3 cm: z = min(0.45, max(d - 2 cv, d - cv - 0.03)) = 0.44 m; VEd = 300 kN, T = 0,
// sigma = 0; fcd = 0.85 * 30 / 1.5 = 17:
//   VRd,c = 0.24 * 30^(1/3) * 0.30 * 0.44 = 0.09844 MN; cot = 1.2 / (1 - 0.09844 / 0.300) = 1.786
//   VRd,max = 0.75 * 0.44 * 0.30 * 17 / (1.786 + 1 / 1.786) = 717.4 kN (nu2 = 1.04 -> 1.0 for NA Germany)
//   asw = 0.300 / (1.786 * 0.44 * 434.78) * 1e4 = 8.78 cm²/m.
TEST(SchubDin1045_1, BalkenMitStrebenneigung) {
    for (int norm : {NORM_DIN1045_1, NORM_EC2_NA_DE}) {
        SchubEingabe e;
        e.norm = norm;
        e.bauteil = BAUTEIL_BALKEN;
        e.kraefte = {0.0, 0.0, 300.0, 0.0, 100.0, 0.0};
        e.h = 0.55;
        e.Ac = 0.165;
        e.bw = 0.30;
        e.d1Unten = e.d1Oben = 5.0;
        e.cvUnten = e.cvOben = 3.0;
        e.z0 = 0.45;
        e.Asl = 10e-4;
        e.tef = 1e-8;
        SchubErgebnis r;
        ASSERT_EQ(RechneSchub(e, Material(norm), false, r), 0);
        const double vrdc = 0.24 * std::cbrt(30.0) * 0.30 * 0.44;
        const double cot = 1.2 / (1.0 - vrdc / 0.300);
        EXPECT_NEAR(r[1], cot, 1e-9) << norm;
        EXPECT_NEAR(r[24], 0.44, 1e-12);
        EXPECT_NEAR(r[7], 0.75 * 0.44 * 0.30 * 17.0 / (cot + 1.0 / cot) * 1000.0, 1e-6) << norm;
        EXPECT_NEAR(r[4], 0.300 / (cot * 0.44 * 500.0 / 1.15) * 1e4, 1e-9) << norm;
        EXPECT_NEAR(r[4], 8.78, 0.01);
        // Without torsion polygon the minimum stirrups are taken over bw (EC2 NA DE:
        // 0.16 fctm / fyk * 0.30 = 2.78 cm²/m; DIN 1045-1 table row 0: 5.1 * 0.30 = 1.53 cm²/m).
        EXPECT_NEAR(r[27], norm == NORM_EC2_NA_DE ? 0.16 * 2.9 / 500.0 * 0.30 * 1e4 : 5.1 * 0.30, 1e-9);
    }
    // DIN 1045-1 with the strut limit: cot <= 1.75, a user value of 0.3 becomes 0.58.
    SchubEingabe e;
    e.norm = NORM_DIN1045_1;
    e.bauteil = BAUTEIL_BALKEN;
    e.kraefte = {0.0, 0.0, 50.0, 0.0, 100.0, 0.0};
    e.h = 0.55;
    e.Ac = 0.165;
    e.bw = 0.30;
    e.d1Unten = e.d1Oben = 5.0;
    e.z0 = 0.45;
    e.Asl = 10e-4;
    e.strebenGrenze = 1;
    SchubErgebnis r;
    Schub1045N(e, Material(NORM_DIN1045_1), r);
    EXPECT_DOUBLE_EQ(r[1], 1.75);
    e.ctgtheta = 0.3;
    Schub1045N(e, Material(NORM_DIN1045_1), r);
    EXPECT_DOUBLE_EQ(r[1], 0.58);
}

TEST(SchubEC2, CotThetaGrenzen) {
    for (auto [nutzer, erwartet] : {std::pair{0.0, 2.5}, {0.5, 1.0}, {3.0, 2.5}, {1.7, 1.7}}) {
        SchubEingabe e = Platte(NORM_EC2, 300.0, 0.0);
        e.ctgtheta = nutzer;
        SchubErgebnis r;
        SchubEC2Platte(e, Material(NORM_EC2), r);
        EXPECT_DOUBLE_EQ(r[13], erwartet) << nutzer;
    }
}

// SIA 262, Eq. (35) and (36): kd = 1 / (1 + 2.2 d); vRd = kd tau_cd d
//   d = 0.25 m, tau_cd = 1.1: 1.1 * 0.25 / 1.55 = 0.17742 MN/m = 177.4 kN/m.
TEST(SchubSIA262Platte, WiderstandOhneQuerkraftbewehrung) {
    SchubEingabe e = Platte(NORM_SIA262, 150.0, 0.0);
    e.h = e.Ac = 0.28;
    SchubErgebnis r;
    SchubSIA262Platte(e, Material(NORM_SIA262), r);
    EXPECT_NEAR(r[6], 177.4, 0.05);
    EXPECT_DOUBLE_EQ(r[4], 0.0);
    EXPECT_DOUBLE_EQ(r[22], 0.0);
}

// A strut capacity below VRd stays as computed and the failure is reported:
//   z = d - 2 cv = 0.25 - 0.22 = 0.03 m; VRd,max = sin25 cos25 * 0.03 * 20 * 0.6 = 0.1379 MN/m < vRd =
//   0.1774.
TEST(SchubSIA262Platte, DruckstrebenversagenBleibtSichtbar) {
    SchubEingabe e = Platte(NORM_SIA262, 200.0, 0.0);
    e.h = e.Ac = 0.28;
    e.cvUnten = 11.0;
    SchubErgebnis r;
    SchubSIA262Platte(e, Material(NORM_SIA262), r);
    const double theta = std::atan(0.4663076626146551);
    EXPECT_NEAR(r[7], std::sin(theta) * std::cos(theta) * 0.03 * 20.0 * 0.6 * 1000.0, 1e-6);
    EXPECT_LT(r[7], r[6]);
    EXPECT_DOUBLE_EQ(r[22], 1.0);
    // asw = v / (z fsd cot25) = 0.2 / (0.03 * 434.78 * 2.1445069) * 1e4
    EXPECT_NEAR(r[4], 0.2 / (0.03 * 500.0 / 1.15 * 2.1445069) * 1e4, 1e-9);
}

// Just past vRd a slab gets SIA 262's least ratio, 5.5.2.2: rho_w,min = 0.001 sqrt(fck/30) 500/fsk
// = 0.001 for C30/37 and B500, per m² of slab 0.001 * 1e4 = 10 cm²/m². By Eq. (43) alone v = 180 kN/m
// at d = z = 0.25 m would ask 0.18 / (0.25 * 434.78 * 2.1445069) * 1e4 = 7.72 cm²/m²; at 300 kN/m
// 12.87 cm²/m², above the least. Below vRd (150 kN/m) no stirrups.
TEST(SchubSIA262Platte, MindestquerkraftbewehrungWoBuegelNoetigSind) {
    for (auto [v, erwartet] :
         {std::pair{150.0, 0.0}, {180.0, 10.0}, {300.0, 0.3 / (0.25 * 500.0 / 1.15 * 2.1445069) * 1e4}}) {
        SchubEingabe e = Platte(NORM_SIA262, v, 0.0);
        e.h = e.Ac = 0.28;
        SchubErgebnis r;
        SchubSIA262Platte(e, Material(NORM_SIA262), r);
        EXPECT_NEAR(r[4], erwartet, 1e-9) << v;
    }
}

// SIA 262, 5.5.2.2: rho_w,min = 0.001 sqrt(fck/30) 500/fsk = 0.001 for C30/37 and B500;
// bw = 0.30 m: 0.001 * 0.30 * 1e4 = 3.0 cm²/m (member type 1), 0 for member type 2.
TEST(SchubSIA262, Mindestbuegel) {
    for (auto [bauteil, erwartet] : {std::pair{BAUTEIL_BALKEN, 3.0}, {BAUTEIL_BALKEN_OHNE_MIN, 0.0}}) {
        SchubEingabe e;
        e.norm = NORM_SIA262;
        e.bauteil = bauteil;
        e.kraefte = {0.0, 0.0, 10.0, 0.0, 50.0, 0.0};
        e.h = 0.5;
        e.Ac = 0.15;
        e.bw = 0.30;
        e.d1Unten = e.d1Oben = 5.0;
        e.ctgtheta = 0.05;
        SchubErgebnis r;
        SchubSIA262(e, Material(NORM_SIA262), r);
        EXPECT_NEAR(r[3], erwartet, 1e-12);
        EXPECT_DOUBLE_EQ(e.ctgtheta, 2.1445069);  // 25° stored for later calls
        EXPECT_DOUBLE_EQ(r[15], 2.1445069);
    }
}

// DIN 1045 (1988), 17.5.5: B 35 beam, V = 300 kN, b0 = 0.30 m, z = 0.60 m, beta_s = 420:
//   tau0 = 300 / (0.30 * 0.60) = 1666.7 kN/m² (range 2: 1000 < tau0 <= 2400)
//   tau = tau0² / tau02 = 1666.7² / 2400 = 1157.4 kN/m²; sigma_zul = 420000 / 1.75 = 240000 kN/m²
//   as = tau b0 / sigma_zul * 1e4 = 1157.4 * 0.30 / 240000 * 1e4 = 14.47 cm²/m.
SchubEingabe Balken1045(double V) {
    SchubEingabe e;
    e.norm = NORM_DIN1045;
    e.betongrad = 2;
    e.bauteil = BAUTEIL_BALKEN;
    e.kraefte = {0.0, 0.0, V, 0.0, 200.0, 0.0};
    e.h = 0.70;
    e.b0 = 0.30;
    e.z0 = 0.60;
    e.zugzone = 0.1;
    e.sigBetonMax = 5.0;
    e.sigBetonMin = -10.0;
    return e;
}

TEST(Schub1045, BereichZwei) {
    SchubEingabe e = Balken1045(300.0);
    SchubErgebnis r;
    EXPECT_EQ(Schub1045(e, Material(NORM_DIN1045, 2), r), 0);
    EXPECT_NEAR(r[1], 1.6667, 1e-4);
    EXPECT_NEAR(r[2], 1.1574, 1e-4);
    EXPECT_NEAR(r[6], 14.47, 0.005);
    EXPECT_DOUBLE_EQ(r[0], 2.0);
    EXPECT_DOUBLE_EQ(r[3], 1.0);  // tau012 of members
}

// tau0 above tau03 (4.0 N/mm² for B 35): the exceedance reaches the results.
TEST(Schub1045, UeberschreitungInDenErgebnissen) {
    SchubEingabe e = Balken1045(800.0);  // tau0 = 4444 kN/m²
    SchubErgebnis r;
    EXPECT_EQ(Schub1045(e, Material(NORM_DIN1045, 2), r), -1);
    EXPECT_DOUBLE_EQ(r[0], -1.0);
    EXPECT_NEAR(r[1], 4.4444, 1e-4);
    EXPECT_DOUBLE_EQ(r[6], 0.0);
}

// Slabs get the slab limits (tau011 of DIN 1045 (1988), Table 13, row 1a: 0.40 N/mm² for B 35),
// beams those of members (0.75 ... 1.25 N/mm² row).
TEST(Schub1045, PlattenGrenzwerteFuerPlatten) {
    EXPECT_EQ(Din1045Art(BAUTEIL_PLATTE), 2);
    EXPECT_EQ(Din1045Art(BAUTEIL_BALKEN), 1);
    SchubEingabe e = Balken1045(100.0);
    e.bauteil = BAUTEIL_PLATTE;
    e.h = 0.25;
    SchubErgebnis r;
    Schub1045(e, Material(NORM_DIN1045, 2), r);
    EXPECT_DOUBLE_EQ(r[3], 0.40);
    EXPECT_DOUBLE_EQ(r[5], 0.0);  // no range 3 for slabs
}

// Slab factors: k1 = 0.2/h + 0.33 in 0.5 ... 1.0, k2 = 0.12/h + 0.6 in 0.7 ... 1.0.
TEST(Schub1045, GrenzwerteMitDickenfaktoren) {
    struct Fall {
        int art;
        double h, tau012;
    } faelle[] = {{3, 0.2, 400.0},
                  {3, 0.5, 0.73 * 400.0},
                  {4, 0.5, 0.84 * 400.0},
                  {5, 0.5, 0.73 * 600.0},
                  {1, 0.5, 1000.0}};
    for (const auto& f : faelle) {
        GrenzwerteDin1045 g;
        ASSERT_TRUE(Schub1045Grenzwerte(2, 0, f.art, f.h, g));
        EXPECT_NEAR(g.tau012, f.tau012, 1e-9) << f.art << " " << f.h;
        EXPECT_DOUBLE_EQ(g.tau02, 2400.0);
    }
    GrenzwerteDin1045 g;
    EXPECT_FALSE(Schub1045Grenzwerte(5, 0, 1, 0.5, g));
}

TEST(Schub1045, KeineKraftKeinErgebnis) {
    SchubEingabe e = Balken1045(0.0005);
    SchubErgebnis r;
    EXPECT_EQ(Schub1045(e, Material(NORM_DIN1045, 2), r), 0);
    for (double x : r) EXPECT_DOUBLE_EQ(x, 0.0);
}

TEST(RechneSchub, UnbekannteNorm) {
    SchubEingabe e;
    e.norm = 7;
    SchubErgebnis r;
    EXPECT_EQ(RechneSchub(e, SchubMaterial{}, true, r), -2);
}

}  // namespace
}  // namespace design
