// The beam design run: its exchange text, the forces it designs for, the
// reinforcement rule, the envelope, the refusal of a beam without torsion wall
// or strut angle; and the whole road through `kelf calc`.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <span>

#include "chapters/balken/balken_ausgabe.h"
#include "chapters/balken/balken_bemessung.h"
#include "chapters/balken/balken_eingabe.h"
#include "common/materials/mate_handler.h"
#include "common/materials/mate_quelle.h"
#include "design/beam/balken_lauf.h"
#include "design/beam/querschnitt_satz.h"
#include "evaluation/robustheit.h"
#include "model/kelf_data.h"
#include "platform/os/folders.h"
#include "platform/qxdom/qxdom.h"
#include "platform/ui/message_service.h"
#include "tests/design/beam/rechteck_von_hand.h"
#include "tests/fem/calc/beispiel_modell.h"
#include "tests/tools/kelf/kelf_aufruf.h"

namespace {

namespace fs = std::filesystem;
using namespace kelf::balken;

CKelfBalkenErgebnis Balken20(double deckung) {
    CKelfBalkenErgebnis b;
    b.LinienNummer = 5;
    b.BetonID = 3;
    b.StahlID = 1;
    b.Breite = 0.20;
    b.Hoehe = 0.50;
    b.Co = deckung;
    b.Cu = deckung;
    b.Teff = 5.0;
    b.Theta = 45.0;
    return b;
}

std::string Erwartet(const std::string& reihe) {
    return " 2 1 3 0 0\n"
           " 3 0 1\n"
           " 20.000000 50.000000\n"
           " 0.000000\n"
           " 0\n"
           " 4 10.000000 1 0 0 0 1.000000 0.000000 1\n"
           " -5.000000 -5.000000\n"
           " -5.000000 -45.000000\n"
           " 5.000000 -45.000000\n"
           " 5.000000 -5.000000\n"
           " 4 0\n"
           " 0 0 0 0 0 0 0.000000 0.000000 0.000000 0.000000 0.000000\n"
           " 1 1 2 0 4 0 " +
           reihe +
           "\n"
           " 0 0 0 0 0 0 0.000000 0.000000 0.000000 0.000000 0.000000\n"
           " 1 1 1 0 4 0 " +
           reihe +
           "\n"
           " 0\n"
           " 0 0\n";
}

TEST(BalkenEingabe, ExchangeTextOfA20cmBeamInTheCLocaleEverywhere) {
    // Under a decimal-comma locale the text keeps its points.
    const char* alt = std::setlocale(LC_ALL, nullptr);
    const std::string vorher = alt != nullptr ? alt : "C";
    std::setlocale(LC_ALL, "de_DE.UTF-8");
    // Axis distances 8 cm: F = (20 − 16)/2 = 2, the row at 8; 10 cm: F = 0 < 1, so (20 − 7)/2 = 6.5.
    // The torsion wall (EC2): Teff 5 is below 2·8 = 16, which is above half the width, so
    // tef = 10 and the wall's centre line runs 5 cm inside the edges: (±5, −5), (±5, −45).
    const std::string acht = BalkenEingabeText(Balken20(8.0), 1);
    const std::string zehn = BalkenEingabeText(Balken20(10.0), 1);
    std::setlocale(LC_ALL, vorher.c_str());
    EXPECT_EQ(acht, Erwartet("2.000000 0.560000 8.000000 0.000000 100.000000"));
    EXPECT_EQ(zehn, Erwartet("6.500000 0.560000 10.000000 0.000000 100.000000"));

    // The design library reads it back: rectangle 20 × 50, one bar row per face.
    design::CQUERSCHNITT q;
    int n1 = 0, n2 = 0;
    ASSERT_EQ(q.Lese(acht, n1, n2), design::QLESE_OK);
    EXPECT_EQ(n1, 1);
    EXPECT_EQ(n2, 1);
    EXPECT_EQ(q.norm, 2);
    EXPECT_DOUBLE_EQ(q.werte[1], 50.0);
    EXPECT_DOUBLE_EQ(q.torsion.tef, 10.0);

    // The engineer's steel is the one designed: the section's (stirrups, torsion) and each bar row's.
    CKelfBalkenErgebnis anders = Balken20(8.0);
    anders.StahlID = 2;
    ASSERT_EQ(q.Lese(BalkenEingabeText(anders, 1), n1, n2), design::QLESE_OK);
    EXPECT_EQ(q.beton, 3);
    EXPECT_EQ(q.stahl, 2);
    EXPECT_EQ(q.torsion.stahl, 2);
    int reihen = 0;
    for (int i = 0; i < q.randAnzahl; ++i) {
        const design::Randbewehrung& r = q.rand[static_cast<std::size_t>(i)];
        if (r.lage == 0) continue;
        ++reihen;
        EXPECT_EQ(r.stahl, 2) << "row " << i;
    }
    EXPECT_EQ(reihen, 2);
}

// A 30 × 50 beam (EC2, C30/37, B500B) whose bars' axes lie 3.8 cm inside its faces, with a torsion
// wall Teff of 3 cm: every part of the design takes the axis distance as stored.
// - The rows lie at 3.8 cm, so d = 50 − 3.8 = 46.2 cm, and the strut resistance by hand
//   (EN 1992-1-1 (6.9), cot θ = 1): VRd,max = bw·0.9·d·ν·fcd/2 = 0.30·0.9·0.462·0.528·20000/2 =
//   658.63 kN with ν = 0.6·(1 − 30/250).
// - The wall is at least twice the axis distance (6.3.2 (1)): tef = 2·3.8 = 7.6 cm, not 2·(3.8 +
//   0.3); its centre line 3.8 cm inside the faces encloses Ak = 22.4·42.4 = 949.76 cm², and 40 kNm
//   need Asw/s = TEd/(2·Ak·fyd·cot θ) = 0.04/(2·0.094976·434.78)·1e4 = 4.843 cm²/m per wall (6.28).
// The design library's own record of the rectangle has the same wall and rows.
TEST(BalkenEingabe, RowsAndTorsionWallTakeTheAxisDistance) {
    CKelfBalkenErgebnis b;
    b.LinienNummer = 5;
    b.BetonID = 4;
    b.StahlID = 1;
    b.Breite = 0.30;
    b.Hoehe = 0.50;
    b.Co = 3.8;
    b.Cu = 3.8;
    b.Teff = 3.0;
    b.Theta = 45.0;
    const std::string text = BalkenEingabeText(b, 1);
    design::BalkenRechteck r;
    r.bemNorm = 2;
    r.beton = 4;
    r.stahl = 1;
    r.b = 30.0;
    r.h = 50.0;
    r.co = r.cu = 3.8;
    r.teff = 3.0;
    r.theta = 45.0;
    design::CQUERSCHNITT q, bibliothek;
    int n1 = 0, n2 = 0;
    ASSERT_EQ(q.Lese(text, n1, n2), design::QLESE_OK);
    ASSERT_EQ(bibliothek.Lese(design::BalkenEingabe(r).Text(), n1, n2), design::QLESE_OK);
    for (const design::CQUERSCHNITT* s : {&q, &bibliothek}) {
        EXPECT_DOUBLE_EQ(s->torsion.tef, 7.6);
        EXPECT_DOUBLE_EQ(s->torsion.z[0], -3.8);
        EXPECT_DOUBLE_EQ(s->torsion.z[1], -46.2);
        EXPECT_DOUBLE_EQ(s->torsion.y[2], 11.2);
        EXPECT_DOUBLE_EQ(s->rand[1].g, 3.8);
        EXPECT_DOUBLE_EQ(s->rand[3].g, 3.8);
    }

    CMateHandler handler(true);
    const CMateQuelle quelle(handler);
    design::CSPANNBETONBEMESSUNG objekt;
    objekt.SetzeMaterialQuelle(&quelle);
    design::BalkenpunktErgebnis erg;
    const double schub[6] = {0, 0, 10.0, 0.0, 20.0, 0};
    ASSERT_EQ(design::BemesseBalkenpunkt(objekt, text, std::span<const double, 6>(schub),
                                         design::NACHWEIS_SCHUB, erg),
              design::BALKEN_OK);
    EXPECT_NEAR(erg.schub[7], 0.30 * 0.9 * 0.462 * 0.528 * 20000.0 / 2.0, 0.01);
    const double torsion[6] = {0, 0, 10.0, 40.0, 20.0, 0};
    ASSERT_EQ(design::BemesseBalkenpunkt(objekt, text, std::span<const double, 6>(torsion),
                                         design::NACHWEIS_SCHUB, erg),
              design::BALKEN_OK);
    EXPECT_NEAR(erg.schub[17], 22.4 * 42.4 * 1e-4, 1e-9);
    EXPECT_NEAR(erg.schub[19], 0.04 / (2.0 * 0.094976 * (500.0 / 1.15)) * 1e4, 1e-3);
}

TEST(BalkenEingabe, NoTorsionWallOrStrutAngleIsRefusedByName) {
    CKelfBalkenErgebnis b = Balken20(3.0);
    EXPECT_FALSE(PruefeBalkenEingabe(b).has_value());
    b.Teff = 0.0;
    ASSERT_TRUE(PruefeBalkenEingabe(b).has_value());
    EXPECT_NE(PruefeBalkenEingabe(b)->find("Linie 5"), std::string::npos);
    b.Teff = 5.0;
    b.Theta = 0.0;
    EXPECT_TRUE(PruefeBalkenEingabe(b).has_value());
}

// Bars at an axis distance of 0 lie on the edge of the concrete and every design of the beam fails;
// axis distances that meet inside the 50 cm height leave no lever arm.
TEST(BalkenEingabe, CoversNotAbove0OrFillingTheHeightAreRefusedByName) {
    struct Fall {
        double co, cu;
        bool abgelehnt;
    };
    const Fall tabelle[] = {
        {3.0, 3.0, false},   {0.0, 3.0, true},   {3.0, 0.0, true},
        {-1.0, 3.0, true},   {25.0, 25.0, true}, {25.5, 24.5, true},  // 25 + 25 = 50 = h
        {24.7, 24.7, false},
    };
    for (const Fall& f : tabelle) {
        CKelfBalkenErgebnis b = Balken20(3.0);
        b.Co = f.co;
        b.Cu = f.cu;
        const auto m = PruefeBalkenEingabe(b);
        EXPECT_EQ(m.has_value(), f.abgelehnt) << f.co << " " << f.cu;
        if (m) {
            EXPECT_NE(m->find("Linie 5"), std::string::npos);
        }
    }
}

TEST(BalkenBemessung, FaceReinforcementRule) {
    struct Fall {
        double f, a, anderes, erwartet;
    };
    const Fall tabelle[] = {
        {0.00001, 5.0, 0.0, 0.0},     // no bottom requirement: 0
        {0.0, 5.0, 2.0, 0.0},         //
        {3.0, 1.68, 1.0, 1.68},       // area equals f·u: the area
        {3.0, 2.5, 1.0, 3.0 * 0.56},  // area differs, factors differ: f·u
        {3.0, 2.5, 3.0, 2.5},         // area differs, factors equal: the area
        {0.5, 2.0, 1.0, 0.5 * 0.56},  // below 1: f·u when the factors differ
        {0.5, 2.0, 0.5, 0.5 * 2.0},   // … else f·A
        {0.5, 0.285, 1.0, 0.285},     // area within 0.01 of f·u
    };
    for (const Fall& f : tabelle) EXPECT_NEAR(BiegeBewehrung(f.f, f.a, f.anderes), f.erwartet, 1e-12) << f.f;
}

// Records every design; the bending result's R[6], R[7] (bottom) and R[10], R[11] (top) come from
// the forces: bottom factor My/10, its area My/10·0.56, shear stirrups |Qz|/10 (EC2 slots).
struct Aufzeichner : IBalkenRechner {
    struct Aufruf {
        std::array<double, 6> kraefte;
        int art;
    };
    std::vector<Aufruf> aufrufe;
    std::string eingabe;
    int Rechne(std::string_view text, std::span<const double, 6> k, int art, design::BalkenpunktErgebnis& out,
               design::Trace*) override {
        eingabe = std::string(text);
        aufrufe.push_back({{k[0], k[1], k[2], k[3], k[4], k[5]}, art});
        out = {};
        const double f = k[4] / 10.0;
        out.werte[6] = f > 0 ? f : 0.0;
        out.werte[7] = out.werte[6] * 0.56;
        out.werte[10] = f < 0 ? -f : 0.0;
        out.werte[11] = out.werte[10] * 0.56;
        out.werte[18] = -3.5;
        out.werte[19] = 25.0;
        out.schub[4] = std::fabs(k[2]) / 10.0;
        out.schub[5] = 100.0;
        out.schub[7] = 500.0;
        out.schub[19] = std::fabs(k[3]);
        return 0;
    }
    double Fyd(int, int) override { return 435.0; }
    // The minimum of the face whose effective depth is asked for, recorded with it.
    double asMin = 0.0;
    int minStatus = 0;
    std::vector<double> tiefen;
    int Mindestbewehrung(int, int, int, double, double, double d, double& as) override {
        tiefen.push_back(d);
        as = asMin;
        return minStatus;
    }
    std::array<std::string, 2> Baustoffe(int, int, int) override { return {"C30/37", "B500B"}; }
};

// One load case, combination entries 0, 1, 2 (slots: 0 LC 1, 1 LC extreme, 2, 3 combinations 1, 2,
// 4 the combination extreme, 5 spare), both combinations ultimate limit state; a beam of two points.
void BalkenModell(CKelfData& m) {
    m.Norm = 1;
    m.Ergebnis.Alloc(4, 1, 3, CKelfData::kErgebnisKomponenten);
    m.Kollektive = {{"MAX/MIN Überlagerung", "", 0}, {"1,00*(1)", "Ed", 1}, {"1,00*(1)", "Ed", 1}};
    CKelfBalkenErgebnis b = Balken20(3.0);
    m.BalkenKnoten.push_back({b.LinienNummer, {0, 1}, {0.5, 0.5}});
    const std::size_t n = 2 * 6;
    b.QArray.assign(n, 0.0);
    b.MxArray.assign(n, 0.0);
    b.MyArray.assign(n, 0.0);
    b.vArray.assign(n, 0.0);
    // Point j, slot c at index j + 2c.
    b.MyArray[0 + 2 * 2] = 20.0, b.MyArray[1 + 2 * 2] = -10.0;  // combination 1
    b.MyArray[0 + 2 * 3] = 30.0, b.MyArray[1 + 2 * 3] = -40.0;  // combination 2
    b.QArray[0 + 2 * 2] = 50.0, b.QArray[0 + 2 * 3] = -20.0;
    b.MxArray[0 + 2 * 2] = 7.0, b.MxArray[0 + 2 * 3] = 3.0;
    m.BalkenErgebnisse.push_back(b);
}

// A grade of the beam's record that is no position in the EC2 lists is named and nothing is designed:
// the design would take the list's last concrete in its place.
TEST(BalkenBemessung, AGradeOutsideTheDatabaseIsRefusedNotReplaced) {
    CKelfData m;
    BalkenModell(m);
    m.BalkenErgebnisse[0].BetonID = 99;
    Aufzeichner r;
    const BalkenLauf lauf = BemesseBalken(m, 0, {1}, false, r);
    EXPECT_FALSE(lauf.ok);
    EXPECT_TRUE(r.aufrufe.empty());
    EXPECT_NE(lauf.meldung.find("Balken Linie " + std::to_string(m.BalkenErgebnisse[0].LinienNummer) +
                                ": Beton 99 ist keine Betongüte"),
              std::string::npos)
        << lauf.meldung;
}

TEST(BalkenBemessung, OneCombinationWithoutTorsionDesignsItsSlotWithMxZero) {
    CKelfData m;
    BalkenModell(m);
    Aufzeichner r;
    const BalkenLauf lauf = BemesseBalken(m, 0, {1}, false, r);
    ASSERT_TRUE(lauf.ok);
    EXPECT_EQ(lauf.faelle, std::vector<int>{2});
    ASSERT_EQ(r.aufrufe.size(), 4u);  // two points, shear and bending each
    EXPECT_EQ(r.aufrufe[0].art, design::NACHWEIS_SCHUB);
    EXPECT_EQ(r.aufrufe[1].art, design::NACHWEIS_BEMESSUNG);
    EXPECT_EQ(r.aufrufe[0].kraefte, (std::array<double, 6>{0, 0, 50.0, 0.0, 20.0, 0}));
    EXPECT_EQ(r.eingabe, BalkenEingabeText(m.BalkenErgebnisse[0], 1));  // read back from the file
    const CKelfBalkenErgebnis& b = m.BalkenErgebnisse[0];
    EXPECT_DOUBLE_EQ(b.AsuArray[4], 2.0 * 0.56);
    EXPECT_DOUBLE_EQ(b.AsoArray[5], 1.0 * 0.56);
    EXPECT_DOUBLE_EQ(b.AssArray[4], 5.0);
    EXPECT_DOUBLE_EQ(b.VrdmaxArray[4], 500.0);
    EXPECT_DOUBLE_EQ(b.Eps1bArray[4], -3.5);
    EXPECT_DOUBLE_EQ(b.AsuArray[6], 0.0);  // combination 2 not designed

    // With torsion the moment goes in.
    r.aufrufe.clear();
    BemesseBalken(m, 0, {1}, true, r);
    EXPECT_DOUBLE_EQ(r.aufrufe[0].kraefte[3], 7.0);
}

TEST(BalkenBemessung, ExtremeDesignsEveryCombinationAndTakesTheEnvelope) {
    CKelfData m;
    BalkenModell(m);
    m.BalkenErgebnisse[0].Ueberzug = 1;  // upstand: its suspension |Qz| / (2·0.1·435) goes to the piece
    Aufzeichner r;
    const BalkenLauf lauf = BemesseBalken(m, 0, {0}, true, r);
    ASSERT_TRUE(lauf.ok);
    EXPECT_EQ(lauf.faelle, (std::vector<int>{2, 3}));  // the extreme slot is built, not designed
    EXPECT_EQ(r.aufrufe.size(), 2u * 2u * 2u);
    const CKelfBalkenErgebnis& b = m.BalkenErgebnisse[0];
    // Point 0: bottom 3.0·0.56 of combination 2 with its My; stirrups 5 cm²/m of combination 1 with
    // its Qz (the suspension, an area at the point, is not added to an area per metre); torsion
    // stirrups 7 of combination 1 with its Mx.
    EXPECT_DOUBLE_EQ(b.AsuArray[0 + 8], 3.0 * 0.56);
    EXPECT_DOUBLE_EQ(b.MyArray[0 + 8], 30.0);
    EXPECT_DOUBLE_EQ(b.AssArray[0 + 8], 5.0);
    EXPECT_DOUBLE_EQ(lauf.fydAufhaengung, 435.0);
    EXPECT_DOUBLE_EQ(Aufhaengebewehrung(-50.0, lauf.fydAufhaengung), 50.0 / 87.0);  // cm²
    EXPECT_DOUBLE_EQ(b.QArray[0 + 8], 50.0);
    EXPECT_DOUBLE_EQ(b.AstArray[0 + 8], 7.0);
    EXPECT_DOUBLE_EQ(b.MxArray[0 + 8], 7.0);
    // Point 1: top 4.0·0.56 of combination 2.
    EXPECT_DOUBLE_EQ(b.AsoArray[1 + 8], 4.0 * 0.56);
    EXPECT_DOUBLE_EQ(b.MyArray[1 + 8], -40.0);
}

// The face in tension holds at least the code's minimum, asked for with the face's effective depth
// d = h − the axis distance of its bars = 50 − 3 = 47 cm; the compression face and a point without moment
// get none.
TEST(BalkenBemessung, TensionFaceHoldsTheMinimumOfItsDepth) {
    CKelfData m;
    BalkenModell(m);
    m.BalkenErgebnisse[0].MyArray[1 + 2 * 3] = 0.0;  // combination 2, point 1: no moment
    Aufzeichner r;
    r.asMin = 2.09;
    const BalkenLauf lauf = BemesseBalken(m, 0, {0}, false, r);
    ASSERT_TRUE(lauf.ok);
    EXPECT_EQ(r.tiefen, (std::vector<double>{47.0, 47.0}));
    EXPECT_DOUBLE_EQ(lauf.asMinUnten, 2.09);
    EXPECT_EQ(lauf.baustoffe[0], "C30/37");
    const CKelfBalkenErgebnis& b = m.BalkenErgebnisse[0];
    // Combination 1: point 0 sagging (2.0·0.56 = 1.12 < 2.09), point 1 hogging (1.0·0.56).
    EXPECT_DOUBLE_EQ(b.AsuArray[0 + 4], 2.09);
    EXPECT_DOUBLE_EQ(b.AsoArray[0 + 4], 0.0);
    EXPECT_DOUBLE_EQ(b.AsoArray[1 + 4], 2.09);
    EXPECT_DOUBLE_EQ(b.AsuArray[1 + 4], 0.0);
    // Combination 2: point 0 needs 3.0·0.56 = 1.68, still the minimum; point 1 carries nothing.
    EXPECT_DOUBLE_EQ(b.AsuArray[0 + 6], 2.09);
    EXPECT_DOUBLE_EQ(b.AsuArray[1 + 6], 0.0);
    EXPECT_DOUBLE_EQ(b.AsoArray[1 + 6], 0.0);
    // A design above the minimum stays as designed: 40 kNm give 4.0·0.56 = 2.24.
    m.BalkenErgebnisse[0].MyArray[0 + 2 * 3] = 40.0;
    BemesseBalken(m, 0, {2}, false, r);
    EXPECT_DOUBLE_EQ(b.AsuArray[0 + 6], 4.0 * 0.56);
}

// Two load cases and three combinations: 1 and 2 of the ultimate limit state ("Ed"), 3 the
// characteristic one ("Ed,rare"). Slots: 0, 1 LC, 2 LC extreme, 3, 4, 5 combinations 1–3, 6 the
// extreme, 7 spare; a beam of three points, each combination's forces set by hand.
struct Kombi {
    double my, qz, mx;
};
void HuellenModell(CKelfData& m, const std::array<std::array<Kombi, 3>, 3>& punkte) {
    m.Norm = 1;
    m.Ergebnis.Alloc(4, 2, 4, CKelfData::kErgebnisKomponenten);
    m.Kollektive = {{"MAX/MIN Überlagerung", "", 0},
                    {"1,35*(1)+1,50*(2)", "Ed", 1},
                    {"1,00*(1)", "Ed", 1},
                    {"1,00*(1)+1,00*(2)", "Ed,rare", 6}};
    CKelfBalkenErgebnis b = Balken20(3.0);
    m.BalkenKnoten.push_back({b.LinienNummer, {0, 1, 2}, {0.5, 0.5, 0.5}});
    for (auto* a : {&b.QArray, &b.MxArray, &b.MyArray, &b.vArray}) a->assign(3 * 8, 0.0);
    for (std::size_t j = 0; j < 3; ++j)
        for (std::size_t k = 0; k < 3; ++k) {
            const std::size_t i = j + 3 * (3 + k);
            b.MyArray[i] = punkte[j][k].my, b.QArray[i] = punkte[j][k].qz, b.MxArray[i] = punkte[j][k].mx;
        }
    m.BalkenErgebnisse.push_back(b);
}

// The extreme is the envelope of the ultimate-limit-state combinations: no column below the same
// column of any of them, the characteristic combination left out, and the governing moment shown
// where the minimum makes every design equal (there the envelope took the last combination's
// forces, the characteristic G + Q, before).
TEST(BalkenBemessung, ExtremeIsTheEnvelopeOfTheUltimateCombinationsOnly) {
    CKelfData m;
    HuellenModell(m, {{{{{20.0, 30.0, 2.0}, {-25.0, -10.0, -5.0}, {90.0, 100.0, 9.0}}},
                       {{{6.0, 1.0, 0.0}, {4.0, 2.0, 0.0}, {8.0, 3.0, 0.0}}},
                       {{{-12.0, -40.0, 0.0}, {11.0, 45.0, 0.0}, {0.0, 0.0, 0.0}}}}});
    Aufzeichner r;
    r.asMin = 1.0;
    const BalkenLauf lauf = BemesseBalken(m, 0, {0}, true, r);
    ASSERT_TRUE(lauf.ok);
    EXPECT_EQ(lauf.faelle, (std::vector<int>{3, 4}));
    EXPECT_FALSE(ExtremumAusLastfaellen(m));
    const CKelfBalkenErgebnis& b = m.BalkenErgebnisse[0];
    // By hand with the recorder (As = |My|/10 · 0.56, at least 1.0 on the tension face; Asw = |Qz|/10;
    // Asw,t = |Mx|):
    //   point 0: LK1 Asu = max(1.12, 1.0), LK2 Aso = max(1.40, 1.0); My −25, Qz 30 (Asw 3.0), Mx −5;
    //   point 1: both at the minimum 1.0 on the bottom; My 6 of LK1, not 4 of LK2 nor 8 of LK3;
    //   point 2: LK1 Aso 1.0 (−12), LK2 Asu 1.0 (11); My −12, Qz 45 (Asw 4.5).
    struct Soll {
        double asu, aso, my, qz, ass, mx, ast;
    };
    const Soll soll[3] = {{1.12, 1.40, -25.0, 30.0, 3.0, -5.0, 5.0},
                          {1.0, 0.0, 6.0, 2.0, 0.2, 0.0, 0.0},
                          {1.0, 1.0, -12.0, 45.0, 4.5, 0.0, 0.0}};
    for (std::size_t j = 0; j < 3; ++j) {
        const std::size_t e = j + 3 * 6;
        EXPECT_NEAR(b.AsuArray[e], soll[j].asu, 1e-12) << j;
        EXPECT_NEAR(b.AsoArray[e], soll[j].aso, 1e-12) << j;
        EXPECT_DOUBLE_EQ(b.MyArray[e], soll[j].my) << j;
        EXPECT_DOUBLE_EQ(b.QArray[e], soll[j].qz) << j;
        EXPECT_NEAR(b.AssArray[e], soll[j].ass, 1e-12) << j;
        EXPECT_DOUBLE_EQ(b.MxArray[e], soll[j].mx) << j;
        EXPECT_DOUBLE_EQ(b.AstArray[e], soll[j].ast) << j;
        // … and, whatever the numbers, never below a combination it covers.
        for (const std::size_t c : {3u, 4u}) {
            const std::size_t i = j + 3 * c;
            EXPECT_GE(std::fabs(b.MyArray[e]), std::fabs(b.MyArray[i])) << j << " " << c;
            EXPECT_GE(std::fabs(b.QArray[e]), std::fabs(b.QArray[i])) << j << " " << c;
            EXPECT_GE(std::fabs(b.MxArray[e]), std::fabs(b.MxArray[i])) << j << " " << c;
            for (const auto* a : {&b.AsuArray, &b.AsoArray, &b.AssArray, &b.AstArray})
                EXPECT_GE((*a)[e], (*a)[i]) << j << " " << c;
        }
    }
    // The characteristic combination was not designed.
    EXPECT_EQ(b.AsuArray[0 + 3 * 5], 0.0);
}

// Without an ultimate-limit-state combination the extreme is what the load cases can do together,
// unfactored: the permanent ones always, an additive one where it is unfavourable, of the
// alternatives the most unfavourable one; a load case of no action counts as additive.
TEST(BalkenBemessung, WithoutCombinationsTheExtremeIsThatOfTheLoadCases) {
    // Load cases G (permanent), Q (additive), W1, W2 (alternatives); slots 0–3, 4 LC extreme (entry
    // 0), 5 the extreme, 6 spare.
    auto modell = [](CKelfData& m, bool mitEinwirkungen) {
        m.Norm = 1;
        m.Ergebnis.Alloc(4, 4, 1, CKelfData::kErgebnisKomponenten);
        m.AnzahlLastfaelle = 4;
        m.Kollektive = {{"MAX/MIN Überlagerung", "", 0}};
        m.Lastfaelle.clear();
        if (mitEinwirkungen) m.Lastfaelle = {{0, "", ""}, {1, "", ""}, {2, "", ""}, {2, "", ""}};
        CKelfBalkenErgebnis b = Balken20(3.0);
        m.BalkenKnoten.push_back({b.LinienNummer, {0, 1}, {0.5, 0.5}});
        for (auto* a : {&b.QArray, &b.MxArray, &b.MyArray, &b.vArray}) a->assign(2 * 7, 0.0);
        const double my[2][4] = {{10.0, -4.0, 3.0, 5.0}, {-2.0, 8.0, -1.0, 1.0}};
        for (std::size_t j = 0; j < 2; ++j)
            for (std::size_t L = 0; L < 4; ++L) b.MyArray[j + 2 * L] = my[j][L];
        m.BalkenErgebnisse.push_back(b);
    };
    struct Fall {
        bool einwirkungen;
        double my[2], asu[2], aso[2];
    };
    // With the actions: point 0 max G + W2 = 15, min G + Q = 6; point 1 max G + Q + W2 = 7,
    // min G + W1 = −3. Without: every case additive, point 0 max 10 + 3 + 5 = 18, min −4;
    // point 1 max 8 + 1 = 9, min −2 − 1 = −3. As = |My|/10 · 0.56.
    const Fall faelle[] = {{true, {15.0, 7.0}, {1.5 * 0.56, 0.7 * 0.56}, {0.0, 0.3 * 0.56}},
                           {false, {18.0, 9.0}, {1.8 * 0.56, 0.9 * 0.56}, {0.4 * 0.56, 0.3 * 0.56}}};
    for (const Fall& f : faelle) {
        CKelfData m;
        modell(m, f.einwirkungen);
        EXPECT_TRUE(ExtremumAusLastfaellen(m));
        EXPECT_EQ(BalkenListe(m)[0].text, "LF [Extremum]");
        Aufzeichner r;
        const BalkenLauf lauf = BemesseBalken(m, 0, {0}, false, r);
        ASSERT_TRUE(lauf.ok);
        const CKelfBalkenErgebnis& b = m.BalkenErgebnisse[0];
        for (std::size_t j = 0; j < 2; ++j) {
            const std::size_t e = j + 2 * 5;
            EXPECT_DOUBLE_EQ(b.MyArray[e], f.my[j]) << f.einwirkungen << j;
            EXPECT_NEAR(b.AsuArray[e], f.asu[j], 1e-12) << f.einwirkungen << j;
            EXPECT_NEAR(b.AsoArray[e], f.aso[j], 1e-12) << f.einwirkungen << j;
        }
    }
}

TEST(BalkenBemessung, MinimumNotFoundRefusesTheBeam) {
    ui::ScopedScriptedMessages boxen;
    CKelfData m;
    BalkenModell(m);
    m.BalkenErgebnisse[0].AsuArray.assign(12, 9.0);
    Aufzeichner r;
    r.minStatus = 2;  // no fctm for the grade
    const BalkenLauf lauf = BemesseBalken(m, 0, {0}, false, r);
    EXPECT_FALSE(lauf.ok);
    EXPECT_TRUE(r.aufrufe.empty());
    EXPECT_EQ(m.BalkenErgebnisse[0].AsuArray, std::vector<double>(12, 9.0));
    ASSERT_EQ(ui::MessageService::instance().records().size(), 1u);
    EXPECT_NE(ui::MessageService::instance().records()[0].text.find("Mindestbewehrung"), std::string::npos);
}

TEST(BalkenBemessung, RefusedBeamKeepsItsResultsAndDesignsNothing) {
    ui::ScopedScriptedMessages boxen;
    CKelfData m;
    BalkenModell(m);
    m.BalkenErgebnisse[0].AsuArray.assign(12, 9.0);
    m.BalkenErgebnisse[0].Teff = 0.0;
    Aufzeichner r;
    const BalkenLauf lauf = BemesseBalken(m, 0, {0}, true, r);
    EXPECT_FALSE(lauf.ok);
    EXPECT_TRUE(r.aufrufe.empty());
    EXPECT_EQ(m.BalkenErgebnisse[0].AsuArray, std::vector<double>(12, 9.0));
    ASSERT_EQ(ui::MessageService::instance().records().size(), 1u);
    EXPECT_NE(ui::MessageService::instance().records()[0].text.find("Linie 5"), std::string::npos);
}

TEST(BalkenBemessung, CalculatedSlabBeamAndRobustnessThroughKelfCalc) {
    const char* bin = std::getenv("KELF_BINARY_DIR");
    ASSERT_NE(bin, nullptr);
    os::PrivateTempFolder ordner("balken-kapitel");
    ASSERT_TRUE(ordner.valid());
    const fs::path pos = ordner.path() / "balken.qxx";
    {
        CKelfData d;
        testmodell::Beispiel(d);
        for (CKelfLast& l : d.Lasten) l.Pza = 80.0;
        d.GetRegion(1)->Material.fyk = 500.0f;
        d.Kollektive = {{"", "Extremum", 0}, {"1,35*(1)+1,5*(2)", "LK 1", 1}};
        CKelfBalken& b = *d.Balken.GetTail();
        b.Co = 3.0;
        b.Cu = 3.0;
        b.Theta = 45.0;
        b.Teff = 5.0;
        b.BetonID = 4;  // C30/37 and B500B of the database's EC2 lists
        b.StahlID = 1;
        ASSERT_TRUE(kelftest::SchreibePosition(d, pos));
    }
    const auto lauf = kelftest::KelfCalc(bin, pos, ordner.path());
    ASSERT_TRUE(WIFEXITED(lauf.rc) && WEXITSTATUS(lauf.rc) == 0) << lauf.ausgabe;
    CKelfData g;
    const QXDOM_HANDLE doc = QXDOM_OpenDoc(pos.string());
    ASSERT_NE(doc, 0u);
    ASSERT_NE(g.ReadData(doc), 0);
    QXDOM_CloseDoc(doc);
    ASSERT_EQ(g.BalkenErgebnisse.size(), 1u);
    ASSERT_GT(g.BalkenErgebnisse[0].Teff.GetValue(), 0.0);

    CMateHandler handler(true);
    const CMateQuelle quelle(handler);

    // Robustness of the 20 cm plate, d = 17 cm, C30/37 (fctm 2.9) and B500:
    // max(0.26·2.9/500, 0.0013)·100·17 = 2.5636 cm²/m.
    const auto robust = kelf::nachweise::BerechneRobustheit(g, quelle);
    ASSERT_TRUE(robust.ok) << robust.meldung;
    ASSERT_EQ(g.Robustheit.size(), 1u);
    EXPECT_NEAR(g.Robustheit[0].as, 2.5636, 1e-3);

    // The beam at the extreme over the combinations: the bottom reinforcement at the point of the
    // largest sagging moment against the rectangle by hand, d = 50 − 3 cm.
    StandardBalkenRechner rechner(quelle);
    const BalkenLauf bl = BemesseBalken(g, 0, {0}, false, rechner);
    ASSERT_TRUE(bl.ok) << bl.meldung;
    ASSERT_FALSE(bl.faelle.empty());
    EXPECT_EQ(bl.fehler, 0);
    const CKelfBalkenErgebnis& b = g.BalkenErgebnisse[0];
    const std::size_t n = g.BalkenKnotenAn(b.LinienNummer).KnotenArray.size();
    const std::size_t c = static_cast<std::size_t>(bl.faelle.back());
    std::size_t jm = 0;
    for (std::size_t j = 0; j < n; ++j)
        if (b.MyArray[j + c * n] > b.MyArray[jm + c * n]) jm = j;
    const double M = b.MyArray[jm + c * n];
    ASSERT_GT(M, 20.0) << "the beam carries the slab";
    const double hand = design::test::AsVonHand(M, 0.30, (50.0 - 3.0) / 100.0);
    EXPECT_NEAR(b.AsuArray[jm + c * n], hand, 0.02 * hand + 0.01) << "M = " << M;
}

}  // namespace
