#pragma once
// Whether a new region's outline shares area with an existing plate (its holes
// taken out) or with a hole. Edges that cross are found by the line checks
// before; this test covers the rest: one outline inside the other, or the two
// lying on each other. It samples each outline at its corners, at its edge
// midpoints and just inside each edge midpoint.

#include <vector>

#include "model/editing/region_umriss.h"

namespace kelf {

// Points at which an outline is sampled.
std::vector<EbenenPunkt> Stichproben(const Umriss& u);
// Inside `flaeche` by more than the same-point distance and in none of the
// holes (border included).
bool InFlaeche(const Umriss& flaeche, const std::vector<Umriss>& loecher, const EbenenPunkt& p);
bool Ueberschneiden(const Umriss& neu, const Umriss& flaeche, const std::vector<Umriss>& loecher);

}  // namespace kelf
