#pragma once
// Centroid and area of a region's outline, computed from the model's current
// points whenever a drawing, a label or a load arrow needs them (never kept as a
// by-product of drawing). Coordinates in m, area in m², never negative: the
// order of the region's lines (clockwise or counter-clockwise) does not matter.

#include <vector>

#include "model/editing/edit_ergebnis.h"

class CKelfData;
struct CKelfRegion;

namespace kelf::grafik {

struct Flaechenwerte {
    double cx = 0.0;
    double cy = 0.0;
    double flaeche = 0.0;
    // false when the outline has fewer than three points or no area: the
    // centroid is then the mean of the vertices (the origin without any), so a
    // label still lands on the region, and the area is 0.
    bool gueltig = false;
};

// Shoelace centroid and area over the closed polygon of the vertices.
Flaechenwerte FlaechenwerteAus(const std::vector<EbenenPunkt>& ecken);

// The region's outline in line-list order (see model/editing/region_umriss.h).
Flaechenwerte RegionFlaechenwerte(const CKelfData& model, const CKelfRegion& region);

}  // namespace kelf::grafik
