#pragma once
// The output scheme's view of a slab model: the counts and flags of CKelfData
// that decide which output items exist.

#include "evaluation/ausgabe_kapitel.h"

class CKelfData;

namespace kelf::ausgabe {

// Load cases, collective entries (names and types), section-line numbers,
// bedding, the check flags, the punching points' numbers and the beams with a
// report stored in the model's position document ("result"/"BalkenAusgabe",
// a non-empty binary "Balken<line>").
AusgabeUmfang UmfangAusModell(const CKelfData& model);

}  // namespace kelf::ausgabe
