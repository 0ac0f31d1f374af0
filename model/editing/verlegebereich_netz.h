#pragma once
// A reinforcement laying area on a mesh. The area's rectangle and its chosen
// bars are input: a new mesh and new results lay it again, and its crack check
// counts as not run until the check runs on them.

#include <vector>

#include "model/kelf_fe_knoten.h"
#include "model/kelf_verlegebereich.h"
#include "model/results/ergebnis_feld.h"

namespace kelf {

// Drops what the area took from a mesh and results: its node entries, the required reinforcement and
// the check's flags (`Fertig`, `Gerechnet` 0). Rectangle, numbers and chosen bars stay.
inline void VerlegebereichOhneErgebnisse(CKelfVerlegebereich& b) {
    b.Knotendaten.clear();
    b.aso_req_u = b.aso_req_v = b.asu_req_u = b.asu_req_v = b.ass_req_u = b.ass_req_v = 0.0;
    b.Fertig = 0;
    b.Gerechnet = 0;
}

// Lays the area on the mesh: one entry per node strictly inside the rectangle, the largest required
// reinforcement there at the extreme over the combinations (cm²/m: bottom components 17, 18, top 19,
// 20, shear stirrups 23, 24), its check not run. False when no node lies inside.
bool VerlegebereichAufNetz(CKelfVerlegebereich& b, const std::vector<CKelfFEKnoten>& knoten,
                           const CErgebnisFeld& ergebnis);

}  // namespace kelf
