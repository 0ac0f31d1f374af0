#pragma once
// The rows of the deflection check as the report prints them. The spans li are
// computed from the results every time, never taken from a stored record or
// left behind by a drawing: the closed zero lines of the checks chapter's
// normalised principal-moment field (evaluation/verformung_nachweis.h)
// give each plate its span (graphics/nulllinien_spannweite.h), and the
// checks chapter's slenderness check by design code judges it.

#include <vector>

#include "report/nachweise.h"

class CKelfData;

namespace kelf::bericht {

// One row per deflection-check record of the model, in list order, with the span and the moment
// area found now (li 0 when no closed zero line lies in the plate) and the check of that span.
// The model's records are left as they were.
std::vector<VerformungsZeile> VerformungsZeilen(CKelfData& model);

}  // namespace kelf::bericht
