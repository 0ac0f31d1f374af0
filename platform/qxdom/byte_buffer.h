#pragma once
// Byte buffers for binary attributes and whole files. Large ones are filled completely right after
// allocation, so they come as huge-page blocks: one fault per 2 MiB instead of one per 4 KiB made
// loading a 50 MB result set several times faster (page faults are dear on virtual machines).

#include <cstdint>
#include <vector>

#include "platform/os/large_block.h"

namespace qxdom {

using ByteBuffer = std::vector<std::uint8_t, os::LargeBlockAllocator<std::uint8_t>>;

}  // namespace qxdom
