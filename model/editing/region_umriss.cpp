#include "model/editing/region_umriss.h"

#include <algorithm>
#include <cmath>

#include "foundation/geometry/geo_plane.h"
#include "model/editing/ebenen_geometrie.h"
#include "model/kelf_eingabe.h"

namespace kelf {

Umriss::Umriss(std::vector<EbenenPunkt> ecken) : ecken_(std::move(ecken)) {
    std::vector<double> u, v;
    for (const EbenenPunkt& e : ecken_) {
        u.push_back(e.x);
        v.push_back(e.y);
    }
    polygon_.SetVertices(CGeoPlane(0, CGeoPoint(0.0, 0.0, 0.0)), u, v);
}

bool Umriss::Innen(const EbenenPunkt& p) const {
    return Gueltig() && polygon_.Contains(CGeoPoint(p.x, p.y, 0.0)) != 0;
}

bool Umriss::StrengInnen(const EbenenPunkt& p) const {
    if (!Innen(p)) return false;
    const std::size_t n = ecken_.size();
    for (std::size_t i = 0; i < n; ++i)
        if (AbstandVonStrecke(p, ecken_[i], ecken_[(i + 1) % n]) < kGleicherPunkt) return false;
    return true;
}

double Umriss::Flaeche() const {
    return Gueltig() ? std::fabs(polygon_.GetArea()) : 0.0;
}

Umriss UmrissVon(const CKelfEingabe& model, const CKelfRegion& region) {
    std::vector<EbenenPunkt> ecken;
    for (const CKelfPunkt* p : RegionEckpunkte(model, region)) ecken.push_back(PunktLage(*p));
    return Umriss(std::move(ecken));
}

const CKelfRegion* PlatteAmPunkt(const CKelfEingabe& model, const CKelfPunkt& punkt) {
    const EbenenPunkt p = PunktLage(punkt);
    for (const CKelfRegion& r : model.Regionen)
        if (!r.IstLoch() && UmrissVon(model, r).Innen(p)) return &r;
    return nullptr;
}

}  // namespace kelf
