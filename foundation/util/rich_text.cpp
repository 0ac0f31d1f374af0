/*
 * Reads the whole file into memory before touching the control, so that a failed read leaves the
 * shown text alone.
 */
#include "foundation/util/rich_text.h"

#include <fstream>
#include <iterator>

namespace util {

bool CRichText::LoadRtfFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::string rtf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return false;
    control_.StreamInRtf(rtf);
    control_.Invalidate();
    return true;
}

}  // namespace util
