#pragma once
// CKelfSchnittKreuzungen: where one section line crosses the FE mesh, ordered
// from the line's start: for crossing i the two FE nodes of the crossed edge
// (0-based positions in CKelfNetz::FEKnoten) and its position along the line
// (m from the line's start). The three lists have one entry per crossing.

#include <cstdint>
#include <vector>

struct CKelfSchnittKreuzungen {
    std::vector<std::int32_t> Knoten1daten;
    std::vector<std::int32_t> Knoten2daten;
    std::vector<double> Laengendaten;

    bool operator==(const CKelfSchnittKreuzungen&) const = default;
};
