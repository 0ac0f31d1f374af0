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

// A point of the region's own area where its symbols and texts can stand: the outline's centroid when it
// lies inside the outline and outside every hole within it, clear of their edges by a tenth of the
// outline's smaller extent, else the middle of the widest stretch of the
// area along one of a few horizontal lines (the centroid of a plate around a hole lies in the hole, that
// of an L-shaped plate may lie outside it). The centroid when the outline has no area.
EbenenPunkt RegionInnenpunkt(const CKelfData& model, const CKelfRegion& region);

// The region's own area: its outline (line-list order), then the outlines of the holes that lie inside
// it (none for a hole); a point is on the area when it lies inside an odd number of them.
std::vector<std::vector<EbenenPunkt>> RegionBereich(const CKelfData& model, const CKelfRegion& region);

// The same for an outline and the outlines of the holes in it.
EbenenPunkt InnenpunktAus(const std::vector<EbenenPunkt>& umriss,
                          const std::vector<std::vector<EbenenPunkt>>& loecher);

}  // namespace kelf::grafik
