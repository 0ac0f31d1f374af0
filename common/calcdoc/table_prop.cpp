/*
 * Keeps the table settings as attributes of one element, with the arrays spread over numbered
 * attributes from "colWidth_0" and "defaultText_0" on.
 */
#include "common/calcdoc/table_prop.h"

#include <algorithm>

namespace {

// Counts read from a document are not believed beyond this: a corrupt count
// must not allocate gigabytes of empty columns.
constexpr int kMaxStoredCount = 4096;

std::string IndexedName(const char* prefix, std::size_t i) {
    return prefix + std::to_string(i);
}

}  // namespace

void CTableProp::ReadData(QXDOM_HANDLE element) {
    nCol = QXDOM_GetInt(element, "nCol");
    nRow = QXDOM_GetInt(element, "nRow");
    nWidth = QXDOM_GetInt(element, "nWidth");
    // Only the array size is clamped, nCol keeps the value read: -1 gives no widths, 5000 gives
    // 4096. The seven default widths are replaced by zeros before the stored ones are read.
    colWidths.assign(static_cast<std::size_t>(std::clamp(nCol, 0, kMaxStoredCount)), 0);
    for (std::size_t i = 0; i < colWidths.size(); ++i)
        colWidths[i] = QXDOM_GetInt(element, IndexedName("colWidth_", i));
    const int texts = QXDOM_GetInt(element, "numOfDefaultText");
    defaultTexts.assign(static_cast<std::size_t>(std::clamp(texts, 0, kMaxStoredCount)), std::string());
    for (std::size_t i = 0; i < defaultTexts.size(); ++i)
        defaultTexts[i] = QXDOM_GetString(element, IndexedName("defaultText_", i));
}

void CTableProp::WriteData(QXDOM_HANDLE element) const {
    QXDOM_SetInt(element, "nCol", nCol);
    QXDOM_SetInt(element, "nRow", nRow);
    QXDOM_SetInt(element, "nWidth", nWidth);
    // Follows the array, not nCol: with nCol 3 and seven widths, seven are written and three read
    // back.
    for (std::size_t i = 0; i < colWidths.size(); ++i)
        QXDOM_SetInt(element, IndexedName("colWidth_", i), colWidths[i]);
    QXDOM_SetInt(element, "numOfDefaultText", static_cast<int>(defaultTexts.size()));
    for (std::size_t i = 0; i < defaultTexts.size(); ++i)
        QXDOM_SetString(element, IndexedName("defaultText_", i), defaultTexts[i]);
}
