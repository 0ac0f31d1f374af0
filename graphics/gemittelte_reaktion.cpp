/*
 * Turns the nodal forces along one support line into a weighted sum and, from it, the peak of a
 * constant, trapezoidal or triangular shape. Given a case and component, Mittele reads the values
 * from the model and passes them to the overload that counts each place once, which falls back on
 * the plain one when values and nodes do not pair up. WertBei later evaluates the shape from the
 * stored form, length and peak alone.
 */
#include "graphics/gemittelte_reaktion.h"

#include <cmath>

#include "model/kelf_data.h"

namespace kelf::grafik {

// The factor makes the area under the shape equal the sum S: the trapezoid covers 0.75 · L · peak,
// hence 4/3, the triangle half of L · peak, hence 2. Zero marks an unknown form, and both
// averagings stop on it.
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
    // The test !(s >= 0.0) also turns a NaN position into 0.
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
        // A lone node would be both ends at once and keeps weight 1.
        int w = 1;
        if (m >= 2 && i == 0) w = linie.AnzAnfang;
        if (m >= 2 && i == m - 1) w = linie.AnzEnde;
        r.summe += werte[i] / static_cast<double>(w < 1 ? 1 : w);
    }
    r.spitze = f * r.summe / r.laenge;
    r.gueltig = std::isfinite(r.spitze);
    return r;
}

GemittelteReaktion Mittele(const CKelfData& model, const CKelfLagerLinie& linie,
                           std::span<const double> werte) {
    const std::size_t m = werte.size();
    if (m != linie.Knotendaten.size()) return Mittele(linie, werte);
    // The copies of a split node sit at one place: the place identifies them (their DOF node is
    // not set in every model).
    constexpr double kGleicherOrt = 1e-6;  // m
    struct Ort {
        bool da = false;  // the node is in the mesh
        double x = 0.0, y = 0.0;
    };
    const auto ort = [&](std::size_t i) {
        const std::int32_t k = linie.Knotendaten[i];
        if (k < 0 || static_cast<std::size_t>(k) >= model.FEKnoten.size()) return Ort{};
        const CKelfFEKnoten& n = model.FEKnoten[static_cast<std::size_t>(k)];
        return Ort{true, n.x, n.y};
    };
    const auto gleich = [&](const Ort& a, const Ort& b) {
        return a.da && b.da && std::fabs(a.x - b.x) <= kGleicherOrt && std::fabs(a.y - b.y) <= kGleicherOrt;
    };
    GemittelteReaktion r;
    r.form = linie.Mittelungstyp;
    r.laenge = linie.LinienLaenge;
    const double f = Spitzenfaktor(linie.Mittelungstyp);
    // An empty list has to leave here, because ort(m - 1) below would index outside Knotendaten.
    if (!(r.laenge > 0.0) || !std::isfinite(r.laenge) || f == 0.0 || m == 0) return r;
    const auto anfang = ort(0), ende = ort(m - 1);
    // The record lists its nodes in order along the line, so the copies of a place follow each other.
    Ort zuletzt;
    for (std::size_t i = 0; i < m; ++i) {
        const auto o = ort(i);
        // Only the first copy's value counts: places 0, 1, 1, 2 with values 6, 10, 10, 4 and both
        // end counts 2 give 3 + 10 + 2 = 15, not 25.
        if (i > 0 && gleich(zuletzt, o)) continue;
        zuletzt = o;
        int w = 1;
        // Places are compared because copies at the far end are met before i reaches m - 1: the
        // first of them is the one counted and needs the weight of AnzEnde.
        if (m >= 2 && (i == 0 || gleich(o, anfang)))
            w = linie.AnzAnfang;
        else if (m >= 2 && (i == m - 1 || gleich(o, ende)))
            w = linie.AnzEnde;
        r.summe += werte[i] / static_cast<double>(w < 1 ? 1 : w);
    }
    r.spitze = f * r.summe / r.laenge;
    r.gueltig = std::isfinite(r.spitze);
    return r;
}

GemittelteReaktion Mittele(const CKelfData& model, const CKelfLagerLinie& linie, int fall, int komponente) {
    std::vector<double> werte;
    werte.reserve(linie.Knotendaten.size());
    for (const std::int32_t k : linie.Knotendaten) werte.push_back(model.Ergebnis.Get(k, fall, komponente));
    return Mittele(model, linie, werte);
}

// Keeps one value per entry, so the result pairs with Knotendaten as Mittele expects.
std::vector<double> LinienKnotenwerte(const CKelfLagerLinie& linie, std::span<const double> alle) {
    std::vector<double> werte;
    werte.reserve(linie.Knotendaten.size());
    for (const std::int32_t k : linie.Knotendaten)
        werte.push_back(
            k >= 0 && static_cast<std::size_t>(k) < alle.size() ? alle[static_cast<std::size_t>(k)] : 0.0);
    return werte;
}

}  // namespace kelf::grafik
