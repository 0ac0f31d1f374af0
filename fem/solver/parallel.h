#pragma once
// Work shared out over threads by index, for the solver's loops whose items are independent.

#include <cstdint>
#include <functional>

namespace fem {

// Runs `arbeit(i, faden)` for i in [0, anzahl) on up to `faeden` threads (the caller among them as
// faden 0, the others 1 … faeden − 1), each index once, in no fixed order among the threads; one
// thread runs them in ascending order in the caller. A thread that cannot be started leaves its
// share to the others. An exception in any thread (memory short, std::bad_alloc) stops the handing
// out of further indices and is thrown again in the caller once every thread has finished.
void Parallel(std::int64_t anzahl, int faeden, const std::function<void(std::int64_t, int)>& arbeit);

}  // namespace fem
