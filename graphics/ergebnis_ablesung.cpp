#include "graphics/ergebnis_ablesung.h"

#include <array>
#include <cmath>

#include "fem/results/ergebnis_feld.h"
#include "graphics/ergebnis_ansicht.h"
#include "graphics/modell_grenzen.h"
#include "model/kelf_data.h"
#include "platform/vistra/graph2d.h"

namespace kelf::grafik {

namespace {

// Natural coordinates (ξ, η) of the point in the bilinear quadrilateral by Newton's method; false
// when they do not settle (a degenerate element).
bool Natuerlich(const std::array<double, 4>& xs, const std::array<double, 4>& ys, double x, double y,
                double& xi, double& eta) {
    static constexpr std::array<double, 4> kXi{-1, 1, 1, -1}, kEta{-1, -1, 1, 1};
    xi = eta = 0.0;
    for (int it = 0; it < 30; ++it) {
        double fx = -x, fy = -y, a = 0, b = 0, c = 0, d = 0;
        for (int i = 0; i < 4; ++i) {
            const double n = 0.25 * (1 + kXi[i] * xi) * (1 + kEta[i] * eta);
            const double nxi = 0.25 * kXi[i] * (1 + kEta[i] * eta), neta = 0.25 * kEta[i] * (1 + kXi[i] * xi);
            fx += n * xs[i], fy += n * ys[i];
            a += nxi * xs[i], b += neta * xs[i], c += nxi * ys[i], d += neta * ys[i];
        }
        const double det = a * d - b * c;
        if (!(std::fabs(det) > 1e-300)) return false;
        const double dxi = (d * fx - b * fy) / det, deta = (a * fy - c * fx) / det;
        xi -= dxi, eta -= deta;
        if (std::fabs(dxi) + std::fabs(deta) < 1e-12) return std::isfinite(xi) && std::isfinite(eta);
    }
    return false;
}

// " [LK7]": the governing combination stored as a number.
std::string Massgebend(double kombination) {
    std::string t = " [LK";
    t += std::to_string(static_cast<int>(kombination));
    t += ']';
    return t;
}

}  // namespace

int FindKnotenAtCursor(const CKelfData& m, double x, double y) {
    static constexpr std::array<double, 4> kXi{-1, 1, 1, -1}, kEta{-1, -1, 1, 1};
    const std::size_t n = m.FEKnoten.size();
    for (const CKelfFEElement& e : m.FEElemente) {
        std::array<double, 4> xs{}, ys{};
        bool gut = true;
        for (int i = 0; i < 4; ++i) {
            const std::int32_t k = e.Knoten[i];
            gut = gut && k >= 0 && static_cast<std::size_t>(k) < n;
            if (!gut) break;
            xs[i] = m.FEKnoten[static_cast<std::size_t>(k)].x,
            ys[i] = m.FEKnoten[static_cast<std::size_t>(k)].y;
        }
        double xi = 0, eta = 0;
        constexpr double kRand = 1e-9;
        if (!gut || !Natuerlich(xs, ys, x, y, xi, eta) || std::fabs(xi) > 1 + kRand ||
            std::fabs(eta) > 1 + kRand)
            continue;
        int best = 0;
        double gewicht = -1.0;
        for (int i = 0; i < 4; ++i) {
            const double w = 0.25 * (1 + kXi[i] * xi) * (1 + kEta[i] * eta);
            if (w > gewicht) gewicht = w, best = i;
        }
        return e.Knoten[best];
    }
    return -1;
}

std::optional<std::string> ErgebnisTooltip(const CKelfData& m, const ErgebnisAnsicht& a, double x, double y) {
    const ModellGrenzen b = CalcExtents(m, true);
    if (b.leer || x >= b.XMax || x <= b.XMin || y >= b.YMax || y <= b.YMin) return std::string();
    const int knoten = FindKnotenAtCursor(m, x, y);
    const int art = a.ErgebnisTyp;
    if (knoten < 0 || !IstFeldArt(art) || PruefeAnsicht(m, a)) return std::nullopt;
    const CKelfDarstellung& d = m.Darstellung;
    if (d.SchriftErgebnis == 0) return std::nullopt;
    const CErgebnisFeld& feld = FeldVon(m, art);
    const double wert =
        NachGrundbewehrung(m, knoten, art,
                           feld.Get(knoten, a.ErgebnisFall, KomponenteVon(art, a.BettungsKomponente))) *
        Anzeigefaktor(art);
    const bool lkExtremum = a.ErgebnisFall == feld.SlotCombinationExtremum();
    static constexpr std::array<const char*, 8> kNamen{"v", "mxx", "myy", "mxy", "vx", "vy", "v,res", "ved"};
    static constexpr std::array<const char*, 8> kBewehrung{"as unten u",   "as unten v",   "as oben u",
                                                           "as oben v",    "as schub u,l", "as schub v,l",
                                                           "as schub u,w", "as schub v,w"};
    std::string name;
    if (art <= 7) {
        name = kNamen[static_cast<std::size_t>(art)];
    } else if (art <= 24) {
        name = kBewehrung[static_cast<std::size_t>(art - 17)];
        if (lkExtremum) name += Massgebend(feld.Get(knoten, a.ErgebnisFall, art + 8));
    } else {
        name = "s";
        if (lkExtremum)
            name += Massgebend(feld.Get(knoten, a.ErgebnisFall, a.BettungsKomponente != 0 ? 3 : 2));
    }
    std::string einheit(1, '[');
    einheit += Einheit(art);
    einheit += ']';
    const std::string zahl = Zahl(wert, m.Nachkommastellen);
    switch (d.TypSchriftErgebnis) {
        case 0:
        case 1:
            return zahl;
        case 2:
            return einheit;
        case 3:
            return name + "=" + zahl;
        case 4:
            return name + " " + einheit;
        case 5:
            return name + "=" + zahl + " " + einheit;
        case 6:
            return zahl + " " + einheit;
        default:
            return std::string();
    }
}

void ShowErgebnisTooltip(CVistra2D& g, const CKelfData& m, const ErgebnisAnsicht& a, double x, double y) {
    if (const std::optional<std::string> text = ErgebnisTooltip(m, a, x, y)) g.SetToolTipText(*text);
}

}  // namespace kelf::grafik
