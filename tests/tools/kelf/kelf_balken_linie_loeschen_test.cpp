// Deleting the line the example's beam runs on (line 5, beam 1) by script, as on screen: by the
// preview's multiple selection with "Ja" the beam goes with its only line and the hint names it; with
// "Nein" the line stays with the beam on it and the message says so; a position whose beam names no
// line (as such deletions once left) is refused by kelf calc, naming the beam, the file unchanged.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <string>

#include "tests/tools/kelf/kelf_programm.h"

namespace {

namespace fs = std::filesystem;

class BalkenLinieLoeschen : public kelftest::KelfProgramm {};

TEST_F(BalkenLinieLoeschen, DerBalkenGehtMitSeinerLinieOderDieLinieBleibt) {
    const std::string mehrfach = "preview command 44023\npreview click 2 2\ndialog CKelfDlgLoeschen\npress ";
    const std::string ende = "\nok\nend\npreview click 3 9.5\nok\n";
    const struct {
        const char* was;
        std::string skript;
        bool bleibt;
        std::string meldung;
    } faelle[] = {
        {"Ja", mehrfach + "14143" + ende, false, "Balken 1 wird mit seinen Linien gelöscht."},
        {"Nein", "answer ok\n" + mehrfach + "14144" + ende, true,
         "Linie 5 bleibt erhalten, da auf ihr steht: Balken 1."},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        const fs::path pos = Beispiel("deckenplatte.qxx", "balkenlinie.qxx");
        const kelftest::Lauf l = Skript(pos, f.skript);
        ASSERT_EQ(l.rc, 0) << l.err;
        EXPECT_NE(l.err.find(f.meldung), std::string::npos) << l.err;
        const std::string text = kelftest::LiesText(pos);
        EXPECT_EQ(text.find("<Linie LinienNummer=\"5\" LinienUID") != std::string::npos, f.bleibt);
        EXPECT_EQ(text.find("<BalkenDaten ") != std::string::npos, f.bleibt);
        EXPECT_FALSE(std::regex_search(text, std::regex("<BalkenDaten [^>]*Liste=\"\"")))
            << "ein Balken ohne Linie blieb";
        // What stays calculates.
        EXPECT_EQ(Kelf({"calc", pos.string()}).rc, 0);
    }
}

TEST_F(BalkenLinieLoeschen, EinBalkenOhneLinieWirdNichtStillBerechnet) {
    for (const std::string& liste : {std::string(""), std::string("5,99")}) {
        SCOPED_TRACE(liste);
        const fs::path pos = Beispiel("deckenplatte.qxx", "ohnelinie.qxx");
        std::string text = kelftest::LiesText(pos);
        const std::string alt = "Nummer=\"1\" Liste=\"5\"";
        ASSERT_NE(text.find(alt), std::string::npos);
        text.replace(text.find(alt), alt.size(), "Nummer=\"1\" Liste=\"" + liste + "\"");
        std::ofstream(pos, std::ios::binary | std::ios::trunc) << text;
        const kelftest::Lauf l = Kelf({"calc", pos.string()});
        EXPECT_NE(l.rc, 0);
        EXPECT_NE(l.err.find(liste.empty() ? "Balken 1 Liste: der Balken liegt auf keiner Linie"
                                           : "Balken 1 Liste: Linie 99 gibt es nicht"),
                  std::string::npos)
            << l.err;
        EXPECT_EQ(kelftest::LiesText(pos), text) << "die Position wurde geändert";
    }
}

}  // namespace
