#pragma once
// GrosserVektor: a std::vector for the large arrays of the solver path (matrix values and indices,
// work pools). From 2 MiB on its storage is advised for huge pages before the first touch
// (os::LargeBlockAllocator), so that filling it costs one page fault per 2 MiB where the kernel
// offers huge pages instead of one per 4 KiB; smaller arrays come from malloc as usual.

#include <vector>

#include "platform/os/large_block.h"

namespace fem {

template <typename T>
using GrosserVektor = std::vector<T, os::LargeBlockAllocator<T>>;

}  // namespace fem
