/*
 * Pins down the result component tables for slabs and bedding, so that a changed index, unit,
 * label or writer shows up as a failing test. The slab table is compared row by row with a
 * hand-written list. Two further tests check relations inside that table: which component a
 * governing combination refers to, and which components carry the flags of later steps. The
 * bedding table is short enough to be checked in place.
 */
#include "model/results/ergebnis_komponenten.h"

#include <gtest/gtest.h>

#include <string>

namespace kr = kelf::results;

namespace {

// Meaning (as the label shown) and unit of every slab component.
struct Expected {
    // Serves both as the position to read in the table and as the index the entry there must
    // carry, so a reordered table fails.
    int index;
    const char* unit;
    const char* label;
    kr::Writer writer;
};

// An empty label is an expectation too: components 17 to 33 must have an empty label in the table,
// and the comparison is not skipped for them.
const Expected kSlab[] = {
    {0, "m", "Verschiebung vz [cm]", kr::Writer::FeDriver},
    {1, "kNm/m", "Moment mxx [kNm/m]", kr::Writer::FeDriver},
    {2, "kNm/m", "Moment myy [kNm/m]", kr::Writer::FeDriver},
    {3, "kNm/m", "Moment mxy [kNm/m]", kr::Writer::FeDriver},
    {4, "kN/m", "Querkraft vx [kN/m]", kr::Writer::FeDriver},
    {5, "kN/m", "Querkraft vy [kN/m]", kr::Writer::FeDriver},
    {6, "kN/m", "Querkraft v,res [kN/m]", kr::Writer::FeDriver},
    {7, "kN/m", "bem. Querkraft ved [kN/m]", kr::Writer::FeDriver},
    {8, "kN", "Kraft Az [kN]", kr::Writer::FeDriver},
    {9, "kNm", "Moment Rx [kNm]", kr::Writer::FeDriver},
    {10, "kNm", "Moment Ry [kNm]", kr::Writer::FeDriver},
    {11, "kN/m", "Kraft Azr [kN/m]", kr::Writer::FeDriver},
    {12, "kNm/m", "Moment Rxr [kNm/m]", kr::Writer::FeDriver},
    {13, "kNm/m", "Moment Ryr [kNm/m]", kr::Writer::FeDriver},
    {14, "kN", "Kraft Azm [kN/m]", kr::Writer::FeDriver},
    {15, "kNm", "Moment Rxm [kNm/m]", kr::Writer::FeDriver},
    {16, "kNm", "Moment Rym [kNm/m]", kr::Writer::FeDriver},
    {17, "cm²/m", "", kr::Writer::NodeDesign},
    {18, "cm²/m", "", kr::Writer::NodeDesign},
    {19, "cm²/m", "", kr::Writer::NodeDesign},
    {20, "cm²/m", "", kr::Writer::NodeDesign},
    {21, "cm²/m", "", kr::Writer::NodeDesign},
    {22, "cm²/m", "", kr::Writer::NodeDesign},
    {23, "cm²/m", "", kr::Writer::NodeDesign},
    {24, "cm²/m", "", kr::Writer::NodeDesign},
    {25, "-", "", kr::Writer::NodeDesign},
    {26, "-", "", kr::Writer::NodeDesign},
    {27, "-", "", kr::Writer::NodeDesign},
    {28, "-", "", kr::Writer::NodeDesign},
    {29, "-", "", kr::Writer::NodeDesign},
    {30, "-", "", kr::Writer::NodeDesign},
    {31, "-", "", kr::Writer::NodeDesign},
    {32, "-", "", kr::Writer::NodeDesign},
    {33, "-", "", kr::Writer::NodeDesign},
    {34, "kN/m", "v\\sub Rdctmin", kr::Writer::NodeDesign},
    {35, "kN/m", "v\\sub Rdct", kr::Writer::NodeDesign},
};

TEST(ErgebnisKomponenten, EverySlabComponentHasItsUnitLabelAndWriter) {
    const auto table = kr::SlabComponents();
    // Both size checks stop the test before the loop uses an index as a position; the second also
    // catches a component added to the table but not to this list.
    ASSERT_EQ(table.size(), static_cast<std::size_t>(kr::kSlabComponents));
    ASSERT_EQ(std::size(kSlab), table.size());
    for (const Expected& e : kSlab) {
        SCOPED_TRACE(e.index);
        const kr::ComponentInfo& info = table[static_cast<std::size_t>(e.index)];
        EXPECT_EQ(info.index, e.index);
        EXPECT_EQ(info.unit, e.unit);
        EXPECT_EQ(info.label, e.label);
        EXPECT_EQ(info.writer, e.writer);
        EXPECT_FALSE(info.quantity.empty());
        // Compares addresses, not contents: the lookup must return the very entry that the table
        // shows, not an equal copy.
        EXPECT_EQ(kr::FindSlabComponent(e.index), &info);
    }
    EXPECT_EQ(kr::FindSlabComponent(-1), nullptr);
    // The last valid index is 35, so 36 is the first one past the end.
    EXPECT_EQ(kr::FindSlabComponent(36), nullptr);
}

TEST(ErgebnisKomponenten, GoverningCombinationsPointAtTheirDesignComponent) {
    // 25 .. 32 name the governing combination of 17 .. 24 in the same order.
    for (int c = kr::kGoverningFirst; c <= kr::kGoverningLast; ++c) {
        const std::string quantity(kr::FindSlabComponent(c)->quantity);
        // For c = 25 the text must contain "17", for c = 32 "24"; the rest of the wording is free.
        EXPECT_NE(quantity.find(std::to_string(c - 8)), std::string::npos) << c;
    }
}

TEST(ErgebnisKomponenten, LaterStepsThatChangeSingleComponents) {
    // Only 7 (shear near line supports) and 8 .. 13 (support-line results).
    for (const kr::ComponentInfo& info : kr::SlabComponents()) {
        const bool line = info.index == kr::kVed;
        const bool support = info.index >= kr::kSupportForce && info.index <= kr::kLineSupportMomentY;
        // Comparing with a bool checks both directions: a flag missing on component 7 fails, and
        // so does one set on any other component.
        EXPECT_EQ((info.changedBy & kr::kShearNearLineSupports) != 0, line) << info.index;
        EXPECT_EQ((info.changedBy & kr::kSupportLineResults) != 0, support) << info.index;
    }
}

TEST(ErgebnisKomponenten, BeddingComponents) {
    const auto table = kr::BeddingComponents();
    ASSERT_EQ(table.size(), 4u);
    const char* units[] = {"kN/m²", "kN/m²", "-", "-"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(table[i].index, i);
        EXPECT_EQ(table[i].unit, units[i]);
        EXPECT_EQ(table[i].writer, kr::Writer::SoilPressure);
    }
    EXPECT_EQ(table[0].label, "Bodenspannung [kN/m²]");
}

}  // namespace
