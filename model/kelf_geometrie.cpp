/*
 * Derives lengths, angles, outlines, areas and centroids from the end points of the input lines.
 * RegionEckpunkte chains a region's boundary lines into corner points, RegionUmrissEcken turns
 * these into positions and PolygonFlaeche sums them up; AktualisiereAbgeleiteteWerte runs this for
 * the whole model and stores the results in its records. A missing line or point raises no error:
 * it gives 0 or an empty outline, and the empty outline gives area 0.
 */
#include "model/kelf_geometrie.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "model/kelf_eingabe.h"
#include "model/kelf_objekt_id.h"

namespace kelf {

namespace {

// Two positions are the same model point within 0.0001 m in x and in y.
bool Gleich(const Ecke& a, const Ecke& b) {
    return std::abs(a.x - b.x) < 0.0001 && std::abs(a.y - b.y) < 0.0001;
}

Ecke Lage(const CKelfPunkt& p) {
    return {p.X.GetValue(), p.Y.GetValue()};
}

// On false, a and b are left as they were, so the caller must test the result before using them.
bool Enden(const CKelfLinie& l, Ecke& a, Ecke& b) {
    const CKelfPunkt* p0 = l.StartPunkt.Get();
    const CKelfPunkt* p1 = l.EndPunkt.Get();
    if (p0 == nullptr || p1 == nullptr) return false;
    a = Lage(*p0);
    b = Lage(*p1);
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

std::vector<const CKelfPunkt*> RegionEckpunkte(const CKelfEingabe& model, const CKelfRegion& region) {
    // Two boundary lines meet in one point record, or in two records at the same place.
    const auto treffen = [](const CKelfPunkt* a, const CKelfPunkt* b) {
        return a == b || Gleich(Lage(*a), Lage(*b));
    };
    std::vector<const CKelfPunkt*> ecken;
    // The open end of the chain so far, where the next line has to attach.
    const CKelfPunkt* gelenk = nullptr;
    const int anzahl = std::min(region.RegionMaxLinien, CKelfRegion::kMaxLinien);
    for (int k = 0; k < anzahl; ++k) {
        const CKelfLinie* l = model.GetLinie(region.RegLinienNummer[static_cast<std::size_t>(k)]);
        if (l == nullptr || l->StartPunkt.IsNull() || l->EndPunkt.IsNull()) return {};
        const CKelfPunkt* von = l->StartPunkt.Get();
        const CKelfPunkt* nach = l->EndPunkt.Get();
        if (k == 0) {
            const CKelfLinie* n = anzahl > 1 ? model.GetLinie(region.RegLinienNummer[1])
                                             : static_cast<const CKelfLinie*>(nullptr);
            const auto teilt = [n, &treffen](const CKelfPunkt* p) {
                return n != nullptr && !n->StartPunkt.IsNull() && !n->EndPunkt.IsNull() &&
                       (treffen(n->StartPunkt.Get(), p) || treffen(n->EndPunkt.Get(), p));
            };
            if (teilt(von) && !teilt(nach))
                std::swap(von, nach);
            else if (!teilt(von) && !teilt(nach) && l->Region2 != 0 && l->Region1 != region.RegionsNummer)
                std::swap(von, nach);
            ecken.push_back(von);
            gelenk = nach;
        } else if (treffen(von, gelenk)) {
            ecken.push_back(von);
            gelenk = nach;
        } else {
            // This line is stored against the walking direction, so its end is the corner and its
            // start becomes the new joint.
            ecken.push_back(nach);
            gelenk = von;
        }
    }
    return ecken;
}

std::vector<Ecke> RegionUmrissEcken(const CKelfEingabe& model, const CKelfRegion& region) {
    std::vector<Ecke> ecken;
    for (const CKelfPunkt* p : RegionEckpunkte(model, region)) ecken.push_back(Lage(*p));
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
        // Twice the signed area of the triangle from the first vertex to this edge. For the unit
        // square from (0,0) counter-clockwise c is 0, 1, 1, 0, so sc = 2 and the area is 1; sx = 2
        // + 1 = 3 puts the centroid at 3 / (3 * 2) = 0.5.
        const double c = ax * by - bx * ay;
        sc += c;
        sx += c * (ax + bx);
        sy += c * (ay + by);
    }
    // Corners on one straight line would otherwise divide by zero below.
    if (sc == 0.0) return w;
    w.Flaeche = 0.5 * sc;
    w.SchwerpunktX = o.x + sx / (3.0 * sc);
    w.SchwerpunktY = o.y + sy / (3.0 * sc);
    return w;
}

void AktualisiereAbgeleiteteWerte(CKelfEingabe& model) {
    for (CKelfPunkt& p : model.Punkte) p.PunktUID = ObjektId(p.PunktNummer, kObjektPunkt);
    for (CKelfLinie& l : model.Linien) {
        l.Laenge = LinienLaenge(l);
        l.Winkel = LinienWinkel(l);
        l.LinienUID = ObjektId(l.LinienNummer, kObjektLinie);
    }
    for (CKelfRegion& r : model.Regionen) {
        // An empty outline yields zeros here, which overwrite values left from an earlier state of
        // the region.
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
