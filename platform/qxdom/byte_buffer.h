#pragma once
// Byte buffers for binary attributes and whole files. Large ones are filled completely right after
// allocation, so they come as huge-page blocks: one fault per 2 MiB instead of one per 4 KiB made
// loading a 50 MB result set several times faster (page faults are dear on virtual machines).
// For the same reason a buffer is not cleared when it is sized: every writer fills what it sized
// (or cuts the buffer back to what it filled), and clearing tens of megabytes first cost a pass
// over fresh pages on one thread before the threads that fill them side by side could start.

#include <cstdint>
#include <new>
#include <type_traits>
#include <vector>

#include "platform/os/large_block.h"

namespace qxdom {

template <typename T>
class UnclearedAllocator : public os::LargeBlockAllocator<T> {
public:
    static_assert(std::is_trivially_default_constructible_v<T>);
    using value_type = T;

    UnclearedAllocator() = default;
    template <typename U>
    UnclearedAllocator(const UnclearedAllocator<U>&) noexcept {}

    // Sizing leaves the new elements as they are; construction from a value is as usual.
    template <typename U>
    void construct(U* p) noexcept {
        ::new (static_cast<void*>(p)) U;
    }

    template <typename U>
    bool operator==(const UnclearedAllocator<U>&) const noexcept {
        return true;
    }
};

using ByteBuffer = std::vector<std::uint8_t, UnclearedAllocator<std::uint8_t>>;

}  // namespace qxdom
