#include "fem/bedding/ersatz_rechteck.h"

#include <algorithm>
#include <cmath>

#include "fem/bedding/bettung_meldung.h"
#include "model/kelf_data.h"

namespace bedding {

namespace {

// Two positions are the same model point within 0.0001 m in x and in y.
bool Gleich(const Eckpunkt& a, const Eckpunkt& b) {
    return std::abs(a.x - b.x) < 0.0001 && std::abs(a.y - b.y) < 0.0001;
}

}  // namespace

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

std::vector<Eckpunkt> RegionUmriss(const CKelfData& model, const CKelfRegion& region) {
    struct Strecke {
        Eckpunkt a, b;
    };
    std::vector<Strecke> strecken;
    const int anzahl = std::min(region.RegionMaxLinien, CKelfRegion::kMaxLinien);
    for (int i = 0; i < anzahl; ++i) {
        const CKelfLinie* l = model.GetLinie(region.RegLinienNummer[static_cast<std::size_t>(i)]);
        if (l == nullptr) continue;
        const CKelfPunkt* p0 = l->StartPunkt.Get();
        const CKelfPunkt* p1 = l->EndPunkt.Get();
        if (p0 == nullptr || p1 == nullptr) continue;
        strecken.push_back({{p0->X.GetValue(), p0->Y.GetValue()}, {p1->X.GetValue(), p1->Y.GetValue()}});
    }
    std::vector<Eckpunkt> ecken;
    if (strecken.size() < 2) return ecken;
    const Strecke& s0 = strecken[0];
    const Strecke& s1 = strecken[1];
    // The first line's point that the second line shares.
    const bool bGeteilt = Gleich(s0.b, s1.a) || Gleich(s0.b, s1.b);
    ecken.push_back(bGeteilt ? s0.a : s0.b);
    ecken.push_back(bGeteilt ? s0.b : s0.a);
    Eckpunkt ende = Gleich(ecken.back(), s1.a) ? s1.b : s1.a;
    for (std::size_t i = 2; i < strecken.size(); ++i) {
        const Strecke& s = strecken[i];
        ecken.push_back(ende);
        ende = Gleich(s.a, ende) ? s.b : s.a;
    }
    return ecken;
}

std::optional<ErsatzRechteck> CalcErsatzRechteck(const CKelfData& model, std::string_view plattenListe) {
    if (model.Regionen.IsEmpty()) {
        BettungMeldung("Keine Flächen vorhanden. Berechnung nicht möglich!");
        return std::nullopt;
    }
    struct Teil {
        PolygonWerte p;
        double vorzeichen;
    };
    std::vector<Teil> teile;
    double aTot = 0.0, sx = 0.0, sy = 0.0;
    const std::vector<int> platten = CKelfData::ParseListe(plattenListe);
    auto gewaehlt = [&](const CKelfRegion& r) {
        if (platten.empty()) return true;
        const CKelfRegion* platte = r.IstLoch() ? r.LochinRegion.Get() : &r;
        return platte != nullptr &&
               std::find(platten.begin(), platten.end(), platte->RegionsNummer) != platten.end();
    };
    for (const CKelfRegion& r : model.Regionen) {
        if (!gewaehlt(r)) continue;
        const PolygonWerte p = PolygonMomente(RegionUmriss(model, r));
        const double v = r.IstLoch() ? -1.0 : 1.0;
        teile.push_back({p, v});
        aTot += v * p.A;
        sx += v * p.A * p.xc;
        sy += v * p.A * p.yc;
    }
    if (!(aTot > 1e-12)) {
        BettungMeldung("Die Flächen haben keinen Inhalt. Berechnung nicht möglich!");
        return std::nullopt;
    }
    const double xs = sx / aTot;
    const double ys = sy / aTot;
    double ixx = 0.0, iyy = 0.0, ixy = 0.0;
    for (const Teil& t : teile) {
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
    if (!(iMin > 0.0) || !(iMax > 0.0)) {
        BettungMeldung("Die Flächen haben keinen Inhalt. Berechnung nicht möglich!");
        return std::nullopt;
    }
    ErsatzRechteck e;
    e.Breite = std::sqrt(aTot * std::sqrt(iMin / iMax));
    e.Laenge = aTot / e.Breite;
    e.Flaeche = e.Breite * e.Laenge;
    e.xs = xs;
    e.ys = ys;
    return e;
}

}  // namespace bedding
