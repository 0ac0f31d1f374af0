// Section values computed from the rolled dimensions against the published section tables.
// Reference values (A cm², I cm⁴, W cm³, It cm⁴): I and H sections from the tables after
// EN 10365 / the producers' catalogues, hollow sections from EN 10210-2.

#include "common/zelo/section_values.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/zelo/rolled_torsion.h"

using namespace kelf::zelo;

namespace {

struct TableRow {
    std::string name;
    RolledShape shape;
    double A, Iy, Iz, Wely, Wply, Wplz, It;
};

void ExpectWithin(double value, double reference, double fraction, const std::string& what) {
    EXPECT_LE(std::abs(value - reference), fraction * std::abs(reference))
        << what << ": computed " << value << ", table " << reference;
}

}  // namespace

TEST(SectionValues, RolledSectionsMatchPublishedTables) {
    const TableRow rows[] = {
        // name       kind              h    b    tw   tf    r        A      Iy     Iz     Wely   Wply   Wplz
        // It
        {"IPE 300",
         {ShapeKind::RolledI, 300, 150, 7.1, 10.7, 15},
         53.81,
         8356,
         603.8,
         557.1,
         628.4,
         125.2,
         20.12},
        {"IPE 200",
         {ShapeKind::RolledI, 200, 100, 5.6, 8.5, 12},
         28.48,
         1943,
         142.4,
         194.3,
         220.6,
         44.61,
         6.98},
        {"HEB 200", {ShapeKind::RolledI, 200, 200, 9, 15, 18}, 78.08, 5696, 2003, 569.6, 642.5, 305.8, 59.28},
        {"HEB 300", {ShapeKind::RolledI, 300, 300, 11, 19, 27}, 149.1, 25170, 8563, 1678, 1869, 870.1, 185.0},
        // hollow: ro = 1.5 t, ri = t as the standard computes; It from the standard's closed
        // formula It = t³ p / 3 + 4 Ah² t / p with the mid-line perimeter p and enclosed area Ah
        // (Rc = 10: p = 550.83 mm, Ah = 17578.2 mm² -> 1804.5 cm⁴)
        {"RHS 200x100x8",
         {ShapeKind::HollowRect, 200, 100, 8, 8, 12, 8},
         44.8,
         2234,
         739,
         223,
         282,
         172,
         1804.5},
        // channels after DIN 1026-1/-2 (UPN: flange thickness at half the flange width, 8 % slope,
        // toe radius r2 = 6), circular hollow after EN 10210-2 (It = 2 I)
        {"UPE 200", {ShapeKind::Channel, 200, 80, 6, 11, 13}, 29.0, 1910, 187, 191, 220, 0, 0},
        {"UPN 200",
         {ShapeKind::Channel, 200, 75, 8.5, 11.5, 11.5, 6, 0.08},
         32.2,
         1910,
         148,
         191,
         228,
         0,
         11.9},
        {"CHS 168.3x8", {ShapeKind::HollowCirc, 168.3, 168.3, 8, 8}, 40.3, 1297, 1297, 154, 206, 206, 2595},
    };
    for (const TableRow& row : rows) {
        const SectionResult r = ComputeSectionValues(row.shape);
        ASSERT_TRUE(r.ok) << row.name;
        ExpectWithin(r.values.A, row.A, 0.01, row.name + " A");
        ExpectWithin(r.values.Iy, row.Iy, 0.01, row.name + " Iy");
        ExpectWithin(r.values.Iz, row.Iz, 0.01, row.name + " Iz");
        ExpectWithin(r.values.Wely, row.Wely, 0.01, row.name + " Wel,y");
        ExpectWithin(r.values.Wply, row.Wply, 0.01, row.name + " Wpl,y");
        if (row.Wplz > 0) ExpectWithin(r.values.Wplz, row.Wplz, 0.01, row.name + " Wpl,z");
        if (row.It > 0) ExpectWithin(r.values.It, row.It, 0.02, row.name + " It");
    }
}

TEST(SectionValues, ChannelCentroidAndShearCentre) {
    // UPE 200 table: centroid 2.56 cm from the back of the web, shear centre 5.41 cm from the
    // centroid on the far side, Wz = Iz / (b - ys) = 34.5 cm³
    const SectionResult r = ComputeSectionValues({ShapeKind::Channel, 200, 80, 6, 11, 13});
    ASSERT_TRUE(r.ok);
    EXPECT_NEAR(r.values.ys, 2.56, 0.01);
    EXPECT_NEAR(r.values.ym, -5.41, 0.02);
    EXPECT_NEAR(r.values.Welz, 34.5, 0.01 * 34.5);
}

TEST(SectionValues, TorsionRuleByHand) {
    // IPE 300: D = (7.1 (1.775 + 15) + 25.7²) / 40.7 = 19.155, alpha = (0.145 + 1.5/10.7) 7.1/10.7
    // = 0.18924; It = 2 (0.18924 D⁴ + 150·10.7³ (1 - 0.63·10.7/150) / 3) + 7.1³·278.6 / 3
    // = 2 (25477 + 58499) + 33238 = 201190 mm⁴.
    EXPECT_NEAR(CalcRolledTorsion(278.6, 7.1, 150, 10.7, 15), 201190.0, 20.0);
}

TEST(SectionValues, ImpossibleDimensionsAreRefused) {
    const RolledShape bad[] = {
        {ShapeKind::RolledI, 0, 150, 7.1, 10.7, 15},        // no depth
        {ShapeKind::RolledI, 30, 150, 7.1, 10.7, 15},       // flanges and fillets deeper than the section
        {ShapeKind::RolledI, 300, 20, 7.1, 10.7, 15},       // fillets wider than the flange
        {ShapeKind::RolledI, 300, 150, NAN, 10.7, 15},      // not a number
        {ShapeKind::HollowRect, 100, 100, 60, 60, 7.5, 5},  // walls meet
        {ShapeKind::HollowRect, 100, 100, 5, 5, 5, 7.5},    // inner radius above outer
    };
    for (const RolledShape& s : bad) {
        EXPECT_FALSE(CheckShape(s).empty());
        const SectionResult r = ComputeSectionValues(s);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.values.A, 0.0);
    }
}
