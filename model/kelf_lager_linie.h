#pragma once
// CKelfLagerLinie: a line support laid onto the mesh: the FE nodes along one
// model line, ordered from its start point, with the tributary length of each
// node (m). Mittelungstyp: averaging form of the reaction along the line for
// the load transfer, 1 block, 2 trapezoid, 3 triangle. AnzAnfang/AnzEnde: the
// support lines meeting at the start/end point, this one included.

#include <algorithm>
#include <cstdint>
#include <vector>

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
};
