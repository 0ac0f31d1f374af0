// The 3D result view on the 4 × 2 m test plate: the surface heights against
// the node values (+z downward), the support pieces and their labels.
#include "graphics/ergebnis3d.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/vistra/recording_graph3d.h"
#include "tests/graphics/ergebnis_fixture.h"

namespace {

using namespace kelf::grafik;

std::vector<std::string> Aufrufe(const vistra::RecordingGraph3D& g, const std::string& name) {
    std::vector<std::string> out;
    for (const std::string& z : g.Log())
        if (z.rfind(name + "(", 0) == 0) out.push_back(z);
    return out;
}

TEST(Ergebnis3D, DeflectedSurfaceHangsBelowThePlateByTheScale) {
    CKelfData m;
    ergebnis_test::Netz(m, 4.0, 2.0, 4, 2);
    // vz = 0.002·x m (downward positive): max 0.008 at x = 4, min 0.
    ergebnis_test::Setze(m, 0, [](double x, double) { return 0.002 * x; });
    m.Darstellung.DrawAnzColor = 8;
    vistra::RecordingGraph3D g;
    const Ergebnis3DBericht b = DrawErgebnis3D(m, {0, 0}, g);
    ASSERT_TRUE(b.gezeichnet) << b.text;
    // Diagonal of the points' box √(16 + 4); scale 0.2 × diagonal / (|0.008 − 0| + 0).
    const double skala = 0.2 * std::sqrt(20.0) / 0.008;
    EXPECT_NEAR(b.skala, skala, 1e-9);
    const auto iso = Aufrufe(g, "DrawIsoAreas");
    ASSERT_EQ(iso.size(), 1u);
    // Element 1 (nodes 0, 1, 6, 5): its first triangle's second vertex is node 1 at (1, 0), vz = 0.002.
    EXPECT_NE(iso[0].find("[0, 0, 0, 0, 1, 0, "), std::string::npos) << iso[0].substr(0, 80);
    float hoehe = 0.0f;
    ASSERT_EQ(std::sscanf(iso[0].c_str() + iso[0].find("[0, 0, 0, 0, 1, 0, ") + 19, "%f", &hoehe), 1);
    EXPECT_NEAR(hoehe, 0.002 * skala, 1e-4);
    EXPECT_GT(hoehe, 0.0f);  // downward deflection: +z, below the plate
    EXPECT_EQ(Aufrufe(g, "SetTitle").at(0), "SetTitle(2, \"Max= 0.80 [cm] / Min= 0.00 [cm]\")");

    // Kinds 6 and 7 draw their surface with an empty title; no results: a title saying why, no surface.
    ergebnis_test::Setze(m, 7, [](double x, double) { return x; });
    vistra::RecordingGraph3D g7;
    EXPECT_TRUE(DrawErgebnis3D(m, {7, 0}, g7).gezeichnet);
    EXPECT_EQ(Aufrufe(g7, "SetTitle").at(0), "SetTitle(2, \"\")");
    CKelfData leer;
    vistra::RecordingGraph3D g0;
    EXPECT_FALSE(DrawErgebnis3D(leer, {0, 0}, g0).gezeichnet);
    EXPECT_TRUE(Aufrufe(g0, "DrawIsoAreas").empty());
}

TEST(Ergebnis3D, SupportPieceOfOppositeSignsSplitsAtItsZero) {
    CKelfData m;
    m.Darstellung.SchriftErgebnis3d = 1;
    m.Darstellung.TypSchriftErgebnis = 5;
    m.Darstellung.ColorSchriftErgebnis = 7;
    vistra::RecordingGraph3D g;
    Lager3D d;
    d.art = 11;
    d.bezugswert = 4.0;
    d.skala = 0.1;  // 4 kN/m stands 10 × 4 / 4 × 0.1 = 1 m off the plane
    DrawLagerDiagrammStueck3D(m, g, d, 0.0, 0.0, 2.0, 0.0, 4.0, -4.0, 1);
    const auto dreiecke = Aufrufe(g, "DrawPolygon");
    ASSERT_EQ(dreiecke.size(), 2u);
    // Positive values hang below the plane (z = −1 × … sign: −10 e / c × scale = −1 for e = 4).
    EXPECT_EQ(dreiecke[0], "DrawPolygon([0, 0, 0, 0, 0, -1, 1, 0, 0], true)");
    EXPECT_EQ(dreiecke[1], "DrawPolygon([1, 0, 0, 2, 0, 0, 2, 0, 1], true)");
    const auto farben = Aufrufe(g, "SetColorAndFont");
    ASSERT_GE(farben.size(), 3u);
    EXPECT_EQ(farben[0].find("SetColorAndFont(" + std::to_string(0x01C04040) + ","), 0u);
    EXPECT_EQ(farben[1].find("SetColorAndFont(" + std::to_string(0x014040C0) + ","), 0u);
    const auto labels = Aufrufe(g, "DrawLabel");
    ASSERT_EQ(labels.size(), 1u);
    // On the side of its node away from the drawing's middle (true).
    EXPECT_EQ(labels[0], "DrawLabel([0, 0, -1], \"Azr=4.00 [kN/m]\", true)");

    EXPECT_EQ(LagerLabelText(11, 5, 12.5, 2), "Azr=12.50 [kN/m]");
    EXPECT_EQ(LagerLabelText(16, 6, -3.0, 1), "-3.0 [kNm/m]");
    EXPECT_EQ(LagerLabelText(8, 7, 1.0, 2), "");
    // Round-off of a free rotation prints as zero, never "-0.00", in every form with a number.
    EXPECT_EQ(LagerLabelText(12, 5, -1e-13, 2), "Rxr=0.00 [kNm/m]");
    EXPECT_EQ(LagerLabelText(12, 3, -0.004, 2), "Rxr=0.00");
    EXPECT_EQ(LagerLabelText(13, 1, -0.004, 2), "0.00");
    EXPECT_EQ(LagerLabelText(13, 6, -0.004, 2), "0.00 [kNm/m]");
    // All values 0: a reference of 0 gives flat pieces, no division by zero.
    vistra::RecordingGraph3D g0;
    d.bezugswert = 0.0;
    DrawLagerDiagrammStueck3D(m, g0, d, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0);
    EXPECT_EQ(Aufrufe(g0, "DrawPolygon")[0], "DrawPolygon([0, 0, 0, 0, 0, 0, 1, 0, 0], true)");
}

}  // namespace
