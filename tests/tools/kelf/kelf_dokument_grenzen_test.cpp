// Positions at the limits of what the model holds, as a hand or another program writes them: a plate
// outline longer than a plate can list is refused with the plate named by every command, never read
// cut; record numbers that no object id can hold are refused without arithmetic overflow; and `kelf
// wemo` on a calculated position that it does not change leaves the file and its results as they were.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <fstream>
#include <numbers>
#include <string>

#include "model/kelf_objekt_id.h"
#include "tests/tools/kelf/kelf_programm.h"

namespace {

namespace fs = std::filesystem;

// A plate of n outline lines on a circle of 5 m, supported on every line, with its self-weight.
std::string Vieleck(int n) {
    std::string punkte, linien, rand, liste;
    for (int i = 1; i <= n; ++i) {
        const double w = 2.0 * std::numbers::pi * (i - 1) / n;
        punkte += "<Punkt PunktNummer=\"" + std::to_string(i) + "\" XKoord=\"" +
                  std::to_string(5.0 * std::cos(w)) + "\" YKoord=\"" + std::to_string(5.0 * std::sin(w)) +
                  "\"/>\n";
        linien += "<Linie LinienNummer=\"" + std::to_string(i) + "\" StartPunkt=\"" + std::to_string(i) +
                  "\" EndPunkt=\"" + std::to_string(i % n + 1) + "\" Region1=\"1\"/>\n";
        rand += "<LinienNr RegLinienNummer=\"" + std::to_string(i) + "\"/>\n";
        liste += (i > 1 ? "," : "") + std::to_string(i);
    }
    return "<root progname=\"KELF\" modulename=\"\" version=\"13.64\"><info/><input>\n"
           "<system Norm=\"1\" Netzgroesse=\"0.5\"><PunktDaten>\n" +
           punkte + "</PunktDaten><LinienDaten>\n" + linien +
           "</LinienDaten><RegionsDaten>\n"
           "<Region RegionsNummer=\"1\" RegionGeschlossen=\"1\" RegionDicke=\"20\" RegionBetonID=\"4\" "
           "RegionStahlID=\"1\" RegionCox=\"3\" RegionCoy=\"3\" RegionCux=\"3\" RegionCuy=\"3\" "
           "Winkel_xu=\"0\" "
           "Winkel_xv=\"90\"><Material EModulBeton=\"33000\" nue=\"0.2\"/><RegionsLinien>\n" +
           rand +
           "</RegionsLinien></Region></RegionsDaten></system>\n"
           "<Auflager><AuflagerDaten AuflagerNummer=\"1\" AuflagerTyp=\"2\" vz=\"-1\" rx=\"0\" ry=\"0\" "
           "Liste=\"" +
           liste +
           "\"/></Auflager>\n"
           "<Belastung><LastDaten LastNummer=\"1\" LastFallnummer=\"1\" Lasttext=\"Eigengewicht\" "
           "LastTyp=\"4\" "
           "Pza=\"25\" Liste=\"1\"/></Belastung>\n"
           "<Einwirkungen TragSV=\"1\"/></input></root>\n";
}

class DokumentGrenzen : public kelftest::KelfProgramm {
protected:
    fs::path Schreibe(const std::string& name, const std::string& text) {
        const fs::path p = Pfad(name);
        std::ofstream(p, std::ios::binary) << text;
        return p;
    }
};

// 150 lines: describe, input and calc refuse with the same message and change nothing; 100 lines, the
// most a plate lists, are read whole.
TEST_F(DokumentGrenzen, EinZuLangerRandWirdMitDerPlatteAbgelehnt) {
    const std::string meldung = "Platte 1: 150 Randlinien, höchstens 100 möglich";
    const fs::path pos = Schreibe("vieleck.qxx", Vieleck(150));
    const std::string vorher = kelftest::LiesText(pos);

    const kelftest::Lauf beschrieben = Kelf({"describe", pos.string()});
    EXPECT_EQ(beschrieben.rc, 3) << beschrieben.err;
    EXPECT_NE((beschrieben.aus + beschrieben.err).find(meldung), std::string::npos) << beschrieben.aus;

    const kelftest::Lauf eingegeben = Skript(pos, "ok\n");
    EXPECT_EQ(eingegeben.rc, 1) << eingegeben.err;
    EXPECT_NE(eingegeben.err.find(meldung), std::string::npos) << eingegeben.err;

    const kelftest::Lauf gerechnet = Kelf({"calc", pos.string()});
    EXPECT_NE(gerechnet.rc, 0) << gerechnet.err;
    EXPECT_NE((gerechnet.aus + gerechnet.err).find(meldung), std::string::npos) << gerechnet.err;
    EXPECT_TRUE(kelftest::LiesText(pos) == vorher) << "die Position wurde geändert";

    const fs::path hundert = Schreibe("hundert.qxx", Vieleck(100));
    const kelftest::Lauf ganz = Kelf({"describe", hundert.string()});
    EXPECT_EQ(ganz.rc, 0) << ganz.aus << ganz.err;
    EXPECT_EQ(Skript(hundert, "ok\n").rc, 0);
}

// A record number no object id can hold (number × 9 + type must fit an int): refused by name, whether
// it fits an int itself (2^31 - 1) or not (2^32 + 4); the largest that fits an id is read.
static_assert(kelf::ObjektId(kelf::kObjektNummerMax, kelf::kObjektLast) ==
              kelf::kObjektNummerMax * kelf::kObjektTypen + kelf::kObjektLast);
static_assert(kelf::ObjektId(kelf::kObjektNummerMax + 1, kelf::kObjektPunkt) == -1);
static_assert(kelf::ObjektId(INT_MAX, kelf::kObjektBalken) == -1);
static_assert(kelf::ObjektNummer(kelf::ObjektId(INT_MAX, kelf::kObjektPunkt)) == 0);

TEST_F(DokumentGrenzen, PunktnummernJenseitsDerObjektIdsWerdenAbgelehnt) {
    const std::string vorlage = Vieleck(4);
    const std::string alt = "<Punkt PunktNummer=\"4\"";
    for (const std::string nummer : {"2147483647", "4294967300", "2147483648"}) {
        SCOPED_TRACE(nummer);
        std::string text = vorlage;
        text.replace(text.find(alt), alt.size(), "<Punkt PunktNummer=\"" + nummer + "\"");
        const fs::path pos = Schreibe("gross.qxx", text);
        const kelftest::Lauf l = Kelf({"describe", pos.string()});
        EXPECT_EQ(l.rc, 3) << l.aus << l.err;
        EXPECT_NE(l.aus.find("Punkt"), std::string::npos) << l.aus;
        EXPECT_NE(l.aus.find("Nummer"), std::string::npos) << l.aus;
    }
    std::string text = vorlage;
    const std::string groesste = std::to_string(kelf::kObjektNummerMax);
    text.replace(text.find(alt), alt.size(), "<Punkt PunktNummer=\"" + groesste + "\"");
    for (std::size_t p = text.find("EndPunkt=\"4\""); p != std::string::npos;
         p = text.find("EndPunkt=\"4\"", p))
        text.replace(p, 12, "EndPunkt=\"" + groesste + "\"");
    for (std::size_t p = text.find("StartPunkt=\"4\""); p != std::string::npos;
         p = text.find("StartPunkt=\"4\"", p))
        text.replace(p, 14, "StartPunkt=\"" + groesste + "\"");
    const kelftest::Lauf l = Kelf({"describe", Schreibe("groesste.qxx", text).string()});
    EXPECT_EQ(l.rc, 0) << l.aus << l.err;
}

// kelf wemo on a calculated position that holds no calculation document: nothing to change, so the file
// stays byte for byte and its results valid (kelf punch would refuse stale ones with exit 3).
TEST_F(DokumentGrenzen, WemoOhneAenderungLaesstDieErgebnisseGueltig) {
    const fs::path pos = Schreibe("wemo.qxx", Vieleck(8));
    const kelftest::Lauf gerechnet = Kelf({"calc", pos.string()});
    ASSERT_EQ(gerechnet.rc, 0) << gerechnet.err;
    const std::string vorher = kelftest::LiesText(pos);
    const kelftest::Lauf w = Kelf({"wemo", pos.string()});
    EXPECT_EQ(w.rc, 0) << w.err;
    EXPECT_NE(w.err.find("keine Änderung"), std::string::npos) << w.err;
    EXPECT_TRUE(kelftest::LiesText(pos) == vorher) << "kelf wemo hat die Position geändert";
    const kelftest::Lauf p = Kelf({"punch", pos.string()});
    EXPECT_NE(p.rc, 3) << p.aus << p.err;
}

// A change is told: a calculation document whose stored state the editor writes otherwise ("isEmpty"
// of a document that holds text) is saved so, and kelf wemo says that it changed the file.
TEST_F(DokumentGrenzen, WemoSagtWennEsEtwasAendert) {
    const fs::path pos = Schreibe("wemo.qxx", Vieleck(8));
    const fs::path skript = Schreibe("s.txt", "tab 0\neditor type Hallo Welt\nok\n");
    ASSERT_EQ(Kelf({"input", pos.string(), "--script", skript.string(), "--rechendokument", "an"}).rc, 0);
    ASSERT_EQ(Kelf({"calc", pos.string()}).rc, 0);
    const std::string gerechnet = kelftest::LiesText(pos);
    std::string falsch = gerechnet;
    const std::string voll = "isEmpty=\"0\"";
    ASSERT_NE(falsch.find(voll), std::string::npos);
    falsch.replace(falsch.find(voll), voll.size(), "isEmpty=\"1\"");
    Schreibe("wemo.qxx", falsch);
    const kelftest::Lauf w = Kelf({"wemo", pos.string()});
    EXPECT_EQ(w.rc, 0) << w.err;
    EXPECT_NE(w.err.find("wemo.qxx geändert"), std::string::npos) << w.err;
    EXPECT_TRUE(kelftest::LiesText(pos) == gerechnet);
}

}  // namespace
