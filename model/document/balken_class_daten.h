#pragma once
// The document element "BalkenClassDaten": one beam line of the results, written as one record
// from its two parts: the calculation's record (line, section, result and design arrays) and the
// nodes of the line in the mesh ("KnotenArray", "AbstandArray", between the section's values and
// the result arrays).

#include <cstddef>

#include "common/position/positions_meldung.h"
#include "model/document/kelf_dom.h"
#include "platform/qxdom/qxdom.h"

struct CKelfBalkenErgebnis;
struct CKelfBalkenKnoten;

namespace kelf::doc {

// Arrays are written only when they hold values. The line number is written once, from the
// results part.
void SchreibeBalkenClassDaten(QXDOM_HANDLE element, const CKelfBalkenKnoten& knoten,
                              const CKelfBalkenErgebnis& ergebnis);
// Both parts get the element's line number. Reading does not apply the records' defaults:
// attributes missing from the element read as 0. A broken array is reported to `melde`. The line
// has at most `knotenHoechstens` nodes (the mesh's), a distance per node and at most `faelle` result
// values per node: a longer array is refused from its stored length, before it is unpacked.
void LeseBalkenClassDaten(QXDOM_HANDLE element, CKelfBalkenKnoten& knoten, CKelfBalkenErgebnis& ergebnis,
                          const MeldungsSenke& melde, std::size_t knotenHoechstens = kelf::dom::kUnbegrenzt,
                          std::size_t faelle = kelf::dom::kUnbegrenzt);

}  // namespace kelf::doc
