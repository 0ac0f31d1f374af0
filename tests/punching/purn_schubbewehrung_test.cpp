// Shear reinforcement after EC2 and its annexes, against hand calculations.
// C30/37 (γc 1.5), B500 (fyk 500, fyd 434.78), column 40 × 40 cm, hm = 20 cm,
// As = 20 cm²/m (ρ 1 %): v_Rd,c = 0.12·2·30^0.333 = 744.891 kN/m²; vertical
// links (Sauf 2); f_ywd,ef = min(250 + 0.25·200, 434.78) = 300 N/mm².
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "punching/purn_nachweis_ec2.h"
#include "punching/purn_norm.h"
#include "punching/purn_schubbewehrung_ec2.h"
#include "purn_fixture.h"

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kVRdc = 744.891;
constexpr double kRhoMin = 0.08 * 5.477225575 / 500.0;  // 0.08·√30/500
const double kU1 = 160.0 + 80.0 * kPi;                  // 411.33 cm at 2d

PurnMaterial C30(int bemV) {
    return {30.0, 1.5, bemV == purn::kEc2De ? 17.0 : 20.0, 434.78, 500.0, 0.0};
}

CPurnDaten Last(int bemV, double v, double as = 20.0, int fall = 0) {
    CPurnDaten f = purntest::Stuetze(bemV, 40.0, 40.0, fall);
    f.Lf = 1;
    f.Lasten[0].Aufla = v;
    f.IbTyp = 1;
    f.Sauf = 2;
    f.werte.asx0 = f.werte.asy0 = as;
    return f;
}

TEST(PurnSchubbewehrung, SectionLayout) {
    const struct {
        const char* name;
        double lw;
        PurnAnordnungsArt art;
        std::vector<double> a;  // distances from the column face, cm
        std::vector<double> w;  // widths, cm
        bool kurz;
    } faelle[] = {
        // lw 70: a = 60, m = ⌊30/15⌋ + 1 = 3, s = 10.
        {"70", 70.0, PurnAnordnungsArt::Ec2, {10, 20, 30, 40}, {15, 10, 10, 10}, false},
        // lw 50: a = 40, m = ⌊10/15⌋ + 1 = 1, s = 15.
        {"50", 50.0, PurnAnordnungsArt::Ec2, {10, 25}, {15, 15}, false},
        // 0.4·hm ≤ 0.5·hm: one section at 0.5·hm, short.
        {"0.4 hm", 8.0, PurnAnordnungsArt::Ec2, {10}, {15}, true},
        // 0.5·hm < lw ≤ 2·hm: the second at 1.25·hm with the minimum only.
        {"kurz 2", 30.0, PurnAnordnungsArt::Ec2, {10, 25}, {15, 15}, true},
        // Foundation: f0 0.3, a = 64, m = ⌊34/15⌋ + 1 = 3, s = 11.33; the
        // second at 0.8·hm with width 0.5·hm.
        {"Fundament",
         70.0,
         PurnAnordnungsArt::Ec2Fundament,
         {6, 16, 6 + 2 * 34 / 3.0, 40},
         {13.5, 10, 34 / 3.0, 34 / 3.0},
         false},
        // French and British annex: f0 0.3, first width 0.3·hm, no short layout.
        {"F/GB",
         70.0,
         PurnAnordnungsArt::FrGb,
         {6, 6 + 34 / 3.0, 6 + 2 * 34 / 3.0, 40},
         {6, 34 / 3.0, 34 / 3.0, 34 / 3.0},
         false},
        {"F/GB kurz", 8.0, PurnAnordnungsArt::FrGb, {6, 21}, {6, 15}, false},
    };
    for (const auto& c : faelle) {
        SCOPED_TRACE(c.name);
        const PurnSchnittAnordnung r = SchnittAnordnung(c.lw, 20.0, c.art);
        ASSERT_EQ(r.lagen.size(), c.a.size());
        EXPECT_EQ(r.kurz, c.kurz);
        for (std::size_t i = 0; i < c.a.size(); ++i) {
            EXPECT_NEAR(r.lagen[i].f * 20.0, c.a[i], 1e-9) << i;
            EXPECT_NEAR(r.lagen[i].w, c.w[i], 1e-9) << i;
        }
    }
}

TEST(PurnSchubbewehrung, Inclination) {
    const struct {
        int sauf;
        double sinA, cosA;
    } faelle[] = {{0, 0.707, 0.707}, {1, 0.866, 0.5}, {2, 1.0, 0.0}, {3, 1.0, 0.0}, {-1, 1.0, 0.0}};
    for (const auto& c : faelle) {
        EXPECT_DOUBLE_EQ(NeigungAusSauf(c.sauf).sinA, c.sinA) << c.sauf;
        EXPECT_DOUBLE_EQ(NeigungAusSauf(c.sauf).cosA, c.cosA) << c.sauf;
    }
    // 45° bent-up bars carry less per area than links: (6.52) divides by sin α.
    EXPECT_NEAR(AswAusSpannung(1000.0, kVRdc, kU1, 15.0, 300.0, 0.707) * 0.707,
                AswAusSpannung(1000.0, kVRdc, kU1, 15.0, 300.0, 1.0), 1e-12);
    EXPECT_DOUBLE_EQ(FywdEf(20.0, 434.78), 300.0);
    EXPECT_DOUBLE_EQ(FywdEf(80.0, 434.78), 434.78);
}

TEST(PurnSchubbewehrung, InteriorColumnByHand) {
    // V = 700 kN, β 1.15: vEd = 805/(4.1133·0.2) = 978.53 kN/m².
    CPurnDaten f = Last(purn::kEc2, 700.0);
    const PurnNachweis r = PurnaNachweisEc2(f, 0, C30(purn::kEc2));
    ASSERT_EQ(r.ausgang, PurnAusgang::Schubbewehrung) << r.meldung;
    const PurnWerte& w = f.werte;
    const double vEd = 805.0 / (kU1 * 0.002);
    // Asw = (vEd − 0.75·vRd,c)·u1·0.75d/(1.5·fywd,ef) = 5.757 cm².
    const double asw = (vEd - 0.75 * kVRdc) * kU1 * 15.0 * 1e-4 / (1.5 * 0.1 * 300.0);
    EXPECT_NEAR(w.Asw, asw, 1e-3);
    EXPECT_NEAR(asw, 5.757, 0.001);
    // Over the area between column and perimeter: 40² + 4·40·40 + π·40² − 40².
    const double zwischen = 6400.0 + kPi * 1600.0;
    EXPECT_NEAR(w.rhow_v, asw / zwischen * 1000.0, 1e-6);
    EXPECT_NEAR(w.rhow_e, kU1 * 15.0 * kRhoMin / 1.5 / zwischen * 1000.0, 1e-6);
    // Outer perimeter: 805/(u·0.002) < 744.891 → u > 540.35 → 2π·s > 380.35,
    // s > 60.54 cm: the first step of 0.05·d beyond is 61 cm.
    EXPECT_NEAR(w.lw, 61.0, 1e-9);
    EXPECT_NEAR(w.aussen.u, (160.0 + 2.0 * kPi * 61.0) / 100.0, 1e-9);
    EXPECT_LT(w.aussen.v, kVRdc);
    // Sections: a = 51, m = ⌊21/15⌋ + 1 = 2, s = 10.5: at 10, 20.5 and 31 cm.
    ASSERT_EQ(w.nw, 3);
    ASSERT_EQ(w.schnitte.size(), 3u);
    EXPECT_NEAR(w.schnitte[2].a, 31.0, 1e-9);
    EXPECT_NEAR(w.sw, 10.5, 1e-9);
    // Section 0: u = 160 + 2π·10, v = 805/(2.2283·0.2) = 1806.3 kN/m²;
    // (v − 0.75·vRd,c)·u1·0.15/(1.5·30) = 17.11 cm².
    const double u0 = 160.0 + 20.0 * kPi;
    const double v0 = 805.0 / (u0 * 0.002);
    EXPECT_NEAR(w.schnitte[0].u, u0 / 100.0, 1e-9);
    EXPECT_NEAR(w.schnitte[0].v, v0, 1e-6);
    EXPECT_NEAR(w.schnitte[0].Asw, (v0 - 0.75 * kVRdc) * kU1 * 15.0 * 1e-4 / 45.0, 1e-4);
    // The record keeps the control perimeter.
    EXPECT_NEAR(w.umf, kU1, 1e-9);
}

TEST(PurnSchubbewehrung, TheMinimumGoverns) {
    // vEd ≈ 750: (750 − 558.67)·1e-3/(300·ρmin) < 1, the minimum governs:
    // Asw = u1·0.75d·ρmin/1.5 = 3.604 cm², and rhow_v = rhow_e.
    CPurnDaten f = Last(purn::kEc2, 750.0 * kU1 * 0.002 / 1.15);
    ASSERT_EQ(PurnaNachweisEc2(f, 0, C30(purn::kEc2)).ausgang, PurnAusgang::Schubbewehrung);
    EXPECT_NEAR(f.werte.Asw, kU1 * 15.0 * kRhoMin / 1.5, 1e-9);
    EXPECT_NEAR(f.werte.Asw, 3.604, 0.001);
    EXPECT_DOUBLE_EQ(f.werte.rhow_v, f.werte.rhow_e);
}

TEST(PurnSchubbewehrung, SectionsNeverBelowTheControlPerimetersShare) {
    // V = 1000 kN: vEd = 1150/0.822655 = 1397.9; Asw = 11.506 cm². Outer
    // perimeter at 98 cm (u > 771.9 cm), sections at 10, 24.5, 39, 53.5, 68 cm.
    // At 68 cm the formula gives (979.1 − 558.67)·u1·0.145/45 = 5.57 cm², less
    // than 14.5/15 of the control perimeter's 11.506 = 11.12 cm².
    CPurnDaten f = Last(purn::kEc2, 1000.0);
    ASSERT_EQ(PurnaNachweisEc2(f, 0, C30(purn::kEc2)).ausgang, PurnAusgang::Schubbewehrung);
    const PurnWerte& w = f.werte;
    EXPECT_NEAR(w.lw, 98.0, 1e-9);
    ASSERT_EQ(w.schnitte.size(), 5u);
    EXPECT_NEAR(w.schnitte[4].a, 68.0, 1e-9);
    EXPECT_NEAR(w.Asw, (1150.0 / (kU1 * 0.002) - 0.75 * kVRdc) * kU1 * 15.0 * 1e-4 / 45.0, 1e-4);
    EXPECT_NEAR(w.schnitte[4].Asw, 14.5 / 15.0 * w.Asw, 1e-9);
}

TEST(PurnSchubbewehrung, MoreThanNineSections) {
    // ρ 0.2 %: vmin = 542.2 governs; V = 1150 kN (at the column face 1322.5/(1.6·0.2) = 4132.8 <
    // 0.4·ν·fcd = 4224): u_out > 1322.5/(542.2·0.002) = 1219.5 → s > 168.6 cm; a = 159,
    // m = ⌊129/15⌋ + 1 = 9: 10 sections.
    CPurnDaten f = Last(purn::kEc2, 1150.0, 4.0);
    ASSERT_EQ(PurnaNachweisEc2(f, 0, C30(purn::kEc2)).ausgang, PurnAusgang::Schubbewehrung);
    EXPECT_NEAR(f.werte.lw, 169.0, 1e-9);
    EXPECT_EQ(f.werte.nw, 10);
    ASSERT_EQ(f.werte.schnitte.size(), 10u);
    EXPECT_NEAR(f.werte.schnitte.back().a, 169.0 - 30.0, 1e-9);
    EXPECT_NEAR(f.werte.aussen.a, 169.0, 1e-9);
}

TEST(PurnSchubbewehrung, AnnexSections) {
    // German annex, V = 700, β 1.10: sections 2.5, 1.4 and 1.0 times Asw.
    CPurnDaten de = Last(purn::kEc2De, 700.0);
    ASSERT_EQ(PurnaNachweisEc2(de, 0, C30(purn::kEc2De)).ausgang, PurnAusgang::Schubbewehrung);
    const PurnWerte& d = de.werte;
    ASSERT_GE(d.schnitte.size(), 3u);
    EXPECT_NEAR(d.schnitte[0].Asw, 2.5 * d.Asw, 1e-9);
    EXPECT_NEAR(d.schnitte[1].Asw, 1.4 * d.Asw, 1e-9);
    EXPECT_NEAR(d.schnitte[2].Asw, d.Asw, 1e-9);

    // French annex: every section gets Asw; the minimum over s_r·s_t = 1.125·d².
    CPurnDaten fr = Last(purn::kEc2Fr, 700.0);
    ASSERT_EQ(PurnaNachweisEc2(fr, 0, C30(purn::kEc2Fr)).ausgang, PurnAusgang::Schubbewehrung);
    for (const PurnSchnitt& s : fr.werte.schnitte) EXPECT_DOUBLE_EQ(s.Asw, fr.werte.Asw);
    // Divided by the area between the column and the perimeter, also where
    // the report keeps no loaded area.
    EXPECT_NEAR(fr.werte.schnitte[0].a, 6.0, 1e-9);
    const double zwischen = 6400.0 + kPi * 1600.0;
    EXPECT_NEAR(fr.werte.rhow_e, kRhoMin * 1.125 * 400.0 / 1.5 / zwischen * 1000.0, 1e-9);
}

TEST(PurnSchubbewehrung, GermanAnnexOuterPerimeterTakesTheLowerCRdc) {
    // DIN EN 1992-1-1/NA, NDP 6.4.5(4): on u_out C_Rd,c = 0.15/γc = 0.10:
    // v_Rd,c = 0.10·2·30^0.333·1000 = 620.743 kN/m² (v_min = 0.0525/1.5·2^1.5·√30·1000 = 542.2
    // stays below). V = 700 kN, β 1.10: 770/(u·0.002) < 620.743 → u > 620.22 cm → 2π·s > 460.22,
    // s > 73.25 cm: the first step beyond is 74 cm (with 0.18/γc it would be 57 cm).
    CPurnDaten f = Last(purn::kEc2De, 700.0);
    ASSERT_EQ(PurnaNachweisEc2(f, 0, C30(purn::kEc2De)).ausgang, PurnAusgang::Schubbewehrung);
    const double vRdcAussen = 0.10 * 2.0 * std::pow(30.0, 0.333) * 1000.0;
    EXPECT_NEAR(vRdcAussen, 620.743, 1e-3);
    EXPECT_NEAR(f.werte.lw, 74.0, 1e-9);
    EXPECT_LT(770.0 / ((160.0 + 2.0 * kPi * 74.0) * 0.002), vRdcAussen);
    EXPECT_GT(770.0 / ((160.0 + 2.0 * kPi * 73.0) * 0.002), vRdcAussen);
    EXPECT_NEAR(f.werte.aussen.v, 770.0 / ((160.0 + 2.0 * kPi * 74.0) * 0.002), 1e-6);
    // The control perimeter keeps 0.18/γc.
    EXPECT_NEAR(f.werte.VRdct, kVRdc, 1e-3);
}

TEST(PurnSchubbewehrung, GermanAnnexOuterPerimeterKeepsVminAsItsLowerBound) {
    // The same column with As = 4 cm²/m, ρl = 4/(100·20) = 0.002. v_min of the annex, NDP 6.2.2(1),
    // d ≤ 600 mm: 0.0525/1.5·2^1.5·√30·1000 = 542.22 kN/m², the bound of both perimeters:
    //   control perimeter: 0.12·2·(100·0.002·30)^0.333·1000 = 435.84 < 542.22;
    //   outer perimeter, C_Rd,c = 0.15/γc: 0.10·2·6^0.333·1000 = 363.20 < 542.22.
    // V = 450 kN, β 1.10: v_Ed at u1 = 495/(411.33·0.002) = 601.71 > 542.22, so links; u_out from
    // 495/(u·0.002) < 542.22: u > 456.46 cm, 2π·s > 296.46, s > 47.18: the step at 48 cm (without
    // the bound it would be 363.20, s > 82.99, 83 cm).
    const double vmin = 0.0525 / 1.5 * std::pow(2.0, 1.5) * std::sqrt(30.0) * 1000.0;
    EXPECT_NEAR(vmin, 542.22, 0.01);
    EXPECT_LT(0.10 * 2.0 * std::pow(6.0, 0.333) * 1000.0, vmin);
    CPurnDaten f = Last(purn::kEc2De, 450.0, 4.0);
    ASSERT_EQ(PurnaNachweisEc2(f, 0, C30(purn::kEc2De)).ausgang, PurnAusgang::Schubbewehrung);
    EXPECT_NEAR(f.werte.VRdct, vmin, 0.01);
    EXPECT_NEAR(f.werte.lw, 48.0, 1e-9);
    EXPECT_LT(495.0 / ((160.0 + 2.0 * kPi * 48.0) * 0.002), vmin);
    EXPECT_GT(495.0 / ((160.0 + 2.0 * kPi * 47.0) * 0.002), vmin);
}

TEST(PurnSchubbewehrung, FrenchAnnexStressAtTheColumnFaceDeductsOverTheLoadedArea) {
    // 100 × 100 column, hm 8, u0 capped to 88 cm; V 350, P 100 kN/m² over
    // the column's 1.0 m²: 1.15·(350 − 100)/(0.88·0.08) = 4083.8 kN/m².
    CPurnDaten f = purntest::Stuetze(purn::kEc2Fr, 100.0, 100.0);
    f.D = 13.0;
    f.Lf = 1;
    f.Lasten[0].Aufla = 350.0;
    f.Lasten[0].Pressung = 100.0;
    f.IbTyp = 1;
    f.werte.asx0 = f.werte.asy0 = 8.0;
    const PurnNachweis r = PurnaNachweisEc2Familie(f, 0, C30(purn::kEc2Fr));
    EXPECT_NEAR(r.vu0, 1.15 * 250.0 / (0.88 * 0.08), 1e-6);
}

TEST(PurnSchubbewehrung, CircularFoundationColumnDeductedOnce) {
    // German annex, circular column D = 40 on a 3 × 3 m foundation: λ = 6.5,
    // the perimeter at 1.0·d, radius 40 cm, encloses π·40² = 5026.5 cm² with
    // the column in it once. P = 300 kN/m², V = 900 kN, β 1.10:
    // vEd = 1.10·(900 − 300·0.50265)/(2π·0.40·0.20) = 1639.6 kN/m².
    CPurnDaten f = Last(purn::kEc2De, 900.0, 20.0, 4);
    f.Bst = 40.0;
    f.Lx = 3.0;
    f.Ly = 3.0;
    f.Lasten[0].Pressung = 300.0;
    const PurnNachweis r = PurnaNachweisEc2(f, 0, C30(purn::kEc2De));
    const double vEd = 1.10 * (900.0 - 300.0 * kPi * 0.16) / (2.0 * kPi * 0.40 * 0.20);
    EXPECT_NEAR(f.werte.VEd, vEd, 1e-6);
    EXPECT_NEAR(vEd, 1639.6, 0.1);
    // vRd,c = 2·(0.15/1.5)·2·30^0.333 = 1241.48 < 1639.6 < 1.4·1241.48.
    EXPECT_EQ(r.ausgang, PurnAusgang::Schubbewehrung) << r.meldung;
    EXPECT_NEAR(f.werte.VRdct, 1241.485, 0.001);
    // Foundation design area: half the reduced force over the steel, stored
    // doubled: u·d·vEd·5/fywd,ef, ·2.
    EXPECT_NEAR(f.werte.Asw, 2.0 * 80.0 * kPi * 20.0 * 1e-4 * vEd * 5.0 / 300.0, 1e-6);
    EXPECT_NEAR(f.werte.schnitte[0].a, 6.0, 1e-9);
}

TEST(PurnSchubbewehrung, GermanAnnexFoundationAtTwoAndAHalfD) {
    // a_λ = (1.4 − 0.4)/2 = 0.5 m = 2.5·d ≥ 2·d: one perimeter at 1.0·d, no
    // search, twice the resistance with C_Rd,c = 0.15/1.5:
    // 2·0.1·2·30^0.333 = 1241.48. Enclosed area 40² + 4·40·20 + π·20² =
    // 6056.6 cm²: vEd = 1.10·(500 − 200·0.60566)/(2.8566·0.2) = 729.45.
    CPurnDaten f = Last(purn::kEc2De, 500.0);
    f.Lx = 1.4;
    f.Ly = 1.4;
    f.Lasten[0].Pressung = 200.0;
    const PurnNachweis r = PurnaNachweisEc2(f, 0, C30(purn::kEc2De));
    EXPECT_EQ(r.ausgang, PurnAusgang::OhneBewehrung);
    EXPECT_DOUBLE_EQ(r.abstand, 1.0);
    EXPECT_NEAR(f.werte.umf, 160.0 + 40.0 * kPi, 1e-9);
    EXPECT_NEAR(f.werte.VEd,
                1.10 * (500.0 - 200.0 * (4800.0 + 400.0 * kPi) * 1e-4) / ((160.0 + 40.0 * kPi) * 0.002),
                1e-9);
    EXPECT_NEAR(f.werte.VRdct, 1241.485, 0.001);
}

TEST(PurnSchubbewehrung, OuterPerimeterNotFound) {
    // A resistance that no perimeter within 20·d reaches ends the search.
    CPurnDaten f = Last(purn::kEc2, 700.0);
    PurnNachweis r = PurnaNachweisEc2Familie(f, 0, C30(purn::kEc2));
    ASSERT_EQ(r.ausgang, PurnAusgang::Schubbewehrung);
    f.werte.VRdct = 1.0;
    r = PurnSchubbewehrungEc2(f, 0, C30(purn::kEc2), r);
    EXPECT_EQ(r.ausgang, PurnAusgang::AussenschnittFehlt);
    EXPECT_FALSE(f.werte.diagnosen.empty());
}

}  // namespace
