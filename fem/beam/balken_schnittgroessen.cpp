/*
 * Computes an element's end forces from its global displacements and averages them at the nodes of
 * a line into the beam record. An element's values may be absent; the averaging then counts just
 * the neighbours that have some.
 */
#include "fem/beam/balken_schnittgroessen.h"

#include <vector>

namespace fem {

int SchnittgroessenBalken(BalkenQuerschnitt& q, double ax, double ay, double bx, double by, bool torsion,
                          const BalkenVektor& ug, double dT, BalkenEndwerte& out) {
    BalkenMatrix K{}, R{};
    if (SteifigkeitBalken(q, ax, ay, bx, by, torsion, K, R, nullptr) != 0) return -1;
    BalkenVektor v{};
    // Requested with false here, as the vector is subtracted from local forces; with dT = 0 it
    // stays zero.
    if (dT != 0.0 && TemperaturlastBalken(q, ax, ay, bx, by, false, v) != 0) return -1;
    BalkenVektor ul{}, F{};
    for (std::size_t i = 0; i < 6; ++i)
        for (std::size_t k = 0; k < 6; ++k) ul[i] += R[k * 6 + i] * ug[k];  // Rᵀ·u_g
    for (std::size_t i = 0; i < 6; ++i) {
        double s = 0.0;
        for (std::size_t k = 0; k < 6; ++k) s += K[i * 6 + k] * ul[k];
        F[i] = s - dT * v[i];
    }
    out.Anfang = {ug[0], F[0], F[2], F[1]};
    out.Ende = {ug[3], -F[3], -F[5], -F[4]};
    return 0;
}

void SpeichereBalkenErgebnisse(CKelfBalkenErgebnis& balken, int slot,
                               std::span<const std::optional<BalkenEndwerte>> elemente) {
    if (elemente.empty() || slot < 0) return;
    const std::size_t n = elemente.size() + 1;
    std::vector<std::array<double, 4>> summe(n, {0.0, 0.0, 0.0, 0.0});
    std::vector<int> anzahl(n, 0);
    for (std::size_t j = 0; j < elemente.size(); ++j) {
        if (!elemente[j]) continue;
        for (std::size_t c = 0; c < 4; ++c) {
            summe[j][c] += elemente[j]->Anfang[c];
            summe[j + 1][c] += elemente[j]->Ende[c];
        }
        ++anzahl[j];
        ++anzahl[j + 1];
    }
    // With 3 elements n is 4, so slot 2 starts at index 8; leaving an empty element out of the
    // list would shift the offset of later slots.
    const std::size_t basis = static_cast<std::size_t>(slot) * n;
    auto setze = [&](std::vector<double>& feld, std::size_t j, double wert) {
        if (basis + j < feld.size()) feld[basis + j] = wert;
    };
    for (std::size_t j = 0; j < n; ++j) {
        // No element with values reached this node: dividing would give NaN and overwrite what is
        // stored.
        if (anzahl[j] == 0) continue;
        const double z = anzahl[j];
        setze(balken.vArray, j, summe[j][0] / z);
        setze(balken.QArray, j, summe[j][1] / z);
        setze(balken.MxArray, j, summe[j][2] / z);
        setze(balken.MyArray, j, summe[j][3] / z);
    }
}

}  // namespace fem
