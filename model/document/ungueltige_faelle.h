#pragma once
// The load cases and combination entries a calculation left invalid, kept in the position document
// beside the result array they belong to (attributes "UngueltigeLastfaelle" and
// "UngueltigeKollektive" of the result element "Ergebnisdaten", numbers from 1). Their slots of
// the array hold no results, and the design and the envelopes were made without them; whatever
// reads the results later (the report above all) names them. The list goes with the results: the
// writer removes it when it writes a position without results, and every calculation sets it anew.

#include <cstdint>
#include <vector>

#include "common/position/positions_meldung.h"
#include "platform/qxdom/qxdom.h"

namespace kelf::doc {

struct UngueltigeFaelle {
    std::vector<std::int32_t> lastfaelle;
    std::vector<std::int32_t> kollektive;
    bool Leer() const { return lastfaelle.empty() && kollektive.empty(); }
};

// Into the document's results, after the calculation has written them; an empty list removes it.
void SchreibeUngueltigeFaelle(QXDOM_HANDLE doc, const UngueltigeFaelle& faelle);

// What the document's results hold; empty for a document without results or without the list. A
// list longer than the cases the results were made with is not read (PruefeUngueltigeFaelle names it).
UngueltigeFaelle LiesUngueltigeFaelle(QXDOM_HANDLE doc);

// Tells `melde` of a list in the result element `ergebnisdaten` longer than its cases, from its stored
// length, without unpacking it.
void PruefeUngueltigeFaelle(QXDOM_HANDLE ergebnisdaten, const MeldungsSenke& melde);

// Removes the list from the result element "Ergebnisdaten" `ergebnisdaten`.
void LoescheUngueltigeFaelle(QXDOM_HANDLE ergebnisdaten);

}  // namespace kelf::doc
