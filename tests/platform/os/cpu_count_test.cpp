// The processors the process may use: its affinity mask and its control group's quota.
#include "platform/os/cpu_count.h"

#include <gtest/gtest.h>
#include <sched.h>

#include <optional>
#include <vector>

namespace {

// The text holds a quota and a period, and their quotient rounds up: 150000 over 100000 gives 2,
// 50000 over 100000 gives 1. "max", unreadable text, a negative quota or a zero period give no
// value.
TEST(UsableCpus, QuotaTextGivesProcessorsRoundedUp) {
    struct Fall {
        const char* text;
        std::optional<int> cpus;
    };
    for (const Fall& f : {Fall{"max 100000\n", std::nullopt}, Fall{"200000 100000\n", 2},
                          Fall{"150000 100000\n", 2}, Fall{"50000 100000", 1}, Fall{"100000 100000", 1},
                          Fall{"800000 100000\n", 8}, Fall{"", std::nullopt}, Fall{"garbage", std::nullopt},
                          Fall{"-1 100000", std::nullopt}, Fall{"100000 0", std::nullopt}}) {
        SCOPED_TRACE(f.text);
        EXPECT_EQ(os::CpusOfQuota(f.text), f.cpus);
    }
}

// Restricts the calling thread to the first one or two processors of its mask and restores the
// mask at the end.
class EingeschraenkteMaske : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(sched_getaffinity(0, sizeof alt_, &alt_), 0); }
    void TearDown() override { sched_setaffinity(0, sizeof alt_, &alt_); }
    // Reads the mask saved in SetUp, so the result stays the same after Beschraenke.
    std::vector<int> Erlaubt() const {
        std::vector<int> cpus;
        for (int c = 0; c < CPU_SETSIZE; ++c)
            if (CPU_ISSET(c, &alt_)) cpus.push_back(c);
        return cpus;
    }
    // A failed assertion here leaves only this helper; the calling test runs on.
    void Beschraenke(const std::vector<int>& cpus) {
        cpu_set_t set;
        CPU_ZERO(&set);
        for (const int c : cpus) CPU_SET(c, &set);
        ASSERT_EQ(sched_setaffinity(0, sizeof set, &set), 0);
    }
    cpu_set_t alt_{};
};

TEST_F(EingeschraenkteMaske, FollowsTheAffinityMask) {
    const std::vector<int> erlaubt = Erlaubt();
    ASSERT_FALSE(erlaubt.empty());
    const int vorher = os::UsableCpus();
    EXPECT_GE(vorher, 1);
    // Not an equality, since a quota can allow fewer processors than the mask.
    EXPECT_LE(vorher, static_cast<int>(erlaubt.size()));
    Beschraenke({erlaubt[0]});
    EXPECT_EQ(os::UsableCpus(), 1);
    // Under a quota of one processor, a mask of two would still give 1.
    if (erlaubt.size() >= 2 && vorher >= 2) {
        Beschraenke({erlaubt[0], erlaubt[1]});
        EXPECT_EQ(os::UsableCpus(), 2);
    }
    // Restores the mask early for the last check; the framework's second call just sets the same
    // mask again.
    TearDown();
    EXPECT_EQ(os::UsableCpus(), vorher);
}

}  // namespace
