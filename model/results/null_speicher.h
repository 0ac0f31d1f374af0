#pragma once
// NullSpeicher: a buffer of doubles that starts as 0.0, taken zeroed from the system. A large
// buffer comes as fresh zero pages that are not written at allocation: the threads that fill it
// touch its pages first, on every core, where a vector writes every byte on the allocating thread
// before anyone uses it (hundreds of megabytes for the node results of a large slab). A large buffer
// is advised for huge pages before its first touch (os::LargeCalloc). Copies are deep; a moved-from
// buffer is empty.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>

#include "platform/os/large_block.h"

class NullSpeicher {
public:
    NullSpeicher() = default;
    // n doubles of 0.0; throws std::bad_alloc when the memory is not to be had.
    explicit NullSpeicher(std::size_t n) : p_(Neu(n)), n_(n) {}
    NullSpeicher(const NullSpeicher& o) : p_(Neu(o.n_)), n_(o.n_) {
        if (n_ != 0) std::memcpy(p_.get(), o.p_.get(), n_ * sizeof(double));
    }
    NullSpeicher& operator=(const NullSpeicher& o) {
        if (this != &o) *this = NullSpeicher(o);
        return *this;
    }
    NullSpeicher(NullSpeicher&& o) noexcept : p_(std::move(o.p_)), n_(o.n_) { o.n_ = 0; }
    NullSpeicher& operator=(NullSpeicher&& o) noexcept {
        p_ = std::move(o.p_);
        n_ = o.n_;
        o.n_ = 0;
        return *this;
    }

    static constexpr std::size_t max_size() { return static_cast<std::size_t>(PTRDIFF_MAX) / sizeof(double); }
    bool empty() const { return n_ == 0; }
    std::size_t size() const { return n_; }
    double* data() { return p_.get(); }
    const double* data() const { return p_.get(); }
    double& operator[](std::size_t i) { return p_[i]; }
    const double& operator[](std::size_t i) const { return p_[i]; }

private:
    static double* Neu(std::size_t n) {
        if (n == 0) return nullptr;
        if (n > max_size()) throw std::bad_alloc();
        // All-zero bytes are the double 0.0.
        auto* p = static_cast<double*>(os::LargeCalloc(n, sizeof(double)));
        if (p == nullptr) throw std::bad_alloc();
        return p;
    }

    std::unique_ptr<double[], os::LargeDeleter> p_;
    std::size_t n_ = 0;
};
