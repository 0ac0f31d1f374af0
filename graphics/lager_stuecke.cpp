#include "graphics/lager_stuecke.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "graphics/ergebnis_ansicht.h"
#include "graphics/gemittelte_reaktion.h"
#include "model/kelf_data.h"
#include "model/kelf_geometrie.h"
#include "model/results/ergebnis_feld.h"

namespace kelf::grafik {

namespace {

const CKelfFEKnoten* KnotenOder(const CKelfData& m, std::int32_t k) {
    return k >= 0 && static_cast<std::size_t>(k) < m.FEKnoten.size()
               ? &m.FEKnoten[static_cast<std::size_t>(k)]
               : nullptr;
}

}  // namespace

bool LagerBeschriftung::Frei(double x, double y) {
    // Nodes of one mesh: the same place is the same coordinates, up to the round-off of their input.
    const auto gleich = [&](const std::pair<double, double>& o) {
        return std::fabs(o.first - x) < 1e-9 && std::fabs(o.second - y) < 1e-9;
    };
    if (std::any_of(orte_.begin(), orte_.end(), gleich)) return false;
    orte_.emplace_back(x, y);
    return true;
}

int LagerBeschriftung::Modus(const LagerStueck& s, int modus) {
    if (modus != 1 && modus != 2 && modus != 3) return modus;
    const bool erstes = (modus == 1 || modus == 3) && Frei(s.x1, s.y1);
    const bool zweites = (modus == 2 || modus == 3) && Frei(s.x2, s.y2);
    return erstes && zweites ? 3 : erstes ? 1 : zweites ? 2 : 0;
}

LagerStuecke BerechneLagerStuecke(const CKelfData& m, const ErgebnisAnsicht& a,
                                  std::span<const double> werte) {
    const int art = a.ErgebnisTyp;
    LagerStuecke out;
    double& groesste = out.bezugswert;
    for (const CKelfLagerLinie& l : m.LagerLinien) {
        if (art >= 14) {
            const GemittelteReaktion r = Mittele(m, l, LinienKnotenwerte(l, werte));
            if (r.gueltig) groesste = std::max(groesste, std::fabs(r.spitze));
        } else if (art >= 11) {
            for (const double v : LinienKnotenwerte(l, werte)) groesste = std::max(groesste, std::fabs(v));
        }
    }
    if (art <= 10) {
        const int n = m.Ergebnis.GetNodeCount();
        groesste = std::max(std::fabs(m.Ergebnis.Get(n + 1, a.ErgebnisFall, art)),
                            std::fabs(m.Ergebnis.Get(n + 2, a.ErgebnisFall, art)));
    }
    // Round-off of a reaction that is zero (a support free to rotate) must not be blown up into a
    // diagram as tall as that of a real force.
    if (UnterAnzeige(groesste, m.Nachkommastellen)) {
        groesste = 0.0;
        out.null = true;
    }

    for (const CKelfLagerLinie& l : m.LagerLinien) {
        const CKelfLinie* linie = m.GetLinie(l.LinienNummer);
        const std::size_t n = l.Knotendaten.size();
        if (linie == nullptr || n == 0) continue;
        const double winkel = LinienWinkel(*linie);
        const std::vector<double> v = LinienKnotenwerte(l, werte);
        if (art >= 14) {
            const GemittelteReaktion r = Mittele(m, l, v);
            const CKelfFEKnoten* k0 = KnotenOder(m, l.Knotendaten.front());
            const CKelfFEKnoten* k1 = KnotenOder(m, l.Knotendaten.back());
            if (!r.gueltig || k0 == nullptr || k1 == nullptr) continue;
            const auto stueck = [&](double t1, double t2, double e1, double e2, int modus) {
                out.stuecke.push_back({k0->x + t1 * (k1->x - k0->x), k0->y + t1 * (k1->y - k0->y),
                                       k0->x + t2 * (k1->x - k0->x), k0->y + t2 * (k1->y - k0->y), e1, e2,
                                       modus, false, winkel});
            };
            const double p = r.spitze;
            if (r.form == 2) {
                stueck(0.0, 0.25, 0.0, p, 0);
                stueck(0.25, 0.75, p, p, 1);
                stueck(0.75, 1.0, p, 0.0, 1);
            } else if (r.form == 3) {
                stueck(0.0, 0.5, 0.0, p, 0);
                stueck(0.5, 1.0, p, 0.0, 1);
            } else {
                stueck(0.0, 1.0, p, p, 4);
            }
            continue;
        }
        if (n < 2) continue;
        // Labels at the first node, wherever the running tributary length passes a label spacing, and
        // at the last node.
        const double abstand = m.AuflagerSchriftAnz >= 2 ? l.LinienLaenge / (m.AuflagerSchriftAnz - 1)
                                                         : std::numeric_limits<double>::infinity();
        // The line's largest value is always labelled: the spacing alone may pass it by.
        std::size_t spitze = 0;
        for (std::size_t i = 1; i < n && i < v.size(); ++i)
            if (std::fabs(v[i]) > std::fabs(v[spitze])) spitze = i;
        double summe = 0.0;
        for (std::size_t i = 0; i + 1 < n; ++i) {
            summe += i < l.Laengendaten.size() ? l.Laengendaten[i] : 0.0;
            int modus = 0;
            if (summe > abstand) summe -= abstand, modus = 1;
            if (i == 0) modus = 1;
            if (i == spitze && modus == 0) modus = 1;
            if (i + 2 == n) modus = modus != 0 ? 3 : 2;
            const CKelfFEKnoten* p = KnotenOder(m, l.Knotendaten[i]);
            const CKelfFEKnoten* q = KnotenOder(m, l.Knotendaten[i + 1]);
            if (p == nullptr || q == nullptr) continue;
            out.stuecke.push_back({p->x, p->y, q->x, q->y, v[i], v[i + 1], modus, i + 2 == n, winkel});
        }
    }
    return out;
}

}  // namespace kelf::grafik
