// The calculation document of a position as the engineer gets it printed (`kelf wemo --print`, the printout
// the report takes in, read back from the PDF that LibreOffice makes of it): values entered with Shift+F5
// in every line that uses them, and Greek letters written in the Symbol font as the letters they are.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/settings/reg_settings.h"
#include "platform/os/folders.h"
#include "platform/os/process.h"
#include "report/pdf_wandlung.h"
#include "tests/report/kelf_lauf.h"
#include "tests/report/rtf_lesen.h"

namespace {

namespace fs = std::filesystem;
using bericht_test::LiesDatei;

// q is an input value of the document, first 18 kN/m in the line "q = 18 = 0.00", whose value comes from
// the expression left of the shown number; l = 6 m. Shift+F5 with q = 20 kN/m: M = q·l²/8 = 20·6²/8 =
// 90 kNm (18 kN/m gave 81 kNm). Below, "aG" typed with the button "Sonderzeichen" (font Symbol) is αΓ.
constexpr const char* kSkript =
    "tab 0\n"
    "editor select $\n"
    "editor key F9\n"
    "editor type q = 18 = 0.00 [kN/m]\n"
    "editor key Enter\n"
    "editor type l = 6.00 [m]\n"
    "editor key Enter\n"
    "editor type M = q*l^2/8 = 0.00 [kNm]\n"
    "editor key Enter\n"
    "editor key F9\n"
    "editor type Winkel \n"
    "editor command 40049\n"
    "editor type aG\n"
    "editor command 40049\n"
    "editor type , Ende\n"
    "editor key F5\n"
    "dialog DlgFormula\n"
    "cell 11556 1 6 1\n"
    "cell 11556 1 0 Streckenlast\n"
    "ok\n"
    "end\n"
    "editor command 11545\n"
    "dialog DlgInputVal\n"
    "cell 11622 1 1 20\n"
    "ok\n"
    "end\n"
    "editor key Shift+F5\n"
    "editor key F5\n"
    "ok\n";

class RechendokumentImDruck : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ordner_.valid()) << ordner_.error();
        const char* quelle = std::getenv("KELF_SOURCE_DIR");
        ASSERT_NE(quelle, nullptr);
        pos_ = Pfad("decke.qxx");
        fs::copy_file(fs::path(quelle) / "examples" / "deckenplatte.qxx", pos_);
    }
    std::string Pfad(const std::string& name) const { return (ordner_.path() / name).string(); }
    int Kelf(std::vector<std::string> args, const std::string& log) {
        return bericht_test::KelfLauf(KELF_TOOL_PATH, std::move(args), Pfad(log));
    }
    std::string Skript(const std::string& text) {
        std::ofstream(Pfad("skript.txt")) << text;
        return Pfad("skript.txt");
    }

    std::string PdfText(const std::string& pdf) {
        os::RunOptions o;
        o.timeout = std::chrono::seconds(120);
        o.stdoutFile = Pfad("text.out");
        o.stderrFile = Pfad("text.err");
        EXPECT_EQ(os::RunProcess({"pdftotext", pdf, Pfad("text.txt")}, o).exitCode, 0);
        return LiesDatei(Pfad("text.txt"));
    }
    // The document of kSkript as printed: the value entered and what it gives, the Greek letters.
    static void ErwarteDokument(const std::string& text) {
        bericht_test::ErwarteInFolge(
            text, {"q = 20 = 20.00 [kN/m]", "l = 6.00 [m]", "M = q*l^2/8 = 90.00 [kNm]", "Winkel αΓ, Ende"});
        EXPECT_EQ(text.find("81.00"), std::string::npos) << text;
        // Nothing of the Symbol font is left as characters of its own code area (U+F020 to U+F0FF).
        for (const char* symbol : {"\xEF\x80", "\xEF\x81", "\xEF\x82", "\xEF\x83"})
            EXPECT_EQ(text.find(symbol), std::string::npos) << text;
    }

    os::PrivateTempFolder ordner_{"kelf-rechendokument"};
    std::string pos_;
};

// The document of kSkript as `kelf wemo --print` prints it.
TEST_F(RechendokumentImDruck, EingabewerteUndGriechischeBuchstabenStehenImDruck) {
    ASSERT_EQ(Kelf({"input", pos_, "--script", Skript(kSkript), "--rechendokument", "an"}, "input.txt"), 0)
        << LiesDatei(Pfad("input.txt"));
    // The printout that goes into the report, made into a PDF by LibreOffice as the report is.
    ASSERT_EQ(Kelf({"wemo", pos_, "--print", Pfad("dokument.rtf")}, "wemo.txt"), 0)
        << LiesDatei(Pfad("wemo.txt"));
    const kelf::bericht::PdfErgebnis pdf = kelf::bericht::WandleInPdf(Pfad("dokument.rtf"));
    if (!pdf.verfuegbar) GTEST_SKIP() << "LibreOffice fehlt";
    ASSERT_TRUE(pdf.ok) << pdf.fehler;
    ErwarteDokument(PdfText(pdf.datei));
}

// The engineer works with the calculation document in chapter 0 (the setting `kelf edit
// --rechendokument an` stores) and writes the report: it begins with the document as printed alone,
// evaluated with the value entered, in front of the model data; the position is only read. The input
// changed after the stored results, so the result chapters are left out (exit 3). Before, `kelf report`
// left the document out (only a calculation with output printed it).
TEST_F(RechendokumentImDruck, BerichtBeginntMitDemRechendokument) {
    ASSERT_EQ(Kelf({"input", pos_, "--script", Skript(kSkript), "--rechendokument", "an"}, "input.txt"), 0)
        << LiesDatei(Pfad("input.txt"));
    ASSERT_EQ(settings::CRegSettings().WriteLong("", "bWemo", 1), "");
    const std::string vorher = LiesDatei(pos_);
    const int rc = Kelf({"report", pos_, "--out", Pfad("bericht.rtf"), "--pdf"}, "report.txt");
    ASSERT_EQ(settings::CRegSettings().WriteLong("", "bWemo", 0), "");
    const std::string log = LiesDatei(Pfad("report.txt"));
    if (log.find("PDF:") == std::string::npos) GTEST_SKIP() << "LibreOffice fehlt";
    ASSERT_EQ(rc, 3) << log;
    EXPECT_TRUE(LiesDatei(pos_) == vorher) << "the report changed the position";
    const std::string text = PdfText(Pfad("bericht.pdf"));
    const std::size_t modell = text.find("Modelldaten");
    ASSERT_NE(modell, std::string::npos) << text;
    ErwarteDokument(text.substr(0, modell));
}

}  // namespace
