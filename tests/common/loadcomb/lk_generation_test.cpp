// Combination generation through the settings: switch-to-check mapping per code,
// worked combinations, synthetic load cases of modes 1 and 2, refusals and bad
// input, and the protocols stored in the position document.

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/os/folders.h"
#include "tests/common/loadcomb/lk_fixture.h"

namespace {

using LKGeneration = LKFixture;
constexpr int A = -2;  // the accidental check: (switch 1 and an accidental action) or switch 2

TEST_F(LKGeneration, SwitchToCheckMappingPerCode) {
    const std::vector<int> dinEc = {0, A, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 14, 15};
    const std::vector<int> ec = {0, A, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 14, 15};
    const std::vector<int> sia = {0, A, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 14, 15};
    const std::vector<int> din18800 = {0, A, 3, 14, 14, 15};
    const std::vector<int>* tables[] = {&dinEc, &din18800, &sia, &ec, &dinEc, &dinEc};
    for (int code = 0; code < 6; ++code) {
        const auto& t = *tables[code];
        for (int check = 0; check < 17; ++check)
            EXPECT_EQ(CLKData::CheckSwitchForCheck(code, check),
                      check < static_cast<int>(t.size()) ? t[check] : -1)
                << "code " << code << " check " << check;
    }
    for (int check = 0; check < 16; ++check) EXPECT_EQ(CLKData::CheckSwitchForCheck(6, check), -1);
}

// One switch on at a time: which types the generator then forms.
TEST_F(LKGeneration, SwitchesSelectTheChecksOfTheCode) {
    struct Case {
        int code, sw;
        bool accidental;
        std::vector<std::string> types;
    };
    const Case cases[] = {
        {0, 0, false, {"Ed"}},
        {0, 5, false, {"Ed,rel r"}},
        // The soil checks answer the two bedding switches (14, 15) the slab sets.
        {0, 14, false, {"GZ 2"}},
        {0, 15, false, {"GZ 1B1"}},
        {4, 14, false, {"GZ 2"}},
        {4, 15, false, {"STR,GEO 1"}},
        {5, 15, false, {"STR,GEO 1"}},
        {3, 15, false, {"STR,GEO 1"}},
        {2, 14, false, {"GZ 2"}},
        {2, 15, false, {"STR,GEO 1"}},
        {0, 7, false, {}},
        {0, 8, false, {}},
        {3, 7, false, {}},
        {3, 8, false, {}},
        {3, 6, false, {"Ed,rare"}},
        {2, 5, false, {}},
        {2, 6, false, {"Ed,rare"}},
        {2, 3, false, {"Ed,perm"}},
        {1, 14, false, {"GZ 2"}},
        {1, 15, false, {"GZ 1B1"}},
        {3, 1, false, {}},
        {3, 1, true, {"Ed,A"}},
        {3, 2, false, {"Ed,A"}},
    };
    for (const Case& c : cases) {
        CLKData lk;
        lk.SetNorm(c.code);
        lk.checkSwitches.fill(false);
        lk.checkSwitches[static_cast<std::size_t>(c.sw)] = true;
        lk.lastfaelle = {{1, 1}, {2, 2}};
        lk.einwirkungen = {Action(1, 0, 0, 0), Action(2, 1, 1, 0)};
        if (c.accidental) {
            lk.lastfaelle.push_back({3, 3});
            lk.einwirkungen.push_back(Action(3, 2, 3, 0));
        }
        ASSERT_TRUE(lk.CalcKombinationen(0)) << c.code << "/" << c.sw;
        std::vector<std::string> types;
        for (const LKKombination& k : lk.results)
            if (types.empty() || types.back() != k.art) types.push_back(k.art);
        EXPECT_EQ(types, c.types) << "code " << c.code << " switch " << c.sw;
    }
}

// EN 1990 Eq. (6.10), recommended values, through the settings in mode 3: G1 (1),
// G2 (2) also favourable; A (3), snow (4), wind (5): leading 1.50, accompanying
// 1.5*psi0 = 1.05 / 0.75 / 0.90. 1 (G alone) + 3 leading * 2^2 = 13 variable parts,
// times 4 permanent variants = 52.
TEST_F(LKGeneration, Mode3WorkedExampleEn1990) {
    CLKData lk;
    lk.SetNorm(3);
    lk.checkSwitches.fill(false);
    lk.checkSwitches[0] = true;
    lk.lastfaelle = {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}};
    lk.einwirkungen = {Action(1, 0, 0, 0), Action(2, 0, 0, 0), Action(3, 1, 1, 0), Action(4, 1, 1, 8),
                       Action(5, 1, 1, 11)};
    ASSERT_TRUE(lk.CalcKombinationen(0));
    ASSERT_EQ(lk.results.size(), 52u);
    EXPECT_EQ(lk.results[0].regel, "1,35*(1)+1,35*(2)");
    EXPECT_EQ(lk.results[3].regel, "1,00*(1)+1,00*(2)");
    EXPECT_EQ(lk.results[4].regel, "1,35*(1)+1,35*(2)+1,50*(3)+0,75*(4)+0,90*(5)");
    EXPECT_EQ(lk.results[7].regel, "1,00*(1)+1,00*(2)+1,50*(3)+0,75*(4)+0,90*(5)");
    EXPECT_EQ(lk.results[20].regel, "1,35*(1)+1,35*(2)+1,05*(3)+1,50*(4)+0,90*(5)");
    EXPECT_EQ(lk.results[51].regel, "1,00*(1)+1,00*(2)+1,50*(5)");
    for (const LKKombination& k : lk.results) {
        EXPECT_EQ(k.art, "Ed");
        EXPECT_EQ(k.regelUser, k.regel);
    }
    // Without the favourable variant only gammaG,sup remains: 13 combinations.
    lk.nachweisMitGammaInf = false;
    ASSERT_TRUE(lk.CalcKombinationen(0));
    EXPECT_EQ(lk.results.size(), 13u);
}

TEST_F(LKGeneration, AlternativeGroupsOfTheSettingsNeverCombine) {
    CLKData lk;
    lk.SetNorm(4);
    lk.lastfaelle = {{1, 1}, {2, 2}, {3, 3}, {4, 4}};
    lk.einwirkungen = {Action(1, 0, 0, 0), Action(2, 1, 1, 0), Action(3, 1, 1, 6), Action(4, 1, 1, 7)};
    lk.einwirkungen[2].alternativgruppe = 1;
    lk.einwirkungen[3].alternativgruppe = 1;
    ASSERT_TRUE(lk.CalcKombinationen(0));
    ASSERT_FALSE(lk.results.empty());
    for (const LKKombination& k : lk.results)
        EXPECT_FALSE(k.regel.find("*(3)") != std::string::npos && k.regel.find("*(4)") != std::string::npos)
            << k.art << " " << k.regel;
}

TEST_F(LKGeneration, Mode1SlotsAndNames) {
    CLKData lk;
    lk.SetNorm(3);
    lk.SetModus(1);
    lk.checkSwitches.fill(false);
    lk.checkSwitches[0] = true;
    lk.lastfaelle = {{1, 1}, {2, 2}};
    ASSERT_TRUE(lk.SetVereinfachteEinwirkungen());
    ASSERT_EQ(lk.einwirkungen.size(), 2u);
    ASSERT_TRUE(lk.CalcKombinationen(0));
    EXPECT_EQ(lk.einwirkungen[0].lastfallMax, 1);
    EXPECT_EQ(lk.einwirkungen[0].lastfallMin, 0);
    EXPECT_EQ(lk.einwirkungen[1].lastfallMax, 2);
    EXPECT_EQ(lk.einwirkungen[1].lastfallMin, 3);
    // Slots: 1 "(1 )", 2 "(max 2 )", 3 "(min 2 )"; max and min of an action exclude each other.
    // G alone, then each slot of action 2 leading; G at 1.35 and 1.00 each.
    ASSERT_EQ(lk.results.size(), 6u);
    EXPECT_EQ(lk.results[0].regelUser, "1,35*(1 )");
    EXPECT_EQ(lk.results[2].regel, "1,35*(1)+1,50*(2)");
    EXPECT_EQ(lk.results[2].regelUser, "1,35*(1 )+1,50*(max 2 )");
    EXPECT_EQ(lk.results[3].regelUser, "1,00*(1 )+1,50*(max 2 )");
    EXPECT_EQ(lk.results[4].regelUser, "1,35*(1 )+1,50*(min 2 )");
}

TEST_F(LKGeneration, ActionOfAnUnknownGroupTakesSlotsOnly) {
    CLKData lk;
    lk.SetNorm(3);
    lk.SetModus(2);
    lk.checkSwitches.fill(false);
    lk.checkSwitches[0] = true;
    lk.einwirkungen = {Action(1, 0, 0, 0), Action(2, 9, 5, 0)};  // entry 9 is outside the visible list
    ASSERT_TRUE(lk.CalcKombinationen(0));
    EXPECT_EQ(lk.einwirkungen[1].lastfallMax, 2);
    EXPECT_EQ(lk.einwirkungen[1].lastfallMin, 3);
    ASSERT_EQ(lk.results.size(), 2u);  // G with gammaG,sup and gammaG,inf; load cases 2 and 3 in none
    EXPECT_EQ(lk.results[0].regel, "1,35*(1)");
    EXPECT_EQ(lk.results[1].regel, "1,00*(1)");
}

TEST_F(LKGeneration, ManyActionsGrowTheSlots) {
    CLKData lk;
    lk.SetNorm(3);
    lk.SetModus(2);
    lk.nachweisMitGammaInf = false;
    lk.checkSwitches.fill(false);
    lk.checkSwitches[0] = true;
    for (int i = 1; i <= 300; ++i) {
        lk.einwirkungen.push_back(Action(i, 0, 0, 0));
        lk.einwirkungen.back().lastfaelle = "LF" + std::to_string(i);
    }
    ASSERT_TRUE(lk.CalcKombinationen(0));
    ASSERT_EQ(lk.results.size(), 1u);
    EXPECT_EQ(lk.einwirkungen.back().lastfallMax, 300);
    EXPECT_NE(lk.results[0].regel.find("+1,35*(300)"), std::string::npos);
    EXPECT_NE(lk.results[0].regelUser.find("+1,35*(LF300)"), std::string::npos);
    EXPECT_EQ(lk.results[0].regelUser.find("(300)"), std::string::npos);
}

TEST_F(LKGeneration, RefusalsAndBadInput) {
    CLKData lk;
    lk.SetNorm(3);
    lk.lastfaelle = {{1, 0}, {2, 0}};
    lk.einwirkungen = {Action(1, 0, 0, 0)};
    EXPECT_FALSE(lk.CalcKombinationen(0));  // no load case handed over: no message
    EXPECT_FALSE(SaidAnything(lk));

    lk.lastfaelle = {{1, 1}};
    lk.einwirkungen.clear();
    EXPECT_FALSE(lk.CalcKombinationen(0));
    EXPECT_TRUE(Said(lk, "Es ist keine Einwirkung definiert worden"));

    lk.einwirkungen = {Action(1, 0, 0, 0), Action(1, 1, 1, 0)};
    EXPECT_FALSE(lk.CalcKombinationen(0));
    EXPECT_TRUE(Said(lk, "Einwirkung 1 ist mehrfach definiert worden"));

    lk.einwirkungen = {Action(1, 0, 0, 0)};
    ASSERT_TRUE(lk.CalcKombinationen(0));
    ASSERT_FALSE(lk.results.empty());
    lk.locked = true;
    EXPECT_FALSE(lk.CalcKombinationen(0));
    EXPECT_FALSE(lk.results.empty());  // locked keeps the last combinations
    lk.locked = false;

    // An action without load cases: message, and the old combinations are gone.
    lk.einwirkungen.push_back(Action(2, 1, 1, 0));
    said_.clear();
    EXPECT_FALSE(lk.CalcKombinationen(0));
    EXPECT_TRUE(lk.results.empty());
    EXPECT_TRUE(Said(lk, "Der Einwirkung 2 ist kein Lastfall zugeordnet"));

    // A code without rules.
    lk.einwirkungen.pop_back();
    ASSERT_TRUE(lk.CalcKombinationen(0));
    lk.SetNorm(6);
    EXPECT_FALSE(lk.CalcKombinationen(0));
    EXPECT_TRUE(lk.results.empty());
    EXPECT_TRUE(Said(lk, "keine Kombinationsregeln"));
}

// With a sink the warnings go there as they arise, in order, and none is kept; a copy takes
// neither the sink nor what was kept.
TEST_F(LKGeneration, WarningsGoToTheSinkInTheirOrder) {
    CLKData lk;
    lk.SetNorm(3);
    lk.lastfaelle = {{1, 1}};
    lk.einwirkungen = {Action(1, 0, 0, 0), Action(1, 1, 1, 0)};
    lk.SetModus(0);  // kept: no sink yet
    lk.SetModus(3);
    std::vector<PositionsMeldung> gesendet;
    lk.melde = [&gesendet](const PositionsMeldung& m) { gesendet.push_back(m); };
    const CLKData kopie = lk;
    EXPECT_FALSE(lk.CalcKombinationen(0));
    lk.einwirkungen.clear();
    EXPECT_FALSE(lk.CalcKombinationen(0));
    ASSERT_EQ(gesendet.size(), 2u);
    EXPECT_EQ(gesendet[0].text, "Einwirkung 1 ist mehrfach definiert worden");
    EXPECT_EQ(gesendet[1].text, "Es ist keine Einwirkung definiert worden");
    EXPECT_EQ(gesendet[1].art, MeldungsArt::Warnung);
    EXPECT_TRUE(Said(lk, "CLKData::SetModus unzulässiger Modus vorgegeben"));
    EXPECT_EQ(said_.size(), 1u);

    CLKData eigene = kopie;
    EXPECT_FALSE(eigene.CalcKombinationen(0));
    EXPECT_EQ(gesendet.size(), 2u);
    EXPECT_TRUE(Said(eigene, "Einwirkung 1 ist mehrfach definiert worden"));
    EXPECT_EQ(said_.size(), 2u);  // the copy kept its own warning only
}

class DocOwner : public LKDocumentOwner {
public:
    explicit DocOwner(QXDOM_HANDLE d) : doc(d) {}
    QXDOM_HANDLE GetLKDocument() const override { return doc; }
    QXDOM_HANDLE doc;
};

// Points the private temporary folders at an own folder for the test's duration.
class ScopedTmpDir {
public:
    explicit ScopedTmpDir(const std::filesystem::path& p) {
        if (const char* old = std::getenv("TMPDIR")) old_ = old, had_ = true;
        setenv("TMPDIR", p.c_str(), 1);
    }
    ~ScopedTmpDir() {
        if (had_)
            setenv("TMPDIR", old_.c_str(), 1);
        else
            unsetenv("TMPDIR");
    }

private:
    std::string old_;
    bool had_ = false;
};

std::string AttrText(QXDOM_HANDLE e, const char* attr) {
    const auto bytes = QXDOM_GetBinDataVector(e, attr);
    return std::string(bytes.begin(), bytes.end());
}

TEST_F(LKGeneration, ProtocolsAreStoredAndWorkFilesGone) {
    os::PrivateTempFolder base("lk_protocol_test");
    ASSERT_TRUE(base.valid());
    const std::filesystem::path work = base.path() / "tmp";
    std::filesystem::create_directory(work);
    // A protocol of an earlier run in the current folder must not be stored.
    { std::ofstream("TESMO_GammaPsi.rtf") << "stale"; }

    DocOwner owner(doc);
    CLKData lk;
    lk.owner = &owner;
    lk.SetNorm(3);
    lk.lastfaelle = {{1, 1}, {2, 2}};
    lk.einwirkungen = {Action(1, 0, 0, 0), Action(2, 1, 1, 0)};
    ASSERT_TRUE(lk.CalcKombinationen(0));
    {
        ScopedTmpDir tmp(work);
        lk.SchreibeProtokolle();
    }
    const QXDOM_HANDLE rtf = QXDOM_FindFirstChild(QXDOM_GetRootElement(doc), "rtfFiles");
    ASSERT_NE(rtf, 0u);
    const std::string gamma = AttrText(rtf, "lastueberlagerung_gammaPsi");
    const std::string rules = AttrText(rtf, "lastueberlagerung_kombRegeln");
    EXPECT_EQ(gamma.rfind("{\\rtf", 0), 0u);
    EXPECT_NE(gamma.find("Windlasten"), std::string::npos);
    EXPECT_EQ(rules.rfind("{\\rtf", 0), 0u);
    EXPECT_NE(rules.find(lk.results[0].regel), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_empty(work));  // the run's folder went with its files
    std::filesystem::remove("TESMO_GammaPsi.rtf");
    EXPECT_FALSE(SaidAnything(lk));

    // User rules that do not parse: a message, and no rules protocol of an earlier run is left.
    lk.userRules = true;
    lk.results = {{"Ed", "1,35*(1", "", ""}};
    {
        ScopedTmpDir tmp(work);
        lk.SchreibeProtokolle();
    }
    EXPECT_FALSE(QXDOM_HasAttr(rtf, "lastueberlagerung_kombRegeln"));
    EXPECT_TRUE(QXDOM_HasAttr(rtf, "lastueberlagerung_gammaPsi"));
    EXPECT_TRUE(Said(lk, "1,35*(1"));
    EXPECT_TRUE(std::filesystem::is_empty(work));

    // Stored user rules are handed back before the rules protocol is written.
    lk.results = {{"Ed", "2,00*(1)+1,50*(2)", "", ""}};
    lk.SchreibeProtokolle();
    EXPECT_NE(AttrText(rtf, "lastueberlagerung_kombRegeln").find("2,00*(1)+1,50*(2)"), std::string::npos);

    // Not modified: nothing is written.
    QXDOM_DeleteAttr(rtf, "lastueberlagerung_gammaPsi");
    lk.modified = false;
    lk.SchreibeProtokolle();
    EXPECT_FALSE(QXDOM_HasAttr(rtf, "lastueberlagerung_gammaPsi"));
}

}  // namespace
