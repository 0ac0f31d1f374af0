#pragma once
// The built `kelf` run as a user runs it, with standard output and standard
// error kept apart, in a private folder that also holds the copies of the
// bundled examples a test works on.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/os/folders.h"
#include "platform/os/process.h"

namespace kelftest {

struct Lauf {
    int rc = -1;
    std::string aus;  // standard output
    std::string err;  // standard error
};

inline std::string LiesText(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class KelfProgramm : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ordner_.valid());
        const char* quelle = std::getenv("KELF_SOURCE_DIR");
        ASSERT_NE(quelle, nullptr);
        quelle_ = quelle;
    }

    std::filesystem::path Pfad(const std::string& name) const { return ordner_.path() / name; }

    // A copy of examples/NAME in the test's folder.
    std::filesystem::path Beispiel(const std::string& name, const std::string& kopie = "") {
        const std::filesystem::path p = Pfad(kopie.empty() ? name : kopie);
        std::filesystem::copy_file(quelle_ / "examples" / name, p,
                                   std::filesystem::copy_options::overwrite_existing);
        return p;
    }

    // kelf with the arguments; the data found beside the program, as installed. `umgebung`: further
    // variables ("NAME=WERT").
    Lauf Kelf(const std::vector<std::string>& args, const std::vector<std::string>& umgebung = {}) {
        std::vector<std::string> argv{
            "env", "-u", "KELF_DATA_DIR", "-u", "KELF_SOURCE_DIR", "TMPDIR=" + ordner_.path().string()};
        argv.insert(argv.end(), umgebung.begin(), umgebung.end());
        argv.push_back(KELF_TOOL_PATH);
        argv.insert(argv.end(), args.begin(), args.end());
        os::RunOptions o;
        o.timeout = std::chrono::seconds(120);
        o.stdoutFile = Pfad("stdout.txt").string();
        o.stderrFile = Pfad("stderr.txt").string();
        Lauf l;
        l.rc = os::RunProcess(argv, o).exitCode;
        l.aus = LiesText(Pfad("stdout.txt"));
        l.err = LiesText(Pfad("stderr.txt"));
        return l;
    }

    // kelf input on the position with the script text.
    Lauf Skript(const std::filesystem::path& pos, const std::string& skript) {
        const std::filesystem::path s = Pfad("skript.txt");
        std::ofstream(s, std::ios::binary) << skript;
        return Kelf({"input", pos.string(), "--script", s.string()});
    }

    std::filesystem::path quelle_;
    os::PrivateTempFolder ordner_{"kelf-programm"};
};

}  // namespace kelftest
