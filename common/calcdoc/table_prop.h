#pragma once
// Properties the editor gives to a new table of the calculation document:
// column widths in twips, default cell texts, columns, rows and width.
// The number of stored widths and nCol are independent: reading sizes the
// width array to nCol, writing writes as many widths as the array holds.

#include <string>
#include <vector>

#include "platform/qxdom/qxdom.h"

struct CTableProp {
    std::vector<int> colWidths{2835, 850, 283, 2948, 397, 964, 737};
    std::vector<std::string> defaultTexts;
    int nCol = 7;
    int nRow = 2;
    int nWidth = 160;

    void ReadData(QXDOM_HANDLE element);
    void WriteData(QXDOM_HANDLE element) const;
};
