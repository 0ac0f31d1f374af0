// Checks of the graphic input before the model changes: new corners, drags
// and rectangles placed at a clicked corner.
#include "graphics/eingabe/geometrie_pruefung.h"

#include <gtest/gtest.h>

#include "model/kelf_data.h"
#include "platform/ui/message_service.h"
#include "tests/fem/mesh/test_modell.h"

namespace {

using namespace kelf::grafik;

// Plate 1 over 0..4 × 0..4 with hole 2 over 1..2 × 1..2 (points 5-8).
void PlatteMitLoch(CKelfData& m) {
    testmodell::Rechteck(m, 4.0, 4.0);
    testmodell::Punkt(m, 5, 1, 1), testmodell::Punkt(m, 6, 2, 1), testmodell::Punkt(m, 7, 2, 2),
        testmodell::Punkt(m, 8, 1, 2);
    testmodell::Linie(m, 5, 5, 6, 2), testmodell::Linie(m, 6, 6, 7, 2), testmodell::Linie(m, 7, 7, 8, 2),
        testmodell::Linie(m, 8, 8, 5, 2);
    testmodell::Region(m, 2, {5, 6, 7, 8}, 20.0f, 1);
    m.GetRegion(1)->RegionHatLoch = 1;
}

class GeometriePruefung : public ::testing::Test {
protected:
    void SetUp() override {
        ui::MessageService::instance().clear();
        ui::MessageService::instance().setMode(ui::MessageService::Mode::Scripted);
        PlatteMitLoch(m);
    }
    void TearDown() override {
        ui::MessageService::instance().setMode(ui::MessageService::Mode::CommandLine);
    }
    CKelfData m;
};

TEST_F(GeometriePruefung, NewCornerInsideAPlateOrHoleIsRefused) {
    EXPECT_EQ(PruefeNeuenPunkt(m, 3.0, 3.0, false).value_or(""),
              "Der neue Punkte liegt in der Platte1.Eingabe nicht erlaubt!. Bitte Punkt erneut eingeben.");
    // Inside the hole is also inside the plate's outline: the plate, listed first, names it.
    EXPECT_TRUE(PruefeNeuenPunkt(m, 1.5, 1.5, false).has_value());
    EXPECT_FALSE(PruefeNeuenPunkt(m, 4.0, 2.0, false).has_value());  // on the border
    EXPECT_FALSE(PruefeNeuenPunkt(m, 5.0, 2.0, false).has_value());  // outside
    EXPECT_FALSE(PruefeNeuenPunkt(m, 3.0, 3.0, true).has_value());   // hole input
    // The check returns its refusal for the input to pass on; it shows nothing itself.
    EXPECT_TRUE(ui::MessageService::instance().records().empty());
}

TEST_F(GeometriePruefung, DragsThatSpoilAPlateOrItsHoleAreRefused) {
    const CKelfPunkt& p3 = *m.GetPunkt(3);  // plate corner (4, 4)
    const CKelfPunkt& p7 = *m.GetPunkt(7);  // hole corner (2, 2)
    struct Fall {
        const char* name;
        const CKelfPunkt* bewegt;
        const CKelfPunkt* anderer;
        double x, y;
        bool erlaubt;
    };
    const Fall faelle[] = {
        {"plate corner outward", &p3, nullptr, 5.0, 5.0, true},
        {"plate corner onto the hole's corner line: the hole corner on the edge", &p3, nullptr, 2.0, 2.0,
         false},
        {"plate corner across the opposite side: self-crossing", &p3, nullptr, -1.0, 2.0, false},
        {"hole corner inside the plate", &p7, nullptr, 3.0, 3.0, true},
        {"hole corner onto the plate edge", &p7, nullptr, 4.0, 2.0, false},
        {"hole corner out of the plate", &p7, nullptr, 5.0, 2.0, false},
        {"right edge (P2, P3) moved by +1 in x", m.GetPunkt(2), &p3, 1.0, 0.0, true},
        {"right edge moved by −3.5 in x: over the hole", m.GetPunkt(2), &p3, -3.5, 0.0, false},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(VerschiebungErlaubt(m, *f.bewegt, f.anderer, f.x, f.y), f.erlaubt) << f.name;
    EXPECT_TRUE(ui::MessageService::instance().records().empty());  // refused without a box
}

TEST_F(GeometriePruefung, RectangleLiesWhereItsCornerLabelSays) {
    struct Fall {
        int ecke;
        double xmin, ymin;  // of a 2 × 1 rectangle clicked at (10, 10)
    };
    for (const Fall f : {Fall{kUntenLinks, 10, 10}, Fall{kObenLinks, 10, 9}, Fall{kObenRechts, 8, 9},
                         Fall{kUntenRechts, 8, 10}}) {
        const auto e = RechteckEcken(10.0, 10.0, 2.0, 1.0, f.ecke);
        EXPECT_DOUBLE_EQ(e[0].x, 10.0);
        EXPECT_DOUBLE_EQ(e[0].y, 10.0);
        double xmin = 1e9, ymin = 1e9, flaeche = 0.0;
        for (std::size_t i = 0; i < 4; ++i) {
            xmin = std::min(xmin, e[i].x), ymin = std::min(ymin, e[i].y);
            flaeche += e[i].x * e[(i + 1) % 4].y - e[(i + 1) % 4].x * e[i].y;
        }
        EXPECT_DOUBLE_EQ(xmin, f.xmin) << f.ecke;
        EXPECT_DOUBLE_EQ(ymin, f.ymin) << f.ecke;
        EXPECT_DOUBLE_EQ(flaeche / 2.0, 2.0) << f.ecke;  // counter-clockwise, 2 m²
    }
    // Beside the plate (sharing its right edge) it is allowed; a corner inside the plate is refused.
    EXPECT_FALSE(PruefeRechteck(m, RechteckEcken(4.0, 0.0, 2.0, 4.0, kUntenLinks), false).has_value());
    EXPECT_EQ(PruefeRechteck(m, RechteckEcken(3.0, 1.0, 2.0, 2.0, kUntenLinks), false).value_or(""),
              "Der neue Fläche liegt im Platte1.Eingabe nicht erlaubt!. Bitte neu eingeben.");
}

}  // namespace
