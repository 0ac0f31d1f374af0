/*
 * Computes the numeric Cholesky factor of a sparse symmetric matrix into a CHOLMOD supernodal
 * factor, on one or more threads. The constructor derives from the symbolic factor which supernode
 * updates which, the tree of supernodes and the work of each. Zerlege then prepares the values,
 * has Platziere find where each matrix entry goes, and runs RechneSupernode over the tree,
 * descendants before ancestors. For one supernode, Aktualisiere subtracts the products of its
 * finished descendants before the dense kernels factorise it. The index arrays stay in the CHOLMOD
 * factor, which must therefore outlive this object's use.
 */
#include "fem/solver/supernodale_zerlegung.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <functional>
#include <memory>

#include "fem/solver/parallel.h"
#include "platform/os/large_block.h"

// The dense kernels of the linear algebra library (Fortran calling convention with the lengths of
// the character arguments).
extern "C" {
void dgemm_(const char* transa, const char* transb, const int* m, const int* n, const int* k,
            const double* alpha, const double* a, const int* lda, const double* b, const int* ldb,
            const double* beta, double* c, const int* ldc, std::size_t, std::size_t);
void dsyrk_(const char* uplo, const char* trans, const int* n, const int* k, const double* alpha,
            const double* a, const int* lda, const double* beta, double* c, const int* ldc, std::size_t,
            std::size_t);
void dtrsm_(const char* side, const char* uplo, const char* transa, const char* diag, const int* m,
            const int* n, const double* alpha, const double* a, const int* lda, double* b, const int* ldb,
            std::size_t, std::size_t, std::size_t, std::size_t);
void dpotrf_(const char* uplo, const int* n, double* a, const int* lda, int* info, std::size_t);
}

namespace fem {

namespace {

// Columns of the matrix handed to one thread at a time where its entries are placed.
constexpr std::int64_t kSpalten = 2048;

}  // namespace

// The index arrays are read as 64-bit integers, so the factor must come from the long-integer
// interface of CHOLMOD. Only the symbolic part is needed here; the values may still be missing.
SupernodaleZerlegung::SupernodaleZerlegung(const cholmod_factor& l)
    : n_(static_cast<std::int64_t>(l.n)),
      nsuper_(static_cast<std::int64_t>(l.nsuper)),
      super_(static_cast<const std::int64_t*>(l.super)),
      pi_(static_cast<const std::int64_t*>(l.pi)),
      px_(static_cast<const std::int64_t*>(l.px)),
      zeilen_(static_cast<const std::int64_t*>(l.s)) {
    // Column to supernode, the inverse of super_: with super_ = 0, 3, 5 the columns 0 to 2 map to
    // 0, and 3 and 4 to 1.
    std::vector<std::int64_t> knoten(static_cast<std::size_t>(n_));
    for (std::int64_t s = 0; s < nsuper_; ++s) {
        for (std::int64_t k = super_[s]; k < super_[s + 1]; ++k) knoten[static_cast<std::size_t>(k)] = s;
        maxSpalten_ = std::max(maxSpalten_, super_[s + 1] - super_[s]);
    }
    // The updates, gathered by their source in ascending order and sorted by target stably.
    std::vector<Aktualisierung> roh;
    std::vector<std::int64_t> ziele;
    eltern_.assign(static_cast<std::size_t>(nsuper_), -1);
    arbeit_.assign(static_cast<std::size_t>(nsuper_), 0.0);
    for (std::int64_t d = 0; d < nsuper_; ++d) {
        const std::int64_t nc = super_[d + 1] - super_[d], nr = pi_[d + 1] - pi_[d];
        const std::int64_t* z = zeilen_ + pi_[d];
        // The first nc rows of d are its own columns. The rows after them ascend, so those that
        // are columns of one target t form a single run [p, q), which becomes one update. With
        // rows 7, 8, 12 below the diagonal block and t covering columns 6 to 9, the first run is
        // 7, 8, and 12 starts the next.
        for (std::int64_t p = nc; p < nr;) {
            const std::int64_t t = knoten[static_cast<std::size_t>(z[p])];
            std::int64_t q = p + 1;
            while (q < nr && z[q] < super_[t + 1]) ++q;
            roh.push_back({d, p, q});
            ziele.push_back(t);
            p = q;
        }
        // The parent is the supernode holding the first row below the diagonal block. A supernode
        // without such rows is a root and keeps -1.
        if (nr > nc) eltern_[static_cast<std::size_t>(d)] = knoten[static_cast<std::size_t>(z[nc])];
        const double c = static_cast<double>(nc), u = static_cast<double>(nr - nc);
        // Estimated operations for the dense factorisation, the solve below it and the updates it
        // causes: 3 columns with 2 rows below give 9 + 18 + 12 = 39. Only the relation between
        // supernodes and to the thresholds in Zerlege matters. Doubles, as the cubes of large
        // supernodes would strain an integer.
        arbeit_[static_cast<std::size_t>(d)] = c * c * c / 3.0 + u * c * c + u * u * c;
    }
    // A counting sort by target: counts shifted by one, summed to starting positions, then filled
    // in the order of roh. Each target thus keeps its sources ascending, which fixes the order in
    // which its updates are subtracted.
    aktAnfang_.assign(static_cast<std::size_t>(nsuper_) + 1, 0);
    for (const std::int64_t t : ziele) ++aktAnfang_[static_cast<std::size_t>(t) + 1];
    for (std::int64_t s = 0; s < nsuper_; ++s)
        aktAnfang_[static_cast<std::size_t>(s) + 1] += aktAnfang_[static_cast<std::size_t>(s)];
    akt_.resize(roh.size());
    std::vector<std::int64_t> stelle(aktAnfang_.begin(), aktAnfang_.end() - 1);
    for (std::size_t k = 0; k < roh.size(); ++k)
        akt_[static_cast<std::size_t>(stelle[static_cast<std::size_t>(ziele[k])]++)] = roh[k];
    // Subtrees as index ranges: the analysis numbers the supernodes in postorder.
    erster_.resize(static_cast<std::size_t>(nsuper_));
    for (std::int64_t s = 0; s < nsuper_; ++s) erster_[static_cast<std::size_t>(s)] = s;
    std::vector<std::int64_t> groesse(static_cast<std::size_t>(nsuper_), 1);
    // A parent's number is above its children's, so one ascending pass sees each subtree complete
    // before handing its first index and its size upwards.
    for (std::int64_t s = 0; s < nsuper_; ++s) {
        const std::int64_t p = eltern_[static_cast<std::size_t>(s)];
        if (p < 0) continue;
        if (p <= s) postordnung_ = false;
        erster_[static_cast<std::size_t>(p)] =
            std::min(erster_[static_cast<std::size_t>(p)], erster_[static_cast<std::size_t>(s)]);
        groesse[static_cast<std::size_t>(p)] += groesse[static_cast<std::size_t>(s)];
    }
    // A subtree is the index range [erster_, s] exactly when that range has as many members as the
    // subtree. For s = 6 with 3 members erster_ must be 4; a smaller value means that foreign
    // supernodes lie in between.
    for (std::int64_t s = 0; s < nsuper_; ++s)
        if (erster_[static_cast<std::size_t>(s)] != s + 1 - groesse[static_cast<std::size_t>(s)])
            postordnung_ = false;
}

// Subtracts from the local rows [r0, r1) of supernode s what its descendants contribute. Calls for
// disjoint row ranges of the same s may run side by side: they write different rows, only read map
// and the finished descendants, and need a puffer each. map must already hold the local rows of s.
void SupernodaleZerlegung::Aktualisiere(std::int64_t s, std::int64_t r0, std::int64_t r1,
                                        const std::vector<std::int32_t>& map, std::vector<double>& puffer,
                                        double* x) const {
    const std::int64_t k1 = super_[s];
    const std::int64_t nsrow = pi_[s + 1] - pi_[s];
    double* lx = x + px_[s];
    const double eins = 1.0, null = 0.0;
    for (std::int64_t u = aktAnfang_[static_cast<std::size_t>(s)];
         u < aktAnfang_[static_cast<std::size_t>(s) + 1]; ++u) {
        const Aktualisierung& a = akt_[static_cast<std::size_t>(u)];
        const std::int64_t d = a.d, p1 = a.p1, p2 = a.p2;
        const std::int64_t* ld = zeilen_ + pi_[d];
        const std::int64_t ndrow = pi_[d + 1] - pi_[d], ndcol = super_[d + 1] - super_[d];
        const double* ldx = x + px_[d];
        auto lokal = [&](std::int64_t q) {
            return static_cast<std::int64_t>(map[static_cast<std::size_t>(ld[q])]);
        };
        // The rows of d that fall into the block: a contiguous range, as both row lists ascend.
        std::int64_t q0 = p1, q1 = ndrow;
        {
            // Two binary searches, for the first row of d at or after r0 and the first at or after
            // r1. They work on local row numbers of s, which ascend with q.
            std::int64_t lo = p1, hi = ndrow;
            while (lo < hi) {
                const std::int64_t mid = lo + (hi - lo) / 2;
                if (lokal(mid) < r0)
                    lo = mid + 1;
                else
                    hi = mid;
            }
            q0 = lo;
            hi = ndrow;
            while (lo < hi) {
                const std::int64_t mid = lo + (hi - lo) / 2;
                if (lokal(mid) < r1)
                    lo = mid + 1;
                else
                    hi = mid;
            }
            q1 = lo;
        }
        if (q0 >= q1) continue;
        // Only the lower triangle is kept, so a column at or beyond q1 has no row in this block.
        // Example: p1 = 2, p2 = 5, q0 = 3, q1 = 7 give e = 5, s0 = 3 and m = 4. Column 2 is a
        // plain product over rows 3 to 6; columns 3 and 4 have a 2 by 2 square on the diagonal and
        // rows 5 and 6 below it.
        const std::int64_t e = std::min(p2, q1);  // columns [p1, e) reach the block's rows
        const std::int64_t s0 = std::max(p1, q0);
        const std::int64_t m = q1 - q0;
        // The product is stored by columns with m rows each, column p1 first. It fits because m is
        // at most r1 - r0 and the columns number at most those of s. The factor beta = 0 makes the
        // kernels overwrite whatever an earlier update left here.
        double* c = puffer.data();
        const int mI = static_cast<int>(m), kI = static_cast<int>(ndcol), ldI = static_cast<int>(ndrow);
        // Columns left of the block's first row: a plain product.
        const std::int64_t aEnde = std::min(s0, e);
        if (aEnde > p1) {
            const int nI = static_cast<int>(aEnde - p1);
            dgemm_("N", "T", &mI, &nI, &kI, &eins, ldx + q0, &ldI, ldx + p1, &ldI, &null, c, &mI, 1, 1);
        }
        if (e > s0) {
            // The square on the diagonal (its lower half), then the rows below it.
            const int nI = static_cast<int>(e - s0);
            // In the example above the square starts at c + 0 + 1 * 4, and the rows below it at c
            // + 2 + 1 * 4.
            double* quadrat = c + (s0 - q0) + (s0 - p1) * m;
            dsyrk_("L", "N", &nI, &kI, &eins, ldx + s0, &ldI, &null, quadrat, &mI, 1, 1);
            if (q1 > e) {
                const int rI = static_cast<int>(q1 - e);
                dgemm_("N", "T", &rI, &nI, &kI, &eins, ldx + e, &ldI, ldx + s0, &ldI, &null,
                       c + (e - q0) + (s0 - p1) * m, &mI, 1, 1);
            }
        }
        for (std::int64_t cp = p1; cp < e; ++cp) {
            double* spalte = lx + (ld[cp] - k1) * nsrow;
            const double* werte = c + (cp - p1) * m;
            // Starting at cp skips the part above the diagonal, which dsyrk leaves unwritten and
            // which may hold values of an earlier update.
            for (std::int64_t q = std::max(q0, cp); q < q1; ++q) spalte[lokal(q)] -= werte[q - q0];
        }
    }
}

// Factorises supernode s in place; its descendants must be finished and its matrix entries placed.
// With parallel the row blocks are shared among as many threads as there are buffers; otherwise
// the calling thread works alone with buffer faden. fehler is set only on failure.
void SupernodaleZerlegung::RechneSupernode(std::int64_t s, std::vector<std::int32_t>& map,
                                           std::vector<std::vector<double>>& puffer, int faden, double* x,
                                           bool parallel, std::int64_t& fehler) const {
    const std::int64_t k1 = super_[s];
    const std::int64_t nscol = super_[s + 1] - k1, nsrow = pi_[s + 1] - pi_[s];
    const std::int64_t* ls = zeilen_ + pi_[s];
    // Entries of earlier supernodes stay in map, so it may be asked only about rows of s. That
    // saves clearing n_ entries for each supernode.
    for (std::int64_t r = 0; r < nsrow; ++r)
        map[static_cast<std::size_t>(ls[r])] = static_cast<std::int32_t>(r);
    double* lx = x + px_[s];
    const std::int64_t bloecke = (nsrow + kBlockZeilen - 1) / kBlockZeilen;
    const int t = parallel ? static_cast<int>(puffer.size()) : 1;
    // The blocks are cut by row count and not by thread count, so the kernels get the same pieces
    // whatever t is.
    Parallel(bloecke, t, [&](std::int64_t b, int f) {
        Aktualisiere(s, b * kBlockZeilen, std::min(nsrow, (b + 1) * kBlockZeilen), map,
                     puffer[static_cast<std::size_t>(parallel ? f : faden)], x);
    });
    const int ncI = static_cast<int>(nscol), nrI = static_cast<int>(nsrow);
    int info = 0;
    // Needs every update subtracted first. It factorises the top nscol rows, while the leading
    // dimension nrI steps over the full column.
    dpotrf_("L", &ncI, lx, &nrI, &info, 1);
    if (info != 0) {
        // A positive info counts from 1 within the supernode: k1 = 40 and info = 3 name column 42.
        // A negative one concerns an argument and is reported at the first column.
        fehler = info > 0 ? k1 + info - 1 : k1;
        return;
    }
    const std::int64_t unten = nsrow - nscol;
    const std::int64_t trsmBloecke = (unten + kBlockZeilen - 1) / kBlockZeilen;
    // Solves against the transposed diagonal factor from the right, where each row is independent
    // of the others, so the rows can be cut into blocks freely. With no rows below there are no
    // blocks.
    Parallel(trsmBloecke, t, [&](std::int64_t b, int) {
        const std::int64_t r0 = nscol + b * kBlockZeilen;
        const int mI = static_cast<int>(std::min(nsrow, r0 + kBlockZeilen) - r0);
        const double eins = 1.0;
        dtrsm_("R", "L", "T", "N", &mI, &ncI, &eins, lx, &nrI, lx + r0, &nrI, 1, 1, 1, 1);
    });
}

// Works out for each stored entry of a its index in the factor's values, once for the life of this
// object. Later calls return at once, so later matrices must have the same pattern in the same
// order, and the factor the same permutation. Columns are read as packed, each ending where the
// next begins.
void SupernodaleZerlegung::Platziere(const cholmod_sparse& a, const cholmod_factor& l, int faeden) {
    if (ziel_ != nullptr) return;
    const auto* ap = static_cast<const std::int64_t*>(a.p);
    const auto* ai = static_cast<const std::int64_t*>(a.i);
    // In column ranges side by side; every entry's place depends on the entry alone. Left unset
    // until then, so that each page is first touched by the thread that fills it.
    auto ziel = std::make_unique_for_overwrite<std::int64_t[]>(static_cast<std::size_t>(ap[n_]));
    std::vector<std::int64_t> stelle(static_cast<std::size_t>(n_)), knoten(static_cast<std::size_t>(n_));
    const auto* perm = static_cast<const std::int64_t*>(l.Perm);
    // The inverse permutation: perm gives the original column at position k, stelle the position
    // of an original column. Without a permutation both are the identity.
    for (std::int64_t k = 0; k < n_; ++k) stelle[static_cast<std::size_t>(perm != nullptr ? perm[k] : k)] = k;
    for (std::int64_t s = 0; s < nsuper_; ++s)
        for (std::int64_t k = super_[s]; k < super_[s + 1]; ++k) knoten[static_cast<std::size_t>(k)] = s;
    Parallel((n_ + kSpalten - 1) / kSpalten, std::max(faeden, 1), [&](std::int64_t b, int) {
        for (std::int64_t j = b * kSpalten; j < std::min(n_, (b + 1) * kSpalten); ++j)
            for (std::int64_t p = ap[j]; p < ap[j + 1]; ++p) {
                std::int64_t r = stelle[static_cast<std::size_t>(ai[p])],
                             col = stelle[static_cast<std::size_t>(j)];
                // The permutation can carry an entry across the diagonal; the factor holds the
                // lower triangle, so the larger index becomes the row.
                if (r < col) std::swap(r, col);
                const std::int64_t s = knoten[static_cast<std::size_t>(col)];
                const std::int64_t* z = zeilen_ + pi_[s];
                // The row must occur in the supernode's list, as lower_bound would otherwise yield
                // a neighbour's place. With px_[s] = 100, super_[s] = 10, 6 rows, col = 12 and
                // lokal = 4 the index is 100 + 2 * 6 + 4 = 116.
                const std::int64_t lokal = std::lower_bound(z, zeilen_ + pi_[s + 1], r) - z;
                ziel[static_cast<std::size_t>(p)] =
                    px_[s] + (col - super_[s]) * (pi_[s + 1] - pi_[s]) + lokal;
            }
    });
    ziel_ = std::move(ziel);
}

// Returns n_ on success, the first column at which the matrix proves not positive definite, or -1
// when the factor has no usable supernodal values. It can be called again with new values in a and
// the same l, whose old values are then cleared.
std::int64_t SupernodaleZerlegung::Zerlege(const cholmod_sparse& a, cholmod_factor& l, int faeden,
                                           bool auchKlein, cholmod_common& c) {
    const bool neu = l.xtype == CHOLMOD_PATTERN;
    // Turns the symbolic factor into a real supernodal one and allocates its values; a result of 0
    // is a failure, such as lack of memory.
    if (neu && !cholmod_l_change_factor(CHOLMOD_REAL, 1, 1, 1, 1, &l, &c)) return -1;
    if (l.x == nullptr || !l.is_super) return -1;
    // Values just allocated in a block of fresh pages read as zero: they need their first touch
    // only, not clearing.
    const bool nullSeiten = neu && os::IsMappedBlock(l.x);
    // Below some milliseconds of work on one thread, waking others costs more than they add.
    constexpr double kFaedenAb = 2.0e8;
    double gesamt = 0.0;
    for (const double w : arbeit_) gesamt += w;
    // Several threads need subtrees that are contiguous index ranges, since each subtree is run
    // below as such a range. auchKlein lifts the threshold on the work, but not this condition.
    faeden = (gesamt < kFaedenAb && !auchKlein) || !postordnung_ ? 1 : std::max(faeden, 1);
    auto* x = static_cast<double*>(l.x);
    const auto xsize = static_cast<std::int64_t>(l.xsize);
    const auto* ap = static_cast<const std::int64_t*>(a.p);
    const auto* ax = static_cast<const double*>(a.x);
    Platziere(a, l, faeden);
    const std::int64_t spaltenStuecke = (n_ + kSpalten - 1) / kSpalten;
    // The factor cleared and the matrix placed, on every thread: the first touch of a fresh factor
    // is the kernel clearing its pages.
    constexpr std::int64_t kWerte = std::int64_t{1} << 20;
    Parallel((xsize + kWerte - 1) / kWerte, faeden, [&](std::int64_t b, int) {
        const std::int64_t von = b * kWerte, bis = std::min(xsize, von + kWerte);
        if (!nullSeiten) {
            std::memset(x + von, 0, static_cast<std::size_t>(bis - von) * sizeof(double));
            return;
        }
        constexpr std::int64_t kSeite = 4096 / sizeof(double);  // the block starts on a page
        // One write per page of 512 doubles is enough. A piece of 2^20 values is a whole number of
        // pages, so no page is touched by two pieces.
        for (std::int64_t i = von; i < bis; i += kSeite) x[i] = 0.0;
    });
    Parallel(spaltenStuecke, faeden, [&](std::int64_t b, int) {
        // Assigned and not added, so a must store each symmetric pair in one triangle only. This
        // has to follow the clearing, which would otherwise wipe the entries.
        for (std::int64_t p = ap[std::min(n_, b * kSpalten)]; p < ap[std::min(n_, (b + 1) * kSpalten)]; ++p)
            x[ziel_[static_cast<std::size_t>(p)]] = ax[p];
    });

    // Subtrees small enough to balance among the threads go whole to one thread; the supernodes
    // above them follow one after the other, each on every thread.
    std::vector<double> baum(arbeit_);
    for (std::int64_t s = 0; s < nsuper_; ++s) {
        const std::int64_t p = eltern_[static_cast<std::size_t>(s)];
        if (p >= 0) baum[static_cast<std::size_t>(p)] += baum[static_cast<std::size_t>(s)];
    }
    // With 4 threads a subtree may hold at most a sixteenth of the work. On one thread the limit
    // exceeds the total, so oben stays empty and whole trees are run.
    const double grenze = faeden > 1 ? gesamt / (4.0 * faeden) : gesamt * 2.0 + 1.0;
    std::vector<std::int64_t> teilbaeume, oben;
    for (std::int64_t s = 0; s < nsuper_; ++s) {
        const std::int64_t p = eltern_[static_cast<std::size_t>(s)];
        // A parent's sum includes its children's, so everything above a member of oben is in oben
        // too. The subtrees taken are the largest ones within the limit: their parent is over it
        // or does not exist.
        if (baum[static_cast<std::size_t>(s)] > grenze)
            oben.push_back(s);
        else if (p < 0 || baum[static_cast<std::size_t>(p)] > grenze)
            teilbaeume.push_back(s);
    }
    std::stable_sort(teilbaeume.begin(), teilbaeume.end(), [&](std::int64_t u, std::int64_t v) {
        return baum[static_cast<std::size_t>(u)] > baum[static_cast<std::size_t>(v)];
    });
    // A failed supernode leaves its ancestors unfactorised; the first failing column (the one the
    // sequential factorisation stops at) is the smallest of all.
    auto gescheitert = std::make_unique<std::atomic<unsigned char>[]>(static_cast<std::size_t>(nsuper_));
    std::vector<std::int64_t> fehlerJe(static_cast<std::size_t>(faeden), n_);
    std::vector<std::vector<std::int32_t>> maps(static_cast<std::size_t>(faeden));
    std::vector<std::vector<double>> puffer(static_cast<std::size_t>(faeden));
    const std::size_t pufferGroesse =
        static_cast<std::size_t>(kBlockZeilen * std::max<std::int64_t>(maxSpalten_, 1));
    // Each thread gets its own map and buffer, so subtrees can run side by side without sharing
    // scratch memory.
    Parallel(faeden, faeden, [&](std::int64_t f, int) {
        maps[static_cast<std::size_t>(f)].assign(static_cast<std::size_t>(n_), 0);
        puffer[static_cast<std::size_t>(f)].assign(pufferGroesse, 0.0);
    });
    // A failure is marked on the parent, which is then skipped and passes the mark on up to the
    // root. Other subtrees still run, so a smaller failing column there is found as well.
    auto rechne = [&](std::int64_t s, int f, bool parallel) {
        const std::int64_t p = eltern_[static_cast<std::size_t>(s)];
        if (gescheitert[static_cast<std::size_t>(s)] == 0) {
            std::int64_t fehler = n_;
            RechneSupernode(s, maps[static_cast<std::size_t>(f)], puffer, f, x, parallel, fehler);
            if (fehler < n_) {
                gescheitert[static_cast<std::size_t>(s)] = 1;
                fehlerJe[static_cast<std::size_t>(f)] =
                    std::min(fehlerJe[static_cast<std::size_t>(f)], fehler);
            }
        }
        if (gescheitert[static_cast<std::size_t>(s)] != 0 && p >= 0)
            gescheitert[static_cast<std::size_t>(p)] = 1;
    };
    Parallel(static_cast<std::int64_t>(teilbaeume.size()), faeden, [&](std::int64_t i, int f) {
        const std::int64_t wurzel = teilbaeume[static_cast<std::size_t>(i)];
        // Ascending order finishes children before their parent. All descendants of these
        // supernodes lie in the same range, so no result of another thread is awaited.
        for (std::int64_t s = erster_[static_cast<std::size_t>(wurzel)]; s <= wurzel; ++s)
            rechne(s, f, false);
    });
    // Threads gathered for a supernode cost a wake-up each: worth it for large ones only.
    constexpr double kParallelAb = 5.0e7;
    // Starts only after all subtrees are done, and ascending order again puts children first. Slot
    // 0 supplies the map that the threads share for reading.
    for (const std::int64_t s : oben)
        rechne(s, 0, auchKlein || arbeit_[static_cast<std::size_t>(s)] > kParallelAb);
    const std::int64_t fehler = *std::min_element(fehlerJe.begin(), fehlerJe.end());
    // CHOLMOD takes minor equal to n as a complete factor, and a smaller value as the column where
    // it broke down.
    l.minor = static_cast<std::size_t>(fehler);
    return fehler;
}

}  // namespace fem
