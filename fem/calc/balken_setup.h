#pragma once
// Beam set-up before the finite-element solution: one design/result record (CKelfBalkenClass)
// per line of every beam, in beam and list order, holding the FE nodes along that line in order
// (always the nodes that own their DOFs, never the copies split off along a line support), the
// section in calculation units (width and height in m, moduli in kN/m²) and zeroed result
// arrays of (load cases + combination entries + 2) × nodes values each. The model's count of
// beam elements grows by the segments of every record kept. The records go into the results,
// the element count into the mesh; the input is only read.

class CKelfEingabe;
class CKelfErgebnisse;
class CKelfNetz;

namespace fem {

void RichteBalkenEin(const CKelfEingabe& eingabe, CKelfNetz& netz, CKelfErgebnisse& ergebnisse);

}  // namespace fem
