#pragma once
// Internal forces of one beam element from the solution, and their storage in the beam record.
//
// End forces F = K·u_local − ΔT·v (v: the unit temperature vector, ΔT bottom minus top in K), so
// that a beam free to curve under ΔT carries no moment and a fully restrained one the moment
// −EI·αT·ΔT/h (hogging for a warmer bottom). Each end is reported as (deflection w in m, shear in
// kN, torsional moment in kNm, bending moment in kNm): the first end with F0, F2, F1, the second
// with −F3, −F5, −F4, i.e. the internal forces of the beam at that section with a sagging bending
// moment positive and the shear Q = −dM/ds (s from the first node to the second; a cantilever
// loaded by P downward at its free end has Q = −P when it runs from the clamped end).

#include <array>
#include <optional>
#include <span>

#include "fem/beam/balken_element.h"

namespace fem {

struct BalkenEndwerte {
    // (w, Q, Mt, M) at the first and at the second node of the element.
    std::array<double, 4> Anfang{};
    std::array<double, 4> Ende{};
};

// `ug`: the six global displacements (w, βx, βy at the first node, then at the second); `dT` the
// element's temperature difference in this case (0 without temperature loads). Result 0, or −1
// for a degenerate element (`out` untouched).
int SchnittgroessenBalken(BalkenQuerschnitt& q, double ax, double ay, double bx, double by, bool torsion,
                          const BalkenVektor& ug, double dT, BalkenEndwerte& out);

// Writes the values of result slot `slot` into `vArray`, `QArray`, `MxArray` (torsion) and
// `MyArray` (bending) of `balken` at index slot × n + node position, where `elemente` holds the
// n − 1 elements of the line's n nodes in order: node 0 from the first element's start, the last
// node from the last element's end, an inner node the mean of the end of the element before and
// the start of the element after it. An element without values (skipped) is left out of the
// means, and a node that no element reaches keeps its values. Indices outside an array are not
// written.
void SpeichereBalkenErgebnisse(CKelfBalkenErgebnis& balken, int slot,
                               std::span<const std::optional<BalkenEndwerte>> elemente);

}  // namespace fem
