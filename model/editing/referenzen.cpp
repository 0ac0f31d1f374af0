// CKelfData::UpdateReferences: brings the cross references between lines,
// regions, supports, loads, beams and bedding value sets up to date after
// edits, which leave them stale on purpose (a deleted point's number stays in a
// support's list until here; new numbers never reuse it meanwhile).

#include <algorithm>

#include "model/editing/liste_text.h"
#include "model/kelf_data.h"

namespace {

bool ListetLinie(const CKelfRegion& r, int linie) {
    const int n = std::min(r.RegionMaxLinien, CKelfRegion::kMaxLinien);
    return std::find(r.RegLinienNummer.begin(), r.RegLinienNummer.begin() + n, linie) !=
           r.RegLinienNummer.begin() + n;
}

}  // namespace

void CKelfData::UpdateReferences() {
    for (CKelfLinie& l : Linien) {
        if (l.Region1 == l.Region2) {
            l.Region1 = l.Region2 = 0;
            int gefunden = 0;
            for (const CKelfRegion& r : Regionen) {
                const int n = std::min(r.RegionMaxLinien, CKelfRegion::kMaxLinien);
                for (int i = 0; i < n; ++i) {
                    if (r.RegLinienNummer[static_cast<std::size_t>(i)] != l.LinienNummer) continue;
                    (gefunden++ == 0 ? l.Region1 : l.Region2) = r.RegionsNummer;
                }
            }
        }
        for (std::int32_t* region : {&l.Region1, &l.Region2}) {
            if (*region < 1) continue;
            const CKelfRegion* r = GetRegion(*region);
            if (r == nullptr || !ListetLinie(*r, l.LinienNummer)) *region = 0;
        }
    }

    const auto punkt = [this](int n) { return GetPunkt(n) != nullptr; };
    const auto linie = [this](int n) { return GetLinie(n) != nullptr; };
    const auto region = [this](int n) { return GetRegion(n) != nullptr; };
    const auto geschlossen = [this](int n) {
        const CKelfRegion* r = GetRegion(n);
        return r != nullptr && r->RegionGeschlossen != 0;
    };
    for (CKelfAuflager& a : Auflager) {
        if (a.AuflagerTyp == CKelfAuflager::kPunktlager)
            kelf::ListeFiltern(a.Liste, punkt);
        else if (a.AuflagerTyp == CKelfAuflager::kLinienlager)
            kelf::ListeFiltern(a.Liste, linie);
        else
            kelf::ListeFiltern(a.Liste, [](int) { return true; });
    }
    for (CKelfLast& l : Lasten) {
        switch (l.LastTyp) {
            case CKelfLast::kPunktlast:
            case CKelfLast::kGeomPunktlast:
            case CKelfLast::kGeomLinienlast:
                kelf::ListeFiltern(l.Liste, punkt);
                break;
            case CKelfLast::kLinienlast:
                kelf::ListeFiltern(l.Liste, linie);
                break;
            case CKelfLast::kFlaechenlast:
            case CKelfLast::kVolumenlast:
                kelf::ListeFiltern(l.Liste, geschlossen);
                break;
            case CKelfLast::kTemperaturlast:
                kelf::ListeFiltern(l.Liste, region);
                break;
            default:
                kelf::ListeFiltern(l.Liste, [](int) { return true; });
        }
    }
    for (CKelfBalken& b : Balken) kelf::ListeFiltern(b.Liste, linie);
    for (CBettungsWerte& w : Bettung.Werte) kelf::ListeFiltern(w.RegionsListe, region);
}
