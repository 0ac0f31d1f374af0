#include "report/rissbreiten.h"

#include <array>
#include <map>

#include "evaluation/riss_nachweis.h"
#include "model/kelf_data.h"

namespace kelf::bericht {

bool HatRissbreiten(int modellNorm) {
    return modellNorm == 0 || modellNorm == 1 || modellNorm == 10 || modellNorm == 11 || modellNorm == 12;
}

std::vector<Rissbreite> Rissbreiten(const CKelfData& m, nachweise::IRissRechner& rechner) {
    std::vector<Rissbreite> zeilen;
    if (!HatRissbreiten(m.Norm)) return zeilen;
    // The plate of every node as the check takes it: the last element naming the node decides.
    std::map<int, const CKelfRegion*> platteVon;
    for (const CKelfFEElement& el : m.FEElemente) {
        const CKelfRegion* p = m.GetRegion(el.RegionsNummer);
        for (const int k : el.Knoten) platteVon[k] = p;
    }
    const int bemNorm = nachweise::RissBemNorm(m.Norm);
    for (const CKelfVerlegebereich& b : m.Verlegebereiche) {
        if (b.Knotendaten.empty()) continue;
        for (int j = 0; j < 4; ++j) {
            const auto g = static_cast<std::size_t>(j);
            Rissbreite z;
            z.bereich = b.Nummer;
            z.j = j;
            for (const CKelfVerlegeKnoten& e : b.Knotendaten) {
                // No governing case of j: the face and direction never was in tension there.
                if (!(e.Werte[12 + g] > 0.0)) continue;
                nachweise::RissEingabe ein;
                ein.knoten = e.Knoten;
                ein.mxx = e.Werte[16 + g];
                ein.myy = e.Werte[20 + g];
                ein.mxy = e.Werte[24 + g];
                const auto p = platteVon.find(e.Knoten);
                ein.platte = p != platteVon.end() ? p->second : nullptr;
                ein.bereich = &b;
                ein.rissklasse = b.wkid + 1;
                ein.bemNorm = bemNorm;
                std::array<nachweise::RissSeite, 2> seiten{};
                if (!rechner.Rechne(ein, seiten)) {
                    z.berechnet = false;
                    continue;
                }
                const nachweise::RissRichtung& r = seiten[g / 2].richtung[g % 2];
                if (z.knoten >= 0 && !(r.wk > z.wk)) continue;
                z.knoten = e.Knoten;
                z.lk = e.IntWerte[g];
                z.moment = e.Werte[12 + g];
                z.wk = r.wk;
                z.wkZul = r.wkZul;
            }
            zeilen.push_back(z);
        }
    }
    return zeilen;
}

}  // namespace kelf::bericht
