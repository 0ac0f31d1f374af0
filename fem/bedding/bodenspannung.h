#pragma once
// Soil pressure of the bedded slab after a linear solution:
//   p = KnotenBettungsziffer · w     (kN/m², modulus kN/m³, deflection m,
//                                    positive = compression under a settling node)
// per load case, per combination by superposition of the factored load cases,
// with the extremes over the combinations and over the nodes.
//
// Bedding result array (4 components): 0 soil pressure (in the two extremum
// cases the maximum), 1 minimum (extremum cases), 2 / 3 the combination entry
// giving the maximum / minimum (combination extremum case, combinations of
// type 7 or 8 only). The load-case extremum case takes the extremes of the
// unfactored sums of the load cases that take part in each combination
// (factor above 0.01). Node rows n+1 / n+2 hold the maximum / minimum over the
// nodes of every case and component, rows n+3 and n+4 hold 0.

#include "model/kelf_eingabe.h"
#include "model/kelf_ergebnisse.h"
#include "model/kelf_netz.h"
#include "model/results/fem_diagnose.h"

namespace bedding {

// Fills the soil pressures of the results from their deflections, the mesh's node moduli and the
// input's combinations. False when the bedding result array has no storage or there are more than
// 100 load cases (then with the message in `meldungen`, and no soil pressure).
bool RechneBodenspannung(const CKelfEingabe& eingabe, const CKelfNetz& netz, CKelfErgebnisse& ergebnisse,
                         fem::Diagnosen& meldungen);

}  // namespace bedding
