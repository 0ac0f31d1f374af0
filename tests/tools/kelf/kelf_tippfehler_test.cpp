// Typing errors through `kelf input`, as an engineer makes them: a number is read from the whole text
// or refused with the dialog's message, never cut at its first non-digit ("1O" was saved as 1); a line
// the dialog refuses fails the script with exit 1 and leaves the position byte for byte; a long script
// of dialog blocks is read through.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/os/process.h"
#include "platform/qxdom/qxdom.h"
#include "tests/tools/kelf/kelf_programm.h"

namespace {

namespace fs = std::filesystem;

class Tippfehler : public kelftest::KelfProgramm {
protected:
    // The script refused: exit 1, the message naming the text, the position as it was.
    void Abgelehnt(const std::string& skript, const std::string& erwartet) {
        const fs::path pos = Beispiel("deckenplatte.qxx", "tippfehler.qxx");
        const std::string vorher = kelftest::LiesText(pos);
        const kelftest::Lauf l = Skript(pos, skript);
        EXPECT_EQ(l.rc, 1) << l.err;
        EXPECT_NE(l.err.find(erwartet), std::string::npos) << l.err;
        EXPECT_TRUE(kelftest::LiesText(pos) == vorher) << "die Position wurde geändert";
    }
};

// One refused script in a folder of its own, so that the cases of a table run side by side.
struct Fall {
    std::string name, skript, erwartet;
    kelftest::Lauf lauf;
    bool unveraendert = false;
};

void Fuehre(Fall& f, const fs::path& ordner, const fs::path& beispiel) {
    fs::create_directories(ordner);
    const fs::path pos = ordner / "p.qxx";
    fs::copy_file(beispiel, pos, fs::copy_options::overwrite_existing);
    std::ofstream(ordner / "s.txt", std::ios::binary) << f.skript;
    os::RunOptions o;
    o.timeout = std::chrono::seconds(120);
    o.stdoutFile = (ordner / "aus.txt").string();
    o.stderrFile = (ordner / "err.txt").string();
    f.lauf.rc =
        os::RunProcess({"env", "-u", "KELF_DATA_DIR", "-u", "KELF_SOURCE_DIR", "TMPDIR=" + ordner.string(),
                        "KELF_CONFIG_HOME=" + (ordner / "home").string(), KELF_TOOL_PATH, "input",
                        pos.string(), "--script", (ordner / "s.txt").string()},
                       o)
            .exitCode;
    f.lauf.err = kelftest::LiesText(ordner / "err.txt");
    f.unveraendert = kelftest::LiesText(pos) == kelftest::LiesText(beispiel);
}

// Every kind of number cell and the plate dialog's edit, with the typos that used to be cut: a letter
// O for a zero, a hexadecimal form, two decimal points, and the words for values no slab can have.
// Each is refused: exit 1, the message naming the text, the position byte for byte.
TEST_F(Tippfehler, EinTextDerKeineZahlIstWirdAbgelehntUndNichtsGespeichert) {
    const struct {
        const char* was;
        std::string vor, nach;  // the script around the typed text
    } felder[] = {
        {"Lastwert (Formelzelle)", "tab 5\ncell 14070 1 4 ", "\nok\n"},
        {"Lastfall (Ganzzahlzelle)", "tab 5\ncell 14070 2 1 ", "\nok\n"},
        {"x eines Punkts (Formelzelle)", "tab 2\npress 14249\ncell 14032 1 1 ", "\nok\n"},
        {"Bettungsmodul", "tab 4\ncell 14296 1 1 Baugrund\ncell 14296 1 4 ", "\ncell 14296 1 5 1\nok\n"},
        {"Plattendicke (Dialog)", "tab 2\ndialog CPlattenParameter\nset 14014 ",
         "\nok\ncancel\nend\npress 14156\nok\n"},
    };
    std::vector<Fall> faelle;
    for (const auto& f : felder)
        for (const std::string text :
             {"1O", "0x10", "12.5.3", "4O", "2OOOO", "nan", "inf", "-Infinity", "1e999"})
            faelle.push_back(
                {std::string(f.was) + ": " + text, f.vor + text + f.nach, text + " ist keine", {}, false});
    constexpr std::size_t kNebeneinander = 4;
    for (std::size_t a = 0; a < faelle.size(); a += kNebeneinander) {
        std::vector<std::thread> laeufe;
        for (std::size_t i = a; i < std::min(a + kNebeneinander, faelle.size()); ++i)
            laeufe.emplace_back(Fuehre, std::ref(faelle[i]), Pfad("fall" + std::to_string(i)),
                                quelle_ / "examples" / "deckenplatte.qxx");
        for (std::thread& t : laeufe) t.join();
    }
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(f.lauf.rc, 1) << f.lauf.err;
        EXPECT_NE(f.lauf.err.find(f.erwartet), std::string::npos) << f.lauf.err;
        EXPECT_TRUE(f.unveraendert) << "die Position wurde geändert";
    }
}

// The sound texts of the same cells still go in: a decimal comma, blanks around, an expression.
TEST_F(Tippfehler, GanzeZahlenUndFormelnWerdenGenommen) {
    const fs::path pos = Beispiel("deckenplatte.qxx", "richtig.qxx");
    const kelftest::Lauf l = Skript(pos,
                                    "tab 5\n"
                                    "cell 14070 1 4 2,5\n"
                                    "cell 14070 2 4 2*1,5\n"
                                    "ok\n");
    ASSERT_EQ(l.rc, 0) << l.err;
    const QXDOM_HANDLE doc = QXDOM_OpenDoc(pos.string());
    ASSERT_NE(doc, 0u);
    const QXDOM_HANDLE belastung =
        QXDOM_FindFirstChild(QXDOM_FindFirstChild(QXDOM_GetRootElement(doc), "input"), "Belastung");
    std::vector<double> werte;
    for (QXDOM_HANDLE e = QXDOM_FindFirstChild(belastung, "LastDaten"); e != 0;
         e = QXDOM_FindNextChild(e, "LastDaten"))
        werte.push_back(QXDOM_GetDouble(e, "Pza"));
    QXDOM_CloseDoc(doc);
    EXPECT_EQ(werte, (std::vector<double>{2.5, 3.0}));
}

// A line the dialog refuses fails the script even where the script goes on and says "ok": the load
// that would open load case 7 while 3 … 6 hold nothing, and a load case typed into a row of a load
// and refused. An expected message confirmed with "answer ok" lets the script go on.
TEST_F(Tippfehler, EineAbgelehnteZeileLaesstDasSkriptScheitern) {
    // The example has load cases 1 and 2; the entry row is 3.
    Abgelehnt(
        "tab 5\ncell 14070 3 1 7\ncell 14070 3 3 Flächenlast\ncell 14070 3 4 1,5\ncell 14070 3 6 1\nok\n",
        "Skript Zeile 5");
    Abgelehnt("tab 5\ncell 14070 2 1 7\nok\n", "Skript Zeile 2");
    // The plate dialog refusing 0 cm: the dialog stays open, the script cancels it and says ok.
    Abgelehnt("tab 2\ndialog CPlattenParameter\nset 14014 0\nok\ncancel\nend\npress 14156\nok\n",
              "Skript Zeile 7");

    const fs::path pos = Beispiel("deckenplatte.qxx", "bestaetigt.qxx");
    const std::string vorher = kelftest::LiesText(pos);
    const kelftest::Lauf l = Skript(pos, "tab 5\nanswer ok\ncell 14070 2 1 7\nok\n");
    EXPECT_EQ(l.rc, 0) << l.err;
    EXPECT_TRUE(kelftest::LiesText(pos) == vorher) << "der abgelehnte Lastfall wurde gespeichert";
}

// Control, row and column numbers of the script are read whole as well.
TEST_F(Tippfehler, NummernImSkriptWerdenGanzGelesen) {
    Abgelehnt("tab 5\ncell 14070 1 4x 3\nok\n", "keine Zelle");
    Abgelehnt("tab 5\ncell 14070 1O 4 3\nok\n", "keine Zelle");
    Abgelehnt("tab 2\ndialog CPlattenParameter\nset 14O14 30\nok\nend\npress 14156\nok\n",
              "unbekannte Aktion");
}

// Dialog blocks cost the same each however many come before them: twice the blocks take about twice
// the time, not four times (each block used to be padded with one empty line per line before it).
// The blocks answer a dialog that never opens, and the script ends with "cancel".
// A script of many dialog blocks is read through and, cancelled, leaves the position as it was. (The
// cost per block is measured in bench/input; held quadratically, 20,000 blocks took two minutes.)
TEST_F(Tippfehler, VieleDialogBloeckeWerdenGelesen) {
    std::string skript = "tab 2\n";
    for (int i = 0; i < 20000; ++i) skript += "dialog CPlattenParameter\nset 14014 20\nok\nend\n";
    skript += "cancel\n";
    const fs::path pos = Beispiel("deckenplatte.qxx", "bloecke.qxx");
    const std::string vorher = kelftest::LiesText(pos);
    const kelftest::Lauf l = Skript(pos, skript);
    EXPECT_EQ(l.rc, 0) << l.err.substr(0, 2000);
    EXPECT_TRUE(kelftest::LiesText(pos) == vorher);
}

}  // namespace
