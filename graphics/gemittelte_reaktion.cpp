#include "graphics/gemittelte_reaktion.h"

#include <cmath>

#include "fem/results/ergebnis_feld.h"

namespace kelf::grafik {

double Spitzenfaktor(int mittelungstyp) {
    switch (mittelungstyp) {
        case 1:
            return 1.0;
        case 2:
            return 1.3333333;
        case 3:
            return 2.0;
        default:
            return 0.0;
    }
}

double GemittelteReaktion::WertBei(double s) const {
    if (!gueltig || !(s >= 0.0) || s > laenge) return 0.0;
    const double t = s / laenge;
    switch (form) {
        case 2:
            if (t <= 0.25) return spitze * 4.0 * t;
            if (t <= 0.75) return spitze;
            return spitze * 4.0 * (1.0 - t);
        case 3:
            return t <= 0.5 ? spitze * 2.0 * t : spitze * 2.0 * (1.0 - t);
        default:
            return spitze;
    }
}

GemittelteReaktion Mittele(const CKelfLagerLinie& linie, std::span<const double> werte) {
    GemittelteReaktion r;
    r.form = linie.Mittelungstyp;
    r.laenge = linie.LinienLaenge;
    const double f = Spitzenfaktor(linie.Mittelungstyp);
    if (!(r.laenge > 0.0) || !std::isfinite(r.laenge) || f == 0.0) return r;
    const std::size_t m = werte.size();
    for (std::size_t i = 0; i < m; ++i) {
        int w = 1;
        if (m >= 2 && i == 0) w = linie.AnzAnfang;
        if (m >= 2 && i == m - 1) w = linie.AnzEnde;
        r.summe += werte[i] / static_cast<double>(w < 1 ? 1 : w);
    }
    r.spitze = f * r.summe / r.laenge;
    r.gueltig = std::isfinite(r.spitze);
    return r;
}

GemittelteReaktion Mittele(const CKelfLagerLinie& linie, const CErgebnisFeld& ergebnis, int fall,
                           int komponente) {
    std::vector<double> werte;
    werte.reserve(linie.Knotendaten.size());
    for (const std::int32_t k : linie.Knotendaten) werte.push_back(ergebnis.Get(k, fall, komponente));
    return Mittele(linie, werte);
}

std::vector<double> LinienKnotenwerte(const CKelfLagerLinie& linie, std::span<const double> alle) {
    std::vector<double> werte;
    werte.reserve(linie.Knotendaten.size());
    for (const std::int32_t k : linie.Knotendaten)
        werte.push_back(
            k >= 0 && static_cast<std::size_t>(k) < alle.size() ? alle[static_cast<std::size_t>(k)] : 0.0);
    return werte;
}

}  // namespace kelf::grafik
