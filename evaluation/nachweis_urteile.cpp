#include "evaluation/nachweis_urteile.h"

#include <algorithm>
#include <array>
#include <map>
#include <mutex>
#include <numbers>
#include <set>

#include "evaluation/nachweis_flags.h"
#include "evaluation/nicht_bemessene_knoten.h"
#include "graphics/schlankheit.h"
#include "model/kelf_data.h"
#include "platform/vistra/number_format.h"

namespace kelf::nachweise {

namespace {

// Steel short by less than this (cm²/m) is taken as laid: the areas are printed with two decimals.
constexpr double kFlaechenToleranz = 0.005;

constexpr std::array<const char*, 4> kLage = {"unten u", "unten v", "oben u", "oben v"};

std::string Z2(double v) {
    return vistra::FormatNumber("%.2lf", v);
}

// The plates an area's nodes lie in.
std::set<int> PlattenDesBereichs(const CKelfData& m, const CKelfVerlegebereich& b) {
    std::set<int> knoten;
    for (const CKelfVerlegeKnoten& k : b.Knotendaten) knoten.insert(k.Knoten);
    std::set<int> platten;
    for (const CKelfFEElement& el : m.FEElemente)
        for (const int k : el.Knoten)
            if (knoten.count(k) != 0) platten.insert(el.RegionsNummer);
    return platten;
}

void Verformung(const CKelfData& m, std::vector<NichtErfuellt>& aus) {
    for (const CKelfVerformung& v : m.Verformungen) {
        // A plate without a span or a depth is a check not made, not one fulfilled.
        if (!(v.li > 0.0) || !(v.dicke > 0.0)) {
            aus.push_back({UrteilArt::Verformung,
                           "Verformungsnachweis Platte " + std::to_string(v.Nummer) +
                               ": keine geschlossene Momentennullinie oder keine Dicke, nicht geführt"});
            continue;
        }
        const SchlankheitsPruefung p = PruefeSchlankheit(m, v);
        if (p.erfuellt) continue;
        aus.push_back({UrteilArt::Verformung, "Verformungsnachweis Platte " + std::to_string(v.Nummer) +
                                                  ": li/d = " + Z2(p.verhaeltnis) + " > " + Z2(p.grenze) +
                                                  " nicht erfüllt"});
    }
}

void Riss(const CKelfData& m, std::vector<NichtErfuellt>& aus) {
    if (!HatNachweis(m, NachweisArt::Riss)) return;
    for (const CKelfVerlegebereich& b : m.Verlegebereiche) {
        if (b.Gerechnet != 1 || b.Fertig == 1) continue;
        std::string text = "Rissnachweis Verlegebereich " + std::to_string(b.Nummer) + ":";
        for (int j = 0; j < 4; ++j) {
            double erforderlich = 0.0;
            // A node not designed carries a mark, not a requirement: it is named on its own.
            for (const CKelfVerlegeKnoten& k : b.Knotendaten)
                if (const double w = k.Werte[static_cast<std::size_t>(j)]; w != kNichtBemessenKennung)
                    erforderlich = std::max(erforderlich, w);
            const double laid = GewaehlteFlaeche(b, j).value_or(0.0);
            if (erforderlich > laid + kFlaechenToleranz)
                text += std::string(" ") + kLage[static_cast<std::size_t>(j)] + " a_s,vorh = " + Z2(laid) +
                        " < a_s,erf = " + Z2(erforderlich) + " cm²/m;";
        }
        aus.push_back({UrteilArt::Riss, text + " nicht erfüllt"});
    }
}

void Robustheit(const CKelfData& m, std::vector<NichtErfuellt>& aus) {
    if (m.Robustheit.empty()) return;
    std::map<int, const CKelfRobustheit*> erforderlich;
    for (const CKelfRobustheit& r : m.Robustheit) erforderlich[r.nummer] = &r;
    for (const CKelfVerlegebereich& b : m.Verlegebereiche) {
        for (const int platte : PlattenDesBereichs(m, b)) {
            const auto as = erforderlich.find(platte);
            if (as == erforderlich.end()) continue;
            for (int j = 0; j < 4; ++j) {
                const std::optional<double> laid = GewaehlteFlaeche(b, j);
                const double asMin = as->second->AsDerLage(j);
                if (!laid || !(asMin > *laid + kFlaechenToleranz)) continue;
                aus.push_back(
                    {UrteilArt::Robustheit, "Robustheitsbewehrung Platte " + std::to_string(platte) +
                                                ": a_s,vorh = " + Z2(*laid) + " < a_s,min = " + Z2(asMin) +
                                                " cm²/m (Verlegebereich " + std::to_string(b.Nummer) + ", " +
                                                kLage[static_cast<std::size_t>(j)] + ") nicht erfüllt"});
            }
        }
    }
}

std::mutex& ProtokollMutex() {
    static std::mutex m;
    return m;
}

std::map<UrteilArt, std::vector<std::string>>& Protokoll() {
    static std::map<UrteilArt, std::vector<std::string>> p;
    return p;
}

}  // namespace

std::optional<double> VerlegteFlaeche(double phiMm, double abstandMm) {
    if (!(phiMm > 0.0) || !(abstandMm > 0.0)) return std::nullopt;
    return std::numbers::pi * phiMm * phiMm / 4.0 * 10.0 / abstandMm;
}

std::optional<double> GewaehlteFlaeche(const CKelfVerlegebereich& b, int j) {
    switch (j) {
        case 0:
            return b.asu_idDurch_u >= 0 ? std::optional(b.asu_gew_u) : std::nullopt;
        case 1:
            return b.asu_idDurch_v >= 0 ? std::optional(b.asu_gew_v) : std::nullopt;
        case 2:
            return b.aso_idDurch_u >= 0 ? std::optional(b.aso_gew_u) : std::nullopt;
        case 3:
            return b.aso_idDurch_v >= 0 ? std::optional(b.aso_gew_v) : std::nullopt;
        default:
            return std::nullopt;
    }
}

std::optional<KleinsteVerlegung> KleinsteVerlegungDerPlatte(
    const CKelfData& model, int platte,
    const std::function<std::optional<double>(const CKelfVerlegebereich&, int)>& flaeche, int lage) {
    std::optional<KleinsteVerlegung> kleinste;
    for (const CKelfVerlegebereich& b : model.Verlegebereiche) {
        if (PlattenDesBereichs(model, b).count(platte) == 0) continue;
        for (int j = 0; j < 4; ++j) {
            if (lage >= 0 && j != lage) continue;
            const std::optional<double> laid = flaeche ? flaeche(b, j) : GewaehlteFlaeche(b, j);
            if (laid && (!kleinste || *laid < kleinste->as)) kleinste = KleinsteVerlegung{*laid, b.Nummer, j};
        }
    }
    return kleinste;
}

std::vector<NichtErfuellt> NichtErfuellteNachweise(const CKelfData& model) {
    std::vector<NichtErfuellt> aus;
    if (!model.HatErgebnisse()) return aus;
    Verformung(model, aus);
    Riss(model, aus);
    Robustheit(model, aus);
    return aus;
}

void ProtokolliereNachweis(UrteilArt art, std::vector<std::string> nichtErfuellt) {
    const std::lock_guard<std::mutex> sperre(ProtokollMutex());
    Protokoll()[art] = std::move(nichtErfuellt);
}

void ProtokolliereNachweis(UrteilArt art, const CKelfData& model) {
    std::vector<std::string> texte;
    for (NichtErfuellt& n : NichtErfuellteNachweise(model))
        if (n.art == art) texte.push_back(std::move(n.text));
    ProtokolliereNachweis(art, std::move(texte));
}

void ProtokollLeeren() {
    const std::lock_guard<std::mutex> sperre(ProtokollMutex());
    Protokoll().clear();
}

std::vector<std::string> ProtokollNichtErfuellt() {
    const std::lock_guard<std::mutex> sperre(ProtokollMutex());
    std::vector<std::string> alle;
    for (const auto& [art, texte] : Protokoll()) alle.insert(alle.end(), texte.begin(), texte.end());
    return alle;
}

}  // namespace kelf::nachweise
