// The handle-based database and profile-object calls on the shipped profile database.

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "common/zelo/profile_catalogue.h"
#include "common/zelo/zelo_db.h"
#include "common/zelo/zelo_db_cache.h"
#include "common/zelo/zelo_pro.h"

using namespace kelf::zelo;

// Drives the handle-based calls from opening the shipped database to closing it, then the cache
// that shares such handles. A walk collects backslash-separated paths, and a path of that form
// loads a profile into a profile object, which must be calculated before its results can be read.
// Database and profile object have separate handles, and calls on a released one are expected to
// fail.
TEST(ZeloApi, WalkTheTreeAndComputeAProfile) {
    const int db = ZELO_DB_Open(StandardProfileFolder(), 0);
    ASSERT_GE(db, 1);
    EXPECT_EQ(ZELO_DB_GetFilePath(db), StandardProfileFolder());

    // breadth-first walk from the root, as the catalogue's users do
    std::deque<std::string> queue{""};
    std::vector<std::string> profiles;
    while (!queue.empty()) {
        // A copy, because pop_front destroys the element while the path is still needed for the
        // members below.
        const std::string folder = queue.front();
        queue.pop_front();
        std::string name;
        int kind = -1;
        // The Next call is not given the folder, so one folder is read to its end before another
        // is started; subfolders wait in the queue.
        for (int rc = ZELO_DB_GetFirstFolderMember(db, folder, name, kind); rc != -1;
             rc = ZELO_DB_GetNextFolderMember(db, name, kind)) {
            // Kind 0 is a profile, anything else a folder to descend into. The root is the empty
            // string, so paths begin with a backslash: "" gives "\IPE", then "\IPE\IPE 300".
            if (kind != 0)
                queue.push_back(folder + "\\" + name);
            else
                profiles.push_back(folder + "\\" + name);
        }
    }
    EXPECT_NE(std::find(profiles.begin(), profiles.end(), "\\IPE\\IPE 300"), profiles.end());
    EXPECT_NE(std::find(profiles.begin(), profiles.end(), "\\HEB\\HEB 200"), profiles.end());

    const int pro = ZELO_PRO_Create();
    ASSERT_EQ(ZELO_DB_GetProject(db, "\\IPE\\IPE 300", pro), 0);
    Gqs g{};
    EXPECT_EQ(ZELO_PRO_GetResultGqs(pro, g), -1);  // nothing before Calculate
    ASSERT_EQ(ZELO_PRO_Calculate(pro), 0);
    ASSERT_EQ(ZELO_PRO_GetResultGqs(pro, g), 0);
    // IPE 300 table: A 53.81 cm², Iy 8356 cm⁴, Iz 603.8 cm⁴, It 20.12 cm⁴, Iw 125.9e3 cm⁶
    EXPECT_NEAR(g[kGqsA], 53.81, 0.01 * 53.81);
    EXPECT_NEAR(g[kGqsAyy], 8356, 0.01 * 8356);
    EXPECT_NEAR(g[kGqsAzz], 603.8, 0.01 * 603.8);
    EXPECT_NEAR(g[kGqsIto], 20.12, 0.02 * 20.12);
    EXPECT_NEAR(g[kGqsAww], 125.9e3, 0.01 * 125.9e3);
    EXPECT_EQ(g[kGqsY0], 0.0);
    ProfileRecord rec;
    EXPECT_EQ(ZELO_PRO_GetResultSqs(pro, rec), 0);
    EXPECT_EQ(rec.type, 0);
    // Depth between the flanges: 300 - 2 * 10.7 = 278.6.
    EXPECT_DOUBLE_EQ(rec.hs, 278.6);
    EXPECT_EQ(rec.bo, rec.bu);

    EXPECT_EQ(ZELO_DB_GetProject(db, "\\IPE\\IPE 999", pro), -1);
    // The profile exists, but a bare name without its folder path is not accepted.
    EXPECT_EQ(ZELO_DB_GetProject(db, "IPE 300", pro), -1);
    EXPECT_EQ(ZELO_PRO_Delete(pro), 0);
    EXPECT_EQ(ZELO_PRO_Calculate(pro), -1);
    EXPECT_EQ(ZELO_DB_Close(db), 0);
    EXPECT_EQ(ZELO_DB_Close(db), -1);
    std::string name;
    int kind = 0;
    EXPECT_EQ(ZELO_DB_GetFirstFolderMember(db, "", name, kind), -1);
    EXPECT_EQ(ZELO_DB_Open(StandardProfileFolder() + "/missing", 0), -1);
}

TEST(ZeloDBCache, SharesOneHandlePerPathUntilTheLastClose) {
    ZeloDBCache cache;
    const int a = cache.Open(StandardProfileFolder(), 0);
    ASSERT_GE(a, 1);
    EXPECT_EQ(cache.Open(StandardProfileFolder(), 0), a);
    // Close returns the number of users left: two opens, so 1 here and 0 after the second close.
    EXPECT_EQ(cache.Close(a), 1);
    EXPECT_EQ(ZELO_DB_GetFilePath(a), StandardProfileFolder());  // still open for the other user
    EXPECT_EQ(cache.Close(a), 0);
    // Asked past the cache, the database call returns an empty path, which shows that the last
    // close released the handle itself.
    EXPECT_EQ(ZELO_DB_GetFilePath(a), "");
    EXPECT_EQ(cache.Open(StandardProfileFolder() + "/missing", 0), -1);
    EXPECT_EQ(cache.Close(12345), 0);  // unknown handle: nothing recorded, nothing left
    const int b = cache.Open(StandardProfileFolder(), 0);
    EXPECT_NE(b, a);  // a closed handle is never handed out again
}
