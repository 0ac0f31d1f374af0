#pragma once
// Two-node beam element in the plane of the slab, coupled to the plate only through the shared
// nodes' degrees of freedom (w, βx = ∂w/∂x, βy = ∂w/∂y; w positive downward).
//
// Local DOFs, node by node: 0 deflection w, 1 bending rotation θ = dw/ds (the slope along the
// axis, cx·βx + cy·βy), 2 torsion rotation (the slope across it, −cy·βx + cx·βy); 3 to 5 the same
// at the second node. Global values follow from local ones by u_global = R·u_local, R holding
// T' = P·T·Pᵀ in both diagonal 3 × 3 blocks (T: the local axes as columns in global (x, y, z);
// P reorders (x, y, z) into the node order (z, x, y)). For an element in the slab plane
// T' = [[1, 0, 0], [0, cx, −cy], [0, cy, cx]]. Matrices are stored row by row.
//
// Stiffness (Euler–Bernoulli bending, St Venant torsion): EI = Emod·(IzA + IzE)/2·IyFakt/100
// (BiegeFaktor); GT = Gmod·(ItA + ItE)/2/L with the torsion flag, else the constant 0.1 kNm.
// End forces F = K·u act on the element in the DOF directions (kN, kNm).
//
// Temperature: the load vector of a unit temperature difference (bottom minus top, K) is the
// equivalent nodal load of the free curvature κT = αT·ΔT/h (bottom warmer: the beam sags):
// v = mT·[0, 1, 0, 0, −1, 0] with mT = EI·αT/h, EI as in the stiffness so that an unrestrained beam
// curves by exactly κT. A gradient over the height causes no twist: the torsion terms are 0.
//
// Given a trace file (a developer's, never in production), DrehmatrixBalken prints T, P, T' and R
// and SteifigkeitBalken the local and the packed global stiffness into it.

#include <array>
#include <cstdio>

#include "fem/beam/balken_querschnitt.h"

namespace fem {

using BalkenMatrix = std::array<double, 36>;   // 6 × 6, row by row
using BalkenGepackt = std::array<double, 21>;  // upper triangle of a 6 × 6, row by row
using BalkenVektor = std::array<double, 6>;

inline constexpr double kBalkenTorsionOhne = 0.1;  // torsional stiffness GT without torsion, kNm
inline constexpr double kBalkenMinLaenge2 =
    1e-12;  // squared length (m²) below which an element is degenerate

// Rotation R of the element from a = (ax, ay, az) to b. Result: the length in m, or 0 for a
// degenerate element (|b − a|² below 1e-12; R is then zero). `tStrich` (optional) receives T'.
double DrehmatrixBalken(const std::array<double, 3>& a, const std::array<double, 3>& b, BalkenMatrix& R,
                        std::array<double, 9>* tStrich = nullptr, std::FILE* trace = nullptr);
// The same for an element in the slab plane (z = 0).
double DrehmatrixBalken(double ax, double ay, double bx, double by, BalkenMatrix& R);

// Local stiffness K into `lokal` and R into `R`; with `gepacktGlobal` non-null also the upper
// triangle of R·K·Rᵀ (21 values, the form the profile assembly takes). Sets q.Laenge.
// Result 0, or −1 for a degenerate element (nothing written then).
int SteifigkeitBalken(BalkenQuerschnitt& q, double ax, double ay, double bx, double by, bool torsion,
                      BalkenMatrix& lokal, BalkenMatrix& R, BalkenGepackt* gepacktGlobal,
                      std::FILE* trace = nullptr);

// Load vector of a unit temperature difference (bottom minus top), local, or R·v with `global`.
// Sets q.Laenge. Result 0, or −1 for a degenerate element (v untouched). A height of 0 gives v = 0.
int TemperaturlastBalken(BalkenQuerschnitt& q, double ax, double ay, double bx, double by, bool global,
                         BalkenVektor& v);

}  // namespace fem
