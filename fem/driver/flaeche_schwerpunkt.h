#pragma once
// Signed area and centroid of a closed polygon in the XY plane (m, m²): shoelace sums,
// A = ½·Σ(x_i·y_(i+1) − x_(i+1)·y_i), positive for counter-clockwise order.

#include <span>

namespace fem {

// Returns A; cx, cy the centroid (the vertex mean when A is 0, so a caller never divides by 0).
double RechneFlaecheSchwerpunkt(std::span<const double> x, std::span<const double> y, double& cx, double& cy);

}  // namespace fem
