#pragma once
// CKelfBalkenKnoten: the FE nodes of one beam line in the mesh, ordered along the line from its
// start point, with the tributary length of each node (m): half the distance to each neighbour.
// The nodes follow from the line and the mesh alone, so two beams on one line share one record.

#include <cstdint>
#include <vector>

class CKelfEingabe;
class CKelfNetz;

struct CKelfBalkenKnoten {
    std::int32_t LinienNummer = 0;
    std::vector<std::int32_t> KnotenArray;
    std::vector<double> AbstandArray;

    // Appends the node unless it is already there.
    void AddKnoten(std::int32_t knoten);
    // Orders KnotenArray along the line from its start point, sets AbstandArray to the tributary
    // lengths and adds the segments to the mesh's beam-element count. 0 (record unchanged) when
    // the input has no line LinienNummer, else 1.
    int SortKnoten(const CKelfEingabe& eingabe, CKelfNetz& netz);
};
