// Bedding modulus from layered soil: ks = 1 / (b · Σ (f_i − f_(i−1)) / Es_i)
// with the settlement coefficients f(l/b, z/b) of the characteristic point.

#include "fem/bedding/bettungsziffer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "model/results/fem_diagnose.h"

using namespace bedding;

namespace {

using Schichten = std::array<double, kBodenSchichten>;

Schichten Werte(std::initializer_list<double> v) {
    Schichten s{};
    std::size_t i = 0;
    for (double x : v) s[i++] = x;
    return s;
}

}  // namespace

TEST(Setzungsbeiwert, TablePointsAndBilinearInterpolation) {
    struct Fall {
        double v, w, f;
        const char* was;
    };
    // Hand values from the table rows l/b and columns z/b.
    const Fall faelle[] = {
        {1.0, 1.0, 0.49, "table point"},
        {1.5, 0.7, 0.435, "0.40 + (0.47 - 0.40) * 0.5 along z/b"},
        {2.5, 0.5, 0.3775, "f1 = 0.325 (z/b 0.4), f2 = 0.43 (z/b 0.6), halfway"},
        {100.0, 20.0, 2.48, "last table point, no extrapolation"},
        {0.5, 1.0, 0.45, "l/b below 1: first interval extrapolated, 0.49 - (0.53 - 0.49)"},
    };
    for (const Fall& f : faelle) {
        bool amRand = false;
        EXPECT_NEAR(Setzungsbeiwert(f.v, f.w, amRand), f.f, 1e-12) << f.was;
        EXPECT_FALSE(amRand) << f.was;
    }
}

TEST(Setzungsbeiwert, RatiosBeyondTheTableAreTakenAtItsEdge) {
    bool amRand = false;
    EXPECT_NEAR(Setzungsbeiwert(400.0, 1.0, amRand), 0.67, 1e-12);  // row l/b = 100
    EXPECT_TRUE(amRand);
    amRand = false;
    EXPECT_NEAR(Setzungsbeiwert(1.0, 50.0, amRand), 0.82, 1e-12);  // column z/b = 20
    EXPECT_TRUE(amRand);
    amRand = false;
    EXPECT_NEAR(Setzungsbeiwert(1e300, 1e300, amRand), 2.48, 1e-12);
    EXPECT_TRUE(amRand);
}

TEST(CalcBettungsziffer, LayeredSoilAgainstHandCalculation) {
    fem::Diagnosen meldungen;
    // One layer: l = b = 2 m, z = 2 m → z/b = 1.0, f = 0.49; Es = 10000 kN/m².
    // ks = 1 / (0.49 / 10000 · 2) = 10204.08 kN/m³.
    Bettungsziffer r = CalcBettungsziffer(2.0, 2.0, Werte({2.0}), Werte({10000.0}), meldungen);
    EXPECT_EQ(r.Status, BettungszifferStatus::Ok);
    EXPECT_NEAR(r.ks, 1.0 / (0.49 / 10000.0 * 2.0), 1e-9);
    EXPECT_NEAR(r.ks, 10204.08, 0.01);

    // Two layers: second to z = 4 m (z/b = 2.0, f = 0.64) with Es = 20000 kN/m²:
    // S = 0.49/10000 + (0.64 − 0.49)/20000 = 5.65e-5, ks = 1/(5.65e-5 · 2) = 8849.56.
    r = CalcBettungsziffer(2.0, 2.0, Werte({2.0, 4.0}), Werte({10000.0, 20000.0}), meldungen);
    EXPECT_NEAR(r.ks, 1.0 / (5.65e-5 * 2.0), 1e-6);

    // A layer with Es < 1 or depth < 0.001 is skipped; f_prev stays at the last
    // layer used, so the third layer adds (0.64 − 0.49)/20000 as above.
    r = CalcBettungsziffer(2.0, 2.0, Werte({2.0, 3.0, 4.0, 0.0005}), Werte({10000.0, 0.5, 20000.0, 30000.0}),
                           meldungen);
    EXPECT_NEAR(r.ks, 1.0 / (5.65e-5 * 2.0), 1e-6);
    EXPECT_EQ(meldungen.size(), 0u);
}

TEST(CalcBettungsziffer, RefusalsAndWarnings) {
    fem::Diagnosen meldungen;
    // No qualifying layer: refused with a message (no division by zero).
    Bettungsziffer r = CalcBettungsziffer(2.0, 2.0, Werte({0.0, 2.0}), Werte({10000.0, 0.0}), meldungen);
    EXPECT_EQ(r.Status, BettungszifferStatus::KeineSchicht);
    EXPECT_FALSE(r.Gueltig());
    EXPECT_EQ(r.ks, 0.0);
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_NE(meldungen[0].text.find("Bodenschicht"), std::string::npos);

    // l/b = 200 lies beyond the table: taken at l/b = 100 (f = 0.67), with a warning,
    // ks = 1/(0.67/10000 · 2) instead of an arbitrary value.
    r = CalcBettungsziffer(400.0, 2.0, Werte({2.0}), Werte({10000.0}), meldungen);
    EXPECT_EQ(r.Status, BettungszifferStatus::AmTabellenrand);
    EXPECT_TRUE(r.Gueltig());
    EXPECT_NEAR(r.ks, 1.0 / (0.67 / 10000.0 * 2.0), 1e-6);
    EXPECT_EQ(meldungen.size(), 2u);

    // Ratios that are not numbers: the documented fallback 1000 kN/m³ with its message.
    r = CalcBettungsziffer(std::numeric_limits<double>::quiet_NaN(), 2.0, Werte({2.0}), Werte({10000.0}),
                           meldungen);
    EXPECT_EQ(r.Status, BettungszifferStatus::NichtUmrechenbar);
    EXPECT_EQ(r.ks, 1000.0);
    EXPECT_EQ(meldungen.back().text,
              "Umrechnung nicht möglich. Bettungsziffer wird auf 1000.0 kN/m³ gesetzt.");

    // A degenerate rectangle gives no modulus at all.
    r = CalcBettungsziffer(2.0, 0.0, Werte({2.0}), Werte({10000.0}), meldungen);
    EXPECT_EQ(r.Status, BettungszifferStatus::KeinRechteck);
    EXPECT_EQ(r.ks, 0.0);

    // Depths that do not increase would make the modulus negative: refused.
    r = CalcBettungsziffer(2.0, 2.0, Werte({4.0, 2.0}), Werte({10000.0, 1000.0}), meldungen);
    EXPECT_FALSE(r.Gueltig());
    EXPECT_EQ(meldungen.size(), 5u);
}
