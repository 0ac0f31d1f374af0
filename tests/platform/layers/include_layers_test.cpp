#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The folders of the program from the bottom up, each with the folders its
// files may include (a folder always includes itself). The design library
// stands on nothing, so every domain folder may use it; punching and graphics,
// report and dialogs are siblings that do not see each other. A new include
// that is not allowed here is a back-arrow: move the code to the folder it
// belongs to rather than widening a line. A new folder needs its own line.
constexpr std::string_view kOrdnung = R"(
platform:
design:
foundation: platform
common:     platform design foundation
model:      platform design foundation common
fem:        platform design foundation common model
punching:   platform design foundation common model fem
graphics:   platform design foundation common model fem
evaluation: platform design foundation common model fem graphics
report:     platform design foundation common model fem punching graphics evaluation
dialogs:    platform design foundation common model fem graphics
chapters:   platform design foundation common model fem punching graphics evaluation report dialogs
host:       platform design foundation common model fem punching graphics evaluation report dialogs chapters
tools:      platform design foundation common model fem punching graphics evaluation report dialogs chapters host
)";

// Top-level folders that are not part of the program: their files may include
// anything.
const std::set<std::string> kAusserhalb = {"tests", "bench",    "fuzz",    "docs",
                                           "data",  "examples", "scripts", "cmake"};

using Ordnung = std::map<std::string, std::set<std::string>>;

Ordnung Lies(std::string_view text) {
    Ordnung o;
    std::istringstream zeilen{std::string(text)};
    for (std::string zeile; std::getline(zeilen, zeile);) {
        const std::size_t doppelpunkt = zeile.find(':');
        if (doppelpunkt == std::string::npos) continue;
        std::set<std::string>& erlaubt = o[zeile.substr(0, doppelpunkt)];
        std::istringstream namen(zeile.substr(doppelpunkt + 1));
        for (std::string name; namen >> name;) erlaubt.insert(name);
    }
    return o;
}

bool IstQuelle(const fs::path& p) {
    static const std::set<std::string> kEndungen = {".h", ".hpp", ".inl", ".c", ".cc", ".cpp"};
    return kEndungen.count(p.extension().string()) > 0;
}

bool IstProgrammordner(const std::string& name) {
    return !name.empty() && name[0] != '.' && name.rfind("build", 0) != 0 && kAusserhalb.count(name) == 0;
}

// The path of an #include "…" or #include <…> line; empty for any other line.
std::string IncludePfad(const std::string& zeile) {
    std::size_t i = zeile.find_first_not_of(" \t");
    if (i == std::string::npos || zeile[i] != '#') return {};
    i = zeile.find_first_not_of(" \t", i + 1);
    if (i == std::string::npos || zeile.compare(i, 7, "include") != 0) return {};
    i = zeile.find_first_not_of(" \t", i + 7);
    if (i == std::string::npos || (zeile[i] != '"' && zeile[i] != '<')) return {};
    const char ende = zeile[i] == '"' ? '"' : '>';
    const std::size_t schluss = zeile.find(ende, i + 1);
    return schluss == std::string::npos ? std::string() : zeile.substr(i + 1, schluss - i - 1);
}

// Every include of the program's files that runs against the order, as
// "file:line: from → to (included path)", and every program folder without a
// line.
std::vector<std::string> Pruefe(const fs::path& wurzel, const Ordnung& ordnung) {
    std::vector<std::string> funde;
    std::set<std::string> wurzelordner;
    for (const fs::directory_entry& e : fs::directory_iterator(wurzel))
        if (e.is_directory()) wurzelordner.insert(e.path().filename().string());
    for (const std::string& ordner : wurzelordner) {
        if (!IstProgrammordner(ordner)) continue;
        const auto zeile = ordnung.find(ordner);
        if (zeile == ordnung.end()) {
            funde.push_back(ordner + "/: a folder of the program without a line in the order");
            continue;
        }
        std::set<fs::path> dateien;  // in order, so that the findings read the same every run
        for (const fs::directory_entry& e : fs::recursive_directory_iterator(wurzel / ordner))
            if (e.is_regular_file() && IstQuelle(e.path())) dateien.insert(e.path());
        for (const fs::path& p : dateien) {
            const std::string datei = fs::relative(p, wurzel).generic_string();
            std::ifstream in(p);
            int nummer = 0;
            for (std::string text; std::getline(in, text);) {
                ++nummer;
                const std::string pfad = IncludePfad(text);
                const std::size_t schraegstrich = pfad.find('/');
                if (schraegstrich == std::string::npos) continue;
                const std::string ziel = pfad.substr(0, schraegstrich);
                if (ziel == ordner || wurzelordner.count(ziel) == 0) continue;
                if (zeile->second.count(ziel) > 0) continue;
                funde.push_back(datei + ":" + std::to_string(nummer) + ": " + ordner + " → " + ziel + " (" +
                                pfad + ")");
            }
        }
    }
    return funde;
}

// One target of the build as the configure step writes it (link_layers.txt, one line each, tab
// separated): the folder that defines it, its name and what it links.
struct Ziel {
    std::string ordner, name, links;
};

std::vector<Ziel> LiesZiele(std::istream& in) {
    std::vector<Ziel> ziele;
    for (std::string zeile; std::getline(in, zeile);) {
        const std::size_t a = zeile.find('\t');
        const std::size_t b = a == std::string::npos ? a : zeile.find('\t', a + 1);
        if (b == std::string::npos) continue;
        ziele.push_back({zeile.substr(0, a), zeile.substr(a + 1, b - a - 1), zeile.substr(b + 1)});
    }
    return ziele;
}

// The names in a link list: its words split at every character a target name does not hold, so
// that a target inside a generator expression ("$<LINK_LIBRARY:WHOLE_ARCHIVE,kelf_x>") is found.
std::vector<std::string> Woerter(const std::string& links) {
    std::vector<std::string> woerter;
    std::string wort;
    for (const char c : links + " ") {
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.' || c == '+') {
            wort += c;
        } else if (!wort.empty()) {
            woerter.push_back(wort);
            wort.clear();
        }
    }
    return woerter;
}

// Every link of a program folder's target to a target of the build whose folder the order does not
// allow it, as "target (folder) → target (folder)". Links to what the build does not define
// (system and outside libraries) are not the order's business.
std::vector<std::string> PruefeLinks(const std::vector<Ziel>& ziele, const Ordnung& ordnung) {
    auto oberordner = [](const std::string& ordner) { return ordner.substr(0, ordner.find('/')); };
    std::map<std::string, std::string> ordnerVon;
    for (const Ziel& z : ziele) ordnerVon[z.name] = oberordner(z.ordner);
    std::vector<std::string> funde;
    for (const Ziel& z : ziele) {
        const std::string von = oberordner(z.ordner);
        if (!IstProgrammordner(von)) continue;
        const auto zeile = ordnung.find(von);
        std::set<std::string> gemeldet;
        for (const std::string& wort : Woerter(z.links)) {
            const auto ziel = ordnerVon.find(wort);
            if (ziel == ordnerVon.end() || ziel->second == von) continue;
            if (zeile != ordnung.end() && zeile->second.count(ziel->second) > 0) continue;
            if (!gemeldet.insert(wort).second) continue;
            funde.push_back(z.name + " (" + z.ordner + ") → " + wort + " (" + ziel->second + ")");
        }
    }
    return funde;
}

std::string Liste(const std::vector<std::string>& funde) {
    std::string s;
    for (const std::string& f : funde) s += f + "\n";
    return s;
}

TEST(IncludeLayers, EveryIncludeOfTheProgramFollowsTheOrderOfFolders) {
    const char* quelle = std::getenv("KELF_SOURCE_DIR");
    ASSERT_NE(quelle, nullptr);
    const Ordnung ordnung = Lies(kOrdnung);
    ASSERT_EQ(ordnung.size(), 14u);
    const std::vector<std::string> funde = Pruefe(quelle, ordnung);
    EXPECT_TRUE(funde.empty()) << funde.size() << " includes against the order of folders:\n" << Liste(funde);
}

// What each library of the program links follows the same order: a link against it would let a
// folder use another through a header that its includes do not name, and would tie the libraries
// into the same knot the includes keep apart.
TEST(LinkLayers, EveryLinkOfTheProgramFollowsTheOrderOfFolders) {
    const char* bau = std::getenv("KELF_BINARY_DIR");
    ASSERT_NE(bau, nullptr);
    std::ifstream in(fs::path(bau) / "link_layers.txt");
    ASSERT_TRUE(in) << "link_layers.txt is written by the configure step";
    const std::vector<Ziel> ziele = LiesZiele(in);
    std::size_t imProgramm = 0;
    for (const Ziel& z : ziele)
        imProgramm += IstProgrammordner(z.ordner.substr(0, z.ordner.find('/'))) ? 1 : 0;
    ASSERT_GT(imProgramm, 100u) << "the program's libraries are missing from the list";
    const std::vector<std::string> funde = PruefeLinks(ziele, Lies(kOrdnung));
    EXPECT_TRUE(funde.empty()) << funde.size() << " links against the order of folders:\n" << Liste(funde);
}

// No folder may include one that includes it back, directly or through others:
// the lines above must describe an order, or a back-arrow could be allowed by
// widening two lines.
TEST(IncludeLayers, TheOrderHasNoCycle) {
    const Ordnung ordnung = Lies(kOrdnung);
    std::map<std::string, int> zustand;  // 1 being visited, 2 done
    std::vector<std::string> weg;
    std::string zyklus;
    auto besuche = [&](auto&& selbst, const std::string& ordner) -> void {
        if (!zyklus.empty() || zustand[ordner] == 2) return;
        if (zustand[ordner] == 1) {
            for (const std::string& w : weg) zyklus += w + " → ";
            zyklus += ordner;
            return;
        }
        zustand[ordner] = 1;
        weg.push_back(ordner);
        const auto zeile = ordnung.find(ordner);
        if (zeile != ordnung.end())
            for (const std::string& ziel : zeile->second) selbst(selbst, ziel);
        weg.pop_back();
        zustand[ordner] = 2;
    };
    for (const auto& [ordner, erlaubt] : ordnung) {
        besuche(besuche, ordner);
        for (const std::string& ziel : erlaubt)
            EXPECT_TRUE(ordnung.count(ziel)) << ordner << " names " << ziel;
    }
    EXPECT_EQ(zyklus, "");
}

// A small tree shows what the check reports: the back-arrow with its file, line
// and the two folders, an include of its own folder, of a lower folder and of a
// system header pass, a commented-out include is no include, and a folder
// without a line is named.
TEST(IncludeLayers, ABackArrowIsNamedWithItsFileLineAndFolders) {
    const fs::path wurzel = fs::temp_directory_path() / ("kelf_include_layers_" + std::to_string(::getpid()));
    fs::remove_all(wurzel);
    auto schreibe = [&](const std::string& pfad, const std::string& text) {
        fs::create_directories((wurzel / pfad).parent_path());
        std::ofstream(wurzel / pfad) << text;
    };
    schreibe("unten/a.h", "#pragma once\n#include <vector>\n#include \"unten/b.h\"\n");
    schreibe("unten/b.h", "#pragma once\n\n  #  include \"oben/c.h\"\n// #include \"oben/c.h\"\n");
    schreibe("oben/c.h", "#pragma once\n#include \"unten/a.h\"\n#include \"c_nah.h\"\n");
    schreibe("tests/t.cpp", "#include \"oben/c.h\"\n");
    schreibe("neu/d.cpp", "#include \"unten/a.h\"\n");
    const std::vector<std::string> funde = Pruefe(wurzel, Lies("unten:\noben: unten\n"));
    fs::remove_all(wurzel);
    EXPECT_EQ(Liste(funde),
              "neu/: a folder of the program without a line in the order\n"
              "unten/b.h:3: unten → oben (oben/c.h)\n");
}

// The link check on a few written lines: a link up the order is named once with both targets and
// folders, also inside a generator expression; links down the order, within a folder, to outside
// libraries, and links of the test folders pass.
TEST(LinkLayers, ALinkUpTheOrderIsNamedWithBothTargetsAndFolders) {
    std::istringstream text(
        "unten\tkelf_unten\t/usr/lib/x86_64-linux-gnu/libcholmod.so Qt6::Widgets\n"
        "unten/teil\tkelf_teil\tkelf_unten kelf_oben kelf_oben\n"
        "oben\tkelf_oben\tkelf_unten kelf_teil\n"
        "oben/modul\tkelf_modul\tkelf_oben $<LINK_LIBRARY:WHOLE_ARCHIVE,kelf_neben>\n"
        "neben\tkelf_neben\tkelf_unten\n"
        "tests/x\tx_test\tkelf_oben kelf_unten\n"
        "malformed line\n");
    const std::vector<Ziel> ziele = LiesZiele(text);
    ASSERT_EQ(ziele.size(), 6u);
    EXPECT_EQ(Liste(PruefeLinks(ziele, Lies("unten:\noben: unten\nneben: unten\n"))),
              "kelf_teil (unten/teil) → kelf_oben (oben)\n"
              "kelf_modul (oben/modul) → kelf_neben (neben)\n");
}

// Where a message box may stand: the hosts, the dialog frame and the input dialog's pages, and the
// user-interface layer itself. Everything below them returns what it has to tell (a list, a sink or
// a question the caller passes), so that the same code runs under the dialog, on the command line
// and on a thread of its own.
const std::vector<std::string> kBildschirmseite = {"host/",     "tools/",       "dialogs/",
                                                   "chapters/", "platform/ui/", "platform/ui_qt/"};

// Every line of the program outside the screen side that shows a message box or includes the
// service that shows one, as "file:line: text".
std::vector<std::string> PruefeMeldungen(const fs::path& wurzel) {
    static const std::vector<std::string> kZeichen = {"MessageService", "MessageBox(", "message_service.h",
                                                      "message_echo.h"};
    std::vector<std::string> funde;
    std::set<fs::path> dateien;
    for (const fs::directory_entry& o : fs::directory_iterator(wurzel)) {
        if (!o.is_directory() || !IstProgrammordner(o.path().filename().string())) continue;
        for (const fs::directory_entry& e : fs::recursive_directory_iterator(o.path()))
            if (e.is_regular_file() && IstQuelle(e.path())) dateien.insert(e.path());
    }
    for (const fs::path& p : dateien) {
        const std::string datei = fs::relative(p, wurzel).generic_string();
        bool bildschirm = false;
        for (const std::string& b : kBildschirmseite) bildschirm = bildschirm || datei.rfind(b, 0) == 0;
        if (bildschirm) continue;
        std::ifstream in(p);
        int nummer = 0;
        for (std::string text; std::getline(in, text);) {
            ++nummer;
            for (const std::string& z : kZeichen)
                if (text.find(z) != std::string::npos) {
                    funde.push_back(datei + ":" + std::to_string(nummer) + ": " + text);
                    break;
                }
        }
    }
    return funde;
}

TEST(Meldungen, OnlyTheScreenSideShowsMessageBoxes) {
    const char* quelle = std::getenv("KELF_SOURCE_DIR");
    ASSERT_NE(quelle, nullptr);
    const std::vector<std::string> funde = PruefeMeldungen(quelle);
    EXPECT_TRUE(funde.empty()) << funde.size() << " message boxes below the screen side:\n" << Liste(funde);
}

// On a small tree: a box in the calculation's folder and the include of the service in a model
// file are named with file and line; the same in a chapter, a host and the user-interface layer,
// and in a test, pass.
TEST(Meldungen, ABoxBelowTheScreenSideIsNamedWithItsFileAndLine) {
    const fs::path wurzel = fs::temp_directory_path() / ("kelf_meldungen_" + std::to_string(::getpid()));
    fs::remove_all(wurzel);
    auto schreibe = [&](const std::string& pfad, const std::string& text) {
        fs::create_directories((wurzel / pfad).parent_path());
        std::ofstream(wurzel / pfad) << text;
    };
    const std::string box = "void f() {\n    ui::MessageBox(\"Text\");\n}\n";
    schreibe("fem/rechnen.cpp", box);
    schreibe("model/modell.h", "#pragma once\n#include \"platform/ui/message_service.h\"\n");
    schreibe("chapters/seite.cpp", box);
    schreibe("host/dialog.cpp", box);
    schreibe("platform/ui/message_service.cpp", "MessageService& MessageService::instance();\n");
    schreibe("tests/fem/rechnen_test.cpp", box);
    const std::vector<std::string> funde = PruefeMeldungen(wurzel);
    fs::remove_all(wurzel);
    EXPECT_EQ(Liste(funde),
              "fem/rechnen.cpp:2:     ui::MessageBox(\"Text\");\n"
              "model/modell.h:2: #include \"platform/ui/message_service.h\"\n");
}

}  // namespace
