#include "chapters/belastung/bewehrung_katalog.h"

#include <cstddef>

#include "common/materials/mate_handler.h"

namespace kelf::belastung {

BewehrungsKatalog BewehrungsKatalog::AusDatenbank(int idLagerMatte) {
    BewehrungsKatalog k;
    CMateHandler db(true);
    db.GetObjekte("Bewehrung", "Betonstahl", "DIN 488", k.stabNamen);
    for (const std::string& name : k.stabNamen)
        k.stabAs.push_back(
            db.GetMaterial("Bewehrung", "Betonstahl", "DIN 488", std::string_view(name)).GetZahl("As"));
    std::vector<std::string> normen;
    db.GetNormen("Bewehrung", "Lagermatten", normen);
    if (idLagerMatte < 0 || static_cast<std::size_t>(idLagerMatte) >= normen.size()) return k;
    const std::string& norm = normen[static_cast<std::size_t>(idLagerMatte)];
    db.GetObjekte("Bewehrung", "Lagermatten", norm, k.mattenNamen);
    for (const std::string& name : k.mattenNamen) {
        const CMateObjekt m = db.GetMaterial("Bewehrung", "Lagermatten", norm, std::string_view(name));
        k.matten.push_back({m.GetZahl("Asx"), m.GetZahl("Asy")});
    }
    return k;
}

}  // namespace kelf::belastung
