// `kelf wemo --print`: the printout takes a name ending in ".rtf" and never the position's own report;
// any other name is refused before anything is read, printed or saved, and the run names the file
// it wrote.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/tools/kelf/kelf_programm.h"

namespace {

namespace fs = std::filesystem;

class WemoDruck : public kelftest::KelfProgramm {
protected:
    // The example with a calculation document that says "Hallo Welt".
    fs::path MitDokument() {
        const fs::path pos = Beispiel("deckenplatte.qxx", "p.qxx");
        const fs::path skript = Pfad("s.txt");
        std::ofstream(skript) << "tab 0\neditor type Hallo Welt\nok\n";
        const kelftest::Lauf l =
            Kelf({"input", pos.string(), "--script", skript.string(), "--rechendokument", "an"});
        EXPECT_EQ(l.rc, 0) << l.err;
        return pos;
    }
};

// Once "--print p.pdf" wrote p.rtf over the position's report ("Dokument: p.pdf", exit 0) and
// "--print Dokument" wrote Doku.rtf.
TEST_F(WemoDruck, NurEinRtfNameDerNichtDerBerichtIstWirdGedruckt) {
    const fs::path pos = MitDokument();
    std::ofstream(Pfad("p.rtf")) << "der Bericht der Position";
    const std::string position = kelftest::LiesText(pos);
    fs::create_directories(Pfad("unter"));
    struct Fall {
        std::string ziel;
        std::string grund;
    };
    const Fall faelle[] = {
        {Pfad("p.pdf").string(), "das Dokument muss auf .rtf enden"},
        {Pfad("Dokument").string(), "das Dokument muss auf .rtf enden"},
        {Pfad(".rtf").string(), "das Dokument muss auf .rtf enden"},
        {Pfad("x.RTF").string(), "das Dokument muss auf .rtf enden"},
        {Pfad("p.rtf").string(), "ist der Bericht der Position"},
        {(Pfad("unter") / ".." / "p.rtf").string(), "ist der Bericht der Position"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.ziel);
        const kelftest::Lauf l = Kelf({"wemo", pos.string(), "--print", f.ziel});
        EXPECT_EQ(l.rc, 2) << l.aus << l.err;
        EXPECT_NE(l.err.find(f.grund), std::string::npos) << l.err;
        EXPECT_EQ(l.aus.find("Dokument:"), std::string::npos) << l.aus;
    }
    EXPECT_EQ(kelftest::LiesText(Pfad("p.rtf")), "der Bericht der Position");
    EXPECT_FALSE(fs::exists(Pfad("Doku.rtf")));
    EXPECT_FALSE(fs::exists(Pfad(".rtf.rtf")));
    EXPECT_FALSE(fs::exists(Pfad("x.rtf")));
    EXPECT_TRUE(kelftest::LiesText(pos) == position) << "die Position wurde geändert";

    const kelftest::Lauf l = Kelf({"wemo", pos.string(), "--print", Pfad("druck.rtf").string()});
    EXPECT_EQ(l.rc, 0) << l.aus << l.err;
    EXPECT_NE(l.aus.find("Dokument: " + Pfad("druck.rtf").string() + "\n"), std::string::npos) << l.aus;
    EXPECT_NE(kelftest::LiesText(Pfad("druck.rtf")).find("Hallo Welt"), std::string::npos);
    EXPECT_EQ(kelftest::LiesText(Pfad("p.rtf")), "der Bericht der Position");
}

}  // namespace
