#pragma once
// Cross-section values of a rolled steel section, computed from its dimensions with
// the root fillets (I sections) or rounded corners (hollow sections).
//
// Units: A in cm², I in cm⁴, W in cm³, It in cm⁴, Iw in cm⁶, distances in cm (the units of
// the published tables). Axes: y strong axis, z weak axis, both through the centroid. I and
// hollow sections are doubly symmetric; a channel is symmetric about y only: its centroid
// lies ys from the back of the web and its shear centre ym from the centroid, on the side
// away from the flanges (ym < 0).

#include "common/zelo/rolled_shape.h"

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
    double Iw = 0.0;    // warping constant about the shear centre
    double ys = 0.0;    // channel: centroid from the back of the web
    double ym = 0.0;    // channel: shear centre from the centroid along y
};

// ok false (and zero values) when CheckShape rejects the dimensions.
struct SectionResult {
    bool ok = false;
    SectionValues values;
};

SectionResult ComputeSectionValues(const RolledShape& shape);

}  // namespace kelf::zelo
