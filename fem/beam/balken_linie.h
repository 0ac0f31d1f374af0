#pragma once
// BalkenLinie: one beam line as a calculation works with it: the line, the section its elements
// take and whether they carry torsion. The beam set-up reads it from the beam input once at the
// start of the run (fem/calc/balken_setup.h), one per beam design/result record and in their
// order, and records the same section in that record, where the design and the report of the
// numbers read it. The steps of the run (stiffness, self weight, supports, force recovery) read
// it here, so that they neither take the results nor read the beam input again.
//
// Units: Breite and Querschnitt.Hoehe in m, moduli in kN/m² (BalkenQuerschnitt).

#include <cstdint>

#include "fem/beam/balken_querschnitt.h"

namespace fem {

struct BalkenLinie {
    std::int32_t LinienNummer = 0;
    BalkenQuerschnitt Querschnitt;
    double Breite = 0.0;
    bool Torsion = false;
};

// The line of a beam record as the record holds its section.
BalkenLinie BalkenLinieAus(const CKelfBalkenErgebnis& balken);

}  // namespace fem
