// Ultimate safety, bending design of slab strips and the design state.
#include <gtest/gtest.h>

#include <cmath>

#include "design/material/bem_norm.h"
#include "design/section/stb3d.h"
#include "tests/design/section/querschnitt_fixture.h"

namespace design {
namespace {

using namespace design::test;

// Parabola-rectangle block (EN 1992-1-1, 3.1.7) with eps_cu2 = 3.5 per mille:
// alpha_R = 17/21, k_a = 99/238.
constexpr double kAlphaR = 17.0 / 21.0;
constexpr double kKa = 99.0 / 238.0;

// Slab strip 1.0 m wide, h = 28 cm, bottom bars at d = 25 cm (group 2), top bars of
// negligible area (group 1): a singly reinforced section.
void BaueStreifen(CSTB3D& q, double fcd, int norm) {
    ASSERT_EQ(
        BaueRechteck(q, 100, 28,
                     {{-45, -3, 1.13e-4, 2}, {45, -3, 1.13e-4, 2}, {-45, -25, 1e-9, 1}, {45, -25, 1e-9, 1}},
                     Beton(fcd)),
        0);
    q.SetzeNorm(norm);
}

// Required area of a singly reinforced rectangle in domain 3 (steel yields, eps_c = 3.5):
// mu = M / (b d² fcd) = alpha_R xi (1 - k_a xi)  ->  xi; As = alpha_R xi b d fcd / fyd [cm²].
double AsHand(double M, double b, double d, double fcd, double fyd) {
    const double mu = M / (b * d * d * fcd);
    const double xi =
        (kAlphaR - std::sqrt(kAlphaR * kAlphaR - 4.0 * kKa * kAlphaR * mu)) / (2.0 * kKa * kAlphaR);
    return kAlphaR * xi * b * d * fcd / fyd * 1e4;
}

TEST(Sicher, SinglyReinforcedRectangleAgainstHandValue) {
    // b = 1.0 m, h = 0.30 m, As = 20 cm² at d = 0.27 m, fcd = 20 N/mm², fyd = 434.8 N/mm²:
    // x = As fyd / (alpha_R b fcd) = 869.57 / 16190.5 = 0.05371 m (eps_s = 14.1 <= 25),
    // M_Rd = As fyd (d - k_a x) = 869.57 * 0.24766 = 215.36 kNm; gamma = M_Rd / 100.
    const double x = 20e-4 * kFyd / (kAlphaR * 1.0 * kFcd);
    const double mrd = 20e-4 * kFyd * (0.27 - kKa * x);
    CSTB3D q;
    ASSERT_EQ(BaueRechteck(q, 100, 30, {{-40, -3, 10e-4, 2}, {40, -3, 10e-4, 2}}), 0);
    ASSERT_EQ(q.stbm3d(3, kParameter, Last(0.0, 100.0, 0.0)), STB_OK);
    const auto& e = q.ErgebnisBlock();
    EXPECT_NEAR(e[12], mrd / 100.0, 2e-3 * mrd / 100.0);
    EXPECT_NEAR(e[1], mrd, 2e-3 * mrd);
    EXPECT_NEAR(q.Eps1b(), -3.5, 1e-3);
    EXPECT_NEAR(q.Eps2s(), 3.5 * (0.27 - x) / x, 0.05);
    EXPECT_DOUBLE_EQ(q.Modus(3).sicherheit, e[12]);
}

TEST(Sicher, FindsTheUltimateStateItWasGiven) {
    // Square 40 x 40 cm with unequal corner bars. A state with eps_cu = -3.5 at the most
    // compressed corner and eps_s <= eps_su at the outermost bar lies on the ultimate-strain
    // domain; half of its forces must give gamma = 2 and those forces back as resistance.
    // Covers skew directions and tension-dominated states (eps_s = 20: the concrete of most
    // neighbouring states is cracked through, all bars yield).
    const std::vector<Stab> staebe{
        {-15, -5, 5e-4, 2}, {15, -5, 5e-4, 2}, {-15, -35, 5e-4, 1}, {15, -35, 8e-4, 1}};
    for (double alpha : {90.0, 135.0, 160.0, 200.0, 300.0}) {
        for (double epsS : {3.0, 10.0, 20.0}) {
            CSTB3D a;
            ASSERT_EQ(BaueRechteck(a, 40, 40, staebe), 0);
            ASSERT_EQ(
                a.stbm3d(1, std::vector<int>{2, 0, 0, 5}, std::vector<double>{alpha, -3.5, epsS, 0, 0, 0, 0}),
                STB_OK);
            const double N = a.ErgebnisBlock()[0], My = a.ErgebnisBlock()[1], Mz = a.ErgebnisBlock()[2];
            CSTB3D b;
            ASSERT_EQ(BaueRechteck(b, 40, 40, staebe), 0);
            ASSERT_EQ(b.stbm3d(3, kParameter, Last(N / 2, My / 2, Mz / 2)), STB_OK) << alpha << " " << epsS;
            const auto& e = b.ErgebnisBlock();
            const double groesse = std::fabs(N) * 0.4 + std::hypot(My, Mz);
            EXPECT_NEAR(e[12], 2.0, 1e-3) << alpha << " " << epsS;
            EXPECT_NEAR(e[0] * 0.4, N * 0.4, 1e-3 * groesse) << alpha << " " << epsS;
            EXPECT_NEAR(e[1], My, 1e-3 * groesse) << alpha << " " << epsS;
            EXPECT_NEAR(e[2], Mz, 1e-3 * groesse) << alpha << " " << epsS;
        }
    }
}

TEST(Sicher, SkewBendingOfASquareIsSymmetric) {
    // Square 40 x 40 cm with four equal corner bars: reflecting the section about its
    // diagonal maps (My, Mz) to (-Mz, -My), so both give the same safety.
    auto gamma = [](double N, double My, double Mz) {
        CSTB3D q;
        EXPECT_EQ(
            BaueRechteck(q, 40, 40,
                         {{-15, -5, 5e-4, 2}, {15, -5, 5e-4, 2}, {-15, -35, 5e-4, 1}, {15, -35, 5e-4, 1}}),
            0);
        EXPECT_EQ(q.stbm3d(3, kParameter, Last(N, My, Mz)), STB_OK);
        return q.ErgebnisBlock()[12];
    };
    for (const auto& [n, a, b] : {std::array<double, 3>{0, 40, 15}, {-500, 30, -20}, {-1500, 10, 25}}) {
        const double g1 = gamma(n, a, b);
        EXPECT_NEAR(gamma(n, -b, -a), g1, 2e-3 * g1) << n << " " << a << " " << b;
    }
    EXPECT_NEAR(gamma(0, 50, 0), gamma(0, 0, -50), 2e-3 * gamma(0, 50, 0));
}

TEST(Bemessung, SlabStripPerDesignCode) {
    // C30/37, B500, b = 1.0 m, d = 0.25 m; mu_Eds = 0.15 in both cases:
    // EC2 fcd = 30/1.5 = 20 N/mm², M = 187.5 kNm/m -> 18.8 cm²/m;
    // EC2 with the German annex fcd = 0.85*30/1.5 = 17 N/mm², M = 159.4 kNm/m -> 16.0 cm²/m.
    struct Fall {
        int norm;
        double fcd;
        double M;
        double asGerundet;
    };
    const Fall faelle[] = {{NORM_EC2, 20000.0, 187.5, 18.8}, {NORM_EC2_NA_DE, 17000.0, 159.375, 16.0}};
    for (const auto& f : faelle) {
        const double hand = AsHand(f.M, 1.0, 0.25, f.fcd, kFyd);
        for (double vorzeichen : {1.0, -1.0}) {
            CSTB3D q;
            // A hogging moment is designed on the mirrored strip (bars at the top are group 1).
            BaueStreifen(q, f.fcd, f.norm);
            if (vorzeichen < 0) {
                ASSERT_EQ(BaueRechteck(q, 100, 28,
                                       {{-45, -3, 1e-9, 2},
                                        {45, -3, 1e-9, 2},
                                        {-45, -25, 1.13e-4, 1},
                                        {45, -25, 1.13e-4, 1}},
                                       Beton(f.fcd)),
                          0);
            }
            ASSERT_EQ(q.stbm3d(4, kParameter, Last(0.0, vorzeichen * f.M, 0.0)), STB_OK);
            std::array<double, 5> as;
            const int bild = q.AsBewehrung(as);
            EXPECT_EQ(bild, vorzeichen > 0 ? 1 : 2);
            const double a = as[static_cast<std::size_t>(bild)];
            EXPECT_NEAR(a, hand, 3e-3 * hand) << f.norm;
            EXPECT_NEAR(a, f.asGerundet, 0.01 * f.asGerundet) << f.norm;
            EXPECT_NEAR(q.ErgebnisBlock()[12], 1.0, 1e-4);
            EXPECT_NEAR(q.ErgebnisBlock()[1], vorzeichen * f.M, 1e-3 * f.M);
            EXPECT_DOUBLE_EQ(q.MinMue(), f.norm == NORM_EC2 ? 0.2 : 0.4);
        }
    }
}

TEST(Bemessung, AMomentAloneIsDesignedToItsHandValueWhereOnlyTheReinforcementIsRead) {
    // The strip of a slab node (1.0 m, h = 28 cm, d = 25 cm, bottom bars only) under a moment
    // alone: the ratio is solved, not iterated to 1e-4, so it meets the parabola-rectangle hand
    // value of the singly reinforced rectangle (AsHand, domain 3: eps_yd <= eps_s <= 25 per mille)
    // to the last digits, on either face, under both codes; at 10 kNm/m the least ratio governs.
    struct Fall {
        int norm;
        double fcd;
        double M;  // kNm/m
    };
    const Fall faelle[] = {{NORM_EC2, 20000.0, 187.5},
                           {NORM_EC2_NA_DE, 17000.0, 159.375},
                           {NORM_EC2, 20000.0, 130.0},
                           {NORM_EC2, 20000.0, 300.0},
                           {NORM_EC2_NA_DE, 17000.0, 10.0}};
    for (const auto& f : faelle)
        for (const double vorzeichen : {1.0, -1.0}) {
            SCOPED_TRACE(vorzeichen * f.M);
            CSTB3D q;
            // A hogging moment puts the bars at the top.
            const double z = vorzeichen > 0 ? -3.0 : -25.0;
            ASSERT_EQ(BaueRechteck(q, 100, 28, {{-45, z, 1.13e-4, 2}, {45, z, 1.13e-4, 2}}, Beton(f.fcd)), 0);
            q.SetzeNorm(f.norm);
            q.SetzeNurBewehrung(true);
            ASSERT_EQ(q.stbm3d(4, kParameter, Last(0.0, vorzeichen * f.M, 0.0)), STB_OK);
            std::array<double, 5> as;
            const int bild = q.AsBewehrung(as);
            ASSERT_EQ(bild, vorzeichen > 0 ? 1 : 2);
            const double a = as[static_cast<std::size_t>(bild)];
            const double hand = AsHand(f.M, 1.0, 0.25, f.fcd, kFyd);
            const double asMin = q.MinMue() * 0.01 * 0.28 * 1e4;  // cm²/m of the least ratio
            if (hand >= asMin) {
                EXPECT_NEAR(a, hand, 1e-9 * hand);
            } else {
                // The least ratio carries the moment: its area reduced in proportion to the moment,
                // above what the lever arm d alone would need.
                EXPECT_LT(a, asMin);
                EXPECT_GT(a, f.M / (0.25 * kFyd) * 1e4);
            }
        }
}

TEST(Bemessung, TensionWithSmallEccentricityUsesTheLeverRule) {
    // N = 300 kN (tension), My = 15 kNm on the 1.0 x 0.28 m strip with equal trial bars:
    // e = 0.05 m < 0.45 d, so both layers are designed together with the lever-rule
    // weights of the outline depth d = 0.28 m: bottom (e + d/2)/d, top (d/2 - e)/d, i.e.
    // top / bottom = 0.09 / 0.19. Together they carry at least N / fyd = 6.90 cm².
    CSTB3D q;
    ASSERT_EQ(
        BaueRechteck(
            q, 100, 28,
            {{-45, -3, 1.13e-4, 2}, {45, -3, 1.13e-4, 2}, {-45, -25, 1.13e-4, 1}, {45, -25, 1.13e-4, 1}}),
        0);
    q.SetzeNorm(NORM_EC2);
    ASSERT_EQ(q.stbm3d(4, kParameter, Last(300.0, 15.0, 0.0)), STB_OK);
    std::array<double, 5> as;
    EXPECT_EQ(q.AsBewehrung(as), -2);
    const double unten = as[0], oben = as[1];
    EXPECT_NEAR(oben / unten, 0.09 / 0.19, 1e-9);
    EXPECT_GE(unten + oben, 300.0 / kFyd * 1e4);
    EXPECT_NEAR(q.ErgebnisBlock()[12], 1.0, 1e-3);

    // The designed bars, entered as trial areas, carry the forces with gamma = 1.
    CSTB3D r;
    ASSERT_EQ(BaueRechteck(r, 100, 28,
                           {{-45, -3, unten / 2e4, 2},
                            {45, -3, unten / 2e4, 2},
                            {-45, -25, oben / 2e4, 1},
                            {45, -25, oben / 2e4, 1}}),
              0);
    ASSERT_EQ(r.stbm3d(3, kParameter, Last(300.0, 15.0, 0.0)), STB_OK);
    EXPECT_NEAR(r.ErgebnisBlock()[12], 1.0, 2e-3);
}

TEST(Bemessung, SectionTooSmallIsAFailure) {
    // 1.0 m x 0.28 m strip under 1000 kNm/m: even 10 % reinforcement does not suffice.
    CSTB3D q;
    BaueStreifen(q, kFcd, NORM_EC2);
    EXPECT_EQ(q.stbm3d(4, kParameter, Last(0.0, 1000.0, 0.0)), STB_QUERSCHNITT_ZU_KLEIN);
    EXPECT_DOUBLE_EQ(q.Mue(), 10.0);
    EXPECT_LT(q.ErgebnisBlock()[12], 1.0);
    EXPECT_GT(q.ErgebnisBlock()[12], 0.0);
}

TEST(Bemessung, MinimumRatioSufficesAndIsScaledDown) {
    // M = 10 kNm/m: the minimum ratio gives gamma > 1 and the design reports mu_min / gamma.
    CSTB3D q;
    BaueStreifen(q, kFcd, NORM_EC2);
    ASSERT_EQ(q.stbm3d(4, kParameter, Last(0.0, 10.0, 0.0)), STB_OK);
    EXPECT_LT(q.Mue(), q.MinMue());
    EXPECT_GT(q.Mue(), 0.0);
    // Lever arm at least 0.9 d: As <= M / (0.9 d fyd), and not below M / (d fyd).
    std::array<double, 5> as;
    q.AsBewehrung(as);
    EXPECT_LT(as[1], 10.0 / (0.9 * 0.25 * kFyd) * 1e4);
    EXPECT_GT(as[1], 10.0 / (0.25 * kFyd) * 1e4);
}

TEST(Bemessung, Din1045SafetyFollowsTheSteelStrain) {
    // DIN 1045 (1988), 17.2.2: gamma = 1.75 for eps_s >= 3, 2.1 for eps_s <= 0, linear between.
    EXPECT_DOUBLE_EQ(CSTB3D::GammaDin1045(-1.0), 2.1);
    EXPECT_DOUBLE_EQ(CSTB3D::GammaDin1045(0.0), 2.1);
    EXPECT_NEAR(CSTB3D::GammaDin1045(1.5), 1.925, 1e-12);
    EXPECT_DOUBLE_EQ(CSTB3D::GammaDin1045(3.0), 1.75);
    EXPECT_DOUBLE_EQ(CSTB3D::GammaDin1045(20.0), 1.75);
    // A bending design with gamma given as 0 ends at the rule's value of its steel strain.
    CSTB3D q;
    BaueStreifen(q, 17500.0, NORM_DIN1045);
    ASSERT_EQ(q.stbm3d(4, kParameter, Last(0.0, 150.0, 0.0, 0.0)), STB_OK);
    EXPECT_GT(q.Mue(), q.MinMue());  // designed by the iteration, not by the minimum
    EXPECT_GE(q.Eps2s(), 3.0);
    EXPECT_NEAR(q.ErgebnisBlock()[12], 1.75, 1e-3);
    EXPECT_DOUBLE_EQ(q.MinMue(), 0.4);
}

TEST(Bemessung, CompressionMemberMinimumPerCode) {
    // Column 30 x 30 cm, N = -2000 kN, fyd = 434.8 N/mm² = 43.48 kN/cm²:
    // EN 1992-1-1, 9.5.2: As,min = max(0.10 N / fyd, 0.002 Ac) = max(4.60, 1.80) = 4.60 cm² -> 0.511 %.
    // DIN 1045-1: max(0.15 N / fyd, 0.003 Ac) = max(6.90, 2.70) = 6.90 cm² -> 0.767 %.
    struct Fall {
        int norm;
        double as, maxmue;
    };
    for (const auto& f :
         {Fall{NORM_EC2, 0.1 * 2000 / 43.478261, 8.0}, Fall{NORM_DIN1045_1, 0.15 * 2000 / 43.478261, 9.0}}) {
        CSTB3D q;
        ASSERT_EQ(
            BaueRechteck(q, 30, 30,
                         {{-10, -5, 1e-4, 2}, {10, -5, 1e-4, 2}, {-10, -25, 1e-4, 1}, {10, -25, 1e-4, 1}}),
            0);
        q.SetzeAsMinNorm(f.norm, -2000.0);
        EXPECT_TRUE(q.Stuetze());
        EXPECT_NEAR(q.MinMue(), 100.0 * f.as / 900.0, 1e-6);
        EXPECT_DOUBLE_EQ(q.MaxMue(), f.maxmue);
        double summe = 0.0;
        for (int i = 1; i < q.AnzahlTeilquerschnitte(); ++i) summe += q.PunktAs(q.ErsterPunkt(i));
        EXPECT_NEAR(summe * 1e4, f.as, 1e-6);
    }
    // A compression member is designed with all groups; under N = -1000 kN (Ac fcd = 1800 kN)
    // its minimum suffices and is kept.
    CSTB3D q;
    ASSERT_EQ(BaueRechteck(q, 30, 30,
                           {{-10, -5, 1e-4, 2}, {10, -5, 1e-4, 2}, {-10, -25, 1e-4, 1}, {10, -25, 1e-4, 1}}),
              0);
    q.SetzeStuetze(true);
    ASSERT_EQ(q.stbm3d(4, kParameter, Last(-1000.0, 20.0, 0.0)), STB_OK);
    EXPECT_EQ(q.Bewehrungsbild(), -1);
    EXPECT_NEAR(q.MinMue(), 100.0 * (0.1 * 1000 / 43.478261) / 900.0, 1e-6);
    EXPECT_NEAR(q.Mue(), q.MinMue(), 1e-12);
    EXPECT_GT(q.ErgebnisBlock()[12], 1.0);
}

TEST(Bemessung, IterationsConvergeWhereTheStrainDomainHasAKink) {
    // Slab strips (four bars of 1.13 cm² trial area, EC2) whose safety checks used to jump
    // back and forth across the kink of the strain domain at dkz = 6 (zero strain moves
    // from the concrete edge to the bar) or whose ratio stood still with gamma a few 1e-4
    // off the target: each must now end as a converged design.
    struct Fall {
        double h, N, M;
    };
    for (const auto& f : {Fall{28.3855, -90.1365, 4.1767}, Fall{29.5121, -92.5223, 243.8367},
                          Fall{19.3607, 0.0, 43.5174}, Fall{26.4354, 0.0, -92.2076}}) {
        CSTB3D q;
        ASSERT_EQ(BaueRechteck(q, 100, f.h,
                               {{-47, -3, 1.13e-4, 2},
                                {47, -3, 1.13e-4, 2},
                                {-47, 3 - f.h, 1.13e-4, 1},
                                {47, 3 - f.h, 1.13e-4, 1}}),
                  0);
        q.SetzeNorm(NORM_EC2);
        ASSERT_EQ(q.stbm3d(4, std::vector<int>{0, 1, 0, 5}, Last(f.N, f.M, 0.0)), STB_OK)
            << f.h << " " << f.M;
        if (q.Mue() >= q.MinMue()) {
            EXPECT_NEAR(q.ErgebnisBlock()[12], 1.0, 1e-3);
        }
        std::array<double, 5> as;
        q.AsBewehrung(as);
        EXPECT_GT(as[0] + as[1] + as[2], 0.0);
    }
}

TEST(Bemessung, BeamDesignRedistributesTrialAreasOnlyWhileItRuns) {
    // Beam 30 x 50 cm, d = 47 cm, grade index 5 (kd* = 1.30), My = 500 kNm:
    // kd = 47 / sqrt(500 / 0.30) = 1.151 < kd*; M* = b (100 d / kd*)² = 0.30 * (47 / 1.30)² = 392.1 kNm,
    // M* < 500 < 2 M*: during a beam design the group-2 trial areas are scaled by
    // (500 - M*) / 500 * A1 / A2 (A1 = A2 here).
    const double mStern = 0.30 * std::pow(47.0 / 1.30, 2);
    const std::vector<Stab> staebe{
        {-10, -3, 5e-4, 2}, {10, -3, 5e-4, 2}, {-10, -47, 5e-4, 1}, {10, -47, 5e-4, 1}};
    for (bool balken : {false, true}) {
        CSTB3D q;
        ASSERT_EQ(BaueRechteck(q, 30, 50, staebe), 0);
        q.SetzeRandabstaende(3.0, 3.0);
        q.SetzeBalkenBemessung(balken);
        q.stbm3d(4, kParameter, Last(0.0, 500.0, 0.0));
        const double erwartet = balken ? 5e-4 * (500.0 - mStern) / 500.0 : 5e-4;
        EXPECT_NEAR(q.FlaecheVon(1), erwartet, 1e-12) << balken;
        EXPECT_NEAR(q.FlaecheVon(3), 5e-4, 1e-12) << balken;
        EXPECT_EQ(q.Bewehrungsbild(), -1);
    }
}

TEST(RegulaFalsi, PegasusFindsTheRoot) {
    // f(x) = x², target 2: the root sqrt(2) from the bracket [1, 2].
    double xr = 1, fr = 1, xp = 1, fp = 1, x = 2, f = 4;
    int art = 3;
    for (int i = 0; i < 20 && std::fabs(f - 2.0) > 1e-12; ++i) {
        RegulaFalsiSchritt(art, xr, xp, x, fr, fp, f, 2.0);
        art = 1;
        f = x * x;
    }
    EXPECT_NEAR(x, std::sqrt(2.0), 1e-10);
}

TEST(Zustand, SameInputGivesTheSameResultWhateverRanBefore) {
    auto bemesse = [](CSTB3D& q, double M) {
        BaueStreifen(q, kFcd, NORM_EC2);
        EXPECT_EQ(q.stbm3d(4, kParameter, Last(0.0, M, 0.0)), STB_OK);
        return q.ErgebnisBlock();
    };
    CSTB3D q;
    const auto erst = bemesse(q, 80.0);
    bemesse(q, -120.0);
    q.SetzeBalkenBemessung(true);  // a beam design in between
    bemesse(q, 150.0);
    q.SetzeBalkenBemessung(false);
    EXPECT_EQ(bemesse(q, 80.0), erst);

    // Tracing writes the trace and changes no result; another object designing meanwhile writes
    // nothing into it.
    TextTrace trace;
    q.SetzeTrace(&trace);
    EXPECT_EQ(bemesse(q, 80.0), erst);
    EXPECT_NE(trace.Text().find("->Sicher("), std::string::npos);
    EXPECT_NE(trace.Text().find("***** ENDGUELTIGE BEWEHRUNG *******\n"), std::string::npos);
    EXPECT_NE(trace.Text().find("GAMMA   : "), std::string::npos);
    const std::size_t laenge = trace.Text().size();
    CSTB3D andere;
    EXPECT_EQ(bemesse(andere, 80.0), erst);
    EXPECT_EQ(trace.Text().size(), laenge);
    q.SetzeTrace(nullptr);
    bemesse(q, 80.0);
    EXPECT_EQ(trace.Text().size(), laenge);
}

TEST(Zustand, KeptSafetyIterationsFollowTheBarsTheSignAndTheRatio) {
    // One object designs strip after strip, as the threads of a slab design do: the end points of
    // its safety iterations are kept, and must never answer for other bars (the top bars change
    // the capacity, not the ratio of the bottom group), the other sign or another ratio. Each
    // design equals that of a fresh object to the last bit.
    struct Fall {
        double unten, oben;  // bar areas per bar [m²]
        double M;            // kNm/m
    };
    const Fall faelle[] = {
        {1.13e-4, 1e-9, 80.0}, {1.13e-4, 5e-5, 80.0},  {1.13e-4, 1e-9, -80.0}, {2.26e-4, 1e-9, 80.0},
        {1.13e-4, 1e-9, 10.0}, {1.13e-4, 1e-9, 10.5},  {1.13e-4, 1e-9, 200.0}, {1.13e-4, 5e-5, -200.0},
        {1.13e-4, 1e-9, 80.0}, {2.26e-4, 1e-9, -10.0},
    };
    auto bemesse = [](CSTB3D& q, const Fall& f, bool nurBewehrung) {
        EXPECT_EQ(
            BaueRechteck(
                q, 100, 28,
                {{-45, -3, f.unten, 2}, {45, -3, f.unten, 2}, {-45, -25, f.oben, 1}, {45, -25, f.oben, 1}}),
            0);
        q.SetzeNorm(NORM_EC2);
        q.SetzeNurBewehrung(nurBewehrung);
        const int st = q.stbm3d(4, kParameter, Last(0.0, f.M, 0.0));
        std::array<double, 5> as;
        q.AsBewehrung(as);
        return std::pair{st, as};
    };
    CSTB3D laufend, nurAs;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.M);
        CSTB3D frisch, frischNurAs;
        const auto erwartet = bemesse(frisch, f, false);
        ASSERT_EQ(erwartet.first, STB_OK);
        const auto blockFrisch = frisch.ErgebnisBlock();
        EXPECT_EQ(bemesse(laufend, f, false), erwartet);
        EXPECT_EQ(laufend.ErgebnisBlock(), blockFrisch);
        EXPECT_TRUE(laufend.HatErgebnis());
        // Reading the reinforcement alone solves the ratio (kept capacities at the least and the
        // greatest ratio per bars and sign): the same areas as a fresh object's to the last bit,
        // the iteration's within its tolerance, and no section results.
        const auto nurBewehrung = bemesse(frischNurAs, f, true);
        EXPECT_EQ(bemesse(nurAs, f, true), nurBewehrung);
        EXPECT_FALSE(nurAs.HatErgebnis());
        EXPECT_EQ(nurBewehrung.first, erwartet.first);
        for (std::size_t k = 0; k < 5; ++k)
            EXPECT_NEAR(nurBewehrung.second[k], erwartet.second[k], 2e-3 * erwartet.second[k]);
    }
}

TEST(Trace, RowWriterFormats) {
    TextTrace t;
    SchreibeZeile(true, &t, "N      ", "M.Y    ", "M.Z    ", ":", 1.0, 2.0, 3.0);
    SchreibeZeile(true, &t, "EPS.1B ", "EPS.2B ", "EPS.2S ", "=", 1.5, 1e9, 2e9);
    SchreibeZeile(true, &t, "       ", "ALF.M  ", "ALF.K  ", ":", 1e9, 4.0, 5.0);
    SchreibeZeile(true, &t, "1", "FAKTOR ", "MUE (%)", "=", 1.0, 2.0, 0.5);
    SchreibeZeile(true, &t, "0", "FAKTOR ", "MUE (%)", "=", 0.0, 2.0, 0.5);
    SchreibeZeile(false, &t, "N      ", "M.Y    ", "M.Z    ", ":", 1.0, 2.0, 3.0);
    SchreibeZeile(true, nullptr, "N      ", "M.Y    ", "M.Z    ", ":", 1.0, 2.0, 3.0);
    EXPECT_EQ(t.Text(),
              "N       : 1.000000e+00 M.Y     : 2.000000e+00 M.Z     : 3.000000e+00\n"
              "EPS.1B  = 1.500000e+00\n"
              "ALF.M   : 4.000000e+00 ALF.K   : 5.000000e+00\n"
              "GRUPPE = 1 FAKTOR  = 2.000000e+00 MUE (%) = 5.000000e-01\n"
              "GRUPPEN = 0 FAKTOR  = 2.000000e+00 MUE (%) = 5.000000e-01\n");
}

}  // namespace
}  // namespace design
