#pragma once
// Work on large arrays spread over the cores: `work(i)` for every i in 0 … count−1, the indices
// handed out one by one to up to 16 threads (the calling thread among them). Each index must write
// only its own part, so the result does not depend on which thread ran it. Where no thread is to
// be had, the calling thread does all of it.

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/os/cpu_count.h"

namespace qxdom {

// The number of threads ForEachSideBySide uses for `count` indices.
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
    const std::size_t threads = SideBySideThreads(count);
    std::vector<std::jthread> helpers;
    try {
        for (std::size_t t = 1; t < threads; ++t) helpers.emplace_back(run, t);
    } catch (const std::system_error&) {
        // no more threads to spare: those started and the calling thread do the rest
    }
    run(0);
}

template <class Work>
void ForEachSideBySide(std::size_t count, const Work& work) {
    ForEachSideBySideOnThread(count, [&work](std::size_t, std::size_t i) { work(i); });
}

}  // namespace qxdom
