#pragma once
// Small slab models for the bedding tests: plates and holes from corner lists,
// and rectangular meshes of unit-sized elements.

#include <utility>
#include <vector>

#include "model/kelf_data.h"

namespace bettungtest {

using Ecken = std::vector<std::pair<double, double>>;

// A region bounded by straight lines between the corners in the given order
// (closed back to the first); a hole when `platte` is given. Returns the
// region's list position.
CKelfListPos<CKelfRegion> AddRegion(CKelfData& m, const Ecken& ecken, CKelfListPos<CKelfRegion> platte = {});

// Corners of a w × h rectangle centred at (cx, cy), turned by `grad` degrees.
Ecken Rechteck(double w, double h, double cx, double cy, double grad = 0.0);

// Appends an nx × ny grid of quadrilaterals of size dx × dy starting at
// (x0, y0) for plate `platte`; nodes at equal positions are shared with the
// nodes already in the mesh.
void AddNetz(CKelfData& m, int platte, double x0, double y0, int nx, int ny, double dx, double dy);

}  // namespace bettungtest
