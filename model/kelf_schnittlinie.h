#pragma once
// CKelfSchnittlinie: a result section line from (StartX, StartY) to (EndeX,
// EndeY) in m, with the mesh edges it crosses (their two nodes), the position of
// each crossing along the line (m from the start) and the result value there.

#include <cstdint>
#include <vector>

struct CKelfSchnittlinie {
    std::int32_t Nummer = 0;
    std::int32_t UID = 0;
    double StartX = 0.0;
    double StartY = 0.0;
    double EndeX = 0.0;
    double EndeY = 0.0;
    std::vector<std::int32_t> Knoten1daten;
    std::vector<std::int32_t> Knoten2daten;
    std::vector<double> Laengendaten;
    std::vector<double> Ergebnisdaten;

    void Clear() { *this = CKelfSchnittlinie{}; }
};
