#pragma once
// Byte buffers for binary attributes and whole files.
//
// Large buffers (1 MiB and up) are mapped on 2 MiB boundaries and asked for huge
// pages: they are filled completely right after allocation, and one fault per
// 2 MiB instead of one per 4 KiB made loading a 50 MB result set several times
// faster (page faults are dear on virtual machines).

#include <sys/mman.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <vector>

namespace qxdom {

template <class T>
struct LargeBufferAllocator {
    using value_type = T;
    static constexpr std::size_t kMapFrom = std::size_t{1} << 20;
    static constexpr std::size_t kPageSize = 4096;
    static constexpr std::size_t kHugePage = std::size_t{2} << 20;
    static constexpr std::uintptr_t RoundUp(std::uintptr_t v, std::uintptr_t to) {
        return (v + to - 1) / to * to;
    }

    LargeBufferAllocator() noexcept = default;
    template <class U>
    LargeBufferAllocator(const LargeBufferAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) {
        const std::size_t bytes = n * sizeof(T);
        if (bytes < kMapFrom) return std::allocator<T>().allocate(n);
        const std::size_t length = RoundUp(bytes, kPageSize);
        const std::size_t spare = kHugePage;
        void* p = ::mmap(nullptr, length + spare, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (p == MAP_FAILED) throw std::bad_alloc();
        // Keep the aligned part only, so the buffer can be unmapped by its own address and size.
        const auto start = reinterpret_cast<std::uintptr_t>(p);
        const std::uintptr_t aligned = RoundUp(start, kHugePage);
        if (aligned > start) ::munmap(p, aligned - start);
        const std::uintptr_t end = start + length + spare;
        if (end > aligned + length)
            ::munmap(reinterpret_cast<void*>(aligned + length), end - (aligned + length));
        ::madvise(reinterpret_cast<void*>(aligned), length, MADV_HUGEPAGE);
        return reinterpret_cast<T*>(aligned);
    }
    void deallocate(T* p, std::size_t n) noexcept {
        const std::size_t bytes = n * sizeof(T);
        if (bytes < kMapFrom)
            std::allocator<T>().deallocate(p, n);
        else
            ::munmap(p, RoundUp(bytes, kPageSize));
    }
    template <class U>
    bool operator==(const LargeBufferAllocator<U>&) const noexcept {
        return true;
    }
};

using ByteBuffer = std::vector<std::uint8_t, LargeBufferAllocator<std::uint8_t>>;

}  // namespace qxdom
