#include "report/extremalwerte.h"

#include <algorithm>
#include <cstdint>

#include "graphics/ergebnis_ansicht.h"
#include "model/kelf_data.h"
#include "model/results/ergebnis_feld.h"

namespace kelf::bericht {

namespace {

struct Art {
    int komponenten;             // entries per slot
    std::vector<int> gelesen;    // components scanned
    std::vector<int> begleiter;  // companion of each component, -1 none
    bool platte;                 // plate rules (support reactions, basic reinforcement)
};

Art PlattenArt() {
    Art a{CKelfData::kErgebnisKomponenten, {}, std::vector<int>(CKelfData::kErgebnisKomponenten, -1), true};
    for (int c = 0; c < CKelfData::kErgebnisKomponenten; ++c)
        if (c < 25 || c > 32) a.gelesen.push_back(c);
    // The governing combination of each reinforcement component travels with its extremum.
    for (int i = 0; i < 8; ++i) a.begleiter[static_cast<std::size_t>(17 + i)] = 25 + i;
    return a;
}

Art BettungsArt() {
    Art a{4, {0, 1}, {2, 3, -1, -1}, false};
    return a;
}

// The slot of an edge within its plate: the position of its line in the plate's list plus one,
// 0 for an edge on no line of the list.
std::size_t KantenSlot(const CKelfRegion& platte, std::int32_t kantencode) {
    const std::int32_t linie = CKelfFEElement::LinieAusKantencode(kantencode);
    if (linie == 0) return 0;
    const int n = std::clamp(static_cast<int>(platte.RegionMaxLinien), 0, CKelfRegion::kMaxLinien);
    for (int j = 0; j < n; ++j)
        if (platte.RegLinienNummer[static_cast<std::size_t>(j)] == linie)
            return static_cast<std::size_t>(j) + 1;
    return 0;
}

class Rechner {
public:
    Rechner(const CKelfData& m, const CErgebnisFeld& feld, const Art& art) : m_(m), feld_(feld), art_(art) {}

    ExtremalTabellen Rechne() {
        ExtremalTabellen t;
        t.nLF = feld_.GetLoadCaseCount();
        t.nLK = feld_.GetCombinationCount();
        // Nodes that have both a record and a result row.
        knoten_ = static_cast<int>(
            std::min<std::size_t>(m_.FEKnoten.size(), static_cast<std::size_t>(feld_.GetNodeCount())));
        if (!feld_.HasData()) knoten_ = 0;
        for (const CKelfRegion& r : m_.Regionen) {
            if (r.IstLoch()) continue;
            t.ExtremalPlatten.push_back(r.RegionsNummer);
            const int linien = std::clamp(static_cast<int>(r.RegionMaxLinien), 0, CKelfRegion::kMaxLinien);
            auto& slots = t.Extremalwerte.emplace_back(static_cast<std::size_t>(linien) + 1);
            for (auto& slot : slots) {
                slot.resize(static_cast<std::size_t>(art_.komponenten));
                for (int c = 0; c < art_.komponenten; ++c) {
                    if (!art_.platte && c > 3) continue;
                    slot[static_cast<std::size_t>(c)].Lastfaelle.resize(static_cast<std::size_t>(t.nLF) + 1);
                    slot[static_cast<std::size_t>(c)].Lastkollektive.resize(static_cast<std::size_t>(t.nLK));
                }
            }
            for (const CKelfFEElement& e : m_.FEElemente) {
                if (e.RegionsNummer != r.RegionsNummer) continue;
                for (std::size_t k = 0; k < 4; ++k) {
                    auto& slot = slots[KantenSlot(r, e.Kantencode[k])];
                    Besuche(slot, e.Knoten[k], t);
                    Besuche(slot, e.Knoten[(k + 1) % 4], t);
                }
            }
        }
        return t;
    }

private:
    double Wert(int knoten, int fall, int c, bool lastfall) const {
        if (!art_.platte) return feld_.Get(knoten, fall, c);
        if (lastfall && c >= 11 && c <= 13) {
            const int d = m_.FEKnoten[static_cast<std::size_t>(knoten)].DOFKnoten;
            return feld_.Get(d >= 0 && d < knoten_ ? d : knoten, fall, c);
        }
        return grafik::NachGrundbewehrung(m_, knoten, c, feld_.Get(knoten, fall, c));
    }

    void Setze(std::vector<ExtremalKomponente>& slot, int knoten, int fall, int c, bool lastfall,
               std::size_t eintrag) {
        auto& liste = lastfall ? slot[static_cast<std::size_t>(c)].Lastfaelle
                               : slot[static_cast<std::size_t>(c)].Lastkollektive;
        ExtremalWert& w = liste[eintrag];
        const double x = Wert(knoten, fall, c, lastfall);
        const int b = art_.begleiter[static_cast<std::size_t>(c)];
        if (w.MaxKnoten < 0 || x > w.MaxWert) {
            w.MaxKnoten = knoten;
            w.MaxWert = x;
            if (b >= 0) Begleiter(slot, b, lastfall, eintrag, knoten, fall, true);
        }
        if (w.MinKnoten < 0 || x < w.MinWert) {
            w.MinKnoten = knoten;
            w.MinWert = x;
            if (b >= 0) Begleiter(slot, b, lastfall, eintrag, knoten, fall, false);
        }
    }

    void Begleiter(std::vector<ExtremalKomponente>& slot, int b, bool lastfall, std::size_t eintrag,
                   int knoten, int fall, bool max) {
        auto& liste = lastfall ? slot[static_cast<std::size_t>(b)].Lastfaelle
                               : slot[static_cast<std::size_t>(b)].Lastkollektive;
        if (eintrag >= liste.size()) return;
        ExtremalWert& w = liste[eintrag];
        const double x = feld_.Get(knoten, fall, b);
        if (max) {
            w.MaxKnoten = knoten;
            w.MaxWert = x;
        } else {
            w.MinKnoten = knoten;
            w.MinWert = x;
        }
    }

    void Besuche(std::vector<ExtremalKomponente>& slot, int knoten, const ExtremalTabellen& t) {
        if (knoten < 0 || knoten >= knoten_) return;
        for (const int c : art_.gelesen) {
            for (int v = 0; v <= t.nLF; ++v) Setze(slot, knoten, v, c, true, static_cast<std::size_t>(v));
            for (int k = 0; k < t.nLK; ++k)
                Setze(slot, knoten, t.nLF + 1 + k, c, false, static_cast<std::size_t>(k));
        }
    }

    const CKelfData& m_;
    const CErgebnisFeld& feld_;
    const Art& art_;
    int knoten_ = 0;
};

}  // namespace

const ExtremalWert* ExtremalTabellen::Wert(std::size_t platte, std::size_t slot, int komponente,
                                           int fall) const {
    if (platte >= Extremalwerte.size() || slot >= Extremalwerte[platte].size()) return nullptr;
    const auto& s = Extremalwerte[platte][slot];
    if (komponente < 0 || static_cast<std::size_t>(komponente) >= s.size() || fall < 0) return nullptr;
    const ExtremalKomponente& k = s[static_cast<std::size_t>(komponente)];
    const auto f = static_cast<std::size_t>(fall);
    if (f < k.Lastfaelle.size()) return &k.Lastfaelle[f];
    const std::size_t e = f - static_cast<std::size_t>(nLF) - 1;
    if (fall > nLF && e < k.Lastkollektive.size()) return &k.Lastkollektive[e];
    return nullptr;
}

ExtremalTabellen BerechneExtremalwerte(const CKelfData& model) {
    const Art art = PlattenArt();
    return Rechner(model, model.Ergebnis, art).Rechne();
}

ExtremalTabellen BerechneExtremalwerteBettung(const CKelfData& model) {
    if (model.Bettung.BettungsID <= 0 || !model.BettungsErgebnis.Feld.HasData()) return {};
    const Art art = BettungsArt();
    return Rechner(model, model.BettungsErgebnis.Feld, art).Rechne();
}

}  // namespace kelf::bericht
