// The support names of the 3D view of a two-field slab (walls all round and between the fields): named
// by the plan's rule, once per connected run of a support's lines and where it meets another support,
// with the plan's note on how an unnamed wedge reads. The scene the preview's 3D page and the report's
// 3D picture draw, and `kelf draw --view 3d` as a PDF whose text is read back.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "graphics/modell3d.h"
#include "model/kelf_data.h"
#include "platform/vistra/scene3d.h"
#include "tests/graphics/gezeichneter_text.h"
#include "tests/graphics/linienlager_fall.h"

namespace {

namespace fs = std::filesystem;
using namespace kelf::grafik;

const std::string kHinweis = "Lagerband ohne Namen: Lager des anschließenden Bandes";

fs::path Fixture() {
    const char* src = std::getenv("KELF_SOURCE_DIR");
    return fs::path(src != nullptr ? src : ".") / "tests" / "graphics" / "data" / "zwei_felder.qxx";
}

// The fixture's walls (all 5 m): 1, 2 along the bottom, 3 right, 4, 6 along the top, 5 between the
// fields, 7 left; the line whose midpoint (x, y) is.
int LinieAnDerMitte(double x, double y) {
    struct Mitte {
        int nr;
        double x, y;
    };
    static const Mitte mitten[] = {{1, 2.5, 0}, {2, 7.5, 0}, {3, 10, 2.5}, {4, 7.5, 5},
                                   {5, 5, 2.5}, {6, 2.5, 5}, {7, 0, 2.5}};
    for (const Mitte& m : mitten)
        if (std::fabs(m.x - x) < 1e-3 && std::fabs(m.y - y) < 1e-3) return m.nr;
    return 0;
}

// Which lines carry which support's name in the system view, and the note under the titles.
TEST(LagerNamen3D, ALineSupportIsNamedOncePerRunAsInThePlan) {
    struct Fall {
        const char* was;
        std::vector<std::string> listen;  // one line support per entry, RB1, RB2, ...
        int symbole, namen3d;
        std::vector<std::set<int>> benannt;
        bool hinweis;
    };
    const Fall faelle[] = {
        {"one support on all walls", {"1,2,3,4,5,6,7,"}, 1, 1, {{1}}, true},
        // Each wall of RB1 that meets the middle wall's RB2 says RB1.
        {"middle apart", {"1,2,3,4,6,7,", "5,"}, 1, 1, {{1, 2, 4, 6}, {5}}, true},
        {"two walls that do not meet", {"3,7,"}, 1, 1, {{3, 7}}, false},
        // A line listed twice is named once.
        {"listed twice", {"1,1,"}, 1, 1, {{1}}, false},
        // 3D names off: no name and no note, whatever the plan shows.
        {"3D names off", {"1,2,3,4,5,6,7,"}, 1, 0, {{}}, false},
    };
    for (const Fall& f : faelle) {
        CKelfData m;
        ASSERT_TRUE(grafiktest::LiesMitLinienlagern(m, Fixture(), f.listen, f.symbole));
        m.Darstellung.SchriftAuflager3d = f.namen3d;
        m.Darstellung.SchriftAuflager = 1;
        vistra::Scene3D g;
        g.SetClientArea(0, 0, 800, 600);
        DrawModell3D(m, Ansicht2D{}, ModellAnsicht2D{}, g);
        std::vector<std::multiset<int>> gefunden(f.listen.size());
        for (const vistra::Label3D& l : g.Shown().labels)
            for (std::size_t i = 0; i < f.listen.size(); ++i)
                if (l.text == "RB" + std::to_string(i + 1))
                    gefunden[i].insert(LinieAnDerMitte(l.at.x, l.at.y));
        for (std::size_t i = 0; i < f.listen.size(); ++i)
            EXPECT_EQ(gefunden[i], std::multiset<int>(f.benannt[i].begin(), f.benannt[i].end()))
                << f.was << ": RB" << i + 1;
        const auto titel = g.Titles().find(3);
        EXPECT_EQ(titel != g.Titles().end() && titel->second == kHinweis, f.hinweis) << f.was;
    }
}

// `kelf draw --view 3d` as a PDF: the one support on all seven walls named once, with the note.
TEST(LagerNamen3D, KelfDrawNamesTheWallsOnce) {
    std::string text;
    ASSERT_TRUE(grafiktest::GezeichneterText(Fixture(), "--view 3d", text));
    EXPECT_EQ(grafiktest::Vorkommen(text, "RB1"), 1u) << text;
    EXPECT_EQ(grafiktest::Vorkommen(text, kHinweis), 1u) << text;
    // The walls themselves are all still there, each with its own name.
    for (int l = 1; l <= 7; ++l)
        EXPECT_EQ(grafiktest::Vorkommen(text, "L" + std::to_string(l) + "(l=5.00 m)"), 1u) << text;
}

}  // namespace
