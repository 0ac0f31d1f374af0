#include "chapters/belastung/bewehrung_katalog.h"

#include <cstddef>
#include <numbers>

#include "common/materials/mate_handler.h"

namespace kelf::belastung {

BewehrungsKatalog BewehrungsKatalog::AusDatenbank(int idLagerMatte) {
    BewehrungsKatalog k;
    CMateHandler db(true);
    db.GetObjekte("Bewehrung", "Betonstahl", "DIN 488", k.stabNamen);
    // A bar's area from its diameter, π·ø²/4 (ø10: 0.785398 cm², 5.236 cm²/m at 150 mm): the
    // database's rounded As would lose the last digits of every area laid.
    for (const std::string& name : k.stabNamen) {
        const CMateObjekt stab = db.GetMaterial("Bewehrung", "Betonstahl", "DIN 488", std::string_view(name));
        const double d = stab.GetZahl("d");  // mm
        k.stabAs.push_back(d > 0.0 ? std::numbers::pi * d * d / 400.0 : stab.GetZahl("As"));
    }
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
