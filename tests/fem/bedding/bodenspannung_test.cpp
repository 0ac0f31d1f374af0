// Soil pressure p = ks · w per load case, superposed per combination, with the
// extremes over the combinations and over the nodes.

#include "fem/bedding/bodenspannung.h"

#include <gtest/gtest.h>

#include "model/kelf_data.h"
#include "model/results/fem_diagnose.h"

namespace {

constexpr int LF = 2, LK = 4, N = 2;

// Two nodes, ks 1024 and 2048 kN/m³, deflections chosen so that every pressure
// is exact in binary: node 0: p = 2 (LF 1), 1 (LF 2); node 1: p = −2, 1.
void Modell(CKelfData& m) {
    m.Ergebnis.Alloc(N, LF, LK, CKelfData::kErgebnisKomponenten);
    m.BettungsErgebnis.Feld.Alloc(N, LF, LK, 4);
    m.KnotenBettungsziffer = {1024.0, 2048.0};
    m.Ergebnis.Set(0, 0, 0, 2.0 / 1024.0);
    m.Ergebnis.Set(0, 1, 0, 1.0 / 1024.0);
    m.Ergebnis.Set(1, 0, 0, -1.0 / 2048.0 * 2.0);
    m.Ergebnis.Set(1, 1, 0, 0.5 / 1024.0);
    m.Kollektive.resize(LK);
    m.Kollektive[1] = {"1*(1)+2*(2)", "K1", 8};       // node 0: 4,   node 1: 0 exactly
    m.Kollektive[2] = {"1*(1)", "K2", 1};             // node 0: 2,   node 1: −2 (type 1)
    m.Kollektive[3] = {"1,35*(1)+1,5*(2)", "K3", 7};  // node 0: 4.2, node 1: −1.2
}

}  // namespace

TEST(Bodenspannung, LoadCasesCombinationsAndExtremes) {
    fem::Diagnosen meldungen;
    CKelfData m;
    Modell(m);
    ASSERT_TRUE(bedding::RechneBodenspannung(m, m, m, meldungen));
    const CErgebnisFeld& r = m.BettungsErgebnis.Feld;
    // Load cases: p = ks·w.
    EXPECT_DOUBLE_EQ(r.Get(0, 0, 0), 2.0);
    EXPECT_DOUBLE_EQ(r.Get(0, 1, 0), 1.0);
    EXPECT_DOUBLE_EQ(r.Get(1, 0, 0), -2.0);
    EXPECT_DOUBLE_EQ(r.Get(1, 1, 0), 1.0);
    // Combinations: Σ f_L · p_L.
    EXPECT_DOUBLE_EQ(r.Get(0, LF + 1, 0), 4.0);
    EXPECT_DOUBLE_EQ(r.Get(1, LF + 2, 0), -2.0);
    EXPECT_NEAR(r.Get(0, LF + 3, 0), 1.35 * 2 + 1.5 * 1, 1e-12);
    EXPECT_NEAR(r.Get(1, LF + 3, 0), -1.35 * 2 + 1.5 * 1, 1e-12);

    // Combination extremum case, types 7 and 8 only: at node 1 the maximum is
    // the genuine 0.0 of K1 and stays so against the smaller −1.2 of K3; the
    // −2 of K2 (type 1) does not count.
    const int ext = LF + LK;
    EXPECT_DOUBLE_EQ(r.Get(1, ext, 0), 0.0);
    EXPECT_EQ(r.Get(1, ext, 2), 1.0);
    EXPECT_NEAR(r.Get(1, ext, 1), -1.2, 1e-12);
    EXPECT_EQ(r.Get(1, ext, 3), 3.0);
    EXPECT_NEAR(r.Get(0, ext, 0), 4.2, 1e-12);
    EXPECT_EQ(r.Get(0, ext, 2), 3.0);
    EXPECT_DOUBLE_EQ(r.Get(0, ext, 1), 4.0);
    EXPECT_EQ(r.Get(0, ext, 3), 1.0);

    // Load-case extremum case: unfactored sums of the cases taking part, every
    // combination: node 0: 3, 2, 3; node 1: −1, −2, −1.
    EXPECT_DOUBLE_EQ(r.Get(0, LF, 0), 3.0);
    EXPECT_DOUBLE_EQ(r.Get(0, LF, 1), 2.0);
    EXPECT_DOUBLE_EQ(r.Get(1, LF, 0), -1.0);
    EXPECT_DOUBLE_EQ(r.Get(1, LF, 1), -2.0);

    // Node extremes: row N+1 maximum, N+2 minimum, N+3 and N+4 zero.
    EXPECT_DOUBLE_EQ(r.Get(N + 1, 0, 0), 2.0);
    EXPECT_DOUBLE_EQ(r.Get(N + 2, 0, 0), -2.0);
    EXPECT_DOUBLE_EQ(r.Get(N + 1, ext, 2), 3.0);
    EXPECT_DOUBLE_EQ(r.Get(N + 2, ext, 2), 1.0);
    EXPECT_DOUBLE_EQ(r.Get(N + 3, 0, 0), 0.0);
}

TEST(Bodenspannung, RefusedWithoutStorageOrWithTooManyLoadCases) {
    fem::Diagnosen meldungen;
    CKelfData m;
    EXPECT_FALSE(bedding::RechneBodenspannung(m, m, m, meldungen));
    m.BettungsErgebnis.Feld.Alloc(1, 101, 2, 4);
    m.Ergebnis.Alloc(1, 101, 2, CKelfData::kErgebnisKomponenten);
    m.Ergebnis.Set(0, 0, 0, 1.0);
    m.KnotenBettungsziffer = {1000.0};
    EXPECT_FALSE(bedding::RechneBodenspannung(m, m, m, meldungen));
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].text,
              "Es dürfen max. 100 Lastfälle definiert werden! Bitte Anzahl der Lastfälle reduzieren.");
    EXPECT_EQ(m.BettungsErgebnis.Feld.Get(0, 0, 0), 0.0);
}
