// The databases as the design library's material source.
#include "common/materials/mate_quelle.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/materials/mate_handler.h"
#include "design/material/material_gesetze.h"

namespace {

TEST(MateQuelle, DesignValuesFromTheStandardDatabase) {
    CMateHandler handler(true);
    const CMateQuelle quelle(handler);
    using design::MaterialStatus;

    // EN 1992-1-1 3.1.6: fcd = fck / gamma_c = 30 / 1.5 = 20 N/mm² for C30/37 (entry 4).
    design::BetonGesetz beton;
    ASSERT_EQ(design::HoleBetondaten(quelle, design::NORM_EC2, 0, 4, 1.0, 0, beton), MaterialStatus::Ok);
    EXPECT_DOUBLE_EQ(beton.fck, 30000);
    EXPECT_NEAR(beton.fcd, 20000, 1e-6);
    EXPECT_DOUBLE_EQ(beton.E, 33000);
    // DIN 1045-1 9.1.6: fcd = 0.85 fck / gamma_c = 17 N/mm².
    ASSERT_EQ(design::HoleBetondaten(quelle, design::NORM_DIN1045_1, 0, 4, 1.0, 0, beton),
              MaterialStatus::Ok);
    EXPECT_NEAR(beton.fcd, 17000, 1e-6);

    // B500B (entry 1): fyd = 500 / 1.15 N/mm², eps_ud = 0.9 * 50 per mille.
    design::StahlGesetz stahl;
    ASSERT_EQ(design::HoleStahldaten(quelle, design::NORM_EC2, 1, 1.0, 0, stahl), MaterialStatus::Ok);
    EXPECT_NEAR(stahl.fyd, 500.0 / 1.15 * 1000, 1e-6);
    EXPECT_DOUBLE_EQ(stahl.eps_su, 45);
    EXPECT_NEAR(stahl.eps_yd, -500.0 / 1.15 / 200000 * 1000, 1e-9);

    // Bars: d = 12 mm is entry 3 with As = pi 1.2² / 4 cm².
    EXPECT_EQ(design::SucheStabIndex(quelle, 12.0), 3);
    EXPECT_NEAR(design::HoleStabflaeche(quelle, 3), M_PI * 1.44 / 4, 1e-5);

    EXPECT_FALSE(quelle.Beton("EC2", "C31/38").has_value());
    const auto b55 = BetonKennwerteAus(
        "B55", handler.GetMaterial("Beton", "Normalbeton", "DIN 1045", std::string_view("B55")));
    EXPECT_DOUBLE_EQ(b55.beta_r, 30.0);
}

}  // namespace
