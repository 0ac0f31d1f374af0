// The module's steel-profile catalogue over the standard and the user database: the shipped
// series, the walk of both databases, faulty files, lookups, the reload after a change, the
// centroid move of a channel and the profile description.

#include "common/profiles/std_profile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/zelo/profile_catalogue.h"
#include "common/zelo/zelo_db.h"
#include "platform/registry/registry.h"

using namespace kelf::profiles;
namespace fs = std::filesystem;

namespace {

// Gives a test its own pair of database folders, "std" and "userProfil", below one temporary
// folder. A test writes its XML files first and then constructs a CStdProfile over Std() and
// User(), so the shipped catalogue plays no part.
class TwoDatabases : public ::testing::Test {
protected:
    void SetUp() override {
        // The running test's name is part of the path, so two tests of this fixture do not share
        // files.
        dir_ = fs::path(::testing::TempDir()) /
               ("profiles_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Files left by an aborted run would show up as extra folders in the catalogue, so the old
        // tree goes before the new one is made.
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "std");
        fs::create_directories(dir_ / "userProfil");
    }
    void TearDown() override { fs::remove_all(dir_); }
    // The temporary stream is closed at the end of the statement, so the text is on disk before
    // the catalogue next looks. An existing file is replaced.
    void Write(const std::string& name, const std::string& text) { std::ofstream(dir_ / name) << text; }
    std::string Std() const { return (dir_ / "std").string(); }
    std::string User() const { return (dir_ / "userProfil").string(); }
    fs::path dir_;
};

const char* kIpe = R"(<root progname="kelf" series="IPE" shape="I">
  <profile profName="IPE 300" h="300" b="150" tw="7.1" tf="10.7" r="15"/>
</root>)";

}  // namespace

TEST(ShippedCatalogue, EverySeriesLoadsWithoutMessages) {
    CStdProfile& c = theStdProfile();
    const std::vector<std::string> expected{"CHS", "HEA", "HEB", "HEM", "IPE", "RHS", "SHS", "UPE", "UPN"};
    // The order matters as well: the loop below uses positions in this list as folder indices.
    EXPECT_EQ(c.FolderNames(), expected);
    // The message text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(c.Messages().empty()) << c.Messages().front();
    // the complete series of the tables
    const std::vector<std::pair<std::string, std::size_t>> counts{{"IPE", 18}, {"HEA", 24}, {"HEB", 24},
                                                                  {"HEM", 24}, {"UPE", 14}, {"UPN", 18}};
    for (const auto& [series, n] : counts) {
        std::vector<std::string> names;
        c.GetFolderProfileNames(series, names);
        EXPECT_EQ(names.size(), n) << series;
    }
    // every profile of the database gives its data
    for (int f = 0; f < static_cast<int>(expected.size()); ++f) {
        std::vector<std::string> names;
        c.GetProfileNames(f, names);
        for (int p = 0; p < static_cast<int>(names.size()); ++p) {
            kelf::zelo::Gqs g{};
            ASSERT_TRUE(c.GetProfileGeometry(f, p, &g, nullptr, nullptr)) << names[p];
            EXPECT_GT(g[kelf::zelo::kGqsA], 0.0) << names[p];
            EXPECT_GT(g[kelf::zelo::kGqsIto], 0.0) << names[p];
        }
    }
    // HEM 300 and HEA 1000 from the tables: A 303.1 and 347.0 cm²
    int f = -1, p = -1;
    // The zeroed array makes a figure that was not filled in fail the comparisons below.
    kelf::zelo::Gqs g{};
    c.FindProfile("HEM", "HEM 300", f, p);
    ASSERT_TRUE(c.GetProfileGeometry(f, p, &g, nullptr, nullptr));
    EXPECT_NEAR(g[kelf::zelo::kGqsA], 303.1, 0.01 * 303.1);
    c.FindProfile("HEA", "HEA 1000", f, p);
    ASSERT_TRUE(c.GetProfileGeometry(f, p, &g, nullptr, nullptr));
    EXPECT_NEAR(g[kelf::zelo::kGqsA], 347.0, 0.01 * 347.0);
}

TEST(ShippedCatalogue, ChannelMovedToItsCentroid) {
    CStdProfile& c = theStdProfile();
    int f = -1, p = -1;
    c.FindProfile("UPE", "UPE 200", f, p);
    // The entry starts as a mere placeholder with index -1; GetProfile fills it.
    CStdProfileEntry e("", "", -1);
    ASSERT_TRUE(c.GetProfile(f, p, e));
    EXPECT_EQ(e.Type(), 2);
    EXPECT_EQ(e.Values()[kelf::zelo::kGqsY0], 0.0);
    // Measured from the centroid, the shear centre lies on the web's side, hence the minus sign.
    // With the web's back at -2.56 cm it is about 2.85 cm outside the section.
    EXPECT_NEAR(e.Values()[kelf::zelo::kGqsYm], -5.41, 0.02);  // table: shear centre 5.41 cm off the centroid
    double yMin = 1e9, yMax = -1e9;
    for (double y : e.OutlineY()) yMin = std::min(yMin, y), yMax = std::max(yMax, y);
    // The outline is in millimetres while the section values are in centimetres: 2.56 cm becomes
    // -25.6 mm, and the flange tips of the 80 mm wide channel lie at 54.4 mm.
    EXPECT_NEAR(yMin, -25.6, 0.1);  // back of the web 2.56 cm behind the centroid
    EXPECT_NEAR(yMax, 80.0 - 25.6, 0.1);
    ASSERT_FALSE(e.OutlineCodes().empty());
    EXPECT_EQ(e.OutlineCodes().front(), 1);
}

TEST_F(TwoDatabases, WalksBothDatabasesAndSkipsFaultyProfiles) {
    Write("std/IPE.xml", kIpe);
    Write("std/Broken.xml", "<root progname=\"kelf\" series=\"X\"");
    // "I 2" has no tf and must be skipped. "I 1" and "i 1" differ in case and in height, so the
    // height tells later which of them a lookup found.
    Write("userProfil/Own.xml", R"(<root progname="kelf" series="Eigene" shape="I">
  <profile profName="I 1" h="200" b="100" tw="6" tf="9" r="10"/>
  <profile profName="I 2" h="200" b="100" tw="6" r="10"/>
  <profile profName="i 1" h="220" b="100" tw="6" tf="9" r="10"/>
</root>)");
    // This series name equals the standard one but for its case; it still becomes a folder of its
    // own.
    Write("userProfil/Rohr.xml", R"(<root progname="kelf" series="ipe" shape="circular">
  <profile profName="Rohr" D="100" t="5"/>
</root>)");
    CStdProfile c(Std(), User());
    // Folders of the standard database come first, then those of the user database. The unreadable
    // file yields a message and no folder.
    EXPECT_EQ(c.FolderNames(), (std::vector<std::string>{"IPE", "Eigene", "ipe"}));
    const auto messages = c.Messages();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_NE(messages[0].find("Broken.xml"), std::string::npos);
    EXPECT_NE(messages[1].find("\"I 2\" in \"" + (dir_ / "userProfil" / "Own.xml").string()),
              std::string::npos);

    EXPECT_EQ(c.FindFolder("ipe"), 0);  // the first of two folders whose names differ in case
    int f = -1, p = -1;
    c.FindProfile("EIGENE", "I 1", f, p);
    EXPECT_EQ(f, 1);
    // The skipped "I 2" takes up no index, so "i 1" is number 1 and not 2.
    EXPECT_EQ(p, 1);  // the later of two profiles named alike
    kelf::zelo::ProfileRecord rec;
    ASSERT_TRUE(c.GetProfileGeometry(f, p, nullptr, &rec, nullptr));
    // The value is the height between the flanges, 220 - 2 · 9 = 202. The first "I 1" would give
    // 200 - 18 = 182.
    EXPECT_DOUBLE_EQ(rec.hs, 202.0);
    std::string db;
    EXPECT_EQ(c.GetProfileType(f, p, &db), 0);
    EXPECT_EQ(db, User());

    std::vector<std::string> names{"keep"};
    // A folder index out of range leaves the caller's list as it was, whereas a valid folder
    // replaces the contents, even by nothing.
    c.GetProfileNames(7, names);
    EXPECT_EQ(names, std::vector<std::string>{"keep"});
    c.GetProfileNames(2, names, 0);
    EXPECT_TRUE(names.empty());  // the tube is not of type 0
    c.GetProfileNames(2, names, 3);
    EXPECT_EQ(names, std::vector<std::string>{"Rohr"});
    EXPECT_EQ(c.GetProfileType(2, 1), -1);
    kelf::zelo::Gqs untouched{};
    // The marker shows that a refused call does not write to the caller's array.
    untouched[0] = 42;
    EXPECT_FALSE(c.GetProfileGeometry(0, 5, &untouched, nullptr, nullptr));
    EXPECT_EQ(untouched[0], 42);
}

TEST_F(TwoDatabases, ReloadsWhenAFileOfEitherDatabaseChanges) {
    Write("std/IPE.xml", kIpe);
    CStdProfile c(Std(), User());
    ASSERT_EQ(c.FolderNames(), std::vector<std::string>{"IPE"});
    // The handle serves as a sign of a reload: it stays the same while the files do, and changes
    // when the databases are read again.
    const int standardBefore = c.StandardHandle();
    EXPECT_EQ(c.UserHandle(), c.UserHandle());
    EXPECT_EQ(c.StandardHandle(), standardBefore);  // nothing changed: no reload

    Write("userProfil/HEB.xml", R"(<root progname="kelf" series="HEB" shape="I">
  <profile profName="HEB 200" h="200" b="200" tw="9" tf="15" r="18"/>
</root>)");
    EXPECT_EQ(c.FolderNames(), (std::vector<std::string>{"IPE", "HEB"}));
    // every folder read again; the standard database released and opened anew
    EXPECT_NE(c.StandardHandle(), standardBefore);
    // A handle kept across a reload no longer leads to a file, so it has to be asked for again.
    EXPECT_EQ(ZELO_DB_GetFilePath(standardBefore), "");
    int f = -1, p = -1;
    // Indices belong to the folder list of the moment; look them up again after a change.
    c.FindProfile("HEB", "HEB 200", f, p);
    kelf::zelo::Gqs g{};
    ASSERT_TRUE(c.GetProfileGeometry(f, p, &g, nullptr, nullptr));
    EXPECT_NEAR(g[kelf::zelo::kGqsA], 78.08, 0.01 * 78.08);

    // The file keeps its name and only its contents change, which must also be noticed by the next
    // query.
    Write("userProfil/HEB.xml", R"(<root progname="kelf" series="HEB" shape="I">
  <profile profName="HEB 240" h="240" b="240" tw="10" tf="17" r="21"/>
</root>)");
    std::vector<std::string> names;
    c.GetFolderProfileNames("HEB", names);
    EXPECT_EQ(names, std::vector<std::string>{"HEB 240"});
    // Removing a file drops its folder, and HEB moves from index 1 to 0.
    fs::remove(dir_ / "std" / "IPE.xml");
    EXPECT_EQ(c.FolderNames(), std::vector<std::string>{"HEB"});
}

TEST_F(TwoDatabases, ProfileDescriptionElement) {
    Write("std/IPE.xml", kIpe);
    CStdProfile c(Std(), User());
    const QXDOM_HANDLE doc = QXDOM_CreateDoc((dir_ / "d.qxx").string());
    const QXDOM_HANDLE root = QXDOM_GetRootElement(doc);
    // The folder holds a single profile, so index 3 is refused.
    EXPECT_FALSE(c.WriteProfileDescription(0, 3, root));
    ASSERT_TRUE(c.WriteProfileDescription(0, 0, root));
    EXPECT_EQ(QXDOM_GetString(root, "profName"), "IPE 300");
    EXPECT_EQ(QXDOM_GetString(root, "DBPath"), Std());
    EXPECT_EQ(QXDOM_GetString(root, "folder"), "\\IPE");
    EXPECT_NEAR(QXDOM_GetDouble(root, "Ayy"), 8356, 0.01 * 8356);
    EXPECT_EQ(QXDOM_GetDouble(root, "Ptyp"), 0.0);
    // Height between the flanges: 300 - 2 · 10.7 = 278.6.
    EXPECT_DOUBLE_EQ(QXDOM_GetDouble(root, "hs"), 278.6);
    EXPECT_EQ(QXDOM_GetDouble(root, "bo"), 150.0);
    int plates = 0;
    for (QXDOM_HANDLE b = QXDOM_FindFirstChild(root, "blech"); b; b = QXDOM_FindNextChild(b, "blech"))
        ++plates;
    EXPECT_EQ(plates, 3);
    // The second plate is the web; its r0 is the fillet radius r of the profile.
    const QXDOM_HANDLE web = QXDOM_FindNextChild(QXDOM_FindFirstChild(root, "blech"), "blech");
    EXPECT_EQ(QXDOM_GetDouble(web, "r0"), 15.0);
    QXDOM_CloseDoc(doc);
}

TEST(UserDatabasePath, FromTheRegistryOrBesideTheStandardDatabase) {
    const std::string key = "software\\Vomo\\Pavex";
    // A value left in the registry would take precedence over the default path checked first.
    registry::DeleteValue(key, "userProfil");
    const fs::path besides = fs::path(kelf::zelo::StandardProfileFolder()).parent_path() / "userProfil";
    EXPECT_EQ(UserProfileDatabasePath(), besides.string());
    // The folder name is appended to a path that does not end in it, without doubling the
    // separator; the path written next already ends in it and stays unchanged.
    registry::WriteText(key, "userProfil", "/srv/profile/");
    EXPECT_EQ(UserProfileDatabasePath(), "/srv/profile/userProfil");
    registry::WriteText(key, "userProfil", "/srv/profile/userProfil");
    EXPECT_EQ(UserProfileDatabasePath(), "/srv/profile/userProfil");
    registry::DeleteValue(key, "userProfil");
}
