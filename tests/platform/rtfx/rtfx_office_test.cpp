// A whole report written through the writer and read by an office suite: the
// document is converted to PDF with LibreOffice (headless) and the PDF is read
// back with pdftotext, pdfimages and pdffonts. The inserted piece is made by
// LibreOffice as well, so it is not our own output.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <sstream>

#include "platform/os/folders.h"
#include "platform/os/office_profile.h"
#include "platform/os/process.h"
#include "platform/rtfx/rtfx.h"
#include "tests/platform/rtfx/picture_fixtures.h"

namespace {

namespace fs = std::filesystem;
using rtfx_test::ReadFile;
using rtfx_test::WriteFile;

constexpr auto kOfficeTimeout = std::chrono::seconds(240);

class OfficeRoundTrip : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.valid()) << dir_.error(); }

    std::string Path(const std::string& name) const { return (dir_.path() / name).string(); }

    // Converts `file` with LibreOffice into the folder; a profile of its own lets
    // tests run side by side.
    void Convert(const std::string& file, const std::string& format) {
        os::RunOptions options;
        options.timeout = kOfficeTimeout;
        options.stdoutFile = Path("soffice.out");
        options.stderrFile = Path("soffice.err");
        os::PrepareOfficeProfile(Path("profile"));
        const os::RunResult r = os::RunProcess(
            {"soffice", "--headless", "--norestore", "-env:UserInstallation=file://" + Path("profile"),
             "--convert-to", format, "--outdir", dir_.path().string(), file},
            options);
        ASSERT_TRUE(r.started()) << "LibreOffice (soffice) is needed for this test: " << r.message;
        ASSERT_EQ(r.exitCode, 0) << ReadFile(Path("soffice.err"));
    }

    std::string Run(const std::vector<std::string>& argv) {
        os::RunOptions options;
        options.timeout = std::chrono::seconds(60);
        options.stdoutFile = Path("tool.out");
        const os::RunResult r = os::RunProcess(argv, options);
        EXPECT_EQ(r.exitCode, 0) << argv[0] << " (poppler-utils) failed: " << r.message;
        return ReadFile(Path("tool.out"));
    }

    os::PrivateTempFolder dir_{"rtfx-office"};
    rtfx::Writer rtf_;
};

// Every text in `wanted`, found one after the other in `text`.
void ExpectInOrder(const std::string& text, const std::vector<std::string>& wanted) {
    std::size_t at = 0;
    for (const std::string& w : wanted) {
        const auto p = text.find(w, at);
        ASSERT_NE(p, std::string::npos) << "\"" << w << "\" missing or out of order in:\n" << text;
        at = p + w.size();
    }
}

TEST_F(OfficeRoundTrip, EveryTextTableAndPictureArrives) {
    // The piece to insert: LibreOffice's own RTF, with a font and a colour of its own.
    WriteFile(
        Path("stueck.html"),
        std::string("<html><head><meta charset=\"utf-8\"></head><body><h2>Eingef\xC3\xBCgtes St\xC3\xBC"
                    "ck</h2><p>Fremder Absatz mit <span style=\"color:#123456; font-family:'DejaVu Serif'\">"
                    "farbigem Text</span>.</p></body></html>"));
    ASSERT_NO_FATAL_FAILURE(Convert(Path("stueck.html"), "rtf:Rich Text Format"));
    ASSERT_TRUE(fs::exists(Path("stueck.rtf")))
        << ReadFile(Path("soffice.out")) << ReadFile(Path("soffice.err"));
    WriteFile(Path("bild.png"), rtfx_test::MakePng(40, 20, 255, 0, 0));
    WriteFile(Path("grafik.emf"), rtfx_test::MakeEmf(8, 30));
    WriteFile(Path("raster.bmp"), rtfx_test::MakeBmp(30, 30, 0, 160, 0));
    WriteFile(Path("legende.png"), rtfx_test::MakePng(12, 12, 0, 0, 0));

    const std::string report = Path("bericht.rtf");
    ASSERT_EQ(rtf_.BeginDocument(report, 3,
                                 rtfx::HeaderBlock({"Name=QX-Kelf", "Titel=Hochbaudeckenplatte",
                                                    "Version=V 1.00", "@T=Pos {7} \\ frei", "nologo"})),
              RtfxStatus::Ok);
    rtf_.WriteParagraph(-2, "Kapitel Eins");
    rtf_.WriteParagraph(-3, "Abschnitt Zwei");
    rtf_.WriteParagraph(-4, "Unterabschnitt Drei");
    rtf_.WriteParagraph(0,
                        "Flie\xC3\x9Ftext mit Umlauten: \xC3\xA4\xC3\xB6\xC3\xBC \xC3\x84\xC3\x96\xC3\x9C");
    rtf_.WriteParagraph(0, "Griechisch: \xCF\x83 \xE2\x89\xA4 \xE2\x88\x85 und {\\f2 t}-Wert");
    rtf_.WriteParagraph(0, "Bemerkung: " + rtfx::Escape("{a} \\b c\\par}"));
    rtf_.WriteParagraph(0, "");
    ASSERT_EQ(rtf_.WriteRtf("{\\pard\\plain\\f0\\fs20 Roher {\\b RTF}-Text\\par}"), RtfxStatus::Ok);

    // Two header rows of different column counts, then typed and raw cells.
    const double head[] = {2.4, 1.2, 1.3, 2.2, 2.2, 2.3, 2.2, 2.2};
    const double cols[] = {1.2, 1.2, 1.2, 1.3, 2.2, 2.2, 2.3, 2.2, 2.2};
    ASSERT_EQ(rtf_.BeginTable(8, head), RtfxStatus::Ok);
    rtf_.SetHeaderRows(true);
    for (const char* c : {"Koordinaten", "Platte", "Vz", "Moment m\\sub xx", "Moment m\\sub yy",
                          "Moment m\\sub xy", "Querkraft v\\sub x", "Querkraft v\\sub y"}) {
        rtf_.CellText(c);
    }
    rtf_.BeginTable(9, cols);
    rtf_.SetHeaderRows(true);
    for (const char* c :
         {"X [m]", "Y [m]", "Nr.", "[cm]", "[kNm/m]", "[kNm/m]", "[kNm/m]", "[kN/m]", "[kN/m]"}) {
        rtf_.CellText(c);
    }
    rtf_.SetHeaderRows(false);
    constexpr int kRows = 70;  // more than a page
    for (int i = 1; i <= kRows; ++i) {
        rtf_.CellDouble("@2", i * 0.5);
        rtf_.CellDouble("@2", 1.25);
        rtf_.CellInt("@0", 1000 + i);
        rtf_.CellText("\\ql o");
        rtf_.CellDouble("@2", -12.345);
        rtf_.CellFloat("@2", 3.5f);
        rtf_.CellText("{\\b fett}");
        rtf_.CellInt("\\b @0", 42);
        rtf_.CellDouble("@0", 1234.4);
    }
    ASSERT_EQ(rtf_.EndTable(), RtfxStatus::Ok);

    ASSERT_EQ(rtf_.InsertPicture(Path("bild.png"), 4.0, 0.0), RtfxStatus::Ok) << rtf_.LastError();
    rtf_.WriteParagraph(-12, "Bild 1 PNG");
    ASSERT_EQ(rtf_.InsertPicture(Path("grafik.emf"), 0.0, 0.0), RtfxStatus::Ok) << rtf_.LastError();
    rtf_.WriteParagraph(-12, "Bild 2 EMF");
    // A picture beside its legend: two pictures in the cells of a table.
    const double beside[] = {12.0, 1.5};
    rtf_.BeginTable(2, beside);
    ASSERT_EQ(rtf_.CellPicture(Path("raster.bmp"), 12.0 - 0.1, 22.7), RtfxStatus::Ok) << rtf_.LastError();
    ASSERT_EQ(rtf_.CellPicture(Path("legende.png"), -1.5, 8.0), RtfxStatus::Ok) << rtf_.LastError();
    rtf_.EndTable();
    ASSERT_EQ(rtf_.InsertRtfFile(Path("stueck.rtf")), RtfxStatus::Ok) << rtf_.LastError();
    rtf_.WriteParagraph(0, "Ende des Berichts");
    ASSERT_EQ(rtf_.EndDocument(), RtfxStatus::Ok) << rtf_.LastError();

    ASSERT_NO_FATAL_FAILURE(Convert(report, "pdf"));
    const std::string pdf = Path("bericht.pdf");
    ASSERT_TRUE(fs::exists(pdf)) << ReadFile(Path("soffice.out")) << ReadFile(Path("soffice.err"));

    // Layout mode keeps the lines of the page, so a table row reads as one line.
    const std::string text = Run({"pdftotext", "-layout", "-enc", "UTF-8", pdf, "-"});
    ExpectInOrder(text, {"QX-Kelf",
                         "Hochbaudeckenplatte",
                         "V 1.00",
                         "Pos {7} \\ frei",
                         "Kapitel Eins",
                         "Abschnitt Zwei",
                         "Unterabschnitt Drei",
                         "Flie\xC3\x9Ftext mit Umlauten: \xC3\xA4\xC3\xB6\xC3\xBC \xC3\x84\xC3\x96\xC3\x9C",
                         "\xCF\x83 \xE2\x89\xA4 \xE2\x88\x85 und \xCF\x84-Wert",
                         "Bemerkung: {a} \\b c\\par}",
                         "Roher RTF-Text",
                         "Koordinaten",
                         "Platte",
                         "Vz",
                         "Moment m",
                         "Querkraft v",
                         "X [m]",
                         "Y [m]",
                         "Nr.",
                         "[cm]",
                         "[kNm/m]",
                         "[kN/m]"});
    // Every body row in order, its typed and raw cells in column order.
    std::vector<std::string> rows;
    for (int i = 1; i <= kRows; ++i) {
        char x[16];
        std::snprintf(x, sizeof x, "%.2f", i * 0.5);
        rows.push_back(x);
        for (const char* cell : {"1.25", "", "o", "-12.35", "3.50", "fett", "42", "1234"}) {
            rows.push_back(*cell ? cell : std::to_string(1000 + i));
        }
    }
    ExpectInOrder(text.substr(text.find("[kN/m]")), rows);
    ExpectInOrder(text.substr(text.rfind("1070")), {"Bild 1 PNG", "Bild 2 EMF",
                                                    "Eingef\xC3\xBCgtes St\xC3\xBC"
                                                    "ck",
                                                    "Fremder Absatz mit farbigem Text", "Ende des Berichts"});

    // The table runs on to the next page, under the page head.
    const std::string page2 = Run({"pdftotext", "-layout", "-enc", "UTF-8", "-f", "2", "-l", "2", pdf, "-"});
    ExpectInOrder(page2, {"Hochbaudeckenplatte", "1070"});

    // Every picture: the PNG, the BMP, the legend and the bitmap inside the EMF (a metafile draws
    // itself, so its bitmap is what a PDF shows as an image).
    const std::string images = Run({"pdfimages", "-list", pdf});
    bool png = false, emf = false, bmp = false, legend = false;
    std::istringstream lines(images);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream f(line);
        std::string page, num, type;
        int width = 0, height = 0;
        if (!(f >> page >> num >> type >> width >> height) || type != "image") continue;
        png = png || (width == 40 && height == 20);
        emf = emf || (width == 8 && height == 8);
        bmp = bmp || (width == 30 && height == 30);
        legend = legend || (width == 12 && height == 12);
    }
    EXPECT_TRUE(png) << images;
    EXPECT_TRUE(emf) << images;
    EXPECT_TRUE(bmp) << images;
    EXPECT_TRUE(legend) << images;

    // The piece kept its own font.
    EXPECT_NE(Run({"pdffonts", pdf}).find("DejaVuSerif"), std::string::npos);
}

}  // namespace
