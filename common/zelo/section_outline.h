#pragma once
// The outline of a rolled section as closed polygons, and the area integrals over it.
//
// Units: mm. Axes as in rolled_shape.h: y along the flanges (strong axis), z along the web.
// Origin: the middle of the section's bounding box in z; in y the middle of the box for the
// symmetric shapes and the back of the web for channels (the flanges point to +y). Arcs
// (root fillets, toes, rounded corners, circles) are replaced by chords of at most 5.625°,
// which leaves the integrals of a fillet within a fraction of a per mille of the exact ones.
//
// Loops: the first runs counter-clockwise around the material, further loops (the hollow of
// a hollow section) clockwise, so that every integral is the plain sum over the loops.

#include <vector>

#include "common/zelo/rolled_shape.h"

namespace kelf::zelo {

struct OutlinePoint {
    double y = 0.0, z = 0.0;
};
using OutlineLoop = std::vector<OutlinePoint>;
using Outline = std::vector<OutlineLoop>;

// Empty when CheckShape rejects the shape.
Outline MakeOutline(const RolledShape& shape);

// Integrals over the material about the origin: A = ∫dA, Sy = ∫z dA, Sz = ∫y dA,
// Iyy = ∫z² dA, Izz = ∫y² dA, Iyz = ∫yz dA.
struct AreaIntegrals {
    double A = 0.0, Sy = 0.0, Sz = 0.0, Iyy = 0.0, Izz = 0.0, Iyz = 0.0;
};
AreaIntegrals Integrate(const Outline& outline);

// Plastic section modulus for bending about the axis z = const (alongZ true, the strong axis
// y) or y = const (alongZ false): the axis that halves the area, and the first moments of
// both halves about it added. mm³.
double PlasticModulus(const Outline& outline, bool alongZ);

}  // namespace kelf::zelo
