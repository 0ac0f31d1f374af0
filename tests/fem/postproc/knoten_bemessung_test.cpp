// Node design after the solution: superposition, extremum cases, governing combinations with their
// tie rules, the limit of 100 load cases, failed nodes, and a bending design against a hand design.
#include "fem/postproc/knoten_bemessung.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "design/material/bem_norm.h"
#include "design/material/material_kennwerte.h"
#include "model/results/ergebnis_komponenten.h"
#include "platform/ui/message_service.h"
#include "tests/fem/postproc/ec2_material.h"
#include "tests/fem/postproc/gitter_platte.h"

namespace fem::postproc::test {
namespace {

namespace rk = kelf::results;

// Bottom reinforcement of a slab strip 1 m wide for the moment m (kNm/m) with the parabola-rectangle
// block of EN 1992-1-1, 3.1.7 (εc2 = −2 ‰, εcu2 = −3.5 ‰, concrete strain governs): αR = 0.8095,
// ka = 0.416; μ = m / (d² fcd) = αR ξ (1 − ka ξ); As = αR ξ d fcd / fyd (cm²/m).
double AsHand(double m, double d, double fcd, double fyd) {
    const double mu = m / 1000.0 / (d * d * fcd);
    const double a = 0.8095 * 0.416, b = 0.8095;
    const double xi = (b - std::sqrt(b * b - 4.0 * a * mu)) / (2.0 * a);
    return 0.8095 * xi * d * fcd / fyd * 1e4;
}

struct Knotenbemessung : ::testing::Test {
    fem::Diagnosen meldungen;  // of the load-case limit
    design::MaterialTabelle material = Material();
    CKelfData model;
    Gitter g;
    void Baue(int lastfaelle, int kollektive) {
        g.a = 1.0;
        g.b = 1.0;
        g.nx = 1;
        g.ny = 1;
        g.lastfaelle = lastfaelle;
        g.kollektive = kollektive;
        BauePlatte(model, g);
    }
    void Setze(int knoten, int slot, int c, double v) { model.Ergebnis.Set(knoten, slot, c, v); }
    double Wert(int knoten, int slot, int c) const { return model.Ergebnis.Get(knoten, slot, c); }
    const fem::Diagnosen& Meldungen() const { return meldungen; }
};

// EC2, C30/37, B500, h = 20 cm, reinforcement centroid 3 cm from the face: d = 0.17 m,
// fcd = 30 / 1.5 = 20 N/mm², fyd = 500 / 1.15 = 434.8 N/mm². Load case 1: mxx = 50 kNm/m;
// combination 1 = 1.5 × LF 1: m = 75 kNm/m; μ = 0.075 / (0.17² · 20) = 0.1298, ξ = 0.1727,
// As = 0.8095 · 0.1727 · 0.17 · 20 / 434.8 · 1e4 = 10.93 cm²/m (εs = 3.5 (1 − ξ) / ξ = 16.8 ‰ < 22.5 ‰).
TEST_F(Knotenbemessung, BiegungGegenHandrechnung) {
    Baue(1, 2);
    model.Kollektive[1].Formel = "1,5*(1)";
    for (int k = 0; k < 4; ++k) Setze(k, 0, rk::kMxx, 50.0);
    const auto z = BemessungLinear(model, model.m_lkData, model, model, material);
    ASSERT_EQ(z.Status, BemessungStatus::Fertig);
    EXPECT_TRUE(z.FehlerKnoten.empty());

    const double soll = AsHand(75.0, 0.17, 20.0, 500.0 / 1.15);
    EXPECT_NEAR(soll, 10.93, 0.01);
    EXPECT_NEAR(Wert(0, 2, rk::kAsBottomU), soll, 0.01 * soll);                             // combination 1
    EXPECT_NEAR(Wert(0, 0, rk::kAsBottomU), AsHand(50.0, 0.17, 20.0, 434.78), 0.01 * 7.1);  // load case
    EXPECT_DOUBLE_EQ(Wert(0, 3, rk::kAsBottomU), Wert(0, 2, rk::kAsBottomU));  // combination extremum
    EXPECT_DOUBLE_EQ(Wert(0, 2, rk::kAsTopU), 0.0);
    EXPECT_NEAR(z.AsMax[0], soll, 0.01 * soll);
    EXPECT_TRUE(z.AusKombinationen);
    EXPECT_NEAR(model.Grundbewehrung.at(1).AsErfMax[0], soll, 0.01 * soll);
    EXPECT_EQ(model.Grundbewehrung.size(), 2u);
    // No shear force: no stirrups, and never a NaN.
    for (int s = 0; s < model.Ergebnis.GetSlotCount(); ++s)
        for (int c = 0; c < rk::kSlabComponents; ++c)
            ASSERT_TRUE(std::isfinite(Wert(0, s, c))) << s << " " << c;
    EXPECT_DOUBLE_EQ(Wert(0, 2, rk::kAsStirrupsU), 0.0);
    EXPECT_TRUE(z.Meldungen.empty());

    const auto zeilen = ZusammenfassungsZeilen(z);
    ASSERT_EQ(zeilen.size(), 6u);
    EXPECT_EQ(zeilen[0], "Nicht bemessene Knoten: 0");
    EXPECT_EQ(zeilen[1].rfind("As,erf,max unten u = 1", 0), 0u) << zeilen[1];
    EXPECT_NE(zeilen[1].find(" cm²/m (Knoten "), std::string::npos) << zeilen[1];
    EXPECT_EQ(zeilen[3], "As,erf,max oben u = 0.00 cm²/m");
    EXPECT_EQ(zeilen[5], "Bemessen auf den Lastkombinationen");
}

// The governing case of the printed largest reinforcement: its number, and its name only where the
// name says more than the number (a combination left with its default name read "LK 2 LK 2").
TEST(KnotenbemessungZeilen, GoverningCaseNamedOnce) {
    struct Fall {
        bool kombinationen;
        int nummer;
        const char* name;
        const char* erwartet;
    };
    for (const Fall& f :
         {Fall{true, 2, "LK 2", "As,erf,max unten u = 3.00 cm²/m (Knoten 7, LK 2)"},
          Fall{true, 2, "Nutzlast", "As,erf,max unten u = 3.00 cm²/m (Knoten 7, LK 2 Nutzlast)"},
          Fall{false, 1, "LF 1", "As,erf,max unten u = 3.00 cm²/m (Knoten 7, LF 1)"},
          Fall{false, 1, "", "As,erf,max unten u = 3.00 cm²/m (Knoten 7, LF 1)"}}) {
        BemessungZusammenfassung z;
        z.Status = BemessungStatus::Fertig;
        z.AusKombinationen = f.kombinationen;
        z.AsMax[0] = 3.0;
        z.AsMaxKnoten[0] = 7;
        z.AsMaxFall[0] = f.nummer;
        z.AsMaxFallName[0] = f.name;
        EXPECT_EQ(ZusammenfassungsZeilen(z).at(1), f.erwartet);
    }
}

// Superposition and envelopes with three combinations over two load cases:
//   K1 = 1.35 LF1 + 1.5 LF2, K2 = the same (a tie), K3 = 2 LF1 + 0.01 LF2 with type 3 (not designed).
TEST_F(Knotenbemessung, KombinationenUndMassgebendeNummern) {
    Baue(2, 4);
    model.Kollektive[1].Formel = "1,35*(1)+1,5*(2)";
    model.Kollektive[2].Formel = "1,35*(1)+1,5*(2)";
    model.Kollektive[3].Formel = "2*(1)+0,01*(2)";
    model.Kollektive[3].Typ = 3;
    for (int k = 0; k < 4; ++k) {
        Setze(k, 0, rk::kMxx, 20.0);
        Setze(k, 1, rk::kMxx, 10.0);
    }
    Setze(0, 0, rk::kSupportForce, -10.0);
    Setze(0, 1, rk::kSupportForce, -4.0);
    const int lf = 2, ext = 6, spare = 7;
    const auto z = BemessungLinear(model, model.m_lkData, model, model, material);
    ASSERT_EQ(z.Status, BemessungStatus::Fertig);

    // Superposed: K1 = 1.35·20 + 1.5·10 = 42, K3 = 2·20 + 0.01·10 = 40.1.
    EXPECT_DOUBLE_EQ(Wert(1, lf + 1, rk::kMxx), 42.0);
    EXPECT_DOUBLE_EQ(Wert(1, lf + 3, rk::kMxx), 40.1);
    // The load-case extremum case takes the largest unfactored sum: LF1 + LF2 = 30 (K1), where K3's
    // factor of exactly 0.01 leaves LF2 out (20).
    EXPECT_DOUBLE_EQ(Wert(1, lf, rk::kMxx), 30.0);
    EXPECT_DOUBLE_EQ(Wert(0, lf, rk::kSupportForce), -14.0);
    // Combination envelope: K3 has the largest |Az| (−20.04 against −19.5) and enters it, but being
    // of type 3 never governs the support force: K1 (case index 3) does; a tie keeps the earlier.
    EXPECT_DOUBLE_EQ(Wert(0, ext, rk::kSupportForce), -20.04);
    EXPECT_EQ(model.PurnAZmaxLK.at(0), lf + 1);
    EXPECT_EQ(model.PurnAZmaxLK.at(1), 0);  // no support force anywhere
    // K3 is not designed.
    EXPECT_DOUBLE_EQ(Wert(1, lf + 3, rk::kAsBottomU), 0.0);
    // Reinforcement: K1 and K2 tie, the later governs; with 0.0 in every combination (top) the
    // last designed combination is named.
    EXPECT_GT(Wert(1, ext, rk::kAsBottomU), 0.0);
    EXPECT_DOUBLE_EQ(Wert(1, ext, rk::kAsBottomU + 8), 2.0);
    EXPECT_DOUBLE_EQ(Wert(1, ext, rk::kAsTopU + 8), 2.0);
    // The summary names the governing combination of the largest value: K2, the later of the tie.
    EXPECT_NE(ZusammenfassungsZeilen(z).at(1).find(", LK 2"), std::string::npos)
        << ZusammenfassungsZeilen(z).at(1);
    EXPECT_EQ(ZusammenfassungsZeilen(z).back(), "Bemessen auf den Lastkombinationen");
    // Shear-kind flag on the linear path: 0 for load cases, 1 for combinations.
    EXPECT_DOUBLE_EQ(Wert(1, 0, rk::kShearKindFlag), 0.0);
    EXPECT_DOUBLE_EQ(Wert(1, lf, rk::kShearKindFlag), 0.0);
    EXPECT_DOUBLE_EQ(Wert(1, lf + 1, rk::kShearKindFlag), 1.0);
    // Node extremes: row n + 1 the maximum, n + 2 the minimum over the nodes, n + 3 and n + 4 zero;
    // a component negative everywhere keeps its largest negative value, the spare slot included.
    const int n = model.maxNode;
    EXPECT_DOUBLE_EQ(Wert(n + 1, 0, rk::kSupportForce), 0.0);
    EXPECT_DOUBLE_EQ(Wert(n + 2, 0, rk::kSupportForce), -10.0);
    EXPECT_DOUBLE_EQ(Wert(n + 1, spare, rk::kMxx), 0.0);
    EXPECT_DOUBLE_EQ(Wert(n + 2, spare, rk::kMxx), 0.0);
    EXPECT_DOUBLE_EQ(Wert(n + 3, ext, rk::kAsBottomU), 0.0);
    Setze(0, 0, rk::kDeflection, -1.0);
    for (int k = 1; k < 4; ++k) Setze(k, 0, rk::kDeflection, -3.0);
    BemessungLinear(model, model.m_lkData, model, model, material);
    EXPECT_DOUBLE_EQ(Wert(n + 1, 0, rk::kDeflection), -1.0);
}

// Without combinations (no entry at all, or entry 0 alone) the load-case extremum case is the
// envelope of the single load cases per component, sign kept: node 1 with mxx 20 / −30 gives −30,
// myy 5 / 4 gives 5; an equal magnitude keeps the first load case.
void LastfallExtremumOhneKollektive(Knotenbemessung& t, int kollektive) {
    t.Baue(2, kollektive);
    for (int k = 0; k < 4; ++k) {
        t.Setze(k, 0, rk::kMxx, 20.0);
        t.Setze(k, 1, rk::kMxx, -30.0);
        t.Setze(k, 0, rk::kMyy, 5.0);
        t.Setze(k, 1, rk::kMyy, 4.0);
        t.Setze(k, 0, rk::kMxy, 2.0);
        t.Setze(k, 1, rk::kMxy, -2.0);
    }
    ASSERT_EQ(BemessungLinear(t.model, t.model.m_lkData, t.model, t.model, t.material).Status,
              BemessungStatus::Fertig);
    const int lf = 2;
    EXPECT_DOUBLE_EQ(t.Wert(1, lf, rk::kMxx), -30.0);
    EXPECT_DOUBLE_EQ(t.Wert(1, lf, rk::kMyy), 5.0);
    EXPECT_DOUBLE_EQ(t.Wert(1, lf, rk::kMxy), 2.0);
    // The node extremes of that case follow: the minimum over the nodes is −30.
    EXPECT_DOUBLE_EQ(t.Wert(t.model.maxNode + 2, lf, rk::kMxx), -30.0);
}
TEST_F(Knotenbemessung, LastfallExtremumOhneKollektive) {
    LastfallExtremumOhneKollektive(*this, 0);
}
TEST_F(Knotenbemessung, LastfallExtremumNurMitEintragNull) {
    LastfallExtremumOhneKollektive(*this, 1);
}

// Iterative path: the combinations were solved by themselves (not superposed); every designed case
// carries the shear-kind flag 1; an unsolvable combination stays out of the design and the envelope.
TEST_F(Knotenbemessung, IterativerPfadMitUngueltigemKollektiv) {
    Baue(1, 3);
    model.Drillweich = 1;
    model.Kollektive[1].Formel = "1,35*(1)";
    model.Kollektive[2].Formel = "1,5*(1)";
    for (int k = 0; k < 4; ++k) {
        Setze(k, 0, rk::kMxx, 20.0);
        Setze(k, 2, rk::kMxx, 30.0);  // combination 1, solved
        Setze(k, 3, rk::kMxx, 0.0);   // combination 2, invalid: results 0.0
    }
    const auto z =
        BemessungIterativ(model, model, model, material, nullptr, [](int slot) { return slot == 3; });
    ASSERT_EQ(z.Status, BemessungStatus::Fertig);
    EXPECT_DOUBLE_EQ(Wert(0, 2, rk::kMxx), 30.0);  // not superposed
    EXPECT_DOUBLE_EQ(Wert(0, 0, rk::kShearKindFlag), 1.0);
    EXPECT_DOUBLE_EQ(Wert(0, 2, rk::kShearKindFlag), 1.0);
    EXPECT_DOUBLE_EQ(Wert(0, 3, rk::kShearKindFlag), 0.0);
    EXPECT_DOUBLE_EQ(Wert(0, 4, rk::kAsBottomU + 8), 1.0);  // governed by combination 1 only
    EXPECT_DOUBLE_EQ(Wert(0, 4, rk::kMxx), 30.0);
}

// Soil pressure on the iterative path: combinations of type 7 or 8 give the extremes of the
// combination extremum case with their numbers; the load-case extremum case takes the unfactored
// sums of every combination's load cases. An extreme of 0.0 counts as unset.
TEST_F(Knotenbemessung, BodenpressungIterativ) {
    Baue(2, 4);
    model.Bettung.BettungsID = 2;
    model.Kollektive[1].Formel = "1,35*(1)+1,5*(2)";
    model.Kollektive[2].Formel = "1*(1)";
    model.Kollektive[3].Formel = "1*(2)";
    model.Kollektive[1].Typ = 7;
    model.Kollektive[2].Typ = 8;
    model.Kollektive[3].Typ = 1;  // not a soil-pressure combination
    CErgebnisFeld& b = model.BettungsErgebnis.Feld;
    ASSERT_TRUE(b.Alloc(model.maxNode, 2, 4, rk::kBeddingComponents));
    const double lc[2] = {40.0, 20.0}, kombi[3] = {84.0, 40.0, 95.0};
    for (int k = 0; k < 4; ++k) {
        for (int L = 0; L < 2; ++L) b.Set(k, L, rk::kSoilPressure, lc[L]);
        for (int j = 0; j < 3; ++j) b.Set(k, 3 + j, rk::kSoilPressure, kombi[j]);
    }
    BemessungIterativ(model, model, model, material);
    const int ext = 6, lf = 2;
    EXPECT_DOUBLE_EQ(b.Get(0, ext, rk::kSoilPressure), 84.0);
    EXPECT_DOUBLE_EQ(b.Get(0, ext, rk::kSoilPressureMaxCombination), 1.0);
    EXPECT_DOUBLE_EQ(b.Get(0, ext, rk::kSoilPressureMin), 40.0);
    EXPECT_DOUBLE_EQ(b.Get(0, ext, rk::kSoilPressureMinCombination), 2.0);
    EXPECT_DOUBLE_EQ(b.Get(0, lf, rk::kSoilPressure), 60.0);     // LF 1 + LF 2
    EXPECT_DOUBLE_EQ(b.Get(0, lf, rk::kSoilPressureMin), 20.0);  // LF 2 alone
    EXPECT_DOUBLE_EQ(b.Get(model.maxNode + 1, ext, rk::kSoilPressure), 84.0);
}

// 100 load cases are designed; 101 are refused with the limit message before anything is solved,
// and a design called anyway changes nothing.
TEST_F(Knotenbemessung, HundertGegenHunderteinsLastfaelle) {
    Baue(100, 2);
    model.Kollektive[1].Formel = "1*(100)";
    for (int k = 0; k < 4; ++k) Setze(k, 99, rk::kMxx, 30.0);
    EXPECT_TRUE(PruefeLastfallGrenze(model, meldungen));
    const auto hundert = BemessungLinear(model, model.m_lkData, model, model, material);
    EXPECT_EQ(hundert.Status, BemessungStatus::Fertig);
    EXPECT_TRUE(hundert.Meldungen.empty());
    EXPECT_GT(Wert(0, 99, rk::kAsBottomU), 0.0);
    EXPECT_GT(Wert(0, 101, rk::kAsBottomU), 0.0);
    EXPECT_TRUE(Meldungen().empty());

    CKelfData gross;
    Gitter g101 = g;
    g101.lastfaelle = 101;
    BauePlatte(gross, g101);
    for (int k = 0; k < 4; ++k) gross.Ergebnis.Set(k, 100, rk::kMxx, 30.0);
    gross.Grundbewehrung.resize(5);
    EXPECT_FALSE(PruefeLastfallGrenze(gross, meldungen));
    ASSERT_EQ(Meldungen().size(), 1u);
    EXPECT_EQ(Meldungen()[0].text,
              "Es dürfen max. 100 Lastfälle definiert werden! Bitte Anzahl der Lastfälle reduzieren.");
    const auto z = BemessungLinear(gross, gross.m_lkData, gross, gross, material);
    EXPECT_EQ(z.Status, BemessungStatus::ZuVieleLastfaelle);
    ASSERT_EQ(z.Meldungen.size(), 1u);
    EXPECT_EQ(z.Meldungen[0].text, Meldungen()[0].text);
    EXPECT_DOUBLE_EQ(gross.Ergebnis.Get(0, 100, rk::kAsBottomU), 0.0);
    EXPECT_DOUBLE_EQ(gross.Ergebnis.Get(gross.maxNode + 1, 100, rk::kMxx), 0.0);  // no extremes
    EXPECT_EQ(gross.Grundbewehrung.size(), 5u);
    EXPECT_EQ(ZusammenfassungsZeilen(z).at(0), "Keine Bemessung: mehr als 100 Lastfälle");
}

// A code value without a design code designs nothing and says so.
TEST_F(Knotenbemessung, NormOhneBemessung) {
    Baue(1, 1);
    model.Norm = 5;
    for (int k = 0; k < 4; ++k) Setze(k, 0, rk::kMxx, 30.0);
    const auto z = BemessungLinear(model, model.m_lkData, model, model, material);
    EXPECT_EQ(z.Status, BemessungStatus::UnbekannteNorm);
    EXPECT_DOUBLE_EQ(Wert(0, 0, rk::kAsBottomU), 0.0);
    EXPECT_EQ(z.Meldungen.size(), 1u);
}

// A node the design library cannot design (a slab of 7 cm) is flagged: marked reinforcement instead
// of 0.0, counted in the summary, named in a message.
TEST_F(Knotenbemessung, NichtBemessbarerKnotenWirdGemeldet) {
    g.dickeCm = 7.0;
    g.deckungCm = 2.0;
    Baue(1, 1);
    for (int k = 0; k < 4; ++k) Setze(k, 0, rk::kMxx, 5.0);
    const auto z = BemessungLinear(model, model.m_lkData, model, model, material);
    EXPECT_EQ(z.Status, BemessungStatus::MitFehlern);
    EXPECT_EQ(z.FehlerKnoten, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_DOUBLE_EQ(Wert(2, 0, rk::kAsBottomU), kKennungBewehrung);
    ASSERT_EQ(z.Meldungen.size(), 1u);
    EXPECT_NE(z.Meldungen[0].text.find("4 Knoten"), std::string::npos);
    EXPECT_EQ(ZusammenfassungsZeilen(z).at(0), "Nicht bemessene Knoten: 4 (0, 1, 2, 3)");
}

// Shear: the force pair is scaled to the design shear force; a node whose resultant is 0.0 (while
// a combination carries a design shear force) gets no NaN.
TEST_F(Knotenbemessung, QuerkraftSkalierungOhneNaN) {
    Baue(1, 1);
    for (int k = 0; k < 4; ++k) {
        Setze(k, 0, rk::kMxx, 30.0);
        Setze(k, 0, rk::kVx, 30.0);
        Setze(k, 0, rk::kVres, 30.0);
        Setze(k, 0, rk::kVed, 30.0);
    }
    Setze(1, 0, rk::kVx, 0.0);
    Setze(1, 0, rk::kVres, 0.0);
    Setze(1, 0, rk::kVed, 0.0);
    Setze(2, 0, rk::kVres, 0.0);  // vx without a resultant: scaled by |(vx, vy)| instead
    const auto z = BemessungLinear(model, model.m_lkData, model, model, material);
    EXPECT_EQ(z.Status, BemessungStatus::Fertig);
    for (int k = 0; k < 4; ++k)
        for (int c = rk::kAsBottomU; c < rk::kSlabComponents; ++c)
            EXPECT_TRUE(std::isfinite(Wert(k, 0, c))) << k << " " << c;
    EXPECT_DOUBLE_EQ(Wert(1, 0, rk::kAsStirrupsU), 0.0);
    EXPECT_DOUBLE_EQ(Wert(2, 0, rk::kVRdct), Wert(0, 0, rk::kVRdct));
    EXPECT_GT(Wert(0, 0, rk::kVRdct), 0.0);
}

// Cases of a node with forces equal to the bit share one design; forces that differ in one
// component alone are designed each. Load cases 1 and 2 differ per node in one force only (node 0
// mxx, 1 myy, 2 mxy, 3 vy); K1 = LF1 + LF2 gives the same sum as the load-case extremum case and
// K2 = 1 × LF2 the forces of load case 2. Every designed case must carry what its forces give when
// they are designed alone, as the only load case of a slab (reference run per case); load case 1
// gives the hand value of the strip for the normal-moment design mxx + |mxy| = 45 kNm/m in u.
TEST_F(Knotenbemessung, GleicheKraefteEinesKnotensTeilenIhreBemessung) {
    struct Kraefte {
        double mxx, myy, mxy, vx, vy;
    };
    const Kraefte lf1{40.0, 20.0, 5.0, 60.0, 10.0};
    const std::array<Kraefte, 4> lf2{
        Kraefte{-35.0, 20.0, 5.0, 60.0, 10.0}, Kraefte{40.0, -25.0, 5.0, 60.0, 10.0},
        Kraefte{40.0, 20.0, 18.0, 60.0, 10.0}, Kraefte{40.0, 20.0, 5.0, 60.0, 250.0}};
    auto setze = [](CKelfData& m, int knoten, int slot, const Kraefte& k) {
        m.Ergebnis.Set(knoten, slot, rk::kMxx, k.mxx);
        m.Ergebnis.Set(knoten, slot, rk::kMyy, k.myy);
        m.Ergebnis.Set(knoten, slot, rk::kMxy, k.mxy);
        m.Ergebnis.Set(knoten, slot, rk::kVx, k.vx);
        m.Ergebnis.Set(knoten, slot, rk::kVy, k.vy);
        m.Ergebnis.Set(knoten, slot, rk::kVres, std::hypot(k.vx, k.vy));
        m.Ergebnis.Set(knoten, slot, rk::kVed, std::hypot(k.vx, k.vy));
    };
    Baue(2, 3);
    model.Kollektive[1].Formel = "1*(1)+1*(2)";
    model.Kollektive[2].Formel = "1*(2)";
    for (int k = 0; k < 4; ++k) {
        setze(model, k, 0, lf1);
        setze(model, k, 1, lf2[static_cast<std::size_t>(k)]);
    }
    ASSERT_EQ(BemessungLinear(model, model.m_lkData, model, model, material).Status, BemessungStatus::Fertig);
    const double soll = AsHand(40.0 + 5.0, 0.17, 20.0, 500.0 / 1.15);
    EXPECT_NEAR(Wert(0, 0, rk::kAsBottomU), soll, 0.01 * soll);

    // Slots: LF1, LF2, the load-case extremum case, K1, K2.
    for (int slot = 0; slot < 5; ++slot) {
        CKelfData allein;
        Gitter eins = g;
        eins.lastfaelle = 1;
        eins.kollektive = 0;
        BauePlatte(allein, eins);
        for (int k = 0; k < 4; ++k)
            for (const int c : {rk::kMxx, rk::kMyy, rk::kMxy, rk::kVx, rk::kVy, rk::kVres, rk::kVed})
                allein.Ergebnis.Set(k, 0, c, Wert(k, slot, c));
        ASSERT_EQ(BemessungLinear(allein, allein.m_lkData, allein, allein, material).Status,
                  BemessungStatus::Fertig);
        for (int k = 0; k < 4; ++k)
            for (const int c :
                 {rk::kAsBottomU, rk::kAsBottomV, rk::kAsTopU, rk::kAsTopV, rk::kAsShearBarsU,
                  rk::kAsShearBarsV, rk::kAsStirrupsU, rk::kAsStirrupsV, rk::kVRdctMin, rk::kVRdct})
                EXPECT_EQ(Wert(k, slot, c), allein.Ergebnis.Get(k, 0, c))
                    << "slot " << slot << " node " << k << " component " << c;
    }
    // The one force that differs changes the design: the reuse keys on every force.
    EXPECT_NE(Wert(0, 0, rk::kAsBottomU), Wert(0, 1, rk::kAsBottomU));
    EXPECT_NE(Wert(1, 0, rk::kAsTopV), Wert(1, 1, rk::kAsTopV));
    EXPECT_NE(Wert(2, 0, rk::kAsBottomV), Wert(2, 1, rk::kAsBottomV));
    EXPECT_NE(Wert(3, 0, rk::kAsStirrupsV), Wert(3, 1, rk::kAsStirrupsV));
}

// A source that counts every question it answers.
class ZaehlendeQuelle : public design::MaterialQuelle {
public:
    explicit ZaehlendeQuelle(const design::MaterialQuelle& q) : q_(q) {}
    std::vector<std::string> BetonNamen(std::string_view n) const override {
        return ++fragen, q_.BetonNamen(n);
    }
    std::vector<std::string> StahlNamen(std::string_view n) const override {
        return ++fragen, q_.StahlNamen(n);
    }
    std::optional<design::BetonKennwerte> Beton(std::string_view n, std::string_view m) const override {
        return ++fragen, q_.Beton(n, m);
    }
    std::optional<design::StahlKennwerte> Stahl(std::string_view n, std::string_view m) const override {
        return ++fragen, q_.Stahl(n, m);
    }
    std::vector<design::StabKennwerte> Stabliste() const override { return ++fragen, q_.Stabliste(); }
    mutable int fragen = 0;

private:
    const design::MaterialQuelle& q_;
};

// A slab of 31 × 31 nodes with forces that vary from node to node (bending both ways, twisting,
// shear up to overload, one node without a plate), two load cases and three combinations: the
// design on several threads writes the same result array, bit for bit, and the same summary as on
// one thread, and it asks the material source a fixed number of questions, not some per node.
TEST_F(Knotenbemessung, ParallelGleichSeriellUndMaterialEinmalGelesen) {
    g.a = g.b = 6.0;
    g.nx = g.ny = 30;
    g.lastfaelle = 2;
    g.kollektive = 4;
    auto baue = [&](CKelfData& m) {
        BauePlatte(m, g);
        m.Kollektive[1].Formel = "1,35*(1)+1,5*(2)";
        m.Kollektive[2].Formel = "1*(1)+1*(2)";
        m.Kollektive[3].Formel = "1,35*(1)";
        for (int k = 0; k < m.maxNode; ++k)
            for (int l = 0; l < 2; ++l) {
                const double t = 0.37 * k + 1.3 * l;
                m.Ergebnis.Set(k, l, rk::kMxx, 60.0 * std::sin(t));
                m.Ergebnis.Set(k, l, rk::kMyy, 45.0 * std::cos(1.7 * t));
                m.Ergebnis.Set(k, l, rk::kMxy, 20.0 * std::sin(2.3 * t));
                const double vx = 150.0 * std::sin(0.11 * k), vy = 90.0 * std::cos(0.07 * k);
                m.Ergebnis.Set(k, l, rk::kVx, vx);
                m.Ergebnis.Set(k, l, rk::kVy, vy);
                m.Ergebnis.Set(k, l, rk::kVres, std::hypot(vx, vy));
                m.Ergebnis.Set(k, l, rk::kVed, (k % 7 == 0 ? 8.0 : 1.0) * std::hypot(vx, vy));
            }
        m.FEElemente[0].RegionsNummer = 99;  // node 0 has no plate: marked, never designed
    };
    baue(model);
    CKelfData parallel;
    baue(parallel);

    ZaehlendeQuelle zaehler(material);
    const auto seriell = BemessungLinear(model, model.m_lkData, model, model, zaehler, nullptr, 1);
    EXPECT_LE(zaehler.fragen, 10);
    const auto mehrere =
        BemessungLinear(parallel, parallel.m_lkData, parallel, parallel, material, nullptr, 4);

    EXPECT_EQ(seriell.Status, BemessungStatus::MitFehlern);
    // Node 0 has no plate: neither its bending nor its shear is designed. The nodes whose vEd was
    // raised eightfold (every seventh) pass vRd,max: their shear is not designed, their bending is.
    EXPECT_EQ(seriell.BiegungFehlerKnoten, (std::vector<int>{0}));
    ASSERT_GT(seriell.SchubFehlerKnoten.size(), 1u);
    EXPECT_EQ(seriell.SchubFehlerKnoten.front(), 0);
    for (const int k : seriell.SchubFehlerKnoten) EXPECT_EQ(k % 7, 0) << k;
    EXPECT_EQ(seriell.FehlerKnoten, seriell.SchubFehlerKnoten);
    EXPECT_TRUE(seriell.SchubUeberlastung);
    EXPECT_EQ(mehrere.BiegungFehlerKnoten, seriell.BiegungFehlerKnoten);
    EXPECT_EQ(mehrere.SchubFehlerKnoten, seriell.SchubFehlerKnoten);
    EXPECT_EQ(mehrere.FehlerKnoten, seriell.FehlerKnoten);
    EXPECT_EQ(mehrere.AsMax, seriell.AsMax);
    EXPECT_EQ(mehrere.AsMaxKnoten, seriell.AsMaxKnoten);
    EXPECT_EQ(mehrere.SchubUeberlastung, seriell.SchubUeberlastung);
    const auto a = model.Ergebnis.ToBytes(), b = parallel.Ergebnis.ToBytes();
    ASSERT_EQ(a.size(), b.size());
    EXPECT_TRUE(a == b);
    EXPECT_GT(Wert(40, 2, rk::kAsBottomU) + Wert(40, 2, rk::kAsTopU), 0.0);
}

// The iterative path on several threads equals the serial run bit for bit: solved combinations, an
// invalid load case and combination left out, soil-pressure extremes of the bedding and their
// extremes over all nodes.
TEST_F(Knotenbemessung, IterativParallelGleichSeriell) {
    g.a = g.b = 6.0;
    g.nx = g.ny = 30;
    g.lastfaelle = 3;
    g.kollektive = 5;
    auto baue = [&](CKelfData& m) {
        BauePlatte(m, g);
        m.Drillweich = 1;
        m.Bettung.BettungsID = 2;
        m.Kollektive[1].Formel = "1,35*(1)+1,5*(2)";
        m.Kollektive[2].Formel = "1*(1)+1*(3)";
        m.Kollektive[3].Formel = "1,35*(1)";
        m.Kollektive[4].Formel = "1,5*(3)";
        m.Kollektive[1].Typ = 7;
        m.Kollektive[2].Typ = 8;
        m.Kollektive[3].Typ = 0;
        m.Kollektive[4].Typ = 1;
        ASSERT_TRUE(m.BettungsErgebnis.Feld.Alloc(m.maxNode, 3, 5, rk::kBeddingComponents));
        for (int k = 0; k < m.maxNode; ++k)
            for (const int slot : {0, 1, 2, 4, 5, 6, 7}) {
                const double t = 0.29 * k + 0.9 * slot;
                m.Ergebnis.Set(k, slot, rk::kMxx, 55.0 * std::sin(t));
                m.Ergebnis.Set(k, slot, rk::kMyy, 40.0 * std::cos(1.3 * t));
                m.Ergebnis.Set(k, slot, rk::kMxy, 15.0 * std::sin(2.1 * t));
                const double vx = 120.0 * std::sin(0.13 * k + slot), vy = 70.0 * std::cos(0.05 * k);
                m.Ergebnis.Set(k, slot, rk::kVx, vx);
                m.Ergebnis.Set(k, slot, rk::kVy, vy);
                m.Ergebnis.Set(k, slot, rk::kVres, std::hypot(vx, vy));
                m.Ergebnis.Set(k, slot, rk::kVed, std::hypot(vx, vy));
                m.BettungsErgebnis.Feld.Set(k, slot, rk::kSoilPressure, 30.0 + 20.0 * std::sin(0.7 * t));
            }
    };
    baue(model);
    CKelfData parallel;
    baue(parallel);
    // Load case 2 and combination 4 could not be solved.
    const auto ungueltig = [](int slot) { return slot == 1 || slot == 7; };
    const auto seriell = BemessungIterativ(model, model, model, material, nullptr, ungueltig, 1);
    const auto mehrere = BemessungIterativ(parallel, parallel, parallel, material, nullptr, ungueltig, 4);

    EXPECT_EQ(seriell.Status, BemessungStatus::Fertig);
    EXPECT_TRUE(seriell.AusKombinationen);
    EXPECT_EQ(mehrere.AsMax, seriell.AsMax);
    EXPECT_EQ(mehrere.AsMaxKnoten, seriell.AsMaxKnoten);
    EXPECT_TRUE(model.Ergebnis.ToBytes() == parallel.Ergebnis.ToBytes());
    EXPECT_TRUE(model.BettungsErgebnis.Feld.ToBytes() == parallel.BettungsErgebnis.Feld.ToBytes());
    EXPECT_EQ(model.PurnAZmaxLK, parallel.PurnAZmaxLK);
    EXPECT_GT(Wert(model.maxNode + 1, 8, rk::kAsBottomU), 0.0);  // extremes over all nodes written
}

// A force that is no number (a NaN moment, an infinite shear resultant) marks its node as not
// designed, with the marked reinforcement, never 0.0; the other nodes are designed.
TEST_F(Knotenbemessung, NichtEndlicheSchnittgroesseMarkiertDenKnoten) {
    Baue(1, 1);
    for (int k = 0; k < 4; ++k) Setze(k, 0, rk::kMxx, 30.0);
    Setze(1, 0, rk::kMxx, std::nan(""));
    Setze(2, 0, rk::kVres, std::numeric_limits<double>::infinity());
    const auto z = BemessungLinear(model, model.m_lkData, model, model, material);
    EXPECT_EQ(z.Status, BemessungStatus::MitFehlern);
    EXPECT_EQ(z.FehlerKnoten, (std::vector<int>{1, 2}));
    for (const int k : {1, 2}) {
        EXPECT_DOUBLE_EQ(Wert(k, 0, rk::kAsBottomU), kKennungBewehrung) << k;
        EXPECT_DOUBLE_EQ(Wert(k, 0, rk::kAsStirrupsU), kKennungBewehrung) << k;
    }
    EXPECT_GT(Wert(0, 0, rk::kAsBottomU), 0.0);
    EXPECT_LT(Wert(0, 0, rk::kAsBottomU), kKennungBewehrung);
    EXPECT_EQ(ZusammenfassungsZeilen(z).at(0), "Nicht bemessene Knoten: 2 (1, 2)");
}

}  // namespace
}  // namespace fem::postproc::test
