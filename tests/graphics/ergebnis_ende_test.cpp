// The whole road: a square slab calculated by `kelf calc`, read back, and its
// mxx field drawn as a report picture and through `kelf draw`. The colour at
// the centre of the picture is the legend's band of the centre's moment, and
// the centre moment agrees with the plate theory.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "graphics/ergebnis2d.h"
#include "graphics/ergebnis3d.h"
#include "graphics/ergebnis_bild.h"
#include "graphics/schnitt_diagramm.h"
#include "model/results/ergebnis_komponenten.h"
#include "platform/qxdom/qxdom.h"
#include "platform/vistra/color.h"
#include "platform/vistra/field_bands.h"
#include "platform/vistra/scene2d.h"
#include "platform/vistra/scene3d.h"
#include "tests/fem/mesh/test_modell.h"
#include "tests/platform/vistra/png_probe.h"
#include "tests/tools/kelf/kelf_aufruf.h"

namespace {

namespace fs = std::filesystem;
using namespace kelf::grafik;

// 6 × 6 m, h = 20 cm, simply supported on all four edges, 10 kN/m², a node at the centre.
void Quadratplatte(CKelfData& d) {
    testmodell::Rechteck(d, 6.0, 6.0);
    testmodell::Punkt(d, 5, 3.0, 3.0);
    testmodell::BetonC30(*d.GetRegion(1));
    testmodell::Auflager(d, 1, CKelfAuflager::kLinienlager, "1,2,3,4");
    testmodell::Last(d, 1, CKelfLast::kFlaechenlast, "1", 1);
    d.AnzahlLastfaelle = 1;
    d.Norm = 1;
    d.Netzgroesse = 0.5;
    d.ProgressDlg = 1;
}

// The text of a PDF picture as pdftotext reads it (poppler-utils, installed by scripts/setup).
std::string PdfText(const fs::path& pdf) {
    const fs::path txt = pdf.string() + ".txt";
    const std::string cmd = "pdftotext '" + pdf.string() + "' '" + txt.string() + "' > /dev/null 2>&1";
    if (std::system(cmd.c_str()) != 0) return {};
    std::ifstream in(txt);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

int Kelf(const fs::path& bin, const std::string& args) {
    const std::string cmd =
        "'" + (bin / "tools" / "kelf" / "kelf").string() + "' " + args + " > /dev/null 2>&1";
    const int rc = std::system(cmd.c_str());
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

TEST(ErgebnisEnde, CalculatedSlabsMomentFieldShowsTheLegendBandOfItsCentreValue) {
    const char* bin = std::getenv("KELF_BINARY_DIR");
    if (bin == nullptr) GTEST_SKIP() << "KELF_BINARY_DIR not set";
    const fs::path ordner = fs::temp_directory_path() / ("kelf_ergebnis_ende_" + std::to_string(::getpid()));
    fs::create_directories(ordner);
    const fs::path pos = ordner / "platte.qxx";
    {
        CKelfData d;
        Quadratplatte(d);
        CKelfSchnittlinie s;
        s.Nummer = 1;
        s.StartX = 0.0, s.StartY = 3.0, s.EndeX = 6.0, s.EndeY = 3.0;
        d.Schnittlinien.AddTail(s);
        ASSERT_TRUE(kelftest::SchreibePosition(d, pos));
        // Not calculated yet: refused with a message, no picture.
        EXPECT_EQ(Kelf(bin, "draw '" + pos.string() + "' --view result --component mxx --out '" +
                                (ordner / "leer.png").string() + "'"),
                  1);
        EXPECT_FALSE(fs::exists(ordner / "leer.png"));
    }
    const auto lauf = kelftest::KelfCalc(bin, pos, ordner);
    ASSERT_TRUE(WIFEXITED(lauf.rc) && WEXITSTATUS(lauf.rc) == 0) << lauf.ausgabe;

    CKelfData m;
    const QXDOM_HANDLE doc = QXDOM_OpenDoc(pos.string());
    ASSERT_NE(doc, 0u);
    ASSERT_NE(m.ReadData(doc), 0);
    QXDOM_CloseDoc(doc);
    ASSERT_TRUE(m.HatErgebnisse());
    int mitte = -1;
    for (std::size_t k = 0; k < m.FEKnoten.size(); ++k)
        if (std::hypot(m.FEKnoten[k].x - 3.0, m.FEKnoten[k].y - 3.0) < 1e-6) mitte = static_cast<int>(k);
    ASSERT_GE(mitte, 0);
    const double mxx = m.Ergebnis.Get(mitte, 0, kelf::results::kMxx);
    // Navier: (1 + ν) · 0.03685 · q · a² = 15.92 kNm/m for ν = 0.2 (Timoshenko, Table 8); the
    // mesh of 0.5 m lies within 3 %.
    EXPECT_NEAR(mxx, 1.2 * 0.03685 * 10.0 * 36.0, 0.03 * 15.92);

    ErgebnisBildAuftrag auftrag;
    auftrag.ansicht.ErgebnisTyp = 1;
    auftrag.ansicht.ErgebnisFall = 0;
    m.Darstellung.SchriftLinie = 0;
    vistra::Scene2D bild, legende;
    const ErgebnisBildErgebnis e = DrawErgebnisBild2D(m, auftrag, bild, legende);
    ASSERT_TRUE(e.status) << e.status.message;
    ASSERT_TRUE(e.legende);
    const vistra::PictureOptions o{auftrag.breite, auftrag.hoehe, 96.0, 1.0};
    const fs::path png = ordner / "mxx.png";
    ASSERT_TRUE(bild.SavePicture(png.string(), o));
    vistra_test::PngProbe probe(png.string());
    ASSERT_TRUE(probe.Ok());
    const int bands = m.Darstellung.DrawAnzColor;
    const Wertebereich b = e.bericht.farbbereich;
    EXPECT_DOUBLE_EQ(b.vMax, m.Ergebnis.Get(m.maxNode + 1, 0, kelf::results::kMxx));
    const int band = vistra::BandOf(mxx, b.vMin, b.vMax, bands);
    EXPECT_EQ(band, bands - 1);  // the largest span moment sits at the centre
    // A little off the node, inside the band around the centre.
    EXPECT_EQ(vistra_test::AtWorld(probe, bild, o, 3.1, 2.9),
              vistra_test::FromWin(vistra::BandColour(band, bands, false)));
    // The legend's labels run over the same range, under its unit.
    std::vector<std::string> texte;
    for (const auto& t : legende.Objects())
        if (t.kind == vistra::ObjectKind::Text) texte.push_back(t.text.text);
    ASSERT_EQ(texte.size(), static_cast<std::size_t>(bands) + 2);  // 10 bands: every boundary fits
    EXPECT_EQ(texte.front(), "[kNm/m]");
    EXPECT_EQ(texte[1], Zahl(b.vMin, m.Nachkommastellen));
    EXPECT_EQ(texte.back(), Zahl(b.vMax, m.Nachkommastellen));

    // The command line writes the same picture and its legend; bad components and cases are refused.
    const std::string basis = "draw '" + pos.string() + "' --view result ";
    EXPECT_EQ(Kelf(bin, basis + "--component mxx --case 1 --out '" + (ordner / "k.png").string() +
                            "' --legend '" + (ordner / "kl.svg").string() + "'"),
              0);
    EXPECT_GT(fs::file_size(ordner / "k.png"), 1000u);
    EXPECT_TRUE(fs::exists(ordner / "kl.svg"));
    EXPECT_EQ(Kelf(bin, basis + "--component asuu --type raster --out '" + (ordner / "r.svg").string() + "'"),
              0);
    EXPECT_EQ(Kelf(bin, basis + "--component azr --case 1 --out '" + (ordner / "a.pdf").string() + "'"), 0);
    // Without load kinds there are no combinations, so no extremum of the support reactions.
    EXPECT_EQ(
        Kelf(bin, basis + "--component azr --extremum cases --out '" + (ordner / "f.png").string() + "'"), 1);
    EXPECT_EQ(Kelf(bin, basis + "--component mxx --case 2 --out '" + (ordner / "f.png").string() + "'"), 1);
    EXPECT_EQ(Kelf(bin, basis + "--component 30 --out '" + (ordner / "f.png").string() + "'"), 1);
    EXPECT_EQ(
        Kelf(bin, basis + "--component mxx --combination 1 --out '" + (ordner / "f.png").string() + "'"), 1);
    EXPECT_EQ(Kelf(bin, basis + "--component mzz --out '" + (ordner / "f.png").string() + "'"), 2);
    EXPECT_EQ(Kelf(bin, basis + "--component mxx --type bars --out '" + (ordner / "f.png").string() + "'"),
              2);
    EXPECT_FALSE(fs::exists(ordner / "f.png"));
    EXPECT_EQ(Kelf(bin, "draw '" + pos.string() + "' --view 3d --component vz --out '" +
                            (ordner / "v3.png").string() + "'"),
              0);
    EXPECT_GT(fs::file_size(ordner / "v3.png"), 1000u);

    // What the user reads off the pictures (their text through pdftotext): the title with quantity,
    // unit and case and the extremes; the legend's unit; a support moment of a line free to rotate as
    // a zero with its note, never "-0.00"; the 3D raster's cell values; the 3D check views' titles and
    // their two-colour legend.
    const auto text = [&](const std::string& args, const std::string& name) {
        const fs::path pdf = ordner / name;
        EXPECT_EQ(Kelf(bin, "draw '" + pos.string() + "' " + args + " --out '" + pdf.string() + "'"), 0)
            << args;
        return PdfText(pdf);
    };
    const std::string t = text(
        "--view result --component mxx --case 1 --legend '" + (ordner / "tl.pdf").string() + "'", "t.pdf");
    EXPECT_NE(t.find("Moment mxx [kNm/m] Lastfall 1"), std::string::npos) << t;
    EXPECT_NE(t.find("Max= " + Zahl(b.vMax, m.Nachkommastellen) + " [kNm/m]"), std::string::npos) << t;
    EXPECT_NE(PdfText(ordner / "tl.pdf").find("[kNm/m]"), std::string::npos);
    const std::string rxr = text("--view result --component rxr --case 1", "rxr.pdf");
    EXPECT_NE(rxr.find("alle Werte 0.00 [kNm/m]: als null dargestellt"), std::string::npos) << rxr;
    EXPECT_EQ(rxr.find("-0.00"), std::string::npos) << rxr;
    const std::string r3 = text("--view 3d --component mxx --case 1 --type raster", "r3.pdf");
    EXPECT_NE(r3.find("Moment mxx [kNm/m] Lastfall 1"), std::string::npos) << r3;
    // 6 × 6 cells of 1 m; the centre moment stands in the four cells around the centre node.
    std::size_t zahlen = 0, mitteZahl = 0;
    for (std::size_t p = r3.find('.'); p != std::string::npos; p = r3.find('.', p + 1)) ++zahlen;
    for (std::size_t p = r3.find(Zahl(mxx, 2)); p != std::string::npos; p = r3.find(Zahl(mxx, 2), p + 1))
        ++mitteZahl;
    EXPECT_GE(zahlen, 36u) << r3;
    EXPECT_GE(mitteZahl, 4u) << r3;
    const std::string l3 = text(
        "--view 3d --component mxx --case 1 --check laying --legend '" + (ordner / "ll.pdf").string() + "'",
        "l3.pdf");
    EXPECT_NE(l3.find("Rot: Verlegebereich notwendig / Blau: Verlegebereich nicht notwendig"),
              std::string::npos)
        << l3;
    EXPECT_NE(PdfText(ordner / "ll.pdf").find("nicht notwendig"), std::string::npos);
    const std::string z3 = text("--view 3d --component mxx --case 1 --check zero", "z3.pdf");
    EXPECT_NE(z3.find("Übergang ROT/BLAU Hauptmomentennullinie"), std::string::npos) << z3;
    // The mesh, and the diagram of the stored section line along the centre (its crossings from the
    // new mesh); a section line the position does not have is refused.
    EXPECT_EQ(
        Kelf(bin, "draw '" + pos.string() + "' --view mesh --out '" + (ordner / "n.png").string() + "'"), 0);
    EXPECT_GT(fs::file_size(ordner / "n.png"), 1000u);
    EXPECT_EQ(Kelf(bin, basis + "--component mxx --section 1 --out '" + (ordner / "s1.png").string() + "'"),
              0);
    EXPECT_GT(fs::file_size(ordner / "s1.png"), 1000u);
    EXPECT_EQ(Kelf(bin, basis + "--component mxx --section 2 --out '" + (ordner / "f.png").string() + "'"),
              1);
    EXPECT_FALSE(fs::exists(ordner / "f.png"));

    // A section through the centre: every sample is its edge's node values interpolated at the
    // crossing, and the centre sample is the centre moment.
    CKelfSchnittlinie linie;
    linie.StartX = 0.0, linie.StartY = 3.0, linie.EndeX = 6.0, linie.EndeY = 3.0;
    const auto verlauf = BerechneSchnittVerlauf(m, {1, 0}, linie);
    ASSERT_TRUE(verlauf);
    const SchnittVerlauf& schnitt = *verlauf;
    ASSERT_GE(schnitt.Laengendaten.size(), 3u);
    bool mitteGesehen = false;
    for (std::size_t i = 0; i < schnitt.Laengendaten.size(); ++i) {
        const CKelfFEKnoten& n1 = m.FEKnoten[static_cast<std::size_t>(schnitt.Knoten1daten[i])];
        const CKelfFEKnoten& n2 = m.FEKnoten[static_cast<std::size_t>(schnitt.Knoten2daten[i])];
        const double px = schnitt.Laengendaten[i], py = 3.0;
        const double u = std::hypot(px - n1.x, py - n1.y) / std::hypot(n2.x - n1.x, n2.y - n1.y);
        const double v1 = m.Ergebnis.Get(schnitt.Knoten1daten[i], 0, kelf::results::kMxx);
        const double v2 = m.Ergebnis.Get(schnitt.Knoten2daten[i], 0, kelf::results::kMxx);
        EXPECT_NEAR(schnitt.Ergebnisdaten[i], v1 + (v2 - v1) * u, 1e-9) << i;
        if (std::fabs(px - 3.0) < 1e-9) {
            mitteGesehen = true;
            EXPECT_NEAR(schnitt.Ergebnisdaten[i], mxx, 1e-9);
        }
    }
    EXPECT_TRUE(mitteGesehen);
    EXPECT_NEAR(schnitt.Laengendaten.back(), 6.0, 1e-9);

    // The 3D view of the moment surface with the section band: a picture, the same for the same input.
    const auto bild3d = [&](const fs::path& datei) {
        vistra::Scene3D g;
        g.SetClientArea(0, 0, 400, 300);
        EXPECT_TRUE(DrawErgebnis3D(m, {1, 0}, g).gezeichnet);
        EXPECT_TRUE(DrawSchnittlinienDiagramm3D(m, {1, 0}, linie, schnitt, g, 0.05).gezeichnet);
        g.CommitFrame();
        EXPECT_TRUE(g.SaveAsFile(datei.string()));
    };
    bild3d(ordner / "d1.png");
    bild3d(ordner / "d2.png");
    ASSERT_GT(fs::file_size(ordner / "d1.png"), 1000u);
    std::ifstream a(ordner / "d1.png", std::ios::binary), b2(ordner / "d2.png", std::ios::binary);
    const std::string inhalt1((std::istreambuf_iterator<char>(a)), {}),
        inhalt2((std::istreambuf_iterator<char>(b2)), {});
    EXPECT_EQ(inhalt1, inhalt2);
    fs::remove_all(ordner);
}

// The value the colour field shows at (x, y): linear over the drawn triangles; NaN off the mesh.
double FeldwertBei(const CKelfData& m, const std::vector<double>& werte, double x, double y) {
    const std::vector<double> t = FeldDreiecke(m, werte);
    for (std::size_t i = 0; i + 9 <= t.size(); i += 9) {
        const double x1 = t[i], y1 = t[i + 1], x2 = t[i + 3], y2 = t[i + 4], x3 = t[i + 6], y3 = t[i + 7];
        const double det = (y2 - y3) * (x1 - x3) + (x3 - x2) * (y1 - y3);
        const double a = ((y2 - y3) * (x - x3) + (x3 - x2) * (y - y3)) / det;
        const double b = ((y3 - y1) * (x - x3) + (x1 - x3) * (y - y3)) / det;
        const double c = 1.0 - a - b;
        if (a >= 0 && b >= 0 && c >= 0) return a * t[i + 2] + b * t[i + 5] + c * t[i + 8];
    }
    return std::nan("");
}

// The bundled two-field example (two 5 × 5 m fields side by side), calculated and drawn: at the
// centre of each field the picture shows the legend's band of the value there.
TEST(ErgebnisEnde, ExampleSlabsMomentFieldAtTheFieldCentres) {
    const char* src = std::getenv("KELF_SOURCE_DIR");
    const char* bin = std::getenv("KELF_BINARY_DIR");
    if (src == nullptr || bin == nullptr) GTEST_SKIP() << "KELF_SOURCE_DIR / KELF_BINARY_DIR not set";
    const fs::path ordner =
        fs::temp_directory_path() / ("kelf_ergebnis_beispiel_" + std::to_string(::getpid()));
    fs::create_directories(ordner);
    const fs::path pos = ordner / "platte.qxx";
    fs::copy_file(fs::path(src) / "examples" / "platte.qxx", pos);
    const auto lauf = kelftest::KelfCalc(bin, pos, ordner);
    ASSERT_TRUE(WIFEXITED(lauf.rc) && WEXITSTATUS(lauf.rc) == 0) << lauf.ausgabe;
    CKelfData m;
    const QXDOM_HANDLE doc = QXDOM_OpenDoc(pos.string());
    ASSERT_NE(doc, 0u);
    ASSERT_NE(m.ReadData(doc), 0);
    QXDOM_CloseDoc(doc);
    ASSERT_TRUE(m.HatErgebnisse());

    ErgebnisBildAuftrag auftrag;
    auftrag.ansicht.ErgebnisTyp = 1;
    auftrag.ansicht.ErgebnisFall = 0;
    m.Darstellung.SchriftLinie = 0;
    vistra::Scene2D bild, legende;
    const ErgebnisBildErgebnis e = DrawErgebnisBild2D(m, auftrag, bild, legende);
    ASSERT_TRUE(e.status) << e.status.message;
    const vistra::PictureOptions o{auftrag.breite, auftrag.hoehe, 96.0, 1.0};
    const fs::path png = ordner / "mxx.png";
    ASSERT_TRUE(bild.SavePicture(png.string(), o));
    vistra_test::PngProbe probe(png.string());
    ASSERT_TRUE(probe.Ok());
    const int bands = m.Darstellung.DrawAnzColor;
    const Wertebereich b = e.bericht.farbbereich;
    for (const double x : {2.5, 7.5}) {
        const double v = FeldwertBei(m, e.bericht.knotenwerte, x, 2.5);
        ASSERT_TRUE(std::isfinite(v));
        EXPECT_GT(v, 0.0);  // sagging in the middle of a field
        const int band = vistra::BandOf(v, b.vMin, b.vMax, bands);
        EXPECT_GE(band, bands / 2);
        EXPECT_EQ(vistra_test::AtWorld(probe, bild, o, x, 2.5),
                  vistra_test::FromWin(vistra::BandColour(band, bands, false)))
            << x << ": " << v;
    }
    fs::remove_all(ordner);
}

}  // namespace
