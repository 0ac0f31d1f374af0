#include "fem/solver/work_pool.h"

namespace fem {

namespace {

// The binding of the calling thread: which pools its matrix utilities use. Only the binding is per
// thread; the bound pools belong to a calculation's context.
struct Bindung {
    WorkPool<std::int32_t>* ints = nullptr;
    WorkPool<double>* doubles = nullptr;
};

Bindung& ThreadBindung() {
    thread_local Bindung bindung;
    return bindung;
}

}  // namespace

WorkPool<std::int32_t>& IntPool() {
    if (WorkPool<std::int32_t>* p = ThreadBindung().ints) return *p;
    thread_local WorkPool<std::int32_t> eigen;
    return eigen;
}

WorkPool<double>& DoublePool() {
    if (WorkPool<double>* p = ThreadBindung().doubles) return *p;
    thread_local WorkPool<double> eigen;
    return eigen;
}

PoolBindung::PoolBindung(WorkPool<std::int32_t>& ints, WorkPool<double>& doubles)
    : alteInts_(ThreadBindung().ints), alteDoubles_(ThreadBindung().doubles) {
    ThreadBindung() = {&ints, &doubles};
}

PoolBindung::~PoolBindung() {
    ThreadBindung() = {alteInts_, alteDoubles_};
}

}  // namespace fem
