#pragma once
// Mesh import: turns the mesher's nodes and elements (read into the model, node numbers as in
// "Mesh.qua") into the FE mesh of the calculation.
//
//  1. Gaps in the node numbering are closed: node i is the i-th node read, every corner refers
//     to it (whatever order the file lists the nodes in).
//  2. The nodes are renumbered for a small profile (reverse Cuthill–McKee trials on a work pool
//     sized from the mesh).
//  3. Point supports and point loads get the FE nodes at their points ("12,57", kept in the mesh by
//     the record's position); a point with no node at an element corner is reported by support or
//     load number and point number.
//  4. Along every line support the nodes of the later element on each supported edge are split
//     off: the copy lies at the same place and uses the degrees of freedom (DOFKnoten) of the node
//     it copies. The elements before the split are kept as FEElementeVernetzt.
//  5. Nodes that no element uses are removed, and every reference (elements, elements as meshed,
//     DOF nodes, the supports' and loads' FE node lists) is renumbered with them.

#include <string>
#include <utility>
#include <vector>

#include "fem/mesh/mesh_generator.h"

class CKelfEingabe;
class CKelfNetz;

namespace fem {

struct MeshImportBericht {
    std::vector<std::pair<int, int>> auflagerOhneKnoten;  // (support number, point number)
    std::vector<std::pair<int, int>> lastenOhneKnoten;    // (load number, point number)
    int entfernteKnoten = 0;

    bool Leer() const { return auflagerOhneKnoten.empty() && lastenOhneKnoten.empty(); }
    // Translated message naming the supports and loads whose points have no FE node.
    std::string Meldung() const;
};

// Steps 1–5. NetzFehler with a message (not shown) when the mesh cannot be renumbered.
MeshStatus ImportiereMesh(const CKelfEingabe& eingabe, CKelfNetz& netz, const MeshRohdaten& roh,
                          MeshImportBericht& bericht, std::string& meldung);

// Step 4 alone, on a renumbered mesh (node numbers equal to positions).
void SplitNodesAtLineSupports(const CKelfEingabe& eingabe, CKelfNetz& netz);
// Step 5 alone; returns the number of nodes removed.
int EntferneUnbenutzteKnoten(CKelfNetz& netz);

}  // namespace fem
