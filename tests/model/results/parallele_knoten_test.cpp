// The node hand-out's thread count follows the processors the process may use: started on one
// processor (an affinity mask of one), the calculation's node loops run on one thread.
#include "model/results/parallele_knoten.h"

#include <gtest/gtest.h>
#include <sched.h>

#include <atomic>
#include <mutex>
#include <set>
#include <thread>

namespace {

TEST(KnotenThreads, OneProcessorInTheMaskGivesOneThread) {
    cpu_set_t alt;
    ASSERT_EQ(sched_getaffinity(0, sizeof alt, &alt), 0);
    int erste = 0;
    while (!CPU_ISSET(erste, &alt)) ++erste;
    cpu_set_t eine;
    CPU_ZERO(&eine);
    CPU_SET(erste, &eine);
    ASSERT_EQ(sched_setaffinity(0, sizeof eine, &eine), 0);
    const int threads = fem::KnotenThreads(0, 100000, 16);
    std::set<std::thread::id> gesehen;
    std::mutex sperre;
    std::atomic<int> summe{0};
    fem::FuerAlleKnoten(1000, threads, 16, [&](int, int k) {
        summe += k;
        std::lock_guard lock(sperre);
        gesehen.insert(std::this_thread::get_id());
    });
    sched_setaffinity(0, sizeof alt, &alt);
    EXPECT_EQ(threads, 1);
    EXPECT_EQ(gesehen.size(), 1U);
    EXPECT_EQ(summe.load(), 999 * 1000 / 2);
    // An explicit request stands.
    EXPECT_EQ(fem::KnotenThreads(3, 100000, 16), 3);
}

}  // namespace
