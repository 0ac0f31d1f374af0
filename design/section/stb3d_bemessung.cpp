// Reinforcement design of the section: pre-design, reinforcement ratio
// iteration, group sums and minimum reinforcement of compression members.
#include <algorithm>
#include <cmath>

#include "design/material/bem_norm.h"
#include "design/section/stb3d.h"

namespace design {

namespace {

constexpr int kMaxRatioSchritte = 100;
// A ratio step below this fraction of the ratio counts as standing still.
constexpr double kRatioStillstand = 1e-6;
// Relative accuracy of the safety factor that the safety check delivers.
constexpr double kGammaGenauigkeit = 1e-3;

// kd* by the concrete grade index 1 ... 8 (limit of a singly reinforced section).
double KdStern(int grad) {
    static constexpr double tabelle[8] = {1.93, 1.74, 1.54, 1.41, 1.30, 1.22, 1.15, 1.09};
    if (grad >= 1 && grad <= 8) return tabelle[grad - 1];
    return 1.5;
}

}  // namespace

// One step of the regula falsi towards f = ziel, with xr as the retained end and xp as the latest
// point. If f lies on the same side of the target as fp, xr stays, and with art 1 its distance to
// the target is damped so that this end does not stall the search. Otherwise, and always with art
// 3, the previous xp becomes the other end.
void RegulaFalsiSchritt(int art, double& xr, double& xp, double& x, double& fr, double& fp, double f,
                        double ziel) {
    const double nenner = fp - ziel;
    const double b = nenner != 0.0 ? (f - ziel) / nenner : -1.0;
    if (art != 3 && b >= 0.0) {
        // Example with target 1: xr = 0.4, fr = 0.5, fp = 3, x = 2.4, f = 2 give b = 0.5 and fr =
        // 0.667, so the next x is 2.4 - 2 * 1 / 1.333 = 0.9; undamped it would be 1.07.
        if (art == 1 && b <= 1.0) fr = ziel + (fr - ziel) / (b + 1.0);
    } else {
        xr = xp;
        fr = fp;
    }
    xp = x;
    fp = f;
    const double d = f - fr;
    // With equal function values there is no slope to follow and x stays where it is.
    if (d != 0.0) x = xp - (xp - xr) * (f - ziel) / d;
}

// The required safety falls linearly from 2.1 at strain 0 to 1.75 at strain 3 and is constant
// outside, e.g. 2.1 - 0.175 = 1.925 at 1.5. Negative strains give 2.1.
double CSTB3D::GammaDin1045(double eps2s) {
    return std::clamp(2.1 - 0.11666666666666665 * eps2s, 1.75, 2.1);
}

// Prepares the ratio iteration: it picks the reinforcement pattern m_bwbild, weights the bar areas
// of the groups against each other, marks in bemgr the subsections to be designed and sets the
// ratio limits. IteriereBewehrung and AsBewehrung build on these results. Bar areas and groups are
// changed in place, so a second run on the same section has to start from the set-up restored by
// NimmAufbauZurueck.
void CSTB3D::Vorbemessung(double N, double My0, double Mz0) {
    Trace* tr = trace();
    m_druckbew = 0;
    if (tr) tr->Printf("Querschnittstyp = %d\n", m_querschnittstyp);
    // The section values depend on the set-up alone: kept for the set-up of m_generation.
    PruefeAufbau();
    if (m_werte.generation != m_generation) {
        m_werte.generation = m_generation;
        Querschnittswerte(m_werte.ey, m_werte.ez, m_werte.A, m_werte.Iy, m_werte.Iz);
    }
    const double ey = m_werte.ey, ez = m_werte.ez, A = m_werte.A, Iy = m_werte.Iy, Iz = m_werte.Iz;
    if (tr) {
        tr->Printf("ey = %e ez = %e\n", ey, ez);
        tr->Printf("A = %e Iy = %e   Iz = %e\n", A, Iy, Iz);
    }
    double My = My0, Mz = Mz0;  // the dominant moment alone (steps 2 and 8)
    // At equal size the second branch runs, so Mz is the one that stays.
    if (std::fabs(My0) > std::fabs(Mz0)) {
        Mz = 0.0;
    } else {
        My = 0.0;
    }
    if (tr) tr->Printf("N = %e My = %e   Mz = %e\n", N, My, Mz);

    // Elastic stress in kN/m², tension positive: a positive My pulls on the side of larger z, a
    // positive Mz on the side of smaller y. Terms with a zero area or second moment are left out.
    auto navier = [&](double y, double z, double my, double mz) {
        double s = A != 0.0 ? N / A : 0.0;
        if (Iy != 0.0) s += (z - ez) * my / Iy;
        if (Iz != 0.0) s -= (y - ey) * mz / Iz;
        return s;
    };

    // The first subsection is taken as the outline, so the concrete contour has to be entered as
    // number 1.
    const auto& umriss = m_tq[0];
    double sigmax = -1e10, sigmin = 1e10;
    double ylo = 1e300, yhi = -1e300, zlo = 1e300, zhi = -1e300;
    // Despite its name the flag ends up meaning that no single tension face is designed; pure
    // tension sets it too. The tests below overwrite one another, so their order decides.
    int nurdruck = 1;
    for (int k = 0; k < umriss.npkt; ++k) {
        const auto& p = m_pkt[static_cast<std::size_t>(umriss.ipa + k)];
        const double s = navier(p.y, p.z, My, Mz);
        if (tr) tr->Printf("i = %d sig = %.3f\n", k, s);
        sigmax = std::max(sigmax, s);
        sigmin = std::min(sigmin, s);
        ylo = std::min(ylo, p.y - ey);
        yhi = std::max(yhi, p.y - ey);
        zlo = std::min(zlo, p.z - ez);
        zhi = std::max(zhi, p.z - ez);
        if (s > 0.0) nurdruck = 0;
    }
    const double b = umriss.npkt > 0 ? yhi - ylo : 0.0;
    const double d = umriss.npkt > 0 ? zhi - zlo : 0.0;
    if (tr) tr->Printf("b = %.3f d = %.3f\n", b, d);

    // Mean stress in MN/m²: N = -1500 kN on 0.15 m² gives -10.
    const double sigm = (A != 0.0 ? N / A : 0.0) * 0.001;
    // With moments about both axes the dominant moment alone says too little, so the mean stress
    // decides first: clear compression sets the flag, a stress near zero clears it.
    if (std::fabs(My0) > 0.1 && std::fabs(Mz0) > 0.1) {
        if (sigm < -0.1) {
            nurdruck = 1;
        } else if (std::fabs(sigm) < 0.1) {
            nurdruck = 0;
        } else if (N != 0.0 && (std::fabs(Mz0 / N * b) > 0.2 || std::fabs(My0 / N * d) > 0.2)) {
            nurdruck = 1;
        }
    }

    // The edge distances m_d1oben and m_d1unten are in cm. With d = 0.5 and 5 cm, zsu is 0.20 from
    // mid-depth to the bars and dud is 0.45, the effective depth.
    const double zso = d / 2 - m_d1oben * 0.01;
    const double zsu = d / 2 - m_d1unten * 0.01;
    const double dod = d - m_d1oben * 0.01;
    const double dud = d - m_d1unten * 0.01;
    if (tr) {
        tr->Printf("zso = %.4f zsu = %.4f\n", zso, zsu);
        tr->Printf("dod = %.4f dud = %.4f\n", dod, dud);
    }
    double h, medy;
    if (My0 >= 0.0) {
        h = dud;
        // The moment is referred to the tension bars, so compression increases it: My0 = 100, N =
        // -200 and zsu = 0.2 give 140. It turns negative when a tension force acts between the bar
        // layers with a small moment, which is tested again further down.
        medy = My0 - N * zsu;
    } else {
        h = dod;
        medy = std::fabs(My0 - N * zso);
    }
    const double kdstern = KdStern(m_betongrad);
    if (tr) tr->Printf("medy = %.2f kdstern = %.2f\n", medy, kdstern);
    if (std::fabs(medy) > 0.1 && b > 0.0) {
        // Dimensionless depth with h in cm: h = 0.45, b = 0.3 and a moment of 140 give 45 /
        // sqrt(466.7) = 2.08. A value below kd* means that tension bars alone are not enough, so
        // compression reinforcement is needed.
        const double kd = 100.0 * h / std::sqrt(std::fabs(medy / b));
        if (kd < kdstern) {
            nurdruck = 1;
            if (!m_stuetze && m_balkenBemessung) {
                // This is the moment at which kd equals kd*. Only the part above it needs
                // compression bars, and the upper bound of twice this moment keeps that part below
                // one half.
                const double mStern = b * std::pow(100.0 * h / kdstern, 2);
                const double am = std::fabs(medy);
                if (mStern < am && am < 2.0 * mStern) {
                    double a1 = 0.0, a2 = 0.0;
                    for (int i = 0; i < m_nqgr; ++i) {
                        const auto& tq = m_tq[static_cast<std::size_t>(i)];
                        if (tq.polygon) continue;
                        if (tq.exbemgr == 1) a1 += tq.agr;
                        if (tq.exbemgr == 2) a2 += tq.agr;
                    }
                    const int gruppe = My0 > 0.0 ? 2 : (My0 < 0.0 ? 1 : 0);
                    const double verh = gruppe == 2 ? (a2 > 0.0 ? a1 / a2 : 0.0) : (a1 > 0.0 ? a2 / a1 : 0.0);
                    // Scaled by f, the compression group holds the excess share of the area of the
                    // other group, whatever its own area was. With a limit of 200, a moment of 250
                    // and equal groups, f = 50 / 250 * 1 = 0.2.
                    const double f = (am - mStern) / am * verh;
                    if (gruppe != 0 && f > 0.0) {
                        for (int i = 0; i < m_nqgr; ++i) {
                            auto& tq = m_tq[static_cast<std::size_t>(i)];
                            if (tq.polygon || tq.exbemgr != gruppe) continue;
                            tq.agr *= f;
                            m_pkt[static_cast<std::size_t>(tq.ipa + tq.npkt - 1)].as = tq.agr;
                        }
                    }
                }
            }
        }
        if (tr) tr->Printf("kd = %.4f nurdruck = %d\n", kd, nurdruck);
    }

    if (sigm > 0.01 && N != 0.0) {
        // Under tension the eccentricity decides: at d = 0.5, N = 400 and My0 = 60 it is 0.15,
        // below 0.45 * 0.5 = 0.225, so both faces are reinforced. A moment below 1 gets the full
        // depth as eccentricity, so that a missing moment does not trigger the test by itself.
        const double ey1 = std::fabs(My0) < 1.0 ? d : std::fabs(My0 / N);
        const double ez1 = std::fabs(Mz0) < 1.0 ? b : std::fabs(Mz0 / N);
        if (tr) tr->Printf("zugkraft n = %.3f my = %.3f\n", N, My0);
        if (ey1 < 0.45 * d || ez1 < 0.45 * b || medy < 0.0) nurdruck = 1;
        if (tr) {
            tr->Printf("test ez1 = %.4f 0.45*d = %.3f nurdruck = %d ", ey1, 0.45 * d, nurdruck);
            tr->Printf("khtest = %.4f\n", std::fabs(My0) - N * 0.45 * d);
        }
    }
    if (sigmin > 0.0 || sigmax < 0.0) nurdruck = 1;  // all outline stresses of one sign
    // Type 3 and columns get distributed reinforcement whatever the stresses say, so this has to
    // follow the other tests.
    if (m_querschnittstyp == 3 || m_stuetze) nurdruck = 1;

    if (nurdruck) {
        m_bwbild = -1;
        // Distributed reinforcement is marked with both moments again; the one dropped at the
        // start comes back here.
        My = My0;
        Mz = Mz0;
    } else {
        m_bwbild = 0;
        // At most one moment is left at this point, so exactly one sign test can set the tension
        // face. AsBewehrung uses the numbers 1 to 4 directly as array index.
        if (My > 0.0) m_bwbild = 1;
        if (My < 0.0) m_bwbild = 2;
        if (Mz > 0.0) m_bwbild = 4;
        if (Mz < 0.0) m_bwbild = 3;
    }
    if (tr) tr->Printf("nurdruck = %d m_nqgr = %d ------> m_bwbild = %d\n", nurdruck, m_nqgr, m_bwbild);

    double f1 = 1.0, f2 = 1.0;
    if (nurdruck && m_querschnittstyp != 3 && N > 0.0) {
        // The tension force is split between the two faces by the lever rule: d = 0.5 and e = 0.1
        // give 0.7 and 0.3, which become 1 and 0.43 after division by the larger one.
        const double e = std::fabs(My / N);
        if (My >= 0.0) {
            f1 = (e + d / 2) / d;
            f2 = (d / 2 - e) / d;
        } else {
            f1 = (d / 2 - e) / d;
            f2 = (e + d / 2) / d;
        }
        auto korrigiere = [](double f) {
            if (f < -1.0) return std::fabs(f);
            // Outside the bars the far face gets a negative share. It is kept at a small positive
            // value, so that its bars do not vanish or turn negative; below -1 the absolute value
            // is used.
            if (f < 0.0) return 0.01;
            return f;
        };
        f1 = korrigiere(f1);
        f2 = korrigiere(f2);
        if (f1 >= f2) {
            f2 = f2 / f1;
            f1 = 1.0;
        } else {
            f1 = f1 / f2;
            f2 = 1.0;
        }
        if (tr) tr->Printf("f1 = %.4f  f2 = %.4f\n", f1, f2);
        double oben = 0.0, unten = 0.0;
        for (int i = 0; i < m_nqgr; ++i) {
            const auto& tq = m_tq[static_cast<std::size_t>(i)];
            if (tq.exbemgr < 0) continue;
            for (int k = 0; k < tq.npkt; ++k) {
                const auto& p = m_pkt[static_cast<std::size_t>(tq.ipa + k)];
                if (p.z - ez > 0.0) {
                    oben += tq.agr;
                } else {
                    unten += tq.agr;
                }
                if (tr)
                    tr->Printf(
                        "danach ***** iqgr = %d --> rz = %.4f mit m_agr[iqgr] = %.4f m_exbemgr[iqgr-1] = "
                        "%d\n",
                        i + 1, p.z - ez, tq.agr, tq.exbemgr);
            }
        }
        if (tr)
            tr->Printf("obere Bewehrung as[0] = %.4f untere Bewehrung as[1] = %.4f \n", oben * 1e4,
                       unten * 1e4);
        // Evens out unequal input areas by reducing the larger side: 10 cm² above and 20 below
        // halve f2, so both sides start from 10 before the lever shares act. The factors thus stay
        // at or below 1.
        if (unten > oben) {
            if (unten > 0.0) f2 *= oben / unten;
        } else if (oben > 0.0) {
            f1 *= unten / oben;
        }
        if (tr) tr->Printf("******** f1 = %.4f  f2 = %.4f\n", f1, f2);
        m_bwbild = -2;
    }
    // For columns the pattern goes back to -1, so the loop below does not apply f1 and f2 and the
    // entered areas keep their proportions.
    if (m_stuetze) {
        m_bwbild = -1;
        f1 = std::max(f1, 1.0);
        f2 = std::max(f2, 1.0);
    }

    // A bar counts to the tension groups down to a small compression at its place: 100 kN/m², but
    // never more than 1 % of the largest outline stress. A fixed bound alone would take the bars of
    // the compression face into the tension groups under every moment too small to stress them by
    // 100 kN/m², so that the required steel would jump as a moment crosses that size.
    const double druckGrenze = std::min(100.0, 0.01 * std::max(std::fabs(sigmax), std::fabs(sigmin)));
    double summe = 0.0;
    for (int i = 0; i < m_nqgr; ++i) {
        auto& tq = m_tq[static_cast<std::size_t>(i)];
        if (tr) tr->Printf("bemessungsgruppe m_exbemgr = %d\n", tq.exbemgr);
        tq.bemgr = 0;
        // Only groups 1 and 2 take part in the design; other subsections keep bemgr 0 and their
        // area.
        if (tq.exbemgr != 1 && tq.exbemgr != 2) continue;
        if (tr) tr->Printf("iqgr = %d == Stahlquerschnitt\n", i + 1);
        for (int k = 0; k < tq.npkt; ++k) {
            const auto& p = m_pkt[static_cast<std::size_t>(tq.ipa + k)];
            const double s = navier(p.y, p.z, My, Mz);
            if (tr)
                tr->Printf("sig[%d] = %e m_y = %e m_z = %e ry = %e rz = %e\n", k, s, My, Mz, p.y - ey,
                           p.z - ez);
            // Example: with a largest outline stress of 4000 kN/m² the bound is 40, so a bar at
            // -30 still counts and one at -60 does not. With distributed reinforcement the stress
            // is ignored.
            tq.bemgr = (s > -druckGrenze || nurdruck) ? 1 : 0;
            if (m_bwbild == -2) {
                // Groups are renumbered by position, since AsBewehrung sorts by them in pattern
                // -2. A bar exactly at the height of the centroid keeps its group and its area.
                if (p.z - ez > 0.0) {
                    tq.agr *= f1;
                    tq.exbemgr = 1;
                } else if (p.z - ez < 0.0) {
                    tq.agr *= f2;
                    tq.exbemgr = 2;
                }
                m_pkt[static_cast<std::size_t>(tq.ipa + tq.npkt - 1)].as = tq.agr;
                if (tr)
                    tr->Printf(
                        "danach ***** iqgr = %d --> rz = %.4f mit m_agr[iqgr] = %.4f m_exbemgr[iqgr-1] = "
                        "%d\n",
                        i + 1, p.z - ez, tq.agr, tq.exbemgr);
            }
        }
        if (tr) {
            tr->Printf("iqgr = %d == Stahlquerschnitt bemessungsgruppe = %d ---> bemgr = %d\n", i + 1,
                       tq.exbemgr, tq.bemgr);
            tr->Printf("bemgr = %d -----> m_bemgr[iqgr-1] = %d\n", tq.bemgr, tq.bemgr);
            tr->Printf("iqgr = %d --> rz = %.4f mit m_agr[iqgr] = %.4f\n", i + 1,
                       m_pkt[static_cast<std::size_t>(tq.ipa)].z - ez, tq.agr);
        }
        if (tq.bemgr) summe += tq.agr;
    }
    // If no bar area was selected, every steel group is designed; otherwise the ratio iteration
    // would have nothing to scale.
    if (summe == 0.0) {
        for (int i = 0; i < m_nqgr; ++i) {
            auto& tq = m_tq[static_cast<std::size_t>(i)];
            if (tq.exbemgr == 1 || tq.exbemgr == 2) tq.bemgr = 1;
        }
    }
    if (tr) {
        double as = 0.0;
        for (int i = 0; i < m_nqgr; ++i) {
            const auto& tq = m_tq[static_cast<std::size_t>(i)];
            if (tq.bemgr) as += tq.agr;
            tr->Printf("m_bemgr[%d] = %d m_agr[i] = %.3f ->as = %.3f\n", i, tq.bemgr, tq.agr * 1e4, as * 1e4);
        }
    }

    // The ratios are percentages of the concrete area. Columns take them from the standard's rule,
    // which may also enlarge the bar areas just weighted. For other members an unlisted standard
    // keeps the limits already set.
    if (m_stuetze) {
        SetzeAsMinNorm(m_norm, N);
    } else {
        switch (m_norm) {
            case NORM_DIN1045:
            case NORM_DIN1045_1:
            case NORM_SIA262:
            case NORM_EC2_NA_DE:
                m_minmue = 0.4;
                m_maxmue = 10.0;
                break;
            case NORM_EC2:
            case NORM_EC2_NA_F:
            case NORM_EC2_NA_GB:
                m_minmue = 0.2;
                m_maxmue = 10.0;
                break;
            default:
                break;
        }
    }
    if (tr) {
        tr->Printf("m_minmue = %.4f  m_maxmue = %.4f\n", m_minmue, m_maxmue);
        tr->Printf("m_bwbild = %d mins = %.3f maxs = %.3f --> nurdruck = %d\n", m_bwbild, sigmin, sigmax,
                   nurdruck);
    }
}

// Searches the reinforcement ratio mue at which the section reaches the required safety. On entry
// gamma is the required value, or 0 to derive it from the steel strain of each trial; on return it
// and the forces normally describe the state found. Vorbemessung has to run first, as it sets the
// ratio limits and the groups. The outcome also lives in m_bwf, the factor by which AsBewehrung
// scales the areas.
CSTB3D::BewehrungsErgebnis CSTB3D::IteriereBewehrung(double as, double& N, double& My, double& Mz,
                                                     double& mue, double& gamma) {
    Trace* tr = trace();
    const bool regel = gamma == 0.0;
    double gammaReq = gamma;
    const double N0 = N, My0 = My, Mz0 = Mz;
    auto sicherheit = [&](double mu, double& n, double& my, double& mz, double& g) {
        m_bwf = BwfAusMue(mu, as);
        // Sicher works on the variables passed to it, so each trial starts again from the original
        // loads.
        n = N0;
        my = My0;
        mz = Mz0;
        const IterStatus s = Sicher(0.0, 99.0, n, my, mz, g);
        // In this mode the target moves with the strain of the trial. Quotients with gammaReq must
        // therefore be formed after the call, never with a value from before it.
        if (regel) gammaReq = GammaDin1045(m_eps2s);
        return s;
    };

    // A moment alone, where only the reinforcement is read, is designed to the last digits and
    // without a safety check per trial ratio (stb3d_biegung.cpp).
    if (m_nurBewehrung && tr == nullptr && !regel && !m_stuetze && N0 == 0.0 && Mz0 == 0.0 && My0 != 0.0 &&
        std::isfinite(My0)) {
        double moment = 0.0;
        switch (BiegungExakt(as, My0, gammaReq, mue, moment)) {
            case BiegungsErgebnis::KleinsterGrad:
                // Here the forces and gamma keep their entry values; only the reinforcement is of
                // interest to the caller in this mode.
                return BewehrungsErgebnis::Ok;
            case BiegungsErgebnis::Ok:
                gamma = gammaReq;
                N = 0.0;
                My = moment;
                Mz = 0.0;
                return BewehrungsErgebnis::Ok;
            case BiegungsErgebnis::Anders:
                // The exact bending solution does not apply, so the general search below takes
                // over.
                break;
        }
    }

    double n, my, mz, g1;
    const IterStatus sMin = sicherheit(m_minmue, n, my, mz, g1);
    const double g2 = g1 / gammaReq;
    if (g2 >= 1.0) {
        // The minimum ratio decides; the safety of the reduced ratio is only reported
        // (for forces near zero its direction may not be reachable).
        mue = (m_stuetze && !regel) ? m_minmue : m_minmue / g2;
        if (m_nurBewehrung && tr == nullptr) {
            // Even without a safety check the factor must match the reduced ratio, because the
            // last trial left it at the minimum ratio.
            m_bwf = BwfAusMue(mue, as);
        } else {
            sicherheit(mue, N, My, Mz, gamma);
        }
        return sMin == ITER_OK ? BewehrungsErgebnis::Ok : BewehrungsErgebnis::NichtKonvergiert;
    }

    double gmax;
    IterStatus s = sicherheit(m_maxmue, n, my, mz, gmax);
    const double D = gmax / gammaReq;
    // Not even the largest ratio reaches the target, so the section is too small. The values
    // returned are those of the trial at m_maxmue.
    if (D <= 1.0) {
        mue = m_maxmue;
        gamma = gmax;
        N = n;
        My = my;
        Mz = mz;
        return s == ITER_OK ? BewehrungsErgebnis::ZuKlein : BewehrungsErgebnis::NichtKonvergiert;
    }

    // At this point the minimum lies below the target and the maximum above it, so the root is
    // bracketed. With both old points at the minimum the first step is a plain interpolation: 0.4
    // with 0.5 and 10 with 2.5 lead to 10 - 9.6 * 1.5 / 2 = 2.8.
    double xr = m_minmue, fr = g2;
    double xp = m_minmue, fp = g2;
    double x = m_maxmue, f = D;
    int art = 3;
    double g = gmax;
    // Forces, gamma and m_bwf all come from the last trial at x, so they fit together. If that
    // trial itself failed, its status outweighs the outcome passed in.
    auto ergebnis = [&](BewehrungsErgebnis e) {
        mue = x;
        gamma = g;
        N = n;
        My = my;
        Mz = mz;
        return s == ITER_OK ? e : BewehrungsErgebnis::NichtKonvergiert;
    };
    for (int schritt = 1; schritt <= kMaxRatioSchritte; ++schritt) {
        const double vorher = x;
        RegulaFalsiSchritt(art, xr, xp, x, fr, fp, f, 1.0);
        art = 1;
        // The lower bound is 0, not the minimum ratio, because a step may overshoot the bracket.
        x = std::clamp(x, 0.0, m_maxmue);
        s = sicherheit(x, n, my, mz, g);
        f = g / gammaReq;
        if (std::fabs(g - gammaReq) < 1e-4) return ergebnis(BewehrungsErgebnis::Ok);
        // The safety check is exact to about 1e-4 in its direction angles, so gamma may
        // scatter by a few 1e-4 about the target while the ratio no longer moves: that
        // ratio is the answer, as far as the safety check can tell.
        if (std::fabs(x - vorher) <= kRatioStillstand * x && std::fabs(f - 1.0) < kGammaGenauigkeit)
            return ergebnis(BewehrungsErgebnis::Ok);
    }
    if (tr)
        tr->Printf("ITERATION DES  BEW.-VERHAELTNISSES NACH %d ITERATIONEN ABGEBROCHEN\n", kMaxRatioSchritte);
    // After the last step a result within the accuracy of the safety check is still accepted.
    return ergebnis(std::fabs(f - 1.0) < kGammaGenauigkeit ? BewehrungsErgebnis::Ok
                                                           : BewehrungsErgebnis::NichtKonvergiert);
}

// Sums the required steel in cm² from the pattern and groups of Vorbemessung and the factor of
// IteriereBewehrung, so both must have run. Example: a factor of 0.5 on 0.001 m² gives 5 cm². The
// meaning of a slot depends on the returned pattern: 1 to 4 fill the slot of that number, -1 puts
// everything in slot 0, -2 puts groups 1 and 2 in slots 0 and 1.
int CSTB3D::AsBewehrung(std::array<double, 5>& as) {
    Trace* tr = trace();
    as.fill(0.0);
    if (tr) tr->Printf("AsBewehrung():: ***** bewehrungsbild = %d *******\n", m_bwbild);
    for (int i = 0; i < m_nqgr; ++i) {
        const auto& tq = m_tq[static_cast<std::size_t>(i)];
        if (tr) tr->Printf("quergruppe %d -> m_bemgr[i] = %d bwfakt = %.4f\n", i, tq.bemgr, m_bwf);
        if (!tq.bemgr) continue;
        const double A = m_bwf * tq.agr * 1e4;
        switch (m_bwbild) {
            case 1:
            case 2:
            case 3:
            case 4:
                as[static_cast<std::size_t>(m_bwbild)] += A;
                if (tr) tr->Printf("(+%d)------> As in der gruppe %d = %e\n", m_bwbild, 2, tq.agr);
                break;
            case -1:
                as[0] += A;
                if (tr) tr->Printf("(-1) ------> As in der gruppe %d = %e \n", 2, tq.agr);
                break;
            case -2:
                if (tq.exbemgr >= 1 && tq.exbemgr <= 5) as[static_cast<std::size_t>(tq.exbemgr - 1)] += A;
                if (tr) tr->Printf("(-2) ------> As in der gruppe %d = %e \n", 2, tq.agr);
                break;
            default:
                break;
        }
    }
    if (tr) {
        tr->Printf("***** ENDGUELTIGE BEWEHRUNG *******\n");
        for (std::size_t j = 0; j < 5; ++j) tr->Printf("------> As[%d]  = %e\n", static_cast<int>(j), as[j]);
    }
    return m_bwbild;
}

// Takes the larger of a share of the axial force and a share of the concrete area as minimum
// steel. Example for NORM_EC2: 2000 kN compression, 43.5 kN/cm² and 1600 cm² give max(4.6, 3.2) =
// 4.6 cm², so m_minmue is 0.29 percent.
void CSTB3D::SetzeAsMinNorm(int norm, double N) {
    const double ac = m_betonflaeche * 1e4;                     // cm²
    // The strength is read from material 2, so the reinforcing steel has to be stored there. With
    // fewer than two materials the axial force term drops out.
    const double fy = m_nmat >= 2 ? m_mat[1].m.f * 1e-4 : 0.0;  // kN/cm²
    // A tension force contributes nothing; the share of the concrete area then decides alone.
    const double nd = N > 0.0 ? 0.0 : std::fabs(N);
    double flaeche = 0.0;
    bool regel = true;
    auto ausN = [&](double faktor) { return fy > 0.0 ? faktor * nd / fy : 0.0; };
    switch (norm) {
        case NORM_DIN1045:
            m_minmue = 0.8;
            m_maxmue = 10.0;
            // The ratio is fixed here and the area stays 0, so SetzeAsMin at the end changes no
            // bars.
            regel = false;
            break;
        case NORM_DIN1045_1:
            flaeche = std::max(ausN(0.15), 0.003 * ac);
            m_maxmue = 9.0;
            break;
        case NORM_EC2:
            flaeche = std::max(ausN(0.1), 0.002 * ac);
            m_maxmue = 8.0;
            break;
        case NORM_SIA262:
            flaeche = std::max(ausN(0.15), 0.006 * ac);
            m_maxmue = 8.0;
            break;
        case NORM_EC2_NA_DE:
        case NORM_EC2_NA_F:
        case NORM_EC2_NA_GB:
            flaeche = std::max(ausN(0.15), 0.002 * ac);
            m_maxmue = 9.0;
            break;
        default:
            regel = false;
            break;
    }
    if (regel && ac > 0.0) m_minmue = 100.0 * flaeche / ac;
    // The call itself makes the section a column: later runs of Vorbemessung then choose
    // distributed reinforcement and come back here.
    m_stuetze = true;
    SetzeAsMin(flaeche * 1e-4);
}

// Raises the bars to a total area in m² with one common factor, so their proportions stay: 4 cm²
// present and 6 required give 1.5. Areas are never lowered, and a section without steel returns
// before the division.
void CSTB3D::SetzeAsMin(double flaeche) {
    const double vorhanden = AsErhoeheung(0.0);
    if (vorhanden <= 0.0 || flaeche / vorhanden <= 1.0) return;
    const double f = flaeche / vorhanden;
    for (int i = 0; i < m_nqgr; ++i) {
        auto& tq = m_tq[static_cast<std::size_t>(i)];
        if (tq.polygon || tq.mat < 1 || m_mat[static_cast<std::size_t>(tq.mat - 1)].beton) continue;
        double summe = 0.0;
        for (int k = 0; k < tq.npkt; ++k) {
            auto& p = m_pkt[static_cast<std::size_t>(tq.ipa + k)];
            p.as *= f;
            summe += p.as;
        }
        // The subsection area may differ from the sum of its bars after the weighting in
        // Vorbemessung, so it is raised to that sum but not reduced.
        tq.agr = std::max(tq.agr, summe);
    }
}

// Serves two purposes: a factor of 1 or more enlarges the steel areas and returns 0, while 0
// changes nothing and returns the total bar area, as SetzeAsMin uses it. Outlines and concrete
// subsections are skipped.
double CSTB3D::AsErhoeheung(double faktor) {
    double summe = 0.0;
    for (int i = 0; i < m_nqgr; ++i) {
        auto& tq = m_tq[static_cast<std::size_t>(i)];
        if (tq.polygon || tq.mat < 1 || m_mat[static_cast<std::size_t>(tq.mat - 1)].beton) continue;
        for (int k = 0; k < tq.npkt; ++k) {
            auto& p = m_pkt[static_cast<std::size_t>(tq.ipa + k)];
            if (faktor >= 1.0) {
                p.as *= faktor;
            } else {
                summe += p.as;
            }
        }
        if (faktor > 0.0) tq.agr *= faktor;
    }
    return faktor >= 1.0 ? 0.0 : summe;
}

}  // namespace design
