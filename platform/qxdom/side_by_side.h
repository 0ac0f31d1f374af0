#pragma once
// Work on large arrays spread over the cores: `work(i)` for every i in 0 … count−1, the indices
// handed out one by one to up to 16 threads (the calling thread among them). Each index must write
// only its own part, so the result does not depend on which thread ran it. Where no thread is to
// be had, the calling thread does all of it.
//
// The helper threads of the document library, over all its work at once (work side by side,
// packing on threads of its own), are at most one fewer than the processors the process may use:
// the thread that calls in is the other. What finds none free runs on the calling thread.

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/os/cpu_count.h"

namespace qxdom {

inline std::atomic<std::size_t> g_helperThreads{0};

// Up to `wanted` helper threads granted (each to be given back); 0 when none is free.
inline std::size_t TakeHelpers(std::size_t wanted) {
    const std::size_t limit = static_cast<std::size_t>(std::max(1, os::UsableCpus())) - 1;
    std::size_t inUse = g_helperThreads.load();
    for (;;) {
        if (wanted == 0 || inUse >= limit) return 0;
        const std::size_t grant = std::min(wanted, limit - inUse);
        if (g_helperThreads.compare_exchange_weak(inUse, inUse + grant)) return grant;
    }
}

inline void GiveHelpers(std::size_t n) {
    g_helperThreads -= n;
}

// The number of threads ForEachSideBySide may use for `count` indices (the calling one among them).
inline std::size_t SideBySideThreads(std::size_t count) {
    return std::clamp<std::size_t>(static_cast<std::size_t>(os::UsableCpus()), 1,
                                   std::min<std::size_t>(count, 16));
}

// As ForEachSideBySide, with `work(thread, i)` told which of the SideBySideThreads(count) threads
// runs it, for scratch memory of its own that one thread reuses from index to index.
template <class Work>
void ForEachSideBySideOnThread(std::size_t count, const Work& work) {
    std::atomic<std::size_t> next{0};
    auto run = [&](std::size_t thread) noexcept {
        for (std::size_t i; (i = next.fetch_add(1)) < count;) work(thread, i);
    };
    const std::size_t granted = TakeHelpers(SideBySideThreads(count) - 1);
    std::size_t started = 0;
    {
        std::vector<std::jthread> helpers;
        try {
            helpers.reserve(granted);
            for (; started < granted; ++started) helpers.emplace_back(run, started + 1);
        } catch (const std::exception&) {
            // no more threads to spare: those started and the calling thread do the rest
        }
        run(0);
    }
    GiveHelpers(granted);
}

template <class Work>
void ForEachSideBySide(std::size_t count, const Work& work) {
    ForEachSideBySideOnThread(count, [&work](std::size_t, std::size_t i) { work(i); });
}

}  // namespace qxdom
