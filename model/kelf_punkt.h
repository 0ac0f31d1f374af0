#pragma once
// CKelfPunkt: an input point of the slab. Coordinates in m, in the XY plane of
// the slab; both are formula values bound to the position's variable table.

#include <cstdint>

#include "foundation/expr/formula_value.h"

struct CKelfPunkt {
    std::int32_t PunktNummer = 0;  // unique among the points, from 1
    std::int32_t PunktUID = 0;
    CFormulaValue X;  // document name "XKoord"
    CFormulaValue Y;  // document name "YKoord"

    // Equal by number: the model's searches by number use this.
    bool NummerGleich(const CKelfPunkt& other) const { return PunktNummer == other.PunktNummer; }
};
