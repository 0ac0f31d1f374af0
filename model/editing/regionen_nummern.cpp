#include "model/editing/regionen_nummern.h"

#include <string>
#include <vector>

#include "model/editing/liste_text.h"
#include "model/kelf_data.h"
#include "model/kelf_liste.h"

namespace kelf {

namespace {

std::int32_t Hoch(std::int32_t n, int p) {
    return n > p ? n + 1 : n;
}

std::string RegionsListeEinfuegen(const std::string& liste, int p) {
    std::vector<int> neu;
    for (const int n : ParseListe(liste)) {
        neu.push_back(Hoch(n, p));
        if (n == p) neu.push_back(p + 1);
    }
    return ListeText(neu);
}

}  // namespace

void RegionNummerEinfuegen(CKelfData& model, int p) {
    for (CKelfLinie& l : model.Linien) {
        l.Region1 = Hoch(l.Region1, p);
        l.Region2 = Hoch(l.Region2, p);
    }
    for (CKelfRegion& r : model.Regionen) r.RegionsNummer = Hoch(r.RegionsNummer, p);
    for (CKelfLast& l : model.Lasten)
        if (l.LastTyp == CKelfLast::kFlaechenlast || l.LastTyp == CKelfLast::kVolumenlast ||
            l.LastTyp == CKelfLast::kTemperaturlast)
            l.Liste = RegionsListeEinfuegen(l.Liste, p);
    for (CBettungsWerte& w : model.Bettung.Werte) w.RegionsListe = RegionsListeEinfuegen(w.RegionsListe, p);
    auto& gb = model.Grundbewehrung;
    if (p >= 0 && static_cast<std::size_t>(p) < gb.size()) {
        const CKelfGrundbewehrung kopie = gb[static_cast<std::size_t>(p)];
        gb.insert(gb.begin() + p + 1, kopie);
    }
    for (CKelfRobustheit& r : model.Robustheit) r.nummer = Hoch(r.nummer, p);
    model.PlattenFilter = Hoch(model.PlattenFilter, p);
    for (CKelfFEKnoten& k : model.FEKnoten) k.RegionsNummer = Hoch(k.RegionsNummer, p);
    for (CKelfFEElement& e : model.FEElemente) e.RegionsNummer = Hoch(e.RegionsNummer, p);
    for (CKelfFEElement& e : model.FEElementeVernetzt) e.RegionsNummer = Hoch(e.RegionsNummer, p);
}

}  // namespace kelf
