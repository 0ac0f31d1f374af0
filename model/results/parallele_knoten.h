#pragma once
// Runs one task over the nodes 0 … n−1 on several threads of the standard library. The nodes are
// handed out in blocks of consecutive numbers; every thread has a worker number 0 … threads−1
// that names its own scratch state. A task that treats every node by itself, in an order fixed
// per node, gives the same result bit for bit whatever the thread count and the hand-out order.

#include <algorithm>
#include <atomic>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/os/cpu_count.h"

namespace fem {

// Number of threads for `threads` requested (0: every processor the process may use), never more
// than the blocks of work.
inline int KnotenThreads(int threads, int knoten, int blockGroesse) {
    int n = threads > 0 ? threads : os::UsableCpus();
    const int bloecke = (std::max(knoten, 0) + blockGroesse - 1) / blockGroesse;
    return std::clamp(n, 1, std::max(bloecke, 1));
}

// aufgabe(worker, node) for every node; returns when all are done. With one thread it runs on the
// calling thread. An exception of a task stops the hand-out and is thrown again here.
inline void FuerAlleKnoten(int knoten, int threads, int blockGroesse,
                           const std::function<void(int worker, int knoten)>& aufgabe) {
    if (threads <= 1) {
        for (int j = 0; j < knoten; ++j) aufgabe(0, j);
        return;
    }
    std::atomic<int> naechster{0};
    std::mutex sperre;
    std::exception_ptr fehler;
    auto arbeite = [&](int worker) {
        try {
            for (;;) {
                const int start = naechster.fetch_add(blockGroesse, std::memory_order_relaxed);
                if (start >= knoten) return;
                const int ende = std::min(knoten, start + blockGroesse);
                for (int j = start; j < ende; ++j) aufgabe(worker, j);
            }
        } catch (...) {
            naechster.store(knoten);
            const std::scoped_lock lock(sperre);
            if (!fehler) fehler = std::current_exception();
        }
    };
    {
        std::vector<std::jthread> helfer;
        helfer.reserve(static_cast<std::size_t>(threads - 1));
        for (int w = 1; w < threads; ++w) helfer.emplace_back(arbeite, w);
        arbeite(0);
    }
    if (fehler) std::rethrow_exception(fehler);
}

}  // namespace fem
