// A position whose load cases are assigned to actions but that has no combinations (written by hand,
// `kelf combinations` never run), through `kelf calc` and `kelf report`: the calculation says so in
// its summary and exits with its own code, and the report's first page warns that the design rests
// on characteristic load cases without combinations, which the design basis states once. Beside it, what
// `kelf calc` says of an input it refuses: a status of its own, the code named as engineers write it.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/os/folders.h"
#include "platform/os/office_profile.h"
#include "platform/os/process.h"
#include "tests/common/loadcomb/feldplatte.h"
#include "tests/report/kelf_lauf.h"
#include "tests/report/rtf_lesen.h"

namespace {

namespace fs = std::filesystem;

class OhneKombinationen : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(ordner_.valid()) << ordner_.error(); }

    std::string Pfad(const std::string& name) const { return (ordner_.path() / name).string(); }
    int Kelf(std::vector<std::string> args, const std::string& log) {
        return bericht_test::KelfLauf(KELF_TOOL_PATH, std::move(args), Pfad(log));
    }
    std::string Log(const std::string& log) const { return bericht_test::LiesDatei(Pfad(log)); }
    void Schreibe(const std::string& name, const std::string& text) const {
        std::ofstream(Pfad(name), std::ios::binary) << text;
    }
    // The report as LibreOffice reads it, as text.
    std::string BerichtText(const std::string& rtf) {
        os::PrepareOfficeProfile(Pfad("profil"));
        const std::vector<std::string> argv{"soffice",      "--headless",
                                            "--norestore",  "-env:UserInstallation=file://" + Pfad("profil"),
                                            "--convert-to", "txt:Text (encoded):UTF8",
                                            "--outdir",     Pfad("txt"),
                                            Pfad(rtf)};
        os::RunOptions o;
        o.timeout = std::chrono::seconds(240);
        o.stdoutFile = Pfad("soffice.txt");
        o.stderrFile = Pfad("soffice.txt");
        EXPECT_EQ(os::RunProcess(argv, o).exitCode, 0) << Log("soffice.txt");
        return bericht_test::LiesDatei(Pfad("txt/" + fs::path(rtf).replace_extension(".txt").string()));
    }

    os::PrivateTempFolder ordner_{"kelf-ohne-kombi"};
};

constexpr const char* kOhne =
    "Die Bemessung beruht auf den charakteristischen Lastfällen ohne Lastkombinationen";

// Assigned but not combined: exit 5 and its summary line; the report's first page says it. Once
// combined, exit 0 and neither line.
TEST_F(OhneKombinationen, CalcExitsWithItsOwnCodeAndTheReportSaysIt) {
    Schreibe("platte.qxx", feldplatte::Platte(2, {{1}, {2}}, false, 1.0));
    ASSERT_EQ(Kelf({"calc", Pfad("platte.qxx")}, "calc.txt"), 5) << Log("calc.txt");
    const std::string calc = Log("calc.txt");
    EXPECT_NE(calc.find("Lastkombinationen: keine, obwohl die Lastfälle Einwirkungen zugeordnet sind"),
              std::string::npos)
        << calc;
    EXPECT_NE(calc.find("Warnung: keine Lastkombinationen"), std::string::npos) << calc;

    ASSERT_EQ(Kelf({"report", Pfad("platte.qxx")}, "report.txt"), 0) << Log("report.txt");
    const std::string text = BerichtText("platte.rtf");
    const std::size_t zeile = text.find(kOhne);
    ASSERT_NE(zeile, std::string::npos) << text.substr(0, 3000);
    // Before any chapter: on the first page; then in the design basis and in no other chapter.
    EXPECT_LT(zeile, text.find("Modelldaten")) << text.substr(0, 3000);
    const std::size_t grundlagen = text.find("Bemessungsgrundlagen");
    ASSERT_NE(grundlagen, std::string::npos) << text;
    const std::size_t zweite = text.find(kOhne, zeile + 1);
    EXPECT_GT(zweite, grundlagen) << text;
    EXPECT_NE(text.find("Jeder Lastfall ist für sich bemessen", grundlagen), std::string::npos) << text;
    EXPECT_EQ(text.find(kOhne, zweite + 1), std::string::npos) << text;
    EXPECT_EQ(text.find("Bildung der Kombinationen"), std::string::npos) << text;

    ASSERT_EQ(Kelf({"combinations", Pfad("platte.qxx")}, "kombi.txt"), 0) << Log("kombi.txt");
    ASSERT_EQ(Kelf({"calc", Pfad("platte.qxx")}, "calc2.txt"), 0) << Log("calc2.txt");
    EXPECT_EQ(Log("calc2.txt").find("Lastkombinationen: keine"), std::string::npos) << Log("calc2.txt");
    ASSERT_EQ(Kelf({"report", Pfad("platte.qxx"), "--out", Pfad("kombiniert.rtf")}, "report2.txt"), 0)
        << Log("report2.txt");
    const std::string kombiniert = bericht_test::RtfText(bericht_test::LiesDatei(Pfad("kombiniert.rtf")));
    EXPECT_EQ(kombiniert.find("charakteristischen Lastf"), std::string::npos);
    // The design basis names the action split field by field, once: the combinations' table does not.
    // The action's load cases as they are assigned (the position, written by hand, gives it no text).
    bericht_test::ErwarteInFolge(
        kombiniert, {"Lastkollektive", "Kollektivnr.", "Bemessungsgrundlagen", "2 | 2, 3 | veränderlich | ",
                     "Bildung der Kombinationen", "Feldweise aufgeteilte Einwirkungen",
                     "Einwirkung 2 (Lastfälle 2, 3): jede Auswahl der Lastfälle"});
    const std::size_t aufgeteilt = kombiniert.find("Feldweise aufgeteilte Einwirkungen");
    EXPECT_EQ(kombiniert.find("Feldweise aufgeteilte Einwirkungen", aufgeteilt + 1), std::string::npos);
    EXPECT_EQ(kombiniert.find("Einwirkung 2 (Lastfälle 2, 3)"),
              kombiniert.find("Einwirkung 2 (Lastfälle 2, 3)", aufgeteilt));

    // The code is documented where the exit codes are listed.
    ASSERT_EQ(Kelf({"calc", "--help"}, "hilfe.txt"), 0);
    EXPECT_NE(Log("hilfe.txt").find("5 berechnet und gespeichert, aber die Lastfälle sind Einwirkungen"),
              std::string::npos)
        << Log("hilfe.txt");
}

// A refused input keeps its document and says why, with a status of its own and the code as
// engineers write it; the document could be read.
TEST_F(OhneKombinationen, RefusedInputHasAStatusOfItsOwn) {
    std::string text = feldplatte::Platte(2, {{1}, {2}}, false, 1.0);
    const std::size_t p = text.find("RegionBetonID=\"3\"");
    ASSERT_NE(p, std::string::npos);
    text.replace(p, 17, "RegionBetonID=\"40\"");
    Schreibe("falsch.qxx", text);
    EXPECT_EQ(Kelf({"calc", Pfad("falsch.qxx")}, "calc.txt"), 1);
    const std::string aus = Log("calc.txt");
    EXPECT_NE(aus.find("Status:     Eingabe abgewiesen"), std::string::npos) << aus;
    EXPECT_EQ(aus.find("nicht lesbar"), std::string::npos) << aus;
    EXPECT_NE(aus.find("der Norm DIN 1045-1"), std::string::npos) << aus;
    EXPECT_EQ(aus.find("DIN 1045-I"), std::string::npos) << aus;
    EXPECT_EQ(bericht_test::LiesDatei(Pfad("falsch.qxx")), text);
}

// A bedding that names nothing is refused, not dropped: each case with the set and the plate it
// names, the document kept as written. A bedding on the plates that are there is calculated.
TEST_F(OhneKombinationen, BeddingThatNamesNothingIsRefused) {
    const auto mitBettung = [](int art, const std::string& werte) {
        std::string text = feldplatte::Platte(2, {{1}, {2}}, false, 1.0);
        const std::size_t p = text.find("<Auflager>");
        text.insert(p, "<Bettung BettungsID=\"" + std::to_string(art) + "\"><BettungsDaten>" + werte +
                           "</BettungsDaten></Bettung>\n");
        return text;
    };
    const auto satz = [](int nummer, const std::string& platten) {
        return "<BettungsWerte Nummer=\"" + std::to_string(nummer) + "\" BodenName=\"Sand\" RegionsListe=\"" +
               platten + "\" Bettungsziffer=\"20000\"/>";
    };
    struct Fall {
        const char* name;
        std::string position;
        const char* gesagt;
    };
    const std::vector<Fall> faelle{
        {"platte9", mitBettung(1, satz(1, "1,2") + satz(2, "9")),
         "Bettungswerte 2 RegionsListe: Platte 9 gibt es nicht"},
        {"ohnewerte", mitBettung(2, ""),
         "Bettung BettungsID 2: die Bettung ist eingeschaltet, aber es gibt keine "
         "Bettungswerte"},
        {"art5", mitBettung(5, satz(1, "1,2")), "BettungsID"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const std::string datei = std::string(f.name) + ".qxx";
        Schreibe(datei, f.position);
        EXPECT_EQ(Kelf({"calc", Pfad(datei)}, std::string(f.name) + ".txt"), 1);
        const std::string aus = Log(std::string(f.name) + ".txt");
        EXPECT_NE(aus.find("Status:     Eingabe abgewiesen"), std::string::npos) << aus;
        EXPECT_NE(aus.find(f.gesagt), std::string::npos) << aus;
        EXPECT_EQ(bericht_test::LiesDatei(Pfad(datei)), f.position);
    }
    Schreibe("gut.qxx", mitBettung(1, satz(1, "1,2")));
    EXPECT_EQ(Kelf({"calc", Pfad("gut.qxx")}, "gut.txt"), 5) << Log("gut.txt");
}

}  // namespace
