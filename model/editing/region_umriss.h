#pragma once
// The outline of a region: the polygon of its boundary points in line-list
// order (RegionEckpunkte), the basis of every containment test of the editing.
// The direction of a reused line says nothing: a second region drawn the same
// way round walks it forwards too.
// Containment: inside includes the border; strictly inside keeps the same-point
// distance from every edge.

#include <vector>

#include "foundation/geometry/geo_polygon.h"
#include "model/editing/edit_ergebnis.h"
#include "model/kelf_geometrie.h"

class CKelfEingabe;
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

Umriss UmrissVon(const CKelfEingabe& model, const CKelfRegion& region);

// The first plate (in region order, holes left out) whose outline holds the point inside or on
// its border; nullptr when none does.
const CKelfRegion* PlatteAmPunkt(const CKelfEingabe& model, const CKelfPunkt& punkt);

}  // namespace kelf
