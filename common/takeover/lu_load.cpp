/*
 * Stores one generated load as attributes of its element and reads it back. ReadData and WriteData
 * share the same attribute names, so a name changed in one has to change in the other or saved
 * loads come back without that value.
 */
#include "common/takeover/lu_load.h"

namespace {
// Entry i names the attribute of val[i], so the table needs at least as many entries as val.
// FillValues puts the forces along x, y, z at 0 to 2 and the moments at 3 to 5.
constexpr std::array<const char*, 6> kValueNames = {"val0", "val1", "val2", "val3", "val4", "val5"};
}

void LULoad::ReadData(QXDOM_HANDLE element) {
    lc = QXDOM_GetInt(element, "lc");
    lcGen.SetText(QXDOM_GetString(element, "LCGen"));
    desc = QXDOM_GetString(element, "desc");
    ltype = QXDOM_GetInt(element, "ltype");
    node = QXDOM_GetInt(element, "node");
    direction = QXDOM_GetInt(element, "direction");
    bHasDirection = QXDOM_GetInt(element, "bHasDirection");
    offset.ReadDom(element, "offset");
    length.ReadDom(element, "length");
    ey.ReadDom(element, "ey");
    ez.ReadDom(element, "ez");
    for (std::size_t i = 0; i < val.size(); ++i) val[i].ReadDom(element, kValueNames[i]);
}

void LULoad::WriteData(QXDOM_HANDLE element) const {
    QXDOM_SetInt(element, "lc", lc);
    QXDOM_SetString(element, "LCGen", lcGen.GetText());
    QXDOM_SetString(element, "desc", desc);
    QXDOM_SetInt(element, "ltype", ltype);
    QXDOM_SetInt(element, "node", node);
    QXDOM_SetInt(element, "direction", direction);
    QXDOM_SetInt(element, "bHasDirection", bHasDirection);
    WriteFormulaValue(element, "offset", offset);
    WriteFormulaValue(element, "length", length);
    WriteFormulaValue(element, "ey", ey);
    WriteFormulaValue(element, "ez", ez);
    for (std::size_t i = 0; i < val.size(); ++i) WriteFormulaValue(element, kValueNames[i], val[i]);
}
