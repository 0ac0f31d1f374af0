#pragma once
// The spans li of the deflection check, measured from the closed zero lines of
// a result field (the principal-moment zero lines of the checks chapter).
//
// For one closed line (points in m, the last repeating the first): the span b
// is the distance between the zero points of the bending moment through the FE
// node inside the line with the largest larger principal moment
// m1 = (mxx + myy)/2 + √((mxx − myy)² + 4·mxy²)/2 (kNm/m, extreme over the
// combinations), measured along the reinforcement direction (u or v of the
// node's plate) whose normal moment m_nn = mxx·cos² + myy·sin² + 2·mxy·sin·cos
// is the larger there: the direction nearer to m1's, in which the slab carries
// its load. The line runs until m_nn is no longer positive or the slab ends.
// A two-way field thus gets its shorter span, a strip spanning between two
// short edges its length, and a square field its side whatever the noise in
// m1's direction at its centre. A = the area enclosed by the line (m²). Every
// deflection-check record that belongs to a plate whose outline holds one of
// the line's points (a point on the plate's edge counts) takes li = b,
// moflaeche = A and the line's points when the line's check is nearer to
// failing (li/d over its limit, graphics/schlankheit.h) than the record's, or
// as near with a longer span, or the record has no span yet. Over several
// lines a plate thus keeps the field that decides its check, not a small
// field beside an opening whose span reaches further but whose little steel
// gives it the higher limit. The chapter decides when the records are reset.
// With the span a record takes what its slenderness limit is computed from: the
// direction it was measured in (Richtung 1 u, 2 v), the static depth of that
// direction in the record's plate (dicke = thickness − the bottom axis distance
// of u or v, cm) and the required bottom steel in that direction at the span's
// point of largest moment (AsFeld, cm²/m, extreme over the combinations): the
// steel of the field the check measures, not a peak at a support or a corner.
//
// These are the model's own computations: they draw nothing, and drawing a
// view never calls them.

#include <array>
#include <optional>
#include <span>

class CKelfData;

namespace kelf::grafik {

struct ErgebnisAnsicht;

// The FE node strictly inside the closed line with the largest m1: its place, m1 and direction,
// its moments and plate.
struct Hauptmoment {
    double x = 0.0, y = 0.0;                 // m
    double m1 = 0.0;                         // kNm/m
    double winkel = 0.0;                     // rad, m1's direction from the x axis
    double mxx = 0.0, myy = 0.0, mxy = 0.0;  // kNm/m
    int platte = 0;                          // region number of the node
    int knoten = -1;                         // its index in the mesh
};
std::optional<Hauptmoment> GroesstesHauptmomentIn(const CKelfData& model, std::span<const double> x,
                                                  std::span<const double> y);

// The reinforcement direction (rad, from x: u or v of the node's plate; x and y without one) with
// the larger normal moment at the node.
double Spannrichtung(const CKelfData& model, const Hauptmoment& h);

// The same as the reinforcement direction: 1 u, 2 v.
int SpannrichtungUV(const CKelfData& model, const Hauptmoment& h);

// On the line through (px, py) along winkel (rad, from x): the distance between the first points
// behind and ahead of (px, py) where the moment in that direction, m_nn, is no longer positive (or
// the mesh ends), over the mesh's triangles with linear values; 0 when m_nn is not positive at the
// point itself.
double Momentennullpunktabstand(const CKelfData& model, double px, double py, double winkel);

// The span li of one closed line as a segment (x1, y1, x2, y2 in m): from zero point to zero point
// through the node of the largest m1, along the direction that carries; nothing where there is none.
std::optional<std::array<double, 4>> Spannweitenstrecke(const CKelfData& model, std::span<const double> x,
                                                        std::span<const double> y);

// Offers one closed line; returns the number of records that took it.
int SetNulllinieSpannweite(CKelfData& model, std::span<const double> x, std::span<const double> y);

// Every closed zero line of the per-node values over the mesh; returns the number of records changed.
int BerechneNulllinienSpannweiten(CKelfData& model, std::span<const double> knotenwerte);

// The same for the node values of a result view (kind and case).
int BerechneNulllinienSpannweiten(CKelfData& model, const ErgebnisAnsicht& ansicht);

}  // namespace kelf::grafik
