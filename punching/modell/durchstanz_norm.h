#pragma once
// The design code a punching point is checked under: always the slab's. A point keeps the code it
// was entered under in its record (`BemV`) only until the slab's code changes: whatever changes it
// (the control-values chapter, by hand or by `kelf input`) sets every point's code with
// PunkteFolgenNorm, and a template given the host's default code gives its points that code as it
// is read. A point stored under another code than its slab's (a document written before its points
// followed the code) is checked under the slab's code all the same, and the check says so: its
// load factors, its concrete and steel values and its resistances would otherwise be those of a
// code the slab is not designed to.

#include <string>

#include "punching/purn_norm.h"

class CKelfData;
class CKelfEingabe;
class CPurnDaten;

namespace kelf::durchstanz {

inline constexpr double kVorgabeSpannweite = purn::kVorgabeSpannweite;

// The point takes the code `bemNorm` (the punching library's index), see CPurnDaten::FolgeNorm.
bool FolgeNorm(CPurnDaten& fall, int bemNorm);

// Every punching point of the model takes the slab's code; the number of points that held another.
int PunkteFolgenNorm(CKelfData& model);

// Gives the working copy of a point the slab's code. Empty when the point held it; otherwise the
// message that names the point and both codes. A slab whose code is unknown changes nothing (its
// position is refused elsewhere).
std::string NormDerPlatteSetzen(const CKelfEingabe& model, CPurnDaten& arbeit);

}  // namespace kelf::durchstanz
