/*
 * Runs strided vector operations, dense matrix products and element-level assembly steps directly
 * on pool positions, with any scratch space supplied by the caller. VektorOperation carries the
 * plain copy and the submatrix copy, and MatrixProdukt carries the two-step transformation of an
 * element matrix. RechneLmVektor builds the DOF list that VerteileLokalGlobal later reads to move
 * values between element and global vectors. Most routines check their ranges before the first
 * write; the submatrix copy and the global transfer check as they go, so a refusal there can leave
 * earlier entries changed.
 */
#include "fem/solver/matrix_utils.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numbers>

#include "fem/solver/work_pool.h"

namespace fem {

namespace {

// Positions start, start+step, … of a strided run of n entries lie in the pool.
template <typename T>
bool LaufPasst(const WorkPool<T>& pool, std::int64_t start, std::int64_t step, std::int64_t n) {
    if (n <= 0) return true;
    // The two ends bound the whole run, so testing them is enough, and min/max covers a negative
    // step: start 10, step −3, n 4 ends at 1, so positions 1 and 10 are tested.
    const std::int64_t ende = start + (n - 1) * step;
    return pool.Enthaelt(std::min(start, ende), 1) && pool.Enthaelt(std::max(start, ende), 1);
}

bool Dicht(const WorkPools& pools, int S, std::int64_t m, std::int64_t n) {
    return pools.Doubles.Enthaelt(S, m * n);
}

}  // namespace

int DruckeMatrix(WorkPools& pools, std::FILE* f, const char* titel, int S, int m, int n, int art) {
    if (f == nullptr) return 0;
    const bool ints = art == 0;
    if (ints ? !pools.Ints.Enthaelt(S, std::int64_t{m} * n) : !Dicht(pools, S, m, n)) return kPoolGrenze;
    std::fprintf(f, " MATRIX ->%s<- ia = %d ma = %d na = %d\n", titel, S, m, n);
    for (int r = 0; r < m; ++r) {
        for (int c = 0; c < n; ++c) {
            const std::int64_t pos = std::int64_t{S} + r + std::int64_t{c} * m;
            if (ints)
                std::fprintf(f, n == 1 ? " %d" : "  %d", pools.Ints[pos]);
            else
                std::fprintf(f, n == 1 ? " %.2e" : "  %.2e", pools.Doubles[pos]);
        }
        std::fputc('\n', f);
    }
    return 0;
}

int VektorOperation(WorkPools& pools, int S, int sStep, int D, int dStep, int n, double s, int op) {
    auto& dp = pools.Doubles;
    if (!LaufPasst(dp, S, sStep, n) || !LaufPasst(dp, D, dStep, n)) return kPoolGrenze;
    std::int64_t q = S, z = D, qs = sStep, zs = dStep;
    // As in memmove, the order matters when the runs overlap. With S = 10, D = 12, both steps 1
    // and n = 5 the test gives 11 − 13 < 0, so copying starts at 14 → 16 and no source entry is
    // overwritten before it is read.
    if (std::int64_t{sStep} * (std::int64_t{S} + sStep - D - dStep) < 0) {  // overlapping runs
        q += (std::int64_t{n} - 1) * sStep;
        z += (std::int64_t{n} - 1) * dStep;
        qs = -qs;
        zs = -zs;
    }
    for (int k = 0; k < n; ++k, q += qs, z += zs) {
        const double a = s * dp[q];
        switch (op) {
            case kSetzen:
                dp[z] = a;
                break;
            case kTauschen: {
                const double alt = dp[z];
                dp[z] = a;
                dp[q] = alt;
                break;
            }
            case kAddieren:
                dp[z] += a;
                break;
            case kSubtrahieren:
                dp[z] -= a;
                break;
            case kUmkehren:
                dp[z] = a - dp[z];
                break;
            case kKehrwert:
                dp[z] = s / dp[q];
                break;
            default:
                break;
        }
    }
    return 0;
}

int KopiereVektor(WorkPools& pools, int von, int nach, int n) {
    if (von == nach) return 0;
    return VektorOperation(pools, von, 1, nach, 1, n, 1.0, kSetzen);
}

int FuelleVektor(WorkPools& pools, int start, int step, int n, double wert) {
    auto& dp = pools.Doubles;
    if (!LaufPasst(dp, start, step, n)) return kPoolGrenze;
    for (std::int64_t k = 0, p = start; k < n; ++k, p += step) dp[p] = wert;
    return 0;
}

double Skalarprodukt(WorkPools& pools, int a, int aStep, int b, int bStep, int n) {
    auto& dp = pools.Doubles;
    // A run outside the pool yields 0.0, which the caller cannot tell from a true zero product.
    if (!LaufPasst(dp, a, aStep, n) || !LaufPasst(dp, b, bStep, n)) return 0.0;
    double summe = 0.0;
    for (std::int64_t k = 0, p = a, q = b; k < n; ++k, p += aStep, q += bStep) summe += dp[p] * dp[q];
    return summe;
}

int MatrixProdukt(WorkPools& pools, int A, int B, int C, int m, int p, int k, int op, int transponiert,
                  int scratch) {
    auto& dp = pools.Doubles;
    if (!Dicht(pools, A, m, k) || !Dicht(pools, B, k, p) || !Dicht(pools, C, m, p)) return kPoolGrenze;
    // In place, every row of result column c still needs column c of B, so the column is collected
    // in scratch and written back afterwards. This relies on m ≤ k: then column c of C ends no
    // later than column c of B, and columns still to be read stay intact.
    const bool inPlace = C == B;
    if (inPlace && !Dicht(pools, scratch, m, 1)) return kPoolGrenze;
    for (int c = 0; c < p; ++c) {
        for (int r = 0; r < m; ++r) {
            double summe = 0.0;
            for (int l = 0; l < k; ++l) {
                const std::int64_t aPos = transponiert == 1 ? std::int64_t{A} + l + std::int64_t{r} * k
                                                            : std::int64_t{A} + r + std::int64_t{l} * m;
                summe += dp[aPos] * dp[std::int64_t{B} + l + std::int64_t{c} * k];
            }
            const std::int64_t ziel =
                inPlace ? std::int64_t{scratch} + r : std::int64_t{C} + r + std::int64_t{c} * m;
            // Scratch takes the bare sum whatever op says; op is applied once, in the write-back
            // below.
            if (inPlace || op == 0)
                dp[ziel] = summe;
            else if (op == 2)
                dp[ziel] += summe;
            else if (op == 4)
                dp[ziel] -= summe;
        }
        if (inPlace) {
            for (int r = 0; r < m; ++r) {
                const std::int64_t ziel = std::int64_t{C} + r + std::int64_t{c} * m;
                const double wert = dp[std::int64_t{scratch} + r];
                if (op == 0)
                    dp[ziel] = wert;
                else if (op == 2)
                    dp[ziel] += wert;
                else if (op == 4)
                    dp[ziel] -= wert;
            }
        }
    }
    return 0;
}

int TransformiereMatrix(WorkPools& pools, int T, int K, int n, int scratch) {
    // Scratch must overlap neither T nor K: T is read again in the second product, while K is
    // overwritten from scratch.
    if (!Dicht(pools, T, n, n) || !Dicht(pools, K, n, n) || !Dicht(pools, scratch, n, n)) return kPoolGrenze;
    // scratch := K·T, then K := Tᵀ·scratch.
    if (const int rc = MatrixProdukt(pools, K, T, scratch, n, n, n, 0, 0, 0); rc != 0) return rc;
    return MatrixProdukt(pools, T, scratch, K, n, n, n, 0, 1, 0);
}

// Copies one source column per call of VektorOperation, so op takes the same codes. In the
// transposed case the destination advances by zielZeilen, which lays the column along a row. A
// column that does not fit stops the copy with the earlier columns already written.
int KopiereTeilmatrix(WorkPools& pools, int quelle, int zeilen, int spalten, int ziel, int zielZeilen,
                      int zeilenVersatz, int spaltenVersatz, int op, int vertauscht) {
    for (int c = 0; c < spalten; ++c) {
        const int von = quelle + c * zeilen;
        int rc = 0;
        if (vertauscht == 0)
            rc = VektorOperation(pools, von, 1, ziel + zeilenVersatz + (spaltenVersatz + c) * zielZeilen, 1,
                                 zeilen, 1.0, op);
        else  // source column c becomes destination row zeilenVersatz + c
            rc = VektorOperation(pools, von, 1, ziel + zeilenVersatz + c + spaltenVersatz * zielZeilen,
                                 zielZeilen, zeilen, 1.0, op);
        if (rc != 0) return rc;
    }
    return 0;
}

int SetzeEinheitsmatrix(WorkPools& pools, int S, int n) {
    if (!Dicht(pools, S, n, n)) return kPoolGrenze;
    for (int c = 0; c < n; ++c)
        for (int r = 0; r < n; ++r)
            pools.Doubles[std::int64_t{S} + r + std::int64_t{c} * n] = r == c ? 1.0 : 0.0;
    return 0;
}

int PackeElementmatrix(WorkPools& pools, int F, int E, int n) {
    if (!Dicht(pools, F, n, n) || !Dicht(pools, E, std::int64_t{n} * (n + 1) / 2, 1)) return kPoolGrenze;
    auto& dp = pools.Doubles;
    std::int64_t e = E;
    // Walks down column i of F from the diagonal, which equals row i of the upper triangle only
    // for a symmetric F. For n = 3 the offsets read are 0, 1, 2, 4, 5, 8.
    for (int i = 0; i < n; ++i)
        for (int j = i; j < n; ++j) dp[e++] = dp[std::int64_t{F} + j + std::int64_t{i} * n];
    return 0;
}

int RechneLmVektor(WorkPools& pools, int L, int P, int knoten, int n) {
    auto& ip = pools.Ints;
    if (!ip.Enthaelt(P, knoten) || !ip.Enthaelt(L, std::int64_t{knoten} * n)) return kPoolGrenze;
    // With n = 3, node 4 gives DOFs 13, 14, 15. A node number of −1 gives −2, −1, 0, which
    // VerteileLokalGlobal skips.
    for (int i = 0; i < knoten; ++i)
        for (int j = 1; j <= n; ++j) ip[std::int64_t{L} + std::int64_t{i} * n + j - 1] = n * ip[P + i] + j;
    return 0;
}

int VerteileLokalGlobal(WorkPools& pools, int L, int b, int n, int g, int mode) {
    auto& ip = pools.Ints;
    auto& dp = pools.Doubles;
    if (!ip.Enthaelt(L, n) || !dp.Enthaelt(b, n)) return kPoolGrenze;
    for (int i = 0; i < n; ++i) {
        const int dof = ip[L + i];
        // When reading from the global vector, a skipped DOF leaves b(i) as it was, so the caller
        // must preset such entries.
        if (dof <= 0) continue;
        const std::int64_t pos = std::int64_t{g} + dof - 1;
        if (!dp.Enthaelt(pos, 1)) return kPoolGrenze;
        if (mode != 0)
            dp[pos] += dp[b + i];
        else
            dp[b + i] = dp[pos];
    }
    return 0;
}

// The first value belongs to the direction nearer x and is not necessarily the larger. For (8, 2,
// 4): d = 6, c = 0.6, s = 0.8, r = 5, giving 10 and 0 at about 0.46 rad; for (2, 8, 4) r is −5,
// giving 0 and 10 at −0.46 rad. The input is read before anything is written, so j may equal i.
int RechneHauptwerte(WorkPools& pools, int i, int j) {
    auto& dp = pools.Doubles;
    if (!dp.Enthaelt(i, 3) || !dp.Enthaelt(j, 3)) return kPoolGrenze;
    const double xx = dp[i], yy = dp[i + 1], xy = dp[i + 2];
    const double m = std::max(std::abs(xx), std::abs(yy));
    const double d = xx - yy;
    const double mitte = yy + d / 2.0;
    double c = 1.0, s = 0.0, g = 1.0;
    // Shear this small counts as none: xx and yy are returned with angle 0. The strict comparison
    // also keeps an all-zero tensor away from 0/0 in the next line.
    if (std::abs(xy) > 1e-5 * m) {
        c = std::abs(d) / std::sqrt(4.0 * xy * xy + d * d);
        g = xy * d == 0.0 ? 1.0 : (xy * d > 0.0 ? 1.0 : -1.0);
        // Rounding can lift c slightly above 1; the clamp keeps the root from becoming NaN.
        s = g * std::sqrt(std::max(0.0, 1.0 - c * c));
    }
    const double r = s * xy + c * d / 2.0;
    // For xx = yy, c is 0 and s / c has no value, so the angle is set to ±π/4 directly.
    const double theta = std::abs(c) > 1e-8 ? std::atan(s / c) / 2.0 : g * std::numbers::pi / 4.0;
    dp[j] = mitte + r;
    dp[j + 1] = mitte - r;
    dp[j + 2] = theta;
    return 0;
}

int Vorzeichen(int wert) {
    return (wert > 0) - (wert < 0);
}
// NaN fails both comparisons and yields 0.
int VorzeichenReal(double wert) {
    return (wert > 0.0) - (wert < 0.0);
}

}  // namespace fem
