#include "graphics/nulllinien_spannweite.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "graphics/ergebnis2d.h"
#include "graphics/ergebnis_ansicht.h"
#include "graphics/nachweis_ansichten.h"
#include "model/editing/region_umriss.h"
#include "model/kelf_data.h"
#include "platform/vistra/iso_lines.h"

namespace kelf::grafik {

int SetNulllinieSpannweite(CKelfData& m, std::span<const double> x, std::span<const double> y) {
    const std::size_t n = std::min(x.size(), y.size());
    if (n < 3) return 0;
    const auto [x0, x1] = std::minmax_element(x.begin(), x.begin() + static_cast<std::ptrdiff_t>(n));
    const auto [y0, y1] = std::minmax_element(y.begin(), y.begin() + static_cast<std::ptrdiff_t>(n));
    const double b = std::min(*x1 - *x0, *y1 - *y0);
    double doppelt = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = (i + 1) % n;
        doppelt += x[i] * y[j] - y[i] * x[j];
    }
    const double flaeche = 0.5 * std::fabs(doppelt);
    int genommen = 0;
    for (CKelfVerformung& v : m.Verformungen) {
        const CKelfRegion* platte = v.Platte.Get();
        if (platte == nullptr || !(v.li < b)) continue;
        const Umriss u = UmrissVon(m, *platte);
        if (!u.Gueltig()) continue;
        // The repeated last point and the one before it add nothing the others do not.
        bool innen = false;
        for (std::size_t i = 0; i + 2 < n && !innen; ++i) innen = u.Innen({x[i], y[i]});
        if (!innen) continue;
        v.li = b;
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
