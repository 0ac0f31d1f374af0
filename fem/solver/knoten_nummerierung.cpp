#include "fem/solver/knoten_nummerierung.h"

#include <algorithm>
#include <cstdint>
#include <set>
#include <vector>

#include "fem/solver/work_pool.h"

namespace fem {

int RechneNachbarn(int N, int K, int anzahlElemente, int knotenJeElement, int T, int startMaximum) {
    auto& ip = IntPool();
    if (N < 0 || !ip.Enthaelt(T, N) || !ip.Enthaelt(K, std::int64_t{anzahlElemente} * knotenJeElement))
        return kPoolGrenze;
    if (startMaximum <= 0)
        for (int i = 0; i < N; ++i) ip[T + i] = 0;
    int maximum = std::max(startMaximum, 0);
    for (int e = 0; e < anzahlElemente; ++e) {
        const std::int64_t basis = std::int64_t{K} + std::int64_t{e} * knotenJeElement;
        for (int p = 0; p < knotenJeElement; ++p) {
            for (int q = p + 1; q < knotenJeElement; ++q) {
                const int a = ip[basis + p];
                const int b = ip[basis + q];
                if (a < 0 || a >= N) return -2;
                if (b < 0 || b >= N) return -3;
                if (a == b) continue;  // a degenerate element couples a node with itself
                const int na = ip[T + a];
                bool schon = false;
                for (int k = 1; k <= na && !schon; ++k)
                    schon = ip[std::int64_t{T} + a + std::int64_t{k} * N] == b;
                if (schon) continue;
                const int nb = ip[T + b];
                const std::int64_t posA = std::int64_t{T} + a + std::int64_t{na + 1} * N;
                const std::int64_t posB = std::int64_t{T} + b + std::int64_t{nb + 1} * N;
                if (!ip.Enthaelt(posA, 1) || !ip.Enthaelt(posB, 1)) return kPoolGrenze;
                ip[posA] = b;
                ip[posB] = a;
                ip[T + a] = na + 1;
                ip[T + b] = nb + 1;
                maximum = std::max({maximum, na + 1, nb + 1});
            }
        }
    }
    return maximum;
}

namespace {

struct Kosten {
    std::int64_t profil = 0;     // P
    std::int64_t umgekehrt = 0;  // Q, profile of the reversed numbering
    std::int64_t band = 0;       // B
};

Kosten Bewerte(const std::vector<std::vector<int>>& nachbarn, const std::vector<std::int64_t>& label,
               int na) {
    Kosten k;
    for (int i = 0; i < na; ++i) {
        std::int64_t unten = 1, oben = 1;
        for (const int nb : nachbarn[i]) {
            unten = std::max(unten, label[i] - label[nb] + 1);
            oben = std::max(oben, label[nb] - label[i] + 1);
        }
        k.profil += unten;
        k.umgekehrt += oben;
        k.band = std::max(k.band, unten);
    }
    return k;
}

}  // namespace

// The positions of the open columns are kept per count in ordered sets, so every slot costs
// O(log N) instead of a scan of the rest.
std::vector<int> SpaltenOrdnung(const std::vector<int>& anzahl, int D) {
    const int N = static_cast<int>(anzahl.size());
    std::vector<int> spalte(N);
    for (int i = 0; i < N; ++i) spalte[i] = i;
    std::vector<std::set<int>> offen(static_cast<std::size_t>(std::max(D, 0)) + 1);
    for (int i = 0; i < N; ++i)
        if (anzahl[i] > 0) offen[static_cast<std::size_t>(anzahl[i])].insert(i);
    auto verschiebe = [&](int von, int nach) {  // the column at `von` now lies at `nach`
        const int c = anzahl[spalte[von]];
        if (c == 0) return;
        auto& menge = offen[static_cast<std::size_t>(c)];
        menge.erase(von);
        menge.insert(nach);
    };
    int kleinsteAnzahl = 1;
    int ende = N;
    for (int s = 0; s < ende;) {
        if (anzahl[spalte[s]] == 0) {
            --ende;
            verschiebe(ende, s);
            std::swap(spalte[s], spalte[ende]);
            continue;
        }
        while (offen[static_cast<std::size_t>(kleinsteAnzahl)].empty()) ++kleinsteAnzahl;
        auto& menge = offen[static_cast<std::size_t>(kleinsteAnzahl)];
        const int kleinste = *menge.begin();
        menge.erase(menge.begin());  // the chosen column leaves the open range at slot s
        if (kleinste != s) {
            verschiebe(s, kleinste);
            std::swap(spalte[s], spalte[kleinste]);
        }
        ++s;
    }
    return spalte;
}

namespace {

// Breadth-first labels from column `start`; a part of the graph the search cannot reach is
// continued from its first unlabelled column in column order (fewest neighbours first).
void Breitensuche(const std::vector<std::vector<int>>& nachbarn, int na, int start,
                  std::vector<std::int64_t>& label) {
    label.assign(na, -1);
    std::vector<int> schlange;
    schlange.reserve(na);
    std::int64_t naechstes = 0;
    int weiter = 0;  // next column to try as the start of a further part
    int wurzel = start;
    while (true) {
        label[wurzel] = naechstes++;
        schlange.push_back(wurzel);
        for (std::size_t kopf = schlange.size() - 1; kopf < schlange.size(); ++kopf)
            for (const int nb : nachbarn[schlange[kopf]])
                if (label[nb] < 0) {
                    label[nb] = naechstes++;
                    schlange.push_back(nb);
                }
        while (weiter < na && label[weiter] >= 0) ++weiter;
        if (weiter >= na) break;
        wurzel = weiter;
    }
}

}  // namespace

int NummeriereKnoten(int T, int D, int N, int versuche, int kriterium) {
    auto& ip = IntPool();
    if (N <= 0) return 0;
    if (D < 0 || !ip.Enthaelt(T, std::int64_t{D + 1} * N) || !ip.Enthaelt(T, std::int64_t{2} * N))
        return kPoolGrenze;

    // Node lists, each sorted by ascending neighbour count (stable).
    std::vector<int> anzahl(N);
    for (int i = 0; i < N; ++i) anzahl[i] = std::clamp<int>(ip[T + i], 0, D);
    std::vector<std::vector<int>> liste(N);
    for (int i = 0; i < N; ++i) {
        for (int k = 1; k <= anzahl[i]; ++k) {
            const int nb = ip[std::int64_t{T} + i + std::int64_t{k} * N];
            if (nb >= 0 && nb < N) liste[i].push_back(nb);
        }
        std::stable_sort(liste[i].begin(), liste[i].end(),
                         [&](int a, int b) { return anzahl[a] < anzahl[b]; });
    }

    const std::vector<int> spalte = SpaltenOrdnung(anzahl, D);  // W: incoming node of each column
    int na = 0;
    while (na < N && anzahl[spalte[na]] > 0) ++na;
    std::vector<int> position(N);
    for (int i = 0; i < N; ++i) position[spalte[i]] = i;
    std::vector<std::vector<int>> nachbarn(na);
    for (int i = 0; i < na; ++i)
        for (const int nb : liste[spalte[i]]) nachbarn[i].push_back(position[nb]);

    // The incoming numbering is the one to beat.
    std::vector<std::int64_t> label(na);
    for (int i = 0; i < na; ++i) label[i] = spalte[i];
    const Kosten eingang = Bewerte(nachbarn, label, na);
    std::int64_t besteKosten =
        kriterium > 0 ? eingang.profil : eingang.band * na - eingang.band * (eingang.band - 1) / 2;
    std::int64_t besteBand = eingang.band;
    bool eingangBehalten = true;
    std::vector<std::int64_t> behalten;

    const int anzahlVersuche = std::min(versuche, na);
    for (int t = 0; t < anzahlVersuche; ++t) {
        Breitensuche(nachbarn, na, t, label);
        const Kosten k = Bewerte(nachbarn, label, na);
        if (kriterium > 0) {
            if (k.umgekehrt < k.profil && k.umgekehrt < besteKosten) {
                besteKosten = k.umgekehrt;
                behalten.resize(na);
                for (int i = 0; i < na; ++i) behalten[i] = na - 1 - label[i];
                eingangBehalten = false;
            } else if (k.umgekehrt >= k.profil && k.profil < besteKosten) {
                besteKosten = k.profil;
                behalten = label;
                eingangBehalten = false;
            }
        } else if (k.band < besteBand) {
            besteBand = k.band;
            behalten = label;
            eingangBehalten = false;
        }
    }

    for (int i = 0; i < N; ++i) {
        const int alt = spalte[i];
        const std::int64_t neu = eingangBehalten ? alt : (i < na ? behalten[i] : i);
        ip[T + alt] = static_cast<std::int32_t>(neu);
        ip[std::int64_t{T} + N + neu] = alt;
    }
    return 0;
}

}  // namespace fem
