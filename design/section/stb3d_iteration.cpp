// Safety and strain-state iterations of the section.
#include <algorithm>
#include <bit>
#include <cmath>
#include <numbers>

#include "design/section/richtungswinkel.h"
#include "design/section/stb3d.h"

namespace design {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr int kMaxSicherSchritte = 125;
constexpr int kMaxJacobi = 25;
constexpr int kMaxDehnSchritte = 100;
constexpr int kMaxHalbierungen = 4;
// Strain-state iteration: halvings of one trial step, damping levels of the
// Levenberg-Marquardt fallback, the largest strain change of one step at the
// extreme fibre [per mille], and the residual at which the forces count as reached
// (each force component relative to its target, at least 1 kN or 1 kNm).
constexpr int kMaxDehnHalbierungen = 12;
constexpr int kMaxDaempfungsstufen = 24;
constexpr int kMaxGedaempftHalbierungen = 3;
constexpr int kMaxEnergieSchritte = 12;
constexpr double kMaxDehnungsschritt = 10.0;
constexpr double kDehnToleranz = 1e-8;
// Largest remaining distance with which a vanishing Newton step ends the safety iteration.
constexpr double kRestBeiKleinemSchritt = 1e-3;

// Wraps an angle into -pi ... pi.
double Wickle(double x) {
    if (x >= -kPi && x < kPi) return x;  // already wrapped (the common case)
    const double v = x / (2.0 * kPi) + 5.5;
    return (v - std::floor(v)) * 2.0 * kPi - kPi;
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

// Solves (A^T A + mu I) u = A^T b, or A u = b when mu is 0, by Gaussian elimination
// with partial pivoting. False when the system is singular to working precision.
bool LoeseGedaempft(const double A[3][3], const double b[3], double mu, double u[3]) {
    double m[3][4];
    if (mu == 0.0) {
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) m[i][j] = A[i][j];
            m[i][3] = b[i];
        }
    } else {
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) {
                double sum = 0.0;
                for (int k = 0; k < 3; ++k) sum += A[k][i] * A[k][j];
                m[i][j] = sum + (i == j ? mu : 0.0);
            }
            double sum = 0.0;
            for (int k = 0; k < 3; ++k) sum += A[k][i] * b[k];
            m[i][3] = sum;
        }
    }
    double groesse = 0.0;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) groesse = std::max(groesse, std::fabs(m[i][j]));
    if (!(groesse > 0.0) || !std::isfinite(groesse)) return false;
    for (int c = 0; c < 3; ++c) {
        int p = c;
        for (int r = c + 1; r < 3; ++r)
            if (std::fabs(m[r][c]) > std::fabs(m[p][c])) p = r;
        if (std::fabs(m[p][c]) <= 1e-13 * groesse) return false;
        if (p != c)
            for (int j = 0; j < 4; ++j) std::swap(m[p][j], m[c][j]);
        for (int r = c + 1; r < 3; ++r) {
            const double f = m[r][c] / m[c][c];
            for (int j = c; j < 4; ++j) m[r][j] -= f * m[c][j];
        }
    }
    for (int i = 2; i >= 0; --i) {
        double sum = m[i][3];
        for (int j = i + 1; j < 3; ++j) sum -= m[i][j] * u[j];
        u[i] = sum / m[i][i];
    }
    return std::isfinite(u[0]) && std::isfinite(u[1]) && std::isfinite(u[2]);
}

}  // namespace

void CSTB3D::UltimativeKraefte(double alpha, double dkz, double& N, double& My, double& Mz) {
    PruefeAufbau();
    const std::uint64_t a = std::bit_cast<std::uint64_t>(alpha);
    const std::uint64_t d = std::bit_cast<std::uint64_t>(dkz);
    std::uint64_t h = (a ^ (a >> 29)) * 0x9E3779B97F4A7C15ull;
    h ^= (d ^ (d >> 31)) * 0xC2B2AE3D27D4EB4Full;
    h ^= h >> 32;
    const std::size_t satz = static_cast<std::size_t>(h % kUltimativSaetze) * kUltimativWege;
    UltimativerSchluessel* schluessel = &m_ultimativSchluessel[satz];
    const std::uint32_t jetzt = ++m_ultimativUhr;
    std::size_t weg = kUltimativWege;
    for (std::size_t w = 0; w < kUltimativWege; ++w) {
        const auto& s = schluessel[w];
        if (s.generation == m_generation && s.alpha == a && s.dkz == d && s.auswertung == m_auswertung) {
            weg = w;
            break;
        }
    }
    Kraefte k;
    if (weg < kUltimativWege) {
        schluessel[weg].benutzt = jetzt;
        const auto& platz = m_ultimativ[satz + weg];
        m_eps0 = platz.eps0;
        m_ky = platz.ky;
        m_kz = platz.kz;
        m_eps1b = platz.eps1b;
        m_eps2b = platz.eps2b;
        m_eps2s = platz.eps2s;
        m_geschlossen = platz.geschlossen;
        if (platz.polygone.stahlAnzahl <= static_cast<int>(platz.polygone.stahl.size()))
            IntegriereGemerkt(k, platz.polygone);
        else
            Integriere(k, &platz.polygone);
    } else {
        if (alpha != m_alphaZuletzt) {  // the iterations ask many times for the same direction
            m_alphaZuletzt = alpha;
            m_cosZuletzt = std::cos(alpha);
            m_sinZuletzt = std::sin(alpha);
        }
        m_eps0 = 0.0;
        m_ky = m_cosZuletzt;
        m_kz = m_sinZuletzt;
        dehn12(dkz);
        PolygonSummen polygone;
        Integriere(k, nullptr, &polygone);
        if (polygone.anzahl <= static_cast<int>(polygone.tq.size())) {
            // The least recently used state of the set makes room (unsigned differences
            // survive the wrap of the clock).
            std::size_t alt = 0;
            for (std::size_t w = 1; w < kUltimativWege; ++w)
                if (jetzt - schluessel[w].benutzt > jetzt - schluessel[alt].benutzt) alt = w;
            schluessel[alt] = {m_generation, a, d, m_auswertung, jetzt};
            m_ultimativ[satz + alt] = {m_eps0,  m_ky,    m_kz,          m_eps1b,
                                       m_eps2b, m_eps2s, m_geschlossen, polygone};
        }
    }
    N = k.N;
    My = k.My;
    Mz = k.Mz;
}

inline void CSTB3D::Normiere(double N, double My, double Mz, double& n, double& my, double& mz) const {
    my = (My - m_ezn * N) * m_durchMyn;
    mz = (m_eyn * N + Mz) * m_durchMzn;
    n = N * m_durchNn;
}

double CSTB3D::Abstand(double alpha, double dkz, double zielL, double zielP, double& n, double& my,
                       double& mz, double& dL, double& dP) {
    double N, My, Mz;
    UltimativeKraefte(alpha, dkz, N, My, Mz);
    Normiere(N, My, Mz, n, my, mz);
    const double lambda = Richtungswinkel(mz, my);
    const double phi = Richtungswinkel(n, std::sqrt(my * my + mz * mz));
    dL = Wickle(lambda - zielL);
    dP = Wickle(phi - zielP);
    return std::sqrt(dL * dL + dP * dP);
}

IterStatus CSTB3D::SicherIteration(double& alpha, double& dkz, double zielL, double zielP, bool schief,
                                   double& n, double& my, double& mz) {
    Trace* tr = trace();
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

    return status;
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
    const double zielL = Richtungswinkel(mze, mye);
    const double zielP = Richtungswinkel(ne, std::hypot(mye, mze));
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

    IterStatus status;
    if (tr != nullptr) {
        status = SicherIteration(alpha, dkz, zielL, zielP, schief, n, my, mz);
    } else {
        // The key: everything the iteration reads besides the points and materials.
        const double werte[] = {m_bwf,
                                alpha,
                                dkz,
                                zielL,
                                zielP,
                                m_ezn,
                                m_eyn,
                                m_durchNn,
                                m_durchMyn,
                                m_durchMzn,
                                schief ? 1.0 : 0.0,
                                m_y0ref,
                                m_z0ref};
        std::array<std::uint64_t, 13> schluessel;
        std::uint64_t h = static_cast<std::uint64_t>(m_auswertung) * 0x9E3779B97F4A7C15ull;
        for (std::size_t k = 0; k < schluessel.size(); ++k) {
            schluessel[k] = std::bit_cast<std::uint64_t>(werte[k]);
            h = (h ^ schluessel[k] ^ (schluessel[k] >> 29)) * 0xC2B2AE3D27D4EB4Full;
        }
        StaebeSchluessel(m_sicherStaebe);
        for (const std::uint64_t v : m_sicherStaebe) h = (h ^ v ^ (v >> 31)) * 0x9E3779B97F4A7C15ull;
        h ^= h >> 32;
        if (m_sicherMerk.empty()) m_sicherMerk.resize(kSicherWege * kSicherSaetze);
        SicherMerk* satz = &m_sicherMerk[static_cast<std::size_t>(h % kSicherSaetze) * kSicherWege];
        const std::uint32_t jetzt = ++m_sicherUhr;
        SicherMerk* gemerkt = nullptr;
        for (std::size_t w = 0; w < kSicherWege && gemerkt == nullptr; ++w)
            if (satz[w].generation == m_generation && satz[w].auswertung == m_auswertung &&
                satz[w].werte == schluessel && satz[w].staebe == m_sicherStaebe)
                gemerkt = &satz[w];
        if (gemerkt != nullptr) {
            gemerkt->benutzt = jetzt;
            alpha = gemerkt->alpha;
            dkz = gemerkt->dkz;
            status = gemerkt->status;
            double dL, dP;
            Abstand(alpha, dkz, zielL, zielP, n, my, mz, dL, dP);
        } else {
            status = SicherIteration(alpha, dkz, zielL, zielP, schief, n, my, mz);
            std::size_t alt = 0;
            for (std::size_t w = 1; w < kSicherWege; ++w)
                if (jetzt - satz[w].benutzt > jetzt - satz[alt].benutzt) alt = w;
            SicherMerk& neu = satz[alt];
            neu.generation = m_generation;
            neu.auswertung = m_auswertung;
            neu.werte = schluessel;
            neu.staebe.assign(m_sicherStaebe.begin(), m_sicherStaebe.end());
            neu.alpha = alpha;
            neu.dkz = dkz;
            neu.status = status;
            neu.benutzt = jetzt;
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

// Strain state of given forces. A cracked section with yielding bars has a nearly singular,
// piecewise constant Jacobian, and near the capacity the state sought lies far out on the yield
// plateau: plain Newton steps overshoot, cycle, or stall. Each step therefore has to pass a
// merit test before it is taken:
//  - with monotonic laws the merit is the strain energy (see below): the Newton step, or a
//    Levenberg-Marquardt step where the Newton step is longer than the cap, goes along its line
//    to where the energy stops falling; when neither falls, the steepest descent of the energy
//    moves the state along directions the Jacobian cannot see (bars in one line, all concrete
//    cracked) until the forces respond;
//  - otherwise the merit is the scaled residual: the step is halved until it lowers it.
// A step that fails with a secant Jacobian renews it by differences; good full steps update it
// (Broyden). Converged means one thing only: the scaled residual of an evaluated state is below
// the tolerance; the state must then lie within the strain limits.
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

    // Forces in units of their targets (at least 1 kN or kNm); unknowns in strains at the
    // extreme fibres, so that the damping treats the three alike.
    double s[3];
    for (int k = 0; k < 3; ++k) s[k] = 1.0 / std::max(std::fabs(ziel[k]), 1.0);
    const double L[3] = {1.0, std::max(m_ymax, 1e-3), std::max(m_zmax, 1e-3)};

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
    auto residuum = [&](const double F[3], double r[3]) {
        double norm = 0.0;
        for (int k = 0; k < 3; ++k) {
            r[k] = (ziel[k] - F[k]) * s[k];
            norm += r[k] * r[k];
        }
        return std::sqrt(norm);
    };
    auto innerhalb = [&] { return m_eps1b >= m_epscu && m_eps2s <= m_epssu; };
    // Forward-difference Jacobian d(F)/d(x) at x (F = F(x)) with steps h; leaves the state at x.
    auto jacobi = [&](const double x[3], const double F[3], const double h[3], double J[3][3]) {
        for (int k = 0; k < 3; ++k) {
            double xh[3] = {x[0], x[1], x[2]};
            xh[k] += h[k];
            double Fh[3];
            auswerten(xh, Fh);
            for (int r = 0; r < 3; ++r) J[r][k] = (Fh[r] - F[r]) / h[k];
        }
        m_eps0 = x[0];
        m_ky = x[1];
        m_kz = x[2];
        double n, my, mz;
        spareq(2, 0.0, 99.0, n, my, mz);
    };

    // For monotonic stress-strain laws the forces are the gradient of the convex strain energy of
    // the section (in conjugate form: N, sum(sigma y), sum(sigma z) about the origin), so the
    // slope of the energy along a direction d is d . g and never decreases along the line. That
    // gives a line search that cannot stall in the flat valleys of the residual norm: the step
    // goes to where the slope vanishes (regula falsi, Illinois variant).
    const bool umBezugspunkt = m_auswertung != 1 && m_auswertung != 2;
    const double y0 = umBezugspunkt ? m_y0ref : 0.0, z0 = umBezugspunkt ? m_z0ref : 0.0;
    auto steigung = [&](const double Fv[3], const double d[3]) {
        const double dN = Fv[0] - ziel[0];
        return d[0] * dN + d[1] * (-(Fv[1] - ziel[1]) + y0 * dN) + d[2] * (Fv[2] - ziel[2] + z0 * dN);
    };
    double x[3] = {eps0, ky, kz};
    // Line search from t0, widened by doubling up to tmax while the energy still falls.
    auto LinieNachEnergie = [&](const double d[3], const double F0[3], double xNeu[3], double FNeu[3],
                                double& t, bool& verkuerzt, double t0 = 1.0, double tmax = 1.0) {
        const double phi0 = steigung(F0, d);
        if (!(phi0 < 0.0)) return false;  // no descent (a non-monotonic law or a stale Jacobian)
        auto probe = [&](double tt) {
            for (int k = 0; k < 3; ++k) xNeu[k] = x[k] + tt * d[k];
            auswerten(xNeu, FNeu);
            return steigung(FNeu, d);
        };
        double a = 0.0, fa = phi0;
        t = t0;
        double fb = probe(t);
        while (std::isfinite(fb) && fb < 0.0 && 2.0 * t <= tmax) {
            a = t;
            fa = fb;
            t *= 2.0;
            fb = probe(t);
        }
        if (!std::isfinite(fb)) return false;
        if (fb <= 0.0 || (a == 0.0 && t == 1.0 && fb <= 0.5 * -phi0)) return true;
        verkuerzt = true;
        double b = t;
        int seite = 0;
        for (int i = 0; i < kMaxEnergieSchritte; ++i) {
            t = a - fa * (b - a) / (fb - fa);
            if (!(t > a && t < b)) t = 0.5 * (a + b);
            const double ft = probe(t);
            if (std::fabs(ft) <= 0.5 * -phi0) return true;
            if (ft < 0.0) {
                a = t;
                fa = ft;
                if (seite == -1) fb *= 0.5;
                seite = -1;
            } else {
                b = t;
                fb = ft;
                if (seite == 1) fa *= 0.5;
                seite = 1;
            }
        }
        if (a > 0.0) {  // the last point below the minimum still lowered the energy
            t = a;
            probe(a);
            return true;
        }
        return false;
    };
    // The energy argument needs monotonic laws: a concrete tensile branch scaled by the largest
    // concrete strain of the state is none. Without it, steps are judged by the residual alone.
    bool energie = true;
    for (int i = 0; i < m_nmat; ++i) {
        const auto& md = m_mat[static_cast<std::size_t>(i)];
        if (!(md.m.n > 0.0) || (md.beton && md.m.eps_t > 0.0)) energie = false;
    }

    double F[3], r[3];
    auswerten(x, F);
    double norm = residuum(F, r);
    double A[3][3] = {};  // Jacobian of the scaled forces by the strains at the extreme fibres
    bool jacobiFaellig = true;
    bool ausDifferenzen = false;  // A is the difference Jacobian of the current state
    int c = 0;
    int schritte = 0;
    IterStatus status = ITER_OK;
    const double grenze = std::max(kMaxDehnungsschritt, m_epssu - m_epscu);
    while (!(norm < kDehnToleranz)) {
        if (schritte == kMaxDehnSchritte) {
            if (tr)
                tr->Printf("* (2)ITERATION DES DEHNUNGSZUSTANDES NACH %d SCHRITTEN ABGEBROCHEN *\n",
                           schritte);
            status = ITER_NICHT_KONVERGIERT;
            break;
        }
        if (jacobiFaellig) {
            if (c == kMaxJacobi) {
                status = ITER_GRENZDEHNUNG;
                break;
            }
            // Small one-sided differences: the derivative of the branch the state is on.
            double h[3], J[3][3];
            for (int k = 0; k < 3; ++k)
                h[k] = (x[k] < 0.0 ? -1e-6 : 1e-6) * std::max(std::fabs(x[k]), 1.0 / L[k]);
            jacobi(x, F, h, J);
            for (int i = 0; i < 3; ++i)
                for (int k = 0; k < 3; ++k) A[i][k] = s[i] * J[i][k] / L[k];
            ++c;
            jacobiFaellig = false;
            ausDifferenzen = true;
        }
        ++schritte;

        double spur = 0.0;
        for (const auto& zeile : A)
            for (double a : zeile) spur += a * a;
        double xNeu[3], FNeu[3], rNeu[3], t = 1.0;
        bool angenommen = false;
        bool verkuerzt = false;  // the step was shortened or is no Newton step
        // Newton step, or Levenberg-Marquardt steps with growing damping where the Newton step
        // is longer than the cap (a nearly singular Jacobian) or does not lower the merit.
        double mu = 0.0;
        for (int stufe = 0; stufe <= kMaxDaempfungsstufen && !angenommen; ++stufe) {
            double u[3];
            const bool geloest = LoeseGedaempft(A, r, mu, u);
            const double dehnung = geloest ? std::fabs(u[0]) + std::fabs(u[1]) + std::fabs(u[2]) : 0.0;
            if (geloest && dehnung <= grenze && dehnung > 0.0) {
                double d[3];
                for (int k = 0; k < 3; ++k) d[k] = u[k] / L[k];
                verkuerzt = mu > 0.0;
                if (energie) {
                    angenommen = LinieNachEnergie(d, F, xNeu, FNeu, t, verkuerzt);
                    // A damped step that does not lower the energy is no better with more damping.
                    if (!angenommen && mu > 0.0) break;
                } else {
                    // Backtracking on the residual norm.
                    const int halbierungen = mu == 0.0 ? kMaxDehnHalbierungen : kMaxGedaempftHalbierungen;
                    t = 1.0;
                    for (int halbierung = 0; halbierung <= halbierungen; ++halbierung, t *= 0.5) {
                        for (int k = 0; k < 3; ++k) xNeu[k] = x[k] + t * d[k];
                        auswerten(xNeu, FNeu);
                        if (residuum(FNeu, rNeu) < (1.0 - 1e-4 * t) * norm) {
                            angenommen = true;
                            break;
                        }
                        verkuerzt = true;
                    }
                }
            }
            if (!angenommen) mu = mu == 0.0 ? std::max(spur, 1e-300) * 1e-8 : mu * 10.0;
        }
        if (!angenommen && energie) {
            // Steepest descent of the energy: it also moves along directions in which the
            // forces do not change yet (all concrete cracked, the bars in one line), where
            // no step built from the Jacobian can go.
            double d[3], laenge = 0.0;
            const double dN = F[0] - ziel[0];
            const double g[3] = {dN, -(F[1] - ziel[1]) + y0 * dN, F[2] - ziel[2] + z0 * dN};
            for (int k = 0; k < 3; ++k) {
                d[k] = -g[k] / (L[k] * L[k]);
                laenge += std::fabs(d[k] * L[k]);
            }
            if (laenge > 0.0 && std::isfinite(laenge)) {
                verkuerzt = true;
                angenommen = LinieNachEnergie(d, F, xNeu, FNeu, t, verkuerzt, 0.5 / laenge, grenze / laenge);
            }
        }
        if (!angenommen) {
            if (!ausDifferenzen) {  // the secant Jacobian went stale: renew it and try again
                jacobiFaellig = true;
                continue;
            }
            if (tr)
                tr->Printf("* ITERATION DES DEHNUNGSZUSTANDES NACH %d SCHRITTEN STEHENGEBLIEBEN *\n",
                           schritte);
            status = ITER_NICHT_KONVERGIERT;
            break;
        }
        const double normNeu = residuum(FNeu, rNeu);
        // A shortened or slow step asks for a new difference Jacobian; a good one updates it
        // (Broyden's rank-one update in the scaled units).
        if (verkuerzt || normNeu > 0.9 * norm) {
            jacobiFaellig = true;
        } else {
            double du[3], dg[3], uu = 0.0;
            for (int k = 0; k < 3; ++k) {
                du[k] = (xNeu[k] - x[k]) * L[k];
                uu += du[k] * du[k];
            }
            for (int i = 0; i < 3; ++i) {
                dg[i] = (FNeu[i] - F[i]) * s[i];
                for (int k = 0; k < 3; ++k) dg[i] -= A[i][k] * du[k];
            }
            if (uu > 0.0)
                for (int i = 0; i < 3; ++i)
                    for (int k = 0; k < 3; ++k) A[i][k] += dg[i] * du[k] / uu;
            ausDifferenzen = false;
        }
        for (int k = 0; k < 3; ++k) {
            x[k] = xNeu[k];
            F[k] = FNeu[k];
            r[k] = rNeu[k];
        }
        norm = normNeu;
    }

    auswerten(x, F);
    if (status == ITER_OK && !innerhalb()) status = ITER_GRENZDEHNUNG;
    if (status == ITER_NICHT_KONVERGIERT && !innerhalb()) status = ITER_GRENZDEHNUNG;
    if (status == ITER_GRENZDEHNUNG) {
        if (tr) tr->Printf("* ITERATION DES DEHNUNGSZUSTANDES NACH %d SCHRITTEN ABGEBROCHEN *\n", c);
        return ITER_GRENZDEHNUNG;
    }
    N = F[0];
    Mz = F[1];
    My = F[2];
    if (status == ITER_NICHT_KONVERGIERT) return status;

    // Tangent bending stiffness along the moment direction of the forces reached, from the
    // difference Jacobian of the state found (steps of 1 % of the unknowns, at least 0.01).
    double J[3][3];
    {
        double h[3];
        for (int k = 0; k < 3; ++k) {
            h[k] = std::max(std::fabs(x[k]) * 0.01, 0.01);
            if (x[k] < 0.0) h[k] = -h[k];
        }
        jacobi(x, F, h, J);
    }
    {
        double b[3] = {0.0, 0.0, 1.0};
        const double mBetrag = std::hypot(My, Mz);
        if (std::fabs(My) >= 1e-4 || std::fabs(Mz) >= 1e-4) {
            b[1] = Mz / mBetrag;
            b[2] = My / mBetrag;
        }
        double k[3] = {0.0, 0.0, 0.0};
        const double D = Det3(J);
        if (D != 0.0 && std::isfinite(D)) Cramer(J, D, b, k);
        const double kb = std::hypot(k[2], k[1]);
        dmdk = kb > 0.0 && std::isfinite(kb) ? 1.0 / kb : 0.0;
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
