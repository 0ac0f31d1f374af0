#pragma once
// "kelf describe": opens a position document and prints its head.

#include <ostream>
#include <string>

namespace kelf {

// Prints the file's complete name, program id, module name, version and the
// elements below the root (with their counts) to `out`; for a position also every
// value outside its range ("Ungültig: ..."). Returns 0 on success, 3 when a value
// of the position is outside its range, 1 when the document cannot be opened (the
// message went to the message service).
int Describe(const std::string& path, std::ostream& out);

}  // namespace kelf
