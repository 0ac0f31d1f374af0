// A punching point whose stored opening no longer fits the slab (here one of no width, as a position
// written by hand or by another program holds it) is refused by `kelf punch` with what to do: take the
// point over again in the punching chapter. Choosing its own point again in the chapter's grid searches
// the openings anew, and the hole beside the column (1 m × 0.5 m from (3.5, 0.5) to (4.5, 1.0) m, the
// column at (3, 1)) is the point's one opening again: 100 × 50 cm, centre 100 cm right of and 25 cm below
// the column's.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/tools/kelf/kelf_programm.h"

namespace {

namespace fs = std::filesystem;

class AussparungNeu : public kelftest::KelfProgramm {};

TEST_F(AussparungNeu, DenPunktNeuWaehlenErsetztSeineAussparungen) {
    const fs::path pos = Beispiel("deckenplatte.qxx", "loch.qxx");
    ASSERT_EQ(Skript(pos,
                     "tab 2\npreview command 44010\npreview click 3.5 0.5\npreview click 4.5 0.5\n"
                     "preview click 4.5 1\npreview click 3.5 1\npreview click 3.5 0.5\nok\n")
                  .rc,
              0);
    ASSERT_EQ(Kelf({"calc", pos.string()}).rc, 0);
    const std::string gefunden = "<Aussparung Baus=\"100\" Daus=\"50\" Xaus=\"100\" Yaus=\"-25\"";
    std::string text = kelftest::LiesText(pos);
    const std::size_t stelle = text.find(gefunden);
    ASSERT_NE(stelle, std::string::npos) << "the calculation did not take the hole as the point's opening";
    text.replace(stelle, gefunden.size(), "<Aussparung Baus=\"0\" Daus=\"50\" Xaus=\"100\" Yaus=\"-25\"");
    std::ofstream(pos, std::ios::binary) << text;

    const kelftest::Lauf alt = Kelf({"punch", pos.string()});
    EXPECT_EQ(alt.rc, 3) << alt.aus << alt.err;
    EXPECT_NE(alt.aus.find("Aussparung 1, bx = 0 cm liegt nicht im Bereich über 0 bis 10000 cm. Die "
                           "Aussparungen übernimmt der Punkt aus den Löchern der Platte: bitte die Löcher "
                           "prüfen und den Punkt im Kapitel Durchstanzen neu wählen"),
              std::string::npos)
        << alt.aus;

    ASSERT_EQ(Skript(pos, "tab 8\ncell 14308 1 1 Punkt 7\nok\n").rc, 0);
    const std::string neu = kelftest::LiesText(pos);
    EXPECT_NE(neu.find(gefunden), std::string::npos) << "the opening was not searched anew";
    EXPECT_EQ(neu.find("<Aussparung Baus=\"0\""), std::string::npos);
    const kelftest::Lauf jetzt = Kelf({"punch", pos.string()});
    EXPECT_EQ(jetzt.rc, 0) << jetzt.aus << jetzt.err;
}

}  // namespace
