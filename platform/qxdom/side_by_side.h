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

template <class Work>
void ForEachSideBySide(std::size_t count, const Work& work) {
    std::atomic<std::size_t> next{0};
    auto run = [&]() noexcept {
        for (std::size_t i; (i = next.fetch_add(1)) < count;) work(i);
    };
    const std::size_t threads = std::clamp<std::size_t>(static_cast<std::size_t>(os::UsableCpus()), 1,
                                                        std::min<std::size_t>(count, 16));
    try {
        std::vector<std::jthread> helpers;
        for (std::size_t t = 1; t < threads; ++t) helpers.emplace_back(run);
        run();
    } catch (const std::system_error&) {
        run();  // no thread to spare: the calling thread does the rest
    }
}

}  // namespace qxdom
