#pragma once
// Plane geometry of the editing operations: positions and segments in the
// slab's XY plane (m). Two positions are the same point when they differ by
// less than kGleicherPunkt in x and in y, each coordinate by itself; a point
// lies on a segment when it is closer to it than kGleicherPunkt. Segments are
// parallel when the cross product of their directions is within 1e-6 (m²).

#include "model/editing/edit_ergebnis.h"

struct CKelfPunkt;

namespace kelf {

inline constexpr double kGleicherPunkt = 0.0001;
inline constexpr double kParallel = 1e-6;

EbenenPunkt PunktLage(const CKelfPunkt& p);
bool GleicherPunkt(const EbenenPunkt& a, const EbenenPunkt& b);
bool Endlich(const EbenenPunkt& p);
double Abstand(const EbenenPunkt& a, const EbenenPunkt& b);
// Distance of p from the segment a–b (from a for a segment of no length).
double AbstandVonStrecke(const EbenenPunkt& p, const EbenenPunkt& a, const EbenenPunkt& b);
// Parameter of the foot of p on the line a–b (0 at a, 1 at b); 0 when a = b.
double Parameter(const EbenenPunkt& p, const EbenenPunkt& a, const EbenenPunkt& b);
// Meeting point of the carrier lines a–b and c–d: t along a–b, s along c–d.
// False for parallel lines.
bool Schnittparameter(const EbenenPunkt& a, const EbenenPunkt& b, const EbenenPunkt& c, const EbenenPunkt& d,
                      double& t, double& s);
EbenenPunkt PunktBei(const EbenenPunkt& a, const EbenenPunkt& b, double t);

// How two segments meet. Ueberlappung: they run along each other for more
// than kGleicherPunkt. Beruehrung: they meet in one point; innenErste /
// innenZweite tell whether it lies inside a segment rather than at one of its
// end points (a meeting at two end points that are the same point is inside
// neither).
struct StreckenBeruehrung {
    enum Art { Keine, Beruehrung, Ueberlappung } art = Keine;
    EbenenPunkt punkt;
    bool innenErste = false;
    bool innenZweite = false;
};
StreckenBeruehrung Beruehrung(const EbenenPunkt& a, const EbenenPunkt& b, const EbenenPunkt& c,
                              const EbenenPunkt& d);

}  // namespace kelf
