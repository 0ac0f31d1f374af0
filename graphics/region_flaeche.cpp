#include "graphics/region_flaeche.h"

#include <cmath>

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

}  // namespace kelf::grafik
