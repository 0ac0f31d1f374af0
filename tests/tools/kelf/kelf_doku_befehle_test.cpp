// Every command a reader of README.md and docs/ is shown runs as printed and gives what the text
// claims. An indented block of lines starting with `kelf` is a list of commands, run in order in a
// folder laid out like the repository after `scripts/run-example` (build/examples/deckenplatte.qxx
// calculated, checked and punched; examples/ beside it); each must exit with 0. A plain fenced block
// right after it is the output the last command claims: its lines must come in that order in what
// the command printed, "..." standing for any lines. Fenced script blocks whose header names a
// ".txt" file and position blocks whose header names a ".qxx" file are written there first, as the
// text tells the reader to save them. Left out: the set-up and test scripts, `kelf edit` (a
// window) and synopsis lines with placeholders (POSITION.qxx, [--verbose]).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/tools/kelf/kelf_programm.h"

namespace {

namespace fs = std::filesystem;
using kelftest::LiesText;

struct Befehl {
    std::string stelle;  // "README.md:48"
    std::vector<std::string> argumente;
    std::vector<std::string> behauptet;  // claimed output lines, empty when none
};

struct Datei {
    std::string name;
    std::string text;
};

struct Dokument {
    std::vector<Datei> dateien;
    std::vector<Befehl> befehle;
};

std::vector<std::string> Woerter(const std::string& zeile) {
    std::istringstream in(zeile);
    std::vector<std::string> w;
    for (std::string s; in >> s;) w.push_back(s);
    return w;
}

bool EndetAuf(const std::string& s, const std::string& ende) {
    return s.size() >= ende.size() && s.compare(s.size() - ende.size(), ende.size(), ende) == 0;
}

// A synopsis, not a command: an argument in capitals (POSITION.qxx, SCRIPT) or in brackets.
bool Platzhalter(const std::vector<std::string>& w) {
    return std::any_of(w.begin(), w.end(), [](const std::string& a) {
        if (a.front() == '[') return true;
        const std::string stamm = a.substr(0, a.find('.'));
        return stamm.size() > 1 && std::all_of(stamm.begin(), stamm.end(),
                                               [](unsigned char c) { return std::isupper(c) || c == '_'; });
    });
}

Dokument Lies(const fs::path& md, const std::string& name) {
    Dokument d;
    std::vector<std::string> z;
    std::istringstream in(LiesText(md));
    for (std::string zeile; std::getline(in, zeile);) z.push_back(zeile);
    for (std::size_t i = 0; i < z.size(); ++i) {
        if (z[i].rfind("```kelf-", 0) == 0) {
            // A script or position block: saved under the name its header gives, if any.
            std::string ziel;
            for (const std::string& w : Woerter(z[i]))
                if (EndetAuf(w, ".txt") || EndetAuf(w, ".qxx")) ziel = w.rfind("examples/", 0) == 0 ? "" : w;
            std::string text;
            for (++i; i < z.size() && z[i].rfind("```", 0) != 0; ++i) text += z[i] + "\n";
            if (!ziel.empty()) d.dateien.push_back({ziel, text});
            continue;
        }
        if (z[i].rfind("    ", 0) != 0 || z[i].size() < 5 || z[i][4] == ' ') continue;
        // An indented block: its commands, then perhaps the output claimed for the last one.
        bool befehlsblock = false;
        for (; i < z.size() && z[i].rfind("    ", 0) == 0; ++i) {
            std::string zeile = z[i].substr(0, z[i].find(" #"));
            std::vector<std::string> w = Woerter(zeile);
            if (w.empty() || w[0] != "kelf" || Platzhalter(w) || (w.size() > 1 && w[1] == "edit")) continue;
            d.befehle.push_back({name + ":" + std::to_string(i + 1), {w.begin() + 1, w.end()}, {}});
            befehlsblock = true;
        }
        std::size_t j = i;
        while (j < z.size() && z[j].empty()) ++j;
        if (befehlsblock && j < z.size() && z[j] == "```") {
            for (++j; j < z.size() && z[j] != "```"; ++j) d.befehle.back().behauptet.push_back(z[j]);
            i = j;
        }
        --i;
    }
    return d;
}

std::string Getrimmt(std::string s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.pop_back();
    return s;
}

// The claimed lines in order among the printed ones; "..." skips any. Trailing blanks do not count.
std::string Fehlt(const std::string& ausgabe, const std::vector<std::string>& behauptet) {
    std::vector<std::string> zeilen;
    std::istringstream in(ausgabe);
    for (std::string z; std::getline(in, z);) zeilen.push_back(Getrimmt(z));
    std::size_t k = 0;
    for (const std::string& b : behauptet) {
        if (Getrimmt(b) == "...") continue;
        while (k < zeilen.size() && zeilen[k] != Getrimmt(b)) ++k;
        if (k == zeilen.size()) return b;
        ++k;
    }
    return {};
}

class DokuBefehle : public kelftest::KelfProgramm {
protected:
    // The repository as scripts/run-example leaves it, in a folder of its own.
    fs::path Ordner(const std::string& name) {
        const fs::path w = Pfad(name);
        fs::create_directories(w / "build" / "examples");
        fs::copy(quelle_ / "examples", w / "examples", fs::copy_options::recursive);
        const std::string pos = (w / "build" / "examples" / "deckenplatte.qxx").string();
        fs::copy_file(quelle_ / "examples" / "deckenplatte.qxx", pos);
        for (const std::vector<std::string>& a :
             {std::vector<std::string>{"calc", pos},
              {"input", pos, "--script",
               (w / "examples" / "aufbau" / "deckenplatte-3-nachweise.txt").string()},
              {"punch", pos}})
            EXPECT_EQ(Kelf(a).rc, 0) << a[0];
        return w;
    }

    kelftest::Lauf Im(const fs::path& ordner, const std::vector<std::string>& args) {
        std::vector<std::string> argv{"env",
                                      "-u",
                                      "KELF_DATA_DIR",
                                      "-u",
                                      "KELF_SOURCE_DIR",
                                      "TMPDIR=" + ordner_.path().string(),
                                      KELF_TOOL_PATH};
        argv.insert(argv.end(), args.begin(), args.end());
        os::RunOptions o;
        o.timeout = std::chrono::seconds(300);
        o.workingFolder = ordner.string();
        o.stdoutFile = Pfad("doku-stdout.txt").string();
        o.stderrFile = Pfad("doku-stderr.txt").string();
        kelftest::Lauf l;
        l.rc = os::RunProcess(argv, o).exitCode;
        l.aus = LiesText(Pfad("doku-stdout.txt"));
        l.err = LiesText(Pfad("doku-stderr.txt"));
        return l;
    }
};

TEST_F(DokuBefehle, EveryCommandOfTheDocsRunsAndPrintsWhatTheTextClaims) {
    std::vector<std::pair<std::string, fs::path>> texte{{"README.md", quelle_ / "README.md"}};
    for (const auto& e : fs::directory_iterator(quelle_ / "docs"))
        if (e.path().extension() == ".md")
            texte.emplace_back("docs/" + e.path().filename().string(), e.path());
    std::sort(texte.begin(), texte.end());
    std::size_t gelaufen = 0, mitAusgabe = 0;
    for (const auto& [name, pfad] : texte) {
        const Dokument d = Lies(pfad, name);
        if (d.befehle.empty()) continue;
        const fs::path w = Ordner(fs::path(name).stem().string());
        for (const Datei& f : d.dateien) std::ofstream(w / f.name, std::ios::binary) << f.text;
        for (const Befehl& b : d.befehle) {
            SCOPED_TRACE(b.stelle);
            const kelftest::Lauf l = Im(w, b.argumente);
            ++gelaufen;
            EXPECT_EQ(l.rc, 0) << l.aus << l.err;
            if (b.behauptet.empty()) continue;
            ++mitAusgabe;
            const std::string fehlt = Fehlt(l.aus, b.behauptet);
            EXPECT_TRUE(fehlt.empty()) << "not printed: \"" << fehlt << "\"\n" << l.aus;
        }
    }
    // The README's walk-through alone has calc, report, two drawings, punch and the scripted edit.
    EXPECT_GE(gelaufen, 11u);
    EXPECT_GE(mitAusgabe, 2u);
}

}  // namespace
