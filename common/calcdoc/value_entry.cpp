/*
 * Loads and stores a value's fields as attributes of one element; both methods must agree on names
 * and types, or saved values are lost.
 */
#include "common/calcdoc/value_entry.h"

void ValueEntry::ReadData(QXDOM_HANDLE element) {
    desc = QXDOM_GetString(element, "desc");
    varName = QXDOM_GetString(element, "varName");
    val = QXDOM_GetDouble(element, "val");
    unit = QXDOM_GetString(element, "unit");
}

void ValueEntry::WriteData(QXDOM_HANDLE element) const {
    QXDOM_SetString(element, "desc", desc);
    QXDOM_SetString(element, "varName", varName);
    QXDOM_SetDouble(element, "val", val);
    QXDOM_SetString(element, "unit", unit);
}
