#include "model/editing/region_umriss.h"

#include <algorithm>
#include <cmath>

#include "foundation/geometry/geo_plane.h"
#include "model/editing/ebenen_geometrie.h"
#include "model/kelf_data.h"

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

std::vector<const CKelfPunkt*> RegionEckpunkte(const CKelfData& model, const CKelfRegion& region) {
    std::vector<const CKelfPunkt*> ecken;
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
            const auto teilt = [n](const CKelfPunkt* p) {
                return n != nullptr && (n->StartPunkt.Get() == p || n->EndPunkt.Get() == p);
            };
            if (teilt(von) && !teilt(nach))
                std::swap(von, nach);
            else if (!teilt(von) && !teilt(nach) && l->Region2 != 0 && l->Region1 != region.RegionsNummer)
                std::swap(von, nach);
            ecken.push_back(von);
            gelenk = nach;
        } else if (von == gelenk) {
            ecken.push_back(von);
            gelenk = nach;
        } else {
            ecken.push_back(nach);
            gelenk = von;
        }
    }
    return ecken;
}

Umriss UmrissVon(const CKelfData& model, const CKelfRegion& region) {
    std::vector<EbenenPunkt> ecken;
    for (const CKelfPunkt* p : RegionEckpunkte(model, region)) ecken.push_back(PunktLage(*p));
    return Umriss(std::move(ecken));
}

}  // namespace kelf
