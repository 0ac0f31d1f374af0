#pragma once
// Zero crossings of a piecewise linear curve, so that each piece between two points keeps
// one sign (filled diagrams colour the pieces by their sign).
//
// Between two neighbouring points whose values lie on opposite sides of zero beyond `tol`
// (one < −tol, the other > tol) a point with value 0 is inserted at the station
// x_i + |v_i| (x_i+1 − x_i) / |v_i+1 − v_i|. Stations and values in any one unit.

#include <cstddef>
#include <vector>

namespace kelf::diagramm {

// Inserts the crossings into `x` and `v` (equal lengths; the shorter length counts) and
// returns how many were inserted. `flags`, when given and as long as the points, gets a 0
// for each inserted point.
std::size_t InsertZeroCrossings(std::vector<double>& x, std::vector<double>& v, double tol,
                                std::vector<int>* flags = nullptr);

}  // namespace kelf::diagramm
