#include "fem/solver/sparse_cholesky.h"

#include <cholmod.h>
#include <dlfcn.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <new>
#include <system_error>
#include <thread>

#include "fem/solver/mechanismus.h"
#include "fem/solver/speicher_bedarf.h"
#include "fem/solver/supernodale_zerlegung.h"
#include "platform/os/cpu_count.h"
#include "platform/os/large_block.h"

// The dense kernels of the linear algebra library the factorisation itself uses.
extern "C" {
void dtrsm_(const char* side, const char* uplo, const char* transa, const char* diag, const int* m,
            const int* n, const double* alpha, const double* a, const int* lda, double* b, const int* ldb);
void dgemm_(const char* transa, const char* transb, const int* m, const int* n, const int* k,
            const double* alpha, const double* a, const int* lda, const double* b, const int* ldb,
            const double* beta, double* c, const int* ldc);
}

namespace fem {

namespace {

using Index = SuiteSparse_long;

std::string StatusText(int status) {
    switch (status) {
        case CHOLMOD_OUT_OF_MEMORY:
            return "CHOLMOD: nicht genug Speicher";
        case CHOLMOD_TOO_LARGE:
            return "CHOLMOD: Gleichungssystem zu groß für die Indizes";
        case CHOLMOD_INVALID:
            return "CHOLMOD: ungültige Eingabe";
        case CHOLMOD_GPU_PROBLEM:
            return "CHOLMOD: Fehler der Grafikkarte";
        case CHOLMOD_NOT_POSDEF:
            return "CHOLMOD: Matrix nicht positiv definit";
        case CHOLMOD_DSMALL:
            return "CHOLMOD: sehr kleines Diagonalelement";
        default:
            return "CHOLMOD: Status " + std::to_string(status);
    }
}

// Calls `funktion(wert)` of a library the solver has loaded, when it offers the function. The
// module may be loaded without its libraries in the global scope, so the loaded library itself is
// asked as well.
void RufeFallsGeladen(const char* bibliothek, const char* funktion, int wert) {
    using Setze = void (*)(int);
    void* f = dlsym(RTLD_DEFAULT, funktion);
    if (f == nullptr) {
        if (void* handle = dlopen(bibliothek, RTLD_LAZY | RTLD_NOLOAD)) {
            f = dlsym(handle, funktion);
            dlclose(handle);
        }
    }
    if (f != nullptr) reinterpret_cast<Setze>(f)(wert);
}

// The library's memory (factor, supernode workspace, copies of the matrix: hundreds of megabytes of
// fresh pages for a large slab) comes in huge pages where the kernel offers them. Set once, before
// the first call of the library; the functions free what plain malloc gave as well.
void GrosseSeitenFuerDieBibliothek() {
    static const bool set = [] {
        SuiteSparse_config.malloc_func = os::LargeMalloc;
        SuiteSparse_config.calloc_func = os::LargeCalloc;
        SuiteSparse_config.realloc_func = os::LargeRealloc;
        SuiteSparse_config.free_func = os::LargeFree;
        return true;
    }();
    (void)set;
}

// The settings of every analysis and factorisation of the solver.
void Einstellen(cholmod_common& c) {
    cholmod_l_start(&c);
    c.print = 0;  // failures are reported through the status, never printed
    c.supernodal = CHOLMOD_SUPERNODAL;
    c.final_ll = 1;
}

// The symbolic analysis with one fill-reducing order only (AMD or METIS); null when it fails.
cholmod_factor* AnalyseMit(int ordnung, cholmod_sparse* a, cholmod_common& c) {
    c.nmethods = 1;
    c.method[0].ordering = ordnung;
    cholmod_factor* l = cholmod_l_analyze(a, &c);
    if (l != nullptr && c.status < CHOLMOD_OK) cholmod_l_free_factor(&l, &c);
    return l;
}

// The pattern of the equations grouped `gruppe` at a time (the DOFs of one node share one
// pattern), as a symmetric graph of the groups stored above its diagonal; null when the library
// cannot allocate.
cholmod_sparse* Gruppengraph(const cholmod_sparse* a, std::int64_t gruppe, cholmod_common& c) {
    const auto* ap = static_cast<const Index*>(a->p);
    const auto* ai = static_cast<const Index*>(a->i);
    const auto n = static_cast<std::int64_t>(a->ncol);
    const std::int64_t ng = n / gruppe;
    std::vector<Index> spalte(static_cast<std::size_t>(ng) + 1, 0), zeilen;
    std::vector<Index> zuletzt(static_cast<std::size_t>(ng), -1);
    zeilen.reserve(static_cast<std::size_t>(ap[n] / (gruppe * gruppe) + ng));
    for (std::int64_t g = 0; g < ng; ++g) {
        for (std::int64_t j = g * gruppe; j < (g + 1) * gruppe; ++j)
            for (Index p = ap[j]; p < ap[j + 1]; ++p) {
                const Index h = ai[p] / gruppe;
                if (zuletzt[static_cast<std::size_t>(h)] == g || h > g) continue;
                zuletzt[static_cast<std::size_t>(h)] = g;
                zeilen.push_back(h);
            }
        spalte[static_cast<std::size_t>(g) + 1] = static_cast<Index>(zeilen.size());
    }
    cholmod_sparse* graph =
        cholmod_l_allocate_sparse(static_cast<std::size_t>(ng), static_cast<std::size_t>(ng), zeilen.size(),
                                  0, 1, 1, CHOLMOD_PATTERN, &c);
    if (graph == nullptr) return nullptr;
    std::copy(spalte.begin(), spalte.end(), static_cast<Index*>(graph->p));
    std::copy(zeilen.begin(), zeilen.end(), static_cast<Index*>(graph->i));
    return graph;
}

// The symbolic analysis of `a` in the order of the groups' order `gruppenOrdnung` (each group's
// equations kept together in their own order); null when it fails.
cholmod_factor* AnalyseInGruppen(cholmod_sparse* a, const std::vector<Index>& gruppenOrdnung,
                                 std::int64_t gruppe, cholmod_common& c) {
    std::vector<Index> ordnung;
    ordnung.reserve(gruppenOrdnung.size() * static_cast<std::size_t>(gruppe));
    for (const Index g : gruppenOrdnung)
        for (std::int64_t k = 0; k < gruppe; ++k) ordnung.push_back(g * gruppe + k);
    c.nmethods = 1;
    c.method[0].ordering = CHOLMOD_GIVEN;
    cholmod_factor* l = cholmod_l_analyze_p(a, ordnung.data(), nullptr, 0, &c);
    if (l != nullptr && c.status < CHOLMOD_OK) cholmod_l_free_factor(&l, &c);
    return l;
}

}  // namespace

struct SparseCholesky::Intern {
    cholmod_common c{};
    cholmod_sparse ansicht{};     // of the matrix being analysed or factorised (Sieh)
    cholmod_sparse* a = nullptr;  // &ansicht during Analysiere and Zerlege, null otherwise
    std::int64_t eintraege = 0;   // of the analysed matrix
    cholmod_factor* l = nullptr;
    std::int64_t n = 0;
    std::int64_t nebenlaeufigAb = 0;
    bool nachNd = false;
    int faeden = 0;          // of the numeric factorisation; 0: the usable processors
    int ordnungsFaeden = 0;  // the last analysis may use; 0: the usable processors
    std::unique_ptr<SupernodaleZerlegung> zerlegung;  // of the analysed pattern

    Intern(std::int64_t ab, int f) : nebenlaeufigAb(ab), faeden(f) {
        // The library's own OpenMP loops (they ask for their thread count themselves) run on the
        // calling thread only: no parallel region is active. Their waiting threads spin and, on a
        // busy machine, cost a hundred times what they gain.
        RufeFallsGeladen("libgomp.so.1", "omp_set_max_active_levels", 0);
        // One thread for the dense kernels as well: the threads of the BLAS wait by yielding, which
        // on a shared machine takes more than they add for plate systems of this size, and keeps
        // taking it while the node design runs on every core afterwards.
        RufeFallsGeladen("libblas.so.3", "openblas_set_num_threads", 1);
        GrosseSeitenFuerDieBibliothek();
        Einstellen(c);
    }
    // Whether the two candidate orders of `gleichungen` equations are computed side by side when
    // the analysis may use `erlaubt` threads (0: the usable processors).
    bool NebenlaeufigGeordnet(std::int64_t gleichungen, int erlaubt) const {
        return gleichungen >= nebenlaeufigAb && (erlaubt > 0 ? erlaubt : os::UsableCpus()) > 1;
    }
    ~Intern() {
        if (l != nullptr) cholmod_l_free_factor(&l, &c);
        cholmod_l_finish(&c);
    }
    // The order of the equations grouped `gruppe` at a time (the DOFs of a node share their
    // pattern): AMD and nested dissection (METIS) order the graph of the groups, a third of the
    // vertices and a ninth of the edges of the equations' graph for the DOFs of a node, each group's
    // equations kept together. The choice follows the library's rule as in Analysiere (nested
    // dissection only where AMD's order is not good enough and it has fewer factor entries), large
    // systems side by side.
    cholmod_factor* AnalysiereInGruppen(std::int64_t gruppe) {
        cholmod_sparse* graph = Gruppengraph(a, gruppe, c);
        if (graph == nullptr) return nullptr;
        const std::size_t ng = graph->ncol;
        cholmod_common nd{};
        Einstellen(nd);
        std::vector<Index> ordnungNd(ng), ordnungAmd(ng);
        cholmod_factor* lNd = nullptr;
        bool ndGerechnet = false;
        auto rechneNd = [&] {
            if (cholmod_l_metis(graph, nullptr, 0, 0, ordnungNd.data(), &nd) && nd.status >= CHOLMOD_OK)
                lNd = AnalyseInGruppen(a, ordnungNd, gruppe, nd);
            ndGerechnet = true;
        };
        std::jthread helfer;
        if (NebenlaeufigGeordnet(n, ordnungsFaeden)) {
            try {
                helfer = std::jthread(rechneNd);
            } catch (const std::system_error&) {  // no thread to be had: one after the other
            }
        }
        cholmod_factor* lAmd = nullptr;
        if (cholmod_l_amd(graph, nullptr, 0, ordnungAmd.data(), &c) && c.status >= CHOLMOD_OK)
            lAmd = AnalyseInGruppen(a, ordnungAmd, gruppe, c);
        const double lnzAmd = c.lnz, flAmd = c.fl, anz = c.anz;
        const int statusAmd = c.status;
        const bool amdGenuegt = lAmd != nullptr && (flAmd < 500.0 * lnzAmd || lnzAmd < 5.0 * anz);
        if (helfer.joinable()) helfer.join();
        if (!amdGenuegt && !ndGerechnet) rechneNd();
        cholmod_l_free_sparse(&graph, &c);
        cholmod_factor* gewaehlt = lAmd;
        if (lNd != nullptr && !amdGenuegt && (lAmd == nullptr || nd.lnz < lnzAmd)) {
            // The factor belongs to the solver's own workspace from here on.
            gewaehlt = cholmod_l_copy_factor(lNd, &c);
            if (gewaehlt != nullptr) {
                c.lnz = nd.lnz;
                c.fl = nd.fl;
                nachNd = true;
                if (lAmd != nullptr) cholmod_l_free_factor(&lAmd, &c);
            } else {
                gewaehlt = lAmd;
            }
        }
        if (gewaehlt == lAmd) {
            nachNd = false;
            c.status = lAmd != nullptr ? statusAmd : nd.status;
            c.lnz = lnzAmd;
            c.fl = flAmd;
        }
        if (lNd != nullptr) cholmod_l_free_factor(&lNd, &nd);
        cholmod_l_finish(&nd);
        return gewaehlt;
    }
    // The library's own choice of order among its default candidates (AMD; nested dissection by METIS as well
    // unless AMD's order is good enough by the library's rule: fewer than 500 operations per factor entry, or
    // less than five times the entries of the matrix; of the two the one with fewer factor entries, AMD on a
    // tie), so the factor is the same as the library's own choice gives. Large systems, where AMD is seldom
    // good enough, compute the two side by side instead of one after the other.
    cholmod_factor* Analysiere() {
        cholmod_common nd{};
        Einstellen(nd);
        cholmod_factor* lNd = nullptr;
        bool ndGerechnet = false;
        auto rechneNd = [&] {
            lNd = AnalyseMit(CHOLMOD_METIS, a, nd);
            ndGerechnet = true;
        };
        std::jthread helfer;
        // Side by side only where a second processor is to be had: on one, the two would take turns.
        if (NebenlaeufigGeordnet(n, ordnungsFaeden)) {
            try {
                helfer = std::jthread(rechneNd);
            } catch (const std::system_error&) {  // no thread to be had: one after the other
            }
        }
        cholmod_factor* lAmd = AnalyseMit(CHOLMOD_AMD, a, c);
        const double lnzAmd = c.lnz, flAmd = c.fl, anz = c.anz;
        const int statusAmd = c.status;
        const bool amdGenuegt = lAmd != nullptr && (flAmd < 500.0 * lnzAmd || lnzAmd < 5.0 * anz);
        if (helfer.joinable()) helfer.join();
        if (!amdGenuegt && !ndGerechnet) rechneNd();
        cholmod_factor* gewaehlt = lAmd;
        if (lNd != nullptr && !amdGenuegt && (lAmd == nullptr || nd.lnz < lnzAmd)) {
            // The factor belongs to the solver's own workspace from here on.
            gewaehlt = cholmod_l_copy_factor(lNd, &c);
            if (gewaehlt != nullptr) {
                c.lnz = nd.lnz;
                c.fl = nd.fl;
                if (lAmd != nullptr) cholmod_l_free_factor(&lAmd, &c);
            } else {
                gewaehlt = lAmd;
            }
        }
        if (gewaehlt == lAmd) c.status = statusAmd;
        nachNd = gewaehlt != nullptr && gewaehlt->ordering == CHOLMOD_METIS;
        if (lNd != nullptr) cholmod_l_free_factor(&lNd, &nd);
        cholmod_l_finish(&nd);
        return gewaehlt;
    }
    // The library's view of `m` for the length of one call: its arrays as they are, not a copy
    // (hundreds of megabytes of fresh pages for a large slab). The matrix's 64-bit positions and
    // rows are the library's long indices; the library only reads them.
    void Sieh(const SparseMatrix& m) {
        static_assert(sizeof(Index) == sizeof(std::int64_t));
        ansicht = cholmod_sparse{};
        ansicht.nrow = ansicht.ncol = static_cast<std::size_t>(m.Gleichungen());
        ansicht.nzmax = static_cast<std::size_t>(m.Eintraege());
        ansicht.p = const_cast<std::int64_t*>(m.Spaltenanfang().data());
        ansicht.i = const_cast<std::int64_t*>(m.Zeilen().data());
        ansicht.x = m.Werte().empty() ? nullptr : const_cast<double*>(m.Werte().data());
        ansicht.stype = 1;  // the upper triangle
        ansicht.itype = CHOLMOD_LONG;
        ansicht.xtype = ansicht.x != nullptr ? CHOLMOD_REAL : CHOLMOD_PATTERN;
        ansicht.dtype = CHOLMOD_DOUBLE;
        ansicht.sorted = 1;
        ansicht.packed = 1;
        a = &ansicht;
    }
    // The view of `m` until the call that took it returns.
    struct Blick {
        Intern& d;
        Blick(Intern& intern, const SparseMatrix& m) : d(intern) { d.Sieh(m); }
        ~Blick() { d.a = nullptr; }
        Blick(const Blick&) = delete;
        Blick& operator=(const Blick&) = delete;
    };
};

SparseCholesky::SparseCholesky(std::int64_t nebenlaeufigAb, int faeden)
    : d_(std::make_unique<Intern>(nebenlaeufigAb, faeden)) {}
SparseCholesky::~SparseCholesky() = default;

void SparseCholesky::Freigeben() {
    d_->zerlegung.reset();
    if (d_->l != nullptr) cholmod_l_free_factor(&d_->l, &d_->c);
    if (d_->a != nullptr) cholmod_l_free_sparse(&d_->a, &d_->c);
    cholmod_l_free_work(&d_->c);
    d_->n = 0;
    d_->nachNd = false;
}

CholeskyErgebnis SparseCholesky::Analysiere(const SparseMatrix& m, std::int64_t speicherGrenze, int gruppe) {
    const CholeskyErgebnis e = Ordne(m, gruppe);
    return e.Ok() ? PruefeBedarf(speicherGrenze) : e;
}

int SparseCholesky::OrdnungsFaeden(std::int64_t gleichungen, int faeden) const {
    return d_->NebenlaeufigGeordnet(gleichungen, faeden) ? 2 : 1;
}

CholeskyErgebnis SparseCholesky::Ordne(const SparseMatrix& m, int gruppe, int faeden) {
    CholeskyErgebnis e;
    d_->ordnungsFaeden = faeden;
    d_->zerlegung.reset();
    if (d_->l != nullptr) cholmod_l_free_factor(&d_->l, &d_->c);
    d_->n = m.Gleichungen();
    d_->eintraege = m.Eintraege();
    const Intern::Blick blick(*d_, m);
    d_->nachNd = false;
    try {
        d_->l = gruppe > 1 && d_->n % gruppe == 0 ? d_->AnalysiereInGruppen(gruppe) : d_->Analysiere();
    } catch (const std::bad_alloc&) {  // the graph of the groups or an order
        d_->l = nullptr;
        d_->c.status = CHOLMOD_OUT_OF_MEMORY;
    }
    if (d_->l == nullptr || d_->c.status < CHOLMOD_OK) {
        e.Status =
            d_->c.status == CHOLMOD_OUT_OF_MEMORY ? CholeskyStatus::KeinSpeicher : CholeskyStatus::Fehler;
        e.Text = StatusText(d_->c.status);
        return e;
    }
    e.Bedarf = GeschaetzterBedarf();
    return e;
}

CholeskyErgebnis SparseCholesky::PruefeBedarf(std::int64_t speicherGrenze) const {
    CholeskyErgebnis e;
    e.Bedarf = GeschaetzterBedarf();
    const std::int64_t verfuegbar = speicherGrenze > 0 ? speicherGrenze : VerfuegbarerSpeicher();
    if (e.Bedarf > verfuegbar) {
        e.Status = CholeskyStatus::SpeicherGrenze;
        e.Verfuegbar = verfuegbar;
        e.Text = SpeicherMeldung(e.Bedarf, verfuegbar);
    }
    return e;
}

void SparseCholesky::Vorbereiten(const SparseMatrix& m) {
    if (d_->l == nullptr || !d_->l->is_super || m.Gleichungen() != d_->n || m.Eintraege() != d_->eintraege)
        return;
    const Intern::Blick blick(*d_, m);
    try {
        if (d_->zerlegung == nullptr) d_->zerlegung = std::make_unique<SupernodaleZerlegung>(*d_->l);
        d_->zerlegung->Platziere(*d_->a, *d_->l, d_->faeden > 0 ? d_->faeden : os::UsableCpus());
    } catch (const std::bad_alloc&) {  // Zerlege meets it again and reports it
        d_->zerlegung.reset();
    }
}

bool SparseCholesky::NachNestedDissection() const {
    return d_->l != nullptr && d_->nachNd;
}

std::int64_t SparseCholesky::FaktorEintraege() const {
    const cholmod_factor* l = d_->l;
    if (l == nullptr) return 0;
    return l->is_super ? static_cast<std::int64_t>(l->xsize) : static_cast<std::int64_t>(d_->c.lnz);
}

std::int64_t SparseCholesky::GeschaetzterBedarf() const {
    const cholmod_factor* l = d_->l;
    if (l == nullptr || d_->eintraege == 0) return 0;
    const std::int64_t nnz = d_->eintraege;
    const std::int64_t indizes = l->is_super ? static_cast<std::int64_t>(l->ssize) : FaktorEintraege();
    const std::int64_t arbeit = l->is_super ? static_cast<std::int64_t>(l->maxcsize) : 0;
    return SparseBytes(d_->n, nnz, FaktorEintraege(), indizes, arbeit, 2);
}

CholeskyErgebnis SparseCholesky::Zerlege(const SparseMatrix& m) {
    CholeskyErgebnis e;
    e.Bedarf = GeschaetzterBedarf();
    if (d_->l == nullptr || m.Gleichungen() != d_->n || m.Eintraege() != d_->eintraege) {
        e.Status = CholeskyStatus::Fehler;
        e.Text = "CHOLMOD: Zerlegung ohne passende Analyse";
        return e;
    }
    const Intern::Blick blick(*d_, m);
    int ok = 0;
    if (d_->l->is_super) {
        const int faeden = d_->faeden > 0 ? d_->faeden : os::UsableCpus();
        std::int64_t minor = -1;
        try {  // its structures and workspaces come from the heap: short memory is a status
            if (d_->zerlegung == nullptr) d_->zerlegung = std::make_unique<SupernodaleZerlegung>(*d_->l);
            minor = d_->zerlegung->Zerlege(*d_->a, *d_->l, faeden, d_->faeden > 0, d_->c);
        } catch (const std::bad_alloc&) {
            d_->zerlegung.reset();
        }
        ok = minor >= 0 ? 1 : 0;
        d_->c.status = minor < 0 ? CHOLMOD_OUT_OF_MEMORY : minor < d_->n ? CHOLMOD_NOT_POSDEF : CHOLMOD_OK;
    } else {
        ok = cholmod_l_factorize(d_->a, d_->l, &d_->c);
    }
    const int status = d_->c.status;
    if (status == CHOLMOD_NOT_POSDEF) {
        e.Status = CholeskyStatus::NichtPositivDefinit;
        const auto minor = static_cast<std::int64_t>(d_->l->minor);
        const auto* perm = static_cast<const Index*>(d_->l->Perm);
        e.Gleichung = minor < d_->n && perm != nullptr ? static_cast<std::int64_t>(perm[minor]) : -1;
        e.Text = StatusText(status);
        return e;
    }
    if (!ok || status < CHOLMOD_OK) {
        e.Status = status == CHOLMOD_OUT_OF_MEMORY ? CholeskyStatus::KeinSpeicher : CholeskyStatus::Fehler;
        e.Text = StatusText(status);
        return e;
    }
    // The pivot test of the profile solver on the factor's diagonal, in elimination order: the last
    // failing equation is named.
    const std::vector<double> d = Pivots();
    const auto* perm = static_cast<const Index*>(d_->l->Perm);
    for (std::int64_t k = 0; k < d_->n; ++k) {
        const auto i = static_cast<std::size_t>(perm != nullptr ? perm[k] : k);
        if (PivotZeigtMechanismus(d[i], m.Diagonale(static_cast<std::int64_t>(i)))) {
            e.Status = CholeskyStatus::NichtPositivDefinit;
            e.Gleichung = static_cast<std::int64_t>(i);
        }
    }
    if (!e.Ok()) e.Text = "Pivot der Gleichung " + std::to_string(e.Gleichung + 1) + " nicht positiv";
    return e;
}

std::unique_ptr<SparseCholesky> SparseCholesky::KopieDerZerlegung() const {
    if (d_->l == nullptr || d_->l->x == nullptr) return nullptr;
    auto kopie = std::make_unique<SparseCholesky>(d_->nebenlaeufigAb, d_->faeden);
    kopie->d_->l = cholmod_l_copy_factor(d_->l, &kopie->d_->c);
    if (kopie->d_->l == nullptr) return nullptr;
    kopie->d_->n = d_->n;
    return kopie;
}

std::vector<double> SparseCholesky::InverseAuf(std::span<const std::int64_t> s) const {
    const cholmod_factor* l = d_->l;
    const std::size_t m = s.size();
    if (l == nullptr || l->x == nullptr || !l->is_super || !l->is_ll) return {};
    const auto n = static_cast<std::size_t>(d_->n);
    const auto* super = static_cast<const Index*>(l->super);
    const auto* pi = static_cast<const Index*>(l->pi);
    const auto* px = static_cast<const Index*>(l->px);
    const auto* zeilen = static_cast<const Index*>(l->s);
    const auto* x = static_cast<const double*>(l->x);
    const auto* perm = static_cast<const Index*>(l->Perm);
    const std::size_t nsuper = l->nsuper;
    std::vector<Index> stelle(n), knoten(n);  // position of an equation in P·K·Pᵀ; supernode of a column
    for (std::size_t k = 0; k < n; ++k)
        stelle[static_cast<std::size_t>(perm != nullptr ? perm[k] : k)] = static_cast<Index>(k);
    for (std::size_t sn = 0; sn < nsuper; ++sn)
        for (Index k = super[sn]; k < super[sn + 1]; ++k)
            knoten[static_cast<std::size_t>(k)] = static_cast<Index>(sn);
    auto eltern = [&](std::size_t sn) -> std::size_t {  // nsuper at a root
        const auto nc = super[sn + 1] - super[sn];
        if (pi[sn + 1] - pi[sn] == nc) return nsuper;
        return static_cast<std::size_t>(knoten[static_cast<std::size_t>(zeilen[pi[sn] + nc])]);
    };

    // The unit vectors in groups whose paths mostly coincide (neighbouring start supernodes), each
    // group substituted forward at once with the dense kernels on the union of its paths; every
    // vector's part on each supernode of its own path kept for the products.
    std::vector<std::size_t> reihe(m);
    for (std::size_t p = 0; p < m; ++p) reihe[p] = p;
    auto anfang = [&](std::size_t p) {
        return static_cast<std::size_t>(stelle[static_cast<std::size_t>(s[p])]);
    };
    std::stable_sort(reihe.begin(), reihe.end(),
                     [&](std::size_t a, std::size_t b) { return anfang(a) < anfang(b); });
    const std::size_t gruppe = std::clamp<std::size_t>((std::size_t{16} << 20) / (sizeof(double) * n), 1, 64);
    const std::size_t gruppen = (m + gruppe - 1) / gruppe;
    const auto faeden = static_cast<std::size_t>(std::max(1, d_->faeden > 0 ? d_->faeden : os::UsableCpus()));
    // What one group leaves: per supernode of its paths, in the order substituted, each vector's part.
    struct Teil {
        std::size_t spalte;  // p
        std::size_t wert;    // start in the values
    };
    struct GruppenTeil {
        std::size_t knoten;  // supernode
        Teil teil;
    };
    struct Gruppe {
        std::vector<GruppenTeil> teile;
        std::vector<double> werte;
    };
    std::vector<Gruppe> ergebnis(gruppen);
    // The groups are substituted side by side, each with the same kernel calls on the same columns
    // as one after the other, so every part is the same to the bit.
    auto substituiere = [&](std::atomic<std::size_t>& naechste) {
        std::vector<double> y(n * gruppe, 0.0), t;              // column c of the group at c·n
        std::vector<std::vector<std::size_t>> aufPfad(nsuper);  // group columns whose path passes sn
        std::vector<std::size_t> besucht;
        for (std::size_t gi = naechste++; gi < gruppen; gi = naechste++) {
            const std::size_t g0 = gi * gruppe;
            const std::size_t b = std::min(gruppe, m - g0);
            Gruppe& aus = ergebnis[gi];
            besucht.clear();
            for (std::size_t c = 0; c < b; ++c) {
                const std::size_t k = anfang(reihe[g0 + c]);
                y[c * n + k] = 1.0;
                for (std::size_t sn = static_cast<std::size_t>(knoten[k]); sn < nsuper; sn = eltern(sn)) {
                    if (aufPfad[sn].empty()) besucht.push_back(sn);
                    aufPfad[sn].push_back(c);
                }
            }
            std::sort(besucht.begin(), besucht.end());  // children before parents
            for (const std::size_t sn : besucht) {
                const auto k1 = static_cast<std::size_t>(super[sn]);
                const auto nc = static_cast<std::size_t>(super[sn + 1] - super[sn]);
                const auto nr = static_cast<std::size_t>(pi[sn + 1] - pi[sn]);
                const Index* z = zeilen + pi[sn];
                const double* lx = x + px[sn];
                const int ncI = static_cast<int>(nc), nrI = static_cast<int>(nr), bI = static_cast<int>(b),
                          nI = static_cast<int>(n), untenI = static_cast<int>(nr - nc);
                const double eins = 1.0, null = 0.0;
                dtrsm_("L", "L", "N", "N", &ncI, &bI, &eins, lx, &nrI, y.data() + k1, &nI);
                if (nr > nc) {
                    t.resize((nr - nc) * b);
                    dgemm_("N", "N", &untenI, &bI, &ncI, &eins, lx + nc, &nrI, y.data() + k1, &nI, &null,
                           t.data(), &untenI);
                    for (std::size_t c = 0; c < b; ++c)
                        for (std::size_t r = 0; r < nr - nc; ++r)
                            y[c * n + static_cast<std::size_t>(z[nc + r])] -= t[c * (nr - nc) + r];
                }
                for (const std::size_t c : aufPfad[sn]) {
                    aus.teile.push_back({sn, {reihe[g0 + c], aus.werte.size()}});
                    aus.werte.insert(aus.werte.end(), y.begin() + static_cast<std::ptrdiff_t>(c * n + k1),
                                     y.begin() + static_cast<std::ptrdiff_t>(c * n + k1 + nc));
                }
                for (std::size_t c = 0; c < b; ++c)
                    std::fill_n(y.begin() + static_cast<std::ptrdiff_t>(c * n + k1), nc, 0.0);
                aufPfad[sn].clear();
            }
        }
    };
    {
        std::atomic<std::size_t> naechste{0};
        std::vector<std::jthread> helfer;
        for (std::size_t f = 1; f < std::min(faeden, gruppen); ++f)
            helfer.emplace_back([&] { substituiere(naechste); });
        substituiere(naechste);
    }
    // Per supernode the parts in the order of the groups, as one pass over the groups leaves them.
    std::vector<std::vector<Teil>> teile(nsuper);
    std::vector<double> werte;
    {
        std::size_t anzahl = 0;
        for (const Gruppe& gr : ergebnis) anzahl += gr.werte.size();
        werte.reserve(anzahl);
    }
    for (Gruppe& gr : ergebnis) {
        const std::size_t basis = werte.size();
        for (const GruppenTeil& gt : gr.teile)
            teile[gt.knoten].push_back({gt.teil.spalte, basis + gt.teil.wert});
        werte.insert(werte.end(), gr.werte.begin(), gr.werte.end());
        gr = Gruppe{};
    }

    // The products side by side by rows of g: every entry is summed by one thread over the
    // supernodes in their order, as before.
    std::vector<double> g(m * m, 0.0);
    auto produkte = [&](std::size_t f, std::size_t von) {
        for (std::size_t sn = 0; sn < nsuper; ++sn) {
            const std::vector<Teil>& teil = teile[sn];
            const auto nc = static_cast<std::size_t>(super[sn + 1] - super[sn]);
            for (std::size_t a = 0; a < teil.size(); ++a) {
                if (teil[a].spalte % von != f) continue;
                const double* ya = werte.data() + teil[a].wert;
                for (std::size_t b = 0; b <= a; ++b) {
                    const double* yb = werte.data() + teil[b].wert;
                    double summe = 0.0;
                    for (std::size_t i = 0; i < nc; ++i) summe += ya[i] * yb[i];
                    g[teil[a].spalte * m + teil[b].spalte] += summe;
                }
            }
        }
    };
    {
        const std::size_t von = std::min(faeden, m);
        std::vector<std::jthread> helfer;
        for (std::size_t f = 1; f < von; ++f) helfer.emplace_back([&, f] { produkte(f, von); });
        produkte(0, von);
    }
    // Each product was added once, below or above the diagonal depending on the order of the pair.
    for (std::size_t p = 0; p < m; ++p)
        for (std::size_t q = 0; q < p; ++q) {
            const double v = g[p * m + q] + g[q * m + p];
            g[p * m + q] = g[q * m + p] = v;
        }
    return g;
}

std::vector<double> SparseCholesky::Pivots() const {
    const cholmod_factor* l = d_->l;
    std::vector<double> d(static_cast<std::size_t>(d_->n), 0.0);
    if (l == nullptr || l->x == nullptr) return d;
    const auto* perm = static_cast<const Index*>(l->Perm);
    const auto* x = static_cast<const double*>(l->x);
    auto setze = [&](std::int64_t k, double ljj) {
        d[static_cast<std::size_t>(perm != nullptr ? perm[k] : k)] = l->is_ll ? ljj * ljj : ljj;
    };
    if (l->is_super) {
        const auto* super = static_cast<const Index*>(l->super);
        const auto* pi = static_cast<const Index*>(l->pi);
        const auto* px = static_cast<const Index*>(l->px);
        for (std::size_t s = 0; s < l->nsuper; ++s) {
            const Index k1 = super[s], k2 = super[s + 1];
            const Index zeilen = pi[s + 1] - pi[s];
            for (Index j = 0; j < k2 - k1; ++j) setze(k1 + j, x[px[s] + j * zeilen + j]);
        }
    } else {
        const auto* p = static_cast<const Index*>(l->p);
        for (std::int64_t k = 0; k < d_->n; ++k) setze(k, x[p[k]]);
    }
    return d;
}

namespace {

// Solves the `anzahl` right-hand sides at `b` (n values each) in place with the factor `l`.
bool LoeseMit(cholmod_factor* l, std::size_t n, double* b, int anzahl, cholmod_common& c) {
    cholmod_dense rechts{};
    rechts.nrow = n;
    rechts.ncol = static_cast<std::size_t>(anzahl);
    rechts.nzmax = n * static_cast<std::size_t>(anzahl);
    rechts.d = n;
    rechts.x = b;
    rechts.xtype = CHOLMOD_REAL;
    rechts.dtype = CHOLMOD_DOUBLE;
    cholmod_dense* x = cholmod_l_solve(CHOLMOD_A, l, &rechts, &c);
    if (x == nullptr) return false;
    std::memcpy(b, x->x, n * static_cast<std::size_t>(anzahl) * sizeof(double));
    cholmod_l_free_dense(&x, &c);
    return true;
}

}  // namespace

bool SparseCholesky::Loese(std::span<double> b, int anzahl) {
    if (d_->l == nullptr || anzahl <= 0) return anzahl == 0;
    const auto n = static_cast<std::size_t>(d_->n);
    if (b.size() < n * static_cast<std::size_t>(anzahl)) return false;
    return LoeseMit(d_->l, n, b.data(), anzahl, d_->c);
}

bool SparseCholesky::LoeseEinzeln(std::span<double> b, int anzahl) {
    if (d_->l == nullptr || anzahl <= 0) return anzahl == 0;
    const auto n = static_cast<std::size_t>(d_->n);
    if (b.size() < n * static_cast<std::size_t>(anzahl)) return false;
    const int faeden = std::min(anzahl, std::max(1, d_->faeden > 0 ? d_->faeden : os::UsableCpus()));
    std::atomic<int> naechste{0};
    std::atomic<bool> ok{true};
    // The factor is only read; each thread solves with a workspace of its own.
    auto loese = [&](cholmod_common& c) {
        for (int l = naechste++; l < anzahl; l = naechste++)
            if (!LoeseMit(d_->l, n, b.data() + static_cast<std::size_t>(l) * n, 1, c)) ok = false;
    };
    {
        std::vector<std::jthread> helfer;
        for (int f = 1; f < faeden; ++f)
            helfer.emplace_back([&] {
                cholmod_common c;
                Einstellen(c);
                loese(c);
                cholmod_l_finish(&c);
            });
        loese(d_->c);
    }
    return ok;
}

}  // namespace fem
