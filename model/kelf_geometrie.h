#pragma once
// Derived geometry of the slab model: values that follow from the points alone. They are computed
// from the point coordinates whenever they are needed and never taken from a document; the
// document keeps copies for readers that expect them (AktualisiereAbgeleiteteWerte before
// writing and after reading).
//
// Units: m, m², degrees. A line's angle is the direction from its start to its end point,
// atan2(Δy, Δx), in (−180°, 180°]. A region's outline is the chain of its boundary lines in the
// order listed; its signed area is positive counter-clockwise.

#include <vector>

struct CKelfLinie;
struct CKelfPunkt;
struct CKelfRegion;
class CKelfEingabe;

namespace kelf {

struct Ecke {
    double x = 0.0, y = 0.0;
};

// Length of the line (m); 0 when a point is missing.
double LinienLaenge(const CKelfLinie& linie);
// Direction angle of the line (degrees); 0 when a point is missing or both points coincide.
double LinienWinkel(const CKelfLinie& linie);

// The boundary points of a region in outline order: the first line runs towards the point it
// shares with the second (its stored direction, or the reverse for the region in its Region2, only
// when it shares none); each further line adds the point where it continues the chain. Lines meet
// in one point record or in two at the same place. Empty when a listed line or one of its points
// does not exist: a region with a gap has no outline, no area and no centroid, rather than the
// wrong ones of the lines that happen to be there.
std::vector<const CKelfPunkt*> RegionEckpunkte(const CKelfEingabe& model, const CKelfRegion& region);
// The same outline as positions.
std::vector<Ecke> RegionUmrissEcken(const CKelfEingabe& model, const CKelfRegion& region);

struct Flaechenwerte {
    double Flaeche = 0.0;  // signed, m², positive counter-clockwise
    double SchwerpunktX = 0.0, SchwerpunktY = 0.0;
};
// Signed area and centroid of a closed polygon (vertices without repeating the first); all 0 for
// fewer than three vertices or no area.
Flaechenwerte PolygonFlaeche(const std::vector<Ecke>& ecken);

// Sets every line's Laenge and Winkel, every region's area and centroid, and the object ids of
// points, lines, regions, supports and loads (number × 9 + type) from the model itself.
void AktualisiereAbgeleiteteWerte(CKelfEingabe& model);

}  // namespace kelf
