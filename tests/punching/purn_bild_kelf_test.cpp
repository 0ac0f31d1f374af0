// The punching picture that `kelf report` prints, read back from the report: a column beside a hole of
// 1 m × 0.5 m (from 0.5 m to 1.5 m right of the column's centre, from 0.5 m below it up to the centre
// line, as the take-over stores it) shows the hole whole, inside the picture, in its proportions.
// EC2, slab 20 cm, covers 3 cm: hm = 17 cm; column 24 × 24 cm.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/kelf_data.h"
#include "platform/os/folders.h"
#include "punching/purn_daten.h"
#include "tests/fem/mesh/test_modell.h"
#include "tests/platform/vistra/png_probe.h"
#include "tests/report/rtf_lesen.h"
#include "tests/tools/kelf/kelf_aufruf.h"

namespace {

namespace fs = std::filesystem;

// A 6 × 4 m slab with the hole 3.5..4.5 × 0.5..1.0 m and the punching point at (3, 1) with the
// opening its take-over finds there.
void SchreibePlatteMitLoch(const fs::path& pos) {
    CKelfData d;
    testmodell::Rechteck(d, 6.0, 4.0, 20.0f);
    testmodell::Punkt(d, 5, 3.5, 0.5);
    testmodell::Punkt(d, 6, 4.5, 0.5);
    testmodell::Punkt(d, 7, 4.5, 1.0);
    testmodell::Punkt(d, 8, 3.5, 1.0);
    testmodell::Punkt(d, 9, 3.0, 1.0);
    for (int i = 0; i < 4; ++i) testmodell::Linie(d, 5 + i, 5 + i, 5 + (i + 1) % 4, 2, 1);
    testmodell::Region(d, 2, {5, 6, 7, 8}, 20.0f, 1);
    d.Norm = 1;
    d.AnzahlLastfaelle = 1;
    auto f = std::make_unique<CPurnDaten>();
    f->BemV = 2;
    f->Btg = 4;  // C30/37 in the database's EC2 list
    f->Stg = 0;  // B500A
    f->IbTyp = 1;
    f->Sauf = 2;
    f->ipktnr = 9;
    f->iUebDiff = -1;
    f->X = 3.0;
    f->Y = 1.0;
    f->D = 20.0;
    f->Dboksi = 3.0;
    f->Dboeta = 3.0;
    f->Bst = 24.0;
    f->Dst = 24.0;
    f->Rd = 1000.0;
    f->Rb = 1000.0;
    f->Asx = 5.0;
    f->Asy = 5.0;
    f->Lf = 1;
    f->Lasten[0].Aufla = 150.0;
    f->Naus = 1;
    f->Aussparungen[0].Typaus = 0;
    f->Aussparungen[0].Baus = 100.0;
    f->Aussparungen[0].Daus = 50.0;
    f->Aussparungen[0].Xaus = 100.0;
    f->Aussparungen[0].Yaus = -25.0;
    d.PurnDaten.push_back(std::move(f));
    d.AusgabeCodes = {650000, 650002, 650001};
    ASSERT_TRUE(kelftest::SchreibePosition(d, pos));
}

// `kelf report` on `pos`, run in `ordner` with the source tree's folders out of its reach, as a user
// runs it: its status as std::system gives it, what it printed in `ausgabe`.
int KelfBericht(const char* bin, const fs::path& ordner, const fs::path& pos, std::string& ausgabe) {
    const fs::path aus = ordner / "report.txt";
    const std::string befehl = "cd '" + ordner.string() + "' && env -u KELF_SOURCE_DIR -u KELF_DATA_DIR '" +
                               (fs::path(bin) / "tools" / "kelf" / "kelf").string() + "' report '" +
                               pos.string() + "' > '" + aus.string() + "' 2>&1";
    const int rc = std::system(befehl.c_str());
    ausgabe = bericht_test::LiesDatei(aus.string());
    return rc;
}

// The bytes of the report's only PNG picture; empty when it has none or more than one.
std::string EinzigesBild(const std::string& rtf) {
    const std::size_t p = rtf.find("\\pngblip");
    if (p == std::string::npos || rtf.find("\\pngblip", p + 1) != std::string::npos) return {};
    std::size_t i = p;
    // Past the picture's control words to its data: raw after "\\binN ", else hex digits.
    while (i < rtf.size() && rtf[i] == '\\') {
        const std::size_t wort = ++i;
        while (i < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[i]))) ++i;
        const std::string name = rtf.substr(wort, i - wort);
        const std::size_t zahl = i;
        while (i < rtf.size() && (std::isdigit(static_cast<unsigned char>(rtf[i])) || rtf[i] == '-')) ++i;
        const long n = zahl < i ? std::stol(rtf.substr(zahl, i - zahl)) : 0;
        if (i < rtf.size() && rtf[i] == ' ') ++i;
        if (name == "bin") return n > 0 ? rtf.substr(i, static_cast<std::size_t>(n)) : std::string();
        while (i < rtf.size() && std::isspace(static_cast<unsigned char>(rtf[i]))) ++i;
    }
    std::string bytes;
    int halb = -1;
    for (; i < rtf.size() && rtf[i] != '}'; ++i) {
        const char c = rtf[i];
        if (std::isspace(static_cast<unsigned char>(c))) continue;
        const int v = std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : (std::tolower(c) - 'a' + 10);
        if (halb < 0) {
            halb = v;
        } else {
            bytes.push_back(static_cast<char>(halb * 16 + v));
            halb = -1;
        }
    }
    return bytes;
}

struct Bereich {
    int xmin = 0, ymin = 0, xmax = -1, ymax = -1;
    long pixel = 0;
};

// The largest 4-connected area of pure white: the opening (the labels' white halos are thin and stand
// apart from it, the column and the slab are no white).
Bereich GroessteWeisseFlaeche(const vistra_test::PngProbe& png) {
    const int w = png.Width(), h = png.Height();
    std::vector<char> gesehen(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
    const auto weiss = [&](int x, int y) {
        return png.At(x + 0.5, y + 0.5) == vistra_test::Rgb8{255, 255, 255};
    };
    Bereich best;
    for (int y0 = 0; y0 < h; ++y0)
        for (int x0 = 0; x0 < w; ++x0) {
            const auto i0 =
                static_cast<std::size_t>(y0) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x0);
            if (gesehen[i0] || !weiss(x0, y0)) continue;
            Bereich b{x0, y0, x0, y0, 0};
            std::vector<std::pair<int, int>> offen{{x0, y0}};
            gesehen[i0] = 1;
            while (!offen.empty()) {
                const auto [x, y] = offen.back();
                offen.pop_back();
                ++b.pixel;
                b.xmin = std::min(b.xmin, x), b.xmax = std::max(b.xmax, x);
                b.ymin = std::min(b.ymin, y), b.ymax = std::max(b.ymax, y);
                for (const auto& [nx, ny] :
                     {std::pair{x + 1, y}, std::pair{x - 1, y}, std::pair{x, y + 1}, std::pair{x, y - 1}}) {
                    if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
                    const auto j = static_cast<std::size_t>(ny) * static_cast<std::size_t>(w) +
                                   static_cast<std::size_t>(nx);
                    if (gesehen[j] || !weiss(nx, ny)) continue;
                    gesehen[j] = 1;
                    offen.push_back({nx, ny});
                }
            }
            if (b.pixel > best.pixel) best = b;
        }
    return best;
}

TEST(PurnBildKelf, ReportShowsTheOpeningBesideTheColumnWhole) {
    const char* bin = std::getenv("KELF_BINARY_DIR");
    if (bin == nullptr) GTEST_SKIP() << "KELF_BINARY_DIR not set";
    const os::PrivateTempFolder ordner("purn-kelf-bild");
    ASSERT_TRUE(ordner.valid());
    const fs::path pos = ordner.path() / "loch.qxx";
    SchreibePlatteMitLoch(pos);
    std::string ausgabe;
    const int rc = KelfBericht(bin, ordner.path(), pos, ausgabe);
    ASSERT_TRUE(WIFEXITED(rc)) << ausgabe;
    ASSERT_EQ(WEXITSTATUS(rc), 0) << ausgabe;

    const std::string rtf = bericht_test::LiesDatei((ordner.path() / "loch.rtf").string());
    ASSERT_NE(bericht_test::RtfText(rtf).find("Aussparungen"), std::string::npos);
    const std::string bild = EinzigesBild(rtf);
    ASSERT_FALSE(bild.empty()) << "the punching picture is not in the report";
    const fs::path png = ordner.path() / "bild.png";
    std::ofstream(png, std::ios::binary) << bild;
    const vistra_test::PngProbe probe(png.string());
    ASSERT_TRUE(probe.Ok());
    const int w = probe.Width(), h = probe.Height();
    ASSERT_GT(w, 200);

    const Bereich loch = GroessteWeisseFlaeche(probe);
    ASSERT_GT(loch.pixel, 0) << "no opening drawn";
    // Whole: clear of the picture's border by at least its margin (5 of 240 units) ...
    const int rand = w * 5 / 240;
    EXPECT_GE(loch.xmin, rand);
    EXPECT_GE(loch.ymin, rand);
    EXPECT_LE(loch.xmax, w - 1 - rand);
    EXPECT_LE(loch.ymax, h - 1 - rand);
    // ... and as long as it is wide, 100 : 50 (its outline's width of a pixel or two either way), right
    // of the centre, from the centre line downwards.
    const double breite = loch.xmax - loch.xmin + 1, hoehe = loch.ymax - loch.ymin + 1;
    EXPECT_NEAR(breite / hoehe, 2.0, 0.1) << breite << " × " << hoehe;
    EXPECT_GT(loch.xmin, w / 2);
    EXPECT_NEAR(loch.ymin, h / 2, 4);
}

// What `kelf report` prints of an opening under EC2 Fig. 6.14 (British annex): column 30 × 30 cm in an
// 18 cm slab with covers of 4 cm (d = 14 cm, u1 at 28 cm from the faces), the opening 250 × 120 cm with
// its near side 50 cm above the column centre. Its tangents run to the width √(250·120) = 173.21 cm,
// that is to (±86.60, 50) cm, and not to its corners (±125, 50); the perimeter between them (99.70 cm)
// is marked red. The picture spans 2·(170 + 14) = 368 cm on 230 of its 240 units.
TEST(PurnBildKelf, ReportShowsTheTangentsOfAnOpeningAndTheDeductedPerimeter) {
    const char* bin = std::getenv("KELF_BINARY_DIR");
    if (bin == nullptr) GTEST_SKIP() << "KELF_BINARY_DIR not set";
    const os::PrivateTempFolder ordner("purn-kelf-tangenten");
    ASSERT_TRUE(ordner.valid());
    const fs::path pos = ordner.path() / "tangenten.qxx";
    {
        CKelfData d;
        testmodell::Rechteck(d, 6.0, 6.0, 18.0f);
        testmodell::Punkt(d, 5, 3.0, 2.0);
        d.Norm = 12;
        d.AnzahlLastfaelle = 1;
        auto f = std::make_unique<CPurnDaten>();
        f->BemV = 13;
        f->Btg = 4;  // C30/37 in the database's EC2 list
        f->Stg = 0;  // B500A
        f->IbTyp = 1;
        f->Sauf = 2;
        f->ipktnr = 5;
        f->iUebDiff = -1;
        f->X = 3.0;
        f->Y = 2.0;
        f->D = 18.0;
        f->Dboksi = f->Dboeta = 4.0;
        f->Bst = f->Dst = 30.0;
        f->Rd = f->Rb = 1000.0;
        f->Asx = f->Asy = 20.0;
        f->Lf = 1;
        f->Lasten[0].Aufla = 180.0;
        f->Naus = 1;
        f->Aussparungen[0].Typaus = 0;
        f->Aussparungen[0].Baus = 250.0;
        f->Aussparungen[0].Daus = 120.0;
        f->Aussparungen[0].Xaus = 0.0;
        f->Aussparungen[0].Yaus = 110.0;
        d.PurnDaten.push_back(std::move(f));
        d.AusgabeCodes = {650000, 650001};
        ASSERT_TRUE(kelftest::SchreibePosition(d, pos));
    }
    std::string ausgabe;
    const int rc = KelfBericht(bin, ordner.path(), pos, ausgabe);
    ASSERT_TRUE(WIFEXITED(rc)) << ausgabe;
    ASSERT_EQ(WEXITSTATUS(rc), 0) << ausgabe;
    const std::string rtf = bericht_test::LiesDatei((ordner.path() / "tangenten.rtf").string());
    ASSERT_NE(bericht_test::RtfText(rtf).find("99.70"), std::string::npos);
    const std::string bild = EinzigesBild(rtf);
    ASSERT_FALSE(bild.empty()) << "the punching picture is not in the report";
    const fs::path png = ordner.path() / "bild.png";
    std::ofstream(png, std::ios::binary) << bild;
    const vistra_test::PngProbe probe(png.string());
    ASSERT_TRUE(probe.Ok());
    ASSERT_GT(probe.Width(), 200);

    // Picture units (240 a side, centre 120, y downwards) to pixels; red within a pixel of the point.
    const double px = probe.Width() / 240.0, py = probe.Height() / 240.0, s = 368.0 / 230.0;
    const auto rot = [&](double ux, double uy) {
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy) {
                const vistra_test::Rgb8 c = probe.At(ux * px + dx, uy * py + dy);
                if (c.r > 200 && c.g < 90 && c.b < 90) return true;
            }
        return false;
    };
    // The share of red along the line from the centre to (x, y) cm, from 60 % to 95 % of its length.
    const auto rotAnteil = [&](double x, double y) {
        int n = 0, r = 0;
        for (double t = 0.6; t <= 0.951; t += 0.025, ++n) r += rot(120.0 + t * x / s, 120.0 - t * y / s);
        return static_cast<double>(r) / n;
    };
    for (const double seite : {-1.0, 1.0}) {
        EXPECT_GE(rotAnteil(seite * 86.60, 50.0), 0.9) << "no tangent to (" << seite * 86.60 << ", 50)";
        EXPECT_LE(rotAnteil(seite * 125.0, 50.0), 0.2) << "a ray to the corner (" << seite * 125.0 << ", 50)";
    }
    // u1 above the column (between the tangents) is marked, below it is not.
    EXPECT_TRUE(rot(120.0, 120.0 - 43.0 / s));
    EXPECT_FALSE(rot(120.0, 120.0 + 43.0 / s));
}

}  // namespace
