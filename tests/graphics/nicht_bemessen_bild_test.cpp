// Nodes the design could not design, through the pictures: the node design stores the mark 1000 cm²/m
// in their reinforcement, which is no steel. A picture leaves them out of its colour range, its legend
// and its labels, draws the elements at them grey and crossed, and says "n. b." with their count.
//
// Fixture (tests/report/daten/platte_10cm.qxx): a 6 × 4 m slab of 10 cm, C30/37 after EN 1992-1-1,
// walls on its four edges and a column at (3, 1), under 80 kN/m²: `kelf calc` exits with 4 and names
// the nodes it could not design in bending.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "graphics/ergebnis2d.h"
#include "graphics/ergebnis3d.h"
#include "graphics/ergebnis_ablesung.h"
#include "graphics/ergebnis_bild.h"
#include "graphics/modell3d.h"
#include "graphics/schnitt_diagramm.h"
#include "model/results/ergebnis_feld.h"
#include "model/results/ergebnis_komponenten.h"
#include "platform/qxdom/qxdom.h"
#include "platform/vistra/scene2d.h"
#include "platform/vistra/scene3d.h"
#include "tests/platform/vistra/png_probe.h"
#include "tests/report/rtf_lesen.h"
#include "tests/tools/kelf/kelf_aufruf.h"

namespace {

namespace fs = std::filesystem;
namespace rk = kelf::results;
using namespace kelf::grafik;

std::string PdfText(const fs::path& pdf) {
    const fs::path txt = pdf.string() + ".txt";
    const std::string cmd = "pdftotext '" + pdf.string() + "' '" + txt.string() + "' > /dev/null 2>&1";
    if (std::system(cmd.c_str()) != 0) return {};
    return kelftest::Bytes(txt);
}

int Kelf(const fs::path& bin, const std::string& args) {
    const std::string cmd =
        "'" + (bin / "tools" / "kelf" / "kelf").string() + "' " + args + " > /dev/null 2>&1";
    const int rc = std::system(cmd.c_str());
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

TEST(NichtBemessenBild, NodesNotDesignedAreLeftOutOfRangesAndDrawnApartWithTheirCount) {
    const char* bin = std::getenv("KELF_BINARY_DIR");
    const char* quelle = std::getenv("KELF_SOURCE_DIR");
    ASSERT_NE(bin, nullptr);
    ASSERT_NE(quelle, nullptr);
    const fs::path ordner = fs::temp_directory_path() / ("kelf_nicht_bemessen_" + std::to_string(::getpid()));
    fs::create_directories(ordner);
    const fs::path pos = ordner / "platte.qxx";
    {
        // With a section line along y = 1 m through the column.
        CKelfData d;
        ASSERT_TRUE(
            kelftest::LiesPosition(d, fs::path(quelle) / "tests" / "report" / "daten" / "platte_10cm.qxx"));
        CKelfSchnittlinie s;
        s.Nummer = 1;
        s.StartX = 0.0, s.StartY = 1.0, s.EndeX = 6.0, s.EndeY = 1.0;
        d.Schnittlinien.AddTail(s);
        ASSERT_TRUE(kelftest::SchreibePosition(d, pos));
    }
    const auto komb = kelftest::KelfBefehl(bin, "combinations", pos, ordner);
    ASSERT_EQ(kelftest::ExitCode(komb), 0) << komb.ausgabe;
    const auto calc = kelftest::KelfCalc(bin, pos, ordner);
    ASSERT_EQ(kelftest::ExitCode(calc), 4) << calc.ausgabe;

    CKelfData m;
    const QXDOM_HANDLE doc = QXDOM_OpenDoc(pos.string());
    ASSERT_NE(doc, 0u);
    ASSERT_NE(m.ReadData(doc), 0);
    QXDOM_CloseDoc(doc);
    ASSERT_TRUE(m.HatErgebnisse());

    // The bending kind with the most marked nodes at the extremum over the combinations, read from the
    // stored array: the marked nodes, and the extremes of the others (what the picture must span).
    const int fall = m.Ergebnis.SlotCombinationExtremum();
    const int n = static_cast<int>(m.FEKnoten.size());
    int art = -1, markiert = 0;
    for (int k = rk::kAsBottomU; k <= rk::kAsTopV; ++k) {
        int z = 0;
        for (int i = 0; i < n; ++i) z += m.Ergebnis.Get(i, fall, k) == rk::kNotDesignedMark ? 1 : 0;
        if (z > markiert) art = k, markiert = z;
    }
    ASSERT_GT(markiert, 0) << "the fixture no longer fails in bending";
    double lo = 1e30, hi = -1e30;
    int einer = -1;
    for (int i = 0; i < n; ++i) {
        const double v = m.Ergebnis.Get(i, fall, art);
        if (v == rk::kNotDesignedMark) {
            if (einer < 0) einer = i;
            continue;
        }
        lo = std::min(lo, v), hi = std::max(hi, v);
    }
    ASSERT_LT(hi, rk::kNotDesignedMark);
    const std::string anzahl = "nicht bemessen: " + std::to_string(markiert) + " Knoten";

    ErgebnisAnsicht a;
    a.ErgebnisTyp = art;
    a.ErgebnisFall = fall;
    const std::vector<double> werte = Knotenwerte(m, a, art);
    EXPECT_EQ(AnzahlNichtBemessen(werte), markiert);

    // The colour field: its range that of the designed nodes, the title naming the others.
    m.Darstellung.DrawTyp = 0;
    ErgebnisBildAuftrag auftrag;
    auftrag.ansicht = a;
    vistra::Scene2D bild, legende;
    const ErgebnisBildErgebnis e = DrawErgebnisBild2D(m, auftrag, bild, legende);
    ASSERT_TRUE(e.status) << e.status.message;
    ASSERT_TRUE(e.legende);
    EXPECT_DOUBLE_EQ(e.bericht.farbbereich.vMax, hi);
    EXPECT_DOUBLE_EQ(e.bericht.farbbereich.vMin, lo);
    EXPECT_NE(e.bericht.text.find("Max= " + Zahl(hi, m.Nachkommastellen) +
                                  " [cm²/m] / Min= " + Zahl(lo, m.Nachkommastellen) + " [cm²/m]"),
              std::string::npos)
        << e.bericht.text;
    EXPECT_NE(e.bericht.text.find(anzahl), std::string::npos) << e.bericht.text;
    // The legend: labels up to the largest designed value, then the mark and the count.
    std::string texte;
    for (const auto& o : legende.Objects())
        if (o.kind == vistra::ObjectKind::Text) texte += o.text.text + "|";
    EXPECT_EQ(texte.find("1000"), std::string::npos) << texte;
    EXPECT_NE(texte.find("|" + Zahl(hi, m.Nachkommastellen) + "|"), std::string::npos) << texte;
    EXPECT_NE(texte.find("|n. b.|"), std::string::npos) << texte;
    EXPECT_NE(texte.find(std::to_string(markiert) + " Knoten|"), std::string::npos) << texte;

    // Drawn: an element at a marked node is grey where the field would have coloured it.
    const std::vector<std::size_t> grau = NichtBemesseneElemente(m, werte);
    ASSERT_FALSE(grau.empty());
    const CKelfFEElement& el = m.FEElemente[grau.front()];
    double cx = 0.0, cy = 0.0;
    for (const std::int32_t k : el.Knoten)
        cx += 0.25 * m.FEKnoten[static_cast<std::size_t>(k)].x,
            cy += 0.25 * m.FEKnoten[static_cast<std::size_t>(k)].y;
    const CKelfFEKnoten& k0 = m.FEKnoten[static_cast<std::size_t>(el.Knoten[0])];
    const CKelfFEKnoten& k1 = m.FEKnoten[static_cast<std::size_t>(el.Knoten[1])];
    // Between the centre and the middle of an edge, clear of the crossing diagonals.
    const double px = 0.6 * cx + 0.4 * 0.5 * (k0.x + k1.x), py = 0.6 * cy + 0.4 * 0.5 * (k0.y + k1.y);
    const vistra::PictureOptions o{auftrag.breite, auftrag.hoehe, 96.0, 1.0};
    const fs::path png = ordner / "feld.png";
    ASSERT_TRUE(bild.SavePicture(png.string(), o));
    vistra_test::PngProbe probe(png.string());
    ASSERT_TRUE(probe.Ok());
    EXPECT_TRUE(
        vistra_test::AtWorld(probe, bild, o, px, py).Near(vistra_test::FromWin(kNichtBemessenFarbe), 8));

    // The read-out at a marked node.
    m.Darstellung.SchriftErgebnis = 1;
    m.Darstellung.TypSchriftErgebnis = 6;
    const CKelfFEKnoten& kn = m.FEKnoten[static_cast<std::size_t>(einer)];
    const std::string tipp = ErgebnisTooltip(m, a, kn.x, kn.y);
    EXPECT_EQ(tipp.find("1000"), std::string::npos) << tipp;

    // 3D: the surface's colours and height from the designed nodes.
    vistra::Scene3D drei;
    const Ergebnis3DBericht r3 = DrawErgebnis3D(m, a, drei);
    EXPECT_TRUE(r3.gezeichnet);
    EXPECT_DOUBLE_EQ(r3.farbbereich.vMax, hi);
    EXPECT_NE(r3.text.find(anzahl), std::string::npos) << r3.text;

    // A kind not designed at any node has no extremes to state.
    {
        CKelfData alle;
        const QXDOM_HANDLE d2 = QXDOM_OpenDoc(pos.string());
        ASSERT_NE(d2, 0u);
        ASSERT_NE(alle.ReadData(d2), 0);
        QXDOM_CloseDoc(d2);
        for (int i = 0; i < n; ++i) ASSERT_TRUE(alle.Ergebnis.Set(i, fall, art, rk::kNotDesignedMark));
        vistra::Scene2D b2, l2;
        const ErgebnisBildErgebnis e2 = DrawErgebnisBild2D(alle, auftrag, b2, l2);
        ASSERT_TRUE(e2.status) << e2.status.message;
        EXPECT_EQ(e2.bericht.text, "keine Werte; nicht bemessen: " + std::to_string(n) + " Knoten");
    }

    // What `kelf draw` writes: the picture's title and its legend; the raster's cells.
    static constexpr const char* kName[] = {"asuu", "asuv", "asou", "asov"};
    const std::string basis = "draw '" + pos.string() + "' --view result --component " +
                              kName[art - rk::kAsBottomU] + " --extremum combinations ";
    ASSERT_EQ(Kelf(bin, basis + "--out '" + (ordner / "f.pdf").string() + "' --legend '" +
                            (ordner / "l.pdf").string() + "'"),
              0);
    const std::string titel = PdfText(ordner / "f.pdf"), leg = PdfText(ordner / "l.pdf");
    EXPECT_NE(titel.find(anzahl), std::string::npos) << titel;
    EXPECT_EQ(titel.find("1000"), std::string::npos) << titel;
    EXPECT_NE(leg.find("n. b."), std::string::npos) << leg;
    EXPECT_NE(leg.find(std::to_string(markiert) + " Knoten"), std::string::npos) << leg;
    EXPECT_EQ(leg.find("1000"), std::string::npos) << leg;
    ASSERT_EQ(Kelf(bin, basis + "--type raster --out '" + (ordner / "r.pdf").string() + "'"), 0);
    const std::string raster = PdfText(ordner / "r.pdf");
    EXPECT_NE(raster.find("n. b."), std::string::npos) << raster;
    EXPECT_EQ(raster.find("1000"), std::string::npos) << raster;
    ASSERT_EQ(Kelf(bin, basis + "--type lines --out '" + (ordner / "i.pdf").string() + "'"), 0);
    EXPECT_EQ(PdfText(ordner / "i.pdf").find("1000"), std::string::npos);
    // The section through the column: where it crosses elements at nodes not designed its curve has no
    // value, and the title says so.
    ASSERT_EQ(Kelf(bin, basis + "--section 1 --out '" + (ordner / "s.pdf").string() + "'"), 0);
    const std::string schnitt = PdfText(ordner / "s.pdf");
    EXPECT_NE(schnitt.find("nicht bemessen:"), std::string::npos) << schnitt;
    EXPECT_NE(schnitt.find("als 0 gezeichnet"), std::string::npos) << schnitt;
    EXPECT_EQ(schnitt.find("1000"), std::string::npos) << schnitt;

    // The same section as the 3D band: it stands at 0 there as the 2D curve does, and the line under
    // the titles says so with the same count (the samples at an edge with a node not designed).
    ModellAnsicht2D sicht;
    sicht.ergebnis = a;
    sicht.SchnittlinieAnsicht = 1;
    const auto proben = SchnittProben(m, a, *Schnittlinie(m, 1));
    ASSERT_TRUE(proben.has_value());
    const auto stellen =
        std::count_if(proben->begin(), proben->end(), [](const SchnittProbe& p) { return p.nichtBemessen; });
    ASSERT_GT(stellen, 0);
    const std::string hinweis = "nicht bemessen: " + std::to_string(stellen) +
                                (stellen == 1 ? " Stelle, als 0 gezeichnet" : " Stellen, als 0 gezeichnet");
    vistra::Scene3D band;
    const Modell3DBericht b3 = DrawModell3D(m, Ansicht2D{}, sicht, band);
    EXPECT_TRUE(b3.gezeichnet);
    EXPECT_NE(b3.text.find(hinweis), std::string::npos) << b3.text;
    std::string titel3d;
    for (const auto& [zeile, t] : band.Titles()) titel3d += t + "|";
    EXPECT_NE(titel3d.find(hinweis), std::string::npos) << titel3d;
    // The sample at the column is labelled as the table marks it, not with the 0 the band stands at (the
    // designed samples of this line all carry more than 10 cm²/m).
    std::string marken;
    for (const auto& l : band.Shown().labels) marken += l.text + "|";
    EXPECT_NE(marken.find("n. b.|"), std::string::npos) << marken;
    EXPECT_EQ(marken.find("=0.00"), std::string::npos) << marken;
    // The extremes of the line are those of its designed samples: the smallest of them is labelled, on
    // the band and on the 2D curve of `kelf draw`, though the curve passes the others at 0, lower still.
    double linieMin = 1e30, linieMax = -1e30;
    for (const SchnittProbe& p : *proben)
        if (p.gueltig && !p.nichtBemessen)
            linieMin = std::min(linieMin, p.wert), linieMax = std::max(linieMax, p.wert);
    ASSERT_GT(linieMin, 0.0);
    ASSERT_LT(linieMin, linieMax);
    const std::string minText = Zahl(linieMin, m.Nachkommastellen),
                      maxText = Zahl(linieMax, m.Nachkommastellen);
    EXPECT_NE(marken.find(minText + " [cm²/m]|"), std::string::npos) << minText << ": " << marken;
    EXPECT_NE(marken.find(maxText + " [cm²/m]|"), std::string::npos) << maxText << ": " << marken;
    EXPECT_NE(schnitt.find(minText), std::string::npos) << minText << ": " << schnitt;
    EXPECT_NE(schnitt.find(maxText), std::string::npos) << maxText << ": " << schnitt;
    // The colour field drawn next on the same page keeps no such line.
    sicht.SchnittlinieAnsicht = 0;
    DrawModell3D(m, Ansicht2D{}, sicht, band);
    for (const auto& [zeile, t] : band.Titles())
        EXPECT_EQ(t.find("als 0 gezeichnet"), std::string::npos) << t;
    sicht.SchnittlinieAnsicht = 1;
    // A kind designed everywhere along the line (the deflection) has no such line.
    sicht.ergebnis.ErgebnisTyp = 0;
    vistra::Scene3D verformung;
    DrawModell3D(m, Ansicht2D{}, sicht, verformung);
    for (const auto& [zeile, t] : verformung.Titles())
        EXPECT_EQ(t.find("nicht bemessen"), std::string::npos) << t;

    // The report's section table of the kind: "n. b." at each such sample with the node tables' legend,
    // no number and no dash there; the band under it with its note.
    {
        CKelfData d;
        ASSERT_TRUE(kelftest::LiesPosition(d, pos));
        const std::int32_t kap = 500000 + (art - 16) * 10000;
        d.AusgabeCodes = {500000, kap, kap + 4, kap + 1000, kap + 9001};
        ASSERT_TRUE(kelftest::SchreibePosition(d, pos));
    }
    const auto bericht = kelftest::KelfBefehl(bin, "report", pos, ordner);
    // Written, with the exit code of a slab whose nodes are not all designed.
    ASSERT_EQ(kelftest::ExitCode(bericht), 4) << bericht.ausgabe;
    fs::path rtf = pos;
    rtf.replace_extension(".rtf");
    const std::string text = bericht_test::RtfText(bericht_test::LiesDatei(rtf.string()));
    // The table's cells (" | " apart; no node table is chosen).
    std::size_t nb = 0;
    for (const std::string& z : bericht_test::Zeilen(text)) {
        if (z.find(" | ") == std::string::npos) continue;
        for (std::size_t a0 = 0, e; (e = z.find(" | ", a0)) != std::string::npos; a0 = e + 3) {
            nb += z.compare(a0, e - a0, "n. b.") == 0 ? 1 : 0;
            EXPECT_NE(z.compare(a0, e - a0, "-"), 0) << z;
        }
    }
    EXPECT_EQ(nb, static_cast<std::size_t>(stellen)) << text;
    EXPECT_NE(text.find("n. b. = nicht bemessen: der Knoten hat keine Bemessung"), std::string::npos);
    EXPECT_NE(text.find(hinweis), std::string::npos);
    EXPECT_EQ(text.find("1000.00"), std::string::npos);

    fs::remove_all(ordner);
}

}  // namespace
