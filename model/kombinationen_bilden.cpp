#include "model/kombinationen_bilden.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "model/kelf_data.h"
#include "model/kelf_kollektive_uebernahme.h"
#include "model/kelf_lk_daten.h"
#include "model/lastfall_grenze.h"
#include "platform/tramo/tramo.h"

namespace kelf {
namespace {

std::string Text(std::string_view deutsch) {
    return TRAMO_Translate("Vomo Eingabe", "morv_i_kelf", "CKelfDlgLasten", deutsch);
}

// The settings prepared and the combinations generated on a copy of `lk`, for the combination
// code `code` (-1: the settings' own) with or without the bedding's kinds. Either the copy with
// its combinations in `results`, or why not ("" when the settings told their sink).
struct Geformt {
    std::optional<CLKData> lk;
    std::string grund;
};

Geformt Forme(const CKelfEingabe& e, const CLKData& vorlage, int code, bool bettung, MeldungsSenke melde) {
    // One load-case record per load case: numbered loads may leave gaps, so the highest number
    // counts, as in the calculation. The numbers are checked before anything is sized from them: a
    // load case 2147483647 once asked for gigabytes of load-case records.
    int anzahl = 0;
    for (const CKelfLast& l : e.Lasten) {
        if (l.LastFallnummer < 1 || l.LastFallnummer > kHoechsterLastfall)
            return {std::nullopt, "Last " + std::to_string(l.LastNummer) +
                                      " LastFallnummer (Lastfall): " + std::to_string(l.LastFallnummer) +
                                      " liegt nicht zwischen 1 und " + std::to_string(kHoechsterLastfall)};
        anzahl = std::max(anzahl, static_cast<int>(l.LastFallnummer));
    }
    Geformt g;
    g.lk.emplace(vorlage);
    CLKData& lk = *g.lk;
    lk.melde = std::move(melde);
    // Actions that have no counterpart in the code: the settings said which.
    if (code >= 0 && !UpdateLKData(e, lk, code, bettung)) return {std::nullopt, ""};
    std::vector<LKLastfall> faelle;
    for (int lf = 1; lf <= anzahl; ++lf) {
        int einw = 0;
        for (const LKLastfall& l : lk.lastfaelle)
            if (l.lf == lf) einw = l.einw;
        faelle.push_back({lf, einw});
    }
    if (std::none_of(faelle.begin(), faelle.end(), [](const LKLastfall& l) { return l.einw > 0; }))
        return {std::nullopt, Text("Bitte alle Lastfälle zu Einwirkungen zuordnen")};
    lk.lastfaelle = std::move(faelle);
    lk.userRules = false;
    lk.SetVereinfachteEinwirkungen();
    if (!lk.CalcKombinationen(0))
        return {std::nullopt, Text("Die Lastkombinationen konnten nicht erzeugt werden.")};
    return g;
}

bool Gebettet(const CKelfEingabe& e) {
    return e.Bettung.BettungsID > 0;
}

// A combination as the comparison sees it: its type text and formula.
using Eintrag = std::pair<std::string, std::string>;

std::vector<Eintrag> Sortiert(std::vector<Eintrag> v) {
    std::sort(v.begin(), v.end());
    return v;
}

std::optional<std::vector<Eintrag>> Regeln(const CKelfEingabe& e, const CLKData& lk, int code, bool bettung) {
    Geformt g = Forme(e, lk, code, bettung, [](const PositionsMeldung&) {});
    if (!g.lk) return std::nullopt;
    std::vector<Eintrag> v;
    for (const LKKombination& k : g.lk->results) v.emplace_back(k.art, k.regel);
    return Sortiert(std::move(v));
}

}  // namespace

KombinationenBildung BildeKombinationen(CKelfData& m, const std::vector<CKelfKollektiv>& behalten) {
    // Generating would replace combinations the engineer wrote by hand.
    if (m.Darstellung.LKManuell != 0)
        return {false,
                Text("Die Lastkollektive werden von Hand geändert (\"Lastkollektive manuell ändern\"); "
                     "es werden keine Lastkombinationen erzeugt.")};
    const bool bettung = Gebettet(m);
    Geformt g = Forme(m, m.m_lkData, CKelfData::LKCodeAusNorm(m.Norm), bettung, m.m_lkData.melde);
    if (!g.lk) return {false, g.grund};
    // The assignment copies all but the generator's session and the sink, which stay the model's.
    // The engineer's own go with the generated ones, so that whatever fills the table from the
    // settings again (the loads chapter) keeps them.
    for (const CKelfKollektiv& k : behalten) g.lk->results.push_back({k.Name, k.Formel, "", ""});
    m.m_lkData = *g.lk;
    m.BettungsKombination = bettung ? 1 : 0;
    UebernimmKombinationen(m);
    return {true, ""};
}

KombinationsAbgleich GleicheKombinationenAb(const CKelfData& m) {
    return GleicheKombinationenAb(m, m.m_lkData, m.Darstellung.LKManuell != 0);
}

KombinationsAbgleich GleicheKombinationenAb(const CKelfEingabe& e, const CLKData& lk, bool vonHand) {
    KombinationsAbgleich a;
    a.regelJetzt = CKelfEingabe::LKCodeAusNorm(e.Norm);
    if (e.Kollektive.size() <= 1) return a;
    if (vonHand) {
        a.stand = KombinationsAbgleich::Stand::VonHand;
        return a;
    }
    std::vector<Eintrag> gespeichert;
    for (std::size_t k = 1; k < e.Kollektive.size(); ++k)
        gespeichert.emplace_back(e.Kollektive[k].Name, e.Kollektive[k].Formel);
    const bool bettung = Gebettet(e);
    const std::optional<std::vector<Eintrag>> jetzt = Regeln(e, lk, a.regelJetzt, bettung);
    if (!jetzt) {
        a.stand = KombinationsAbgleich::Stand::NichtBildbar;
        return a;
    }
    const auto enthalten = [](const std::vector<Eintrag>& v, const Eintrag& x) {
        return std::binary_search(v.begin(), v.end(), x);
    };
    // Every rule that may have formed them: each code, with and without the bedding's kinds.
    struct Regel {
        int code;
        bool bettung;
        std::vector<Eintrag> eintraege;
    };
    std::vector<Regel> regeln{{a.regelJetzt, bettung, *jetzt}};
    const auto erschoepfend = [&] {
        for (const int norm : {1, 10, 2, 0}) {
            const int code = CKelfEingabe::LKCodeAusNorm(norm);
            for (const bool b : {false, true}) {
                if (code == a.regelJetzt && b == bettung) continue;
                if (std::optional<std::vector<Eintrag>> r = Regeln(e, lk, code, b))
                    regeln.push_back({code, b, std::move(*r)});
            }
        }
    };
    // Quick path: all stored are formed now, and every formed one is stored.
    const auto vergleiche = [&](const std::vector<Eintrag>& gebildet, const std::vector<Eintrag>& soll) {
        return gebildet == soll;
    };
    std::vector<Eintrag> gebildet;  // the stored that some rule forms
    const auto teile = [&] {
        gebildet.clear();
        a.eigene.clear();
        for (std::size_t i = 0; i < gespeichert.size(); ++i) {
            const bool vonRegel = std::any_of(regeln.begin(), regeln.end(), [&](const Regel& r) {
                return enthalten(r.eintraege, gespeichert[i]);
            });
            if (vonRegel)
                gebildet.push_back(gespeichert[i]);
            else
                a.eigene.push_back(static_cast<int>(i) + 1);
        }
        gebildet = Sortiert(std::move(gebildet));
    };
    teile();
    if (vergleiche(gebildet, *jetzt)) {
        a.stand = KombinationsAbgleich::Stand::Aktuell;
        a.regel = a.regelJetzt;
        return a;
    }
    erschoepfend();
    teile();
    // No rule forms any of them: a table the engineer wrote (by hand in the file), not compared.
    if (gebildet.empty()) {
        a.stand = KombinationsAbgleich::Stand::VonHand;
        return a;
    }
    if (vergleiche(gebildet, *jetzt)) {
        a.stand = KombinationsAbgleich::Stand::Aktuell;
        a.regel = a.regelJetzt;
        return a;
    }
    a.stand = KombinationsAbgleich::Stand::Veraltet;
    for (const Regel& r : regeln) {
        if (!vergleiche(gebildet, r.eintraege)) continue;
        a.regel = r.code;
        if (r.code == a.regelJetzt && bettung && !r.bettung)
            a.stand = KombinationsAbgleich::Stand::BettungFehlt;
        break;
    }
    return a;
}

bool HatBettungsKombinationen(const CKelfEingabe& e) {
    return e.Kollektive.size() > 1 &&
           std::any_of(e.Kollektive.begin() + 1, e.Kollektive.end(), IstBettungsKombination);
}

std::string KombinationsRegelText(int lknorm) {
    switch (lknorm) {
        case 0:
            return "DIN 1055-100";
        case 1:
            return "DIN 18800";
        case 2:
            return "SIA 260:2003";
        case 3:
            return "EN 1990";
        case 4:
            return "EN 1990 mit nationalem Anhang Deutschland";
        case 5:
            return "EN 1990 mit nationalem Anhang Frankreich";
        default:
            return "";
    }
}

std::string VeralteteKombinationenText(const KombinationsAbgleich& a, const std::string& wie) {
    const std::string jetzt = KombinationsRegelText(a.regelJetzt);
    std::string text = Text(
                           "Die gespeicherten Lastkombinationen sind nicht die, die nach der Norm der Platte "
                           "gebildet werden") +
                       " (" + Text("Kombinationen nach") + " " + (jetzt.empty() ? "-" : jetzt) + ")";
    if (a.regel >= 0 && a.regel != a.regelJetzt)
        text += ": " + Text("sie sind nach") + " " + KombinationsRegelText(a.regel) + " " + Text("gebildet");
    else if (a.regel == a.regelJetzt)
        text += ": " + Text("die Kombinationen der Bettung fehlen");
    text += ". " + Text("Bitte die Lastkombinationen neu bilden") + " (" + wie + ").";
    return text;
}

}  // namespace kelf
