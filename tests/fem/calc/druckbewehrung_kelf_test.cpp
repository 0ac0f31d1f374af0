// Compression steel through the kelf program: on the raft, the nodes under the columns need more
// than the code's limited compression zone carries. Their top face gets the compression steel of a
// doubly reinforced section, not the bottom's steel again; the summary names the nodes and the
// report marks the values and says what they are.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "model/kelf_data.h"
#include "model/results/ergebnis_komponenten.h"
#include "platform/os/folders.h"
#include "platform/ui/message_service.h"
#include "tests/fem/calc/bodenplatte.h"
#include "tests/report/rtf_lesen.h"
#include "tests/tools/kelf/kelf_aufruf.h"

namespace {

namespace fs = std::filesystem;
namespace rk = kelf::results;

// Doubly reinforced rectangle by hand, strip 1 m wide, SIA 262 with C30/37 (fcd = 20 N/mm²;
// parabola-rectangle eps_c2 = 2, eps_cu = 3 per mille: alpha_R = 1 - (2/3)/3 = 0.77778,
// k_a = 1 - (1/2 - (2/3)²/12) / alpha_R = 0.40476) and B500B (fsd = 435 N/mm², Es = 205000);
// SIA 262 limits x/d to 0.35 here:
//   x = 0.35 d, F_c = alpha_R x fcd, M_lim = F_c (d - k_a x),
//   sigma_s2 = min(Es eps_cu (x - d2) / x, fsd), As2 = (M - M_lim) / (sigma_s2 (d - d2)),
//   As1 = (F_c + As2 sigma_s2) / fsd                                              [cm²/m].
// For d = 0.35, d2 = 0.05: x = 0.1225, M_lim = 572.5 kNm/m, eps_s2 = 1.78 per mille, so the
// compression steel does not yield: sigma_s2 = 364 N/mm².
struct Hand {
    double as1, as2;
};
Hand DoppeltVonHand(double M, double d, double d2) {
    const double fcd = 20000.0, fsd = 435000.0, alpha = 0.77778, ka = 0.40476;
    const double x = 0.35 * d, fc = alpha * x * fcd, mLim = fc * (d - ka * x);
    const double sigmaS2 = std::min(205000.0 * 3.0 * (x - d2) / x, fsd);
    const double as2 = (M - mLim) / (sigmaS2 * (d - d2));
    return {(fc + as2 * sigmaS2) / fsd * 1e4, as2 * 1e4};
}

TEST(Druckbewehrung, ColumnNodesOfTheRaftGetCompressionSteelThatSummaryAndReportName) {
    const char* bin = std::getenv("KELF_BINARY_DIR");
    ASSERT_NE(bin, nullptr);
    os::PrivateTempFolder ordner("kelf-druck");
    ASSERT_TRUE(ordner.valid());
    const fs::path pos = ordner.path() / "platte.qxx";
    std::ofstream(pos, std::ios::binary) << kelftest::Bodenplatte(0.5);
    ASSERT_EQ(kelftest::ExitCode(kelftest::KelfBefehl(bin, "combinations", pos, ordner.path())), 0);
    const kelftest::KelfLauf calc = kelftest::KelfBefehl(bin, "calc", pos, ordner.path());
    // The temperature case alone is invalid on tension-free bedding; the rest is designed.
    ASSERT_EQ(kelftest::ExitCode(calc), 3) << calc.ausgabe;
    EXPECT_NE(calc.ausgabe.find("Doppelt bewehrt (Druckbewehrung, die Druckzone reicht nicht): 4 Knoten (98, "
                                "139, 388, 430)"),
              std::string::npos)
        << calc.ausgabe;

    // Node 388 (x 2.5, y 6.0 m) under its governing combination, direction u = x, sagging: the
    // normal moment mxx + |mxy| on d = 40 - 5 cm, compression steel 5 cm below the top.
    ui::ScopedScriptedMessages boxen;
    CKelfData d;
    ASSERT_TRUE(kelftest::LiesPosition(d, pos));
    const CErgebnisFeld& f = d.Ergebnis;
    const int ext = f.GetLoadCaseCount() + f.GetCombinationCount();
    const int lk = static_cast<int>(f.Get(388, ext, rk::kGoverningFirst));
    ASSERT_GE(lk, 1);
    const int slot = f.GetLoadCaseCount() + lk;
    const double m = f.Get(388, slot, rk::kMxx) + std::fabs(f.Get(388, slot, rk::kMxy));
    const Hand hand = DoppeltVonHand(m, 0.35, 0.05);
    ASSERT_GT(hand.as2, 1.0) << "m = " << m;
    EXPECT_NEAR(f.Get(388, slot, rk::kAsBottomU), hand.as1, 0.01 * hand.as1) << "m = " << m;
    EXPECT_NEAR(f.Get(388, slot, rk::kAsTopU), hand.as2, 0.01 * hand.as2) << "m = " << m;

    // The report marks the compression steel where it prints it and says what the mark means.
    const fs::path rtf = ordner.path() / "bericht.rtf";
    const kelftest::KelfLauf bericht =
        kelftest::KelfBefehl(bin, "report", pos.string() + "' --all --out '" + rtf.string(), ordner.path());
    ASSERT_NE(kelftest::ExitCode(bericht), 1) << bericht.ausgabe;
    const std::string text = bericht_test::RtfText(bericht_test::LiesDatei(rtf.string()));
    EXPECT_NE(text.find("D: Druckbewehrung eines doppelt bewehrten Querschnitts"), std::string::npos);
    EXPECT_NE(text.find("Biegebemessung: Druckzonenhöhe begrenzt auf x/d ≤ 0.35;"), std::string::npos);
    char wert[32];
    std::snprintf(wert, sizeof wert, "%.2f D", f.Get(388, slot, rk::kAsTopU));
    EXPECT_NE(text.find(wert), std::string::npos) << wert;
    // The tension face's value at that node is no compression steel.
    std::snprintf(wert, sizeof wert, "%.2f D", f.Get(388, slot, rk::kAsBottomU));
    EXPECT_EQ(text.find(wert), std::string::npos) << wert;
}

// With 1300 kN permanent load per column the compression steel under the column outgrows every top
// steel in tension: the summary's largest top value is compression steel and says so.
TEST(Druckbewehrung, TheSummarySaysWhenTheLargestTopSteelIsCompressionSteel) {
    const char* bin = std::getenv("KELF_BINARY_DIR");
    ASSERT_NE(bin, nullptr);
    os::PrivateTempFolder ordner("kelf-druck");
    ASSERT_TRUE(ordner.valid());
    const fs::path pos = ordner.path() / "platte.qxx";
    std::string platte = kelftest::Bodenplatte(0.5);
    const std::string g = R"(Pza="900")";
    platte.replace(platte.find(g), g.size(), R"(Pza="1300")");
    std::ofstream(pos, std::ios::binary) << platte;
    ASSERT_EQ(kelftest::ExitCode(kelftest::KelfBefehl(bin, "combinations", pos, ordner.path())), 0);
    const kelftest::KelfLauf calc = kelftest::KelfBefehl(bin, "calc", pos, ordner.path());
    // Some column nodes pass vRd,max now; they are counted apart from the compression steel.
    ASSERT_NE(kelftest::ExitCode(calc), 1) << calc.ausgabe;
    for (const char* lage : {"oben u", "oben v"})
        EXPECT_NE(calc.ausgabe.find(std::string("As,erf,max ") + lage), std::string::npos) << calc.ausgabe;
    EXPECT_NE(calc.ausgabe.find("(Knoten 388, LK 5 Ed): Druckbewehrung"), std::string::npos) << calc.ausgabe;
    // The bottom's largest values are tension steel.
    const std::size_t unten = calc.ausgabe.find("As,erf,max unten u");
    ASSERT_NE(unten, std::string::npos) << calc.ausgabe;
    const std::size_t zeilenende = calc.ausgabe.find('\n', unten);
    EXPECT_EQ(calc.ausgabe.substr(unten, zeilenende - unten).find("Druckbewehrung"), std::string::npos)
        << calc.ausgabe;
}

}  // namespace
