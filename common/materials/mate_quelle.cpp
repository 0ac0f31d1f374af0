/*
 * Translates database materials into the design library's records. The list methods give the names
 * held under a code, and a name passed to the lookup methods fetches the material through the
 * handler and copies its numbers into a plain record. The bar list does both steps in one call,
 * under a fixed code.
 */
#include "common/materials/mate_quelle.h"

#include "common/materials/mate_handler.h"

// The texts are the database's short names, and one that matches no property yields 0 instead of
// an error, so a misspelling here shows only as a zero in the design.
design::BetonKennwerte BetonKennwerteAus(const std::string& name, const CMateObjekt& m) {
    design::BetonKennwerte b;
    b.name = name;
    b.beta_r = m.GetZahl("beta_r");
    b.E = m.GetZahl("E");
    b.epsilon_d = m.GetZahl("epsilon_d");
    b.epsilon_u = m.GetZahl("epsilon_u");
    b.fck = m.GetZahl("fck");
    b.fctm = m.GetZahl("fctm");
    b.Ecm = m.GetZahl("Ecm");
    b.epsilon_c2 = m.GetZahl("epsilon_c2");
    b.epsilon_c2u = m.GetZahl("epsilon_c2u");
    b.gamma_cg = m.GetZahl("gamma_cg");
    b.gamma_ca = m.GetZahl("gamma_ca");
    b.tau_cd = m.GetZahl("tau_cd");
    return b;
}

design::StahlKennwerte StahlKennwerteAus(const std::string& name, const CMateObjekt& m) {
    design::StahlKennwerte s;
    s.name = name;
    s.beta_s = m.GetZahl("beta_s");
    s.E = m.GetZahl("E");
    s.epsilon_szul = m.GetZahl("epsilon_szul");
    s.fyk = m.GetZahl("fyk");
    s.gamma_sg = m.GetZahl("gamma_sg");
    s.gamma_sa = m.GetZahl("gamma_sa");
    s.epsilon_yd = m.GetZahl("epsilon_yd");
    return s;
}

std::vector<std::string> CMateQuelle::BetonNamen(std::string_view listenNorm) const {
    std::vector<std::string> names;
    handler_->GetObjekte("Beton", "Normalbeton", listenNorm, names);
    return names;
}

std::vector<std::string> CMateQuelle::StahlNamen(std::string_view listenNorm) const {
    std::vector<std::string> names;
    handler_->GetObjekte("Stahl", "Betonstahl", listenNorm, names);
    return names;
}

std::optional<design::BetonKennwerte> CMateQuelle::Beton(std::string_view abrufNorm,
                                                         std::string_view name) const {
    std::string n(name);
    const CMateObjekt m = handler_->GetMaterial("Beton", "Normalbeton", abrufNorm, n);
    // Without this check a material that was not found would become a record full of zeros;
    // nullopt lets the caller tell the two apart.
    if (m.IsEmpty()) return std::nullopt;
    return BetonKennwerteAus(n, m);
}

std::optional<design::StahlKennwerte> CMateQuelle::Stahl(std::string_view abrufNorm,
                                                         std::string_view name) const {
    std::string n(name);
    const CMateObjekt m = handler_->GetMaterial("Stahl", "Betonstahl", abrufNorm, n);
    if (m.IsEmpty()) return std::nullopt;
    return StahlKennwerteAus(n, m);
}

std::vector<design::StabKennwerte> CMateQuelle::Stabliste() const {
    std::vector<std::string> names;
    handler_->GetObjekte("Bewehrung", "Betonstahl", "DIN 488", names);
    std::vector<design::StabKennwerte> bars;
    bars.reserve(names.size());
    for (const std::string& name : names) {
        design::StabKennwerte bar;
        bar.name = name;
        // An empty slot skips the lookup but is still appended, so names "A", "", "B" give three
        // bars with "B" at index 2.
        if (!name.empty())
            bar.As = handler_->GetMaterial("Bewehrung", "Betonstahl", "DIN 488", name).GetZahl("As");
        bars.push_back(std::move(bar));
    }
    return bars;
}
