#include "fem/solver/knoten_nummerierung.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <limits>
#include <set>
#include <vector>

#include "fem/solver/parallel.h"
#include "fem/solver/work_pool.h"
#include "platform/os/cpu_count.h"

namespace fem {

int RechneNachbarn(WorkPools& pools, int N, int K, int anzahlElemente, int knotenJeElement, int T,
                   int startMaximum) {
    auto& ip = pools.Ints;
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

// Neighbour lists of the columns side by side: those of column i at nb[start[i] … start[i+1]).
struct Graph {
    std::vector<std::int64_t> start;
    std::vector<int> nb;
    int na = 0;
};

Kosten Bewerte(const Graph& g, const std::vector<std::int64_t>& label) {
    Kosten k;
    for (int i = 0; i < g.na; ++i) {
        std::int64_t unten = 1, oben = 1;
        for (std::int64_t p = g.start[i]; p < g.start[i + 1]; ++p) {
            const int nb = g.nb[static_cast<std::size_t>(p)];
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
void Breitensuche(const Graph& g, int start, std::vector<std::int64_t>& label, std::vector<int>& schlange) {
    const int na = g.na;
    label.assign(static_cast<std::size_t>(na), -1);
    schlange.clear();
    schlange.reserve(static_cast<std::size_t>(na));
    std::int64_t naechstes = 0;
    int weiter = 0;  // next column to try as the start of a further part
    int wurzel = start;
    while (true) {
        label[wurzel] = naechstes++;
        schlange.push_back(wurzel);
        for (std::size_t kopf = schlange.size() - 1; kopf < schlange.size(); ++kopf) {
            const int c = schlange[kopf];
            for (std::int64_t p = g.start[c]; p < g.start[c + 1]; ++p) {
                const int nb = g.nb[static_cast<std::size_t>(p)];
                if (label[nb] < 0) {
                    label[nb] = naechstes++;
                    schlange.push_back(nb);
                }
            }
        }
        while (weiter < na && label[weiter] >= 0) ++weiter;
        if (weiter >= na) break;
        wurzel = weiter;
    }
}

// The search of Breitensuche from column `start` with the costs of its labels (those Bewerte
// gives) summed while it runs: the neighbour that reaches a column is its lowest (a lower one was
// searched earlier and would have reached it first; a part's first column has none), and a
// column's highest neighbour is labelled once the column itself has been searched. A search whose
// profile and reversed profile both pass `schranke` already cannot be the best and stops early,
// every cost then the largest value (no schranke: every search runs to its end).
Kosten SucheMitKosten(const Graph& g, int start, std::vector<std::int64_t>& label, std::vector<int>& schlange,
                      const std::atomic<std::int64_t>* schranke) {
    const int na = g.na;
    label.assign(static_cast<std::size_t>(na), -1);
    schlange.clear();
    schlange.reserve(static_cast<std::size_t>(na));
    Kosten k;
    std::int64_t naechstes = 0;
    int weiter = 0;
    int wurzel = start;
    while (true) {
        label[wurzel] = naechstes++;
        schlange.push_back(wurzel);
        k.profil += 1;
        k.band = std::max<std::int64_t>(k.band, 1);
        for (std::size_t kopf = schlange.size() - 1; kopf < schlange.size(); ++kopf) {
            const int c = schlange[kopf];
            const std::int64_t lc = label[c];
            std::int64_t hoechstes = lc;
            for (std::int64_t p = g.start[c]; p < g.start[c + 1]; ++p) {
                const int nb = g.nb[static_cast<std::size_t>(p)];
                if (label[nb] < 0) {
                    label[nb] = naechstes++;
                    schlange.push_back(nb);
                    const std::int64_t unten = label[nb] - lc + 1;
                    k.profil += unten;
                    k.band = std::max(k.band, unten);
                }
                hoechstes = std::max(hoechstes, label[nb]);
            }
            k.umgekehrt += hoechstes - lc + 1;
            if (schranke != nullptr &&
                std::min(k.profil, k.umgekehrt) > schranke->load(std::memory_order_relaxed)) {
                constexpr std::int64_t kAufgegeben = std::numeric_limits<std::int64_t>::max();
                return {kAufgegeben, kAufgegeben, kAufgegeben};
            }
        }
        while (weiter < na && label[weiter] >= 0) ++weiter;
        if (weiter >= na) break;
        wurzel = weiter;
    }
    return k;
}

// Costs of the trials 0 … anzahl−1, each a search of its own; on several threads when the graph
// is large enough to pay for them. The costs do not depend on the thread count. For the profile
// (kriterium > 0) a trial that cannot beat `eingang` nor a trial done before stops early: only the
// first trial of the least cost below `eingang` wins, and it always runs to its end.
std::vector<Kosten> Versuche(const Graph& g, int anzahl, int hoechstens, int kriterium,
                             std::int64_t eingang) {
    std::vector<Kosten> kosten(static_cast<std::size_t>(anzahl));
    constexpr std::int64_t kArbeitJeThread = 200000;  // neighbour entries times trials
    const auto arbeit = static_cast<std::int64_t>(g.nb.size() + 1) * anzahl;
    int threads = static_cast<int>(
        std::min<std::int64_t>({static_cast<std::int64_t>(hoechstens > 0 ? hoechstens : os::UsableCpus()),
                                anzahl, arbeit / kArbeitJeThread + 1}));
    // Search scratch per thread; memory short in a search is thrown on to the caller.
    std::vector<std::vector<std::int64_t>> label(static_cast<std::size_t>(std::max(threads, 1)));
    std::vector<std::vector<int>> schlange(label.size());
    std::atomic<std::int64_t> schranke{eingang};
    Parallel(anzahl, threads, [&](std::int64_t t, int faden) {
        const auto f = static_cast<std::size_t>(faden);
        const Kosten k = SucheMitKosten(g, static_cast<int>(t), label[f], schlange[f],
                                        kriterium > 0 ? &schranke : nullptr);
        kosten[static_cast<std::size_t>(t)] = k;
        const std::int64_t c = std::min(k.profil, k.umgekehrt);
        std::int64_t alt = schranke.load(std::memory_order_relaxed);
        while (c < alt && !schranke.compare_exchange_weak(alt, c, std::memory_order_relaxed)) {
        }
    });
    return kosten;
}

}  // namespace

int NummeriereKnoten(WorkPools& pools, int T, int D, int N, int versuche, int kriterium, int threads) {
    auto& ip = pools.Ints;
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
    Graph g;
    g.na = na;
    g.start.assign(static_cast<std::size_t>(na) + 1, 0);
    for (int i = 0; i < na; ++i)
        g.start[static_cast<std::size_t>(i) + 1] =
            g.start[static_cast<std::size_t>(i)] + static_cast<std::int64_t>(liste[spalte[i]].size());
    g.nb.reserve(static_cast<std::size_t>(g.start.back()));
    for (int i = 0; i < na; ++i)
        for (const int nb : liste[spalte[i]]) g.nb.push_back(position[nb]);

    // The incoming numbering is the one to beat.
    std::vector<std::int64_t> label(na);
    for (int i = 0; i < na; ++i) label[i] = spalte[i];
    const Kosten eingang = Bewerte(g, label);
    std::int64_t besteKosten =
        kriterium > 0 ? eingang.profil : eingang.band * na - eingang.band * (eingang.band - 1) / 2;
    std::int64_t besteBand = eingang.band;
    int besterVersuch = -1;  // −1: the incoming numbering
    bool umkehren = false;

    // The trials are compared in their order, as one after the other would be; only the winner's
    // labels are made again.
    const int anzahlVersuche = std::min(versuche, na);
    const std::vector<Kosten> kosten = Versuche(g, anzahlVersuche, threads, kriterium, eingang.profil);
    for (int t = 0; t < anzahlVersuche; ++t) {
        const Kosten& k = kosten[static_cast<std::size_t>(t)];
        if (kriterium > 0) {
            if (k.umgekehrt < k.profil && k.umgekehrt < besteKosten) {
                besteKosten = k.umgekehrt;
                besterVersuch = t;
                umkehren = true;
            } else if (k.umgekehrt >= k.profil && k.profil < besteKosten) {
                besteKosten = k.profil;
                besterVersuch = t;
                umkehren = false;
            }
        } else if (k.band < besteBand) {
            besteBand = k.band;
            besterVersuch = t;
            umkehren = false;
        }
    }
    const bool eingangBehalten = besterVersuch < 0;
    std::vector<std::int64_t> behalten;
    if (!eingangBehalten) {
        std::vector<int> schlange;
        Breitensuche(g, besterVersuch, behalten, schlange);
        if (umkehren)
            for (int i = 0; i < na; ++i) behalten[i] = na - 1 - behalten[i];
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
