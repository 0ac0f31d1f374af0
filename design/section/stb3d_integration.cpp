// Stress-strain law, strain plane, ultimate-strain domain and the integration of
// the stresses over the section.
#include <algorithm>
#include <cmath>
#include <limits>

#include "design/section/stb3d.h"

namespace design {

namespace {

constexpr double kGradZuRad = 0.017453292520882225;
constexpr double kMinSpitze = 1e-9;  // strain peaks are raised to this magnitude
// The closed-form rule divides by kz: it is used while the strain change over the
// height is at least this fraction of the largest strain: the lever term loses
// digits with the square of the inverse ratio, the Gauss rule errs with its square.
constexpr double kGeschlossenAb = 1e-3;
constexpr double kUnendlich = std::numeric_limits<double>::infinity();

// Three-point Gauss-Legendre rule on [0, 1]; the middle weight as the tables carry it.
constexpr double kGaussXi[3] = {0.11270166537925831, 0.5, 0.8872983346207417};
constexpr double kGaussW[3] = {0.2777777777777778, 0.444444444444444, 0.2777777777777778};
constexpr double kMitteXi[1] = {0.5};
constexpr double kMitteW[1] = {1.0};

double MitVorzeichenMin(double v) {
    if (std::fabs(v) >= kMinSpitze) return v;
    return v < 0.0 ? -kMinSpitze : kMinSpitze;
}

// 1 - (1 - t)^n for 0 <= t <= 1.
inline double Verlauf(double t, double n) {
    if (n == 2.0) return t * (2.0 - t);
    if (n == 1.0) return t;
    return -std::expm1(n * std::log1p(-t));
}

// Stress block 1 - (1 - t)^n over t = 0 ... x (value 1 beyond t = 1):
// A = int_0^x law dt and B = int_0^x t law dt. The fullness factor is alpha = A / x
// and the centroid lies at B / A from t = 0, i.e. kappa = 1 - B / (x A) of x from
// the end t = x.
inline void Spannungsblock(double x, double n, double& A, double& B) {
    if (x <= 0.0) {
        A = 0.0;
        B = 0.0;
        return;
    }
    const double xe = std::min(x, 1.0);
    if (n == 2.0) {
        const double x2 = xe * xe;
        A = x2 - x2 * xe * (1.0 / 3.0);
        B = x2 * xe * (2.0 / 3.0) - x2 * x2 * 0.25;
    } else if (n == 1.0) {
        A = xe * xe * 0.5;
        B = xe * xe * xe * (1.0 / 3.0);
    } else if (xe * n < 0.3) {
        // Series of the binomial expansion; avoids the cancellation of the closed form.
        A = 0.0;
        B = 0.0;
        double c = n;   // generalised binomial coefficient C(n, k)
        double p = xe;  // xe^k
        for (int k = 1; k <= 40; ++k) {
            const double vz = (k % 2 == 1) ? 1.0 : -1.0;
            const double ta = vz * c * p * xe / (k + 1);
            const double tb = vz * c * p * xe * xe / (k + 2);
            A += ta;
            B += tb;
            if (std::fabs(ta) <= 1e-17 * std::fabs(A) && std::fabs(tb) <= 1e-17 * std::fabs(B)) break;
            c *= (n - k) / (k + 1);
            p *= xe;
            if (c == 0.0) break;
        }
    } else {
        const double u = 1.0 - xe;
        const double u1 = std::pow(u, n + 1.0);
        const double u2 = u1 * u;
        A = xe - (1.0 - u1) / (n + 1.0);
        B = xe * xe / 2.0 - (1.0 / (n + 1.0) - 1.0 / (n + 2.0) - u1 / (n + 1.0) + u2 / (n + 2.0));
    }
    if (x > 1.0) {
        A += x - 1.0;
        B += (x * x - 1.0) * 0.5;
    }
}

// The stress-strain law (see stb3d.h); inline for the integration loops.
inline double Spannung(const QuerschnittsMaterial& m, double eps, double ft) {
    if (eps >= 0.0) {
        const double t = std::min(eps / MitVorzeichenMin(m.eps_t), 1.0);
        return ft * Verlauf(t, m.n);
    }
    const double t = std::min(eps / MitVorzeichenMin(m.eps_c), 1.0);
    return -m.f * Verlauf(t, m.n);
}

// The same law with the peaks of the material record raised beforehand.
inline double Spannung(const QuerschnittsMaterial& m, double epsc, double epst, double eps, double ft) {
    if (eps >= 0.0) {
        const double t = std::min(eps / epst, 1.0);
        return ft * Verlauf(t, m.n);
    }
    const double t = std::min(eps / epsc, 1.0);
    return -m.f * Verlauf(t, m.n);
}

}  // namespace

void CSTB3D::Materialdaten::Ableiten() {
    epsc = MitVorzeichenMin(m.eps_c);
    epst = MitVorzeichenMin(m.eps_t);
    durchEpsC = 1.0 / epsc;
    durchEpsT = 1.0 / epst;
    zugBeton = std::fabs(m.eps_c) > m.eps_t;
    zugVorfaktor = -m.f * m.eps_t / epsc;
    zugNenner = 2.0 - m.eps_t;
}

// Tensile peak: f for steel; for concrete -f eps_t / eps_c * beta with
// beta = (2 - EPS.2B - eps_p) / (2 - eps_t) limited to 0 ... 1.
inline double CSTB3D::Zugspitze(const QuerschnittsMaterial& m, double epsp, double eps2b) {
    if (!(std::fabs(m.eps_c) > m.eps_t)) return m.f;  // steel
    double beta = (2.0 - eps2b - epsp) / (2.0 - m.eps_t);
    beta = std::clamp(beta, 0.0, 1.0);
    return -m.f * m.eps_t / MitVorzeichenMin(m.eps_c) * beta;
}

double CSTB3D::Zugspitze(const QuerschnittsMaterial& m, double epsp) const {
    return Zugspitze(m, epsp, m_eps2b);
}

double CSTB3D::Gesetz(const QuerschnittsMaterial& m, double eps, double ft) const {
    return Spannung(m, eps, ft);
}

void CSTB3D::Ebene(double alpha) {
    const double c = std::cos(alpha);
    const double s = std::sin(alpha);
    const bool zweiterAmBeton = std::fabs(m_eps2b - m_eps2s) < 1e-9;
    double a1 = -1e9, a2 = -1e9, a2s = -1e9;
    for (int i = 0; i < m_nqgr; ++i) {
        const auto& tq = m_tq[static_cast<std::size_t>(i)];
        if (tq.mat < 1) continue;
        const bool beton = m_mat[static_cast<std::size_t>(tq.mat - 1)].beton;
        for (int k = 0; k < tq.npkt; ++k) {
            const auto& p = m_pkt[static_cast<std::size_t>(tq.ipa + k)];
            const double v = p.y * c + p.z * s;
            if (beton) {
                a1 = std::max(a1, -v);
                a2 = std::max(a2, v);
            } else {
                a2s = std::max(a2s, v);
            }
        }
    }
    if (!zweiterAmBeton) a2 = a2s;
    const double nenner = a1 + a2;
    const double k = std::fabs(nenner) > 1e-12 ? (m_eps2s - m_eps1b) / nenner : 0.0;
    m_eps0 = m_eps2s - k * a2;
    m_ky = k * c;
    m_kz = k * s;
}

void CSTB3D::dehn12(double dkz) {
    double e1b, e2b, e2s;
    // The iterations evaluate the same unscaled planes for many domain parameters.
    PruefeAufbau();
    const Extremwerte* treffer = nullptr;
    for (const auto& c : m_extrem)
        if (c.gueltig && c.eps0 == m_eps0 && c.ky == m_ky && c.kz == m_kz) treffer = &c;
    if (treffer != nullptr) {
        e1b = treffer->e1b;
        e2b = treffer->e2b;
        e2s = treffer->e2s;
    } else {
        e1b = 1e9;
        e2b = -1e9;
        e2s = -1e9;
        for (int i = 0; i < m_nqgr; ++i) {
            const auto& tq = m_tq[static_cast<std::size_t>(i)];
            if (tq.mat < 1) continue;
            const bool beton = m_mat[static_cast<std::size_t>(tq.mat - 1)].beton;
            for (int k = 0; k < tq.npkt; ++k) {
                const auto& p = m_pkt[static_cast<std::size_t>(tq.ipa + k)];
                const double e = m_eps0 + m_ky * p.y + m_kz * p.z;
                if (beton) {
                    e1b = std::min(e1b, e);
                    e2b = std::max(e2b, e);
                } else {
                    e2s = std::max(e2s, e);
                }
            }
        }
        m_extremNaechster ^= 1;
        m_extrem[m_extremNaechster] = {true, m_eps0, m_ky, m_kz, e1b, e2b, e2s};
    }
    if (dkz >= 0.0 && dkz <= 33.0) {
        double e, d, r;
        if (dkz < 5.0) {
            e = m_epsc2 + (m_epscu - m_epsc2) * 0.2 * dkz;
            d = (1.0 - 0.2 * dkz) * m_epsc2;
            r = e2b;
        } else if (dkz < 6.0) {
            e = m_epscu;
            d = 0.0;
            r = (6.0 - dkz) * e2b + (dkz - 5.0) * e2s;
        } else if (dkz < 16.0) {
            e = m_epscu;
            d = m_epssu * (dkz - 6.0) * 0.1;
            r = e2s;
        } else {
            e = m_epscu + (m_epssu - m_epscu) * (dkz - 16.0) * 0.058823529411764705;
            d = m_epssu;
            r = e2s;
        }
        const double nenner = e1b - r;
        const double k = std::fabs(nenner) > 1e-300 ? (e - d) / nenner : 0.0;
        const double a = std::fabs(nenner) > 1e-300 ? (d * e1b - e * r) / nenner : e;
        m_ky *= k;
        m_kz *= k;
        m_eps0 = a + k * m_eps0;
        e1b = k * e1b + a;
        e2b = k * e2b + a;
        e2s = k * e2s + a;
    }
    m_eps1b = e1b;
    m_eps2b = e2b;
    m_eps2s = e2s;
    // Closed-form rule across z whenever the strain changes over the height enough to
    // divide by kz without losing digits; the Gauss rule across z is kept for planes
    // (nearly) constant in z. Switching at |eps0| = 5 |h kz| instead let the Gauss rule
    // integrate across the kink of the law at eps_c where the strain varies along y,
    // with errors of several per cent in the moments of biaxial states.
    const double dehnungMax = std::fabs(m_eps0) + std::fabs(m_ky) * m_ymax + std::fabs(m_kz) * m_zmax;
    m_geschlossen = std::fabs(m_hoehe * m_kz) >= kGeschlossenAb * dehnungMax && m_kz != 0.0;
}

void CSTB3D::spareq(int quelle, double alphaGrad, double dkz, double& N, double& My, double& Mz) {
    if (quelle != 2) Ebene(alphaGrad * kGradZuRad);
    dehn12(dkz);
    Kraefte k;
    Integriere(k);
    N = k.N;
    My = k.My;
    Mz = k.Mz;
}

// Inlined into the integrations: the evaluations of the strip of a slab node are many and small.
[[gnu::always_inline]] inline bool CSTB3D::IntegrierePolygon(const Teilquerschnitt& tq,
                                                             const Materialdaten& md, double epsp, double ft,
                                                             Summen& teil) const {
    const QuerschnittsMaterial& m = md.m;
    if (m_eps1b + epsp >= 0.0 && ft <= 0.0) return false;
    const bool geschlossen = m_geschlossen && std::fabs(m_kz) >= 1e-9;
    const bool innenMitte = std::fabs(m_kz) < 1e-9;
    const double* innenXi = innenMitte ? kMitteXi : kGaussXi;
    const double* innenW = innenMitte ? kMitteW : kGaussW;
    const int innenN = innenMitte ? 1 : 3;
    const double epsc = md.epsc;
    const double epst = md.epst;
    const double einsDurchKz = geschlossen ? 1.0 / m_kz : 0.0;
    double gN = 0, gMy = 0, gMz = 0, dN = 0, dMy = 0, dMz = 0;

    auto beitrag = [&](double X, double hebel, double yg) {
        gN += X;
        gMy += X * hebel;
        gMz -= X * yg;
        if (X < 0.0) {
            dN += X;
            dMy += X * hebel;
            dMz -= X * yg;
        }
    };

    for (int k = 0; k < tq.npkt; ++k) {
        const auto& P = m_pkt[static_cast<std::size_t>(tq.ipa + k)];
        const auto& Q = m_pkt[static_cast<std::size_t>(tq.ipa + (k + 1 < tq.npkt ? k + 1 : 0))];
        if (std::fabs(Q.y - P.y) < 1e-9) continue;
        double y1 = P.y, z1 = P.z, y2 = Q.y, z2 = Q.z;
        double e1 = m_eps0 + m_ky * y1 + m_kz * z1 + epsp;
        double e2 = m_eps0 + m_ky * y2 + m_kz * z2 + epsp;
        if (std::fabs(e1) < 1e-9 && std::fabs(e2) < 1e-9) continue;
        double s = -1.0;
        if (e1 > e2) {
            std::swap(y1, y2);
            std::swap(z1, z2);
            std::swap(e1, e2);
            s = 1.0;
        }
        const bool gauss = (e2 - e1 >= 1e-9) || (m_kz == 0.0 && std::fabs(z2 - z1) >= 1e-9);
        const double* xi = gauss ? kGaussXi : kMitteXi;
        const double* w = gauss ? kGaussW : kMitteW;
        const int ng = gauss ? 3 : 1;

        double t0 = 0.0;
        double ea = e1;
        while (t0 < 1.0) {
            double obere, skala, spitze, einsDurchSpitze;
            if (ea < epsc) {
                obere = epsc;
                skala = -m.f;
                spitze = epsc;
                einsDurchSpitze = md.durchEpsC;
            } else if (ea < 0.0) {
                obere = 0.0;
                skala = -m.f;
                spitze = epsc;
                einsDurchSpitze = md.durchEpsC;
            } else {
                if (ft <= 0.0) break;
                obere = kUnendlich;
                skala = ft;
                spitze = epst;
                einsDurchSpitze = md.durchEpsT;
            }
            const double spitzeDurchKz = spitze * einsDurchKz;
            double t1 = 1.0;
            if (e2 > obere) t1 = std::max(t0, (obere - e1) / (e2 - e1));
            const double dyp = (t1 - t0) * (y2 - y1);
            if (dyp != 0.0) {
                for (int g = 0; g < ng; ++g) {
                    const double t = t0 + xi[g] * (t1 - t0);
                    const double yg = y1 + t * (y2 - y1);
                    const double zg = z1 + t * (z2 - z1);
                    const double faktor = dyp * s * w[g];
                    if (geschlossen) {
                        // Block from the zero-strain line to the point: extent e = eg / kz,
                        // x = eg / peak; force alpha e = A peak / kz, lever zg - kappa e with
                        // alpha e kappa e = (A e - B peak / kz) peak / kz. Written without
                        // divisions by eg so that a point on the zero line contributes 0.
                        const double eg = e1 + t * (e2 - e1);
                        double A, B;
                        Spannungsblock(eg * einsDurchSpitze, m.n, A, B);
                        const double X = A * spitzeDurchKz * skala * faktor;
                        gN += X;
                        gMy += X * zg -
                               (A * eg * einsDurchKz - B * spitzeDurchKz) * spitzeDurchKz * skala * faktor;
                        gMz -= X * yg;
                        if (X < 0.0) {
                            dN += X;
                            dMy += X * zg - (A * eg * einsDurchKz - B * spitzeDurchKz) * spitzeDurchKz *
                                                skala * faktor;
                            dMz -= X * yg;
                        }
                    } else {
                        const double ebase = m_eps0 + m_ky * yg + epsp;
                        for (int q = 0; q < innenN; ++q) {
                            const double zq = innenXi[q] * zg;
                            const double sig = Spannung(m, epsc, epst, ebase + m_kz * zq, ft);
                            beitrag(sig * innenW[q] * zg * faktor, zq, yg);
                        }
                    }
                }
            }
            t0 = t1;
            ea = obere;
        }
    }
    teil = {gN, gMy, gMz, dN, dMy, dMz};
    return true;
}

// Prestrain and tensile peak of the first `anzahl` materials in the present state (see Zugspitze).
inline void CSTB3D::MaterialZustand(bool ohneVordehnung, int anzahl, double* epspMat, double* ftMat) const {
    for (int i = 0; i < anzahl; ++i) {
        const auto& md = m_mat[static_cast<std::size_t>(i)];
        epspMat[i] = ohneVordehnung ? 0.0 : md.m.eps_p;
        if (!md.zugBeton) {
            ftMat[i] = md.m.f;
        } else {
            const double beta = std::clamp((2.0 - m_eps2b - epspMat[i]) / md.zugNenner, 0.0, 1.0);
            ftMat[i] = md.zugVorfaktor * beta;
        }
    }
}

// The same sums as below from a kept evaluation of the plane: only the bar areas are read again.
// Every sum is formed in the same order as there, so the forces are the same to the last bit.
// A partial section of one bar adds its force straight to the sums: its own sums would be
// 0 + F, which differs from F only for F = -0, and a sum never is -0 (they start at +0 and only
// add and subtract in round-to-nearest), so adding +0 or -0 leaves it alike; for the same
// reason a compression sum may skip the +0 of a bar in tension.
void CSTB3D::IntegriereGemerkt(Kraefte& ges, const PolygonSummen& vorhanden) {
    if (m_plan.generation != m_generation || m_plan.auswertung != m_auswertung) BaueAuswertungsplan();
    double gN = 0, gMy = 0, gMz = 0, dN = 0, dMy = 0, dMz = 0;
    const Summen* polygon = vorhanden.tq.data();
    const double* sig = vorhanden.stahl.data();
    const double bwf = m_bwf;
    const Auswertungsschritt* schritt = m_plan.schritte.data();
    for (const Auswertungsschritt* ende = schritt + m_plan.anzahl; schritt != ende; ++schritt) {
        if (schritt->npkt == 0) {
            const Summen& v = *polygon++;
            gN += v.gN;
            gMy += v.gMy;
            gMz += v.gMz;
            dN += v.dN;
            dMy += v.dMy;
            dMz += v.dMz;
            continue;
        }
        const double faktor = m_tq[static_cast<std::size_t>(schritt->teil)].bemgr != 0 ? bwf : 1.0;
        const Punktdaten* p = &m_pkt[static_cast<std::size_t>(schritt->punkt)];
        if (schritt->npkt == 1) {
            const double F = *sig++ * faktor * p->as;
            gN += F;
            gMy += F * p->z;
            gMz -= F * p->y;
            if (F < 0.0) {
                dN += F;
                dMy += F * p->z;
                dMz -= F * p->y;
            }
            continue;
        }
        double tN = 0, tMy = 0, tMz = 0, cN = 0, cMy = 0, cMz = 0;
        for (int k = 0; k < schritt->npkt; ++k, ++p) {
            const double F = *sig++ * faktor * p->as;
            tN += F;
            tMy += F * p->z;
            tMz -= F * p->y;
            if (F < 0.0) {
                cN += F;
                cMy += F * p->z;
                cMz -= F * p->y;
            }
        }
        gN += tN;
        gMy += tMy;
        gMz += tMz;
        dN += cN;
        dMy += cMy;
        dMz += cMz;
    }
    m_hebel = {gN, gMy, gMz, dN, dMy, dMz};
    m_hebelarmGesetzt = false;
    ges.N = gN;
    ges.My = gMy;
    ges.Mz = gMz;
    if (!(m_auswertung == 1 || m_auswertung == 2)) {
        ges.My -= ges.N * m_z0ref;
        ges.Mz += ges.N * m_y0ref;
    }
}

// Integriere at ratio factor 0 of the design bars (into `ohne`) and IntegriereGemerkt of its kept
// sums at factor 1 (into `mit`) in one pass: the polygons and the stresses of the bars are evaluated
// once and each sum is formed in the order of the two, so both forces are the same to the last bit.
// The ratio factor is left as it was; the lever arm is that of factor 1, the last evaluation there.
void CSTB3D::IntegriereGeteilt(Kraefte& ohne, Kraefte& mit) {
    if (m_plan.generation != m_generation || m_plan.auswertung != m_auswertung) BaueAuswertungsplan();
    const bool ohneVordehnung = m_auswertung == 1 || m_auswertung == 2;
    double epspMat[kMaxMaterialien];
    double ftMat[kMaxMaterialien];
    MaterialZustand(ohneVordehnung, m_nmat, epspMat, ftMat);
    // First the polygons and the stresses of the bars (which call into the laws), then the sums
    // without a call in between, so that they stay in registers.
    double polygon[kMaxTeilquerschnitte][6];
    double sig[kMaxPunkte];
    int np = 0, ns = 0;
    const Auswertungsschritt* const anfang = m_plan.schritte.data();
    const Auswertungsschritt* const ende = anfang + m_plan.anzahl;
    for (const Auswertungsschritt* schritt = anfang; schritt != ende; ++schritt) {
        const auto& tq = m_tq[static_cast<std::size_t>(schritt->teil)];
        const auto& md = m_mat[static_cast<std::size_t>(tq.mat - 1)];
        const double epsp = epspMat[tq.mat - 1], ft = ftMat[tq.mat - 1];
        if (schritt->npkt == 0) {
            Summen eigen, teil;
            if (IntegrierePolygon(tq, md, epsp, ft, teil))
                eigen.Addiere(teil.gN, teil.gMy, teil.gMz, teil.dN, teil.dMy, teil.dMz);
            double* e = polygon[np++];
            e[0] = eigen.gN;
            e[1] = eigen.gMy;
            e[2] = eigen.gMz;
            e[3] = eigen.dN;
            e[4] = eigen.dMy;
            e[5] = eigen.dMz;
            continue;
        }
        const double dT = md.durchEpsT, dC = md.durchEpsC;
        const Punktdaten* p = &m_pkt[static_cast<std::size_t>(schritt->punkt)];
        for (int k = 0; k < schritt->npkt; ++k, ++p) {
            const double eps = m_eps0 + m_ky * p->y + m_kz * p->z + epsp;
            sig[ns++] = eps >= 0.0 ? ft * Verlauf(std::min(eps * dT, 1.0), md.m.n)
                                   : -md.m.f * Verlauf(std::min(eps * dC, 1.0), md.m.n);
        }
    }
    Summen a, b;
    np = ns = 0;
    for (const Auswertungsschritt* schritt = anfang; schritt != ende; ++schritt) {
        if (schritt->npkt == 0) {
            const double* e = polygon[np++];
            a.Addiere(e[0], e[1], e[2], e[3], e[4], e[5]);
            b.Addiere(e[0], e[1], e[2], e[3], e[4], e[5]);
            continue;
        }
        const double faktor0 = m_tq[static_cast<std::size_t>(schritt->teil)].bemgr != 0 ? 0.0 : 1.0;
        const double faktor1 = 1.0;
        const Punktdaten* p = &m_pkt[static_cast<std::size_t>(schritt->punkt)];
        if (schritt->npkt == 1) {
            // One bar: its force straight into the sums (see IntegriereGemerkt).
            const double s = sig[ns++];
            a.AddiereStab(s * faktor0 * p->as, p->y, p->z);
            b.AddiereStab(s * faktor1 * p->as, p->y, p->z);
            continue;
        }
        Summen ta, tb;
        for (int k = 0; k < schritt->npkt; ++k, ++p) {
            const double s = sig[ns++];
            ta.AddiereStab(s * faktor0 * p->as, p->y, p->z);
            tb.AddiereStab(s * faktor1 * p->as, p->y, p->z);
        }
        a.Addiere(ta.gN, ta.gMy, ta.gMz, ta.dN, ta.dMy, ta.dMz);
        b.Addiere(tb.gN, tb.gMy, tb.gMz, tb.dN, tb.dMy, tb.dMz);
    }
    m_hebel = b;
    m_hebelarmGesetzt = false;
    auto kraefte = [&](const Summen& s, Kraefte& k) {
        k.N = s.gN;
        k.My = s.gMy;
        k.Mz = s.gMz;
        if (!ohneVordehnung) {
            k.My -= k.N * m_z0ref;
            k.Mz += k.N * m_y0ref;
        }
    };
    kraefte(a, ohne);
    kraefte(b, mit);
}

// The same choice of partial sections as in Integriere.
void CSTB3D::BaueAuswertungsplan() {
    m_plan.generation = m_generation;
    m_plan.auswertung = m_auswertung;
    m_plan.anzahl = 0;
    for (int i = 0; i < m_nqgr; ++i) {
        const auto& tq = m_tq[static_cast<std::size_t>(i)];
        if (tq.mat < 1 || tq.npkt < 1) continue;
        if (m_auswertung == 1 && !m_mat[static_cast<std::size_t>(tq.mat - 1)].beton) continue;
        m_plan.schritte[static_cast<std::size_t>(m_plan.anzahl++)] = {
            static_cast<std::int16_t>(i), static_cast<std::int16_t>(tq.ipa),
            static_cast<std::int16_t>(tq.polygon ? 0 : tq.npkt)};
    }
}

void CSTB3D::Integriere(Kraefte& ges, const PolygonSummen* vorhanden, PolygonSummen* merke) {
    if (vorhanden != nullptr && vorhanden->stahlAnzahl <= static_cast<int>(vorhanden->stahl.size()))
        return IntegriereGemerkt(ges, *vorhanden);
    Summen sum;
    int polygon = 0;
    int stahl = 0;
    if (merke != nullptr) {
        merke->anzahl = 0;
        merke->stahlAnzahl = 0;
    }
    const bool ohneVordehnung = m_auswertung == 1 || m_auswertung == 2;
    // A kept evaluation of the same plane needs neither the laws nor the strains again.
    const bool stahlVorhanden =
        vorhanden != nullptr && vorhanden->stahlAnzahl <= static_cast<int>(vorhanden->stahl.size());
    // Prestrain and tensile peak per material for this state (see Zugspitze).
    double epspMat[kMaxMaterialien];
    double ftMat[kMaxMaterialien];
    MaterialZustand(ohneVordehnung, stahlVorhanden ? 0 : m_nmat, epspMat, ftMat);
    for (int i = 0; i < m_nqgr; ++i) {
        const auto& tq = m_tq[static_cast<std::size_t>(i)];
        if (tq.mat < 1 || tq.npkt < 1) continue;
        const auto& md = m_mat[static_cast<std::size_t>(tq.mat - 1)];
        if (m_auswertung == 1 && !md.beton) continue;
        if (tq.polygon) {
            // The sums stay in registers: the partial sums come back by value and are added here
            // in the same order as always.
            if (vorhanden != nullptr) {
                const Summen& v = vorhanden->tq[static_cast<std::size_t>(polygon++)];
                sum.Addiere(v.gN, v.gMy, v.gMz, v.dN, v.dMy, v.dMz);
            } else if (merke != nullptr) {
                Summen eigen, teil;
                if (IntegrierePolygon(tq, md, epspMat[tq.mat - 1], ftMat[tq.mat - 1], teil))
                    eigen.Addiere(teil.gN, teil.gMy, teil.gMz, teil.dN, teil.dMy, teil.dMz);
                sum.Addiere(eigen.gN, eigen.gMy, eigen.gMz, eigen.dN, eigen.dMy, eigen.dMz);
                if (merke->anzahl < static_cast<int>(merke->tq.size()))
                    merke->tq[static_cast<std::size_t>(merke->anzahl)] = eigen;
                ++merke->anzahl;
            } else {
                Summen teil;
                if (IntegrierePolygon(tq, md, epspMat[tq.mat - 1], ftMat[tq.mat - 1], teil))
                    sum.Addiere(teil.gN, teil.gMy, teil.gMz, teil.dN, teil.dMy, teil.dMz);
            }
            continue;
        }
        const double faktor = tq.bemgr != 0 ? m_bwf : 1.0;
        const double dT = md.durchEpsT, dC = md.durchEpsC;
        auto spannung = [&](const Punktdaten& p) {
            if (stahlVorhanden) return vorhanden->stahl[static_cast<std::size_t>(stahl++)];
            const double epsp = epspMat[tq.mat - 1], ft = ftMat[tq.mat - 1];
            const double eps = m_eps0 + m_ky * p.y + m_kz * p.z + epsp;
            const double sig = eps >= 0.0 ? ft * Verlauf(std::min(eps * dT, 1.0), md.m.n)
                                          : -md.m.f * Verlauf(std::min(eps * dC, 1.0), md.m.n);
            if (merke != nullptr) {
                if (merke->stahlAnzahl < static_cast<int>(merke->stahl.size()))
                    merke->stahl[static_cast<std::size_t>(merke->stahlAnzahl)] = sig;
                ++merke->stahlAnzahl;
            }
            return sig;
        };
        if (tq.npkt == 1) {
            // One bar: its force straight into the sums (see IntegriereGemerkt).
            const auto& p = m_pkt[static_cast<std::size_t>(tq.ipa)];
            sum.AddiereStab(spannung(p) * faktor * p.as, p.y, p.z);
            continue;
        }
        double gN = 0, gMy = 0, gMz = 0, dN = 0, dMy = 0, dMz = 0;
        for (int k = 0; k < tq.npkt; ++k) {
            const auto& p = m_pkt[static_cast<std::size_t>(tq.ipa + k)];
            const double F = spannung(p) * faktor * p.as;
            gN += F;
            gMy += F * p.z;
            gMz -= F * p.y;
            if (F < 0.0) {
                dN += F;
                dMy += F * p.z;
                dMz -= F * p.y;
            }
        }
        sum.Addiere(gN, gMy, gMz, dN, dMy, dMz);
    }
    // The lever arm of the resultants is evaluated when asked for (Hebelarm()).
    m_hebel = sum;
    m_hebelarmGesetzt = false;
    ges.N = sum.gN;
    ges.My = sum.gMy;
    ges.Mz = sum.gMz;
    if (!ohneVordehnung) {
        ges.My -= ges.N * m_z0ref;
        ges.Mz += ges.N * m_y0ref;
    }
}

double CSTB3D::Hebelarm() const {
    if (m_hebelarmGesetzt) return m_hebelarm;
    // Resultants smaller than 1 in magnitude count as 1 (a zone without force).
    double dN = m_hebel.dN, zN = m_hebel.gN - m_hebel.dN;
    const double zMy = m_hebel.gMy - m_hebel.dMy, zMz = m_hebel.gMz - m_hebel.dMz;
    if (std::fabs(dN) < 1.0) dN = 1.0;
    if (std::fabs(zN) < 1.0) zN = 1.0;
    const double dz = m_hebel.dMy / dN - zMy / zN;
    const double dy = m_hebel.dMz / dN - zMz / zN;
    return std::sqrt(dz * dz + dy * dy);
}

void CSTB3D::Bezugspunkt() {
    m_eps0 = -0.01;
    m_ky = 0.0;
    m_kz = 0.0;
    // Without the bars (a reset's first run) the uniform strain state below depends on the set-up
    // only: a section built again as before (every strip of a slab) takes what it left.
    PruefeAufbau();
    const bool nurBeton = m_auswertung == 1;
    if (nurBeton && m_bezug.generation == m_generation) {
        m_y0ref = m_bezug.y0;
        m_z0ref = m_bezug.z0;
        m_eps1b = m_bezug.eps1b;
        m_eps2b = m_bezug.eps2b;
        m_eps2s = m_bezug.eps2s;
        m_geschlossen = m_bezug.geschlossen;
        m_hebel = m_bezug.hebel;
        m_hebelarmGesetzt = false;
        return;
    }
    m_y0ref = 0.0;
    m_z0ref = 0.0;
    double N, My, Mz;
    spareq(2, 0.0, 99.0, N, My, Mz);
    if (std::fabs(N) > 1e-300) {
        m_y0ref = -(Mz / N);
        m_z0ref = My / N;
    }
    if (nurBeton)
        m_bezug = {m_generation, m_y0ref, m_z0ref, m_eps1b, m_eps2b, m_eps2s, m_geschlossen, m_hebel};
}

}  // namespace design
