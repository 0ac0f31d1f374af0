// A laying area typed into the checks chapter's grid at X = Y = 0 is an area at the origin: the bar
// dialog opens and the area is stored there with its width and height. A 0 once read as a cell not
// yet typed, so the dialog never opened and the script failed.
#include <sys/wait.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/tools/kelf/beispiel_kopie.h"

namespace {

namespace fs = std::filesystem;

class KelfVerlegebereichUrsprung : public kelftest::BeispielKopie {
protected:
    std::string Ausgabe() const {
        std::ifstream in(ordner_.path() / "input.txt", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

// Bars 10/100 at both faces (7.85 cm²/m, the top needing 6.57 at most; axis 25 + 5 = 30 mm inside
// the 31 mm of the outer layer), then the area typed into the input row (row 2: the example has one
// area) in the grid's order X, Y, width, height, and in
// the order width, height, X, Y: the input row waits for all four cells, whichever is 0.
TEST_F(KelfVerlegebereichUrsprung, AnAreaAtTheOriginOpensItsBarDialogAndIsStored) {
    const std::string staebe =
        "dialog CKelfAsSetzen\n"
        "cell 14206 1 1 10\ncell 14206 1 2 100\ncell 14206 2 1 10\ncell 14206 2 2 100\n"
        "cell 14207 1 1 10\ncell 14207 1 2 100\ncell 14207 2 1 10\ncell 14207 2 2 100\n"
        "ok\nend\n";
    const struct {
        const char* name;
        std::string zellen;
    } faelle[] = {
        {"X, Y first", "cell 14205 2 2 0\ncell 14205 2 3 0\ncell 14205 2 4 3,5\ncell 14205 2 5 2,5\n"},
        {"extents first", "cell 14205 2 4 3,5\ncell 14205 2 5 2,5\ncell 14205 2 2 0\ncell 14205 2 3 0\n"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const fs::path pos = ordner_.path() / "pos.qxx";
        fs::remove(pos);
        Kopie("pos.qxx");
        ASSERT_EQ(Input(pos, "tab 7\n" + staebe + f.zellen + "ok\n"), 0) << Ausgabe();
        CKelfData d;
        ASSERT_TRUE(kelftest::LiesPosition(d, pos));
        ASSERT_EQ(d.Verlegebereiche.GetCount(), 2u);
        const CKelfVerlegebereich& b = *d.Verlegebereiche.GetTail();
        EXPECT_DOUBLE_EQ(b.StartX, 0.0);
        EXPECT_DOUBLE_EQ(b.StartY, 0.0);
        EXPECT_NEAR(b.DeltaX, 3.5, 1e-9);
        EXPECT_NEAR(b.DeltaY, 2.5, 1e-9);
        EXPECT_GE(b.asu_idDurch_u, 0) << "the bars of the dialog were not taken over";
    }
}

}  // namespace
