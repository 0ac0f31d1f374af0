// Openings near the column: reach, hidden angle, lost length and area. The
// column is 40 × 40 cm (or a circle of 40 cm) with hm = 20 cm.
#include "punching/purn_aussparungen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "punching/purn_eingabe.h"
#include "purn_fixture.h"

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kGrad = 180.0 / kPi;

struct Ergebnis {
    PurnStatus status;
    AussparungsSummen summen;
};

Ergebnis Rechne(CPurnDaten& f) {
    f.werte.hm = 20.0;
    Ergebnis e;
    e.status = RechneAussparungen(f, e.summen);
    return e;
}

TEST(RechneAussparungen, RectangleBesideTheColumn) {
    // 20 × 20 at (60, 0) under EC2: true distance 60 − 10 = 50 < reach 20 + 6·20;
    // corners (50, ±10), (70, ±10) all outside the column, the widest pair
    // (50, 10)/(50, −10) hides 2·atan(10/50) = 22.62°; ΣA = 400;
    // Δu = (20 + 2·20)·π·22.62°/180° = 23.69.
    CPurnDaten f = purntest::Stuetze(2);
    purntest::Aussparung(f, 0, 20, 20, 60, 0);
    const Ergebnis e = Rechne(f);
    ASSERT_TRUE(e.status.Ok());
    const double alpha = 2.0 * std::atan(10.0 / 50.0) * kGrad;
    EXPECT_NEAR(alpha, 22.62, 0.005);
    EXPECT_NEAR(e.summen.winkel, alpha, 1e-9);
    EXPECT_NEAR(f.werte.winkelAus[0], alpha, 1e-9);
    EXPECT_DOUBLE_EQ(e.summen.flaeche, 400.0);
    EXPECT_NEAR(e.summen.laenge, 60.0 * kPi * alpha / 180.0, 1e-9);
    EXPECT_NEAR(e.summen.laenge, 23.69, 0.005);
    EXPECT_EQ(f.Sal.GetValue(), e.summen.winkel);
    EXPECT_EQ(f.Slf.GetValue(), e.summen.laenge);
    EXPECT_EQ(f.Fehlf.GetValue(), 400.0);

    // The same beside a circular column with no second side given: the column's
    // diameter measures the lost length.
    CPurnDaten k = purntest::Stuetze(2, 40, 0, 4);
    purntest::Aussparung(k, 0, 20, 20, 60, 0);
    const Ergebnis ek = Rechne(k);
    ASSERT_TRUE(ek.status.Ok());
    EXPECT_NEAR(ek.summen.laenge, 60.0 * kPi * alpha / 180.0, 1e-9);
}

TEST(RechneAussparungen, ReachIsTheTrueDistanceToTheRectangle) {
    // 20 × 200 at (55, 0) under DIN 1045 (1988): reach 20 + 1.5·20 = 50. The
    // opening spans the x axis, so its distance is 55 − 10 = 45 and it counts,
    // hiding the angle between (45, ±100): 2·atan(100/45) = 131.46°.
    CPurnDaten f = purntest::Stuetze(0);
    purntest::Aussparung(f, 0, 20, 200, 55, 0);
    const Ergebnis e = Rechne(f);
    ASSERT_TRUE(e.status.Ok());
    EXPECT_NEAR(e.summen.winkel, 2.0 * std::atan(100.0 / 45.0) * kGrad, 1e-9);
    EXPECT_DOUBLE_EQ(e.summen.flaeche, 4000.0);
    // Δu on the critical circle of DIN 1045 (1988): (20 + 0.5·20)·π·α/180°.
    EXPECT_NEAR(e.summen.laenge, 30.0 * kPi * e.summen.winkel / 180.0, 1e-9);

    // At exactly the reach it no longer counts (distance 60 − 10 = 50).
    CPurnDaten g = purntest::Stuetze(0);
    purntest::Aussparung(g, 0, 20, 200, 60, 0);
    EXPECT_EQ(Rechne(g).summen.winkel, 0.0);
}

TEST(RechneAussparungen, OutOfReachUnderEveryCode) {
    for (const int bemV : {0, 1, 2, 3, 11, 12, 13}) {
        CPurnDaten f = purntest::Stuetze(bemV);
        purntest::Aussparung(f, 0, 20, 20, 200, 0);  // distance 190 > 140 (or 50)
        const Ergebnis e = Rechne(f);
        ASSERT_TRUE(e.status.Ok());
        EXPECT_EQ(e.summen.winkel, 0.0) << bemV;
        EXPECT_EQ(e.summen.flaeche, 0.0) << bemV;
        EXPECT_EQ(f.werte.winkelAus[0], 0.0) << bemV;
    }
}

TEST(RechneAussparungen, CircleHidesTwiceTheArcsineOfRadiusOverDistance) {
    // Ø 20 at (0, 80): 2·asin(10/80) = 14.36° (the tangents from the column centre).
    CPurnDaten f = purntest::Stuetze(2);
    purntest::Aussparung(f, 1, 20, 0, 0, 80);
    const Ergebnis e = Rechne(f);
    ASSERT_TRUE(e.status.Ok());
    EXPECT_NEAR(e.summen.winkel, 2.0 * std::asin(10.0 / 80.0) * kGrad, 1e-9);
    EXPECT_NEAR(e.summen.winkel, 14.36, 0.005);
    EXPECT_NEAR(e.summen.flaeche, kPi * 100.0, 1e-9);
}

TEST(RechneAussparungen, NoOpeningsGiveZeroes) {
    CPurnDaten f = purntest::Stuetze(1);
    f.Sal = 99.0;
    f.werte.winkelAus.fill(5.0);
    const Ergebnis e = Rechne(f);
    EXPECT_TRUE(e.status.Ok());
    for (const double w : f.werte.winkelAus) EXPECT_EQ(w, 0.0);
    EXPECT_EQ(f.Sal.GetValue(), 0.0);
    EXPECT_EQ(f.Slf.GetValue(), 0.0);
    EXPECT_EQ(f.Fehlf.GetValue(), 0.0);
}

TEST(RechneAussparungen, OpeningsWithoutADefinedAngleAreInvalidInput) {
    const struct {
        const char* name;
        int typ;
        double b, d, x, y;
    } faelle[] = {
        {"circle around the column centre", 1, 30, 0, 10, 5},
        {"rectangle around the column centre", 0, 100, 30, 20, 0},
        {"rectangle under the column", 0, 10, 10, 10, 10},
        {"rectangle beside the centre under the column", 0, 10, 30, 12, 0},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        CPurnDaten f = purntest::Stuetze(1);
        purntest::Aussparung(f, fall.typ, fall.b, fall.d, fall.x, fall.y);
        const Ergebnis e = Rechne(f);
        EXPECT_EQ(e.status.art, PurnStatusArt::UngueltigeEingabe);
        EXPECT_FALSE(e.status.meldung.empty());
        EXPECT_EQ(e.summen.winkel, 0.0);
        EXPECT_EQ(PruefeEingaben(f).art, PurnStatusArt::UngueltigeEingabe);
    }
}

TEST(MaxEckenWinkel, WidestPairOfCornersOutsideTheColumn) {
    std::array<double, 2> x{-1, -1}, y{-1, -1};
    EXPECT_NEAR(MaxEckenWinkel(x, y, 50, -10, 70, 10, 20, 20), 2.0 * std::atan(0.2) * kGrad, 1e-12);
    EXPECT_EQ(x, (std::array<double, 2>{50, 50}));
    EXPECT_EQ(y, (std::array<double, 2>{-10, 10}));

    // No corner outside the column: no angle, pairs untouched.
    std::array<double, 2> x2{-1, -1}, y2{-1, -1};
    EXPECT_EQ(MaxEckenWinkel(x2, y2, 5, 5, 15, 15, 20, 20), 0.0);
    EXPECT_EQ(x2, (std::array<double, 2>{-1, -1}));
}

}  // namespace
