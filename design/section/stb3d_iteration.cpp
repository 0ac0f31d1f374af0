// Safety and strain-state iterations of the section.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "design/section/stb3d.h"

namespace design {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr int kMaxSicherSchritte = 125;
constexpr int kMaxJacobi = 25;
constexpr int kMaxDehnSchritte = 100;
constexpr int kMaxHalbierungen = 4;
// Largest remaining distance with which a vanishing Newton step ends the safety iteration.
constexpr double kRestBeiKleinemSchritt = 1e-3;

// Wraps an angle into -pi ... pi.
double Wickle(double x) {
    if (x >= -kPi && x < kPi) return x;  // already wrapped (the common case)
    const double v = x / (2.0 * kPi) + 5.5;
    return (v - std::floor(v)) * 2.0 * kPi - kPi;
}

double Atan2(double y, double x) {
    return (y == 0.0 && x == 0.0) ? kPi / 2.0 : std::atan2(y, x);
}

double MinBetrag(double v, double min) {
    if (std::fabs(v) >= min) return v;
    return v < 0.0 ? -min : min;
}

double Det3(const double a[3][3]) {
    return a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) -
           a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
           a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
}

// Cramer's rule with a given determinant.
void Cramer(const double a[3][3], double D, const double b[3], double x[3]) {
    for (int i = 0; i < 3; ++i) {
        double m[3][3];
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c) m[r][c] = (c == i) ? b[r] : a[r][c];
        x[i] = Det3(m) / D;
    }
}

}  // namespace

void CSTB3D::UltimativeKraefte(double alpha, double dkz, double& N, double& My, double& Mz) {
    if (alpha != m_alphaZuletzt) {  // the iterations ask many times for the same direction
        m_alphaZuletzt = alpha;
        m_cosZuletzt = std::cos(alpha);
        m_sinZuletzt = std::sin(alpha);
    }
    m_eps0 = 0.0;
    m_ky = m_cosZuletzt;
    m_kz = m_sinZuletzt;
    spareq(2, 0.0, dkz, N, My, Mz);
}

void CSTB3D::Normiere(double N, double My, double Mz, double& n, double& my, double& mz) const {
    my = (My - m_ezn * N) * m_durchMyn;
    mz = (m_eyn * N + Mz) * m_durchMzn;
    n = N * m_durchNn;
}

double CSTB3D::Abstand(double alpha, double dkz, double zielL, double zielP, double& n, double& my,
                       double& mz, double& dL, double& dP) {
    double N, My, Mz;
    UltimativeKraefte(alpha, dkz, N, My, Mz);
    Normiere(N, My, Mz, n, my, mz);
    const double lambda = Atan2(mz, my);
    const double phi = Atan2(n, std::sqrt(my * my + mz * mz));
    dL = Wickle(lambda - zielL);
    dP = Wickle(phi - zielP);
    return std::sqrt(dL * dL + dP * dP);
}

IterStatus CSTB3D::Sicher(double alpha0, double dkz0, double& N, double& My, double& Mz, double& gamma) {
    Trace* tr = trace();
    if (tr) tr->Printf("->Sicher(*n = %5f *my = %5f *mz = %5f\n", N, My, Mz);
    if (My == 0.0 && Mz == 0.0) My = 1e-9;

    // Normalising capacities: uniform strain, then bending at dkz 12 about y and about z.
    double n0, my0, mz0;
    UltimativeKraefte(0.0, N > 0.0 ? 33.0 : 0.0, n0, my0, mz0);
    m_nn = n0;
    m_myn = my0;
    m_mzn = mz0;
    m_ezn = m_nn != 0.0 ? m_myn / m_nn : 0.0;
    m_eyn = m_nn != 0.0 ? -m_mzn / m_nn : 0.0;
    if (std::fabs(m_ezn) < 1e-6) m_ezn = 0.0;
    if (std::fabs(m_eyn) < 1e-6) m_eyn = 0.0;
    m_nn = std::fabs(m_nn);
    if (m_nn < 1e-300) m_nn = 1.0;
    {
        double n1, my1, mz1;
        UltimativeKraefte((My - N * m_ezn) < 0.0 ? -kPi / 2 : kPi / 2, 12.0, n1, my1, mz1);
        m_myn = std::fabs(my1 - n1 * m_ezn);
        UltimativeKraefte((N * m_eyn + Mz) < 0.0 ? 0.0 : kPi, 12.0, n1, my1, mz1);
        m_mzn = std::fabs(n1 * m_eyn + mz1);
        if (m_myn < 1e-300) m_myn = 1.0;
        if (m_mzn < 1e-300) m_mzn = 1.0;
    }
    m_durchNn = 1.0 / m_nn;
    m_durchMyn = 1.0 / m_myn;
    m_durchMzn = 1.0 / m_mzn;

    double ne, mye, mze;
    Normiere(N, My, Mz, ne, mye, mze);
    const double zielL = Atan2(mze, mye);
    const double zielP = Atan2(ne, std::hypot(mye, mze));
    const double rhoE = std::sqrt(ne * ne + mye * mye + mze * mze);

    double dkz = std::min(zielP * 30.0 / kPi + 16.0, 20.0);
    const bool startwerte = dkz0 <= 33.0;
    if (startwerte) dkz = dkz0;

    // Coupling of the two bending directions at the start dkz.
    double n, my, mz;
    double mykz, mzkz, myky, mzky;
    UltimativeKraefte(mye < 0.0 ? -kPi / 2 : kPi / 2, dkz, n, my, mz);
    Normiere(n, my, mz, n, my, mz);
    mykz = my / MinBetrag(m_kz, 1e-300);
    mzkz = mz / MinBetrag(m_kz, 1e-300);
    UltimativeKraefte(mze < 0.0 ? 0.0 : kPi, dkz, n, my, mz);
    Normiere(n, my, mz, n, my, mz);
    myky = my / MinBetrag(m_ky, 1e-300);
    mzky = mz / MinBetrag(m_ky, 1e-300);
    if (std::fabs(myky) < 1e-9) myky = 0.0;
    if (std::fabs(mzkz) < 1e-9) mzkz = 0.0;
    const bool schief = (mzky != 0.0 && std::fabs(myky / mzky) > 0.001) ||
                        (mykz != 0.0 && std::fabs(mzkz / mykz) > 0.001) ||
                        (std::fabs(mye) > 1e-6 && std::fabs(mze) > 1e-6);
    if (tr) {
        tr->Printf("myky= %lf mzky = %lf\n", myky, mzky);
        tr->Printf("mzkz= %lf mykz = %lf\n", mzkz, mykz);
        tr->Printf("my= %lf mz = %lf\n", mye, mze);
        tr->Printf("alf0= %.lf dkz0 = %lf\n", alpha0, dkz0);
        tr->Printf("****** schief = %d ******\n", schief ? 1 : 0);
    }

    double alpha;
    if (!schief) {
        alpha = Wickle(kPi / 2 + zielL);
    } else if (!startwerte) {
        double O = myky * mzkz - mykz * mzky;
        if (std::fabs(O) < 1e-5) O = 1.0;
        const double ky = (mye * mzkz - mykz * mze) / O;
        const double kz = (myky * mze - mye * mzky) / O;
        alpha = std::atan2(kz, ky);
    } else {
        alpha = alpha0;
    }

    double dL, dP;
    double dist = Abstand(alpha, dkz, zielL, zielP, n, my, mz, dL, dP);
    int i = 0;
    int j = 0;
    double jLk = 0, jPk = 0, jLa = 0, jPa = 0;  // d(dL, dP)/d(dkz) and d(dL, dP)/d(alpha)
    bool jacobiDa = false;
    IterStatus status = ITER_OK;
    for (;;) {
        if (tr) tr->Printf("****************************** iter = %d\n", j);
        if (!jacobiDa || dist > 0.001 || i == 3) {
            double n2, my2, mz2, dL2, dP2;
            Abstand(alpha, dkz + 0.01, zielL, zielP, n2, my2, mz2, dL2, dP2);
            jLk = Wickle(dL2 - dL) * 100.0;
            jPk = Wickle(dP2 - dP) * 100.0;
            if (schief) {
                Abstand(alpha + 0.01, dkz, zielL, zielP, n2, my2, mz2, dL2, dP2);
                jLa = Wickle(dL2 - dL) * 100.0;
                jPa = Wickle(dP2 - dP) * 100.0;
            }
            i = 0;
            jacobiDa = true;
        }
        double ddkz, dalpha;
        const double det = jLk * jPa - jLa * jPk;
        if (schief && std::fabs(det) > 0.0) {
            const double D = MinBetrag(det, 1e-9);
            ddkz = (-dL * jPa + dP * jLa) / D;
            dalpha = (-dP * jLk + dL * jPk) / D;
        } else {
            // Uniaxial, or no change at all with dkz and alpha: near the pure-tension end of the
            // domain every bar has yielded and the cracked concrete carries nothing, so every
            // state gives the same forces; the one-dimensional step leads out of that plateau.
            dalpha = 0.0;
            ddkz = -dP / MinBetrag(jPk, 1e-9);
        }
        ++j;
        const double uk = ddkz, ua = dalpha;
        ddkz = std::clamp(ddkz, std::max(-0.5 * dkz, -1.1), std::min((32.0 - dkz) * 0.5, 1.0));
        dalpha = std::clamp(dalpha, -0.2, 0.22);
        if (std::fabs(uk) >= 1e-9 && std::fabs(ua) >= 1e-9) {
            const double r = std::min(ddkz / uk, dalpha / ua);
            ddkz = r * uk;
            dalpha = r * ua;
        }
        // The ultimate-strain domain has kinks (at dkz 5 and 6 the reference point of the
        // strains moves to the bar), where a full Newton step can jump back and forth across
        // the solution for ever. A step that does not bring the distance down is halved.
        const double distVorher = dist;
        const double dkzVorher = dkz, alphaVorher = alpha;
        double teil = 1.0;
        for (int halbierung = 0;; ++halbierung) {
            dkz = dkzVorher + teil * ddkz;
            alpha = Wickle(alphaVorher + teil * dalpha);
            dist = Abstand(alpha, dkz, zielL, zielP, n, my, mz, dL, dP);
            if (dist < distVorher || dist < 1e-4 || halbierung == kMaxHalbierungen) break;
            teil *= 0.5;
        }
        ++i;
        // The step test uses the Newton step before its limits: a step cut to nothing at
        // the end of the domain (dkz 32) is no convergence.
        // A small step counts only near the target (a vanishing step on a plateau does not).
        const double rest = schief ? dist : std::fabs(dP);
        if ((std::fabs(ua) < 1e-4 && std::fabs(uk) <= 1e-4 && rest < kRestBeiKleinemSchritt) || dist < 1e-4) {
            if (tr) tr->Printf("(ITERATION DES SICHERHEITSNACHWEISES hat wohl geklappt mit iter = %d)\n", j);
            break;
        }
        if (j >= kMaxSicherSchritte) {
            if (tr) tr->Printf("(ITERATION DES SICHERHEITSNACHWEISES NACH %d SCHRITTEN ABGEBROCHEN)\n", j);
            status = ITER_NICHT_KONVERGIERT;
            break;
        }
    }

    N = m_nn * n;
    My = N * m_ezn + m_myn * my;
    Mz = m_mzn * mz - N * m_eyn;
    const double rhoU = std::sqrt(n * n + my * my + mz * mz);
    gamma = rhoE > 0.0 ? rhoU / rhoE : 0.0;
    if (tr) {
        tr->Printf("Sicher(*gam = %.3f *iab = %d) : *n = %5f *my = %5f *mz = %5f\n", gamma,
                   static_cast<int>(status), N, My, Mz);
        tr->Printf("m_nn = %5f m_myn = %5f m_mzn = %5f ru = %5f r = %5f\n", m_nn, m_myn, m_mzn, rhoU, rhoE);
    }
    return status;
}

IterStatus CSTB3D::DEHNZU(double& N, double& My, double& Mz, double eps0, double ky, double kz,
                          double& dmdk) {
    Trace* tr = trace();
    const double ziel[3] = {N, Mz, My};
    {
        double n = N, my = My, mz = Mz, gam = 0.0;
        const IterStatus s = Sicher(0.0, 99.0, n, my, mz, gam);
        if (gam < 0.95 && s == ITER_OK) {
            if (tr) tr->Printf(" ** GRENZDEHNUNGEN UEBERSCHRITTEN\n SICHERHEITSNACHWEIS **\n");
            N = n;
            My = my;
            Mz = mz;
            m_erg[0] = n;
            m_erg[1] = my;
            m_erg[2] = mz;
            SpeichereErgebnisse(3, gam);
            return ITER_GRENZDEHNUNG;
        }
    }

    double x[3] = {eps0, ky, kz};
    double J[3][3] = {};
    double D = 1.0;
    int c = 0;
    bool konvergiert = false;
    for (int durchgang = 0; durchgang < 2 && !konvergiert; ++durchgang) {
        double daempfung = 1.0;
        c = 0;
        int schritte = 0;
        x[0] = eps0;
        x[1] = ky;
        x[2] = kz;
        auto auswerten = [&](const double* v, double F[3]) {
            m_eps0 = v[0];
            m_ky = v[1];
            m_kz = v[2];
            double n, my, mz;
            spareq(2, 0.0, 99.0, n, my, mz);
            F[0] = n;
            F[1] = mz;
            F[2] = my;
        };
        double F[3];
        auswerten(x, F);
        bool jacobiFaellig = true;
        bool jacobiEingefroren = false;
        double Dvorher = 0.0;
        while (m_eps1b >= m_epscu && m_eps2s <= m_epssu) {
            double r[3];
            double norm = 0.0;
            for (int k = 0; k < 3; ++k) {
                r[k] = ziel[k] - F[k];
                const double q = r[k] / std::max(std::fabs(ziel[k]), 1.0);
                norm += q * q;
            }
            norm = std::sqrt(norm);
            if (jacobiFaellig && !jacobiEingefroren) {
                for (int k = 0; k < 3; ++k) {
                    double h = std::max(std::fabs(x[k]) * 0.01, 0.01);
                    if (x[k] < 0.0) h = -h;
                    double xh[3] = {x[0], x[1], x[2]};
                    xh[k] += h;
                    double Fh[3];
                    auswerten(xh, Fh);
                    for (int rr = 0; rr < 3; ++rr) J[rr][k] = (Fh[rr] - F[rr]) / h;
                }
                auswerten(x, F);
                D = MinBetrag(Det3(J), 1e-9);
                ++c;
                if (c >= 2) {
                    if (D / Dvorher > 0.5) jacobiEingefroren = true;
                }
                jacobiFaellig = true;
                Dvorher = D;
            }
            if (c == kMaxJacobi) {
                if (tr) tr->Printf("* ITERATION DES DEHNUNGSZUSTANDES NACH %d SCHRITTEN ABGEBROCHEN *\n", c);
                return ITER_GRENZDEHNUNG;
            }
            if (durchgang == 1) daempfung = 1.0 - std::pow(0.5, c);
            if (norm < 1e-4) {
                // Converged where the residual was measured; a step through a (nearly)
                // singular Jacobian would only carry the state away from it.
                konvergiert = true;
                break;
            }
            double dx[3];
            Cramer(J, D, r, dx);
            for (int k = 0; k < 3; ++k) {
                dx[k] *= daempfung;
                x[k] += dx[k];
            }
            bool klein = true;
            const double ab[3][2] = {{1, 0}, {2, 1}, {3, 2}};
            for (const auto& p : ab) {
                const double e = std::cos(0.2 * kPi * p[0]) * m_zmax * dx[2] +
                                 std::cos(kPi * p[1]) * m_ymax * dx[1] + dx[0];
                if (std::fabs(e) >= 1e-4) klein = false;
            }
            if (klein) {
                konvergiert = true;
                break;
            }
            if (++schritte > kMaxDehnSchritte) {
                if (tr)
                    tr->Printf("* (2)ITERATION DES DEHNUNGSZUSTANDES NACH %d SCHRITTEN ABGEBROCHEN *\n",
                               schritte);
                auswerten(x, F);
                N = F[0];
                Mz = F[1];
                My = F[2];
                return ITER_NICHT_KONVERGIERT;
            }
            auswerten(x, F);
        }
        if (!konvergiert && durchgang == 1) {
            if (tr) tr->Printf("* ITERATION DES DEHNUNGSZUSTANDES NACH %d SCHRITTEN ABGEBROCHEN *\n", c);
            return ITER_GRENZDEHNUNG;
        }
    }

    m_eps0 = x[0];
    m_ky = x[1];
    m_kz = x[2];
    spareq(2, 0.0, 99.0, N, My, Mz);
    // Tangent bending stiffness along the moment direction of the forces reached.
    {
        double b[3] = {0.0, 0.0, 1.0};
        const double mBetrag = std::hypot(My, Mz);
        if (std::fabs(My) >= 1e-4 || std::fabs(Mz) >= 1e-4) {
            b[1] = Mz / mBetrag;
            b[2] = My / mBetrag;
        }
        double k[3];
        Cramer(J, D, b, k);
        const double kb = std::hypot(k[2], k[1]);
        dmdk = kb > 0.0 ? 1.0 / kb : 0.0;
    }
    m_dmdk = dmdk;
    const double EIy = 0.0, EIz = 0.0;  // fallbacks of a vanishing curvature
    m_By = std::fabs(m_kz) >= 1e-5 ? std::fabs(ziel[2] / m_kz) : EIy;
    m_Bz = std::fabs(m_ky) >= 1e-5 ? std::fabs(ziel[1] / m_ky) : EIz;
    if (tr) {
        tr->Printf("(DEHNZU) iter = %d m_EIy = %e m_EIz = %e ", c, EIy, EIz);
        tr->Printf("-> m_By = %e m_Bz = %e\n", m_By, m_Bz);
        tr->Printf("m_By = fabs(mtx[2]/mtx[15]): mtx[2] = %e mtx[15] = %e\n", ziel[2], m_kz);
        tr->Printf("m_Bz = fabs(mtx[1]/mtx[11]): mtx[1] = %e mtx[11] = %e\n", ziel[1], m_ky);
    }
    return ITER_OK;
}

}  // namespace design
