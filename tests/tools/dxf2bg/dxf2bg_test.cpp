// The drawing converter on drawings that announce more than they hold, hide
// entities behind their end, or carry coordinates at infinity: each is
// refused with a reason before memory is reserved for it.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <vector>

#include "chapters/system/hintergrund_datei.h"
#include "platform/os/folders.h"
#include "platform/os/process.h"
#include "tools/dxf2bg/dxf_pruefung.h"
#include "tools/dxf2bg/dxf_umsetzung.h"

namespace {

namespace fs = std::filesystem;

std::string Lies(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::string Dxf(const std::string& objekte) {
    return "0\nSECTION\n2\nENTITIES\n" + objekte + "0\nENDSEC\n0\nEOF\n";
}

struct Fall {
    const char* datei;
    const char* grund;  // part of the refusal; "" when the drawing passes
};

// Each file is a drawing that once made the converter reserve gigabytes,
// abort in the library, or pass a point at infinity into the exchange file.
const Fall kFaelle[] = {
    {"spline_knoten.dxf", "mehr Eckpunkte oder Werte"},
    {"spline_kontrollpunkte.dxf", "mehr Eckpunkte oder Werte"},
    {"leader_ecken.dxf", "mehr Eckpunkte oder Werte"},
    {"polylinie_zwei_anzahlen.dxf", "zweimal"},
    {"polylinie_verkleidet.dxf", "mehr Eckpunkte oder Werte"},
    {"schraffur_schleifen.dxf", "enthält aber nur"},
    {"linie_unendlich.dxf", "ungültige Zahl"},
    {"linie_zu_gross.dxf", "außerhalb des darstellbaren Bereichs"},
    {"polylinie_nach_eof.dxf", ""},
    // The same counts behind an entity that a pair of code 9 names (in the header, where
    // variables stand): the library reads it as one named by code 0.
    {"variable_schraffur.dxf", "enthält aber nur"},
    {"variable_leader.dxf", "mehr Eckpunkte oder Werte"},
    {"variable_polylinie.dxf", "mehr Eckpunkte oder Werte"},
    {"variable_spline.dxf", "mehr Eckpunkte oder Werte"},
    {"variable_spline_passpunkte.dxf", "mehr Eckpunkte oder Werte"},
    // A second reservation after a first: the library once freed the first array twice.
    {"variable_leader_zweimal.dxf", "mehr Eckpunkte oder Werte"},
};

std::string Umsetzen(const std::string& text, dxf2bg::Umsetzung& u) {
    std::string geprueft, fehler;
    if (!dxf2bg::BereiteDxfVor(text, geprueft, fehler)) return fehler;
    dxf2bg::SetzeUm(geprueft, u, fehler);
    return fehler;
}

TEST(Dxf2bg, HostileDrawingsAreRefusedWithTheirReason) {
    for (const Fall& f : kFaelle) {
        SCOPED_TRACE(f.datei);
        dxf2bg::Umsetzung u;
        const std::string fehler = Umsetzen(Lies(fs::path(DXF_FAELLE) / f.datei), u);
        if (*f.grund == '\0') {
            EXPECT_EQ(fehler, "");
        } else {
            EXPECT_NE(fehler.find(f.grund), std::string::npos) << fehler;
            EXPECT_TRUE(u.saetze.empty());
        }
    }
}

// What the check passes is what the library reads: nothing after "0 EOF",
// no second reading of a line.
TEST(Dxf2bg, OnlyTheCheckedTextReachesTheLibrary) {
    dxf2bg::Umsetzung u;
    ASSERT_EQ(Umsetzen(Lies(fs::path(DXF_FAELLE) / "polylinie_nach_eof.dxf"), u), "");
    ASSERT_EQ(u.saetze.size(), 1u);
    EXPECT_EQ(u.saetze[0].art, 3);
    // Counts that the entity holds pass, whatever their group order; so do a
    // decimal comma, a leading plus and blanks around values.
    const std::string gut =
        Dxf("0\nLWPOLYLINE\n8\n0\n90\n  3\n70\n1\n10\n0\n20\n0\n10\n+4,0\n20\n0\n10\n0\n20\n3.0 \n"
            "0\nSPLINE\n73\n2\n72\n2\n40\n0\n40\n1\n10\n0\n20\n0\n30\n0\n10\n1\n20\n1\n30\n0\n");
    dxf2bg::Umsetzung v;
    ASSERT_EQ(Umsetzen(gut, v), "");
    ASSERT_EQ(v.saetze.size(), 1u);
    EXPECT_EQ(v.saetze[0].art, 1);
    EXPECT_EQ(v.saetze[0].ecken[1][0], 4.0f);
    EXPECT_EQ(v.uebersprungen, 1);
    // Texts that are no DXF, or end early, or carry bytes no DXF text has.
    const struct {
        std::string text;
        const char* grund;
    } kaputt[] = {
        {std::string("AC1027\0\0binary", 14), "keine DXF-Datei"},
        {Dxf("").substr(0, 20), "kein Ende"},
        {Dxf("0\nLINE\n1x\n0\n"), "ungültiger Gruppencode"},
        {Dxf("0\nLINE\n10\nnan\n"), "ungültige Zahl"},
        {Dxf("0\nLINE\n10\n1e400\n"), "ungültige Zahl"},
        {Dxf("0\nLWPOLYLINE\n90\n-1\n"), "ungültige Anzahl"},
        {Dxf("0\nLWPOLYLINE\n90\n4294967297\n10\n0\n"), "ungültige Anzahl"},
    };
    for (const auto& k : kaputt) {
        dxf2bg::Umsetzung w;
        const std::string fehler = Umsetzen(k.text, w);
        EXPECT_NE(fehler.find(k.grund), std::string::npos) << k.grund << ": " << fehler;
    }
}

// The program itself: each hostile drawing ends with exit code 1 and its
// reason, under a memory bound far below what the drawings once took, and
// leaves no exchange file behind.
TEST(Dxf2bg, ProgramRefusesUnderAMemoryBound) {
    os::PrivateTempFolder ordner("kelf-dxf2bg-test");
    ASSERT_TRUE(ordner.valid());
    for (const Fall& f : kFaelle) {
        SCOPED_TRACE(f.datei);
        const fs::path aus = ordner.path() / "aus.tmp";
        const fs::path meldung = ordner.path() / "meldung.txt";
        fs::remove(aus);
        os::RunOptions o;
        o.timeout = std::chrono::seconds(20);
        o.stdoutFile = meldung.string();
        o.stderrFile = meldung.string();
        o.memoryLimit = os::HelperMemoryLimit(std::size_t{100} << 20);
        const os::RunResult r =
            os::RunProcess({KELF_DXF2BG, (fs::path(DXF_FAELLE) / f.datei).string(), aus.string()}, o);
        const std::string text = Lies(meldung);
        if (*f.grund == '\0') {
            EXPECT_EQ(r.exitCode, 0) << text;
            EXPECT_NE(text.find("1 Objekte übernommen"), std::string::npos) << text;
            EXPECT_TRUE(fs::exists(aus));
        } else {
            EXPECT_EQ(r.exitCode, 1) << text;
            EXPECT_NE(text.find(f.grund), std::string::npos) << text;
            EXPECT_FALSE(fs::exists(aus));
        }
        for (const auto& e : fs::directory_iterator(ordner.path()))
            EXPECT_TRUE(e.path() == aus || e.path() == meldung) << e.path();  // no side file stays
    }
}

// An architect's plan in millimetres with a header that says so: the walls a 5000 × 3000 mm rectangle,
// a table on the furniture layer, a text on the text layer. Hand numbers: 5000 mm × 0.001 m/mm = 5 m; an
// offset (2, -1) m moves the corners to x 2 and 7, y -1 and 2.
const char kPlanMm[] =
    "0\nSECTION\n2\nHEADER\n9\n$INSUNITS\n70\n4\n0\nENDSEC\n"
    "0\nSECTION\n2\nENTITIES\n"
    "0\nLWPOLYLINE\n8\nWaende\n90\n4\n70\n1\n10\n0\n20\n0\n10\n5000\n20\n0\n10\n5000\n20\n3000\n"
    "10\n0\n20\n3000\n"
    "0\nLINE\n8\nMoebel\n10\n1000\n20\n1000\n30\n0\n11\n2000\n21\n1500\n31\n0\n"
    "0\nTEXT\n8\nText\n10\n0\n20\n0\n40\n250\n1\nWohnen\n"
    "0\nLINE\n10\n0\n20\n-500\n30\n0\n11\n5000\n21\n-500\n31\n0\n"  // no layer: "0"
    "0\nENDSEC\n0\nEOF\n";

std::string Umsetzen(const std::string& text, const dxf2bg::Auswahl& a, dxf2bg::Umsetzung& u) {
    std::string geprueft, fehler;
    if (!dxf2bg::BereiteDxfVor(text, geprueft, fehler)) return fehler;
    dxf2bg::SetzeUm(geprueft, a, u, fehler);
    return fehler;
}

TEST(Dxf2bg, LayersUnitAndOffsetPlaceThePlanInMetres) {
    // All layers, the drawing's own units: what the import dialog lists.
    dxf2bg::Umsetzung alle;
    ASSERT_EQ(Umsetzen(kPlanMm, {}, alle), "");
    EXPECT_EQ(alle.einheit, 4);  // mm
    ASSERT_EQ(alle.ebenen.size(), 4u);
    const dxf2bg::Ebene& waende = alle.ebenen.at("Waende");
    EXPECT_EQ(waende.objekte, 1);
    EXPECT_EQ(std::make_pair(waende.xmax, waende.ymax), std::make_pair(5000.0, 3000.0));
    EXPECT_EQ(alle.ebenen.at("Moebel").objekte, 1);
    EXPECT_EQ(alle.ebenen.at("Text").objekte, 0);
    EXPECT_EQ(alle.ebenen.at("Text").uebersprungen, 1);
    EXPECT_FALSE(alle.ebenen.at("Text").hatBereich);
    EXPECT_EQ(alle.ebenen.at("0").objekte, 1);

    const struct {
        const char* fall;
        std::optional<std::set<std::string>> ebenen;
        double faktor, dx, dy;
        std::vector<std::array<float, 2>> waende;  // the wall's corners
        std::size_t saetze;
    } faelle[] = {
        {"mm", std::nullopt, 0.001, 0, 0, {{0, 0}, {5, 0}, {5, 3}, {0, 3}}, 3},
        {"mm verschoben", std::nullopt, 0.001, 2, -1, {{2, -1}, {7, -1}, {7, 2}, {2, 2}}, 3},
        {"cm", std::nullopt, 0.01, 0, 0, {{0, 0}, {50, 0}, {50, 30}, {0, 30}}, 3},
        {"nur Wände", std::set<std::string>{"Waende"}, 0.001, 0, 0, {{0, 0}, {5, 0}, {5, 3}, {0, 3}}, 1},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        dxf2bg::Auswahl a;
        a.ebenen = f.ebenen;
        a.faktor = f.faktor, a.versatzX = f.dx, a.versatzY = f.dy;
        dxf2bg::Umsetzung u;
        ASSERT_EQ(Umsetzen(kPlanMm, a, u), "");
        ASSERT_EQ(u.saetze.size(), f.saetze);
        const auto& w = u.saetze[0];
        EXPECT_EQ(w.art, 2);
        ASSERT_EQ(w.ecken.size(), 4u);
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_FLOAT_EQ(w.ecken[i][0], f.waende[i][0]) << i;
            EXPECT_FLOAT_EQ(w.ecken[i][1], f.waende[i][1]) << i;
        }
        if (f.saetze == 1) {
            EXPECT_EQ(u.ebenen.count("Moebel") != 0 ? u.ebenen.at("Moebel").objekte : 0, 0);
            EXPECT_EQ(u.uebersprungen, 0);  // the text of a layer not read is not counted either
        } else {
            // The table 1000,1000 to 2000,1500 mm: 1 to 2 m, 1 to 1.5 m, moved with the walls.
            EXPECT_FLOAT_EQ(u.saetze[1].ecken[1][0], static_cast<float>(2000 * f.faktor + f.dx));
            EXPECT_FLOAT_EQ(u.saetze[1].ecken[1][1], static_cast<float>(1500 * f.faktor + f.dy));
        }
    }
}

// A plan in national grid coordinates (32 512 345.678 m east as 32512345678 mm) moved to the slab's origin:
// scaled and moved before it is stored in single precision, the millimetres stay (0.678 m); moved after, a
// single-precision east coordinate would be off by up to 2 m.
TEST(Dxf2bg, FarCoordinatesKeepTheirMillimetresAfterTheOffset) {
    const std::string plan =
        Dxf("0\nLINE\n8\nA\n10\n32512345678\n20\n5678901234\n30\n0\n11\n32512350678\n21\n"
            "5678904234\n31\n0\n");
    dxf2bg::Auswahl a;
    a.faktor = 0.001, a.versatzX = -32512345.0, a.versatzY = -5678901.0;
    dxf2bg::Umsetzung u;
    ASSERT_EQ(Umsetzen(plan, a, u), "");
    ASSERT_EQ(u.saetze.size(), 1u);
    EXPECT_NEAR(u.saetze[0].ecken[0][0], 0.678, 1e-6);
    EXPECT_NEAR(u.saetze[0].ecken[0][1], 0.234, 1e-6);
    EXPECT_NEAR(u.saetze[0].ecken[1][0], 5.678, 1e-6);
    EXPECT_NEAR(u.saetze[0].ecken[1][1], 3.234, 1e-6);
}

// A layer name of a drawing before UTF-8 (Windows-1252 "Wände") is listed and chosen as UTF-8.
TEST(Dxf2bg, LayerNamesAreUtf8) {
    EXPECT_EQ(dxf2bg::EbenenName("W\xE4nde"), "W\u00E4nde");
    EXPECT_EQ(dxf2bg::EbenenName("W\u00E4nde"), "W\u00E4nde");
    EXPECT_EQ(dxf2bg::EbenenName("\x80 5"), "\u20AC 5");
    dxf2bg::Auswahl a;
    a.ebenen = std::set<std::string>{"W\u00E4nde"};
    dxf2bg::Umsetzung u;
    ASSERT_EQ(Umsetzen(Dxf("0\nLINE\n8\nW\xE4nde\n10\n0\n20\n0\n11\n1\n21\n0\n"), a, u), "");
    EXPECT_EQ(u.saetze.size(), 1u);
}

// Layer names are one layer whatever the case of their letters: a plan whose layer table names "Wand" in
// red (colour index 1, pen 0x0000FF) and whose walls lie on "Wand", "WAND" and "wand" (by layer) lists one
// layer "Wand" of three entities with the box of all three; choosing it by any spelling takes all three
// in the layer's red. "Möbel" (Windows-1252) and "MÖBEL" are one layer too.
TEST(Dxf2bg, LayerNamesDifferingInCaseAreOneLayer) {
    const std::string plan =
        "0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nLAYER\n70\n1\n"
        "0\nLAYER\n2\nWand\n70\n0\n62\n1\n6\nCONTINUOUS\n0\nENDTAB\n0\nENDSEC\n" +
        Dxf("0\nLINE\n8\nWand\n10\n0\n20\n0\n11\n4\n21\n0\n"
            "0\nLINE\n8\nWAND\n62\n256\n10\n4\n20\n0\n11\n4\n21\n3\n"
            "0\nLINE\n8\nwand\n10\n4\n20\n3\n11\n-1\n21\n3\n"
            "0\nLINE\n8\nM\xF6"
            "bel\n62\n3\n10\n1\n20\n1\n11\n2\n21\n1\n"
            "0\nLINE\n8\nM\u00D6BEL\n62\n3\n10\n1\n20\n2\n11\n2\n21\n2\n");
    dxf2bg::Umsetzung alle;
    ASSERT_EQ(Umsetzen(plan, {}, alle), "");
    ASSERT_EQ(alle.ebenen.size(), 2u);
    const auto wand = alle.ebenen.find("Wand");
    ASSERT_NE(wand, alle.ebenen.end());
    EXPECT_EQ(wand->first, "Wand");  // the layer table's spelling
    EXPECT_EQ(wand->second.objekte, 3);
    EXPECT_EQ(std::make_pair(wand->second.xmin, wand->second.xmax), std::make_pair(-1.0, 4.0));
    EXPECT_EQ(std::make_pair(wand->second.ymin, wand->second.ymax), std::make_pair(0.0, 3.0));
    const auto moebel = alle.ebenen.find("m\u00F6bel");
    ASSERT_NE(moebel, alle.ebenen.end());
    EXPECT_EQ(moebel->first, "M\u00F6bel");
    EXPECT_EQ(moebel->second.objekte, 2);

    for (const char* name : {"Wand", "WAND", "wAnD"}) {
        SCOPED_TRACE(name);
        dxf2bg::Auswahl a;
        a.ebenen = std::set<std::string>{name};
        dxf2bg::Umsetzung u;
        ASSERT_EQ(Umsetzen(plan, a, u), "");
        ASSERT_EQ(u.saetze.size(), 3u);
        for (const auto& s : u.saetze) EXPECT_EQ(s.farbe, 0x0000FF);
    }
    dxf2bg::Auswahl a;
    a.ebenen = std::set<std::string>{"m\u00F6bel"};
    dxf2bg::Umsetzung u;
    ASSERT_EQ(Umsetzen(plan, a, u), "");
    EXPECT_EQ(u.saetze.size(), 2u);

    EXPECT_EQ(dxf2bg::EbenenSchluessel("W\u00C4NDE \u0160T\u0130 \u0394 \u0416 \u0178"),
              "w\u00E4nde \u0161t\u0131 \u03B4 \u0436 \u00FF");
}

// The program: the list of what a drawing holds, the conversion with its options, and wrong calls.
TEST(Dxf2bg, ProgramListsLayersAndConvertsTheChoice) {
    os::PrivateTempFolder ordner("kelf-dxf2bg-test");
    ASSERT_TRUE(ordner.valid());
    const fs::path plan = ordner.path() / "plan.dxf";
    std::ofstream(plan, std::ios::binary) << kPlanMm;
    const fs::path aus = ordner.path() / "aus.tmp", liste = ordner.path() / "liste.txt",
                   meldung = ordner.path() / "meldung.txt";
    const auto lauf = [&](std::vector<std::string> argumente) {
        argumente.insert(argumente.begin(), KELF_DXF2BG);
        os::RunOptions o;
        o.timeout = std::chrono::seconds(20);
        o.stdoutFile = liste.string();
        o.stderrFile = meldung.string();
        return os::RunProcess(argumente, o).exitCode;
    };
    ASSERT_EQ(lauf({"--ebenen", plan.string()}), 0) << Lies(meldung);
    EXPECT_EQ(Lies(liste),
              "einheit\t4\n"
              "ebene\t1\t0\t0\t-500\t5000\t-500\t0\n"
              "ebene\t1\t0\t1000\t1000\t2000\t1500\tMoebel\n"
              "ebene\t0\t1\t-\t-\t-\t-\tText\n"
              "ebene\t1\t0\t0\t0\t5000\t3000\tWaende\n");
    EXPECT_FALSE(fs::exists(aus));

    ASSERT_EQ(lauf({"--einheit", "mm", "--versatz", "2", "-1", "--ebene", "Waende", "--ebene", "Text",
                    plan.string(), aus.string()}),
              0)
        << Lies(meldung);
    kelf::system::Hintergrund h;
    std::string fehler;
    ASSERT_TRUE(kelf::system::LiesHintergrundDatei(aus, h, fehler)) << fehler;
    ASSERT_EQ(h.punkte.size(), 4u);
    EXPECT_EQ(std::make_pair(h.punkte[2].x, h.punkte[2].y), std::make_pair(7.0, 2.0));
    EXPECT_NE(Lies(liste).find("1 Objekte übernommen, 1 Objekte übersprungen"), std::string::npos)
        << Lies(liste);

    // Only layers without lines: refused, nothing written. Wrong calls: usage, exit 2.
    fs::remove(aus);
    EXPECT_EQ(lauf({"--ebene", "Text", plan.string(), aus.string()}), 1);
    EXPECT_NE(Lies(meldung).find("auf den gewählten Ebenen keine Linien"), std::string::npos)
        << Lies(meldung);
    EXPECT_FALSE(fs::exists(aus));
    for (const std::vector<std::string>& falsch :
         std::vector<std::vector<std::string>>{{"--einheit", "km", plan.string(), aus.string()},
                                               {"--versatz", "1", "x", plan.string(), aus.string()},
                                               {"--versatz", "1", "nan", plan.string(), aus.string()},
                                               {"--ebenen", plan.string(), aus.string()},
                                               {plan.string()}}) {
        EXPECT_EQ(lauf(falsch), 2) << falsch[0];
        EXPECT_FALSE(fs::exists(aus));
    }
}

}  // namespace
