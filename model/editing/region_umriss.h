#pragma once
// The outline of a region: the polygon of its boundary points in line-list
// order, the basis of every containment test of the editing. The first line
// runs towards the point it shares with the second (its stored direction, or
// the reverse for the region in its Region2, only when it shares none); each
// further line adds the point where it continues the chain. The direction of
// a reused line says nothing: a second region drawn the same way round walks
// it forwards too.
// Containment: inside includes the border; strictly inside keeps the same-point
// distance from every edge.

#include <vector>

#include "foundation/geometry/geo_polygon.h"
#include "model/editing/edit_ergebnis.h"

class CKelfData;
struct CKelfPunkt;
struct CKelfRegion;

namespace kelf {

class Umriss {
public:
    Umriss() = default;
    explicit Umriss(std::vector<EbenenPunkt> ecken);

    // A closed polygon of at least three points whose edges neither cross nor
    // run back on each other, with an area.
    bool Gueltig() const { return polygon_.IsValid() != 0; }
    bool Innen(const EbenenPunkt& p) const;
    bool StrengInnen(const EbenenPunkt& p) const;
    // Area in m², positive; 0 for an invalid outline.
    double Flaeche() const;
    const std::vector<EbenenPunkt>& Ecken() const { return ecken_; }

private:
    std::vector<EbenenPunkt> ecken_;
    CGeoPolygon polygon_;
};

// The boundary points in outline order; empty when a listed line or one of its
// points does not exist.
std::vector<const CKelfPunkt*> RegionEckpunkte(const CKelfData& model, const CKelfRegion& region);
Umriss UmrissVon(const CKelfData& model, const CKelfRegion& region);

}  // namespace kelf
