// Soil combinations of a bedded slab: the bedding set-up switches on the soil
// check of its combination code, and the generator forms it, for every code the
// slab uses. Factors by hand from the code tables.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/bettung_lastkollektive.h"
#include "model/kelf_data.h"
#include "model/results/fem_diagnose.h"

namespace {

// G (load case 1, favourable too) and imposed load category A/B (2) through the
// three standard actions of the bedding set-up; only the soil combinations.
std::vector<std::string> SoilCombinations(int norm, int idGZ2, const std::string& type) {
    fem::Diagnosen meldungen;
    CKelfData m;
    m.Norm = norm;
    m.Bettung.m_id_GZ2 = idGZ2;
    m.AnzahlLastfaelle = 2;
    m.m_lkData.lastfaelle = {{1, 1}, {2, 2}};
    int anzahl = 0;
    EXPECT_EQ(kelf::UpdateLastkollektive(m, m.m_lkData, anzahl, meldungen), kelf::LastkollektiveStatus::Ok);
    std::vector<std::string> out;
    for (const LKKombination& k : m.m_lkData.results)
        if (k.art == type) out.push_back(k.regel);
    return out;
}

TEST(SoilCombinations, EveryCodeOfTheBeddedSlab) {
    // Characteristic combination (GZ 2): all factors 1.0: G alone, G + Q.
    const std::vector<std::string> gz2 = {"1,00*(1)", "1,00*(1)+1,00*(2)"};
    // STR/GEO, persistent situation, gammaG 1.35 / 1.00, gammaQ 1.50:
    //   DIN 1054:2005 Table 2 (GZ 1B, LF 1); DIN 1054:2010 Table A 2.1 (BS-P);
    //   EN 1997-1 Table A.3, set A1.
    const std::vector<std::string> geo = {"1,35*(1)", "1,00*(1)", "1,35*(1)+1,50*(2)", "1,00*(1)+1,50*(2)"};
    // SIA 260 Table 1, Typ 2: gammaG 1.35 / 0.80, gammaQ 1.50.
    const std::vector<std::string> geoSia = {"1,35*(1)", "0,80*(1)", "1,35*(1)+1,50*(2)",
                                             "0,80*(1)+1,50*(2)"};
    struct Case {
        int norm, idGZ2;
        const char* type;
        const std::vector<std::string>* expected;
    };
    const Case cases[] = {
        {0, 0, "GZ 2", &gz2},          // DIN 1045-1 -> DIN 1055-100
        {0, 1, "GZ 1B1", &geo},        //
        {10, 0, "GZ 2", &gz2},         // EC 2, German annex -> EC_NAD
        {10, 1, "STR,GEO 1", &geo},    //
        {2, 0, "GZ 2", &gz2},          // SIA 262 -> SIA 260
        {2, 1, "STR,GEO 1", &geoSia},  //
        {1, 1, "STR,GEO 1", &geo},     // EC 2 -> EC
        {11, 1, "STR,GEO 1", &geo},    // EC 2, French annex -> EC
        // EC without a soil serviceability check: the characteristic combination
        // of the rare kind serves (its soil pressure is read from it).
        {1, 0, "Ed,rare", &gz2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.norm) + " / " + std::to_string(c.idGZ2) + " " + c.type);
        EXPECT_EQ(SoilCombinations(c.norm, c.idGZ2, c.type), *c.expected);
    }
    // The other soil check is not formed.
    EXPECT_TRUE(SoilCombinations(0, 0, "GZ 1B1").empty());
    EXPECT_TRUE(SoilCombinations(0, 1, "GZ 2").empty());
    EXPECT_TRUE(SoilCombinations(10, 1, "GZ 2").empty());
}

}  // namespace
