#include "fem/solver/profil_loeser.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

#include "fem/solver/work_pool.h"

namespace fem {

namespace {

// The profile at A with MAXA at M fits the pools and is well formed: addresses ascend, each
// column stores at least its diagonal and reaches no row above 1.
bool ProfilPasst(const WorkPools& pools, int A, int M, int NEQ) {
    if (NEQ < 0 || !pools.Ints.Enthaelt(M, std::int64_t{NEQ} + 1)) return false;
    if (NEQ == 0) return true;
    const std::int32_t* maxa = pools.Ints.Daten() + M - 1;  // maxa[j] = MAXA(j)
    if (maxa[1] < 1) return false;
    for (int j = 1; j <= NEQ; ++j) {
        const std::int64_t laenge = std::int64_t{maxa[j + 1]} - maxa[j];
        if (laenge < 1 || laenge > j) return false;
    }
    return pools.Doubles.Enthaelt(std::int64_t{A} + maxa[1] - 1, std::int64_t{maxa[NEQ + 1]} - maxa[1]);
}

// Σ x[l]·y[l], l = 0 … n−1. Eight independent partial sums break the add latency chain and let
// the compiler pair them into vector registers without reassociating (no -ffast-math needed);
// the summation order differs from a single running sum only by rounding.
inline double Skalarprodukt(const double* __restrict x, const double* __restrict y, int n) {
    double s[8] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
    int l = 0;
    for (; l + 8 <= n; l += 8)
        for (int q = 0; q < 8; ++q) s[q] += x[l + q] * y[l + q];
    for (; l + 2 <= n; l += 2) {  // the rest by pairs, so that s stays in registers
        s[0] += x[l] * y[l];
        s[1] += x[l + 1] * y[l + 1];
    }
    if (l < n) s[0] += x[l] * y[l];
    return ((s[0] + s[1]) + (s[2] + s[3])) + ((s[4] + s[5]) + (s[6] + s[7]));
}

}  // namespace

int PruefeProfil(WorkPools& pools, int A, int M, int NEQ) {
    return ProfilPasst(pools, A, M, NEQ) ? 0 : kPoolGrenze;
}

int RechneSpaltenhoehen(WorkPools& pools, int H, int ND, int L) {
    auto& ip = pools.Ints;
    if (!ip.Enthaelt(L, ND)) return kPoolGrenze;
    int kleinste = 0;
    for (int i = 0; i < ND; ++i) {
        const int dof = ip[L + i];
        if (dof > 0 && (kleinste == 0 || dof < kleinste)) kleinste = dof;
    }
    for (int i = 0; i < ND; ++i) {
        const int dof = ip[L + i];
        if (dof <= 0) continue;
        if (!ip.Enthaelt(std::int64_t{H} + dof - 1, 1)) return kPoolGrenze;
        auto& h = ip[std::int64_t{H} + dof - 1];
        h = std::max(h, dof - kleinste);
    }
    return 0;
}

int RechneDiagonaladressen(WorkPools& pools, int M, int H, int NEQ, int& maxBand, int& NWK) {
    auto& ip = pools.Ints;
    maxBand = 0;
    NWK = 0;
    if (NEQ < 1 || !ip.Enthaelt(M, std::int64_t{NEQ} + 1) || !ip.Enthaelt(H, NEQ)) return kPoolGrenze;
    for (int j = 0; j <= NEQ; ++j) ip[M + j] = 0;
    for (int j = 0; j < NEQ; ++j)
        if (ip[H + j] == 0) ip[H + j] = 1;
    ip[M] = 1;
    if (NEQ >= 1) ip[M + 1] = 2;
    std::int64_t adresse = 2;
    for (int j = 2; j <= NEQ; ++j) {
        const int hoehe = ip[H + j - 1];
        adresse += std::int64_t{hoehe} + 1;
        if (adresse > INT32_MAX) return kPoolGrenze;
        ip[M + j] = static_cast<std::int32_t>(adresse);
        maxBand = std::max(maxBand, hoehe + 1);
    }
    NWK = ip[M + NEQ] - ip[M];
    return 0;
}

int AddiereElementmatrix(WorkPools& pools, int A, int M, int E, int L, int ND) {
    auto& ip = pools.Ints;
    auto& dp = pools.Doubles;
    if (ND < 0 || !ip.Enthaelt(L, ND) || !dp.Enthaelt(E, std::int64_t{ND} * (ND + 1) / 2)) return kPoolGrenze;
    const std::int32_t* l = ip.Daten() + L - 1;  // l[i] = L(i)
    int groesste = 0, kleinste = 0;
    for (int i = 1; i <= ND; ++i) {
        const int dof = l[i];
        if (dof <= 0) continue;
        groesste = std::max(groesste, dof);
        if (kleinste == 0 || dof < kleinste) kleinste = dof;
    }
    if (groesste == 0) return 0;
    // Only the element's own columns are checked (the whole profile once, by PruefeProfil, before
    // assembly): each must be well formed, lie in the pool and reach up to the element's lowest
    // DOF. An element that does not fit is refused before anything is added.
    if (!ip.Enthaelt(M, std::int64_t{groesste} + 1)) return kPoolGrenze;
    const std::int32_t* maxa = ip.Daten() + M - 1;
    for (int i = 1; i <= ND; ++i) {
        const int dof = l[i];
        if (dof <= 0) continue;
        const std::int64_t laenge = std::int64_t{maxa[dof + 1]} - maxa[dof];
        if (laenge < 1 || laenge > dof || dof - kleinste >= laenge) return kPoolGrenze;
        if (!dp.Enthaelt(std::int64_t{A} + maxa[dof] - 1, laenge)) return kPoolGrenze;
    }
    double* a = dp.Daten() + A - 1;    // a[MAXA(j)] is the diagonal of column j
    const double* e = dp.Daten() + E;  // packed upper triangle, row by row
    for (int i = 1; i <= ND; ++i) {
        const int li = l[i];
        for (int j = i; j <= ND; ++j, ++e) {
            const int lj = l[j];
            if (li <= 0 || lj <= 0) continue;
            // Entry (i, j) belongs to column max(li, lj) at row min(li, lj).
            const int spalte = std::max(li, lj);
            double& ziel = a[maxa[spalte] + (spalte - std::min(li, lj))];
            ziel += *e;
            if (li == lj && i != j) ziel += *e;  // a DOF repeated in L meets both (i, j) and (j, i)
        }
    }
    return 0;
}

int SetzeLagerung(WorkPools& pools, int A, int S, int M, int n) {
    const int neq = std::abs(n);
    if (!ProfilPasst(pools, A, M, neq) || !pools.Doubles.Enthaelt(S, neq)) return kPoolGrenze;
    const std::int32_t* maxa = pools.Ints.Daten() + M - 1;
    double* a = pools.Doubles.Daten() + A - 1;
    const double* s = pools.Doubles.Daten() + S - 1;  // s[i] is DOF i
    int band = 0;
    for (int j = 1; j <= neq; ++j) band = std::max(band, maxa[j + 1] - maxa[j]);
    for (int i = 1; i <= neq; ++i) {
        if (s[i] < 0.0) {
            for (int k = maxa[i]; k < maxa[i + 1]; ++k) a[k] = 0.0;  // column with diagonal
            const int letzte = std::min(neq, i + band);
            for (int j = i + 1; j <= letzte; ++j)  // row i in the columns to its right
                if (j - i < maxa[j + 1] - maxa[j]) a[maxa[j] + (j - i)] = 0.0;
        } else if (s[i] > 0.0 && n >= 0) {
            a[maxa[i]] += s[i];
        }
    }
    return 0;
}

ProfilZerlegung Zerlege(WorkPools& pools, const ProfilMatrix& k, ZerlegungsOptionen optionen) {
    ProfilZerlegung ergebnis;
    const int NEQ = k.NEQ;
    if (!ProfilPasst(pools, k.A, k.M, NEQ)) {
        ergebnis.PoolPasst = false;
        return ergebnis;
    }
    const std::int32_t* maxa = pools.Ints.Daten() + k.M - 1;
    double* a = pools.Doubles.Daten() + k.A - 1;
    for (int n = 1; n <= NEQ; ++n) {
        const int kn = maxa[n];
        const double original = a[kn];
        if (original == 0.0) continue;  // absent DOF
        const int kl = kn + 1;
        const int ku = maxa[n + 1] - 1;
        const int kh = ku - kl;
        if (kh > 0) {
            int k = n - kh;
            int ic = 0;
            int klt = ku;
            for (int j = 1; j <= kh; ++j) {
                ++ic;
                --klt;
                const int ki = maxa[k];
                const int nd = maxa[k + 1] - ki - 1;
                if (nd > 0) a[klt] -= Skalarprodukt(a + ki + 1, a + klt + 1, std::min(ic, nd));
                ++k;
            }
        }
        if (kh >= 0) {
            int k = n;
            double b = 0.0;
            for (int kk = kl; kk <= ku; ++kk) {
                --k;
                const double d = a[maxa[k]];
                if (d == 0.0) {
                    a[kk] = 0.0;
                    continue;
                }
                const double c = a[kk] / d;
                b += c * a[kk];
                a[kk] = c;
            }
            a[kn] -= b;
        }
        if (optionen.PivotPruefen && PivotZeigtMechanismus(a[kn], original)) ergebnis.FehlerSpalte = n;
    }
    return ergebnis;
}

namespace {

// Column n above its diagonal holds rows n−1, n−2, … upward, so both sweeps run through v
// downward from row n−1. One helper per sweep keeps single and multiple solves bit-identical.

// v[n] −= Σ L(n−1−k, n)·v[n−1−k].
inline void VorwaertsSpalte(const double* __restrict spalte, int hoehe, double* __restrict v, int n) {
    const double* x = v + n - 1;
    double s0 = 0.0, s1 = 0.0, s2 = 0.0, s3 = 0.0;
    int k = 0;
    for (; k + 4 <= hoehe; k += 4) {
        s0 += spalte[k] * x[-k];
        s1 += spalte[k + 1] * x[-k - 1];
        s2 += spalte[k + 2] * x[-k - 2];
        s3 += spalte[k + 3] * x[-k - 3];
    }
    for (; k < hoehe; ++k) s0 += spalte[k] * x[-k];
    v[n] -= (s0 + s1) + (s2 + s3);
}

// v[n−1−k] −= L(n−1−k, n)·v[n].
inline void RueckwaertsSpalte(const double* __restrict spalte, int hoehe, double* __restrict v, int n) {
    const double vn = v[n];
    double* x = v + n - 1;
    for (int k = 0; k < hoehe; ++k) x[-k] -= spalte[k] * vn;
}

// Columns n and n−1 (n ≥ 3) in one pass over v: each row loses the part of column n first and
// then that of column n−1, the same operations in the same order as two single passes, with half
// the loads and stores of v (which otherwise dominate the sweep).
inline void RueckwaertsSpaltenpaar(const double* a, const std::int32_t* maxa, double* __restrict v, int n) {
    const int h1 = maxa[n + 1] - maxa[n] - 1;           // rows n−1, n−2, … of column n
    const int h2 = maxa[n] - maxa[n - 1] - 1;           // rows n−2, n−3, … of column n−1
    const double* __restrict c1 = a + maxa[n] + 2;      // c1[k]: row n−2−k of column n
    const double* __restrict c2 = a + maxa[n - 1] + 1;  // c2[k]: row n−2−k of column n−1
    const double v1 = v[n];
    if (h1 > 0) v[n - 1] -= c1[-1] * v1;
    const double v2 = v[n - 1];
    const int g1 = std::max(h1 - 1, 0), g2 = std::max(h2, 0);
    const int beide = std::min(g1, g2);
    double* x = v + n - 2;  // x[-k] is row n−2−k
    for (int k = 0; k < beide; ++k) x[-k] = (x[-k] - c1[k] * v1) - c2[k] * v2;
    for (int k = beide; k < g1; ++k) x[-k] -= c1[k] * v1;
    for (int k = beide; k < g2; ++k) x[-k] -= c2[k] * v2;
}

// The back substitution's column sweep, from column NEQ down to 2.
inline void RueckwaertsAlleSpalten(const double* a, const std::int32_t* maxa, double* v, int NEQ) {
    int n = NEQ;
    for (; n >= 3; n -= 2) RueckwaertsSpaltenpaar(a, maxa, v, n);
    if (n == 2)
        if (const int hoehe = maxa[3] - maxa[2] - 1; hoehe > 0)
            RueckwaertsSpalte(a + maxa[2] + 1, hoehe, v, 2);
}

inline void Diagonalskalierung(const double* a, const std::int32_t* maxa, double* v, int NEQ) {
    for (int n = 1; n <= NEQ; ++n) {
        const double d = a[maxa[n]];
        v[n] = d > 0.0 ? v[n] / d : v[n] * d;
    }
}

}  // namespace

int Vorwaertsreduktion(WorkPools& pools, int A, int M, int V, int NEQ) {
    if (!ProfilPasst(pools, A, M, NEQ) || !pools.Doubles.Enthaelt(V, NEQ)) return kPoolGrenze;
    const std::int32_t* maxa = pools.Ints.Daten() + M - 1;
    const double* a = pools.Doubles.Daten() + A - 1;
    double* v = pools.Doubles.Daten() + V - 1;
    for (int n = 2; n <= NEQ; ++n)
        if (const int hoehe = maxa[n + 1] - maxa[n] - 1; hoehe > 0)
            VorwaertsSpalte(a + maxa[n] + 1, hoehe, v, n);
    return 0;
}

int Rueckwaertseinsetzen(WorkPools& pools, int A, int M, int V, int NEQ) {
    if (!ProfilPasst(pools, A, M, NEQ) || !pools.Doubles.Enthaelt(V, NEQ)) return kPoolGrenze;
    const std::int32_t* maxa = pools.Ints.Daten() + M - 1;
    const double* a = pools.Doubles.Daten() + A - 1;
    double* v = pools.Doubles.Daten() + V - 1;
    Diagonalskalierung(a, maxa, v, NEQ);
    RueckwaertsAlleSpalten(a, maxa, v, NEQ);
    return 0;
}

namespace {

// v0[1 …] holds the first vector (indexed from 1 as the columns).
void LoeseMehrfach(WorkPools& pools, const ProfilMatrix& k, double* v0, int anzahl) {
    const int NEQ = k.NEQ;
    if (anzahl == 0 || NEQ == 0) return;
    const std::int32_t* maxa = pools.Ints.Daten() + k.M - 1;
    const double* a = pools.Doubles.Daten() + k.A - 1;
    auto vektor = [&](int r) { return v0 + std::int64_t{r} * NEQ; };
    // Column by column for all vectors: the column stays in cache while the vectors pass it, so
    // the matrix streams from memory once per sweep instead of once per vector.
    for (int n = 2; n <= NEQ; ++n) {
        const int hoehe = maxa[n + 1] - maxa[n] - 1;
        if (hoehe <= 0) continue;
        for (int r = 0; r < anzahl; ++r) VorwaertsSpalte(a + maxa[n] + 1, hoehe, vektor(r), n);
    }
    for (int r = 0; r < anzahl; ++r) Diagonalskalierung(a, maxa, vektor(r), NEQ);
    int n = NEQ;
    for (; n >= 3; n -= 2)
        for (int r = 0; r < anzahl; ++r) RueckwaertsSpaltenpaar(a, maxa, vektor(r), n);
    if (const int hoehe = n == 2 ? maxa[3] - maxa[2] - 1 : 0; hoehe > 0)
        for (int r = 0; r < anzahl; ++r) RueckwaertsSpalte(a + maxa[2] + 1, hoehe, vektor(r), 2);
}

}  // namespace

int LoeseProfilMehrfach(WorkPools& pools, int A, int M, int V, int NEQ, int anzahl) {
    if (anzahl < 0 || !ProfilPasst(pools, A, M, NEQ) ||
        !pools.Doubles.Enthaelt(V, std::int64_t{NEQ} * anzahl))
        return kPoolGrenze;
    LoeseMehrfach(pools, {A, M, NEQ}, pools.Doubles.Daten() + V - 1, anzahl);
    return 0;
}

int LoeseProfilMehrfach(WorkPools& pools, const ProfilMatrix& k, std::span<double> v, int anzahl) {
    if (anzahl < 0 || !ProfilPasst(pools, k.A, k.M, k.NEQ) ||
        v.size() < static_cast<std::size_t>(k.NEQ) * static_cast<std::size_t>(anzahl))
        return kPoolGrenze;
    auto& pool = pools.Doubles;
    const double* anfang = pool.Daten();
    if (std::less_equal<>{}(anfang, v.data()) && std::less<>{}(v.data(), anfang + pool.Size() + 1)) {
        const auto V = static_cast<int>(v.data() - anfang);
        return LoeseProfilMehrfach(pools, k.A, k.M, V, k.NEQ, anzahl);
    }
    // The sweeps count rows from 1: a copy with one leading value keeps them off the vector's start.
    const std::size_t n = static_cast<std::size_t>(k.NEQ) * static_cast<std::size_t>(anzahl);
    std::vector<double> kopie(n + 1);
    std::copy_n(v.begin(), n, kopie.begin() + 1);
    LoeseMehrfach(pools, k, kopie.data(), anzahl);
    std::copy_n(kopie.begin() + 1, n, v.begin());
    return 0;
}

int LoeseProfil(WorkPools& pools, const ProfilMatrix& k, int V) {
    if (const int rc = Vorwaertsreduktion(pools, k.A, k.M, V, k.NEQ); rc != 0) return rc;
    return Rueckwaertseinsetzen(pools, k.A, k.M, V, k.NEQ);
}

int ProfilMalVektor(WorkPools& pools, int A, int x, int y, int M, int NEQ, int NWK) {
    auto& dp = pools.Doubles;
    if (!dp.Enthaelt(x, NEQ) || !dp.Enthaelt(y, NEQ)) return kPoolGrenze;
    double* xv = dp.Daten() + x - 1;
    double* yv = dp.Daten() + y - 1;
    if (NWK == NEQ) {
        if (!dp.Enthaelt(A, NEQ)) return kPoolGrenze;
        const double* a = dp.Daten() + A - 1;
        for (int i = 1; i <= NEQ; ++i) yv[i] = a[i] * xv[i];
        return 0;
    }
    if (!ProfilPasst(pools, A, M, NEQ)) return kPoolGrenze;
    const std::int32_t* maxa = pools.Ints.Daten() + M - 1;
    const double* a = dp.Daten() + A - 1;
    for (int i = 1; i <= NEQ; ++i) yv[i] = 0.0;
    for (int j = 1; j <= NEQ; ++j) {
        int r = j;
        for (int k = maxa[j]; k < maxa[j + 1]; ++k) yv[r--] += a[k] * xv[j];
    }
    for (int j = 2; j <= NEQ; ++j) {
        int r = j;
        double summe = 0.0;
        for (int k = maxa[j] + 1; k < maxa[j + 1]; ++k) summe += a[k] * xv[--r];
        yv[j] += summe;
    }
    return 0;
}

std::vector<int> FreiheitsgradeOhneSteifigkeit(WorkPools& pools, int A, int M, int NEQ, int S, int n,
                                               std::span<const std::int32_t> dofKnoten) {
    std::vector<int> ohne;
    if (!ProfilPasst(pools, A, M, NEQ) || (S != 0 && !pools.Doubles.Enthaelt(S, NEQ)) || n < 1) return ohne;
    const std::int32_t* maxa = pools.Ints.Daten() + M - 1;
    const double* a = pools.Doubles.Daten() + A - 1;
    for (int i = 1; i <= NEQ; ++i) {
        if (a[maxa[i]] != 0.0) continue;
        if (S != 0 && pools.Doubles[S + i - 1] < 0.0) continue;
        const std::size_t knoten = static_cast<std::size_t>((i - 1) / n);
        if (knoten < dofKnoten.size() && dofKnoten[knoten] != static_cast<std::int32_t>(knoten)) continue;
        ohne.push_back(i);
    }
    return ohne;
}

}  // namespace fem
