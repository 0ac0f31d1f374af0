#pragma once
// The spans li of the deflection check, measured from the closed zero lines of
// a result field (the principal-moment zero lines of the checks chapter).
//
// For one closed line (points in m, the last repeating the first): the span b
// is the chord of the line through the FE node inside it with the largest
// larger principal moment m1 = (mxx + myy)/2 + √((mxx − myy)² + 4·mxy²)/2
// (kNm/m, extreme over the combinations), taken along m1's principal
// direction φ = ½·atan2(2·mxy, mxx − myy): the direction in which the slab
// carries its load there. A two-way field thus gets its shorter span, and a
// strip spanning between two short edges its length, not its width. A = the
// enclosed area (m²). Every deflection-check record that belongs to a plate,
// whose li is below b, and whose plate outline holds one of the line's points
// (a point on the plate's edge counts) takes li = b, moflaeche = A and the
// line's points. Over several lines a plate thus keeps the longest span; li
// never decreases. The chapter decides when the records are reset.
//
// These are the model's own computations: they draw nothing, and drawing a
// view never calls them.

#include <optional>
#include <span>

class CKelfData;

namespace kelf::grafik {

struct ErgebnisAnsicht;

// The chord through (px, py) along the angle winkel (rad, from x) of the closed
// polygon x, y (m): from the nearest crossing behind the point to the nearest
// ahead of it; 0 when the line through the point misses one side.
double Sehne(std::span<const double> x, std::span<const double> y, double px, double py, double winkel);

// The FE node strictly inside the closed line with the largest m1, its m1 and direction.
struct Hauptmoment {
    double x = 0.0, y = 0.0;  // m
    double m1 = 0.0;          // kNm/m
    double winkel = 0.0;      // rad, from the x axis
};
std::optional<Hauptmoment> GroesstesHauptmomentIn(const CKelfData& model, std::span<const double> x,
                                                  std::span<const double> y);

// Offers one closed line; returns the number of records that took it.
int SetNulllinieSpannweite(CKelfData& model, std::span<const double> x, std::span<const double> y);

// Every closed zero line of the per-node values over the mesh; returns the number of records changed.
int BerechneNulllinienSpannweiten(CKelfData& model, std::span<const double> knotenwerte);

// The same for the node values of a result view (kind and case).
int BerechneNulllinienSpannweiten(CKelfData& model, const ErgebnisAnsicht& ansicht);

}  // namespace kelf::grafik
