#pragma once
// Fault injection for tests of the document library.

#include <cstdint>

namespace qxdom::testing {

// Makes the next file replacements fail as if the disk filled up after `bytes`
// bytes of the temporary file were written; a negative value switches it off.
void FailWritesAfter(std::int64_t bytes);

}  // namespace qxdom::testing
