#pragma once
// "kelf wemo": recalculates the calculation document of a position as its
// editor does on F5, without a screen.

#include <ostream>
#include <string>
#include <vector>

namespace kelf {

// kelf wemo FILE.qxx [--print FILE.rtf]
// Opens the position's calculation document in the editor, recalculates it
// (taking over the values its "$C_LT" commands ask for from positions of the
// same folder, read-only), and saves the document, its export values and the
// taken-over values back into the position (nothing else of it is rewritten).
// With --print also writes the document as printed into the report, merged
// with the report template. Prints the taken-over values and the sources
// that could not be used to `out`. Returns 0 done, 1 failed, 2 wrong usage.
int Wemo(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace kelf
