#pragma once
// Supports and loads must name objects that exist: a support on a line that is gone, or an area
// load on a plate that is not there, would otherwise drop out of the calculation without a trace
// and the slab would be calculated with fewer supports or loads than the engineer entered.
//
// What each record names (by number, comma-separated in `Liste`): point supports and point,
// geometric point and geometric line loads name points; line supports and line loads name lines;
// area, self-weight and temperature loads name plates.

#include <string>
#include <vector>

class CKelfEingabe;

namespace fem {

// One line per missing object, e.g. "Auflager 3: Linie 99 fehlt"; empty when every reference
// holds.
std::vector<std::string> FehlendeVerweise(const CKelfEingabe& model);

}  // namespace fem
