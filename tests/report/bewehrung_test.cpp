// The reinforcement chapter written into an RTF file from a hand-made model:
// two nodes on plate 1, one load case and the combination entries 0 (the
// extremum), 1 and 2. Case slots: 0 load case 1, 1 the load-case extremum,
// 2 and 3 the combinations 1 and 2, 4 the combination extremum.

#include "report/bewehrung.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "model/kelf_data.h"
#include "platform/os/folders.h"
#include "platform/rtfx/rtfx.h"
#include "report/extremalwerte.h"
#include "report/rtf_schreiber.h"
#include "tests/fem/mesh/test_modell.h"
#include "tests/report/rtf_lesen.h"

namespace {

using kelf::bericht::BewehrungsKapitel;

constexpr int kLF = 1;
constexpr int kLK = 3;
constexpr int kLkExtremum = kLF + kLK;

const std::string kLf1 =
    "Lastfall 1 alle Knotenwerte (Beachte Ausgabe erfolgt für charakteristische Schnittgrößen)";

class Bewehrung : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ordner_.valid()) << ordner_.error();
        testmodell::Punkt(m_, 1, 0, 0);
        testmodell::Punkt(m_, 2, 2, 0);
        testmodell::Punkt(m_, 3, 2, 1);
        for (int i = 0; i < 3; ++i) testmodell::Linie(m_, i + 1, i + 1, (i + 1) % 3 + 1, 1);
        testmodell::Region(m_, 1, {1, 2, 3});
        for (int i = 0; i < 2; ++i) {
            CKelfFEKnoten k;
            k.Nummer = i + 1;
            k.RegionsNummer = 1;
            k.x = i;
            k.y = 0.5;
            m_.FEKnoten.push_back(k);
        }
        m_.maxNode = 2;
        m_.AnzahlLastfaelle = kLF;
        m_.Kollektive.resize(kLK);
        m_.Ergebnis.Alloc(2, kLF, kLK, CKelfData::kErgebnisKomponenten);
    }

    void Setze(int knoten, int slot, std::vector<std::pair<int, double>> werte) {
        for (const auto& [c, w] : werte) m_.Ergebnis.Set(knoten, slot, c, w);
    }

    // Plate 1 with its own basic reinforcement: mode, provided areas bottom u, bottom v, top u, top v.
    void Grund(int modus, std::array<double, 4> as) {
        m_.Grundbewehrung.assign(2, CKelfGrundbewehrung{});
        m_.Grundbewehrung[0].Eigene = 1;
        m_.Grundbewehrung[0].SchubModus = 1;
        m_.Grundbewehrung[1].Eigene = 1;
        m_.Grundbewehrung[1].SchubModus = modus;
        m_.Grundbewehrung[1].AsVorhanden = as;
    }

    // Writes the chapter for the codes (500000 put first) and keeps its text.
    void Schreibe(std::vector<std::int32_t> codes) {
        codes.insert(codes.begin(), 500000);
        std::sort(codes.begin(), codes.end());
        const std::string datei = (ordner_.path() / "b.rtf").string();
        kelf::bericht::RtfSchreiber rtf;
        ASSERT_TRUE(rtf.Beginne(datei, 1, rtfx::HeaderBlock({"Name=Test"})));
        BewehrungsKapitel k;
        k.rtf = &rtf;
        k.model = &m_;
        k.codes = &codes;
        k.staebe = {"6", "8", "10"};
        k.matten = {"Q188A", "Q257A"};
        k.bild2D = [&](int g, int n, int l) { bilder_.push_back("2D " + Fall(g, n, l)); };
        k.bild3D = [&](int g, int n, int l) { bilder_.push_back("3D " + Fall(g, n, l)); };
        k.hinweis = [&](const std::string& h) { hinweise_.push_back(h); };
        if (!tab_.Extremalwerte.empty()) k.extremal = &tab_;
        kelf::bericht::SchreibeBewehrung(k);
        ASSERT_TRUE(rtf.Beende()) << rtf.Fehler();
        zeilen_ = bericht_test::Zeilen(bericht_test::RtfText(bericht_test::LiesDatei(datei)));
        for (std::string& z : zeilen_)
            while (z.size() >= 3 && z.ends_with(" | ")) z.resize(z.size() - 3);
        // The page head is not part of the chapter.
        zeilen_.erase(zeilen_.begin(), std::find_if(zeilen_.begin(), zeilen_.end(), [](const std::string& z) {
                          return z.rfind("Bewehrung der", 0) == 0;
                      }));
    }

    static std::string Fall(int g, int n, int l) {
        return std::to_string(g) + (l == 1 ? " LF " : " LK ") + std::to_string(n);
    }

    // The body rows (head rows dropped) of the table right after line `titel`; `kopf` head rows.
    std::vector<std::string> Rumpf(const std::string& titel, std::size_t kopf = 2, std::size_t ab = 0) const {
        std::vector<std::string> t;
        auto it = std::find(zeilen_.begin() + static_cast<long>(ab), zeilen_.end(), titel);
        if (it == zeilen_.end()) return t;
        for (++it; it != zeilen_.end() && it->empty(); ++it) {
        }
        for (; it != zeilen_.end() && it->find(" | ") != std::string::npos; ++it) t.push_back(*it);
        if (t.size() >= kopf) t.erase(t.begin(), t.begin() + static_cast<long>(kopf));
        return t;
    }

    bool Hat(const std::string& zeile) const {
        return std::find(zeilen_.begin(), zeilen_.end(), zeile) != zeilen_.end();
    }

    // Extremum tables of plate 1: the field and its line L1, on which no element edge lies.
    void Extremal() {
        tab_.nLF = kLF;
        tab_.nLK = kLK;
        tab_.ExtremalPlatten = {1};
        kelf::bericht::ExtremalKomponente leer;
        leer.Lastfaelle.resize(kLF + 1);
        leer.Lastkollektive.resize(kLK);
        tab_.Extremalwerte.assign(1, std::vector<std::vector<kelf::bericht::ExtremalKomponente>>(
                                         2, std::vector<kelf::bericht::ExtremalKomponente>(36, leer)));
    }
    // Field extreme of component c in load case 1.
    void Feld(int c, int maxKnoten, double maxWert, int minKnoten, double minWert) {
        tab_.Extremalwerte[0][0][static_cast<std::size_t>(c)].Lastfaelle[0] = {maxKnoten, minKnoten, maxWert,
                                                                               minWert};
    }

    os::PrivateTempFolder ordner_{"bewehrung-test"};
    kelf::bericht::ExtremalTabellen tab_;
    CKelfData m_;
    std::vector<std::string> zeilen_, bilder_, hinweise_;
};

TEST(BewehrungTexte, BarTextShearIndexAndReduction) {
    EXPECT_EQ(kelf::bericht::StabText("10", 150), "Ø10,s=15.0");
    EXPECT_EQ(kelf::bericht::StabText("12", 125), "Ø12,s=12.5");
    EXPECT_EQ(kelf::bericht::SchubText(0.5, "l"), "0.50,l");
    EXPECT_DOUBLE_EQ(kelf::bericht::NachGrundbewehrungAbzug(5.0, 3.0), 2.0);
    EXPECT_DOUBLE_EQ(kelf::bericht::NachGrundbewehrungAbzug(2.0, 3.0), 0.0);
}

TEST_F(Bewehrung, OnlyTheShearGroupGivesHeadingNotesBasicTableAndBlanks) {
    Grund(1, {3.0, 0.0, 2.5, 0.0});
    m_.Grundbewehrung[1].Eingabeart = {2, 1, 3, 1};
    m_.Grundbewehrung[1].Durchmesser = {2, 0, 0, 0};
    m_.Grundbewehrung[1].Abstand = {150, 100, 100, 100};
    m_.Grundbewehrung[1].Mattentyp = {0, 0, 1, 0};
    // A group without a case selects no table: the chapter is left out, heading and all.
    Schreibe({550000});
    EXPECT_TRUE(zeilen_.empty());
    Schreibe({550000, 550003, 550009});
    const std::vector<std::string> erwartet = {
        "Bewehrung der Lastfälle (charakteristisch)",
        "Index w bei Schubbewehrung = Schubbewehrung durch senkrechte Bügel",
        "Index l bei Schubbewehrung = Schubbewehrung durch angegebene Längsbewehrung",
        " ",
        "Bewehrung ist zur verwendeten Grundbewehrung zuzulegen",
        "Platte | unten u | as | unten v | as | oben u | as | oben v | as",
        "Nr. | gewählt | [cm²/m] | gewählt | [cm²/m] | gewählt | [cm²/m] | gewählt | [cm²/m]",
        "1 | Ø10,s=15.0 | 3.00 | - | 0.00 | Q257A | 2.50 | - | 0.00",
        " "};
    std::vector<std::string> ohneLeer;
    for (const auto& z : zeilen_)
        if (!z.empty()) ohneLeer.push_back(z);
    ohneLeer.resize(std::min(ohneLeer.size(), erwartet.size()));
    EXPECT_EQ(ohneLeer, erwartet);
}

TEST_F(Bewehrung, NoBasicReinforcementNoBasicTable) {
    Schreibe({550000});
    EXPECT_FALSE(Hat("Bewehrung ist zur verwendeten Grundbewehrung zuzulegen"));
}

TEST_F(Bewehrung, NodeTableShowsRequirementLessBasicReinforcementNeverBelowZero) {
    // Provided: bottom u 3.0, top v 1.0 cm²/m.
    Grund(1, {3.0, 0.0, 0.0, 1.0});
    Setze(0, 0, {{1, 10.0}, {2, -4.0}, {3, 1.5}, {17, 5.0}, {18, 2.0}, {19, 0.0}, {20, 0.4}});
    Setze(1, 0, {{17, 2.0}, {20, 1.75}});
    // Load case 1 in 510000 after item 1, and in 550000 after item 2: node-value tables for both, and
    // the maxima and minima that one group asks for.
    Schreibe({510001, 510009, 550002, 550009});
    const auto biege = Rumpf(kLf1);
    ASSERT_EQ(biege.size(), 2u);
    // 5.0 - 3.0 = 2.00; 0.4 - 1.0 < 0 -> 0.00; node 1: 2.0 - 3.0 -> 0.00, 1.75 - 1.0 = 0.75.
    EXPECT_EQ(biege[0], "0 | 0.00 | 0.50 | 1 | 10.00 | -4.00 | 1.50 | 2.00 | 2.00 | 0.00 | 0.00");
    EXPECT_EQ(biege[1], "1 | 1.00 | 0.50 | 1 | 0.00 | 0.00 | 0.00 | 0.00 | 0.00 | 0.00 | 0.75");
    EXPECT_TRUE(
        Hat("Lastfall 1 max/min pro Platte (Beachte Ausgabe erfolgt für charakteristische Schnittgrößen)"));
}

TEST_F(Bewehrung, ShearIndexFollowsValuesAndPlateMode) {
    struct Fall {
        int modus;  // -1: slab without basic reinforcement
        double l, w;
        const char* zelle;
    };
    const Fall faelle[] = {
        {-1, 0.50, 0.30, "0.50,l"},
        {-1, 0.005, 0.30, "0.30,w"},
        {0, 0.50, 0.30, "0.50,l"},
        // Mode 1 takes the basic reinforcement bottom u + top u (0.2 + 0.1) off the longitudinal value.
        {1, 0.50, 0.30, "0.20,l"},
        {1, 0.25, 0.30, "0.30,w"},
        {2, 9.00, 0.30, "0.30,w"},
        {3, 9.00, 0.30, "0.30,w"},
    };
    for (const Fall& f : faelle) {
        m_.Grundbewehrung.clear();
        if (f.modus >= 0) Grund(f.modus, {0.2, 0.0, 0.1, 0.0});
        Setze(0, 0, {{4, 1.0}, {5, 2.0}, {7, 3.0}, {34, 4.0}, {35, 5.0}, {21, f.l}, {23, f.w}});
        Schreibe({550001, 550009});
        const auto t = Rumpf(kLf1);
        ASSERT_EQ(t.size(), 2u);
        EXPECT_EQ(t[0], std::string("0 | 0.00 | 0.50 | 1 | 1.00 | 2.00 | 3.00 | 4.00 | 5.00 | ") + f.zelle +
                            " | 0.00,w")
            << "mode " << f.modus << " l " << f.l;
    }
}

// vx and vy of the load-case extremum at every node, whether or not it needs stirrups.
TEST_F(Bewehrung, LoadCaseExtremumShowsTheShearForcesEverywhere) {
    Setze(0, 1, {{4, 7.0}, {5, 8.0}, {23, 0.005}, {24, 0.0}});
    Setze(1, 1, {{4, 7.0}, {5, 8.0}, {23, 0.5}});
    Schreibe({550001, 550008});
    const auto t = Rumpf(
        "Lastfälle Extremum alle Knotenwerte (Beachte Ausgabe erfolgt für charakteristische Schnittgrößen)");
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].substr(0, 34), "0 | 0.00 | 0.50 | 1 | 7.00 | 8.00 ");
    EXPECT_EQ(t[1].substr(0, 34), "1 | 1.00 | 0.50 | 1 | 7.00 | 8.00 ");
}

TEST_F(Bewehrung, CombinationExtremumHasFourBendingAndTwoShearRowsPerNode) {
    // Node 0: combination 2 governs bottom u, combination 1 the other layers.
    Setze(0, kLkExtremum, {{17, 4.0}, {18, 3.0}, {19, 2.0}, {20, 1.0}, {25, 2}, {26, 1}, {27, 1}, {28, 1}});
    Setze(0, 2, {{1, 11.0}, {2, 12.0}, {3, 13.0}});  // combination 1
    Setze(0, 3, {{1, 21.0}, {2, 22.0}, {3, 23.0}});  // combination 2
    // Shear u by stirrups from combination 2; v neither stirrups nor longitudinal.
    Setze(0, kLkExtremum, {{23, 0.8}, {31, 2}, {32, 1}});
    Setze(0, 3, {{4, 1.5}, {5, 2.5}, {7, 3.5}, {34, 4.5}, {35, 5.5}});
    Setze(0, 2, {{7, 6.0}});
    Schreibe({510001, 511000, 550001, 551000});
    auto biege = Rumpf("Lastkollektive Extremum alle Knotenwerte");
    ASSERT_EQ(biege.size(), 8u);
    EXPECT_EQ(biege[0], "0 | 0.00 | 0.50 | 1 | 2 | 21.00 | 22.00 | 23.00 | unten | u | 4.00");
    // Each of a node's rows carries its number: a page break between them leaves none without it.
    EXPECT_EQ(biege[1], "0 |   |   |   | 1 | 11.00 | 12.00 | 13.00 | unten | v | 3.00");
    EXPECT_EQ(biege[3], "0 |   |   |   | 1 | 11.00 | 12.00 | 13.00 | oben | v | 1.00");
    const auto titel = std::find(zeilen_.begin(), zeilen_.end(), "Lastkollektive Extremum alle Knotenwerte");
    const auto schub =
        Rumpf("Knoten | Koordinaten | Platte | LK | vx | vy | ved | vRdctmin | vRdct | as Schub", 1,
              static_cast<std::size_t>(titel - zeilen_.begin()));
    ASSERT_EQ(schub.size(), 4u);
    EXPECT_EQ(schub[0], "0 | 0.00 | 0.50 | 1 | 2 | 1.50 | 2.50 | 3.50 | 4.50 | 5.50 | 0.80,uw");
    // Without shear reinforcement the row shows the combination of the largest design shear force
    // (combination 1: 6.0 against 3.5) with its forces and resistances.
    EXPECT_EQ(schub[1], "0 |   |   |   | 1 | 0.00 | 0.00 | 6.00 | 0.00 | 0.00 | 0.00,vw");
}

TEST_F(Bewehrung, CombinationOfKindAboveTwoGetsNoTable) {
    m_.Kollektive[1].Typ = 1;
    m_.Kollektive[2].Typ = 3;
    Schreibe({510001, 511001, 511002});
    EXPECT_TRUE(Hat("Lastkollektiv 1 alle Knotenwerte"));
    EXPECT_FALSE(Hat("Lastkollektiv 2 alle Knotenwerte"));
}

TEST_F(Bewehrung, OutputPointsFollowTheRuleOfEveryResultChapter) {
    // Item 7 in any group turns the chapter's node tables into output-point tables ...
    m_.ListeAusKnoten = "2";
    Schreibe({510009, 520007, 520009});
    const auto t = Rumpf(
        "Lastfall 1 Werte der Ausgabepunkte (Beachte Ausgabe erfolgt für charakteristische "
        "Schnittgrößen)");
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].substr(0, 16), "1 | 1.00 | 0.50 ");
    // ... unless a group asks for every node value (item 1): those include the output points.
    Schreibe({510001, 510009, 520007});
    EXPECT_TRUE(
        Hat("Lastfall 1 alle Knotenwerte (Beachte Ausgabe erfolgt für charakteristische Schnittgrößen)"));
    EXPECT_FALSE(Hat("Werte der Ausgabepunkte"));
    // Without output points the tables are left out with one line saying why; no head without rows.
    m_.ListeAusKnoten.clear();
    hinweise_.clear();
    Schreibe({510009, 520007, 520009});
    ASSERT_EQ(hinweise_.size(), 1u);
    EXPECT_EQ(hinweise_[0].rfind("Tabelle nicht enthalten, da keine Ausgabepunkte angegeben sind", 0), 0u)
        << hinweise_[0];
    EXPECT_TRUE(std::none_of(zeilen_.begin(), zeilen_.end(),
                             [](const std::string& z) { return z.find("[cm²/m]") != std::string::npos; }));
}

TEST_F(Bewehrung, EveryMarkedCaseGetsItsPicturesAlsoWhenAnotherHasATable) {
    m_.AnzahlLastfaelle = 2;
    m_.Ergebnis.Alloc(2, 2, kLK, CKelfData::kErgebnisKomponenten);
    // Load case 1: table in 510000; load case 2: only a 2D picture item in 520000.
    Schreibe({510001, 510009, 520003, 520010});
    EXPECT_EQ(bilder_, std::vector<std::string>{"2D 52 LF 2"});
}

TEST_F(Bewehrung, PicturesInCodeOrderWithDesignShearFirst) {
    m_.AusgabeSchubMitVed = 1;
    Schreibe({550003, 550004, 550009, 560003, 560009});
    EXPECT_EQ(bilder_, (std::vector<std::string>{"2D 90 LF 1", "2D 55 LF 1", "3D 90 LF 1", "3D 55 LF 1",
                                                 "2D 56 LF 1"}));
}

TEST_F(Bewehrung, RasterPictureServesBothDirectionsOfItsPair) {
    m_.AusgabeRasterUV = 1;
    m_.Ausgabe2D[510003].DrawTyp = 2;
    Schreibe({510003, 510009, 520003, 520009, 530003, 530009});
    EXPECT_EQ(bilder_, (std::vector<std::string>{"2D 51 LF 1", "2D 53 LF 1"}));
}

TEST_F(Bewehrung, SiaHeadsNameTheConcreteShearStress) {
    m_.Norm = 2;
    Schreibe({550001, 551000});
    EXPECT_TRUE(Hat("Knoten | Koordinaten | Platte | LK | vx | vy | ved | τcd | vRd | as Schub"));
    EXPECT_TRUE(
        Hat("Nr. | X [m] | Y [m] | Nr. | Nr. | [kN/m] | [kN/m] | [kN/m] | [MN/m²] | [kN/m] | [cm²/m]"));
}

TEST_F(Bewehrung, MaxMinRowsPerPlateAndLineWithDashesWhereNoEdgeLies) {
    Extremal();
    Feld(17, 0, 4.0, 1, 0.5);
    Setze(0, 0, {{1, 10.0}, {2, 20.0}, {3, 30.0}});
    Setze(1, 0, {{1, -1.0}});
    Schreibe({510002, 510009});
    const auto t =
        Rumpf("Lastfall 1 max/min pro Platte (Beachte Ausgabe erfolgt für charakteristische Schnittgrößen)");
    ASSERT_EQ(t.size(), 16u);
    EXPECT_EQ(t[0], "1 | im Feld | max | 10.00 | 20.00 | 30.00 | unten | u | 4.00");
    EXPECT_EQ(t[1].substr(0, 9), "  |   | m");
    EXPECT_EQ(t[4], "1 | im Feld | min | -1.00 | 0.00 | 0.00 | unten | u | 0.50");
    EXPECT_EQ(t[8], "1 | auf L1 | max | - | - | - | unten | u | -");
    EXPECT_EQ(t[15], "  |   | min | - | - | - | oben | v | -");
}

TEST_F(Bewehrung, MaxMinTableWithoutExtremesSaysWhy) {
    Schreibe({510002, 510009});
    ASSERT_EQ(hinweise_.size(), 1u);
    EXPECT_EQ(hinweise_[0].rfind(
                  "Tabelle nicht enthalten (keine Extremwerte je Platte berechnet): Lastfall 1 max/min", 0),
              0u)
        << hinweise_[0];
}

TEST_F(Bewehrung, ShearMaxRowTakesLongitudinalIndexOnlyAboveTheStirrups) {
    struct Fall {
        double w;
        const char* zeile;
    };
    // Longitudinal maximum 0.80 at node 0; stirrup maximum w at node 1; ved's maximum at node 1.
    const Fall faelle[] = {{0.50, "1 | im Feld | max | 1.00 | 2.00 | 3.00 | 0.00 | 0.00 | 0.80,ul"},
                           {0.90, "1 | im Feld | max | 5.00 | 6.00 | 7.00 | 0.00 | 0.00 | 0.90,uw"}};
    for (const Fall& f : faelle) {
        tab_ = {};
        Extremal();
        Feld(21, 0, 0.80, 1, 0.0);
        Feld(23, 1, f.w, 0, 0.0);
        Feld(7, 1, 7.0, 0, 3.0);
        Setze(0, 0, {{4, 1.0}, {5, 2.0}, {7, 3.0}});
        Setze(1, 0, {{4, 5.0}, {5, 6.0}, {7, 7.0}, {21, 0.3}});
        Schreibe({550002, 550009});
        const auto t = Rumpf(
            "Lastfall 1 max/min pro Platte (Beachte Ausgabe erfolgt für charakteristische Schnittgrößen)");
        ASSERT_EQ(t.size(), 8u);
        EXPECT_EQ(t[0], f.zeile);
        EXPECT_EQ(t[4], "1 | auf L1 | max | - | - | - | - | - | -");
    }
}

}  // namespace
