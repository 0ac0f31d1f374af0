#include "fem/solver/work_pool.h"

namespace fem {

// One pair of pools per thread: calculations on different threads never share them.
WorkPool<std::int32_t>& IntPool() {
    thread_local WorkPool<std::int32_t> pool;
    return pool;
}

WorkPool<double>& DoublePool() {
    thread_local WorkPool<double> pool;
    return pool;
}

}  // namespace fem
