#pragma once
// Sparse direct solution of the symmetric positive definite plate system K·u = f: a fill-reducing
// order (approximate minimum degree, nested dissection where that fills less), the symbolic
// analysis and the solutions of CHOLMOD, and the supernodal Cholesky factorisation K = L·Lᵀ on
// every usable processor (SupernodaleZerlegung), 64-bit throughout. One factorisation serves any
// number of right-hand sides.
//
// Mechanism test: the pivot of equation i is d(i) = L(i,i)², the same quantity as the diagonal D of
// the profile solver's K = L·D·Lᵀ (only the elimination order differs). The solver-independent
// pivot test (PivotZeigtMechanismus, mechanismus.h) against K(i,i) marks the system unstable at i,
// as in the profile solver; a matrix that is not positive definite at all is reported by the
// factorisation itself.
//
// Units are those of the matrix (kN, m, rad).

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "fem/solver/sparse_matrix.h"

namespace fem {

enum class CholeskyStatus {
    Ok,
    NichtPositivDefinit,  // a pivot failed the test, or the factorisation met a non-positive one
    SpeicherGrenze,       // the estimated memory of the factorisation exceeds what is available
    KeinSpeicher,         // the library could not allocate
    Fehler,               // another failure of the library (its status in the text)
};

struct CholeskyErgebnis {
    CholeskyStatus Status = CholeskyStatus::Ok;
    std::int64_t Gleichung = -1;  // NichtPositivDefinit: the equation (from 0) whose pivot failed
    std::int64_t Bedarf = 0;      // SpeicherGrenze: estimated bytes; otherwise the estimate too
    std::int64_t Verfuegbar = 0;  // SpeicherGrenze: bytes available
    std::string Text;             // what failed, for the user (German), empty when Ok
    bool Ok() const { return Status == CholeskyStatus::Ok; }
};

class SparseCholesky {
public:
    // Equations from which the two candidate orders of the analysis are computed side by side
    // (plate systems of about 40,000 nodes on); smaller systems compute the second one only when it
    // is needed. The order chosen is the same either way.
    static constexpr std::int64_t kNebenlaeufigAb = 120000;

    // `faeden`: threads of the numeric factorisation (0: the processors the process may use, one
    // for a small system; a number given is used whatever the size); the factor is the same to the
    // last bit on any number.
    explicit SparseCholesky(std::int64_t nebenlaeufigAb = kNebenlaeufigAb, int faeden = 0);
    ~SparseCholesky();
    SparseCholesky(const SparseCholesky&) = delete;
    SparseCholesky& operator=(const SparseCholesky&) = delete;

    // Order and symbolic factorisation of the pattern of `a`; estimates the memory of the numeric
    // factorisation and refuses it (SpeicherGrenze) when it exceeds `speicherGrenze` bytes
    // (0: the memory the system has available now). `gruppe` > 1: the equations come in groups of
    // that many consecutive ones sharing their pattern (the DOFs of a node), and the order is found
    // on the graph of the groups, each group's equations kept together (AMD against nested
    // dissection, fewer factor entries); 1: the library's own choice on the equations.
    CholeskyErgebnis Analysiere(const SparseMatrix& a, std::int64_t speicherGrenze = 0, int gruppe = 1);
    // Analysiere in two steps, so that the order and symbolic factorisation (which read the pattern
    // alone: `a` may be a Muster()) run apart from the memory check: Ordne without the check, then
    // PruefeBedarf (the check of Analysiere, on the analysis at hand) and Vorbereiten, which readies
    // the numeric factorisation of matrices with the pattern `a` (short memory is left to Zerlege).
    // `faeden`: the threads the analysis may use (0: the usable processors); with one, the second
    // candidate order follows the first instead of being computed beside it (the same choice).
    CholeskyErgebnis Ordne(const SparseMatrix& a, int gruppe = 1, int faeden = 0);
    // The threads Ordne takes for `gleichungen` equations when it may use `faeden` (1 or 2).
    int OrdnungsFaeden(std::int64_t gleichungen, int faeden) const;
    CholeskyErgebnis PruefeBedarf(std::int64_t speicherGrenze = 0) const;
    void Vorbereiten(const SparseMatrix& a);
    // Numeric factorisation of `a` (the pattern of the analysis) with the pivot test.
    CholeskyErgebnis Zerlege(const SparseMatrix& a);
    // A copy of the factor, for solving later with the same numbers while this one factorises
    // other matrices; null when the memory is not to be had or nothing is factorised.
    std::unique_ptr<SparseCholesky> KopieDerZerlegung() const;
    // Solves for `anzahl` right-hand sides stored one after another in `b` (n values each), each
    // replaced by its solution. False when the library fails.
    bool Loese(std::span<double> b, int anzahl);
    // The same, each side solved alone (as Loese with one side), the sides side by side on the
    // solver's threads.
    bool LoeseEinzeln(std::span<double> b, int anzahl);

    // The entries (K⁻¹)(s_p, s_q) of the factorised matrix for the equations `s` (from 0, original
    // numbering), m × m row by row: K⁻¹ = Pᵀ·L⁻ᵀ·L⁻¹·P, so (K⁻¹)(s_p, s_q) = y_pᵀ·y_q with y_p =
    // L⁻¹·P·e_{s_p}, whose entries lie on the supernodes from s_p's to the root alone; a fraction of the work
    // of m solutions. Empty when nothing is factorised.
    std::vector<double> InverseAuf(std::span<const std::int64_t> s) const;
    // Pivots d(i) = L(i,i)² of the last factorisation per equation (original numbering).
    std::vector<double> Pivots() const;
    // True when the analysis chose the nested-dissection order (METIS) over AMD.
    bool NachNestedDissection() const;
    // Entries of the factor L after the analysis (numerical entries of the supernodes).
    std::int64_t FaktorEintraege() const;
    // Estimated bytes of the numeric factorisation after the analysis.
    std::int64_t GeschaetzterBedarf() const;
    // Gives back the factor, the analysis and the library's work space; the next factorisation
    // needs a new analysis.
    void Freigeben();

private:
    struct Intern;
    std::unique_ptr<Intern> d_;
};

}  // namespace fem
