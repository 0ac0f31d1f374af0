#include "platform/os/large_block.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace os {

namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;

struct Mapping {
    std::uintptr_t start = 0;
    std::size_t length = 0;
};

// The mapped blocks alive. A fixed table that needs no destructor, so that a block freed while the
// process exits is still found; when it is full, further blocks come from malloc.
struct Registry {
    std::mutex lock;
    std::array<Mapping, 4096> slots{};
    std::size_t used = 0;
};
constinit Registry registry;

bool Register(std::uintptr_t start, std::size_t length) {
    std::lock_guard guard(registry.lock);
    if (registry.used == registry.slots.size()) return false;
    registry.slots[registry.used++] = {start, length};
    return true;
}

// Length of the mapped block at `start`, 0 when there is none; `remove` takes it off the table.
std::size_t Find(std::uintptr_t start, bool remove) {
    std::lock_guard guard(registry.lock);
    for (std::size_t i = 0; i < registry.used; ++i) {
        if (registry.slots[i].start != start) continue;
        const std::size_t length = registry.slots[i].length;
        if (remove) registry.slots[i] = registry.slots[--registry.used];
        return length;
    }
    return 0;
}

// Only a block that starts on a huge-page boundary can be one of ours; malloc's pointers seldom do.
bool MaybeMapped(const void* p) {
    return p != nullptr && reinterpret_cast<std::uintptr_t>(p) % kHugePage == 0;
}

std::size_t PageSize() {
    static const std::size_t size = [] {
        const long s = sysconf(_SC_PAGESIZE);
        return s > 0 ? static_cast<std::size_t>(s) : std::size_t{4096};
    }();
    return size;
}

// A fresh mapping of at least `bytes` bytes that starts on a huge-page boundary and is advised for
// huge pages before its first touch; null when the system gives none. It ends on a boundary too:
// a last partial huge page would be brought in 4 KiB at a time (up to 512 faults per block), where a
// whole one costs one fault and at most 2 MiB more memory.
void* Map(std::size_t bytes) {
    const std::size_t page = PageSize();
    if (page >= kHugePage || bytes > PTRDIFF_MAX - 2 * kHugePage) return nullptr;
    const std::size_t length = (bytes + kHugePage - 1) / kHugePage * kHugePage;
    const std::size_t slack = kHugePage - page;  // room to move the start to the next boundary
    void* base = mmap(nullptr, length + slack, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (base == MAP_FAILED) return nullptr;
    const auto from = reinterpret_cast<std::uintptr_t>(base);
    const std::uintptr_t start = (from + kHugePage - 1) / kHugePage * kHugePage;
    const std::uintptr_t end = start + length;
    if (start > from) munmap(base, start - from);
    if (from + length + slack > end) munmap(reinterpret_cast<void*>(end), from + length + slack - end);
    void* p = reinterpret_cast<void*>(start);
    // Refused where the kernel has no transparent huge pages: the block then has ordinary pages.
    madvise(p, length, MADV_HUGEPAGE);
    if (!Register(start, length)) {
        munmap(p, length);
        return nullptr;
    }
    return p;
}

}  // namespace

void* LargeMalloc(std::size_t bytes) {
    if (bytes >= kLargeBlockBytes) {
        if (void* p = Map(bytes)) return p;
    }
    return std::malloc(bytes);
}

void* LargeCalloc(std::size_t count, std::size_t size) {
    if (size != 0 && count > SIZE_MAX / size) return nullptr;
    if (count * size >= kLargeBlockBytes) {
        if (void* p = Map(count * size)) return p;  // fresh pages read as zero
    }
    return std::calloc(count, size);
}

void* LargeRealloc(void* p, std::size_t bytes) {
    if (p == nullptr) return LargeMalloc(bytes);
    const std::size_t mapped = MaybeMapped(p) ? Find(reinterpret_cast<std::uintptr_t>(p), false) : 0;
    if (mapped == 0 && bytes < kLargeBlockBytes) return std::realloc(p, bytes);
    const std::size_t old = mapped != 0 ? mapped : malloc_usable_size(p);
    void* q = LargeMalloc(bytes);
    if (q == nullptr) return nullptr;
    std::memcpy(q, p, std::min(old, bytes));
    LargeFree(p);
    return q;
}

void LargeFree(void* p) noexcept {
    if (MaybeMapped(p)) {
        if (const std::size_t length = Find(reinterpret_cast<std::uintptr_t>(p), true); length != 0) {
            munmap(p, length);
            return;
        }
    }
    std::free(p);
}

bool IsMappedBlock(const void* p) {
    return MaybeMapped(p) && Find(reinterpret_cast<std::uintptr_t>(p), false) != 0;
}

}  // namespace os
