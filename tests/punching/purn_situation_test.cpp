// The situation drawing of a punching point, on a recording target and as the
// PNG the report places. Unless said: column 40 × 40 cm in a slab of 25 cm,
// hm = 20 cm, EC2: world 12·hm = 240 cm on 230 units, s = 240/230 cm per unit.
#include "punching/purn_situation.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <string>

#include "platform/vistra/color.h"
#include "platform/vistra/label_layout.h"
#include "platform/vistra/scene2d.h"
#include "punching/purn_din1045.h"
#include "punching/purn_farben.h"
#include "punching/purn_hilfen.h"
#include "punching/purn_norm.h"
#include "punching/purn_szene.h"
#include "purn_aufzeichnung.h"
#include "purn_fixture.h"
#include "tests/platform/vistra/png_probe.h"

namespace {

namespace fs = std::filesystem;
using purntest::Aufzeichnung;
using purntest::Strich;
const PurnFarben kF = SetzeGrafikFarben();

std::vector<Strich> Zeichne(CPurnDaten& f) {
    Aufzeichnung a;
    EXPECT_TRUE(ZeichneSituation(&a, f, 0, 0, 240, 240, 5).Ok());
    return a.striche;
}

bool HatRot(const std::vector<Strich>& s) {
    return std::any_of(s.begin(), s.end(),
                       [](const Strich& x) { return x.was == "Linie" && x.stift.farbe == kF.rot; });
}

const Strich* Erstes(const std::vector<Strich>& s, const std::string& was, PurnFarbe fuellung) {
    for (const Strich& x : s)
        if (x.was == was && x.fuellung == fuellung) return &x;
    return nullptr;
}

TEST(PurnSituation, InteriorColumnGeometry) {
    CPurnDaten f = purntest::Stuetze(purn::kEc2);
    const std::vector<Strich> s = Zeichne(f);
    ASSERT_FALSE(s.empty());
    // Background first, over the whole picture.
    EXPECT_EQ(s[0].was, "Rechteck");
    EXPECT_EQ(s[0].fuellung, kF.silber);
    EXPECT_EQ(s[0].punkte[1], (PurnBildPunkt{240, 240}));
    // Slab disc: round(5·25/s) = round(119.79) = 120 around (120, 120).
    const Strich* scheibe = Erstes(s, "Ellipse", kF.hellgrau);
    ASSERT_NE(scheibe, nullptr);
    EXPECT_EQ(scheibe->punkte[0], (PurnBildPunkt{0, 0}));
    EXPECT_EQ(scheibe->punkte[1], (PurnBildPunkt{240, 240}));
    // Column: round(20·230/240) = round(19.17) = 19 each side.
    const Strich* stuetze = Erstes(s, "Rechteck", kF.gruen);
    ASSERT_NE(stuetze, nullptr);
    EXPECT_EQ(stuetze->punkte[0], (PurnBildPunkt{101, 101}));
    EXPECT_EQ(stuetze->punkte[1], (PurnBildPunkt{139, 139}));
    // Centre cross: round(10·230/240) = round(9.58) = 10.
    const auto kreuz = std::find_if(s.begin(), s.end(), [](const Strich& x) {
        return x.was == "Linie" && x.stift.farbe == kF.schwarz && x.punkte[0].y == 120 &&
               x.punkte[1].y == 120;
    });
    ASSERT_NE(kreuz, s.end());
    EXPECT_EQ(kreuz->punkte[0].x, 110);
    EXPECT_EQ(kreuz->punkte[1].x, 130);
    // The critical perimeter at 20 + 2·hm = 60 cm from the centre, round(57.5) = 58 units, is grey,
    // and nothing is red.
    const Strich* rund = Erstes(s, "Polygon", kF.grau);
    ASSERT_NE(rund, nullptr);
    const auto [lo, hi] = std::minmax_element(rund->punkte.begin(), rund->punkte.end(),
                                              [](PurnBildPunkt a, PurnBildPunkt b) { return a.x < b.x; });
    EXPECT_EQ(hi->x - 120, 58);
    EXPECT_FALSE(HatRot(s));
    // The record is as it was.
    EXPECT_EQ(f.werte.hm, 0.0);
}

// The picture names what it shows: the column with its size, the control perimeter u1 with its length
// at its top, and the distance from the column face to u1 as a dimension below the column, the check's
// 2·hm = 40 cm (not the 58 − 19 = 39 units of 240/230 cm = 40.7 cm the picture draws), all inside it.
TEST(PurnSituation, ColumnPerimeterAndDistanceAreLabelled) {
    CPurnDaten f = purntest::Stuetze(purn::kEc2);
    Aufzeichnung a;
    ASSERT_TRUE(ZeichneSituation(&a, f, 0, 0, 240, 240, 5).Ok());
    std::vector<std::string> texte;
    for (const auto& [p, t] : a.texte) {
        texte.push_back(t);
        EXPECT_TRUE(p.x >= 0 && p.x < 240 && p.y > 0 && p.y <= 240) << t;
    }
    // The dimension's value is placed first, nearest to it.
    ASSERT_EQ(texte.size(), 3u) << ::testing::PrintToString(texte);
    EXPECT_EQ(texte[0], "a = 40.0 cm");
    EXPECT_EQ(texte[1], "Stütze 40.0 × 40.0 cm");
    EXPECT_EQ(texte[2].rfind("u1 = ", 0), 0u) << texte[2];
}

TEST(PurnSituation, EdgeColumnWhiteBeyondTheEdge) {
    CPurnDaten f = purntest::Stuetze(purn::kEc2, 40.0, 40.0, 1);
    f.Lage = 0;
    f.Rb = 30.0;
    const std::vector<Strich> s = Zeichne(f);
    // Edge above at y = 120 − round(50/s) = 120 − round(47.92) = 72.
    const Strich* weiss = Erstes(s, "Rechteck", kF.weiss);
    ASSERT_NE(weiss, nullptr);
    EXPECT_EQ(weiss->punkte[0], (PurnBildPunkt{0, 0}));
    EXPECT_EQ(weiss->punkte[1], (PurnBildPunkt{240, 72}));
    const auto linie = std::find_if(s.begin(), s.end(), [](const Strich& x) {
        return x.was == "Linie" && x.stift.breite == 3 && x.stift.farbe == kF.schwarz;
    });
    ASSERT_NE(linie, s.end());
    EXPECT_EQ(linie->punkte[0], (PurnBildPunkt{0, 72}));
    EXPECT_EQ(linie->punkte[1], (PurnBildPunkt{240, 72}));
}

TEST(PurnSituation, ArcChains) {
    // A full circle: the first point at 0° and the steps 1° … 360°.
    const PurnBogenKette voll = BogenKette(50.0, 0.0, 360.0, false);
    ASSERT_EQ(voll.punkte.size(), 361u);
    EXPECT_EQ(voll.punkte.front(), (PurnBildPunkt{50, 0}));
    EXPECT_EQ(voll.punkte.back(), (PurnBildPunkt{50, 0}));
    EXPECT_EQ(voll.punkte[90], (PurnBildPunkt{0, 50}));  // y downwards
    // A sector 45° … 135°: centre, 45°, 46° … 135°, centre.
    const PurnBogenKette sektor = BogenKette(50.0, 45.0, 135.0, true);
    ASSERT_EQ(sektor.punkte.size(), 93u);
    EXPECT_EQ(sektor.punkte.front(), (PurnBildPunkt{0, 0}));
    EXPECT_EQ(sektor.punkte[1], (PurnBildPunkt{35, 35}));
    EXPECT_EQ(sektor.punkte[91], (PurnBildPunkt{-35, 35}));
    EXPECT_EQ(sektor.punkte.back(), (PurnBildPunkt{0, 0}));
}

TEST(PurnSituation, RedOnlyForOpeningsAndOuterPerimeter) {
    // DIN 1045 (1988) with stirrups: lw = 18 cm, the outer perimeter is drawn red.
    CPurnDaten f = purntest::Stuetze(purn::kDin1045);
    f.Btg = 1;
    f.Stg = 2;
    f.IbTyp = 1;
    f.Lf = 1;
    f.Lasten[0].Aufla = 400.0;
    f.werte.asx0 = f.werte.asy0 = 15.0;
    ASSERT_EQ(PurnaNachweisDin1045(f, 0, {17.5, 0.0, 17.5, 500.0, 500.0, 0.0}).ausgang,
              PurnAusgang::Schubbewehrung);
    ASSERT_GT(f.werte.lw, 0.0);
    EXPECT_TRUE(HatRot(Zeichne(f)));
    EXPECT_NEAR(f.werte.umf, 2.0 * 3.141592653589793 * 32.6, 1e-9);  // the drawing changed nothing

    // A circular opening under DIN 1045 (1988): two red rays to the sides of the opening, drawn under
    // and over it, and the opening white over them.
    CPurnDaten g = purntest::Stuetze(purn::kDin1045);
    purntest::Aussparung(g, 1, 20.0, 0.0, 60.0, 0.0);
    const std::vector<Strich> s = Zeichne(g);
    EXPECT_EQ(std::count_if(s.begin(), s.end(),
                            [](const Strich& x) { return x.was == "Linie" && x.stift.farbe == kF.rot; }),
              4);
    const Strich* loch = Erstes(s, "Ellipse", kF.weiss);
    ASSERT_NE(loch, nullptr);
    // Centre 120 + round(60/s) = 178, radius round(10/s) = 10.
    EXPECT_EQ(loch->punkte[0], (PurnBildPunkt{168, 110}));
}

// Under DIN 1045-1 and the EC2 family the picture shows what the check deducts for an opening: the two
// tangents from the column centre (for l1 > l2 to the width √(l1·l2) about the opening's middle, not to
// its corners) and the part of u1 between them as a red band, named with its length. EC2 Fig. 6.14 on
// the British annex: column 30 × 30, slab 18 cm, covers 4 cm (d = 14 cm), u1 at 2d = 28 cm (sides at
// 43 cm from the centre, quarter circles of 28 about the corners). The picture spans twice the reach
// of the opening above the centre plus d, on 230 units.
TEST(PurnSituation, TangentsOfAnOpeningAndTheDeductedPerimeter) {
    const struct {
        const char* name;
        double b, d, x, y;  // opening (cm), y upwards as stored
        double tx;          // the tangents touch at (±tx, 50 above the centre)
        double eckeX;       // the opening's near corners at (±eckeX, 50 above)
        double du;          // the perimeter between the tangents (cm)
        const char* etikett;
        double welt;  // the picture's width in cm: 2·(the opening's reach above the centre + d)
    } faelle[] = {
        // l1 = 250 > l2 = 120: to √(250·120)/2 = 86.60 either side; 30 + 2·28·71.31°·π/180 = 99.70.
        {"wide", 250, 120, 0, 110, 86.603, 125.0, 99.695, "Δu = 99.7 cm", 2.0 * (170.0 + 14.0)},
        // l1 = 120 ≤ l2 = 250: to the corners (±60, 50); tan φ = 60/50: 82.90.
        {"deep", 120, 250, 0, 175, 60.0, 60.0, 82.903, "Δu = 82.9 cm", 2.0 * (300.0 + 14.0)},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const double kS = fall.welt / 230.0;  // cm per unit
        CPurnDaten f = purntest::Stuetze(purn::kEc2Uk, 30.0, 30.0);
        f.D = 18.0;
        f.Dboksi = f.Dboeta = 4.0;
        purntest::Aussparung(f, 0, fall.b, fall.d, fall.x, fall.y);
        Aufzeichnung a;
        ASSERT_TRUE(ZeichneSituation(&a, f, 0, 0, 240, 240, 5).Ok());
        std::vector<Strich> tangenten, band;
        for (const Strich& x : a.striche) {
            if (x.was != "Linie" || x.stift.farbe != kF.rot) continue;
            (x.punkte[0] == PurnBildPunkt{120, 120} ? tangenten : band).push_back(x);
        }
        // The tangents end where they touch, 50 cm above the centre (picture y upwards is smaller).
        ASSERT_EQ(tangenten.size(), 2u);
        std::vector<int> xs;
        for (const Strich& t : tangenten) {
            EXPECT_NEAR(t.punkte[1].y, 120.0 - 50.0 / kS, 1.0);
            xs.push_back(t.punkte[1].x);
        }
        std::sort(xs.begin(), xs.end());
        EXPECT_NEAR(xs[0], 120.0 - fall.tx / kS, 1.0);
        EXPECT_NEAR(xs[1], 120.0 + fall.tx / kS, 1.0);
        if (fall.eckeX != fall.tx) {
            EXPECT_GT(xs[0], 120.0 - fall.eckeX / kS + 10.0) << "a ray to the opening's corner";
        }
        // The band: three strokes along each piece of u1 between the tangents (the piece and the piece
        // a unit in and out), so its length is three times the deducted one; nothing of it outside the
        // tangents (the tangents' angle from the upward axis is atan(tx/50)).
        ASSERT_FALSE(band.empty());
        double laenge = 0.0;
        const double grenze = std::atan2(fall.tx, 50.0);
        for (const Strich& t : band) {
            laenge += std::hypot(t.punkte[1].x - t.punkte[0].x, t.punkte[1].y - t.punkte[0].y);
            for (const PurnBildPunkt& p : t.punkte) {
                const double winkel = std::atan2(p.x - 120.0, 120.0 - p.y);
                EXPECT_LE(std::abs(winkel), grenze + 0.05) << p.x << ", " << p.y;
                // On u1: between the sides at 43 cm and the corners' arcs.
                EXPECT_LE(std::max(std::abs(p.x - 120.0), std::abs(p.y - 120.0)), 43.0 / kS + 2.0);
            }
        }
        EXPECT_NEAR(laenge / 3.0, fall.du / kS, 0.04 * fall.du / kS);
        EXPECT_TRUE(std::any_of(a.texte.begin(), a.texte.end(),
                                [&](const auto& t) { return t.second == fall.etikett; }));
    }

    // An opening out of reach (beyond 6d from the column) takes nothing: no tangents, no band.
    CPurnDaten fern = purntest::Stuetze(purn::kEc2Uk, 30.0, 30.0);
    fern.D = 18.0;
    fern.Dboksi = fern.Dboeta = 4.0;
    purntest::Aussparung(fern, 0, 50, 50, 0, 140);
    EXPECT_FALSE(HatRot(Zeichne(fern)));
}

// A wall end's perimeter goes around its end face, half the wall's thickness from the point, and along
// its flanks: EC2, wall 20 cm, hm = 20, a = 2·20 = 40 cm. With its end to the right (position 1) the
// picture's dimension runs from the wall's face (10 cm right of the point) to u1 at 10 + 40 = 50 cm;
// with its end to the left, u1 to the right of the point is the flank running on along the wall, and
// no distance is dimensioned there.
TEST(PurnSituation, AWallEndsPerimeterGoesAroundItsEnd) {
    for (const int lage : {1, 0}) {
        SCOPED_TRACE(lage);
        CPurnDaten f = purntest::Stuetze(purn::kEc2, 20.0, 0.0, 8);
        f.Lage = lage;
        Aufzeichnung a;
        ASSERT_TRUE(ZeichneSituation(&a, f, 0, 0, 240, 240, 5).Ok());
        const bool beschriftet = std::any_of(a.texte.begin(), a.texte.end(),
                                             [](const auto& t) { return t.second == "a = 40.0 cm"; });
        EXPECT_EQ(beschriftet, lage == 1);
        if (lage != 1) continue;
        // The world: the wall drawn 3.5·20 = 70 cm from the point, plus hm on each side: 2·90 = 180 cm,
        // below 12·hm = 240: s = 240/230 cm per unit. The dimension: the black line from the face.
        const double s = 240.0 / 230.0;
        const int fuss = 120 + Runde(10.0 / s);
        const Strich* masz = nullptr;
        for (const Strich& x : a.striche)
            if (x.was == "Linie" && x.stift.farbe == kF.schwarz && x.punkte[0].x == fuss &&
                x.punkte[0].y == x.punkte[1].y && x.punkte[1].x > fuss)
                masz = &x;
        ASSERT_NE(masz, nullptr);
        EXPECT_NEAR(masz->punkte[1].x - fuss, 40.0 / s, 1.5);
    }
}

TEST(PurnSituation, StudRails) {
    auto blau = [](const std::vector<Strich>& s) {
        std::vector<Strich> b;
        for (const Strich& x : s)
            if (x.was == "Linie" && x.stift.farbe == kF.blau && x.stift.breite == 2) b.push_back(x);
        return b;
    };
    // A8 around a 40 × 40 column before the design (L = 1.5·40 = 60 cm): one rail
    // in the middle of each face, one at each corner. Face y = +20: from (0, 20)
    // to (0, 80), i.e. 120 + round(19.17) = 139 to 120 + round(76.67) = 197; the
    // corner rail from (−20, 20) at 135° ends at (−62.43, 62.43): (60, 180).
    CPurnDaten a = purntest::Stuetze(purn::kDin1045_1);
    a.IbTyp = 3;
    const std::vector<Strich> s = blau(Zeichne(a));
    ASSERT_EQ(s.size(), 8u);
    EXPECT_EQ(s[0].punkte[0], (PurnBildPunkt{120, 139}));
    EXPECT_EQ(s[0].punkte[1], (PurnBildPunkt{120, 197}));
    EXPECT_EQ(s[1].punkte[1], (PurnBildPunkt{60, 180}));
    // The next arrangement of the family: two rails per face (A12).
    a.Bolbild = 1;
    EXPECT_EQ(blau(Zeichne(a)).size(), 12u);

    const struct {
        int fall, lage, rails;
    } faelle[] = {
        {4, 0, 6},  // C6 around a circular interior column
        {5, 0, 5},  // E5 over a half circle
        {1, 0, 5},  // D5: no rail on the free face nor at its corners
        {3, 0, 3},  // F3: the two faces towards the slab and their corner
        {8, 2, 5},  // D5 at a wall end
        {7, 1, 3},  // F3 at a wall corner
    };
    for (const auto& c : faelle) {
        CPurnDaten f = purntest::Stuetze(purn::kDin1045_1, 40.0, 40.0, c.fall);
        f.Lage = c.lage;
        f.IbTyp = 3;
        f.Rb = f.Rd = 30.0;
        EXPECT_EQ(blau(Zeichne(f)).size(), static_cast<std::size_t>(c.rails)) << c.fall;
    }
    // The edge column's free face (above, y = −20) carries none: no rail starts above the column.
    CPurnDaten r = purntest::Stuetze(purn::kDin1045_1, 40.0, 40.0, 1);
    r.IbTyp = 3;
    r.Rb = 30.0;
    for (const Strich& x : blau(Zeichne(r))) EXPECT_GE(x.punkte[0].y, 120 - 19) << x.punkte[0].x;
    // No rails without stud rails.
    CPurnDaten ohne = purntest::Stuetze(purn::kDin1045_1);
    EXPECT_TRUE(blau(Zeichne(ohne)).empty());
}

TEST(PurnSituation, NoPlanForInvalidDepth) {
    CPurnDaten f = purntest::Stuetze(purn::kEc2);
    f.D = 4.0;  // hm = 4 − 5 < 0
    Aufzeichnung a;
    EXPECT_FALSE(ZeichneSituation(&a, f, 0, 0, 240, 240, 5).Ok());
    EXPECT_TRUE(a.striche.empty());
}

TEST(PurnSituation, PngAtThreePixelsPerUnit) {
    CPurnDaten f = purntest::Stuetze(purn::kEc2, 40.0, 40.0, 1);
    f.Lage = 0;
    f.Rb = 30.0;
    vistra::Scene2D scene;
    PurnSzene szene(scene);
    ASSERT_TRUE(ZeichneSituation(&szene, f, 0, 0, 240, 240, 5).Ok());
    const fs::path datei =
        fs::temp_directory_path() / ("purn_situation_" + std::to_string(::getpid()) + ".png");
    ASSERT_TRUE(scene.SavePicture(datei.string(), {240, 240, 288.0, 1.0}).ok);
    vistra_test::PngProbe png(datei.string());
    ASSERT_TRUE(png.Ok());
    EXPECT_EQ(png.Width(), 720);
    const auto at = [&](double x, double y) { return png.At(3.0 * x + 1.0, 3.0 * y + 1.0); };
    const auto rgb = [](PurnFarbe c) { return vistra_test::Rgb8{c.r, c.g, c.b}; };
    EXPECT_EQ(at(125, 125), rgb(kF.gruen)) << "column";
    EXPECT_EQ(at(120, 120), rgb(kF.schwarz)) << "centre cross";
    EXPECT_EQ(at(130, 150), rgb(kF.grau)) << "critical perimeter";
    EXPECT_EQ(at(120, 30), rgb(kF.weiss)) << "beyond the free edge";
    EXPECT_EQ(at(120, 72), rgb(kF.schwarz)) << "the edge";
    EXPECT_EQ(at(2, 238), rgb(kF.silber)) << "background";
    std::error_code ec;
    fs::remove(datei, ec);
}

// Openings stand whole in the picture, each named by its number in the report's table of openings:
// the plan reaches beyond six hm (120 cm here) as far as the farthest opening (its outer side) plus
// one hm, so that the engineer sees what the opening takes from the perimeter. One that lies within
// the six hm leaves the picture's scale as it is (the column stays at 101..139).
TEST(PurnSituation, OpeningsStandWholeInThePicture) {
    const struct {
        const char* name;
        int typ;
        double b, d, x, y;  // cm; y upwards as stored
        double reichweite;  // the farthest the opening reaches from the centre along x or y, cm
    } faelle[] = {
        {"1 m × 0.5 m beside the column", 0, 100.0, 50.0, 100.0, -25.0, 150.0},
        {"0.5 m × 1 m above, to the left", 0, 50.0, 100.0, -60.0, 140.0, 190.0},
        {"circle of 60 cm below", 1, 60.0, 0.0, 0.0, -170.0, 200.0},
        {"small and near", 0, 30.0, 30.0, 70.0, 0.0, 85.0},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        CPurnDaten f = purntest::Stuetze(purn::kEc2);
        purntest::Aussparung(f, fall.typ, fall.b, fall.d, fall.x, fall.y);
        Aufzeichnung a;
        ASSERT_TRUE(ZeichneSituation(&a, f, 0, 0, 240, 240, 5).Ok());
        // World 2·max(6·hm, reach + hm) on 230 units.
        const double s = 2.0 * std::max(120.0, fall.reichweite + 20.0) / 230.0;
        const Strich* loch = nullptr;
        for (const Strich& x : a.striche)
            if ((x.was == "Rechteck" || x.was == "Ellipse") && x.fuellung == kF.weiss) loch = &x;
        ASSERT_NE(loch, nullptr);
        const double breite = fall.b, hoehe = fall.typ == 0 ? fall.d : fall.b;
        EXPECT_NEAR(loch->punkte[0].x, 120.0 + (fall.x - breite / 2.0) / s, 1.0);
        EXPECT_NEAR(loch->punkte[1].x, 120.0 + (fall.x + breite / 2.0) / s, 1.0);
        EXPECT_NEAR(loch->punkte[0].y, 120.0 - (fall.y + hoehe / 2.0) / s, 1.0);
        EXPECT_NEAR(loch->punkte[1].y, 120.0 - (fall.y - hoehe / 2.0) / s, 1.0);
        for (const PurnBildPunkt& p : loch->punkte) {
            EXPECT_TRUE(p.x >= 5 && p.x <= 235 && p.y >= 5 && p.y <= 235) << p.x << ", " << p.y;
        }
        const Strich* stuetze = Erstes(a.striche, "Rechteck", kF.gruen);
        ASSERT_NE(stuetze, nullptr);
        EXPECT_NEAR(stuetze->punkte[0].x, 120.0 - 20.0 / s, 1.0);
        const auto name = std::find_if(a.texte.begin(), a.texte.end(),
                                       [](const auto& t) { return t.second == "Aussparung 1"; });
        ASSERT_NE(name, a.texte.end());
        EXPECT_TRUE(name->first.x >= 0 && name->first.x < 240 && name->first.y > 0 && name->first.y <= 240);
    }
}

// The column's size and u0 over the column as the printed picture places them (the 24 × 24 cm column
// of a 25 cm slab: each line is narrower than the picture, but begun at the column's corner the first
// ran out of it and the layout moved it back across the column): outside the column, inside the
// picture.
TEST(PurnSituation, ColumnLabelsStandOutsideTheColumn) {
    CPurnDaten f = purntest::Stuetze(purn::kEc2, 24.0, 24.0);
    f.werte.u0 = 96.0;
    Aufzeichnung a;
    ASSERT_TRUE(ZeichneSituation(&a, f, 0, 0, 240, 240, 5).Ok());
    const Strich* stuetze = Erstes(a.striche, "Rechteck", kF.gruen);
    ASSERT_NE(stuetze, nullptr);
    const vistra::Box saeule{double(stuetze->punkte[0].x), double(stuetze->punkte[0].y),
                             double(stuetze->punkte[1].x), double(stuetze->punkte[1].y)};
    vistra::Scene2D scene;
    PurnSzene szene(scene);
    ASSERT_TRUE(ZeichneSituation(&szene, f, 0, 0, 240, 240, 5).Ok());
    const vistra::LabelLayout layout = vistra::LayOutLabels(scene, 240, 240);
    int gefunden = 0;
    for (const vistra::PlacedText& t : vistra::PlacedTexts(scene, layout)) {
        const std::string& text = scene.Objects()[t.object].text.text;
        vistra::Box b;
        for (const vistra::Pt p : t.corners) b.Add(p);
        const bool ueber = std::min(b.xmax, saeule.xmax) > std::max(b.xmin, saeule.xmin) &&
                           std::min(b.ymax, saeule.ymax) > std::max(b.ymin, saeule.ymin);
        EXPECT_FALSE(ueber) << text << " over the column";
        EXPECT_TRUE(b.xmin >= 0.0 && b.xmax <= 240.0 && b.ymin >= 0.0 && b.ymax <= 240.0) << text;
        gefunden += text == "Stütze 24.0 × 24.0 cm" || text == "u0 = 96.0 cm";
    }
    EXPECT_EQ(gefunden, 2);
}

// Whether the segments p–q and r–t meet (touching counts).
bool Treffen(vistra::Pt p, vistra::Pt q, vistra::Pt r, vistra::Pt t) {
    const auto kreuz = [](vistra::Pt a, vistra::Pt b, vistra::Pt c) {
        return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    };
    const double d1 = kreuz(r, t, p), d2 = kreuz(r, t, q), d3 = kreuz(p, q, r), d4 = kreuz(p, q, t);
    const auto auf = [](vistra::Pt a, vistra::Pt b, vistra::Pt c) {
        return std::min(a.x, b.x) <= c.x && c.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= c.y &&
               c.y <= std::max(a.y, b.y);
    };
    if (d1 * d2 < 0.0 && d3 * d4 < 0.0) return true;
    return (d1 == 0.0 && auf(r, t, p)) || (d2 == 0.0 && auf(r, t, q)) || (d3 == 0.0 && auf(p, q, r)) ||
           (d4 == 0.0 && auf(p, q, t));
}

// The printed picture's labels as the layout places them, for columns of every shape: each stays
// where the drawing put it (the layout moves none, so it draws no leader of its own), no drawn line
// runs through a label (nor another label's leader), no two labels overlap, and each label away
// from what it names has its own leader, which meets no other leader.
TEST(PurnSituation, LabelsKeepOffLinesAndEachHasItsOwnLeader) {
    // The example's column: 24 × 24 cm, slab 20 cm, covers 3 cm, u0 = 96 cm, u1 at 2·d = 34 cm.
    CPurnDaten beispiel = purntest::Stuetze(purn::kEc2, 24.0, 24.0);
    beispiel.D = 20.0;
    beispiel.Dboksi = beispiel.Dboeta = 3.0;
    beispiel.werte.u0 = 96.0;
    // With an outer perimeter (shear reinforcement up to 30 cm from the face).
    CPurnDaten aussen = purntest::Stuetze(purn::kEc2);
    aussen.werte.lw = 30.0;
    aussen.werte.u0 = 160.0;
    // An edge column under SIA 262 with its reduced loaded area, a circular and a corner column.
    CPurnDaten rand = purntest::Stuetze(purn::kSia262, 30.0, 30.0, 1);
    rand.Rb = 20.0;
    rand.Lf = 1;
    rand.Lasten[0].Aufla = 300.0;
    CPurnDaten kreis = purntest::Stuetze(purn::kEc2, 40.0, 40.0, 4);
    kreis.werte.u0 = 125.7;
    CPurnDaten ecke = purntest::Stuetze(purn::kEc2, 30.0, 30.0, 3);
    ecke.Rb = ecke.Rd = 10.0;
    // DIN 1045 (1988) with its reach circle, and a column head.
    CPurnDaten din1045 = purntest::Stuetze(purn::kDin1045);
    CPurnDaten kopf = purntest::Stuetze(purn::kEc2);
    kopf.StuV = 1;
    kopf.Hs = 20.0;
    kopf.Lsx = kopf.Lsy = 30.0;
    // Openings of 1 m × 0.5 m beside the column and a circle of 60 cm diagonally before it, each named,
    // and what each takes from u1 ("Δu = …") beside its red band.
    CPurnDaten loecher = purntest::Stuetze(purn::kEc2);
    purntest::Aussparung(loecher, 0, 100.0, 50.0, 100.0, -25.0);
    purntest::Aussparung(loecher, 1, 60.0, 0.0, -90.0, 90.0);
    const struct {
        const char* name;
        CPurnDaten* f;
        std::size_t texte;
    } faelle[] = {{"example", &beispiel, 4}, {"outer perimeter", &aussen, 5},
                  {"SIA edge", &rand, 3},    {"circular", &kreis, 4},
                  {"corner", &ecke, 3},      {"DIN 1045", &din1045, 3},
                  {"column head", &kopf, 3}, {"openings", &loecher, 7}};
    const std::int32_t grau = vistra::WinColour(kF.fuehrung.r, kF.fuehrung.g, kF.fuehrung.b);
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        vistra::Scene2D scene;
        PurnSzene szene(scene);
        ASSERT_TRUE(ZeichneSituation(&szene, *fall.f, 0, 0, 240, 240, 5).Ok());
        const vistra::LabelLayout layout = vistra::LayOutLabels(scene, 240, 240);
        const auto striche = vistra::DrawnStrokes(scene, layout.view);
        std::vector<std::pair<std::string, vistra::Box>> kaesten;
        for (const vistra::PlacedText& t : vistra::PlacedTexts(scene, layout)) {
            const std::string& text = scene.Objects()[t.object].text.text;
            EXPECT_EQ(layout.offsets[t.object].x, 0.0) << text;
            EXPECT_EQ(layout.offsets[t.object].y, 0.0) << text;
            vistra::Box b;
            for (const vistra::Pt p : t.corners) b.Add(p);
            EXPECT_TRUE(b.xmin >= 0.0 && b.xmax <= 240.0 && b.ymin >= 0.0 && b.ymax <= 240.0) << text;
            for (const auto& s : striche)
                EXPECT_FALSE(vistra::SegmentCrossesBox(s[0], s[1], b))
                    << text << " crossed by (" << s[0].x << ", " << s[0].y << ")–(" << s[1].x << ", "
                    << s[1].y << ")";
            for (const auto& [anderer, k] : kaesten)
                EXPECT_FALSE(std::min(b.xmax, k.xmax) > std::max(b.xmin, k.xmin) &&
                             std::min(b.ymax, k.ymax) > std::max(b.ymin, k.ymin))
                    << text << " over " << anderer;
            kaesten.push_back({text, b});
        }
        EXPECT_EQ(kaesten.size(), fall.texte);

        // The leaders: each starts beside one label box and no two meet.
        std::vector<std::array<vistra::Pt, 2>> leitungen;
        for (const vistra::Object2D& o : scene.Objects())
            if (o.kind == vistra::ObjectKind::Line && o.pen.colour == grau && o.Points().size() == 2)
                leitungen.push_back({layout.view.ToPixel(o.Points()[0]), layout.view.ToPixel(o.Points()[1])});
        std::vector<int> zu(kaesten.size(), 0);
        for (const auto& l : leitungen) {
            int neben = 0;
            for (std::size_t i = 0; i < kaesten.size(); ++i) {
                const vistra::Box& k = kaesten[i].second;
                const double dx = std::max({k.xmin - l[0].x, 0.0, l[0].x - k.xmax});
                const double dy = std::max({k.ymin - l[0].y, 0.0, l[0].y - k.ymax});
                if (std::hypot(dx, dy) <= 3.5) ++zu[i], ++neben;
            }
            EXPECT_EQ(neben, 1) << "leader at (" << l[0].x << ", " << l[0].y << ")";
        }
        for (std::size_t i = 0; i < zu.size(); ++i) EXPECT_LE(zu[i], 1) << kaesten[i].first;
        for (std::size_t i = 0; i < leitungen.size(); ++i)
            for (std::size_t j = i + 1; j < leitungen.size(); ++j)
                EXPECT_FALSE(Treffen(leitungen[i][0], leitungen[i][1], leitungen[j][0], leitungen[j][1]))
                    << i << " meets " << j;
        // The example's column, its perimeter u0 and u1 each lead from their own place.
        if (std::string(fall.name) == "example") {
            EXPECT_GE(leitungen.size(), 3u);
        }
    }
}

}  // namespace
