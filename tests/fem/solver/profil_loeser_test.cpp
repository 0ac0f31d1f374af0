// Profile solver against a dense Gaussian elimination on random symmetric positive definite
// systems, its pivot test and its treatment of DOFs without stiffness.
#include "fem/solver/profil_loeser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "fem/solver/matrix_utils.h"
#include "fem/solver/work_pool.h"

namespace fem {
namespace {

using Dense = std::vector<std::vector<double>>;

// Independent reference: Gaussian elimination with partial pivoting.
std::vector<double> DenseSolve(Dense a, std::vector<double> b) {
    const int n = static_cast<int>(b.size());
    for (int c = 0; c < n; ++c) {
        int p = c;
        for (int r = c + 1; r < n; ++r)
            if (std::abs(a[r][c]) > std::abs(a[p][c])) p = r;
        std::swap(a[p], a[c]);
        std::swap(b[p], b[c]);
        for (int r = c + 1; r < n; ++r) {
            const double f = a[r][c] / a[c][c];
            for (int k = c; k < n; ++k) a[r][k] -= f * a[c][k];
            b[r] -= f * b[c];
        }
    }
    std::vector<double> x(n);
    for (int r = n - 1; r >= 0; --r) {
        double s = b[r];
        for (int k = r + 1; k < n; ++k) s -= a[r][k] * x[k];
        x[r] = s / a[r][r];
    }
    return x;
}

// A profile system in the pools: MAXA at M, heights at H, matrix at A, vectors after it.
struct Profil {
    int neq = 0, nwk = 0, band = 0;
    int M = 1, H = 0, L = 0;
    int A = 1, V = 0, X = 0, Y = 0, E = 0, S = 0;
};

// Random "elements" of 2–4 DOFs with SPD element matrices (G·Gᵀ + diag), assembled in both
// forms. Stiffness scaled to 1e4 … 1e7 as in a slab.
class RandomSystem {
public:
    RandomSystem(int neq, int elemente, unsigned seed) : dense_(neq, std::vector<double>(neq, 0.0)) {
        std::mt19937 rng(seed);
        std::uniform_int_distribution<int> dofs(2, 4), spread(0, std::min(neq - 1, 6));
        std::uniform_real_distribution<double> u(-1.0, 1.0), scale(4.0, 7.0);
        for (int e = 0; e < elemente; ++e) {
            const int nd = std::min(dofs(rng), neq);
            std::vector<int> lm;
            const int basis = std::uniform_int_distribution<int>(1, neq)(rng);
            while (static_cast<int>(lm.size()) < nd) {
                const int dof = 1 + (basis - 1 + spread(rng)) % neq;  // at least min(neq, 7) choices
                if (std::find(lm.begin(), lm.end(), dof) == lm.end()) lm.push_back(dof);
            }
            const double s = std::pow(10.0, scale(rng));
            std::vector<std::vector<double>> g(nd, std::vector<double>(nd));
            for (auto& row : g)
                for (double& v : row) v = u(rng);
            std::vector<std::vector<double>> k(nd, std::vector<double>(nd, 0.0));
            for (int i = 0; i < nd; ++i)
                for (int j = 0; j < nd; ++j) {
                    for (int l = 0; l < nd; ++l) k[i][j] += g[i][l] * g[j][l];
                    k[i][j] = s * (k[i][j] + (i == j ? 0.1 : 0.0));
                }
            lms_.push_back(lm);
            ke_.push_back(k);
            for (int i = 0; i < nd; ++i)
                for (int j = 0; j < nd; ++j) dense_[lm[i] - 1][lm[j] - 1] += k[i][j];
        }
        for (int i = 0; i < neq; ++i) dense_[i][i] += 1e3;  // every DOF carried by a spring
    }

    // Lays out and assembles the profile matrix; springs of 1e3 through SetzeLagerung.
    Profil Assemble(WorkPools& pools, int zusatz = 0) const {
        Profil p;
        p.neq = static_cast<int>(dense_.size());
        auto& ip = pools.Ints;
        auto& dp = pools.Doubles;
        p.M = 1;
        p.H = p.M + p.neq + 1;
        p.L = p.H + p.neq;
        EXPECT_TRUE(ip.Allocate(p.L + 8));
        for (const auto& lm : lms_) {
            for (std::size_t i = 0; i < lm.size(); ++i) ip[p.L + static_cast<int>(i)] = lm[i];
            EXPECT_EQ(RechneSpaltenhoehen(pools, p.H, static_cast<int>(lm.size()), p.L), 0);
        }
        EXPECT_EQ(RechneDiagonaladressen(pools, p.M, p.H, p.neq, p.band, p.nwk), 0);
        p.A = 1;
        p.V = p.A + p.nwk;
        p.X = p.V + p.neq;
        p.Y = p.X + p.neq;
        p.S = p.Y + p.neq;
        p.E = p.S + p.neq;
        EXPECT_TRUE(dp.Allocate(p.E + 10 + 16 + zusatz));
        for (std::size_t e = 0; e < lms_.size(); ++e) {
            const auto& lm = lms_[e];
            const int nd = static_cast<int>(lm.size());
            for (int i = 0; i < nd; ++i) ip[p.L + i] = lm[i];
            int pos = p.E;
            for (int i = 0; i < nd; ++i)
                for (int j = i; j < nd; ++j) dp[pos++] = ke_[e][i][j];
            EXPECT_EQ(AddiereElementmatrix(pools, p.A, p.M, p.E, p.L, nd), 0);
        }
        for (int i = 0; i < p.neq; ++i) dp[p.S + i] = 1e3;
        EXPECT_EQ(SetzeLagerung(pools, p.A, p.S, p.M, p.neq), 0);
        return p;
    }
    const Dense& dense() const { return dense_; }

private:
    Dense dense_;
    std::vector<std::vector<int>> lms_;
    std::vector<Dense> ke_;
};

TEST(ProfilLoeser, RandomSpdSystemsMatchDenseSolve) {
    struct Fall {
        int neq, elemente;
        unsigned seed;
    };
    for (const Fall f :
         {Fall{1, 1, 1}, Fall{5, 4, 2}, Fall{40, 60, 3}, Fall{120, 200, 4}, Fall{300, 500, 5}}) {
        SCOPED_TRACE(f.neq);
        WorkPools pools;
        RandomSystem sys(f.neq, f.elemente, f.seed);
        const Profil p = sys.Assemble(pools);
        auto& dp = pools.Doubles;
        std::mt19937 rng(f.seed + 100);
        std::uniform_real_distribution<double> u(-10.0, 10.0);
        std::vector<double> rhs(f.neq);
        for (int i = 0; i < f.neq; ++i) dp[p.V + i] = rhs[i] = u(rng);
        // The product with the assembled profile reproduces the dense product.
        for (int i = 0; i < f.neq; ++i) dp[p.X + i] = rhs[i];
        ASSERT_EQ(ProfilMalVektor(pools, p.A, p.X, p.Y, p.M, p.neq, p.nwk), 0);
        for (int i = 0; i < f.neq; ++i) {
            double ref = 0.0;
            for (int j = 0; j < f.neq; ++j) ref += sys.dense()[i][j] * rhs[j];
            EXPECT_NEAR(dp[p.Y + i], ref, 1e-9 * std::abs(ref) + 1e-6);
        }
        ASSERT_TRUE(Zerlege(pools, {p.A, p.M, p.neq}).Ok());
        ASSERT_EQ(LoeseProfil(pools, {p.A, p.M, p.neq}, p.V), 0);
        const std::vector<double> ref = DenseSolve(sys.dense(), rhs);
        double groesste = 0.0;
        for (double v : ref) groesste = std::max(groesste, std::abs(v));
        for (int i = 0; i < f.neq; ++i) EXPECT_NEAR(dp[p.V + i], ref[i], 1e-8 * groesste) << "dof " << i + 1;
    }
}

TEST(ProfilLoeser, OneFactorisationServesSeveralRightHandSides) {
    WorkPools pools;
    RandomSystem sys(30, 40, 7);
    const Profil p = sys.Assemble(pools);
    auto& dp = pools.Doubles;
    ASSERT_TRUE(Zerlege(pools, {p.A, p.M, p.neq}).Ok());
    for (int fall = 0; fall < 2; ++fall) {
        std::vector<double> rhs(p.neq);
        for (int i = 0; i < p.neq; ++i) dp[p.V + i] = rhs[i] = (fall == 0 ? 1.0 : -0.5 * i);
        ASSERT_EQ(LoeseProfil(pools, {p.A, p.M, p.neq}, p.V), 0);
        const auto ref = DenseSolve(sys.dense(), rhs);
        for (int i = 0; i < p.neq; ++i) EXPECT_NEAR(dp[p.V + i], ref[i], 1e-8 * (std::abs(ref[i]) + 1e-6));
    }
}

TEST(ProfilLoeser, ManyRightHandSidesInOneSweepEqualSingleSolvesExactly) {
    WorkPools pools;
    constexpr int kFaelle = 3;
    RandomSystem sys(120, 200, 11);
    const Profil p = sys.Assemble(pools, kFaelle * 120);
    auto& dp = pools.Doubles;
    const int W = p.E + 27;  // kFaelle vectors one after another behind the element matrix
    ASSERT_TRUE(Zerlege(pools, {p.A, p.M, p.neq}).Ok());
    std::mt19937 rng(12);
    std::uniform_real_distribution<double> u(-10.0, 10.0);
    std::vector<std::vector<double>> einzeln(kFaelle, std::vector<double>(p.neq));
    for (int r = 0; r < kFaelle; ++r) {
        for (int i = 0; i < p.neq; ++i) dp[p.V + i] = dp[W + r * p.neq + i] = u(rng);
        ASSERT_EQ(LoeseProfil(pools, {p.A, p.M, p.neq}, p.V), 0);
        for (int i = 0; i < p.neq; ++i) einzeln[r][i] = dp[p.V + i];
    }
    ASSERT_EQ(LoeseProfilMehrfach(pools, p.A, p.M, W, p.neq, kFaelle), 0);
    for (int r = 0; r < kFaelle; ++r)
        for (int i = 0; i < p.neq; ++i) ASSERT_EQ(dp[W + r * p.neq + i], einzeln[r][i]) << r << " " << i;
    // One vector more than the pool holds: refused before anything is changed.
    const double vorher = dp[W];
    EXPECT_EQ(LoeseProfilMehrfach(pools, p.A, p.M, W, p.neq, kFaelle + 1), kPoolGrenze);
    EXPECT_EQ(dp[W], vorher);
    EXPECT_EQ(LoeseProfilMehrfach(pools, p.A, p.M, W, p.neq, 0), 0);
}

// Assembly checks only the element's own columns; an element that does not fit is refused whole.
TEST(ProfilLoeser, ElementAssemblyChecksItsOwnColumns) {
    WorkPools pools;
    auto& ip = pools.Ints;
    auto& dp = pools.Doubles;
    // Three DOFs: column 2 reaches row 1, columns 1 and 3 hold only their diagonal.
    ASSERT_TRUE(ip.Allocate(4 + 2));
    ASSERT_TRUE(dp.Allocate(4 + 3));
    ip[1] = 1;
    ip[2] = 2;
    ip[3] = 4;
    ip[4] = 5;
    const int L = 5, E = 5;  // location vector of 2 DOFs, packed matrix (k11, k12, k22)
    auto element = [&](int l1, int l2) {
        ip[L] = l1;
        ip[L + 1] = l2;
        dp[E] = 1.0;
        dp[E + 1] = 10.0;
        dp[E + 2] = 100.0;
        return AddiereElementmatrix(pools, 1, 1, E, L, 2);
    };
    auto matrix = [&] { return std::vector<double>{dp[1], dp[2], dp[3], dp[4]}; };
    // DOFs 2 and 3 couple outside the profile: nothing is added, not even the diagonals.
    EXPECT_EQ(element(2, 3), kPoolGrenze);
    EXPECT_EQ(matrix(), (std::vector<double>{0, 0, 0, 0}));
    EXPECT_EQ(element(4, 1), kPoolGrenze);  // DOF beyond the MAXA array
    EXPECT_EQ(matrix(), (std::vector<double>{0, 0, 0, 0}));
    // Fitting element in either order of its location vector; storage: K11, K22, K12, K33.
    EXPECT_EQ(element(1, 2), 0);
    EXPECT_EQ(matrix(), (std::vector<double>{1, 100, 10, 0}));
    EXPECT_EQ(element(2, 1), 0);
    EXPECT_EQ(matrix(), (std::vector<double>{101, 101, 20, 0}));
    // A DOF entered twice collects k11 + 2·k12 + k22; a DOF ≤ 0 takes no part.
    EXPECT_EQ(element(3, 3), 0);
    EXPECT_EQ(dp[4], 121.0);
    EXPECT_EQ(element(0, 3), 0);
    EXPECT_EQ(dp[4], 221.0);
    EXPECT_EQ(PruefeProfil(pools, 1, 1, 3), 0);
    ip[4] = 9;  // MAXA beyond the stored matrix
    EXPECT_EQ(PruefeProfil(pools, 1, 1, 3), kPoolGrenze);
    EXPECT_EQ(element(1, 3), kPoolGrenze);
}

// A hand-built profile: diagonal entries and the entries above them, column by column.
void LegeProfil(WorkPools& pools, const std::vector<std::vector<double>>& spalten, int& neq) {
    neq = static_cast<int>(spalten.size());
    auto& ip = pools.Ints;
    auto& dp = pools.Doubles;
    ASSERT_TRUE(ip.Allocate(neq + 1));
    int nwk = 0;
    for (const auto& s : spalten) nwk += static_cast<int>(s.size());
    ASSERT_TRUE(dp.Allocate(nwk + 3 * neq));
    ip[1] = 1;
    int pos = 1;
    for (int j = 0; j < neq; ++j) {
        for (double v : spalten[j]) dp[pos++] = v;
        ip[j + 2] = pos;
    }
}

TEST(ProfilLoeser, PivotTestIsRelativeToTheOriginalDiagonal) {
    // K = [[1e7, 1e7], [1e7, 1e7 + δ]] with δ a few ulps of 1e7: pivot 2 is ≈ 1e-8, well above
    // an absolute 1e-15 but a loss of 15 digits against its diagonal – a mechanism.
    WorkPools pools;
    int neq = 0;
    const double c = std::nextafter(std::nextafter(1e7, 2e7), 2e7);
    LegeProfil(pools, {{1e7}, {c, 1e7}}, neq);
    ProfilZerlegung z = Zerlege(pools, {1, 1, neq});
    ASSERT_TRUE(z.PoolPasst);
    EXPECT_EQ(z.FehlerSpalte, 2);
    // A soft spring of 1e-3 kN/m on its own is a sound pivot.
    LegeProfil(pools, {{1e-3}}, neq);
    z = Zerlege(pools, {1, 1, neq});
    EXPECT_TRUE(z.Ok());
}

TEST(ProfilLoeser, LastFailingColumnIsReportedAndNoCheckSkipsTheTest) {
    // Columns 2 and 4 are indefinite: [[1,2],[2,1]] blocks give pivots −3.
    WorkPools pools;
    int neq = 0;
    LegeProfil(pools, {{1.0}, {1.0, 2.0}, {1.0, 0.0}, {1.0, 2.0}}, neq);
    ProfilZerlegung z = Zerlege(pools, {1, 1, neq});
    ASSERT_TRUE(z.PoolPasst);
    EXPECT_EQ(z.FehlerSpalte, 4);
    EXPECT_DOUBLE_EQ(pools.Doubles[2], -3.0);  // pivot of column 2
    LegeProfil(pools, {{1.0}, {1.0, 2.0}, {1.0, 0.0}, {1.0, 2.0}}, neq);
    z = Zerlege(pools, {1, 1, neq}, {.PivotPruefen = false});
    EXPECT_TRUE(z.Ok());
}

TEST(ProfilLoeser, ZeroDiagonalDofsAreAbsentAndReportedUnlessRestrainedOrSplitOff) {
    // Three nodes of one DOF each: node 0 has stiffness, node 1 none (never assembled),
    // node 2 is restrained through the support vector; then the same with node 1 split off.
    WorkPools pools;
    int neq = 0;
    LegeProfil(pools, {{4.0}, {0.0, 0.0}, {5.0, 1.0}}, neq);
    auto& dp = pools.Doubles;
    const int S = 6, V = 9;  // after the 5 stored entries
    dp[S] = 0.0;
    dp[S + 1] = 0.0;
    dp[S + 2] = -1.0;
    ASSERT_EQ(SetzeLagerung(pools, 1, S, 1, neq), 0);
    EXPECT_EQ(dp[4], 0.0);  // row 1 of column 3 cleared with the restraint
    EXPECT_EQ(dp[5], 0.0);
    EXPECT_EQ(FreiheitsgradeOhneSteifigkeit(pools, 1, 1, neq, S, 1, {}), std::vector<int>{2});
    const std::vector<std::int32_t> split{0, 0, 2};  // node 1 uses node 0's DOFs
    EXPECT_TRUE(FreiheitsgradeOhneSteifigkeit(pools, 1, 1, neq, S, 1, split).empty());
    dp[V] = 8.0;
    dp[V + 1] = 3.0;
    dp[V + 2] = 7.0;
    ASSERT_TRUE(Zerlege(pools, {1, 1, neq}).Ok());  // no failure for absent DOFs
    ASSERT_EQ(LoeseProfil(pools, {1, 1, neq}, V), 0);
    EXPECT_DOUBLE_EQ(dp[V], 2.0);
    EXPECT_EQ(dp[V + 1], 0.0);
    EXPECT_EQ(dp[V + 2], 0.0);
}

TEST(ProfilLoeser, DiagonalProductAndPoolBounds) {
    WorkPools pools;
    auto& dp = pools.Doubles;
    ASSERT_TRUE(pools.Ints.Allocate(4));
    ASSERT_TRUE(dp.Allocate(9));
    for (int i = 0; i < 3; ++i) {
        dp[1 + i] = i + 2.0;  // diagonal 2, 3, 4
        dp[4 + i] = 10.0;
    }
    ASSERT_EQ(ProfilMalVektor(pools, 1, 4, 7, 1, 3, 3), 0);
    EXPECT_EQ(dp[7], 20.0);
    EXPECT_EQ(dp[9], 40.0);
    // MAXA claiming more entries than the pool holds is refused, not read.
    pools.Ints[1] = 1;
    pools.Ints[2] = 2;
    pools.Ints[3] = 4;
    pools.Ints[4] = 400;
    const ProfilZerlegung z = Zerlege(pools, {1, 1, 3});
    EXPECT_FALSE(z.PoolPasst);
    EXPECT_EQ(z.FehlerSpalte, 0);
}

}  // namespace
}  // namespace fem
