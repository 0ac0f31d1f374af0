#pragma once
// The sparse Cholesky solver (sparse_cholesky.h) behind the solver interface. The system lives
// apart from the factor, so a support state needs no copy of the matrix; its pattern is analysed
// at the first factorisation and kept for every later one.

#include <cstdint>
#include <memory>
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

    LoeserErgebnis Zerlege() override;
    LoeserErgebnis Loese(std::span<double> b, int anzahl) override;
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
};

}  // namespace fem
