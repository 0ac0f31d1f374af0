// What `kelf input` and the position lock tell the user names the real cause: a script that ends
// without "ok" is told from a save by its exit code, a script path that is no file is refused, a
// line that is not UTF-8 is refused, a plate thickness is blamed as the thickness, and a planted or
// stale lock file is named as what it is.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/tools/kelf/kelf_programm.h"

namespace {

namespace fs = std::filesystem;

class Ursachen : public kelftest::KelfProgramm {
protected:
    kelftest::Lauf Eingabe(const fs::path& pos, const std::string& skript) { return Skript(pos, skript); }
};

// Once a script without "ok" and a folder as script ended with 0 ("abgebrochen"), and /dev/zero never
// ended; a Latin-1 "ü" became a private-use character in the position.
TEST_F(Ursachen, EinSkriptOhneOkOderOhneDateiIstKeinErfolg) {
    const fs::path pos = Beispiel("deckenplatte.qxx", "p.qxx");
    const std::string vorher = kelftest::LiesText(pos);
    struct Fall {
        std::string skript;
        int rc;
        std::string meldung;
    };
    const Fall faelle[] = {
        {"tab 2\n", 4, "das Skript endet ohne \"ok\" oder \"cancel\""},
        {"", 4, "das Skript endet ohne \"ok\" oder \"cancel\""},
        {"tab 2\ncancel\n", 0, "abgebrochen"},
        {"tab 0\n# B\xfcro\nset 11001 B\xfcro\nok\n", 1, "Skript Zeile 3: kein UTF-8-Text"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.skript);
        const kelftest::Lauf l = Eingabe(pos, f.skript);
        EXPECT_EQ(l.rc, f.rc) << l.err;
        EXPECT_NE(l.err.find(f.meldung), std::string::npos) << l.err;
        EXPECT_NE(l.err.find("bleibt unverändert"), std::string::npos) << l.err;
        EXPECT_TRUE(kelftest::LiesText(pos) == vorher);
    }
    fs::create_directory(Pfad("ordner"));
    for (const std::string& skript : {Pfad("ordner").string(), std::string("/dev/zero")}) {
        SCOPED_TRACE(skript);
        const kelftest::Lauf l = Kelf({"input", pos.string(), "--script", skript});
        EXPECT_EQ(l.rc, 1) << l.err;
        EXPECT_NE(l.err.find("Skript " + skript + " ist keine Datei"), std::string::npos) << l.err;
        EXPECT_TRUE(kelftest::LiesText(pos) == vorher);
    }
}

// A thickness of 0 or 1.5 cm was blamed on the cover ("Die Betondeckung D1x führt ... Betondeckung bitte
// ändern"), which is 3 cm and right.
TEST_F(Ursachen, DiePlattendickeWirdAlsDickeGenannt) {
    const fs::path pos = Beispiel("deckenplatte.qxx", "p.qxx");
    const std::string vorher = kelftest::LiesText(pos);
    const auto dicke = [&](const std::string& h) {
        return Eingabe(pos,
                       "tab 2\ndialog CPlattenParameter\nset 14014 " + h + "\nok\nend\npress 14156\nok\n");
    };
    const kelftest::Lauf null = dicke("0");
    EXPECT_EQ(null.rc, 1) << null.err;
    EXPECT_NE(null.err.find("Plattendicke): 0 cm liegt nicht zwischen 1 und 1000 cm"), std::string::npos)
        << null.err;
    EXPECT_EQ(null.err.find("Betondeckung"), std::string::npos) << null.err;
    const kelftest::Lauf duenn = dicke("1,5");
    EXPECT_EQ(duenn.rc, 1) << duenn.err;
    EXPECT_NE(duenn.err.find(
                  "Die Plattendicke 1.50 cm ist kleiner als das Dreifache der Betondeckung D1x = 3.00 cm"),
              std::string::npos)
        << duenn.err;
    EXPECT_TRUE(kelftest::LiesText(pos) == vorher);
    EXPECT_EQ(dicke("26,5").rc, 0);
}

// A link planted under the lock's name was answered with "copy the position into a writable folder";
// a lock file naming process 1 (alive, holding nothing) called it "beendet".
TEST_F(Ursachen, SperrdateienWerdenBeimNamenGenannt) {
    const fs::path pos = Beispiel("deckenplatte.qxx", "p.qxx");
    const fs::path sperre = Pfad(".p.qxx.lock");
    fs::create_symlink(Pfad("anderswo"), sperre);
    const kelftest::Lauf verweis = Kelf({"calc", pos.string()});
    EXPECT_EQ(verweis.rc, 1) << verweis.err;
    EXPECT_NE(verweis.err.find("steht ein symbolischer Verweis, dem kelf nicht folgt"), std::string::npos)
        << verweis.err;
    EXPECT_EQ(verweis.err.find("beschreibbaren Ordner"), std::string::npos) << verweis.err;
    EXPECT_FALSE(fs::exists(Pfad("anderswo")));

    fs::remove(sperre);
    std::ofstream(sperre) << "1\n";
    const kelftest::Lauf gerechnet = Kelf({"calc", pos.string()});
    EXPECT_EQ(gerechnet.rc, 0) << gerechnet.err;
    EXPECT_NE(gerechnet.err.find("nennt Prozess 1, der die Sperre nicht mehr hält"), std::string::npos)
        << gerechnet.err;
    EXPECT_EQ(gerechnet.err.find("beendet"), std::string::npos) << gerechnet.err;
}

}  // namespace
