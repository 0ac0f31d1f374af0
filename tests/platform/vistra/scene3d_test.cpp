// The 3D graph: a deterministic box picture with +z downward, flat shading,
// frame commits, and the stored view block.

#include "platform/vistra/scene3d.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <vector>

#include "platform/vistra/color.h"
#include "platform/vistra/projection.h"
#include "platform/vistra/render3d.h"
#include "tests/platform/vistra/picture_dir.h"
#include "tests/platform/vistra/png_probe.h"

namespace {

namespace fs = std::filesystem;
using vistra::Camera;
using vistra::Scene3D;
using vistra::V3;
using vistra_test::PngProbe;
using vistra_test::Rgb8;

std::string ReadBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {(std::istreambuf_iterator<char>(in)), {}};
}

// A red slab-like box 0 ≤ z ≤ 1 and a blue box at -3 ≤ z ≤ -2: with +z downward the blue one is above.
void DrawBoxes(Scene3D& s) {
    s.SetBackgroundColor(0xFFFFFF);
    s.SetColorAndFont(vistra::WinColour(220, 0, 0), false, "Arial", 9, 0.0f);
    const float red[6] = {0, 0, 0, 2, 2, 1};
    s.DrawBox(red, true, true);
    s.SetColorAndFont(vistra::WinColour(0, 0, 220), false, "Arial", 9, 0.0f);
    const float blue[6] = {0.5f, 0.5f, -3, 1.5f, 1.5f, -2};
    s.DrawBox(blue, true, true);
    s.SetTitle(2, "Lastfall 1");
    s.ShowAxes(true, true, true);
    s.CommitFrame();
}

using Graph3D = vistra_test::PictureDir;

TEST_F(Graph3D, BoxPictureIsDeterministicWithPlusZDownward) {
    Scene3D a, b;
    DrawBoxes(a);
    DrawBoxes(b);
    ASSERT_TRUE(a.SaveAsFile((dir_ / "a.png").string()));
    ASSERT_TRUE(b.SaveAsFile((dir_ / "b.png").string()));
    ASSERT_TRUE(a.SaveAsFile((dir_ / "a2.png").string()));
    const std::string bytes = ReadBytes(dir_ / "a.png");
    EXPECT_EQ(bytes, ReadBytes(dir_ / "b.png"));
    EXPECT_EQ(bytes, ReadBytes(dir_ / "a2.png"));

    // Where the camera puts the boxes: the one at negative z above the one at positive z.
    vistra::Box3 bounds;
    bounds.Add({0, 0, -3});
    bounds.Add({2, 2, 1});
    const vistra::Projection proj(a.CurrentCamera(), bounds, a.ClientWidth(), a.ClientHeight());
    const vistra::Pt blueTop = proj.ToPixel({1, 1, -3}), redTop = proj.ToPixel({1, 1, 0});
    EXPECT_LT(blueTop.y, redTop.y);
    EXPECT_LT(proj.ToPixel({0, 0, -1}).y, proj.ToPixel({0, 0, 1}).y);

    PngProbe png((dir_ / "a.png").string());
    ASSERT_TRUE(png.Ok());
    const Rgb8 top = png.At(blueTop.x, blueTop.y), red = png.At(redTop.x, redTop.y + 30);
    EXPECT_GT(top.b, 100);
    EXPECT_LT(top.r, 60);
    EXPECT_GT(red.r, 100);
    EXPECT_LT(red.b, 60);
}

// The top and two side faces of a box seen in the isometric view get three different shades of its colour.
TEST_F(Graph3D, FacesAreShadedFlatByTheirDirection) {
    Scene3D s;
    s.SetColorAndFont(vistra::WinColour(200, 200, 200), false, "Arial", 9, 0.0f);
    const float box[6] = {0, 0, 0, 2, 2, 2};
    s.DrawBox(box, true, true);
    s.CommitFrame();
    ASSERT_TRUE(s.SaveAsFile((dir_ / "grey.png").string()));
    vistra::Box3 bounds;
    bounds.Add({0, 0, 0});
    bounds.Add({2, 2, 2});
    const vistra::Projection proj(s.CurrentCamera(), bounds, s.ClientWidth(), s.ClientHeight());
    PngProbe png((dir_ / "grey.png").string());
    // Centres of the top face (z = 0 is up) and of the two faces towards the viewer (x = 0 and y = 0).
    const Rgb8 top = png.At(proj.ToPixel({1, 1, 0}).x, proj.ToPixel({1, 1, 0}).y);
    const Rgb8 left = png.At(proj.ToPixel({0, 1, 1}).x, proj.ToPixel({0, 1, 1}).y);
    const Rgb8 right = png.At(proj.ToPixel({1, 0, 1}).x, proj.ToPixel({1, 0, 1}).y);
    for (const Rgb8& c : {top, left, right}) {
        EXPECT_EQ(c.r, c.g);  // grey stays grey
        EXPECT_LT(c.r, 255);
    }
    EXPECT_NE(top, left);
    EXPECT_NE(top, right);
    EXPECT_NE(left, right);
}

// Seen from above (-z) and from the side of negative x and y, a box shows its faces z = min, x = min and
// y = min; the three others are culled. Plain faces are seen from both sides.
TEST_F(Graph3D, BackFacesOfBodiesAreCulled) {
    Scene3D s;
    const float box[6] = {0, 0, 0, 1, 2, 3};
    s.DrawBox(box, true, true);
    const float tri[9] = {0, 0, 5, 1, 0, 5, 0, 1, 5};
    s.DrawPolygon(tri, true);
    s.CommitFrame();
    vistra::Box3 bounds;
    bounds.Add({0, 0, 0});
    bounds.Add({1, 2, 5});
    for (const bool perspective : {false, true}) {
        Camera c = vistra::DefaultCamera();
        c.perspective = perspective;
        const vistra::Projection proj(c, bounds, 800, 600);
        std::vector<V3> shown;
        for (const auto& f : s.Shown().faces) {
            if (!f.body) {
                EXPECT_TRUE(vistra::FaceShown(f, proj));
                continue;
            }
            V3 centre;
            for (const V3 p : f.contours[0]) centre = centre + p * 0.25;
            if (vistra::FaceShown(f, proj)) shown.push_back(centre);
        }
        ASSERT_EQ(shown.size(), 3u) << perspective;
        EXPECT_DOUBLE_EQ(shown[0].z, 0.0);  // the top (-z side) first, as DrawBox adds it
        EXPECT_DOUBLE_EQ(shown[1].y, 0.0);
        EXPECT_DOUBLE_EQ(shown[2].x, 0.0);
    }
    // From below (negative elevation: looking towards -z) the bottom face shows instead of the top.
    Camera below = vistra::DefaultCamera();
    below.elevation = -30.0;
    const vistra::Projection proj(below, bounds, 800, 600);
    EXPECT_FALSE(vistra::FaceShown(s.Shown().faces[0], proj));
    EXPECT_TRUE(vistra::FaceShown(s.Shown().faces[1], proj));
}

// A face with a hole shows the background through the hole.
TEST_F(Graph3D, FaceWithHoleShowsTheBackgroundThroughIt) {
    Scene3D s;
    s.SetColorAndFont(vistra::WinColour(0, 160, 0), false, "Arial", 9, 0.0f);
    const std::int32_t counts[2] = {4, 4};
    const float v[24] = {0,    0,    0, 4,    0,    0, 4,    4,    0, 0,    4,    0,
                         1.5f, 1.5f, 0, 2.5f, 1.5f, 0, 2.5f, 2.5f, 0, 1.5f, 2.5f, 0};
    s.DrawPolygonWithHoles(counts, v, true);
    s.CommitFrame();
    ASSERT_TRUE(s.SaveAsFile((dir_ / "hole.png").string()));
    vistra::Box3 bounds;
    bounds.Add({0, 0, 0});
    bounds.Add({4, 4, 0});
    const vistra::Projection proj(s.CurrentCamera(), bounds, s.ClientWidth(), s.ClientHeight());
    PngProbe png((dir_ / "hole.png").string());
    const vistra::Pt hole = proj.ToPixel({2, 2, 0}), face = proj.ToPixel({0.7, 0.7, 0});
    EXPECT_EQ(png.At(hole.x, hole.y), (Rgb8{255, 255, 255}));
    const Rgb8 green = png.At(face.x, face.y);
    EXPECT_GT(green.g, 60);
    EXPECT_EQ(green.r, 0);
}

// A flat result surface of many uneven triangles is one shade without seams: no pixel of the background
// shows between neighbouring faces.
TEST_F(Graph3D, SurfaceOfManyFacesHasNoSeams) {
    constexpr int n = 40;
    const auto node = [](int i, int j) {
        const bool inner = i > 0 && i < n && j > 0 && j < n;
        return V3{(i + (inner ? 0.4 * std::sin(7.3 * i + 3.1 * j) : 0.0)) * 4.0 / n,
                  (j + (inner ? 0.4 * std::cos(5.7 * i - 2.3 * j) : 0.0)) * 4.0 / n, 0.0};
    };
    std::vector<float> v;
    const auto put = [&](V3 p) {
        v.insert(v.end(), {static_cast<float>(p.x), static_cast<float>(p.y), 0.0f, 0.6f});
    };
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            for (const V3 p : {node(i, j), node(i + 1, j), node(i + 1, j + 1)}) put(p);
            for (const V3 p : {node(i, j), node(i + 1, j + 1), node(i, j + 1)}) put(p);
        }
    Scene3D s;
    s.SetBackgroundColor(0xFFFFFF);
    s.DrawIsoAreas(v, 0.0f, 1.0f, 4, 0);
    s.CommitFrame();
    ASSERT_TRUE(s.SaveAsFile((dir_ / "seams.png").string()));
    vistra::Box3 bounds;
    bounds.Add({0, 0, 0});
    bounds.Add({4, 4, 0});
    const vistra::Projection proj(s.CurrentCamera(), bounds, s.ClientWidth(), s.ClientHeight());
    PngProbe png((dir_ / "seams.png").string());
    const vistra::Pt mitte = proj.ToPixel({2, 2, 0});
    const Rgb8 shade = png.At(mitte.x, mitte.y);
    EXPECT_NE(shade, (Rgb8{255, 255, 255}));
    int wrong = 0;
    for (int i = 4; i <= 396; ++i)
        for (int j = 4; j <= 396; ++j) {
            const vistra::Pt p = proj.ToPixel({i / 100.0, j / 100.0, 0});
            wrong += png.At(p.x, p.y) == shade ? 0 : 1;
        }
    EXPECT_EQ(wrong, 0);
}

TEST_F(Graph3D, CommitShowsTheNewFrameInPlaceOfTheOld) {
    Scene3D s;
    const float tri[9] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
    s.DrawPolygon(tri, true);
    EXPECT_EQ(s.Shown().faces.size(), 1u);  // never committed: what is drawn so far
    s.CommitFrame();
    s.DrawPolygon(tri, true);
    s.DrawPolygon(tri, true);
    EXPECT_EQ(s.Shown().faces.size(), 1u);
    s.CommitFrame();
    EXPECT_EQ(s.Shown().faces.size(), 2u);
    EXPECT_TRUE(s.Drawing().Empty());
    // Bad input: NaN, too few points; an all-equal banded surface is still drawn.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float bad[9] = {0, 0, nan, 1, 0, 0, 0, 1, 0};
    s.DrawPolygon(bad, true);
    s.DrawPolygon(std::span(tri).first(6), true);
    const float flat[12] = {0, 0, 0, 5, 1, 0, 0, 5, 0, 1, 0, 5};
    s.DrawIsoAreas(flat, 5, 5, 8, 0);
    EXPECT_EQ(s.SkippedCount(), 2);
    ASSERT_EQ(s.Drawing().faces.size(), 1u);
    EXPECT_EQ(s.Drawing().faces[0].colour, vistra::BandColour(0, 8, false));
    s.CommitFrame();
    EXPECT_TRUE(s.SaveAsFile((dir_ / "flat.png").string()));
}

TEST(ViewBlock, UnchangedBlockRoundTripsByteForByte) {
    // A block of a layout we do not know (as older documents hold): the default view, the bytes kept.
    vistra::ViewBlock foreign{};
    for (std::size_t i = 0; i < foreign.size(); ++i) foreign[i] = static_cast<std::uint8_t>(i * 37 + 11);
    Scene3D s;
    s.SetView(foreign);
    EXPECT_EQ(s.CurrentCamera(), vistra::DefaultCamera());
    EXPECT_EQ(s.GetView(), foreign);

    // All zero: the default isometric fit, and zeros written back.
    const vistra::ViewBlock zero{};
    s.SetView(zero);
    EXPECT_EQ(s.CurrentCamera(), vistra::DefaultCamera());
    EXPECT_EQ(s.GetView(), zero);

    // Our own block with a bad number: default view, bytes kept.
    Camera c{30.0, 60.0, 2.0, 0.125, -0.25, true, 4.0};
    vistra::ViewBlock ours = vistra::WriteViewBlock(c);
    vistra::ViewBlock zeroZoom = ours;
    zeroZoom[12] = zeroZoom[13] = zeroZoom[14] = zeroZoom[15] = 0;
    s.SetView(zeroZoom);
    EXPECT_EQ(s.CurrentCamera(), vistra::DefaultCamera());
    EXPECT_EQ(s.GetView(), zeroZoom);
    vistra::ViewBlock nanAzimuth = ours;
    nanAzimuth[4] = 0x00, nanAzimuth[5] = 0x00, nanAzimuth[6] = 0xC0, nanAzimuth[7] = 0x7F;
    EXPECT_FALSE(vistra::ReadViewBlock(nanAzimuth).has_value());

    // A readable block sets the camera; once the user turns the view, the new camera is written.
    s.SetView(ours);
    EXPECT_EQ(s.CurrentCamera(), c);
    EXPECT_EQ(s.GetView(), ours);
    Camera turned = c;
    turned.azimuth = 120.0;
    s.SetCamera(turned);
    const vistra::ViewBlock written = s.GetView();
    EXPECT_NE(written, ours);
    EXPECT_EQ(vistra::ReadViewBlock(written), turned);
}

}  // namespace

// A title longer than a narrow picture is wide (the preview beside the input) is set smaller to fit:
// its last letters stay inside the picture instead of running off the right edge.
TEST_F(Graph3D, ALongTitleFitsANarrowPicture) {
    Scene3D s;
    s.SetClientArea(0, 0, 300, 200);
    s.SetBackgroundColor(0xFFFFFF);
    s.SetTitle(1, "Rot: Verlegebereich notwendig / Blau: Verlegebereich nicht notwendig");
    s.CommitFrame();
    ASSERT_TRUE(s.SaveAsFile((dir_ / "titel.png").string()));
    PngProbe png((dir_ / "titel.png").string());
    ASSERT_TRUE(png.Ok());
    ASSERT_EQ(png.Width(), 300);
    int rechts = -1;  // the title's rightmost dark pixel in its line
    for (int y = 0; y < 22; ++y)
        for (int x = 0; x < png.Width(); ++x) {
            const Rgb8 c = png.At(x, y);
            if (c.r < 128 && c.g < 128 && c.b < 128) rechts = std::max(rechts, x);
        }
    EXPECT_GT(rechts, 200) << "the title is not drawn";
    EXPECT_LT(rechts, png.Width() - 4) << "the title runs off the picture's right edge";
}

namespace {

// A label stands on white: a line through its anchor (a slanted edge through "5.00") shows nowhere in
// the label's box, and the text is there.
TEST_F(Graph3D, NoLineRunsThroughALabel) {
    Scene3D s;
    s.SetBackgroundColor(0xFFFFFF);
    s.SetLineStyle(vistra::WinColour(230, 0, 0), false, 0, 3.0f);
    const float linie[6] = {-2, -1, 0, 2, 1, 0};
    s.DrawPolyline(linie);
    s.SetColorAndFont(0, false, "Arial", 12, 0.0f);
    const float mitte[3] = {0, 0, 0};
    s.DrawLabel(mitte, "5.00", false);
    s.CommitFrame();
    ASSERT_TRUE(s.SaveAsFile((dir_ / "label.png").string()));
    const auto platziert = vistra::PlacedLabels3D(s, s.ClientWidth(), s.ClientHeight(), 1.0);
    ASSERT_EQ(platziert.size(), 1u);
    const vistra::Box b = platziert[0].box;
    PngProbe png((dir_ / "label.png").string());
    int rot = 0, dunkel = 0;
    for (double y = b.ymin + 0.5; y < b.ymax; y += 1.0)
        for (double x = b.xmin + 0.5; x < b.xmax; x += 1.0) {
            const Rgb8 c = png.At(x, y);
            rot += c.r > 150 && c.g < 100 && c.b < 100;
            dunkel += c.r < 100 && c.g < 100 && c.b < 100;
        }
    EXPECT_EQ(rot, 0);
    EXPECT_GT(dunkel, 10);
}

}  // namespace

namespace {

// A slab 10 × 6 m whose corners carry names as long as the picture is wide: at zoom 1 they fill the
// window. On screen the user's zoom magnifies that picture about its middle (names leave the window, as
// under a magnifier); a picture for print still keeps every name inside.
TEST_F(Graph3D, TheUserZoomMagnifiesALabelledViewOnScreen) {
    const auto zeichne = [](Scene3D& s) {
        s.SetClientArea(0, 0, 400, 300);
        const float platte[15] = {0, 0, 0, 10, 0, 0, 10, 6, 0, 0, 6, 0, 0, 0, 0};
        s.DrawPolyline(platte);
        s.SetColorAndFont(0, false, "Arial", 12, 0.0f);
        for (int i = 0; i < 4; ++i) {
            const float ecke[3] = {platte[3 * i], platte[3 * i + 1], 0.0f};
            s.DrawLabel(ecke, "Auflagerreaktion Azr=12.50 [kN/m]", true);
        }
        s.CommitFrame();
    };
    const auto breite = [](const Scene3D& s) {
        const vistra::Box b = vistra::DrawnBox3D(s, s.ClientWidth(), s.ClientHeight(), 1.0);
        return b.xmax - b.xmin;
    };
    for (const bool druck : {false, true}) {
        Scene3D s;
        s.SetFillsFrame(druck);
        zeichne(s);
        const double eins = breite(s);
        ASSERT_GT(eins, 0.0);
        Camera c = s.CurrentCamera();
        c.zoom = 2.0;
        s.SetCamera(c);
        if (druck) {
            EXPECT_NEAR(breite(s), eins, 1.0) << "a picture for print keeps its names inside";
            continue;
        }
        EXPECT_NEAR(breite(s), 2.0 * eins, 1.0) << "the zoom did not magnify the view";
        // About the middle: the slab's middle stays where it was.
        const vistra::Box b = vistra::DrawnBox3D(s, 400, 300, 1.0);
        c.zoom = 1.0;
        s.SetCamera(c);
        const vistra::Box a = vistra::DrawnBox3D(s, 400, 300, 1.0);
        EXPECT_NEAR(0.5 * (b.xmin + b.xmax), 0.5 * (a.xmin + a.xmax), 1.0);
        // Zoomed out, the names fit as they did.
        c.zoom = 0.5;
        s.SetCamera(c);
        EXPECT_LE(breite(s), eins + 1.0);
    }
}

}  // namespace
