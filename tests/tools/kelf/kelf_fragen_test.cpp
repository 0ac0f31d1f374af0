// A question the calculation asks is answered once for a position: entering the chapters of results
// one after the other, and opening the position again, does not ask it again until what it is about
// changes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "model/kelf_data.h"
#include "tests/tools/kelf/kelf_aufruf.h"
#include "tests/tools/kelf/kelf_programm.h"

namespace {

namespace fs = std::filesystem;

class Fragen : public kelftest::KelfProgramm {
protected:
    // The example with a mesh size above its shortest lines (4 m): meshing asks whether to use 4 m.
    fs::path MitNetzgroesse(double meter) {
        const fs::path pos = Pfad("fragen.qxx");
        if (!fs::exists(pos)) Beispiel("deckenplatte.qxx", "fragen.qxx");
        CKelfData d;
        EXPECT_TRUE(kelftest::LiesPosition(d, pos));
        d.Netzgroesse = meter;
        EXPECT_TRUE(kelftest::SchreibePosition(d, pos));
        return pos;
    }
    // How often one session on the position asked the question: the results, checks, punching and
    // output chapters entered in turn.
    int Gefragt(const fs::path& pos) {
        const fs::path s = Pfad("skript.txt");
        std::ofstream(s, std::ios::binary) << "tab 6\ntab 7\ntab 8\ntab 9\ntab 6\nok\n";
        const kelftest::Lauf l = Kelf({"input", pos.string(), "--script", s.string()},
                                      {"KELF_CONFIG_HOME=" + Pfad("konfig").string()});
        EXPECT_EQ(l.rc, 0) << l.err;
        int n = 0;
        const std::string text = l.aus + l.err;
        for (std::size_t at = text.find(kFrage); at != std::string::npos; at = text.find(kFrage, at + 1)) ++n;
        return n;
    }
    static constexpr const char* kFrage = "Soll als min. Seitenlänge";
};

TEST_F(Fragen, TheMeshSizeQuestionIsAskedOnceUntilItsLengthsChange) {
    const fs::path pos = MitNetzgroesse(5.0);
    EXPECT_EQ(Gefragt(pos), 1);
    EXPECT_EQ(Gefragt(pos), 0) << "asked again in a new session";
    MitNetzgroesse(4.5);
    EXPECT_EQ(Gefragt(pos), 1) << "a new mesh size is a new question";
}

}  // namespace
