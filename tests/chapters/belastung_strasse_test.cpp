// The loads chapter in the module, as the host uses it: `kelf input` enters an
// area load into the loads grid of the example position and saves it; `kelf
// calc` then finds support forces of that load case that balance its loads.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <utility>
#include <vector>

#include "model/results/ergebnis_komponenten.h"
#include "platform/os/folders.h"
#include "tests/tools/kelf/kelf_aufruf.h"

namespace {

namespace fs = std::filesystem;

// Total of the area loads of load case `fall`, kN, on plates of `flaeche` m² each.
double Flaechenlasten(const CKelfData& d, int fall, double flaeche) {
    double summe = 0.0;
    for (const CKelfLast& l : d.Lasten)
        if (l.LastFallnummer == fall && l.LastTyp == CKelfLast::kFlaechenlast)
            summe += l.Pza.GetValue() * flaeche;
    return summe;
}

TEST(BelastungStrasse, LoadEnteredInTheLoadsChapterIsSavedAndBalanced) {
    const char* src = std::getenv("KELF_SOURCE_DIR");
    const char* bin = std::getenv("KELF_BINARY_DIR");
    ASSERT_TRUE(src && bin);
    os::PrivateTempFolder ordner("belastung-strasse");
    ASSERT_TRUE(ordner.valid());
    const fs::path pos = ordner.path() / "deckenplatte.qxx";
    fs::copy_file(fs::path(src) / "examples" / "deckenplatte.qxx", pos);
    CKelfData vorher;
    ASSERT_TRUE(kelftest::LiesPosition(vorher, pos));
    const int zeile = static_cast<int>(vorher.Lasten.GetCount()) + 1;  // the entry row

    const std::string z = "cell 14070 " + std::to_string(zeile) + " ";
    const std::string skript =
        "tab 5\n" + z + "1 1\n" + z + "2 Ausbau\n" + z + "3 Flächenlast\n" + z + "4 1,5\n" + z + "6 1\nok\n";
    const int rc = kelftest::KelfInput(bin, pos, skript, ordner.path());
    std::ifstream in(ordner.path() / "input.txt");
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    ASSERT_EQ(rc, 0) << text;

    CKelfData gespeichert;
    ASSERT_TRUE(kelftest::LiesPosition(gespeichert, pos));
    ASSERT_EQ(gespeichert.Lasten.GetCount(), vorher.Lasten.GetCount() + 1);
    const CKelfLast& neu = *gespeichert.Lasten.GetTail();
    EXPECT_EQ(neu.LastNummer, zeile);
    EXPECT_EQ(neu.LastFallnummer, 1);
    EXPECT_EQ(neu.Lasttext, "Ausbau");
    EXPECT_EQ(neu.Liste, "1");
    EXPECT_DOUBLE_EQ(neu.Pza.GetValue(), 1.5);

    const auto lauf = kelftest::KelfCalc(bin, pos, ordner.path());
    ASSERT_TRUE(WIFEXITED(lauf.rc) && WEXITSTATUS(lauf.rc) == 0) << lauf.ausgabe;
    CKelfData gerechnet;
    ASSERT_TRUE(kelftest::LiesPosition(gerechnet, pos));
    ASSERT_TRUE(gerechnet.HatErgebnisse());
    double summe = 0.0;
    for (int k = 0; k < gerechnet.maxNode; ++k)
        summe += gerechnet.Ergebnis.Get(k, 0, kelf::results::kSupportForce);
    // Load case 1 of the example: its area loads on the plate of 6 × 4 m, now with 1.5 kN/m² more.
    const double last = Flaechenlasten(gerechnet, 1, 6.0 * 4.0);
    EXPECT_NEAR(last, Flaechenlasten(vorher, 1, 24.0) + 1.5 * 24.0, 1e-9);
    EXPECT_NEAR(std::fabs(summe), last, 0.01 * last);
}

// A load-case number typed into the loads grid of the example (load 1 in load case 1, load 2 in
// load case 2) is stored as typed or refused with the reason: 7 for load 1 would leave load cases
// 1 and 3 to 6 without loads and is refused (it once put load 1 into load case 6 and load 2 into 1);
// 3 for a new load is the next load case and is stored. No other load changes its load case.
TEST(BelastungStrasse, TypedLoadCaseIsStoredAsTypedOrRefusedWithItsReason) {
    const char* src = std::getenv("KELF_SOURCE_DIR");
    const char* bin = std::getenv("KELF_BINARY_DIR");
    ASSERT_TRUE(src && bin);
    os::PrivateTempFolder ordner("belastung-lastfall");
    ASSERT_TRUE(ordner.valid());
    const fs::path pos = ordner.path() / "deckenplatte.qxx";
    fs::copy_file(fs::path(src) / "examples" / "deckenplatte.qxx", pos);
    const auto lastfaelle = [&] {
        CKelfData d;
        EXPECT_TRUE(kelftest::LiesPosition(d, pos));
        std::vector<int> f;
        for (const CKelfLast& l : d.Lasten) f.push_back(l.LastFallnummer);
        return f;
    };
    ASSERT_EQ(lastfaelle(), (std::vector<int>{1, 2}));
    const auto eingabe = [&](const std::string& skript) {
        const int rc = kelftest::KelfInput(bin, pos, skript, ordner.path());
        std::ifstream in(ordner.path() / "input.txt");
        return std::make_pair(rc, std::string((std::istreambuf_iterator<char>(in)), {}));
    };

    const auto [rc, text] = eingabe("tab 5\ncell 14070 1 1 7\nok\n");
    EXPECT_NE(
        text.find("Lastfall 7 ohne Lastfälle 1, 3 bis 6: die Lastfälle sind lückenlos ab 1 zu nummerieren."),
        std::string::npos)
        << text;
    EXPECT_EQ(lastfaelle(), (std::vector<int>{1, 2})) << rc << text;

    const std::string z = "cell 14070 3 ";
    const auto [rc2, text2] =
        eingabe("tab 5\n" + z + "1 3\n" + z + "3 Flächenlast\n" + z + "4 1,5\n" + z + "6 1\nok\n");
    ASSERT_EQ(rc2, 0) << text2;
    EXPECT_EQ(lastfaelle(), (std::vector<int>{1, 2, 3}));
}

}  // namespace
