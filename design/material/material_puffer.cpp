/*
 * Copies name lists, records and bars out of a material source in the constructor, then answers
 * lookups from its maps without locking. Names are keyed by list norm, records by fetch norm and
 * name, so the constructor needs both norm names of a code to get from a list to its records. A
 * lookup that misses takes the mutex, raises the counter and asks the source.
 */
#include "design/material/material_puffer.h"

#include <atomic>

#include "design/material/bem_norm.h"

namespace design {

namespace {

template <typename Karte>
auto Suche(const Karte& karte, std::string_view norm, std::string_view name) {
    // The pair of views is compared directly with the stored string keys, so no strings are
    // allocated.
    return karte.find(std::pair<std::string_view, std::string_view>{norm, name});
}

}  // namespace

MaterialPuffer::MaterialPuffer(const MaterialQuelle& quelle, std::span<const int> normen) : quelle_(quelle) {
    for (const int norm : normen) {
        if (!IstBemNorm(norm)) continue;
        const std::string liste(NormListenName(norm));
        const std::string abruf(NormAbrufName(norm));
        // Codes sharing a list name read it once.
        if (!betonNamen_.contains(liste)) betonNamen_[liste] = quelle.BetonNamen(liste);
        if (!stahlNamen_.contains(liste)) stahlNamen_[liste] = quelle.StahlNamen(liste);
        for (const auto& name : betonNamen_[liste]) {
            Schluessel k{abruf, name};
            // An empty answer is stored too: a listed name without a record later yields nullopt
            // from memory.
            if (!betone_.contains(k)) betone_[k] = quelle.Beton(abruf, name);
        }
        for (const auto& name : stahlNamen_[liste]) {
            Schluessel k{abruf, name};
            if (!staehle_.contains(k)) staehle_[k] = quelle.Stahl(abruf, name);
        }
    }
    staebe_ = quelle.Stabliste();
    static std::atomic<std::uint64_t> letzte{0};
    // The atomic increment keeps numbers distinct even when threads build buffers at the same
    // time.
    kennung_ = ++letzte;
}

std::vector<std::string> MaterialPuffer::BetonNamen(std::string_view listenNorm) const {
    if (const auto it = betonNamen_.find(listenNorm); it != betonNamen_.end()) return it->second;
    const std::scoped_lock sperre(durchreichen_);
    ++durchgereicht_;
    return quelle_.BetonNamen(listenNorm);
}

std::vector<std::string> MaterialPuffer::StahlNamen(std::string_view listenNorm) const {
    if (const auto it = stahlNamen_.find(listenNorm); it != stahlNamen_.end()) return it->second;
    const std::scoped_lock sperre(durchreichen_);
    ++durchgereicht_;
    return quelle_.StahlNamen(listenNorm);
}

std::optional<BetonKennwerte> MaterialPuffer::Beton(std::string_view abrufNorm, std::string_view name) const {
    if (const auto it = Suche(betone_, abrufNorm, name); it != betone_.end()) return it->second;
    // Held until the source has answered, so it serialises the source call as well as the counter.
    const std::scoped_lock sperre(durchreichen_);
    ++durchgereicht_;
    return quelle_.Beton(abrufNorm, name);
}

std::optional<StahlKennwerte> MaterialPuffer::Stahl(std::string_view abrufNorm, std::string_view name) const {
    if (const auto it = Suche(staehle_, abrufNorm, name); it != staehle_.end()) return it->second;
    const std::scoped_lock sperre(durchreichen_);
    ++durchgereicht_;
    return quelle_.Stahl(abrufNorm, name);
}

int MaterialPuffer::Durchgereicht() const {
    const std::scoped_lock sperre(durchreichen_);
    return durchgereicht_;
}

}  // namespace design
