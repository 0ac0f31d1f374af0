#include "report/lager_stellen.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "model/kelf_data.h"

namespace kelf::bericht {

std::vector<std::vector<int>> KnotenPlatten(const CKelfData& m) {
    std::vector<std::vector<int>> platten(m.FEKnoten.size());
    for (const CKelfFEElement& e : m.FEElemente)
        for (const std::int32_t k : e.Knoten) {
            if (k < 0 || static_cast<std::size_t>(k) >= platten.size()) continue;
            auto& p = platten[static_cast<std::size_t>(k)];
            if (std::find(p.begin(), p.end(), e.RegionsNummer) == p.end()) p.push_back(e.RegionsNummer);
        }
    for (std::size_t k = 0; k < platten.size(); ++k) {
        if (platten[k].empty()) platten[k].push_back(m.FEKnoten[k].RegionsNummer);
        std::sort(platten[k].begin(), platten[k].end());
    }
    return platten;
}

std::string PlattenText(const std::vector<int>& platten) {
    std::string t;
    for (const int p : platten) {
        if (!t.empty()) t += '/';
        t += std::to_string(p);
    }
    return t;
}

std::string Lagerstelle::LagerText() const {
    std::string t;
    for (const int l : linien) {
        t += t.empty() ? "L" : "/L";
        t += std::to_string(l);
    }
    for (const int a : punktlager) {
        t += t.empty() ? "RB" : "/RB";
        t += std::to_string(a);
    }
    return t;
}

std::vector<Lagerstelle> Lagerstellen(const CKelfData& m) {
    const std::vector<std::vector<int>> platten = KnotenPlatten(m);
    std::vector<Lagerstelle> stellen;
    // Copies stand at one place to the digit; 0.1 mm apart is apart.
    std::map<std::pair<long long, long long>, std::size_t> ort;
    const auto schluessel = [&](int k) {
        const CKelfFEKnoten& n = m.FEKnoten[static_cast<std::size_t>(k)];
        return std::pair{std::llround(n.x * 1e4), std::llround(n.y * 1e4)};
    };
    const auto dazu = [&](int k, int linie, int punktlager) {
        if (k < 0 || static_cast<std::size_t>(k) >= m.FEKnoten.size()) return;
        auto [it, neu] = ort.try_emplace(schluessel(k), stellen.size());
        if (neu) {
            Lagerstelle s;
            s.knoten = k;
            s.x = m.FEKnoten[static_cast<std::size_t>(k)].x;
            s.y = m.FEKnoten[static_cast<std::size_t>(k)].y;
            stellen.push_back(std::move(s));
        }
        Lagerstelle& s = stellen[it->second];
        if (std::find(s.kopien.begin(), s.kopien.end(), k) == s.kopien.end()) {
            s.kopien.push_back(k);
            for (const int p : platten[static_cast<std::size_t>(k)])
                if (std::find(s.platten.begin(), s.platten.end(), p) == s.platten.end())
                    s.platten.push_back(p);
            std::sort(s.platten.begin(), s.platten.end());
        }
        if (linie > 0 && std::find(s.linien.begin(), s.linien.end(), linie) == s.linien.end())
            s.linien.push_back(linie);
        if (punktlager > 0 &&
            std::find(s.punktlager.begin(), s.punktlager.end(), punktlager) == s.punktlager.end())
            s.punktlager.push_back(punktlager);
    };
    const auto gehoert = [&](int k, int platte) {
        if (k < 0 || static_cast<std::size_t>(k) >= platten.size()) return false;
        const auto& p = platten[static_cast<std::size_t>(k)];
        return std::find(p.begin(), p.end(), platte) != p.end();
    };
    // Copies and lines found under a later plate join the place the first plate opened.
    for (const CKelfRegion& r : m.Regionen) {
        if (r.IstLoch()) continue;
        for (const CKelfLagerLinie& l : m.LagerLinien)
            for (const int k : l.Knotendaten)
                if (gehoert(k, r.RegionsNummer)) dazu(k, l.LinienNummer, 0);
        std::size_t index = 0;
        for (const CKelfAuflager& a : m.Auflager)
            for (const int k : CKelfData::ParseListe(m.AuflagerFEKnoten(index++, a.AuflagerNummer)))
                if (gehoert(k, r.RegionsNummer)) dazu(k, 0, a.AuflagerNummer);
    }
    return stellen;
}

void Extrem::Nimm(double wert, int fall) {
    if (!gueltig || wert > max) {
        max = wert;
        maxFall = fall;
    }
    if (!gueltig || wert < min) {
        min = wert;
        minFall = fall;
    }
    gueltig = true;
}

void Extrem::Nimm(const Extrem& e) {
    if (!e.gueltig) return;
    if (!gueltig || e.max > max) {
        max = e.max;
        maxFall = e.maxFall;
        maxKnoten = e.maxKnoten;
    }
    if (!gueltig || e.min < min) {
        min = e.min;
        minFall = e.minFall;
        minKnoten = e.minKnoten;
    }
    gueltig = true;
}

bool LastfaelleUeberlagert(const CKelfData& m, int lastfaelle) {
    const std::vector<std::vector<int>> aktionen = Aktionen(m);
    return std::any_of(aktionen.begin(), aktionen.end(), [&](const std::vector<int>& a) {
        return std::any_of(a.begin(), a.end(), [&](int l) { return l >= 1 && l <= lastfaelle; });
    });
}

Extrem LastfallHuelle(const CKelfData& m, std::span<const double> werte) {
    Extrem e;
    const std::vector<std::vector<int>> aktionen = Aktionen(m);
    if (!LastfaelleUeberlagert(m, static_cast<int>(werte.size()))) {
        // Without actions no load case is known to act with another: each stands alone.
        for (std::size_t l = 0; l < werte.size(); ++l) e.Nimm(werte[l], static_cast<int>(l) + 1);
        return e;
    }
    const Huelle h = UeberlagereLastfaelle(werte, LastfallTypen(m, static_cast<int>(werte.size())), aktionen);
    e.max = h.max;
    e.min = h.min;
    e.gueltig = true;
    return e;
}

}  // namespace kelf::bericht
