#pragma once
#include <ostream>
#include <string>
#include <vector>

namespace kelf {

// kelf report FILE.qxx [--out FILE.rtf] [--pdf] [--all]
// Writes the report of the position (beside it, or to --out) with the chapters
// its output selection names, or with every chapter (--all); with --pdf also a
// PDF through LibreOffice when it is installed. Prints where the files are to
// `out`, what the report left out and every failure to `err`. The position is
// only read. Returns 0 written, 3 written without the result chapters (the
// position is not calculated), 1 failed (the report, or the PDF asked for), 2
// wrong usage.
int Report(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace kelf
