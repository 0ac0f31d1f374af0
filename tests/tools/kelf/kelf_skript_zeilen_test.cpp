// Script lines that `kelf input` could lose without a word are refused by line, or taken whole: a NUL
// in a line, a line after "ok" or "cancel", a laying area whose bars its dialog refuses; the byte-order
// mark an editor writes is no part of line 1; "--rechendokument an" holds for its run only and writes
// no setting of the user.
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/tools/kelf/beispiel_kopie.h"

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

std::string Lies(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class KelfSkriptZeilen : public kelftest::BeispielKopie {
protected:
    std::string Ausgabe() const { return Lies(ordner_.path() / "input.txt"); }
};

// Each script is refused at its line (exit 1), the reason named, the position byte for byte as it was.
TEST_F(KelfSkriptZeilen, LinesThatWouldBeLostFailTheScript) {
    struct Fall {
        std::string name;
        std::string skript;
        std::string meldung;
    };
    const std::vector<Fall> faelle{
        // The module would take the text up to the NUL: "0.1" typed as "0".
        {"NUL in a line", "tab 1\nset 14010 0\0.1\nok\n"s, "Skript Zeile 2: enthält ein NUL-Zeichen"},
        {"NUL in a dialog block", "tab 2\ndialog CPlattenParameter\nset 14001 2\0 0\nok\nend\nok\n"s,
         "Skript Zeile 3: enthält ein NUL-Zeichen"},
        {"a line after ok", "tab 1\nok\n# a comment is no line\n\ntab 2\n",
         "Skript Zeile 5: \"tab 2\" steht nach \"ok\" in Zeile 2"},
        {"a line after cancel", "cancel\nok\n", "Skript Zeile 2: \"ok\" steht nach \"cancel\" in Zeile 1"},
        // Bars 8/300 at the top (1.68 cm²/m) where 5.36 and 6.57 cm²/m are required: the dialog keeps OK
        // disabled, and the area is not made.
        {"a laying area short of steel",
         "tab 7\ndialog CKelfAsSetzen\n"
         "cell 14206 1 1 10\ncell 14206 1 2 150\ncell 14206 2 1 10\ncell 14206 2 2 150\n"
         "cell 14207 1 1 8\ncell 14207 1 2 300\ncell 14207 2 1 8\ncell 14207 2 2 300\n"
         "ok\nend\n"
         "cell 14205 1 2 -0.1\ncell 14205 1 3 -0.1\ncell 14205 1 4 6.2\ncell 14205 1 5 4.2\nok\n",
         "Skript Zeile 11: CKelfAsSetzen: \"ok\" ist nicht möglich (die gewählte Bewehrung reicht nicht "
         "(oben u: "
         "vorhanden 1.68 cm²/m < erforderlich "},
        // Bars 25/125 at the top cover the steel but not the concrete: EN 1992-1-1 with the recommended
        // values, XC1, asks cnom = max(ø 25; cmin,dur 15; 10) + Δcdev 10 = 35 mm, the axis at 35 + 25 / 2 =
        // 47.5 mm, where the outer top layer (u) lies at 31 mm. OK is refused naming the layer, the bar, the
        // axis distance and the cover, as every check would refuse the area later; the inner layer (v, 43
        // mm < 35 + 25 + 12.5) stays the warning it is in the checks.
        {"bars inside the cover",
         "tab 7\ndialog CKelfAsSetzen\n"
         "cell 14206 1 1 10\ncell 14206 1 2 150\ncell 14206 2 1 10\ncell 14206 2 2 150\n"
         "cell 14207 1 1 25\ncell 14207 1 2 125\ncell 14207 2 1 25\ncell 14207 2 2 125\n"
         "ok\nend\n"
         "cell 14205 1 2 -0.1\ncell 14205 1 3 -0.1\ncell 14205 1 4 6.2\ncell 14205 1 5 4.2\nok\n",
         "Skript Zeile 11: CKelfAsSetzen: \"ok\" ist nicht möglich (die gewählten Stäbe liegen in der "
         "Betondeckung: Platte 1 Achsabstand oben u d2u (RegionCox): 3.10 cm ist kleiner als 4.75 cm = cnom "
         "35 "
         "mm + ø 25 mm / 2 der Expositionsklassen), der Dialog wurde abgebrochen"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const fs::path pos = ordner_.path() / "pos.qxx";
        fs::remove(pos);
        Kopie("pos.qxx");
        const std::string vorher = Lies(pos);
        EXPECT_EQ(Input(pos, f.skript), 1) << Ausgabe();
        EXPECT_NE(Ausgabe().find(f.meldung), std::string::npos) << Ausgabe();
        EXPECT_NE(Ausgabe().find("bleibt unverändert"), std::string::npos) << Ausgabe();
        EXPECT_TRUE(Lies(pos) == vorher) << "the position changed";
    }
}

// A script saved with a byte-order mark runs as without it (line 1 once failed as an unknown action).
TEST_F(KelfSkriptZeilen, AByteOrderMarkIsNoPartOfTheFirstLine) {
    const fs::path pos = Kopie("pos.qxx");
    EXPECT_EQ(Input(pos, "\xEF\xBB\xBFtab 7\nok\n"), 0) << Ausgabe();
    EXPECT_EQ(Input(pos, "\xEF\xBB\xBF# a comment first\ntab 7\nok\n"), 0) << Ausgabe();
}

// "--rechendokument an" switches the calculation document's editor on for the run (the editor takes
// what the script types) and writes no setting: the user's store holds no "bWemo" afterwards, so a
// second run beside it sees the user's own and a killed run leaves nothing behind.
TEST_F(KelfSkriptZeilen, TheCalculationDocumentSwitchStaysInMemory) {
    const fs::path pos = Kopie("pos.qxx");
    const fs::path einstellungen = ordner_.path() / "einstellungen";
    fs::create_directory(einstellungen);
    std::ofstream(ordner_.path() / "an.txt") << "tab 0\neditor type Vorbemerkung\nok\n";
    const std::string befehl =
        "env -u KELF_SOURCE_DIR -u KELF_DATA_DIR KELF_CONFIG_HOME='" + einstellungen.string() + "' '" +
        (fs::path(bin_) / "tools" / "kelf" / "kelf").string() + "' input '" + pos.string() + "' --script '" +
        (ordner_.path() / "an.txt").string() + "' --rechendokument an > '" +
        (ordner_.path() / "input.txt").string() + "' 2>&1";
    const int rc = std::system(befehl.c_str());
    // Without the switch the editor is not shown and its line fails.
    ASSERT_TRUE(WIFEXITED(rc) && WEXITSTATUS(rc) == 0) << Ausgabe();
    for (const auto& e : fs::recursive_directory_iterator(einstellungen)) {
        if (!e.is_regular_file()) continue;
        EXPECT_EQ(Lies(e.path()).find("bWemo"), std::string::npos) << e.path();
    }
}

}  // namespace
