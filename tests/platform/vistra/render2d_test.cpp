// Pictures of 2D scenes: the colours a PNG shows at world points, the edge
// cases of the drawing operations, banded fields, and the SVG and PDF forms.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/vistra/color.h"
#include "platform/vistra/scene2d.h"
#include "tests/platform/vistra/picture_dir.h"
#include "tests/platform/vistra/png_probe.h"

namespace {

namespace fs = std::filesystem;
using vistra::PictureOptions;
using vistra::Pt;
using vistra::Scene2D;
using vistra_test::FromWin;
using vistra_test::PngProbe;
using vistra_test::Rgb8;

constexpr std::int32_t kPlate = vistra::WinColour(255, 255, 160);
constexpr std::int32_t kHole = vistra::WinColour(160, 220, 255);
constexpr std::int32_t kSupport = vistra::WinColour(0, 0, 200);

class Picture : public vistra_test::PictureDir {
protected:
    // Colour at a world point of a picture written with `o`.
    static Rgb8 At(const PngProbe& png, const Scene2D& s, const PictureOptions& o, Pt world) {
        const Pt px = s.View(o.width, o.height).ToPixel(world);
        const double k = o.dpi / 96.0;
        return png.At(px.x * k, px.y * k);
    }
};

// A 6 × 4 m plate with a 1 × 1 m hole and a line support along its left edge, drawn the way the
// slab drawing does: filled figures, then black outlines over them.
void DrawSlabFixture(Scene2D& s) {
    s.Clear();
    s.SetCoordinateSystem(0, 0, 1, 0, 0, -1);
    s.ShowAxes(true, false, "X", false, "Y");
    s.SetViewWindow(-0.5, -0.5, 6.5, 4.5);
    const std::vector<double> px{0, 6, 6, 0}, py{0, 0, 4, 4};
    const std::vector<double> hx{2, 3, 3, 2}, hy{1.5, 1.5, 2.5, 2.5};
    s.SetPickId(9 * 1 + 2, 3);
    s.SetPen(kPlate, 0, 0, false);
    s.DrawPolygon(px, py);
    s.SetPen(0, 0, 3, true);
    s.DrawPolygon(px, py);
    s.SetPickId(9 * 2 + 2, 3);
    s.SetPen(kHole, 0, 0, false);
    s.DrawPolygon(hx, hy);
    s.SetPen(0, 0, 3, true);
    s.DrawPolygon(hx, hy);
    s.SetPickId(9 * 1 + 4, 3);
    s.SetPen(kSupport, 0, 0, true);
    s.DrawRectangle(-0.15, 0, 0, 4);
    s.SetPickId(0, 0);
    s.SetPen(0, 0, 3, true);
    s.DrawText(3, 0.3, 0, 9, "Platte 1");
    s.Refresh();
}

TEST_F(Picture, PngShowsPlateHoleAndSupportAtTheirWorldPoints) {
    Scene2D s;
    DrawSlabFixture(s);
    for (const double dpi : {96.0, 200.0}) {
        PictureOptions o{700, 500, dpi, 1.0};
        const std::string path = Path("slab.png");
        ASSERT_TRUE(s.SavePicture(path, o)) << s.SavePicture(path, o).message;
        PngProbe png(path);
        ASSERT_TRUE(png.Ok());
        EXPECT_EQ(png.Width(), static_cast<int>(std::lround(700 * dpi / 96.0)));
        EXPECT_EQ(At(png, s, o, {1.0, 1.0}), FromWin(kPlate)) << dpi;
        EXPECT_EQ(At(png, s, o, {5.0, 3.5}), FromWin(kPlate)) << dpi;
        EXPECT_EQ(At(png, s, o, {2.5, 2.0}), FromWin(kHole)) << dpi;
        EXPECT_EQ(At(png, s, o, {-0.075, 2.0}), FromWin(kSupport)) << dpi;
        EXPECT_EQ(At(png, s, o, {6.3, 2.0}), (Rgb8{255, 255, 255})) << dpi;  // background
        // The outline over the fill: black at the plate edge, the fill just inside it kept.
        const Pt edge = s.View(o.width, o.height).ToPixel({6.0, 2.0});
        const double k = dpi / 96.0;
        int darkest = 255;
        for (int d = -1; d <= 1; ++d) darkest = std::min(darkest, png.At(edge.x * k + d, edge.y * k).r);
        EXPECT_LT(darkest, 100);
        EXPECT_EQ(png.At(edge.x * k - 4 * k, edge.y * k), FromWin(kPlate));
    }
}

TEST_F(Picture, ClientAreaPictureAndItsResolutionRecord) {
    Scene2D s;
    DrawSlabFixture(s);
    s.SetClientArea(0, 0, 320, 200);
    ASSERT_TRUE(s.SaveAsFile(Path("client.png")));
    PngProbe png(Path("client.png"));
    EXPECT_EQ(png.Width(), 320);
    EXPECT_EQ(png.Height(), 200);
    // 300 dpi is recorded as 11811 pixels per metre.
    PictureOptions o{100, 100, 300.0, 1.0};
    ASSERT_TRUE(s.SavePicture(Path("print.png"), o));
    std::ifstream in(Path("print.png"), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    const auto at = bytes.find("pHYs");
    ASSERT_NE(at, std::string::npos);
    const auto b = [&](std::size_t i) { return static_cast<unsigned char>(bytes[at + 4 + i]); };
    EXPECT_EQ((b(0) << 24) | (b(1) << 16) | (b(2) << 8) | b(3), 11811);
    // Refused sizes are a status, not a crash.
    EXPECT_FALSE(s.SavePicture(Path("none.png"), PictureOptions{0, 100, 96.0, 1.0}));
    EXPECT_FALSE(s.SavePicture((dir_ / "no" / "such" / "x.png").string(), o));
}

TEST_F(Picture, EdgeCasesOfTheDrawingOperations) {
    Scene2D s;
    s.SetCoordinateSystem(0, 0, 1, 0, 0, -1);
    s.SetViewWindow(0, 0, 10, 10);
    // A circle of radius 0 is a visible dot.
    s.SetPen(0xFF0000, 0, 3, true);
    s.DrawCircle(1, 1, 0);
    // An arc whose start equals its end is a full circle, filled at fill mode 0.
    s.SetPen(0x00C000, 0, 0, true);
    s.DrawArc(5, 5, 6, 5, 6, 5);
    // A partial arc is only its curve: its centre stays white.
    s.SetPen(0x0000FF, 0, 0, true);
    s.DrawArc(8, 8, 9, 8, 8, 9);
    // A colour with the under-surface flag differs from the plain colour.
    s.SetPen(0x0000C0, 0, 0, false);
    s.DrawRectangle(1, 8, 2, 9);
    s.SetPen(0x0000C0 + vistra::kUnderSurfaceFlag, 0, 0, false);
    s.DrawRectangle(3, 8, 4, 9);
    const PictureOptions o{500, 500, 96.0, 1.0};
    ASSERT_TRUE(s.SavePicture(Path("edge.png"), o));
    PngProbe png(Path("edge.png"));
    const Rgb8 dot = At(png, s, o, {1, 1});
    EXPECT_GT(dot.b, 100);
    EXPECT_LT(dot.r, 150);
    EXPECT_EQ(At(png, s, o, {5, 5}), FromWin(0x00C000));
    EXPECT_EQ(At(png, s, o, {5.5, 5.5}), FromWin(0x00C000));
    EXPECT_EQ(At(png, s, o, {8.3, 8.3}), (Rgb8{255, 255, 255}));
    const Rgb8 plain = At(png, s, o, {1.5, 8.5}), under = At(png, s, o, {3.5, 8.5});
    EXPECT_EQ(plain, FromWin(0x0000C0));
    EXPECT_FALSE(under.Near(plain, 40));
    EXPECT_FALSE(under.Near(Rgb8{255, 255, 255}, 40));
}

// Linear field v = x over the unit square in 5 bands: the band colours appear left to right in order.
std::vector<double> LinearField(int n) {
    std::vector<double> t;
    const double h = 1.0 / n;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            const double x0 = i * h, y0 = j * h, x1 = x0 + h, y1 = y0 + h;
            t.insert(t.end(), {x0, y0, x0, x1, y0, x1, x1, y1, x1});
            t.insert(t.end(), {x0, y0, x0, x1, y1, x1, x0, y1, x0});
        }
    return t;
}

TEST_F(Picture, LinearFieldShowsItsBandsInOrder) {
    for (const int grey : {0, 1}) {
        Scene2D s;
        s.SetViewWindow(0, 0, 1, 1);
        s.DrawIsoAreas(LinearField(7), 0.0, 1.0, 5, grey);
        const PictureOptions o{400, 400, 96.0, 1.0};
        ASSERT_TRUE(s.SavePicture(Path("field.png"), o));
        PngProbe png(Path("field.png"));
        for (int band = 0; band < 5; ++band)
            for (const double y : {0.1, 0.5, 0.9})
                EXPECT_EQ(At(png, s, o, {0.1 + 0.2 * band, y}),
                          FromWin(vistra::BandColour(band, 5, grey != 0)))
                    << "band " << band << " grey " << grey;
        // Near a band boundary the colour changes where the value crosses it (x = 0.4).
        EXPECT_EQ(At(png, s, o, {0.39, 0.5}), FromWin(vistra::BandColour(1, 5, grey != 0)));
        EXPECT_EQ(At(png, s, o, {0.41, 0.5}), FromWin(vistra::BandColour(2, 5, grey != 0)));
    }
}

// A fine mesh of uneven triangles (every inner node moved off the grid, long thin triangles among them)
// in one band: the field covers its square without a seam, every pixel inside is the band's colour.
TEST_F(Picture, FieldOfManyTrianglesHasNoSeams) {
    constexpr int n = 60;
    const auto node = [](int i, int j) {
        const bool inner = i > 0 && i < n && j > 0 && j < n;
        const double dx = inner ? 0.45 * std::sin(7.3 * i + 3.1 * j) : 0.0;
        const double dy = inner ? 0.45 * std::cos(5.7 * i - 2.3 * j) : 0.0;
        return Pt{(i + dx) / n, (j + dy) / n};
    };
    std::vector<double> t;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            const Pt a = node(i, j), b = node(i + 1, j), c = node(i + 1, j + 1), d = node(i, j + 1);
            t.insert(t.end(), {a.x, a.y, 0.6, b.x, b.y, 0.6, c.x, c.y, 0.6});
            t.insert(t.end(), {a.x, a.y, 0.6, c.x, c.y, 0.6, d.x, d.y, 0.6});
        }
    Scene2D s;
    s.SetViewWindow(-0.05, -0.05, 1.05, 1.05);
    s.DrawIsoAreas(t, 0.0, 1.0, 4, 0);
    const PictureOptions o{500, 500, 150.0, 1.0};
    ASSERT_TRUE(s.SavePicture(Path("seams.png"), o));
    PngProbe png(Path("seams.png"));
    const Rgb8 band = FromWin(vistra::BandColour(2, 4, false));
    int wrong = 0;
    for (int i = 2; i <= 598; ++i)
        for (int j = 2; j <= 598; ++j) wrong += At(png, s, o, {i / 600.0, j / 600.0}) == band ? 0 : 1;
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(At(png, s, o, {-0.03, 0.5}), (Rgb8{255, 255, 255}));
}

TEST_F(Picture, AllEqualFieldAndLabelledFieldGiveADefinedPicture) {
    Scene2D s;
    s.SetViewWindow(0, 0, 1, 1);
    std::vector<double> flat = LinearField(3);
    for (std::size_t i = 2; i < flat.size(); i += 3) flat[i] = 2.5;
    s.DrawIsoAreas(flat, 2.5, 2.5, 6, 0);
    const PictureOptions o{200, 200, 96.0, 1.0};
    ASSERT_TRUE(s.SavePicture(Path("flat.png"), o));
    PngProbe png(Path("flat.png"));
    EXPECT_EQ(At(png, s, o, {0.5, 0.5}), FromWin(vistra::BandColour(0, 6, false)));
    EXPECT_EQ(At(png, s, o, {0.9, 0.1}), FromWin(vistra::BandColour(0, 6, false)));

    Scene2D l;
    l.SetViewWindow(0, 0, 1, 1);
    l.DrawIsoAreasLabelled(LinearField(6), 0.0, 1.0, 4, 0, "%.2lf", 0.5, 0.05);
    l.DrawSmoothAreas(LinearField(2), 0.0, 1.0, 0);
    ASSERT_TRUE(l.SavePicture(Path("labelled.png"), o));
    // The smooth field drawn last runs through the colour scale continuously: at x = 0.25 and 0.5 the
    // scale's colours of a quarter and of the middle.
    PngProbe smooth(Path("labelled.png"));
    for (const double x : {0.25, 0.5}) {
        const vistra::Rgb c = vistra::RampColour(x, false);
        const Rgb8 expected{static_cast<int>(std::lround(c.r * 255)),
                            static_cast<int>(std::lround(c.g * 255)),
                            static_cast<int>(std::lround(c.b * 255))};
        EXPECT_TRUE(At(smooth, l, o, {x, 0.3}).Near(expected, 8)) << x;
    }
}

// rsvg-convert turns our SVG into pixels: at sample points inside flat areas it agrees with our PNG.
TEST_F(Picture, SvgRenderedByRsvgAgreesWithThePng) {
    Scene2D s;
    DrawSlabFixture(s);
    s.DrawIsoAreas(LinearField(4), 0.0, 1.0, 4, 0);
    const PictureOptions o{600, 420, 96.0, 1.0};
    ASSERT_TRUE(s.SavePicture(Path("slab.png"), o));
    ASSERT_TRUE(s.SavePicture(Path("slab.svg"), o));
    ASSERT_TRUE(s.SavePicture(Path("slab.pdf"), o));
    const std::string cmd = "rsvg-convert --width 600 --height 420 -b white -o '" + Path("rsvg.png") + "' '" +
                            Path("slab.svg") + "'";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    PngProbe ours(Path("slab.png")), theirs(Path("rsvg.png"));
    ASSERT_TRUE(theirs.Ok());
    ASSERT_EQ(theirs.Width(), 600);
    for (const Pt w : {Pt{1.0, 1.0},
                       {5.0, 3.5},
                       {2.5, 2.0},
                       {-0.075, 2.0},
                       {6.3, 2.0},
                       {0.125, 0.5},
                       {0.875, 0.5},
                       {0.375, 0.2}})
        EXPECT_TRUE(At(ours, s, o, w).Near(At(theirs, s, o, w), 2)) << w.x << ", " << w.y;
    std::ifstream pdf(Path("slab.pdf"), std::ios::binary);
    std::string head(5, '\0');
    pdf.read(head.data(), 5);
    EXPECT_EQ(head, "%PDF-");
}

TEST_F(Picture, FontScaleShrinksPointSizedTexts) {
    Scene2D s;
    s.SetViewWindow(0, 0, 10, 10);
    s.SetPen(0, 0, 3, true);
    s.DrawText(1, 5, 0, 40, "MMMMMMMM");
    const PictureOptions big{400, 400, 96.0, 1.0}, small{400, 400, 96.0, 4.0};
    ASSERT_TRUE(s.SavePicture(Path("big.png"), big));
    ASSERT_TRUE(s.SavePicture(Path("small.png"), small));
    PngProbe a(Path("big.png")), b(Path("small.png"));
    // Rightmost dark pixel on the text's row band.
    auto extent = [](const PngProbe& p) {
        int right = 0;
        for (int y = 150; y < 200; ++y)
            for (int x = 0; x < p.Width(); ++x)
                if (p.At(x, y).r < 128) right = std::max(right, x);
        return right;
    };
    const double left = 40.0;  // x = 1 at 40 pixels per unit
    EXPECT_NEAR((extent(a) - left) / (extent(b) - left), 4.0, 0.5);
}

}  // namespace
