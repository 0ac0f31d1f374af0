#include "graphics/nulllinien_spannweite.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <utility>
#include <vector>

#include "graphics/ergebnis2d.h"
#include "graphics/ergebnis_ansicht.h"
#include "graphics/nachweis_ansichten.h"
#include "graphics/schlankheit.h"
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

// Along the ray (px, py) + t·(dx, dy), t ≥ 0, over the triangles (x, y, value per vertex, as
// FeldDreiecke gives them): the distance to the first point where the value is no longer positive,
// or to where the ray leaves the triangles (the slab's edge or a hole).
double BisNullOderRand(std::span<const double> dreiecke, double px, double py, double dx, double dy) {
    struct Stueck {
        double t0, t1, v0, v1;  // the ray's stretch inside one triangle and its values at the ends
    };
    std::vector<Stueck> stuecke;
    for (std::size_t i = 0; i + 9 <= dreiecke.size(); i += 9) {
        const double ax = dreiecke[i], ay = dreiecke[i + 1], av = dreiecke[i + 2];
        const double bx = dreiecke[i + 3], by = dreiecke[i + 4], bv = dreiecke[i + 5];
        const double cx = dreiecke[i + 6], cy = dreiecke[i + 7], cv = dreiecke[i + 8];
        const double det = Kreuz(bx - ax, by - ay, cx - ax, cy - ay);
        if (std::fabs(det) < 1e-14) continue;  // the second triangle of a three-node element
        // Clip the ray's parameter against the inner side of each edge: s·(edge × (p − a)) ≥ 0.
        double t0 = 0.0, t1 = std::numeric_limits<double>::infinity();
        const double seite = det > 0.0 ? 1.0 : -1.0;
        const double kanten[3][4] = {{ax, ay, bx, by}, {bx, by, cx, cy}, {cx, cy, ax, ay}};
        bool aussen = false;
        for (const auto& k : kanten) {
            const double ex = k[2] - k[0], ey = k[3] - k[1];
            const double f0 = seite * Kreuz(ex, ey, px - k[0], py - k[1]);
            const double f1 = seite * Kreuz(ex, ey, dx, dy);
            if (std::fabs(f1) < 1e-15 * std::hypot(ex, ey)) {
                aussen = aussen || f0 < -1e-12 * std::hypot(ex, ey);
                continue;
            }
            if (f1 > 0.0)
                t0 = std::max(t0, -f0 / f1);
            else
                t1 = std::min(t1, -f0 / f1);
        }
        if (aussen || !(t1 > t0)) continue;
        // The value is linear over the triangle: barycentric weights of b and c.
        const auto wert = [&](double t) {
            const double qx = px + t * dx - ax, qy = py + t * dy - ay;
            return av + Kreuz(qx, qy, cx - ax, cy - ay) / det * (bv - av) +
                   Kreuz(bx - ax, by - ay, qx, qy) / det * (cv - av);
        };
        stuecke.push_back({t0, t1, wert(t0), wert(t1)});
    }
    std::sort(stuecke.begin(), stuecke.end(), [](const Stueck& a, const Stueck& b) { return a.t0 < b.t0; });
    // The elements tile the slab: the stretches follow each other; a gap is the edge.
    double bis = 0.0;
    for (const Stueck& st : stuecke) {
        if (st.t1 <= bis) continue;
        if (st.t0 > bis + 1e-9) break;
        if (!(st.v0 > 0.0)) return st.t0;
        if (!(st.v1 > 0.0)) return st.t0 + (st.t1 - st.t0) * st.v0 / (st.v0 - st.v1);
        bis = st.t1;
    }
    return bis;
}

}  // namespace

namespace {

// The distances ahead of and behind (px, py) along winkel to where m_nn is no longer positive.
std::pair<double, double> Nullpunktabstaende(const CKelfData& m, double px, double py, double winkel) {
    const double c = std::cos(winkel), s = std::sin(winkel);
    const int fall = m.Ergebnis.SlotCombinationExtremum();
    std::vector<double> mnn(m.FEKnoten.size());
    for (std::size_t k = 0; k < mnn.size(); ++k) {
        const int i = static_cast<int>(k);
        mnn[k] = m.Ergebnis.Get(i, fall, 1) * c * c + m.Ergebnis.Get(i, fall, 2) * s * s +
                 2.0 * m.Ergebnis.Get(i, fall, 3) * s * c;
    }
    const std::vector<double> dreiecke = FeldDreiecke(m, mnn);
    return {BisNullOderRand(dreiecke, px, py, c, s), BisNullOderRand(dreiecke, px, py, -c, -s)};
}

}  // namespace

double Momentennullpunktabstand(const CKelfData& m, double px, double py, double winkel) {
    const auto [vor, zurueck] = Nullpunktabstaende(m, px, py, winkel);
    return vor > 0.0 && zurueck > 0.0 ? vor + zurueck : 0.0;
}

std::optional<std::array<double, 4>> Spannweitenstrecke(const CKelfData& m, std::span<const double> x,
                                                        std::span<const double> y) {
    const std::optional<Hauptmoment> h = GroesstesHauptmomentIn(m, x, y);
    if (!h) return std::nullopt;
    const double w = Spannrichtung(m, *h);
    const auto [vor, zurueck] = Nullpunktabstaende(m, h->x, h->y, w);
    if (!(vor > 0.0) || !(zurueck > 0.0)) return std::nullopt;
    const double c = std::cos(w), s = std::sin(w);
    return std::array<double, 4>{h->x - zurueck * c, h->y - zurueck * s, h->x + vor * c, h->y + vor * s};
}

namespace {

// The directions u and v of the node's plate (rad) and which of them carries: 1 u, 2 v.
std::pair<double, int> TragendeRichtung(const CKelfData& m, const Hauptmoment& h) {
    double u = 0.0, v = std::numbers::pi / 2.0;
    if (const CKelfRegion* r = m.GetRegion(h.platte); r != nullptr) {
        u = r->Winkel_xu * std::numbers::pi / 180.0;
        v = r->Winkel_xv * std::numbers::pi / 180.0;
        // Directions that coincide (an unset v) leave the plate one direction: v stands at right angles.
        if (std::fabs(std::sin(v - u)) < 1e-6) v = u + std::numbers::pi / 2.0;
    }
    const auto normal = [&](double w) {
        const double c = std::cos(w), s = std::sin(w);
        return h.mxx * c * c + h.myy * s * s + 2.0 * h.mxy * s * c;
    };
    return normal(v) > normal(u) ? std::pair{v, 2} : std::pair{u, 1};
}

}  // namespace

double Spannrichtung(const CKelfData& m, const Hauptmoment& h) {
    return TragendeRichtung(m, h).first;
}

int SpannrichtungUV(const CKelfData& m, const Hauptmoment& h) {
    return TragendeRichtung(m, h).second;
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
        bester = Hauptmoment{
            kn.x, kn.y, m1, 0.5 * std::atan2(2.0 * mxy, mxx - myy), mxx, myy, mxy, kn.RegionsNummer, i};
    }
    return bester;
}

namespace {

// li/d over its limit; 0 for a record without a span or a limit.
double Ausnutzung(const CKelfData& m, const CKelfVerformung& v) {
    if (!(v.li > 0.0)) return 0.0;
    const nachweise::SchlankheitsPruefung p = nachweise::PruefeSchlankheit(m, v);
    return p.grenze > 0.0 && std::isfinite(p.grenze) ? p.verhaeltnis / p.grenze : 0.0;
}

// A plate's check is that of its field nearest to failing: a small sagging field beside an
// opening may have the longer span but the least steel, and so the highest limit, while the main
// field fails. Between fields equally far from it (no limit at all), the longer span counts.
bool GiltStatt(const CKelfData& m, const CKelfVerformung& neu, const CKelfVerformung& alt) {
    if (!(alt.li > 0.0)) return true;
    const double a = Ausnutzung(m, neu), b = Ausnutzung(m, alt);
    return a > b || (a == b && neu.li > alt.li);
}

}  // namespace

int SetNulllinieSpannweite(CKelfData& m, std::span<const double> x, std::span<const double> y) {
    const std::size_t n = std::min(x.size(), y.size());
    if (n < 3) return 0;
    const std::optional<Hauptmoment> h = GroesstesHauptmomentIn(m, x, y);
    if (!h) return 0;
    const auto [winkel, richtung] = TragendeRichtung(m, *h);
    const double li = Momentennullpunktabstand(m, h->x, h->y, winkel);
    if (!(li > 0.0)) return 0;
    // Component 17 is the bottom steel in u, 18 in v.
    const double asFeld =
        m.Ergebnis.Get(h->knoten, m.Ergebnis.SlotCombinationExtremum(), richtung == 1 ? 17 : 18);
    double doppelt = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = (i + 1) % n;
        doppelt += x[i] * y[j] - y[i] * x[j];
    }
    const double flaeche = 0.5 * std::fabs(doppelt);
    int genommen = 0;
    for (CKelfVerformung& v : m.Verformungen) {
        const CKelfRegion* platte = v.Platte.Get();
        if (platte == nullptr) continue;
        const Umriss u = UmrissVon(m, *platte);
        if (!u.Gueltig()) continue;
        // The repeated last point and the one before it add nothing the others do not.
        bool innen = false;
        for (std::size_t i = 0; i + 2 < n && !innen; ++i) innen = u.Innen({x[i], y[i]});
        if (!innen) continue;
        CKelfVerformung neu = v;
        neu.li = li;
        neu.moflaeche = flaeche;
        nachweise::SetzeSpannweitenBasis(neu, richtung, asFeld);
        neu.dicke = platte->RegionDicke - (richtung == 1 ? platte->RegionCux : platte->RegionCuy);
        if (!GiltStatt(m, neu, v)) continue;
        v.li = neu.li;
        v.moflaeche = neu.moflaeche;
        nachweise::SetzeSpannweitenBasis(v, richtung, asFeld);
        v.dicke = neu.dicke;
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
