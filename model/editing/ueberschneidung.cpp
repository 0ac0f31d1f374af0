#include "model/editing/ueberschneidung.h"

#include <algorithm>

#include "model/editing/ebenen_geometrie.h"

namespace kelf {

namespace {

// Distance of the inner sample from its edge midpoint, m: ten times the
// same-point distance, less for short edges.
constexpr double kInnenAbstand = 10.0 * kGleicherPunkt;

}  // namespace

std::vector<EbenenPunkt> Stichproben(const Umriss& u) {
    std::vector<EbenenPunkt> punkte = u.Ecken();
    const auto& e = u.Ecken();
    for (std::size_t i = 0; i < e.size(); ++i) {
        const EbenenPunkt& a = e[i];
        const EbenenPunkt& b = e[(i + 1) % e.size()];
        const EbenenPunkt m = PunktBei(a, b, 0.5);
        punkte.push_back(m);
        const double l = Abstand(a, b);
        if (l <= 0.0) continue;
        const double d = std::min(kInnenAbstand, 0.1 * l);
        const double nx = -(b.y - a.y) / l * d;
        const double ny = (b.x - a.x) / l * d;
        for (const EbenenPunkt q : {EbenenPunkt{m.x + nx, m.y + ny}, EbenenPunkt{m.x - nx, m.y - ny}}) {
            if (u.StrengInnen(q)) {
                punkte.push_back(q);
                break;
            }
        }
    }
    return punkte;
}

bool InFlaeche(const Umriss& flaeche, const std::vector<Umriss>& loecher, const EbenenPunkt& p) {
    if (!flaeche.StrengInnen(p)) return false;
    return std::none_of(loecher.begin(), loecher.end(), [&p](const Umriss& l) { return l.Innen(p); });
}

bool Ueberschneiden(const Umriss& neu, const Umriss& flaeche, const std::vector<Umriss>& loecher) {
    for (const EbenenPunkt& p : Stichproben(neu))
        if (InFlaeche(flaeche, loecher, p)) return true;
    for (const EbenenPunkt& p : Stichproben(flaeche))
        if (neu.StrengInnen(p) && InFlaeche(flaeche, loecher, p)) return true;
    return false;
}

}  // namespace kelf
