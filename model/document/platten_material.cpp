#include "model/document/platten_material.h"

#include <map>
#include <utility>

#include "common/materials/mate_handler.h"
#include "design/material/bem_norm.h"
#include "model/kelf_eingabe.h"
#include "model/kelf_norm_tabelle.h"
#include "platform/qxmate/qxmate.h"

namespace kelf {

namespace {

struct Guete {
    const char* kategorie;
    const char* unterkategorie;
    const char* art;  // as the message names it
    MateArt mateArt;
};

constexpr Guete kBeton{"Beton", "Normalbeton", "Beton", MateArt::Beton};
constexpr Guete kStahl{"Stahl", "Betonstahl", "Betonstahl", MateArt::Stahl};

// The database's value, or the stored one where the database holds none.
void Uebernimm(const CMateObjekt& material, const char* kurzname, float& ziel) {
    if (material.HasWert(kurzname)) ziel = static_cast<float>(material.GetZahl(kurzname));
}

// Walks the plates with the database materials their grades name (empty where a grade names
// nothing); returns the texts of those grades.
template <typename Modell, typename Tun>
std::vector<std::string> JedePlatte(Modell& model, CMateHandler& db, Tun tun) {
    std::vector<std::string> unbekannt;
    const NormEintrag* norm = NormVonModell(model.Norm);
    if (norm == nullptr) return unbekannt;
    const std::string abruf(design::NormAbrufName(norm->bemNorm));
    std::vector<std::string> betone, staehle;
    db.GetObjekte(kBeton.kategorie, kBeton.unterkategorie, norm->listenName, betone);
    db.GetObjekte(kStahl.kategorie, kStahl.unterkategorie, norm->listenName, staehle);
    // Each grade once: a material is built from its formulas and the settings, which a position of
    // thousands of plates of a few grades would otherwise repeat for each plate.
    std::map<std::pair<const Guete*, int>, CMateObjekt> gelesen;
    const auto material = [&](const Guete& g, const std::vector<std::string>& namen, int id,
                              int platte) -> const CMateObjekt& {
        auto [it, neu] = gelesen.try_emplace({&g, id});
        CMateObjekt& m = it->second;
        if (neu && id >= 0 && static_cast<std::size_t>(id) < namen.size() &&
            !namen[static_cast<std::size_t>(id)].empty())
            m = db.GetMaterial(g.kategorie, g.unterkategorie, abruf, namen[static_cast<std::size_t>(id)]);
        // A value the design would read as another number (a prefix, 0 for a text) or that no
        // material of the kind has is refused once per grade, with the database that holds it.
        if (neu && !m.IsEmpty())
            for (const std::string& f : MateWertFehler(m, g.mateArt))
                unbekannt.push_back(
                    g.art + std::string(" ") + std::to_string(id) + " (" +
                    namen[static_cast<std::size_t>(id)] + ", Platte " + std::to_string(platte) + ") in " +
                    (m.IsFromUserDB() ? QXMATE_UserPath() : QXMATE_StandardPath()).string() + ": " + f);
        if (m.IsEmpty())
            unbekannt.push_back("Platte " + std::to_string(platte) + ": " + g.art + " " + std::to_string(id) +
                                " ist keine " + g.art + "güte der Norm " + std::string(norm->name));
        return m;
    };
    for (auto& r : model.Regionen) {
        if (r.IstLoch()) continue;
        const CMateObjekt& beton = material(kBeton, betone, r.RegionBetonID, r.RegionsNummer);
        const CMateObjekt& stahl = material(kStahl, staehle, r.RegionStahlID, r.RegionsNummer);
        tun(r, beton, stahl);
    }
    return unbekannt;
}

}  // namespace

std::vector<std::string> AktualisierePlattenMaterial(CKelfEingabe& model, CMateHandler& db) {
    return JedePlatte(model, db, [](CKelfRegion& r, const CMateObjekt& beton, const CMateObjekt& stahl) {
        CKelfMaterial& w = r.Material;
        if (!beton.IsEmpty()) {
            Uebernimm(beton, "fck", w.fck);
            Uebernimm(beton, "Ecm", w.EModulBeton);
            Uebernimm(beton, "gamma_cg", w.GammaC);
            Uebernimm(beton, "alpha_t", w.alfat);
        }
        if (!stahl.IsEmpty()) {
            Uebernimm(stahl, "fyk", w.fyk);
            Uebernimm(stahl, "E", w.EModulStahl);
            Uebernimm(stahl, "gamma_sg", w.GammaS);
        }
    });
}

std::vector<std::string> UnbekanntePlattenGueten(const CKelfEingabe& model, CMateHandler& db) {
    return JedePlatte(model, db, [](const CKelfRegion&, const CMateObjekt&, const CMateObjekt&) {});
}

std::string UnbekannteGuetenText(const std::vector<std::string>& unbekannt) {
    std::string text =
        "Materialgüten, die es nicht gibt oder deren Werte unbrauchbar sind; die Position kann so weder "
        "berechnet noch ausgegeben werden:";
    for (const std::string& u : unbekannt) text += "\n" + u;
    return text;
}

}  // namespace kelf
