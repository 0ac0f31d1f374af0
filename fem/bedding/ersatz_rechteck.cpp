/*
 * Reduces the selected plates, less their holes, to one rectangle. Each outline is first
 * integrated about its own centroid. One pass over the regions sums signed areas and first moments
 * to get the common centroid; a second pass over the stored parts shifts their moments there, and
 * the principal values then give the two sides.
 */
#include "fem/bedding/ersatz_rechteck.h"

#include <algorithm>
#include <cmath>

#include "fem/bedding/bettung_meldung.h"
#include "model/kelf_eingabe.h"

namespace bedding {

// Sums the cross products of successive corners, closing the ring with the modulo. For (0,0),
// (2,0), (2,1), (0,1), sc = 4 and sx = 12, so A = 2 and xc = 1. Fewer than three corners or a zero
// sum return all zeros.
PolygonWerte PolygonMomente(const std::vector<Eckpunkt>& ecken) {
    PolygonWerte p;
    const std::size_t n = ecken.size();
    if (n < 3) return p;
    double sc = 0.0, sx = 0.0, sy = 0.0, sxx = 0.0, syy = 0.0, sxy = 0.0;
    for (std::size_t k = 0; k < n; ++k) {
        const Eckpunkt& a = ecken[k];
        const Eckpunkt& b = ecken[(k + 1) % n];
        const double c = a.x * b.y - b.x * a.y;
        sc += c;
        sx += c * (a.x + b.x);
        sy += c * (a.y + b.y);
        syy += c * (a.y * a.y + a.y * b.y + b.y * b.y);
        sxx += c * (a.x * a.x + a.x * b.x + b.x * b.x);
        sxy += c * (a.x * a.y + b.x * b.y + 0.5 * (a.x * b.y + b.x * a.y));
    }
    if (sc == 0.0) return p;
    const double A = 0.5 * sc;
    p.xc = sx / (3.0 * sc);
    p.yc = sy / (3.0 * sc);
    // Shifts from the origin to the centroid; A must still carry the outline's sign here, matching
    // the sums.
    double Ix = syy / 12.0 - A * p.yc * p.yc;
    double Iy = sxx / 12.0 - A * p.xc * p.xc;
    double Ixy = sxy / 12.0 - A * p.xc * p.yc;
    const double s = A < 0.0 ? -1.0 : 1.0;  // a clockwise outline integrates negative
    p.A = s * A;
    p.Ix = s * Ix;
    p.Iy = s * Iy;
    p.Ixy = s * Ixy;
    return p;
}

std::optional<ErsatzRechteck> CalcErsatzRechteck(const CKelfEingabe& eingabe, std::string_view plattenListe,
                                                 fem::Diagnosen& meldungen) {
    if (eingabe.Regionen.IsEmpty()) {
        BettungMeldung(meldungen, "Keine Flächen vorhanden. Berechnung nicht möglich!");
        return std::nullopt;
    }
    struct Teil {
        PolygonWerte p;
        double vorzeichen;
    };
    std::vector<Teil> teile;
    double aTot = 0.0, sx = 0.0, sy = 0.0;
    const std::vector<int> platten = CKelfEingabe::ParseListe(plattenListe);
    auto gewaehlt = [&](const CKelfRegion& r) {
        if (platten.empty()) return true;
        // A hole follows the plate it lies in, so the list need only name plates.
        const CKelfRegion* platte = r.IstLoch() ? r.LochinRegion.Get() : &r;
        return platte != nullptr &&
               std::find(platten.begin(), platten.end(), platte->RegionsNummer) != platten.end();
    };
    for (const CKelfRegion& r : eingabe.Regionen) {
        if (!gewaehlt(r)) continue;
        const PolygonWerte p = PolygonMomente(kelf::RegionUmrissEcken(eingabe, r));
        const double v = r.IstLoch() ? -1.0 : 1.0;
        teile.push_back({p, v});
        aTot += v * p.A;
        sx += v * p.A * p.xc;
        sy += v * p.A * p.yc;
    }
    // Written negated so that NaN is refused too, before the divisions by aTot.
    if (!(aTot > 1e-12)) {
        BettungMeldung(meldungen, "Die Flächen haben keinen Inhalt. Berechnung nicht möglich!");
        return std::nullopt;
    }
    const double xs = sx / aTot;
    const double ys = sy / aTot;
    double ixx = 0.0, iyy = 0.0, ixy = 0.0;
    for (const Teil& t : teile) {
        // With a negative area, a hole's shift term is subtracted along with its own moments.
        const double A = t.vorzeichen * t.p.A;
        ixx += t.vorzeichen * t.p.Ix + A * (t.p.yc - ys) * (t.p.yc - ys);
        iyy += t.vorzeichen * t.p.Iy + A * (t.p.xc - xs) * (t.p.xc - xs);
        ixy += t.vorzeichen * t.p.Ixy + A * (t.p.xc - xs) * (t.p.yc - ys);
    }
    // Principal second moments: mean ± radius of Mohr's circle, which is the
    // stationary value in every direction, also when Ixx > Iyy.
    const double mitte = 0.5 * (ixx + iyy);
    const double radius = std::hypot(0.5 * (ixx - iyy), ixy);
    const double iMin = mitte - radius;
    const double iMax = mitte + radius;
    // A zero iMin would make Breite 0 and the division for Laenge fail.
    if (!(iMin > 0.0) || !(iMax > 0.0)) {
        BettungMeldung(meldungen, "Die Flächen haben keinen Inhalt. Berechnung nicht möglich!");
        return std::nullopt;
    }
    ErsatzRechteck e;
    // For a 6 × 2 plate: A = 12, iMin = 4, iMax = 36, so Breite = √(12 · 1/3) = 2 and Laenge = 6.
    e.Breite = std::sqrt(aTot * std::sqrt(iMin / iMax));
    e.Laenge = aTot / e.Breite;
    e.Flaeche = e.Breite * e.Laenge;
    e.xs = xs;
    e.ys = ys;
    return e;
}

}  // namespace bedding
