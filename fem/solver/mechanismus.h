#pragma once
// Mechanism detection, independent of the solver that factorises the plate system.
//
// Two tests, both needed:
// - the pivot test of a factorisation K = L·D·Lᵀ: a pivot d(n) that is not clearly positive
//   relative to the column's own diagonal K(n,n) before its reduction means that the supports
//   leave a rigid-body motion (or a part of it) free;
// - the equilibrium check of every solved case: the loads must be carried by the supports and
//   springs. A mechanism that slips past the pivot test (rounding can leave its pivot just above
//   any bound) shows here as loads that no support takes.
//
// Degrees of freedom: three per node in the plate element's order, w (m, positive downward),
// βx = ∂w/∂x and βy = ∂w/∂y (rad); DOF numbers start at 1, node k (from 0) owns 3k+1 … 3k+3.
// Loads and reactions are in kN (w) and kNm (slopes); coordinates in m.

#include <cstdint>
#include <span>
#include <string>

namespace fem {

// Relative pivot bound. A mechanism leaves as pivot only the rounding of the cancelled rigid-body
// stiffness, which grows with the number of equations: measured on a 20 cm slab of 12 × 8 m held
// along one edge with free rotations, or on three collinear point supports, 1e-12 … 1e-11 at
// 1 m elements, 1e-11 … 2e-11 at 0.5 m, 2e-10 … 4e-10 at 0.25 m and 3e-9 … 7e-9 at 0.125 m.
// A sound slab keeps the ratio of its softest restraint to the plate's own stiffness at a node:
// 1e-3 and more on rigid supports, 3e-6 on three point springs of only 1 kN/m. 1e-7 lies more
// than a decade from both. Finer meshes push a mechanism's pivot towards the bound; the
// equilibrium check below then refuses what the pivot test lets pass.
inline constexpr double kMechanismusPivot = 1e-7;

// True when pivot `d` of a column whose diagonal before its reduction was `diagonale` shows a
// mechanism. A column whose diagonal is exactly 0 has no stiffness and takes no part (false).
constexpr bool PivotZeigtMechanismus(double d, double diagonale) {
    if (diagonale == 0.0) return false;
    const double betrag = diagonale < 0.0 ? -diagonale : diagonale;
    return !(d > kMechanismusPivot * betrag);  // a NaN pivot fails too
}

// Relative tolerance of the equilibrium check: the resultant of the loads not taken by supports or
// springs against the loads' own magnitude. A sound solution leaves rounding of about 1e-10 and
// less; a mechanism leaves loads of the order of the applied ones.
inline constexpr double kGleichgewichtToleranz = 1e-6;

// Node and degree of freedom (0 w, 1 βx, 2 βy) of a DOF number from 1.
struct Freiheitsgrad {
    int knoten = -1;
    int richtung = 0;
};
constexpr Freiheitsgrad FreiheitsgradVonNummer(int dof) {
    return {(dof - 1) / 3, (dof - 1) % 3};
}
// "w", "βx" or "βy".
const char* RichtungsName(int richtung);

struct GleichgewichtBefund {
    bool ok = true;
    // The largest of the three resultant errors (vertical force, moments about the axes) relative to
    // its load scale, and the free DOF (number from 1) with the largest unbalanced load; 0 when ok.
    double fehler = 0.0;
    int dof = 0;
};

// Equilibrium of one solved case.
// `residuum`: K₀·u − F for the stiffness K₀ without supports and springs (at a supported DOF the
//             reaction, at a free DOF what the solution leaves unbalanced), NEQ values;
// `last`:     F, NEQ values;
// `gelagert`: per DOF, not 0 where a support, spring or bedding acts (its residual is a reaction);
// `x`, `y`:   node coordinates of the DOF-owning nodes (NEQ / 3 values each).
// The rigid-body motions w = 1, w = x (βx = 1), w = y (βy = 1) do no work in K₀, so the
// reactions must balance the loads in each: Σ φ·(F + r_gelagert) = 0. The resultant of the free
// DOFs' residuals is the error (moments divided by the slab's half extent L about the nodes'
// mean point); the scale is Σ|F| + Σ|r_gelagert|, nodal moments divided by L.
GleichgewichtBefund PruefeGleichgewicht(std::span<const double> residuum, std::span<const double> last,
                                        std::span<const std::uint8_t> gelagert, std::span<const double> x,
                                        std::span<const double> y, double toleranz = kGleichgewichtToleranz);

}  // namespace fem
