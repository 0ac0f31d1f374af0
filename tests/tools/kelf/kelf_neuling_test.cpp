// What a newcomer meets first: a mistake in a script or a call is named and changes nothing, the
// script's grid rows are the rows the dialog shows, and a position written by hand reports.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "tests/tools/kelf/kelf_programm.h"

namespace {

namespace fs = std::filesystem;
using kelftest::LiesText;

class Neuling : public kelftest::KelfProgramm {};

TEST_F(Neuling, AScriptLineThatFailsInsideADialogFailsTheScriptAndSavesNothing) {
    const fs::path pos = Beispiel("deckenplatte.qxx");
    const std::string vorher = LiesText(pos);
    // The thickness would be saved if the misspelt grade only cancelled its dialog.
    const kelftest::Lauf l = Skript(pos,
                                    "tab 2\n"
                                    "dialog CPlattenParameter\n"
                                    "set 14014 26,5\n"
                                    "select 14021 C26/31\n"
                                    "ok\n"
                                    "end\n"
                                    "press 14156\n"
                                    "tab 5\n"
                                    "cell 14070 2 4 5\n"
                                    "ok\n");
    EXPECT_EQ(l.rc, 1) << l.err;
    EXPECT_NE(
        l.err.find("kelf: Skript Zeile 4: CPlattenParameter: \"select 14021 C26/31\" ist nicht möglich"),
        std::string::npos)
        << l.err;
    EXPECT_EQ(LiesText(pos), vorher);
}

TEST_F(Neuling, AnUnknownOptionIsNamedAsSuch) {
    const fs::path pos = Beispiel("deckenplatte.qxx");
    for (const std::string befehl : {"calc", "describe", "combinations", "punch", "input"}) {
        SCOPED_TRACE(befehl);
        const kelftest::Lauf l = Kelf({befehl, pos.string(), "--bogus"});
        EXPECT_EQ(l.rc, 2);
        EXPECT_NE(l.err.find("unbekannte Option \"--bogus\""), std::string::npos) << l.err;
    }
}

// The punching geometry grid has no title row; a script counts its rows as the dialog shows them
// under the heading: row 3 of an interior rectangular column is its depth, row 4 the cover cx.
TEST_F(Neuling, ThePunchingGridsRowsSetWhatTheirTitlesSay) {
    const fs::path pos = Beispiel("deckenplatte.qxx");
    // The column a new point starts with (the example's is 30 × 30 cm): its check says so.
    const std::string vorgabe = "Stütze 24 x 24 cm ist die Vorgabe eines neuen Durchstanzpunktes";
    EXPECT_EQ(Kelf({"punch", pos.string()}).aus.find(vorgabe), std::string::npos);
    ASSERT_EQ(Skript(pos, "tab 8\ncell 26001 2 1 24\ncell 26001 3 1 24\nok\n").rc, 0);
    EXPECT_NE(Kelf({"punch", pos.string()}).aus.find(vorgabe), std::string::npos);
    const kelftest::Lauf l = Skript(pos,
                                    "tab 8\n"
                                    "cell 26001 2 1 30\n"
                                    "cell 26001 3 1 40\n"
                                    "cell 26001 4 1 3,5\n"
                                    "ok\n");
    ASSERT_EQ(l.rc, 0) << l.err;
    std::smatch m;
    const std::string text = LiesText(pos);
    ASSERT_TRUE(std::regex_search(text, m, std::regex("<PurnDaten [^>]*")));
    const std::string punkt = m.str();
    EXPECT_NE(punkt.find(" Dst=\"30\""), std::string::npos) << punkt;
    EXPECT_NE(punkt.find(" Bst=\"40\""), std::string::npos) << punkt;
    EXPECT_NE(punkt.find(" Dboeta=\"3.5\""), std::string::npos) << punkt;
    EXPECT_NE(punkt.find(" Dboksi=\"4.3"), std::string::npos) << punkt;  // from the slab's d2v
    const kelftest::Lauf punch = Kelf({"punch", pos.string()});
    EXPECT_EQ(punch.aus.find(vorgabe), std::string::npos) << punch.aus;
    // Row 0 is the heading: nothing to type into.
    EXPECT_EQ(Skript(pos, "tab 8\ncell 26001 0 1 30\nok\n").rc, 1);
}

// The value take-over lists the project's positions in a list control: a script picks one by the
// text of its first column, as a click does, and a name that is not there fails the script.
TEST_F(Neuling, AScriptChoosesAPositionInTheTakeOversList) {
    Beispiel("deckenplatte.qxx", "nachbar.qxx");
    const fs::path pos = Beispiel("deckenplatte.qxx");
    const std::string skript = "tab 5\ndialog DlgImportVal\nselect 11076 {}\nok\nend\npress 14156\nok\n";
    const auto mit = [&](const std::string& name) {
        return Skript(pos, std::regex_replace(skript, std::regex("\\{\\}"), name));
    };
    const kelftest::Lauf gefunden = mit("nachbar");
    EXPECT_EQ(gefunden.rc, 0) << gefunden.err;
    const kelftest::Lauf fehlt = mit("gibtsnicht");
    EXPECT_EQ(fehlt.rc, 1);
    EXPECT_NE(fehlt.err.find("kein Eintrag \"gibtsnicht\""), std::string::npos) << fehlt.err;
}

// The slab that ends the position format's page, run as the page says, has no output selection of
// its own: its report takes the output chapter's preset and says so.
TEST_F(Neuling, TheDocumentedMinimalSlabReportsEveryMainChapter) {
    std::istringstream doku(LiesText(quelle_ / "docs" / "position-format.md"));
    std::string zeile, text;
    bool offen = false;
    while (std::getline(doku, zeile)) {
        if (offen && zeile.rfind("```", 0) == 0) break;
        if (offen) text += zeile + "\n";
        offen = offen || zeile.rfind("```kelf-position", 0) == 0;
    }
    ASSERT_FALSE(text.empty());
    const fs::path pos = Pfad("platte.qxx");
    std::ofstream(pos, std::ios::binary) << text;
    for (const std::string befehl : {"combinations", "calc"}) ASSERT_EQ(Kelf({befehl, pos.string()}).rc, 0);
    const kelftest::Lauf l = Kelf({"report", pos.string(), "--pdf"});
    ASSERT_EQ(l.rc, 0) << l.err;
    EXPECT_NE(l.err.find("keine Ausgabeauswahl; der Bericht folgt der Vorlage \"optimal\""),
              std::string::npos)
        << l.err;
    os::RunOptions o;
    o.stdoutFile = Pfad("pdf.txt").string();
    ASSERT_EQ(os::RunProcess({"pdftotext", "-enc", "UTF-8", Pfad("platte.pdf").string(), "-"}, o).exitCode,
              0);
    const std::string pdf = LiesText(Pfad("pdf.txt"));
    for (const char* kapitel :
         {"Modelldaten", "Lastkollektive", "Gemittelte Auflagerreaktionen", "Bewehrung oben Rtg. u [cm²/m]"})
        EXPECT_NE(pdf.find(kapitel), std::string::npos) << kapitel;
    // Numbers, not headings alone: the reinforcement chapter prints values with two decimals.
    const std::size_t bewehrung = pdf.find("Bewehrung oben Rtg. u");
    ASSERT_NE(bewehrung, std::string::npos);
    EXPECT_TRUE(std::regex_search(pdf.substr(bewehrung), std::regex("[0-9]+\\.[0-9]{2}")));
}

}  // namespace
