// The internal-force chapter and the section tables on the two-element mesh of
// ergebnis_fixture.h: which tables a selection gives, their rows, and the
// values along a section line.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "evaluation/ausgabe_kapitel.h"
#include "graphics/schnitt_diagramm.h"
#include "platform/os/folders.h"
#include "tests/report/ergebnis_fixture.h"

namespace {

using namespace kelf::ausgabe;

class Schnittgroessen : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ordner_.valid());
        ergebnis_test::Netz(m_);
        ergebnis_test::Werte(m_, 0, 0, {0.01, 0.02, 0.03, 0.04, 0.05, 0.06});
        ergebnis_test::Werte(m_, 0, 1, {1, 5, 2, 3, 5, -4});
    }
    std::string Schreibe(std::vector<std::int32_t> codes, std::int32_t kapitel = KapSchnittgroessen) {
        text_ = ergebnis_test::Kapitel(m_, kapitel, std::move(codes), (ordner_.path() / "k.rtf").string(),
                                       &hinweise_);
        return text_;
    }
    std::size_t Anzahl(const std::string& s) const {
        std::size_t n = 0;
        for (auto p = text_.find(s); p != std::string::npos; p = text_.find(s, p + 1)) ++n;
        return n;
    }

    CKelfData m_;
    os::PrivateTempFolder ordner_{"ergebnis-test"};
    std::string text_;
    std::vector<std::string> hinweise_;
};

constexpr std::int32_t G = KapMomentMxx;
constexpr std::int32_t V = KapQuerkraftVx;
constexpr std::int32_t LF1 = TeilLastfall + 1;

TEST_F(Schnittgroessen, TheSelectionDecidesWhichTablesAndWhatKind) {
    struct Fall {
        const char* name;
        std::vector<std::int32_t> codes;
        std::vector<std::string> titel;  // the table titles, in order
    };
    const std::vector<Fall> faelle = {
        {"items 1 and 2: both tables",
         {G, G + 1, G + 2, G + LF1},
         {"Lastfall 1 alle Knotenwerte", "Lastfall 1 max/min pro Platte"}},
        {"item 2 alone", {G, G + 2, G + LF1}, {"Lastfall 1 max/min pro Platte"}},
        // Without output points the table is left out (a line says why, see below).
        {"item 7 without output points", {G, G + 7, G + LF1}, {}},
        {"item 7 in the first of two groups holds for the chapter",
         {G, G + 7, G + LF1, V, V + 2, V + LF1 + 1},
         {"Lastfall 2 max/min pro Platte"}},
        {"items 1 and 7: every node value includes the output points",
         {G, G + 1, G + 7, G + LF1},
         {"Lastfall 1 alle Knotenwerte"}},
        {"one load case in two groups: one table of each kind",
         {G, G + 1, G + LF1, V, V + 2, V + LF1},
         {"Lastfall 1 alle Knotenwerte", "Lastfall 1 max/min pro Platte"}},
        {"extremum, load case 2, combination 1 and their extremum",
         {G, G + 2, G + TeilLastfall, G + TeilLastfall + 2, G + TeilLastkollektiv, G + TeilLastkollektiv + 1},
         {"Lastfälle Extremum max/min pro Platte", "Lastfall 2 max/min pro Platte",
          "Lastkollektive Extremum max/min pro Platte", "Lastkollektiv 1 max/min pro Platte"}},
        {"codes beyond the counts are ignored",
         {G, G + 1, G + TeilLastfall + 3, G + TeilLastkollektiv + 2, G + TeilSchnitte + 1},
         {}},
        {"no item: no table", {G, G + LF1}, {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Schreibe(f.codes);
        std::vector<std::string> titel;
        for (const std::string& z : bericht_test::Zeilen(text_))
            if (z.rfind("Lastf", 0) == 0 || z.rfind("Lastkoll", 0) == 0) titel.push_back(z);
        EXPECT_EQ(titel, f.titel);
        // The load cases and the combinations each under a heading of their own, only where
        // something of theirs is selected.
        const bool lk = std::any_of(f.titel.begin(), f.titel.end(),
                                    [](const std::string& t) { return t.rfind("Lastkoll", 0) == 0; });
        EXPECT_EQ(Anzahl("Schnittgrößen der Lastkollektive (Bemessung)\n"), lk ? 1u : 0u);
        EXPECT_LE(Anzahl("Schnittgrößen der Lastfälle (charakteristisch)\n"), 1u);
    }
}

TEST_F(Schnittgroessen, LoadCasesAboveNinetyOneAreNotTakenForTheGroupsOwnItems) {
    CKelfData m;
    ergebnis_test::Netz(m, 6, 100);
    ergebnis_test::Werte(m, 99, 1, {1, 2, 3, 4, 5, 6});
    // Load case 100 has the offset 108; read by its last two digits it would be the extremum.
    const std::string text = ergebnis_test::Kapitel(m, KapSchnittgroessen, {G, G + 1, G + TeilLastfall + 100},
                                                    (ordner_.path() / "k.rtf").string());
    const auto t = ergebnis_test::Tabelle(text, "Lastfall 100 alle Knotenwerte");
    ASSERT_EQ(t.size(), 8u) << text;
    EXPECT_EQ(t[7], "5 | 2.00 | 1.00 | 1 | 0.00 | 6.00 | 0.00 | 0.00 | 0.00 | 0.00 | ");
    EXPECT_EQ(text.find("Extremum"), std::string::npos);
}

TEST_F(Schnittgroessen, NodeValuesInCentimetresAndMetresPerPlateWithOutputPoints) {
    Schreibe({G, G + 1, G + LF1});
    auto t = ergebnis_test::Tabelle(text_, "Lastfall 1 alle Knotenwerte");
    ASSERT_EQ(t.size(), 8u);
    EXPECT_EQ(t[1], "Nr. | X [m] | Y [m] | Nr. | [cm] | [kNm/m] | [kNm/m] | [kNm/m] | [kN/m] | [kN/m] | ");
    EXPECT_EQ(t[3], "1 | 1.00 | 0.00 | 1 | 2.00 | 5.00 | 0.00 | 0.00 | 0.00 | 0.00 | ");

    m_.ListeAusKnoten = "1,4";
    Schreibe({G, G + 7, G + LF1});
    t = ergebnis_test::Tabelle(text_, "Lastfall 1 Werte der Ausgabepunkte");
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[2].substr(0, 16), "1 | 1.00 | 0.00 ");
    EXPECT_EQ(t[3].substr(0, 16), "4 | 1.00 | 1.00 ");
    // The output-point rule holds for the chapter when any group, not only the last, has item 7.
    Schreibe({G, G + 7, G + LF1, V, V + 2, V + LF1});
    EXPECT_EQ(ergebnis_test::Tabelle(text_, "Lastfall 1 Werte der Ausgabepunkte").size(), 4u);
    // An empty output-point list leaves the table out, with one line saying why, not a head alone.
    m_.ListeAusKnoten.clear();
    hinweise_.clear();
    Schreibe({G, G + 7, G + LF1});
    EXPECT_EQ(text_.find("Werte der Ausgabepunkte"), std::string::npos) << text_;
    EXPECT_EQ(text_.find("X [m]"), std::string::npos) << text_;
    ASSERT_EQ(hinweise_.size(), 1u);
    EXPECT_NE(
        hinweise_[0].find("Lastfall 1 Werte der Ausgabepunkte: nicht enthalten, da keine Ausgabepunkte"),
        std::string::npos)
        << hinweise_[0];
}

TEST_F(Schnittgroessen, AResultArrayShorterThanTheMeshPrintsDashes) {
    CKelfData m;
    ergebnis_test::Netz(m, 4);
    m.Ergebnis.Set(m.Ergebnis.RowMaximum(), 0, 1, 99.0);
    const std::string text = ergebnis_test::Kapitel(m, KapSchnittgroessen, {G, G + 1, G + LF1},
                                                    (ordner_.path() / "k.rtf").string());
    const auto t = ergebnis_test::Tabelle(text, "Lastfall 1 alle Knotenwerte");
    ASSERT_EQ(t.size(), 8u);
    EXPECT_EQ(t[7], "5 | 2.00 | 1.00 | 1 | - | - | - | - | - | - | ");
    EXPECT_EQ(text.find("99.00"), std::string::npos);
}

TEST_F(Schnittgroessen, MaxMinRowsPerPlateSlotFieldFirstThenTheLinesInOrder) {
    Schreibe({G, G + 2, G + LF1});
    const auto t = ergebnis_test::Tabelle(text_, "Lastfall 1 max/min pro Platte");
    ASSERT_EQ(t.size(), 2u + 12u);
    EXPECT_EQ(t[1], "- | - | min | [cm] | [kNm/m] | [kNm/m] | [kNm/m] | [kN/m] | [kN/m] | ");
    // Deflection of the field: nodes 1 and 4 (0.02 and 0.05 m).
    EXPECT_EQ(t[2], "1 | im Feld | max | 5.00 | 5.00 | 0.00 | 0.00 | 0.00 | 0.00 | ");
    EXPECT_EQ(t[3], "1 | im Feld | min | 2.00 | 5.00 | 0.00 | 0.00 | 0.00 | 0.00 | ");
    EXPECT_EQ(t[6], "1 | auf L2 | max | 6.00 | 2.00 | 0.00 | 0.00 | 0.00 | 0.00 | ");
    EXPECT_EQ(t[7], "1 | auf L2 | min | 3.00 | -4.00 | 0.00 | 0.00 | 0.00 | 0.00 | ");
    // No element edge lies on L5: no node, no value.
    EXPECT_EQ(t[12], "1 | auf L5 | max | - | - | - | - | - | - | ");
    EXPECT_EQ(t[13], "1 | auf L5 | min | - | - | - | - | - | - | ");
}

TEST_F(Schnittgroessen, SectionTablesAtEdgeCrossingsTwoPointsPerRow) {
    // Across the three vertical edges at half height: an odd count ends in a half row.
    m_.Schnittlinien.AddTail(ergebnis_test::SchnittQuer(7));
    Schreibe({KapVerschiebung, KapVerschiebung + TeilSchnitte + 1, G, G + TeilLastfall + 1,
              G + TeilLastfall + 2, G + TeilSchnitte + 1});
    auto t = ergebnis_test::Tabelle(text_, "Schnitt Nr=7 Lastfall Nr=1 Moment mxx");
    ASSERT_EQ(t.size(), 4u) << text_;
    EXPECT_EQ(t[0], "X | Y | Moment mxx | X | Y | Moment mxx | ");
    EXPECT_EQ(t[1], "m | m | kNm/m | m | m | kNm/m | ");
    // (1 + 3) / 2, (5 + 5) / 2, (2 - 4) / 2.
    EXPECT_EQ(t[2], "0.00 | 0.50 | 2.00 | 1.00 | 0.50 | 5.00 | ");
    EXPECT_EQ(t[3], "2.00 | 0.50 | -1.00 |  |  |  | ");
    EXPECT_EQ(ergebnis_test::Tabelle(text_, "Schnitt Nr=7 Lastfall Nr=2 Moment mxx").size(), 4u);
    const std::vector<double>* gedruckt = m_.SchnittWerteVon(*m_.Schnittlinien.GetHead());
    ASSERT_NE(gedruckt, nullptr);
    EXPECT_EQ(*gedruckt, (std::vector<double>{0.0, 0.0, 0.0}));  // load case 2 printed last
    // A section line in a group without any selected case gives nothing.
    EXPECT_EQ(text_.find("Verschiebung"), std::string::npos);
}

TEST_F(Schnittgroessen, SectionPicturesIn2DAnd3D) {
    m_.Schnittlinien.AddTail(ergebnis_test::SchnittQuer(7));
    // The section's diagram after its table, in 2D and as the band in 3D: each a picture file.
    Schreibe({G, G + 3, G + 4, G + LF1, G + TeilSchnitte + 1});
    std::size_t zweiD = 0, dreiD = 0;
    for (const auto& e : std::filesystem::directory_iterator(ordner_.path())) {
        const std::string name = e.path().filename().string();
        if (name.ends_with("_schnitt.png")) ++zweiD;
        if (name.ends_with("_schnitt3d.png") && std::filesystem::file_size(e.path()) > 1000) ++dreiD;
    }
    EXPECT_EQ(zweiD, 1u);
    EXPECT_EQ(dreiD, 1u);
    for (const std::string& h : hinweise_) EXPECT_EQ(h.find("Schnittdiagramm"), std::string::npos) << h;
}

// With a basic reinforcement the reinforcement along a section is what is to be added to it, as
// the node tables, the results chapter and the section diagram give it: each node's requirement
// less its plate's basic reinforcement (never below 0), then interpolated along the edge.
TEST_F(Schnittgroessen, ReinforcementSectionTableIsWhatIsAddedToTheBasicReinforcement) {
    ergebnis_test::Werte(m_, 0, 17, {4, 6, 2, 1, 3, 8});
    m_.Grundbewehrung.resize(2);
    m_.Grundbewehrung[0].Eigene = 1;
    m_.Grundbewehrung[1].Eigene = 1;
    m_.Grundbewehrung[1].AsVorhanden = {3.0, 0.0, 0.0, 0.0};
    m_.Schnittlinien.AddTail(ergebnis_test::SchnittQuer(7));
    const auto t = ergebnis_test::SchnittTabelle(m_, 0, 1, 17, (ordner_.path() / "s.rtf").string());
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[0], "X | Y | as unten u | X | Y | as unten u | ");
    // Nodes less 3 cm²/m: 1, 3, 0 below and 0, 0, 5 above; at half height (1 + 0) / 2, (3 + 0) / 2
    // and (0 + 5) / 2.
    EXPECT_EQ(t[2], "0.00 | 0.50 | 0.50 | 1.00 | 0.50 | 1.50 | ");
    EXPECT_EQ(t[3], "2.00 | 0.50 | 2.50 |  |  |  | ");
    const auto diagramm = kelf::grafik::BerechneSchnittVerlauf(m_, {17, 0}, ergebnis_test::SchnittQuer(7));
    ASSERT_TRUE(diagramm);
    ASSERT_NE(m_.SchnittWerteVon(*m_.Schnittlinien.GetHead()), nullptr);
    EXPECT_EQ(*m_.SchnittWerteVon(*m_.Schnittlinien.GetHead()), diagramm->Ergebnisdaten);
}

}  // namespace
