// Both direct solvers through the one interface the calculation uses: the same solutions, the
// same kind of failure, absent equations solved as 0.
#include "fem/solver/gleichungsloeser.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "fem/solver/profil_gleichungsloeser.h"
#include "fem/solver/sparse_gleichungsloeser.h"
#include "fem/solver/work_pool.h"

namespace fem {
namespace {

// K = [[4, 2, 0], [2, 5, 1], [0, 1, 3]]: K·(1, 2, 3) = (8, 15, 11), K·(1, 0, −1) = (4, 1, −3).
const std::vector<double> kLasten = {8.0, 15.0, 11.0, 4.0, 1.0, -3.0};
const std::vector<double> kLoesungen = {1.0, 2.0, 3.0, 1.0, 0.0, -1.0};

// The profile of a 3 × 3 tridiagonal matrix at A = 1 (MAXA at M = 1), with room for a copy behind
// it (at 6) and a vector pair (at 11).
ProfilMatrix LegeProfil(WorkPools& pools, double d1, double d2, double d3, double k12, double k23) {
    EXPECT_TRUE(pools.Ints.Allocate(4));
    EXPECT_TRUE(pools.Doubles.Allocate(16));
    const int maxa[] = {1, 2, 4, 6};
    for (int j = 0; j < 4; ++j) pools.Ints[1 + j] = maxa[j];
    const double a[] = {d1, d2, k12, d3, k23};
    for (int i = 0; i < 5; ++i) pools.Doubles[1 + i] = a[i];
    return {1, 1, 3};
}

SparseMatrix Sparse(double d1, double d2, double d3, double k12, double k23) {
    const std::vector<std::int32_t> lm = {1, 2, 2, 3};
    SparseMatrix k = SparseMatrix::AusElementen(3, lm, 2);
    EXPECT_TRUE(k.AddiereElement(std::vector<std::int32_t>{1, 2}, std::vector<double>{d1, k12, 0.5 * d2}));
    EXPECT_TRUE(k.AddiereElement(std::vector<std::int32_t>{2, 3}, std::vector<double>{0.5 * d2, k23, d3}));
    return k;
}

TEST(Gleichungsloeser, BothSolversSolveTwoRightHandSidesAlike) {
    WorkPools pools;
    ProfilGleichungsloeser profil(pools, LegeProfil(pools, 4.0, 5.0, 3.0, 2.0, 1.0), 0);
    const SparseMatrix k = Sparse(4.0, 5.0, 3.0, 2.0, 1.0);
    const std::vector<char> keine(3, 0);
    SparseGleichungsloeser sparse(k, keine, {});
    for (Gleichungsloeser* l :
         {static_cast<Gleichungsloeser*>(&profil), static_cast<Gleichungsloeser*>(&sparse)}) {
        ASSERT_TRUE(l->Zerlege().Ok());
        std::vector<double> b = kLasten;
        ASSERT_TRUE(l->Loese(b, 2).Ok());
        for (std::size_t i = 0; i < b.size(); ++i) EXPECT_NEAR(b[i], kLoesungen[i], 1e-14) << i;
    }
    // Vectors outside the pools give the profile solver the numbers of those inside, bit for bit.
    std::vector<double> aussen = kLasten;
    ASSERT_TRUE(profil.Loese(aussen, 2).Ok());
    for (int i = 0; i < 6; ++i) pools.Doubles[11 + i] = kLasten[static_cast<std::size_t>(i)];
    ASSERT_TRUE(profil.Loese({&pools.Doubles[11], 6}, 2).Ok());
    for (int i = 0; i < 6; ++i) EXPECT_EQ(pools.Doubles[11 + i], aussen[static_cast<std::size_t>(i)]);
    // Too few values for the vectors asked for: refused, nothing read.
    std::vector<double> kurz(5, 1.0);
    EXPECT_EQ(profil.Loese(kurz, 2).Status, LoeserStatus::PoolGrenze);
    EXPECT_EQ(sparse.GeschaetzterBedarf() > 0, sparse.KopieDerZerlegung() != nullptr);
    EXPECT_EQ(profil.KopieDerZerlegung(), nullptr);
}

TEST(Gleichungsloeser, AMechanismIsReportedWithItsEquationByBoth) {
    // A chain of two springs free at both ends: K = [[1, −1, 0], [−1, 2, −1], [0, −1, 1]], singular.
    WorkPools pools;
    ProfilGleichungsloeser profil(pools, LegeProfil(pools, 1.0, 2.0, 1.0, -1.0, -1.0), 0);
    const SparseMatrix k = Sparse(1.0, 2.0, 1.0, -1.0, -1.0);
    const std::vector<char> keine(3, 0);
    SparseGleichungsloeser sparse(k, keine, {});
    const LoeserErgebnis p = profil.Zerlege(), s = sparse.Zerlege();
    for (const LoeserErgebnis& e : {p, s}) {
        EXPECT_EQ(e.Status, LoeserStatus::Mechanismus);
        EXPECT_GE(e.Gleichung, 1);
        EXPECT_LE(e.Gleichung, 3);
    }
    EXPECT_EQ(p.Gleichung, 3);  // the last column, whose pivot 1 − 1 vanishes
}

TEST(Gleichungsloeser, AbsentEquationsAreSolvedAsZeroWhateverTheirLoad) {
    // Equation 2 removed (restrained): the rest decouple into 4·u1 = 8 and 3·u3 = 9.
    WorkPools pools;
    ProfilGleichungsloeser profil(pools, LegeProfil(pools, 4.0, 0.0, 3.0, 0.0, 0.0), 0);
    SparseMatrix k = Sparse(4.0, 5.0, 3.0, 2.0, 1.0);
    const std::vector<char> weg = {0, 1, 0};
    k.Entferne(weg);
    SparseGleichungsloeser sparse(k, weg, {});
    for (Gleichungsloeser* l :
         {static_cast<Gleichungsloeser*>(&profil), static_cast<Gleichungsloeser*>(&sparse)}) {
        ASSERT_TRUE(l->Zerlege().Ok());
        std::vector<double> b = {8.0, 100.0, 9.0};
        ASSERT_TRUE(l->Loese(b, 1).Ok());
        EXPECT_DOUBLE_EQ(b[0], 2.0);
        EXPECT_EQ(b[1], 0.0);
        EXPECT_DOUBLE_EQ(b[2], 3.0);
    }
}

TEST(Gleichungsloeser, TheProfileSolverPutsBackItsMatrixWithoutSupports) {
    // Factorised in place, the matrix must come back for the next support state.
    WorkPools pools;
    ProfilGleichungsloeser profil(pools, LegeProfil(pools, 4.0, 5.0, 3.0, 2.0, 1.0), 6);
    profil.MatrixOhneLagerMerken();
    for (int durchlauf = 0; durchlauf < 2; ++durchlauf) {
        profil.MatrixOhneLagerHerstellen();
        ASSERT_TRUE(profil.Zerlege().Ok());
        std::vector<double> b = kLasten;
        ASSERT_TRUE(profil.Loese(b, 2).Ok());
        for (std::size_t i = 0; i < b.size(); ++i) EXPECT_NEAR(b[i], kLoesungen[i], 1e-14) << durchlauf;
    }
}

TEST(Gleichungsloeser, GivingBackTheFactorFreesOnlyWhatTheSolverOwns) {
    // The calculation gives the factor back after its last solution. The sparse solver's factor is
    // its own: gone, and asked again it must analyse anew rather than use what it gave back. The
    // profile solver's factor lies in the caller's pools beside the solutions: it stays and solves.
    auto pruefe = [](Loesung& l) {
        std::vector<double> b = kLasten;
        ASSERT_TRUE(l.Loese(b, 2).Ok());
        for (std::size_t i = 0; i < b.size(); ++i) EXPECT_NEAR(b[i], kLoesungen[i], 1e-14) << i;
    };
    const SparseMatrix k = Sparse(4.0, 5.0, 3.0, 2.0, 1.0);
    const std::vector<char> keine(3, 0);
    SparseGleichungsloeser sparse(k, keine, {});
    ASSERT_TRUE(sparse.Zerlege().Ok());
    ASSERT_GT(sparse.GeschaetzterBedarf(), 0);
    sparse.ZerlegungFreigeben();
    EXPECT_EQ(sparse.GeschaetzterBedarf(), 0);
    EXPECT_EQ(sparse.KopieDerZerlegung(), nullptr);
    ASSERT_TRUE(sparse.Zerlege().Ok());
    pruefe(sparse);

    WorkPools pools;
    ProfilGleichungsloeser profil(pools, LegeProfil(pools, 4.0, 5.0, 3.0, 2.0, 1.0), 0);
    ASSERT_TRUE(profil.Zerlege().Ok());
    profil.ZerlegungFreigeben();
    pruefe(profil);
}

}  // namespace
}  // namespace fem
