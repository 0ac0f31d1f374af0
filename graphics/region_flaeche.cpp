#include "graphics/region_flaeche.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "model/editing/ebenen_geometrie.h"
#include "model/editing/region_umriss.h"
#include "model/kelf_data.h"

namespace kelf::grafik {

Flaechenwerte FlaechenwerteAus(const std::vector<EbenenPunkt>& ecken) {
    Flaechenwerte w;
    const std::size_t n = ecken.size();
    if (n == 0) return w;
    double sx = 0.0, sy = 0.0;
    for (const EbenenPunkt& e : ecken) sx += e.x, sy += e.y;
    w.cx = sx / static_cast<double>(n);
    w.cy = sy / static_cast<double>(n);
    if (n < 3) return w;
    // Relative to the first vertex: keeps the sums exact enough far from the origin.
    const double x0 = ecken[0].x, y0 = ecken[0].y;
    double s = 0.0, ax = 0.0, ay = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const EbenenPunkt& p = ecken[i];
        const EbenenPunkt& q = ecken[(i + 1) % n];
        const double xi = p.x - x0, yi = p.y - y0, xj = q.x - x0, yj = q.y - y0;
        const double c = xi * yj - xj * yi;
        s += c;
        ax += (xi + xj) * c;
        ay += (yi + yj) * c;
    }
    // Scale-aware zero test: the area against the square of the outline's extent.
    double umfang = 0.0;
    for (std::size_t i = 0; i < n; ++i)
        umfang += std::hypot(ecken[(i + 1) % n].x - ecken[i].x, ecken[(i + 1) % n].y - ecken[i].y);
    if (!std::isfinite(s) || std::fabs(s) <= 1e-12 * umfang * umfang || umfang == 0.0) return w;
    w.cx = x0 + ax / (3.0 * s);
    w.cy = y0 + ay / (3.0 * s);
    w.flaeche = std::fabs(s) / 2.0;
    w.gueltig = true;
    return w;
}

Flaechenwerte RegionFlaechenwerte(const CKelfData& model, const CKelfRegion& region) {
    std::vector<EbenenPunkt> ecken;
    for (const CKelfPunkt* p : RegionEckpunkte(model, region)) ecken.push_back(PunktLage(*p));
    return FlaechenwerteAus(ecken);
}

namespace {

// Where the horizontal line at y crosses the closed polygon.
void Schnitte(const std::vector<EbenenPunkt>& ecken, double y, std::vector<double>& xs) {
    const std::size_t n = ecken.size();
    for (std::size_t i = 0; i < n; ++i) {
        const EbenenPunkt& p = ecken[i];
        const EbenenPunkt& q = ecken[(i + 1) % n];
        if ((p.y > y) != (q.y > y)) xs.push_back(p.x + (y - p.y) / (q.y - p.y) * (q.x - p.x));
    }
}

bool Innen(const std::vector<EbenenPunkt>& ecken, double x, double y) {
    std::vector<double> xs;
    Schnitte(ecken, y, xs);
    return std::ranges::count_if(xs, [x](double s) { return s > x; }) % 2 == 1;
}

// The distance of (x, y) from the nearest edge of the closed polygon.
double Randabstand(const std::vector<EbenenPunkt>& ecken, double x, double y) {
    double d = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < ecken.size(); ++i) {
        const EbenenPunkt& p = ecken[i];
        const EbenenPunkt& q = ecken[(i + 1) % ecken.size()];
        const double dx = q.x - p.x, dy = q.y - p.y, ll = dx * dx + dy * dy;
        const double t = ll > 0.0 ? std::clamp(((x - p.x) * dx + (y - p.y) * dy) / ll, 0.0, 1.0) : 0.0;
        d = std::min(d, std::hypot(x - (p.x + t * dx), y - (p.y + t * dy)));
    }
    return d;
}

}  // namespace

EbenenPunkt InnenpunktAus(const std::vector<EbenenPunkt>& umriss,
                          const std::vector<std::vector<EbenenPunkt>>& loecher) {
    const Flaechenwerte w = FlaechenwerteAus(umriss);
    const EbenenPunkt mitte{w.cx, w.cy};
    if (!w.gueltig) return mitte;
    const auto imLoch = [&loecher](double x, double y) {
        return std::ranges::any_of(loecher,
                                   [x, y](const auto& l) { return l.size() >= 3 && Innen(l, x, y); });
    };
    double xmin = umriss[0].x, xmax = umriss[0].x, ymin = umriss[0].y, ymax = umriss[0].y;
    for (const EbenenPunkt& e : umriss)
        xmin = std::min(xmin, e.x), xmax = std::max(xmax, e.x), ymin = std::min(ymin, e.y),
        ymax = std::max(ymax, e.y);
    // The centroid only where it stands clear of the outline and of every opening: one on an opening's
    // edge (a plate whose opening reaches its middle) puts the load's arrow on that edge, where it reads
    // as a load on the line.
    const double abstand = 0.1 * std::min(xmax - xmin, ymax - ymin);
    const auto frei = [&](double x, double y) {
        if (Randabstand(umriss, x, y) < abstand) return false;
        return std::ranges::none_of(
            loecher, [&](const auto& l) { return l.size() >= 3 && Randabstand(l, x, y) < abstand; });
    };
    if (Innen(umriss, w.cx, w.cy) && !imLoch(w.cx, w.cy) && frei(w.cx, w.cy)) return mitte;
    // Heights spread over the outline (off its corners' heights): the widest stretch of the area along
    // each, and of the heights where it is widest the middle one of the longest run, so that an arrow or
    // a text there keeps clear of the opening above or below.
    constexpr int kHoehen = 16;
    std::vector<std::pair<double, double>> stuecke;  // per height: the widest stretch's middle and width
    for (int k = 0; k < kHoehen; ++k) {
        const double y = ymin + (k + 0.5) / kHoehen * (ymax - ymin);
        std::vector<double> xs;
        Schnitte(umriss, y, xs);
        for (const auto& l : loecher)
            if (l.size() >= 3) Schnitte(l, y, xs);
        std::ranges::sort(xs);
        std::pair<double, double> s{w.cx, 0.0};
        // Inside the outline and outside the holes: every other stretch between crossings.
        for (std::size_t i = 0; i + 1 < xs.size(); i += 2)
            if (xs[i + 1] - xs[i] > s.second) s = {(xs[i] + xs[i + 1]) / 2.0, xs[i + 1] - xs[i]};
        stuecke.push_back(s);
    }
    double breiteste = 0.0;
    for (const auto& s : stuecke) breiteste = std::max(breiteste, s.second);
    if (!(breiteste > 0.0)) return mitte;
    int besterAnfang = 0, besteLaenge = 0;
    for (int k = 0; k < kHoehen;) {
        if (stuecke[k].second < breiteste * (1.0 - 1e-9)) {
            ++k;
            continue;
        }
        int e = k;
        while (e < kHoehen && stuecke[e].second >= breiteste * (1.0 - 1e-9)) ++e;
        if (e - k > besteLaenge) besterAnfang = k, besteLaenge = e - k;
        k = e;
    }
    const int k = besterAnfang + (besteLaenge - 1) / 2;
    const EbenenPunkt bester{stuecke[k].first, ymin + (k + 0.5) / kHoehen * (ymax - ymin)};
    return bester;
}

std::vector<std::vector<EbenenPunkt>> RegionBereich(const CKelfData& model, const CKelfRegion& region) {
    std::vector<std::vector<EbenenPunkt>> bereich(1);
    std::vector<EbenenPunkt>& umriss = bereich.front();
    for (const CKelfPunkt* p : RegionEckpunkte(model, region)) umriss.push_back(PunktLage(*p));
    if (!region.IstLoch() && umriss.size() >= 3)
        for (const CKelfRegion& r : model.Regionen) {
            if (!r.IstLoch() || &r == &region) continue;
            std::vector<EbenenPunkt> loch;
            for (const CKelfPunkt* p : RegionEckpunkte(model, r)) loch.push_back(PunktLage(*p));
            // A hole of this plate lies inside its outline (whichever plate its record names).
            if (loch.size() >= 3 &&
                Innen(bereich.front(), FlaechenwerteAus(loch).cx, FlaechenwerteAus(loch).cy))
                bereich.push_back(std::move(loch));
        }
    return bereich;
}

EbenenPunkt RegionInnenpunkt(const CKelfData& model, const CKelfRegion& region) {
    std::vector<std::vector<EbenenPunkt>> bereich = RegionBereich(model, region);
    const std::vector<EbenenPunkt> umriss = std::move(bereich.front());
    bereich.erase(bereich.begin());
    return InnenpunktAus(umriss, bereich);
}

}  // namespace kelf::grafik
