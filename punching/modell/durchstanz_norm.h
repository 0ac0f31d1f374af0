#pragma once
// The design code a punching point is checked under: always the slab's. A point keeps the code it
// was entered under in its record (`BemV`) only until the slab's code changes: whatever changes it
// (the control-values chapter, by hand or by `kelf input`) sets every point's code with
// PunkteFolgenNorm. A point stored under another code than its slab's (a document written before
// its points followed the code, a template given the host's default code) is checked under the
// slab's code all the same, and the check says so: its load factors, its concrete and steel values
// and its resistances would otherwise be those of a code the slab is not designed to.

#include <string>

class CKelfData;
class CKelfEingabe;
class CPurnDaten;

namespace kelf::durchstanz {

// The spans (m) a point is given where its code's check reads them (SIA 262, ground slabs).
inline constexpr double kVorgabeSpannweite = 6.0;

// The point takes the code `bemNorm` (the punching library's index): the load factors that were the
// old code's default for its column type become the new code's (a factor the engineer entered, or
// an expression, stays), and spans never given get kVorgabeSpannweite under SIA 262, whose check
// reads them; the result text of the old code goes. False when it held that code already, or for
// a code the library does not know.
bool FolgeNorm(CPurnDaten& fall, int bemNorm);

// Every punching point of the model takes the slab's code; the number of points that held another.
int PunkteFolgenNorm(CKelfData& model);

// Gives the working copy of a point the slab's code. Empty when the point held it; otherwise the
// message that names the point and both codes. A slab whose code is unknown changes nothing (its
// position is refused elsewhere).
std::string NormDerPlatteSetzen(const CKelfEingabe& model, CPurnDaten& arbeit);

}  // namespace kelf::durchstanz
