// kelf input: the command-line host opens a position in the input dialog,
// works it by a script and saves on "ok".
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/os/folders.h"

namespace {

namespace fs = std::filesystem;

fs::path Beispiel() {
    const char* dir = std::getenv("KELF_SOURCE_DIR");
    return (dir != nullptr ? fs::path(dir) : fs::path(".")) / "examples" / "deckenplatte.qxx";
}

std::string Lies(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class KelfInput : public ::testing::Test {
protected:
    // A copy of the bundled example in the test's folder.
    fs::path Position(const std::string& name) {
        const fs::path p = tmp_.path() / name;
        fs::copy_file(Beispiel(), p);
        return p;
    }
    int Lauf(const fs::path& pos, const std::string& skript) {
        const fs::path s = tmp_.path() / (pos.stem().string() + ".skript");
        std::ofstream(s) << skript;
        const std::string befehl = "env -u KELF_SOURCE_DIR -u KELF_DATA_DIR '" KELF_TOOL_PATH "' input '" +
                                   pos.string() + "' --script '" + s.string() + "' > '" +
                                   (tmp_.path() / "ausgabe.txt").string() + "' 2>&1";
        const int rc = std::system(befehl.c_str());
        ausgabe_ = Lies(tmp_.path() / "ausgabe.txt");
        return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    }
    os::PrivateTempFolder tmp_;
    std::string ausgabe_;
};

// One value changed in the control-values chapter: the saved position equals
// the position taken back unchanged, except for that value.
TEST_F(KelfInput, OneChangedValueIsAllThatDiffers) {
    const fs::path geaendert = Position("geaendert.qxx");
    const fs::path unveraendert = Position("unveraendert.qxx");
    ASSERT_EQ(Lauf(geaendert, "# drillweiche Platte\ntab 1\npress 14331\nok\n"), 0) << ausgabe_;
    ASSERT_EQ(Lauf(unveraendert, "ok\n"), 0) << ausgabe_;
    std::string a = Lies(geaendert);
    const std::string b = Lies(unveraendert);
    const std::string neu = "Drillweich=\"1\"", alt = "Drillweich=\"0\"";
    ASSERT_NE(a.find(neu), std::string::npos);
    EXPECT_EQ(b.find(neu), std::string::npos);
    a.replace(a.find(neu), neu.size(), alt);
    EXPECT_EQ(a, b);
}

// A script that cannot be carried out, or that ends without "ok", leaves the
// file byte for byte.
TEST_F(KelfInput, NothingIsSavedWithoutOk) {
    struct Fall {
        const char* skript;
        int rc;
    };
    const Fall faelle[] = {
        {"tab 1\npress 14331\ncancel\n", 0},
        {"tab 1\npress 14331\n", 4},  // ended without "ok": nothing saved, told by its own code
        {"tab 12\nok\n", 1},
        {"tab 1\nset 4711 1\nok\n", 1},
        {"tab 1\npress 14331\nklick 3\nok\n", 1},
        {"answer vielleicht\nok\n", 1},
    };
    const std::string vorher = Lies(Beispiel());
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.skript);
        const fs::path pos = Position("p.qxx");
        EXPECT_EQ(Lauf(pos, f.skript), f.rc) << ausgabe_;
        EXPECT_EQ(Lies(pos), vorher);
        fs::remove(pos);
    }
}

}  // namespace
