#pragma once
// The spans li of the deflection check as the report prints them, computed
// from the results every time and never taken from a stored record or left
// behind by a drawing.
//
// The field is the smaller principal moment m2 = (mxx + myy)/2 −
// √((mxx − myy)² + 4·mxy²)/2 (kNm/m) of the extremum over the combinations,
// divided by its largest magnitude over the nodes; on the element edges of
// outer lines (a line bounding one region only) positive values become 0, so
// that a zero line closes along a free or supported edge. The closed zero
// lines of this field give each plate its span (graphics/nulllinien_spannweite.h).

#include <vector>

#include "report/nachweise.h"

class CKelfData;

namespace kelf::bericht {

// The normalised field per FE node (0-based node positions); all 0 without results.
std::vector<double> NulllinienFeld(const CKelfData& model);

// One row per deflection-check record of the model, in list order, with the span and the moment
// area found now (li 0 when no closed zero line lies in the plate). The model's records are left
// as they were.
std::vector<VerformungsZeile> VerformungsZeilen(CKelfData& model);

}  // namespace kelf::bericht
