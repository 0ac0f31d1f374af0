// The report of an ordinary slab through `kelf report --pdf`: the stair hall of the tests (3177 nodes,
// three plates, two laying areas with the crack check, deflection, robustness and a punching point).
// The preset "optimal" prints the governing values and makes a PDF an engineer reads through; the crack
// check node by node, chosen in the output chapter, is a long table that goes out as tables of 100 rows
// under their head, and becomes a PDF as well (one table of 12,500 rows kept LibreOffice past its
// time limit).

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/os/folders.h"
#include "platform/os/process.h"
#include "platform/rtfx/rtf_document.h"
#include "tests/report/rtf_lesen.h"

namespace {

namespace fs = std::filesystem;

// `kelf` with `args`, standard output and error into `log`; a long conversion is given its time.
int Kelf(const std::vector<std::string>& args, const std::string& log) {
    std::vector<std::string> argv{"env", "-u", "KELF_DATA_DIR", KELF_TOOL_PATH};
    argv.insert(argv.end(), args.begin(), args.end());
    os::RunOptions o;
    o.timeout = std::chrono::minutes(20);
    o.stdoutFile = log;
    o.stderrFile = log;
    return os::RunProcess(argv, o).exitCode;
}

std::string Ausgabe(const std::vector<std::string>& argv, const fs::path& datei) {
    os::RunOptions o;
    o.timeout = std::chrono::seconds(120);
    o.stdoutFile = datei.string();
    o.stderrFile = (datei.string() + ".err");
    EXPECT_EQ(os::RunProcess(argv, o).exitCode, 0) << argv.front();
    return bericht_test::LiesDatei(datei.string());
}

int Seiten(const fs::path& pdf, const fs::path& ordner) {
    const std::string info = Ausgabe({"pdfinfo", pdf.string()}, ordner / "pdfinfo.txt");
    const auto p = info.find("Pages:");
    return p == std::string::npos ? -1 : std::atoi(info.c_str() + p + 6);
}

class BerichtUmfang : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ordner_.valid()) << ordner_.error();
        const char* quelle = std::getenv("KELF_SOURCE_DIR");
        ASSERT_NE(quelle, nullptr);
        pos_ = ordner_.path() / "treppenhalle.qxx";
        fs::copy_file(fs::path(quelle) / "tests" / "daten" / "treppenhalle.qxx", pos_);
    }
    // Chooses the output as an engineer does in the output chapter.
    void Waehle(const std::string& skript) {
        const fs::path datei = ordner_.path() / "wahl.txt";
        std::ofstream(datei) << skript;
        const std::string log = (ordner_.path() / "wahl.log").string();
        ASSERT_EQ(Kelf({"input", pos_.string(), "--script", datei.string()}, log), 0)
            << bericht_test::LiesDatei(log);
    }
    os::PrivateTempFolder ordner_{"kelf-umfang"};
    fs::path pos_;
};

// Whether an RTF text ends a paragraph ("\\par", not "\\pard").
bool HatAbsatz(const std::string& rtf) {
    for (auto p = rtf.find("\\par"); p != std::string::npos; p = rtf.find("\\par", p + 1))
        if (p + 4 == rtf.size() || !std::isalpha(static_cast<unsigned char>(rtf[p + 4]))) return true;
    return false;
}

// The rows of each table of the RTF below its head rows, in order.
std::vector<std::size_t> TabellenZeilen(const std::string& rtf) {
    std::vector<std::size_t> zeilen;
    bool inTabelle = false;
    std::size_t p = 0;
    while ((p = rtf.find("\\row\n", p)) != std::string::npos) {
        const std::size_t vorher = rtf.rfind("\\row\n", p == 0 ? 0 : p - 1);
        const std::size_t zeilenAnfang = vorher == std::string::npos ? 0 : vorher;
        const std::string zeile = rtf.substr(zeilenAnfang, p - zeilenAnfang);
        // A table ends where a paragraph stands between two rows.
        if (inTabelle && HatAbsatz(zeile)) inTabelle = false;
        const bool kopf = zeile.find("kelfKopf") != std::string::npos;
        if (!inTabelle) zeilen.push_back(0);
        inTabelle = true;
        if (!kopf) ++zeilen.back();
        p += 5;
    }
    return zeilen;
}

TEST_F(BerichtUmfang, TheOptimalPresetPrintsTheGoverningValuesInAReadablePdf) {
    Waehle("tab 9\npress 14231\nok\n");
    const std::string log = (ordner_.path() / "bericht.log").string();
    const int rc = Kelf({"report", pos_.string(), "--pdf"}, log);
    const std::string ausgabe = bericht_test::LiesDatei(log);
    // 5: the stair hall holds a check that is not fulfilled; never 6 (no PDF).
    EXPECT_TRUE(rc == 0 || rc == 5) << rc << "\n" << ausgabe;
    const fs::path pdf = ordner_.path() / "treppenhalle.pdf";
    ASSERT_TRUE(fs::is_regular_file(pdf)) << ausgabe;
    const int seiten = Seiten(pdf, ordner_.path());
    EXPECT_GE(seiten, 10);
    EXPECT_LE(seiten, 100);
    // Progress on standard error: each chapter as it is written, then the conversion.
    EXPECT_NE(ausgabe.find("kelf report: RTF: Kapitel 1/"), std::string::npos) << ausgabe;
    EXPECT_NE(ausgabe.find("kelf report: PDF: LibreOffice wandelt "), std::string::npos) << ausgabe;
    EXPECT_NE(ausgabe.find("kelf report: PDF geschrieben"), std::string::npos) << ausgabe;

    const std::string text =
        Ausgabe({"pdftotext", "-layout", pdf.string(), "-"}, ordner_.path() / "text.txt");
    // The crack check per laying area, not node by node; the other checks and the punching point.
    EXPECT_NE(text.find("Rissnachweis Global"), std::string::npos);
    EXPECT_NE(text.find("Verlegebereich 2: Rissnachweis"), std::string::npos);
    // The crack check's head reads whole: each spacing heading on the line of the others, none broken.
    const auto kopf = text.find("gew. ø");
    ASSERT_NE(kopf, std::string::npos);
    const auto anfang = text.rfind('\n', kopf) + 1;
    const std::string kopfzeile = text.substr(anfang, text.find('\n', kopf) - anfang);
    EXPECT_NE(kopfzeile.find("gew.Abst."), std::string::npos) << kopfzeile;
    EXPECT_NE(kopfzeile.find("max.Abst."), std::string::npos) << kopfzeile;
    EXPECT_EQ(text.find("Rissnachweis für Einzelknoten"), std::string::npos);
    EXPECT_NE(text.find("Verformungsberechnung"), std::string::npos);
    EXPECT_NE(text.find("Robustheitsbewehrung"), std::string::npos);
    EXPECT_NE(text.find("Durchstanznachweis"), std::string::npos);
    // The governing values per plate, of the combinations.
    EXPECT_NE(text.find("Lastkollektive Extremum max/min pro Platte"), std::string::npos);

    // Read as its engineer reads it. The reinforcement tables name plate and place in a group's first
    // row alone: the group stays on one page, so that the first row under every head names them.
    const std::regex einheiten(R"(^\s*\[-\]\s+\[-\]\s+min\s+Nr\.)");
    const std::regex benannt(R"(^\s*\d+\s+(im Feld|auf L\d+)\s+(max|min)\s)");
    std::istringstream zeilen(text);
    std::size_t koepfe = 0;
    for (std::string zeile; std::getline(zeilen, zeile);) {
        if (!std::regex_search(zeile, einheiten)) continue;
        std::string erste;
        std::getline(zeilen, erste);
        ++koepfe;
        EXPECT_TRUE(std::regex_search(erste, benannt)) << "unter dem Kopf: " << erste;
    }
    EXPECT_GE(koepfe, 4u);
    // A list of lines breaks between two names, the averaging form's lengths have their unit, the
    // two colours of the deflection check's picture are said.
    EXPECT_NE(text.find("L1, L10, L12,"), std::string::npos);
    EXPECT_NE(text.find("Mittelungsform"), std::string::npos);
    const std::string mittelung = text.substr(text.find("Mittelungsform"), 600);
    EXPECT_NE(mittelung.find("[m]"), std::string::npos) << mittelung;
    EXPECT_NE(text.find("Rot: beide Hauptmomente positiv"), std::string::npos);
}

// A calculation drops the checks but keeps the selection: the report's progress still names every
// chapter by its title in the output chapter, never by its code.
TEST_F(BerichtUmfang, ProgressNamesEveryChapterByItsTitle) {
    const std::string calc = (ordner_.path() / "calc.log").string();
    ASSERT_EQ(Kelf({"calc", pos_.string()}, calc), 0) << bericht_test::LiesDatei(calc);
    ASSERT_NE(bericht_test::LiesDatei(calc).find("Gelöschte Nachweise"), std::string::npos);
    const std::string log = (ordner_.path() / "bericht.log").string();
    Kelf({"report", pos_.string()}, log);
    const std::string ausgabe = bericht_test::LiesDatei(log);
    const std::regex kapitel(R"(kelf report: RTF: Kapitel (\d+)/(\d+): (.*) \(\d+\.\d s\))");
    const std::regex code(R"(\b\d{6}\b)");
    std::istringstream zeilen(ausgabe);
    std::vector<std::string> titel;
    for (std::string zeile; std::getline(zeilen, zeile);) {
        if (zeile.find("RTF: Kapitel") == std::string::npos) continue;
        std::smatch m;
        ASSERT_TRUE(std::regex_match(zeile, m, kapitel)) << zeile;
        EXPECT_FALSE(std::regex_search(zeile, code)) << zeile;
        EXPECT_EQ(std::stoul(m[1]), titel.size() + 1) << zeile;
        titel.push_back(m[3]);
    }
    ASSERT_GE(titel.size(), 30u) << ausgabe;
    for (const char* t :
         {"Nachweise\\Rissnachweis Tabelle extremum pro Bereich", "Nachweise\\Verformungsnachweis",
          "Nachweise\\Robustheitsbewehrung", "Nachweise\\Durchstanznachweis",
          "Ergebnisdaten\\Bewehrung\\Biegebewehrung unten Rtg. u"})
        EXPECT_NE(std::find(titel.begin(), titel.end(), t), titel.end()) << t << "\n" << ausgabe;
    EXPECT_NE(ausgabe.find("kelf report: RTF: 1 Durchstanzpunkt wird nachgewiesen"), std::string::npos)
        << ausgabe;
}

TEST_F(BerichtUmfang, TheCrackCheckNodeByNodeIsWrittenAsShortTablesAndConverted) {
    Waehle("tab 9\npress 14231\ncheck 14233 Nachweise\\Rissnachweis Tabelle alles\nok\n");
    const std::string log = (ordner_.path() / "bericht.log").string();
    const int rc = Kelf({"report", pos_.string(), "--pdf"}, log);
    const std::string ausgabe = bericht_test::LiesDatei(log);
    EXPECT_TRUE(rc == 0 || rc == 5) << rc << "\n" << ausgabe;

    const std::string rtf = bericht_test::LiesDatei((ordner_.path() / "treppenhalle.rtf").string());
    const auto knoten = rtf.find("Rissnachweis f\\'fcr Einzelknoten");
    ASSERT_NE(knoten, std::string::npos);
    // From that chapter on: tables of at most 100 body rows, each under its head; four rows for each
    // node of the two laying areas, about 12,500 in all.
    const std::size_t ende = rtf.find("Rissnachweis Global", knoten);
    const std::vector<std::size_t> tabellen = TabellenZeilen(rtf.substr(knoten, ende - knoten));
    std::size_t summe = 0, volle = 0;
    for (const std::size_t n : tabellen) {
        EXPECT_LE(n, rtfx::RtfDocument::kRowsPerTable);
        summe += n;
        volle += n == rtfx::RtfDocument::kRowsPerTable ? 1 : 0;
    }
    EXPECT_GT(summe, 12000u);
    EXPECT_GT(volle, 100u);
    const std::string kopf = "{\\*\\bkmkstart kelfKopf";
    std::size_t koepfe = 0;
    for (auto p = rtf.find(kopf, knoten); p < ende; p = rtf.find(kopf, p + 1)) ++koepfe;
    EXPECT_GE(koepfe, tabellen.size());

    // And the PDF is made: hundreds of pages, every one under the running head.
    const fs::path pdf = ordner_.path() / "treppenhalle.pdf";
    ASSERT_TRUE(fs::is_regular_file(pdf)) << ausgabe;
    EXPECT_GT(Seiten(pdf, ordner_.path()), 250);
}

// A conversion that fails leaves the report written: the exit code says so (6), standard error gives
// the reason and the RTF's path, and a PDF of an earlier report under the name goes, so that nobody
// takes it for this one.
TEST(BerichtOhnePdf, AFailedConversionNamesTheRtfAndLeavesNoOldPdf) {
    os::PrivateTempFolder ordner("kelf-ohne-pdf");
    ASSERT_TRUE(ordner.valid()) << ordner.error();
    const char* quelle = std::getenv("KELF_SOURCE_DIR");
    ASSERT_NE(quelle, nullptr);
    const fs::path pos = ordner.path() / "deckenplatte.qxx";
    fs::copy_file(fs::path(quelle) / "examples" / "deckenplatte.qxx", pos);
    const fs::path alt = ordner.path() / "deckenplatte.pdf";
    std::ofstream(alt) << "%PDF-1.4 ein früherer Bericht\n%%EOF\n";
    // An office program that ends without a PDF.
    const fs::path bin = ordner.path() / "bin";
    fs::create_directories(bin);
    for (const char* name : {"soffice", "libreoffice"}) {
        std::ofstream(bin / name) << "#!/bin/sh\necho kaputt >&2\nexit 3\n";
        fs::permissions(bin / name, fs::perms::owner_all);
    }
    const std::string log = (ordner.path() / "bericht.log").string();
    os::RunOptions o;
    o.timeout = std::chrono::minutes(5);
    o.stdoutFile = log;
    o.stderrFile = log;
    const char* path = std::getenv("PATH");
    const int rc =
        os::RunProcess({"env", "-u", "KELF_DATA_DIR", "PATH=" + bin.string() + ":" + (path ? path : ""),
                        KELF_TOOL_PATH, "report", pos.string(), "--pdf"},
                       o)
            .exitCode;
    const std::string ausgabe = bericht_test::LiesDatei(log);
    EXPECT_EQ(rc, 6) << ausgabe;
    const fs::path rtf = ordner.path() / "deckenplatte.rtf";
    EXPECT_TRUE(fs::is_regular_file(rtf));
    EXPECT_NE(ausgabe.find("kelf report: kein PDF: LibreOffice hat kein PDF geschrieben"), std::string::npos)
        << ausgabe;
    EXPECT_NE(ausgabe.find("kelf report: der Bericht liegt als RTF vor: " + rtf.string()), std::string::npos)
        << ausgabe;
    EXPECT_FALSE(fs::exists(alt));
    EXPECT_NE(ausgabe.find("das PDF eines früheren Berichts ist gelöscht"), std::string::npos) << ausgabe;
}

}  // namespace
