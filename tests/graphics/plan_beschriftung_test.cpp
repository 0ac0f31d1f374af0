// The labels of the 2D plan of a two-field slab (walls all round and between the fields; self weight,
// an imposed area load, line and point loads) as the engineer reads them: the support that is one
// record on every wall named once, with the note how its unnamed bands read, and the imposed load's
// value on each plate even where the plan on screen leaves crowded labels out. The plan as the preview
// lays it out, and the same drawing through `kelf draw` as a PDF whose text is read back.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "graphics/lager_namen.h"
#include "graphics/system2d.h"
#include "model/kelf_data.h"
#include "platform/vistra/label_layout.h"
#include "platform/vistra/scene2d.h"
#include "tests/graphics/gezeichneter_text.h"
#include "tests/graphics/linienlager_fall.h"
#include "tests/tools/kelf/kelf_aufruf.h"

namespace {

namespace fs = std::filesystem;
using namespace kelf::grafik;

const std::string kNutzlast = "Pz2(LF2)=3.50 kN/m²";
const std::string kHinweis = "Lagerband ohne Namen: Lager des anschließenden Bandes";

fs::path Fixture() {
    const char* src = std::getenv("KELF_SOURCE_DIR");
    return fs::path(src != nullptr ? src : ".") / "tests" / "graphics" / "data" / "zwei_felder.qxx";
}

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
        EXPECT_EQ(Anzahl(texte, "RB1"), 1u) << breite;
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

}  // namespace
