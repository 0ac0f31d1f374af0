// The beam section design: bending and shear of a rectangular beam against the section core, the
// shear design and hand calculations; the reinforcement raise and its 10 % limit; refused input.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "design/beam/spannbeton_bemessung.h"
#include "design/section/trace.h"
#include "design/shear/schub.h"
#include "tests/design/beam/balken_fixture.h"
#include "tests/design/beam/rechteck_von_hand.h"

namespace {

using namespace design;
using namespace design::test;

constexpr double kFcd = 20000.0;             // C30/37: 30 / 1.5 N/mm², in kN/m²
constexpr double kFyd = 500000.0 / 1.15;     // B500: 500 / 1.15 N/mm², in kN/m²
constexpr double kEpsYd = -kFyd / 200000.0;  // per mille
constexpr double kEpsUd = 25.0;              // ultimate steel strain of the beam's steel law

// 30 x 50 cm with two bars at the ends of a bottom row 5 cm from the edges (placement case 3).
CQUERSCHNITT Balken3050() {
    CQUERSCHNITT q = Rechteckquerschnitt(30.0, 50.0);
    q.rand[3] = Kante(1, 2.0, 5.0, 20.0, 3);
    return q;
}

TEST(BalkenBemessung, RectangularBeamBendingEqualsTheSectionCoreAndTheHandDesign) {
    Balken b;
    ASSERT_EQ(b.Rechne(Balken3050(), NACHWEIS_BEMESSUNG, {0, 0, 0, 0, 150.0, 0}), BALKEN_OK);
    ASSERT_EQ(b.objekt.AnzahlNachweise(), 1);
    std::array<double, 30> r{};
    ASSERT_EQ(b.objekt.HoleErgebnisse(0, r), BALKEN_OK);

    // The same section entered into the section core by hand: the concrete without tension, the
    // steel bilinear up to 25 per mille, the two bars as group 1.
    CSTB3D q;
    q.SetzeNorm(NORM_EC2);
    q.SetzeMaterial(1, QuerschnittsMaterial{kFcd, -2.0, -3.5, 0.0, 0.0, 2.0, 0.0});
    q.SetzeMaterial(2, QuerschnittsMaterial{kFyd, kEpsYd, kEpsUd, 0.0, -kEpsYd, 1.0, 0.0});
    ASSERT_EQ(q.PruefeMaterialien(), 0);
    const double y[4] = {-15, -15, 15, 15}, z[4] = {0, -50, -50, 0}, a[4] = {-1e9, 0, 0, 0};
    ASSERT_EQ(q.SetzeTeilquerschnitt(1, 4, 1, -1, y, z, a, -1), 0);
    for (int i = 0; i < 2; ++i) {
        const double sy[1] = {i == 0 ? 10.0 : -10.0}, sz[1] = {-5.0}, sa[1] = {1e-4};
        ASSERT_EQ(q.SetzeTeilquerschnitt(2 + i, 1, 2, 1, sy, sz, sa, 1), 0);
    }
    const int parameter[4] = {0, 0, 1, 0};
    const double last[7] = {0, 0, 0, 0, 150.0, 0, 1.0};
    ASSERT_EQ(q.stbm3d(4, parameter, last), STB_OK);
    const auto& soll = q.ErgebnisBlock();
    for (int i : {1, 6, 7, 12, 18, 19, 20})
        EXPECT_NEAR(r[i], soll[i], 1e-9 * (1.0 + std::fabs(soll[i]))) << i;

    // By hand: d = 45 cm, M = 150 kNm: mu = 0.1235 -> As = 8.4 cm² (the group's required area).
    const double hand = AsVonHand(150.0, 0.30, 0.45);
    EXPECT_NEAR(hand, 8.4, 0.2);
    EXPECT_NEAR(r[7], hand, 0.02 * hand);
    double asu = 0.0, aso = 0.0;
    b.objekt.HoleAsuAso(asu, aso);
    EXPECT_DOUBLE_EQ(asu, 2.0);  // trial bars untouched by a successful design
    EXPECT_DOUBLE_EQ(aso, 0.0);
}

TEST(BalkenBemessung, ShearOfTheBeamEqualsTheMemberShearDesign) {
    Balken b;
    CQUERSCHNITT q = Balken3050();
    q.torsion.ctgtheta = 1.0;  // theta = 45°
    // Vz = 200 kN with My = 80 kNm: the bending lever arm exceeds 0.9 d, so z = 0.9 d.
    ASSERT_EQ(b.Rechne(q, NACHWEIS_SCHUB, {0, 0, 200.0, 0, 80.0, 0}), BALKEN_OK);
    std::array<double, 30> s{};
    ASSERT_EQ(b.objekt.HoleSchubErgebnisse(0, s), BALKEN_OK);
    // EN 1992-1-1, (6.8) and (6.9): d = 0.45 m, z = 0.405 m, cot = 1,
    //   Asw/s = VEd / (z fywd cot) = 0.2 / (0.405 * 434.78) * 1e4 = 11.358 cm²/m;
    //   VRd,max = nu z bw fcd / (cot + tan) = 0.528 * 0.405 * 0.30 * 20 / 2 MN = 641.5 kN.
    EXPECT_NEAR(s[4], 0.2 / (0.405 * 434.7826) * 1e4, 0.01);
    EXPECT_NEAR(s[7], 0.528 * 0.405 * 0.30 * 20.0 / 2.0 * 1000.0, 0.5);
    EXPECT_GE(static_cast<int>(s[0]), 1);  // shear reinforcement needed

    // The member operation called directly with the same member gives the same stirrups.
    SchubEingabe e;
    e.norm = NORM_EC2;
    e.kraefte = {0, 0, 200.0, 0, 80.0, 0};
    e.bauteil = BAUTEIL_BALKEN;
    e.Ac = 0.15;
    e.h = 0.5;
    e.b0 = 0.30;
    e.z0 = 0.45;
    e.d1Unten = 5.0;
    e.ctgtheta = 1.0;
    e.Asl = 2e-4;
    SchubMaterial m;
    ASSERT_EQ(HoleSchubMaterial(b.material, NORM_EC2, 0, 0, 0, m), MaterialStatus::Ok);
    SchubErgebnis direkt{};
    SchubEC2(e, m, direkt);
    EXPECT_NEAR(s[4], direkt[4], 1e-9);
    EXPECT_NEAR(s[7], direkt[7], 1e-9);
}

// A flanged section with a flange of 10^10 cm and one bar: no run of any check ever succeeds, and
// no raise within the limits mends it. Raising one step (2 %) per run, every check ran to its limit
// of a thousand raises, over a thousand failing runs of the most expensive kind; the search takes a
// few dozen in all, and every check is given up by name.
TEST(BalkenBemessung, SectionNoRaiseMendsEndsAfterFewRuns) {
    CQUERSCHNITT q;
    int n1 = 0, n2 = 0;
    ASSERT_EQ(q.Lese(" 2 2 13 0 0\n 0 0 0\n 30 10 20 0 0 10000000000.0 30 20 0 0 0 0 0\n 0\n"
                     " 0 0.0 1 0 0 0 0.0 0.0 0\n 0 0\n 1\n 0 -5 2.0 0 1 0 0 0\n 0 0\n",
                     n1, n2),
              QLESE_OK);
    Balken b;
    TextTrace trace;
    b.objekt.SetzeLauf(&trace, false);
    ASSERT_EQ(b.objekt.SetzeQuerAusCq(q, 1.0, 0.0), BALKEN_OK);
    const double kraefte[6] = {-50.0, 0.0, 80.0, 5.0, 60.0, 0.0};
    b.objekt.SetzeLastfall(1, kraefte);
    b.objekt.SetzeParameter(0, 0, 0, 1);
    const std::array<int, 7> flags = {1, 1, 1, 1, 1, 1, 1};
    const int faelle[1] = {1};
    b.objekt.SetzeNachweise(1, flags, 7, faelle);
    EXPECT_NE(b.objekt.RechneNachweise(), BALKEN_OK);
    std::size_t laeufe = 0;
    for (auto p = trace.Text().find("Lauf Modus"); p != std::string::npos;
         p = trace.Text().find("Lauf Modus", p + 1))
        ++laeufe;
    EXPECT_GT(laeufe, 7u);
    EXPECT_LT(laeufe, 200u);
    ASSERT_EQ(b.objekt.AnzahlNachweise(), 7);
    for (int k = 0; k < 7; ++k) {
        if (b.objekt.Platz(k).art == NACHWEIS_MINDESTBEWEHRUNG) continue;
        EXPECT_FALSE(b.objekt.Platz(k).gueltig) << k;
        EXPECT_TRUE(b.Gemeldet(std::string("Nachweis \"") + BalkenNachweisName(b.objekt.Platz(k).art) +
                               "\" aufgegeben"))
            << k;
    }
}

TEST(BalkenBemessung, RaiseStopsAtTenPercentAndTheCheckIsReportedInvalid) {
    // 20 x 20 cm under 500 kNm: no strain state exists even with 10 % reinforcement.
    CQUERSCHNITT q = Rechteckquerschnitt(20.0, 20.0);
    q.rand[3] = Kante(1, 2.0, 4.0, 10.0, 3);
    q.rand[1] = Kante(2, 1.0, 4.0, 10.0, 3);
    Balken b;
    const int st = b.Rechne(q, NACHWEIS_ZUSTAND_II, {0, 0, 0, 0, 500.0, 0});
    EXPECT_NE(st, BALKEN_OK);
    ASSERT_EQ(b.objekt.AnzahlNachweise(), 1);
    const auto& platz = b.objekt.Platz(0);
    EXPECT_FALSE(platz.gueltig);
    EXPECT_GT(platz.raiseSchritte, 50);
    double asu = 0.0, aso = 0.0;
    b.objekt.HoleAsuAso(asu, aso);
    // The bars stay at the last raise within 10 % of 400 cm², the next step would pass it (only the
    // bottom bars grew).
    EXPECT_LE(asu + aso, 40.0);
    EXPECT_GT(asu + aso, 40.0 / 1.02);
    EXPECT_DOUBLE_EQ(aso, 1.0);
    std::array<double, 30> r{};
    r.fill(7.0);
    EXPECT_EQ(b.objekt.HoleErgebnisse(0, r), BALKEN_UNGUELTIGER_PLATZ);
    EXPECT_EQ(r[0], 0.0);
    EXPECT_TRUE(b.Gemeldet("Spannungen nach Z II"));

    // Already above 10 %: no raise is taken, the bars stay as given.
    CQUERSCHNITT voll = Rechteckquerschnitt(20.0, 20.0);
    voll.rand[3] = Kante(1, 44.0, 4.0, 10.0, 3);
    Balken c;
    EXPECT_NE(c.Rechne(voll, NACHWEIS_BEMESSUNG, {0, 0, 0, 0, 5000.0, 0}), BALKEN_OK);
    c.objekt.HoleAsuAso(asu, aso);
    EXPECT_NEAR(asu, 44.0, 1e-9);
    EXPECT_EQ(c.objekt.Platz(0).raiseSchritte, 0);
    EXPECT_FALSE(c.objekt.Platz(0).gueltig);

    // Minimum reinforcement is never raised: the failed run is given up at once.
    Balken m;
    EXPECT_NE(m.Rechne(q, NACHWEIS_MINDESTBEWEHRUNG, {0, 0, 0, 0, 500.0, 0}), BALKEN_OK);
    EXPECT_EQ(m.objekt.Platz(0).raiseSchritte, 0);
    m.objekt.HoleAsuAso(asu, aso);
    EXPECT_DOUBLE_EQ(asu, 2.0);
    EXPECT_FALSE(m.objekt.Platz(0).gueltig);
}

TEST(BalkenBemessung, RefusedSectionsGiveAStatusAndNoResult) {
    struct Fall {
        const char* name;
        CQUERSCHNITT q;
        int status;
    };
    std::vector<Fall> faelle;
    {
        CQUERSCHNITT q = Rechteckquerschnitt(0.0, 50.0);
        faelle.push_back({"no area", q, BALKEN_KEINE_FLAECHE});
    }
    {
        CQUERSCHNITT q = Balken3050();
        q.teilAnzahl = 1;
        q.teile[0].art = 2;
        q.teile[0].punktAnzahl = 4;  // a hole (clockwise) reaching beyond the right edge
        const double p[8] = {10, -20, 20, -20, 20, -30, 10, -30};
        std::copy(p, p + 8, q.teile[0].p);
        faelle.push_back({"hole outside", q, BALKEN_LOCH_AUSSERHALB});
    }
    faelle.push_back({"no bars", Rechteckquerschnitt(30.0, 50.0), BALKEN_KEINE_BEWEHRUNG});
    {
        CQUERSCHNITT q = Balken3050();
        q.einzelAnzahl = 1;
        q.einzel[0] = Stab(20.0, -5.0, 1.13, 1);
        faelle.push_back({"bar outside", q, BALKEN_STAB_AUSSERHALB});
    }
    {
        CQUERSCHNITT q = Balken3050();
        q.teilAnzahl = 1;
        q.teile[0].art = 2;
        q.teile[0].punktAnzahl = 4;  // a hole (clockwise) around one of the bars
        const double p[8] = {5, -2, 15 - 0.5, -2, 15 - 0.5, -8, 5, -8};
        std::copy(p, p + 8, q.teile[0].p);
        faelle.push_back({"bar in a hole", q, BALKEN_STAB_AUSSERHALB});
    }
    {
        CQUERSCHNITT q = Balken3050();
        q.rand[3].g = -1.0;
        faelle.push_back({"negative cover", q, BALKEN_DECKUNG_NEGATIV});
        q.rand[3].g = 0.5;  // axis 5 mm from the edge with a 12 mm bar
        faelle.push_back({"bar through the cover", q, BALKEN_DECKUNG_NEGATIV});
    }
    {
        CQUERSCHNITT q = Balken3050();
        q.norm = NORM_DIN1045_1;
        q.kriechAnzahl = 1;
        q.kriech[0] = Kriechzeile{50, 20.0, 0.0, 0.0, 28.0, 7.0};  // considered before loading
        faelle.push_back({"creep time before loading", q, BALKEN_KRIECHZEIT});
    }
    {
        CQUERSCHNITT q = Balken3050();
        q.rand[3] = Kante(1, 2.0, 5.0, 0.2, 4);  // 101 bars along 20 cm
        faelle.push_back({"too many bars", q, BALKEN_ZU_VIELE_STAEBE});
    }
    {
        CQUERSCHNITT q = Balken3050();
        q.einzelAnzahl = 21;  // filled in code beyond the record's room
        faelle.push_back({"21 single bars", q, BALKEN_SATZ_UEBERVOLL});
    }
    for (const Fall& f : faelle) {
        Balken b;
        EXPECT_EQ(b.Rechne(f.q, NACHWEIS_BEMESSUNG, {0, 0, 0, 0, 150.0, 0}), f.status) << f.name;
        EXPECT_EQ(b.objekt.RechneNachweise(), BALKEN_KEIN_QUERSCHNITT) << f.name;
        EXPECT_EQ(b.objekt.AnzahlNachweise(), 0) << f.name;
        EXPECT_FALSE(b.meldungen.empty()) << f.name;
    }
    Balken b;
    CQUERSCHNITT q = Balken3050();
    q.rand[3] = Kante(1, 2.0, 5.0, 0.2, 4);
    b.Rechne(q, NACHWEIS_BEMESSUNG, {0, 0, 0, 0, 150.0, 0});
    EXPECT_TRUE(b.Gemeldet("zu viele Einzelstäbe"));
}

TEST(BalkenBemessung, NoRequestedCheckStoresNoResult) {
    Balken b;
    ASSERT_EQ(b.objekt.SetzeQuerAusCq(Balken3050(), 1.0, 0.0), BALKEN_OK);
    b.objekt.LoescheLastfaelle();
    b.objekt.SetzeParameter(0, 0, 0, 1);
    EXPECT_EQ(b.objekt.RechneNachweise(), BALKEN_OK);
    EXPECT_EQ(b.objekt.AnzahlNachweise(), 0);
    std::array<double, 30> r{};
    EXPECT_EQ(b.objekt.HoleErgebnisse(0, r), BALKEN_UNGUELTIGER_PLATZ);

    // A negative first factor copies the record's corner points only; nothing is set up to run.
    CQUERSCHNITT p = Balken3050();
    p.n = 2;
    p.y[1] = 7.0;
    ASSERT_EQ(b.objekt.SetzeQuerAusCq(p, -1.0, 0.0), BALKEN_OK);
    EXPECT_EQ(b.objekt.Umrisspunkte(), 2);
    EXPECT_DOUBLE_EQ(b.objekt.UmrissY(1), 7.0);
    EXPECT_EQ(b.objekt.RechneNachweise(), BALKEN_KEIN_QUERSCHNITT);
}

}  // namespace

namespace {

using namespace design;
using namespace design::test;

// 100 x 50 cm with 2 x 4.91 cm² (25 mm, bar list entry 7) at the bottom, 5 cm from the edges.
CQUERSCHNITT BreiterBalken(int fall, double s) {
    CQUERSCHNITT q = Rechteckquerschnitt(100.0, 50.0);
    q.rand[3] = Kante(1, 9.82, 5.0, s, fall, 7);
    return q;
}

TEST(BalkenBemessung, CrackCheckSeesTheRealBarSpacing) {
    // Two bars 90 cm apart (case 3): far beyond any permissible spacing of EN 1992-1-1, Table 7.3N,
    // so the check rests on the 25 mm bar alone and raises the bars until the steel stress admits it.
    Balken weit;
    ASSERT_EQ(weit.Rechne(BreiterBalken(3, 10.0), NACHWEIS_ZUSTAND_II, {0, 0, 0, 0, 120.0, 0}), BALKEN_OK);
    EXPECT_DOUBLE_EQ(weit.objekt.StababstandUnten(), 90.0);
    const auto& p = weit.objekt.Platz(0);
    ASSERT_TRUE(p.gueltig);
    RissErgebnis riss{};
    ASSERT_EQ(weit.objekt.HoleRissErgebnisse(0, riss), BALKEN_OK);
    EXPECT_GT(p.raiseSchritte, 0);
    double asu = 0.0, aso = 0.0;
    weit.objekt.HoleAsuAso(asu, aso);
    EXPECT_GT(asu, 9.82);
    // Table 7.2N (wk 0.3 mm): 25 mm bars are admitted up to about 200 N/mm², 16 mm already at 240.
    EXPECT_LT(riss[0], 240.0);
    EXPECT_GT(riss[0], 160.0);

    // The same area in ten bars at 10 cm (case 4) meets the spacing rule as placed.
    Balken eng;
    ASSERT_EQ(eng.Rechne(BreiterBalken(4, 10.0), NACHWEIS_ZUSTAND_II, {0, 0, 0, 0, 120.0, 0}), BALKEN_OK);
    EXPECT_NEAR(eng.objekt.StababstandUnten(), 10.0, 1e-9);
    EXPECT_EQ(eng.objekt.Platz(0).raiseSchritte, 0);
    ASSERT_EQ(eng.objekt.HoleRissErgebnisse(0, riss), BALKEN_OK);
    // sigma_s = M / (z As) with z between 0.9 d and 0.95 d: 120 / (0.405 ... 0.4275 * 9.82e-4) kN/m².
    EXPECT_GT(riss[0], 120.0 / (0.4275 * 9.82e-4) / 1000.0 - 1.0);
    EXPECT_LT(riss[0], 120.0 / (0.405 * 9.82e-4) / 1000.0 + 1.0);
    EXPECT_GE(riss[1], 100.0);  // the permissible spacing at that stress admits 10 cm
}

}  // namespace
