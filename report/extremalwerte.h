#pragma once
// The extremum tables of the report's result chapters: per plate, the largest
// and smallest value of each result component over the whole plate (slot 0)
// and along each line of the plate's outline (slot j for the j-th line of its
// line list), for every case slot, with the FE node where it occurs.
//
// Computed once per report from the mesh and a result array; the chapters only
// read them. Values are in the units of the result array (deflection in m,
// moments kNm/m, forces kN/m, support forces kN, reinforcement cm²/m, soil
// pressure kN/m²).
//
// A node enters the slot of every element edge it ends: slot 0 for an edge on
// no line of the plate's own list, slot j for an edge on its j-th line. A line
// on which no element edge lies keeps its records empty (node -1): the chapters
// print "-" there. Nodes beyond the result array's node rows never enter.

#include <cstddef>
#include <vector>

class CErgebnisFeld;
class CKelfData;

namespace kelf::bericht {

struct ExtremalWert {
    int MaxKnoten = -1;  // FE node index of the maximum, -1 while none
    int MinKnoten = -1;
    double MaxWert = 0.0;
    double MinWert = 0.0;

    bool HatMax() const { return MaxKnoten >= 0; }
    bool HatMin() const { return MinKnoten >= 0; }
};

struct ExtremalKomponente {
    std::vector<ExtremalWert> Lastfaelle;      // case slots 0 .. nLF (the load cases, then their extremum)
    std::vector<ExtremalWert> Lastkollektive;  // case slot nLF + 1 + k for entry k
};

struct ExtremalTabellen {
    int nLF = 0;                       // load cases of the result array read
    int nLK = 0;                       // combination entries of the result array read
    std::vector<int> ExtremalPlatten;  // region number of plate p
    // [plate p][slot j][component c]
    std::vector<std::vector<std::vector<ExtremalKomponente>>> Extremalwerte;

    // The record of plate p, slot j, component c for a case slot of the result
    // array; null when any index lies outside the tables.
    const ExtremalWert* Wert(std::size_t platte, std::size_t slot, int komponente, int fall) const;
};

// The tables of the plate results (36 components; 25 to 32 only as companions
// of 17 to 24, 17 to 22 less the basic reinforcement while it is in use,
// 11 to 13 of the load cases read at the node whose degrees of freedom a split
// node uses).
ExtremalTabellen BerechneExtremalwerte(const CKelfData& model);

// The tables of the soil pressure (components 0 and 1 with the companions 2
// and 3); empty when the model has no bedding results.
ExtremalTabellen BerechneExtremalwerteBettung(const CKelfData& model);

}  // namespace kelf::bericht
