// The openings near a punching point: holes of the model and gaps the plates
// leave free, stored as squares of equal area placed at the nearest corner.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "model/kelf_data.h"
#include "punching/modell/aussparungen_suche.h"
#include "punching/purn_daten.h"
#include "tests/fem/mesh/test_modell.h"

namespace {

using namespace kelf::durchstanz;
using namespace testmodell;

// A 10 × 10 m plate 1 (points 1–4, lines 1–4); the punching point lies at (5, 5).
void Platte(CKelfData& d) {
    Rechteck(d, 10.0, 10.0, 25.0f);
    for (CKelfLinie& l : d.Linien) l.Region2 = 0;
}

// A square hole of side a (a rectangle a × b) with its lower left corner at (x, y); numbers from
// `nr` up (points and lines nr .. nr+3, region nr).
void Loch(CKelfData& d, int nr, double x, double y, double a, double b = 0.0) {
    if (b == 0.0) b = a;
    Punkt(d, nr, x, y);
    Punkt(d, nr + 1, x + a, y);
    Punkt(d, nr + 2, x + a, y + b);
    Punkt(d, nr + 3, x, y + b);
    for (int i = 0; i < 4; ++i) Linie(d, nr + i, nr + i, nr + (i + 1) % 4, 1, nr);
    Region(d, nr, {nr, nr + 1, nr + 2, nr + 3}, 25.0f, 1);
}

// A gap: the same square as free edges (plate on one side, nothing on the other), no region.
void Luecke(CKelfData& d, int nr, double x, double y, double a, bool rueckwaerts) {
    Punkt(d, nr, x, y);
    Punkt(d, nr + 1, x + a, y);
    Punkt(d, nr + 2, x + a, y + a);
    Punkt(d, nr + 3, x, y + a);
    for (int i = 0; i < 4; ++i) {
        const int von = nr + i, nach = nr + (i + 1) % 4;
        if (rueckwaerts)
            Linie(d, nr + i, nach, von, 1, 0);
        else
            Linie(d, nr + i, von, nach, 1, 0);
    }
}

struct Suche {
    CPurnDaten fall;
    Meldungen meldungen;
};

Suche Finde(const CKelfData& d, double dicke = 25.0) {
    Suche s;
    FindAussparungen(d, s.fall, 5.0, 5.0, dicke * 6.0, s.meldungen);
    return s;
}

TEST(DurchstanzAussparungen, HoleWithinSixPlateThicknesses) {
    // 1 × 1 m hole with its nearest corner (6, 5) 1.0 m away; reach in a 25 cm plate 1.5 m.
    // Side √1 m² = 100 cm, centre half a side from the corner towards the centroid (6.5, 5.5):
    // (6.5, 5.5), i.e. 150 and 50 cm from the point.
    CKelfData d;
    Platte(d);
    Loch(d, 10, 6.0, 5.0, 1.0);
    const Suche s = Finde(d);
    ASSERT_EQ(s.fall.Naus, 1);
    const PurnAussparung& a = s.fall.Aussparungen[0];
    EXPECT_DOUBLE_EQ(a.Baus.GetValue(), 100.0);
    EXPECT_DOUBLE_EQ(a.Daus.GetValue(), 100.0);
    EXPECT_NEAR(a.Xaus.GetValue(), 150.0, 1e-9);
    EXPECT_NEAR(a.Yaus.GetValue(), 50.0, 1e-9);
    EXPECT_EQ(a.Typaus, 0);
    EXPECT_TRUE(s.meldungen.empty());
}

TEST(DurchstanzAussparungen, HoleBeyondTheReachIsIgnored) {
    struct Fall {
        const char* was;
        double abstand, dicke;
    } faelle[] = {{"1.6 m in a 25 cm plate (reach 1.5 m)", 1.6, 25.0},
                  {"1.0 m in a 15 cm plate (reach 0.9 m)", 1.0, 15.0}};
    for (const Fall& c : faelle) {
        CKelfData d;
        Platte(d);
        Loch(d, 10, 5.0 + c.abstand, 5.0, 1.0);
        EXPECT_EQ(Finde(d, c.dicke).fall.Naus, 0) << c.was;
    }
}

// A long hole beside the point: its edge passes 0.3 m from it, its corners 2.0 m and more, beyond the
// reach of 1.5 m in a 25 cm plate. Searched by its corners it was left out, and the perimeter through
// it counted whole. It is found by its edge; a rectangle parallel to the axes is stored as it is
// (1 × 4 m, centre 0.8 m beside the point), so the check sees the angle it really hides; another
// outline, a triangle of 5 m² whose long edge passes 0.3 m away, as the square of its area (side
// √5 m = 223.6 cm) at its nearest corner (7.3, 5), the centre half a side towards its centroid.
TEST(DurchstanzAussparungen, AHoleBesideThePointIsFoundByItsEdge) {
    CKelfData d;
    Platte(d);
    Loch(d, 10, 5.3, 3.0, 1.0, 4.0);
    const Suche s = Finde(d);
    ASSERT_EQ(s.fall.Naus, 1);
    const PurnAussparung& a = s.fall.Aussparungen[0];
    EXPECT_NEAR(a.Baus.GetValue(), 100.0, 1e-9);
    EXPECT_NEAR(a.Daus.GetValue(), 400.0, 1e-9);
    EXPECT_NEAR(a.Xaus.GetValue(), 80.0, 1e-9);
    EXPECT_NEAR(a.Yaus.GetValue(), 0.0, 1e-9);

    CKelfData dreieck;
    Platte(dreieck);
    Punkt(dreieck, 10, 5.3, 2.5);
    Punkt(dreieck, 11, 7.3, 5.0);
    Punkt(dreieck, 12, 5.3, 7.5);
    for (int i = 0; i < 3; ++i) Linie(dreieck, 10 + i, 10 + i, 10 + (i + 1) % 3, 1, 10);
    Region(dreieck, 10, {10, 11, 12}, 25.0f, 1);
    const Suche t = Finde(dreieck);
    ASSERT_EQ(t.fall.Naus, 1);
    const double seite = std::sqrt(5.0) * 100.0;
    const PurnAussparung& q = t.fall.Aussparungen[0];
    EXPECT_NEAR(q.Baus.GetValue(), seite, 1e-6);
    EXPECT_NEAR(q.Daus.GetValue(), seite, 1e-6);
    EXPECT_NEAR(q.Xaus.GetValue(), (7.3 - seite / 200.0 - 5.0) * 100.0, 1e-6);
    EXPECT_NEAR(q.Yaus.GetValue(), (5.0 - seite / 200.0 - 5.0) * 100.0, 1e-6);
}

TEST(DurchstanzAussparungen, SixHolesGiveFiveAndNameTheSixth) {
    CKelfData d;
    Platte(d);
    for (int i = 0; i < 6; ++i) Loch(d, 10 + 10 * i, 4.0 + 0.35 * i, 5.2, 0.2);
    const Suche s = Finde(d);
    EXPECT_EQ(s.fall.Naus, 5);
    ASSERT_EQ(s.meldungen.size(), 1u);
    EXPECT_NE(s.meldungen[0].find("Das Loch mit der Nummer 60 kann nicht mehr"), std::string::npos)
        << s.meldungen[0];
}

TEST(DurchstanzAussparungen, OuterBoundaryAloneIsNoOpening) {
    CKelfData d;
    Platte(d);
    const Suche s = Finde(d);
    EXPECT_EQ(s.fall.Naus, 0);
    EXPECT_TRUE(s.meldungen.empty());
}

TEST(DurchstanzAussparungen, GapIsFoundWhicheverWayItsEdgesRun) {
    for (const bool rueckwaerts : {false, true}) {
        CKelfData d;
        Platte(d);
        Luecke(d, 10, 6.0, 5.0, 1.0, rueckwaerts);
        const Suche s = Finde(d);
        ASSERT_EQ(s.fall.Naus, 1) << rueckwaerts;
        EXPECT_NEAR(s.fall.Aussparungen[0].Baus.GetValue(), 100.0, 1e-9);
        EXPECT_NEAR(s.fall.Aussparungen[0].Xaus.GetValue(), 150.0, 1e-9);
        EXPECT_NEAR(s.fall.Aussparungen[0].Yaus.GetValue(), 50.0, 1e-9);
    }
}

TEST(DurchstanzAussparungen, SixthGapIsNamedByItsFirstLine) {
    CKelfData d;
    Platte(d);
    for (int i = 0; i < 5; ++i) Loch(d, 10 + 10 * i, 5.2 + 0.3 * i, 5.2, 0.2);
    Luecke(d, 100, 4.5, 4.5, 0.2, false);
    const Suche s = Finde(d);
    EXPECT_EQ(s.fall.Naus, 5);
    ASSERT_EQ(s.meldungen.size(), 1u);
    EXPECT_NE(s.meldungen[0].find("Nummer 100"), std::string::npos) << s.meldungen[0];
}

TEST(DurchstanzAussparungen, TakingOverAgainReplacesTheOpenings) {
    CKelfData d;
    Platte(d);
    Loch(d, 10, 6.0, 5.0, 1.0);
    Suche s = Finde(d);
    ASSERT_EQ(s.fall.Naus, 1);
    s.fall.Naus = 3;  // stale openings of an earlier take-over
    s.fall.Aussparungen[2].Baus = 77.0;
    d.Regionen.Remove(d.GetRegion(10));
    for (int l = 10; l < 14; ++l) d.GetLinie(l)->Region2 = 0;
    FindAussparungen(d, s.fall, 5.0, 5.0, 150.0, s.meldungen);
    // The hole's lines are now free edges of a gap of the same size.
    ASSERT_EQ(s.fall.Naus, 1);
    EXPECT_NEAR(s.fall.Aussparungen[0].Baus.GetValue(), 100.0, 1e-9);
    EXPECT_DOUBLE_EQ(s.fall.Aussparungen[2].Baus.GetValue(), 0.0);
}

TEST(DurchstanzAussparungen, FaultyLineDataKeepsTheHolesFound) {
    // A hole within reach, then free edges that run into a dead end: the gap search stops with
    // its message and the hole stays.
    CKelfData d;
    Platte(d);
    Loch(d, 10, 6.0, 5.0, 1.0);
    Punkt(d, 30, 4.0, 4.0);
    Punkt(d, 31, 4.5, 4.0);
    Punkt(d, 32, 4.5, 4.5);
    Linie(d, 30, 30, 31, 1, 0);
    Linie(d, 31, 31, 32, 1, 0);
    const Suche s = Finde(d);
    EXPECT_EQ(s.fall.Naus, 1);
    ASSERT_EQ(s.meldungen.size(), 1u);
    EXPECT_NE(s.meldungen[0].find("fehlerhafte Liniendaten"), std::string::npos);
}

}  // namespace
