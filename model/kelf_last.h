#pragma once
// CKelfLast: one load of one load case. Kinds (LastTyp): 1 point load at FE
// nodes, 2 line load along input lines, 3 area load on plates, 4 volume load
// (self weight), 5 geometric point load at input points, 6 geometric line load
// along input points, 7 temperature load. Values are formula values; the load
// calculation gives their units per kind (kN, kN/m, kN/m², kN/m³, K). The FE
// nodes a calculation lays a point load onto live with the mesh (CKelfNetz).

#include <cstdint>
#include <string>

#include "foundation/expr/formula_value.h"

struct CKelfLast {
    static constexpr std::int32_t kPunktlast = 1;
    static constexpr std::int32_t kLinienlast = 2;
    static constexpr std::int32_t kFlaechenlast = 3;
    static constexpr std::int32_t kVolumenlast = 4;
    static constexpr std::int32_t kGeomPunktlast = 5;
    static constexpr std::int32_t kGeomLinienlast = 6;
    static constexpr std::int32_t kTemperaturlast = 7;

    std::int32_t LastNummer = 0;
    std::int32_t LastFallnummer = 0;  // load case, from 1
    std::string Lasttext = " ";
    std::int32_t LastTyp = 0;
    std::int32_t LastUID = 0;
    CFormulaValue Pza;  // value (at the start of a line load)
    CFormulaValue Pze;  // value at the end of a line load
    std::string Liste;  // loaded points, lines or regions, comma-separated

    bool IstGeometrisch() const { return LastTyp == kGeomPunktlast || LastTyp == kGeomLinienlast; }
};
