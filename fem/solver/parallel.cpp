/*
 * Hands out loop indices through one shared atomic counter, so faster threads simply take more of
 * them.
 */
#include "fem/solver/parallel.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace fem {

void Parallel(std::int64_t anzahl, int faeden, const std::function<void(std::int64_t, int)>& arbeit) {
    const int t = static_cast<int>(std::min<std::int64_t>(faeden, anzahl));
    if (t <= 1) {
        for (std::int64_t i = 0; i < anzahl; ++i) arbeit(i, 0);
        return;
    }
    std::atomic<std::int64_t> naechster{0};
    std::mutex fehlerSperre;
    std::exception_ptr fehler;
    auto lauf = [&](int faden) noexcept {
        try {
            for (std::int64_t i = naechster++; i < anzahl; i = naechster++) arbeit(i, faden);
        } catch (...) {
            // Moving the counter to the end lets the other threads finish their current item and
            // then stop; only the first exception stored is kept.
            naechster = anzahl;
            const std::lock_guard sperre(fehlerSperre);
            if (!fehler) fehler = std::current_exception();
        }
    };
    {
        // The jthreads join when this block ends, so the captured locals outlive them and fehler
        // can be read below without the lock.
        std::vector<std::jthread> helfer;
        for (int f = 1; f < t; ++f) {
            try {
                helfer.emplace_back(lauf, f);
            } catch (const std::system_error&) {  // fewer threads: the others take their share
                break;
            }
        }
        lauf(0);
    }
    if (fehler) std::rethrow_exception(fehler);
}

}  // namespace fem
