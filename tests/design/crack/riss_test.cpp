// Crack checks per code: tables, factors, the checks and the minimum reinforcement.
#include "design/crack/riss.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "design/section/querschnitt_formen.h"
#include "design/section/stb3d.h"

namespace design {
namespace {

TEST(InterpoliereLinear, AufsteigendUndAbsteigend) {
    const double x[3] = {1.0, 2.0, 4.0}, y[3] = {10.0, 20.0, 40.0};
    EXPECT_DOUBLE_EQ(InterpoliereLinear(y, x, 3, 3.0), 30.0);
    EXPECT_DOUBLE_EQ(InterpoliereLinear(y, x, 3, 0.0), 10.0);
    EXPECT_DOUBLE_EQ(InterpoliereLinear(y, x, 3, 9.0), 40.0);
    const double xd[3] = {4.0, 2.0, 1.0}, yd[3] = {40.0, 20.0, 10.0};
    EXPECT_DOUBLE_EQ(InterpoliereLinear(yd, xd, 3, 3.0), 30.0);
    EXPECT_DOUBLE_EQ(InterpoliereLinear(yd, xd, 3, 5.0), 40.0);
    EXPECT_DOUBLE_EQ(InterpoliereLinear(yd, xd, 3, 0.5), 10.0);
}

// EN 1992-1-1, Table 7.2N, row sigma_s = 160 N/mm²: 25 / 32 / 40 mm for wk = 0.2 / 0.3 / 0.4 mm.
TEST(Grenzdurchmesser, Tabelle72NErsteZeile) {
    for (int norm : {2, 12, 13}) {
        EXPECT_DOUBLE_EQ(Grenzdurchmesser(norm, 0)[0], 25.0);
        EXPECT_DOUBLE_EQ(Grenzdurchmesser(norm, 1)[0], 32.0);
        EXPECT_DOUBLE_EQ(Grenzdurchmesser(norm, 2)[0], 40.0);
        EXPECT_DOUBLE_EQ(Grenzdurchmesser(norm, 1)[1], 25.0);  // 200 N/mm², wk 0.3
    }
    EXPECT_EQ(Grenzdurchmesser(2, 3), nullptr);
    EXPECT_EQ(Grenzdurchmesser(3, 1), nullptr);
}

TEST(Rissfaktoren, KcUndK) {
    // kc = 0.4 (1 + sigma_c / (c fct)): pure bending 0.4; strong compression -> 0.4; strong tension -> 1.0.
    EXPECT_DOUBLE_EQ(FaktorKc(0.0, 0.25, 2.9), 0.4);
    EXPECT_DOUBLE_EQ(FaktorKc(-10.0, 0.25, 2.9), 0.4);
    EXPECT_DOUBLE_EQ(FaktorKc(5.0, 0.25, 2.9), 1.0);
    // h = 1.2 m under compression: c = 1.5 h / h* = 1.8; sigma_c = -1: 0.4 (1 - 1 / (1.8 * 2.9)).
    EXPECT_NEAR(FaktorKc(-1.0, 1.2, 2.9), 0.4 * (1.0 - 1.0 / (1.8 * 2.9)), 1e-12);
    struct Fall {
        double h, kEc2, kDin;
    } faelle[] = {{0.3, 1.0, 0.8}, {0.8, 0.65, 0.5}, {0.55, 0.825, 0.65}};
    for (const auto& f : faelle) {
        EXPECT_NEAR(FaktorKEc2(f.h), f.kEc2, 1e-12) << f.h;
        EXPECT_NEAR(FaktorKDin(f.h), f.kDin, 1e-12) << f.h;
    }
}

// EN 1992-1-1, Eq. (7.1): As,min = kc k fct,eff Act / sigma_s, 25 cm slab in bending:
//   kc = 0.4, k = 1.0, fct,eff = 2.9, Act = 0.5 * 0.25 * 1.0 = 0.125 m², wk = 0.3 (class 1)
//   phi10: ds* = 10 * 2.9 / 2.9 = 10 mm -> sigma_s = 320 N/mm² (Table 7.2N):
//          0.4 * 1.0 * 2.9 * 0.125 / 320 * 1e4 = 4.53 cm²/m
//   phi25: ds* = 25 mm -> sigma_s = 200 N/mm²: 0.145 / 200 * 1e4 = 7.25 cm²/m
TEST(RissMinbewehrung, Ec2PlatteBiegung) {
    std::array<double, 9> t{};
    ASSERT_EQ(RissMinbewehrungEC2(2, 0.0, 2.9, 0.25, t, 2), 0);
    EXPECT_NEAR(t[2], 4.53, 0.005);
    EXPECT_NEAR(t[7], 7.25, 0.005);
    // phi28: between 32 mm (160 N/mm²) and 25 mm (200 N/mm²): sigma_s = 160 + 40 * 4 / 7 = 182.86 N/mm².
    EXPECT_NEAR(t[8], 0.145 / (160.0 + 40.0 * (32.0 - 28.0) / 7.0) * 1e4, 1e-9);
    // Class 2 (wk 0.4): phi28 between 32 mm (200) and 20 mm (240): sigma_s = 200 + 40 * 4 / 12 = 213.33.
    ASSERT_EQ(RissMinbewehrungEC2(2, 0.0, 2.9, 0.25, t, 3), 0);
    EXPECT_NEAR(t[8], 0.145 / (200.0 + 40.0 * 4.0 / 12.0) * 1e4, 1e-9);
    // A diameter below the last limit diameter of class 0 (0 at 450) is designed with 450 N/mm²...
    // and one above the first (phi28 > 25 mm in class 0) with 160 N/mm².
    ASSERT_EQ(RissMinbewehrungEC2(2, 0.0, 2.9, 0.25, t, 1), 0);
    EXPECT_NEAR(t[8], 0.145 / 160.0 * 1e4, 1e-9);
    // DIN 1045-1 (k = 0.8, ds* = ds * 3.0 / fct): a slab under strong compression keeps kc = 0.4.
    ASSERT_EQ(RissMinbewehrung(1, -5000.0, 2.9, 0.25, t, 2), 0);
    EXPECT_GT(t[2], 0.0);
    EXPECT_EQ(RissMinbewehrung(3, 0.0, 2.9, 0.25, t, 2), -3);
    EXPECT_EQ(RissMinbewehrung(2, 0.0, 2.9, 0.25, t, 4), -3);
}

// A slab check in EC2 style with a spacing and a diameter that both violate the tables.
RissEingabe Eingabe(int norm, int iwk, double sigma, double sCm, double dsCm) {
    RissEingabe e;
    e.norm = norm;
    e.iwk = iwk;
    e.A = 0.25;
    e.h = 0.25;
    e.sigmaS = sigma;
    e.sU = sCm;
    e.dsU = dsCm;
    e.d1U = 3.0;
    e.rand = 0;
    e.fct = 2.9;
    e.fsd = 435.0;
    return e;
}

// Codes 2, 11 and 1: a check fails only when both the spacing and the diameter fail; the spacing
// compared is the actual one (a 350 mm spacing is not capped at the first table value 300 mm).
TEST(RissFb102, TatsaechlicherAbstandWirdVerglichen) {
    RissErgebnis erg;
    for (int norm : {2, 11, 1}) {
        // class 2, sigma_s = 200: table spacing 300 mm; diameter 40 mm far above the limit.
        RissEingabe e = Eingabe(norm, 2, 200.0, 35.0, 4.0);
        e.methode = 0;  // DIN 1045-1 method 0 compares the plain table spacing
        EXPECT_EQ(RissFb102(e, 0, 0, 0.03, erg), RISS_NICHT_ERFUELLT) << norm;
        e.sU = 30.0;
        EXPECT_EQ(RissFb102(e, 0, 0, 0.03, erg), RISS_OK) << norm;
        EXPECT_DOUBLE_EQ(erg[0], 200.0);
        EXPECT_NEAR(erg[3], 0.1, 1e-12);
    }
    // DIN 1045-1 method 1 scales the table spacing by F = max(kc k hcr / (4 d1), 1) fct / 3.0 = 2.9 / 3:
    // 300 * 0.9667 = 290 mm < 300 mm, and the diameter fails as well.
    EXPECT_EQ(RissFb102(Eingabe(1, 2, 200.0, 30.0, 4.0), 0, 0, 0.03, erg), RISS_NICHT_ERFUELLT);
    EXPECT_EQ(RissFb102(Eingabe(1, 2, 200.0, 29.0, 4.0), 0, 0, 0.03, erg), RISS_OK);
    EXPECT_NEAR(erg[1], 300.0 * 2.9 / 3.0, 1e-9);
}

// British and French annex: one violated criterion fails.
TEST(RissFb102, BritischerAnhangEinKriterium) {
    RissErgebnis erg;
    EXPECT_EQ(RissFb102(Eingabe(13, 2, 200.0, 35.0, 0.6), 0, 0, 0.03, erg), RISS_NICHT_ERFUELLT);
    EXPECT_EQ(RissFb102(Eingabe(12, 2, 200.0, 20.0, 0.6), 0, 0, 0.03, erg), RISS_OK);
    // EN 1992-1-1, Eq. (7.6N): ds = ds* kc hcr / (2 (h - d)) fct / 2.9,
    //   ds*(200, wk 0.4) = 32, kc = 0.4, hcr = 0.03 * 0.25 / 0.25 = 0.03, h - d = 0.03: 32 * 0.4 * 0.5 = 6.4
    //   mm.
    EXPECT_NEAR(erg[6], 6.4, 1e-9);
    EXPECT_DOUBLE_EQ(erg[1], 300.0);
}

// With no tension zone (act = 0) the annexes' limit diameter ds* kc hcr / (2 (h - d)) would be
// zero and fail every bar; a fully compressed face cannot crack, whatever the code.
TEST(RissFb102, OhneZugzoneKeinRiss) {
    RissErgebnis erg;
    for (int norm : {1, 2, 11, 12, 13})
        EXPECT_EQ(RissFb102(Eingabe(norm, 2, 200.0, 20.0, 0.6), 0, 0, 0.0, erg), RISS_OK) << norm;
}

TEST(RissFb102, ZulaessigeStahlspannungDerKlasse) {
    RissErgebnis erg;
    EXPECT_EQ(RissFb102(Eingabe(2, 0, 280.0, 5.0, 0.6), 0, 0, 0.1, erg), RISS_OK);
    EXPECT_EQ(RissFb102(Eingabe(2, 0, 281.0, 5.0, 0.6), 0, 0, 0.1, erg), RISS_NICHT_ERFUELLT);
    EXPECT_EQ(RissFb102(Eingabe(2, 1, 360.0, 5.0, 0.6), 0, 0, 0.1, erg), RISS_OK);
    EXPECT_EQ(RissFb102(Eingabe(2, 1, 361.0, 5.0, 0.6), 0, 0, 0.1, erg), RISS_NICHT_ERFUELLT);
    EXPECT_EQ(RissFb102(Eingabe(2, 3, 200.0, 5.0, 0.6), 0, 0, 0.1, erg), RISS_KEINE_TABELLE);
}

TEST(RissFb102, BeideRaenderBottomFailsAfterTop) {
    RissEingabe e = Eingabe(13, 2, 200.0, 20.0, 0.6);
    e.rand = 2;
    e.sO = 20.0;
    e.dsO = 0.6;
    e.d1O = 3.0;
    e.sigmaS2 = 400.0;  // above the admitted 360 N/mm² of class 2
    RissErgebnis erg;
    EXPECT_EQ(RissFb102(e, 0, 0, 0.03, erg), RISS_NICHT_ERFUELLT);
    EXPECT_DOUBLE_EQ(erg[0], 200.0);  // the top-edge values stay
    EXPECT_NEAR(erg[3], 2.1, 1e-12);
}

// SIA 262, Fig. 31: class 1 admits 300 mm below 255 N/mm², 130 mm at 435 N/mm²; above 435 every class fails.
TEST(RissFb102, Sia262Abstaende) {
    RissErgebnis erg;
    struct Fall {
        int iwk;
        double sigma, sCm;
        int status;
        double zul;
    } faelle[] = {{1, 254.0, 30.0, RISS_OK, 300.0},         {1, 255.0, 30.0, RISS_OK, 300.0},
                  {1, 435.0, 13.0, RISS_OK, 130.0},         {1, 435.0, 14.0, RISS_NICHT_ERFUELLT, 130.0},
                  {2, 195.0, 20.0, RISS_OK, 200.0},         {0, 300.0, 31.0, RISS_NICHT_ERFUELLT, 300.0},
                  {2, 436.0, 5.0, RISS_NICHT_ERFUELLT, 0.0}};
    for (const auto& f : faelle) {
        RissEingabe e = Eingabe(3, f.iwk, f.sigma, f.sCm, 1.0);
        EXPECT_EQ(RissFb102(e, 0, 0, 0.1, erg), f.status) << f.iwk << " " << f.sigma;
        EXPECT_DOUBLE_EQ(erg[1], f.zul);
    }
}

// DIN 1045 (1988), 17.6: no tension -> 1; sigma_s below 160 N/mm² -> -2; B 25 counts as B 35:
//   beta_bZ = 0.25 * 35^(2/3) = 2.675 N/mm²; mu = beta_bZ k0 100 / sigma_s = 2.675 * 0.4 * 100 / 200 = 0.535
//   %.
TEST(RissFb102, Din1045) {
    RissEingabe e = Eingabe(0, 1, 200.0, 10.0, 1.0);
    e.fsd = 420.0;
    e.betongrad = 1;
    RissErgebnis erg;
    EXPECT_EQ(RissFb102(e, -1.0, -2.0, 0.1, erg), RISS_NICHTS_ZU_PRUEFEN);
    EXPECT_EQ(RissFb102(e, 1.0, -2.0, 0.1, erg), RISS_OK);
    EXPECT_NEAR(erg[7], 0.25 * std::pow(35.0, 2.0 / 3.0), 1e-12);
    EXPECT_NEAR(erg[2], erg[7] * 0.4 * 100.0 / 200.0, 1e-12);
    EXPECT_DOUBLE_EQ(erg[1], 36.0);  // first interval 160 ... 200, class <= 1
    e.sigmaS = 150.0;
    EXPECT_EQ(RissFb102(e, 1.0, -2.0, 0.1, erg), RISS_SPANNUNG_AUSSERHALB);
    e.sigmaS = 340.0;  // above 0.8 beta_s = 336
    EXPECT_EQ(RissFb102(e, 1.0, -2.0, 0.1, erg), RISS_NICHT_ERFUELLT);
}

// Rectangle 100 x 25 cm in pure bending: the first cracking state has fct at the edge and 0 at the
// centroid, so Act = 0.5 * 0.25 * 1.0 = 0.125 m² per edge, and the minimum reinforcement of a
// phi10 equals the slab value 4.53 cm² (kc = 0.4, k = 1.0, sigma_s = 320 N/mm²).
TEST(RechneRissesicherung, RechteckUnterBiegung) {
    CSTB3D q;
    q.SetzeMaterial(1, QuerschnittsMaterial{20000.0, -2.0, -3.5, 0.0, 0.0, 2.0, 33000.0});
    q.SetzeMaterial(2, QuerschnittsMaterial{434783.0, -2.174, 25.0, 0.0, 2.174, 1.0, 200000.0});
    ASSERT_EQ(q.PruefeMaterialien(), 0);
    const QuerschnittsPunkte r = QuerschnittRechteck(100.0, 25.0, 0.0);
    std::vector<double> as(r.y.size(), 0.0);
    as[0] = -1e9;
    ASSERT_EQ(q.SetzeTeilquerschnitt(1, r.umrissAnzahl, 1, -1, r.y, r.z, as, -1), 0);
    EXPECT_NEAR(RechneZugzone(q, 0, 0.0, 2.9), 0.125, 1e-12);
    EXPECT_NEAR(RechneZugzone(q, 1, 0.0, 2.9), 0.125, 1e-12);
    // Under a mean tension equal to fct the whole section is in tension: no zero line, and each
    // edge takes half of the section.
    EXPECT_NEAR(RechneZugzone(q, 0, 2.9, 2.9), 0.125, 1e-12);
    std::array<std::array<double, 9>, 2> zeilen{};
    ASSERT_EQ(RechneRissesicherung(q, 2, 1, 0.0, 2.9, zeilen), 0);
    EXPECT_NEAR(zeilen[0][2], 4.53, 0.005);
    EXPECT_NEAR(zeilen[1][7], 7.25, 0.005);
}

// The tension-zone outputs of the rectangle 100 x 25 cm (z = 0 at the bottom, -0.25 m at the top):
//  pure bending (sigma_c = 0): zero line through the centroid, z0 = -0.125 m, b0 = 1.0 m;
//    bottom edge: depth |z0| = 0.125, lesser = |min(z0, b0)| = 0.125;
//    top edge: depth h + z0 = 0.125, lesser = min(0.125, 1.0) = 0.125; Act = 0.125 m² each.
//  mean compression sigma_c = -2.9 = -fct: sigma = fct (1 - 2 z / ez) is 0 at z = ez / 2:
//    bottom: z0 = -0.0625, depth 0.0625, Act = 0.0625 m²; top: depth 0.0625.
//  mean tension sigma_c = fct: no zero line, b0 = 0, lesser 0: Act = 0.25 / 2 per edge.
TEST(RechneZugzone, BreiteTiefeUndHalbierung) {
    CSTB3D q;
    q.SetzeMaterial(1, QuerschnittsMaterial{20000.0, -2.0, -3.5, 0.0, 0.0, 2.0, 33000.0});
    q.SetzeMaterial(2, QuerschnittsMaterial{434783.0, -2.174, 25.0, 0.0, 2.174, 1.0, 200000.0});
    ASSERT_EQ(q.PruefeMaterialien(), 0);
    const QuerschnittsPunkte r = QuerschnittRechteck(100.0, 25.0, 0.0);
    std::vector<double> as(r.y.size(), 0.0);
    as[0] = -1e9;
    ASSERT_EQ(q.SetzeTeilquerschnitt(1, r.umrissAnzahl, 1, -1, r.y, r.z, as, -1), 0);
    struct Fall {
        int rand;
        double sigmaC, act, b0, tiefe, kleiner;
        bool ganz;
    } faelle[] = {
        {0, 0.0, 0.125, 1.0, 0.125, 0.125, false},     {1, 0.0, 0.125, 1.0, 0.125, 0.125, false},
        {0, -2.9, 0.0625, 1.0, 0.0625, 0.0625, false}, {1, -2.9, 0.0625, 1.0, 0.0625, 0.0625, false},
        {0, 2.9, 0.125, 0.0, 0.0, 0.0, true},          {1, 2.9, 0.125, 0.0, 0.25, 0.0, true}};
    for (const Fall& f : faelle) {
        const Zugzone z = RechneZugzoneWerte(q, f.rand, f.sigmaC, 2.9);
        EXPECT_NEAR(z.act, f.act, 1e-12) << f.rand << " " << f.sigmaC;
        EXPECT_NEAR(z.b0, f.b0, 1e-12) << f.rand << " " << f.sigmaC;
        EXPECT_NEAR(z.tiefe, f.tiefe, 1e-12) << f.rand << " " << f.sigmaC;
        EXPECT_NEAR(z.kleiner, f.kleiner, 1e-12) << f.rand << " " << f.sigmaC;
        EXPECT_EQ(z.ganzerQuerschnitt, f.ganz) << f.rand << " " << f.sigmaC;
    }
}

// Limit diameter of a 20 cm slab in bending after EN 1992-1-1, 7.3.3 (2), Eq. (7.6N):
//   ds = ds* (fct,eff / 2.9) kc hcr / (2 (h - d)), hcr the tension zone just before cracking = h / 2.
//   wk = 0.3 mm, sigma_s = 240 N/mm²: ds* = 16 mm (Table 7.2N); kc = 0.4; h - d = 0.03 m:
//   ds = 16 * 1.0 * 0.4 * 0.10 / 0.06 = 10.67 mm. (The cracked tension zone h - x = 0.16 m would
//   give 17.07 mm, 1.6 times as much.) A 12 mm bar at 250 mm fails both criteria; 10 mm passes.
// Axial tension, Eq. (7.7N): ds = ds* (fct,eff / 2.9) hcr / (8 (h - d)) with hcr = h:
//   16 * 0.20 / 0.24 = 13.33 mm. NA Germany, (7.7.1DE): ds* from Table 7.2DE (240: 18 mm),
//   max(kc k hcr / (4 (h - d)), 1) = max(0.4 * 1.0 * 0.10 / 0.12, 1) = 1: 18 mm.
TEST(RissFb102, GrenzdurchmesserAusUngerissenerZugzone) {
    auto eingabe = [](int norm, double ds) {
        RissEingabe e;
        e.norm = norm;
        e.iwk = 1;
        e.A = 0.20;
        e.h = 0.20;
        e.sigmaS = 240.0;
        e.sU = e.sO = 25.0;
        e.dsU = e.dsO = ds;
        e.d1U = e.d1O = 3.0;
        e.rand = 0;
        e.fct = 2.9;
        e.hcr = 0.10;
        return e;
    };
    RissErgebnis erg{};
    EXPECT_EQ(RissFb102(eingabe(2, 1.2), 0, 0, 0.16, erg), RISS_NICHT_ERFUELLT);
    ASSERT_EQ(RissFb102(eingabe(2, 1.0), 0, 0, 0.16, erg), RISS_OK);
    EXPECT_NEAR(erg[6], 16.0 * 0.4 * 0.10 / 0.06, 1e-9);
    RissEingabe zug = eingabe(13, 1.0);
    zug.hcr = 0.20;
    zug.zentrischerZug = true;
    zug.sU = 15.0;
    ASSERT_EQ(RissFb102(zug, 0, 0, 0.2, erg), RISS_OK);
    EXPECT_NEAR(erg[6], 16.0 * 0.20 / (8.0 * 0.03), 1e-9);
    ASSERT_EQ(RissFb102(eingabe(11, 1.0), 0, 0, 0.16, erg), RISS_OK);
    EXPECT_NEAR(erg[6], 18.0, 1e-9);
}

}  // namespace
}  // namespace design
