#include "report/verformung_spannweiten.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "graphics/nulllinien_spannweite.h"
#include "model/kelf_data.h"

namespace kelf::bericht {

std::vector<double> NulllinienFeld(const CKelfData& m) {
    std::vector<double> feld(m.FEKnoten.size(), 0.0);
    const int fall = m.AnzahlLastfaelle + static_cast<int>(m.Kollektive.size());
    double groesste = 0.0;
    for (std::size_t i = 0; i < feld.size(); ++i) {
        const int n = static_cast<int>(i);
        if (!m.Ergebnis.IsValidIndex(n, fall, 3)) continue;
        const double mxx = m.Ergebnis.Get(n, fall, 1);
        const double myy = m.Ergebnis.Get(n, fall, 2);
        const double mxy = m.Ergebnis.Get(n, fall, 3);
        feld[i] = 0.5 * (mxx + myy) - 0.5 * std::sqrt((mxx - myy) * (mxx - myy) + 4.0 * mxy * mxy);
        groesste = std::max(groesste, std::fabs(feld[i]));
    }
    if (!(groesste > 0.0)) return std::vector<double>(feld.size(), 0.0);
    for (double& v : feld) v /= groesste;

    for (const CKelfFEElement& e : m.FEElemente) {
        for (std::size_t i = 0; i < 4; ++i) {
            const CKelfLinie* l = m.GetLinie(CKelfFEElement::LinieAusKantencode(e.Kantencode[i]));
            if (l == nullptr || l->Region1 == 0 || l->Region2 != 0) continue;
            for (const std::int32_t k : {e.Knoten[i], e.Knoten[(i + 1) % 4]})
                if (k >= 0 && static_cast<std::size_t>(k) < feld.size() &&
                    feld[static_cast<std::size_t>(k)] > 0.0)
                    feld[static_cast<std::size_t>(k)] = 0.0;
        }
    }
    return feld;
}

std::vector<VerformungsZeile> VerformungsZeilen(CKelfData& m) {
    // The span computation works on the model's records: their values are kept and put back.
    struct Gemerkt {
        double li, moflaeche;
        std::vector<double> x, y;
    };
    std::vector<Gemerkt> gemerkt;
    for (CKelfVerformung& v : m.Verformungen) {
        gemerkt.push_back({v.li, v.moflaeche, std::move(v.XArray), std::move(v.YArray)});
        v.li = 0.0;
        v.moflaeche = 0.0;
        v.XArray.clear();
        v.YArray.clear();
    }
    const std::vector<double> feld = NulllinienFeld(m);
    grafik::BerechneNulllinienSpannweiten(m, feld);

    std::vector<VerformungsZeile> zeilen;
    std::size_t i = 0;
    for (CKelfVerformung& v : m.Verformungen) {
        zeilen.push_back({v.Nummer, v.Typ, v.li, v.dicke, v.moflaeche});
        Gemerkt& g = gemerkt[i++];
        v.li = g.li;
        v.moflaeche = g.moflaeche;
        v.XArray = std::move(g.x);
        v.YArray = std::move(g.y);
    }
    return zeilen;
}

}  // namespace kelf::bericht
