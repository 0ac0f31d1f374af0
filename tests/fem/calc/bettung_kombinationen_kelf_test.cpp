// A raft on tension-free bedding through the kelf program: "kelf combinations" forms the bedding's
// combinations as the input dialog does, "kelf calc" forms them where they are missing, the soil
// pressure's extremum over the combinations is that of the combinations (never zeros over none),
// and a temperature case alone, which nothing presses onto the soil, gets one message at every mesh
// size instead of a mechanism at some node of some mesh.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "model/kelf_data.h"
#include "model/kombinationen_bilden.h"
#include "platform/os/folders.h"
#include "platform/ui/message_service.h"
#include "tests/fem/calc/bodenplatte.h"
#include "tests/tools/kelf/kelf_aufruf.h"

namespace {

namespace fs = std::filesystem;

class Gebettet : public ::testing::Test {
protected:
    void SetUp() override {
        const char* bin = std::getenv("KELF_BINARY_DIR");
        ASSERT_NE(bin, nullptr);
        bin_ = bin;
        ASSERT_TRUE(ordner_.valid());
    }
    fs::path Schreibe(double netz) {
        const fs::path p = ordner_.path() / "platte.qxx";
        std::ofstream(p, std::ios::binary) << kelftest::Bodenplatte(netz);
        return p;
    }
    kelftest::KelfLauf Kelf(const std::string& befehl, const fs::path& pos) {
        return kelftest::KelfBefehl(bin_, befehl, pos, ordner_.path());
    }
    static std::vector<CKelfKollektiv> Bettungskombinationen(const CKelfData& d) {
        std::vector<CKelfKollektiv> v;
        for (std::size_t k = 1; k < d.Kollektive.size(); ++k)
            if (kelf::IstBettungsKombination(d.Kollektive[k])) v.push_back(d.Kollektive[k]);
        return v;
    }

    fs::path bin_;
    os::PrivateTempFolder ordner_{"kelf-bettung"};
};

int Anzahl(const std::string& text, const std::string& teil) {
    int n = 0;
    for (std::size_t p = text.find(teil); p != std::string::npos; p = text.find(teil, p + 1)) ++n;
    return n;
}

// Mean soil pressure of G + Q by hand: plate 10·8 − 1.2·1.2 = 78.56 m²; G = (0.40·25 + 5)·78.56 +
// 4·900 = 4778.4 kN, Q = 2·78.56 + 4·400 = 1757.1 kN; (4778.4 + 1757.1) / 78.56 = 83.2 kN/m². The
// characteristic combination's largest pressure lies above its mean.
TEST_F(Gebettet, TheSoilPressureOverTheCombinationsIsThatOfItsLargestCombination) {
    const fs::path pos = Schreibe(0.5);
    const kelftest::KelfLauf kombi = Kelf("combinations", pos);
    ASSERT_EQ(kelftest::ExitCode(kombi), 0) << kombi.ausgabe;
    EXPECT_NE(kombi.ausgabe.find("GZ 2"), std::string::npos) << kombi.ausgabe;
    const kelftest::KelfLauf calc = Kelf("calc", pos);
    // The temperature case alone is invalid (it needs the permanent load); the rest is designed.
    ASSERT_EQ(kelftest::ExitCode(calc), 3) << calc.ausgabe;

    ui::ScopedScriptedMessages boxen;
    CKelfData d;
    ASSERT_TRUE(kelftest::LiesPosition(d, pos));
    const std::vector<CKelfKollektiv> bettung = Bettungskombinationen(d);
    ASSERT_FALSE(bettung.empty());
    const CErgebnisFeld& f = d.BettungsErgebnis.Feld;
    ASSERT_TRUE(f.HasData());
    const int nLF = f.GetLoadCaseCount(), nLK = f.GetCombinationCount();
    double einzeln = 0.0, extremum = 0.0;
    for (int k = 0; k < f.GetNodeCount(); ++k) {
        for (int lk = 1; lk < nLK; ++lk)
            if (kelf::IstBettungsKombination(d.Kollektive[static_cast<std::size_t>(lk)]))
                einzeln = std::max(einzeln, f.Get(k, nLF + lk, 0));
        extremum = std::max(extremum, f.Get(k, nLF + nLK, 0));
    }
    EXPECT_GT(einzeln, 83.2);
    EXPECT_NEAR(extremum, einzeln, 1e-6 * einzeln);

    // The drawing of that extremum is drawn, not refused and not all zeros.
    const kelftest::KelfLauf bild =
        Kelf("draw", pos.string() + "' --view result --component soil --extremum combinations --out '" +
                         (ordner_.path() / "boden.png").string());
    EXPECT_EQ(kelftest::ExitCode(bild), 0) << bild.ausgabe;
    EXPECT_EQ(bild.ausgabe.find("0.00"), std::string::npos) << bild.ausgabe;
}

// Combinations formed before the slab was bedded lack the bedding's kinds: the calculation forms
// them, as the dialog does, and says so. Combinations of the engineer's own without them are left
// as they are, and the soil pressure's extremum over none of them is refused by name.
TEST_F(Gebettet, MissingBeddingCombinationsAreFormedAndNoneIsNeverDrawnAsZero) {
    const fs::path pos = Schreibe(1.0);
    {
        ui::ScopedScriptedMessages boxen;
        CKelfData d;
        ASSERT_TRUE(kelftest::LiesPosition(d, pos));
        d.Bettung.BettungsID = 0;
        ASSERT_TRUE(kelf::BildeKombinationen(d).gebildet);
        d.Bettung.BettungsID = 2;
        ASSERT_TRUE(Bettungskombinationen(d).empty());
        ASSERT_TRUE(kelftest::SchreibePosition(d, pos));
    }
    const kelftest::KelfLauf calc = Kelf("calc", pos);
    EXPECT_EQ(kelftest::ExitCode(calc), 3) << calc.ausgabe;
    EXPECT_NE(calc.ausgabe.find("Lastkombinationen der Bettung fehlten; sie wurden gebildet"),
              std::string::npos)
        << calc.ausgabe;
    {
        ui::ScopedScriptedMessages boxen;
        CKelfData d;
        ASSERT_TRUE(kelftest::LiesPosition(d, pos));
        EXPECT_FALSE(Bettungskombinationen(d).empty());
        // The engineer's own table, without the bedding's kinds.
        d.Darstellung.LKManuell = 1;
        std::vector<CKelfKollektiv> ohne{d.Kollektive[0]};
        for (std::size_t k = 1; k < d.Kollektive.size(); ++k)
            if (!kelf::IstBettungsKombination(d.Kollektive[k])) ohne.push_back(d.Kollektive[k]);
        d.Kollektive = ohne;
        ASSERT_TRUE(kelftest::SchreibePosition(d, pos));
    }
    EXPECT_EQ(kelftest::ExitCode(Kelf("calc", pos)), 3);
    const kelftest::KelfLauf bild =
        Kelf("draw", pos.string() + "' --view result --component soil --extremum combinations --out '" +
                         (ordner_.path() / "boden.png").string());
    EXPECT_EQ(kelftest::ExitCode(bild), 1) << bild.ausgabe;
    EXPECT_NE(bild.ausgabe.find("keine Lastkollektive dieser Art"), std::string::npos) << bild.ausgabe;
    EXPECT_FALSE(fs::exists(ordner_.path() / "boden.png"));
    // The report's bedding chapter says it where the extremum's table would stand.
    Kelf("report --all", pos);
    std::ifstream rtf(fs::path(pos).replace_extension(".rtf"), std::ios::binary);
    const std::string bericht((std::istreambuf_iterator<char>(rtf)), {});
    EXPECT_NE(bericht.find("keine Lastkollektive dieser Art"), std::string::npos);
}

// κ = α·ΔT/h = 1e-5 · 10 / 0.40 m bends the raft, but no force presses it down: its position on
// tension-free springs is not fixed. At every mesh size the case gets the one message that says
// so and what to do, never a mechanism or "only tension springs"; the combinations that add the
// permanent load to it are solved.
TEST_F(Gebettet, ATemperatureCaseAloneGetsOneMessageAtEveryMeshSize) {
    for (const double netz : {1.2, 1.0, 0.5, 0.25, 0.1}) {
        SCOPED_TRACE(netz);
        const fs::path pos = Schreibe(netz);
        ASSERT_EQ(kelftest::ExitCode(Kelf("combinations", pos)), 0);
        const kelftest::KelfLauf calc = Kelf("calc", pos);
        EXPECT_EQ(kelftest::ExitCode(calc), 3) << calc.ausgabe;
        EXPECT_EQ(Anzahl(calc.ausgabe,
                         "Lastfall 3: eine Temperaturlast allein hat auf zugfreier Bettung keine "
                         "eindeutige Lage"),
                  1)
            << calc.ausgabe;
        EXPECT_NE(calc.ausgabe.find("gehört in eine Bettungskombination"), std::string::npos);
        EXPECT_EQ(calc.ausgabe.find("Mechanismus"), std::string::npos) << calc.ausgabe;
        EXPECT_EQ(calc.ausgabe.find("Nur Zugfedern"), std::string::npos) << calc.ausgabe;
        EXPECT_EQ(calc.ausgabe.find("im Lastkollektiv"), std::string::npos) << calc.ausgabe;
        EXPECT_EQ(calc.ausgabe.find("Zugfedernausschluss"), std::string::npos) << calc.ausgabe;
    }
}

}  // namespace
