// Section-line diagrams on a 4 × 2 m plate meshed in 1 m squares: the samples
// at the mesh-edge crossings checked against node values by hand, the titles,
// the 2D scale and the 3D band with its labels.
#include "graphics/schnitt_diagramm.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/vistra/recording_graph2d.h"
#include "platform/vistra/recording_graph3d.h"
#include "tests/graphics/ergebnis_fixture.h"

namespace {

using namespace kelf::grafik;

CKelfSchnittlinie Linie(double x1, double y1, double x2, double y2) {
    CKelfSchnittlinie l;
    l.Nummer = 1;
    l.StartX = x1, l.StartY = y1, l.EndeX = x2, l.EndeY = y2;
    return l;
}

SchnittVerlauf Proben(const std::vector<double>& s, const std::vector<double>& v) {
    SchnittVerlauf l;
    l.Laengendaten = s;
    l.Ergebnisdaten = v;
    l.Knoten1daten.assign(s.size(), 0);
    l.Knoten2daten.assign(s.size(), 0);
    return l;
}

struct Platte : ::testing::Test {
    CKelfData m;
    void SetUp() override {
        ergebnis_test::Netz(m, 4.0, 2.0, 4, 2);
        // mxx = x·y + 2 kNm/m: bilinear in each element, linear along every edge.
        ergebnis_test::Setze(m, 1, [](double x, double y) { return x * y + 2.0; });
        ergebnis_test::Setze(m, 0, [](double x, double) { return -0.001 * x; });  // vz in m
    }
};

TEST_F(Platte, SamplesAreTheEdgeCrossingsWithNodeValuesInterpolated) {
    // From (0, 0.5) to (4, 1.5): crosses the vertical edges x = 0 … 4 at y = 0.5 + x / 4, and runs
    // through node (2, 1) where four edges meet; that point counts once.
    const CKelfSchnittlinie linie = Linie(0.0, 0.5, 4.0, 1.5);
    auto v = BerechneSchnittVerlauf(m, {1, 0}, linie);
    ASSERT_TRUE(v);
    const SchnittVerlauf& l = *v;
    ASSERT_EQ(l.Laengendaten.size(), 5u);
    const double proMeter = std::sqrt(1.0 + 1.0 / 16.0);  // length of the line per m of x
    // By hand from the nodes: at x = 1 the edge (1,0)-(1,1) holds 2 and 3, y = 0.75 gives 2.75.
    const double erwartet[] = {2.0, 2.75, 4.0, 5.75, 8.0};
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(l.Laengendaten[static_cast<std::size_t>(i)], i * proMeter, 1e-12) << i;
        EXPECT_NEAR(l.Ergebnisdaten[static_cast<std::size_t>(i)], erwartet[i], 1e-12) << i;
    }
    EXPECT_NEAR(l.Laengendaten.back(), std::hypot(4.0, 1.0), 1e-12);
    // The crossing at x = 1 lies on the edge of nodes (1,0) and (1,1).
    const std::pair<int, int> kante{l.Knoten1daten[1], l.Knoten2daten[1]};
    EXPECT_TRUE(kante == std::make_pair(ergebnis_test::Knoten(4, 1, 0), ergebnis_test::Knoten(4, 1, 1)) ||
                kante == std::make_pair(ergebnis_test::Knoten(4, 1, 1), ergebnis_test::Knoten(4, 1, 0)));

    // The deflection is sampled in cm: −0.001 m × x at x = 2 is −0.2 cm.
    v = BerechneSchnittVerlauf(m, {0, 0}, linie);
    ASSERT_TRUE(v);
    EXPECT_NEAR(v->Ergebnisdaten[2], -0.2, 1e-12);

    // Bad input draws nothing: a line of no length, a line off the plate, a view without results.
    EXPECT_FALSE(BerechneSchnittVerlauf(m, {1, 0}, Linie(1.0, 1.0, 1.0, 1.0)));
    const CKelfSchnittlinie aussen = Linie(5.0, 0.0, 6.0, 2.0);
    const auto ohne = BerechneSchnittVerlauf(m, {1, 0}, aussen);
    ASSERT_TRUE(ohne);
    EXPECT_TRUE(ohne->Laengendaten.empty());
    vistra::RecordingGraph2D g2;
    EXPECT_FALSE(DrawSchnittlinienDiagramm(m, {1, 0}, aussen, *ohne, g2).gezeichnet);
    vistra::RecordingGraph3D g3;
    EXPECT_FALSE(DrawSchnittlinienDiagramm3D(m, {1, 0}, aussen, *ohne, g3, 1.0).gezeichnet);
    CKelfData leer;
    EXPECT_FALSE(BerechneSchnittVerlauf(leer, {1, 0}, linie));
}

TEST_F(Platte, AveragedSupportKindsTakeTheLineAverage) {
    // Support line along y = 0 through nodes 0 … 4 with Az = 10 kN each: S = 50 kN on 4 m, constant
    // form 12.5 kN/m. A cut at x = 1.5 meets it on the edge of nodes 1 and 2; the edges at y = 1 and
    // y = 2 lie on no support line.
    CKelfLagerLinie lager;
    lager.Knotendaten = {0, 1, 2, 3, 4};
    lager.Laengendaten = {0.5, 1.0, 1.0, 1.0, 0.5};
    lager.AnzAnfang = lager.AnzEnde = 1;
    lager.LinienLaenge = 4.0;
    m.LagerLinien.push_back(lager);
    ergebnis_test::Setze(m, 8, [](double, double y) { return y == 0.0 ? 10.0 : 0.0; });
    const CKelfSchnittlinie l = Linie(1.5, 0.0, 1.5, 2.0);
    auto v = BerechneSchnittVerlauf(m, {14, 0}, l);
    ASSERT_TRUE(v);
    EXPECT_EQ(v->Ergebnisdaten, (std::vector<double>{12.5, 0.0, 0.0}));
    lager.Mittelungstyp = 3;  // triangle: 2 × 12.5 at mid-length, 25 × 1.5 / 2 at 1.5 m
    m.LagerLinien.back() = lager;
    v = BerechneSchnittVerlauf(m, {14, 0}, l);
    ASSERT_TRUE(v);
    EXPECT_NEAR(v->Ergebnisdaten[0], 18.75, 1e-12);
}

// A cut lying on a support line meets it only at nodes (its edges run along the cut): every
// node on the line takes the line's average, at the edge of the slab and inside it alike.
TEST_F(Platte, CutLyingOnASupportLineTakesItsAverage) {
    for (const double y : {0.0, 1.0}) {
        m.LagerLinien.clear();
        CKelfLagerLinie lager;
        const std::int32_t erster = y == 0.0 ? 0 : 5;
        for (std::int32_t i = 0; i < 5; ++i) lager.Knotendaten.push_back(erster + i);
        lager.Laengendaten = {0.5, 1.0, 1.0, 1.0, 0.5};
        lager.AnzAnfang = lager.AnzEnde = 1;
        lager.LinienLaenge = 4.0;
        m.LagerLinien.push_back(lager);
        // Az = 10 kN at each of the five nodes: 50 kN on 4 m, 12.5 kN/m.
        ergebnis_test::Setze(m, 8, [y](double, double yy) { return yy == y ? 10.0 : 0.0; });
        const auto l = BerechneSchnittVerlauf(m, {14, 0}, Linie(0.0, y, 4.0, y));
        ASSERT_TRUE(l);
        EXPECT_EQ(l->Laengendaten, (std::vector<double>{0.0, 1.0, 2.0, 3.0, 4.0})) << y;
        EXPECT_EQ(l->Ergebnisdaten, (std::vector<double>(5, 12.5))) << y;
    }
}

TEST(SchnittTitel, CaseLabelsAndKindTexts) {
    const CKelfSchnittlinie l = Linie(0.0, 1.0, 5.0, 2.5);
    struct Fall {
        int art, fall, bettung;
        const char* titel;
    };
    // Two load cases and four entries in the combination list (entry 0 the load-case extremum).
    const Fall faelle[] = {
        {1, 0, 0, "LF 1 Moment mxx [kNm/m] Start[x=0.00,y=1.00]  Ende[x=5.00,y=2.50]"},
        {9, 1, 0, "LF 2 "},
        {9, 2, 0, "LF extremum "},
        {9, 5, 0, "LK 3 "},
        {0, 6, 0, "LK extremum Verschiebung [cm] Start[x=0.00,y=1.00]  Ende[x=5.00,y=2.50]"},
        {37, 6, 1, "LK extremum Bodenspannung min.[kN/m²] Start[x=0.00,y=1.00]  Ende[x=5.00,y=2.50]"},
        {37, 2, 2, "LF extremum "},
        {37, 3, 1, "LK 1 Bodenspannung [kN/m²] Start[x=0.00,y=1.00]  Ende[x=5.00,y=2.50]"},
    };
    for (const Fall& f : faelle) EXPECT_EQ(SchnittTitel(l, f.art, f.fall, 2, 4, f.bettung), f.titel);
}

TEST(SchnittSkala, ValueScaleAndFallbacks) {
    struct Fall {
        std::vector<double> werte;
        double spanne, wertSkala;
    };
    // 5 m line: −20 … 30 gives 0.4 × 5 / 50 = 0.04 per kN/m; a constant 5 takes |5|; all 0 take 1.
    const Fall faelle[] = {
        {{-20.0, 10.0, 30.0}, 50.0, 0.04}, {{5.0, 5.0, 5.0}, 5.0, 0.4}, {{0.0, 0.0, 0.0}, 1.0, 2.0}};
    for (const Fall& f : faelle) {
        const auto s = BerechneSchnittSkala(Proben({0.0, 2.5, 5.0}, f.werte));
        ASSERT_TRUE(s);
        EXPECT_DOUBLE_EQ(s->spanne, f.spanne);
        EXPECT_NEAR(s->wertSkala, f.wertSkala, 1e-12);
        EXPECT_NEAR(s->hoehe, 2.0, 1e-12);
    }
    EXPECT_FALSE(BerechneSchnittSkala(SchnittVerlauf{}));
}

TEST(SchnittLabel, MarksAndTexts) {
    // 6 m in 1 m steps, 3 labels: spacing 3 m; the start, the minimum (sample 2), the crossing of 3 m
    // after segment 3, the maximum (sample 4) and the end.
    const SchnittVerlauf l = Proben({0, 1, 2, 3, 4, 5, 6}, {0.0, 1.0, -5.0, 2.0, 9.0, 3.0, 1.0});
    EXPECT_EQ(SchnittLabelMarken(l, 3), (std::vector<int>{1, 0, 1, 1, 1, 2}));
    EXPECT_EQ(SchnittLabelMarken(l, 1), (std::vector<int>{1, 0, 1, 0, 1, 2}));
    EXPECT_TRUE(SchnittLabelMarken(Proben({0.0}, {1.0}), 3).empty());
    // Samples 0 and 2 without a value stand at 0, below every designed one: the smallest designed
    // sample (1, 12) is the minimum that gets its label, not sample 2.
    const SchnittVerlauf bewehrung = Proben({0, 1, 2, 3, 4, 5, 6}, {0.0, 12.0, 0.0, 15.0, 20.0, 14.0, 13.0});
    const std::vector<bool> ohne{true, false, true, false, false, false, false};
    EXPECT_EQ(SchnittLabelMarken(bewehrung, 1, ohne), (std::vector<int>{1, 1, 0, 0, 1, 2}));
    EXPECT_EQ(Extremproben(bewehrung, ohne),
              (std::pair<std::optional<std::size_t>, std::optional<std::size_t>>{1, 4}));
    EXPECT_EQ(Extremproben(bewehrung, std::vector<bool>(7, true)).first, std::nullopt);

    EXPECT_EQ(SchnittLabelText(17, 3, 2.35, 2, 4, true), "as unten u [LK4]=2.35");
    EXPECT_EQ(SchnittLabelText(1, 5, -12.5, 1, 0, false), "mxx=-12.5 [kNm/m]");
    EXPECT_EQ(SchnittLabelText(37, 6, 80.0, 0, 0, false), "80 [kN/m²]");
    EXPECT_EQ(SchnittLabelText(1, 5, -0.004, 2, 0, false), "mxx=0.00 [kNm/m]");  // never "-0.00"
    EXPECT_EQ(SchnittLabelText(9, 3, 1.0, 2, 0, false), "");
    EXPECT_EQ(SchnittLabelText(1, 7, 1.0, 2, 0, false), "");
}

TEST_F(Platte, DiagramsIn2DAnd3D) {
    // mxx = 2 − 2x along y = 0.5 ... crosses 0 at x = 1: positive and negative areas apart.
    ergebnis_test::Setze(m, 1, [](double x, double) { return 2.0 - 2.0 * x; });
    const CKelfSchnittlinie l = Linie(0.0, 0.5, 4.0, 0.5);
    const auto v = BerechneSchnittVerlauf(m, {1, 0}, l);
    ASSERT_TRUE(v);
    ASSERT_EQ(v->Ergebnisdaten, (std::vector<double>{2.0, 0.0, -2.0, -4.0, -6.0}));

    vistra::RecordingGraph2D g2;
    const SchnittBericht b2 = DrawSchnittlinienDiagramm(m, {1, 0}, l, *v, g2);
    ASSERT_TRUE(b2.gezeichnet);
    EXPECT_EQ(b2.text, "LF 1 Moment mxx [kNm/m] Start[x=0.00,y=0.50]  Ende[x=4.00,y=0.50]");
    const auto& log2 = g2.Log();
    const auto anzahl = [](const std::vector<std::string>& log, const std::string& was) {
        return std::count_if(log.begin(), log.end(),
                             [&](const std::string& z) { return z.rfind(was, 0) == 0; });
    };
    EXPECT_EQ(anzahl(log2, "DrawPolygon"),
              2);  // one filled area per sign (2 … 0, 0 … −6), none of zero height
    // The extremes say where they lie along the line: 2 at its start, −6 at its end 4 m from the start.
    std::vector<std::string> texte2;
    for (const std::string& z : log2)
        if (z.rfind("DrawText", 0) == 0) texte2.push_back(z);
    ASSERT_EQ(texte2.size(), 2u);
    EXPECT_NE(texte2[0].find("2.00 (0.00 m ab Start)"), std::string::npos) << texte2[0];
    EXPECT_NE(texte2[1].find("-6.00 (4.00 m ab Start)"), std::string::npos) << texte2[1];

    m.Darstellung.SchriftErgebnis = m.Darstellung.SchriftErgebnis3d = 1;
    m.Darstellung.TypSchriftErgebnis = 3;
    m.AuflagerSchriftAnz = 2;
    vistra::RecordingGraph3D g3;
    ASSERT_TRUE(DrawSchnittlinienDiagramm3D(m, {1, 0}, l, *v, g3, 0.5).gezeichnet);
    const auto& log3 = g3.Log();
    ASSERT_EQ(anzahl(log3, "DrawIsoAreas"), 1);
    // Labels: the start (and maximum) 2, the minimum −6 at the end; the spacing of 4 m is never exceeded.
    std::vector<std::string> labels;
    for (const std::string& z : log3)
        if (z.rfind("DrawLabel", 0) == 0) labels.push_back(z);
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_NE(labels[0].find("mxx=2.00"), std::string::npos) << labels[0];
    EXPECT_NE(labels[1].find("mxx=-6.00"), std::string::npos) << labels[1];
}

TEST_F(Platte, ReinforcementLabelsNameTheGoverningCombination) {
    // Slot 2 is the combination extremum of one load case and one combination entry.
    const int slot = m.Ergebnis.SlotCombinationExtremum();
    ergebnis_test::Setze(
        m, 17, [](double x, double) { return 2.35 + 0.0 * x; }, slot);
    ergebnis_test::Setze(
        m, 25, [](double, double) { return 4.0; }, slot);
    const CKelfSchnittlinie l = Linie(0.5, 0.0, 0.5, 2.0);
    const auto v = BerechneSchnittVerlauf(m, {17, slot}, l);
    ASSERT_TRUE(v);
    ASSERT_EQ(v->Laengendaten.size(), 3u);
    m.Darstellung.SchriftErgebnis = m.Darstellung.SchriftErgebnis3d = 1;
    m.Darstellung.TypSchriftErgebnis = 3;
    vistra::RecordingGraph3D g3;
    ASSERT_TRUE(DrawSchnittlinienDiagramm3D(m, {17, slot}, l, *v, g3, 1.0).gezeichnet);
    const auto& log = g3.Log();
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const std::string& z) {
        return z.find("as unten u [LK4]=2.35") != std::string::npos;
    }));
}

}  // namespace
