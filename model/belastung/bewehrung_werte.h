#pragma once
// Numbers of the reinforcement dialogs: the area per metre that bars of a given
// cross-section at a given spacing provide, the largest bar spacing a design
// code allows, and the comparison of provided with required area.
//
// Units: bar cross-section As in cm², spacing in mm, areas per metre in cm²/m.
// Design codes by the model's `Norm`: 0 DIN 1045-1, 1 EC2, 2 SIA 262, 10, 11,
// 12 EC2 with the German, French and British national annex.

#include <optional>

namespace kelf::belastung {

// Area per metre of bars with cross-section `asStab` at `abstandMm`; none for
// a spacing below 1 mm (there is no such layer, and it would divide by zero).
std::optional<double> AsAusStababstand(double asStab, int abstandMm);

// Largest bar spacing in mm for a design code; `rissFlag` is the laying area's
// crack-width choice (not 0: the wider limit). None for a code without a rule.
std::optional<int> MaxStababstand(int norm, int rissFlag);

// Provided covers required, with the display's rounding tolerance of 0.01 cm²/m.
bool AsReicht(double vorhanden, double erforderlich);

}  // namespace kelf::belastung
