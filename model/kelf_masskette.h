#pragma once
// CKelfMasskette: a dimension chain of the drawing. BinX 1: horizontal chain
// measuring x distances, 0: vertical chain. The three arrays hold one entry per
// chain point (point number, x and y in m); vx, vy offset the chain line from
// its first point (m). UID is the object id, number × 9 + 6.

#include <cstdint>
#include <vector>

struct CKelfMasskette {
    std::int32_t Nummer = 0;
    std::int32_t UID = 0;
    std::int32_t BinX = 1;
    std::vector<std::int32_t> PktArray;
    std::vector<double> XArray;
    std::vector<double> YArray;
    double vx = 0.0;
    double vy = 0.0;

    void Clear() { *this = CKelfMasskette{}; }
};
