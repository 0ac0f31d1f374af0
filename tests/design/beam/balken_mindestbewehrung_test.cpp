// The minimum bending reinforcement of a beam per design code, against the code's formula by hand with
// the material values of the code's tables; and the beam section's torsion: its stirrups without
// torsion, and the core enclosed by the centre line of the wall.
#include "design/beam/balken_mindestbewehrung.h"

#include <gtest/gtest.h>

#include <cmath>
#include <span>
#include <string>

#include "common/materials/mate_handler.h"
#include "common/materials/mate_quelle.h"
#include "design/beam/balken_lauf.h"
#include "design/material/bem_norm.h"
#include "design/material/material_gesetze.h"

namespace {

using namespace design;

// Index of a name in a list of the code; -1 when it is not there.
int Index(const std::vector<std::string>& liste, const std::string& name) {
    for (std::size_t i = 0; i < liste.size(); ++i)
        if (liste[i] == name) return static_cast<int>(i);
    return -1;
}

class Mindestbewehrung : public ::testing::Test {
protected:
    CMateHandler handler{true};
    CMateQuelle quelle{handler};

    // C12/15 or C30/37 with B500B of the code's lists.
    double As(int norm, const std::string& beton, double d = 46.2) {
        const Materialnamen namen = HoleMaterialnamen(quelle, norm);
        // DIN 1045-1 names the B500B of the others "BSt 500 SB".
        const int b = Index(namen.betone, beton),
                  s = Index(namen.staehle, norm == NORM_DIN1045_1 ? "BSt 500 SB" : "B500B");
        EXPECT_GE(b, 0) << beton;
        EXPECT_GE(s, 0);
        double as = -1.0;
        EXPECT_EQ(BalkenMindestbewehrung(quelle, norm, b, s, 30.0, 50.0, d, as), BALKEN_MIN_OK) << norm;
        return as;
    }
};

// Rectangle b = 30 cm, h = 50 cm, d = 46.2 cm; fctm of EN 1992-1-1 Table 3.1: C12/15 1.6, C30/37
// 2.9 N/mm²; fyk = 500, fsd = 500 / 1.15 N/mm².
TEST_F(Mindestbewehrung, PerCodeAgainstItsFormulaByHand) {
    // EN 1992-1-1, 9.2.1.1 (1), Eq. (9.1N): max(0.26 fctm / fyk, 0.0013) b d.
    //   C30/37: 0.26 · 2.9 / 500 = 0.001508 → 0.001508 · 30 · 46.2 = 2.0901 cm²
    //   C12/15: 0.26 · 1.6 / 500 = 0.000832 < 0.0013 → 0.0013 · 30 · 46.2 = 1.8018 cm²
    for (const int norm : {NORM_EC2, NORM_EC2_NA_F, NORM_EC2_NA_GB}) {
        EXPECT_NEAR(As(norm, "C30/37"), 0.26 * 2.9 / 500.0 * 30.0 * 46.2, 1e-4) << norm;
        EXPECT_NEAR(As(norm, "C12/15"), 0.0013 * 30.0 * 46.2, 1e-4) << norm;
    }
    // DIN 1045-1, 13.1.1 (1): Mcr = fctm b h² / 6 on z = 0.9 d at fyk:
    //   2.9 · 30 · 2500 / (6 · 500 · 0.9 · 46.2) = 217500 / 124740 = 1.7436 cm²
    EXPECT_NEAR(As(NORM_DIN1045_1, "C30/37"), 217500.0 / 124740.0, 1e-4);
    // The German annex to EN 1992-1-1, NDP 9.2.1.1 (1), takes the same cracking moment: 1.7436 cm²
    // for C30/37; C12/15: 1.6 · 30 · 2500 / (6 · 500 · 0.9 · 46.2) = 0.9620 cm², below the 0.0013
    // of the recommended value, which the annex does not keep.
    EXPECT_NEAR(As(NORM_EC2_NA_DE, "C30/37"), 217500.0 / 124740.0, 1e-4);
    EXPECT_NEAR(As(NORM_EC2_NA_DE, "C12/15"), 120000.0 / 124740.0, 1e-4);
    // SIA 262, 4.4.2.3: fctd = kt fctm, kt = 1 / (1 + 0.5 · 0.5 / 3) = 0.923077, at fsd = 434.78:
    //   0.923077 · 2.9 · 30 · 2500 / (6 · 434.783 · 0.9 · 46.2) = 1.8509 cm²
    EXPECT_NEAR(As(NORM_SIA262, "C30/37"), 0.923077 * 2.9 * 30.0 * 2500.0 / (6.0 * 434.783 * 0.9 * 46.2),
                1e-3);
}

TEST_F(Mindestbewehrung, NoRuleOrNoSectionAreStatuses) {
    double as = 1.0;
    EXPECT_EQ(BalkenMindestbewehrung(quelle, NORM_DIN1045, 2, 0, 30.0, 50.0, 46.2, as),
              BALKEN_MIN_KEINE_REGEL);
    EXPECT_EQ(as, 0.0);
    EXPECT_EQ(BalkenMindestbewehrung(quelle, 99, 2, 0, 30.0, 50.0, 46.2, as), BALKEN_MIN_KEINE_REGEL);
    EXPECT_EQ(BalkenMindestbewehrung(quelle, NORM_EC2, 4, 1, 30.0, 50.0, 0.0, as), BALKEN_MIN_QUERSCHNITT);
    EXPECT_EQ(BalkenMindestbewehrung(quelle, NORM_EC2, 4, 1, 30.0, 50.0, 51.0, as), BALKEN_MIN_QUERSCHNITT);
}

// The torsion stirrups of the 30 × 50 beam (EC2, C30/37, B500B, tef 9.375 cm): none without a
// torsional moment; with one (0.01 kNm) at least the minimum of the wall, rho_w,min tef =
// 0.08 sqrt(30) / 500 · 0.09375 m = 0.8216 cm²/m (EN 1992-1-1, Eq. (9.5N)).
TEST_F(Mindestbewehrung, TorsionStirrupsOnlyWithATorsionalMoment) {
    BalkenRechteck r;
    r.bemNorm = NORM_EC2;
    r.beton = 4;
    r.stahl = 1;
    r.b = 30.0;
    r.h = 50.0;
    r.co = r.cu = 3.8;
    r.teff = 9.375;
    r.theta = 45.0;
    const std::string eingabe = BalkenEingabe(r).Text();
    CSPANNBETONBEMESSUNG objekt;
    objekt.SetzeMaterialQuelle(&quelle);
    BalkenpunktErgebnis erg;
    // No torsional moment, or one of 0.0004 kNm, the noise of a slab solution that shows as 0.00.
    for (const double mx : {0.0, -0.0004}) {
        const double ohne[6] = {0, 0, 10.0, mx, 20.0, 0};
        ASSERT_EQ(BemesseBalkenpunkt(objekt, eingabe, std::span<const double, 6>(ohne), NACHWEIS_SCHUB, erg),
                  BALKEN_OK);
        EXPECT_EQ(erg.schub[19], 0.0) << mx;
        EXPECT_EQ(erg.schub[20], 0.0) << mx;
        EXPECT_GT(erg.schub[4], 0.0);  // the shear stirrups keep their minimum
    }
    const double mit[6] = {0, 0, 10.0, 0.01, 20.0, 0};
    ASSERT_EQ(BemesseBalkenpunkt(objekt, eingabe, std::span<const double, 6>(mit), NACHWEIS_SCHUB, erg),
              BALKEN_OK);
    EXPECT_GE(erg.schub[19], 0.08 * std::sqrt(30.0) / 500.0 * 0.09375 * 1e4 - 1e-4);
}

// The torsion core of the 30 × 50 beam (bar axes 3.8 cm inside the faces): the area and the
// perimeter enclosed by the centre line of the wall, EN 1992-1-1 6.3.2 (1) and DIN 1045-1 10.4.2:
// Ak = (b − tef)(h − tef), uk = 2((b − tef) + (h − tef)), with tef = A/u = 1500/160 = 9.375 cm, but
// for these codes at least twice the distance of the bar axes from the edge, 2 · 3.8 = 7.6 cm.
// SIA 262 takes the wall as given. The torsion stirrups of one wall by Eq. (6.28):
// Asw/s = TEd / (2 · Ak · fyd · cot θ); TEd = 40 kNm, θ = 45°, fyd = 500/1.15 N/mm²,
// Ak = 20.625 · 40.625 = 837.89 cm²: 0.04 / (2 · 0.083789 · 434.78) · 1e4 = 5.490 cm²/m.
TEST_F(Mindestbewehrung, TheTorsionCoreIsEnclosedByTheCentreLineOfTheWall) {
    struct Fall {
        int norm;
        double teff, tef;
    };
    const Fall faelle[] = {{NORM_EC2, 9.375, 9.375},
                           {NORM_EC2_NA_DE, 9.375, 9.375},
                           {NORM_EC2, 3.0, 7.6},
                           {NORM_DIN1045_1, 3.0, 7.6},
                           {NORM_SIA262, 3.0, 3.0}};
    for (const Fall& f : faelle) {
        BalkenRechteck r;
        r.bemNorm = f.norm;
        r.beton = 4;
        r.stahl = 1;
        r.b = 30.0;
        r.h = 50.0;
        r.co = r.cu = 3.8;
        r.teff = f.teff;
        r.theta = 45.0;
        const std::string eingabe = BalkenEingabe(r).Text();
        CSPANNBETONBEMESSUNG objekt;
        objekt.SetzeMaterialQuelle(&quelle);
        BalkenpunktErgebnis erg;
        const double kraefte[6] = {0, 0, 10.0, 40.0, 20.0, 0};
        ASSERT_EQ(
            BemesseBalkenpunkt(objekt, eingabe, std::span<const double, 6>(kraefte), NACHWEIS_SCHUB, erg),
            BALKEN_OK)
            << f.norm;
        const double ak = (30.0 - f.tef) * (50.0 - f.tef) * 1e-4;  // m²
        const double uk = 2.0 * ((30.0 - f.tef) + (50.0 - f.tef)) * 1e-2;
        if (f.norm == NORM_SIA262) {
            EXPECT_NEAR(erg.schub[9], ak * 1e4, 1e-6) << f.norm;
            continue;
        }
        EXPECT_NEAR(erg.schub[17], ak, 1e-9) << f.norm << " " << f.teff;
        // The width of the minimum shear reinforcement is the web's, 30 cm: the polygon's extent
        // b − tef plus one wall.
        EXPECT_NEAR(erg.schub[10], 0.30, 1e-9) << f.norm << " " << f.teff;
        if (IstEc2Familie(f.norm)) {
            EXPECT_NEAR(erg.schub[18], uk, 1e-9) << f.norm << " " << f.teff;
        }
        if (f.norm == NORM_EC2 && f.teff == 9.375) {
            EXPECT_NEAR(erg.schub[19], 0.04 / (2.0 * 0.08378906 * (500.0 / 1.15)) * 1e4, 1e-3);
        }
    }
}

}  // namespace
