// The command-line host: describing a position document, and its exit codes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/os/folders.h"
#include "platform/os/process.h"
#include "platform/ui/message_service.h"
#include "tools/kelf/describe.h"

namespace {

namespace fs = std::filesystem;

fs::path SourceDir() {
    const char* dir = std::getenv("KELF_SOURCE_DIR");
    return dir ? fs::path(dir) : fs::path(".");
}

TEST(KelfDescribe, BundledExampleShowsItsHead) {
    const fs::path example = SourceDir() / "examples" / "platte.qxx";
    // The head lies in the first 128 bytes, as position files are identified by it.
    std::ifstream in(example, std::ios::binary);
    std::string head(128, '\0');
    in.read(head.data(), 128);
    EXPECT_EQ(head.find("<root progname=\"KELF\" modulename=\"\""), 0u);

    std::ostringstream out;
    ASSERT_EQ(kelf::Describe(example.string(), out), 0);
    const std::string text = out.str();
    EXPECT_NE(text.find("Programm: KELF\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Version:  13.64\n"), std::string::npos) << text;
    // As the program saves it: the deflection check's picture and the settings after the results.
    EXPECT_NE(text.find("Teile:    info input exports result BildVerform Einstellungen\n"), std::string::npos)
        << text;
}

TEST(KelfDescribe, RepeatedPartsAreCounted) {
    os::PrivateTempFolder tmp;
    const fs::path p = tmp.path() / "x.qxx";
    std::ofstream(p) << "<root progname=\"KELF\"><a/><b/><a/></root>";
    std::ostringstream out;
    ASSERT_EQ(kelf::Describe(p.string(), out), 0);
    EXPECT_NE(out.str().find("Teile:    a (2) b\n"), std::string::npos) << out.str();
}

TEST(KelfTool, ExitCodes) {
    os::PrivateTempFolder tmp;
    const fs::path err = tmp.path() / "err.txt";
    const fs::path out = tmp.path() / "out.txt";
    os::RunOptions opt;
    opt.stdoutFile = out.string();
    opt.stderrFile = err.string();
    struct Case {
        std::vector<std::string> args;
        int exitCode;
    };
    const Case cases[] = {
        {{"describe", (SourceDir() / "examples" / "platte.qxx").string()}, 0},
        {{"describe", (tmp.path() / "fehlt.qxx").string()}, 1},
        {{"describe"}, 2},
        {{}, 2},
        {{"frobnicate", "x"}, 2},
    };
    for (const auto& c : cases) {
        std::vector<std::string> argv{KELF_TOOL_PATH};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        const auto r = os::RunProcess(argv, opt);
        EXPECT_EQ(r.exitCode, c.exitCode) << (c.args.empty() ? "" : c.args.front());
    }
    // The failed open explains itself on standard error: the document library's reason, marked as an
    // error by the program that shows it, before the program's own line.
    const auto fehler = [&](const fs::path& pos) {
        os::RunProcess({KELF_TOOL_PATH, "calc", pos.string()}, opt);
        std::ifstream in(err);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    };
    const fs::path fehlt = tmp.path() / "fehlt.qxx";
    const std::string ohne = fehler(fehlt);
    EXPECT_NE(ohne.find("kelf: Fehler: Die Datei \"" + fs::absolute(fehlt).string() +
                        "\" kann nicht geöffnet werden:"),
              std::string::npos)
        << ohne;
    EXPECT_NE(ohne.find("kelf: " + fehlt.string() + " kann nicht geöffnet werden"), std::string::npos)
        << ohne;
    const fs::path leer = tmp.path() / "leer.qxx";
    std::ofstream(leer) << "<kelf";
    const std::string abgeschnitten = fehler(leer);
    EXPECT_NE(abgeschnitten.find("kelf: Fehler: Die Datei \"" + fs::absolute(leer).string() +
                                 "\" kann nicht geöffnet werden:\n"),
              std::string::npos)
        << abgeschnitten;
}

}  // namespace
