// Node area design.
#include "design/plate/flaebem.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "design/material/material_gesetze.h"
#include "design/plate/flaechenbemessung.h"
#include "design/plate/minbewehrung.h"
#include "design/plate/normalmomente.h"
#include "design/plate/schiefe_bewehrung.h"

namespace design {

namespace {

constexpr int kSchichten = 16;
constexpr double kKleinsterWert = 0.01;    // principal values below this count as +0.01
constexpr double kKleinsterWinkel = 0.01;  // [°]
constexpr double kErsatzWinkel = 0.0001;   // [°]
constexpr double kStreifenbreite = 100.0;  // [cm]

using Block = std::array<double, 12>;

// Layer block of a direction: layers `u` (bottom) and `o` (top) of the four.
Block Lagenblock(CFLAECHENBEMESSUNG& fb, const Plattenquerschnitt& q, int u, int o) {
    Block b{};
    const int lage[2] = {u, o};
    for (int k = 0; k < 2; ++k) {
        const auto l = static_cast<std::size_t>(lage[k]);
        double flaeche, ds;
        fb.Stabwerte(q.stabNr[l], flaeche, ds);
        const auto i = static_cast<std::size_t>(k);
        b[i] = q.stababstandCm[l] > 0.0 ? flaeche * 100.0 / q.stababstandCm[l] : 0.0;
        b[2 + i] = q.achsabstandCm[l];
        b[4 + i] = ds;
        b[6 + i] = q.achsabstandCm[l] - 0.5 * ds;
        b[8 + i] = q.stababstandCm[l];
    }
    return b;
}

Lagensatz Lagen40(const Block& b) {
    Lagensatz l{};
    std::copy(b.begin(), b.end(), l.begin());
    return l;
}

// Slot of load case lf (0-based) and direction r (0 xi, 1 eta) in the work array.
std::size_t Slot(int lf, int r) {
    return static_cast<std::size_t>(9 + 12 * lf + 6 * r);
}

// Membrane forces below this sum (|nxx| + |nyy| + |nxy| [kN/m]) leave a pure plate case.
constexpr double kMembranGrenze = 0.0001;

bool HatMembrankraefte(std::span<const double> s) {
    return std::fabs(s[0]) + std::fabs(s[1]) + std::fabs(s[2]) > kMembranGrenze;
}

// Principal values and skew transformation of one case; modes 0 and 3 store the forces.
// A case without membrane forces is a plate case: each direction gets the normal-moment design
// moments of both faces (element 4 sagging, element 5 hogging) and N = 0; a case with membrane
// forces gets the layered resolution (element 0 N, element 4 M).
int Transformiere(std::span<double> pool, std::span<const double> schnitt, int lf,
                  const Plattenquerschnitt& q, bool speichern, double nOut[3], double mOut[3]) {
    const double* alpha00 = q.richtungGrad.data();
    const auto s = schnitt.subspan(static_cast<std::size_t>(lf * 8), 8);
    for (int k = 0; k < 6; ++k) pool[static_cast<std::size_t>(1 + k)] = s[static_cast<std::size_t>(k)];
    for (int r = 0; r < 2; ++r)
        for (int k = 0; k < 6; ++k) pool[Slot(lf, r) + static_cast<std::size_t>(k)] = 0.0;
    if (!HatMembrankraefte(s)) {
        for (int i = 0; i < 3; ++i) nOut[i] = mOut[i] = 0.0;
        if (q.DickeM() <= kMindestdicke) return SCHIEF_ZU_DUENN;
        Normalmomente nm;
        if (NormalmomentBemessung(s[3], s[4], s[5], alpha00, nm) != NORMALMOMENT_OK) return SCHIEF_WINKEL_ETA;
        if (speichern)
            for (int r = 0; r < 2; ++r) {
                pool[Slot(lf, r) + 4] = nm.unten[r];
                pool[Slot(lf, r) + 5] = nm.oben[r];
            }
        return SCHIEF_OK;
    }
    RechneHauptwerte(pool, 1, 1);
    RechneHauptwerte(pool, 4, 4);
    double n12[2] = {pool[1], pool[2]}, m12[2] = {pool[4], pool[5]};
    double delta[2] = {pool[6] * 180.0 / std::numbers::pi, pool[3] * 180.0 / std::numbers::pi};
    // A vanishing principal value takes the sign of its partner (+ when both vanish), so that
    // pure bending keeps one sign over the thickness and the layers stay in one regime.
    auto boden = [](double& w, double partner) {
        if (std::fabs(w) < kKleinsterWert) w = partner < -kKleinsterWert ? -kKleinsterWert : kKleinsterWert;
    };
    boden(m12[0], m12[1]);
    boden(m12[1], m12[0]);
    boden(n12[0], n12[1]);
    boden(n12[1], n12[0]);
    for (double& w : delta)
        if (std::fabs(w) < kKleinsterWinkel) w = kErsatzWinkel;
    const int st = SchiefeBewehrung(q.DickeM(), kSchichten, m12, delta, n12, alpha00, nOut, mOut);
    if (st == SCHIEF_OK && speichern) {
        pool[Slot(lf, 0)] = nOut[0];
        pool[Slot(lf, 0) + 4] = mOut[0];
        pool[Slot(lf, 1)] = nOut[1];
        pool[Slot(lf, 1) + 4] = mOut[1];
    }
    return st;
}

// Design actions (N, M) of one direction from the stored cases, in case order: a plate case
// gives its sagging and its hogging moment (those that are not zero), a membrane case its (N, M).
struct Kandidat {
    double N = 0.0, M = 0.0;
    int lf = -1;  // 1-based
};

template <class Besuch>
void FuerEinwirkungen(std::span<const double> pool, std::span<const double> schnitt, int anzLf, int r,
                      Besuch&& besuch) {
    for (int lf = 0; lf < anzLf; ++lf) {
        const std::size_t p = Slot(lf, r);
        if (HatMembrankraefte(schnitt.subspan(static_cast<std::size_t>(lf * 8), 8))) {
            besuch(Kandidat{pool[p], pool[p + 4], lf + 1});
            continue;
        }
        for (const std::size_t k : {std::size_t{4}, std::size_t{5}})
            if (pool[p + k] != 0.0) besuch(Kandidat{0.0, pool[p + k], lf + 1});
    }
}

int BiegungEinerEinwirkung(CFLAECHENBEMESSUNG& fb, const Plattenquerschnitt& q, const Block& block,
                           std::span<const double, 6> f, double out[2], bool druck[2]) {
    fb.SetzeStabgruppierung(true);
    std::array<double, 4> as{};
    const int st = fb.Biegung(q.norm, q.beton, q.stahl, {kStreifenbreite, q.dickeCm, 0.0, 0.0}, 1, f, as,
                              Lagen40(block));
    if (st == PLATTE_OK) {
        out[0] = as[0];
        out[1] = as[1];
        druck[0] = fb.Druckbewehrung(0);
        druck[1] = fb.Druckbewehrung(1);
    }
    return st;
}

// What the layer blocks and the loads give every design.
struct Lage {
    Block xi, eta;
    int anzLf = 0;
};

// The steps every design begins and ends with around its own: the result cleared, the work array
// and the loads checked, the plate design object set to the caller's material source for this
// call only, the layer blocks; the status stored in the result.
template <class Entwurf>
int Entwerfe(CFLAECHENBEMESSUNG& fb, const MaterialQuelle& quelle, const Plattenquerschnitt& q,
             std::span<const double> schnitt, std::span<double> pool, std::span<double> erg,
             std::span<int, 4> masslf, Entwurf&& entwurf) {
    for (int& m : masslf) m = -1;
    if (erg.size() < 31) return FLAEBEM_ARBEITSFELD;
    for (std::size_t k = 0; k < 6; ++k) erg[k] = 0.0;
    auto ende = [&](int status) {
        erg[kFlaeBemStatusIndex] = status;
        return status;
    };
    const std::size_t faelle = schnitt.size() / 8;
    if (schnitt.size() % 8 != 0 || faelle > static_cast<std::size_t>((kFlaeBemArbeitsfeld - 9) / 12) ||
        pool.size() < 12 * faelle + 9)
        return ende(FLAEBEM_ARBEITSFELD);
    struct QuellenWahl {
        CFLAECHENBEMESSUNG& fb;
        const MaterialQuelle* alt;
        ~QuellenWahl() { fb.SetzeMaterialQuelle(alt); }
    } wahl{fb, fb.Quelle()};
    fb.SetzeMaterialQuelle(&quelle);
    const Lage lage{Lagenblock(fb, q, 0, 1), Lagenblock(fb, q, 2, 3), static_cast<int>(faelle)};
    fb.Init(0.0, 0.0, 0.0, 0, 0, 0, q.risswahl, q.situation);
    return ende(entwurf(lage));
}

// Principal values and skew transformation of every case, the design forces stored.
int TransformiereAlle(std::span<double> pool, std::span<const double> schnitt, int anzLf,
                      const Plattenquerschnitt& q) {
    double nOut[3], mOut[3];
    for (int lf = 0; lf < anzLf; ++lf)
        if (Transformiere(pool, schnitt, lf, q, true, nOut, mOut) != SCHIEF_OK)
            return FLAEBEM_NICHT_BEMESSBAR;
    return FLAEBEM_OK;
}

}  // namespace

const char* FlaeBemStatusText(int status) {
    switch (status) {
        case FLAEBEM_OK:
            return "";
        case FLAEBEM_FEHLER:
            return "Bemessung nicht möglich";
        case FLAEBEM_RISS_NICHT_ERFUELLT:
            return "Rissnachweis nicht erfüllt";
        case FLAEBEM_ARBEITSFELD:
            return "Zu viele Lastfälle für die Knotenbemessung";
        case FLAEBEM_NICHT_BEMESSBAR:
            return "Knoten nicht bemessbar";
        case FLAEBEM_STAB_NICHT_IN_LISTE:
            return "Stabdurchmesser ohne Mindestbewehrungstabelle";
        case FLAEBEM_KEINE_TABELLE:
            return "Keine Tabelle für die gewählte Rissbreite";
        default:
            return "Unbekannter Bemessungsmodus";
    }
}

int RechneHauptwerte(std::span<double> pool, int i, int j) {
    const auto a = static_cast<std::size_t>(i), z = static_cast<std::size_t>(j);
    const double xx = pool[a], yy = pool[a + 1], xy = pool[a + 2];
    if (std::fabs(xy) <= 1e-5 * std::max(std::fabs(xx), std::fabs(yy))) {
        pool[z] = xx;
        pool[z + 1] = yy;
        pool[z + 2] = 0.0;
        return 0;
    }
    // tan 2phi = 2 xy / (xx - yy) with |phi| <= pi/4; at cos 2phi = 0 (xx = yy) the
    // sign of xy (xx - yy) decides, +pi/4 when it is 0.
    const double nenner = xx - yy;
    double phi;
    if (std::fabs(nenner) <= 1e-8 * std::hypot(nenner, 2.0 * xy)) {
        phi = xy * nenner < 0.0 ? -std::numbers::pi / 4.0 : std::numbers::pi / 4.0;
    } else {
        phi = 0.5 * std::atan(2.0 * xy / nenner);
    }
    const double c = std::cos(phi), s = std::sin(phi);
    const double v1 = xx * c * c + yy * s * s + 2.0 * xy * s * c;
    const double v2 = xx * s * s + yy * c * c - 2.0 * xy * s * c;
    pool[z] = v1;
    pool[z + 1] = v2;
    pool[z + 2] = phi;
    return 0;
}

int FlaeBemBiegung(CFLAECHENBEMESSUNG& fb, const MaterialQuelle& quelle, const Plattenquerschnitt& q,
                   std::span<const double> schnitt, std::span<double> pool, std::span<double> erg,
                   std::span<int, 4> masslf) {
    return Entwerfe(fb, quelle, q, schnitt, pool, erg, masslf, [&](const Lage& lage) {
        const int anzLf = lage.anzLf;
        if (TransformiereAlle(pool, schnitt, anzLf, q) != FLAEBEM_OK) return int{FLAEBEM_NICHT_BEMESSBAR};
        int status = FLAEBEM_OK;
        for (std::size_t p = 0; p < 4; ++p) erg[kFlaeBemDruckIndex + p] = 0.0;
        for (int r = 0; r < 2; ++r) {
            std::array<Kandidat, 4> ext{Kandidat{-100000.0, 0.0}, Kandidat{100000.0, 0.0},
                                        Kandidat{0.0, -100000.0}, Kandidat{0.0, 100000.0}};
            std::array<Kandidat, 4> kandidaten{};
            std::size_t anzahl = 0;
            FuerEinwirkungen(pool, schnitt, anzLf, r, [&](const Kandidat& k) {
                if (anzahl < 4) kandidaten[anzahl] = k;
                ++anzahl;
                if (k.N > ext[0].N) ext[0] = k;
                if (k.N < ext[1].N) ext[1] = k;
                if (k.M > ext[2].M) ext[2] = k;
                if (k.M < ext[3].M) ext[3] = k;
            });
            // Fewer than four actions are all designed; otherwise the four extremes.
            if (anzahl >= 4) kandidaten = ext;
            const Block& block = r == 0 ? lage.xi : lage.eta;
            const auto i0 = static_cast<std::size_t>(2 * r);
            for (std::size_t c = 0; c < std::min<std::size_t>(anzahl, 4); ++c) {
                const Kandidat& k = kandidaten[c];
                double out[2] = {0.0, 0.0};  // cleared per candidate
                bool druck[2] = {false, false};
                const double f[6] = {k.N, 0.0, 0.0, 0.0, k.M, 0.0};
                if (BiegungEinerEinwirkung(fb, q, block, f, out, druck) != PLATTE_OK) {
                    status = FLAEBEM_FEHLER;
                    continue;
                }
                for (std::size_t s = 0; s < 2; ++s)
                    if (out[s] > erg[i0 + s]) {
                        erg[i0 + s] = out[s];
                        masslf[i0 + s] = k.lf;
                        erg[kFlaeBemDruckIndex + i0 + s] = druck[s] ? 1.0 : 0.0;
                    }
            }
        }
        return status;
    });
}

int FlaeBemSchub(CFLAECHENBEMESSUNG& fb, const MaterialQuelle& quelle, const Plattenquerschnitt& q,
                 std::span<const double> schnitt, std::span<double> pool, std::span<double> erg,
                 std::span<int, 4> masslf) {
    return Entwerfe(fb, quelle, q, schnitt, pool, erg, masslf, [&](const Lage& lage) {
        const int anzLf = lage.anzLf;
        masslf[0] = 1;
        double vmax = -1.0;
        // A single case governs whatever its shear force (the node design asks one case at a time).
        for (int lf = 0; anzLf > 1 && lf < anzLf; ++lf) {
            const double v = std::hypot(schnitt[static_cast<std::size_t>(lf * 8 + 6)],
                                        schnitt[static_cast<std::size_t>(lf * 8 + 7)]);
            if (v > vmax) {
                vmax = v;
                masslf[0] = lf + 1;
            }
        }
        double N = 0.0;
        double nOut[3], mOut[3];
        for (int lf = 0; lf < anzLf; ++lf) {
            const auto s = schnitt.subspan(static_cast<std::size_t>(lf * 8), 8);
            if (std::fabs(s[0]) + std::fabs(s[1]) + std::fabs(s[2]) <= 0.0001) continue;
            if (Transformiere(pool, schnitt, lf, q, false, nOut, mOut) != SCHIEF_OK)
                return int{FLAEBEM_NICHT_BEMESSBAR};
            N = std::max(nOut[0], nOut[1]);
        }
        if (anzLf < 1) return int{FLAEBEM_FEHLER};
        const auto s = schnitt.subspan(static_cast<std::size_t>((masslf[0] - 1) * 8), 8);
        const double f[6] = {N, s[6], s[7], 0.0, 0.0, 0.0};
        const int st = fb.Schub(q.norm, q.beton, q.stahl, {kStreifenbreite, q.dickeCm, 0.0, 0.0}, 1, f, erg,
                                Lagen40(lage.xi));
        if (st != PLATTE_OK) return int{FLAEBEM_FEHLER};
        erg[11] = masslf[0] + 1.1;
        return int{FLAEBEM_OK};
    });
}

int FlaeBemMindestbewehrung(CFLAECHENBEMESSUNG& fb, const MaterialQuelle& quelle, const Plattenquerschnitt& q,
                            std::span<const double> schnitt, std::span<double> pool, std::span<double> erg) {
    std::array<int, 4> masslf{};
    return Entwerfe(fb, quelle, q, schnitt, pool, erg, masslf, [&](const Lage& lage) {
        const int anzLf = lage.anzLf;
        if (TransformiereAlle(pool, schnitt, anzLf, q) != FLAEBEM_OK) return int{FLAEBEM_NICHT_BEMESSBAR};
        if (anzLf < 1) return int{FLAEBEM_FEHLER};
        const int letzter = anzLf - 1;
        int status = FLAEBEM_OK;
        const bool membran = HatMembrankraefte(schnitt.subspan(static_cast<std::size_t>(letzter * 8), 8));
        for (int r = 0; r < 2; ++r) {
            const std::size_t p = Slot(letzter, r);
            // A plate case is checked under its sagging and its hogging design moment.
            const double f[12] = {pool[p], 0.0, 0.0, 0.0, pool[p + 4], 0.0,
                                  0.0,     0.0, 0.0, 0.0, pool[p + 5], 0.0};
            const Block& block = r == 0 ? lage.xi : lage.eta;
            const int st =
                HoleMinbewehrung(fb, q.norm, q.beton, q.stahl, q.dickeCm, block, membran ? 1 : 2, f,
                                 Minbewehrungsergebnis(erg.subspan(r == 0 ? 0 : 20, 11)), q.risswahl);
            if (st == MINBEW_UNTEN_NICHT_IN_LISTE || st == MINBEW_OBEN_NICHT_IN_LISTE)
                return int{FLAEBEM_STAB_NICHT_IN_LISTE};
            if (st == MINBEW_KEINE_TABELLE) return int{FLAEBEM_KEINE_TABELLE};
            if (st == MINBEW_RISS_NICHT_ERFUELLT) status = FLAEBEM_RISS_NICHT_ERFUELLT;
            if (st == MINBEW_FEHLER && status == FLAEBEM_OK) status = FLAEBEM_FEHLER;
        }
        return status;
    });
}

}  // namespace design
