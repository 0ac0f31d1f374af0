// The sparse solver against the profile solver on whole plate calculations, its mechanism test,
// the memory refusal, and the 64-bit sizes of the solver path.
#include <cholmod.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <new>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "fem/driver/fem_berechnen.h"
#include "fem/solver/sparse_cholesky.h"
#include "fem/solver/sparse_gleichungsloeser.h"
#include "fem/solver/sparse_matrix.h"
#include "fem/solver/speicher_bedarf.h"
#include "model/results/ergebnis_komponenten.h"
#include "platform/ui/message_service.h"
#include "tests/fem/driver/fem_lauf.h"
#include "tests/fem/driver/platten_modell.h"

namespace fem::test {
namespace {

namespace rk = kelf::results;

bool MeldungEnthaelt(const FemLauf& lauf, const std::string& teil) {
    const auto& r = lauf.Meldungen();
    return std::any_of(r.begin(), r.end(),
                       [&](const auto& m) { return m.text.find(teil) != std::string::npos; });
}

int Rechne(FemLauf& lauf, CKelfData& model, FemLoeser loeser, std::int64_t grenze = 0) {
    FemOptionen o;
    o.Loeser = loeser;
    o.Speichergrenze = grenze;
    return lauf(model, FemNachlauf{}, o);
}

struct Fall {
    const char* name;
    void (*baue)(CKelfData&, const Platte&);
};

// Simply supported on all edges, uniform load and two point loads (linear path, three cases).
void Gelenkig(CKelfData& m, const Platte& p) {
    BaueRechteckplatte(m, p);
    Linienlager(m, "1,2,3,4", -1.0, 0.0, 0.0);
    Flaechenlast(m, 1, 7.5);
    Punktlast(m, 2, KnotenNummer(p, 3, 4), 40.0);
    Punktlast(m, 3, KnotenNummer(p, 9, 2), -25.0);
    m.AnzahlLastfaelle = 3;
}

// Two edges clamped by rotational springs, one free edge, a column: couplings and springs.
void Federn(CKelfData& m, const Platte& p) {
    BaueRechteckplatte(m, p);
    Linienlager(m, "1", -1.0, 5.0e4, 0.0);
    Linienlager(m, "2", -1.0, 0.0, 2.0e4);
    Punktlager(m, KnotenNummer(p, 2, 10), -1.0);
    Flaechenlast(m, 1, 5.0);
    m.AnzahlLastfaelle = 1;
}

// Bedding with tension exclusion (iterative path): a combination solved pass by pass.
void Gebettet(CKelfData& m, const Platte& p) {
    BaueRechteckplatte(m, p);
    Bettung(m, 2, 20000.0);
    Flaechenlast(m, 1, 10.0);
    Punktlast(m, 2, KnotenNummer(p, 1, 1), 400.0);  // near a corner: the far side tends to lift
    m.AnzahlLastfaelle = 2;
    CKelfKollektiv k;
    k.Formel = "1,35*(1)+1,5*(2)";
    m.Kollektive.push_back(k);
}

// The same calculation with both solvers: every result component of every node and case agrees to
// 1e-9 of the component's largest magnitude.
TEST(SparseLoeser, AgreesWithTheProfileSolverOnPlates) {
    FemLauf lauf;
    const Fall faelle[] = {{"gelenkig", Gelenkig}, {"federn", Federn}, {"gebettet", Gebettet}};
    for (const Fall& f : faelle) {
        ui::ScopedScriptedMessages boxes;
        Platte p;
        p.nx = 14;
        p.ny = 12;
        CKelfData profil, sparse;
        f.baue(profil, p);
        f.baue(sparse, p);
        ASSERT_EQ(Rechne(lauf, profil, FemLoeser::Profil), kFemFertig) << f.name;
        ASSERT_FALSE(lauf.Zeiten().Sparse);
        ASSERT_EQ(Rechne(lauf, sparse, FemLoeser::Sparse), kFemFertig) << f.name;
        ASSERT_TRUE(lauf.Zeiten().Sparse);
        const CErgebnisFeld &a = profil.Ergebnis, &b = sparse.Ergebnis;
        const int n = static_cast<int>(profil.FEKnoten.size());
        const int slots = profil.AnzahlLastfaelle + static_cast<int>(profil.Kollektive.size());
        // Scale of a group of components (deflection, moments, shear forces, reactions): a component
        // that is rounding noise everywhere (a reaction moment at a hinged support) is compared with
        // the forces of its group.
        auto gruppe = [](int c) { return c == 0 ? 0 : c <= rk::kMxy ? 1 : c <= rk::kVed ? 2 : 3; };
        double skalen[4] = {0.0, 0.0, 0.0, 0.0};
        for (int c = 0; c <= rk::kSupportMomentYM; ++c)
            for (int s = 0; s < slots; ++s)
                for (int k = 0; k < n; ++k)
                    skalen[gruppe(c)] = std::max(skalen[gruppe(c)], std::fabs(a.Get(k, s, c)));
        for (int c = 0; c <= rk::kSupportMomentYM; ++c) {
            const double skala = skalen[gruppe(c)];
            for (int s = 0; s < slots; ++s)
                for (int k = 0; k < n; ++k)
                    ASSERT_NEAR(b.Get(k, s, c), a.Get(k, s, c), 1e-9 * skala + 1e-300)
                        << f.name << " slot " << s << " node " << k << " comp " << c;
        }
        EXPECT_GT(std::fabs(a.Get(KnotenNummer(p, 7, 6), 0, rk::kDeflection)), 1e-5) << f.name;
    }
}

// A slab on a single column is a mechanism: both solvers find it with the same pivot test.
TEST(SparseLoeser, MechanismIsUnstableForBothSolvers) {
    FemLauf lauf;
    for (const FemLoeser l : {FemLoeser::Profil, FemLoeser::Sparse}) {
        ui::ScopedScriptedMessages boxes;
        Platte p;
        p.nx = p.ny = 6;
        CKelfData m;
        BaueRechteckplatte(m, p);
        Punktlager(m, KnotenNummer(p, 3, 3), -1.0);
        Flaechenlast(m, 1, 5.0);
        m.AnzahlLastfaelle = 1;
        EXPECT_EQ(Rechne(lauf, m, l), kFemInstabil);
    }
}

// The factor's pivots are those of the profile solver's L·D·Lᵀ (for the same matrix, in any order
// the product of the pivots is det K): a 3 × 3 check by hand. K = [[4, 2, 0], [2, 5, 1], [0, 1, 3]],
// det K = 4·(15 − 1) − 2·(6 − 0) = 44.
TEST(SparseLoeser, PivotsAndSolutionOfASmallSystem) {
    const std::vector<std::int32_t> lm = {1, 2, 2, 3};
    SparseMatrix k = SparseMatrix::AusElementen(3, lm, 2);
    ASSERT_EQ(k.Eintraege(), 5);
    ASSERT_TRUE(k.AddiereElement(std::vector<std::int32_t>{1, 2}, std::vector<double>{4.0, 2.0, 2.5}));
    ASSERT_TRUE(k.AddiereElement(std::vector<std::int32_t>{2, 3}, std::vector<double>{2.5, 1.0, 3.0}));
    EXPECT_FALSE(k.AddiereElement(std::vector<std::int32_t>{1, 3}, std::vector<double>{1.0, 1.0, 1.0}));
    SparseCholesky c;
    ASSERT_TRUE(c.Analysiere(k).Ok());
    ASSERT_TRUE(c.Zerlege(k).Ok());
    const auto d = c.Pivots();
    EXPECT_NEAR(d[0] * d[1] * d[2], 44.0, 1e-12);
    // K·(1, 2, 3) = (8, 15, 11).
    std::vector<double> b = {8.0, 15.0, 11.0};
    ASSERT_TRUE(c.Loese(b, 1));
    EXPECT_NEAR(b[0], 1.0, 1e-14);
    EXPECT_NEAR(b[1], 2.0, 1e-14);
    EXPECT_NEAR(b[2], 3.0, 1e-14);
    // A matrix of another pattern than the analysed one is refused, not factorised on the old one.
    SparseMatrix voll = SparseMatrix::AusElementen(3, std::vector<std::int32_t>{1, 2, 3}, 3);
    ASSERT_TRUE(voll.AddiereElement(std::vector<std::int32_t>{1, 2, 3},
                                    std::vector<double>{4.0, 1.0, 1.0, 4.0, 1.0, 4.0}));
    EXPECT_EQ(c.Zerlege(voll).Status, CholeskyStatus::Fehler);
    // A singular matrix fails the pivot test and names an equation.
    SparseMatrix s = SparseMatrix::AusElementen(3, lm, 2);
    ASSERT_TRUE(s.AddiereElement(std::vector<std::int32_t>{1, 2}, std::vector<double>{1.0, -1.0, 1.0}));
    ASSERT_TRUE(s.AddiereElement(std::vector<std::int32_t>{2, 3}, std::vector<double>{1.0, -1.0, 1.0}));
    SparseCholesky cs;
    ASSERT_TRUE(cs.Analysiere(s).Ok());
    const CholeskyErgebnis e = cs.Zerlege(s);
    EXPECT_EQ(e.Status, CholeskyStatus::NichtPositivDefinit);
    EXPECT_GE(e.Gleichung, 0);
    EXPECT_FALSE(e.Text.empty());
}

// The pattern of elements (pairs repeated across elements, absent equations ≤ 0, an equation twice
// in one element) and of elements added to it later (beams), against the pairs collected one by one;
// values stored before the extension stay at their entries, new entries start at 0.
TEST(SparseLoeser, PatternOfElementsAndOfElementsAddedLater) {
    constexpr int n = 7;
    const std::vector<std::int32_t> platten = {1, 2, 5, 0, 2, 3, 6, 5, 3, 3, 7, -1, 6, 5, 2, 3};
    const std::vector<std::int32_t> balken = {1, 7, 4, 0, 2, 6};
    std::vector<std::set<std::int64_t>> spalten(n);
    for (int c = 0; c < n; ++c) spalten[static_cast<std::size_t>(c)].insert(c);
    auto sammle = [&](const std::vector<std::int32_t>& lm, std::size_t nd) {
        for (std::size_t e = 0; e < lm.size(); e += nd)
            for (std::size_t a = 0; a < nd; ++a)
                for (std::size_t b = 0; b < nd; ++b)
                    if (lm[e + a] > 0 && lm[e + b] > 0 && lm[e + a] <= lm[e + b])
                        spalten[static_cast<std::size_t>(lm[e + b] - 1)].insert(lm[e + a] - 1);
    };
    auto pruefe = [&](const SparseMatrix& m) {
        std::vector<std::int64_t> anfang = {0}, zeilen;
        for (const auto& s : spalten) {
            zeilen.insert(zeilen.end(), s.begin(), s.end());  // ascending, the diagonal last
            anfang.push_back(static_cast<std::int64_t>(zeilen.size()));
        }
        EXPECT_EQ(std::vector<std::int64_t>(m.Spaltenanfang().begin(), m.Spaltenanfang().end()), anfang);
        EXPECT_EQ(std::vector<std::int64_t>(m.Zeilen().begin(), m.Zeilen().end()), zeilen);
    };
    sammle(platten, 4);
    SparseMatrix m = SparseMatrix::AusElementen(n, platten, 4);
    pruefe(m);
    std::map<std::pair<std::int64_t, std::int64_t>, double> vorher;
    for (std::int64_t c = 0; c < n; ++c)
        for (std::int64_t p = m.Spaltenanfang()[static_cast<std::size_t>(c)];
             p < m.Spaltenanfang()[static_cast<std::size_t>(c) + 1]; ++p) {
            m.Werte()[static_cast<std::size_t>(p)] = 10.0 * static_cast<double>(p) + 1.0;
            vorher[{m.Zeilen()[static_cast<std::size_t>(p)], c}] = m.Werte()[static_cast<std::size_t>(p)];
        }
    sammle(balken, 2);
    m.ErgaenzeElemente(balken, 2);
    pruefe(m);
    for (std::int64_t c = 0; c < n; ++c)
        for (const std::int64_t r : spalten[static_cast<std::size_t>(c)]) {
            const auto alt = vorher.find({r, c});
            EXPECT_EQ(m.Werte()[static_cast<std::size_t>(m.Position(r, c))],
                      alt != vorher.end() ? alt->second : 0.0)
                << r << ", " << c;
        }
}

// Memory is estimated before the factorisation: a limit below the estimate refuses the
// calculation with a message naming the need and what is available, on both paths.
TEST(SparseLoeser, MemoryBeyondTheLimitIsRefusedWithAMessage) {
    FemLauf lauf;
    for (const FemLoeser l : {FemLoeser::Profil, FemLoeser::Sparse}) {
        ui::ScopedScriptedMessages boxes;
        Platte p;
        p.nx = p.ny = 10;
        CKelfData m;
        Gelenkig(m, p);
        EXPECT_EQ(Rechne(lauf, m, l, 10000), kFemSpeicher);
        EXPECT_TRUE(MeldungEnthaelt(lauf, "GB Speicher, verfügbar sind 0.0 GB")) << static_cast<int>(l);
        EXPECT_GT(lauf.Zeiten().Speicherbedarf, 10000);
    }
    EXPECT_EQ(SpeicherMeldung(12'400'000'000, 7'940'000'000),
              "Die Zerlegung des Gleichungssystems braucht etwa 12.4 GB Speicher, verfügbar sind 7.9 GB. "
              "Berechnung kann nicht erfolgen (Netz vergröbern oder Speicher freigeben).");
}

// A grid of m^dim points, each joined to its neighbours by a spring (a 2-equation element
// [[1 + e, -1], [-1, 1 + e]]): positive definite, the pattern of a finite-difference Laplacian.
SparseMatrix Gitter(int m, int dim) {
    const int n = dim == 2 ? m * m : m * m * m;
    std::vector<std::int32_t> lm;
    for (int p = 0; p < n; ++p) {
        const int i = p % m, j = (p / m) % m, k = p / (m * m);
        if (i + 1 < m) lm.insert(lm.end(), {p + 1, p + 2});
        if (j + 1 < m) lm.insert(lm.end(), {p + 1, p + m + 1});
        if (dim == 3 && k + 1 < m) lm.insert(lm.end(), {p + 1, p + m * m + 1});
    }
    SparseMatrix a = SparseMatrix::AusElementen(n, lm, 2);
    for (std::size_t e = 0; e < lm.size(); e += 2)
        EXPECT_TRUE(a.AddiereElement(std::span<const std::int32_t>(lm.data() + e, 2),
                                     std::vector<double>{1.01, -1.0, 1.01}));
    return a;
}

// The library's own default analysis (it tries AMD, then METIS when AMD fills too much, and keeps
// the better), factorisation and solution of `b`.
std::vector<double> LoeseMitBibliothek(const SparseMatrix& k, std::vector<double> b, bool& nachNd) {
    cholmod_common c;
    cholmod_l_start(&c);
    c.supernodal = CHOLMOD_SUPERNODAL;
    c.final_ll = 1;
    const auto n = static_cast<std::size_t>(k.Gleichungen());
    cholmod_sparse* a =
        cholmod_l_allocate_sparse(n, n, static_cast<std::size_t>(k.Eintraege()), 1, 1, 1, CHOLMOD_REAL, &c);
    std::copy(k.Spaltenanfang().begin(), k.Spaltenanfang().end(), static_cast<SuiteSparse_long*>(a->p));
    std::copy(k.Zeilen().begin(), k.Zeilen().end(), static_cast<SuiteSparse_long*>(a->i));
    std::copy(k.Werte().begin(), k.Werte().end(), static_cast<double*>(a->x));
    cholmod_factor* l = cholmod_l_analyze(a, &c);
    cholmod_l_factorize(a, l, &c);
    nachNd = l->ordering == CHOLMOD_METIS;
    cholmod_dense rechts{};
    rechts.nrow = rechts.nzmax = rechts.d = n;
    rechts.ncol = 1;
    rechts.x = b.data();
    rechts.xtype = CHOLMOD_REAL;
    cholmod_dense* x = cholmod_l_solve(CHOLMOD_A, l, &rechts, &c);
    const auto* v = static_cast<const double*>(x->x);
    std::vector<double> u(v, v + n);
    cholmod_l_free_dense(&x, &c);
    cholmod_l_free_factor(&l, &c);
    cholmod_l_free_sparse(&a, &c);
    cholmod_l_finish(&c);
    return u;
}

// The analysis computes the library's two candidate orders itself (side by side for large
// systems, the second only when needed for small ones) and must choose as the library does: the
// same order on a plane grid (AMD suffices) and a space grid (AMD fills too much and nested
// dissection wins), with and without the side-by-side path. The factorisation gathers the updates
// in its own order, so the solution agrees with the library's to rounding.
TEST(SparseLoeser, ChoosesTheOrderTheLibraryChooses) {
    struct Fall {
        int m, dim;
        bool nd;
    };
    for (const Fall f : {Fall{60, 2, false}, Fall{25, 3, true}}) {
        const SparseMatrix k = Gitter(f.m, f.dim);
        std::vector<double> b(static_cast<std::size_t>(k.Gleichungen()));
        for (std::size_t i = 0; i < b.size(); ++i) b[i] = std::sin(0.37 * static_cast<double>(i)) + 0.1;
        // The solver puts the dense kernels on one thread for the process; the reference runs so too.
        const SparseCholesky einstellung;
        bool nd = false;
        const std::vector<double> soll = LoeseMitBibliothek(k, b, nd);
        ASSERT_EQ(nd, f.nd) << f.dim;  // the case covers the branch it is meant to
        for (const std::int64_t ab : {std::int64_t{0}, SparseCholesky::kNebenlaeufigAb * 100}) {
            SparseCholesky c(ab);
            ASSERT_TRUE(c.Analysiere(k).Ok());
            EXPECT_EQ(c.NachNestedDissection(), f.nd) << f.dim << " " << ab;
            ASSERT_TRUE(c.Zerlege(k).Ok());
            std::vector<double> u = b;
            ASSERT_TRUE(c.Loese(u, 1));
            double groesste = 0.0;
            for (const double v : soll) groesste = std::max(groesste, std::abs(v));
            for (std::size_t i = 0; i < u.size(); ++i)
                ASSERT_NEAR(u[i], soll[i], 1e-12 * groesste) << f.dim << " " << ab << " equation " << i;
        }
    }
}

// Entries of the inverse on chosen equations, from forward substitutions alone: the 3 × 3 system
// above by hand, K⁻¹ = [[14, −6, 2], [−6, 12, −4], [2, −4, 16]] / 44 (cofactors over det K = 44), in
// the order asked for; and on a plane and a space grid (many supernodes, paths from leaves to the
// root, more equations than one group of forward substitutions takes, both orders) against solutions
// for the unit vectors.
TEST(SparseLoeser, InverseOnChosenEquationsEqualsSolutionsForUnitVectors) {
    const std::vector<std::int32_t> lm = {1, 2, 2, 3};
    SparseMatrix k = SparseMatrix::AusElementen(3, lm, 2);
    ASSERT_TRUE(k.AddiereElement(std::vector<std::int32_t>{1, 2}, std::vector<double>{4.0, 2.0, 2.5}));
    ASSERT_TRUE(k.AddiereElement(std::vector<std::int32_t>{2, 3}, std::vector<double>{2.5, 1.0, 3.0}));
    SparseCholesky c;
    ASSERT_TRUE(c.Analysiere(k).Ok());
    ASSERT_TRUE(c.Zerlege(k).Ok());
    const std::vector<double> g = c.InverseAuf(std::vector<std::int64_t>{2, 0});
    ASSERT_EQ(g.size(), 4U);
    EXPECT_NEAR(g[0], 16.0 / 44.0, 1e-15);
    EXPECT_NEAR(g[1], 2.0 / 44.0, 1e-15);
    EXPECT_NEAR(g[2], 2.0 / 44.0, 1e-15);
    EXPECT_NEAR(g[3], 14.0 / 44.0, 1e-15);

    for (const auto& [m, dim] : {std::pair{40, 2}, std::pair{14, 3}}) {
        const SparseMatrix a = Gitter(m, dim);
        const auto n = static_cast<std::size_t>(a.Gleichungen());
        SparseCholesky f;
        ASSERT_TRUE(f.Analysiere(a).Ok());
        ASSERT_TRUE(f.Zerlege(a).Ok());
        std::vector<std::int64_t> s;  // every 7th equation, 229 (plane) and 392 (space) of them
        for (std::size_t i = 3; i < n; i += 7) s.push_back(static_cast<std::int64_t>(i));
        const std::size_t anzahl = s.size();
        const std::vector<double> inv = f.InverseAuf(s);
        ASSERT_EQ(inv.size(), anzahl * anzahl);
        std::vector<double> b(n * anzahl, 0.0);
        for (std::size_t q = 0; q < anzahl; ++q) b[q * n + static_cast<std::size_t>(s[q])] = 1.0;
        ASSERT_TRUE(f.Loese(b, static_cast<int>(anzahl)));
        double groesste = 0.0;
        for (const double v : inv) groesste = std::max(groesste, std::abs(v));
        for (std::size_t q = 0; q < anzahl; ++q)
            for (std::size_t p = 0; p < anzahl; ++p) {
                const double soll = b[q * n + static_cast<std::size_t>(s[p])];
                ASSERT_NEAR(inv[p * anzahl + q], soll, 1e-12 * groesste) << dim << ": " << p << ", " << q;
            }
    }
}

// A plane grid of m × m points with three equations each (the DOFs of a node), neighbours joined
// by a 6-equation element [[A, −A], [−A, A]] + e·I with A symmetric positive definite.
SparseMatrix KnotenGitter(int m) {
    std::vector<std::int32_t> lm;
    for (int p = 0; p < m * m; ++p)
        for (const int q : {p % m + 1 < m ? p + 1 : -1, p / m + 1 < m ? p + m : -1}) {
            if (q < 0) continue;
            for (const int k : {p, q})
                for (int j = 1; j <= 3; ++j) lm.push_back(3 * k + j);
        }
    SparseMatrix a = SparseMatrix::AusElementen(3 * m * m, lm, 6);
    const double grund[3][3] = {{2.0, 0.5, 0.1}, {0.5, 2.0, 0.3}, {0.1, 0.3, 2.0}};
    std::vector<double> k;  // packed upper triangle, row by row
    for (int i = 0; i < 6; ++i)
        for (int j = i; j < 6; ++j)
            k.push_back((i / 3 == j / 3 ? 1.0 : -1.0) * grund[i % 3][j % 3] + (i == j ? 0.01 : 0.0));
    for (std::size_t e = 0; e < lm.size(); e += 6)
        EXPECT_TRUE(a.AddiereElement(std::span<const std::int32_t>(lm.data() + e, 6), k));
    return a;
}

// The factorisation on 1, 2, 3 and 8 threads (subtrees side by side, the supernodes above them in
// blocks on every thread) gives the same factor to the last bit: pivots and solutions are equal,
// and the solution satisfies K·u = b. A pivot that fails is the same equation on any number of
// threads: K(i,i) = −1 in an otherwise positive definite K leaves every leading block without i
// positive definite, so the elimination stops exactly at i, whether i lies deep in a subtree (a
// corner) or in the top separator (the middle of the grid).
TEST(SparseLoeser, FactorIsTheSameOnAnyNumberOfThreads) {
    const int m = 64;  // 12,288 equations: top supernodes of several blocks of rows
    const SparseMatrix k = KnotenGitter(m);
    const auto n = static_cast<std::size_t>(k.Gleichungen());
    std::vector<double> b(n);
    for (std::size_t i = 0; i < n; ++i) b[i] = std::sin(0.37 * static_cast<double>(i)) + 0.1;
    std::vector<double> u1, d1;
    for (const int faeden : {1, 2, 3, 8}) {
        SparseCholesky c(SparseCholesky::kNebenlaeufigAb, faeden);
        ASSERT_TRUE(c.Analysiere(k, 0, 3).Ok());
        ASSERT_TRUE(c.Zerlege(k).Ok()) << faeden;
        std::vector<double> u = b;
        ASSERT_TRUE(c.Loese(u, 1));
        const std::vector<double> d = c.Pivots();
        if (faeden == 1) {
            std::vector<double> ku(n);
            k.MalVektor(u, ku);
            for (std::size_t i = 0; i < n; ++i) ASSERT_NEAR(ku[i], b[i], 1e-9) << i;
            u1 = u;
            d1 = d;
            continue;
        }
        for (std::size_t i = 0; i < n; ++i) {
            ASSERT_EQ(u[i], u1[i]) << faeden << " threads, equation " << i;
            ASSERT_EQ(d[i], d1[i]) << faeden << " threads, pivot " << i;
        }
    }
    for (const std::int64_t i : {std::int64_t{1}, std::int64_t{3 * (m * m / 2 + m / 2) + 2}}) {
        SparseMatrix kaputt = k;
        kaputt.DiagonalEintrag(i) = -1.0;
        for (const int faeden : {1, 3, 8}) {
            SparseCholesky c(SparseCholesky::kNebenlaeufigAb, faeden);
            ASSERT_TRUE(c.Analysiere(kaputt, 0, 3).Ok());
            const CholeskyErgebnis e = c.Zerlege(kaputt);
            EXPECT_EQ(e.Status, CholeskyStatus::NichtPositivDefinit) << faeden;
            EXPECT_EQ(e.Gleichung, i) << faeden << " threads";
        }
    }
}

// The entries of the inverse (groups of unit vectors substituted side by side, the products summed
// by rows side by side) and the right-hand sides solved each alone side by side are the same to the
// last bit on one thread and on four: the condensed support search and the passes of the whole
// system take their numbers from these.
TEST(SparseLoeser, InverseAndLoneSolutionsAreTheSameOnAnyNumberOfThreads) {
    const SparseMatrix k = KnotenGitter(40);  // 4,800 equations
    const auto n = static_cast<std::size_t>(k.Gleichungen());
    std::vector<std::int64_t> s;  // every 5th equation: 960, fifteen groups of 64 unit vectors
    for (std::size_t i = 2; i < n; i += 5) s.push_back(static_cast<std::int64_t>(i));
    const int seiten = 7;
    std::vector<double> b(n * seiten);
    for (std::size_t i = 0; i < b.size(); ++i) b[i] = std::cos(0.13 * static_cast<double>(i)) + 0.2;
    std::vector<double> inv1, einzeln1;
    for (const int faeden : {1, 4}) {
        SparseCholesky c(SparseCholesky::kNebenlaeufigAb, faeden);
        ASSERT_TRUE(c.Analysiere(k, 0, 3).Ok());
        ASSERT_TRUE(c.Zerlege(k).Ok());
        const std::vector<double> inv = c.InverseAuf(s);
        ASSERT_EQ(inv.size(), s.size() * s.size());
        std::vector<double> einzeln = b;
        ASSERT_TRUE(c.LoeseEinzeln(einzeln, seiten));
        // Each side as one solution alone gives it.
        for (int l = 0; l < seiten; ++l) {
            std::vector<double> allein(b.begin() + l * static_cast<std::ptrdiff_t>(n),
                                       b.begin() + (l + 1) * static_cast<std::ptrdiff_t>(n));
            ASSERT_TRUE(c.Loese(allein, 1));
            for (std::size_t i = 0; i < n; ++i)
                ASSERT_EQ(einzeln[static_cast<std::size_t>(l) * n + i], allein[i])
                    << faeden << ": " << l << ", " << i;
        }
        if (faeden == 1) {
            inv1 = inv;
            einzeln1 = einzeln;
            continue;
        }
        for (std::size_t i = 0; i < inv.size(); ++i) ASSERT_EQ(inv[i], inv1[i]) << "entry " << i;
        EXPECT_EQ(einzeln, einzeln1);
    }
}

// The analysis of the pattern alone, made apart from the memory check (and on a thread of its own
// by the solver behind the interface while the caller fills the matrix), gives the factor of the
// analysis of the filled matrix to the last bit.
TEST(SparseLoeser, AnalysisOfThePatternAloneGivesTheSameFactor) {
    const SparseMatrix k = KnotenGitter(40);
    const auto n = static_cast<std::size_t>(k.Gleichungen());
    std::vector<double> b(n);
    for (std::size_t i = 0; i < n; ++i) b[i] = std::cos(0.23 * static_cast<double>(i)) - 0.2;
    SparseCholesky ganz;
    ASSERT_TRUE(ganz.Analysiere(k, 0, 3).Ok());
    ASSERT_TRUE(ganz.Zerlege(k).Ok());
    std::vector<double> soll = b;
    ASSERT_TRUE(ganz.Loese(soll, 1));

    const SparseMatrix muster = k.Muster();
    EXPECT_TRUE(muster.Werte().empty());
    SparseCholesky getrennt;
    const CholeskyErgebnis o = getrennt.Ordne(muster, 3);
    ASSERT_TRUE(o.Ok());
    EXPECT_EQ(o.Bedarf, ganz.GeschaetzterBedarf());
    EXPECT_EQ(getrennt.PruefeBedarf(1000).Status, CholeskyStatus::SpeicherGrenze);
    ASSERT_TRUE(getrennt.PruefeBedarf().Ok());
    getrennt.Vorbereiten(muster);
    ASSERT_TRUE(getrennt.Zerlege(k).Ok());
    EXPECT_EQ(getrennt.FaktorEintraege(), ganz.FaktorEintraege());
    EXPECT_EQ(getrennt.Pivots(), ganz.Pivots());
    std::vector<double> u = b;
    ASSERT_TRUE(getrennt.Loese(u, 1));
    EXPECT_EQ(u, soll);

    // Behind the solver interface: the analysis beside while the system is filled, on one thread
    // (a system this small orders on one anyway); none with no thread to spare.
    for (const int faeden : {1, 0}) {
        SparseMatrix system = muster;
        const std::vector<char> abwesend(n, 0);
        SparseGleichungsloeser loeser(system, abwesend, SparseOptionen{0, 3});
        EXPECT_EQ(loeser.AnalysiereNebenher(k.Muster(), faeden), faeden);
        system = k;  // filled while the analysis runs
        const LoeserErgebnis z = loeser.Zerlege();
        ASSERT_TRUE(z.Ok()) << faeden;
        EXPECT_EQ(z.Speicherbedarf, std::optional<std::int64_t>(ganz.GeschaetzterBedarf()));
        u = b;
        ASSERT_TRUE(loeser.Loese(u, 1).Ok());
        EXPECT_EQ(u, soll) << faeden;
    }
    // The second candidate order beside the first only where a second thread is given.
    SparseCholesky gross(1);
    EXPECT_EQ(gross.OrdnungsFaeden(k.Gleichungen(), 1), 1);
    EXPECT_EQ(gross.OrdnungsFaeden(k.Gleichungen(), 2), 2);
    EXPECT_EQ(getrennt.OrdnungsFaeden(k.Gleichungen(), 8), 1);
}

// Sizes of a slab of 301 × 1001 = 301,301 nodes (903,903 equations), numbered along its long side:
// every column of the profile reaches back one row of nodes and one node, 3·1002 + 2 equations,
// so NWK = 1 + (903,902)·(3008 + 1) ≈ 2.72·10⁹ entries, beyond 2³¹; the byte counts are computed in
// 64 bits and not wrapped.
TEST(SparseLoeser, SizesOfA300kNodeSystemAre64Bit) {
    const std::int64_t knoten = 301LL * 1001LL, neq = 3 * knoten;
    std::vector<std::int64_t> hoehen(static_cast<std::size_t>(neq), 3 * 1002 + 2);
    hoehen[0] = 0;
    const std::int64_t nwk = ProfilEintraege(hoehen);
    EXPECT_EQ(nwk, 1 + (neq - 1) * (3 * 1002 + 2 + 1));
    EXPECT_GT(nwk, std::int64_t{std::numeric_limits<std::int32_t>::max()});
    const std::int64_t profil = ProfilBytes(neq, nwk, true, 7);
    EXPECT_EQ(profil, 8 * 2 * nwk + 8 * neq * 7 + 8 * neq);
    EXPECT_GT(profil, 40'000'000'000LL);
    // The profile solver's 32-bit positions cannot hold it: the driver refuses it before it computes
    // a position. The limit lies where matrix, element matrix and vectors reach 2^31 - 1 positions.
    EXPECT_FALSE(ProfilAdressierbar(neq, nwk, false, 1));
    const std::int64_t grenze = std::numeric_limits<std::int32_t>::max();
    const std::int64_t klein = 3 * 1000, passt = grenze - 1 - 78 - 2 * klein - 1;
    EXPECT_TRUE(ProfilAdressierbar(klein, passt, false, 1));
    EXPECT_FALSE(ProfilAdressierbar(klein, passt + 1, false, 1));
    EXPECT_FALSE(ProfilAdressierbar(klein, passt / 2 + 1, true, 1));
    EXPECT_TRUE(ProfilAdressierbar(klein, 1'000'000, true, 7));
    // Sparse: about 13 upper entries per equation, a factor of 4·10⁸ values.
    const std::int64_t sparse = SparseBytes(neq, 13 * neq, 400'000'000, 4'000'000, 1'000'000, 7);
    EXPECT_EQ(sparse,
              32 * 13 * neq + 8 * 400'000'000LL + 8 * 4'000'000LL + 8 * 1'000'000LL + 8 * neq * 7 + 64 * neq);
    EXPECT_GT(sparse, std::int64_t{std::numeric_limits<std::int32_t>::max()});
    EXPECT_GT(VerfuegbarerSpeicher(), 0);
}

}  // namespace
}  // namespace fem::test
