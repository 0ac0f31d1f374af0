// Vector and dense-matrix helpers, principal values and the node renumbering.
#include "fem/solver/matrix_utils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include "fem/solver/knoten_nummerierung.h"
#include "fem/solver/work_pool.h"

namespace fem {
namespace {

void Setze(WorkPools& pools, int start, std::vector<double> werte) {
    for (std::size_t i = 0; i < werte.size(); ++i) pools.Doubles[start + static_cast<int>(i)] = werte[i];
}
std::vector<double> Lies(WorkPools& pools, int start, int n) {
    std::vector<double> v(n);
    for (int i = 0; i < n; ++i) v[i] = pools.Doubles[start + i];
    return v;
}

TEST(MatrixUtils, VectorOperationCodes) {
    struct Fall {
        int op;
        std::vector<double> ziel, quelle;  // after the operation, source (1, 2) and dest (10, 20), s = 2
    };
    const Fall faelle[] = {
        {kSetzen, {2, 4}, {1, 2}},      {kTauschen, {2, 4}, {10, 20}},
        {kAddieren, {12, 24}, {1, 2}},  {kSubtrahieren, {8, 16}, {1, 2}},
        {kUmkehren, {-8, -16}, {1, 2}}, {kKehrwert, {2, 1}, {1, 2}},
        {3, {10, 20}, {1, 2}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.op);
        WorkPools pools;
        ASSERT_TRUE(pools.Doubles.Allocate(4));
        Setze(pools, 1, {1, 2, 10, 20});
        ASSERT_EQ(VektorOperation(pools, 1, 1, 3, 1, 2, 2.0, f.op), 0);
        EXPECT_EQ(Lies(pools, 3, 2), f.ziel);
        EXPECT_EQ(Lies(pools, 1, 2), f.quelle);
    }
}

TEST(MatrixUtils, OverlappingCopyRunsBackwardsAndBoundsAreChecked) {
    WorkPools pools;
    ASSERT_TRUE(pools.Doubles.Allocate(5));
    Setze(pools, 1, {1, 2, 3, 4, 5});
    ASSERT_EQ(KopiereVektor(pools, 1, 2, 4), 0);  // shift up by one without smearing
    EXPECT_EQ(Lies(pools, 1, 5), (std::vector<double>{1, 1, 2, 3, 4}));
    EXPECT_EQ(KopiereVektor(pools, 1, 3, 4), kPoolGrenze);
    EXPECT_EQ(FuelleVektor(pools, 1, 2, 3, 9.0), 0);
    EXPECT_EQ(Lies(pools, 1, 5), (std::vector<double>{9, 1, 9, 3, 9}));
    EXPECT_DOUBLE_EQ(Skalarprodukt(pools, 1, 2, 2, 2, 2), 9 * 1 + 9 * 3);
}

TEST(MatrixUtils, ProductsTransformationAndPacking) {
    WorkPools pools;
    ASSERT_TRUE(pools.Doubles.Allocate(60));
    // A = [[1,2],[3,4]] column by column at 1; B = [[5,6],[7,8]] at 5.
    Setze(pools, 1, {1, 3, 2, 4});
    Setze(pools, 5, {5, 7, 6, 8});
    ASSERT_EQ(MatrixProdukt(pools, 1, 5, 9, 2, 2, 2, 0, 0, 0), 0);
    EXPECT_EQ(Lies(pools, 9, 4), (std::vector<double>{19, 43, 22, 50}));  // A·B
    ASSERT_EQ(MatrixProdukt(pools, 1, 5, 9, 2, 2, 2, 4, 1, 0), 0);        // −= Aᵀ·B = [[26,30],[38,44]]
    EXPECT_EQ(Lies(pools, 9, 4), (std::vector<double>{19 - 26, 43 - 38, 22 - 30, 50 - 44}));
    ASSERT_EQ(MatrixProdukt(pools, 1, 5, 5, 2, 2, 2, 0, 0, 13), 0);  // B := A·B through the scratch
    EXPECT_EQ(Lies(pools, 5, 4), (std::vector<double>{19, 43, 22, 50}));
    // Tᵀ·K·T with a rotation by 90°: K = diag(1, 2) becomes diag(2, 1).
    Setze(pools, 20, {0, -1, 1, 0});
    Setze(pools, 24, {1, 0, 0, 2});
    ASSERT_EQ(TransformiereMatrix(pools, 20, 24, 2, 28), 0);
    EXPECT_EQ(Lies(pools, 24, 4), (std::vector<double>{2, 0, 0, 1}));
    // Packing the upper triangle of [[1,2,3],[2,4,5],[3,5,6]] row by row.
    Setze(pools, 32, {1, 2, 3, 2, 4, 5, 3, 5, 6});
    ASSERT_EQ(PackeElementmatrix(pools, 32, 41, 3), 0);
    EXPECT_EQ(Lies(pools, 41, 6), (std::vector<double>{1, 2, 3, 4, 5, 6}));
    // A 2 × 1 block into the 3 × 3 zero matrix at 47, at row 1, column 0, then transposed.
    Setze(pools, 1, {7, 8});
    ASSERT_EQ(KopiereTeilmatrix(pools, 1, 2, 1, 47, 3, 1, 0, kSetzen, 0), 0);
    ASSERT_EQ(KopiereTeilmatrix(pools, 1, 2, 1, 47, 3, 0, 1, kAddieren, 1), 0);
    EXPECT_EQ(Lies(pools, 47, 9), (std::vector<double>{0, 7, 8, 7, 0, 0, 8, 0, 0}));
}

TEST(MatrixUtils, LocationVectorAndScatterGather) {
    WorkPools pools;
    ASSERT_TRUE(pools.Ints.Allocate(20));
    ASSERT_TRUE(pools.Doubles.Allocate(20));
    pools.Ints[1] = 4;
    pools.Ints[2] = 0;
    ASSERT_EQ(RechneLmVektor(pools, 5, 1, 2, 3), 0);
    std::vector<int> lm;
    for (int i = 0; i < 6; ++i) lm.push_back(pools.Ints[5 + i]);
    EXPECT_EQ(lm, (std::vector<int>{13, 14, 15, 1, 2, 3}));
    Setze(pools, 1, {1, 2, 3, 4, 5, 6});
    ASSERT_EQ(VerteileLokalGlobal(pools, 5, 1, 6, 7, 1), kPoolGrenze);  // DOF 15 beyond the pool
    ASSERT_EQ(VerteileLokalGlobal(pools, 5, 1, 6, 1, 1), 0);
    EXPECT_EQ(pools.Doubles[15], 3.0);
}

TEST(MatrixUtils, PrincipalValues) {
    struct Fall {
        double xx, yy, xy, erster, zweiter, winkel;
    };
    const double r = std::sqrt(2.0 * 2.0 + 1.5 * 1.5);  // Mohr: radius of (xx−yy)/2 = 2, xy = 1.5
    const Fall faelle[] = {
        {1.0, 3.0, 0.0, 1.0, 3.0, 0.0},                    // no shear: order kept
        {2.0, 2.0, 5.0, 7.0, -3.0, std::numbers::pi / 4},  // pure shear
        {2.0, 2.0, -5.0, -3.0, 7.0, std::numbers::pi / 4},
        {5.0, 1.0, 1.5, 3.0 + r, 3.0 - r, 0.5 * std::atan(2 * 1.5 / 4.0)},
        {1.0, 5.0, 1.5, 3.0 - r, 3.0 + r, 0.5 * std::atan(2 * 1.5 / -4.0)},
    };
    for (const Fall& f : faelle) {
        WorkPools pools;
        ASSERT_TRUE(pools.Doubles.Allocate(6));
        Setze(pools, 1, {f.xx, f.yy, f.xy});
        ASSERT_EQ(RechneHauptwerte(pools, 1, 4), 0);
        EXPECT_NEAR(pools.Doubles[4], f.erster, 1e-12);
        EXPECT_NEAR(pools.Doubles[5], f.zweiter, 1e-12);
        EXPECT_NEAR(pools.Doubles[6], f.winkel, 1e-12);
        // The first value is the normal component in the direction of the angle.
        const double t = pools.Doubles[6];
        EXPECT_NEAR(
            f.xx * std::pow(std::cos(t), 2) + f.yy * std::pow(std::sin(t), 2) + f.xy * std::sin(2 * t),
            f.erster, 1e-12);
    }
}

// Profile Σ max(1, label(i) − min label(nb) + 1) of a numbering over the element graph.
long Profil(const std::vector<std::array<int, 4>>& elemente, const std::vector<int>& neu, int n) {
    std::vector<int> kleinste(n);
    for (int i = 0; i < n; ++i) kleinste[i] = i;
    for (const auto& e : elemente)
        for (int a : e)
            for (int b : e) kleinste[neu[a]] = std::min(kleinste[neu[a]], neu[b]);
    long p = 0;
    for (int i = 0; i < n; ++i) p += i - kleinste[i] + 1;
    return p;
}

// Runs the neighbour table and the renumbering; returns new number per old node.
std::vector<int> Nummeriere(const std::vector<std::array<int, 4>>& elemente, int n, int threads = 0) {
    WorkPools pools;
    const int e = static_cast<int>(elemente.size());
    const int T = 4 * e + 1;
    EXPECT_TRUE(pools.Ints.Allocate(T + 14 * n));
    for (int i = 0; i < e; ++i)
        for (int k = 0; k < 4; ++k) pools.Ints[1 + 4 * i + k] = elemente[i][k];
    int d = 0;
    for (int i = 0; i < e; ++i) d = RechneNachbarn(pools, n, 1 + 4 * i, 1, 4, T, d);
    EXPECT_GT(d, 0);
    EXPECT_EQ(NummeriereKnoten(pools, T, d, n, std::min(n, 100), 1, threads), 0);
    std::vector<int> neu(n);
    for (int o = 0; o < n; ++o) {
        neu[o] = pools.Ints[T + o];
        EXPECT_EQ(pools.Ints[T + n + neu[o]], o);  // inverse table
    }
    std::vector<int> sortiert = neu;
    std::sort(sortiert.begin(), sortiert.end());
    for (int i = 0; i < n; ++i) EXPECT_EQ(sortiert[i], i) << "not a permutation";
    return neu;
}

std::vector<std::array<int, 4>> Raster(int nx, int ny, const std::vector<int>& name, int versatz = 0) {
    std::vector<std::array<int, 4>> el;
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) {
            auto k = [&](int a, int b) { return name[b * (nx + 1) + a] + versatz; };
            el.push_back({k(i, j), k(i + 1, j), k(i + 1, j + 1), k(i, j + 1)});
        }
    return el;
}

TEST(KnotenNummerierung, NeighbourTableStoresSharedPairsOnceAndChecksNodes) {
    WorkPools pools;
    ASSERT_TRUE(pools.Ints.Allocate(60));
    const int quads[] = {0, 1, 2, 3, 1, 2, 4, 5};  // edge 1-2 shared by both
    for (int i = 0; i < 8; ++i) pools.Ints[1 + i] = quads[i];
    const int T = 9, N = 6;
    int d = RechneNachbarn(pools, N, 1, 1, 4, T, 0);
    d = RechneNachbarn(pools, N, 5, 1, 4, T, d);
    EXPECT_EQ(d, 5);  // nodes 1 and 2 see all others
    EXPECT_EQ(pools.Ints[T + 1], 5);
    EXPECT_EQ(pools.Ints[T + 0], 3);
    pools.Ints[1] = 6;
    EXPECT_EQ(RechneNachbarn(pools, N, 1, 1, 4, T, 0), -2);
    pools.Ints[1] = 0;
    pools.Ints[4] = -1;
    EXPECT_EQ(RechneNachbarn(pools, N, 1, 1, 4, T, 0), -3);
}

TEST(KnotenNummerierung, ScrambledGridProfileShrinks) {
    const int nx = 12, ny = 5, n = (nx + 1) * (ny + 1);
    std::vector<int> name(n);
    for (int i = 0; i < n; ++i) name[i] = i;
    std::shuffle(name.begin(), name.end(), std::mt19937(11));
    const auto el = Raster(nx, ny, name);
    std::vector<int> identitaet(n);
    for (int i = 0; i < n; ++i) identitaet[i] = i;
    const long vorher = Profil(el, identitaet, n);
    const long nachher = Profil(el, Nummeriere(el, n), n);
    // A banded numbering across the short side: each node reaches back about one row of
    // ny + 2 nodes, so the profile is at most about n · (ny + 3).
    EXPECT_LT(nachher, vorher / 3);
    EXPECT_LE(nachher, static_cast<long>(n) * (ny + 3));
}

TEST(KnotenNummerierung, SeveralPartsAndIsolatedNodesAreAllNumbered) {
    // Two separate 2 × 2 grids (9 nodes each) and two nodes that no element uses.
    std::vector<int> name(9);
    for (int i = 0; i < 9; ++i) name[i] = i;
    auto el = Raster(2, 2, name, 0);
    const auto zweite = Raster(2, 2, name, 10);  // nodes 10 … 18; 9 and 19 unused
    el.insert(el.end(), zweite.begin(), zweite.end());
    const auto neu = Nummeriere(el, 20);
    EXPECT_GE(neu[9], 18);  // isolated nodes come last
    EXPECT_GE(neu[19], 18);
}

// The trials of a mesh large enough to be shared out among threads: the same numbering with one
// thread as with several (two scrambled grids, so the searches also continue into a second part).
TEST(KnotenNummerierung, ThreadsGiveTheSameNumbering) {
    const int nx = 50, ny = 30, m = (nx + 1) * (ny + 1);
    std::vector<int> name(m);
    for (int i = 0; i < m; ++i) name[i] = i;
    std::shuffle(name.begin(), name.end(), std::mt19937(3));
    auto el = Raster(nx, ny, name);
    const auto zweite = Raster(nx / 2, ny, name, m);
    el.insert(el.end(), zweite.begin(), zweite.end());
    const int n = 2 * m;
    const auto einer = Nummeriere(el, n, 1);
    for (const int threads : {3, 8}) EXPECT_EQ(Nummeriere(el, n, threads), einer) << threads;
}

// Trials that cannot beat the best so far are given up early; the numbering stays the one of
// the full evaluation of every trial (its checksum taken from that), with any thread count. The
// grid's scrambled numbering and its holes make the trials' profiles differ.
TEST(KnotenNummerierung, TrialsGivenUpEarlyChooseAsTheFullEvaluation) {
    const int nx = 40, ny = 25, n = (nx + 1) * (ny + 1);
    std::vector<int> name(n);
    for (int i = 0; i < n; ++i) name[i] = i;
    std::shuffle(name.begin(), name.end(), std::mt19937(17));
    std::vector<std::array<int, 4>> el;
    for (const auto& e : Raster(nx, ny, name))
        if ((e[0] * 7 + e[2]) % 11 != 0) el.push_back(e);
    for (const int threads : {1, 4}) {
        const auto neu = Nummeriere(el, n, threads);
        long long pruefsumme = 0;
        for (int i = 0; i < n; ++i) pruefsumme += static_cast<long long>(i + 1) * neu[i];
        EXPECT_EQ(pruefsumme, 307122046) << threads;
        EXPECT_EQ(Profil(el, neu, n), 29736) << threads;
    }
}

TEST(KnotenNummerierung, AGoodIncomingNumberingIsKept) {
    // A single strip numbered along its length is already optimal.
    std::vector<std::array<int, 4>> el;
    for (int i = 0; i < 6; ++i) el.push_back({2 * i, 2 * i + 2, 2 * i + 3, 2 * i + 1});
    const auto neu = Nummeriere(el, 14);
    std::vector<int> identitaet(14);
    for (int i = 0; i < 14; ++i) identitaet[i] = i;
    EXPECT_LE(Profil(el, neu, 14), Profil(el, identitaet, 14));
}

// The column order is that of the selection sort written out below (first column of the smallest
// count exchanged into each slot, a column without neighbours swapped with the last open one), for
// random counts with many ties and zeros; it takes O(N log N) where the sort takes O(N²).
TEST(KnotenNummerierung, ColumnOrderEqualsTheSelectionSort) {
    std::mt19937 zufall(5);
    for (const int n : {1, 2, 7, 300, 2000}) {
        std::vector<int> anzahl(n);
        for (int& a : anzahl) a = static_cast<int>(zufall() % 9);  // 0 … 8, as in a quad mesh
        std::vector<int> soll(n);
        for (int i = 0; i < n; ++i) soll[i] = i;
        int ende = n;
        for (int s = 0; s < ende;) {
            if (anzahl[soll[s]] == 0) {
                std::swap(soll[s], soll[--ende]);
                continue;
            }
            int k = s;
            for (int r = s + 1; r < ende; ++r)
                if (anzahl[soll[r]] > 0 && anzahl[soll[r]] < anzahl[soll[k]]) k = r;
            std::swap(soll[s], soll[k]);
            ++s;
        }
        EXPECT_EQ(SpaltenOrdnung(anzahl, 8), soll) << n;
    }
}

}  // namespace
}  // namespace fem
