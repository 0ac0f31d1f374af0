#pragma once
// Fresh records made by the editing operations: numbers from the model's
// helpers (above every number in use or still named by a support, load, beam or
// bedding value set), the object id as unique id, measures from the geometry.
// A new record is never a copy of another record of its list.

#include "model/editing/edit_ergebnis.h"
#include "model/kelf_list.h"

class CKelfData;
struct CKelfLinie;
struct CKelfPunkt;

namespace kelf {

// One above the highest load number; 1 without loads.
int NeueLastNummer(const CKelfData& model);
// The first point at p (same point), or a new point there.
CKelfListPos<CKelfPunkt> PunktAn(CKelfData& model, const EbenenPunkt& p);
// Appends a new line from a to b bounding regions r1 and r2 (0 = none), with
// its angle and length; returns it.
CKelfLinie& NeueLinie(CKelfData& model, const CKelfListPos<CKelfPunkt>& a, const CKelfListPos<CKelfPunkt>& b,
                      int r1 = 0, int r2 = 0);

}  // namespace kelf
