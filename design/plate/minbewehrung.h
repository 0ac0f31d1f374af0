#pragma once
// Minimum and crack reinforcement of one reinforcement direction of a slab point:
// the crack-control minimum reinforcement for the chosen bar diameters, raised
// base reinforcement, and the crack design of the plate design object per load case.
//
// Units: reinforcement cm²/m, diameters and spacings of the results in mm, stresses
// N/mm², thickness cm; N kN/m (tension positive), M kNm/m (positive: bottom in tension).

#include <array>
#include <span>

#include "design/plate/flaechenbemessung.h"

namespace design {

// Result area of HoleMinbewehrung (eleven doubles):
// 0, 1 Asu, Aso; 2, 3 diameter values; 4, 5 spacing values; 6, 7 steel stresses
// (bottom, top); 8 tension edge of the last successful crack design + 0.1 (0 when no
// case was checked); 9, 10 base reinforcement after raising it to the minimum.
using Minbewehrungsergebnis = std::span<double, 11>;

enum MinbewehrungStatus : int {
    MINBEW_OK = 0,
    MINBEW_FEHLER = 1,               // a crack design failed (section design or material)
    MINBEW_RISS_NICHT_ERFUELLT = 2,  // a crack design stopped at its limit without meeting the check
    MINBEW_UNTEN_NICHT_IN_LISTE = -1,
    MINBEW_OBEN_NICHT_IN_LISTE = -2,
    MINBEW_KEINE_TABELLE = -3,  // crack-width class without table, or no material value
};

// Picks the table values of two diameters [mm] from the list 6 ... 28 mm: 0; -1 when
// the first is missing (first area = the table's first value, second 0); -2 when only
// the second is missing (second area = the table's first value).
int WaehleMinbewehrung(int ds1, int ds2, const std::array<double, 9>& tabelle, double& a1, double& a2);

// One direction with the caller's plate design object, which must be initialised and hold a
// material source. Returns the worst status of the crack designs (a failure of any load case
// fails the direction) or a negative status, in which case nothing is written.
int HoleMinbewehrung(CFLAECHENBEMESSUNG& fb, int norm, int beton, int stahl, double dicke,
                     std::span<const double, 12> lagen, int anzahlLf, std::span<const double> kraefte,
                     Minbewehrungsergebnis ergebnis, int risswahl);

}  // namespace design
