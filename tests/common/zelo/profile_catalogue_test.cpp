// The profile catalogue: the shipped database, faulty files and profiles skipped with a
// message, name lookups and the reload after a file changed.

#include "common/zelo/profile_catalogue.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace kelf::zelo;
namespace fs = std::filesystem;

namespace {

// Checks ProfileCatalogue against the shipped folder and against small XML files that the
// fixture's tests write for themselves. The fixture gives each test a folder named after it under
// the test temp directory and clears it before and after, so a test sees just the files it wrote.
// Lookups return a folder index and a profile index through two out parameters, and Profile turns
// that pair into an entry. Messages holds the reasons for whatever was skipped while loading.
class CatalogueFolder : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::path(::testing::TempDir()) /
               ("zelo_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Leftovers of a run that ended before TearDown would otherwise be loaded as further
        // series.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    // The temporary stream closes at the end of the statement, so the text is written out before a
    // catalogue reads it. Opening truncates, so a second Write to the same name replaces the file.
    void Write(const std::string& name, const std::string& text) { std::ofstream(dir_ / name) << text; }
    std::string Path(const std::string& name) const { return (dir_ / name).string(); }
    fs::path dir_;
};

// Both fragments must occur in one message; a file name in one and a reason in another do not
// count.
bool AnyMessageHas(const ProfileCatalogue& c, const std::string& a, const std::string& b) {
    for (const std::string& m : c.Messages())
        if (m.find(a) != std::string::npos && m.find(b) != std::string::npos) return true;
    return false;
}

const char* kHeb = R"(<root progname="kelf" modulename="Profildatenbank" series="HEB" shape="I">
  <profile profName="HEB 200" h="200" b="200" tw="9" tf="15" r="18"/>
</root>)";

}  // namespace

TEST(ShippedProfiles, LoadWithoutMessagesAndComputeTheirValues) {
    ProfileCatalogue c(StandardProfileFolder());
    ASSERT_GE(c.FolderNames().size(), 2u);
    // front() is evaluated only when the expectation fails, so never on an empty list.
    EXPECT_TRUE(c.Messages().empty()) << c.Messages().front();
    int f = -1, p = -1;
    c.FindProfile("ipe", "ipe 300", f, p);
    ASSERT_GE(p, 0);
    const ProfileEntry* ipe = c.Profile(f, p);
    ASSERT_NE(ipe, nullptr);
    EXPECT_EQ(ipe->name, "IPE 300");
    EXPECT_NEAR(ipe->values.Iy, 8356, 0.01 * 8356);  // table value, cm⁴
    EXPECT_NEAR(ipe->values.It, 20.12, 0.02 * 20.12);
    // f and p still hold the IPE hit here. The check on p proves a new hit only because a failed
    // lookup sets p to -1, which the lookup test below verifies.
    c.FindProfile("HEB", "HEB 200", f, p);
    ASSERT_GE(p, 0);
    EXPECT_NEAR(c.Profile(f, p)->values.A, 78.08, 0.01 * 78.08);
}

TEST_F(CatalogueFolder, FaultyFileAndProfilesAreSkippedOthersLoad) {
    Write("HEB.xml", kHeb);
    // The text ends inside the profile tag, so the XML is not well formed and the whole file drops
    // out, without an empty folder in its place.
    Write("Broken.xml", "<root progname=\"kelf\" series=\"X\" shape=\"I\"><profile profName=\"X 1\"");
    // IPE 330 lacks tf and IPE 400 has a negative r; the profiles around them must still load.
    Write("IPE.xml", R"(<root progname="kelf" modulename="Profildatenbank" series="IPE" shape="I">
  <profile profName="IPE 300" h="300" b="150" tw="7.1" tf="10.7" r="15"/>
  <profile profName="IPE 330" h="330" b="160" tw="7.5" r="18"/>
  <profile profName="IPE 400" h="400" b="180" tw="8.6" tf="13.5" r="-1"/>
  <profile profName="IPE 360" h="360" b="170" tw="8" tf="12.7" r="18"/>
</root>)");
    ProfileCatalogue c(dir_.string());
    ASSERT_EQ(c.FolderNames(), (std::vector<std::string>{"HEB", "IPE"}));
    std::vector<std::string> names;
    c.GetProfileNames(1, names);
    EXPECT_EQ(names, (std::vector<std::string>{"IPE 300", "IPE 360"}));
    // One message for the broken file plus one for each of the two refused profiles.
    EXPECT_EQ(c.Messages().size(), 3u);
    EXPECT_TRUE(AnyMessageHas(c, Path("Broken.xml"), "skipped"));
    EXPECT_TRUE(AnyMessageHas(c, Path("IPE.xml"), "\"IPE 330\" in"));
    EXPECT_TRUE(AnyMessageHas(c, "\"tf\"", "IPE 330"));
    EXPECT_TRUE(AnyMessageHas(c, Path("IPE.xml"), "\"IPE 400\" in"));
}

TEST_F(CatalogueFolder, LookupsIgnoreCaseFirstFolderLastProfile) {
    // The two names differ only in case; r = 18 against r = 20 tells which one a lookup returned.
    Write("a.xml", R"(<root progname="kelf" series="HEB" shape="I">
  <profile profName="HEB 200" h="200" b="200" tw="9" tf="15" r="18"/>
  <profile profName="heb 200" h="200" b="200" tw="9" tf="15" r="20"/>
</root>)");
    Write("b.xml", R"(<root progname="kelf" series="heb" shape="I">
  <profile profName="HEB 160" h="160" b="160" tw="8" tf="13" r="15"/>
</root>)");
    ProfileCatalogue c(dir_.string());
    EXPECT_EQ(c.FindFolder("Heb"), 0);
    EXPECT_EQ(c.FindFolder("HEM"), -1);
    int f = -1, p = -1;
    c.FindProfile("HEB", "Heb 200", f, p);
    EXPECT_EQ(f, 0);
    ASSERT_EQ(p, 1);
    EXPECT_EQ(c.Profile(f, p)->shape.r, 20.0);
    c.FindProfile("HEB", "HEB 160", f, p);  // lives in the second folder of that name only
    EXPECT_EQ(p, -1);
    std::vector<std::string> untouched{"keep"};
    // With two folders, index 7 is out of range, and the caller's list must stay as it was rather
    // than be cleared.
    c.GetProfileNames(7, untouched);
    EXPECT_EQ(untouched, std::vector<std::string>{"keep"});
    // Folder 0 holds profiles 0 and 1, so index 2 is just past the end.
    EXPECT_EQ(c.Profile(0, 2), nullptr);
}

TEST_F(CatalogueFolder, ReloadsAfterAFileChangedOrAppeared) {
    Write("HEB.xml", kHeb);
    ProfileCatalogue c(dir_.string());
    ASSERT_EQ(c.FolderNames().size(), 1u);
    // No reload call follows: the next query on the same object has to notice both the rewritten
    // file and the new one.
    Write("HEB.xml", R"(<root progname="kelf" series="HEB" shape="I">
  <profile profName="HEB 240" h="240" b="240" tw="10" tf="17" r="21"/>
</root>)");
    Write("SHS.xml", R"(<root progname="kelf" series="SHS" shape="hollow">
  <profile profName="SHS 100x100x5" h="100" b="100" t="5" ro="7.5" ri="5"/>
</root>)");
    ASSERT_EQ(c.FolderNames(), (std::vector<std::string>{"HEB", "SHS"}));
    int f = -1, p = -1;
    c.FindProfile("HEB", "HEB 240", f, p);
    ASSERT_GE(p, 0);
    EXPECT_NEAR(c.Profile(f, p)->values.Iy, 11260, 0.01 * 11260);  // table value, cm⁴
    fs::remove(dir_ / "SHS.xml");
    EXPECT_EQ(c.FindFolder("SHS"), -1);
}
