// The check views and the spans li of the deflection check: zero lines of a
// field, the span rule over several lines, the slenderness texts, and the
// laying-area view by sign.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "graphics/ergebnis2d.h"
#include "graphics/nachweis_ansichten.h"
#include "graphics/nulllinien_spannweite.h"
#include "platform/vistra/scene2d.h"
#include "tests/graphics/ergebnis_fixture.h"

namespace {

using namespace kelf::grafik;

// A closed rectangle line from (x0, y0), w × h, the first point repeated at the end.
void Rechteck(double x0, double y0, double w, double h, std::vector<double>& x, std::vector<double>& y) {
    x = {x0, x0 + w, x0 + w, x0, x0};
    y = {y0, y0, y0 + h, y0 + h, y0};
}

CKelfVerformung& Verformung(CKelfData& m, int platte, double li) {
    CKelfVerformung v;
    v.Platte = m.Regionen.PosOf(m.GetRegion(platte));
    v.Nummer = platte;
    v.li = li;
    v.dicke = 20.0;
    m.Verformungen.AddTail(v);
    return *m.Verformungen.GetTail();
}

// Moments at the extreme over the combinations from f(x, y) per component.
void Momente(CKelfData& m, const std::function<double(double, double)>& mxx,
             const std::function<double(double, double)>& myy,
             const std::function<double(double, double)>& mxy) {
    ergebnis_test::Setze(m, 1, mxx, 2);
    ergebnis_test::Setze(m, 2, myy, 2);
    ergebnis_test::Setze(m, 3, mxy, 2);
}

TEST(NulllinienSpannweite, TheDistanceBetweenTheZeroPointsOfTheMomentInOneDirection) {
    // 10 × 10 m, 1 m elements, values linear over each triangle.
    CKelfData m;
    ergebnis_test::Netz(m, 10.0, 10.0, 10, 10);
    // mxx = x·(6 − x) is zero at the nodes x = 0 and x = 6: through (3, 5) along x 6 m. myy = 1
    // is positive everywhere: along y the line runs to the mesh's edges, 10 m. At 45°, m_nn =
    // (mxx + myy)/2 runs along the triangles' diagonals: ahead, 0.5 at the node (6, 8) and
    // (−7 + 1)/2 = −3 at (7, 9), zero at x = 6 + 0.5/3.5; behind, 0.5 > 0 at the edge node (0, 2),
    // where the mesh ends. (6 + 0.5/3.5)·√2 = 8.6873 m.
    Momente(
        m, [](double x, double) { return x * (6.0 - x); }, [](double, double) { return 1.0; },
        [](double, double) { return 0.0; });
    EXPECT_NEAR(Momentennullpunktabstand(m, 3.0, 5.0, 0.0), 6.0, 1e-12);
    EXPECT_NEAR(Momentennullpunktabstand(m, 3.0, 5.0, M_PI / 2.0), 10.0, 1e-12);
    EXPECT_NEAR(Momentennullpunktabstand(m, 3.0, 5.0, M_PI / 4.0), (6.0 + 0.5 / 3.5) * std::sqrt(2.0), 1e-9);
    // Off a node, between the zero points: the same 6 m; where m_nn is not positive, none.
    EXPECT_NEAR(Momentennullpunktabstand(m, 1.3, 4.6, M_PI), 6.0, 1e-12);
    EXPECT_EQ(Momentennullpunktabstand(m, 8.0, 5.0, 0.0), 0.0);
}

TEST(NulllinienSpannweite, TheSpanRunsAlongTheReinforcementDirectionNearerToM1) {
    // A 10 × 10 m mesh of 1 m elements; the closed zero line is the 5 × 5 m square from (0.5, 0.5).
    CKelfData m;
    ergebnis_test::Netz(m, 10.0, 10.0, 10, 10);
    m.Regionen.GetHead()->Winkel_xu = 0.0;
    m.Regionen.GetHead()->Winkel_xv = 90.0;
    CKelfVerformung& v = Verformung(m, 1, 0.0);
    std::vector<double> x, y;
    Rechteck(0.5, 0.5, 5.0, 5.0, x, y);
    const auto null = [](double, double) { return 0.0; };
    // One-way along x (mxx = x·(6 − x), myy = 1): the span is the 6 m between the zero points of
    // mxx, though the zero line is only 5 m wide; its area 25 m².
    Momente(
        m, [](double x, double) { return x * (6.0 - x); }, [](double, double) { return 1.0; }, null);
    EXPECT_EQ(SetNulllinieSpannweite(m, x, y), 1);
    EXPECT_NEAR(v.li, 6.0, 1e-12);
    EXPECT_DOUBLE_EQ(v.moflaeche, 25.0);
    EXPECT_EQ(v.XArray, x);
    // Two-way, myy = 2·y·(4 − y) larger than mxx = x·(6 − x)/2 at the largest m1 (8 at y = 2): the
    // shorter span, 4 m along y.
    v.li = 0.0;
    Momente(
        m, [](double x, double) { return x * (6.0 - x) / 2.0; },
        [](double, double y) { return 2.0 * y * (4.0 - y); }, null);
    const auto h = GroesstesHauptmomentIn(m, x, y);
    ASSERT_TRUE(h.has_value());
    EXPECT_DOUBLE_EQ(h->y, 2.0);
    EXPECT_DOUBLE_EQ(h->m1, 8.0);
    EXPECT_NEAR(Spannrichtung(m, *h), M_PI / 2.0, 1e-12);
    EXPECT_EQ(SetNulllinieSpannweite(m, x, y), 1);
    EXPECT_NEAR(v.li, 4.0, 1e-12);
    // A square field, mxx = myy = x·(6 − x)·y·(6 − y)/9, with a trace of twist mxy = −0.001: m1
    // points at −45° at the centre (3, 3), where along m1 the line would run to the edges at (6, 0)
    // and (0, 6), 6·√2 = 8.49 m. The field spans its side, 6 m, along u (mxx = myy: u).
    v.li = 0.0;
    const auto feld = [](double x, double y) { return x * (6.0 - x) * y * (6.0 - y) / 9.0; };
    Momente(m, feld, feld, [](double, double) { return -1e-3; });
    const auto q = GroesstesHauptmomentIn(m, x, y);
    ASSERT_TRUE(q.has_value());
    EXPECT_DOUBLE_EQ(q->x, 3.0);
    EXPECT_DOUBLE_EQ(q->y, 3.0);
    EXPECT_NEAR(q->winkel, -M_PI / 4.0, 1e-12);
    EXPECT_NEAR(Momentennullpunktabstand(m, 3.0, 3.0, q->winkel), 6.0 * std::sqrt(2.0), 1e-9);
    EXPECT_DOUBLE_EQ(Spannrichtung(m, *q), 0.0);
    EXPECT_EQ(SetNulllinieSpannweite(m, x, y), 1);
    EXPECT_NEAR(v.li, 6.0, 1e-12);
    // Reinforcement directions that coincide (v never set) leave v at right angles to u: the
    // two-way field's 4 m along y again.
    m.Regionen.GetHead()->Winkel_xv = 0.0;
    Momente(
        m, [](double x, double) { return x * (6.0 - x) / 2.0; },
        [](double, double y) { return 2.0 * y * (4.0 - y); }, null);
    EXPECT_NEAR(Spannrichtung(m, *GroesstesHauptmomentIn(m, x, y)), M_PI / 2.0, 1e-12);
    // The longest span stays: the 6 m of the square field is kept against 4 m.
    EXPECT_EQ(SetNulllinieSpannweite(m, x, y), 0);
    EXPECT_NEAR(v.li, 6.0, 1e-12);
    // A fresh record takes the 4 m and the line's area.
    CKelfVerformung& w = Verformung(m, 1, 0.0);
    Rechteck(1.5, 1.5, 2.0, 2.0, x, y);
    EXPECT_EQ(SetNulllinieSpannweite(m, x, y), 1);
    EXPECT_NEAR(w.li, 4.0, 1e-12);
    EXPECT_DOUBLE_EQ(w.moflaeche, 4.0);
}

TEST(NulllinienSpannweite, ALineTouchingThePlateEdgeCountsAndOneOutsideDoesNot) {
    // The mesh reaches to x = 8; the plate (points 2 and 3 moved) ends at x = 4. The moments are
    // constant and positive: along x the span runs over the whole mesh, 8 m.
    CKelfData m;
    ergebnis_test::Netz(m, 8.0, 4.0, 8, 4);
    for (CKelfPunkt& p : m.Punkte)
        if (p.PunktNummer == 2 || p.PunktNummer == 3) p.X = 4.0;
    Momente(
        m, [](double, double) { return 10.0; }, [](double, double) { return 2.0; },
        [](double, double) { return 0.0; });
    CKelfVerformung& v = Verformung(m, 1, 0.0);
    std::vector<double> x, y;
    Rechteck(4.0, 0.5, 2.0, 2.0, x, y);  // its first point lies on the plate's right edge
    EXPECT_EQ(SetNulllinieSpannweite(m, x, y), 1);
    EXPECT_DOUBLE_EQ(v.li, 8.0);
    v.li = 0.0;
    Rechteck(4.5, 0.5, 2.0, 2.0, x, y);
    EXPECT_EQ(SetNulllinieSpannweite(m, x, y), 0);
    EXPECT_DOUBLE_EQ(v.li, 0.0);
    CKelfVerformung ohnePlatte;
    m.Verformungen.AddTail(ohnePlatte);
    Rechteck(0.5, 0.5, 2.0, 2.0, x, y);
    EXPECT_EQ(SetNulllinieSpannweite(m, x, y), 1);  // only the record with a plate
    // A line that holds no node (between the nodes of the mesh) gives no span.
    v.li = 0.0;
    Rechteck(0.1, 0.1, 0.5, 0.5, x, y);
    EXPECT_EQ(SetNulllinieSpannweite(m, x, y), 0);
}

TEST(NulllinienSpannweite, ClosedZeroLinesOfAFieldSetTheSpanWithoutDrawing) {
    // 4 × 4 m, 1 m elements, +1 at the centre node and -1 elsewhere: the zero line runs halfway
    // along every edge from the centre, also along the element diagonals (node 0 to node 2) of the
    // lower left and upper right elements at the centre: a hexagon in the 1 × 1 m square around the
    // centre less two corners of 0.5 × 0.5 / 2 each.
    CKelfData m;
    ergebnis_test::Netz(m, 4.0, 4.0, 4, 4);
    const auto spitze = [](double x, double y) { return x == 2.0 && y == 2.0 ? 1.0 : -1.0; };
    ergebnis_test::Setze(m, 1, spitze);
    // The same field as mxx at the extreme over the combinations: its zero points along x lie
    // halfway to the neighbours, 1 m apart.
    Momente(m, spitze, spitze, [](double, double) { return 0.0; });
    CKelfVerformung& v = Verformung(m, 1, 0.0);
    ErgebnisAnsicht a;
    a.ErgebnisTyp = 1;
    a.ErgebnisFall = 0;
    EXPECT_EQ(BerechneNulllinienSpannweiten(m, a), 1);
    EXPECT_NEAR(v.li, 1.0, 1e-6);
    EXPECT_NEAR(v.moflaeche, 1.0 - 2 * 0.125, 1e-6);

    // The zero-line view draws the same line and leaves the record alone.
    v.li = 0.0;
    a.NachweisAnsicht = 1;
    vistra::Scene2D g;
    const Ergebnis2DBericht b = DrawErgebnisGraph2D(m, Ansicht2D{}, a, g);
    EXPECT_EQ(b.text, "Übergang ROT/BLAU Hauptmomentennullinie");
    EXPECT_DOUBLE_EQ(v.li, 0.0);
    int umrisse = 0;
    for (const auto& o : g.Objects())
        if (o.kind == vistra::ObjectKind::Polygon && o.pen.colour == 0 && !o.pen.Fills()) ++umrisse;
    EXPECT_EQ(umrisse, 1);
}

TEST(NachweisAnsichten, SlendernessTexts) {
    EXPECT_EQ(SchlankheitsText(0, 5.0, 16.0), "li/d=5.00/0.16=31.25<35");
    EXPECT_EQ(SchlankheitsText(0, 7.0, 20.0), "li/d=7.00/0.20=35.00>35");
    EXPECT_EQ(SchlankheitsText(1, 7.0, 20.0), "li/d=7.00/0.20=35.00>150.0/li=21.43");
    EXPECT_EQ(SchlankheitsText(1, 3.0, 20.0), "li/d=3.00/0.20=15.00<150.0/li=50.00");

    CKelfData m;
    testmodell::Rechteck(m, 4.0, 4.0);
    Verformung(m, 1, 5.0).dicke = 16.0;
    Verformung(m, 1, 0.1);  // too short: no text
    vistra::Scene2D g;
    DrawVerformungsAnsicht(g, m, 1.0);
    std::vector<std::string> texte;
    for (const auto& o : g.Objects())
        if (o.kind == vistra::ObjectKind::Text) texte.push_back(o.text.text);
    // On the plate in two lines: li over d, then the ratio with its limit.
    EXPECT_EQ(texte, std::vector<std::string>{"li/d=5.00/0.16\n=31.25<35"});
}

TEST(NachweisAnsichten, LayingAreaViewClassifiesBySign) {
    CKelfData m;
    ergebnis_test::Netz(m, 2.0, 1.0, 2, 1);
    // A tiny requirement beside a large one must still show as required.
    ergebnis_test::Setze(m, 17, [](double x, double) { return x == 0.0 ? 0.001 : (x == 1.0 ? 0.0 : 25.0); });
    ErgebnisAnsicht a;
    a.ErgebnisTyp = 17;
    a.ErgebnisFall = 0;
    a.NachweisAnsicht = 0;
    vistra::Scene2D g;
    EXPECT_EQ(DrawErgebnisGraph2D(m, Ansicht2D{}, a, g).text, "Extremum LK Rot: as >0.0 / Blau: as=0.0");
    const vistra::FieldData* f = nullptr;
    for (const auto& o : g.Objects())
        if (o.kind == vistra::ObjectKind::Field) f = o.field.get();
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->bands, 2);
    const auto band = [&](double v) { return v < 0.5 * (f->vMin + f->vMax) ? 0 : 1; };
    EXPECT_EQ(band(0.001), 1);
    EXPECT_EQ(band(0.0), 0);
    EXPECT_EQ(band(25.0), 1);
    m.Darstellung.DrawGray = 1;
    EXPECT_EQ(NachweisStatusText(0, 1), "Extremum LK Weiss: as >0.0 / Schwarz:  as=0.0");
    EXPECT_EQ(NachweisStatusText(2, 0), "Verformungsnachweis");
}

}  // namespace
