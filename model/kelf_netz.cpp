#include "model/kelf_netz.h"

#include <algorithm>
#include <utility>

const std::string& CKelfNetz::KnotenVon(const std::vector<CKelfEingabeKnoten>& knoten, std::size_t index,
                                        std::int32_t nummer) {
    static const std::string keine;
    return index < knoten.size() && knoten[index].Nummer == nummer ? knoten[index].Liste : keine;
}

void CKelfNetz::SetzeKnoten(std::vector<CKelfEingabeKnoten>& knoten, std::size_t index, std::int32_t nummer,
                            std::string liste) {
    if (knoten.size() <= index) knoten.resize(index + 1);
    knoten[index] = {nummer, std::move(liste)};
}

void CKelfNetz::EntferneKnoten(std::vector<CKelfEingabeKnoten>& knoten, std::size_t index) {
    if (index < knoten.size()) knoten.erase(knoten.begin() + static_cast<std::ptrdiff_t>(index));
}

const CKelfBalkenKnoten& CKelfNetz::BalkenKnotenAn(int linie) const {
    static const CKelfBalkenKnoten keine;
    const auto it = std::find_if(BalkenKnoten.begin(), BalkenKnoten.end(),
                                 [linie](const CKelfBalkenKnoten& k) { return k.LinienNummer == linie; });
    return it != BalkenKnoten.end() ? *it : keine;
}

void CKelfNetz::SetzeBalkenKnoten(CKelfBalkenKnoten knoten) {
    if (std::none_of(BalkenKnoten.begin(), BalkenKnoten.end(),
                     [&](const CKelfBalkenKnoten& k) { return k.LinienNummer == knoten.LinienNummer; }))
        BalkenKnoten.push_back(std::move(knoten));
}
