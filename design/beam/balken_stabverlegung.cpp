// Bar placement of the beam section: rows along the outline edges and single bars, their raise.
#include <algorithm>
#include <cmath>
#include <string>

#include "design/beam/spannbeton_bemessung.h"
#include "design/material/material_gesetze.h"
#include "design/section/trace.h"

namespace design {

// Keeps the requested reinforcement as rows along outline edges and as single bars, and turns both
// into one list of placed bars, staebe_, that the other methods read and raise. SetzeSchlaff only
// stores the input, so a SetzeSchlaffUm call has to follow before a change shows. Areas come in as
// cm² and stand in staebe_ as m². The raising methods change these areas in place and check them
// against kMaxBewehrungsgrad, so placing again discards a raise. Layer 1 counts as bottom steel
// and layer 2 as top steel throughout.
int CSPANNBETONBEMESSUNG::SetzeSchlaff(std::span<const Randbewehrung> rand,
                                       std::span<const Einzelstab> einzel) {
    rand_.assign(rand.begin(), rand.end());
    einzel_.assign(einzel.begin(), einzel.end());
    if (Trace* t = trace_)
        for (std::size_t i = 0; i < rand_.size(); ++i)
            t->Printf("CSPANNBETONBEMESSUNG::SetzeSchlaff: i = %zu as = %.4f\n", i, rand_[i].as);
    return BALKEN_OK;
}

// Rebuilds staebe_ from the stored input and returns the number of bars, or
// BALKEN_ZU_VIELE_STAEBE. The factor a scales each area, with 0 meaning unscaled; a nonzero b
// replaces the smallest outline z and puts the edge rows at fixed heights.
int CSPANNBETONBEMESSUNG::SetzeSchlaffUm(double a, double b) {
    Trace* trace = trace_;
    const int nStahl = quelle_ ? HoleStahlAnzahl(*quelle_, norm_).anzahl : 0;
    // At least one entry must exist, because markiere clamps the steel index into this vector; an
    // index out of range marks the nearest entry.
    stahlBenutzt_.assign(static_cast<std::size_t>(std::max(nStahl, 1)), false);
    auto markiere = [&](int stahl) {
        stahlBenutzt_[static_cast<std::size_t>(
            std::clamp(stahl, 0, static_cast<int>(stahlBenutzt_.size()) - 1))] = true;
    };
    staebe_.clear();
    double zmin = 1e10;
    for (std::size_t i = 0; i < m_Y.size(); ++i) {
        zmin = std::min(zmin, m_Z[i]);
        if (trace) trace->Printf("y[%zu] = %.2f z[%zu] = %.4f\n", i, m_Y[i], i, m_Z[i]);
    }
    if (b != 0.0) zmin = b;
    if (trace) trace->Printf("CSPANNBETONBEMESSUNG::SetzeSchlaffUm: zmin = %.4f\n", zmin);
    const double R = a == 0.0 ? 1.0 : a;
    const std::size_t ecken = m_Y.size();
    bool voll = false;
    auto setze = [&](double as, double y, double z, const Randbewehrung& r) {
        staebe_.push_back(PlatzierterStab{as, y, z, r.stahl, r.lage});
    };

    for (std::size_t k = 0; k < rand_.size(); ++k) {
        const Randbewehrung& r = rand_[k];
        // Row k belongs to the edge from corner k to corner k + 1, so rows beyond the corner count
        // have no edge; they are reported only if they carry area.
        if (ecken < 2 || k >= ecken) {
            if (r.as >= 0.1) Melde("Randbewehrung zu einer Kante, die der Umriss nicht hat");
            continue;
        }
        // The modulo closes the outline: with 4 corners, edge 3 runs from corner 3 back to corner
        // 0.
        const std::size_t j = (k + 1) % ecken;
        if (trace)
            trace->Printf("kante i = %zu yi = %.2f zi = %.2f yj = %.2f zj = %.2f m_Sb_as[i] = %.4f\n", k,
                          m_Y[k], m_Z[k], m_Y[j], m_Z[j], r.as);
        // The threshold applies to the unscaled area: 0.08 cm² is dropped even with a = 2.
        if (r.as < 0.1) continue;
        // The row generator hands its y values back inverted.
        KantenReihe reihe;
        const int nst = TrafoKante(m_Y[k], m_Z[k], m_Y[j], m_Z[j], r.g, r.s, r.umkehren != 0, reihe, trace_);
        if (trace) trace->Printf("nst = %d m_Sb_as[i] = %.4f\n", nst, r.as);
        if (nst < 0) continue;
        double ya = -reihe.ys, ye = -reihe.ye, dy = -reihe.dy;
        double za = reihe.zs, ze = reihe.ze, dz = reihe.dz;
        markiere(r.stahl);
        // z grows downwards here: with b = -60 and g = 5, layer 1 lies at -5 and layer 2 at -55.
        // Clearing dz keeps an evenly spread row at one height.
        if (b != 0.0) {
            if (r.lage == 1) za = ze = -r.g;
            if (r.lage == 2) za = ze = zmin + r.g;
            dz = 0.0;
        }
        if (trace)
            trace->Printf("ya = %.2f za = %.2f ye = %.2f ze = %.2f  dy = %.2f dz = %.2f\n", ya, za, ye, ze,
                          dy, dz);
        // The bar count is needed before placing, so that a row goes in whole or not at all. A
        // shorter row further on may still fit, but the call reports the overflow anyway.
        const int anzahl = r.fall == 3   ? 2
                           : r.fall == 4 ? std::max(nst, 0)
                                         : (r.fall >= 0 && r.fall <= 2 ? 1 : 0);
        if (static_cast<int>(staebe_.size()) + anzahl > kMaxStaebe) {
            voll = true;
            continue;
        }
        switch (r.fall) {
            case 0:
                if (trace) trace->Printf("Fall(0)\n");
                setze(R * r.as, ya, za, r);
                break;
            case 1:
                if (trace) trace->Printf("Fall(1)\n");
                setze(R * r.as, 0.5 * (ya + ye), 0.5 * (za + ze), r);
                break;
            case 2:
                if (trace) trace->Printf("Fall(2)\n");
                setze(R * r.as, ye, ze, r);
                break;
            case 3:
                if (trace) trace->Printf("Fall(3)\n");
                setze(0.5 * R * r.as, ya, za, r);
                setze(0.5 * R * r.as, ye, ze, r);
                break;
            case 4:
                if (trace) trace->Printf("Fall(4)\nCSPANNBETONBEMESSUNG::SetzeSchlaffUm: nst = %d\n", nst);
                // Splits the area evenly: 12 cm² over nst = 4 gives 3 cm² at each of ya, ya + dy,
                // ya + 2 dy and ya + 3 dy. With nst = 0 the body, and so the division, is not
                // reached.
                for (int l = 0; l < nst; ++l) setze(R * r.as / nst, ya + l * dy, za + l * dz, r);
                break;
            default:
                break;
        }
    }
    if (trace)
        for (std::size_t i = 0; i < staebe_.size(); ++i)
            trace->Printf("Einzelstäbe: i = %zu m_Sb_Y[i] = %.2f m_Sb_Z[i] = %.2f\n", i, staebe_[i].y,
                          staebe_[i].z);
    // Single bars bring their own coordinates, so neither the sign change of y nor the heights
    // from b apply to them.
    for (const Einzelstab& e : einzel_) {
        if (e.as < 0.1) continue;
        if (static_cast<int>(staebe_.size()) >= kMaxStaebe) {
            voll = true;
            break;
        }
        staebe_.push_back(PlatzierterStab{R * e.as, e.y, e.z, e.stahl, e.lage});
        markiere(e.stahl);
    }
    // Converts cm² to m² once, after both sources are in the list; 5 cm² becomes 0.0005 m².
    for (PlatzierterStab& s : staebe_) s.as *= 1e-4;
    // On overflow staebe_ still holds the bars that did fit, already converted.
    if (voll) {
        Melde("zu viele Einzelstäbe");
        return BALKEN_ZU_VIELE_STAEBE;
    }
    return static_cast<int>(staebe_.size());
}

// Returns the sums in cm²; bars with a layer other than 1 or 2 enter neither.
void CSPANNBETONBEMESSUNG::HoleAsuAso(double& unten, double& oben) const {
    unten = oben = 0.0;
    for (const PlatzierterStab& s : staebe_) {
        if (s.lage == 1) unten += s.as * 1e4;
        if (s.lage == 2) oben += s.as * 1e4;
    }
}

// Maps the edge from q_.Rand() to the layers to raise. An unknown edge returns 1, the same refusal
// as from ErhoeheBewehrung, and changes nothing.
int CSPANNBETONBEMESSUNG::ErhoeheZugbewehrung() {
    const int rand = q_.Rand();
    Trace* t = trace_;
    switch (rand) {
        case 0:
            if (t) t->Printf("erhöhung unten rand = %d\n", rand);
            return ErhoeheBewehrung(kErhoehung, 1.0);
        case 1:
            if (t) t->Printf("erhöhung oben rand = %d\n", rand);
            return ErhoeheBewehrung(1.0, kErhoehung);
        case 2:
            if (t) t->Printf("erhöhung oben + unten rand = %d\n", rand);
            return ErhoeheBewehrung(kErhoehung, kErhoehung);
        default:
            return 1;
    }
}

// Multiplies the current areas, so repeated calls compound. Factors below 1 are lifted to 1, which
// means steel is not reduced here. A return of 1 for exceeding the limit comes after the areas
// have been raised.
int CSPANNBETONBEMESSUNG::ErhoeheBewehrung(double fu, double fo) {
    fu = std::max(fu, 1.0);
    fo = std::max(fo, 1.0);
    // Sums just the bars whose layer has a factor above 1, to tell whether the raise had any steel
    // to act on.
    double vorher = 0.0;
    for (PlatzierterStab& s : staebe_) {
        if (s.lage == 1 && fu > 1.0) vorher += s.as;
        if (s.lage == 2 && fo > 1.0) vorher += s.as;
        if (s.lage == 1) s.as *= fu;
        if (s.lage == 2) s.as *= fo;
    }
    double asu = 0.0, aso = 0.0;
    HoleAsuAso(asu, aso);
    if (Trace* t = trace_) t->Printf("--------> asu =%.2f aso = %.2f cm^2\n", asu, aso);
    // A raise that finds no bar to raise can never help the run: refuse it at once.
    if (!(vorher > 0.0)) return 1;
    return (asu + aso) * 1e-4 / m_A[0] > kMaxBewehrungsgrad ? 1 : 0;
}

// Sets the areas to basis times kErhoehung to the power of eu or eo. Since it starts from basis,
// repeated calls do not compound. basis must match staebe_ in length and order.
bool CSPANNBETONBEMESSUNG::SetzeErhoehung(std::span<const double> basis, int eu, int eo) {
    if (basis.size() != staebe_.size()) return false;
    const double fu = std::pow(kErhoehung, eu), fo = std::pow(kErhoehung, eo);
    double summe = 0.0;
    for (std::size_t i = 0; i < staebe_.size(); ++i) {
        const int lage = staebe_[i].lage;
        summe += basis[i] * (lage == 1 ? fu : lage == 2 ? fo : 1.0);
    }
    // Tested before any bar is written, so false leaves the areas as they were. The negated
    // comparison also refuses a NaN ratio.
    if (!(summe / m_A[0] <= kMaxBewehrungsgrad)) return false;
    for (std::size_t i = 0; i < staebe_.size(); ++i) {
        const int lage = staebe_[i].lage;
        if (lage == 1) staebe_[i].as = basis[i] * fu;
        if (lage == 2) staebe_[i].as = basis[i] * fo;
    }
    return true;
}

}  // namespace design
