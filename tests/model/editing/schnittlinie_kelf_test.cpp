// The whole road of a section line: the example slab calculated by `kelf
// calc`, a section line typed into the results chapter's grid by `kelf input`
// (from outside the slab across it), the document read back, a new
// calculation that keeps the line, and the report's table of its moments.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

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
    ASSERT_GE(s.Knoten1daten.size(), 2u);
    EXPECT_NEAR(s.Laengendaten.back(), 6.0, 1e-9);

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
    const CKelfFEKnoten& n1 = neu.FEKnoten[static_cast<std::size_t>(s.Knoten1daten[0])];
    const CKelfFEKnoten& n2 = neu.FEKnoten[static_cast<std::size_t>(s.Knoten2daten[0])];
    ASSERT_NEAR(n1.x, 0.0, 1e-9);
    ASSERT_NEAR(n2.x, 0.0, 1e-9);
    const int slot = neu.Ergebnis.GetLoadCaseCount();
    const double m1 = neu.Ergebnis.Get(s.Knoten1daten[0], slot, 1),
                 m2 = neu.Ergebnis.Get(s.Knoten2daten[0], slot, 1);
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

}  // namespace
