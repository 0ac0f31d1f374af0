// The slab in 3D drawn into a recording graph: plates as bodies with their holes,
// lines, loads as arrows, beams as prisms and the entry's choice of layers. +z
// points downward: the loaded face of a plate of d cm lies at z = −0.005·d.
#include "graphics/modell3d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "graphics/balken_zeichnung.h"
#include "graphics/system3d.h"
#include "model/kelf_objekt_id.h"
#include "platform/vistra/recording_graph2d.h"
#include "platform/vistra/recording_graph3d.h"
#include "platform/vistra/scene3d.h"
#include "tests/fem/mesh/test_modell.h"
#include "tests/graphics/platte_fixture.h"

namespace {

using namespace kelf::grafik;

std::vector<std::string> Aufrufe(const std::vector<std::string>& log, const std::string& name) {
    std::vector<std::string> out;
    for (const std::string& z : log)
        if (z.rfind(name + "(", 0) == 0) out.push_back(z);
    return out;
}

bool Enthaelt(const std::string& s, const std::string& teil) {
    return s.find(teil) != std::string::npos;
}

// The L-shaped plate of the 2D tests (20 cm) with a second hole from (4, 1) to (5, 2).
void ZweiLoecher(CKelfData& m) {
    grafik_test::Platte(m, false);
    const std::vector<std::pair<double, double>> loch{{4, 1}, {5, 1}, {5, 2}, {4, 2}};
    for (int i = 0; i < 4; ++i) testmodell::Punkt(m, i + 12, loch[i].first, loch[i].second);
    for (int i = 0; i < 4; ++i) testmodell::Linie(m, i + 11, i + 12, (i + 1) % 4 + 12, 3);
    testmodell::Region(m, 3, {11, 12, 13, 14}, 20.0f, 1);
}

TEST(System3D, PlateWithTwoHolesGivesThreeContoursOutlineFirst) {
    CKelfData m;
    ZweiLoecher(m);
    m.Darstellung.SchriftPlatte3d = 1;
    m.Darstellung.TypSchriftPlatte = 1;
    vistra::RecordingGraph3D g;
    DrawBereiche3D(m, g, 0);
    const auto flaechen = Aufrufe(g.Log(), "DrawPolygonWithHoles");
    ASSERT_EQ(flaechen.size(), 2u);
    // Outline (6 corners) first, then each hole (4 corners); faces at ±0.005 × 20 cm.
    EXPECT_EQ(flaechen[0].rfind("DrawPolygonWithHoles([6, 4, 4], [0, 0, 0.1, 6, 0, 0.1, ", 0), 0u)
        << flaechen[0].substr(0, 90);
    EXPECT_EQ(flaechen[1].rfind("DrawPolygonWithHoles([6, 4, 4], [0, 0, -0.1, 6, 0, -0.1, ", 0), 0u);
    // An edge face per line of the plate and of its holes: 6 + 4 + 4, each outlined and filled.
    EXPECT_EQ(Aufrufe(g.Log(), "DrawPolygon").size(), 14u);
    EXPECT_EQ(Aufrufe(g.Log(), "DrawPolyline").size(), 14u);
    EXPECT_EQ(Aufrufe(g.Log(), "DrawPolygon")[0],
              "DrawPolygon([0, 0, 0.1, 0, 0, -0.1, 6, 0, -0.1, 6, 0, 0.1], true)");
    // The label at the centroid of the outline computed now (area 36 − 9 = 27 m²), though nothing
    // stored one: a shoelace over the L gives (2.5, 2.5).
    EXPECT_DOUBLE_EQ(m.GetRegion(1)->Flaeche, 0.0);
    const auto label = Aufrufe(g.Log(), "DrawLabel");
    ASSERT_EQ(label.size(), 1u);
    EXPECT_EQ(label[0], "DrawLabel([2.5, 2.5, 0], \"Platte1(F=27.00 m²)\", false)");

    // Result mode marks the structure; an open plate keeps its edge faces but loses top, bottom and label.
    m.GetRegion(1)->RegionGeschlossen = 0;
    vistra::RecordingGraph3D r;
    DrawBereiche3D(m, r, 1);
    EXPECT_TRUE(Aufrufe(r.Log(), "DrawPolygonWithHoles").empty());
    EXPECT_TRUE(Aufrufe(r.Log(), "DrawLabel").empty());
    EXPECT_EQ(Aufrufe(r.Log(), "DrawPolygon").size(), 14u);
    EXPECT_EQ(Aufrufe(r.Log(), "SetColorAndFont")[0].rfind("SetColorAndFont(16777216, ", 0), 0u);
}

TEST(System3D, LineNamingAMissingRegionIsSkippedAndTheRestDrawn) {
    CKelfData m;
    testmodell::Rechteck(m, 4.0, 2.0, 30.0f);
    m.GetLinie(2)->Region2 = 9;  // no region 9
    m.Darstellung.SchriftLinie3d = 1;
    m.Darstellung.TypSchriftLinie = 1;
    vistra::RecordingGraph3D g;
    DrawLinien3D(m, g, 2);
    // Lines 1, 3 and 4 get their face at ±0.15; every line keeps its label with its measured length.
    EXPECT_EQ(Aufrufe(g.Log(), "DrawPolygon").size(), 3u);
    const auto texte = Aufrufe(g.Log(), "DrawText");
    ASSERT_EQ(texte.size(), 4u);
    EXPECT_EQ(texte[1], "DrawText([4, 1, 0], \"L2(l=2.00 m)\")");
    EXPECT_TRUE(Enthaelt(Aufrufe(g.Log(), "DrawPolygon")[2], "0, 2, 0.15, 0, 2, -0.15"));

    // Without line symbols: no faces, the labels stay.
    m.Darstellung.SymbolLinie = 0;
    vistra::RecordingGraph3D h;
    DrawLinien3D(m, h, 2);
    EXPECT_TRUE(Aufrufe(h.Log(), "DrawPolygon").empty());
    EXPECT_EQ(Aufrufe(h.Log(), "DrawText").size(), 4u);
}

// A 4 × 2 m plate of 20 cm: P1 (0,0), P2 (4,0), P3 (4,2), P4 (0,2); lines 1–4 counter-clockwise.
struct LastFall {
    int typ;
    const char* liste;
    double pza;
    double pze;
    const char* aufruf;  // the expected primitive, as the log starts
};

TEST(Lasten3D, ArrowsByLoadKind) {
    const std::vector<LastFall> faelle{
        // 10 kN / Lastverhaeltnisfaktor 5 → 2.0, tip at z = −0.1.
        {CKelfLast::kPunktlast, "3,", 10.0, 0.0, "DrawLoadArrow([4, 2, -0.1], [0, 0, 1], 0.2, 2, "},
        // Line 1 is 4 m long: 4 / 2 = 2 arrows; lengths Pza/5 and Pze/5.
        {CKelfLast::kLinienlast, "1,", 10.0, 5.0,
         "DrawLineLoad([0, 0, 0], [4, 0, 0], [0, 0, 1], 0.2, 2, 1, 2, "},
        // Line 2 is 2 m: 1 arrow. Geometric line load over P1, P2, P3: two segments, Pza at both ends.
        {CKelfLast::kLinienlast, "2,", 10.0, 10.0,
         "DrawLineLoad([4, 0, 0], [4, 2, 0], [0, 0, 1], 0.2, 2, 2, 1, "},
        {CKelfLast::kGeomLinienlast, "1,2,3,", 10.0, 99.0,
         "DrawLineLoad([0, 0, 0], [4, 0, 0], [0, 0, 1], 0.2, 2, 2, 2, "},
        // 6 kN/m² on the 20 cm plate: 4 corners at z = −0.1, each arrow 6 / 3 = 2 (not divided by 5).
        {CKelfLast::kFlaechenlast, "1,", 6.0, 0.0,
         "DrawAreaLoad([0, 0, -0.1, 4, 0, -0.1, 4, 2, -0.1, 0, 2, -0.1], [0, 0, 1], 0.2, [2, 2, 2, 2], "},
        // 25 kN/m³ × 20 / 300 = 1.6667.
        {CKelfLast::kVolumenlast, "1,", 25.0, 0.0,
         "DrawAreaLoad([0, 0, -0.1, 4, 0, -0.1, 4, 2, -0.1, 0, 2, -0.1], [0, 0, 1], 0.2, [1.6666666, "},
    };
    for (const LastFall& f : faelle) {
        CKelfData m;
        testmodell::Rechteck(m, 4.0, 2.0);
        m.Lastverhaeltnisfaktor = 5;
        grafik_test::Last(m, 1, 1, f.typ, f.liste, f.pza, f.pze);
        vistra::RecordingGraph3D g;
        DrawLasten3D(m, Ansicht2D{}, g);
        std::vector<std::string> prim;
        for (const std::string& z : g.Log())
            if (z.rfind("Draw", 0) == 0) prim.push_back(z);
        ASSERT_FALSE(prim.empty()) << f.aufruf;
        EXPECT_EQ(prim[0].rfind(f.aufruf, 0), 0u) << prim[0];
        if (f.typ == CKelfLast::kGeomLinienlast) {
            EXPECT_EQ(prim.size(), 2u);
        }
    }
    // Line lengths decide the arrow count: 4.2 m → 2, 1.9 m → 0.
    CKelfData m;
    testmodell::Punkt(m, 1, 0, 0);
    testmodell::Punkt(m, 2, 4.2, 0);
    testmodell::Punkt(m, 3, 4.2, 1.9);
    testmodell::Linie(m, 1, 1, 2);
    testmodell::Linie(m, 2, 2, 3);
    grafik_test::Last(m, 1, 1, CKelfLast::kLinienlast, "1,2,", 1.0, 1.0);
    vistra::RecordingGraph3D g;
    DrawLasten3D(m, Ansicht2D{}, g);
    const auto linien = Aufrufe(g.Log(), "DrawLineLoad");
    ASSERT_EQ(linien.size(), 2u);
    EXPECT_TRUE(Enthaelt(linien[0], "0.2, 1, 1, 2, ")) << linien[0];
    EXPECT_TRUE(Enthaelt(linien[1], "0.2, 1, 1, 0, ")) << linien[1];
}

TEST(Lasten3D, LoadCaseFilterLabelsAndAMissingPointReported) {
    CKelfData m;
    testmodell::Rechteck(m, 4.0, 2.0);
    m.Darstellung.SchriftLast3d = 1;
    m.Darstellung.TypSchriftLast = 4;
    grafik_test::Last(m, 1, 1, CKelfLast::kLinienlast, "1,", 2.0, 3.0);
    grafik_test::Last(m, 2, 2, CKelfLast::kPunktlast, "3,", 10.0);
    grafik_test::Last(m, 3, 2, CKelfLast::kGeomLinienlast, "1,7,2,", 1.5);

    Ansicht2D nurZwei;
    nurZwei.DargestellterLastfall = 2;
    std::vector<std::string> warnungen;
    vistra::RecordingGraph3D g;
    DrawLasten3D(m, nurZwei, g, [&](const std::string& w) { warnungen.push_back(w); });
    EXPECT_TRUE(Aufrufe(g.Log(), "DrawLineLoad").empty());  // load 1 is load case 1; P7 does not exist
    ASSERT_EQ(Aufrufe(g.Log(), "DrawLoadArrow").size(), 1u);
    EXPECT_TRUE(Enthaelt(Aufrufe(g.Log(), "DrawLoadArrow")[0], "\"Pz2=10.00 kN\")"));
    // Both segments touch the missing point: reported once each, never asked.
    ASSERT_EQ(warnungen.size(), 2u);
    EXPECT_EQ(warnungen[0],
              "Geom. Linienlast für Punkt 7 kann nicht gesetz werden\nBerechnung ohne Punkt 7.");

    // All load cases: the line load's two labels; a label type out of range reads as type 0.
    vistra::RecordingGraph3D a;
    DrawLasten3D(m, Ansicht2D{}, a);
    EXPECT_TRUE(
        Enthaelt(Aufrufe(a.Log(), "DrawLineLoad")[0], "\"Pz1=(Pza=2.00 kN/m)\", \"Pz1=(Pze=3.00 kN/m)\")"));
    m.Darstellung.TypSchriftLast = 9;
    vistra::RecordingGraph3D n;
    DrawLasten3D(m, Ansicht2D{}, n);
    EXPECT_TRUE(Enthaelt(Aufrufe(n.Log(), "DrawLoadArrow")[0], "\"Pz2\")"));
    // Without symbols nothing is drawn; without 3D labels the texts are empty.
    m.Darstellung.SymbolLast = 0;
    vistra::RecordingGraph3D s;
    DrawLasten3D(m, Ansicht2D{}, s);
    EXPECT_TRUE(Aufrufe(s.Log(), "DrawLoadArrow").empty());
    EXPECT_TRUE(Aufrufe(s.Log(), "DrawLineLoad").empty());
}

// A downstand 30/60 on line 2 between plates of 20 cm and 30 cm.
void Unterzug(CKelfData& m, int lage) {
    testmodell::Punkt(m, 1, 0, 0);
    testmodell::Punkt(m, 2, 4, 0);
    testmodell::Punkt(m, 3, 4, 4);
    testmodell::Punkt(m, 4, 0, 4);
    testmodell::Punkt(m, 5, 8, 0);
    testmodell::Punkt(m, 6, 8, 4);
    testmodell::Linie(m, 1, 1, 2, 1);
    testmodell::Linie(m, 2, 2, 3, 1, 2);
    testmodell::Linie(m, 3, 3, 4, 1);
    testmodell::Linie(m, 4, 4, 1, 1);
    testmodell::Region(m, 1, {1, 2, 3, 4}, 20.0f);
    testmodell::Linie(m, 5, 2, 5, 2);
    testmodell::Linie(m, 6, 5, 6, 2);
    testmodell::Linie(m, 7, 6, 3, 2);
    testmodell::Region(m, 2, {5, 6, 7, 2}, 30.0f);
    CKelfBalken b;
    b.Nummer = 1;
    b.Lage = lage;
    b.Breite = 30.0;
    b.Hoehe = 60.0;
    b.Liste = "2,";
    m.Balken.AddTail(b);
}

TEST(Balken3D, SectionsByPositionAndLabels) {
    // Downstand: from the loaded face z = −t (t = 0.15, the thicker plate) to H − t.
    const auto u = BalkenQuerschnitt(1, 30.0, 60.0, 0.15);
    const std::array<float, 10> erwartet{0.15f, -0.15f, -0.15f, -0.15f, -0.15f,
                                         0.45f, 0.15f,  0.45f,  0.15f,  -0.15f};
    for (std::size_t i = 0; i < 10; ++i) EXPECT_NEAR(u[i], erwartet[i], 1e-6) << i;
    EXPECT_NEAR(BalkenQuerschnitt(2, 30.0, 60.0, 0.15)[5], 0.15f - 0.6f, 1e-6);  // upstand rises from +t
    EXPECT_NEAR(BalkenQuerschnitt(0, 30.0, 60.0, 0.15)[1], 0.3f, 1e-6);          // grillage: ±H/2

    CKelfData m;
    Unterzug(m, 1);
    EXPECT_DOUBLE_EQ(HalbeDickeAnLinie(m, 1, 2), 0.15);
    EXPECT_DOUBLE_EQ(HalbeDickeAnLinie(m, 2, 0), 0.15);  // a boundary line with one plate
    m.Darstellung.SchriftBalken3d = 1;
    vistra::RecordingGraph3D g;
    DrawBalken3D(m, g, 0);
    const auto schnitt = Aufrufe(g.Log(), "AddPolylineObject");
    ASSERT_EQ(schnitt.size(), 1u);
    EXPECT_EQ(schnitt[0],
              "AddPolylineObject([0.15, -0.15, 0, -0.15, -0.15, 0, -0.15, 0.45, 0, 0.15, 0.45, 0, 0.15, "
              "-0.15, 0])");
    EXPECT_EQ(Aufrufe(g.Log(), "DrawLoft").at(0), "DrawLoft([4, 0, 0], [4, 4, 0], 1, 1, 0)");
    // The label below the downstand: z = H + h.
    const float h = TextHoehe3D(m, m.Darstellung.SchriftGroesseBalken);
    const auto text = Aufrufe(g.Log(), "DrawText");
    ASSERT_EQ(text.size(), 1u);
    float z = 0.0f;
    ASSERT_EQ(std::sscanf(text[0].c_str(), "DrawText([4, 2, %f]", &z), 1) << text[0];
    EXPECT_NEAR(z, 0.6f + h, 1e-5);
    EXPECT_TRUE(Enthaelt(text[0], "\"TR1\")"));
    // The outline mode passes the negative handle; a line shorter than 1e-6 m is skipped.
    vistra::RecordingGraph3D o;
    DrawBalken3D(m, o, 2);
    EXPECT_EQ(Aufrufe(o.Log(), "DrawLoft").at(0), "DrawLoft([4, 0, 0], [4, 4, 0], -1, -1, 0)");
    m.GetPunkt(3)->Y = 0.0;
    vistra::RecordingGraph3D k;
    DrawBalken3D(m, k, 0);
    EXPECT_TRUE(Aufrufe(k.Log(), "DrawLoft").empty());

    // Texts: 2 untranslated with one decimal, an unknown type as 0.
    EXPECT_EQ(BalkenText(2, 1, 30.0, 60.0), "(30.0/60.0)");
    EXPECT_EQ(BalkenText(1, 3, 30.0, 62.5), "TR3(30.0/62.5)");
    EXPECT_EQ(BalkenText(5, 1, 30.0, 60.0), "TR1");
}

TEST(Balken2D, BandLabelAndItsOwnPickId) {
    CKelfData m;
    testmodell::Punkt(m, 1, 0, 0);
    testmodell::Punkt(m, 2, 4, 0);
    testmodell::Linie(m, 5, 1, 2);
    CKelfBalken b;
    b.Nummer = 1;
    b.Breite = 30.0;
    b.Hoehe = 60.0;
    b.Liste = "5,";
    m.Balken.AddTail(b);
    m.Darstellung.SchriftGroessePunkt = 15;
    vistra::RecordingGraph2D g;
    DrawBalken2D(m, Ansicht2D{}, g, false);
    // Pickable by the line it lies on (line 5 × 9 + 8, not beam 1's number), never the background id;
    // its name drawn at the midpoint, to stand beside the band in the picture.
    EXPECT_EQ(Aufrufe(g.Log(), "SetPickId").at(0),
              "SetPickId(" + std::to_string(kelf::ObjektId(5, kelf::kObjektBalken)) + ", 3)");
    EXPECT_EQ(Aufrufe(g.Log(), "DrawPolygon").size(), 1u);
    EXPECT_EQ(Aufrufe(g.Log(), "DrawLine").size(), 4u);
    EXPECT_EQ(Aufrufe(g.Log(), "DrawText").at(0), "DrawText(2, 0, 0, 15, \"TR1\")");
    // The result view's outline: no fill; the delete filters of other kinds draw it unpickable.
    Ansicht2D linienLoeschen;
    linienLoeschen.Auswahlmodus = 12;
    vistra::RecordingGraph2D u;
    DrawBalken2D(m, linienLoeschen, u, true);
    EXPECT_TRUE(Aufrufe(u.Log(), "DrawPolygon").empty());
    EXPECT_EQ(Aufrufe(u.Log(), "SetPickId"), std::vector<std::string>{"SetPickId(0, 0)"});
}

TEST(Modell3D, SystemViewLayersAndTheResultViewWithoutResults) {
    CKelfData m;
    grafik_test::Fixture(m);
    CKelfBalken balken;
    balken.Nummer = 1;
    balken.Breite = 30.0;
    balken.Hoehe = 50.0;
    balken.Liste = "3,";
    m.Balken.AddTail(balken);
    vistra::RecordingGraph3D g;
    const Modell3DBericht b = DrawModell3D(m, Ansicht2D{}, ModellAnsicht2D{}, g);
    EXPECT_FALSE(b.ergebnis);
    EXPECT_TRUE(b.gezeichnet);
    const std::vector<std::string>& log = g.Log();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), "ShowAxes(true, true, true)");
    EXPECT_EQ(log.back(), "CommitFrame()");
    // Supports: a symbol on P11 with the rigid vz, a wedge along the supported line.
    EXPECT_EQ(Aufrufe(log, "DrawVectorSymbol").size(), 1u);
    EXPECT_TRUE(Enthaelt(Aufrufe(log, "DrawVectorSymbol")[0], "[0, 0, -1]"));
    EXPECT_FALSE(Aufrufe(log, "DrawLoft").empty());
    EXPECT_FALSE(Aufrufe(log, "DrawAreaLoad").empty());
    // A result kind without results draws the system.
    ModellAnsicht2D ergebnis;
    ergebnis.ergebnis.ErgebnisTyp = 1;
    ergebnis.ergebnis.ErgebnisFall = 0;
    vistra::RecordingGraph3D e;
    EXPECT_FALSE(DrawModell3D(m, Ansicht2D{}, ergebnis, e).ergebnis);
    EXPECT_EQ(e.Log().size(), log.size());
    // The title a result view left on the page's scene goes with the system drawn over it.
    vistra::Scene3D seite;
    seite.SetTitle(2, "Max= 0.80 [cm] / Min= 0.00 [cm]");
    ASSERT_TRUE(DrawModell3D(m, Ansicht2D{}, ModellAnsicht2D{}, seite).gezeichnet);
    EXPECT_TRUE(seite.Titles().empty());
}

}  // namespace
