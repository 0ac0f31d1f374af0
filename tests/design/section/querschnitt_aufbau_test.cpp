// Section set-up and shape generators against closed-form section values.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>

#include "design/section/querschnitt_formen.h"
#include "design/section/stb3d.h"
#include "tests/design/section/querschnitt_fixture.h"

namespace design {
namespace {

using test::Beton;
using test::Stahl;

struct Werte {
    double ey, ez, A, Iy, Iz;
};

// Enters the polygons (cm) as concrete partial sections and returns the section values [m].
Werte WerteVon(const std::vector<QuerschnittsPunkte>& polygone) {
    CSTB3D q;
    q.SetzeMaterial(1, Beton());
    q.SetzeMaterial(2, Stahl());
    EXPECT_EQ(q.PruefeMaterialien(), 0);
    int iq = 1;
    for (const auto& p : polygone) {
        std::vector<double> as(p.y.size(), 0.0);
        EXPECT_EQ(q.SetzeTeilquerschnitt(iq, p.umrissAnzahl, 1, iq == 1 ? -1 : -10 - iq, p.y, p.z, as, -1),
                  0);
        ++iq;
    }
    Werte w{};
    q.Querschnittswerte(w.ey, w.ez, w.A, w.Iy, w.Iz);
    EXPECT_NEAR(q.Betonflaeche(), w.A, 1e-12);
    return w;
}

void ErwarteWerte(const Werte& w, const Werte& soll, double tol) {
    EXPECT_NEAR(w.A, soll.A, tol * soll.A);
    EXPECT_NEAR(w.ey, soll.ey, 1e-9);
    EXPECT_NEAR(w.ez, soll.ez, 1e-9 + tol * std::fabs(soll.ez));
    EXPECT_NEAR(w.Iy, soll.Iy, tol * soll.Iy);
    EXPECT_NEAR(w.Iz, soll.Iz, tol * soll.Iz);
}

TEST(Querschnittswerte, RectangleClosedForm) {
    // b = 0.30 m, h = 0.50 m: A = b h, centroid at z = -h/2, Iy = b h³/12, Iz = h b³/12.
    ErwarteWerte(WerteVon({QuerschnittRechteck(30, 50, 0)}),
                 {0.0, -0.25, 0.15, 0.3 * 0.125 / 12, 0.5 * 0.027 / 12}, 1e-12);
    // The extra point on the top edge changes nothing.
    ErwarteWerte(WerteVon({QuerschnittRechteck(30, 50, 0, true)}),
                 {0.0, -0.25, 0.15, 0.3 * 0.125 / 12, 0.5 * 0.027 / 12}, 1e-12);
}

TEST(Querschnittswerte, FlangedSectionClosedForm) {
    // First flanged shape as a T: flange 110 x 15 cm on top (z -60 ... -45), web 30 x 45 cm.
    const double d[12] = {15, 25, 20, 40, 0, 0, 30, 0, 0, 40, 0, 15};
    const QuerschnittsPunkte t = QuerschnittProfilA(std::span<const double, 12>(d), 0.0);
    EXPECT_EQ(t.umrissAnzahl, 10);
    // A = 110*15 + 30*45 = 3000 cm²; ez = (1650*(-52.5) + 1350*(-22.5)) / 3000 = -39 cm;
    // Iy = 110*15³/12 + 1650*13.5² + 30*45³/12 + 1350*16.5² = 927000 cm⁴; Iz = 15*110³/12 + 45*30³/12 =
    // 1765000 cm⁴.
    ErwarteWerte(WerteVon({t}), {0.0, -0.39, 0.30, 927000e-8, 1765000e-8}, 1e-12);
}

TEST(Querschnittswerte, CircleIsTheRegularTwentyGon) {
    // Regular polygon, n = 20, circumradius R = 0.2 m: A = n/2 R² sin(2 pi/n),
    // I = n R⁴/24 sin(2 pi/n) (2 + cos(2 pi/n)) about every centroidal axis.
    const double n = 20, R = 0.2, s = std::sin(2 * std::numbers::pi / n),
                 c = std::cos(2 * std::numbers::pi / n);
    const double I = n * std::pow(R, 4) / 24 * s * (2 + c);
    const Werte w = WerteVon({QuerschnittKreis(40)});
    ErwarteWerte(w, {0.0, 0.0, n / 2 * R * R * s, I, I}, 1e-12);
    EXPECT_NEAR(w.A, std::numbers::pi * R * R,
                0.017 * std::numbers::pi * R * R);  // within 1.7 % of the circle
}

TEST(Querschnittswerte, ClockwiseHoleIsSubtracted) {
    // 60 x 60 cm square with a centred 20 x 20 cm hole entered clockwise:
    // A = 0.36 - 0.04 m², centroid unchanged, Iy = Iz = (0.6⁴ - 0.2⁴)/12.
    const double hy[4] = {-10, 10, 10, -10}, hz[4] = {-20, -20, -40, -40};
    const Werte w = WerteVon({QuerschnittRechteck(60, 60, 0), QuerschnittPolygon(hy, hz)});
    const double I = (std::pow(0.6, 4) - std::pow(0.2, 4)) / 12;
    ErwarteWerte(w, {0.0, -0.30, 0.32, I, I}, 1e-12);
}

TEST(Formen, StripSpansTheBottomEdge) {
    for (bool mitte : {false, true}) {
        const QuerschnittsPunkte r = QuerschnittRechteck(100, 20, 5, mitte);
        ASSERT_EQ(r.streifenAnzahl, 4);
        EXPECT_EQ(r.streifenStart, r.umrissAnzahl);
        const auto s = static_cast<std::size_t>(r.streifenStart);
        EXPECT_DOUBLE_EQ(r.y[s], -50);
        EXPECT_DOUBLE_EQ(r.z[s], 0);
        EXPECT_DOUBLE_EQ(r.z[s + 1], 5);
        EXPECT_DOUBLE_EQ(r.y[s + 2], 50);
        EXPECT_DOUBLE_EQ(r.y[s + 3], 50);
        EXPECT_DOUBLE_EQ(r.z[s + 3], 0);
    }
    EXPECT_EQ(QuerschnittRechteck(100, 20, 0.01).streifenStart, -1);
}

TEST(Formen, CompositeRectangleAndShiftedPolygon) {
    TeilPolygon rechteck;
    rechteck.art = 1;
    rechteck.p[0] = 0;
    rechteck.p[1] = -25;
    rechteck.p[2] = 40;
    rechteck.p[3] = 50;
    TeilPolygon verschoben;
    verschoben.art = 3;
    verschoben.punktAnzahl = 3;
    const double pts[6] = {0, 0, 10, 0, 0, 10};
    std::copy(std::begin(pts), std::end(pts), verschoben.p);
    verschoben.p[18] = 2;  // shifted by point 2 of the first polygon: (20, -50)
    std::vector<int> anzahl;
    const TeilPolygon pg[2] = {rechteck, verschoben};
    const QuerschnittsPunkte q = QuerschnittZusammengesetzt(pg, &anzahl);
    ASSERT_EQ(anzahl, (std::vector<int>{4, 3}));
    EXPECT_EQ(q.y.size(), 40u);
    EXPECT_DOUBLE_EQ(std::fabs(Polygonflaeche(std::span(q.y).first(4), std::span(q.z).first(4))), 2000.0);
    EXPECT_DOUBLE_EQ(q.y[21], 30.0);
    EXPECT_DOUBLE_EQ(q.z[22], -40.0);

    // A reference number that names no point of the polygons before (beyond every int, negative,
    // not a number, one past the rectangle's points) moves nothing.
    for (const double nummer : {5.5e67, -3.0, std::nan(""), 5.0}) {
        SCOPED_TRACE(nummer);
        TeilPolygon ohne = verschoben;
        ohne.p[18] = nummer;
        const TeilPolygon teile[2] = {rechteck, ohne};
        const QuerschnittsPunkte r = QuerschnittZusammengesetzt(teile, &anzahl);
        ASSERT_EQ(r.y.size(), 40u);
        EXPECT_DOUBLE_EQ(r.y[21], 10.0);
        EXPECT_DOUBLE_EQ(r.z[22], 10.0);
    }
}

TEST(Aufbau, PointLimitAndBarMarkers) {
    CSTB3D q;
    q.SetzeMaterial(1, Beton());
    q.SetzeMaterial(2, Stahl());
    ASSERT_EQ(q.PruefeMaterialien(), 0);
    std::vector<double> y(99, 0.0), z(99, 0.0), as(99, 1e-4);
    as[1] = -2e8;  // unset marker of the callers: stored as 0
    EXPECT_EQ(q.SetzeTeilquerschnitt(1, 99, 2, 1, y, z, as, 2), 0);
    EXPECT_FALSE(q.IstPolygon(0));  // the first point carries an area: a bar row
    EXPECT_EQ(q.PunktAs(1), 0.0);
    const double y1[2] = {0, 0}, z1[2] = {0, 0}, a1[2] = {1e-4, 1e-4};
    EXPECT_EQ(q.SetzeTeilquerschnitt(2, 1, 2, 1, y1, z1, a1, 2), 0);  // point 100 fits
    EXPECT_EQ(q.SetzeTeilquerschnitt(3, 1, 2, 1, y1, z1, a1, 2), 1);  // point 101 is refused
    EXPECT_EQ(q.AnzahlTeilquerschnitte(), 2);
    EXPECT_EQ(q.SetzeMaterial(31, Beton()), -1);
}

TEST(Aufbau, MaterialCheckNeedsConcreteAndSteel) {
    CSTB3D q;
    EXPECT_EQ(q.PruefeMaterialien(), -2);
    q.SetzeMaterial(1, Beton());
    EXPECT_EQ(q.PruefeMaterialien(), -2);
    q.SetzeMaterial(2, Stahl(test::kFyd, 20.0));
    EXPECT_EQ(q.PruefeMaterialien(), 0);
    EXPECT_DOUBLE_EQ(q.EpsSu(), 20.0);
    EXPECT_DOUBLE_EQ(q.EpsCu(), -3.5);
    EXPECT_DOUBLE_EQ(q.EModul(), 33000.0);
}

// A kept set-up taken back before each run gives the designs of a section entered afresh, also after
// a run that moved bars between groups (axial tension); an entry since it was kept refuses it.
TEST(Aufbau, KeptSetUpTakenBackOnlyWithoutEntries) {
    const std::vector<test::Stab> staebe{{-45.0, -3.0, 5e-4, 2}, {-45.0, -22.0, 5e-4, 1}};
    auto bemesse = [](CSTB3D& q, const std::vector<double>& last) {
        std::array<double, 6> as{};
        as[5] = q.stbm3d(4, test::kParameter, last);
        std::array<double, 5> summen{};
        q.AsBewehrung(summen);
        std::copy(summen.begin(), summen.end(), as.begin());
        return as;
    };
    const std::vector<double> lasten[] = {test::Last(0.0, 80.0, 0.0), test::Last(300.0, 20.0, 0.0),
                                          test::Last(0.0, -60.0, 0.0)};
    CSTB3D q;
    ASSERT_EQ(test::BaueRechteck(q, 100.0, 25.0, staebe), 0);
    q.MerkeAufbau();
    for (const auto& last : lasten) {
        ASSERT_TRUE(q.NimmAufbauZurueck());
        CSTB3D frisch;
        ASSERT_EQ(test::BaueRechteck(frisch, 100.0, 25.0, staebe), 0);
        EXPECT_EQ(bemesse(q, last), bemesse(frisch, last)) << last[0] << " " << last[4];
    }
    q.SetzePunktAs(4, 6e-4);
    EXPECT_FALSE(q.NimmAufbauZurueck());
    ASSERT_EQ(test::BaueRechteck(q, 100.0, 25.0, staebe), 0);
    EXPECT_FALSE(q.NimmAufbauZurueck());  // entered again, not kept again
}

// The table of partial sections: a rectangle 100 x 25 cm (4 points, kind -1) and two bars
// (kind 1): npkt 4, 1, 1; first points 0, 4, 5 (0-based); the rest 0.
TEST(Aufbau, HoleTeilquerschnitte) {
    CSTB3D q;
    q.SetzeMaterial(1, Beton());
    q.SetzeMaterial(2, Stahl());
    ASSERT_EQ(q.PruefeMaterialien(), 0);
    const QuerschnittsPunkte r = QuerschnittRechteck(100.0, 25.0, 0.0);
    std::vector<double> as(r.y.size(), 0.0);
    ASSERT_EQ(q.SetzeTeilquerschnitt(1, r.umrissAnzahl, 1, -1, r.y, r.z, as, -1), 0);
    const double y[1] = {-45.0}, z[1] = {-3.0}, a[1] = {5e-4};
    ASSERT_EQ(q.SetzeTeilquerschnitt(2, 1, 2, 1, y, z, a, 2), 0);
    ASSERT_EQ(q.SetzeTeilquerschnitt(3, 1, 2, 1, y, z, a, 2), 0);
    std::array<int, CSTB3D::kMaxTeilquerschnitte> npkt{}, ipa{}, typ{};
    npkt.fill(9);
    q.HoleTeilquerschnitte(npkt, ipa, typ);
    EXPECT_EQ(npkt[0], 4);
    EXPECT_EQ(npkt[1], 1);
    EXPECT_EQ(npkt[2], 1);
    EXPECT_EQ(npkt[3], 0);
    EXPECT_EQ(ipa[1], 4);
    EXPECT_EQ(ipa[2], 5);
    EXPECT_EQ(typ[0], -1);
    EXPECT_EQ(typ[2], 1);
    EXPECT_EQ(typ[99], 0);
}

// The torsion polygon of a beam 30 x 60 cm, core 20 x 50 cm at 5 cm from the faces, entered
// clockwise: Ak = 20 * 50 = 1000 cm² = 0.10 m², uk = 2 (20 + 50) = 140 cm = 1.40 m, whatever the
// orientation. 21 points are refused and leave the earlier polygon; a reset keeps it.
TEST(Aufbau, SetzeZusatzpolygon) {
    CSTB3D q;
    Zusatzpolygon p;
    p.anzahl = 4;
    p.y = {-10.0, 10.0, 10.0, -10.0};
    p.z = {-5.0, -5.0, -55.0, -55.0};
    p.tef = 10.0;
    p.bauteiltyp = 1;
    p.zwang = 1;
    p.iwk = 2;
    p.ctgtheta = 1.75;
    p.stahl = 1;
    ASSERT_EQ(q.SetzeZusatzpolygon(p), 0);
    EXPECT_NEAR(q.ZusatzFlaeche(), 0.10, 1e-12);
    EXPECT_NEAR(q.ZusatzUmfang(), 1.40, 1e-12);
    EXPECT_EQ(q.HoleZusatzpolygon().iwk, 2);
    EXPECT_EQ(q.HoleZusatzpolygon().zwang, 1);
    EXPECT_DOUBLE_EQ(q.HoleZusatzpolygon().ctgtheta, 1.75);
    Zusatzpolygon zuViele = p;
    zuViele.anzahl = 21;
    EXPECT_EQ(q.SetzeZusatzpolygon(zuViele), -1);
    q.Zuruecksetzen();
    EXPECT_NEAR(q.ZusatzFlaeche(), 0.10, 1e-12);
    EXPECT_EQ(q.HoleZusatzpolygon().anzahl, 4);
}

TEST(TrafoKante, BarRowAlongAnEdge) {
    KantenReihe r;
    // Edge 100 cm long, 5 cm from both ends, spacing 10: 90 cm -> 10 bars.
    EXPECT_EQ(TrafoKante(0, 0, 100, 0, 5, 10, false, r), 10);
    EXPECT_DOUBLE_EQ(r.ys, -5.0);  // y comes back with inverted sign
    EXPECT_DOUBLE_EQ(r.zs, 5.0);   // g to the side
    EXPECT_DOUBLE_EQ(r.ye, -95.0);
    EXPECT_DOUBLE_EQ(r.dy, -10.0);
    EXPECT_EQ(TrafoKante(0, 0, 100, 0, 5, 200, false, r), 1);  // spacing beyond the edge: one bar
    EXPECT_EQ(TrafoKante(0, 0, 100, 0, 5, 0, false, r), 0);
    EXPECT_EQ(TrafoKante(0, 0, 0.0005, 0, 5, 10, false, r), -1);
    EXPECT_EQ(TrafoKante(0, 0, 100, 0, 5, 10, true, r), 10);
    EXPECT_DOUBLE_EQ(r.ys, -95.0);
    EXPECT_DOUBLE_EQ(r.zs, 5.0);  // mirrored side of the reversed edge
}

}  // namespace
}  // namespace design
