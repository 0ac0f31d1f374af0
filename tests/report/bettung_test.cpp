// The bedding chapter written into an RTF file on the hand-made two-element
// mesh: the parameter rows of the soil entries, the tension-spring message,
// the node and max/min tables of the soil pressure, the kinds of combination
// shown, and the section tables of an extremum.

#include "report/bettung.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "evaluation/ausgabe_kapitel.h"
#include "platform/os/folders.h"
#include "report/extremalwerte.h"
#include "tests/report/ergebnis_fixture.h"

namespace {

using namespace kelf::ausgabe;
using namespace kelf::bericht;
constexpr std::int32_t G = KapBodenspannung;

class Bettung : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ordner_.valid()) << ordner_.error();
        ergebnis_test::Netz(m_);
        m_.Kollektive[1].Typ = 7;
        m_.Bettung.BettungsID = 1;
        CErgebnisFeld& b = m_.BettungsErgebnis.Feld;
        b.Alloc(6, ergebnis_test::kLF, ergebnis_test::kLK, 4);
        // Slots: 0, 1 load cases, 2 their extremum, 3 combination 1, 4 the combination extremum.
        for (int k = 0; k < 6; ++k) {
            b.Set(k, 0, 0, 10.0 + k);
            b.Set(k, 1, 0, 20.0 + k);
            b.Set(k, 2, 0, 20.0 + k);
            b.Set(k, 2, 1, 10.0 + k);
            b.Set(k, 3, 0, 30.0 + k);
            b.Set(k, 4, 0, 30.0 + k);
            b.Set(k, 4, 1, 5.0 + k);
            b.Set(k, 4, 2, k + 1.0);  // stand-ins for the governing combinations, one per node
            b.Set(k, 4, 3, k + 1.0);
        }
    }

    void Schreibe(std::vector<std::int32_t> codes) {
        codes.insert(codes.begin(), KapBettung);
        const std::string datei = (ordner_.path() / "b.rtf").string();
        const ExtremalTabellen tab = BerechneExtremalwerteBettung(m_);
        RtfSchreiber rtf;
        ASSERT_TRUE(rtf.Beginne(datei, 1, rtfx::HeaderBlock({"Name=Test"})));
        BettungsKapitel k;
        k.rtf = &rtf;
        k.model = &m_;
        k.codes = &codes;
        k.extremal = &tab;
        k.bild = [&](int g, int n, int l, bool dreiD) {
            bilder_.push_back(std::to_string(g) + (dreiD ? " 3D " : " 2D ") + std::to_string(n) + "/" +
                              std::to_string(l));
        };
        k.hinweis = [&](const std::string& h) { hinweise_.push_back(h); };
        k.schnittwerte = [&](int fall, int schnitt, int art) {
            ErgebnisKapitel(m_, rtf, tab, {}).WriteSchnittwerte(fall, schnitt, art, codes, 0);
        };
        SchreibeBettung(k);
        ASSERT_TRUE(rtf.Beende()) << rtf.Fehler();
        text_ = bericht_test::RtfText(bericht_test::LiesDatei(datei));
    }

    std::vector<std::string> Tabelle(const std::string& titel) const {
        return ergebnis_test::Tabelle(text_, titel);
    }

    CKelfData m_;
    std::string text_;
    std::vector<std::string> bilder_;
    std::vector<std::string> hinweise_;
    os::PrivateTempFolder ordner_{"kelf-bettung-test"};
};

CBettungsWerte Boden(const std::string& name, int bsteife, double ks,
                     std::vector<std::pair<double, double>> schichten) {
    CBettungsWerte w;
    w.BodenName = name;
    w.Bsteife = bsteife;
    w.Bettungsziffer = CFormulaValue(ks);
    w.ErsatzBreite = 2.0;
    w.ErsatzLaenge = 3.0;
    w.ErsatzFlaeche = 6.0;
    w.RegionsListe = "1";
    for (std::size_t q = 0; q < schichten.size(); ++q) {
        w.Steifeziffer[q] = schichten[q].first;
        w.Tiefe[q] = schichten[q].second;
    }
    return w;
}

TEST_F(Bettung, ParameterRowsByHowTheModulusWasFound) {
    m_.Bettung.Werte = {
        Boden("Kies {grob}", 0, 50000.0, {}),
        Boden("Sand", 1, 12000.0, {{80000.0, 4.5}}),
        // The second layer's modulus of 1.0 is no layer to print.
        Boden("Schluff", 1, 9000.0, {{30000.0, 2.0}, {1.0, 4.0}, {60000.0, 7.0}}),
        Boden("Leer", 1, 5000.0, {}),
    };
    m_.BettungsErgebnis.ZugMsg = "Zugfedern {3} ausgeschaltet";
    Schreibe({});
    // Each head cell breaks into two lines; the rows follow the unit row.
    const auto t = Tabelle("[-] | [kN/m²] | [m] | [m] | [m²] | [m] | [kN/m³] | [-] | ");
    ASSERT_EQ(t.size(), 5u) << text_;
    EXPECT_EQ(t[0], "Kies {grob} |   |   |   |   |   | 50000.00 | 1 | ");
    EXPECT_EQ(t[1], "Sand | 80000.00 | 2.00 | 3.00 | 6.00 | 4.50 | 12000.00 | 1 | ");
    EXPECT_EQ(t[2], "Boden | 30000.00 | 2.00 | 3.00 | 6.00 | 2.00 |   |   | ");
    EXPECT_EQ(t[3], "Boden | 60000.00 | 2.00 | 3.00 | 6.00 | 7.00 |   |   | ");
    EXPECT_EQ(t[4], "Schluff | variiert | 2.00 | 3.00 | 6.00 | 7.00 | 9000.00 | 1 | ");
    // The entry without layers is named instead of printed as zeros.
    ASSERT_EQ(hinweise_.size(), 1u);
    EXPECT_NE(hinweise_[0].find("Leer"), std::string::npos);
    // The message of the calculation without tension springs only belongs to that calculation.
    EXPECT_EQ(text_.find("Zugfedern"), std::string::npos);
    m_.Bettung.BettungsID = 2;
    Schreibe({});
    EXPECT_NE(text_.find("\nZugfedern {3} ausgeschaltet\n"), std::string::npos) << text_;
}

TEST_F(Bettung, WithoutSoilEntriesTheParameterHeadStays) {
    Schreibe({});
    bericht_test::ErwarteInFolge(
        text_, {"Bettung", "Bettungsparameter", "Boden | Steife-", "nummer | ", "[-] | [kN/m²]"});
    EXPECT_TRUE(Tabelle("[-] | [kN/m²] | [m] | [m] | [m²] | [m] | [kN/m³] | [-] | ").empty()) << text_;
}

TEST_F(Bettung, NodeTablesHoldTwoNodesPerRow) {
    // Items 1 and 2 for load case 2: both tables, the node values first; the combination extremum
    // names the governing combinations as whole numbers.
    Schreibe({G, G + 1, G + 2, G + 8 + 2, G + 1000});
    bericht_test::ErwarteInFolge(text_, {"Lastfall 2 alle Knotenwerte", "Lastfall 2 max/min pro Platte"});
    const auto lf = Tabelle("Lastfall 2 alle Knotenwerte");
    ASSERT_EQ(lf.size(), 5u) << text_;
    EXPECT_EQ(lf[0], "Koordinaten | Platte | Sigma | Koordinaten | Platte | Sigma | ");
    EXPECT_EQ(lf[1], "X [m] | Y [m] | Nr. | [kN/m²] | X [m] | Y [m] | Nr. | [kN/m²] | ");
    EXPECT_EQ(lf[2], "0.00 | 0.00 | 1 | 20.00 | 1.00 | 0.00 | 1 | 21.00 | ");
    EXPECT_EQ(lf[4], "1.00 | 1.00 | 1 | 24.00 | 2.00 | 1.00 | 1 | 25.00 | ");
    const auto lk = Tabelle("Lastkollektive Extremum alle Knotenwerte");
    ASSERT_EQ(lk.size(), 5u) << text_;
    EXPECT_EQ(lk[2], "0.00 | 0.00 | 1 | 1 | 30.00 | 1 | 5.00 | 1.00 | 0.00 | 1 | 2 | 31.00 | 2 | 6.00 | ");
    EXPECT_TRUE(bilder_.empty());
}

TEST_F(Bettung, MaxMinTablesPutTheMaximumAndTheMinimumSideBySide) {
    Schreibe({G, G + 2, G + 8, G + 1000});
    // Field nodes are 1 and 4 (the interior edge); L5 has no element edge.
    const auto lf = Tabelle("Lastfälle Extremum max/min pro Platte");
    ASSERT_EQ(lf.size(), 2u + 6u) << text_;
    EXPECT_EQ(lf[2], "1 | im Feld | max | 24.00 | 14.00 | 1 | im Feld | min | 21.00 | 11.00 | ");
    EXPECT_EQ(lf[7], "1 | auf L5 | max | - | - | 1 | auf L5 | min | - | - | ");
    const auto lk = Tabelle("Lastkollektive Extremum max/min pro Platte");
    ASSERT_EQ(lk.size(), 2u + 6u) << text_;
    // The combination beside each value is the one at the node of that value.
    EXPECT_EQ(lk[2],
              "1 | im Feld | max | 5 | 34.00 | 5 | 9.00 | 1 | im Feld | min | 2 | 31.00 | 2 | 6.00 | ");
}

TEST_F(Bettung, OnlyBeddingCombinationsGetTablesAndPictures) {
    const std::vector<std::int32_t> codes = {G, G + 1, G + 3, G + 4, G + 8 + 1, G + 1001};
    Schreibe(codes);
    EXPECT_FALSE(Tabelle("Lastkollektiv 1 alle Knotenwerte").empty()) << text_;
    EXPECT_EQ(bilder_, (std::vector<std::string>{"71 2D 1/1", "71 3D 1/1", "71 2D 1/0", "71 3D 1/0"}));

    // A combination of another kind, left in the selection by an older template.
    m_.Kollektive[1].Typ = 5;
    bilder_.clear();
    Schreibe(codes);
    EXPECT_TRUE(Tabelle("Lastkollektiv 1 alle Knotenwerte").empty());
    EXPECT_EQ(bilder_, (std::vector<std::string>{"71 2D 1/1", "71 3D 1/1"}));
}

TEST_F(Bettung, ASectionWithTheLoadCaseExtremumGivesAMaximumAndAMinimumTable) {
    m_.Schnittlinien.AddTail(ergebnis_test::SchnittQuer(3));
    Schreibe({G, G + 8, G + 9000 + 1});
    bericht_test::ErwarteInFolge(
        text_, {"Schnitt Nr=3 Lastfall Extremum Bodenspannung", "X | Y | Bodenspannung |",
                // node 0 and 3: (20 + 23) / 2, then (10 + 13) / 2
                "0.00 | 0.50 | 21.50 | 1.00 | 0.50 | 22.50 | ", "X | Y | Bodenspannung min |",
                "0.00 | 0.50 | 11.50 | 1.00 | 0.50 | 12.50 | "});
}

}  // namespace

namespace {

// Tables and a picture ticked without a case: the chapter says why it shows none of them.
TEST_F(Bettung, TablesTickedWithoutACaseAreNamed) {
    Schreibe({G, G + 2, G + 3});
    EXPECT_EQ(text_.find("max/min pro Platte"), std::string::npos);
    ASSERT_FALSE(hinweise_.empty());
    EXPECT_NE(
        hinweise_.back().find("Bodenspannung: Tabellen und Bilder nicht enthalten, da weder ein Lastfall"),
        std::string::npos)
        << hinweise_.back();
}

}  // namespace
