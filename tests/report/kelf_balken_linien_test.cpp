// A beam is designed line by line: the report names every line of a beam that has no design, so
// that the beam chapter showing its other lines is not read as all of it. The beam of
// tests/daten/zweifeld-balken.qxx runs along lines 8 and 9 (x = 5.5 m, from the free edge over the
// column at y = 3.75 m to the wall).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/os/folders.h"
#include "tests/report/kelf_lauf.h"
#include "tests/report/rtf_lesen.h"
#include "tests/tools/kelf/kelf_aufruf.h"

namespace {

namespace fs = std::filesystem;

// The results chapter's beam design of the line picked at (x, y), for the preselected LK 1 and LK 3.
std::string Bemessung(const char* x, const char* y) {
    return std::string(
               "dialog CKelfBalkenAuswahl\npress 14156\nend\ndialog CKelfDlgBalkenBemessung\nselect 14320 3\n"
               "press 14156\nok\nend\npress 14314\npreview click ") +
           x + " " + y + "\n";
}

TEST(KelfBalkenLinien, ALineOfABeamWithoutDesignIsNamedInTheReport) {
    const char* quelle = std::getenv("KELF_SOURCE_DIR");
    ASSERT_NE(quelle, nullptr);
    os::PrivateTempFolder ordner{"kelf-balken-linien"};
    ASSERT_TRUE(ordner.valid());
    const fs::path bin = fs::path(KELF_TOOL_PATH).parent_path().parent_path().parent_path();
    const auto pfad = [&](const std::string& n) { return (ordner.path() / n).string(); };
    const fs::path pos = ordner.path() / "zweifeld.qxx";
    fs::copy_file(fs::path(quelle) / "tests" / "daten" / "zweifeld-balken.qxx", pos);
    ASSERT_EQ(bericht_test::KelfLauf(KELF_TOOL_PATH, {"combinations", pos.string()}, pfad("k.txt")), 0);
    ASSERT_EQ(bericht_test::KelfLauf(KELF_TOOL_PATH, {"calc", pos.string()}, pfad("c.txt")), 0);
    const std::string hinweis = "Balken 1 auf Linie 9: nicht bemessen";

    // Line 8 designed, line 9 not.
    ASSERT_EQ(kelftest::KelfInput(bin, pos, "tab 6\n" + Bemessung("5.5", "2") + "ok\n", ordner.path()), 0)
        << bericht_test::LiesDatei(pfad("input.txt"));
    ASSERT_EQ(bericht_test::KelfLauf(KELF_TOOL_PATH, {"report", pos.string(), "--out", pfad("a.rtf")},
                                     pfad("a.txt")),
              0);
    const std::string a = bericht_test::RtfText(bericht_test::LiesDatei(pfad("a.rtf")));
    EXPECT_NE(a.find("Balkendaten Linie8"), std::string::npos);
    EXPECT_NE(a.find(hinweis), std::string::npos) << a.substr(a.find("Balkenergebnisse"));
    EXPECT_EQ(a.find("Balken 1 auf Linie 8: nicht bemessen"), std::string::npos);
    EXPECT_NE(bericht_test::LiesDatei(pfad("a.txt")).find("Hinweis: " + hinweis), std::string::npos);

    // Both lines designed: nothing to name.
    ASSERT_EQ(kelftest::KelfInput(bin, pos, "tab 6\n" + Bemessung("5.5", "5.5") + "ok\n", ordner.path()), 0)
        << bericht_test::LiesDatei(pfad("input.txt"));
    ASSERT_EQ(bericht_test::KelfLauf(KELF_TOOL_PATH, {"report", pos.string(), "--out", pfad("b.rtf")},
                                     pfad("b.txt")),
              0);
    const std::string b = bericht_test::RtfText(bericht_test::LiesDatei(pfad("b.rtf")));
    EXPECT_NE(b.find("Balkendaten Linie9"), std::string::npos);
    EXPECT_EQ(b.find("nicht bemessen, seine Schnittgrößen"), std::string::npos);
}

}  // namespace
