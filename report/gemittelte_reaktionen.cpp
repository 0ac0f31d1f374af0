#include "report/gemittelte_reaktionen.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "model/kelf_data.h"

namespace kelf::bericht {

double AnteilAufLinie(const CKelfData& m, const CKelfLagerLinie& l, double x, double y) {
    if (l.Knotendaten.empty()) return 0.0;
    const auto knoten = [&](std::int32_t k) -> const CKelfFEKnoten* {
        return k >= 0 && static_cast<std::size_t>(k) < m.FEKnoten.size()
                   ? &m.FEKnoten[static_cast<std::size_t>(k)]
                   : nullptr;
    };
    const CKelfFEKnoten* a = knoten(l.Knotendaten.front());
    const CKelfFEKnoten* b = knoten(l.Knotendaten.back());
    if (a == nullptr || b == nullptr) return 0.0;
    const double dx = b->x - a->x, dy = b->y - a->y;
    const double q = dx * dx + dy * dy;
    if (!(q > 0.0)) return 0.0;
    return std::clamp(((x - a->x) * dx + (y - a->y) * dy) / q, 0.0, 1.0);
}

Huelle UeberlagereLastfaelle(std::span<const double> summen, std::span<const int> typen,
                             const std::vector<std::vector<int>>& aktionen) {
    Huelle e;
    std::set<int> staendig;
    for (const std::vector<int>& aktion : aktionen) {
        double aMax = 0.0, aMin = 0.0;
        for (const int l : aktion) {
            if (l < 1 || static_cast<std::size_t>(l) > summen.size()) continue;
            const double s = summen[static_cast<std::size_t>(l - 1)];
            const int typ =
                static_cast<std::size_t>(l) <= typen.size() ? typen[static_cast<std::size_t>(l - 1)] : 0;
            if (typ == 0) {
                if (!staendig.insert(l).second) continue;
                e.max += s;
                e.min += s;
            } else if (typ == 1) {
                if (s > 0.0) aMax += s;
                if (s < 0.0) aMin += s;
            } else {
                aMax = std::max(aMax, s);
                aMin = std::min(aMin, s);
            }
        }
        e.max += aMax;
        e.min += aMin;
    }
    return e;
}

std::vector<std::vector<int>> Aktionen(const CKelfData& m) {
    std::vector<std::vector<int>> a;
    for (const LKEinwirkung& e : m.m_lkData.einwirkungen) {
        std::vector<int> lf = CKelfData::ParseListe(e.lastfaelle);
        // A position written by hand assigns its load cases in the list of load cases only; the
        // action's own text is filled by the dialog. Without it the cases would stand alone and the
        // extremes of the load cases would leave out what acts together.
        if (lf.empty())
            for (const LKLastfall& l : m.m_lkData.lastfaelle)
                if (l.einw == e.einw && e.einw > 0) lf.push_back(l.lf);
        a.push_back(std::move(lf));
    }
    return a;
}

std::vector<int> LastfallTypen(const CKelfData& m, int nLF) {
    std::vector<int> t(static_cast<std::size_t>(std::max(nLF, 0)), 0);
    for (std::size_t i = 0; i < t.size() && i < m.Lastfaelle.size(); ++i) t[i] = m.Lastfaelle[i].Typ;
    return t;
}

}  // namespace kelf::bericht
