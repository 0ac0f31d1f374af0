// Labels a picture has no room for, through `kelf report --pdf` and `kelf draw` on the two-field
// example: a name that cannot stand beside its line is left out, never moved away from it, and the
// report says under the picture how many were left out, as `kelf draw` does on its error output. A
// missing name must never be taken for one that is not there.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "model/kelf_data.h"
#include "platform/os/folders.h"
#include "platform/os/process.h"
#include "platform/qxdom/qxdom.h"
#include "tests/report/kelf_lauf.h"
#include "tests/report/rtf_lesen.h"

namespace {

namespace fs = std::filesystem;

class KelfBildAuslassung : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ordner_.valid()) << ordner_.error();
        const char* quelle = std::getenv("KELF_SOURCE_DIR");
        ASSERT_NE(quelle, nullptr);
        fs::copy_file(fs::path(quelle) / "examples" / "platte.qxx", Pfad("platte.qxx"));
    }

    std::string Pfad(const std::string& name) const { return (ordner_.path() / name).string(); }

    int Kelf(const std::vector<std::string>& args, const std::string& log) {
        return bericht_test::KelfLauf(KELF_TOOL_PATH, args, Pfad(log));
    }

    // The report's text as LibreOffice laid it out (empty without LibreOffice).
    std::string PdfText(const std::string& pdf) {
        if (!fs::exists(Pfad(pdf))) return {};
        os::RunOptions o;
        o.timeout = std::chrono::seconds(60);
        o.stdoutFile = Pfad("pdf.txt");
        EXPECT_EQ(os::RunProcess({"pdftotext", "-enc", "UTF-8", Pfad(pdf), "-"}, o).exitCode, 0);
        return bericht_test::LiesDatei(Pfad("pdf.txt"));
    }

    // The stored selection and the load pictures of both load cases in 2D, their line names (and the
    // screen's) at `punkte` points with their lengths (0: as stored).
    void LastBilder(int punkte) {
        const QXDOM_HANDLE doc = QXDOM_OpenDoc(Pfad("platte.qxx"));
        ASSERT_NE(doc, 0u);
        CKelfData m;
        ASSERT_NE(m.ReadData(doc), 0);
        ASSERT_TRUE(m.HatErgebnisse());
        for (const std::int32_t code : {150000, 150003, 150009, 150010})
            if (std::find(m.AusgabeCodes.begin(), m.AusgabeCodes.end(), code) == m.AusgabeCodes.end())
                m.AusgabeCodes.push_back(code);
        std::sort(m.AusgabeCodes.rbegin(), m.AusgabeCodes.rend());
        if (!m.Ausgabe2D.contains(150003)) m.Ausgabe2D[150003] = m.Darstellung;
        for (CKelfDarstellung* d : {&m.Ausgabe2D[150003], &m.Darstellung}) {
            if (punkte == 0) continue;
            d->SchriftLinie = 1;
            d->TypSchriftLinie = 1;  // "L7(l=5.00 m)"
            d->SchriftGroesseLinie = punkte;
        }
        m.WriteData(doc);
        ASSERT_TRUE(m.LetzterSchreibStatus.Ok());
        ASSERT_EQ(QXDOM_SaveDoc(doc), 1);
        QXDOM_CloseDoc(doc);
    }

    os::PrivateTempFolder ordner_{"kelf-bild-auslassung"};
};

// The notes under the pictures: their counts, in the order printed.
std::vector<int> Hinweise(const std::string& text) {
    static const std::regex hinweis(R"(Hinweis: (\d+) Beschriftung(en sind| ist) im Bild ausgelassen)");
    std::vector<int> n;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), hinweis); it != std::sregex_iterator();
         ++it)
        n.push_back(std::stoi((*it)[1].str()));
    return n;
}

// The example's report with its load pictures as the position stores their display: the system
// picture holds every name; the load pictures, whose point names and wall names take the room beside
// the lines, each say under their captions how many names they left out (at most the seven lines' and
// the seven walls' names). Drawn at 1200 × 900, the same load picture holds every name.
TEST_F(KelfBildAuslassung, EachPictureSaysHowManyNamesItLeftOut) {
    ASSERT_NO_FATAL_FAILURE(LastBilder(0));
    ASSERT_EQ(Kelf({"report", Pfad("platte.qxx"), "--pdf"}, "report.txt"), 0)
        << bericht_test::LiesDatei(Pfad("report.txt"));
    const std::string pdf = PdfText("platte.pdf");
    if (pdf.empty()) GTEST_SKIP() << "LibreOffice fehlt: kein PDF";
    const std::size_t system = pdf.find("Systembeschreibung"), lf1 = pdf.find("Belastung Lastfall 1"),
                      lf2 = pdf.find("Belastung Lastfall 2"), lk = pdf.find("Lastkollektive");
    ASSERT_TRUE(system != std::string::npos && lf1 != std::string::npos && lf2 != std::string::npos &&
                lk != std::string::npos)
        << pdf.substr(0, 4000);
    ASSERT_TRUE(system < lf1 && lf1 < lf2 && lf2 < lk);
    EXPECT_TRUE(Hinweise(pdf.substr(0, lf1)).empty()) << pdf.substr(system, 400);
    // One note under each load picture, and none after them.
    for (const auto& [von, bis] : {std::pair{lf1, lf2}, std::pair{lf2, lk}}) {
        const std::vector<int> n = Hinweise(pdf.substr(von, bis - von));
        ASSERT_EQ(n.size(), 1u) << pdf.substr(von, 600);
        EXPECT_GE(n[0], 1);
        EXPECT_LE(n[0], 14);
    }
    EXPECT_TRUE(Hinweise(pdf.substr(lk)).empty());

    ASSERT_EQ(Kelf({"draw", Pfad("platte.qxx"), "--view", "loads", "--out", Pfad("lasten.png")}, "draw.txt"),
              0);
    EXPECT_EQ(bericht_test::LiesDatei(Pfad("draw.txt")).find("Beschriftung"), std::string::npos)
        << bericht_test::LiesDatei(Pfad("draw.txt"));
}

// Line names too large for the room beside their lines (80 pt with their lengths): `kelf draw` leaves
// them out, says how many on its error output and writes the picture.
TEST_F(KelfBildAuslassung, KelfDrawSaysHowManyNamesItLeftOut) {
    ASSERT_NO_FATAL_FAILURE(LastBilder(80));
    ASSERT_EQ(Kelf({"draw", Pfad("platte.qxx"), "--view", "loads", "--out", Pfad("lasten.png")}, "draw.txt"),
              0)
        << bericht_test::LiesDatei(Pfad("draw.txt"));
    const std::string draw = bericht_test::LiesDatei(Pfad("draw.txt"));
    EXPECT_TRUE(std::regex_search(
        draw, std::regex(R"(kelf draw: \d+ Beschriftung(en fanden| fand) im Bild keinen freien Platz)")))
        << draw;
    EXPECT_TRUE(fs::exists(Pfad("lasten.png")));
}

}  // namespace
