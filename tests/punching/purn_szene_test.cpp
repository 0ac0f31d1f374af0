// Punching primitives rendered through the 2D graph into a PNG: the picture's
// size and the colours at the pixels the primitives cover.
#include "punching/purn_szene.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/vistra/recording_graph2d.h"
#include "platform/vistra/scene2d.h"
#include "punching/purn_farben.h"
#include "punching/purn_zeichnen.h"
#include "tests/platform/vistra/png_probe.h"

namespace {

namespace fs = std::filesystem;
using vistra_test::PngProbe;
using vistra_test::Rgb8;

Rgb8 Rgb(PurnFarbe f) {
    return {f.r, f.g, f.b};
}

TEST(PurnSzene, PrimitivesAppearInThePngAtTheirPictureUnits) {
    const PurnFarben farben = SetzeGrafikFarben();
    vistra::Scene2D scene;
    PurnSzene szene(scene);
    // Silver background, a light-green head 40 × 40 at the top left, the green
    // column as a circle of radius 30 at the centre, a blue line
    // at y = 220 and the picture's corner marks.
    ZeichneRechteckVoll(&szene, 0, 0, 240, 240, farben.silber);
    ZeichneRechteck(&szene, 20, 20, 60, 60, farben.hellgruen);
    ZeichneKreis(&szene, 120, 120, 30, farben.gruen);
    ZeichneLinie(&szene, 10, 220, 230, 220, farben.blau, 0);
    MarkiereBildecken(&szene, 0, 0, 240, 240);

    const fs::path datei = fs::temp_directory_path() / ("purn_szene_" + std::to_string(::getpid()) + ".png");
    const vistra::Status gespeichert = scene.SaveAsFile(datei.string());
    ASSERT_TRUE(gespeichert.ok) << gespeichert.message;
    PngProbe png(datei.string());
    ASSERT_TRUE(png.Ok());
    EXPECT_EQ(png.Width(), kPurnBildGroesse);
    EXPECT_EQ(png.Height(), kPurnBildGroesse);

    // Picture units map to pixels one to one (240 units on 240 pixels), y downwards.
    const auto at = [&](double x, double y) {
        const vistra::Pt px = scene.View(kPurnBildGroesse, kPurnBildGroesse).ToPixel({x, y});
        return png.At(px.x, px.y);
    };
    const vistra::ViewTransform view = scene.View(kPurnBildGroesse, kPurnBildGroesse);
    for (const double u : {0.0, 120.0, 240.0}) {
        EXPECT_NEAR(view.ToPixel({u, u}).x, u, 1e-9);
        EXPECT_NEAR(view.ToPixel({u, u}).y, u, 1e-9);
    }
    EXPECT_EQ(at(120.5, 120.5), Rgb(farben.gruen)) << "column centre";
    EXPECT_EQ(at(105.5, 110.5), Rgb(farben.gruen)) << "inside the column";
    EXPECT_EQ(at(40.5, 40.5), Rgb(farben.hellgruen)) << "head";
    EXPECT_EQ(at(200.5, 60.5), Rgb(farben.silber)) << "background";
    EXPECT_EQ(at(120.5, 160.5), Rgb(farben.silber)) << "below the column (y downwards)";
    EXPECT_EQ(at(100.5, 220.5), Rgb(farben.blau)) << "line";
    EXPECT_EQ(at(100.5, 224.5), Rgb(farben.silber));
    // The current pen (black) outlines the filled shapes.
    EXPECT_EQ(at(20.5, 40.5), Rgb(farben.schwarz)) << "head outline";
    std::error_code ec;
    fs::remove(datei, ec);
}

TEST(PurnSzene, PensFillsAndOutlinesReachTheGraph) {
    vistra::RecordingGraph2D graph;
    PurnSzene szene(graph);
    graph.ClearLog();
    ZeichneLinie(&szene, 1, 2, 3, 4, PurnFarbe{255, 0, 0}, 1);
    ZeichneRechteck(&szene, 10, 20, 30, 40, PurnFarbe{0, 155, 0});
    // Colours as 0x00BBGGRR: red 0x0000FF = 255, green (0, 155, 0) 0x009B00 = 39680.
    EXPECT_EQ(graph.Log(), (std::vector<std::string>{
                               "SetPen(255, 1, 3, true)",
                               "DrawLine(1, 2, 3, 4)",
                               "SetPen(39680, 0, 0, false)",
                               "DrawRectangle(10, 20, 30, 40)",
                               "SetPen(0, 0, 3, true)",
                               "DrawRectangle(10, 20, 30, 40)",
                           }));
}

}  // namespace
