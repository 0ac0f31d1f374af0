#include "model/lager_linien_anschluesse.h"

namespace kelf {

void CountLagerLinienAnschluesse(const CKelfEingabe& eingabe, CKelfNetz& netz) {
    auto endpunkte = [&eingabe](const CKelfLagerLinie& ll, const CKelfPunkt*& a, const CKelfPunkt*& e) {
        const CKelfLinie* linie = eingabe.GetLinie(ll.LinienNummer);
        if (linie == nullptr) return false;
        a = linie->StartPunkt.Get();
        e = linie->EndPunkt.Get();
        return true;
    };
    std::vector<CKelfLagerLinie>& linien = netz.LagerLinien;
    for (std::size_t i = 0; i < linien.size(); ++i) {
        CKelfLagerLinie& ll = linien[i];
        ll.AnzAnfang = 1;
        ll.AnzEnde = 1;
        const CKelfPunkt* a = nullptr;
        const CKelfPunkt* e = nullptr;
        if (!endpunkte(ll, a, e)) continue;
        for (std::size_t j = 0; j < linien.size(); ++j) {
            if (j == i) continue;
            const CKelfPunkt* oa = nullptr;
            const CKelfPunkt* oe = nullptr;
            if (!endpunkte(linien[j], oa, oe)) continue;
            if (a != nullptr && (oa == a || oe == a)) ++ll.AnzAnfang;
            if (e != nullptr && (oa == e || oe == e)) ++ll.AnzEnde;
        }
    }
}

}  // namespace kelf
