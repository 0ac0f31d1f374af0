// Reinforcement design of a section under a moment about y alone, solved to the last digits.
//
// The ratio iteration (IteriereBewehrung) brackets the ratio and asks a safety check at every trial
// ratio, each an iteration over the ultimate-strain domain of its own; both stop at tolerances of
// 1e-4 (and 1e-3 for a standing ratio or a vanishing Newton step), so the ratio they find depends on
// the path they took in its fourth digit. Under a moment alone the ultimate state lies in the plane
// of the moment (direction alpha = +-pi/2 of the strains) and only its domain parameter dkz is
// unknown; at a fixed state every force is linear in the ratio factor of the design bars. N = 0
// therefore gives the factor of each state, and the ratio is the root of one function of dkz: the
// moment of that state less the moment required. A regula falsi (Illinois) finds it to 1e-12.
#include <algorithm>
#include <bit>
#include <cmath>
#include <numbers>

#include "design/section/stb3d.h"

namespace design {

namespace {

constexpr int kMaxSuchschritte = 200;
constexpr double kGenauigkeit = 1e-12;     // of the moment (of the force scale for N = 0)
constexpr double kDkzGenauigkeit = 1e-14;  // an interval of dkz this narrow is a root
constexpr double kDkzMax = 33.0;           // uniform tension at the steel's limit strain
// The state found must lie in the plane of the moment: a moment about z of more than this share
// of the moment (an unsymmetric section) is left to the iteration, which follows both directions.
constexpr double kQuerAnteil = 1e-9;

// Illinois regula falsi for the root of f in [a, b] with f(a) and f(b) of opposite signs; false when
// they are not or no root is found within the step limit. `genug`: |f| at which x is a root.
template <class F>
bool Wurzel(F&& f, double a, double fa, double b, double fb, double genug, double& x) {
    if (!(fa < 0.0 && fb > 0.0) && !(fa > 0.0 && fb < 0.0)) return false;
    int seite = 0;
    for (int i = 0; i < kMaxSuchschritte; ++i) {
        x = b - fb * (b - a) / (fb - fa);
        if (!(x > std::min(a, b) && x < std::max(a, b))) x = 0.5 * (a + b);
        const double fx = f(x);
        if (!std::isfinite(fx)) return false;
        if (std::fabs(fx) <= genug || std::fabs(b - a) <= kDkzGenauigkeit * std::max(1.0, std::fabs(x)))
            return true;
        if ((fx < 0.0) == (fa < 0.0)) {
            a = x;
            fa = fx;
            if (seite == -1) fb *= 0.5;
            seite = -1;
        } else {
            b = x;
            fb = fx;
            if (seite == 1) fa *= 0.5;
            seite = 1;
        }
    }
    return false;
}

}  // namespace

void CSTB3D::StaebeSchluessel(std::vector<std::uint64_t>& staebe) const {
    staebe.clear();
    for (int t = 0; t < m_nqgr; ++t) {
        const auto& tq = m_tq[static_cast<std::size_t>(t)];
        if (tq.polygon) continue;
        staebe.push_back(static_cast<std::uint64_t>(tq.bemgr != 0) |
                         static_cast<std::uint64_t>(static_cast<std::uint32_t>(tq.npkt)) << 1);
        for (int k = 0; k < tq.npkt; ++k)
            staebe.push_back(std::bit_cast<std::uint64_t>(m_pkt[static_cast<std::size_t>(tq.ipa + k)].as));
    }
}

CSTB3D::GeteilteKraefte CSTB3D::Teilkraefte(double cosA, double sinA, double dkz) {
    m_eps0 = 0.0;
    m_ky = cosA;
    m_kz = sinA;
    dehn12(dkz);
    Kraefte ohne, mit;
    IntegriereGeteilt(ohne, mit);
    return {ohne.N, ohne.My, ohne.Mz, mit.N - ohne.N, mit.My - ohne.My, mit.Mz - ohne.Mz};
}

bool CSTB3D::Grenzmoment(double bwf, double cosA, double sinA, double& dkz, double& moment,
                         GeteilteKraefte& k) {
    auto n = [&](double d) {
        k = Teilkraefte(cosA, sinA, d);
        return k.N + bwf * k.dN;
    };
    const double n0 = n(0.0), n1 = n(kDkzMax);
    const double skala = std::max(std::fabs(n0), std::fabs(n1));
    // The root search ends on an evaluation of the root: `k` holds its forces.
    if (!Wurzel(n, 0.0, n0, kDkzMax, n1, kGenauigkeit * skala, dkz)) return false;
    moment = (sinA > 0.0 ? 1.0 : -1.0) * (k.My + bwf * k.dMy);
    return moment > 0.0 && std::isfinite(moment) &&
           std::fabs(k.Mz + bwf * k.dMz) <= kQuerAnteil * moment + 1e-300;
}

bool CSTB3D::GemerktesGrenzmoment(double bwf, double cosA, double sinA, double& dkz, double& moment,
                                  GeteilteKraefte& k) {
    const std::uint64_t b = std::bit_cast<std::uint64_t>(bwf);
    const std::uint32_t jetzt = ++m_grenzUhr;
    for (Grenzmerk& g : m_grenzen)
        if (g.generation == m_generation && g.auswertung == m_auswertung && g.bwf == b && g.sinA == sinA &&
            g.staebe == m_sicherStaebe) {
            g.benutzt = jetzt;
            dkz = g.dkz;
            moment = g.moment;
            k = g.kraefte;
            return g.gefunden;
        }
    const bool gefunden = Grenzmoment(bwf, cosA, sinA, dkz, moment, k);
    Grenzmerk* alt = &m_grenzen[0];
    for (Grenzmerk& g : m_grenzen)
        if (jetzt - g.benutzt > jetzt - alt->benutzt) alt = &g;
    alt->generation = m_generation;
    alt->auswertung = m_auswertung;
    alt->bwf = b;
    alt->sinA = sinA;
    alt->staebe.assign(m_sicherStaebe.begin(), m_sicherStaebe.end());
    alt->gefunden = gefunden;
    alt->dkz = dkz;
    alt->moment = moment;
    alt->kraefte = k;
    alt->benutzt = jetzt;
    return gefunden;
}

CSTB3D::BiegungsErgebnis CSTB3D::BiegungExakt(double as, double My0, double gammaReq, double& mue,
                                              double& moment) {
    // The direction the safety check takes for a moment alone.
    static const double kCos[2] = {std::cos(-std::numbers::pi / 2), std::cos(std::numbers::pi / 2)};
    static const double kSin[2] = {std::sin(-std::numbers::pi / 2), std::sin(std::numbers::pi / 2)};
    const std::size_t richtung = My0 > 0.0 ? 1 : 0;
    const double cosA = kCos[richtung], sinA = kSin[richtung];
    const double ziel = gammaReq * std::fabs(My0);
    const double bwfMin = BwfAusMue(m_minmue, as), bwfMax = BwfAusMue(m_maxmue, as);
    if (!(ziel > 0.0) || !std::isfinite(ziel) || !(bwfMin < bwfMax)) return BiegungsErgebnis::Anders;
    double dkzMin, muMin, dkzMax, muMax;
    GeteilteKraefte kMin, kMax;
    StaebeSchluessel(m_sicherStaebe);  // the bars the kept capacities are looked up by
    if (!GemerktesGrenzmoment(bwfMin, cosA, sinA, dkzMin, muMin, kMin)) return BiegungsErgebnis::Anders;
    if (muMin >= ziel) {
        // The least ratio carries the moment; the ratio is reduced in proportion, as the iteration does.
        mue = m_minmue * (ziel / muMin);
        m_bwf = BwfAusMue(mue, as);
        moment = My0;
        return BiegungsErgebnis::KleinsterGrad;
    }
    // The greatest ratio too small: the iteration reports the section's resistance.
    if (!GemerktesGrenzmoment(bwfMax, cosA, sinA, dkzMax, muMax, kMax) || muMax <= ziel)
        return BiegungsErgebnis::Anders;
    const double vz = sinA > 0.0 ? 1.0 : -1.0;
    double bwf = 0.0, mz = 0.0, m = 0.0;
    auto restAus = [&](const GeteilteKraefte& k) {
        bwf = k.dN != 0.0 ? -k.N / k.dN : 0.0;
        m = vz * (k.My + bwf * k.dMy);
        mz = k.Mz + bwf * k.dMz;
        return m - ziel;
    };
    auto rest = [&](double d) { return restAus(Teilkraefte(cosA, sinA, d)); };
    // The ends of the bracket are the states of the least and the greatest ratio, whose forces the
    // kept capacities carry: the same of every moment of this sign.
    const double rMax = restAus(kMax), rMin = restAus(kMin);
    double dkz = 0.0;
    // The root search ends on an evaluation of the root: bwf, m and mz are those of dkz.
    if (!Wurzel(rest, dkzMax, rMax, dkzMin, rMin, kGenauigkeit * ziel, dkz)) return BiegungsErgebnis::Anders;
    // A factor outside the bracket or a state out of the moment's plane is no answer of this kind.
    if (!std::isfinite(bwf) || bwf < bwfMin * (1.0 - 1e-9) || bwf > bwfMax * (1.0 + 1e-9) ||
        !(std::fabs(mz) <= kQuerAnteil * ziel))
        return BiegungsErgebnis::Anders;
    m_bwf = bwf;
    mue = bwf * as / (m_betonflaeche * 0.01);
    moment = vz * m;
    return BiegungsErgebnis::Ok;
}

}  // namespace design
