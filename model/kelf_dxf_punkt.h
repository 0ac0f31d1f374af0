#pragma once
// CKelfDXFPunkt: a point of the imported background drawing; coordinates in m.

#include <cstdint>

#include "foundation/expr/formula_value.h"

struct CKelfDXFPunkt {
    std::int32_t DXFPunktNummer = 0;
    std::int32_t DXFPunktUID = 0;
    std::int32_t DXFPunktColor = 0;  // red + 256 green + 65536 blue
    CFormulaValue X;
    CFormulaValue Y;
};
