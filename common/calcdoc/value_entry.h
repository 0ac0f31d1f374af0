#pragma once
// A named value of the calculation document: an export value (published to
// other positions under its description; varName may be any expression over
// the position's variables) or an input value of the document's assignment
// lines. The value carries the unit its unit text names.

#include <string>

#include "platform/qxdom/qxdom.h"

struct ValueEntry {
    std::string desc;
    std::string varName;
    std::string unit;
    double val = 0.0;

    // Attributes "desc", "varName", "val" (double), "unit".
    void ReadData(QXDOM_HANDLE element);
    void WriteData(QXDOM_HANDLE element) const;
};
