// The check views and the spans li of the deflection check: zero lines of a
// field, the span rule over several lines, the slenderness texts, and the
// laying-area view by sign.
#include <gtest/gtest.h>

#include <cmath>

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

// Moments at the extreme over the combinations (slot 2 of the fixture: one load case, one
// combination entry) from f(x, y) per component.
void Momente(CKelfData& m, double mxx, double myy, double mxy) {
    ergebnis_test::Setze(
        m, 1, [=](double, double) { return mxx; }, 2);
    ergebnis_test::Setze(
        m, 2, [=](double, double) { return myy; }, 2);
    ergebnis_test::Setze(
        m, 3, [=](double, double) { return mxy; }, 2);
}

TEST(NulllinienSpannweite, ChordThroughAPointAlongADirection) {
    // A 6 × 3 m rectangle from the origin: through its centre along x 6 m, along y 3 m, at 45°
    // to the long sides 2·1.5/sin 45° = 4.2426 m.
    std::vector<double> x, y;
    Rechteck(0.0, 0.0, 6.0, 3.0, x, y);
    EXPECT_NEAR(Sehne(x, y, 3.0, 1.5, 0.0), 6.0, 1e-12);
    EXPECT_NEAR(Sehne(x, y, 3.0, 1.5, M_PI / 2.0), 3.0, 1e-12);
    EXPECT_NEAR(Sehne(x, y, 3.0, 1.5, M_PI / 4.0), 3.0 / std::sin(M_PI / 4.0), 1e-12);
    // Off centre the chord is the same line's length: along x at y = 0.5 still 6 m.
    EXPECT_NEAR(Sehne(x, y, 1.0, 0.5, M_PI), 6.0, 1e-12);
    // An L (6 × 3 with the upper right 3 × 1.5 cut away): along x at y = 2.5 the chord ends at the
    // inner corner's edge x = 3, not at the far side.
    const std::vector<double> lx = {0, 6, 6, 3, 3, 0, 0}, ly = {0, 0, 1.5, 1.5, 3, 3, 0};
    EXPECT_NEAR(Sehne(lx, ly, 1.0, 2.5, 0.0), 3.0, 1e-12);
    // A point outside the line has no chord.
    EXPECT_EQ(Sehne(x, y, 7.0, 1.5, M_PI / 2.0), 0.0);
}

TEST(NulllinienSpannweite, TheSpanRunsAlongTheLargerPrincipalMoment) {
    // A 10 × 10 m mesh of 1 m elements; the zero line is a 4.2 × 6.0 m rectangle.
    CKelfData m;
    ergebnis_test::Netz(m, 10.0, 10.0, 10, 10);
    CKelfVerformung& v = Verformung(m, 1, 0.0);
    std::vector<double> x, y;
    Rechteck(1.0, 1.0, 4.2, 6.0, x, y);
    // m1 = mxx, along x: the chord across the 4.2 m width.
    Momente(m, 10.0, 2.0, 0.0);
    EXPECT_EQ(SetNulllinieSpannweite(m, x, y), 1);
    EXPECT_NEAR(v.li, 4.2, 1e-12);
    EXPECT_NEAR(v.moflaeche, 25.2, 1e-12);
    EXPECT_EQ(v.XArray, x);
    // m1 = myy, along y: the slab carries over the 6.0 m length, which the shorter side of the
    // line's box (4.2 m) would miss.
    v.li = 0.0;
    Momente(m, 2.0, 10.0, 0.0);
    EXPECT_EQ(SetNulllinieSpannweite(m, x, y), 1);
    EXPECT_NEAR(v.li, 6.0, 1e-12);
    // Pure twist mxx = myy = 0, mxy = 5: m1 = 5 along φ = ½·atan2(10, 0) = 45°. Through the first
    // node inside, (2, 2), the 45° line meets the bottom edge y = 1 at x = 1 and the right edge
    // x = 5.2 at y = 5.2: (5.2 − 1)·√2 = 5.9397 m.
    v.li = 0.0;
    Momente(m, 0.0, 0.0, 5.0);
    const auto h = GroesstesHauptmomentIn(m, x, y);
    ASSERT_TRUE(h.has_value());
    EXPECT_DOUBLE_EQ(h->m1, 5.0);
    EXPECT_NEAR(h->winkel, M_PI / 4.0, 1e-12);
    EXPECT_EQ(SetNulllinieSpannweite(m, x, y), 1);
    EXPECT_NEAR(v.li, (h->x - 1.0 + 5.2 - h->x) * std::sqrt(2.0), 1e-9);
    // The longest span stays: a second line of 3.8 × 5.0 along y gives 5.0 < 5.94.
    Momente(m, 2.0, 10.0, 0.0);
    Rechteck(2.0, 2.0, 3.8, 5.0, x, y);
    EXPECT_EQ(SetNulllinieSpannweite(m, x, y), 0);
    EXPECT_NEAR(v.li, 4.2 * std::sqrt(2.0), 1e-9);
    // A 2 m square on a fresh record: 4.0 m².
    CKelfVerformung& w = Verformung(m, 1, 0.0);
    Rechteck(6.0, 6.0, 2.0, 2.0, x, y);
    EXPECT_EQ(SetNulllinieSpannweite(m, x, y), 1);
    EXPECT_DOUBLE_EQ(w.li, 2.0);
    EXPECT_DOUBLE_EQ(w.moflaeche, 4.0);
}

TEST(NulllinienSpannweite, ALineTouchingThePlateEdgeCountsAndOneOutsideDoesNot) {
    // The mesh reaches to x = 8; the plate (points 2 and 3 moved) ends at x = 4.
    CKelfData m;
    ergebnis_test::Netz(m, 8.0, 4.0, 8, 4);
    for (CKelfPunkt& p : m.Punkte)
        if (p.PunktNummer == 2 || p.PunktNummer == 3) p.X = 4.0;
    Momente(m, 10.0, 2.0, 0.0);
    CKelfVerformung& v = Verformung(m, 1, 0.0);
    std::vector<double> x, y;
    Rechteck(4.0, 0.5, 2.0, 2.0, x, y);  // its first point lies on the plate's right edge
    EXPECT_EQ(SetNulllinieSpannweite(m, x, y), 1);
    EXPECT_DOUBLE_EQ(v.li, 2.0);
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
    ergebnis_test::Setze(m, 1, [](double x, double y) { return x == 2.0 && y == 2.0 ? 1.0 : -1.0; });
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
    EXPECT_EQ(texte, std::vector<std::string>{"li/d=5.00/0.16=31.25<35"});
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
