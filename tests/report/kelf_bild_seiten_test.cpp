// A picture's caption stands on its picture's page: no page of the PDF begins with a caption. The
// pages are read with pdftohtml, which gives the pictures' places as well as the texts' (pdftotext
// knows no pictures, and a page that begins with a picture begins, in its text, with the caption).

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "platform/os/folders.h"
#include "platform/os/process.h"
#include "platform/rtfx/rtfx.h"
#include "platform/vistra/picture_options.h"
#include "platform/vistra/scene2d.h"
#include "report/pdf_wandlung.h"
#include "tests/report/rtf_lesen.h"

namespace {

namespace fs = std::filesystem;

// The text of the first thing on each page below its running head (a picture gives ""), from
// `pdftohtml -xml`; the head lies in the top margin, above 70 of the page's 1262 units.
std::vector<std::string> SeitenAnfaenge(const std::string& pdf, const fs::path& ordner) {
    os::RunOptions o;
    o.timeout = std::chrono::seconds(120);
    o.stdoutFile = (ordner / "pdftohtml.txt").string();
    o.stderrFile = o.stdoutFile;
    EXPECT_EQ(os::RunProcess({"pdftohtml", "-xml", "-q", pdf, (ordner / "seiten").string()}, o).exitCode, 0);
    const std::string xml = bericht_test::LiesDatei((ordner / "seiten.xml").string());
    // Read by hand: std::regex recurses per character and overflows the stack on a long page.
    const auto zahl = [&](std::size_t von, std::size_t bis, const std::string& name) {
        const std::size_t p = xml.find(name + "=\"", von);
        return p < bis ? std::atoi(xml.c_str() + p + name.size() + 2) : -1;
    };
    std::vector<std::string> anfaenge;
    for (std::size_t s = xml.find("<page "); s != std::string::npos; s = xml.find("<page ", s + 1)) {
        const std::size_t ende = std::min(xml.find("</page>", s), xml.size());
        int oben = 1 << 30;
        std::string erstes;
        // The running head ends with the line holding "Seite n von m": what starts the page lies below it.
        int kopf = 70;
        for (std::size_t t = xml.find("<text ", s + 1); t < ende; t = xml.find("<text ", t + 1)) {
            const std::size_t zu = xml.find('>', t);
            const std::size_t schluss = std::min(xml.find("</text>", zu), ende);
            const std::string t1 = xml.substr(zu + 1, schluss - zu - 1);
            if (t1.find("Seite ") != std::string::npos && t1.find(" von ") != std::string::npos)
                kopf = std::max(kopf, zahl(t, zu, "top"));
        }
        for (std::size_t t = xml.find('<', s + 1); t < ende; t = xml.find('<', t + 1)) {
            const bool bild = xml.compare(t, 7, "<image ") == 0, text = xml.compare(t, 6, "<text ") == 0;
            if (!bild && !text) continue;
            const std::size_t zu = xml.find('>', t);
            const int top = zahl(t, zu, "top");
            std::string inhalt;
            if (text) {
                const std::size_t schluss = std::min(xml.find("</text>", zu), ende);
                bool inMarke = false;
                for (std::size_t i = zu + 1; i < schluss; ++i) {
                    if (xml[i] == '<') inMarke = true;
                    if (!inMarke) inhalt += xml[i];
                    if (xml[i] == '>') inMarke = false;
                }
                if (inhalt.find_first_not_of(' ') == std::string::npos) continue;
            }
            if (top > kopf && top < oben) oben = top, erstes = inhalt;
        }
        anfaenge.push_back(erstes);
    }
    return anfaenge;
}

// A picture beside its legend is a table; LibreOffice's import loses the keep-with-next of its cells,
// so where the table just fits at a page's foot its caption went alone onto the next page. Fifteen
// pages, each a column of lines a line longer than the one before and then the table and its caption:
// for one or two of them the caption would not fit under the table.
TEST(KelfBildSeiten, APictureBesideItsLegendKeepsWithItsCaption) {
    os::PrivateTempFolder ordner("kelf-bild-seiten");
    ASSERT_TRUE(ordner.valid());
    if (kelf::bericht::LibreOfficeProgramm().empty()) GTEST_SKIP() << "LibreOffice fehlt";
    const fs::path bild = ordner.path() / "bild.png", legende = ordner.path() / "legende.png";
    for (const auto& [datei, b, h] : {std::tuple{bild, 600, 460}, std::tuple{legende, 52, 302}}) {
        vistra::Scene2D s;
        s.SetClientArea(0, 0, b, h);
        s.SetViewWindow(0, 0, b, h);
        s.SetPen(0xC0C0C0, 0, 0, true);
        s.DrawRectangle(0, 0, b, h);
        ASSERT_TRUE(s.SavePicture(datei.string(), vistra::PictureOptions{b, h, 96.0, 1.0, true}).ok);
    }
    const std::string rtf = (ordner.path() / "bilder.rtf").string();
    rtfx::Writer w;
    ASSERT_EQ(w.BeginDocument(rtf, 1, std::string_view("")), rtfx::Status::Ok);
    for (int k = 0; k < 15; ++k) {
        if (k > 0) w.PageBreak();
        for (int i = 0; i < 20 + k; ++i) w.WriteParagraph(0, "Zeile " + std::to_string(i + 1));
        const std::array<double, 2> spalten{14.5, 1.5};
        w.BeginTable(spalten);
        w.CellPicture(bild.string(), 14.4, 22.7);
        w.CellPicture(legende.string(), -1.5, 8.0);
        w.EndTable();
        w.WriteParagraph(-12, "Bild " + std::to_string(k + 1));
    }
    ASSERT_EQ(w.EndDocument(), rtfx::Status::Ok);
    const kelf::bericht::PdfErgebnis pdf = kelf::bericht::WandleInPdf(rtf);
    ASSERT_TRUE(pdf.ok) << pdf.fehler;
    const std::vector<std::string> anfaenge = SeitenAnfaenge(pdf.datei, ordner.path());
    EXPECT_GE(anfaenge.size(), 16u);
    for (std::size_t s = 0; s < anfaenge.size(); ++s)
        EXPECT_NE(anfaenge[s].rfind("Bild ", 0), 0u) << "Seite " << s + 1 << " beginnt mit " << anfaenge[s];
}

// The bundled example's report as stored (its pictures with and without legends, the deflection
// picture, the punching point's): every caption on its picture's page.
TEST(KelfBildSeiten, TheExamplesCaptionsStandOnTheirPicturesPages) {
    os::PrivateTempFolder ordner("kelf-bild-seiten");
    ASSERT_TRUE(ordner.valid());
    if (kelf::bericht::LibreOfficeProgramm().empty()) GTEST_SKIP() << "LibreOffice fehlt";
    const char* q = std::getenv("KELF_SOURCE_DIR");
    ASSERT_NE(q, nullptr);
    const fs::path pos = ordner.path() / "deckenplatte.qxx";
    fs::copy_file(fs::path(q) / "examples" / "deckenplatte.qxx", pos);
    fs::create_directory(ordner.path() / "tmp");
    os::RunOptions o;
    o.timeout = std::chrono::seconds(600);
    o.stdoutFile = (ordner.path() / "report.txt").string();
    o.stderrFile = o.stdoutFile;
    ASSERT_EQ(os::RunProcess({"env", "-u", "KELF_DATA_DIR", "TMPDIR=" + (ordner.path() / "tmp").string(),
                              KELF_TOOL_PATH, "report", pos.string(), "--pdf"},
                             o)
                  .exitCode,
              0)
        << bericht_test::LiesDatei(o.stdoutFile);
    // The captions: the paragraphs of the caption style.
    std::set<std::string> unterschriften;
    const std::string rtf = bericht_test::LiesDatei((ordner.path() / "deckenplatte.rtf").string());
    for (std::size_t p = rtf.find("\\pard\\plain\\s5"); p != std::string::npos;
         p = rtf.find("\\pard\\plain\\s5", p + 1)) {
        const std::string absatz = rtf.substr(p, rtf.find("\\par\n", p) - p);
        for (const std::string& z : bericht_test::Zeilen(bericht_test::RtfText("{\\rtf1 " + absatz + "}")))
            if (!z.empty()) unterschriften.insert(z);
    }
    ASSERT_GE(unterschriften.size(), 10u);
    const std::vector<std::string> anfaenge =
        SeitenAnfaenge((ordner.path() / "deckenplatte.pdf").string(), ordner.path());
    ASSERT_GE(anfaenge.size(), 20u);
    for (std::size_t s = 0; s < anfaenge.size(); ++s)
        for (const std::string& u : unterschriften)
            EXPECT_NE(anfaenge[s].rfind(u.substr(0, 30), 0), 0u) << "Seite " << s + 1 << " beginnt mit " << u;
}

}  // namespace
