// The labels of the 2D plan of a two-field slab (walls all round and between the fields; self weight,
// an imposed area load, line and point loads) as the engineer reads them: the support that is one
// record on every wall named once, with the note how its unnamed bands read, and the imposed load's
// value on each plate even where the plan on screen leaves crowded labels out. The plan as the preview
// lays it out, and the same drawing through `kelf draw` as a PDF whose text is read back. On the slab
// with an opening that the screen walk draws: every area load's value shown, on its plate or led to its
// arrow, clear of the lines and of the other labels; the opening's corners each named beside itself.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "graphics/lager_namen.h"
#include "graphics/region_flaeche.h"
#include "graphics/system2d.h"
#include "model/kelf_data.h"
#include "platform/vistra/dimension_marks.h"
#include "platform/vistra/label_layout.h"
#include "platform/vistra/scene2d.h"
#include "tests/graphics/gezeichneter_text.h"
#include "tests/graphics/linienlager_fall.h"
#include "tests/tools/kelf/kelf_aufruf.h"

namespace {

namespace fs = std::filesystem;
using namespace kelf::grafik;
using kelf::EbenenPunkt;

const std::string kNutzlast = "Pz2(LF2)=3.50 kN/m²";
const std::string kHinweis = "Lagerband ohne Namen: Lager des anschließenden Bandes";

fs::path Fixture(const char* name = "zwei_felder.qxx") {
    const char* src = std::getenv("KELF_SOURCE_DIR");
    return fs::path(src != nullptr ? src : ".") / "tests" / "graphics" / "data" / name;
}

// The slab of the screen walk: 10 × 6 m, two fields split by the line x = 5 m, an opening from (2, 2) to
// (3, 3) (points 5 to 8), walls on the edges, a column at (5, 3); self weight (LF 1) and an imposed load of
// 3 kN/m² (LF 2) on both fields, a line load on the middle line.
const char* const kLochFelder = "zwei_felder_loch.qxx";
const std::string kEigengewicht = "Pz1(LF1)=25.00 kN/m³";
const std::string kNutzlast3 = "Pz2(LF2)=3.00 kN/m²";

std::size_t Anzahl(const std::vector<std::string>& texte, const std::string& text) {
    return static_cast<std::size_t>(std::ranges::count(texte, text));
}

// The rule on the fixture's walls (lines 1-7; 1, 2 along the bottom, 4, 6 along the top, 3 right,
// 7 left, 5 between the fields; all 5 m long): which lines carry which support's name.
TEST(PlanBeschriftung, ALineSupportIsNamedOncePerRunAndWhereItMeetsAnother) {
    struct Fall {
        const char* was;
        std::vector<std::string> listen;  // one line support per entry
        int symbole;
        std::vector<std::set<int>> benannt;
        bool hinweis;
    };
    const Fall faelle[] = {
        // One record on all seven walls: one run, named on its first longest line.
        {"one support", {"1,2,3,4,5,6,7,"}, 1, {{1}}, true},
        // The middle wall a support of its own: each wall of RB1 that meets it says RB1.
        {"middle apart", {"1,2,3,4,6,7,", "5,"}, 1, {{1, 2, 4, 6}, {5}}, true},
        // Two walls that do not meet: two runs, each named.
        {"left and right", {"3,7,"}, 1, {{3, 7}}, false},
        // Without symbols no band shows which lines carry it: every line named.
        {"no symbols", {"1,2,3,4,5,6,7,"}, 0, {{1, 2, 3, 4, 5, 6, 7}}, false},
        // A line listed twice and a line that does not exist change nothing.
        {"twice and missing", {"1,1,2,99,"}, 1, {{1}}, true},
    };
    for (const Fall& f : faelle) {
        CKelfData m;
        ASSERT_TRUE(grafiktest::LiesMitLinienlagern(m, Fixture(), f.listen, f.symbole));
        std::size_t i = 0;
        for (const CKelfAuflager& a : m.Auflager)
            EXPECT_EQ(BenannteLagerLinien(m, a), f.benannt[i++]) << f.was;
        EXPECT_EQ(LagerNamenHinweis(m) == kHinweis, f.hinweis) << f.was;
    }
}

// The plan on screen: the preview's drawing order and its crowded mode, at the sizes the plan has beside
// the input (1280 × 800 gives it 496 pixels across) and others, texts at least the dialogs' 13 pixels.
TEST(PlanBeschriftung, TheScreenPlanNamesTheWallsOnceAndShowsTheImposedLoadOnEachPlate) {
    CKelfData m;
    ASSERT_TRUE(kelftest::LiesPosition(m, Fixture()));
    Ansicht2D a;
    a.OrtsTexteZuerst = true;
    // (In the narrower plans a field is narrower than the value: it is left out and counted there.)
    for (const auto& [breite, hoehe, wert] : {std::tuple{620, 430, true}, std::tuple{800, 560, true},
                                              std::tuple{496, 640, false}, std::tuple{400, 300, false}}) {
        vistra::Scene2D g;
        g.SetClientArea(0, 0, breite, hoehe);
        g.SetCrowdedLabelsLeftOut(true);
        g.SetMinimumTextPixels(13.0);
        DrawGraph2D(m, a, g);
        const vistra::LabelLayout layout = vistra::LayOutLabels(g, breite, hoehe);
        std::vector<std::string> texte;
        std::vector<vistra::Box> nutzlast;
        for (const vistra::PlacedText& t : vistra::PlacedTexts(g, layout)) {
            texte.push_back(g.Objects()[t.object].text.text);
            if (texte.back() != kNutzlast) continue;
            vistra::Box b;
            for (const vistra::Pt p : t.corners) b.Add(layout.view.ToDrawing(p));
            nutzlast.push_back(b);
        }
        // In the smallest plan (smaller than any the dialog gives) the loads' values, which are never left
        // out, take the room the support's name would need; it is then counted among those left out.
        if (breite > 400)
            EXPECT_EQ(Anzahl(texte, "RB1"), 1u) << breite;
        else
            EXPECT_TRUE(Anzahl(texte, "RB1") == 1u || layout.leftOut > 0) << breite;
        EXPECT_EQ(g.Note(), kHinweis) << breite;
        // The imposed load's value on each plate, inside that plate (x from 0 to 5 and from 5 to 10 m)
        // wherever the plate is wider than the value.
        if (!wert) continue;
        ASSERT_EQ(nutzlast.size(), 2u) << breite << ": " << layout.leftOut << " labels left out";
        std::ranges::sort(nutzlast, {}, &vistra::Box::xmin);
        for (int feld = 0; feld < 2; ++feld) {
            const vistra::Box& b = nutzlast[static_cast<std::size_t>(feld)];
            if (b.xmax - b.xmin >= 5.0) continue;
            EXPECT_GE(b.xmin, 5.0 * feld) << breite;
            EXPECT_LE(b.xmax, 5.0 * feld + 5.0) << breite;
            EXPECT_GE(b.ymin, 0.0) << breite;
            EXPECT_LE(b.ymax, 5.0) << breite;
        }
    }
}

// `kelf draw --view loads` as a PDF: its text read back by pdftotext holds the support's name once, the
// note, and the imposed load's value once per plate.
TEST(PlanBeschriftung, KelfDrawPrintsTheSameLabels) {
    std::string text;
    ASSERT_TRUE(grafiktest::GezeichneterText(Fixture(), "--view loads", text));
    EXPECT_EQ(grafiktest::Vorkommen(text, "RB1"), 1u) << text;
    EXPECT_EQ(grafiktest::Vorkommen(text, kHinweis), 1u) << text;
    EXPECT_EQ(grafiktest::Vorkommen(text, kNutzlast), 2u) << text;
}

// The opening of a plate reaching to its middle: the point where its loads' arrows and its name stand is
// on its own area and clear of the opening's edges (the centroid (2.5, 3) lies on the opening's upper edge,
// where an arrow reads as a load on that line); a plate without one keeps its centroid.
TEST(PlanBeschriftung, APlatesArrowsStandClearOfItsOpening) {
    const std::vector<EbenenPunkt> feld{{0, 0}, {5, 0}, {5, 6}, {0, 6}};
    const std::vector<EbenenPunkt> loch{{2, 2}, {3, 2}, {3, 3}, {2, 3}};
    const EbenenPunkt p = InnenpunktAus(feld, {loch});
    const double randAbstand = std::min({p.x, 5.0 - p.x, p.y, 6.0 - p.y});
    const double lochAbstand =
        std::hypot(std::max({2.0 - p.x, 0.0, p.x - 3.0}), std::max({2.0 - p.y, 0.0, p.y - 3.0}));
    EXPECT_GE(randAbstand, 0.5) << p.x << " " << p.y;
    EXPECT_GE(lochAbstand, 0.5) << p.x << " " << p.y;
    const EbenenPunkt ohne = InnenpunktAus(feld, {});
    EXPECT_DOUBLE_EQ(ohne.x, 2.5);
    EXPECT_DOUBLE_EQ(ohne.y, 3.0);
}

// What a reader objects to in a laid-out picture (pixels): labels overlapping, a label past the edge, a
// drawn line or another label's leader through a label (a line along its edge or a leader ending on its
// own label's outline does not count).
std::vector<std::string> Befunde(const vistra::Scene2D& g, const vistra::LabelLayout& layout, double breite,
                                 double hoehe) {
    std::vector<std::string> out;
    auto striche = vistra::DrawnStrokes(g, layout.view);
    for (const vistra::LabelLeader& l : vistra::LabelLeaders(g, layout.view, layout.offsets))
        striche.push_back({l.from, l.to});
    std::vector<std::pair<vistra::Box, std::string>> boxen;
    for (const vistra::PlacedText& t : vistra::PlacedTexts(g, layout)) {
        vistra::Box b;
        for (const vistra::Pt p : t.corners) b.Add(p);
        boxen.push_back({b, g.Objects()[t.object].text.text});
    }
    // The dimension chains as drawn: their values as labels no other may cover, their lines as lines (a
    // value's own extension and dimension lines stand clear of it by construction).
    const std::size_t beschriftungen = boxen.size();
    std::vector<std::array<vistra::Pt, 2>> masslinien;
    for (const vistra::Object2D& o : g.Objects()) {
        if (o.kind != vistra::ObjectKind::Dimension || !g.LayerShown(o.layer)) continue;
        const vistra::DimensionMarks mass = vistra::MeasureDimensionMarks(o, layout.view);
        masslinien.insert(masslinien.end(), mass.strokes.begin(), mass.strokes.end());
        vistra::Box b;
        for (const vistra::Pt p : mass.textBox) b.Add(p);
        boxen.push_back({b, "Maß " + o.text.text});
    }
    for (std::size_t k = 0; k < beschriftungen; ++k) {
        const auto& [b, text] = boxen[k];
        if (b.xmin < -0.5 || b.ymin < -0.5 || b.xmax > breite + 0.5 || b.ymax > hoehe + 0.5)
            out.push_back(text + " past the edge");
        const vistra::Box innen{b.xmin + 1.0, b.ymin + 1.0, b.xmax - 1.0, b.ymax - 1.0};
        for (const auto& s : masslinien)
            if (vistra::SegmentCrossesBox(s[0], s[1], innen)) {
                out.push_back(text + " across a dimension chain");
                break;
            }
        for (const auto& s : striche) {
            const auto amRand = [&](vistra::Pt p) {
                return b.Contains(p, 1.0) &&
                       std::min({std::abs(p.x - b.xmin), std::abs(p.x - b.xmax), std::abs(p.y - b.ymin),
                                 std::abs(p.y - b.ymax)}) <= 1.0;
            };
            if (vistra::SegmentCrossesBox(s[0], s[1], innen) && !amRand(s[0]) && !amRand(s[1])) {
                out.push_back(text + " struck through");
                break;
            }
        }
    }
    for (std::size_t i = 0; i < boxen.size(); ++i)
        for (std::size_t j = i + 1; j < boxen.size(); ++j) {
            const vistra::Box &a = boxen[i].first, &b = boxen[j].first;
            if (std::min(a.xmax, b.xmax) - std::max(a.xmin, b.xmin) > 0.5 &&
                std::min(a.ymax, b.ymax) - std::max(a.ymin, b.ymin) > 0.5)
                out.push_back(boxen[i].second + " over " + boxen[j].second);
        }
    return out;
}

// A picture of the slab as `kelf draw --view loads` and the report draw it (the labels that name a place
// placed first, every label shown), or as the preview beside the input draws it (crowded labels left out,
// texts at least the dialogs' 13 pixels).
struct Plan {
    const char* was;
    int breite, hoehe;
    bool bildschirm;
};
constexpr Plan kPlaene[] = {{"kelf draw", 1200, 900, false},
                            {"screen 1280 x 800", 496, 640, true},
                            {"screen 1280 x 800 at 125 %", 432, 650, true},
                            {"screen 1920 x 1080", 760, 960, true}};

vistra::LabelLayout Zeichne(const CKelfData& m, const Plan& p, vistra::Scene2D& g) {
    Ansicht2D a;
    a.OrtsTexteZuerst = true;
    g.SetClientArea(0, 0, p.breite, p.hoehe);
    if (p.bildschirm) {
        g.SetCrowdedLabelsLeftOut(true);
        g.SetMinimumTextPixels(p.breite < 480 ? 16.0 : 13.0);
    }
    DrawGraph2D(m, a, g);
    BildFenster(m, g, false);
    return vistra::LayOutLabels(g, p.breite, p.hoehe);
}

// The walk's slab, where each field is narrower than an area load's value on screen: the self weight and
// the imposed load on each field are shown (never left out), each wholly on its field or led by a line to
// its arrow on that field, and no label covers another or is struck through by a line.
TEST(PlanBeschriftung, EveryAreaLoadsValueIsShownOnItsFieldOrLedToItsArrow) {
    CKelfData m;
    ASSERT_TRUE(kelftest::LiesPosition(m, Fixture(kLochFelder)));
    m.Darstellung.SymbolLast = m.Darstellung.SchriftLast = 1;
    for (const Plan& p : kPlaene) {
        SCOPED_TRACE(p.was);
        vistra::Scene2D g;
        const vistra::LabelLayout layout = Zeichne(m, p, g);
        for (const std::string& b : Befunde(g, layout, p.breite, p.hoehe)) ADD_FAILURE() << b;
        std::set<std::size_t> gefuehrt;
        for (const vistra::LabelLeader& l : vistra::LabelLeaders(g, layout.view, layout.offsets))
            gefuehrt.insert(l.label);
        // Per value: the fields its labels stand for (0 left, 1 right).
        std::map<std::string, std::multiset<int>> felder;
        for (const vistra::PlacedText& t : vistra::PlacedTexts(g, layout)) {
            const vistra::Object2D& o = g.Objects()[t.object];
            if (o.text.text != kEigengewicht && o.text.text != kNutzlast3) continue;
            const vistra::Pt anker = o.Points()[0];
            const int feld = anker.x < 5.0 ? 0 : 1;
            felder[o.text.text].insert(feld);
            // Its arrow on the field, off the opening.
            EXPECT_TRUE(anker.x > 5.0 * feld && anker.x < 5.0 * feld + 5.0 && anker.y > 0.0 && anker.y < 6.0)
                << o.text.text << " at " << anker.x << " " << anker.y;
            EXPECT_FALSE(anker.x > 2.0 && anker.x < 3.0 && anker.y > 2.0 && anker.y < 3.0) << o.text.text;
            if (gefuehrt.contains(t.object)) continue;
            // Else wholly on its field and off the opening.
            vistra::Box b;
            for (const vistra::Pt e : t.corners) b.Add(layout.view.ToDrawing(e));
            EXPECT_TRUE(b.xmin >= 5.0 * feld && b.xmax <= 5.0 * feld + 5.0 && b.ymin >= 0.0 && b.ymax <= 6.0)
                << o.text.text << " stands off its field without a leader";
            EXPECT_TRUE(b.xmax <= 2.0 || b.xmin >= 3.0 || b.ymax <= 2.0 || b.ymin >= 3.0)
                << o.text.text << " stands in the opening";
        }
        for (const std::string& wert : {kEigengewicht, kNutzlast3})
            EXPECT_EQ(felder[wert], (std::multiset<int>{0, 1}))
                << wert << ": " << layout.leftOut << " left out";
    }
}

// The names of the opening's corners (points 5 to 8, at most a line off their corners, else led back to it)
// each stand nearer their own corner than any other point, as a whole and by their first letters: "P7"
// centred over the upper edge begins over the opening's other upper corner and reads as its name.
TEST(PlanBeschriftung, EachCornerOfTheOpeningIsNamedBesideItself) {
    CKelfData m;
    ASSERT_TRUE(kelftest::LiesPosition(m, Fixture(kLochFelder)));
    for (const Plan& p : kPlaene) {
        SCOPED_TRACE(p.was);
        vistra::Scene2D g;
        const vistra::LabelLayout layout = Zeichne(m, p, g);
        for (const std::string& b : Befunde(g, layout, p.breite, p.hoehe)) ADD_FAILURE() << b;
        std::map<int, vistra::Pt> punkte;  // pixels
        for (const CKelfPunkt& pk : m.Punkte)
            punkte[pk.PunktNummer] = layout.view.ToPixel({pk.X.GetValue(), pk.Y.GetValue()});
        const auto abstand = [](const vistra::Box& b, vistra::Pt q) {
            return std::hypot(std::max({b.xmin - q.x, 0.0, q.x - b.xmax}),
                              std::max({b.ymin - q.y, 0.0, q.y - b.ymax}));
        };
        std::map<std::size_t, vistra::Pt> fuehrungen;  // the end of each label's leader
        for (const vistra::LabelLeader& l : vistra::LabelLeaders(g, layout.view, layout.offsets))
            fuehrungen[l.label] = l.to;
        int benannt = 0;
        for (const vistra::PlacedText& t : vistra::PlacedTexts(g, layout)) {
            int nr = 0;
            if (std::sscanf(g.Objects()[t.object].text.text.c_str(), "P%d(", &nr) != 1 || nr < 5 || nr > 8)
                continue;
            ++benannt;
            if (const auto f = fuehrungen.find(t.object); f != fuehrungen.end()) {
                EXPECT_NEAR(f->second.x, punkte[nr].x, 0.5) << "P" << nr << "'s leader";
                EXPECT_NEAR(f->second.y, punkte[nr].y, 0.5) << "P" << nr << "'s leader";
                continue;
            }
            vistra::Box b, kopf;
            for (const vistra::Pt e : t.corners) b.Add(e);
            const double zeile = b.ymax - b.ymin;
            kopf = {b.xmin, b.ymin, b.xmin + zeile, b.ymax};
            EXPECT_LE(abstand(b, punkte[nr]), zeile) << "P" << nr;
            for (const auto& [anderer, q] : punkte) {
                if (anderer == nr) continue;
                EXPECT_LT(abstand(b, punkte[nr]), abstand(b, q))
                    << "P" << nr << " stands as near P" << anderer;
                EXPECT_LT(abstand(kopf, punkte[nr]), abstand(kopf, q))
                    << "P" << nr << " begins nearer P" << anderer;
            }
        }
        // (The screen beside the input leaves out what finds no place beside its object.)
        if (!p.bildschirm) {
            EXPECT_EQ(benannt, 4);
        }
    }
}

// `kelf draw --view loads` of the walk's slab as a PDF: each area load's value once per field.
TEST(PlanBeschriftung, KelfDrawPrintsEveryAreaLoadsValue) {
    const fs::path dir = fs::temp_directory_path() / ("kelf_plan_loch_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path pdf = dir / "lasten.pdf", txt = dir / "lasten.txt";
    const std::string befehl = std::string("'") + KELF_TOOL_PATH + "' draw '" +
                               Fixture(kLochFelder).string() + "' --view loads --out '" + pdf.string() +
                               "' > /dev/null 2>&1";
    ASSERT_EQ(std::system(befehl.c_str()), 0);
    ASSERT_EQ(std::system(("pdftotext -raw '" + pdf.string() + "' '" + txt.string() + "'").c_str()), 0);
    std::ifstream in(txt);
    const std::string text(std::istreambuf_iterator<char>(in), {});
    const auto zaehle = [&](const std::string& was) {
        std::size_t n = 0;
        for (std::size_t p = text.find(was); p != std::string::npos; p = text.find(was, p + 1)) ++n;
        return n;
    };
    EXPECT_EQ(zaehle(kEigengewicht), 2u) << text;
    EXPECT_EQ(zaehle(kNutzlast3), 2u) << text;
    fs::remove_all(dir);
}

}  // namespace

// A line load on the example's beam line (line 5, from (1, 2) to (5, 2)), whose middle is the plate's
// centroid where the area load's value stands: its value ("Pz3(LF1)=…") took no place on the crowded
// screen at any zoom and was left out. Now it is shown in every picture, beside its arrow or led to it, and
// stands over no other label.
TEST(PlanBeschriftung, ALineLoadsValueWhosePlaceIsTakenIsLedOffItsArrow) {
    CKelfData m;
    const char* src = std::getenv("KELF_SOURCE_DIR");
    ASSERT_TRUE(
        kelftest::LiesPosition(m, fs::path(src != nullptr ? src : ".") / "examples" / "deckenplatte.qxx"));
    CKelfLast l;
    l.LastNummer = 3;
    l.LastTyp = CKelfLast::kLinienlast;
    l.LastFallnummer = 1;
    l.Pza = 5.0;
    l.Pze = 8.0;
    l.Liste = "5,";
    m.Lasten.AddTail(l);
    m.Darstellung.SymbolLast = m.Darstellung.SchriftLast = 1;
    for (const Plan& p : kPlaene) {
        SCOPED_TRACE(p.was);
        vistra::Scene2D g;
        const vistra::LabelLayout layout = Zeichne(m, p, g);
        std::vector<vistra::Box> linienlast, andere;
        for (const vistra::PlacedText& t : vistra::PlacedTexts(g, layout)) {
            vistra::Box b;
            for (const vistra::Pt e : t.corners) b.Add(e);
            (g.Objects()[t.object].text.text.rfind("Pz3(LF1)=", 0) == 0 ? linienlast : andere).push_back(b);
        }
        ASSERT_EQ(linienlast.size(), 1u)
            << "the line load's value is missing: " << layout.leftOut << " left out";
        for (const vistra::Box& b : andere)
            EXPECT_FALSE(std::min(b.xmax, linienlast[0].xmax) - std::max(b.xmin, linienlast[0].xmin) > 0.5 &&
                         std::min(b.ymax, linienlast[0].ymax) - std::max(b.ymin, linienlast[0].ymin) > 0.5)
                << "the line load's value stands over another label";
    }
}

// An ordinary slab at the default text size: 8 × 6 m on walls at its short edges and a column in its
// middle, its self weight and imposed load, a parapet's line load on its lower edge, and a dimension
// chain along its lower and its left edge ("8.00", "6.00"). On the screen a label with no room beside
// its object is led off to a free place in the plan's margins rather than left out, and no label stands
// over a dimension's value or across its lines; `kelf draw` shows every label.
TEST(PlanBeschriftung, AnOrdinarySlabsLabelsAreLedOffRatherThanLeftOutAndKeepOffItsDimensions) {
    CKelfData m;
    ASSERT_TRUE(kelftest::LiesPosition(m, Fixture("acht_mal_sechs.qxx")));
    ASSERT_EQ(m.Massketten.GetCount(), 2);
    // At most left out per picture of kPlaene (before: 0, 5, 8 and 1, the parapet's value across the
    // dimension line and the left wall's name over "6.00"). In the narrow plans the parapet's value, wider
    // than the slab, has no place but across the dimension chain or above the slab with its leader down
    // through it: there it takes the margins the points' names would be led to, and the area loads'
    // values go beside the slab.
    const std::size_t hoechstens[] = {0, 6, 6, 1};
    for (std::size_t k = 0; k < std::size(kPlaene); ++k) {
        const Plan& p = kPlaene[k];
        SCOPED_TRACE(p.was);
        vistra::Scene2D g;
        const vistra::LabelLayout layout = Zeichne(m, p, g);
        for (const std::string& b : Befunde(g, layout, p.breite, p.hoehe)) ADD_FAILURE() << b;
        std::string weg;
        for (std::size_t i = 0; i < layout.offsets.size(); ++i)
            if (vistra::LeftOut(layout.offsets[i])) weg += " \"" + g.Objects()[i].text.text + "\"";
        EXPECT_LE(layout.leftOut, hoechstens[k]) << "left out:" << weg;
        // Both dimensions drawn.
        std::multiset<std::string> masse;
        for (const vistra::Object2D& o : g.Objects())
            if (o.kind == vistra::ObjectKind::Dimension) masse.insert(o.text.text);
        EXPECT_EQ(masse, (std::multiset<std::string>{"6.00", "8.00"}));
    }
    // `kelf draw --view loads` as a PDF: every label there, the dimensions' values among them.
    std::string text;
    ASSERT_TRUE(grafiktest::GezeichneterText(Fixture("acht_mal_sechs.qxx"), "--view loads", text));
    for (const char* was : {"8.00\n", "6.00\n", "P1(x=0.00 y=0.00)", "P5(x=4.00 y=3.00)", "L1(l=8.00 m)",
                            "L4(l=6.00 m)", "RB1", "RB2", "Platte1(F=48.00 m²)", "Pz1(LF1)=25.00 kN/m³",
                            "Pz2(LF2)=2.50 kN/m²", "Pz3(LF3)=(Pza=4.00 kN/m Pze=4.00 kN/m)"})
        EXPECT_GE(grafiktest::Vorkommen(text, was), 1u) << was << " missing in:\n" << text;
    EXPECT_EQ(grafiktest::Vorkommen(text, "ausgelassen"), 0u) << text;
}
