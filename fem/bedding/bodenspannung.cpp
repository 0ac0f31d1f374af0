/*
 * Fills the soil pressure field from the solved deflections and the node moduli. Pressures are
 * computed per node and load case, combined with the factors of each combination, and reduced to
 * extremes per node; a last pass takes the extremes over the nodes for every slot. The solution in
 * `Ergebnis`, the moduli of the mesh and a field already sized for load cases, combinations and
 * nodes must be there beforehand.
 */
#include "fem/bedding/bodenspannung.h"

#include <algorithm>
#include <vector>

#include "fem/bedding/bettung_meldung.h"
#include "platform/tramo/tramo.h"

namespace bedding {

namespace {

constexpr int kMaxLastfaelle = 100;

// Running extremes of one node. An extreme is unset until the first value
// arrives: a genuine 0.0 is a value like any other.
struct Extremum {
    bool gesetzt = false;
    double max = 0.0, min = 0.0;
    int kMax = 0, kMin = 0;
    // Strict comparisons keep the first combination on a tie: values 5, 5, 3 for k = 1, 2, 3 give
    // kMax = 1 and kMin = 3.
    void Nimm(double v, int k) {
        if (!gesetzt || v > max) {
            max = v;
            kMax = k;
        }
        if (!gesetzt || v < min) {
            min = v;
            kMin = k;
        }
        gesetzt = true;
    }
};

}  // namespace

bool RechneBodenspannung(const CKelfEingabe& eingabe, const CKelfNetz& netz, CKelfErgebnisse& ergebnisse,
                         fem::Diagnosen& meldungen) {
    CErgebnisFeld& r = ergebnisse.BettungsErgebnis.Feld;
    // A field without data ends the run without a message, unlike the load case limit below.
    if (!r.HasData()) return false;
    const int nLF = r.GetLoadCaseCount();
    const int nLK = r.GetCombinationCount();
    const int n = r.GetNodeCount();
    if (nLF > kMaxLastfaelle) {
        fem::Melde(meldungen, TRAMO_Translate(
                                  "Vomo Eingabe", "morv_i_kelf", "Kelf_Fem_Berechnen",
                                  "Es dürfen max. 100 Lastfälle definiert werden! Bitte Anzahl der Lastfälle "
                                  "reduzieren."));
        return false;
    }
    const auto& ziffer = netz.KnotenBettungsziffer;
    auto druck = [&](int j, int lf) {
        const double ks =
            static_cast<std::size_t>(j) < ziffer.size() ? ziffer[static_cast<std::size_t>(j)] : 0.0;
        // Load cases count from 1 here and from 0 in the results.
        return ergebnisse.Ergebnis.Get(j, lf - 1, 0) * ks;
    };

    // With nLF = 3 and nLK = 4, the load cases take slots 0 to 2, this entry slot 3, combinations
    // 1 to 3 slots 4 to 6, and the extremum case slot 7.
    const int slotLFExtrem = nLF;        // combination entry 0
    const int slotLKExtrem = nLF + nLK;  // combination extremum case
    std::vector<Extremum> lkExtrem(static_cast<std::size_t>(std::max(n, 0)));
    std::vector<Extremum> lfExtrem(static_cast<std::size_t>(std::max(n, 0)));
    for (int k = 1; k < nLK; ++k) {
        const std::size_t kk = static_cast<std::size_t>(k);
        const CKelfKollektiv* kol = kk < eingabe.Kollektive.size() ? &eingabe.Kollektive[kk] : nullptr;
        const kelf::KollektivFaktoren f =
            CKelfEingabe::ParseKollektivFormel(kol ? kol->Formel : std::string());
        const bool typExtrem = kol != nullptr && (kol->Typ == 7 || kol->Typ == 8);
        for (int j = 0; j < n; ++j) {
            double summe = 0.0, kombiniert = 0.0;
            for (int lf = 1; lf <= nLF; ++lf) {
                const double p = druck(j, lf);
                const double faktor = f.Faktor[static_cast<std::size_t>(lf - 1)];
                // Pressures 10 and 20 with factors 1.35 and 0 give summe = 10 and kombiniert =
                // 13.5: summe adds unfactored pressures, and a negative factor counts in
                // kombiniert alone.
                if (faktor > 0.01) summe += p;
                kombiniert += p * faktor;
            }
            r.Set(j, nLF + k, 0, kombiniert);
            if (typExtrem) lkExtrem[static_cast<std::size_t>(j)].Nimm(kombiniert, k);
            lfExtrem[static_cast<std::size_t>(j)].Nimm(summe, k);
        }
    }
    for (int j = 0; j < n; ++j) {
        const Extremum& e = lkExtrem[static_cast<std::size_t>(j)];
        // Without a combination of type 7 or 8 the slot is left as it was.
        if (e.gesetzt) {
            r.Set(j, slotLKExtrem, 0, e.max);
            r.Set(j, slotLKExtrem, 1, e.min);
            r.Set(j, slotLKExtrem, 2, e.kMax);
            r.Set(j, slotLKExtrem, 3, e.kMin);
        }
        const Extremum& g = lfExtrem[static_cast<std::size_t>(j)];
        if (g.gesetzt) {
            r.Set(j, slotLFExtrem, 0, g.max);
            r.Set(j, slotLFExtrem, 1, g.min);
        }
        for (int lf = 1; lf <= nLF; ++lf) r.Set(j, lf - 1, 0, druck(j, lf));
    }

    // Extremes over the nodes.
    for (int s = 0; s < r.GetSlotCount(); ++s) {
        // Has to follow the node writes above, as it reads them back; with no nodes the extremes
        // are 0.
        for (int c = 0; c < 4; ++c) {
            double mx = 0.0, mn = 0.0;
            for (int j = 0; j < n; ++j) {
                const double v = r.Get(j, s, c);
                if (j == 0 || v > mx) mx = v;
                if (j == 0 || v < mn) mn = v;
            }
            r.Set(n + 1, s, c, mx);
            r.Set(n + 2, s, c, mn);
            r.Set(n + 3, s, c, 0.0);
            r.Set(n + 4, s, c, 0.0);
        }
    }
    return true;
}

}  // namespace bedding
