#include "fem/driver/fe_netz.h"

namespace fem {

const std::vector<CKelfFEElement>& ElementeVernetzt(const CKelfData& model) {
    if (model.FEElementeVernetzt.size() == model.FEElemente.size() && !model.FEElementeVernetzt.empty())
        return model.FEElementeVernetzt;
    return model.FEElemente;
}

bool NetzIndizesGueltig(const CKelfData& model) {
    const auto n = static_cast<std::int64_t>(model.FEKnoten.size());
    for (const auto& k : model.FEKnoten)
        if (k.DOFKnoten < 0 || k.DOFKnoten >= n) return false;
    for (const auto* liste : {&model.FEElemente, &ElementeVernetzt(model)})
        for (const auto& e : *liste)
            for (const auto knoten : e.Knoten)
                if (knoten < 0 || knoten >= n) return false;
    return true;
}

}  // namespace fem
