/*
 * Checks two promises of the parallel loop: each index runs exactly once under a thread number
 * below the count asked for, and a std::bad_alloc thrown in the body leaves the call, whether a
 * helper or the caller hit it.
 */
#include "fem/solver/parallel.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <new>
#include <thread>
#include <vector>

namespace fem {
namespace {

TEST(Parallel, EveryIndexRunsOnceWhateverTheThreads) {
    for (const int faeden : {1, 3, 64}) {
        std::vector<std::atomic<int>> gelaufen(1000);
        std::atomic<int> hoechsterFaden{0};
        Parallel(1000, faeden, [&](std::int64_t i, int faden) {
            ++gelaufen[static_cast<std::size_t>(i)];
            // Atomic maximum: a failed exchange reloads h, so the loop ends once the stored number
            // is at least faden.
            for (int h = hoechsterFaden; faden > h && !hoechsterFaden.compare_exchange_weak(h, faden);) {
            }
        });
        for (const auto& g : gelaufen) ASSERT_EQ(g, 1) << faeden;
        EXPECT_LT(hoechsterFaden, faeden);
    }
}

TEST(Parallel, MemoryShortInAHelperThreadReachesTheCaller) {
    // The caller's first index waits until a helper has failed, so the shortage is a helper's.
    std::atomic<bool> gescheitert{false};
    EXPECT_THROW(Parallel(1000, 4,
                          [&](std::int64_t, int faden) {
                              // Number 0 is the calling thread; a helper sets the flag before it
                              // throws, which ends the caller's wait.
                              if (faden != 0) {
                                  gescheitert = true;
                                  throw std::bad_alloc();
                              }
                              const auto bis = std::chrono::steady_clock::now() + std::chrono::seconds(10);
                              while (!gescheitert && std::chrono::steady_clock::now() < bis)
                                  std::this_thread::yield();
                          }),
                 std::bad_alloc);
    EXPECT_TRUE(gescheitert);
    // With one thread, index 9, the last, throws on the caller's own thread.
    EXPECT_THROW(Parallel(10, 1,
                          [](std::int64_t i, int) {
                              if (i == 9) throw std::bad_alloc();
                          }),
                 std::bad_alloc);
}

}  // namespace
}  // namespace fem
