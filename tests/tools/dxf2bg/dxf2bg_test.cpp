// The drawing converter on drawings that announce more than they hold, hide
// entities behind their end, or carry coordinates at infinity: each is
// refused with a reason before memory is reserved for it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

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

}  // namespace
