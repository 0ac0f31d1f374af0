// The deflection check of a plate is that of its field nearest to failing. The two-bay slab of
// tests/daten/zweifeld-balken.qxx (10 × 7.5 m, 20 cm, C25/30, EC2 with the German annex; walls on
// three edges, a downstand beam on two columns along x = 5.5 m, a 1.2 × 2.0 m opening in the larger
// field) has in plate 1 beside its main field (5.5 m span, some 20 m² of sagging moment) a small
// sagging field between the opening and the wall: its zero points reach a little further, but its
// steel is little, so (7.16) gives it the cap 35 where the main field's steel gives far less. The
// check took that small field and said "erfüllt"; it must take the main field and say that it fails.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "model/kelf_data.h"
#include "platform/os/folders.h"
#include "tests/report/kelf_lauf.h"
#include "tests/report/rtf_lesen.h"
#include "tests/tools/kelf/kelf_aufruf.h"

namespace {

namespace fs = std::filesystem;

// EN 1992-1-1 (7.16a/b) with K = 1 (li is already the distance of the zero points), capped at 35
// by the German annex, fck in N/mm², ρ the required bottom steel over 100·d.
double Grenze(double fck, double rho) {
    const double rho0 = 1e-3 * std::sqrt(fck);
    const double g = rho <= rho0 ? 11.0 + 1.5 * std::sqrt(fck) * rho0 / rho +
                                       3.2 * std::sqrt(fck) * std::pow(rho0 / rho - 1.0, 1.5)
                                 : 11.0 + 1.5 * std::sqrt(fck) * rho0 / rho;
    return std::min(g, 35.0);
}

TEST(KelfVerformungMassgebend, ThePlateIsCheckedOnItsMainFieldNotOnASmallFieldBesideTheOpening) {
    const char* quelle = std::getenv("KELF_SOURCE_DIR");
    ASSERT_NE(quelle, nullptr);
    os::PrivateTempFolder ordner{"kelf-verformung-massgebend"};
    ASSERT_TRUE(ordner.valid());
    const fs::path pos = ordner.path() / "zweifeld.qxx";
    fs::copy_file(fs::path(quelle) / "tests" / "daten" / "zweifeld-balken.qxx", pos);
    auto kelf = [&](std::vector<std::string> args, const std::string& log) {
        return bericht_test::KelfLauf(KELF_TOOL_PATH, std::move(args), (ordner.path() / log).string());
    };
    ASSERT_EQ(kelf({"combinations", pos.string()}, "k.txt"), 0);
    ASSERT_EQ(kelf({"calc", pos.string()}, "c.txt"), 0)
        << bericht_test::LiesDatei((ordner.path() / "c.txt").string());
    // The deflection check by slenderness, normal requirement, steps 1 and 2: not fulfilled (exit 5).
    const int rc =
        kelftest::KelfInput(fs::path(KELF_TOOL_PATH).parent_path().parent_path().parent_path(), pos,
                            "tab 7\npress 14211\npress 14207\npress 14208\nok\n", ordner.path());
    const std::string ausgabe = bericht_test::LiesDatei((ordner.path() / "input.txt").string());
    EXPECT_EQ(rc, 5) << ausgabe;
    EXPECT_NE(ausgabe.find("Verformungsnachweis Platte 1: li/d = "), std::string::npos) << ausgabe;

    CKelfData d;
    ASSERT_TRUE(kelftest::LiesPosition(d, pos));
    const CKelfVerformung* v = nullptr;
    for (const CKelfVerformung& r : d.Verformungen)
        if (r.Nummer == 1) v = &r;
    ASSERT_NE(v, nullptr);
    // The main field: its sagging region, not the 0.6 m² beside the opening; its span about 0.8 of
    // the 5.5 m of an end bay.
    EXPECT_GT(v->moflaeche, 10.0);
    EXPECT_NEAR(v->li, 0.8 * 5.5, 0.5);
    // The verdict by hand from what the record stores: d = 20 − 3 cm in u, ρ = as/(100·d).
    ASSERT_EQ(v->dicke, 17.0);
    const double rho = v->Arbeitswert2 / (100.0 * v->dicke);
    const double liD = v->li / 0.17;
    EXPECT_GT(liD, Grenze(25.0, rho)) << "li/d " << liD << ", rho " << rho;
}

}  // namespace
