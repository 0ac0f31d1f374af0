// Reinforcement numbers of the loads chapter's dialogs and the bedding
// companion rule. Provided areas by hand: As × 1000 / spacing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "model/belastung/bdtr_datei.h"
#include "model/belastung/bewehrung_werte.h"
#include "model/belastung/kollektiv_typ.h"
#include "platform/os/folders.h"

namespace {

namespace fs = std::filesystem;
using namespace kelf::belastung;

TEST(BewehrungWerte, ProvidedAreaFromBarAndSpacing) {
    // The catalogue's As as it is: 0.785 × 1000 / 150 = 5.233.
    EXPECT_NEAR(*AsAusStababstand(0.785, 150), 5.2333, 1e-4);
    // No area without a real spacing, instead of a division by zero.
    EXPECT_FALSE(AsAusStababstand(0.785, 0));
    EXPECT_FALSE(AsAusStababstand(0.785, -50));
    EXPECT_TRUE(AsAusStababstand(0.785, 1));
}

TEST(BewehrungWerte, SpacingLimitPerCode) {
    struct Fall {
        int norm, riss;
        std::optional<int> grenze;
    };
    const Fall faelle[] = {{0, 0, 200},  {0, 1, 300},          {1, 0, 200},          {1, 2, 300},
                           {2, 0, 300},  {2, 1, 300},          {10, 0, 200},         {11, 0, 200},
                           {12, 1, 300}, {3, 0, std::nullopt}, {-1, 0, std::nullopt}};
    for (const Fall& f : faelle)
        EXPECT_EQ(MaxStababstand(f.norm, f.riss), f.grenze) << f.norm << "/" << f.riss;
}

TEST(BewehrungWerte, ComparisonToleratesDisplayRounding) {
    EXPECT_TRUE(AsReicht(3.95, 3.95));
    EXPECT_TRUE(AsReicht(3.95, 3.955));
    EXPECT_FALSE(AsReicht(3.95, 3.97));
    EXPECT_FALSE(AsReicht(0.0, 0.5));
}

TEST(KollektivTyp, MappingTable) {
    struct Fall {
        const char* text;
        int norm;
        bool bettung;
        int gz2, typ;
    };
    const Fall faelle[] = {
        {"Ed", 1, false, 0, 1},       {"Ed,A", 1, false, 0, 2},      {"Ed,perm", 0, false, 0, 3},
        {"Ed,frequ", 0, false, 0, 4}, {"Ed,rel r", 0, false, 0, 5},  {"Ed,rare", 0, false, 0, 6},
        {"Ed,rare", 1, false, 0, 6},  {"Ed,rare", 1, true, 1, 6},    {"Ed,rare", 1, true, 0, 7},
        {"Ed,rare", 10, true, 0, 6},  {"GZ 2", 0, false, 0, 7},      {"GZ 2", 2, false, 0, 7},
        {"GZ 2", 1, false, 0, 0},     {"STR,GEO 1", 1, false, 0, 8}, {"GZ 1B1", 2, false, 0, 8},
        {"", 0, false, 0, 0},         {"ed", 0, false, 0, 0},        {"Ed ", 0, false, 0, 0},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(KollektivTyp(f.text, f.norm, f.bettung, f.gz2), f.typ) << f.text << " norm " << f.norm;
}

TEST(BdtrDatei, CompanionOnlyBesideAQxxPosition) {
    // A folder of this run alone: suites running side by side do not share it.
    const os::PrivateTempFolder temp{"kelf-belastung-bdtr"};
    ASSERT_TRUE(temp.valid()) << temp.error();
    const fs::path ordner = temp.path();
    auto anlegen = [](const fs::path& p) { std::ofstream(p) << "x"; };

    EXPECT_EQ(BdtrPfad(ordner / "pos.qxx"), ordner / "pos.bdtr");
    EXPECT_EQ(BdtrPfad(ordner / "POS.QXX"), ordner / "POS.bdtr");
    EXPECT_EQ(BdtrPfad(ordner / "a.qxx.Qxx"), ordner / "a.qxx.bdtr");
    EXPECT_FALSE(BdtrPfad(ordner / "pos.xml"));
    EXPECT_FALSE(BdtrPfad(ordner / "pos"));
    EXPECT_FALSE(BdtrPfad(""));

    // Lower and upper case: the companion goes, the position stays.
    for (const char* name : {"pos.qxx", "POS.QXX"}) {
        const fs::path pos = ordner / name;
        anlegen(pos);
        anlegen(*BdtrPfad(pos));
        EXPECT_TRUE(LoescheBdtr(pos)) << name;
        EXPECT_FALSE(fs::exists(*BdtrPfad(pos))) << name;
        EXPECT_TRUE(fs::exists(pos)) << name;
    }
    // Another extension: nothing is removed, least of all the position itself.
    const fs::path fremd = ordner / "pos.xml";
    anlegen(fremd);
    anlegen(ordner / "pos.bdtr");
    EXPECT_FALSE(LoescheBdtr(fremd));
    EXPECT_TRUE(fs::exists(fremd));
    EXPECT_TRUE(fs::exists(ordner / "pos.bdtr"));
    // No companion: nothing to do.
    fs::remove(ordner / "pos.bdtr");
    EXPECT_FALSE(LoescheBdtr(ordner / "pos.qxx"));
    fs::remove_all(ordner);
}

}  // namespace
