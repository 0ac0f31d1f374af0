#pragma once
// The numeric supernodal Cholesky factorisation L·Lᵀ = P·K·Pᵀ on the symbolic analysis of the
// sparse library, on several threads with results that do not depend on their number.
//
// Every supernode is computed in the same steps whatever thread computes it: its rows are cut into
// blocks of a fixed size, and each block gathers the updates of the descendants in ascending order
// with the dense kernels on one thread, then the diagonal block is factorised and the blocks below
// it are solved. The threads share the work of independent subtrees and, at the top of the tree,
// the blocks of one supernode; which thread computes what changes nothing in a single bit. The
// factor's fresh memory is first touched by the threads that fill it.
//
// Used by SparseCholesky only: the library's types are part of the interface.

#include <cholmod.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace fem {

class SupernodaleZerlegung {
public:
    // Prepares the factorisation into the supernodal symbolic factor `l` (kept by the caller). The
    // structures depend on the pattern only and serve every factorisation of a matrix with it.
    explicit SupernodaleZerlegung(const cholmod_factor& l);

    // Factorises the values of `a` (upper triangle stored, the pattern of the analysis) into `l`
    // (allocating its values on the first call) on up to `faeden` threads; a small system stays on
    // one unless `auchKlein`. Returns the first column (in elimination order) whose pivot is not
    // positive, l.n when the factorisation succeeded, −1 when memory was short.
    std::int64_t Zerlege(const cholmod_sparse& a, cholmod_factor& l, int faeden, bool auchKlein,
                         cholmod_common& c);

    // Where each stored entry of a matrix with the pattern of `a` lands in the factor `l`: worked
    // out by the first Zerlege unless done before, on up to `faeden` threads.
    void Platziere(const cholmod_sparse& a, const cholmod_factor& l, int faeden);

    // Rows of a supernode per block.
    static constexpr std::int64_t kBlockZeilen = 128;

private:
    struct Aktualisierung {  // supernode d updates the supernode of its rows [p1, p2)
        std::int64_t d, p1, p2;
    };
    // Supernode s; `parallel`: its blocks on every thread (one buffer each), else on thread `faden`.
    void RechneSupernode(std::int64_t s, std::vector<std::int32_t>& map,
                         std::vector<std::vector<double>>& puffer, int faden, double* x, bool parallel,
                         std::int64_t& fehler) const;
    void Aktualisiere(std::int64_t s, std::int64_t r0, std::int64_t r1, const std::vector<std::int32_t>& map,
                      std::vector<double>& puffer, double* x) const;

    std::int64_t n_ = 0, nsuper_ = 0;
    const std::int64_t* super_ = nullptr;
    const std::int64_t* pi_ = nullptr;
    const std::int64_t* px_ = nullptr;
    const std::int64_t* zeilen_ = nullptr;
    std::unique_ptr<std::int64_t[]> ziel_;  // per stored entry of a: its place in l.x
    std::vector<std::int64_t> aktAnfang_;   // per supernode: its first update in akt_
    std::vector<Aktualisierung> akt_;       // by target supernode, descendants ascending
    std::vector<std::int64_t> eltern_;      // parent supernode, −1 at a root
    std::vector<std::int64_t> erster_;      // first supernode of the subtree (postorder)
    std::vector<double> arbeit_;            // estimated operations of the supernode itself
    std::int64_t maxSpalten_ = 0;
    bool postordnung_ = true;  // subtrees are index ranges, parents after children
};

}  // namespace fem
