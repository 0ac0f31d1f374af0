// The printed preamble of a mixed variable table read back by LibreOffice:
// converted to PDF, every text and the picture must arrive.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include "common/calcdriver/var_def_rtf.h"
#include "platform/os/office_profile.h"
#include "platform/os/process.h"
#include "tests/common/calcdriver/var_def_fixture.h"

namespace {

using namespace calcdriver_test;

TEST_F(VarDefRtf, PrintedPreambleReadByOfficeHasEveryText) {
    CVarDefList list;
    FillMixedList(list);
    const fs::path file = Path("vortext.rtf");
    ASSERT_TRUE(WriteVarDefRtf(list, file.string(), kVarDefRtfPrint));

    os::RunOptions options;
    options.timeout = std::chrono::seconds(240);
    options.stdoutFile = Path("soffice.out").string();
    options.stderrFile = Path("soffice.err").string();
    os::PrepareOfficeProfile(Path("profile"));
    const os::RunResult converted = os::RunProcess(
        {"soffice", "--headless", "--norestore", "-env:UserInstallation=file://" + Path("profile").string(),
         "--convert-to", "pdf", "--outdir", dir_.path().string(), file.string()},
        options);
    ASSERT_TRUE(converted.started()) << "LibreOffice (soffice) is needed for this test: "
                                     << converted.message;
    ASSERT_EQ(converted.exitCode, 0) << ReadText(Path("soffice.err"));
    ASSERT_TRUE(fs::exists(Path("vortext.pdf"))) << ReadText(Path("soffice.out"));

    options.timeout = std::chrono::seconds(60);
    options.stdoutFile = Path("text.out").string();
    ASSERT_EQ(os::RunProcess({"pdftotext", "-layout", Path("vortext.pdf").string(), "-"}, options).exitCode,
              0);
    const std::string text = ReadText(Path("text.out"));
    for (const char* wanted :
         {"Geometrie der Decke", "Spannweite", "a = 2.00 m", "Kragarm", "b = a+1.5 = 3.500 m", "Flaeche",
          "a*b = 7.00 m2", "Summe der Werte", "S = 12.50 -", "P1 - Auflager - A1", "P1_Ay = 12.50 kN",
          "Freier Text {mit Klammern} und \\Schraegstrich"})
        EXPECT_NE(text.find(wanted), std::string::npos) << "\"" << wanted << "\" missing in:\n" << text;

    options.stdoutFile = Path("images.out").string();
    ASSERT_EQ(os::RunProcess({"pdfimages", "-list", Path("vortext.pdf").string()}, options).exitCode, 0);
    const std::string images = ReadText(Path("images.out"));
    // A header of two lines, then one line per picture.
    EXPECT_GE(std::count(images.begin(), images.end(), '\n'), 3) << images;
}

}  // namespace
