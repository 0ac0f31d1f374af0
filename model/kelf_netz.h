#pragma once
// CKelfNetz: the finite-element mesh of the last calculation: nodes, elements
// (also as meshed, before the split along line supports), the line supports
// laid onto its nodes, the beam elements, and the nodes the output lists. A
// calculation makes it anew from CKelfEingabe; removing the results removes it.
// FE node numbers are 0-based positions in the node array.

#include <cstdint>
#include <string>
#include <vector>

#include "model/kelf_fe_element.h"
#include "model/kelf_fe_knoten.h"
#include "model/kelf_lager_linie.h"

class CKelfNetz {
public:
    // Index of the first support-line record of that line; -1 when none.
    int FindLagerLinie(int linie) const;

    std::vector<CKelfFEKnoten> FEKnoten;
    std::vector<CKelfFEElement> FEElemente;
    std::vector<CKelfFEElement> FEElementeVernetzt;  // elements before the split along line supports
    std::vector<CKelfLagerLinie> LagerLinien;
    // Beam elements of the calculation (segments between neighbouring beam nodes).
    std::int32_t AnzahlBalkenElemente = 0;
    // The nodes whose values the output lists ("%d," entries).
    std::string ListeAusKnoten;
};
