#pragma once
// Symmetric sparse matrix of the plate system in compressed columns: per column the rows of the
// stored entries of the upper triangle (row ≤ column), ascending, the diagonal last. Equations are
// numbered from 0 here (DOF d of the driver, counted from 1, is equation d − 1). All sizes and
// positions are 64-bit: a slab of some hundred thousand nodes passes 2^31 entries in its factor
// and may pass it in the matrix.
//
// Units are those of the caller (kN, m; rotations in rad); the matrix only adds.

#include <cstdint>
#include <span>
#include <vector>

#include "fem/solver/grosser_vektor.h"

namespace fem {

class SparseMatrix {
public:
    // The pattern of all elements: `lm` holds `nd` equation numbers from 1 per element, one element
    // after the other; entries ≤ 0 (no DOF) take no part. Every diagonal is stored, coupled or not.
    static SparseMatrix AusElementen(std::int64_t n, std::span<const std::int32_t> lm, int nd);
    // Adds the pattern of further elements (the beams) to an existing one.
    void ErgaenzeElemente(std::span<const std::int32_t> lm, int nd);
    // A copy of the pattern without values (Werte() empty), for work that reads the pattern alone.
    SparseMatrix Muster() const;

    std::int64_t Gleichungen() const { return n_; }
    std::int64_t Eintraege() const { return static_cast<std::int64_t>(zeile_.size()); }
    const GrosserVektor<std::int64_t>& Spaltenanfang() const { return spalte_; }  // n + 1 entries
    const GrosserVektor<std::int64_t>& Zeilen() const { return zeile_; }
    GrosserVektor<double>& Werte() { return wert_; }
    const GrosserVektor<double>& Werte() const { return wert_; }

    // Position of entry (r, c) of the upper triangle (either order of r, c), −1 when not stored.
    std::int64_t Position(std::int64_t r, std::int64_t c) const;
    double Diagonale(std::int64_t i) const { return wert_[static_cast<std::size_t>(spalte_[i + 1] - 1)]; }
    double& DiagonalEintrag(std::int64_t i) { return wert_[static_cast<std::size_t>(spalte_[i + 1] - 1)]; }

    // Adds the packed upper triangle `k` (nd(nd+1)/2 values, row by row) of an element matrix with
    // equation numbers `lm` (from 1; ≤ 0 skipped). False when a pair is not in the pattern.
    bool AddiereElement(std::span<const std::int32_t> lm, std::span<const double> k);
    // The same for the entries in the columns von … bis−1 alone, so that threads owning disjoint
    // column ranges can add the elements side by side, each entry summing its terms in the order of
    // the elements. False when such a pair is not in the pattern (its other entries may be added).
    bool AddiereElement(std::span<const std::int32_t> lm, std::span<const double> k, std::int64_t von,
                        std::int64_t bis);

    // Removes the equations i with weg[i] ≠ 0 from the system: row and column become 0, the diagonal
    // 1, so that the solution there is the right-hand side's value (the caller sets it to 0).
    void Entferne(std::span<const char> weg);

    // y := K·x for the symmetric matrix.
    void MalVektor(std::span<const double> x, std::span<double> y) const;

private:
    // The pattern of `bisher` (if given) and the elements, all values 0.
    void Baue(std::int64_t n, const SparseMatrix* bisher, std::span<const std::int32_t> lm, int nd);

    std::int64_t n_ = 0;
    GrosserVektor<std::int64_t> spalte_;  // start of each column in zeile_ / wert_
    GrosserVektor<std::int64_t> zeile_;
    GrosserVektor<double> wert_;
};

}  // namespace fem
