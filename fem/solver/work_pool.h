#pragma once
// Work pools of the finite-element core: one array of 32-bit ints and one of
// doubles (`WorkPools`), addressed by positions counted from 1 (position 0
// exists and is never used). An array "at S" with n entries occupies S .. S+n−1.
//
// The routine that uses the matrix utilities allocates the pools (zero-filled) for one run and
// frees them afterwards; only one user holds them at a time. The pools are sized by their user
// from the problem at hand, and every utility checks that the arrays it is given lie inside the
// allocated positions before it touches them (kPoolGrenze otherwise).

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <type_traits>

#include "platform/os/large_block.h"

namespace fem {

// Return code of a utility whose arrays reach outside the allocated pool.
inline constexpr int kPoolGrenze = -9;

template <typename T>
class WorkPool {
public:
    // Allocates positions 0 .. count, all zero. False (pool left empty) when memory is short. A large
    // pool comes as fresh zero pages advised for huge pages (os::LargeCalloc): nothing writes its
    // zeros, the pages are brought in where the pool is first used.
    bool Allocate(std::size_t count) {
        Free();
        if (count >= std::numeric_limits<std::size_t>::max() / sizeof(T)) return false;
        data_.reset(static_cast<T*>(os::LargeCalloc(count + 1, sizeof(T))));
        if (data_ == nullptr) return false;
        size_ = count + 1;
        return true;
    }
    void Free() {
        data_.reset();
        size_ = 0;
    }
    // Number of usable positions (1 .. Size()).
    std::size_t Size() const { return size_ == 0 ? 0 : size_ - 1; }
    // True when positions start .. start+count−1 are allocated (an empty run always is).
    bool Enthaelt(std::int64_t start, std::int64_t count) const {
        if (count <= 0) return true;
        return start >= 1 && start + count - 1 <= static_cast<std::int64_t>(Size());
    }
    // Base pointer: p[pos] is position pos. Only valid after a range check.
    T* Daten() { return data_.get(); }
    const T* Daten() const { return data_.get(); }
    T& operator[](std::int64_t pos) { return data_[static_cast<std::size_t>(pos)]; }
    const T& operator[](std::int64_t pos) const { return data_[static_cast<std::size_t>(pos)]; }

private:
    static_assert(std::is_trivial_v<T>, "all-zero bytes must be the value 0");
    std::unique_ptr<T[], os::LargeDeleter> data_;
    std::size_t size_ = 0;
};

// The two pools of one run: owned by whoever runs it (a calculation's context, the mesh import, a
// test) and handed to every utility that works on them, so that runs on different threads, or one
// after the other, never see each other's arrays.
struct WorkPools {
    WorkPool<std::int32_t> Ints;
    WorkPool<double> Doubles;
    void Free() {
        Ints.Free();
        Doubles.Free();
    }
};

// Frees both pools when it goes out of scope: a run that returns early leaves nothing behind in
// pools that outlive it.
class ScopedWorkPools {
public:
    explicit ScopedWorkPools(WorkPools& pools) : pools_(pools) {}
    ScopedWorkPools(const ScopedWorkPools&) = delete;
    ScopedWorkPools& operator=(const ScopedWorkPools&) = delete;
    ~ScopedWorkPools() { pools_.Free(); }

private:
    WorkPools& pools_;
};

}  // namespace fem
