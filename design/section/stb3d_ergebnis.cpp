// Result evaluation of the section after a run.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "design/section/stb3d.h"

namespace design {

namespace {
constexpr double kRadZuGrad = 180.0 / std::numbers::pi;
// Passed in place of a number whose label is left blank, as for y0 and z0 when the strain plane
// has no usable slope in that direction.
constexpr double kLeer = 1e9;

// Shifts an angle in radians by whole turns into -pi to pi; both ends stay as they are. The caller
// passes an atan2 result less pi/2, so one turn is enough.
double Wickle(double x) {
    while (x > std::numbers::pi) x -= 2.0 * std::numbers::pi;
    while (x < -std::numbers::pi) x += 2.0 * std::numbers::pi;
    return x;
}
}  // namespace

// Evaluates the current plane (m_eps0, m_ky, m_kz) at each point and leaves strain and stress in
// m_pkt, where Rand, StahlspannungAussen and HolePunktergebnisse read them. Points keep the unit
// of the law; only the extremes are scaled by 0.001. Without a concrete or steel point, the
// extremes concerned keep their scaled start values.
void CSTB3D::Punktspannungen() {
    double bmax = -1e10, bmin = 1e10, smax = -1e10, asZug = 0.0;
    for (int i = 0; i < m_nqgr; ++i) {
        const auto& tq = m_tq[static_cast<std::size_t>(i)];
        if (tq.mat < 1) continue;
        const auto& md = m_mat[static_cast<std::size_t>(tq.mat - 1)];
        const double epsp = md.m.eps_p;
        // For concrete the tensile peak depends on m_eps2b, so dehn12 must have run for this plane
        // first.
        const double ft = Zugspitze(md.m, epsp);
        for (int k = 0; k < tq.npkt; ++k) {
            auto& p = m_pkt[static_cast<std::size_t>(tq.ipa + k)];
            p.eps = m_eps0 + m_ky * p.y + m_kz * p.z + epsp;
            p.sig = Gesetz(md.m, p.eps, ft);
            if (md.beton) {
                bmax = std::max(bmax, p.sig);
                bmin = std::min(bmin, p.sig);
            } else {
                double s = p.sig;
                // The maximum counts only the stress added to the prestrain. With a linear law
                // reaching 500 at a strain of 2.5, a prestrain of 1 and a total of 1.5 give 300 -
                // 200 = 100. p.sig keeps the full 300.
                if (epsp > 0.0) s -= Gesetz(md.m, epsp, ft);
                smax = std::max(smax, s);
                // Tension area of bars without prestrain, taken as entered: the ratio factor m_bwf
                // is not applied.
                if (p.sig > 0.0 && epsp == 0.0) asZug += p.as;
            }
        }
    }
    m_sigBmax = bmax * 0.001;
    m_sigBmin = bmin * 0.001;
    m_sigSmax = smax * 0.001;
    m_asZugPunkte = asZug;
}

// Cuts each concrete polygon along its line of zero strain, then sums the area of the tension part
// and the length of the cut. The strains include the material's prestrain, and the stress extremes
// are taken at the original corners only, not at the cut points.
void CSTB3D::Nulllinie() {
    double b0 = 0.0, zugzone = 0.0, smax = -1e10, smin = 1e10;
    for (int i = 0; i < m_nqgr; ++i) {
        const auto& tq = m_tq[static_cast<std::size_t>(i)];
        if (!tq.polygon || tq.mat < 1 || tq.npkt < 2) continue;
        const auto& md = m_mat[static_cast<std::size_t>(tq.mat - 1)];
        if (!md.beton) continue;
        const double epsp = md.m.eps_p;
        const double ft = Zugspitze(md.m, epsp);
        // Clip the polygon to its part with strain >= 0 (at most two extra points per edge). Only
        // the first nc entries are written and read, so the arrays are not cleared first.
        std::array<double, 2 * kMaxPunkte + 2> cy, cz, ce;
        int nc = 0;
        for (int k = 0; k < tq.npkt; ++k) {
            const auto& P = m_pkt[static_cast<std::size_t>(tq.ipa + k)];
            const auto& Q = m_pkt[static_cast<std::size_t>(tq.ipa + (k + 1) % tq.npkt)];
            const double eP = m_eps0 + m_ky * P.y + m_kz * P.z + epsp;
            const double eQ = m_eps0 + m_ky * Q.y + m_kz * Q.z + epsp;
            const double s = Gesetz(md.m, eP, ft) * 0.001;
            smax = std::max(smax, s);
            smin = std::min(smin, s);
            if (eP >= 0.0) {
                cy[static_cast<std::size_t>(nc)] = P.y;
                cz[static_cast<std::size_t>(nc)] = P.z;
                ce[static_cast<std::size_t>(nc)] = eP;
                ++nc;
            }
            // A corner at exactly zero counts as tension. If the next one is in compression, t
            // becomes 0 and the corner is entered twice; the edge between the two has no length
            // and adds neither area nor axis length.
            if ((eP >= 0.0) != (eQ >= 0.0)) {
                // The signs differ here, so the divisor cannot be zero. Strains of -1 and 3 give t
                // = -1 / -4 = 0.25, a quarter of the way from P to Q.
                const double t = eP / (eP - eQ);
                cy[static_cast<std::size_t>(nc)] = P.y + t * (Q.y - P.y);
                cz[static_cast<std::size_t>(nc)] = P.z + t * (Q.z - P.z);
                ce[static_cast<std::size_t>(nc)] = 0.0;
                ++nc;
            }
        }
        if (nc < 2) continue;
        // A polygon with negative agr takes its part of the axis length away again. The area needs
        // no such factor, since the cross products below carry the sign of the point order.
        const double orientierung = tq.agr < 0.0 ? -1.0 : 1.0;
        double a = 0.0;
        for (int k = 0; k < nc; ++k) {
            const auto u = static_cast<std::size_t>(k);
            const auto v = static_cast<std::size_t>((k + 1) % nc);
            a += cy[u] * cz[v] - cy[v] * cz[u];
            // An edge with both ends at zero strain lies on the neutral axis. The cut points were
            // stored with a strain of exactly 0 so that this test finds them.
            if (std::fabs(ce[u]) < 1e-5 && std::fabs(ce[v]) < 1e-5)
                b0 += orientierung * std::hypot(cy[v] - cy[u], cz[v] - cz[u]);
        }
        zugzone += 0.5 * a;
    }
    m_b0 = b0;
    m_zugzone = zugzone;
    m_nlSigMax = smax;
    m_nlSigMin = smin;
}

// Classifies the first partial section by the stresses Punktspannungen stored: 2 if they all have
// one sign, 1 if the largest stress lies at z below -0.5 m_zmax, otherwise 0. With m_zmax = 0.3,
// stresses from -10 to 2 and the 2 at z = -0.3, the result is 1, as -0.3 < -0.15.
int CSTB3D::Rand() const {
    if (m_nqgr < 1) return 0;
    const auto& tq = m_tq[0];
    double smax = -1e300, smin = 1e300, zr = 0.0;
    for (int k = 0; k + 1 < tq.npkt; ++k) {
        const auto& p = m_pkt[static_cast<std::size_t>(tq.ipa + k)];
        if (p.sig > smax) {
            smax = p.sig;
            zr = p.z;
        }
        smin = std::min(smin, p.sig);
    }
    int rand = zr < -0.5 * m_zmax ? 1 : 0;
    // Overrides the choice by position. Zero counts as positive, so a range from -5 to 0 is still
    // a change of sign.
    if ((smax >= 0.0 && smin >= 0.0) || (smax < 0.0 && smin < 0.0)) rand = 2;
    if (m_trace)
        m_trace->Printf("maxsig = %.1f minsig = %.1f zr = %.2f ---> rand = %d\n", smax, smin, zr, rand);
    return rand;
}

// Reads the stresses left by Punktspannungen and looks at bars only, not polygons. The result
// starts at 0, so a section without bars or with all bars in compression gives 0.
double CSTB3D::StahlspannungAussen() const {
    double ergebnis = 0.0, zGrenze = -100000.0;
    for (int i = 0; i < m_nqgr; ++i) {
        const auto& tq = m_tq[static_cast<std::size_t>(i)];
        if (tq.polygon || tq.mat < 1 || m_mat[static_cast<std::size_t>(tq.mat - 1)].beton) continue;
        for (int k = 0; k < tq.npkt; ++k) {
            const auto& p = m_pkt[static_cast<std::size_t>(tq.ipa + k)];
            if (p.z > zGrenze) {
                zGrenze = p.z;
                ergebnis = std::max(ergebnis, p.sig * 0.001);
            }
        }
    }
    return ergebnis;
}

// Works from the strain plane instead of the stored point stresses. Unlike Punktspannungen it
// includes prestressed steel in the area, does not deduct the prestress and leaves sigMax in the
// unit of the law; without steel sigMax stays at -1e10.
void CSTB3D::sigeps(double& asZug, double& sigMax) const {
    asZug = 0.0;
    sigMax = -1e10;
    for (int i = 0; i < m_nqgr; ++i) {
        const auto& tq = m_tq[static_cast<std::size_t>(i)];
        if (tq.mat < 1) continue;
        const auto& md = m_mat[static_cast<std::size_t>(tq.mat - 1)];
        if (md.beton) continue;
        const double ft = Zugspitze(md.m, md.m.eps_p);
        for (int k = 0; k < tq.npkt; ++k) {
            const auto& p = m_pkt[static_cast<std::size_t>(tq.ipa + k)];
            const double e = m_eps0 + m_ky * p.y + m_kz * p.z + md.m.eps_p;
            if (e > 0.0) asZug += p.as;
            sigMax = std::max(sigMax, Gesetz(md.m, e, ft));
        }
    }
}

// Copies the finished state into the row of this mode. m_erg[0..2], [13] and [14] must be filled
// before, and for mode 2 Nulllinie must have set m_zugzone.
void CSTB3D::FuelleZeile(int modus, double sicherheit) {
    auto& z = m_modi[static_cast<std::size_t>(modus)];
    z.N = m_erg[0];
    z.My = m_erg[1];
    z.Mz = m_erg[2];
    z.sicherheit = sicherheit;
    z.alfM = m_erg[13];
    z.alfK = m_erg[14];
    z.eps1b = m_eps1b;
    z.eps2b = m_eps2b;
    z.eps2s = m_eps2s;
    const double alfK = std::atan2(m_kz, m_ky);
    // The neutral axis is perpendicular to the strain gradient, hence the quarter turn. A gradient
    // at -135 degrees gives -225, wrapped to 135.
    z.alf0 = Wickle(alfK - std::numbers::pi / 2) * kRadZuGrad;
    // Where the zero line crosses the y axis: m_eps0 = -1 and m_ky = 4 give 0.25. Below the slope
    // limit the crossing runs off towards infinity and 0 is stored; SchreibeErgebnis applies the
    // same limit to leave the value blank.
    z.y0 = std::fabs(m_ky) > 0.001 ? -m_eps0 / m_ky : 0.0;
    z.z0 = std::fabs(m_kz) > 0.001 ? -m_eps0 / m_kz : 0.0;
    if (modus == 4) {
        z.bwf = m_bwf;
        z.mue = m_mue;
    }
    if (modus == 2) {
        z.zugzone = m_zugzone;
        sigeps(z.asZug, z.sigSmax);
        if (m_trace) m_trace->Printf("in sigeps\n");
    }
}

// The order matters: the moment angle needs the forces, the stress and axis entries need
// Punktspannungen and Nulllinie, FuelleZeile reads m_erg and m_zugzone, and SchreibeErgebnis
// prints the row FuelleZeile has filled.
void CSTB3D::SpeichereErgebnisse(int modus, double sicherheit) {
    // Forces were placed into m_erg[0..2] by the caller.
    if (modus == 4) {
        for (int i = 1; i < m_nqgr; ++i) {
            const auto& tq = m_tq[static_cast<std::size_t>(i)];
            if (!tq.bemgr || (tq.exbemgr != 1 && tq.exbemgr != 2)) continue;
            // Each design group owns four entries: group 1 uses 4 to 7, group 2 uses 8 to 11. The
            // two areas are added up over the partial sections of a group, on top of what m_erg
            // already holds.
            const auto b = static_cast<std::size_t>(4 + 4 * (tq.exbemgr - 1));
            m_erg[b] += tq.agr * 1e4;
            m_erg[b + 1] = tq.exbemgr - 1;
            m_erg[b + 2] = m_bwf;
            // A factor below 1 does not reduce the area. For agr = 0.0005 the entered area is 5; a
            // factor of 1.5 gives 7.5, while 0.8 leaves 5.
            m_erg[b + 3] += (m_bwf > 1.0 ? tq.agr * m_bwf : tq.agr) * 1e4;
        }
    }
    m_erg[12] = sicherheit;
    m_erg[13] = std::atan2(m_erg[2], m_erg[1]) * kRadZuGrad;
    m_erg[14] = std::atan2(m_kz, m_ky) * kRadZuGrad;
    m_erg[15] = m_eps0;
    m_erg[16] = m_ky;
    m_erg[17] = m_kz;
    m_erg[18] = m_eps1b;
    m_erg[19] = m_eps2b;
    m_erg[20] = m_eps2s;
    Punktspannungen();
    m_erg[21] = m_sigBmax;
    m_erg[22] = m_sigBmin;
    m_erg[23] = m_sigSmax;
    m_erg[24] = 0.0;
    // Uses the sums kept by the last integration, so no other state may be integrated between
    // finding this one and storing it.
    m_erg[25] = Hebelarm() * 100.0;
    Nulllinie();
    m_erg[26] = m_b0 * 100.0;
    m_erg[27] = m_zugzone;
    FuelleZeile(modus, sicherheit);
    SchreibeErgebnis(modus, sicherheit);
    m_hatErgebnis = true;
}

// Hands out the stored point values and m_erg. All outputs are cleared first, so a call before any
// stored result returns -1 with zeros.
int CSTB3D::HolePunktergebnisse(std::span<double, kMaxPunkte> spannung, std::span<double, kMaxPunkte> dehnung,
                                std::span<double, kErgebnisAnzahl> ergebnisse,
                                std::span<const int, kMaxPunkte> erster,
                                std::span<const int, kMaxPunkte> art) const {
    std::fill(spannung.begin(), spannung.end(), 0.0);
    std::fill(dehnung.begin(), dehnung.end(), 0.0);
    std::fill(ergebnisse.begin(), ergebnisse.end(), 0.0);
    if (!m_hatErgebnis) return -1;
    for (int j = 0; j < kMaxPunkte; ++j) {
        const auto uj = static_cast<std::size_t>(j);
        if (art[uj] == 0 && erster[uj] < 1) continue;
        int ipa = 0;
        const int n = HoleTeilquerschnitt(art[uj], ipa, j);
        if (n < 0) continue;
        for (int k = 0; k < n; ++k) {
            // `erster` counts from 1: a value of 5 with four points fills entries 4 to 7. A start
            // below 1 or a run past the end stops the copy, keeping the writes within the spans.
            const int ziel = erster[uj] - 1 + k;
            if (ziel < 0 || ziel >= kMaxPunkte) break;
            const auto& p = m_pkt[static_cast<std::size_t>(ipa + k)];
            spannung[static_cast<std::size_t>(ziel)] = p.sig * 0.001;
            dehnung[static_cast<std::size_t>(ziel)] = p.eps;
        }
    }
    std::copy(m_erg.begin(), m_erg.end(), ergebnisse.begin());
    return 0;
}

// The layout of `last` depends on the mode: mode 1 carries an angle and two strains in the first
// three entries, the others N, My and Mz at 0, 4 and 5. Only the latter go into the row, where
// FuelleZeile later replaces them with the computed forces.
void CSTB3D::SchreibeEingabe(int modus, int art, const double* last) {
    auto& z = m_modi[static_cast<std::size_t>(modus)];
    if (modus == 1) {
        if (m_trace) m_trace->Printf("\n\nSpannungsresultierende\n");
        SchreibeZeile(true, m_trace, "EPS.1B ", art == 1 ? "EPS.2B " : "EPS.2S ", "ALF.K  ", ":", last[1],
                      last[2], last[0]);
        return;
    }
    if (modus == 2 && m_trace) m_trace->Printf("\n\nDehnungszustand\n");
    SchreibeZeile(true, m_trace, "N      ", "M.Y    ", "M.Z    ", ":", last[0], last[4], last[5]);
    z.N = last[0];
    z.My = last[4];
    z.Mz = last[5];
}

// Only prints, so without a trace it returns at once and no result is lost. The row of this mode
// must already be filled.
void CSTB3D::SchreibeErgebnis(int modus, double sicherheit) {
    Trace* tr = m_trace;
    if (!tr) return;
    const bool grenz = modus >= 3;
    SchreibeZeile(true, tr, grenz ? "N.U    " : "N      ", grenz ? "M.YU   " : "M.Y    ",
                  grenz ? "M.ZU   " : "M.Z    ", ":", m_erg[0], m_erg[1], m_erg[2]);
    if (modus == 4) {
        tr->Printf("*********** bewehrungsbild = %d m_druckbew = %d *******\n", m_bwbild, m_druckbew);
        double laufend[2] = {0.0, 0.0};
        for (int i = 1; i < m_nqgr; ++i) {
            const auto& tq = m_tq[static_cast<std::size_t>(i)];
            if (!tq.bemgr) continue;
            const int g = tq.exbemgr - 1;
            tr->Printf("quergruppe %d -> m_bemgr[i] = %d mit as = %.3f\n", i, g, tq.agr * 1e4);
            tr->Printf("***** typ der bemgruppe m_exbemgr %d (m_bemgr = %d)\n", tq.exbemgr, tq.bemgr);
            tr->Printf("------> As in der gruppe %d = %e\n", i, tq.agr * 1e4);
            char label[16];
            std::snprintf(label, sizeof label, "%d", g);
            SchreibeZeile(true, tr, label, "FAKTOR ", "MUE (%)", "=", g, m_bwf, m_mue);
            // Running total by the same rule as in SpeichereErgebnisse, printed after each partial
            // section; the last line of a group shows its full area.
            if (g == 0 || g == 1) laufend[g] += (m_bwf > 1.0 ? tq.agr * m_bwf : tq.agr) * 1e4;
            tr->Printf("------> As[%d]  = %e\n", g, (g == 0 || g == 1) ? laufend[g] : 0.0);
        }
    }
    const auto& z = m_modi[static_cast<std::size_t>(modus)];
    switch (modus) {
        case 1:
            SchreibeZeile(true, tr, "       ", "ALF.M  ", "ALF.K  ", ":", kLeer, z.alfM, z.alfK);
            break;
        case 2: {
            SchreibeZeile(true, tr, "DM/DK  ", "ALF.M  ", "ALF.K  ", ":", sicherheit, z.alfM, z.alfK);
            // In mode 2 `sicherheit` carries the stiffness DM/DK, and the curvature printed is its
            // reciprocal. A value of 50 gives 0.02; with an axis angle of 0 and My = 10, Bz is 10
            // / 0.02 = 500 and By is 0. Zero stiffness gives zeros instead of a division by zero.
            const double kappa = sicherheit != 0.0 ? 1.0 / sicherheit : 0.0;
            const double a0 = z.alf0 / kRadZuGrad;
            const double by = kappa != 0.0 ? std::fabs(std::sin(a0) * m_erg[2] / kappa) : 0.0;
            const double bz = kappa != 0.0 ? std::fabs(std::cos(a0) * m_erg[1] / kappa) : 0.0;
            SchreibeZeile(true, tr, "kappa  ", "By     ", "Bz     ", ":", kappa, by, bz);
            break;
        }
        case 3:
            SchreibeZeile(true, tr, "R.U/R  ", "ALF.M  ", "ALF.K  ", ":", sicherheit, z.alfM, z.alfK);
            break;
        default:
            SchreibeZeile(true, tr, "GAMMA  ", "ALF.M  ", "ALF.K  ", ":", sicherheit, z.alfM, z.alfK);
            break;
    }
    // Without this check the 0 stored for a missing crossing would read as an axis through the
    // origin.
    const bool yDef = std::fabs(m_ky) > 0.001, zDef = std::fabs(m_kz) > 0.001;
    SchreibeZeile(true, tr, "ALF.0  ", yDef ? "Y.0    " : "       ", zDef ? "Z.0    " : "       ", "=",
                  z.alf0, yDef ? z.y0 : kLeer, zDef ? z.z0 : kLeer);
    SchreibeZeile(true, tr, "EPS.0  ", "DEPS/DY", "DEPS/DZ", "=", m_eps0, m_ky, m_kz);
    SchreibeZeile(true, tr, "EPS.1B ", "EPS.2B ", "EPS.2SZ", "=", m_eps1b, m_eps2b, m_eps2s);
}

}  // namespace design
