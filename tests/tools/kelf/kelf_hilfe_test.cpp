// kelf --help and kelf COMMAND --help: the complete usage on standard output
// with exit 0; a wrong call gets its usage on standard error with exit 2.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tests/tools/kelf/kelf_programm.h"

namespace {

using kelftest::KelfProgramm;

// The first test walks this list, so a new command gets its help checked once it is added here; an
// extra entry in the general help goes unnoticed.
const std::vector<std::string> kBefehle{"describe", "calc", "combinations", "draw", "report",
                                        "punch",    "wemo", "input",        "edit"};

// Reads the general help once and looks up each command in it, then calls every command's own help
// in four spellings, which must all exit with 0 and leave standard error empty.
TEST_F(KelfProgramm, EveryCommandPrintsItsUsageOnStandardOutput) {
    const kelftest::Lauf alle = Kelf({"--help"});
    EXPECT_EQ(alle.rc, 0);
    EXPECT_EQ(alle.err, "");
    for (const std::string& b : kBefehle) {
        // The newline and two spaces tie the match to the start of an indented entry, so a command
        // name that merely occurs in running text does not count.
        EXPECT_NE(alle.aus.find("\n  " + b + " "), std::string::npos) << b << "\n" << alle.aus;
        // The last spelling puts a position before --help. Nothing here creates POS.qxx, so the
        // help has to come without that file. Only the first entry spells out its type; the list's
        // element type is deduced from it and the bare braces convert to it.
        for (const std::vector<std::string>& aufruf :
             {std::vector<std::string>{b, "--help"}, {b, "-h"}, {"help", b}, {b, "POS.qxx", "--help"}}) {
            const kelftest::Lauf l = Kelf(aufruf);
            EXPECT_EQ(l.rc, 0) << b << "\n" << l.err;
            // Searching backwards from position 0 can match only at the very start, so nothing may
            // be printed ahead of the usage.
            EXPECT_EQ(l.aus.rfind("Aufruf: kelf " + b, 0), 0u) << b << "\n" << l.aus;
            EXPECT_NE(l.aus.find("Ausgänge:"), std::string::npos) << b;
            EXPECT_EQ(l.err, "") << b;
        }
    }
}

// Every result component the drawing takes, with its unit: the units of the results chapter.
TEST_F(KelfProgramm, DrawHelpNamesEveryViewOptionAndComponentWithItsUnit) {
    const kelftest::Lauf l = Kelf({"draw", "--help"});
    ASSERT_EQ(l.rc, 0);
    const std::pair<const char*, const char*> komponenten[] = {
        {"vz", "cm"},      {"mxx", "kNm/m"},  {"myy", "kNm/m"},  {"mxy", "kNm/m"},  {"vx", "kN/m"},
        {"vy", "kN/m"},    {"vres", "kN/m"},  {"ved", "kN/m"},   {"az", "kN"},      {"rx", "kNm"},
        {"ry", "kNm"},     {"azr", "kN/m"},   {"rxr", "kNm/m"},  {"ryr", "kNm/m"},  {"azm", "kN/m"},
        {"rxm", "kNm/m"},  {"rym", "kNm/m"},  {"asuu", "cm²/m"}, {"asuv", "cm²/m"}, {"asou", "cm²/m"},
        {"asov", "cm²/m"}, {"aslu", "cm²/m"}, {"aslv", "cm²/m"}, {"asbu", "cm²/m"}, {"asbv", "cm²/m"},
        {"soil", "kN/m²"}};
    for (const auto& [name, einheit] : komponenten) {
        // The trailing space keeps a short name from matching a longer one: "az" does not find the
        // line of "azr" or "azm".
        const std::size_t zeile = l.aus.find("\n  " + std::string(name) + " ");
        ASSERT_NE(zeile, std::string::npos) << name;
        // Cuts out the one line without its newlines: with the match at 10 and the next newline at
        // 50, it takes 39 bytes from 11 to 49.
        const std::string text = l.aus.substr(zeile + 1, l.aus.find('\n', zeile + 1) - zeile - 1);
        // The unit must close the line. Sizes count bytes, so "cm²/m" is 6 in UTF-8. The
        // subtraction cannot wrap, because the matched indent, name and space are already at least
        // as long as each unit in the table.
        EXPECT_EQ(text.substr(text.size() - std::string(einheit).size()), einheit) << text;
    }
    for (const char* wort :
         {"system",        "loads",      "mesh",   "result",  "3d",        "--component", "--case",
          "--combination", "--extremum", "--type", "--check", "--section", "--legend",    "--out",
          "areas",         "lines",      "raster", "laying",  "zero",      "deflection"})
        EXPECT_NE(l.aus.find(wort), std::string::npos) << wort;
}

TEST_F(KelfProgramm, InputHelpNamesEveryScriptCommand) {
    const kelftest::Lauf l = Kelf({"input", "--help"});
    ASSERT_EQ(l.rc, 0);
    // "ok " and "cancel " carry a trailing space, so they match only where something follows the
    // word on its line.
    for (const char* befehl :
         {"tab N",         "set ID",          "select ID",     "tree ID",          "press ID",
          "cell ID",       "check ID",        "editor type",   "editor key",       "editor command",
          "editor select", "editor menu",     "file PFAD",     "answer A",         "dialog KLASSE",
          "end",           "preview command", "preview click", "preview dblclick", "preview key",
          "preview menu",  "preview tab",     "ok ",           "cancel "})
        EXPECT_NE(l.aus.find(befehl), std::string::npos) << befehl;
}

// Covers a call without a command, an unknown command, missing or surplus arguments and an unknown
// option. No file named here is created, so exit 2 has to come from the arguments alone.
TEST_F(KelfProgramm, AWrongCallGetsItsUsageOnStandardError) {
    for (const std::vector<std::string>& aufruf : {std::vector<std::string>{},
                                                   {"zeichne"},
                                                   {"calc"},
                                                   {"punch", "a.qxx", "b.qxx"},
                                                   {"input", "a.qxx"},
                                                   {"draw", "a.qxx", "--farbe", "rot"}}) {
        const kelftest::Lauf l = Kelf(aufruf);
        EXPECT_EQ(l.rc, 2) << l.err;
        EXPECT_EQ(l.aus, "");
        EXPECT_NE(l.err.find("Aufruf: kelf"), std::string::npos) << l.err;
    }
}

// The help ships with the program: every chapter names a tip that the build put where the module
// names it ("\\..\\rtftip\\…" from the program's folder), "Erste Schritte.pdf öffnen" opens the guide
// beside the program, and every page of the help is there with links that lead to pages of it.
TEST_F(KelfProgramm, HelpPagesTipsAndGuideAreShippedBesideTheProgram) {
    namespace fs = std::filesystem;
    const fs::path programm = fs::path(KELF_TOOL_PATH).parent_path();
    const fs::path oeffne = Pfad("oeffne.sh"), geoeffnet = Pfad("geoeffnet.txt");
    std::ofstream(oeffne) << "#!/bin/sh\nprintf '%s\\n' \"$1\" >>'" << geoeffnet.string() << "'\n";
    fs::permissions(oeffne, fs::perms::owner_all);
    const fs::path pos = Beispiel("platte.qxx");
    std::ofstream(Pfad("skript.txt"), std::ios::binary)
        << "tab 1\ntab 3\ntab 4\ntab 5\ntab 0\ntab 2\npress 14208\ncancel\n";
    const kelftest::Lauf l =
        Kelf({"input", pos.string(), "--script", Pfad("skript.txt").string(), "--verbose"},
             {"KELF_OPEN_PROGRAM=" + oeffne.string()});
    ASSERT_EQ(l.rc, 0) << l.err;
    EXPECT_EQ(l.err.find("Fehler beim"), std::string::npos) << l.err;

    // A set, so a tip reported again for another tab counts once towards the minimum below.
    std::set<std::string> tipps;
    const std::regex tipp(R"(kelf: Tipp (\S+))");
    for (std::sregex_iterator i(l.err.begin(), l.err.end(), tipp), e; i != e; ++i) {
        std::string relativ = (*i)[1];
        for (char& c : relativ)
            if (c == '\\') c = '/';
        // Joined as strings because the reported path begins with a separator; the path operator /
        // would take it as absolute and drop the program's folder.
        const std::string datei = kelftest::LiesText(programm.string() + relativ);
        EXPECT_EQ(datei.rfind("{\\rtf1", 0), 0u) << relativ;
        EXPECT_NE(datei.find("\\par"), std::string::npos) << relativ;
        tipps.insert(relativ);
    }
    // Without this minimum, a run that reports no tip would skip the loop and pass.
    EXPECT_GE(tipps.size(), 6u) << l.err;

    const fs::path pdf = programm / "QX-KELF Erste Schritte.pdf";
    // The opener runs beside the dialog, which does not wait for it: on a busy machine it writes after
    // kelf input has ended.
    for (int i = 0; i < 100 && kelftest::LiesText(geoeffnet).empty(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // The wait ends after at most 100 times 100 ms, about 10 s; if nothing was written by then,
    // the comparison fails on the empty text. It also demands exactly one call, with the guide's
    // full path.
    EXPECT_EQ(kelftest::LiesText(geoeffnet), pdf.string() + "\n");
    EXPECT_EQ(kelftest::LiesText(pdf).rfind("%PDF", 0), 0u);
    const std::string text = Pfad("schritte.txt").string();
    // Needs pdftotext on the search path. The single quotes hold the guide's name together, which
    // contains spaces.
    ASSERT_EQ(std::system(("pdftotext -layout '" + pdf.string() + "' '" + text + "'").c_str()), 0);
    for (const char* wort :
         {"Erste Schritte", "Steuerwerte", "Durchstanznachweis für alle Punkte führen", "F1"})
        EXPECT_NE(kelftest::LiesText(text).find(wort), std::string::npos) << wort;

    const fs::path seiten = programm / "hilfe" / "kelf";
    for (const char* thema :
         {"Inhalt", "Vortexttabellen", "Steuerwerte", "System_und_Querschnitt", "Auflager", "Bettung",
          "Belastung", "Ergebnisse", "Nachweise", "Durchstanznachweis", "Ausgabe", "Einstellung_Symbol",
          "Einstellung_Beschriftung", "Einstellung_Ergebnis"})
        EXPECT_TRUE(fs::is_regular_file(seiten / (std::string(thema) + ".htm"))) << thema;
    // The delimiter "re" is needed because the pattern itself contains a closing parenthesis
    // followed by a quote, which would end a plain raw string.
    const std::regex verweis(R"re(href="([^"]+)")re");
    for (const fs::directory_entry& seite : fs::directory_iterator(seiten)) {
        // Kept in a variable because the regex iterator points into the text while the loop runs.
        const std::string html = kelftest::LiesText(seite.path());
        // The whole link is taken as a file name in this folder, so one with an anchor such as
        // "Inhalt.htm#a" or a web address would fail here.
        for (std::sregex_iterator i(html.begin(), html.end(), verweis), e; i != e; ++i)
            EXPECT_TRUE(fs::is_regular_file(seiten / (*i)[1].str())) << seite.path() << " -> " << (*i)[1];
    }
}

}  // namespace
