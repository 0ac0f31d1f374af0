// Equivalent rectangle of the plates: same net area, side ratio from the
// principal second moments (b/l = √(I_min/I_max) for a rectangle).

#include "fem/bedding/ersatz_rechteck.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/results/fem_diagnose.h"
#include "tests/fem/bedding/bettung_modell.h"

using namespace bedding;
using namespace bettungtest;

TEST(ErsatzRechteck, RectanglesInAnyDirection) {
    struct Fall {
        double w, h, grad, breite, laenge;
    };
    // A turned rectangle keeps its principal moments, so b and l come back.
    const Fall faelle[] = {
        {3.0, 3.0, 0.0, 3.0, 3.0},   {8.0, 2.0, 0.0, 2.0, 8.0},  {2.0, 8.0, 0.0, 2.0, 8.0},
        {8.0, 2.0, 30.0, 2.0, 8.0},  {8.0, 2.0, 45.0, 2.0, 8.0}, {8.0, 2.0, 60.0, 2.0, 8.0},
        {8.0, 2.0, 120.0, 2.0, 8.0},
    };
    fem::Diagnosen meldungen;
    for (const Fall& f : faelle) {
        CKelfData m;
        AddRegion(m, Rechteck(f.w, f.h, 4.0, -1.5, f.grad));
        const auto e = CalcErsatzRechteck(m, {}, meldungen);
        ASSERT_TRUE(e.has_value());
        EXPECT_NEAR(e->Breite, f.breite, 1e-9) << f.grad;
        EXPECT_NEAR(e->Laenge, f.laenge, 1e-9) << f.grad;
        EXPECT_NEAR(e->Flaeche, f.w * f.h, 1e-9) << f.grad;
        EXPECT_NEAR(e->xs, 4.0, 1e-9) << f.grad;
        EXPECT_NEAR(e->ys, -1.5, 1e-9) << f.grad;
    }
    EXPECT_TRUE(meldungen.empty());
}

TEST(ErsatzRechteck, PlateWithHoleFromOutlinesHoleSubtracted) {
    fem::Diagnosen meldungen;
    CKelfData m;
    // Plate 10 × 6 from (0,0), hole 2 × 2 centred at (7, 3), outline clockwise.
    const auto platte = AddRegion(m, Rechteck(10.0, 6.0, 5.0, 3.0));
    Ecken loch = Rechteck(2.0, 2.0, 7.0, 3.0);
    std::reverse(loch.begin(), loch.end());
    AddRegion(m, loch, platte);
    // Cached drawing values that must not enter the result.
    for (CKelfRegion& r : m.Regionen) r.Flaeche = 0.0;

    // Hand calculation: A = 60 − 4 = 56; xs = (60·5 − 4·7)/56; ys = 3.
    const double A = 56.0;
    const double xs = (60.0 * 5.0 - 4.0 * 7.0) / A;
    // About the common centroid (Ixy = 0 by symmetry about y = 3):
    const double ixx = 10.0 * 216.0 / 12.0 - 2.0 * 8.0 / 12.0;
    const double iyy =
        6.0 * 1000.0 / 12.0 + 60.0 * std::pow(5.0 - xs, 2) - (2.0 * 8.0 / 12.0 + 4.0 * std::pow(7.0 - xs, 2));
    const double b = std::sqrt(A * std::sqrt(ixx / iyy));

    const auto e = CalcErsatzRechteck(m, {}, meldungen);
    ASSERT_TRUE(e.has_value());
    EXPECT_NEAR(e->Flaeche, A, 1e-9);
    EXPECT_NEAR(e->xs, xs, 1e-9);
    EXPECT_NEAR(e->ys, 3.0, 1e-9);
    EXPECT_NEAR(e->Breite, b, 1e-9);
    EXPECT_NEAR(e->Laenge, A / b, 1e-9);
}

TEST(ErsatzRechteck, PolygonMomentsOfATriangle) {
    // Right triangle with legs 3 (x) and 6 (y): A = 9, centroid (1, 2),
    // Ix = b·h³/36 = 18, Iy = h·b³/36 = 4.5, Ixy = −b²h²/72 = −4.5.
    const PolygonWerte p = PolygonMomente({{0, 0}, {0, 6}, {3, 0}});
    EXPECT_NEAR(p.A, 9.0, 1e-12);
    EXPECT_NEAR(p.xc, 1.0, 1e-12);
    EXPECT_NEAR(p.yc, 2.0, 1e-12);
    EXPECT_NEAR(p.Ix, 18.0, 1e-12);
    EXPECT_NEAR(p.Iy, 4.5, 1e-12);
    EXPECT_NEAR(p.Ixy, -4.5, 1e-12);
}

TEST(ErsatzRechteck, NoRegionOrNoAreaIsRefused) {
    fem::Diagnosen meldungen;
    CKelfData m;
    EXPECT_FALSE(CalcErsatzRechteck(m, {}, meldungen).has_value());
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].text, "Keine Flächen vorhanden. Berechnung nicht möglich!");

    AddRegion(m, {{0, 0}, {1, 0}, {2, 0}});  // collinear outline
    EXPECT_FALSE(CalcErsatzRechteck(m, {}, meldungen).has_value());
    EXPECT_EQ(meldungen.size(), 2u);
}

TEST(ErsatzRechteck, OnlyThePlatesOfAValueSetWithTheirHoles) {
    fem::Diagnosen meldungen;
    CKelfData m;
    const auto platte = AddRegion(m, Rechteck(10.0, 6.0, 5.0, 3.0));  // plate 1
    AddRegion(m, Rechteck(2.0, 2.0, 7.0, 3.0), platte);               // hole in plate 1
    AddRegion(m, Rechteck(8.0, 2.0, 20.0, 0.0, 90.0));                // plate 3
    const auto e = CalcErsatzRechteck(m, "3", meldungen);
    ASSERT_TRUE(e.has_value());
    EXPECT_NEAR(e->Breite, 2.0, 1e-9);
    EXPECT_NEAR(e->Laenge, 8.0, 1e-9);
    EXPECT_NEAR(e->xs, 20.0, 1e-9);
    const auto mitLoch = CalcErsatzRechteck(m, "1", meldungen);
    ASSERT_TRUE(mitLoch.has_value());
    EXPECT_NEAR(mitLoch->Flaeche, 56.0, 1e-9);
    const auto alle = CalcErsatzRechteck(m, {}, meldungen);
    ASSERT_TRUE(alle.has_value());
    EXPECT_NEAR(alle->Flaeche, 56.0 + 16.0, 1e-9);
}
