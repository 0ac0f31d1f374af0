// The system view of a small slab drawn into a recording graph (pick brackets,
// object ids, highlights, warnings) and into a scene rendered as PNG (what
// shows where).
#include "graphics/system2d.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "model/kelf_objekt_id.h"
#include "platform/vistra/color.h"
#include "platform/vistra/recording_graph2d.h"
#include "platform/vistra/scene2d.h"
#include "tests/graphics/platte_fixture.h"
#include "tests/platform/vistra/png_probe.h"

namespace {

using namespace kelf::grafik;
namespace fs = std::filesystem;

// The ids of the calls "Name(id, …)" in the log, in order; for SetPickId only those in pick mode 3.
std::vector<int> Ids(const vistra::RecordingGraph2D& g, const std::string& name) {
    std::vector<int> ids;
    for (const std::string& zeile : g.Log()) {
        if (zeile.rfind(name + "(", 0) != 0) continue;
        const std::string args = zeile.substr(name.size() + 1);
        if (name == "SetPickId" && args.find(", 3)") == std::string::npos) continue;
        ids.push_back(std::stoi(args));
    }
    return ids;
}

std::set<int> Typen(const std::vector<int>& ids) {
    std::set<int> t;
    for (const int id : ids)
        if (id > 1) t.insert(kelf::ObjektTyp(id));
    return t;
}

struct Gezeichnet {
    vistra::RecordingGraph2D g;
    std::vector<std::string> warnungen;
};

void Zeichne(const CKelfData& m, const Ansicht2D& a, Gezeichnet& z) {
    DrawGraph2D(m, a, z.g, [&](const std::string& w) { z.warnungen.push_back(w); });
}

TEST(System2D, ObjectIdsAreNumberTimesNinePlusType) {
    CKelfData m;
    grafik_test::Fixture(m);
    m.GetLinie(1)->Laenge = 99.0;  // stale on purpose: the drawing measures, it does not store
    Gezeichnet z;
    Zeichne(m, Ansicht2D{}, z);
    const std::vector<int> ids = Ids(z.g, "SetPickId");
    const auto hat = [&](int id) { return std::count(ids.begin(), ids.end(), id) > 0; };
    EXPECT_TRUE(hat(1 * 9 + 2) && hat(2 * 9 + 2));   // plate and hole
    EXPECT_TRUE(hat(1 * 9 + 1) && hat(10 * 9 + 1));  // lines
    EXPECT_TRUE(hat(11 * 9 + 0) && hat(1 * 9 + 0));  // points
    EXPECT_TRUE(hat(1 * 9 + 3) && hat(2 * 9 + 3));   // supports
    EXPECT_TRUE(hat(1 * 9 + 4) && hat(5 * 9 + 4));   // loads; the temperature load keeps its bracket
    // Every pick id is closed again before the next one.
    int offen = 0;
    for (const std::string& zeile : z.g.Log())
        if (zeile.rfind("SetPickId(", 0) == 0) {
            const bool schliesst = zeile == "SetPickId(0, 0)" || zeile == "SetPickId(0, 3)";
            if (!schliesst) {
                EXPECT_EQ(offen, 0) << zeile;
            }
            offen = schliesst ? 0 : 1;
        }
    EXPECT_EQ(offen, 0);
    // Drawing leaves the model's stored values alone.
    EXPECT_EQ(m.GetRegion(1)->SchwerpunktX, 0.0);
    EXPECT_EQ(m.GetLinie(1)->Laenge, 99.0);
    EXPECT_EQ(m.GetRegion(1)->Flaeche, 0.0);
    EXPECT_TRUE(z.warnungen.empty());
}

TEST(System2D, PickBracketsPerFilter) {
    CKelfData m;
    grafik_test::Fixture(m);
    m.Darstellung.Bemassung = 1;
    using namespace kelf;
    struct Fall {
        int filter;
        std::set<int> typen;
    };
    const std::vector<Fall> faelle{
        {0, {kObjektPunkt, kObjektLinie, kObjektRegion, kObjektAuflager, kObjektLast, kObjektMasskette}},
        {11, {kObjektPunkt}},
        {12, {kObjektLinie}},
        {13, {kObjektRegion}},
        {14, {kObjektAuflager}},
        {15, {kObjektLast}},
        {17, {kObjektMasskette}},
        {20, {kObjektPunkt, kObjektLinie, kObjektRegion}},
        {30, {kObjektPunkt, kObjektLinie, kObjektRegion}},
    };
    for (const Fall& f : faelle) {
        Ansicht2D a;
        a.Auswahlmodus = f.filter;
        Gezeichnet z;
        Zeichne(m, a, z);
        EXPECT_EQ(Typen(Ids(z.g, "SetPickId")), f.typen) << "filter " << f.filter;
    }
}

TEST(System2D, HighlightPerFilter) {
    CKelfData m;
    grafik_test::Fixture(m);
    struct Fall {
        int id, filter;
        bool markiert;
    };
    const int linie = 1 * 9 + 1, punkt = 11 * 9, region = 1 * 9 + 2, lager = 2 * 9 + 3, last = 1 * 9 + 4;
    const std::vector<Fall> faelle{
        {linie, 0, true},   {linie, 1, false}, {linie, 11, false}, {linie, 12, true},      {punkt, 0, true},
        {punkt, 12, false}, {region, 0, true}, {region, 4, true},  {region, 12, false},    {lager, 14, true},
        {lager, 12, false}, {last, 15, true},  {last, 14, false},  {99 * 9 + 1, 0, false},  // no such line
    };
    for (const Fall& f : faelle) {
        Ansicht2D a;
        a.AuswahlId = f.id;
        a.Auswahlmodus = f.filter;
        Gezeichnet z;
        Zeichne(m, a, z);
        const std::vector<int> h = Ids(z.g, "HighlightObject");
        EXPECT_EQ(std::count(h.begin(), h.end(), f.id) > 0, f.markiert) << f.id << " in " << f.filter;
    }
    // Support input: the picked lines and points that exist.
    Ansicht2D a;
    a.AuswahlId = linie;
    a.Auswahlmodus = 20;
    a.AuflagerAuswahl = {3 * 9 + 1, 11 * 9, 77 * 9 + 1};
    Gezeichnet z;
    Zeichne(m, a, z);
    const std::vector<int> h = Ids(z.g, "HighlightObject");
    EXPECT_EQ(std::set<int>(h.begin(), h.end()), (std::set<int>{linie, 3 * 9 + 1, 11 * 9}));
    // Load input: the picked line and the picked plate (marked by the region layer), not a missing point.
    a.Auswahlmodus = 30;
    a.AuflagerAuswahl.clear();
    a.LastAuswahl = {2 * 9 + 1, region, 77 * 9};
    Gezeichnet l;
    Zeichne(m, a, l);
    const std::vector<int> hl = Ids(l.g, "HighlightObject");
    EXPECT_EQ(std::set<int>(hl.begin(), hl.end()), (std::set<int>{linie, 2 * 9 + 1, region}));
}

TEST(System2D, LoadCaseShownAndArrowOnItsPoint) {
    CKelfData m;
    grafik_test::Fixture(m);
    Ansicht2D a;
    a.DargestellterLastfall = 2;
    Gezeichnet z;
    Zeichne(m, a, z);
    const std::vector<int> lasten = [&] {
        std::vector<int> v;
        for (const int id : Ids(z.g, "SetPickId"))
            if (kelf::ObjektTyp(id) == kelf::kObjektLast) v.push_back(id);
        return v;
    }();
    EXPECT_EQ(lasten, std::vector<int>{2 * 9 + 4});
    // SchriftGroessePunkt 15: arrow length N = 15 / 30 = 0.5, whatever the load case: the shaft of the
    // point load on P11 (1, 2.5) runs from y = 3 down to the tip on the point, the head strokes from
    // half the length above it on either side.
    const auto& log = z.g.Log();
    EXPECT_NE(std::find(log.begin(), log.end(), "DrawLine(1, 3, 1, 2.5)"), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "DrawLine(0.75, 2.75, 1, 2.5)"), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "DrawLine(1.25, 2.75, 1, 2.5)"), log.end());
}

TEST(System2D, DimensionChainFollowsItsPointsAndShowsOnlyWithBemassung) {
    CKelfData m;
    grafik_test::Fixture(m);
    m.Darstellung.Bemassung = 1;
    m.Darstellung.SchriftGroesseBemassung = 20;
    Gezeichnet z;
    Zeichne(m, Ansicht2D{}, z);
    std::vector<std::string> masse;
    for (const std::string& l : z.g.Log())
        if (l.rfind("DrawDimension(", 0) == 0) masse.push_back(l);
    // Along x at the first station's y (P1 at the origin); offset 20 × 0.025 = 0.5, text size 20.
    const std::vector<std::string> soll{"DrawDimension(0, 0, 3, 0, 0, -0.5, 20, 0.5, \"\", 2, false, 0)",
                                        "DrawDimension(3, 0, 6, 0, 0, -0.5, 20, 0.5, \"\", 2, false, 0)"};
    EXPECT_EQ(masse, soll);
    m.Darstellung.Bemassung = 0;
    Gezeichnet ohne;
    Zeichne(m, Ansicht2D{}, ohne);
    for (const std::string& l : ohne.g.Log()) EXPECT_NE(l.rfind("DrawDimension(", 0), 0u) << l;
}

TEST(System2D, MissingObjectsAreSkippedWithOneWarningEach) {
    CKelfData m;
    grafik_test::Fixture(m);
    CKelfAuflager a;
    a.AuflagerNummer = 3;
    a.AuflagerTyp = CKelfAuflager::kLinienlager;
    a.Liste = "1,99,";  // line 99 was deleted
    m.Auflager.AddTail(a);
    grafik_test::Last(m, 6, 1, CKelfLast::kPunktlast, "98,", 1.0);
    grafik_test::Last(m, 7, 1, CKelfLast::kGeomLinienlast, "3,97,", 1.0);
    grafik_test::Last(m, 8, 1, CKelfLast::kGeomLinienlast, "3,", 1.0);  // one point: nothing, no warning
    Gezeichnet z;
    Zeichne(m, Ansicht2D{}, z);
    ASSERT_EQ(z.warnungen.size(), 3u);
    EXPECT_NE(z.warnungen[0].find("RB3"), std::string::npos);
    EXPECT_NE(z.warnungen[0].find("99"), std::string::npos);
    EXPECT_NE(z.warnungen[1].find("98"), std::string::npos);
    EXPECT_NE(z.warnungen[2].find("97"), std::string::npos);
}

TEST(System2D, ModelWithoutPointsStillClearsAndDrawsTheAxes) {
    CKelfData m;
    grafik_test::Lager(m);
    grafik_test::Lasten(m);
    Gezeichnet z;
    Zeichne(m, Ansicht2D{}, z);
    const auto& log = z.g.Log();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), "Clear()");
    const auto beginnt = [&](const std::string& s) {
        return std::any_of(log.begin(), log.end(), [&](const std::string& l) { return l.rfind(s, 0) == 0; });
    };
    EXPECT_TRUE(beginnt("ShowAxes(true"));
    EXPECT_TRUE(beginnt("AddMenuItem(\"Export nach QX-FOLB\", 10, true"));
    EXPECT_TRUE(beginnt("SetViewWindow(0, 0, 0, 0)"));
    EXPECT_FALSE(beginnt("DrawLine("));
    EXPECT_EQ(log.back(), "Refresh()");
}

// Every drawing offers the export again; the graph's menu holds it once however often it was drawn.
TEST(System2D, RedrawsKeepOneExportEntryInTheMenu) {
    CKelfData m;
    grafik_test::Fixture(m);
    Gezeichnet z;
    for (int i = 0; i < 3; ++i) Zeichne(m, Ansicht2D{}, z);
    const auto& menue = z.g.Scene().Menu();
    ASSERT_EQ(menue.size(), 1u);
    EXPECT_EQ(menue[0].text, "Export nach QX-FOLB");
    EXPECT_EQ(menue[0].command, 10);
}

TEST(System2D, PictureShowsPlateHoleAndSupportsWhereTheyAre) {
    constexpr std::int32_t kPlatte = vistra::WinColour(255, 255, 170);
    constexpr std::int32_t kLoch = vistra::WinColour(200, 230, 255);
    constexpr std::int32_t kLager = vistra::WinColour(0, 0, 255);
    CKelfData m;
    grafik_test::Fixture(m);
    CKelfDarstellung& d = m.Darstellung;
    d.ColorObjektPlatte = kPlatte;
    d.ColorObjektLoch = kLoch;
    d.ColorSymbolAuflager = kLager;
    d.SymbolLast = d.SchriftLast = d.SchriftPunkt = d.SchriftLinie = d.SchriftAuflager = 0;
    d.SymbolPunkt = 0;
    vistra::Scene2D g;
    DrawGraph2D(m, Ansicht2D{}, g);

    const vistra::PictureOptions o{600, 450, 150.0, 1.0};
    const fs::path png = fs::temp_directory_path() / ("kelf_system2d_" + std::to_string(::getpid()) + ".png");
    ASSERT_TRUE(g.SavePicture(png.string(), o));
    vistra_test::PngProbe probe(png.string());
    ASSERT_TRUE(probe.Ok());
    const auto at = [&](double x, double y) { return vistra_test::AtWorld(probe, g, o, x, y); };
    using vistra_test::FromWin;
    EXPECT_EQ(at(0.5, 5.0), FromWin(kPlatte));
    EXPECT_EQ(at(4.5, 1.5), FromWin(kPlatte));
    // Off the hole's centroid, where the leader of its label (moved clear of the hole's edges) ends.
    EXPECT_EQ(at(1.25, 1.25), FromWin(kLoch));
    EXPECT_EQ(at(4.5, 4.5), (vistra_test::Rgb8{255, 255, 255}));  // the missing corner of the L
    EXPECT_EQ(at(1.0, 2.5), FromWin(kLager));                     // point support on P11
    EXPECT_EQ(at(3.0, -0.06), FromWin(kLager));                   // band of the line support on L1
    EXPECT_EQ(at(3.0, 0.06), FromWin(kLager));
    // Picks: the hole over the plate, the plate, the point support.
    EXPECT_EQ(g.PickAt(1.5, 1.5), 2 * 9 + 2);
    EXPECT_EQ(g.PickAt(0.5, 5.0), 1 * 9 + 2);
    EXPECT_EQ(g.PickAt(1.0, 2.5), 1 * 9 + 3);  // the point support (point symbols are off)
    fs::remove(png);
}

}  // namespace
