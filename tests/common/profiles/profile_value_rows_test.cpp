// The value rows of catalogue profiles against the published section tables and a hand
// calculation of the plastic resistances (characteristic, γM0 = 1.0).

#include "common/profiles/profile_value_rows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/profiles/std_profile.h"
#include "common/profiles/steel_grade.h"

using namespace kelf::profiles;

namespace {

std::vector<ProfileValueRow> RowsOf(const std::string& series, const std::string& name,
                                    const std::string& grade) {
    CStdProfile& c = theStdProfile();
    int f = -1, p = -1;
    c.FindProfile(series, name, f, p);
    std::vector<ProfileValueRow> rows;
    EXPECT_GE(p, 0) << name;
    c.GetProfileValues(f, p, grade, rows);
    return rows;
}

struct Expected {
    const char* symbol;
    double value;
    double fraction;
};

void ExpectRows(const std::string& name, const std::vector<ProfileValueRow>& rows,
                const std::vector<Expected>& expected) {
    ASSERT_EQ(rows.size(), 17u) << name;
    for (const Expected& e : expected) {
        bool found = false;
        for (const ProfileValueRow& r : rows)
            if (r.symbol == e.symbol) {
                found = true;
                EXPECT_LE(std::abs(r.value - e.value), e.fraction * std::abs(e.value))
                    << name << " " << e.symbol << ": computed " << r.value << ", expected " << e.value;
                break;
            }
        EXPECT_TRUE(found) << name << " lacks " << e.symbol;
    }
}

}  // namespace

TEST(ProfileValueRows, PublishedValuesAndPlasticResistances) {
    // IPE 300, S235 (tf 10.7 mm ≤ 40: fy 235): table A 53.81, Iy 8356, Iz 603.8, Wy 557.1,
    // Wz 80.5, It 20.12, Wpl,y 628.4, Wpl,z 125.2, Av,z 25.68 cm².
    // Mply = 628.4 · 235 / 1000 = 147.7 kNm, Mplz = 29.42 kNm, Npl = 53.81 · 23.5 = 1264.5 kN,
    // Qplz = 25.68 · 23.5 / √3 = 348.4 kN, Qply = (53.81 − 27.86 · 0.71) · 23.5 / √3 = 461.7 kN.
    ExpectRows("IPE 300", RowsOf("IPE", "IPE 300", "S235"),
               {{"A", 53.81, 0.01},
                {"I\\sub y\\nosupersub ", 8356, 0.01},
                {"I\\sub z\\nosupersub ", 603.8, 0.01},
                {"W\\sub y\\nosupersub ", 557.1, 0.01},
                {"W\\sub z\\nosupersub ", 80.5, 0.01},
                {"h", 300, 1e-9},
                {"s", 7.1, 1e-9},
                {"I\\sub t\\nosupersub ", 20.12, 0.02},
                {"M\\sub ply\\nosupersub ", 147.7, 0.01},
                {"M\\sub plz\\nosupersub ", 29.42, 0.01},
                {"N\\sub pl\\nosupersub ", 1264.5, 0.01},
                {"Q\\sub plz\\nosupersub ", 348.4, 0.01},
                {"Q\\sub ply\\nosupersub ", 461.7, 0.01}});
    // HEB 200, S355: table A 78.08, Iy 5696, It 59.28, Wpl,y 642.5, Av,z 24.83 cm².
    // Mply = 642.5 · 0.355 = 228.1 kNm, Npl = 78.08 · 35.5 = 2771.8 kN, Qplz = 24.83 · 35.5 / √3 = 508.9 kN.
    ExpectRows("HEB 200", RowsOf("heb", "heb 200", "S355J2"),
               {{"A", 78.08, 0.01},
                {"I\\sub y\\nosupersub ", 5696, 0.01},
                {"I\\sub t\\nosupersub ", 59.28, 0.02},
                {"M\\sub ply\\nosupersub ", 228.1, 0.01},
                {"N\\sub pl\\nosupersub ", 2771.8, 0.01},
                {"Q\\sub plz\\nosupersub ", 508.9, 0.01}});
    // RHS 200x100x8, S355H (EN 10210-2): A 44.8, Iy 2234, Iz 739, Wy 223, Wz 148, It 1804.5 (closed
    // formula of the standard); Qplz = 44.8 · 200/300 · 35.5 / √3 = 612.1 kN.
    ExpectRows("RHS 200x100x8", RowsOf("RHS", "RHS 200x100x8", "S355H"),
               {{"A", 44.8, 0.01},
                {"I\\sub y\\nosupersub ", 2234, 0.01},
                {"W\\sub z\\nosupersub ", 148, 0.01},
                {"I\\sub t\\nosupersub ", 1804.5, 0.02},
                {"Q\\sub plz\\nosupersub ", 612.1, 0.01}});
    // UPE 200 (DIN 1026-2): Wz to the flange tips = 187 / (8 − 2.56) = 34.5 cm³
    ExpectRows("UPE 200", RowsOf("UPE", "UPE 200", "S235"),
               {{"A", 29.0, 0.01}, {"W\\sub z\\nosupersub ", 34.5, 0.01}});
}

TEST(ProfileValueRows, RowsCarryDescriptionsSymbolsAndUnits) {
    const auto rows = RowsOf("IPE", "IPE 300", "S235");
    ASSERT_EQ(rows.size(), 17u);
    EXPECT_EQ(rows[0].description, "Querschnittsfläche");
    EXPECT_EQ(rows[0].unit, "cm\\super 2\\nosupersub ");
    // The section moduli W = I / e are no moments of inertia: an engineer takes the name.
    EXPECT_EQ(rows[1].description, "Trägheitsmoment y");
    EXPECT_EQ(rows[3].description, "Widerstandsmoment y");
    EXPECT_EQ(rows[4].description, "Widerstandsmoment z");
    EXPECT_EQ(rows[11].description, "Torsionswiderstand");
    EXPECT_EQ(rows[12].unit, "kNm");
    EXPECT_EQ(rows[16].symbol, "Q\\sub plz\\nosupersub ");
}

TEST(SteelGrade, YieldStrengthByGradeAndThickness) {
    struct Case {
        const char* grade;
        double t;
        double fy;  // 0: refused
    };
    const Case cases[] = {{"S235", 10, 235},  {"s235jr", 40, 235}, {"S235", 40.1, 215}, {"S355J2", 12, 355},
                          {"S355H", 60, 335}, {"S460M", 30, 460},  {"S275", 80, 255},   {"S275", 81, 0},
                          {"S355", 0, 0},     {"S300", 10, 0},     {"B500", 10, 0},     {"S35", 10, 0},
                          {"S3555", 10, 0},   {"", 10, 0}};
    for (const Case& c : cases) {
        const auto fy = YieldStrength(c.grade, c.t);
        if (c.fy == 0)
            EXPECT_FALSE(fy) << c.grade << " " << c.t;
        else
            EXPECT_EQ(fy.value_or(-1), c.fy) << c.grade << " " << c.t;
    }
    std::vector<ProfileValueRow> rows;
    CStdProfile& c = theStdProfile();
    int f = -1, p = -1;
    c.FindProfile("IPE", "IPE 300", f, p);
    EXPECT_FALSE(c.GetProfileValues(f, p, "St37", rows));
    EXPECT_TRUE(rows.empty());
}
