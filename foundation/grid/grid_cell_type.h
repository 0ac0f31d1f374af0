#pragma once
// The types of typed-grid cells and the record a typed cell keeps.
//
// GRIDCELL_HEADER is no cell type of the grid itself: the parameter-list grid
// marks header rows with it. A record exists for every cell whose type is not
// GRIDCELL_TEXT; it holds the cell's formats and, for a formula cell, its
// formula value (owned).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "foundation/expr/formula_value.h"

enum GridCellType : std::int32_t {
    GRIDCELL_TEXT = 0,
    GRIDCELL_INT = 1,
    GRIDCELL_DOUBLE = 2,
    GRIDCELL_CHECK = 3,
    GRIDCELL_COMBO = 4,
    GRIDCELL_DROPLIST = 5,
    GRIDCELL_BUTTON = 6,
    GRIDCELL_FORMULA = 7,
    GRIDCELL_HEADER = 8,
    GRIDCELL_RADIO = 9,
    GRIDCELL_RICH = 10,
};

struct CCellTypeInfo {
    std::int32_t row = -1;
    std::int32_t col = -1;
    GridCellType type = GRIDCELL_DOUBLE;
    // scanf-style format reading the number from the cell text ("%lf").
    std::string scanFormat;
    // printf-style format writing the number; may carry a unit ("%.2lf [kN/m]").
    std::string displayFormat;
    // Double cells: shown number = value x factor.
    double factor = 1.0;
    // Double cells: the number as typed or set (in shown units) and the text it was shown as. A
    // display format may round ("%.2G" shows 2345 as 2.3E+03); the value read back is the one
    // typed while the cell still shows that text, never the rounded one.
    std::optional<double> exakt;
    std::string exaktText;
    // Formula cells only.
    std::unique_ptr<CFormulaValue> formula;
};
