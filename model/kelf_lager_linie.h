#pragma once
// CKelfLagerLinie: a line support laid onto the mesh: the FE nodes along one
// model line, ordered from its start point, with the tributary length of each
// node (m). Mittelungstyp: averaging form of the reaction along the line for
// the load transfer, 1 block, 2 trapezoid, 3 triangle. AnzAnfang/AnzEnde: the
// support lines meeting at the start/end point, this one included.

#include <algorithm>
#include <cstdint>
#include <vector>

class CKelfEingabe;
class CKelfNetz;

struct CKelfLagerLinie {
    std::vector<std::int32_t> Knotendaten;
    std::vector<double> Laengendaten;
    std::int32_t LinienNummer = 0;
    std::int32_t Mittelungstyp = 1;
    std::int32_t AnzAnfang = 0;
    std::int32_t AnzEnde = 0;
    double LinienLaenge = 0.0;

    void Clear() { *this = CKelfLagerLinie{}; }

    // Appends the node unless it is already there; the lengths stay.
    void AddKnoten(std::int32_t knoten) {
        if (std::find(Knotendaten.begin(), Knotendaten.end(), knoten) == Knotendaten.end())
            Knotendaten.push_back(knoten);
    }

    // Orders the nodes along the model line LinienNummer from its start point,
    // sets LinienLaenge and gives every node half of the gap to each neighbour
    // as its length. Nodes at equal distance keep their order. 0 (record
    // unchanged) when the input has no such line, else 1.
    int SortKnoten(const CKelfEingabe& eingabe, const CKelfNetz& netz);
};

namespace kelf {

// The common part of the two SortKnoten: reorders `knoten` by distance from the
// start of the input line `linie` (positions of the mesh's nodes) and sets one
// tributary length per node; `laenge` receives the line's length. False when
// the line does not exist.
bool SortiereKnotenEntlangLinie(const CKelfEingabe& eingabe, const CKelfNetz& netz, int linie,
                                std::vector<std::int32_t>& knoten, std::vector<double>& laengen,
                                double& laenge);

}  // namespace kelf
