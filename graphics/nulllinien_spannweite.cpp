#include "graphics/nulllinien_spannweite.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "graphics/ergebnis2d.h"
#include "graphics/ergebnis_ansicht.h"
#include "graphics/nachweis_ansichten.h"
#include "model/editing/region_umriss.h"
#include "model/kelf_data.h"
#include "platform/vistra/iso_lines.h"

namespace kelf::grafik {

namespace {

double Kreuz(double ax, double ay, double bx, double by) {
    return ax * by - ay * bx;
}

// Distance from (px, py) to the segment a-b.
double AbstandZurStrecke(double px, double py, double ax, double ay, double bx, double by) {
    const double ex = bx - ax, ey = by - ay;
    const double ll = ex * ex + ey * ey;
    double t = ll > 0.0 ? ((px - ax) * ex + (py - ay) * ey) / ll : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(px - (ax + t * ex), py - (ay + t * ey));
}

// Inside the closed line and off it by more than tol: a node on the zero line itself (value 0)
// would give a chord along the line or none.
bool StrengInnerhalb(std::span<const double> x, std::span<const double> y, std::size_t n, double px,
                     double py, double tol) {
    bool innen = false;
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = (i + 1) % n;
        if (AbstandZurStrecke(px, py, x[i], y[i], x[j], y[j]) <= tol) return false;
        if ((y[i] > py) != (y[j] > py) && px < x[i] + (py - y[i]) * (x[j] - x[i]) / (y[j] - y[i]))
            innen = !innen;
    }
    return innen;
}

}  // namespace

double Sehne(std::span<const double> x, std::span<const double> y, double px, double py, double winkel) {
    const std::size_t n = std::min(x.size(), y.size());
    const double dx = std::cos(winkel), dy = std::sin(winkel);
    double vor = std::numeric_limits<double>::infinity();
    double zurueck = -std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = (i + 1) % n;
        const double ex = x[j] - x[i], ey = y[j] - y[i];
        const double nenner = Kreuz(dx, dy, ex, ey);
        if (std::fabs(nenner) < 1e-12 * std::hypot(ex, ey)) continue;  // parallel or a repeated point
        const double ax = x[i] - px, ay = y[i] - py;
        const double t = Kreuz(ax, ay, ex, ey) / nenner;
        const double s = Kreuz(ax, ay, dx, dy) / nenner;
        if (s < 0.0 || s > 1.0) continue;
        if (t > 0.0) vor = std::min(vor, t);
        if (t < 0.0) zurueck = std::max(zurueck, t);
    }
    if (std::isinf(vor) || std::isinf(zurueck)) return 0.0;
    return vor - zurueck;
}

std::optional<Hauptmoment> GroesstesHauptmomentIn(const CKelfData& m, std::span<const double> x,
                                                  std::span<const double> y) {
    const std::size_t n = std::min(x.size(), y.size());
    if (n < 3) return std::nullopt;
    const auto [x0, x1] = std::minmax_element(x.begin(), x.begin() + static_cast<std::ptrdiff_t>(n));
    const auto [y0, y1] = std::minmax_element(y.begin(), y.begin() + static_cast<std::ptrdiff_t>(n));
    const double tol = 1e-6 * std::max({*x1 - *x0, *y1 - *y0, 1.0});
    const int fall = m.Ergebnis.SlotCombinationExtremum();
    std::optional<Hauptmoment> bester;
    for (std::size_t k = 0; k < m.FEKnoten.size(); ++k) {
        const CKelfFEKnoten& kn = m.FEKnoten[k];
        if (kn.x < *x0 || kn.x > *x1 || kn.y < *y0 || kn.y > *y1) continue;
        if (!StrengInnerhalb(x, y, n, kn.x, kn.y, tol)) continue;
        const int i = static_cast<int>(k);
        const double mxx = m.Ergebnis.Get(i, fall, 1);
        const double myy = m.Ergebnis.Get(i, fall, 2);
        const double mxy = m.Ergebnis.Get(i, fall, 3);
        const double m1 = (mxx + myy) / 2.0 + std::sqrt((mxx - myy) * (mxx - myy) + 4.0 * mxy * mxy) / 2.0;
        if (bester && !(m1 > bester->m1)) continue;
        bester = Hauptmoment{kn.x, kn.y, m1, 0.5 * std::atan2(2.0 * mxy, mxx - myy)};
    }
    return bester;
}

int SetNulllinieSpannweite(CKelfData& m, std::span<const double> x, std::span<const double> y) {
    const std::size_t n = std::min(x.size(), y.size());
    if (n < 3) return 0;
    const std::optional<Hauptmoment> h = GroesstesHauptmomentIn(m, x, y);
    if (!h) return 0;
    const double li = Sehne(x.first(n), y.first(n), h->x, h->y, h->winkel);
    if (!(li > 0.0)) return 0;
    double doppelt = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = (i + 1) % n;
        doppelt += x[i] * y[j] - y[i] * x[j];
    }
    const double flaeche = 0.5 * std::fabs(doppelt);
    int genommen = 0;
    for (CKelfVerformung& v : m.Verformungen) {
        const CKelfRegion* platte = v.Platte.Get();
        if (platte == nullptr || !(v.li < li)) continue;
        const Umriss u = UmrissVon(m, *platte);
        if (!u.Gueltig()) continue;
        // The repeated last point and the one before it add nothing the others do not.
        bool innen = false;
        for (std::size_t i = 0; i + 2 < n && !innen; ++i) innen = u.Innen({x[i], y[i]});
        if (!innen) continue;
        v.li = li;
        v.moflaeche = flaeche;
        v.XArray.assign(x.begin(), x.begin() + static_cast<std::ptrdiff_t>(n));
        v.YArray.assign(y.begin(), y.begin() + static_cast<std::ptrdiff_t>(n));
        ++genommen;
    }
    return genommen;
}

int BerechneNulllinienSpannweiten(CKelfData& m, std::span<const double> knotenwerte) {
    const std::vector<double> dreiecke = FeldDreiecke(m, knotenwerte);
    int geaendert = 0;
    // The zero line is the boundary of the sign bands of the zero-line view.
    for (const vistra::IsoLine& l : vistra::ExtractIsoLines(dreiecke, kVorzeichenGrenze)) {
        if (!l.closed) continue;
        std::vector<double> x, y;
        for (const vistra::Pt& p : l.points) x.push_back(p.x), y.push_back(p.y);
        geaendert += SetNulllinieSpannweite(m, x, y);
    }
    return geaendert;
}

int BerechneNulllinienSpannweiten(CKelfData& m, const ErgebnisAnsicht& ansicht) {
    if (PruefeAnsicht(m, ansicht) || !IstFeldArt(ansicht.ErgebnisTyp)) return 0;
    return BerechneNulllinienSpannweiten(m, Knotenwerte(m, ansicht, ansicht.ErgebnisTyp));
}

}  // namespace kelf::grafik
