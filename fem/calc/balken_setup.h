#pragma once
// Beam set-up before the finite-element solution, per line of every beam in beam and list order:
// the FE nodes along that line in order with their tributary lengths (always the nodes that own
// their DOFs, never the copies split off along a line support) into the mesh, once per line, and
// a design/result record (CKelfBalkenErgebnis) with the section in calculation units (width and
// height in m, moduli in kN/m²) and zeroed result arrays of (load cases + combination entries +
// 2) × nodes values each into the results. The mesh's count of beam elements grows by the
// segments of every record kept. The input is only read, here and only here: the returned lines,
// one per record and in record order, carry the same section to the steps of the run.

#include <vector>

#include "fem/beam/balken_linie.h"

class CKelfEingabe;
class CKelfErgebnisse;
class CKelfNetz;

namespace fem {

std::vector<BalkenLinie> RichteBalkenEin(const CKelfEingabe& eingabe, CKelfNetz& netz,
                                         CKelfErgebnisse& ergebnisse);

}  // namespace fem
