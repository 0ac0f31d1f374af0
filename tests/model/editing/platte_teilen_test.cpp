// Splitting a plate along a polyline: the meeting points, the two halves and
// their line lists, the region numbers that follow, holes, and refusals.
#include <cmath>
#include <limits>

#include "model/editing/nummern_eingabe.h"
#include "tests/model/editing/bearbeitung_fixture.h"

namespace bearbeitung {
namespace {

using namespace testmodell;

using PlatteTeilen = Bearbeitung;

// Plate 1, 6 × 4 m: line 1 bottom, 2 right, 3 top, 4 left.
void Platte64(CKelfData& d) {
    ASSERT_TRUE(Polygon(d, Rechteck(0, 0, 6, 4)).ok);
}

TEST_F(PlatteTeilen, StraightAcrossTwoOppositeEdges) {
    CKelfData d;
    Platte64(d);
    const kelf::EditErgebnis e = Polylinie(d, {{3, -1}, {3, 5}});
    ASSERT_TRUE(e.ok) << e.meldung;
    EXPECT_EQ(e.nummer, 2);
    EXPECT_EQ(d.Linien.GetCount(), 7u);
    // Both edges split (new halves 5 and 6), one new line 7 from A = (3, 0) to B = (3, 4).
    EXPECT_EQ(Linien(*d.GetRegion(1)), (std::vector<int>{1, 7, 6, 4}));
    EXPECT_EQ(Linien(*d.GetRegion(2)), (std::vector<int>{5, 2, 3, 7}));
    const CKelfLinie& n = *d.GetLinie(7);
    EXPECT_EQ(n.StartPunkt.Get(), d.GetPunkt(d.FindPunkt(3, 0)));
    EXPECT_EQ(n.EndPunkt.Get(), d.GetPunkt(d.FindPunkt(3, 4)));
    EXPECT_EQ(n.Region1, 1);
    EXPECT_EQ(n.Region2, 2);
    EXPECT_NEAR(n.Winkel, 90.0, 1e-12);
    EXPECT_NEAR(n.Laenge, 4.0, 1e-12);
    for (const int l : {5, 2, 3}) EXPECT_EQ(d.GetLinie(l)->Region1, 2) << l;
    for (const int l : {1, 6, 4}) EXPECT_EQ(d.GetLinie(l)->Region1, 1) << l;
    EXPECT_NEAR(Flaeche(d, 1), 12.0, 1e-12);
    EXPECT_NEAR(Flaeche(d, 2), 12.0, 1e-12);
    EXPECT_EQ(d.GetRegion(2)->RegionsUID, 2 * 9 + 2);
    EXPECT_EQ(d.GetRegion(2)->RegionDicke, d.GetRegion(1)->RegionDicke);
}

TEST_F(PlatteTeilen, FromACornerBeyondTheOppositeEdge) {
    CKelfData d;
    Platte64(d);
    ASSERT_TRUE(Polylinie(d, {{0, 0}, {7, 3.5}}).ok);
    // One crossing (line 2 at (6, 3)); the corner (0, 0) is the other meeting point.
    EXPECT_EQ(d.Punkte.GetCount(), 5u);
    EXPECT_EQ(Linien(*d.GetRegion(1)), (std::vector<int>{1, 2, 6}));
    EXPECT_EQ(Linien(*d.GetRegion(2)), (std::vector<int>{5, 3, 4, 6}));
    EXPECT_NEAR(Flaeche(d, 1), 9.0, 1e-12);
    EXPECT_NEAR(Flaeche(d, 2), 15.0, 1e-12);
}

TEST_F(PlatteTeilen, RefusedPolylinesLeaveTheModelAsItWas) {
    struct Fall {
        const char* name;
        Ecken punkte;
        const char* meldung;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Fall faelle[] = {
        {"one point", {{1, 1}}, "Platte kann nicht mit einem einzelnen Punkt geschnitten werden."},
        {"self-crossing",
         {{3, -1}, {3, 5}, {5, 5}, {5, 2}, {1, 2}},
         "Polylinie überschneidet sich selbst. Teilung nicht möglich."},
        {"running back", {{3, -1}, {3, 5}, {3, 2}}, "Polylinie überschneidet sich selbst."},
        {"four crossings",
         {{-1, 1}, {7, 1}, {7, 3}, {-1, 3}},
         "Polylinie hat mehr als 2 Schnittpunkte mit vorhanden Linien. Teilung nicht möglich."},
        // Within 5 % of the ends of lines 1 and 3, and no corner on it.
        {"near the corners",
         {{0.1, -1}, {0.1, 5}},
         "Polylinie schneidet nicht genau zwei Randlinien einer Platte. Teilung nicht möglich."},
        {"beside the plate", {{10, 10}, {12, 12}}, "Polylinie schneidet nicht genau zwei Randlinien"},
        {"inner segment across a line",
         {{3, -1}, {3, 2}, {1, 2}, {1, 5}},
         "Polylinie schneidet mehr als 2 Randlinien einer Platte. Teilung nicht möglich."},
        {"along an edge", {{-1, 0}, {7, 0}}, "Polylinie schneidet mehr als 2 Randlinien"},
        {"through the hole", {{5, -1}, {5, 5}}, "Polylinie hat mehr als 2 Schnittpunkte"},
        {"bent through the hole",
         {{3, -1}, {3, 0.5}, {5, 0.5}, {5, 3.5}, {3, 3.5}, {3, 5}},
         "Polylinie schneidet mehr als 2 Randlinien"},
        {"around the plate", {{1, 1}, {-1, -1}, {-1, 5}, {1, 3}}, "verläuft ausserhalb der Platte 1"},
        {"coincident points", {{3, -1}, {3, 2}, {3.00005, 2}, {3, 5}}, "fallen zusammen"},
        {"not a number", {{3, -1}, {nan, 5}}, "keine Zahl"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        CKelfData d;
        Platte64(d);
        ASSERT_TRUE(d.AddLinie(2, 1, 2, 3).ok);                      // interior line 5
        ASSERT_TRUE(Polygon(d, Rechteck(4.5, 1, 5.5, 3), true).ok);  // hole 2
        const std::string vorher = Dokument(d);
        const kelf::EditErgebnis e = Polylinie(d, f.punkte);
        EXPECT_FALSE(e.ok);
        EXPECT_NE(e.meldung.find(f.meldung), std::string::npos) << e.meldung;
        EXPECT_EQ(LetzteMeldung(e), e.meldung);
        EXPECT_EQ(Dokument(d), vorher);
    }
}

// Five plates in a row, 2 × 2 m each, x = 0 … 10; plate 2 is split at x = 3.
// Every reference to a region follows the geometry it named.
TEST_F(PlatteTeilen, RegionNumbersAboveTheSplitPlateMoveUpWithEveryReference) {
    CKelfData d;
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(Polygon(d, i == 0 ? Rechteck(0, 0, 2, 2)
                                      : Ecken{{2.0 * i, 0}, {2.0 * i, 2}, {2.0 * i + 2, 2}, {2.0 * i + 2, 0}})
                        .ok)
            << i;
    }
    Last(d, 1, CKelfLast::kFlaechenlast, "2");
    Last(d, 2, CKelfLast::kFlaechenlast, "5");
    Last(d, 3, CKelfLast::kVolumenlast, "1,2,5,");
    Last(d, 4, CKelfLast::kTemperaturlast, "2,4");
    Last(d, 5, CKelfLast::kLinienlast, "2");  // a line, not a region
    d.Bettung.BettungsID = 0;                 // value sets follow even while the bedding is off
    d.Bettung.Werte.push_back({});
    d.Bettung.Werte.back().RegionsListe = "2,4";
    d.Grundbewehrung.resize(6);
    for (int i = 0; i < 6; ++i) d.Grundbewehrung[static_cast<std::size_t>(i)].SchubModus = i;
    d.Robustheit = {{1, 1.0}, {5, 5.0}};
    d.PlattenFilter = 4;
    const double xs5 = kelf::UmrissVon(d, *d.GetRegion(5)).Ecken()[0].x;

    ASSERT_TRUE(Polylinie(d, {{3, -1}, {3, 3}}).ok);
    std::vector<std::string> lasten;
    for (const CKelfLast& l : d.Lasten) lasten.push_back(l.Liste);
    EXPECT_EQ(lasten, (std::vector<std::string>{"2,3", "6", "1,2,3,6", "2,3,5", "2"}));
    EXPECT_EQ(d.Bettung.Werte[0].RegionsListe, "2,3,5");
    ASSERT_EQ(d.Grundbewehrung.size(), 7u);
    std::vector<int> schub;
    for (const auto& g : d.Grundbewehrung) schub.push_back(g.SchubModus);
    EXPECT_EQ(schub, (std::vector<int>{0, 1, 2, 2, 3, 4, 5}));
    EXPECT_EQ(d.Robustheit[1].nummer, 6);
    EXPECT_EQ(d.PlattenFilter, 5);
    std::vector<int> nummern;
    for (const CKelfRegion& r : d.Regionen) nummern.push_back(r.RegionsNummer);
    EXPECT_EQ(nummern, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_DOUBLE_EQ(kelf::UmrissVon(d, *d.GetRegion(6)).Ecken()[0].x, xs5);
    // Every line names regions that list it, and every region's outline holds.
    for (const CKelfLinie& l : d.Linien)
        for (const int r : {l.Region1, l.Region2})
            if (r != 0) {
                const std::vector<int> liste = Linien(*d.GetRegion(r));
                EXPECT_NE(std::find(liste.begin(), liste.end(), l.LinienNummer), liste.end())
                    << l.LinienNummer;
            }
    for (int r = 1; r <= 6; ++r) EXPECT_NEAR(Flaeche(d, r), r == 2 || r == 3 ? 2.0 : 4.0, 1e-12) << r;
}

// A shared boundary line is split in the neighbour's line list too.
TEST_F(PlatteTeilen, SplitOfSharedLinesReachesTheNeighbours) {
    CKelfData d;
    ASSERT_TRUE(Polygon(d, Rechteck(0, 0, 2, 2)).ok);
    ASSERT_TRUE(Polygon(d, {{2, 0}, {2, 2}, {4, 2}, {4, 0}}).ok);
    ASSERT_TRUE(Polygon(d, {{4, 0}, {4, 2}, {6, 2}, {6, 0}}).ok);
    ASSERT_TRUE(Polylinie(d, {{1, 1}, {5, 1}}).ok);
    ASSERT_EQ(d.Regionen.GetCount(), 4u);
    EXPECT_EQ(d.GetRegion(1)->RegionMaxLinien, 5);
    EXPECT_EQ(d.GetRegion(4)->RegionMaxLinien, 5);
    for (int r = 1; r <= 4; ++r) EXPECT_NEAR(Flaeche(d, r), r == 2 || r == 3 ? 2.0 : 4.0, 1e-12) << r;
}

// An L-shaped plate (27 m²) with a hole in each part, split along a bent
// polyline: the halves add up to the plate and each hole sits in its half.
TEST_F(PlatteTeilen, LShapedPlateWithHolesSplitsIntoTwoHalvesHoldingTheirHoles) {
    CKelfData d;
    ASSERT_TRUE(Polygon(d, {{0, 0}, {6, 0}, {6, 3}, {3, 3}, {3, 6}, {0, 6}}).ok);
    ASSERT_TRUE(Polygon(d, Rechteck(4, 1, 5, 2), true).ok);      // 2, stays in the lower part
    ASSERT_TRUE(Polygon(d, Rechteck(0.5, 4, 1.5, 5), true).ok);  // 3, in the upper left part
    const double vorher = Flaeche(d, 1);
    ASSERT_NEAR(vorher, 27.0, 1e-12);
    const kelf::EditErgebnis e = Polylinie(d, {{-1, 3.5}, {2, 3.5}, {2, 7}});
    ASSERT_TRUE(e.ok) << e.meldung;
    ASSERT_EQ(d.Regionen.GetCount(), 4u);
    const CKelfRegion& p = *d.GetRegion(1);
    const CKelfRegion& q = *d.GetRegion(2);
    EXPECT_NEAR(Flaeche(d, 1) + Flaeche(d, 2), vorher, 1e-12);
    EXPECT_NEAR(Flaeche(d, 2), 2.0 * 2.5, 1e-12);
    EXPECT_EQ(d.GetRegion(3)->LochinRegion.Get(), &p);
    EXPECT_EQ(d.GetRegion(4)->LochinRegion.Get(), &q);
    EXPECT_EQ(p.RegionHatLoch, 1);
    EXPECT_EQ(q.RegionHatLoch, 1);
    EXPECT_EQ(q.RegionMaxLinien, 4);
    EXPECT_EQ(p.RegionMaxLinien, 8);
}

}  // namespace
}  // namespace bearbeitung

namespace bearbeitung {
namespace {

// A plate of 100 boundary lines (the bottom edge in 97 pieces): cutting off a
// corner would leave 101 lines on the other half, and splitting its neighbour
// would split their shared line; both are refused.
TEST_F(PlatteTeilen, NoHalfGetsMoreThan100Lines) {
    CKelfData d;
    Platte64(d);
    for (int k = 95; k >= 0; --k) ASSERT_TRUE(d.SplitLinie(1, 6.0 * (k + 1) / 97.0, 0).ok);
    ASSERT_EQ(d.GetRegion(1)->RegionMaxLinien, 100);
    const std::string vorher = Dokument(d);
    const kelf::EditErgebnis e = Polylinie(d, {{5, 4.5}, {6.5, 3}});
    EXPECT_NE(e.meldung.find("mehr als 100 Randlinien"), std::string::npos) << e.meldung;
    EXPECT_EQ(Dokument(d), vorher);
    // Splitting the neighbour would split the shared line, a 101st line of plate 1.
    ASSERT_TRUE(Polygon(d, {{6, 0}, {6, 4}, {9, 4}, {9, 0}}).ok);
    const std::string mitNachbar = Dokument(d);
    const kelf::EditErgebnis n = Polylinie(d, {{5, 2}, {10, 2}});
    EXPECT_EQ(n.meldung, "Bereich 1 hat bereits 100 Randlinien. Teilung nicht möglich.");
    EXPECT_EQ(Dokument(d), mitNachbar);
}

// Plate 2 of two takes the number 7 in the regions table: every reference to it follows, as when a
// plate is divided (the other plate's references and a line load's line stay as they are).
TEST_F(PlatteTeilen, RenumberedPlateTakesEveryReferenceWithIt) {
    CKelfData d;
    ASSERT_TRUE(Polygon(d, Rechteck(0, 0, 2, 2)).ok);
    ASSERT_TRUE(Polygon(d, Ecken{{2, 0}, {2, 2}, {4, 2}, {4, 0}}).ok);
    Last(d, 1, CKelfLast::kFlaechenlast, "2");
    Last(d, 2, CKelfLast::kVolumenlast, "1, 2,");
    Last(d, 3, CKelfLast::kTemperaturlast, "2,1");
    Last(d, 4, CKelfLast::kLinienlast, "2");  // a line, not a region
    d.Bettung.Werte.push_back({});
    d.Bettung.Werte.back().RegionsListe = "1,2";
    d.Grundbewehrung.resize(3);
    for (int i = 0; i < 3; ++i) d.Grundbewehrung[static_cast<std::size_t>(i)].SchubModus = i;
    d.Robustheit = {{1, 1.0}, {2, 2.0}};
    d.PlattenFilter = 2;

    ASSERT_TRUE(kelf::RegionUmnummerieren(d, 2, 7).geaendert);
    std::vector<std::string> lasten;
    for (const CKelfLast& l : d.Lasten) lasten.push_back(l.Liste);
    EXPECT_EQ(lasten, (std::vector<std::string>{"7", "1,7,", "7,1", "2"}));
    EXPECT_EQ(d.Bettung.Werte[0].RegionsListe, "1,7");
    ASSERT_EQ(d.Grundbewehrung.size(), 8u);
    EXPECT_EQ(d.Grundbewehrung[7].SchubModus, 2);
    EXPECT_EQ(d.Grundbewehrung[2].SchubModus, 0);
    EXPECT_EQ(d.Robustheit[0].nummer, 1);
    EXPECT_EQ(d.Robustheit[1].nummer, 7);
    EXPECT_EQ(d.PlattenFilter, 7);
    // The references survive the clean-up the later chapters run.
    d.UpdateReferences();
    EXPECT_EQ(d.Lasten.GetHead()->Liste, "7");
    EXPECT_EQ(d.Bettung.Werte[0].RegionsListe, "1,7");
}

}  // namespace
}  // namespace bearbeitung
