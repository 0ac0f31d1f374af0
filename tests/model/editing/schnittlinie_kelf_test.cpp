// The whole road of a section line: the example slab calculated by `kelf
// calc`, a section line typed into the results chapter's grid by `kelf input`
// (from outside the slab across it), the document read back, a new
// calculation that keeps the line, and the report's table of its moments. And
// the document's "Linie", made of the line, the mesh's crossings and the
// result's values: the same byte for byte when saved again, the line alone
// after a calculation, and never another line's crossings or values.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "evaluation/ausgabe_kapitel.h"
#include "model/kelf_data.h"
#include "tests/tools/kelf/beispiel_kopie.h"

namespace {

namespace fs = std::filesystem;
using namespace kelf::ausgabe;

class SchnittlinieKelf : public kelftest::BeispielKopie {};

std::string Lies(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_F(SchnittlinieKelf, TypedInTheResultsGridStoredClippedKeptByANewCalculationAndReported) {
    const fs::path pos = Kopie("deckenplatte.qxx");
    auto lauf = kelftest::KelfCalc(bin_, pos, ordner_.path());
    ASSERT_TRUE(WIFEXITED(lauf.rc) && WEXITSTATUS(lauf.rc) == 0) << lauf.ausgabe;

    // The slab is 6 m × 4 m. The input row of the section grid (control
    // 14196) gets (-1, 1.5) to (7, 1.5); ticking "zeigen" makes it a line.
    ASSERT_EQ(Input(pos,
                    "tab 6\ncell 14196 1 2 -1\ncell 14196 1 3 1.5\ncell 14196 1 4 7\n"
                    "cell 14196 1 5 1.5\ncell 14196 1 6 1\nok\n"),
              0)
        << Lies(ordner_.path() / "input.txt");
    CKelfData d;
    ASSERT_TRUE(kelftest::LiesPosition(d, pos));
    ASSERT_EQ(d.Schnittlinien.GetCount(), 1u);
    const CKelfSchnittlinie& s = *d.Schnittlinien.GetHead();
    EXPECT_EQ(s.Nummer, 1);
    EXPECT_NEAR(s.StartX, 0.0, 1e-9);
    EXPECT_NEAR(s.EndeX, 6.0, 1e-9);
    EXPECT_NEAR(s.StartY, 1.5, 1e-12);
    EXPECT_NEAR(s.EndeY, 1.5, 1e-12);
    ASSERT_NE(d.SchnittKreuzungenVon(s), nullptr);
    const CKelfSchnittKreuzungen k = *d.SchnittKreuzungenVon(s);
    ASSERT_GE(k.Knoten1daten.size(), 2u);
    EXPECT_NEAR(k.Laengendaten.back(), 6.0, 1e-9);

    // The report's selection: the moments mxx of section line 1 in the
    // load-case extremum. A new calculation keeps the line with its number
    // and its ends.
    d.AusgabeCodes = {KapSchnittgroessen, KapMomentMxx, KapMomentMxx + TeilLastfall,
                      KapMomentMxx + TeilSchnitte + 1};
    ASSERT_TRUE(kelftest::SchreibePosition(d, pos));
    lauf = kelftest::KelfCalc(bin_, pos, ordner_.path());
    ASSERT_TRUE(WIFEXITED(lauf.rc) && WEXITSTATUS(lauf.rc) == 0) << lauf.ausgabe;
    CKelfData neu;
    ASSERT_TRUE(kelftest::LiesPosition(neu, pos));
    ASSERT_EQ(neu.Schnittlinien.GetCount(), 1u);
    EXPECT_EQ(neu.Schnittlinien.GetHead()->Nummer, 1);
    EXPECT_NEAR(neu.Schnittlinien.GetHead()->StartX, 0.0, 1e-9);
    EXPECT_NEAR(neu.Schnittlinien.GetHead()->EndeX, 6.0, 1e-9);
    ASSERT_EQ(neu.FEKnoten.size(), d.FEKnoten.size());  // the same input meshes alike

    // The report's first row: the crossing on the slab's edge x = 0 and mxx
    // of the new results there, interpolated along the crossed edge by hand:
    // m = m1 + (m2 − m1)·(1.5 − y1)/(y2 − y1), in the load-case extremum slot.
    const CKelfFEKnoten& n1 = neu.FEKnoten[static_cast<std::size_t>(k.Knoten1daten[0])];
    const CKelfFEKnoten& n2 = neu.FEKnoten[static_cast<std::size_t>(k.Knoten2daten[0])];
    ASSERT_NEAR(n1.x, 0.0, 1e-9);
    ASSERT_NEAR(n2.x, 0.0, 1e-9);
    const int slot = neu.Ergebnis.GetLoadCaseCount();
    const double m1 = neu.Ergebnis.Get(k.Knoten1daten[0], slot, 1),
                 m2 = neu.Ergebnis.Get(k.Knoten2daten[0], slot, 1);
    const double m = m1 + (m2 - m1) * (1.5 - n1.y) / (n2.y - n1.y);
    char zeile[160];
    std::snprintf(zeile, sizeof zeile, "0.00\\cell\n1.50\\cell\n%.2f\\cell", m);
    lauf = kelftest::KelfBefehl(bin_, "report", pos, ordner_.path());
    ASSERT_TRUE(WIFEXITED(lauf.rc) && WEXITSTATUS(lauf.rc) == 0) << lauf.ausgabe;
    const std::string bericht = Lies(fs::path(pos).replace_extension(".rtf"));
    const std::size_t tabelle = bericht.find("Schnitt Nr=1 Lastfall Extremum Moment mxx");
    ASSERT_NE(tabelle, std::string::npos);
    const std::size_t bild = bericht.find("\\pict", tabelle);
    EXPECT_LT(bericht.find(zeile, tabelle), bild) << zeile;
}

// The "Schnittlinien" element of a saved position, one "Linie" a line.
std::vector<std::string> Schnittlinien(const std::string& dokument) {
    std::vector<std::string> linien;
    const std::size_t anfang = dokument.find("<Schnittlinien>"), ende = dokument.find("</Schnittlinien>");
    if (anfang == std::string::npos || ende == std::string::npos) return linien;
    std::istringstream zeilen(dokument.substr(anfang, ende - anfang));
    for (std::string z; std::getline(zeilen, z);)
        if (const std::size_t l = z.find("<Linie "); l != std::string::npos) linien.push_back(z.substr(l));
    return linien;
}

TEST_F(SchnittlinieKelf, SavedAgainByteForByteAndNoLineCarriesAnothersValuesIntoTheFile) {
    const fs::path pos = Kopie("deckenplatte.qxx");
    auto lauf = kelftest::KelfCalc(bin_, pos, ordner_.path());
    ASSERT_TRUE(WIFEXITED(lauf.rc) && WEXITSTATUS(lauf.rc) == 0) << lauf.ausgabe;
    // Line 1 across the slab at y = 1.5, line 2 from (1, -1) to (2, 5), clipped to y = 0 … 4.
    ASSERT_EQ(Input(pos,
                    "tab 6\ncell 14196 1 2 -1\ncell 14196 1 3 1.5\ncell 14196 1 4 7\ncell 14196 1 5 1.5\n"
                    "cell 14196 1 6 1\ncell 14196 2 2 1\ncell 14196 2 3 -1\ncell 14196 2 4 2\n"
                    "cell 14196 2 5 5\ncell 14196 2 6 1\nok\n"),
              0)
        << Lies(ordner_.path() / "input.txt");
    const std::string eingegeben = Lies(pos);
    const std::vector<std::string> linien = Schnittlinien(eingegeben);
    ASSERT_EQ(linien.size(), 2u) << eingegeben.substr(0, 200);
    const std::string linie1 = R"(<Linie Nummer="1" UID="0" StartX="0" StartY="1.5" EndeX="6" EndeY="1.5" )";
    const std::string linie2 = R"(<Linie Nummer="2" UID="0" StartX="1.1666666666666667" StartY="0" )"
                               R"(EndeX="1.8333333333333333" EndeY="4" )";
    // Each with its crossings (two node lists, the lengths) and its values.
    EXPECT_EQ(linien[0].rfind(linie1 + "Knoten1daten=", 0), 0u) << linien[0];
    EXPECT_EQ(linien[1].rfind(linie2 + "Knoten1daten=", 0), 0u) << linien[1];
    for (const std::string& l : linien) {
        EXPECT_NE(l.find(R"(" Ergebnisdaten=")"), std::string::npos) << l;
        EXPECT_NE(l.find(R"( qx:kinds="iidddd)"), std::string::npos) << l;
    }

    // Read and written back unchanged: the same bytes.
    const fs::path wieder = ordner_.path() / "wieder.qxx";
    fs::copy_file(pos, wieder);
    ASSERT_EQ(Input(wieder, "ok\n"), 0) << Lies(ordner_.path() / "input.txt");
    EXPECT_TRUE(Lies(wieder) == eingegeben);

    // A calculation keeps the lines as entered; their crossings and values went with the old mesh.
    const fs::path gerechnet = ordner_.path() / "gerechnet.qxx";
    fs::copy_file(pos, gerechnet);
    lauf = kelftest::KelfCalc(bin_, gerechnet, ordner_.path());
    ASSERT_TRUE(WIFEXITED(lauf.rc) && WEXITSTATUS(lauf.rc) == 0) << lauf.ausgabe;
    EXPECT_EQ(Schnittlinien(Lies(gerechnet)), (std::vector<std::string>{linie1 + R"(qx:kinds="iidddd"/>)",
                                                                        linie2 + R"(qx:kinds="iidddd"/>)"}));

    // Line 1 deleted: line 2 goes into the file with its own crossings and values.
    CKelfData d;
    ASSERT_TRUE(kelftest::LiesPosition(d, pos));
    ASSERT_EQ(d.Schnittlinien.GetCount(), 2u);
    const CKelfSchnittlinie& zwei = *d.GetSchnittlinie(2);
    ASSERT_TRUE(d.SchnittKreuzungenVon(zwei) && d.SchnittWerteVon(zwei));
    const CKelfSchnittKreuzungen kreuzungen = *d.SchnittKreuzungenVon(zwei);
    const std::vector<double> werte = *d.SchnittWerteVon(zwei);
    ASSERT_GE(werte.size(), 2u);
    EXPECT_EQ(werte.size(), kreuzungen.Laengendaten.size());
    ASSERT_TRUE(d.DeleteSchnittlinie(1).ok);
    ASSERT_TRUE(kelftest::SchreibePosition(d, pos));
    EXPECT_EQ(Schnittlinien(Lies(pos)), (std::vector<std::string>{linien[1]}));
    CKelfData geloescht;
    ASSERT_TRUE(kelftest::LiesPosition(geloescht, pos));
    ASSERT_EQ(geloescht.Schnittlinien.GetCount(), 1u);
    const CKelfSchnittlinie& kopf = *geloescht.Schnittlinien.GetHead();
    ASSERT_TRUE(geloescht.SchnittKreuzungenVon(kopf) && geloescht.SchnittWerteVon(kopf));
    EXPECT_EQ(*geloescht.SchnittKreuzungenVon(kopf), kreuzungen);
    EXPECT_EQ(*geloescht.SchnittWerteVon(kopf), werte);

    // Renumbered as 1 in the model: what was made for line 2 is not written for it.
    geloescht.Schnittlinien.GetHead()->Nummer = 1;
    ASSERT_TRUE(kelftest::SchreibePosition(geloescht, pos));
    EXPECT_EQ(Schnittlinien(Lies(pos)),
              (std::vector<std::string>{R"(<Linie Nummer="1" UID="0" StartX="1.1666666666666667" StartY="0" )"
                                        R"(EndeX="1.8333333333333333" EndeY="4" qx:kinds="iidddd"/>)"}));
}

}  // namespace
