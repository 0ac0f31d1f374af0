// kelf --help and kelf COMMAND --help: the complete usage on standard output
// with exit 0; a wrong call gets its usage on standard error with exit 2.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/tools/kelf/kelf_programm.h"

namespace {

using kelftest::KelfProgramm;

const std::vector<std::string> kBefehle{"describe", "calc", "combinations", "draw", "report",
                                        "punch",    "wemo", "input",        "edit"};

TEST_F(KelfProgramm, EveryCommandPrintsItsUsageOnStandardOutput) {
    const kelftest::Lauf alle = Kelf({"--help"});
    EXPECT_EQ(alle.rc, 0);
    EXPECT_EQ(alle.err, "");
    for (const std::string& b : kBefehle) {
        EXPECT_NE(alle.aus.find("\n  " + b + " "), std::string::npos) << b << "\n" << alle.aus;
        for (const std::vector<std::string>& aufruf :
             {std::vector<std::string>{b, "--help"}, {b, "-h"}, {"help", b}, {b, "POS.qxx", "--help"}}) {
            const kelftest::Lauf l = Kelf(aufruf);
            EXPECT_EQ(l.rc, 0) << b << "\n" << l.err;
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
        const std::size_t zeile = l.aus.find("\n  " + std::string(name) + " ");
        ASSERT_NE(zeile, std::string::npos) << name;
        const std::string text = l.aus.substr(zeile + 1, l.aus.find('\n', zeile + 1) - zeile - 1);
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
    for (const char* befehl :
         {"tab N",         "set ID",          "select ID",     "tree ID",          "press ID",
          "cell ID",       "check ID",        "editor type",   "editor key",       "editor command",
          "editor select", "editor menu",     "file PFAD",     "answer A",         "dialog KLASSE",
          "end",           "preview command", "preview click", "preview dblclick", "preview key",
          "preview menu",  "preview tab",     "ok ",           "cancel "})
        EXPECT_NE(l.aus.find(befehl), std::string::npos) << befehl;
}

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

}  // namespace
