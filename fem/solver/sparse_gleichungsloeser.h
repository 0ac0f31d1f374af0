#pragma once
// The sparse Cholesky solver (sparse_cholesky.h) behind the solver interface. The system lives
// apart from the factor, so a support state needs no copy of the matrix; its pattern is analysed
// at the first factorisation and kept for every later one.

#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "fem/solver/gleichungsloeser.h"
#include "fem/solver/sparse_cholesky.h"
#include "fem/solver/sparse_matrix.h"

namespace fem {

struct SparseOptionen {
    std::int64_t Speichergrenze = 0;  // bytes the factorisation may take (0: what is available)
    int Gruppe = 1;                   // consecutive equations that share their pattern (a node's DOFs)
};

class SparseGleichungsloeser final : public Gleichungsloeser {
public:
    // `system`: the matrix with its supports, the absent equations removed; `abwesend`: per
    // equation, not 0 when it is absent (its solution is 0). Both outlive the solver and may change
    // between factorisations, the pattern of `system` not.
    SparseGleichungsloeser(const SparseMatrix& system, const std::vector<char>& abwesend,
                           SparseOptionen optionen);

    // The analysis of the system's pattern `muster` (a SparseMatrix::Muster()) on a thread of its
    // own with at most `faeden` threads, while the caller fills the system; the first Zerlege takes
    // it from there, checking its memory at its own time, as if it had made it itself. Returns the
    // threads it takes: 0 when fewer than one are given (Zerlege then analyses as before).
    int AnalysiereNebenher(SparseMatrix muster, int faeden);

    LoeserErgebnis Zerlege() override;
    LoeserErgebnis Loese(std::span<double> b, int anzahl) override;
    LoeserErgebnis LoeseEinzeln(std::span<double> b, int anzahl) override;
    std::vector<double> InverseAuf(std::span<const std::int64_t> s) const override;
    std::unique_ptr<Loesung> KopieDerZerlegung() const override;
    std::int64_t GeschaetzterBedarf() const override;
    void ZerlegungFreigeben() override;

private:
    const SparseMatrix& system_;
    const std::vector<char>& abwesend_;
    SparseOptionen optionen_;
    SparseCholesky cholesky_;
    bool analysiert_ = false;
    // AnalysiereNebenher: the analysis made beside (until the first Zerlege takes it) and what it
    // threw; the thread last, so that it ends before what it works on goes.
    std::optional<CholeskyErgebnis> vorab_;
    std::exception_ptr vorabFehler_;
    std::jthread nebenher_;

    // Waits for the analysis beside to end before the factor is touched.
    void Warte();
};

}  // namespace fem
