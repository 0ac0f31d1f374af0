#pragma once
// The exchange text of a beam design ("RupaInput.dat"): the rectangular
// section of a beam result record as the beam section design reads it back
// before every run (design/beam/querschnitt_satz.h gives the grammar).
//
// Units: lengths in cm (b = Breite × 100, h = Hoehe × 100, the bars' axis distances Co, Cu
// and the torsion wall Teff as stored), the strut angle Theta in degrees.
// Every line starts with a blank; doubles carry six decimals with a point,
// whatever the locale. Line by line: code (model code + 1), section type 1,
// 3 contour values, 0, 0 / concrete, steel, 0 / b h / 0.0 / 0 partial
// sections / torsion wall: 4 corners, tef, 1, 0, 0, 0, cot θ, 0.0,
// int(min(t, h)/Teff + 0.5) with t = b/2 − Teff / the corners of the wall's
// centre line (design::BalkenTorsionswand, which gives tef from Teff)
// / 4 reinforcement lines, 0 / a zero line /
// top row: 1 1 2 0 4 0, half width F = (b − 2·Co)/2 (or (b − 7)/2 when F < 1),
// unit area 0.56, the axis distance Co, 0.0, 100.0 / a zero line / bottom row
// likewise with kind 1 and Cu / 0 single bars / 0 0.

#include <optional>
#include <string>

struct CKelfBalkenErgebnis;

namespace kelf::balken {

inline constexpr double kEinheitsflaeche = 0.56;  // cm², the trial bar area of each row

// The effective depth of the bottom (unten) or the top bars (cm): the height less the axis
// distance of that row as the section stores it (Cu, Co), the depth every check of the beam takes.
double StatischeHoehe(const CKelfBalkenErgebnis& balken, bool unten);

// Refusal of a beam whose section cannot be designed: Teff or Theta not above
// 0 (division by zero, infinite cot θ); covers d1 (Cu) or d2 (Co) not above 0
// (bars on the edge), or covers that leave the rows no room inside the
// height. The message names the beam's line.
std::optional<std::string> PruefeBalkenEingabe(const CKelfBalkenErgebnis& balken);

// The exchange text; only for a beam PruefeBalkenEingabe accepts.
std::string BalkenEingabeText(const CKelfBalkenErgebnis& balken, int modellNorm);

}  // namespace kelf::balken
