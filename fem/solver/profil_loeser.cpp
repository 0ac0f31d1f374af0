#include "fem/solver/profil_loeser.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "fem/solver/trace.h"
#include "fem/solver/work_pool.h"

namespace fem {

namespace {

// The profile at A with MAXA at M fits the pools and is well formed: addresses ascend, each
// column stores at least its diagonal and reaches no row above 1.
bool ProfilPasst(int A, int M, int NEQ) {
    if (NEQ < 0 || !IntPool().Enthaelt(M, std::int64_t{NEQ} + 1)) return false;
    if (NEQ == 0) return true;
    const std::int32_t* maxa = IntPool().Daten() + M - 1;  // maxa[j] = MAXA(j)
    if (maxa[1] < 1) return false;
    for (int j = 1; j <= NEQ; ++j) {
        const std::int64_t laenge = std::int64_t{maxa[j + 1]} - maxa[j];
        if (laenge < 1 || laenge > j) return false;
    }
    return DoublePool().Enthaelt(std::int64_t{A} + maxa[1] - 1, std::int64_t{maxa[NEQ + 1]} - maxa[1]);
}

}  // namespace

int RechneSpaltenhoehen(int H, int ND, int L) {
    auto& ip = IntPool();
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

int RechneDiagonaladressen(int M, int H, int NEQ, int& maxBand, int& NWK) {
    auto& ip = IntPool();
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

int AddiereElementmatrix(int A, int M, int E, int L, int ND) {
    auto& ip = IntPool();
    auto& dp = DoublePool();
    if (!ip.Enthaelt(L, ND) || !dp.Enthaelt(E, std::int64_t{ND} * (ND + 1) / 2)) return kPoolGrenze;
    int neq = 0;
    for (int i = 0; i < ND; ++i) neq = std::max(neq, ip[L + i]);
    if (!ProfilPasst(A, M, neq)) return kPoolGrenze;
    const std::int32_t* maxa = ip.Daten() + M - 1;
    double* a = dp.Daten() + A - 1;  // a[MAXA(j)] is the diagonal of column j
    for (int i = 1; i <= ND; ++i) {
        const int li = ip[L + i - 1];
        if (li <= 0) continue;
        for (int j = 1; j <= ND; ++j) {
            const int lj = ip[L + j - 1];
            if (lj <= 0 || lj > li) continue;
            const int r = std::min(i, j), c = std::max(i, j);
            const std::int64_t versatz = std::int64_t{r - 1} * (ND + 1) - std::int64_t{r} * (r - 1) / 2 + (c - r);
            const int abstand = li - lj;
            if (abstand >= maxa[li + 1] - maxa[li]) return kPoolGrenze;  // outside the profile
            a[maxa[li] + abstand] += dp[E + versatz];
        }
    }
    return 0;
}

int SetzeLagerung(int A, int S, int M, int n) {
    const int neq = std::abs(n);
    if (!ProfilPasst(A, M, neq) || !DoublePool().Enthaelt(S, neq)) return kPoolGrenze;
    const std::int32_t* maxa = IntPool().Daten() + M - 1;
    double* a = DoublePool().Daten() + A - 1;
    const double* s = DoublePool().Daten() + S - 1;  // s[i] is DOF i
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

int Zerlege(int A, int M, int NEQ, int noCheck, int& failure) {
    failure = 0;
    if (!ProfilPasst(A, M, NEQ)) return kPoolGrenze;
    const std::int32_t* maxa = IntPool().Daten() + M - 1;
    double* a = DoublePool().Daten() + A - 1;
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
                if (nd > 0) {
                    const int kk = std::min(ic, nd);
                    double c = 0.0;
                    for (int l = 1; l <= kk; ++l) c += a[ki + l] * a[klt + l];
                    a[klt] -= c;
                }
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
        if (noCheck == 0 && a[kn] <= kRelativeMindestPivot * std::abs(original)) {
            failure = n;
            if (std::FILE* f = TraceDatei(); f != nullptr && TraceSchalter())
                std::fprintf(f, " negativ def bei n = %d w = %f\n", n, a[kn]);
        }
    }
    return 0;
}

int Vorwaertsreduktion(int A, int M, int V, int NEQ) {
    if (!ProfilPasst(A, M, NEQ) || !DoublePool().Enthaelt(V, NEQ)) return kPoolGrenze;
    const std::int32_t* maxa = IntPool().Daten() + M - 1;
    const double* a = DoublePool().Daten() + A - 1;
    double* v = DoublePool().Daten() + V - 1;
    for (int n = 1; n <= NEQ; ++n) {
        double c = 0.0;
        int r = n;
        for (int k = maxa[n] + 1; k < maxa[n + 1]; ++k) c += a[k] * v[--r];
        v[n] -= c;
    }
    return 0;
}

int Rueckwaertseinsetzen(int A, int M, int V, int NEQ) {
    if (!ProfilPasst(A, M, NEQ) || !DoublePool().Enthaelt(V, NEQ)) return kPoolGrenze;
    const std::int32_t* maxa = IntPool().Daten() + M - 1;
    const double* a = DoublePool().Daten() + A - 1;
    double* v = DoublePool().Daten() + V - 1;
    for (int n = 1; n <= NEQ; ++n) {
        const double d = a[maxa[n]];
        v[n] = d > 0.0 ? v[n] / d : v[n] * d;
    }
    for (int n = NEQ; n >= 2; --n) {
        const double vn = v[n];
        int r = n;
        for (int k = maxa[n] + 1; k < maxa[n + 1]; ++k) v[--r] -= a[k] * vn;
    }
    return 0;
}

int LoeseProfil(int A, int M, int V, int NEQ, int mode, int noCheck) {
    if (mode >= 0) {
        int failure = 0;
        if (const int rc = Zerlege(A, M, NEQ, noCheck, failure); rc != 0) return rc;
        if (failure > 0 || mode == 0) return failure;
    }
    if (const int rc = Vorwaertsreduktion(A, M, V, NEQ); rc != 0) return rc;
    return Rueckwaertseinsetzen(A, M, V, NEQ);
}

int ProfilMalVektor(int A, int x, int y, int M, int NEQ, int NWK) {
    auto& dp = DoublePool();
    if (!dp.Enthaelt(x, NEQ) || !dp.Enthaelt(y, NEQ)) return kPoolGrenze;
    double* xv = dp.Daten() + x - 1;
    double* yv = dp.Daten() + y - 1;
    if (NWK == NEQ) {
        if (!dp.Enthaelt(A, NEQ)) return kPoolGrenze;
        const double* a = dp.Daten() + A - 1;
        for (int i = 1; i <= NEQ; ++i) yv[i] = a[i] * xv[i];
        return 0;
    }
    if (!ProfilPasst(A, M, NEQ)) return kPoolGrenze;
    const std::int32_t* maxa = IntPool().Daten() + M - 1;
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

std::vector<int> FreiheitsgradeOhneSteifigkeit(int A, int M, int NEQ, int S, int n,
                                               std::span<const std::int32_t> dofKnoten) {
    std::vector<int> ohne;
    if (!ProfilPasst(A, M, NEQ) || (S != 0 && !DoublePool().Enthaelt(S, NEQ)) || n < 1) return ohne;
    const std::int32_t* maxa = IntPool().Daten() + M - 1;
    const double* a = DoublePool().Daten() + A - 1;
    for (int i = 1; i <= NEQ; ++i) {
        if (a[maxa[i]] != 0.0) continue;
        if (S != 0 && DoublePool()[S + i - 1] < 0.0) continue;
        const std::size_t knoten = static_cast<std::size_t>((i - 1) / n);
        if (knoten < dofKnoten.size() && dofKnoten[knoten] != static_cast<std::int32_t>(knoten)) continue;
        ohne.push_back(i);
    }
    return ohne;
}

}  // namespace fem
