// The whole road: the bundled example is calculated with `kelf calc`, its report
// written with `kelf report --pdf`, and the PDF that LibreOffice made from it is
// read back with poppler-utils (LibreOffice and poppler-utils are installed by
// scripts/setup).

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "model/kelf_data.h"
#include "platform/os/folders.h"
#include "platform/os/process.h"
#include "platform/qxdom/qxdom.h"
#include "tests/report/rtf_lesen.h"

namespace {

namespace fs = std::filesystem;

class KelfBericht : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ordner_.valid()) << ordner_.error();
        const char* quelle = std::getenv("KELF_SOURCE_DIR");
        ASSERT_NE(quelle, nullptr);
        fs::copy_file(fs::path(quelle) / "examples" / "deckenplatte.qxx", Pfad("deckenplatte.qxx"));
        fs::create_directory(Pfad("tmp"));
    }

    std::string Pfad(const std::string& name) const { return (ordner_.path() / name).string(); }

    // `kelf` with its own temporary folder (so that every side file can be seen), the data
    // found beside the program as installed; standard output and error go to `log`.
    int Kelf(std::vector<std::string> args, const std::string& log) {
        std::vector<std::string> argv{"env", "-u", "KELF_DATA_DIR", "TMPDIR=" + Pfad("tmp"), KELF_TOOL_PATH};
        argv.insert(argv.end(), args.begin(), args.end());
        os::RunOptions o;
        o.timeout = std::chrono::seconds(300);
        o.stdoutFile = Pfad(log);
        o.stderrFile = Pfad(log);
        return os::RunProcess(argv, o).exitCode;
    }

    std::string Werkzeug(const std::vector<std::string>& argv) {
        os::RunOptions o;
        o.timeout = std::chrono::seconds(60);
        o.stdoutFile = Pfad("werkzeug.txt");
        const os::RunResult r = os::RunProcess(argv, o);
        EXPECT_EQ(r.exitCode, 0) << argv[0] << " (poppler-utils): " << r.message;
        return bericht_test::LiesDatei(Pfad("werkzeug.txt"));
    }

    os::PrivateTempFolder ordner_{"kelf-bericht"};
};

TEST_F(KelfBericht, UncalculatedExampleGetsItsModelChaptersAndSaysSo) {
    EXPECT_EQ(Kelf({"report", Pfad("deckenplatte.qxx")}, "report.txt"), 3)
        << bericht_test::LiesDatei(Pfad("report.txt"));
    const std::string text = bericht_test::RtfText(bericht_test::LiesDatei(Pfad("deckenplatte.rtf")));
    bericht_test::ErwarteInFolge(text, {"Modelldaten", "Punkte", "Lagerung", "Belastung Lastfall 2"});
    EXPECT_EQ(text.find("Ergebnisdaten"), std::string::npos);
    EXPECT_NE(bericht_test::LiesDatei(Pfad("report.txt")).find("nicht berechnet"), std::string::npos);
}

// The calculation starts the output selection afresh; the engineer's choice is stored again.
void WaehleAus(const std::string& pos, const std::vector<std::int32_t>& codes) {
    const QXDOM_HANDLE doc = QXDOM_OpenDoc(pos);
    ASSERT_NE(doc, 0u);
    CKelfData m;
    ASSERT_NE(m.ReadData(doc), 0);
    ASSERT_TRUE(m.HatErgebnisse());
    m.AusgabeCodes = codes;
    m.WriteData(doc);
    ASSERT_TRUE(m.LetzterSchreibStatus.Ok());
    ASSERT_EQ(QXDOM_SaveDoc(doc), 1);
    QXDOM_CloseDoc(doc);
}

TEST_F(KelfBericht, CalculatedExampleConvertsToAPdfWithItsHeadingsAndPictures) {
    ASSERT_EQ(Kelf({"calc", Pfad("deckenplatte.qxx")}, "calc.txt"), 0)
        << bericht_test::LiesDatei(Pfad("calc.txt"));
    // Model data with the pictures of both load cases, mxx of load case 1 with its node values, the
    // support forces' extremes and the averaged reactions of load case 1, and the bottom
    // reinforcement u over the load cases (each picture with its legend).
    ASSERT_NO_FATAL_FAILURE(
        WaehleAus(Pfad("deckenplatte.qxx"),
                  {520000, 510008, 510003, 510000, 500000, 400009, 400001, 400000, 390000, 320009,
                   320002, 320000, 310000, 220009, 220003, 220001, 220000, 200000, 190000, 150010,
                   150009, 150005, 150003, 150001, 150000, 140000, 130000, 120000, 110000, 100000}));
    ASSERT_EQ(Kelf({"report", Pfad("deckenplatte.qxx"), "--pdf"}, "report.txt"), 0)
        << bericht_test::LiesDatei(Pfad("report.txt"));
    const std::string ausgabe = bericht_test::LiesDatei(Pfad("report.txt"));
    EXPECT_NE(ausgabe.find("Bericht: " + Pfad("deckenplatte.rtf")), std::string::npos) << ausgabe;
    EXPECT_NE(ausgabe.find("PDF: " + Pfad("deckenplatte.pdf")), std::string::npos) << ausgabe;

    const std::string text = Werkzeug({"pdftotext", "-enc", "UTF-8", Pfad("deckenplatte.pdf"), "-"});
    bericht_test::ErwarteInFolge(text, {"Hochbaudeckenplatte",
                                        "Modelldaten",
                                        "Punkte",
                                        "Linien",
                                        "Bereiche",
                                        "Materialien",
                                        "Normalbeton EC2:2005",
                                        "C30/37",
                                        "Betonstahl EC2:2005",
                                        "Systembeschreibung",
                                        "Lagerung",
                                        "Belastung",
                                        "Lastfälle",
                                        "Belastung Lastfall 1",
                                        "Belastung Lastfall 2",
                                        "Ergebnisdaten",
                                        "Schnittgroessen",
                                        "Lastfall 1 alle Knotenwerte",
                                        "Koordinaten",
                                        "Moment mxx [kNm/m] Lastfall 1",
                                        "Auflagerkräfte",
                                        "Lastfall 1 max/min pro Platte",
                                        "auf L1",
                                        "Gemittelte Auflagerreaktionen",
                                        "Mittelungsform",
                                        "Rand",
                                        "Lastfall 1 alle Knotenwerte",
                                        "Bewehrung",
                                        "Bewehrung unten Rtg. u [cm²/m] extremum Lastfälle"});
    // The result tables carry their numbers into the PDF: the first node row of the internal forces
    // of load case 1 and of its averaged support reactions, cell by cell as the RTF has them.
    const std::string rtf = bericht_test::RtfText(bericht_test::LiesDatei(Pfad("deckenplatte.rtf")));
    const auto zeilen = bericht_test::Zeilen(rtf);
    for (const std::string kapitel : {"Schnittgroessen", "Gemittelte Auflagerreaktionen"}) {
        auto z = std::find(zeilen.begin(), zeilen.end(), kapitel);
        z = std::find(z, zeilen.end(), "Lastfall 1 alle Knotenwerte");
        ASSERT_LT(z + 3, zeilen.end()) << rtf;
        std::vector<std::string> zellen;
        const std::string& zeile = *(z + 3);
        for (std::size_t a = 0, e; (e = zeile.find(" | ", a)) != std::string::npos; a = e + 3)
            zellen.push_back(zeile.substr(a, e - a));
        ASSERT_GE(zellen.size(), 9u) << zeile;
        bericht_test::ErwarteInFolge(text.substr(text.find(kapitel)), zellen);
    }
    // The system picture, one picture per load case, two result pictures with their legends and the
    // averaging form of each of the four support lines.
    const std::string bilder = Werkzeug({"pdfimages", "-list", Pfad("deckenplatte.pdf")});
    std::size_t anzahl = 0;
    for (const std::string& z : bericht_test::Zeilen(bilder))
        if (z.find(" image ") != std::string::npos) ++anzahl;
    EXPECT_EQ(anzahl, 1u + 2u + 2u * 2u + 4u) << bilder;
    // Pictures, the LibreOffice profile and the PDF's first copy lived in temporary folders that are gone.
    EXPECT_TRUE(fs::is_empty(Pfad("tmp")));
}

}  // namespace
