/*
 * Files concrete and steel records in memory, one map per material from norm name to the records
 * in filing order, and answers name lists and single lookups from those maps. The overloads taking
 * a code number resolve it to norm names first and then go through the string overloads. Listing
 * and fetching search the same keys, so a record is found just under the exact norm name it was
 * filed under.
 */
#include "design/material/material_kennwerte.h"

#include "design/material/bem_norm.h"

namespace design {

namespace {

template <class Map, class Record>
void Ablegen(Map& map, std::string norm, Record record) {
    // The first record of a norm creates its list. A name filed twice under one norm stays in it
    // twice.
    map[std::move(norm)].push_back(std::move(record));
}

template <class Map>
std::vector<std::string> Namen(const Map& map, std::string_view norm) {
    std::vector<std::string> namen;
    auto it = map.find(norm);
    if (it == map.end()) return namen;
    for (const auto& r : it->second) namen.push_back(r.name);
    return namen;
}

template <class Map>
auto Suche(const Map& map, std::string_view norm, std::string_view name)
    -> std::optional<typename Map::mapped_type::value_type> {
    auto it = map.find(norm);
    if (it == map.end()) return std::nullopt;
    // The first match in filing order wins; a later record of the same name does not replace it.
    for (const auto& r : it->second)
        if (r.name == name) return r;
    return std::nullopt;
}

}  // namespace

void MaterialTabelle::FuegeBetonHinzu(std::string norm, BetonKennwerte beton) {
    Ablegen(betone_, std::move(norm), std::move(beton));
}

void MaterialTabelle::FuegeStahlHinzu(std::string norm, StahlKennwerte stahl) {
    Ablegen(staehle_, std::move(norm), std::move(stahl));
}

void MaterialTabelle::FuegeBetonHinzu(int bemNorm, const BetonKennwerte& beton) {
    const std::string liste(NormListenName(bemNorm));
    const std::string abruf(NormAbrufName(bemNorm));
    // A code without a list name files nothing.
    if (liste.empty()) return;
    FuegeBetonHinzu(liste, beton);
    // With equal names a second filing would make BetonNamen return the concrete twice.
    if (abruf != liste) FuegeBetonHinzu(abruf, beton);
}

void MaterialTabelle::FuegeStahlHinzu(int bemNorm, const StahlKennwerte& stahl) {
    const std::string liste(NormListenName(bemNorm));
    const std::string abruf(NormAbrufName(bemNorm));
    if (liste.empty()) return;
    FuegeStahlHinzu(liste, stahl);
    if (abruf != liste) FuegeStahlHinzu(abruf, stahl);
}

std::vector<std::string> MaterialTabelle::BetonNamen(std::string_view listenNorm) const {
    return Namen(betone_, listenNorm);
}

std::vector<std::string> MaterialTabelle::StahlNamen(std::string_view listenNorm) const {
    return Namen(staehle_, listenNorm);
}

std::optional<BetonKennwerte> MaterialTabelle::Beton(std::string_view abrufNorm,
                                                     std::string_view name) const {
    return Suche(betone_, abrufNorm, name);
}

std::optional<StahlKennwerte> MaterialTabelle::Stahl(std::string_view abrufNorm,
                                                     std::string_view name) const {
    return Suche(staehle_, abrufNorm, name);
}

}  // namespace design
