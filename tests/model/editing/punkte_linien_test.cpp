// Points and lines: finding and adding points, new lines with their checks,
// line splits, deletes, the reference repair and the selection reset.
#include "model/editing/punkte_linien.h"

#include <cmath>
#include <limits>

#include "model/editing/linien_geometrie.h"
#include "tests/model/editing/bearbeitung_fixture.h"

namespace bearbeitung {
namespace {

using namespace testmodell;

// Every line joins two different point records, and no two points share a
// position: the topology the mesher needs.
void ErwarteSaubereTopologie(const CKelfData& d) {
    for (const CKelfLinie& l : d.Linien) {
        ASSERT_NE(l.StartPunkt.Get(), nullptr) << l.LinienNummer;
        ASSERT_NE(l.EndPunkt.Get(), nullptr) << l.LinienNummer;
        EXPECT_NE(l.StartPunkt.Get(), l.EndPunkt.Get()) << l.LinienNummer;
    }
    for (const CKelfPunkt& p : d.Punkte) {
        for (const CKelfPunkt& q : d.Punkte) {
            if (&p == &q) continue;
            EXPECT_FALSE(std::fabs(p.X.GetValue() - q.X.GetValue()) < 1e-4 &&
                         std::fabs(p.Y.GetValue() - q.Y.GetValue()) < 1e-4)
                << p.PunktNummer << " " << q.PunktNummer;
        }
    }
}

int PunkteBei(const CKelfData& d, double x, double y) {
    int n = 0;
    for (const CKelfPunkt& p : d.Punkte)
        if (std::fabs(p.X.GetValue() - x) < 1e-9 && std::fabs(p.Y.GetValue() - y) < 1e-9) ++n;
    return n;
}

using PunkteLinien = Bearbeitung;

TEST_F(PunkteLinien, FindAndAddPointWithinTheSamePointDistance) {
    CKelfData d;
    d.AddPunkt(0.0, 0.0);
    d.AddPunkt(0.00005, 0.0);  // within 0.0001 of point 1: nothing added
    EXPECT_EQ(d.Punkte.GetCount(), 1u);
    Punkt(d, 2, 0.00005, 0.0);                // placed directly: two points within the distance
    EXPECT_EQ(d.FindPunkt(0.00003, 0.0), 1);  // the earlier one
    EXPECT_EQ(d.FindPunkt(0.00015, 0.0), 2);
    EXPECT_EQ(d.FindPunkt(0.0, 0.0001), 0);  // off by exactly 0.0001 in y: not found
    EXPECT_EQ(d.AddPunkt(5.0, 5.0), 3);
}

TEST(LinienWinkel, PolarAngleInDegreesWithTheUpperEndNegative) {
    struct Fall {
        double x1, y1, x2, y2, winkel;
    };
    const Fall faelle[] = {
        {0, 0, 0, 1, 90.0}, {0, 0, -1, 0, -180.0}, {0, 0, 0, -1, -90.0},
        {0, 0, 1, 1, 45.0}, {2, 2, 2, 2, 0.0},     {1, 0, 0, 1, 135.0},
    };
    for (const Fall& f : faelle)
        EXPECT_NEAR(RechneLinienWinkel(f.x1, f.y1, f.x2, f.y2), f.winkel, 1e-12) << f.x2 << "," << f.y2;
}

TEST(Raster, RoundsHalfAwayFromZeroAndLeavesANullPitchAlone) {
    struct Fall {
        double x, px, erwartet;
    };
    const Fall faelle[] = {{0.26, 50, 0.5}, {0.24, 50, 0.0}, {0.25, 50, 0.5},  {-0.25, 50, -0.5},
                           {1.26, 10, 1.3}, {1.26, 0, 1.26}, {1.26, -10, 1.26}};
    for (const Fall& f : faelle) {
        double rx = 0.0, ry = 0.0;
        kelf::SnapToRaster(f.x, -f.x, f.px, f.px, &rx, &ry);
        EXPECT_NEAR(rx, f.erwartet, 1e-12) << f.x << " " << f.px;
        EXPECT_NEAR(ry, -f.erwartet, 1e-12) << f.x << " " << f.px;
    }
}

// An interior line from (0,0) to (2,0); with `platte` also a 4 × 3 plate around
// (-1,-1)…(3,2).
void Innenlinie(CKelfData& d, bool platte) {
    if (platte) {
        ASSERT_TRUE(Polygon(d, Rechteck(-1, -1, 3, 2)).ok);
    }
    ASSERT_TRUE(d.AddLinie(0, 0, 2, 0).ok);
}

TEST_F(PunkteLinien, NewLineCases) {
    struct Fall {
        const char* name;
        int vorlage;  // 0 empty, 1 interior line, 2 interior line in a plate
        double x1, y1, x2, y2;
        bool ok;
        std::size_t linien, punkte;  // after the operation
        const char* meldung;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Fall faelle[] = {
        {"first line unchecked", 0, 0, 0, 1, 0, true, 1, 2, ""},
        // Both lines split at the crossing, which holds one point for all four pieces.
        {"crossing at the middle", 1, 1, -1, 1, 1, true, 4, 5, ""},
        {"ending on the middle", 1, 1, -1, 1, 0, true, 3, 4, ""},
        // Near the end of the crossed line: still split, or the lines would cross without a node.
        {"crossing near the end", 1, 0.05, -1, 0.05, 1, true, 4, 5, ""},
        {"through an end point", 1, 0, -1, 0, 1, true, 3, 4, ""},
        {"from an end point", 1, 2, 0, 2, 1, true, 2, 3, ""},
        {"inside an existing line", 1, 0.5, 0, 1.5, 0, false, 1, 2, "Identische Linie bereits vorhanden"},
        {"containing an existing line", 1, -0.5, 0, 2.5, 0, false, 1, 2,
         "Identische Linie bereits vorhanden"},
        {"crossing a plate edge", 2, 1, 1, 1, 3, false, 5, 6,
         "Neue Linie schneidet vorhandene Bereichslinie"},
        // Across the interior line and a plate edge: the interior line is not split either.
        {"interior line and a plate edge", 2, 1, 0.5, 1, -2, false, 5, 6,
         "Neue Linie schneidet vorhandene Bereichslinie"},
        {"corner to corner inside a plate", 2, -1, -1, 3, 2, true, 8, 7, ""},
        {"zero length", 1, 1, 1, 1.00005, 1, false, 1, 2, "fallen zusammen"},
        {"not a number", 1, nan, 1, 1, 1, false, 1, 2, "keine Zahlen"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        CKelfData d;
        if (f.vorlage > 0) Innenlinie(d, f.vorlage == 2);
        const std::string vorher = Dokument(d);
        const kelf::EditErgebnis e = d.AddLinie(f.x1, f.y1, f.x2, f.y2);
        EXPECT_EQ(e.ok, f.ok);
        EXPECT_EQ(d.Linien.GetCount(), f.linien);
        EXPECT_EQ(d.Punkte.GetCount(), f.punkte);
        if (!f.ok) {
            EXPECT_NE(e.meldung.find(f.meldung), std::string::npos) << e.meldung;
            EXPECT_EQ(LetzteMeldung(e), e.meldung);
            EXPECT_EQ(Dokument(d), vorher);
        }
        ErwarteSaubereTopologie(d);
    }
}

TEST_F(PunkteLinien, CrossingSplitsBothLinesAtOnePoint) {
    CKelfData d;
    Innenlinie(d, false);
    ASSERT_TRUE(d.AddLinie(1, -1, 1, 1).ok);
    ASSERT_EQ(PunkteBei(d, 1, 0), 1);
    const CKelfPunkt* mitte = d.GetPunkt(d.FindPunkt(1, 0));
    int anMitte = 0;
    for (const CKelfLinie& l : d.Linien) {
        if (l.StartPunkt.Get() == mitte || l.EndPunkt.Get() == mitte) ++anMitte;
        // Fresh records: their own id, angle and length.
        EXPECT_EQ(l.LinienUID, l.LinienNummer * 9 + 1);
        EXPECT_NEAR(l.Laenge, 1.0, 1e-12) << l.LinienNummer;
    }
    EXPECT_EQ(anMitte, 4);
    EXPECT_NEAR(d.GetLinie(4)->Winkel, 90.0, 1e-12);
}

// Two plates sharing the line x = 2: splitting it puts the new half next to
// the old one in both line lists, each in its own walking direction.
TEST_F(PunkteLinien, SplitOfASharedLineEntersBothRegions) {
    CKelfData d;
    ASSERT_TRUE(Polygon(d, Rechteck(0, 0, 2, 2)).ok);
    ASSERT_TRUE(Polygon(d, Rechteck(2, 0, 4, 2)).ok);
    const int geteilt = d.FindPolygonLinie(d.GetPunkt(d.FindPunkt(2, 0)), d.GetPunkt(d.FindPunkt(2, 2)));
    ASSERT_GT(geteilt, 0);
    const CKelfLinie alt = *d.GetLinie(geteilt);
    const kelf::EditErgebnis e = d.SplitLinie(geteilt, 2, 0.5);
    ASSERT_TRUE(e.ok);
    const CKelfLinie* neu = d.GetLinie(e.nummer);
    EXPECT_EQ(neu->Region1, alt.Region1);
    EXPECT_EQ(neu->Region2, alt.Region2);
    EXPECT_EQ(neu->LinienUID, e.nummer * 9 + 1);
    EXPECT_NEAR(neu->Laenge + d.GetLinie(geteilt)->Laenge, alt.Laenge, 1e-12);
    for (const int r : {1, 2}) {
        const std::vector<int> l = Linien(*d.GetRegion(r));
        EXPECT_EQ(l.size(), 5u);
        const auto i = std::find(l.begin(), l.end(), geteilt) - l.begin();
        const auto j = std::find(l.begin(), l.end(), e.nummer) - l.begin();
        // Plate 1 walks up x = 2 (old half first), plate 2 walks it down.
        EXPECT_EQ(r == 1 ? j - i : i - j, 1) << r;
        EXPECT_NEAR(Flaeche(d, r), 4.0, 1e-12);
    }
}

TEST_F(PunkteLinien, SplitReusesAPointAtTheSplitPosition) {
    CKelfData d;
    Innenlinie(d, false);
    d.AddPunkt(0.5, 0.0);
    ASSERT_TRUE(d.SplitLinie(1, 0.5, 0.0).ok);
    EXPECT_EQ(d.Punkte.GetCount(), 3u);
    EXPECT_EQ(d.GetLinie(1)->EndPunkt.Get(), d.GetPunkt(3));
}

TEST_F(PunkteLinien, RefusedSplitsChangeNothing) {
    struct Fall {
        const char* name;
        int linie;
        double x, y;
        const char* meldung;
    };
    const Fall faelle[] = {
        {"no such line", 999, 1, 0, "Linie 999 ist nicht vorhanden"},
        {"at its start", 5, 0.00005, 0, "Anfangs- oder Endpunkt der Linie 5"},
        {"at its end", 5, 2, 0, "Anfangs- oder Endpunkt der Linie 5"},
        {"off the line", 5, 1, 0.01, "nicht auf der Linie 5"},
        {"beyond its end", 5, 2.5, 0, "nicht auf der Linie 5"},
        {"not a number", 5, std::numeric_limits<double>::infinity(), 0, "keine Zahl"},
        {"a full boundary", 1, -0.98, -1, "Bereich 1 hat bereits 100 Randlinien"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        CKelfData d;
        Innenlinie(d, true);  // the interior line is line 5
        // A plate of 100 lines: the bottom edge as 97 pieces.
        CKelfRegion& r = *d.GetRegion(1);
        for (int k = 95; k >= 0; --k) ASSERT_TRUE(d.SplitLinie(1, -1.0 + 4.0 * (k + 1) / 98.0, -1).ok);
        ASSERT_EQ(r.RegionMaxLinien, 100);
        const std::string vorher = Dokument(d);
        const kelf::EditErgebnis e = d.SplitLinie(f.linie, f.x, f.y);
        EXPECT_FALSE(e.ok);
        EXPECT_NE(e.meldung.find(f.meldung), std::string::npos) << e.meldung;
        EXPECT_EQ(Dokument(d), vorher);
    }
}

TEST_F(PunkteLinien, DeletesRefuseWhatIsInUseAndNameWhatIsMissing) {
    struct Fall {
        const char* name;
        bool punkt;
        int nummer;
        bool ok;
        const char* meldung;
    };
    const Fall faelle[] = {
        {"point of a line", true, 1, false,
         "Punkt kann nicht gelöscht werden da er zu einer oder mehreren Linien gehört."},
        {"free point", true, 7, true, ""},
        {"missing point", true, 42, false, "Punkt 42 ist nicht vorhanden."},
        {"boundary line", false, 2, false,
         "Linie kann nicht gelöscht werden da sie zu einer oder mehreren Bereichen gehört."},
        {"interior line", false, 5, true, ""},
        {"missing line", false, 42, false, "Linie 42 ist nicht vorhanden."},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        CKelfData d;
        Innenlinie(d, true);
        d.AddPunkt(1, 1);  // point 7
        const std::size_t punkte = d.Punkte.GetCount();
        const std::string vorher = Dokument(d);
        const kelf::EditErgebnis e = f.punkt ? d.DeletePunkt(f.nummer) : d.DeleteLinie(f.nummer);
        EXPECT_EQ(e.ok, f.ok);
        if (f.ok) {
            EXPECT_EQ(f.punkt ? d.GetPunkt(f.nummer) : nullptr, nullptr);
            EXPECT_EQ(f.punkt ? nullptr : d.GetLinie(f.nummer), nullptr);
            EXPECT_EQ(d.Punkte.GetCount(), punkte - (f.punkt ? 1 : 0));  // a line's points stay
        } else {
            EXPECT_EQ(e.meldung, f.meldung);
            EXPECT_EQ(Dokument(d), vorher);
        }
    }
}

// After deletes, new records never take a number that a support, load or
// bedding value set still names, and the repair then drops only the names of
// what is gone: every reference keeps pointing at the geometry it named.
TEST_F(PunkteLinien, NumbersAfterDeletesNeverRedirectAReference) {
    CKelfData d;
    ASSERT_TRUE(Polygon(d, Rechteck(0, 0, 4, 3)).ok);  // points 1-4, lines 1-4, plate 1
    ASSERT_TRUE(d.AddLinie(1, 1, 3, 1).ok);            // points 5, 6, line 5
    d.AddPunkt(2, 2);                                  // point 7, the last
    Auflager(d, 1, CKelfAuflager::kPunktlager, "3,7,");
    Auflager(d, 2, CKelfAuflager::kLinienlager, "1,5");
    Last(d, 1, CKelfLast::kLinienlast, "5");
    Last(d, 2, CKelfLast::kFlaechenlast, "1");
    // Deleting the point is refused while support 1 stands on it; a file written elsewhere may still
    // hold a support that names a point that is gone.
    EXPECT_EQ(d.DeletePunkt(7).meldung,
              "Punkt 7 kann nicht gelöscht werden, da auf ihm steht: Punktlager 1.");
    d.Punkte.Remove(d.GetPunkt(7));
    ASSERT_TRUE(d.DeleteLinie(5).ok);
    EXPECT_EQ(d.AddPunkt(1, 2), 8);  // not 7: support 1 still names 7
    ASSERT_TRUE(d.AddLinie(0.5, 2.5, 1.5, 2.5).ok);
    EXPECT_EQ(d.Linien.GetTail()->LinienNummer, 6);  // not 5: support 2 and load 1 name 5
    const double x3 = d.GetPunkt(3)->X.GetValue();
    d.UpdateReferences();
    EXPECT_EQ(d.Auflager.GetHead()->Liste, "3");
    EXPECT_EQ(d.GetPunkt(3)->X.GetValue(), x3);
    EXPECT_EQ(d.Auflager.GetTail()->Liste, "1");
    EXPECT_EQ(d.Lasten.GetHead()->Liste, "");
    EXPECT_EQ(d.Lasten.GetTail()->Liste, "1");
    // A deleted plate's number is not handed out while a load names it.
    Last(d, 3, CKelfLast::kFlaechenlast, "7");
    EXPECT_EQ(d.NeueRegionsNummer(), 8);
}

TEST_F(PunkteLinien, UpdateReferencesRepairsListsAndRegionsOfLines) {
    CKelfData d;
    ASSERT_TRUE(Polygon(d, Rechteck(0, 0, 4, 3)).ok);
    Auflager(d, 1, CKelfAuflager::kPunktlager, "13,3");  // point 13 does not exist
    Auflager(d, 2, CKelfAuflager::kPunktlager, ",2,1,");
    Last(d, 1, CKelfLast::kGeomPunktlast, "4,9");
    Last(d, 2, CKelfLast::kTemperaturlast, "1,2");
    Last(d, 3, CKelfLast::kFlaechenlast, "1");
    d.GetRegion(1)->RegionGeschlossen = 0;  // an open region carries no area load
    d.GetLinie(1)->Region2 = 5;             // names a region that does not list it
    d.GetLinie(2)->Region1 = d.GetLinie(2)->Region2 = 0;
    d.Bettung.Werte.push_back({});
    d.Bettung.Werte.back().RegionsListe = "1,4";
    d.UpdateReferences();
    const std::vector<std::string> auflager{d.Auflager.GetHead()->Liste, d.Auflager.GetTail()->Liste};
    EXPECT_EQ(auflager, (std::vector<std::string>{"3", "2,1"}));
    std::vector<std::string> lasten;
    for (const CKelfLast& l : d.Lasten) lasten.push_back(l.Liste);
    EXPECT_EQ(lasten, (std::vector<std::string>{"4", "1", ""}));
    EXPECT_EQ(d.Bettung.Werte[0].RegionsListe, "1");
    EXPECT_EQ(d.GetLinie(1)->Region2, 0);
    EXPECT_EQ(d.GetLinie(2)->Region1, 1);
}

TEST_F(PunkteLinien, ResetSelectionKeepsARepeatedPickAndClearsTheDrag) {
    CKelfData d;
    d.PickId = 19;
    d.Ziehen = {1, 2, 3, 4};
    d.ResetSelection(19);
    EXPECT_EQ(d.PickId, 19);
    EXPECT_EQ(d.Ziehen, (std::array<double, 4>{}));
    d.EditModus = 14;
    d.ResetSelection(28);
    EXPECT_EQ(d.PickId, 19);
    d.EditModus = 0;
    d.ResetSelection(28);
    EXPECT_EQ(d.PickId, 0);
}

}  // namespace
}  // namespace bearbeitung
