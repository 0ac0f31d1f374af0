/*
 * Chooses which element list the calculation core works on and checks node numbers before they are
 * used as indices.
 */
#include "fem/driver/fe_netz.h"

namespace fem {

const std::vector<CKelfFEElement>& ElementeVernetzt(const CKelfNetz& netz) {
    // A recorded list of another length, say 90 against 100 elements, is ignored, since both lists
    // are used index by index.
    if (netz.FEElementeVernetzt.size() == netz.FEElemente.size() && !netz.FEElementeVernetzt.empty())
        return netz.FEElementeVernetzt;
    return netz.FEElemente;
}

// An empty mesh passes, so callers must test for emptiness themselves.
bool NetzIndizesGueltig(const CKelfNetz& netz) {
    const auto n = static_cast<std::int64_t>(netz.FEKnoten.size());
    for (const auto& k : netz.FEKnoten)
        if (k.DOFKnoten < 0 || k.DOFKnoten >= n) return false;
    for (const auto* liste : {&netz.FEElemente, &ElementeVernetzt(netz)})
        for (const auto& e : *liste)
            for (const auto knoten : e.Knoten)
                if (knoten < 0 || knoten >= n) return false;
    return true;
}

}  // namespace fem
