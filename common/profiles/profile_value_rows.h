#pragma once
// The 17 value rows of a catalogue profile: section values, dimensions and the plastic
// resistances for a steel grade, each with its description, rich-text symbol and unit.
//
// Rows in order: A cm², Iy, Iz cm⁴, Wy, Wz cm³ (elastic, about the centroid to the farthest
// fibre), bo, bu, h, to, tu, s mm, It cm⁴, Mply, Mplz kNm, Npl, Qply, Qplz kN.
// Plastic resistances are characteristic (γM0 = 1.0): M = Wpl fy, N = A fy, Q = Av fy / √3,
// fy of the grade for the thicker of web and flange (steel_grade.h). Shear areas after
// EN 1993-1-1 6.2.6(3): Qplz (load along the web) with Av = A − 2 b tf + (tw + 2 r) tf for I
// sections (at least hw tw), A − 2 b tf + (tw + r) tf for channels, A h / (b + h) for
// rectangular and 2 A / π for circular hollow sections; Qply (load along the flanges) with
// Av = A − hw tw for I sections and channels, A b / (b + h) and 2 A / π for hollow sections.
// Plastic moduli are integrated over the profile's outline.

#include <string>
#include <string_view>
#include <vector>

#include "common/profiles/std_profile_entry.h"

namespace kelf::profiles {

struct ProfileValueRow {
    std::string description, symbol, unit;
    double value = 0.0;
};

// Appends the rows for a profile whose data is loaded; false (nothing appended) when the
// grade is unknown for the profile's thickness or the profile has no data.
bool AppendProfileValueRows(const CStdProfileEntry& profile, std::string_view steelGrade,
                            std::vector<ProfileValueRow>& rows);

}  // namespace kelf::profiles
