// Critical perimeters. Column 40 × 40 cm unless said, hm = 20 cm; lengths by
// hand from straight sides and quarter circles.
#include "punching/purn_rundschnitt.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "purn_fixture.h"

namespace {

constexpr double kPi = std::numbers::pi;

double U(CPurnDaten& f, double a = 0.0) {
    const PurnUmfang u = KritRundschnitt(f, 0.0, a, true);
    EXPECT_TRUE(u.status.Ok()) << u.status.meldung;
    return u.u;
}

TEST(KritRundschnitt, DistanceFactorPerCode) {
    const struct {
        int bemV;
        double faktor;
        double u;
    } faelle[] = {
        // DIN 1045 (1988): a circle of diameter 1.13·√(40·40) = 45.2 at 0.5·hm.
        {0, 0.5, 2.0 * kPi * (10.0 + 22.6)}, {1, 1.5, 160.0 + 2.0 * kPi * 30.0},
        {2, 2.0, 160.0 + 2.0 * kPi * 40.0},  {3, 0.5, 160.0 + 2.0 * kPi * 10.0},
        {11, 2.0, 160.0 + 2.0 * kPi * 40.0}, {12, 2.0, 160.0 + 2.0 * kPi * 40.0},
        {13, 2.0, 160.0 + 2.0 * kPi * 40.0},
    };
    for (const auto& fall : faelle) {
        CPurnDaten f = purntest::Stuetze(fall.bemV);
        EXPECT_NEAR(U(f), fall.u, 1e-9) << fall.bemV;
        EXPECT_EQ(f.werte.Abstandsfaktor, fall.faktor) << fall.bemV;
        EXPECT_NEAR(f.werte.umf, fall.u, 1e-9);
    }
    // A given factor: 1.0·hm = 20 cm from the face.
    CPurnDaten f = purntest::Stuetze(1);
    EXPECT_NEAR(U(f, 1.0), 160.0 + 2.0 * kPi * 20.0, 1e-9);
}

TEST(KritRundschnitt, RectangularColumnsUnderDin1045_1) {
    // 40 × 40: four sides of 40 and four quarter circles of radius 1.5·20 = 30.
    CPurnDaten f = purntest::Stuetze(1);
    EXPECT_NEAR(U(f), 4 * 40 + 2 * kPi * 30, 1e-9);
    EXPECT_EQ(f.werte.ukr.modus, UkrModus::Quadranten);
    EXPECT_EQ(f.werte.ukr.anzahlStuecke, 4);

    // 20 × 100: d' = min(2.8·20, 20) = 20, b' = min(2·20, 100, 5.6·20 − 20) = 40.
    CPurnDaten g = purntest::Stuetze(1, 20.0, 100.0);
    EXPECT_NEAR(U(g), 2 * 20 + 2 * 40 + 2 * kPi * 30, 1e-9);
}

TEST(KritRundschnitt, SiaElongatedInteriorColumnCountsThePartNearTheCentre) {
    // 20 × 100 under SIA 262, s = 0.5·20 = 10: across it the short side 20, along
    // it 2·max(10, 1.5·20) = 60 of the 100.
    CPurnDaten f = purntest::Stuetze(3, 20.0, 100.0);
    EXPECT_NEAR(U(f), 2 * 20 + 2 * 60 + 2 * kPi * 10, 1e-9);
    // Not elongated (a side at most twice the other): the whole column.
    CPurnDaten g = purntest::Stuetze(3, 40.0, 80.0);
    EXPECT_NEAR(U(g), 2 * 40 + 2 * 80 + 2 * kPi * 10, 1e-9);
}

TEST(KritRundschnitt, SiaEdgeColumnsGoAroundTheReducedAreaOnTheSlabSide) {
    // Edge on top, 40 × 40, no force: A_r = 1600/4 = 400, reduced across the
    // edge to 400/40 = 10. Around 40 × 10 at s = 10 on the slab side: the far
    // side 40, two half sides of 5 to the axis, two quarter circles of 10.
    CPurnDaten f = purntest::Stuetze(3, 40, 40, 1);
    f.Rb = 0.0;
    EXPECT_NEAR(U(f), 40 + 10 + 10 * kPi, 1e-9);
    EXPECT_DOUBLE_EQ(f.werte.siaReduziert[0], 10.0);
    EXPECT_EQ(f.werte.ukr.anzahlStuecke, 2);
    // Enclosed on the slab side of the axis: 60 × 15 less two corners of
    // (1 − π/4)·10², the reduced area's half included once.
    EXPECT_NEAR(UmschlosseneFlaeche(f.werte.ukr), 900 - 2 * (100 - 25 * kPi), 1e-9);
    // At 1.5·hm (s − s0 = 20 cm): the side parts run on to the edge, 5 further.
    EXPECT_NEAR(U(f, 1.5), 40 + 2 * (5 + 5) + 30 * kPi, 1e-9);
    // With no edge known they are lengthened by 20·sin 30° = 10.
    f.Rb = 1000.0;
    EXPECT_NEAR(U(f, 1.5), 40 + 2 * (5 + 10) + 30 * kPi, 1e-9);

    // A force of 500 kN with fcd = 20 N/mm²: A_r = 10·500/20 = 250 cm², 6.25 deep.
    CPurnDaten g = purntest::Stuetze(3, 40, 40, 1);
    g.werte.fcd = 20.0;
    EXPECT_DOUBLE_EQ(StuetzeSia262(g, 500.0).b, 6.25);
    EXPECT_DOUBLE_EQ(StuetzeSia262(g, 500.0).ar, 250.0);

    // Corner left/top: A_r = 400 reduces both sides to √(2·400) = 28.28; one
    // piece in the quadrant away from both edges, two half sides and a
    // quarter circle of 10.
    CPurnDaten e = purntest::Stuetze(3, 40, 40, 3);
    e.Rd = e.Rb = 0.0;
    const double seite = std::sqrt(800.0);
    EXPECT_NEAR(U(e), seite + 5 * kPi, 1e-9);

    // Circular edge column: the half circle of the whole column; the segment
    // of the reduced area (θ in radians in (θ − sin θ)·D²/8 > A_r = π·40²/16)
    // only draws.
    CPurnDaten k = purntest::Stuetze(3, 40, 0, 5);
    k.Lage = 2;
    EXPECT_NEAR(U(k), kPi * 30, 1e-9);
    const SiaFlaeche sia = StuetzeSia262(k, 0.0);
    const double ar = kPi * 1600 / 16;
    const auto segment = [](double grad) {
        const double t = grad * kPi / 180.0;
        return (t - std::sin(t)) * 1600 / 8;
    };
    EXPECT_GT(segment(sia.theta), ar);
    EXPECT_LE(segment(sia.theta - 0.1), ar);
    EXPECT_NEAR(sia.theta, 132.3, 0.15);
    EXPECT_NEAR(sia.d, 40 * std::sin(sia.theta * kPi / 360), 1e-9) << "chord, cm";
    EXPECT_NEAR(sia.b, 20 * (1 - std::cos(sia.theta * kPi / 360)), 1e-9) << "height of the segment, cm";
    EXPECT_EQ(k.werte.ukr.siaWinkel, sia.theta);
}

TEST(KritRundschnitt, OpeningsMakeThePerimeterBetweenTheirTangentsIneffective) {
    // A circle of radius 80·sin 45° at (0, 80) is seen under 2·asin(sin 45°) = 90°: its tangents run
    // at ±45° about the y axis. Between them the perimeter at 1.5·20 = 30 around the 40 × 40 column
    // has its side of 40 and on each side the 45° of its corner arc (radius 30) up to the diagonal:
    // 40 + 2·30·π/4 = 87.12 cm.
    CPurnDaten f = purntest::Stuetze(1);
    purntest::Aussparung(f, 1, 2.0 * 80.0 * std::sin(kPi / 4.0), 0, 0, 80);
    EXPECT_NEAR(U(f), 160 + 60 * kPi - (40 + 2 * 30 * kPi / 4), 0.05);
    EXPECT_NEAR(f.Sal.GetValue(), 90.0, 1e-9);
    EXPECT_NEAR(f.Slf.GetValue(), 40 + 2 * 30 * kPi / 4, 0.05);

    // Five such openings hide 450°: nothing is left, and the perimeter is 0.01.
    CPurnDaten g = purntest::Stuetze(1);
    for (int i = 0; i < 5; ++i) {
        const double phi = i * 2.0 * kPi / 5.0;
        purntest::Aussparung(g, 1, 2.0 * 80.0 * std::sin(kPi / 4.0), 0, 80 * std::cos(phi),
                             80 * std::sin(phi));
    }
    EXPECT_EQ(U(g), 0.01);
}

// EC2 Fig. 6.14 on the British annex: column 30 × 30, d = 14 cm (slab 18, covers 4), so the control
// perimeter at 2d = 28 cm is u1 = 4·30 + 2π·28 = 295.93 cm: sides at 15 + 28 = 43 from the centre and
// quarter circles of radius 28 about the corners (±15, ±15). A tangent at angle φ from the axis
// towards the opening meets the corner arc at t(sin φ, cos φ) with |t·(sin φ, cos φ) − (15, 15)| =
// 28; the ineffective length is 30 + 2·28·(90° − ψ)·π/180, ψ the angle of that point about the
// corner.
TEST(KritRundschnitt, OpeningsAfterEc2Figure614) {
    const struct {
        const char* name;
        double b, d, x, y;  // opening (cm): extent in x and y, centre
        double l1, l2, breite, du;
    } faelle[] = {
        // Wide: 250 × 120, its near side 50 above the centre. l1 = 250 > l2 = 120: the tangents run
        // to √(250·120) = 173.21, tan φ = 86.60/50, φ = 60.00°; t = 47.947 at (41.52, 23.97),
        // ψ = 18.69°: 30 + 2·28·71.31°·π/180 = 99.70 (to the full width φ = 68.20°: 113.63).
        {"breit", 250, 120, 0, 110, 250, 120, 173.205, 99.695},
        // Deep: 120 × 250, near side 50 above: l1 = 120 ≤ l2 = 250, tan φ = 60/50, φ = 50.19°: 82.90.
        {"tief", 120, 250, 0, 175, 120, 250, 120, 82.903},
        // The same deep opening beside the column in x: l1 is its extent in y.
        {"tief neben", 250, 120, 175, 0, 120, 250, 120, 82.903},
        // Below the column (y negative): as the wide one.
        {"breit unten", 250, 120, 0, -110, 250, 120, 173.205, 99.695},
    };
    for (const auto& fall : faelle) {
        CPurnDaten f = purntest::Stuetze(13, 30.0, 30.0);
        f.D = 18.0;
        f.Dboksi = f.Dboeta = 4.0;
        purntest::Aussparung(f, 0, fall.b, fall.d, fall.x, fall.y);
        EXPECT_NEAR(U(f), 4 * 30 + 2 * kPi * 28 - fall.du, 0.05) << fall.name;
        EXPECT_NEAR(f.werte.l1Aus[0], fall.l1, 1e-9) << fall.name;
        EXPECT_NEAR(f.werte.l2Aus[0], fall.l2, 1e-9) << fall.name;
        EXPECT_NEAR(f.werte.breiteAus[0], fall.breite, 0.001) << fall.name;
        EXPECT_NEAR(f.werte.duAus[0], fall.du, 0.05) << fall.name;
        EXPECT_NEAR(f.Slf.GetValue(), fall.du, 0.05) << fall.name;
    }
}

TEST(KritRundschnitt, EdgeAndCornerColumnsLoseTheFreeSide) {
    const struct {
        const char* name;
        int fall, lage, bemV;
        double dst, bst, rd, rb;
        double u;
        int oben, unten, links, rechts, quadrant;
    } faelle[] = {
        // Edge on top, flush: two sides of 40 from the edge, the far side 40,
        // two quarter circles of radius 30.
        {"Rand oben", 1, 0, 1, 40, 40, 1000, 0, 120 + 30 * kPi, 1, 0, 0, 0, 0},
        {"Rand unten", 1, 1, 1, 40, 40, 1000, 0, 120 + 30 * kPi, 0, 1, 0, 0, 2},
        {"Rand rechts", 2, 1, 1, 40, 40, 0, 1000, 120 + 30 * kPi, 0, 0, 0, 1, 1},
        {"Rand links", 2, 0, 2, 40, 40, 0, 1000, 120 + 40 * kPi, 0, 0, 1, 0, 3},
        // 10 cm from the edge: the sides reach the edge, 50 each.
        {"Rand oben 10", 1, 0, 1, 40, 40, 1000, 10, 140 + 30 * kPi, 1, 0, 0, 0, 0},
        // Edge 5 m away: the perimeter around the column is the shorter one.
        {"Rand weit", 1, 0, 1, 40, 40, 1000, 500, 160 + 60 * kPi, 1, 0, 0, 0, 0},
        // Corner left/top, flush: two sides of 40 and one quarter circle.
        {"Ecke", 3, 0, 1, 40, 40, 0, 0, 80 + 15 * kPi, 1, 0, 1, 0, 0},
        {"Ecke rechts unten", 3, 3, 1, 40, 40, 0, 0, 80 + 15 * kPi, 0, 1, 0, 1, 2},
        // Circular edge column: a half circle of radius 20 + 30 and two legs of 20.
        {"Kreis Rand", 5, 2, 1, 40, 0, 1000, 0, 40 + 50 * kPi, 1, 0, 0, 0, 0},
        {"Kreis Rand links", 5, 0, 1, 40, 0, 1000, 0, 40 + 50 * kPi, 0, 0, 1, 0, 3},
        // Circular corner column: a quarter circle of radius 50 and two legs of 20.
        {"Kreis Ecke", 6, 0, 1, 40, 0, 0, 0, 40 + 25 * kPi, 1, 0, 1, 0, 0},
        {"Kreis Ecke rechts oben", 6, 1, 1, 40, 0, 0, 0, 40 + 25 * kPi, 1, 0, 0, 1, 1},
        // DIN 1045 (1988): arcs of 216° and 108° of the circle of diameter 45.2.
        {"DIN 1045 Rand", 1, 0, 0, 40, 40, 1000, 0, 216.0 / 360 * 2 * kPi * 32.6, 1, 0, 0, 0, 0},
        {"DIN 1045 Ecke", 3, 0, 0, 40, 40, 0, 0, 108.0 / 360 * 2 * kPi * 32.6, 1, 0, 1, 0, 0},
    };
    for (const auto& c : faelle) {
        SCOPED_TRACE(c.name);
        CPurnDaten f = purntest::Stuetze(c.bemV, c.dst, c.bst, c.fall);
        f.Lage = c.lage;
        f.Rd = c.rd;
        f.Rb = c.rb;
        EXPECT_NEAR(U(f), c.u, 1e-9);
        const PurnWerte& w = f.werte;
        EXPECT_EQ(w.oben, c.oben);
        EXPECT_EQ(w.unten, c.unten);
        EXPECT_EQ(w.links, c.links);
        EXPECT_EQ(w.rechts, c.rechts);
        EXPECT_EQ(w.quadrant, c.quadrant);
    }
}

TEST(KritRundschnitt, WallsUseTheirLegs) {
    // Wall corner under EC2, wall 20 thick: legs L = min(2.8·20, 2·20) = 40 in
    // one quadrant: two sides of 40 and a quarter circle of radius 40.
    CPurnDaten ecke = purntest::Stuetze(2, 20, 0, 7);
    EXPECT_NEAR(U(ecke), 80 + 20 * kPi, 1e-9);
    EXPECT_DOUBLE_EQ(ecke.werte.Aload, (40 + 40 - 20) * 20.0);
    // Wall end under DIN 1045-1: L = min(1.4·20, 20) = 20 along, 10 across, in
    // two quadrants: 2·(20 + 10) + 2 quarter circles of radius 30.
    CPurnDaten ende = purntest::Stuetze(1, 20, 0, 8);
    EXPECT_NEAR(U(ende), 60 + 30 * kPi, 1e-9);

    // Where they lie (position 0, plan frame y downwards; the point half the wall's 20 cm from its
    // faces). The wall corner's piece goes around the walls' outer corner (−10, −10): its legs at
    // 10 + 40 = 50 from the point, along the faces from the corner over L = 40 (to 30).
    const UkrStueck& st = ecke.werte.ukr.stueck[0];
    EXPECT_DOUBLE_EQ(st.ursprung.x, -10.0);
    EXPECT_DOUBLE_EQ(st.ursprung.y, -10.0);
    double xmin = 0.0, xmax = -1e9;
    for (int i = 0; i < st.anzahl; ++i) {
        xmin = std::min(xmin, st.punkt[static_cast<std::size_t>(i)].x);
        xmax = std::max(xmax, st.punkt[static_cast<std::size_t>(i)].x);
    }
    EXPECT_DOUBLE_EQ(xmin, -50.0);
    EXPECT_DOUBLE_EQ(xmax, 30.0);
    // The wall end's two pieces go around its end face at x = −10: the end's side at 10 + 30 = 40 from
    // the point, the flanks at y = ±40 along the wall from the end over L = 20 (to x = 10).
    for (int k = 0; k < 2; ++k) {
        const UkrStueck& e = ende.werte.ukr.stueck[static_cast<std::size_t>(k)];
        EXPECT_DOUBLE_EQ(e.ursprung.x, -10.0);
        EXPECT_DOUBLE_EQ(std::abs(e.ursprung.y), 10.0);
        double emin = 0.0, emax = -1e9;
        for (int i = 0; i < e.anzahl; ++i) {
            emin = std::min(emin, e.punkt[static_cast<std::size_t>(i)].x);
            emax = std::max(emax, e.punkt[static_cast<std::size_t>(i)].x);
        }
        EXPECT_DOUBLE_EQ(emin, -40.0);
        EXPECT_DOUBLE_EQ(emax, 10.0);
    }
}

TEST(KritRundschnitt, AreasOfARoundedSquareByHand) {
    // 40 × 40 under DIN 1045-1, s = 30. Between column and perimeter: four
    // strips 40 × 30 and four quarter circles of radius 30. The enclosed
    // rounded square of side 100 with corner radius 30: 100² − (4 − π)·30².
    CPurnDaten f = purntest::Stuetze(1);
    ASSERT_TRUE(KritRundschnitt(f, 0.0, 0.0, true).status.Ok());
    EXPECT_NEAR(f.werte.Acrit, 4 * 40 * 30 + 900 * kPi, 1e-9);
    EXPECT_DOUBLE_EQ(f.werte.Aload, 1600.0);
    EXPECT_NEAR(UmschlosseneFlaeche(f.werte.ukr), 10000 - (4 - kPi) * 900, 1e-9);
    EXPECT_NEAR(UmschlosseneFlaeche(f.werte.ukr), f.werte.Acrit + f.werte.Aload, 1e-9);

    // Circular column Ø 40 under EC2, s = 40: Acrit is the disc of radius 60,
    // column included, and so is the enclosed area.
    CPurnDaten k = purntest::Stuetze(2, 40, 0, 4);
    ASSERT_TRUE(KritRundschnitt(k, 0.0, 0.0, true).status.Ok());
    EXPECT_NEAR(k.werte.Acrit, 3600 * kPi, 1e-9);
    EXPECT_NEAR(UmschlosseneFlaeche(k.werte.ukr), 3600 * kPi, 1e-9);
    EXPECT_NEAR(k.werte.Aload, 400 * kPi, 1e-9);

    // Edge column flush with the top edge: 100 × 40 from the edge to the
    // column's far face, then a strip 40 × 30 and two quarter circles of 30.
    CPurnDaten r = purntest::Stuetze(1, 40, 40, 1);
    r.Rb = 0.0;
    ASSERT_TRUE(KritRundschnitt(r, 0.0, 0.0, true).status.Ok());
    EXPECT_NEAR(UmschlosseneFlaeche(r.werte.ukr), 100 * 40 + 40 * 30 + 450 * kPi, 1e-9);
    EXPECT_NEAR(UkrLaenge(r.werte.ukr), 120 + 30 * kPi, 1e-9);
}

TEST(KritRundschnitt, AColumnHeadSetsTheCircleOfItsSection) {
    // EC2, circular 40 with a flat head (Hs 10, Lsx 30): the critical section
    // lies inside the head at Y = 80 from the centre.
    CPurnDaten f = purntest::Stuetze(2, 40, 0, 4);
    f.StuV = 1;
    f.Hs = 10.0;
    f.Lsx = 30.0;
    EXPECT_NEAR(U(f), 2 * kPi * 80, 1e-9);
    EXPECT_DOUBLE_EQ(f.werte.hm, 30.0) << "the depth inside the head";
    // Beyond the head (s = 4.5·20 = 90 > Rkopf2 = 50): the slab's depth.
    EXPECT_NEAR(U(f, 4.5), 2 * kPi * 90, 1e-9);
    EXPECT_DOUBLE_EQ(f.werte.hm, 20.0);
}

TEST(KritRundschnitt, InvalidInputNamesTheFieldAndGivesNoPerimeter) {
    const double nan = std::nan("");
    const struct {
        const char* feld;
        void (*setze)(CPurnDaten&, double);
        double wert;
    } faelle[] = {
        {"Typ der Lagerung Fall = 9 liegt nicht im Bereich 0 bis 8",
         [](CPurnDaten& f, double v) { f.Fall = static_cast<int>(v); }, 9},
        {"Typ der Lagerung Fall = -1", [](CPurnDaten& f, double v) { f.Fall = static_cast<int>(v); }, -1},
        {"Lage des Randes Lage = 4", [](CPurnDaten& f, double v) { f.Lage = static_cast<int>(v); }, 4},
        {"Norm BemV = 4 ist keine bekannte Norm",
         [](CPurnDaten& f, double v) { f.BemV = static_cast<int>(v); }, 4},
        {"Norm BemV = 14", [](CPurnDaten& f, double v) { f.BemV = static_cast<int>(v); }, 14},
        {"Plattendicke D = nan cm liegt nicht im Bereich 1 bis 1000 cm",
         [](CPurnDaten& f, double v) { f.D = v; }, nan},
        {"Stützenbreite Dst = -40 cm ist negativ", [](CPurnDaten& f, double v) { f.Dst = v; }, -40},
        {"Stützendicke Bst = 0 cm liegt nicht im Bereich über 0 bis 1000 cm",
         [](CPurnDaten& f, double v) { f.Bst = v; }, 0},
        {"Randabstand b Rb = -5 cm ist negativ", [](CPurnDaten& f, double v) { f.Rb = v; }, -5},
        {"Stützenkopfverstärkung Höhe Hs = inf ist keine endliche Zahl",
         [](CPurnDaten& f, double v) { f.Hs = v; }, INFINITY},
        {"mittlere Nutzhöhe hm = Plattendicke D", [](CPurnDaten& f, double v) { f.D = v; }, 5},
        {"Last 1",
         [](CPurnDaten& f, double v) {
             f.Lf = 1;
             f.Lasten[0].Aufla = v;
         },
         nan},
        {"Aussparung 1", [](CPurnDaten& f, double v) { purntest::Aussparung(f, 0, v, 10, 80, 0); }, -20},
    };
    for (const auto& c : faelle) {
        SCOPED_TRACE(c.feld);
        CPurnDaten f = purntest::Stuetze(1);
        c.setze(f, c.wert);
        const PurnUmfang u = KritRundschnitt(f, 0.0, 0.0, true);
        EXPECT_EQ(u.status.art, PurnStatusArt::UngueltigeEingabe);
        // The field as the punching chapter names it, the value and the range.
        EXPECT_EQ(u.status.meldung.rfind(std::string("Ungültige Eingabe: ") + c.feld, 0), 0u)
            << u.status.meldung;
        EXPECT_EQ(u.u, 0.0);
        EXPECT_EQ(f.werte.umf, 0.0);
        EXPECT_EQ(f.werte.ukr.anzahlStuecke, 0);
    }
    // A distance or force that is no number is refused too.
    CPurnDaten f = purntest::Stuetze(1);
    EXPECT_EQ(KritRundschnitt(f, 0.0, std::nan(""), false).status.art, PurnStatusArt::UngueltigeEingabe);
    EXPECT_EQ(KritRundschnitt(f, INFINITY, 0.0, false).u, 0.0);

    // Every type accepts every position 0 to 3.
    for (int fall = 0; fall <= 8; ++fall)
        for (int lage = 0; lage <= 3; ++lage) {
            CPurnDaten f = purntest::Stuetze(1, 40, 40, fall);
            f.Lage = lage;
            EXPECT_GT(U(f), 0.01) << fall << "/" << lage;
        }
}

}  // namespace
