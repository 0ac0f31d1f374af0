// Material laws and partial sections of the beam section: the section object rebuilt before a run.
//
// Concrete: the parabola-rectangle law of the code (fcd, eps_c2, eps_cu in per mille, compression
// negative); a creep row stretches eps_c2 and eps_cu by (1 + phi) and turns the shrinkage strain
// into a prestrain of -0.01 x eps_t per mille (eps_t in 1e-5, negative for shortening). Concrete in
// tension peaks at 0.95 |eps_c2| (1.99 per mille when that exceeds 2), or carries nothing.
// Steel: bilinear, fyd at eps_yd, ultimate strain 25 per mille, one law per used steel.
#include <algorithm>
#include <vector>

#include "design/beam/spannbeton_bemessung.h"
#include "design/material/material_gesetze.h"
#include "design/section/trace.h"

namespace design {

namespace {
constexpr double kPolygon = -1e9;  // first point's area that marks a polygon
constexpr double kStahlBruchdehnung = 25.0;
}  // namespace

int CSPANNBETONBEMESSUNG::SetzeQuerschnitt(int /*zweiterBeton*/, int /*vordehnung*/, int kriechzeile,
                                           int /*lastfall*/, int zugAus) {
    if (!quelle_) return BALKEN_MATERIAL;
    if (staebe_.empty()) return BALKEN_KEINE_BEWEHRUNG;
    q_.SetzeMaterial(-1);
    BetonGesetz bg;
    if (HoleBetondaten(*quelle_, norm_, 0, beton_, faktoren_[0], situation_, bg) != MaterialStatus::Ok)
        return BALKEN_MATERIAL;
    double epsc2 = bg.eps_c2, epscu = bg.eps_cu, epsp = 0.0;
    if (kriechzeile >= 0 && kriechzeile < static_cast<int>(kriech_.size())) {
        const KriechWerte& k = kriech_[static_cast<std::size_t>(kriechzeile)];
        epsc2 *= 1.0 + k.phi;
        epscu *= 1.0 + k.phi;
        epsp = -0.01 * k.eps;
    }
    double epst = -0.95 * epsc2;
    if (epst > 2.0) epst = 1.99;
    if (zugAus != 0) epst = 0.0;
    q_.SetzeMaterial(1, QuerschnittsMaterial{bg.fcd, epsc2, epscu, epsp, epst, bg.n, 0.0});

    // Steel laws in list order, for the steels the bars use.
    stahlMaterial_.assign(stahlBenutzt_.size(), 0);
    int naechstes = 2;
    for (std::size_t i = 0; i < stahlBenutzt_.size(); ++i) {
        if (!stahlBenutzt_[i]) continue;
        StahlGesetz sg;
        if (HoleStahldaten(*quelle_, norm_, static_cast<int>(i), faktoren_[0], situation_, sg) !=
            MaterialStatus::Ok)
            return BALKEN_MATERIAL;
        if (q_.SetzeMaterial(naechstes, QuerschnittsMaterial{sg.fyd, sg.eps_yd, kStahlBruchdehnung, 0.0,
                                                             -sg.eps_yd, 1.0, 0.0}) != 0)
            return BALKEN_MATERIAL;
        stahlMaterial_[i] = naechstes++;
    }
    if (q_.SetzeMaterial(-2) != 0) return BALKEN_MATERIAL;

    Trace* trace = trace_;
    int iqgr = 1;
    std::vector<double> as(m_Y.size(), 0.0);
    if (!as.empty()) as[0] = kPolygon;
    if (q_.SetzeTeilquerschnitt(iqgr++, static_cast<int>(m_Y.size()), 1, -1, m_Y, m_Z, as, -1) != 0)
        return BALKEN_ZU_VIELE_PUNKTE;
    if (trace)
        for (std::size_t i = 0; i < m_Y.size(); ++i)
            trace->Printf("m_YquerF[%zu] = %.2f m_ZquerF[%zu] = %.2f \n", i, m_Y[i], i, m_Z[i]);
    for (std::size_t k = 0; k < teilAnzahlen_.size(); ++k) {
        const auto n = static_cast<std::size_t>(teilAnzahlen_[k]);
        if (n == 0) continue;
        std::vector<double> a(n, 0.0);
        a[0] = kPolygon;
        const auto y = std::span<const double>(teilPunkte_.y).subspan(20 * k, n);
        const auto z = std::span<const double>(teilPunkte_.z).subspan(20 * k, n);
        if (q_.SetzeTeilquerschnitt(iqgr++, static_cast<int>(n), 1, -11 - static_cast<int>(k), y, z, a, -1) !=
            0)
            return BALKEN_ZU_VIELE_PUNKTE;
    }
    for (const PlatzierterStab& s : staebe_) {
        const int stahl = std::clamp(s.stahl, 0, static_cast<int>(stahlMaterial_.size()) - 1);
        const double y[1] = {s.y}, z[1] = {s.z}, a[1] = {s.as};
        if (q_.SetzeTeilquerschnitt(iqgr++, 1, stahlMaterial_[static_cast<std::size_t>(stahl)], 1, y, z, a,
                                    s.lage) != 0)
            return BALKEN_ZU_VIELE_PUNKTE;
    }
    zusatzN_ = 0.0;
    return BALKEN_OK;
}

}  // namespace design
