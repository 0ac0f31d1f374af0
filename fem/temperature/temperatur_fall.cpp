/*
 * Sums the temperature loads of the input into one difference per plate element and one per beam
 * element. Each load with a usable case number, factor and region list first passes over the
 * plates, which take its share and hand in their edges; the beams are then matched against those
 * edges.
 */
#include "fem/temperature/temperatur_fall.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_set>

namespace fem {

namespace {

// Key of an undirected edge: the larger number sits in the high 32 bits, so (7, 3) and (3, 7) both
// give 7·2³² + 3.
std::uint64_t Kante(int a, int b) {
    const auto lo = static_cast<std::uint32_t>(std::min(a, b)),
               hi = static_cast<std::uint32_t>(std::max(a, b));
    return (static_cast<std::uint64_t>(hi) << 32) | lo;
}

}  // namespace

bool TemperaturFall::Belastet() const {
    auto ungleichNull = [](double t) { return t != 0.0; };
    return std::any_of(Platte.begin(), Platte.end(), ungleichNull) ||
           std::any_of(Balken.begin(), Balken.end(), ungleichNull);
}

TemperaturFall TemperaturenDesFalls(std::span<const double> faktoren, const CKelfEingabe& eingabe,
                                    std::span<const CKelfFEElement> elemente,
                                    std::span<const BalkenElement> balken) {
    TemperaturFall fall;
    fall.Platte.assign(elemente.size(), 0.0);
    fall.Balken.assign(balken.size(), 0.0);
    for (const auto& last : eingabe.Lasten) {
        if (last.LastTyp != CKelfLast::kTemperaturlast) continue;
        const int lf = last.LastFallnummer;
        if (lf < 1 || static_cast<std::size_t>(lf) > faktoren.size()) continue;
        const double f = faktoren[static_cast<std::size_t>(lf - 1)];
        // Written as a negated comparison so that a NaN factor is skipped too.
        if (!(std::abs(f) > kTemperaturMindestFaktor)) continue;  // negative factors apply as for other loads
        const auto liste = CKelfEingabe::ParseListe(last.Liste);
        const std::unordered_set<int> regionen(liste.begin(), liste.end());
        if (regionen.empty()) continue;
        // With f = 1.5, Pza = 10 and Pze = 30 this is 1.5 · 20 = 30 K.
        const double dT = f * (last.Pze.GetValue() - last.Pza.GetValue());

        // A fresh set per load: an edge shared by two loaded plates is held once, so its beam gets
        // dT once.
        std::unordered_set<std::uint64_t> kanten;
        for (std::size_t k = 0; k < elemente.size(); ++k) {
            const auto& e = elemente[k];
            if (!regionen.contains(e.RegionsNummer)) continue;
            fall.Platte[k] += dT;
            if (!balken.empty())
                for (std::size_t i = 0; i < 4; ++i) kanten.insert(Kante(e.Knoten[i], e.Knoten[(i + 1) % 4]));
        }
        if (kanten.empty()) continue;
        for (std::size_t m = 0; m < balken.size(); ++m)
            if (kanten.contains(Kante(balken[m].DofA, balken[m].DofB))) fall.Balken[m] += dT;
    }
    return fall;
}

}  // namespace fem
