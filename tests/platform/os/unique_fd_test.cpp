// One owner per descriptor: closed once when the owner goes, never by the one it
// was moved from or released by.

#include "platform/os/unique_fd.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <utility>

namespace {

bool Open(int fd) {
    return ::fcntl(fd, F_GETFD) != -1;
}

TEST(UniqueFd, ClosesOnceWhereverItWasHandedOn) {
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    const int lesen = ends[0];
    {
        os::UniqueFd a(lesen);
        os::UniqueFd b(std::move(a));
        EXPECT_FALSE(a.valid());
        EXPECT_EQ(b.get(), lesen);
        os::UniqueFd c;
        c = std::move(b);
        EXPECT_FALSE(b.valid());
        EXPECT_TRUE(Open(lesen));
    }
    EXPECT_FALSE(Open(lesen));
    EXPECT_TRUE(Open(ends[1]));

    os::UniqueFd schreiben(ends[1]);
    const int frei = schreiben.release();
    EXPECT_FALSE(schreiben.valid());
    EXPECT_TRUE(Open(frei));
    schreiben.reset(frei);
    schreiben.reset();
    EXPECT_FALSE(Open(frei));
}

}  // namespace
