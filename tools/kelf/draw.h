#pragma once
#include <ostream>
#include <string>
#include <vector>

namespace kelf {

// kelf draw FILE.qxx --view system|loads --out F.png|.svg|.pdf
// Reads the position and draws its 2D system view (loads hidden) or its loads
// view (the system with load arrows and labels) as a picture; the format
// follows the extension. Warnings of the drawing go to `err`. Returns 0 on
// success, 1 when the document cannot be read or the picture not written, 2 on
// wrong usage.
int Draw(const std::vector<std::string>& args, std::ostream& err);

}  // namespace kelf
