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

// The database materials of the grades of the model's code, each read once: a material is built
// from its formulas and the settings, which a position of thousands of plates of a few grades would
// otherwise repeat for each plate. Collects the texts of the grades that name nothing or whose
// values the design cannot use.
class Gueten {
public:
    Gueten(const NormEintrag& norm, CMateHandler& db)
        : norm_(norm), db_(db), abruf_(design::NormAbrufName(norm.bemNorm)) {
        db.GetObjekte(kBeton.kategorie, kBeton.unterkategorie, norm.listenName, betone_);
        db.GetObjekte(kStahl.kategorie, kStahl.unterkategorie, norm.listenName, staehle_);
    }

    // The material grade `id` of kind `g` names (empty when it names nothing); `wer` is the object
    // that names it as the messages call it ("Platte 2", "Balken 1").
    const CMateObjekt& Material(const Guete& g, int id, const std::string& wer) {
        const std::vector<std::string>& namen = &g == &kBeton ? betone_ : staehle_;
        auto [it, neu] = gelesen_.try_emplace({&g, id});
        CMateObjekt& m = it->second;
        if (neu && id >= 0 && static_cast<std::size_t>(id) < namen.size() &&
            !namen[static_cast<std::size_t>(id)].empty())
            m = db_.GetMaterial(g.kategorie, g.unterkategorie, abruf_, namen[static_cast<std::size_t>(id)]);
        // A value the design would read as another number (a prefix, 0 for a text) or that no
        // material of the kind has is refused once per grade, with the database that holds it.
        if (neu && !m.IsEmpty())
            for (const std::string& f : MateWertFehler(m, g.mateArt))
                unbekannt_.push_back(g.art + std::string(" ") + std::to_string(id) + " (" +
                                     namen[static_cast<std::size_t>(id)] + ", " + wer + ") in " +
                                     (m.IsFromUserDB() ? QXMATE_UserPath() : QXMATE_StandardPath()).string() +
                                     ": " + f);
        if (m.IsEmpty())
            unbekannt_.push_back(wer + ": " + g.art + " " + std::to_string(id) + " ist keine " + g.art +
                                 "güte der Norm " + std::string(norm_.name));
        return m;
    }

    std::vector<std::string> Unbekannt() && { return std::move(unbekannt_); }

private:
    const NormEintrag& norm_;
    CMateHandler& db_;
    std::string abruf_;
    std::vector<std::string> betone_, staehle_;
    std::map<std::pair<const Guete*, int>, CMateObjekt> gelesen_;
    std::vector<std::string> unbekannt_;
};

// Walks the plates with the database materials their grades name (empty where a grade names
// nothing); returns the texts of those grades.
template <typename Modell, typename Tun>
std::vector<std::string> JedePlatte(Modell& model, CMateHandler& db, Tun tun) {
    const NormEintrag* norm = NormVonModell(model.Norm);
    if (norm == nullptr) return {};
    Gueten gueten(*norm, db);
    for (auto& r : model.Regionen) {
        if (r.IstLoch()) continue;
        const std::string platte = "Platte " + std::to_string(r.RegionsNummer);
        const CMateObjekt& beton = gueten.Material(kBeton, r.RegionBetonID, platte);
        const CMateObjekt& stahl = gueten.Material(kStahl, r.RegionStahlID, platte);
        tun(r, beton, stahl);
    }
    return std::move(gueten).Unbekannt();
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

std::vector<std::string> UnbekannteGueten(const CKelfEingabe& model, CMateHandler& db, int betonID,
                                          int stahlID, const std::string& wer) {
    const NormEintrag* norm = NormVonModell(model.Norm);
    if (norm == nullptr) return {};
    Gueten gueten(*norm, db);
    gueten.Material(kBeton, betonID, wer);
    gueten.Material(kStahl, stahlID, wer);
    return std::move(gueten).Unbekannt();
}

std::vector<std::string> UnbekannteBalkenGueten(const CKelfEingabe& model, CMateHandler& db) {
    const NormEintrag* norm = NormVonModell(model.Norm);
    if (norm == nullptr) return {};
    Gueten gueten(*norm, db);
    for (const CKelfBalken& b : model.Balken) {
        // A beam that never went through the beam grid is designed in the grades of its plates.
        if (b.bFertig == 0) continue;
        const std::string balken = "Balken " + std::to_string(b.Nummer);
        gueten.Material(kBeton, b.BetonID, balken);
        gueten.Material(kStahl, b.StahlID, balken);
    }
    return std::move(gueten).Unbekannt();
}

std::string UnbekannteGuetenText(const std::vector<std::string>& unbekannt) {
    std::string text =
        "Materialgüten, die es nicht gibt oder deren Werte unbrauchbar sind; die Position kann so weder "
        "berechnet noch ausgegeben werden:";
    for (const std::string& u : unbekannt) text += "\n" + u;
    return text;
}

}  // namespace kelf
