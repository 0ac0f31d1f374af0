#pragma once
// Cross-section values of a rolled steel section, computed from its dimensions with
// the root fillets (I sections) or rounded corners (hollow sections).
//
// Units: A in cm², I in cm⁴, W in cm³, It in cm⁴ (the units of the published tables).
// Axes: y strong axis, z weak axis, both through the centroid; the sections handled
// here are doubly symmetric, so the centroid is the middle of the outline.

#include "platform/zelo/rolled_shape.h"

namespace kelf::zelo {

struct SectionValues {
    double A = 0.0;     // area
    double Iy = 0.0;    // second moment of area about y
    double Iz = 0.0;    // second moment of area about z
    double Wely = 0.0;  // elastic section modulus about y, Iy / (h/2)
    double Welz = 0.0;  // elastic section modulus about z, Iz / (b/2)
    double Wply = 0.0;  // plastic section modulus about y
    double Wplz = 0.0;  // plastic section modulus about z
    double It = 0.0;    // St Venant torsion constant
};

// ok false (and zero values) when CheckShape rejects the dimensions.
struct SectionResult {
    bool ok = false;
    SectionValues values;
};

SectionResult ComputeSectionValues(const RolledShape& shape);

}  // namespace kelf::zelo
