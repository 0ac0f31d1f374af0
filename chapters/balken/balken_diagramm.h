#pragma once
// The diagrams of the beam design dialog: the internal forces and the
// reinforcement along one beam for one list position, drawn into the graph
// layer's 2D scene.
//
// Drawing units: the beam length L (m) along x from 0; the diagrams lie on
// baselines below the beam, y up: Qz (kN) at −1.2·L, Mx (kNm) at −1.0·L,
// My (kNm) at −0.8·L, As (cm², bottom up, top drawn negated) at −0.6·L,
// the shear stirrups Asw (cm²/m) at −0.4·L. A diagram's value scale s = 2·E/(0.15·L), E its value
// span (at least its largest magnitude); a value v stands at baseline + v/s.
// Abscissae: each point at its distance from the beam's start, recovered from the
// tributary lengths A (half of each neighbouring segment): x0 = 0, x(i+1) = xi + si
// with s0 = 2·A0 and si = 2·Ai − s(i−1); the last point lies at the full sum of A.
// Areas: blue (0xFF5A5A as 0x00BBGGRR) where both ends are ≥ −1e-6, red
// (0x5A5AFF) otherwise; a sign change between two points inserts the zero
// crossing, so each piece has one colour. Each value is written at its point,
// above a value drawn above the baseline and hanging below one drawn below it,
// so that no label sits on the baseline or on the other sign's area.

#include <span>
#include <string>
#include <vector>

class CKelfData;
class CVistra2D;
struct CKelfBalkenErgebnis;

namespace kelf::balken {

inline constexpr int kFarbePositiv = 16734810;  // red 90, green 90, blue 255
inline constexpr int kFarbeNegativ = 5921535;   // red 255, green 90, blue 90

// The name of list position k ≥ 1 as the list shows it: "LK [k],<combination name>"; the piece's
// heading and the picture's caption use it too, so that a combination is named one way.
std::string KollektivName(const CKelfData& model, int position);

// The points' distances from the beam's start (m).
std::vector<double> Abszissen(std::span<const double> abstaende);

// One diagram; false when every value lies within ±0.001 (nothing drawn).
bool ZeichneVerlauf(CVistra2D& graph, double laenge, double basis, std::span<const double> abstaende,
                    std::span<const double> werte, bool negieren);

// The whole picture of list position k (0 the extreme over the combinations, i combination i).
// `fehlgeschlagen`: the slots whose design failed (BalkenLauf); their steel is drawn as the 0 the
// arrays hold, so each such point is labelled "n. b." on the steel's diagrams.
void ZeichneBalken(CVistra2D& graph, const CKelfData& model, const CKelfBalkenErgebnis& balken, int position,
                   std::span<const std::size_t> fehlgeschlagen = {});

}  // namespace kelf::balken
