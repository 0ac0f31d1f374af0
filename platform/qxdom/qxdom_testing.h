#pragma once
// Fault injection for tests of the document library.

#include <cstdint>

namespace qxdom::testing {

// Sets the binary data one document may hold when read (all attributes, unpacked); a negative
// value restores the normal budget.
void SetDocumentBinaryBudget(std::int64_t bytes);
// Sets what the packed attributes of one document may unpack to beyond the packing ratio's share
// of their packed bytes; a negative value restores the normal allowance.
void SetUnbackedBinaryBudget(std::int64_t bytes);

}  // namespace qxdom::testing
