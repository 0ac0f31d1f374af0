// Deleting the example's column point (point 7, under point support 2 and punching point 1) by script,
// as on screen: by the preview's multiple selection with "Ja" (what stands on the point goes with it)
// or "Nein" (the point stays, and the message names what stands on it), and by "löschen" in the context
// menu of its row in the points grid (refused, naming it). No path leaves a support without a point.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "tests/tools/kelf/kelf_programm.h"

namespace {

namespace fs = std::filesystem;

// The point-list attributes of the support records of a position text.
std::vector<std::string> AuflagerListen(const std::string& text) {
    std::vector<std::string> listen;
    const std::regex satz("<AuflagerDaten [^>]*Liste=\"([^\"]*)\"");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), satz); it != std::sregex_iterator(); ++it)
        listen.push_back((*it)[1]);
    return listen;
}

class PunktLoeschen : public kelftest::KelfProgramm {};

TEST_F(PunktLoeschen, EinStuetzenpunktGehtMitSeinemLagerOderBleibtMitNamen) {
    const std::string mehrfach = "preview command 44023\npreview click 3 1\ndialog CKelfDlgLoeschen\npress ";
    const std::string ende = "\nok\nend\npreview click 3 9.5\nok\n";
    const std::string nichtGeloescht =
        "Der Punkt 7 kann nicht gelöscht werden, da auf ihm steht: Punktlager 2, "
        "Durchstanzpunkt 1.";
    const struct {
        const char* was;
        std::string skript;
        int rc;
        bool punktBleibt;
        std::string meldung;
    } faelle[] = {
        {"Ja", mehrfach + "14143" + ende, 0, false, ""},
        {"Nein", "answer ok\n" + mehrfach + "14144" + ende, 0, true,
         "Punkt 7 bleibt erhalten, da auf ihm steht: Punktlager 2, Durchstanzpunkt 1."},
        {"Tabelle bestätigt", "tab 2\nanswer ok\nmenu 14032 7 0 löschen\nok\n", 0, true, nichtGeloescht},
        // The refusal unanswered fails the line: nothing is saved.
        {"Tabelle", "tab 2\nmenu 14032 7 0 löschen\nok\n", 1, true, nichtGeloescht},
        {"kein Eintrag", "tab 2\nmenu 14032 7 0 kopieren\nok\n", 1, true, "bietet \"kopieren\" nicht an"},
        {"keine Zeile", "tab 2\nmenu 14032 0 0 löschen\nok\n", 1, true, "kein Kontextmenü"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        const fs::path pos = Beispiel("deckenplatte.qxx", "punkt.qxx");
        const std::string vorher = kelftest::LiesText(pos);
        const kelftest::Lauf l = Skript(pos, f.skript);
        EXPECT_EQ(l.rc, f.rc) << l.err;
        EXPECT_NE(l.err.find(f.meldung), std::string::npos) << l.err;
        const std::string text = kelftest::LiesText(pos);
        if (f.rc != 0) {
            EXPECT_TRUE(text == vorher) << "die Position wurde geändert";
            continue;
        }
        EXPECT_EQ(text.find("<Punkt PunktNummer=\"7\"") != std::string::npos, f.punktBleibt);
        EXPECT_EQ(text.find("<PurnDaten ") != std::string::npos, f.punktBleibt);
        const std::vector<std::string> erwartet =
            f.punktBleibt ? std::vector<std::string>{"1,2,3,4", "7"} : std::vector<std::string>{"1,2,3,4"};
        EXPECT_EQ(AuflagerListen(text), erwartet);
    }
}

}  // namespace
