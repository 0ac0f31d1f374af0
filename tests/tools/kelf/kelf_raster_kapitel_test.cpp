// The engineer's display type (here "Raster") survives a visit to the checks chapter, whose pictures are
// colour areas of its own: chosen in the results chapter, kept after the checks chapter was shown and
// left, and kept when the position is saved while the checks chapter is still shown. The report's
// pictures follow the saved type.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "tests/tools/kelf/kelf_programm.h"

namespace {

namespace fs = std::filesystem;

std::string DrawTyp(const std::string& text) {
    std::smatch m;
    return std::regex_search(text, m, std::regex("DrawTyp=\"([0-9-]*)\"")) ? m[1].str() : "";
}

class RasterKapitel : public kelftest::KelfProgramm {};

TEST_F(RasterKapitel, DasRasterBleibtUeberDieNachweise) {
    const std::string raster =
        "tab 6\ndialog CKelfEinstellungen\nselect 12320 Ergebnis\npress 14172\nok\nend\npreview command "
        "44030\n";
    const struct {
        const char* was;
        std::string skript;
    } faelle[] = {
        {"hin und zurück", raster + "tab 7\ntab 6\nok\n"},
        {"in den Nachweisen gespeichert", raster + "tab 7\nok\n"},
        {"über die Belastung", raster + "tab 5\ntab 6\nok\n"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        const fs::path pos = Beispiel("deckenplatte.qxx", "raster.qxx");
        ASSERT_EQ(DrawTyp(kelftest::LiesText(pos)), "0");
        ASSERT_EQ(Kelf({"calc", pos.string()}).rc, 0);
        const kelftest::Lauf l = Skript(pos, f.skript);
        ASSERT_EQ(l.rc, 0) << l.err;
        EXPECT_EQ(DrawTyp(kelftest::LiesText(pos)), "2");
    }
}

}  // namespace
