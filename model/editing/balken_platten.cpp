#include "model/editing/balken_platten.h"

#include "model/editing/ebenen_geometrie.h"
#include "model/editing/region_umriss.h"
#include "model/kelf_eingabe.h"

namespace kelf {

namespace {

// The plate a region stands for: a hole gives the plate that contains it.
const CKelfRegion* Platte(const CKelfEingabe& model, int nummer) {
    const CKelfRegion* r = model.GetRegion(nummer);
    if (r != nullptr && r->IstLoch()) return r->LochinRegion.Get();
    return r;
}

}  // namespace

const CKelfRegion* PlatteUmLinie(const CKelfEingabe& model, const CKelfLinie& linie) {
    const CKelfPunkt* a = linie.StartPunkt.Get();
    const CKelfPunkt* b = linie.EndPunkt.Get();
    if (a == nullptr || b == nullptr) return nullptr;
    const EbenenPunkt pa = PunktLage(*a), pb = PunktLage(*b);
    const EbenenPunkt mitte{0.5 * (pa.x + pb.x), 0.5 * (pa.y + pb.y)};
    for (const CKelfRegion& r : model.Regionen) {
        if (r.IstLoch() || !UmrissVon(model, r).Innen(mitte)) continue;
        bool imLoch = false;
        for (const CKelfRegion& loch : model.Regionen)
            if (loch.LochinRegion.Get() == &r && UmrissVon(model, loch).StrengInnen(mitte)) imLoch = true;
        if (!imLoch) return &r;
    }
    return nullptr;
}

BalkenPlattenWerte PlattenWerte(const CKelfEingabe& model, const std::vector<int>& linien) {
    BalkenPlattenWerte w;
    for (const int nr : linien) {
        w = {};
        const CKelfLinie* l = model.GetLinie(nr);
        if (l == nullptr) continue;
        const CKelfRegion* erste = Platte(model, l->Region1);
        const CKelfRegion* zweite = Platte(model, l->Region2);
        if (erste == nullptr && zweite == nullptr) erste = PlatteUmLinie(model, *l);
        if (erste != nullptr) {
            if (erste->Material.EModulBeton > 0.0f) {
                w.E = erste->Material.EModulBeton;
                w.betonID = erste->RegionBetonID;
                w.stahlID = erste->RegionStahlID;
                w.alfat = erste->Material.alfat;
            }
            if (erste->RegionDicke > 0.0f) w.dicke = erste->RegionDicke;
        }
        if (zweite != nullptr) {
            if (zweite->Material.EModulBeton > w.E) {
                w.E = zweite->Material.EModulBeton;
                w.alfat = zweite->Material.alfat;
            }
            if (zweite->RegionDicke > w.dicke) w.dicke = zweite->RegionDicke;
        }
    }
    return w;
}

}  // namespace kelf
