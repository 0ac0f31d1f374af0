// The XML form of a scene validates against data/vistra_scene.xsd (xmllint)
// and carries the numbers exactly.

#include "platform/vistra/scene_xml.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/vistra/scene2d.h"

namespace {

namespace fs = std::filesystem;

// Draws one scene with lines, polygons, arcs, texts, a dimension, iso areas and a highlight,
// exports it to a temporary file and has xmllint check that file against the schema found through
// KELF_SOURCE_DIR. The string from SceneXml is then searched for exact attribute values and
// escapes. A second test exports an untouched scene the same way.
TEST(SceneXml, EveryKindValidatesAgainstTheSchema) {
    const char* src = std::getenv("KELF_SOURCE_DIR");
    ASSERT_NE(src, nullptr);
    vistra::Scene2D s;
    s.SetCoordinateSystem(0, 0, 1, 0, 0, -1);
    s.SetPen(0x123456, 1, 0, true);
    s.SetPickId(11, 3);
    s.DrawLine(0, 0, 1, 0.1);
    const std::vector<double> x{0, 1, 1, 0, 0.2, 0.4, 0.4}, y{0, 0, 1, 1, 0.2, 0.2, 0.4};
    s.DrawPolyline(std::span(x).first(3), std::span(y).first(3));
    // Ring sizes into the shared x and y: 4 + 3 uses all 7 points, first the unit square, then the
    // triangle inside it.
    const std::vector<std::int32_t> counts{4, 3};
    s.DrawPolygonWithHoles(counts, x, y);
    s.DrawCircle(0.5, 0.5, 0.1);
    s.DrawArc(0.5, 0.5, 0.6, 0.5, 0.5, 0.6);
    s.DrawText(0.1, 0.9, 0, 9, "Platte <1> & \"Loch\" ä");
    s.DrawLeaderText(0, 0, 0.3, 0.3, 0, 0.05, "max");
    s.DrawDimension(0, 0, 1, 0, 0, -0.3, 9, -0.2, "", 2, false, 0);
    s.DrawArrow(0, 1, 0, 0.5, 0.1);
    // Triples of x, y and value, one per triangle corner: (0,0) has 1, (1,0) has 2, (0,1) has 3.
    const std::vector<double> field{0, 0, 1, 1, 0, 2, 0, 1, 3};
    s.DrawIsoAreasLabelled(field, 1, 3, 4, 0, "%.2lf", 0.5, 0.05);
    s.HighlightObject(11, 0x5A5AFF, 0, 3);
    // The process id keeps test processes running at the same time from overwriting each other's
    // file.
    const fs::path out =
        fs::temp_directory_path() / ("vistra_scene_test_" + std::to_string(::getpid()) + ".xml");
    ASSERT_TRUE(s.ExportXml(out.string()));
    const std::string cmd = "xmllint --noout --schema '" +
                            (fs::path(src) / "data" / "vistra_scene.xsd").string() + "' '" + out.string() +
                            "' 2>/dev/null";
    // A missing xmllint also gives a nonzero status. Its messages are discarded, so a failure
    // prints the XML instead.
    EXPECT_EQ(std::system(cmd.c_str()), 0) << vistra::SceneXml(s);
    const std::string xml = vistra::SceneXml(s);
    EXPECT_NE(xml.find("x2=\"1\" y2=\"0\" v2=\"2\""), std::string::npos);
    // 0x5A5AFF from HighlightObject in decimal: 90·65536 + 90·256 + 255 = 5921535.
    EXPECT_NE(xml.find("highlightColour=\"5921535\""), std::string::npos);
    EXPECT_NE(xml.find("&lt;1&gt; &amp;"), std::string::npos);
    fs::remove(out);
    EXPECT_FALSE(s.ExportXml("/nonexistent-folder/x.xml"));
}

// An empty scene still gives a valid document (with the default window).
TEST(SceneXml, EmptySceneValidates) {
    const char* src = std::getenv("KELF_SOURCE_DIR");
    ASSERT_NE(src, nullptr);
    vistra::Scene2D s;
    const fs::path out =
        fs::temp_directory_path() / ("vistra_scene_empty_" + std::to_string(::getpid()) + ".xml");
    // Exported straight after construction, with no coordinate system, pen or primitive set.
    ASSERT_TRUE(s.ExportXml(out.string()));
    const std::string cmd = "xmllint --noout --schema '" +
                            (fs::path(src) / "data" / "vistra_scene.xsd").string() + "' '" + out.string() +
                            "' 2>/dev/null";
    EXPECT_EQ(std::system(cmd.c_str()), 0);
    fs::remove(out);
}

}  // namespace
