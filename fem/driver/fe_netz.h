#pragma once
// Views of the slab's FE mesh that the calculation core shares.
//
// The elements "as meshed" are those before the nodes were split along line supports: their
// corners are DOF nodes and they carry stiffness, loads, supports and springs. The elements after
// the split (same count, same order) are used to average element values to the nodes.

#include <vector>

#include "model/kelf_netz.h"

namespace fem {

// Degrees of freedom per node: deflection w (positive downward) and the slopes ∂w/∂x, ∂w/∂y.
inline constexpr int kFreiheitenJeKnoten = 3;

// The elements as meshed; the mesh's element list when no split was recorded.
const std::vector<CKelfFEElement>& ElementeVernetzt(const CKelfNetz& netz);

// True when every corner of every element (as meshed and after the split) names a node of the
// mesh, and every node's DOF node does; the core relies on it before it indexes anything.
bool NetzIndizesGueltig(const CKelfNetz& netz);

}  // namespace fem
