#include "fem/solver/work_pool.h"

namespace fem {

WorkPool<std::int32_t>& IntPool() {
    static WorkPool<std::int32_t> pool;
    return pool;
}

WorkPool<double>& DoublePool() {
    static WorkPool<double> pool;
    return pool;
}

}  // namespace fem
