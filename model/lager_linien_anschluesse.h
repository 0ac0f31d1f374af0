#pragma once
// How many support lines meet at each end of a support line of the mesh: the
// support-line results share a corner's reaction among the lines that meet
// there.

#include "model/kelf_eingabe.h"
#include "model/kelf_netz.h"

namespace kelf {

// AnzAnfang / AnzEnde of every support line of `netz`: 1 plus the other support lines whose input
// line starts or ends at this line's start / end point. A line the input no longer holds counts 1.
void CountLagerLinienAnschluesse(const CKelfEingabe& eingabe, CKelfNetz& netz);

}  // namespace kelf
