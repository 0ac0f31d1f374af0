// Plates and holes from polygons: connection, reuse of lines, the checks that
// keep plates and holes apart, and deletes.
#include <cmath>
#include <functional>
#include <limits>

#include "tests/model/editing/bearbeitung_fixture.h"

namespace bearbeitung {
namespace {

using namespace testmodell;

using Polygone = Bearbeitung;

// An unreferenced point at the origin gives way to the first plate, so the four corners are the
// only points left and the numbering starts at 1 again.
TEST_F(Polygone, FirstPlateReplacesThePlaceholderPoint) {
    CKelfData d;
    d.AddPunkt(0.0, 0.0);  // what the points grid keeps in an empty model
    const kelf::EditErgebnis e = Polygon(d, Rechteck(1, 1, 5, 4));
    ASSERT_TRUE(e.ok) << e.meldung;
    EXPECT_EQ(d.Punkte.GetCount(), 4u);
    EXPECT_EQ(d.FindPunkt(1, 1), 1);
    // FindPunkt returns the number of the point at a position, and 0 where there is none: the
    // placeholder is gone.
    EXPECT_EQ(d.FindPunkt(0, 0), 0);
    const CKelfRegion& r = *d.GetRegion(1);
    EXPECT_EQ(Linien(r), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(r.RegionGeschlossen, 1);
    EXPECT_NEAR(Flaeche(d, 1), 12.0, 1e-12);
    for (const CKelfLinie& l : d.Linien) {
        // A line at the outer edge of a single plate names that plate in Region1 and keeps 0 in
        // Region2.
        EXPECT_EQ(l.Region1, 1);
        EXPECT_EQ(l.Region2, 0);
    }
    EXPECT_NEAR(d.GetLinie(2)->Winkel, 90.0, 1e-12);
    EXPECT_NEAR(d.GetLinie(2)->Laenge, 3.0, 1e-12);
}

// The support's list "1" refers to the point, so it stays as number 1 beside the four corners,
// which follow as 2 to 5.
TEST_F(Polygone, APointAtTheOriginThatASupportUsesIsNoPlaceholder) {
    CKelfData d;
    d.AddPunkt(0.0, 0.0);
    Auflager(d, 1, CKelfAuflager::kPunktlager, "1");
    ASSERT_TRUE(Polygon(d, Rechteck(1, 1, 5, 4)).ok);
    EXPECT_EQ(d.Punkte.GetCount(), 5u);
    EXPECT_EQ(d.FindPunkt(0, 0), 1);
    EXPECT_EQ(d.FindPunkt(1, 1), 2);
}

TEST_F(Polygone, SecondPlateSharingAnEdgeReusesItsLine) {
    // Drawn either way round: along line 2 or against it.
    for (const bool gegen : {false, true}) {
        SCOPED_TRACE(gegen);
        CKelfData d;
        ASSERT_TRUE(Polygon(d, Rechteck(0, 0, 4, 3)).ok);
        const Ecken ecken =
            gegen ? Ecken{{4, 3}, {4, 0}, {7, 0}, {7, 3}} : Ecken{{4, 0}, {4, 3}, {7, 3}, {7, 0}};
        const kelf::EditErgebnis e = Polygon(d, ecken);
        ASSERT_TRUE(e.ok) << e.meldung;
        EXPECT_EQ(e.nummer, 2);
        // Four lines of the first plate plus three new ones; a second line on the common edge
        // would make eight.
        EXPECT_EQ(d.Linien.GetCount(), 7u);
        EXPECT_EQ(d.GetLinie(2)->Region1, 1);
        // The earlier plate keeps Region1 and the new neighbour is entered in Region2.
        EXPECT_EQ(d.GetLinie(2)->Region2, 2);
        EXPECT_EQ(Linien(*d.GetRegion(2)), (std::vector<int>{2, 5, 6, 7}));
        EXPECT_NEAR(Flaeche(d, 2), 9.0, 1e-12);
        const CKelfRegion* r = d.FindRegionForPunkt(*d.GetPunkt(d.FindPunkt(4, 3)));
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->RegionsNummer, 1);  // on the common line: the earlier plate
        // The shared line split: both plates keep closed outlines of their area.
        ASSERT_TRUE(d.SplitLinie(2, 4, 1).ok);
        // The split point (4, 1) lies on the line, so the areas must stay 4 · 3 = 12 and 3 · 3 =
        // 9. They are computed from each plate's outline, which now has to run through both parts
        // of the line.
        EXPECT_NEAR(Flaeche(d, 1), 12.0, 1e-12);
        EXPECT_NEAR(Flaeche(d, 2), 9.0, 1e-12);
    }
}

// Cases refused: the model is afterwards what it was before the input
// appended the region record.
TEST_F(Polygone, RefusedPolygonsLeaveTheModelAsItWas) {
    struct Fall {
        const char* name;
        // Builds the model that the refused polygon meets; it runs before the comparison document
        // is written.
        std::function<void(CKelfData&)> vorlage;
        Ecken ecken;
        bool loch;
        // A part of the expected message, searched for within the whole text.
        const char* meldung;
    };
    const auto platte = [](CKelfData& d) { ASSERT_TRUE(Polygon(d, Rechteck(0, 0, 4, 3)).ok); };
    // The hole becomes region 2, the number the messages of the hole cases name.
    const auto platteMitLoch = [&](CKelfData& d) {
        platte(d);
        ASSERT_TRUE(Polygon(d, Rechteck(1, 1, 2, 2), true).ok);
    };
    const auto freieLinien = [&](CKelfData& d) {
        platte(d);
        // Two lines along x = 6 between y = 0 and y = 3, end to end.
        ASSERT_TRUE(d.AddLinie(6, 0, 6, 1).ok);
        // After the plate's four lines the pair gets numbers 5 and 6. A polygon edge from (6, 0)
        // to (6, 3) covers both, and the message has to name both.
        ASSERT_TRUE(d.AddLinie(6, 1, 6, 3).ok);
        ASSERT_TRUE(d.AddLinie(4, 0, 6, 0).ok);
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // 101 corners on a circle give 101 edges once Polygon closes the outline, one more than the
    // 100 allowed.
    Ecken hundertEins;
    for (int i = 0; i < 101; ++i)
        hundertEins.push_back(
            {4.0 + 2.0 * std::cos(2.0 * M_PI * i / 101), 5.0 + 2.0 * std::sin(2.0 * M_PI * i / 101)});
    const Fall faelle[] = {
        {"plate apart",
         platte,
         {{5, 0}, {8, 0}, {8, 3}, {6, 4}, {5, 3}},
         false,
         "Platte ist nicht verbunden! Platte wird gelöscht!"},
        {"rectangle apart", platte, Rechteck(5, 0, 8, 3), false, "Rechteck kann nicht erstellt werden!"},
        {"plate over the plate", platte, {{4, 0}, {4, 3}, {2, 1.5}}, false, "Platte überschneidet Platte 1"},
        {"plate on the plate",
         platte,
         {{0, 0}, {0, 3}, {4, 3}, {4, 0}},
         false,
         "Platte überschneidet Platte 1"},
        {"plate around the plate",
         platte,
         {{0, 0}, {4, 0}, {4, -1}, {5, -1}, {5, 4}, {-1, 4}, {-1, 0}},
         false,
         "Platte überschneidet Platte 1"},
        {"corner twice",
         platte,
         {{4, 0}, {6, 0}, {4, 3}, {6, 3}, {6.00002, 0}},
         false,
         "fallen bei (x=6.00,y=0.00) zusammen"},
        {"edge along one line",
         freieLinien,
         {{4, 0}, {6, 0}, {6, 3}, {4, 3}},
         false,
         "berührt die Linien 5 und 6.\nDie neue Region"},
        {"edge through a corner",
         platte,
         {{4, 0}, {6, 0}, {6, 3}, {3, 3}},
         false,
         "schneidet oder berührt die Linie 2"},
        {"self-crossing plate",
         platte,
         {{4, 0}, {7, 3}, {7, 0}, {4, 3}},
         false,
         "Plattenflaeche überschneidet sich! Platte wird gelöscht!"},
        {"plate without area", platte, {{4, 0}, {6, 0}, {8, 0}}, false, "Plattenflaeche überschneidet sich!"},
        {"coincident corners", platte, {{4, 0}, {6, 0}, {6.00005, 0.00002}, {4, 3}}, false, "zusammen"},
        {"coordinate not a number", platte, {{4, 0}, {nan, 0}, {6, 3}, {4, 3}}, false, "keine Zahl"},
        {"two corners only", platte, {{4, 0}, {6, 0}}, false, "mindestens drei Eckpunkte"},
        {"101 edges", platte, hundertEins, false, "höchstens 100 Randlinien"},
        {"hole touching the edge",
         platte,
         {{1, 0}, {2, 1}, {1, 2}},
         true,
         "Loch liegt nicht vollständig in einer Platte! Loch wird gelöscht!"},
        {"hole outside every plate", platte, Rechteck(5, 1, 6, 2), true, "Loch liegt nicht vollständig"},
        {"hole across the edge", platte, Rechteck(3, 1, 5, 2), true, "Loch liegt nicht vollständig"},
        {"hole inside a hole", platteMitLoch, Rechteck(1.2, 1.2, 1.8, 1.8), true,
         "Loch überschneidet Loch 2"},
        {"hole over a hole", platteMitLoch, Rechteck(1.5, 0.5, 2.5, 1.5), true, "Loch überschneidet Loch 2"},
        {"self-crossing hole",
         platte,
         {{1, 1}, {2, 2}, {2, 1}, {1, 2}},
         true,
         "Lochflaeche überschneidet sich!"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        CKelfData d;
        f.vorlage(d);
        const std::string vorher = Dokument(d);
        // Counted in the model itself, so a leftover region record shows independently of what the
        // document contains.
        const std::size_t regionen = d.Regionen.GetCount();
        const kelf::EditErgebnis e = Polygon(d, f.ecken, f.loch);
        EXPECT_FALSE(e.ok);
        EXPECT_NE(e.meldung.find(f.meldung), std::string::npos) << e.meldung;
        EXPECT_EQ(LetzteMeldung(e), e.meldung);
        EXPECT_EQ(d.Regionen.GetCount(), regionen);
        EXPECT_EQ(Dokument(d), vorher);
    }
}

TEST_F(Polygone, HoleBelongsToThePlateThatHoldsIt) {
    CKelfData d;
    ASSERT_TRUE(Polygon(d, Rechteck(0, 0, 4, 3)).ok);
    // Drawn second, this plate is the last region when the hole is entered, so the mark set by
    // NeueRegion names the wrong plate.
    ASSERT_TRUE(Polygon(d, {{4, 0}, {4, 3}, {8, 3}, {8, 0}}).ok);
    // The input marks a hole with the last region (plate 2); it lies in plate 1.
    const kelf::EditErgebnis e = Polygon(d, Rechteck(1, 1, 2, 2), true);
    ASSERT_TRUE(e.ok) << e.meldung;
    const CKelfRegion& loch = *d.GetRegion(3);
    // AddRegionFromPolygon has replaced the mark by the plate that contains the outline, and only
    // that plate is flagged as having a hole.
    EXPECT_EQ(loch.LochinRegion.Get(), d.GetRegion(1));
    EXPECT_EQ(d.GetRegion(1)->RegionHatLoch, 1);
    EXPECT_EQ(d.GetRegion(2)->RegionHatLoch, 0);
    EXPECT_NEAR(Flaeche(d, 3), 1.0, 1e-12);
}

TEST_F(Polygone, DeletingHolesAndPlates) {
    CKelfData d;
    ASSERT_TRUE(Polygon(d, Rechteck(0, 0, 6, 3)).ok);
    ASSERT_TRUE(Polygon(d, Rechteck(1, 1, 2, 2), true).ok);        // 2
    ASSERT_TRUE(Polygon(d, Rechteck(3, 1, 4, 2), true).ok);        // 3
    ASSERT_TRUE(Polygon(d, {{6, 0}, {6, 3}, {8, 3}, {8, 0}}).ok);  // 4

    std::string vorher = Dokument(d);
    // Plate 1 still holds holes 2 and 3; they have to be deleted before it can go.
    kelf::EditErgebnis e = d.DeletePlatte(1);
    EXPECT_EQ(e.meldung, "Platte kann nicht gelöscht werden, da sie ein Loch hat");
    EXPECT_EQ(Dokument(d), vorher);
    e = d.DeletePlatte(9);
    EXPECT_EQ(e.meldung, "Bereich 9 ist nicht vorhanden.");
    EXPECT_EQ(Dokument(d), vorher);

    // Region numbers are not closed up after a delete: hole 3 and plate 4 are still addressed by
    // their old numbers below.
    ASSERT_TRUE(d.DeletePlatte(2).ok);
    EXPECT_EQ(d.GetRegion(1)->RegionHatLoch, 1);  // hole 3 is left
    ASSERT_TRUE(d.DeletePlatte(3).ok);
    EXPECT_EQ(d.GetRegion(1)->RegionHatLoch, 0);
    // 4 lines of plate 1, 4 for each hole and 3 for plate 4, which reuses the edge at x = 6: 4 + 4
    // + 4 + 3 = 15.
    EXPECT_EQ(d.Linien.GetCount(), 15u);  // lines and points stay

    // The shared line goes back to plate 1 alone when plate 4 goes.
    const int gemeinsam = d.FindPolygonLinie(d.GetPunkt(d.FindPunkt(6, 0)), d.GetPunkt(d.FindPunkt(6, 3)));
    // The line outlives the plate, so the number looked up beforehand still finds it.
    ASSERT_TRUE(d.DeletePlatte(4).ok);
    EXPECT_EQ(d.GetLinie(gemeinsam)->Region1, 1);
    EXPECT_EQ(d.GetLinie(gemeinsam)->Region2, 0);
    // The same call that was refused above succeeds now that both holes are gone.
    ASSERT_TRUE(d.DeletePlatte(1).ok);
    EXPECT_TRUE(d.Regionen.IsEmpty());
}

}  // namespace
}  // namespace bearbeitung
