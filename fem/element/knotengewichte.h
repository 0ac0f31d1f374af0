#pragma once
// Interpolation weights of a point in an FE element (coordinates in m).
//
// The weights are piecewise linear over the element: a quadrilateral is cut into four triangles
// at its centroid, so the weights sum to 1 and reproduce linear fields (Σ w_k·x_k = x). They serve
// to spread point and area loads onto the corners and to read results at a point.

#include <span>

namespace fem {

// Tolerance of the node snap: a point closer than this to a node in x and in y takes that node's value.
inline constexpr double kKnotenFang = 0.01;  // m
// Barycentric coordinates from −kDreieckToleranz to 1 + kDreieckToleranz accept a point.
inline constexpr double kDreieckToleranz = 0.005;

// Barycentric weights (l[0], l[1], l[2]) of (x, y) in the triangle p0, p1, p2 (each {x, y}).
// Writes the weights as computed (also for a point outside); returns true when the triangle
// accepts the point, false for a point outside or a degenerate triangle (weights then untouched).
bool RechneDreieckGewichte(double x, double y, const double p0[2], const double p1[2], const double p2[2],
                           double l[3]);

// Weights of the point (x, y) at the n nodes (xk[i], yk[i]). Returns 1 when the point lies in the
// element (or within the node snap of a node), else 0 with all weights 0 for a quadrilateral.
// An element of other than four nodes is taken as the triangle of its first three nodes.
int RechneKnotengewichte(double x, double y, std::span<const double> xk, std::span<const double> yk,
                         std::span<double> gewichte, int n);

}  // namespace fem
