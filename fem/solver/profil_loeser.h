#pragma once
// Active-column (profile, skyline) solver of symmetric systems K·x = f on the work pools.
//
// Storage: column j of the NEQ × NEQ matrix at A (double pool) keeps its diagonal and the entries
// above it up to the highest row coupled to j, contiguously from the diagonal upward. MAXA at M
// (int pool, NEQ+1 entries, the diagonal addresses) places the diagonal of column j at
// A + MAXA(j) − 1 and the entry of row j−m at A + MAXA(j) − 1 + m. DOFs are numbered from 1.
//
// Support vector at S (double pool, one value per DOF): negative restrains the DOF rigidly, 0
// leaves it free, positive is a spring stiffness added to its diagonal. A DOF whose diagonal is
// exactly 0 before factorising (restrained, or never assembled) is absent from the system: it
// costs nothing and its solution is 0.
//
// Positivity test of a pivot: relative to the column's own diagonal before its reduction
// (PivotZeigtMechanismus, fem/solver/mechanismus.h) marks column n as failing (the system is
// unstable or not positive definite there); stiffness entries of a slab range over several
// decades, so an absolute bound would miss mechanisms of stiff plates and flag sound soft springs.

#include <cstdint>
#include <span>
#include <vector>

#include "fem/solver/mechanismus.h"
#include "fem/solver/work_pool.h"

namespace fem {

inline constexpr double kRelativeMindestPivot = kMechanismusPivot;

// Raises the column heights at H (int pool, DOF j at H + j − 1) with one element's location
// vector at L (ND entries): height(L(i)) := max(height(L(i)), L(i) − min L). Entries ≤ 0 (no DOF)
// take no part.
int RechneSpaltenhoehen(WorkPools& pools, int H, int ND, int L);

// MAXA at M from the column heights at H (heights of 0 become 1); out: largest band and NWK.
int RechneDiagonaladressen(WorkPools& pools, int M, int H, int NEQ, int& maxBand, int& NWK);

// 0 when the profile at A with MAXA at M (NEQ columns) fits the pools and is well formed
// (addresses ascend, every column holds its diagonal and reaches no row above 1), else
// kPoolGrenze. Assembly calls it once before adding the elements.
int PruefeProfil(WorkPools& pools, int A, int M, int NEQ);

// Adds the packed upper triangle E (ND(ND+1)/2 doubles) of an element matrix with location
// vector L (ND ints) into the profile matrix. Pairs with a DOF ≤ 0 are skipped. Checks only the
// element's own columns (cost O(ND), not O(NEQ)): an element whose columns are malformed, lie
// outside the pool or do not reach its lowest DOF is refused (kPoolGrenze) and nothing is added.
int AddiereElementmatrix(WorkPools& pools, int A, int M, int E, int L, int ND);

// Supports: for every DOF i = 1 … |n|: S(i) < 0 zeroes row i and column i with the diagonal;
// S(i) > 0 with n ≥ 0 adds S(i) to the diagonal.
int SetzeLagerung(WorkPools& pools, int A, int S, int M, int n);

// A profile matrix in the pools: its values from the double pool's position A, its diagonal addresses
// (MAXA) from the int pool's position M, NEQ columns.
struct ProfilMatrix {
    int A = 0;
    int M = 0;
    int NEQ = 0;
};

struct ZerlegungsOptionen {
    // Tests every pivot against its column's diagonal; off, a mechanism goes unnoticed.
    bool PivotPruefen = true;
};

struct ProfilZerlegung {
    bool PoolPasst = true;  // false: the arrays do not fit the pools, nothing was factorised
    int FehlerSpalte = 0;   // the last column whose pivot fails the test (from 1); 0: none
    bool Ok() const { return PoolPasst && FehlerSpalte == 0; }
};

// K = LDLᵀ in place.
ProfilZerlegung Zerlege(WorkPools& pools, const ProfilMatrix& k, ZerlegungsOptionen optionen = {});
// V := L⁻¹·V (V at double-pool position V, NEQ entries).
int Vorwaertsreduktion(WorkPools& pools, int A, int M, int V, int NEQ);
// V := L⁻ᵀ·D⁻¹·V; a DOF with d = 0 gets 0.
int Rueckwaertseinsetzen(WorkPools& pools, int A, int M, int V, int NEQ);
// Solves with the factorised matrix for `anzahl` right-hand sides stored one after another at
// V, V + NEQ, … (each replaced by its solution). Same result, bit for bit, as Vorwaertsreduktion
// and Rueckwaertseinsetzen on each vector, but the matrix is read once per sweep for all of them.
// The vectors must not overlap the matrix. Returns 0, or kPoolGrenze.
int LoeseProfilMehrfach(WorkPools& pools, int A, int M, int V, int NEQ, int anzahl);
// The same for vectors outside the pools (k.NEQ values each, one after another in v).
int LoeseProfilMehrfach(WorkPools& pools, const ProfilMatrix& k, std::span<double> v, int anzahl);
// Solves with the factorised matrix for the vector at V (forward reduction, then back
// substitution). Returns 0, or kPoolGrenze.
int LoeseProfil(WorkPools& pools, const ProfilMatrix& k, int V);

// y := K·x for the profile matrix; NWK == NEQ takes the matrix as a diagonal.
int ProfilMalVektor(WorkPools& pools, int A, int x, int y, int M, int NEQ, int NWK);

// DOFs that have no stiffness at all (diagonal exactly 0 before factorising) although they are
// not restrained (support value ≥ 0; S = 0 for no support vector) and belong to a node that owns
// its DOFs (dofKnoten[k] == k for node k; n DOFs per node; an empty span counts every node as
// owning). Such DOFs are silently absent from the solution: the caller reports them.
std::vector<int> FreiheitsgradeOhneSteifigkeit(WorkPools& pools, int A, int M, int NEQ, int S, int n,
                                               std::span<const std::int32_t> dofKnoten);

}  // namespace fem
