// Entering the results chapter of a position whose load cases are assigned to actions but that has
// no combinations, through `kelf input`: the dialog asks first whether to form them. Yes forms them
// (field by field: the two-span slab's office load in each field alone and in both) and calculates
// with them; No calculates on the characteristic load cases and does not ask again in that session.
// A position with combinations is not asked.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "model/kelf_data.h"
#include "platform/os/folders.h"
#include "tests/common/loadcomb/feldplatte.h"
#include "tests/report/rtf_lesen.h"
#include "tests/tools/kelf/kelf_aufruf.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kFrage = "Sollen die Lastkombinationen jetzt gebildet werden?";

class KombinationenFrage : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ordner_.valid()) << ordner_.error();
        const char* bin = std::getenv("KELF_BINARY_DIR");
        ASSERT_NE(bin, nullptr);
        bin_ = bin;
        pos_ = ordner_.path() / "platte.qxx";
        std::ofstream(pos_, std::ios::binary) << feldplatte::Platte(2, {{1}, {2}}, false, 1.0);
    }
    // `kelf input --verbose`: every box with its answer is in the transcript.
    int Input(const std::string& skript) {
        const int rc = kelftest::KelfInput(bin_, pos_, skript, ordner_.path(), {}, true);
        ausgabe_ = bericht_test::LiesDatei((ordner_.path() / "input.txt").string());
        return rc;
    }
    static std::size_t Anzahl(const std::string& text, const std::string& teil) {
        std::size_t n = 0;
        for (auto p = text.find(teil); p != std::string::npos; p = text.find(teil, p + 1)) ++n;
        return n;
    }

    os::PrivateTempFolder ordner_{"kelf-kombi-frage"};
    fs::path bin_, pos_;
    std::string ausgabe_;
};

TEST_F(KombinationenFrage, YesFormsTheCombinationsBeforeTheResults) {
    ASSERT_EQ(Input("answer yes\ntab 6\nok\n"), 0) << ausgabe_;
    EXPECT_EQ(Anzahl(ausgabe_, kFrage), 1u) << ausgabe_;
    CKelfData d;
    ASSERT_TRUE(kelftest::LiesPosition(d, pos_));
    // DIN 1055-100, 9.4: γG 1.35 and 1.0, alone and with the office load in field 1, 2 or both.
    EXPECT_EQ(d.AnzahlKollektive() - 1, 8);
    EXPECT_TRUE(d.HatErgebnisse());
    EXPECT_EQ(d.Ergebnis.GetCombinationCount(), d.AnzahlKollektive());

    // Now it has combinations: entering again asks nothing.
    ASSERT_EQ(Input("tab 6\nok\n"), 0) << ausgabe_;
    EXPECT_EQ(Anzahl(ausgabe_, kFrage), 0u) << ausgabe_;
}

TEST_F(KombinationenFrage, NoCalculatesOnTheLoadCasesAndAsksOnce) {
    ASSERT_EQ(Input("answer no\ntab 6\ntab 5\ntab 6\nok\n"), 0) << ausgabe_;
    EXPECT_EQ(Anzahl(ausgabe_, kFrage), 1u) << ausgabe_;
    CKelfData d;
    ASSERT_TRUE(kelftest::LiesPosition(d, pos_));
    EXPECT_LE(d.AnzahlKollektive(), 1);
    EXPECT_TRUE(d.HatErgebnisse());
}

}  // namespace
