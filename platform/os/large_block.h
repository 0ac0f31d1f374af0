#pragma once
// Large blocks of memory that the kernel may back with transparent huge pages.
//
// Touching a fresh page for the first time costs a page fault, and on a virtual machine a fault is
// expensive: a calculation that fills a few hundred megabytes of fresh memory spends a large part of
// its time in them. A block of kLargeBlockBytes or more is therefore mapped fresh from the system,
// starting and ending on 2 MiB boundaries (so up to 2 MiB larger than asked), and advised for huge
// pages (madvise MADV_HUGEPAGE) before anything touches it: where the kernel offers transparent huge
// pages ("always" or "madvise"), one fault brings in 2 MiB.
// Where it does not (huge pages off, advice refused), the block is plain memory; where the mapping
// fails, the block comes from malloc. Smaller blocks always come from malloc.
//
// The functions behave as malloc, calloc, realloc and free, so they may stand in for them in a
// library's allocation hooks: LargeFree releases a block whichever way it was taken (and any other
// pointer from malloc), LargeRealloc keeps the contents. A mapped block reads as zero. All functions
// are thread-safe. Sizes are in bytes.

#include <cstddef>
#include <limits>
#include <new>

namespace os {

// Smallest block that is mapped and advised for huge pages: one huge page on x86-64.
inline constexpr std::size_t kLargeBlockBytes = std::size_t{2} << 20;

// As malloc (null when the memory is not to be had).
void* LargeMalloc(std::size_t bytes);
// As calloc: count · size zero bytes; null on overflow or when the memory is not to be had.
void* LargeCalloc(std::size_t count, std::size_t size);
// As realloc: null (with `p` left as it was) when the memory is not to be had.
void* LargeRealloc(void* p, std::size_t bytes);
// As free; null is ignored.
void LargeFree(void* p) noexcept;
// True while `p` is a block mapped by these functions (false for blocks from malloc).
bool IsMappedBlock(const void* p);

// Deleter for a std::unique_ptr that owns a block from these functions.
struct LargeDeleter {
    void operator()(void* p) const noexcept { LargeFree(p); }
};

// Allocator for std::vector and friends of large arrays: storage from LargeMalloc.
template <typename T>
class LargeBlockAllocator {
public:
    static_assert(alignof(T) <= alignof(std::max_align_t), "malloc's alignment must suffice");
    using value_type = T;

    LargeBlockAllocator() = default;
    template <typename U>
    LargeBlockAllocator(const LargeBlockAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) {
        if (n > std::numeric_limits<std::size_t>::max() / sizeof(T)) throw std::bad_array_new_length();
        void* p = LargeMalloc(n * sizeof(T));
        if (p == nullptr) throw std::bad_alloc();
        return static_cast<T*>(p);
    }
    void deallocate(T* p, std::size_t) noexcept { LargeFree(p); }

    template <typename U>
    bool operator==(const LargeBlockAllocator<U>&) const noexcept {
        return true;
    }
};

}  // namespace os
