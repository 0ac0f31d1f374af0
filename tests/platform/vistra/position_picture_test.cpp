// Through the whole road: the bundled example position is read by the slab
// model, its plates, holes, lines and supports are drawn into a 2D scene the
// way the system drawing does (filled regions, black outlines, pick ids
// number × 9 + type), and the picture shows them where the document puts them.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <vector>

#include "model/kelf_data.h"
#include "model/results/ergebnis_komponenten.h"
#include "platform/qxdom/qxdom.h"
#include "platform/vistra/color.h"
#include "platform/vistra/scene2d.h"
#include "tests/platform/vistra/png_probe.h"

namespace {

namespace fs = std::filesystem;
using vistra_test::FromWin;
using vistra_test::Rgb8;

constexpr std::int32_t kPlate = vistra::WinColour(255, 255, 170);
constexpr std::int32_t kHole = vistra::WinColour(200, 230, 255);
constexpr std::int32_t kSupport = vistra::WinColour(0, 0, 255);

// Outline of a region: its boundary lines in order, each walked forwards for the region it bounds first
// and backwards for its second region.
std::vector<vistra::Pt> Outline(const CKelfData& m, const CKelfRegion& r) {
    std::vector<vistra::Pt> pts;
    for (int i = 0; i < r.RegionMaxLinien && i < CKelfRegion::kMaxLinien; ++i) {
        const CKelfLinie* l = m.GetLinie(r.RegLinienNummer[static_cast<std::size_t>(i)]);
        if (l == nullptr) continue;
        const CKelfPunkt* p = (l->Region1 == r.RegionsNummer ? l->StartPunkt : l->EndPunkt).Get();
        if (p != nullptr) pts.push_back({p->X.GetValue(), p->Y.GetValue()});
    }
    return pts;
}

void DrawModel(const CKelfData& m, vistra::Scene2D& g) {
    g.Clear();
    g.SetCoordinateSystem(0, 0, 1, 0, 0, -1);
    g.ShowAxes(true, false, "X", false, "Y");
    g.SetViewWindow(0, 0, 0, 0);
    for (const bool holes : {false, true})
        for (const auto& r : m.Regionen) {
            if (r.IstLoch() != holes) continue;
            const auto pts = Outline(m, r);
            std::vector<double> x, y;
            for (const auto p : pts) x.push_back(p.x), y.push_back(p.y);
            g.SetPickId(r.RegionsNummer * 9 + 2, 3);
            g.SetPen(holes ? kHole : kPlate, 0, 0, false);
            g.DrawPolygon(x, y);
            g.SetPen(0, 0, 3, true);
            g.DrawPolygon(x, y);
        }
    g.SetPen(0, 0, 3, true);
    for (const auto& l : m.Linien) {
        const CKelfPunkt *a = l.StartPunkt.Get(), *b = l.EndPunkt.Get();
        if (a == nullptr || b == nullptr) continue;
        g.SetPickId(l.LinienNummer * 9 + 1, 3);
        g.DrawLine(a->X.GetValue(), a->Y.GetValue(), b->X.GetValue(), b->Y.GetValue());
    }
    // Line supports as a band of 10 cm beside their lines.
    g.SetPen(kSupport, 0, 0, true);
    for (const auto& s : m.Auflager) {
        if (s.AuflagerTyp != CKelfAuflager::kLinienlager) continue;
        g.SetPickId(s.AuflagerNummer * 9 + 4, 3);
        std::stringstream list(s.Liste);
        std::string item;
        while (std::getline(list, item, ',')) {
            const CKelfLinie* l = m.GetLinie(std::atoi(item.c_str()));
            if (l == nullptr || l->StartPunkt.Get() == nullptr || l->EndPunkt.Get() == nullptr) continue;
            const double x1 = l->StartPunkt.Get()->X.GetValue(), y1 = l->StartPunkt.Get()->Y.GetValue();
            const double x2 = l->EndPunkt.Get()->X.GetValue(), y2 = l->EndPunkt.Get()->Y.GetValue();
            const double len = std::hypot(x2 - x1, y2 - y1), nx = (y2 - y1) / len * 0.1,
                         ny = -(x2 - x1) / len * 0.1;
            const std::vector<double> bx{x1, x2, x2 + nx, x1 + nx}, by{y1, y2, y2 + ny, y1 + ny};
            g.DrawPolygon(bx, by);
        }
    }
    g.SetPickId(0, 0);
    g.Refresh();
}

TEST(PositionPicture, ExamplePlateAndSupportsAppearWhereTheDocumentPutsThem) {
    const char* src = std::getenv("KELF_SOURCE_DIR");
    ASSERT_NE(src, nullptr);
    const QXDOM_HANDLE doc = QXDOM_OpenDoc((fs::path(src) / "examples" / "deckenplatte.qxx").string());
    ASSERT_NE(doc, 0u);
    CKelfData model;
    ASSERT_NE(model.ReadData(doc), 0);
    QXDOM_CloseDoc(doc);
    ASSERT_EQ(model.Regionen.GetCount(), 1u);

    vistra::Scene2D g;
    DrawModel(model, g);
    // The fitted window holds the 6 × 4 m plate with its support bands.
    const vistra::Box w = g.ViewWindow();
    EXPECT_TRUE(w.Contains({-0.1, -0.1}) && w.Contains({6.1, 4.1}));

    const vistra::PictureOptions o{600, 450, 150.0, 1.0};
    const fs::path png =
        fs::temp_directory_path() / ("vistra_position_picture_" + std::to_string(::getpid()) + ".png");
    ASSERT_TRUE(g.SavePicture(png.string(), o));
    vistra_test::PngProbe probe(png.string());
    ASSERT_TRUE(probe.Ok());
    const auto at = [&](double x, double y) { return vistra_test::AtWorld(probe, g, o, x, y); };
    EXPECT_EQ(at(3.0, 3.0), FromWin(kPlate));
    EXPECT_EQ(at(0.5, 0.5), FromWin(kPlate));
    // The support band lies outside the plate edges (all four edges are supported).
    EXPECT_EQ(at(3.0, -0.05), FromWin(kSupport));
    EXPECT_EQ(at(6.05, 2.0), FromWin(kSupport));
    EXPECT_EQ(at(3.0, 4.05), FromWin(kSupport));
    EXPECT_EQ(at(-0.05, 1.0), FromWin(kSupport));
    // The interior line from (1, 2) to (5, 2) is drawn dark over the plate.
    int darkest = 255;
    for (int d = -2; d <= 2; ++d) {
        const vistra::Pt p = g.View(o.width, o.height).ToPixel({3.0, 2.0});
        darkest = std::min(darkest, probe.At(p.x * o.dpi / 96.0, p.y * o.dpi / 96.0 + d).r);
    }
    EXPECT_LT(darkest, 100);
    // Picks report the objects' ids: the plate (1 × 9 + 2), the interior line (5 × 9 + 1), a support.
    EXPECT_EQ(g.PickAt(2.0, 3.0), 11);
    EXPECT_EQ(g.PickAt(3.0, 2.0), 46);
    EXPECT_EQ(g.PickAt(3.0, -0.05), 13);
    fs::remove(png);
}

// The example calculated by the command-line host, its deflection of load case 1 (10 kN/m² over the
// plate, all four edges and a point at (3, 1) supported) drawn as a banded field over the mesh: the
// deepest band shows at the node of the largest deflection, and since the edges do not deflect, the lines
// of half the largest deflection are closed loops inside the plate, one of them around that node.
TEST(PositionPicture, CalculatedDeflectionOfTheExampleAsABandedField) {
    const char* src = std::getenv("KELF_SOURCE_DIR");
    const char* bin = std::getenv("KELF_BINARY_DIR");
    ASSERT_NE(src, nullptr);
    ASSERT_NE(bin, nullptr);
    const fs::path dir = fs::temp_directory_path() / ("vistra_position_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path pos = dir / "deckenplatte.qxx";
    fs::copy_file(fs::path(src) / "examples" / "deckenplatte.qxx", pos, fs::copy_options::overwrite_existing);
    const std::string cmd = std::string("'") + (fs::path(bin) / "tools" / "kelf" / "kelf").string() +
                            "' calc '" + pos.string() + "' > '" + (dir / "out.txt").string() + "' 2>&1";
    const int rc = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(rc));
    ASSERT_EQ(WEXITSTATUS(rc), 0);
    CKelfData model;
    const QXDOM_HANDLE doc = QXDOM_OpenDoc(pos.string());
    ASSERT_NE(doc, 0u);
    ASSERT_NE(model.ReadData(doc), 0);
    QXDOM_CloseDoc(doc);
    ASSERT_TRUE(model.HatErgebnisse());

    // Two triangles per quadrilateral element, (x, y, w) at each corner; w in cm.
    std::vector<double> field;
    double wMax = 0.0;
    vistra::Pt deepest;
    const auto w = [&](int node) { return model.Ergebnis.Get(node, 0, kelf::results::kDeflection) * 100.0; };
    for (const auto& e : model.FEElemente) {
        const auto corner = [&](int k) {
            const auto& n = model.FEKnoten[static_cast<std::size_t>(e.Knoten[static_cast<std::size_t>(k)])];
            return std::array<double, 3>{n.x, n.y, w(e.Knoten[static_cast<std::size_t>(k)])};
        };
        for (const auto& tri : {std::array{0, 1, 2}, std::array{0, 2, 3}})
            for (const int k : tri) {
                const auto c = corner(k);
                field.insert(field.end(), c.begin(), c.end());
                if (std::abs(c[2]) > std::abs(wMax)) wMax = c[2], deepest = vistra::Pt{c[0], c[1]};
            }
    }
    ASSERT_GT(field.size(), 9u * 50);
    ASSERT_GT(std::abs(wMax), 0.0);

    vistra::Scene2D g;
    DrawModel(model, g);
    g.DrawIsoAreasLabelled(field, std::min(0.0, wMax), std::max(0.0, wMax), 8, 0, "%.3lf", 1.5, 0.15);
    const vistra::PictureOptions o{600, 450, 96.0, 1.0};
    ASSERT_TRUE(g.SavePicture((dir / "w.png").string(), o));
    vistra_test::PngProbe probe((dir / "w.png").string());
    const vistra::Pt px = g.View(o.width, o.height).ToPixel(deepest);
    const int deepestBand = wMax > 0.0 ? 7 : 0;
    EXPECT_EQ(probe.At(px.x + 3, px.y + 3), FromWin(vistra::BandColour(deepestBand, 8, false)));

    g.SetIsoLineField(field, std::min(0.0, wMax), std::max(0.0, wMax), 8);
    const std::int32_t count = g.GetIsoLineCount(0.5 * wMax);
    ASSERT_GE(count, 1);
    std::vector<std::int32_t> sizes(static_cast<std::size_t>(count));
    g.GetIsoLineSizes(0.5 * wMax, sizes);
    int around = 0;
    for (std::int32_t line = 0; line < count; ++line) {
        const std::size_t n = static_cast<std::size_t>(sizes[static_cast<std::size_t>(line)]);
        std::vector<double> x(n), y(n);
        g.GetIsoLinePoints(0.5 * wMax, line, x, y);
        EXPECT_EQ(x.front(), x.back()) << line;
        EXPECT_EQ(y.front(), y.back()) << line;
        bool inside = false;  // the deepest node inside this loop (even-odd rule)
        for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
            EXPECT_TRUE(x[i] > 0.0 && x[i] < 6.0 && y[i] > 0.0 && y[i] < 4.0) << x[i] << ", " << y[i];
            if ((y[i] > deepest.y) != (y[j] > deepest.y) &&
                deepest.x < (x[j] - x[i]) * (deepest.y - y[i]) / (y[j] - y[i]) + x[i])
                inside = !inside;
        }
        around += inside ? 1 : 0;
    }
    EXPECT_EQ(around, 1);
    fs::remove_all(dir);
}

}  // namespace
