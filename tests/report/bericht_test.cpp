// The report of a position written from a document: chapter selection and
// order, the model-data tables, user texts, side files and failures. The
// positions are built in memory, written as position files and reported as
// the module does it.

#include "report/bericht.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include "evaluation/ausgabe_kapitel.h"
#include "model/kelf_data.h"
#include "platform/os/folders.h"
#include "platform/qxdom/qxdom.h"
#include "punching/purn_daten.h"
#include "report/kapitel_auswahl.h"
#include "report/rtf_ausgabe.h"
#include "tests/fem/mesh/test_modell.h"
#include "tests/graphics/platte_fixture.h"
#include "tests/report/ergebnis_fixture.h"
#include "tests/report/rtf_lesen.h"

namespace {

namespace fs = std::filesystem;
using kelf::bericht::BerichtStatus;

// A 4 × 4 m plate on points 1 .. 4 and the free point 5 at (2, 2).
void Quadrat(CKelfData& m) {
    testmodell::Punkt(m, 1, 0, 0);
    testmodell::Punkt(m, 2, 4, 0);
    testmodell::Punkt(m, 3, 4, 4);
    testmodell::Punkt(m, 4, 0, 4);
    testmodell::Punkt(m, 5, 2, 2);
    for (int i = 0; i < 4; ++i) testmodell::Linie(m, i + 1, i + 1, (i + 1) % 4 + 1, 1);
    testmodell::Region(m, 1, {1, 2, 3, 4});
    m.Norm = 1;
    m.AnzahlLastfaelle = 1;
    testmodell::Last(m, 1, CKelfLast::kFlaechenlast, "1", 1);
}

// The square's interior points beside its middle (point 5): an interior column's perimeter lies on the
// slab there, as it does not at the corners.
void InnerePunkte(CKelfData& m) {
    testmodell::Punkt(m, 6, 1, 1);
    testmodell::Punkt(m, 7, 3, 3);
}

// Where the points of the square and of InnerePunkte stand (m).
std::pair<double, double> PunktLage(int punkt) {
    switch (punkt) {
        case 6:
            return {1.0, 1.0};
        case 7:
            return {3.0, 3.0};
        default:
            return {2.0, 2.0};
    }
}

// A punching point at plate point `punkt` (EC2, C30/37, B500B, column 40 × 40 cm, hm = 20 cm) under `last`
// kN.
std::unique_ptr<CPurnDaten> Durchstanzpunkt(int punkt, double last) {
    auto p = std::make_unique<CPurnDaten>();
    std::tie(p->X, p->Y) = PunktLage(punkt);
    p->BemV = 2;
    p->Btg = 4;
    p->Stg = 1;
    p->ipktnr = punkt;
    p->iUebDiff = -1;
    p->D = 25.0;
    p->Dboksi = 5.0;
    p->Dboeta = 5.0;
    p->Dst = 40.0;
    p->Bst = 40.0;
    p->Rd = 1000.0;
    p->Rb = 1000.0;
    p->Asx = 20.0;
    p->Asy = 20.0;
    p->Lf = 1;
    p->Lasten[0].Aufla = last;
    return p;
}

class Bericht : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(ordner_.valid()) << ordner_.error(); }

    fs::path Pfad(const std::string& name) const { return ordner_.path() / name; }

    // Writes the model as "pos.qxx" (with a variable-definition piece when one is given) and
    // reports it; the report's text is kept in text_.
    // `zusatz` adds to the document's root before it is saved.
    kelf::bericht::BerichtErgebnis Melde(CKelfData& m, const std::string& vardef = "",
                                         const std::string& ausgabe = "",
                                         const std::function<void(QXDOM_HANDLE)>& zusatz = {}) {
        const fs::path pos = Pfad("pos.qxx");
        const QXDOM_HANDLE neu = QXDOM_CreateDoc(pos.string());
        m.WriteData(neu);
        EXPECT_TRUE(m.LetzterSchreibStatus.Ok());
        if (!vardef.empty()) {
            const fs::path stueck = Pfad("stueck.rtf");
            std::ofstream(stueck) << vardef;
            const QXDOM_HANDLE rtfFiles = QXDOM_AddChildElement(QXDOM_GetRootElement(neu), "rtfFiles");
            EXPECT_NE(QXDOM_StoreFileInAttr(rtfFiles, "vardef", stueck.string(), 1), 0);
            fs::remove(stueck);
        }
        if (zusatz) zusatz(QXDOM_GetRootElement(neu));
        EXPECT_EQ(QXDOM_SaveDoc(neu), 1);
        QXDOM_CloseDoc(neu);

        const QXDOM_HANDLE doc = QXDOM_OpenDoc(pos.string());
        kelf::bericht::BerichtAuftrag auftrag;
        auftrag.ausgabe = ausgabe;
        const kelf::bericht::BerichtErgebnis e = kelf::bericht::ErstelleBericht(doc, auftrag);
        QXDOM_CloseDoc(doc);
        rtf_ = bericht_test::LiesDatei(e.datei);
        text_ = bericht_test::RtfText(rtf_);
        return e;
    }

    // The lines of the table that follows the heading `titel`, up to the next empty line or heading.
    std::vector<std::string> Tabelle(const std::string& titel) const {
        const auto zeilen = bericht_test::Zeilen(text_);
        std::vector<std::string> t;
        auto it = std::find(zeilen.begin(), zeilen.end(), titel);
        if (it == zeilen.end()) return t;
        for (++it; it != zeilen.end() && it->find(" | ") != std::string::npos; ++it) t.push_back(*it);
        return t;
    }

    bool HatZeile(const std::string& zeile) const {
        const auto z = bericht_test::Zeilen(text_);
        return std::find(z.begin(), z.end(), zeile) != z.end();
    }

    os::PrivateTempFolder ordner_{"bericht-test"};
    std::string rtf_;
    std::string text_;
};

TEST_F(Bericht, EmptySelectionGivesHeaderAnnotationZeroAndVariableDefinitionsOnly) {
    CKelfData m;
    Quadrat(m);
    m.Anmerkungen[0] = "Erste Anmerkung";
    m.Anmerkungen[2] = "nicht gedruckt ohne Modelldaten";
    const auto e = Melde(m, "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\pard Vortext der Variablen\\par}");
    ASSERT_EQ(e.status, BerichtStatus::Geschrieben) << e.fehler;
    EXPECT_EQ(e.datei, Pfad("pos.rtf").string());
    bericht_test::ErwarteInFolge(
        text_, {"Hochbaudeckenplatte", "V 13.", "Erste Anmerkung", "Vortext der Variablen"});
    EXPECT_EQ(text_.find("nicht gedruckt"), std::string::npos);
    EXPECT_EQ(text_.find("Modelldaten"), std::string::npos);
    EXPECT_EQ(text_.find(" | "), std::string::npos) << "no table expected:\n" << text_;
}

TEST_F(Bericht, ChaptersComeInAscendingOrderOnceWhateverTheSelectionOrder) {
    CKelfData m;
    Quadrat(m);
    // Ticked out of order, 110000 twice, plus codes the position does not have (load case 42,
    // combination 99) or that name nothing at all.
    m.AusgabeCodes = {150005, 140000, 110000, 150001, 150000, 120000, 100000,
                      110000, 130000, 150050, 151099, 999999, 123456, 0};
    const auto e = Melde(m);
    ASSERT_EQ(e.status, BerichtStatus::Geschrieben) << e.fehler;
    bericht_test::ErwarteInFolge(
        text_, {"\nModelldaten\n", "\nPunkte\n", "\nLinien\n", "\nBereiche\n", "\nMaterialien\n",
                "\nLagerung: keine Lager.\n", "\nBelastung\n", "\nLastfälle\n"});
    const auto zeilen = bericht_test::Zeilen(text_);
    EXPECT_EQ(std::count(zeilen.begin(), zeilen.end(), "Punkte"), 1);
    EXPECT_EQ(text_.find("Lastkollektive"), std::string::npos);
}

TEST_F(Bericht, FivePointsFillThreeRowsTwoPerRow) {
    CKelfData m;
    Quadrat(m);
    m.AusgabeCodes = {110000, 120000};
    ASSERT_EQ(Melde(m).status, BerichtStatus::Geschrieben);
    const auto punkte = Tabelle("Punkte");
    ASSERT_EQ(punkte.size(), 2u + 3u) << text_;  // two head rows
    EXPECT_EQ(punkte[2], "1 | 0.00 | 0.00 | 2 | 4.00 | 0.00 | ");
    EXPECT_EQ(punkte[4], "5 | 2.00 | 2.00 |  |  |  | ");
    const auto linien = Tabelle("Linien");
    ASSERT_EQ(linien.size(), 2u + 2u);
    EXPECT_EQ(linien[2], "1 | 1 | 2 | 4.00 | 2 | 2 | 3 | 4.00 | ");
}

TEST_F(Bericht, HoleRowNamesItsPlateAndHasNoMaterial) {
    CKelfData m;
    grafik_test::Platte(m, false);
    m.Norm = 1;
    m.GetRegion(1)->RegionBetonID = 4;
    m.GetRegion(1)->Material.fck = 30.0f;
    m.AusgabeCodes = {130000};
    ASSERT_EQ(Melde(m).status, BerichtStatus::Geschrieben);
    const auto bereiche = Tabelle("Bereiche");
    ASSERT_EQ(bereiche.size(), 4u) << text_;
    // A space after each comma: a long list breaks between two lines, never inside a name.
    EXPECT_EQ(bereiche[2].substr(0, 46), "1 | Platte | 20.00 | L1, L2, L3, L4, L5, L6 | ");
    EXPECT_EQ(bereiche[3],
              "2 | Loch in Platte 1 | - | L7, L8, L9, L10 | - | - | - | - | - | - | - | - | - | ");
    // One plate, one concrete row: the hole adds none. The name is the fifth of the EC2 list,
    // its density the database's.
    const auto beton = Tabelle("Normalbeton EC2:2005");
    ASSERT_EQ(beton.size(), 3u) << text_;
    EXPECT_EQ(beton[1], "- | [MN/m²] | [MN/m²] | [MN/m²] | [kN/m³] | ");
    EXPECT_EQ(beton[2].substr(0, 16), "C30/37 | 30.00 |");
    EXPECT_NE(beton[2].find("| 25.00 | "), std::string::npos) << beton[2];
    // The system picture follows the materials.
    EXPECT_TRUE(HatZeile("Systembeschreibung"));
    EXPECT_NE(rtf_.find("\\pngblip"), std::string::npos);
}

// The material names come from the list the input and the design index (the German annex's for
// the French and British annexes too); only the headings follow the design code.
TEST_F(Bericht, MaterialNamesFromTheListTheDesignUsesHeadingsByCode) {
    struct Fall {
        int norm;
        const char* beton;
        const char* stahl;
    };
    for (const Fall f : {Fall{1, "Normalbeton EC2:2005", "Betonstahl EC2:2005"},
                         Fall{10, "Normalbeton EC2 NA (DE)", "Betonstahl EC2 NA (DE)"},
                         Fall{11, "Normalbeton EC2 NA (F)", "Betonstahl EC2 NA (F)"},
                         Fall{12, "Normalbeton EC2 NA (GB)", "Betonstahl EC2 NA (GB)"}}) {
        CKelfData m;
        Quadrat(m);
        m.Norm = f.norm;
        m.GetRegion(1)->RegionBetonID = 4;
        m.AusgabeCodes = {130000};
        ASSERT_EQ(Melde(m).status, BerichtStatus::Geschrieben);
        const auto beton = Tabelle(f.beton);
        ASSERT_EQ(beton.size(), 3u) << f.norm << "\n" << text_;
        EXPECT_EQ(beton[2].substr(0, 9), "C30/37 | ") << f.norm;
        EXPECT_EQ(Tabelle(f.stahl).size(), 3u) << f.norm;
    }
}

TEST_F(Bericht, SpringsPrintRigidFreeOrTheirValue) {
    CKelfData m;
    Quadrat(m);
    testmodell::Auflager(m, 1, CKelfAuflager::kLinienlager, "1,2");
    m.Auflager.GetTail()->vz = 5000.0;  // kN/m/m
    m.Auflager.GetTail()->rx = -1.0;
    m.Auflager.GetTail()->ry = 0.0;
    testmodell::Auflager(m, 2, CKelfAuflager::kPunktlager, "5");
    m.Auflager.GetTail()->vz = -1.0;  // rigid (below -1 the position is refused, as by `kelf calc`)
    m.Auflager.GetTail()->rx = 250.0;
    m.AusgabeCodes = {140000};
    ASSERT_EQ(Melde(m).status, BerichtStatus::Geschrieben);
    const auto lager = Tabelle("Lagerung");
    ASSERT_EQ(lager.size(), 3u) << text_;
    EXPECT_EQ(lager[1], "1 | Linienlagerung | 5.00 MN/m/m | starr | frei | Linien: 1,2 | ");
    EXPECT_EQ(lager[2], "2 | Punktlagerung | starr | 0.25 MNm/rad | frei | Punkte: 5 | ");
}

TEST_F(Bericht, UncalculatedPositionSkipsTheResultChapters) {
    CKelfData m;
    Quadrat(m);
    m.Anmerkungen[6] = "vor den Ergebnissen";
    m.AusgabeCodes = {100000, 110000, 190000, 200000, 200001, 210001, 600000, 610000, 700000};
    const auto e = Melde(m);
    ASSERT_EQ(e.status, BerichtStatus::OhneErgebnisse) << e.fehler;
    EXPECT_TRUE(HatZeile("Modelldaten"));
    EXPECT_TRUE(HatZeile("Punkte"));
    EXPECT_FALSE(HatZeile("Ergebnisdaten"));
    EXPECT_FALSE(HatZeile("Nachweise"));
    EXPECT_EQ(text_.find("vor den Ergebnissen"), std::string::npos);
    ASSERT_EQ(e.hinweise.size(), 1u);
    EXPECT_NE(text_.find(e.hinweise[0]), std::string::npos);
}

TEST_F(Bericht, UserTextsComeOutLiterally) {
    CKelfData m;
    Quadrat(m);
    m.Lasten.GetTail()->Lasttext = "Nutzlast {A} \\par C:\\temp";
    m.Anmerkungen[0] = "Anmerkung mit } und {\\b fett}";
    m.Kollektive.resize(2);
    m.Kollektive[1].Name = "GZT {1}";
    m.Kollektive[1].Formel = "1.35*LF1 \\ 1.5*LF2";
    m.AusgabeCodes = {150000, 150001, 150005, 150006, 150009, 151001};
    ASSERT_EQ(Melde(m).status, BerichtStatus::Geschrieben);
    EXPECT_NE(text_.find("Anmerkung mit } und {\\b fett}"), std::string::npos) << text_;
    const auto lasten = Tabelle("Lastfälle");
    ASSERT_EQ(lasten.size(), 2u) << text_;
    EXPECT_EQ(lasten[1],
              "1 | 1 | Nutzlast {A} \\par C:\\temp | Flächenlast | kN/m² | 10.00 | - | Flächen: 1 | ");
    const auto kollektive = Tabelle("Lastkollektive");
    ASSERT_EQ(kollektive.size(), 2u) << text_;
    EXPECT_EQ(kollektive[1], "1 | GZT {1} | 1.35*LF1 \\ 1.5*LF2 | ");
}

TEST_F(Bericht, SideFilesAreGoneAfterwards) {
    const fs::path tmp = Pfad("tmp");
    fs::create_directory(tmp);
    const char* alt = getenv("TMPDIR");
    const std::string altWert = alt != nullptr ? alt : "";
    setenv("TMPDIR", tmp.c_str(), 1);
    CKelfData m;
    Quadrat(m);
    m.AusgabeCodes = {130000, 150000, 150001, 150003, 150005, 150009};
    const auto e = Melde(m, "{\\rtf1\\ansi\\pard Vortext\\par}");
    if (alt != nullptr)
        setenv("TMPDIR", altWert.c_str(), 1);
    else
        unsetenv("TMPDIR");
    ASSERT_EQ(e.status, BerichtStatus::Geschrieben) << e.fehler;
    // The system picture and the picture of load case 1 are in the report ...
    std::size_t bilder = 0;
    for (auto p = rtf_.find("\\pngblip"); p != std::string::npos; p = rtf_.find("\\pngblip", p + 1)) ++bilder;
    EXPECT_EQ(bilder, 2u);
    EXPECT_TRUE(HatZeile("Belastung Lastfall 1"));
    // ... and their files, like the variable-definition piece, are gone.
    EXPECT_TRUE(fs::is_empty(tmp));
    std::vector<std::string> neben;
    for (const auto& d : fs::directory_iterator(ordner_.path()))
        if (d.path() != tmp) neben.push_back(d.path().filename().string());
    std::sort(neben.begin(), neben.end());
    EXPECT_EQ(neben, (std::vector<std::string>{"pos.qxx", "pos.rtf"}));
}

TEST_F(Bericht, PunchingPointBringsItsPiece) {
    // One punching point (EC2, C30/37, B500B from the standard database, column
    // 40 × 40 cm, hm = 20 cm, 300 kN): its piece stands in the punching chapter.
    CKelfData m;
    Quadrat(m);
    auto p = std::make_unique<CPurnDaten>();
    p->BemV = 2;
    p->Btg = 4;
    p->Stg = 1;
    p->ipktnr = 5;
    p->iUebDiff = -1;
    p->D = 25.0;
    p->Dboksi = 5.0;
    p->Dboeta = 5.0;
    p->Dst = 40.0;
    p->Bst = 40.0;
    p->Rd = 1000.0;
    p->Rb = 1000.0;
    p->Asx = 20.0;
    p->Asy = 20.0;
    p->Lf = 1;
    p->Lasten[0].Aufla = 300.0;
    std::tie(p->X, p->Y) = PunktLage(5);
    m.PurnDaten.push_back(std::move(p));
    m.AusgabeCodes = {100000, 650000, 650001};
    const auto e = Melde(m);
    ASSERT_EQ(e.status, BerichtStatus::Geschrieben) << e.fehler;
    bericht_test::ErwarteInFolge(
        text_, {"Modelldaten", "Durchstanznachweise", "Eingabedaten für Durchstanznachweis am Plattenpunkt 5",
                "Rechteck-Innenstütze", "EC2:2005", "C30/37", "Durchstanzlasten und Schnittgrößen", "300.00",
                "Ergebnis", "maßgebende Einwirkung 1", "keine Schubbewehrung nötig"});
    EXPECT_EQ(text_.find("nicht verfügbar"), std::string::npos);
    // The situation plan came with the piece.
    EXPECT_NE(rtf_.find("\\pngblip"), std::string::npos);
}

TEST_F(Bericht, PunchingPiecesComeInCodeOrderOfTheSelectedPoints) {
    CKelfData m;
    Quadrat(m);
    InnerePunkte(m);
    for (const int punkt : {5, 6, 7}) {
        auto p = std::make_unique<CPurnDaten>();
        std::tie(p->X, p->Y) = PunktLage(punkt);
        p->BemV = 2;
        p->Btg = 4;
        p->Stg = 1;
        p->ipktnr = punkt;
        p->iUebDiff = -1;
        p->D = 25.0;
        p->Dboksi = 5.0;
        p->Dboeta = 5.0;
        p->Dst = 40.0;
        p->Bst = 40.0;
        p->Rd = 1000.0;
        p->Rb = 1000.0;
        p->Asx = 20.0;
        p->Asy = 20.0;
        p->Lf = 1;
        p->Lasten[0].Aufla = 300.0;
        m.PurnDaten.push_back(std::move(p));
    }
    // The first and the third record, selected in the other order; a stale item beyond the records.
    m.AusgabeCodes = {650000, 650003, 650001, 650009};
    const auto e = Melde(m);
    ASSERT_EQ(e.status, BerichtStatus::Geschrieben) << e.fehler;
    bericht_test::ErwarteInFolge(text_, {"Durchstanznachweise", "Durchstanznachweis am Plattenpunkt 5",
                                         "Durchstanznachweis am Plattenpunkt 7"});
    EXPECT_EQ(text_.find("Durchstanznachweis am Plattenpunkt 6"), std::string::npos);
    EXPECT_EQ(text_.find("Durchstanznachweis am Plattenpunkt 5", text_.find("Plattenpunkt 7")),
              std::string::npos);
}

TEST_F(Bericht, BeamResultsInsertTheStoredPiecesOfTheSelectedBeamsInCodeOrder) {
    CKelfData m;
    // The pieces are designs on the results: the position has some.
    ergebnis_test::Netz(m);
    testmodell::Last(m, 1, CKelfLast::kFlaechenlast, "1", 1);
    testmodell::Last(m, 2, CKelfLast::kFlaechenlast, "1", 2);
    m.Kollektive = {{"", "Extremum", 0}, {"1.35*(1+2)", "GZT", 1}};
    m.Lastfaelle.resize(2);
    // The beam design keys a piece by the line of its beam result record; the beam's own number
    // (here 1 for every line) names nothing.
    CKelfBalken balken;
    balken.Nummer = 1;
    balken.Liste = "4,7,9,11";
    balken.Breite = 30.0;  // cm
    balken.Hoehe = 50.0;
    m.Balken.AddTail(balken);
    for (const int nr : {4, 7, 9, 11}) {
        CKelfBalkenErgebnis b;
        b.LinienNummer = nr;
        m.BalkenErgebnisse.push_back(b);
    }
    // Line 4 (item 800001) and line 9 (800003) have pieces, line 7 none, line 11 one that is no RTF.
    m.AusgabeCodes = {800000, 800004, 800003, 800002, 800001, 800009};
    const auto stuecke = [](QXDOM_HANDLE root) {
        QXDOM_HANDLE result = QXDOM_FindFirstChild(root, "result");
        if (result == 0) result = QXDOM_AddChildElement(root, "result");
        const QXDOM_HANDLE ausgabe = QXDOM_AddChildElement(result, "BalkenAusgabe");
        for (const auto& [name, text] : std::vector<std::pair<std::string, std::string>>{
                 {"Balken4", "{\\rtf1\\ansi\\pard Ergebnis Balken vier\\par}"},
                 {"Balken9", "{\\rtf1\\ansi\\pard Ergebnis Balken neun\\par}"},
                 {"Balken11", "kein RTF"}})
            QXDOM_SetBinData(ausgabe, name, text.size(), text.data(), 1);
    };
    const auto e = Melde(m, "", "", stuecke);
    ASSERT_EQ(e.status, BerichtStatus::Geschrieben) << e.fehler;
    bericht_test::ErwarteInFolge(text_, {"Balkenergebnisse", "Ergebnis Balken vier", "Ergebnis Balken neun"});
    // Line 7 has no design, which is said; line 11's piece cannot be read, which is said too.
    ASSERT_EQ(e.hinweise.size(), 2u);
    EXPECT_NE(e.hinweise[0].find("Balken 1 auf Linie 7: nicht bemessen"), std::string::npos) << e.hinweise[0];
    EXPECT_NE(e.hinweise[1].find("Balkens 11"), std::string::npos) << e.hinweise[1];
    // Only the position and its report beside each other: the pieces went through the private folder.
    std::vector<std::string> neben;
    for (const auto& d : fs::directory_iterator(ordner_.path()))
        neben.push_back(d.path().filename().string());
    std::sort(neben.begin(), neben.end());
    EXPECT_EQ(neben, (std::vector<std::string>{"pos.qxx", "pos.rtf"}));

    // Without stored results the chapter is its heading alone.
    m.AusgabeCodes = {800000, 800001};
    ASSERT_EQ(Melde(m).status, BerichtStatus::Geschrieben);
    EXPECT_TRUE(HatZeile("Balkenergebnisse"));
    EXPECT_EQ(text_.find("Ergebnis Balken"), std::string::npos);

    // Each design keeps the fingerprint of the input its results were calculated for: a piece
    // designed before the input changed and was calculated again is left out with its reason.
    m.AusgabeCodes = {800000, 800001, 800003};
    const auto mitFingerabdruck = [&](QXDOM_HANDLE root) {
        stuecke(root);
        std::array<std::uint8_t, 16> jetzt{}, frueher{};
        ASSERT_NE(QXDOM_GetFingerPrint(QXDOM_FindFirstChild(root, "input"), jetzt.data()), 0);
        frueher = jetzt;
        frueher[0] ^= 0xff;
        QXDOM_SetBinData(QXDOM_FindFirstChild(root, "info"), "input_fingerprint", jetzt.size(), jetzt.data(),
                         1);
        const QXDOM_HANDLE ausgabe =
            QXDOM_FindFirstChild(QXDOM_FindFirstChild(root, "result"), "BalkenAusgabe");
        QXDOM_SetBinData(ausgabe, "Eingabe4", jetzt.size(), jetzt.data(), 1);
        QXDOM_SetBinData(ausgabe, "Eingabe9", frueher.size(), frueher.data(), 1);
    };
    const auto frueher = Melde(m, "", "", mitFingerabdruck);
    EXPECT_EQ(frueher.status, BerichtStatus::OhneErgebnisse);
    EXPECT_NE(text_.find("Ergebnis Balken vier"), std::string::npos);
    EXPECT_EQ(text_.find("Ergebnis Balken neun"), std::string::npos);
    EXPECT_NE(text_.find("Der Balken auf Linie 9 wurde zu Ergebnissen einer früheren Eingabe bemessen"),
              std::string::npos)
        << text_;

    // A position without results has no beam results either: the pieces stay out, and the report
    // says that it left its result chapters out.
    m.DeleteErgebnisse();
    m.AusgabeCodes = {kelf::ausgabe::KapPunkte, 800000, 800001};
    const auto ohne = Melde(m, "", "", stuecke);
    EXPECT_EQ(ohne.status, BerichtStatus::OhneErgebnisse);
    EXPECT_EQ(text_.find("Ergebnis Balken"), std::string::npos);
    EXPECT_NE(text_.find("Die Position ist nicht berechnet"), std::string::npos);
}

TEST_F(Bericht, UnwritableOutputFailsAndLeavesNoFile) {
    CKelfData m;
    Quadrat(m);
    m.AusgabeCodes = {110000};
    const std::string ziel = Pfad("fehlt/bericht.rtf").string();
    const auto e = Melde(m, "", ziel);
    EXPECT_EQ(e.status, BerichtStatus::NichtGeschrieben);
    EXPECT_FALSE(e.fehler.empty());
    EXPECT_FALSE(fs::exists(Pfad("fehlt")));
}

TEST(BerichtDokument, ADocumentThatIsNoPositionIsRefused) {
    os::PrivateTempFolder ordner("bericht-test");
    const fs::path pfad = ordner.path() / "leer.qxx";
    const QXDOM_HANDLE doc = QXDOM_CreateDoc(pfad.string());
    QXDOM_SaveDoc(doc);
    const auto e = kelf::bericht::ErstelleBericht(doc, {});
    QXDOM_CloseDoc(doc);
    EXPECT_EQ(e.status, BerichtStatus::KeinePosition);
    EXPECT_FALSE(fs::exists(ordner.path() / "leer.rtf"));
}

// The picture's size in cm at 100 dpi, and the font divisor that fits it into a 16 × 22.5 cm box:
// 22.5 / height for pictures at least 22.5/16 = 1.40625 times as high as wide, else 16 / width.
TEST(BerichtBilder, PictureScaleFollowsTheLogicalSizeAt100Dpi) {
    struct Fall {
        int b, h;
        double faktor;
    };
    for (const Fall f : {Fall{600, 400, 16.0 / 15.24}, Fall{400, 600, 22.5 / 15.24},
                         Fall{640, 900, 22.5 / 22.86}, Fall{640, 899, 16.0 / 16.256}, Fall{0, 400, 1.0}}) {
        double bcm = 0.0, hcm = 0.0;
        kelf::bericht::Crtf_Ausgabe::PixelsToCm(f.b, f.h, &bcm, &hcm);
        EXPECT_DOUBLE_EQ(bcm, f.b * 0.0254);
        EXPECT_DOUBLE_EQ(hcm, f.h * 0.0254);
        EXPECT_NEAR(kelf::bericht::Crtf_Ausgabe::CalcBildFaktor(bcm, hcm), f.faktor, 1e-12)
            << f.b << " x " << f.h;
    }
}

// The output chapter lets a picture set the view of its item without writing anything: no document
// is open, nothing fails, and the item's display settings are the model's afterwards.
TEST(BerichtBilder, ViewOnlyCallsWriteNothing) {
    CKelfData m;
    Quadrat(m);
    CKelfDarstellung lastbild;
    lastbild.BildBreite = 321;
    m.Ausgabe2D[150003] = lastbild;
    kelf::bericht::Crtf_Ausgabe a;
    a.SetModel(&m, 0);
    a.WriteBild2D(13, 0, 0, 0);
    a.WriteBild2D(15, 1, 1, 0);
    a.WriteBild2D(22, 1, 1, 0);
    a.WriteBild3D(22, 0, 0, 0);
    EXPECT_EQ(a.Fehler(), "");
    EXPECT_TRUE(a.Hinweise().empty());
    EXPECT_EQ(m.Darstellung.BildBreite, 321);
}

// Two reports written at the same time in one process, each with its punching pieces (documents of
// their own, written while the other report is under way): each is byte for byte the report written
// alone.
TEST(BerichtNebeneinander, TwoReportsAtOnceAreEachTheSameAsAlone) {
    os::PrivateTempFolder ordner("bericht-nebeneinander");
    ASSERT_TRUE(ordner.valid()) << ordner.error();
    struct Position {
        fs::path datei;
        std::string allein;
    };
    std::array<Position, 2> positionen;
    for (std::size_t i = 0; i < positionen.size(); ++i) {
        CKelfData m;
        Quadrat(m);
        m.Lasten.GetTail()->Lasttext = i == 0 ? "Nutzlast über EG" : "Nutzlast {OG} ≤ 5 kN/m²";
        InnerePunkte(m);
        m.PurnDaten.push_back(Durchstanzpunkt(5, i == 0 ? 300.0 : 450.0));
        if (i == 1) m.PurnDaten.push_back(Durchstanzpunkt(7, 120.0));
        positionen[i].datei = ordner.path() / ("pos" + std::to_string(i) + ".qxx");
        const QXDOM_HANDLE neu = QXDOM_CreateDoc(positionen[i].datei.string());
        m.WriteData(neu);
        ASSERT_EQ(QXDOM_SaveDoc(neu), 1);
        QXDOM_CloseDoc(neu);
    }
    // The report of position i into `name`; its bytes.
    const auto melde = [&](std::size_t i, const std::string& name) {
        const QXDOM_HANDLE doc = QXDOM_OpenDoc(positionen[i].datei.string());
        kelf::bericht::BerichtAuftrag auftrag;
        auftrag.ausgabe = (ordner.path() / name).string();
        auftrag.auswahl = kelf::bericht::Auswahl::Alle;
        const kelf::bericht::BerichtErgebnis e = kelf::bericht::ErstelleBericht(doc, auftrag);
        QXDOM_CloseDoc(doc);
        return e.fehler.empty() ? bericht_test::LiesDatei(e.datei) : "Fehler: " + e.fehler;
    };
    for (std::size_t i = 0; i < positionen.size(); ++i) {
        positionen[i].allein = melde(i, "allein" + std::to_string(i) + ".rtf");
        ASSERT_NE(positionen[i].allein.find("Durchstanznachweis am Plattenpunkt 5"), std::string::npos)
            << positionen[i].allein.substr(0, 400);
    }
    ASSERT_NE(positionen[0].allein, positionen[1].allein);
    for (int runde = 0; runde < 3; ++runde) {
        std::array<std::string, 2> zugleich;
        std::thread neben([&] { zugleich[1] = melde(1, "zugleich1.rtf"); });
        zugleich[0] = melde(0, "zugleich0.rtf");
        neben.join();
        for (std::size_t i = 0; i < positionen.size(); ++i)
            EXPECT_TRUE(zugleich[i] == positionen[i].allein) << "Runde " << runde << ", Position " << i;
    }
}

// A report that would draw more pictures than its bound is refused with the bound named: no report
// and no picture is left behind. Within the bound it is written.
TEST(BerichtBilder, AReportOfMorePicturesThanItsBoundIsRefused) {
    const char* quelle = std::getenv("KELF_SOURCE_DIR");
    ASSERT_NE(quelle, nullptr);
    os::PrivateTempFolder ordner("bericht-bilder");
    ASSERT_TRUE(ordner.valid()) << ordner.error();
    // The calculated example: its result chapters draw pictures.
    const fs::path pos = ordner.path() / "pos.qxx";
    fs::copy_file(fs::path(quelle) / "examples" / "deckenplatte.qxx", pos);
    const QXDOM_HANDLE doc = QXDOM_OpenDoc(pos.string());
    ASSERT_NE(doc, 0u);
    kelf::bericht::BerichtAuftrag auftrag;
    auftrag.ausgabe = (ordner.path() / "bericht.rtf").string();
    auftrag.auswahl = kelf::bericht::Auswahl::Alle;
    auftrag.hoechstensBilder = 3;
    const kelf::bericht::BerichtErgebnis e = kelf::bericht::ErstelleBericht(doc, auftrag);
    EXPECT_EQ(e.status, kelf::bericht::BerichtStatus::NichtGeschrieben);
    EXPECT_NE(e.fehler.find("mehr als 3 Bilder"), std::string::npos) << e.fehler;
    EXPECT_FALSE(fs::exists(auftrag.ausgabe));
    auftrag.hoechstensBilder = kelf::bericht::kMaxBerichtBilder;
    EXPECT_EQ(kelf::bericht::ErstelleBericht(doc, auftrag).status, kelf::bericht::BerichtStatus::Geschrieben);
    EXPECT_TRUE(fs::exists(auftrag.ausgabe));
    QXDOM_CloseDoc(doc);
    std::size_t dateien = 0;
    for ([[maybe_unused]] const auto& d : fs::directory_iterator(ordner.path())) ++dateien;
    EXPECT_EQ(dateien, 2u);  // the position and its report
}

// "--all" offers every picture item of the tree, the 3D ones as well as the 2D ones.
TEST(BerichtAuswahl, AllChaptersHoldBoth2DAnd3DPictures) {
    CKelfData m;
    Quadrat(m);
    m.AnzahlLastfaelle = 1;
    const std::vector<std::int32_t> codes = kelf::bericht::AlleKapitel(m, 0);
    const auto hat = [&](std::int32_t c) { return std::find(codes.begin(), codes.end(), c) != codes.end(); };
    for (const std::int32_t kapitel : {150000, 210000, 220000, 260000, 320000, 510000}) {
        EXPECT_TRUE(hat(kapitel + 3)) << kapitel;
        EXPECT_TRUE(hat(kapitel + 4)) << kapitel;
    }
    EXPECT_TRUE(std::is_sorted(codes.begin(), codes.end()));
}

// A full report of a large slab lists each plate's extremes (or the output points) instead of every
// node, and says so; so does one of fewer nodes whose every-node tables would run to more rows than a
// PDF is made of in a few minutes; a small slab keeps every item; the loads chapter keeps its table.
TEST(BerichtAuswahl, AllChaptersOfALargeSlabListTheExtremesOrTheOutputPoints) {
    using namespace kelf::ausgabe;
    struct Fall {
        std::size_t knoten;
        std::string ausgabepunkte;
        bool gekuerzt, punkteItem;
        const char* zeigt;
    };
    // Three load cases: five parents of chapters with node values (internal forces, the three of
    // support values, reinforcement), each printing a table for each of four cases marked (the load
    // cases and the extremum over them).
    constexpr std::size_t kTabellen = 5 * 4;
    constexpr std::size_t kGrenze = kelf::bericht::kAlleKnotenZeilenBis / kTabellen;
    for (const Fall& f :
         {Fall{kGrenze, "", false, true, ""},
          Fall{kGrenze + 1, "", true, false, "hätten bis zu 50020 Zeilen, mehr als 50000"},
          Fall{kelf::bericht::kAlleKnotenBis + 1, "", true, false,
               "die größten und kleinsten Werte jeder Platte"},
          Fall{kelf::bericht::kAlleKnotenBis + 1, "3,5", true, true, "die Werte der Ausgabepunkte"}}) {
        CKelfData m;
        Quadrat(m);
        m.AnzahlLastfaelle = 3;
        m.ListeAusKnoten = f.ausgabepunkte;
        m.FEKnoten.resize(f.knoten);
        std::vector<std::int32_t> codes = kelf::bericht::AlleKapitel(m, 0);
        EXPECT_EQ(kelf::bericht::AlleKnotenZeilen(m, codes), kTabellen * f.knoten);
        const auto hat = [&](std::int32_t c) {
            return std::find(codes.begin(), codes.end(), c) != codes.end();
        };
        const std::string zeile = kelf::bericht::OhneAlleKnotenwerte(m, codes);
        SCOPED_TRACE(std::to_string(f.knoten) + " " + f.ausgabepunkte);
        for (const std::int32_t kapitel :
             {KapVerschiebung, KapMomentMxx, KapAuflagerkraftAz, KapBiegeUntenU}) {
            EXPECT_EQ(hat(kapitel + TeilTabelleAlles), !f.gekuerzt) << kapitel;
            EXPECT_EQ(hat(kapitel + TeilTabelleAusgabePunkte), f.punkteItem) << kapitel;
            EXPECT_TRUE(hat(kapitel + TeilTabelleExtremum)) << kapitel;
            EXPECT_TRUE(hat(kapitel + TeilGrafik2D)) << kapitel;
        }
        EXPECT_TRUE(hat(KapBelastung + TeilTabelleAlles));
        if (!f.gekuerzt) {
            EXPECT_EQ(zeile, "");
            continue;
        }
        if (f.knoten > kelf::bericht::kAlleKnotenBis) {
            EXPECT_NE(zeile.find(std::to_string(f.knoten) + " Knoten"), std::string::npos) << zeile;
        }
        EXPECT_NE(zeile.find(f.zeigt), std::string::npos) << zeile;
        EXPECT_NE(zeile.find("--all-nodes"), std::string::npos) << zeile;
    }
    // The crack check node by node (four rows for each node of each laying area) counts with them and
    // goes with them; its table per laying area stays.
    CKelfData m;
    Quadrat(m);
    m.AnzahlLastfaelle = 3;
    m.FEKnoten.resize(100);
    m.NachweiseVorhanden = 100;
    for (const std::size_t n : {6000u, 6500u}) {
        CKelfVerlegebereich b;
        b.Knotendaten.resize(n);
        m.Verlegebereiche.AddTail(std::move(b));
    }
    std::vector<std::int32_t> codes = kelf::bericht::AlleKapitel(m, 0);
    ASSERT_NE(std::find(codes.begin(), codes.end(), KapRissnachweisKnoten), codes.end());
    EXPECT_EQ(kelf::bericht::AlleKnotenZeilen(m, codes), kTabellen * 100 + 4 * 12500);
    const std::string zeile = kelf::bericht::OhneAlleKnotenwerte(m, codes);
    EXPECT_NE(zeile.find("der Rissnachweis die maßgebenden Werte je Verlegebereich"), std::string::npos)
        << zeile;
    EXPECT_EQ(std::find(codes.begin(), codes.end(), KapRissnachweisKnoten), codes.end());
    EXPECT_NE(std::find(codes.begin(), codes.end(), KapRissnachweisGlobal), codes.end());
}

}  // namespace
