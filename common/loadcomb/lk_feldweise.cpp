/*
 * Takes combination formulas apart into terms, forms the variants with some load cases left out,
 * and can work out afterwards from finished combinations what was split. FeldweiseEinwirkungen
 * picks the actions from the settings, TeileFeldweiseAuf multiplies the combinations for such a
 * list, and FeldweiseBilanz goes the other way, from variants back to their origin. Both
 * directions parse with Zerlege and write with Setze, and the counts of AnzahlMuster must agree
 * with the patterns FeldweiseMuster builds. Nothing is kept between calls.
 */
#include "common/loadcomb/lk_feldweise.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <unordered_set>
#include <utility>

#include "common/loadcomb/lk_data.h"

namespace {

// One term "f*(n)" of a formula: the factor as written (with its sign when negative) and n.
struct Term {
    std::string faktor;
    int lf = 0;
};

// Reads a formula from left to right, one term per pass; a deviation from the expected form, or an
// empty formula, gives nullopt. "1.35*(1)-0.9*(3)" becomes the factors "1.35" and "-0.9" with load
// cases 1 and 3. The factor stays text, so writing it back cannot round it.
std::optional<std::vector<Term>> Zerlege(const std::string& formel) {
    std::vector<Term> terme;
    std::size_t i = 0;
    while (i < formel.size()) {
        Term t;
        if (formel[i] == '+' || formel[i] == '-') {
            // Setze never writes a leading plus, so such a formula would not come back unchanged;
            // a leading minus is part of the factor and is accepted.
            if (terme.empty() && formel[i] == '+') return std::nullopt;
            if (formel[i] == '-') t.faktor = "-";
            ++i;
        } else if (!terme.empty()) {
            return std::nullopt;
        }
        const std::size_t stern = formel.find("*(", i);
        if (stern == std::string::npos || stern == i) return std::nullopt;
        t.faktor += formel.substr(i, stern - i);
        // A sign inside the factor means that a piece without "*(" was swallowed: "1.35+1.5*(2)"
        // would yield the factor "1.35+1.5". The search starts at 1 to skip the term's own minus.
        if (t.faktor.find_first_of("+-", 1) != std::string::npos) return std::nullopt;
        std::size_t j = stern + 2;
        const std::size_t ziffern = j;
        while (j < formel.size() && formel[j] >= '0' && formel[j] <= '9') ++j;
        // At most six digits, which keeps std::stoi below within the range of int.
        if (j == ziffern || j - ziffern > 6 || j >= formel.size() || formel[j] != ')') return std::nullopt;
        t.lf = std::stoi(formel.substr(ziffern, j - ziffern));
        terme.push_back(std::move(t));
        i = j + 1;
    }
    if (terme.empty()) return std::nullopt;
    return terme;
}

// Counterpart of Zerlege: a plus goes only between terms and only where the factor brings no
// minus. Relies on non-empty factors, which Zerlege guarantees, and on the terms outliving the
// pointers.
std::string Setze(const std::vector<const Term*>& terme) {
    std::string f;
    for (const Term* t : terme) {
        if (!f.empty() && t->faktor.front() != '-') f += '+';
        f += t->faktor + "*(" + std::to_string(t->lf) + ")";
    }
    return f;
}

// For each split action, the positions of its terms in the combination (load cases with a factor).
std::vector<std::vector<std::size_t>> TermeJeEinwirkung(const std::vector<Term>& terme,
                                                        const std::vector<LKFeldweiseEinwirkung>& einw) {
    std::vector<std::vector<std::size_t>> je;
    for (const LKFeldweiseEinwirkung& a : einw) {
        std::vector<std::size_t> pos;
        for (std::size_t t = 0; t < terme.size(); ++t)
            if (std::find(a.lastfaelle.begin(), a.lastfaelle.end(), terme[t].lf) != a.lastfaelle.end())
                pos.push_back(t);
        // An action with a single term here has nothing to leave out, so it is not varied.
        if (pos.size() > 1) je.push_back(std::move(pos));
    }
    return je;
}

// 2^n - 1 without building the patterns, e.g. 7 for three load cases. A shift by the full width of
// the type would be undefined, so such n give the largest value instead.
std::size_t AnzahlMuster(std::size_t n) {
    if (n >= 8 * sizeof(std::size_t)) return static_cast<std::size_t>(-1);
    return n < 2 ? 1 : (std::size_t{1} << n) - 1;
}

std::string Liste(const std::vector<int>& zahlen) {
    std::string s;
    for (const int z : zahlen) s += (s.empty() ? "" : ", ") + std::to_string(z);
    return s;
}

}  // namespace

std::vector<std::vector<bool>> FeldweiseMuster(std::size_t n) {
    if (n < 2) return {std::vector<bool>(n, true)};
    std::vector<std::vector<bool>> muster;
    // Counts down and stops at 1, so the empty subset never appears. For n = 3 the order is 111,
    // 110, 101, 100, 011, 010, 001, the first load case being the highest bit.
    for (std::size_t maske = AnzahlMuster(n); maske >= 1; --maske) {
        std::vector<bool> m(n);
        for (std::size_t i = 0; i < n; ++i) m[i] = ((maske >> (n - 1 - i)) & 1U) != 0;
        muster.push_back(std::move(m));
    }
    return muster;
}

// Works in two passes over the input: the first parses and only counts, the second builds the
// variants. Either refusal returns between them, with too many load cases taking precedence over
// too many combinations.
LKFeldweiseErgebnis TeileFeldweiseAuf(const std::vector<LKKombination>& in,
                                      const std::vector<LKFeldweiseEinwirkung>& einwirkungen,
                                      std::size_t hoechstens) {
    LKFeldweiseErgebnis e;
    std::vector<std::optional<std::vector<Term>>> zerlegt;
    zerlegt.reserve(in.size());
    // Counted first: a refusal must not build thousands of formulas to throw away.
    for (const LKKombination& k : in) {
        zerlegt.push_back(Zerlege(k.regel));
        if (!zerlegt.back()) {
            // An unreadable formula passes through as one combination.
            e.anzahl = std::min(e.anzahl + 1, hoechstens + 1);
            continue;
        }
        const std::vector<Term>& terme = *zerlegt.back();
        std::size_t varianten = 1;
        for (const LKFeldweiseEinwirkung& a : einwirkungen) {
            // Counts the terms present in this combination, not the action's whole list: an action
            // of eight load cases passes as long as no combination holds more than six of them.
            const auto n =
                static_cast<std::size_t>(std::count_if(terme.begin(), terme.end(), [&](const Term& t) {
                    return std::find(a.lastfaelle.begin(), a.lastfaelle.end(), t.lf) != a.lastfaelle.end();
                }));
            if (n > kFeldweiseHoechstensLastfaelle) {
                if (std::none_of(e.zuVieleLastfaelle.begin(), e.zuVieleLastfaelle.end(),
                                 [&](const LKFeldweiseEinwirkung& z) { return z.einw == a.einw; }))
                    e.zuVieleLastfaelle.push_back(a);
                continue;
            }
            // Capping after every factor keeps the product from overflowing. With a bound of 2000,
            // three actions of five load cases give 31, 961 and then 2001 instead of 29791.
            varianten = std::min(varianten * AnzahlMuster(n), hoechstens + 1);
        }
        e.anzahl = std::min(e.anzahl + varianten, hoechstens + 1);
    }
    if (!e.zuVieleLastfaelle.empty()) return e;
    if (e.anzahl > hoechstens) {
        e.zuViele = true;
        return e;
    }

    std::unordered_set<std::string> gesehen;
    // Type and formula together form the key, so the same formula under two types stays twice.
    const auto neu = [&](LKKombination k) {
        if (gesehen.insert(k.art + '\n' + k.regel).second) e.kombinationen.push_back(std::move(k));
    };
    for (std::size_t i = 0; i < in.size(); ++i) {
        const std::vector<std::vector<std::size_t>> je = zerlegt[i]
                                                             ? TermeJeEinwirkung(*zerlegt[i], einwirkungen)
                                                             : std::vector<std::vector<std::size_t>>{};
        if (je.empty()) {
            neu(in[i]);
            continue;
        }
        const std::vector<Term>& terme = *zerlegt[i];
        std::vector<std::vector<std::vector<bool>>> muster;
        for (const auto& pos : je) muster.push_back(FeldweiseMuster(pos.size()));
        // The first action is the highest digit: its patterns change slowest.
        std::vector<std::size_t> wahl(je.size(), 0);
        for (;;) {
            // Terms outside the split actions stay active in every variant.
            std::vector<bool> aktiv(terme.size(), true);
            for (std::size_t a = 0; a < je.size(); ++a)
                for (std::size_t p = 0; p < je[a].size(); ++p) aktiv[je[a][p]] = muster[a][wahl[a]][p];
            std::vector<const Term*> teil;
            for (std::size_t t = 0; t < terme.size(); ++t)
                if (aktiv[t]) teil.push_back(&terme[t]);
            LKKombination k = in[i];
            k.regel = Setze(teil);
            k.regelUser = k.regel;
            neu(std::move(k));
            // Advances like a counter whose last action is the fastest digit: a digit that reaches
            // its end returns to 0 and carries to the one before. Two actions of two load cases
            // run through 3 * 3 = 9 choices; a reaches 0 once the first digit wraps too, which
            // ends the loop.
            std::size_t a = je.size();
            while (a > 0 && ++wahl[a - 1] == muster[a - 1].size()) wahl[--a] = 0;
            if (a == 0) break;
        }
    }
    e.anzahl = e.kombinationen.size();
    return e;
}

std::vector<LKFeldweiseEinwirkung> FeldweiseEinwirkungen(const CLKData& lk) {
    std::vector<LKFeldweiseEinwirkung> teilen;
    for (const LKEinwirkung& a : lk.einwirkungen) {
        if (a.einw <= 0 || a.indexGruppeHHHH != kGruppeVeraenderlich || a.einwNichtAufteilen) continue;
        LKFeldweiseEinwirkung t{a.einw, {}};
        for (const LKLastfall& l : lk.lastfaelle)
            if (l.einw == a.einw && l.lf > 0) t.lastfaelle.push_back(l.lf);
        // Sorting comes first because std::unique drops only adjacent duplicates; a load case
        // assigned twice must not count as two.
        std::sort(t.lastfaelle.begin(), t.lastfaelle.end());
        t.lastfaelle.erase(std::unique(t.lastfaelle.begin(), t.lastfaelle.end()), t.lastfaelle.end());
        if (t.lastfaelle.size() > 1) teilen.push_back(std::move(t));
    }
    return teilen;
}

// First finds the actions that some combination holds only in part, then rebuilds for each
// combination the formula it was split from. Combinations with the same rebuilt formula and type
// count as variants of one origin.
LKFeldweiseBilanz FeldweiseBilanz(const std::vector<LKKombination>& kombinationen,
                                  const std::vector<LKFeldweiseEinwirkung>& kandidaten) {
    LKFeldweiseBilanz b;
    std::vector<std::optional<std::vector<Term>>> zerlegt;
    for (const LKKombination& k : kombinationen) zerlegt.push_back(Zerlege(k.regel));
    const auto enthalten = [](const std::vector<Term>& terme, int lf) {
        return std::any_of(terme.begin(), terme.end(), [lf](const Term& t) { return t.lf == lf; });
    };
    for (const LKFeldweiseEinwirkung& a : kandidaten) {
        const bool teilweise = std::any_of(zerlegt.begin(), zerlegt.end(), [&](const auto& terme) {
            if (!terme) return false;
            const auto drin = std::count_if(a.lastfaelle.begin(), a.lastfaelle.end(),
                                            [&](int lf) { return enthalten(*terme, lf); });
            return drin > 0 && static_cast<std::size_t>(drin) < a.lastfaelle.size();
        });
        if (teilweise) b.aufgeteilt.push_back(a);
    }
    if (b.aufgeteilt.empty()) return b;
    // Each variant back to the combination it came from: every split action it holds with all its
    // load cases, at the factor of those it holds. Per origin and action, which of the action's
    // load cases each variant holds (bit i: its i-th load case).
    std::unordered_set<std::string> urspruenglich;
    std::map<std::pair<std::string, int>, std::set<std::uint64_t>> auswahl;
    for (std::size_t i = 0; i < kombinationen.size(); ++i) {
        if (!zerlegt[i]) {
            // Counts as its own origin. The bare index cannot collide with the other keys, which
            // all contain a line break.
            urspruenglich.insert(std::to_string(i));
            continue;
        }
        std::vector<Term> terme = *zerlegt[i];
        std::vector<std::pair<int, std::uint64_t>> masken;
        for (const LKFeldweiseEinwirkung& a : b.aufgeteilt) {
            std::uint64_t maske = 0;
            for (std::size_t j = 0; j < a.lastfaelle.size() && j < 64; ++j)
                if (enthalten(*zerlegt[i], a.lastfaelle[j])) maske |= std::uint64_t{1} << j;
            if (maske == 0) continue;
            masken.emplace_back(a.einw, maske);
            const auto erster = std::find_if(terme.begin(), terme.end(), [&](const Term& t) {
                return std::find(a.lastfaelle.begin(), a.lastfaelle.end(), t.lf) != a.lastfaelle.end();
            });
            // Copied before the loop, since push_back may move the terms and invalidate the
            // iterator. The search always finds a term, because a mask other than 0 means one is
            // present.
            const std::string faktor = erster->faktor;
            for (const int lf : a.lastfaelle)
                if (!enthalten(terme, lf)) terme.push_back({faktor, lf});
        }
        // Brings variants with different gaps to the same text: for load cases 2 and 3, both
        // "1.5*(2)" and "1.5*(3)" end as "1.5*(2)+1.5*(3)".
        std::stable_sort(terme.begin(), terme.end(),
                         [](const Term& x, const Term& y) { return x.lf < y.lf; });
        std::vector<const Term*> zeiger;
        for (const Term& t : terme) zeiger.push_back(&t);
        const std::string herkunft = kombinationen[i].art + '\n' + Setze(zeiger);
        urspruenglich.insert(herkunft);
        for (const auto& [einw, maske] : masken) auswahl[{herkunft, einw}].insert(maske);
    }
    // Each origin stands for one combination before the split, so three variants of one origin
    // count as two added.
    b.hinzugefuegt = static_cast<int>(kombinationen.size()) - static_cast<int>(urspruenglich.size());
    for (LKFeldweiseEinwirkung& a : b.aufgeteilt) {
        const std::size_t n = a.lastfaelle.size();
        // Masks are distinct and not 0, so their number reaches 2^n - 1 only when every subset
        // occurs. One incomplete origin is enough to clear the flag; from 64 load cases on the
        // mask cannot tell, and the flag is cleared as well.
        for (const auto& [schluessel, masken] : auswahl)
            if (schluessel.second == a.einw && (n >= 64 || masken.size() != AnzahlMuster(n)))
                a.jedeAuswahl = false;
    }
    return b;
}

std::string FeldweiseBeschreibung(const LKFeldweiseEinwirkung& einwirkung) {
    const std::vector<int>& lf = einwirkung.lastfaelle;
    const std::string text =
        "Einwirkung " + std::to_string(einwirkung.einw) + " (Lastfälle " + Liste(lf) + "): ";
    if (!einwirkung.jedeAuswahl)
        return text +
               "nicht jede Auswahl der Lastfälle; den Kombinationen fehlen Varianten (Kombinationen neu "
               "bilden)";
    return text + "jede Auswahl der Lastfälle (" + std::to_string(AnzahlMuster(lf.size())) +
           " Varianten je Kombination)";
}
