#pragma once
// Nominal yield strength of structural steel by grade and element thickness, after
// EN 1993-1-1 Table 3.1 (hot-rolled sections after EN 10025-2/-4, hot-finished hollow
// sections after EN 10210-1).
//
// Units: thickness in mm, strength in N/mm².
//
// The grade is named as in the standards: "S235", "S275", "S355", "S420", "S460", with or
// without a quality or delivery suffix ("S355J2", "S235JR", "S355H", "S460M"); case is ignored.
// Nothing for another name, a thickness that is not positive, or beyond 80 mm (the table
// stops there).

#include <optional>
#include <string_view>

namespace kelf::profiles {

std::optional<double> YieldStrength(std::string_view grade, double thickness);

}  // namespace kelf::profiles
