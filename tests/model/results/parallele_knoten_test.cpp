// The node hand-out's thread count follows the processors the process may use: started on one
// processor (an affinity mask of one), the calculation's node loops run on one thread.
#include "model/results/parallele_knoten.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <set>
#include <thread>

#include "tests/platform/os/ein_prozessor.h"

namespace {

TEST(KnotenThreads, OneProcessorInTheMaskGivesOneThread) {
    int threads = 0;
    std::set<std::thread::id> gesehen;
    std::atomic<int> summe{0};
    {
        const ostest::EinProzessor einer;
        ASSERT_TRUE(einer.Gesetzt());
        threads = fem::KnotenThreads(0, 100000, 16);
        std::mutex sperre;
        fem::FuerAlleKnoten(1000, threads, 16, [&](int, int k) {
            summe += k;
            std::lock_guard lock(sperre);
            gesehen.insert(std::this_thread::get_id());
        });
    }
    EXPECT_EQ(threads, 1);
    EXPECT_EQ(gesehen.size(), 1U);
    EXPECT_EQ(summe.load(), 999 * 1000 / 2);
    // An explicit request stands.
    EXPECT_EQ(fem::KnotenThreads(3, 100000, 16), 3);
}

}  // namespace
