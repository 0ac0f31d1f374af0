#include "model/kelf_geometrie.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "model/kelf_data.h"
#include "model/kelf_objekt_id.h"

namespace kelf {

namespace {

// Two positions are the same model point within 0.0001 m in x and in y.
bool Gleich(const Ecke& a, const Ecke& b) {
    return std::abs(a.x - b.x) < 0.0001 && std::abs(a.y - b.y) < 0.0001;
}

bool Enden(const CKelfLinie& l, Ecke& a, Ecke& b) {
    const CKelfPunkt* p0 = l.StartPunkt.Get();
    const CKelfPunkt* p1 = l.EndPunkt.Get();
    if (p0 == nullptr || p1 == nullptr) return false;
    a = {p0->X.GetValue(), p0->Y.GetValue()};
    b = {p1->X.GetValue(), p1->Y.GetValue()};
    return true;
}

}  // namespace

double LinienLaenge(const CKelfLinie& linie) {
    Ecke a, b;
    if (!Enden(linie, a, b)) return 0.0;
    return std::hypot(b.x - a.x, b.y - a.y);
}

double LinienWinkel(const CKelfLinie& linie) {
    Ecke a, b;
    if (!Enden(linie, a, b) || (a.x == b.x && a.y == b.y)) return 0.0;
    return std::atan2(b.y - a.y, b.x - a.x) * 180.0 / std::numbers::pi;
}

std::vector<Ecke> RegionUmrissEcken(const CKelfData& model, const CKelfRegion& region) {
    struct Strecke {
        Ecke a, b;
    };
    std::vector<Strecke> strecken;
    const int anzahl = std::min(region.RegionMaxLinien, CKelfRegion::kMaxLinien);
    for (int i = 0; i < anzahl; ++i) {
        const CKelfLinie* l = model.GetLinie(region.RegLinienNummer[static_cast<std::size_t>(i)]);
        Strecke s;
        if (l != nullptr && Enden(*l, s.a, s.b)) strecken.push_back(s);
    }
    std::vector<Ecke> ecken;
    if (strecken.size() < 2) return ecken;
    const Strecke& s0 = strecken[0];
    const Strecke& s1 = strecken[1];
    // The first line's point that the second line shares.
    const bool bGeteilt = Gleich(s0.b, s1.a) || Gleich(s0.b, s1.b);
    ecken.push_back(bGeteilt ? s0.a : s0.b);
    ecken.push_back(bGeteilt ? s0.b : s0.a);
    Ecke ende = Gleich(ecken.back(), s1.a) ? s1.b : s1.a;
    for (std::size_t i = 2; i < strecken.size(); ++i) {
        const Strecke& s = strecken[i];
        ecken.push_back(ende);
        ende = Gleich(s.a, ende) ? s.b : s.a;
    }
    return ecken;
}

Flaechenwerte PolygonFlaeche(const std::vector<Ecke>& ecken) {
    Flaechenwerte w;
    const std::size_t n = ecken.size();
    if (n < 3) return w;
    // Shoelace sums about the first vertex, which keeps digits for outlines far from the origin.
    const Ecke o = ecken[0];
    double sc = 0.0, sx = 0.0, sy = 0.0;
    for (std::size_t k = 0; k < n; ++k) {
        const double ax = ecken[k].x - o.x, ay = ecken[k].y - o.y;
        const double bx = ecken[(k + 1) % n].x - o.x, by = ecken[(k + 1) % n].y - o.y;
        const double c = ax * by - bx * ay;
        sc += c;
        sx += c * (ax + bx);
        sy += c * (ay + by);
    }
    if (sc == 0.0) return w;
    w.Flaeche = 0.5 * sc;
    w.SchwerpunktX = o.x + sx / (3.0 * sc);
    w.SchwerpunktY = o.y + sy / (3.0 * sc);
    return w;
}

void AktualisiereAbgeleiteteWerte(CKelfData& model) {
    for (CKelfPunkt& p : model.Punkte) p.PunktUID = ObjektId(p.PunktNummer, kObjektPunkt);
    for (CKelfLinie& l : model.Linien) {
        l.Laenge = LinienLaenge(l);
        l.Winkel = LinienWinkel(l);
        l.LinienUID = ObjektId(l.LinienNummer, kObjektLinie);
    }
    for (CKelfRegion& r : model.Regionen) {
        const Flaechenwerte w = PolygonFlaeche(RegionUmrissEcken(model, r));
        r.Flaeche = w.Flaeche;
        r.SchwerpunktX = w.SchwerpunktX;
        r.SchwerpunktY = w.SchwerpunktY;
        r.RegionsUID = ObjektId(r.RegionsNummer, kObjektRegion);
    }
    for (CKelfAuflager& a : model.Auflager) a.AuflagerUID = ObjektId(a.AuflagerNummer, kObjektAuflager);
    for (CKelfLast& l : model.Lasten) l.LastUID = ObjektId(l.LastNummer, kObjektLast);
}

}  // namespace kelf
