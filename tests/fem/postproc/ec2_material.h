#pragma once
// The material table of the node-design tests.

#include "design/material/material_kennwerte.h"

namespace fem::postproc::test {

// C30/37 and B500B per EN 1992-1-1, Table 3.1 and Annex C (class B): fck 30, fctm 2.9,
// Ecm 33000 N/mm², εc2 = −2 ‰, εcu2 = −3.5 ‰, γc = 1.5 (accidental 1.3); fyk 500 N/mm²,
// Es = 200000, εud = 22.5 ‰, γs = 1.15 (accidental 1.0); bars 6–28 mm.
design::MaterialTabelle Material();

}  // namespace fem::postproc::test
