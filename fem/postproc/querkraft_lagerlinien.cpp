#include "fem/postproc/querkraft_lagerlinien.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <numeric>

#include "fem/element/knotengewichte.h"
#include "fem/postproc/nachlauf_gemeinsam.h"
#include "model/region_dicke.h"
#include "model/results/ergebnis_komponenten.h"
#include "model/results/parallele_knoten.h"

namespace fem::postproc {

namespace rk = kelf::results;

namespace {

struct P2 {
    double x = 0.0, y = 0.0;
};

P2 operator+(P2 a, P2 b) {
    return {a.x + b.x, a.y + b.y};
}
P2 operator-(P2 a, P2 b) {
    return {a.x - b.x, a.y - b.y};
}
P2 operator*(double s, P2 a) {
    return {s * a.x, s * a.y};
}
double Kreuz(P2 a, P2 b) {
    return a.x * b.y - a.y * b.x;
}
double Skalar(P2 a, P2 b) {
    return a.x * b.x + a.y * b.y;
}
double Laenge(P2 a) {
    return std::hypot(a.x, a.y);
}

constexpr double kAktivGrenze = 1e-6;      // m; a thinner offset means no plate on that side
constexpr double kGleicherPunkt = 1e-5;    // m, per coordinate
constexpr double kSondenAnteil = 0.33333;  // probe distance / first node gap
constexpr double kGleicherOrt = 1e-4;      // m; nodes closer than this sit at one place
constexpr double kInnenAbstand = 0.05;     // m, inner points along the element diagonals
constexpr double kParameterToleranz = 1e-9;

P2 Knoten(const CKelfNetz& netz, int k) {
    if (k < 0 || static_cast<std::size_t>(k) >= netz.FEKnoten.size()) return {};
    const auto& n = netz.FEKnoten[static_cast<std::size_t>(k)];
    return {n.x, n.y};
}

// Parameter of p on the line a → b, without the segment restriction; 0 for a degenerate line.
double Parameter(P2 p, P2 a, P2 b) {
    const double l2 = Skalar(b - a, b - a);
    return l2 > 0.0 ? Skalar(p - a, b - a) / l2 : 0.0;
}

P2 Fusspunkt(P2 p, P2 a, P2 b) {
    return a + Parameter(p, a, b) * (b - a);
}

// Point in the quadrilateral q (with the weights of its corners).
bool ImViereck(P2 p, const std::array<P2, 4>& q, double gewichte[4]) {
    const double xk[4] = {q[0].x, q[1].x, q[2].x, q[3].x};
    const double yk[4] = {q[0].y, q[1].y, q[2].y, q[3].y};
    double w[4] = {0.0, 0.0, 0.0, 0.0};
    const int drin = RechneKnotengewichte(p.x, p.y, xk, yk, w, 4);
    if (gewichte != nullptr) std::copy(w, w + 4, gewichte);
    return drin == 1;
}

std::array<P2, 4> Ecken(const CKelfNetz& netz, const CKelfFEElement& e) {
    return {Knoten(netz, e.Knoten[0]), Knoten(netz, e.Knoten[1]), Knoten(netz, e.Knoten[2]),
            Knoten(netz, e.Knoten[3])};
}

// Crossing of the segments p → q and a → b, both parameters in [0, 1].
bool Schnitt(P2 p, P2 q, P2 a, P2 b, P2& s) {
    const P2 r = q - p, d = b - a;
    const double nenner = Kreuz(r, d);
    if (nenner == 0.0) return false;
    const double t = Kreuz(a - p, d) / nenner;
    const double u = Kreuz(a - p, r) / nenner;
    if (t < -kParameterToleranz || t > 1.0 + kParameterToleranz || u < -kParameterToleranz ||
        u > 1.0 + kParameterToleranz)
        return false;
    s = p + t * r;
    return true;
}

// How far outside a quadrilateral ImViereck may still accept a point: the node snap, and the
// triangles' tolerance of 2·kDreieckToleranz of a barycentric coordinate over sides shorter than
// the diagonal; taken generously, as it only spares tests that cannot succeed.
double Fangweite(double diagonale) {
    return 2.0 * kKnotenFang + 8.0 * kDreieckToleranz * diagonale;
}

// The axis-parallel box of a quadrilateral, for the test whether a point may lie in it.
struct Huelle {
    double xmin, xmax, ymin, ymax, rand;
    bool endlich;
    // False only where the point surely lies outside (a corner not finite: no decision).
    bool Nahe(P2 p) const {
        if (!endlich) return true;
        return p.x >= xmin - rand && p.x <= xmax + rand && p.y >= ymin - rand && p.y <= ymax + rand;
    }
};

bool Endlich(const std::array<P2, 4>& q) {
    return std::all_of(q.begin(), q.end(), [](P2 p) { return std::isfinite(p.x) && std::isfinite(p.y); });
}

Huelle HuelleVon(const std::array<P2, 4>& q) {
    Huelle h{q[0].x, q[0].x, q[0].y, q[0].y, 0.0, Endlich(q)};
    for (const P2& p : q) {
        h.xmin = std::min(h.xmin, p.x);
        h.xmax = std::max(h.xmax, p.x);
        h.ymin = std::min(h.ymin, p.y);
        h.ymax = std::max(h.ymax, p.y);
    }
    h.rand = Fangweite(std::hypot(h.xmax - h.xmin, h.ymax - h.ymin));
    return h;
}

// The band of both strips of a support line S → E (dRechts to the right, dLinks to the left),
// widened by what the tests of an element against the strips and their parallel lines may accept
// outside them: an element wholly outside it has no node and no inner point in a strip and no
// edge crossing a parallel line. The line's own coordinates serve only this decision.
class StreifenBand {
public:
    StreifenBand(P2 s, P2 e, double dRechts, double dLinks) : s_(s) {
        const double l = Laenge(e - s);
        if (!(l > 0.0) || !std::isfinite(l) || !std::isfinite(dRechts) || !std::isfinite(dLinks)) return;
        richtung_ = (1.0 / l) * (e - s);
        normale_ = {richtung_.y, -richtung_.x};  // to the right
        laenge_ = l;
        unten_ = std::min({0.0, dRechts, -dLinks});
        oben_ = std::max({0.0, dRechts, -dLinks});
        rand_ = Fangweite(std::hypot(l, oben_ - unten_)) + 1e-6 * l;
        gueltig_ = true;
    }
    // True when the element q lies wholly outside the widened band. Its inner points and edges lie
    // within the extent of its corners.
    bool Weit(const std::array<P2, 4>& q) const {
        if (!gueltig_ || !Endlich(q)) return false;
        double tmin = std::numeric_limits<double>::infinity(), tmax = -tmin, smin = tmin, smax = -tmin;
        for (const P2& p : q) {
            const double t = Skalar(p - s_, richtung_), s = Skalar(p - s_, normale_);
            tmin = std::min(tmin, t);
            tmax = std::max(tmax, t);
            smin = std::min(smin, s);
            smax = std::max(smax, s);
        }
        const double rand = rand_ + 1e-6 * ((tmax - tmin) + (smax - smin));
        return tmax < -rand || tmin > laenge_ + rand || smax < unten_ - rand || smin > oben_ + rand;
    }

private:
    P2 s_, richtung_, normale_;
    double laenge_ = 0.0, unten_ = 0.0, oben_ = 0.0, rand_ = 0.0;
    bool gueltig_ = false;
};

// The parallel line's start and end of an active record.
std::array<P2, 2> ParalleleEnden(const CKelfNetz& netz, const CFemLinie& l) {
    const double s = std::sin(l.Winkel), c = std::cos(l.Winkel);
    const P2 n = l.LinienNummer >= 1 ? P2{s, -c} : P2{-s, c};
    return {Knoten(netz, l.StartKnoten) + l.Versatz * n, Knoten(netz, l.EndKnoten) + l.Versatz * n};
}

double Querkraft(const CKelfNetz& netz, const CKelfErgebnisse& ergebnisse, const CFemLinie& l, int punkt,
                 int slot) {
    const auto p = static_cast<std::size_t>(punkt);
    const int a = l.KanteKnotenA[p], b = l.KanteKnotenB[p];
    const double t = Parameter({l.PunktX[p], l.PunktY[p]}, Knoten(netz, a), Knoten(netz, b));
    const double va = ergebnisse.Ergebnis.Get(a, slot, rk::kVres);
    const double vb = ergebnisse.Ergebnis.Get(b, slot, rk::kVres);
    return va + (vb - va) * t;
}

}  // namespace

namespace {
constexpr double kRasterweite = 4.0 * kGleicherPunkt;

std::int64_t Rasterzelle(double v) {
    return static_cast<std::int64_t>(std::floor(v / kRasterweite));
}

std::uint64_t RasterSchluessel(std::int64_t i, std::int64_t j) {
    return (static_cast<std::uint64_t>(i) * 0x9E3779B97F4A7C15ull) ^ static_cast<std::uint64_t>(j);
}
// The elements of a strip by their extent along the support line a → b (parameters of their
// nodes, in buckets over the strip), so that a cell of the strip looks only at the elements that
// reach it instead of all. The cell's test of a node decides as before; a node within the
// cell's catch distances lies within a small margin of the cell's extent.
class StreifenElemente {
public:
    StreifenElemente(const CKelfNetz& netz, const std::vector<int>& elemente, P2 a, P2 b)
        : a_(a),
          b_(b),
          laenge_(Laenge(b - a)),
          von_(elemente.size()),
          bis_(elemente.size()),
          gesehen_(elemente.size(), -1) {
        const std::size_t n = elemente.size();
        for (std::size_t j = 0; j < n; ++j) {
            const CKelfFEElement& e = netz.FEElemente[static_cast<std::size_t>(elemente[j])];
            double lo = std::numeric_limits<double>::infinity(), hi = -lo;
            for (const int k : e.Knoten) {
                const double t = Parameter(Knoten(netz, k), a, b);
                lo = std::min(lo, t);
                hi = std::max(hi, t);
            }
            von_[j] = lo;
            bis_[j] = hi;
            anfang_ = std::min(anfang_, lo);
            ende_ = std::max(ende_, hi);
        }
        const std::size_t anzahl = std::max<std::size_t>(n, 1);
        weite_ = n > 0 && ende_ > anfang_ ? (ende_ - anfang_) / static_cast<double>(anzahl) : 0.0;
        eimer_.assign(anzahl, {});
        for (std::size_t j = 0; j < n; ++j)
            for (std::size_t k = Eimer(von_[j]); k <= Eimer(bis_[j]); ++k)
                eimer_[k].push_back(static_cast<int>(j));
    }

    // Positions (ascending) of the elements whose extent meets that of the cell over q0 → q1 of
    // a strip `breite` wide, widened by the node catch distance and the triangle tolerance.
    void Kandidaten(P2 q0, P2 q1, double breite, std::vector<int>& out) {
        out.clear();
        if (von_.empty()) return;
        const double t0 = Parameter(q0, a_, b_), t1 = Parameter(q1, a_, b_);
        const double rand = laenge_ > 0.0 ? (0.05 + 0.05 * (Laenge(q1 - q0) + breite)) / laenge_ : 0.0;
        const double lo = std::min(t0, t1) - rand, hi = std::max(t0, t1) + rand;
        ++runde_;
        if (!(hi >= anfang_ && lo <= ende_)) return;
        for (std::size_t k = Eimer(lo); k <= Eimer(hi); ++k)
            for (const int j : eimer_[k]) {
                const auto u = static_cast<std::size_t>(j);
                if (gesehen_[u] == runde_ || bis_[u] < lo || von_[u] > hi) continue;
                gesehen_[u] = runde_;
                out.push_back(j);
            }
        std::sort(out.begin(), out.end());
    }

private:
    std::size_t Eimer(double t) const {
        if (!(weite_ > 0.0)) return 0;
        const double k = std::floor((t - anfang_) / weite_);
        if (!(k > 0.0)) return 0;
        return std::min(static_cast<std::size_t>(k), eimer_.size() - 1);
    }

    P2 a_, b_;
    double laenge_;
    std::vector<double> von_, bis_;
    std::vector<int> gesehen_;
    int runde_ = 0;
    double anfang_ = std::numeric_limits<double>::infinity(),
           ende_ = -std::numeric_limits<double>::infinity();
    double weite_ = 0.0;
    std::vector<std::vector<int>> eimer_;
};

}  // namespace

void CFemLinie::AddPunkt(double x, double y, int knotenA, int knotenB, double cx, double cy, double sx,
                         double sy) {
    const double g = std::hypot(cx - sx, cy - sy);
    // The first recorded point (in the order recorded) within the matching distance.
    const std::int64_t ix = Rasterzelle(x), iy = Rasterzelle(y);
    int gefunden = -1;
    for (std::int64_t i = ix - 1; i <= ix + 1; ++i)
        for (std::int64_t j = iy - 1; j <= iy + 1; ++j) {
            const auto it = raster_.find(RasterSchluessel(i, j));
            if (it == raster_.end()) continue;
            for (const int k : it->second) {
                const auto u = static_cast<std::size_t>(k);
                if ((gefunden < 0 || k < gefunden) && std::fabs(PunktX[u] - x) <= kGleicherPunkt &&
                    std::fabs(PunktY[u] - y) <= kGleicherPunkt)
                    gefunden = k;
            }
        }
    if (gefunden >= 0) {
        const auto i = static_cast<std::size_t>(gefunden);
        if (g < ElementAbstand[i]) {
            KanteKnotenA[i] = knotenA;
            KanteKnotenB[i] = knotenB;
            ElementAbstand[i] = g;
        }
        return;
    }
    raster_[RasterSchluessel(ix, iy)].push_back(static_cast<int>(PunktX.size()));
    PunktIndex.push_back(static_cast<int>(PunktX.size()));
    KanteKnotenA.push_back(knotenA);
    KanteKnotenB.push_back(knotenB);
    PunktX.push_back(x);
    PunktY.push_back(y);
    Abstand.push_back(0.0);
    ElementAbstand.push_back(g);
}

void CFemLinie::SortPunkte(double ax, double ay, double ex, double ey) {
    const std::size_t n = PunktX.size();
    Abstand.assign(n, 0.0);
    for (std::size_t i = 0; i < n; ++i)
        Abstand[i] = Parameter({PunktX[i], PunktY[i]}, {ax, ay}, {ex, ey}) * LinienLaenge;
    // A stable order: two points at one distance both keep their place in the arrays.
    std::vector<std::size_t> ordnung(n);
    std::iota(ordnung.begin(), ordnung.end(), std::size_t{0});
    std::stable_sort(ordnung.begin(), ordnung.end(),
                     [&](std::size_t a, std::size_t b) { return Abstand[a] < Abstand[b]; });
    auto umordnen = [&](auto& feld) {
        auto alt = feld;
        for (std::size_t r = 0; r < n; ++r) feld[r] = alt[ordnung[r]];
    };
    umordnen(PunktIndex);
    umordnen(KanteKnotenA);
    umordnen(KanteKnotenB);
    umordnen(PunktX);
    umordnen(PunktY);
    umordnen(Abstand);
    raster_.clear();
    for (std::size_t i = 0; i < n; ++i)
        raster_[RasterSchluessel(Rasterzelle(PunktX[i]), Rasterzelle(PunktY[i]))].push_back(
            static_cast<int>(i));
}

std::vector<CFemLinie> BildeFemLinien(const CKelfEingabe& eingabe, const CKelfNetz& netz) {
    const auto& elemente = netz.FEElemente;
    // Every support line by itself (its two sides read the input and mesh only), the lines side by side;
    // the records are taken in the lines' order afterwards.
    const auto anzahl = static_cast<int>(netz.LagerLinien.size());
    std::vector<std::vector<CFemLinie>> jeLinie(netz.LagerLinien.size());
    FuerAlleKnoten(anzahl, KnotenThreads(0, anzahl, 1), 1, [&](int, int nummer) {
        const CKelfLagerLinie& lager = netz.LagerLinien[static_cast<std::size_t>(nummer)];
        std::vector<CFemLinie>& linien = jeLinie[static_cast<std::size_t>(nummer)];
        const auto& kn = lager.Knotendaten;
        if (kn.size() < 2) return;
        const int iS = kn.front(), iE = kn.back();
        const P2 S = Knoten(netz, iS), E = Knoten(netz, iE), M = Knoten(netz, kn[kn.size() / 2]);
        double phi = std::atan2(E.y - S.y, E.x - S.x);
        if (phi < 0.0) phi += 2.0 * std::numbers::pi;
        const P2 nA{std::sin(phi), -std::cos(phi)}, nB{-std::sin(phi), std::cos(phi)};

        // Plate thickness on each side, from the element that holds a probe point next to the line.
        // The probe distance comes from the first node at another place than the first: a node
        // split off along the line sits on its original, and a zero distance would put both probes
        // on the line, giving both sides the plate of whichever element comes first.
        double abstandErster = 0.0;
        for (std::size_t p = 1; p < kn.size() && abstandErster <= kGleicherOrt; ++p)
            abstandErster = Laenge(Knoten(netz, kn[p]) - S);
        const double L1 = kSondenAnteil * abstandErster;
        const P2 A = M + L1 * nA, B = M + L1 * nB;
        double dA = 0.0, dB = 0.0;
        bool aGefunden = false, bGefunden = false;
        // The plate of an element is looked up only for the element that holds a probe: the lookup
        // is shared by the lines worked side by side.
        const auto dicke = [&](const CKelfFEElement& e) {
            const CKelfRegion* region = eingabe.GetRegion(e.RegionsNummer);
            return region != nullptr ? kelf::DickeInMetern(*region) : 0.0;
        };
        for (const CKelfFEElement& e : elemente) {
            if (aGefunden && bGefunden) break;
            const auto q = Ecken(netz, e);
            const Huelle h = HuelleVon(q);
            if (!aGefunden && h.Nahe(A) && ImViereck(A, q, nullptr)) {
                aGefunden = true;
                dA = dicke(e);
            }
            if (!bGefunden && h.Nahe(B) && ImViereck(B, q, nullptr)) {
                bGefunden = true;
                dB = dicke(e);
            }
        }
        const P2 S1 = S + dA * nA, E1 = E + dA * nA;  // g, right
        const P2 S2 = S + dB * nB, E2 = E + dB * nB;  // f, left, from E2 to S2

        CFemLinie rechts, links;
        rechts.LinienNummer = lager.LinienNummer;
        rechts.StartKnoten = iS;
        rechts.EndKnoten = iE;
        rechts.LinienLaenge = lager.LinienLaenge;
        rechts.Aktiv = dA >= kAktivGrenze ? 1 : 0;
        rechts.Versatz = rechts.Aktiv ? dA : 0.0;
        rechts.Winkel = rechts.Aktiv ? phi : 0.0;
        links.LinienNummer = -lager.LinienNummer;
        links.LinienLaenge = lager.LinienLaenge;
        links.StartKnoten = rechts.Aktiv ? iE : iS;
        links.EndKnoten = rechts.Aktiv ? iS : iE;
        links.Aktiv = dB >= kAktivGrenze ? 1 : 0;
        links.Versatz = links.Aktiv ? dB : 0.0;
        links.Winkel = links.Aktiv ? phi : 0.0;

        const std::array<P2, 4> streifenR{S, E, E1, S1}, streifenL{E, S, S2, E2};
        const P2 zR = 0.25 * (S + E + E1 + S1), zL = 0.25 * (E + S + S2 + E2);

        const StreifenBand band(S, E, dA, dB);
        for (std::size_t m = 0; m < elemente.size(); ++m) {
            const CKelfFEElement& e = elemente[m];
            const auto q = Ecken(netz, e);
            if (band.Weit(q)) continue;
            const P2 C = 0.25 * (q[0] + q[1] + q[2] + q[3]);
            const double seite = Kreuz(E - S, C - S);
            if (seite != 0.0) {
                const auto& streifen = seite < 0.0 ? streifenR : streifenL;
                CFemLinie& l = seite < 0.0 ? rechts : links;
                const bool knotenDrin =
                    std::any_of(q.begin(), q.end(), [&](P2 p) { return ImViereck(p, streifen, nullptr); });
                bool innenDrin = false;
                for (int diag = 0; diag < 2 && !innenDrin; ++diag) {
                    const P2 a = q[static_cast<std::size_t>(diag)], b = q[static_cast<std::size_t>(diag + 2)];
                    const double len = Laenge(b - a);
                    if (!(len > 0.0)) continue;
                    for (const double t : {kInnenAbstand / len, 1.0 - kInnenAbstand / len})
                        if (ImViereck(a + t * (b - a), streifen, nullptr)) innenDrin = true;
                }
                if (knotenDrin && innenDrin) l.Elemente.push_back(static_cast<int>(m));
            }
            for (std::size_t k = 0; k < 4; ++k) {
                const P2 p = q[k], r = q[(k + 1) % 4];
                const int ka = e.Knoten[k], kb = e.Knoten[(k + 1) % 4];
                P2 s;
                if (Schnitt(p, r, S1, E1, s)) rechts.AddPunkt(s.x, s.y, ka, kb, C.x, C.y, zR.x, zR.y);
                if (Schnitt(p, r, E2, S2, s)) links.AddPunkt(s.x, s.y, ka, kb, C.x, C.y, zL.x, zL.y);
            }
        }
        if (rechts.Aktiv) rechts.SortPunkte(S1.x, S1.y, E1.x, E1.y);
        linien.push_back(rechts);
        if (links.Aktiv) {
            const P2 a = Knoten(netz, links.StartKnoten) + dB * nB,
                     b = Knoten(netz, links.EndKnoten) + dB * nB;
            links.SortPunkte(a.x, a.y, b.x, b.y);
        }
        linien.push_back(links);
    });
    std::vector<CFemLinie> linien;
    for (std::vector<CFemLinie>& seiten : jeLinie)
        for (CFemLinie& l : seiten) linien.push_back(std::move(l));
    return linien;
}

void KorrigiereQuerkraftKnoten(const CFemLinie& linie, int i, int knoten, const double gewichte[4],
                               const CKelfEingabe& eingabe, const CKelfNetz& netz,
                               CKelfErgebnisse& ergebnisse) {
    if (i < 1 || i >= linie.AnzahlPunkte()) return;
    for (const int slot : GeloesteSlots(eingabe)) {
        const double V0 = Querkraft(netz, ergebnisse, linie, i - 1, slot);
        const double V1 = Querkraft(netz, ergebnisse, linie, i, slot);
        const double Vk = V0 * gewichte[3] + V1 * gewichte[2] + V1 * gewichte[1] + V0 * gewichte[0];
        if (ergebnisse.Ergebnis.Get(knoten, slot, rk::kVed) >= Vk)
            ergebnisse.Ergebnis.Set(knoten, slot, rk::kVed, Vk);
    }
}

void RechneQuerkraftLagerlinien(const CKelfEingabe& eingabe, const CKelfNetz& netz,
                                CKelfErgebnisse& ergebnisse) {
    if (!ErgebnisPasst(eingabe, netz, ergebnisse)) return;
    const std::vector<CFemLinie> linien = BildeFemLinien(eingabe, netz);
    // Corrected nodes by number: a flag per node, not a list searched for every node of every cell.
    std::vector<char> korrigiert(netz.FEKnoten.size(), 0);
    for (const CFemLinie& l : linien) {
        if (l.Aktiv != 1) continue;
        const int n = l.AnzahlPunkte();
        const auto [anfang, ende] = ParalleleEnden(netz, l);
        const P2 a = Knoten(netz, l.StartKnoten), b = Knoten(netz, l.EndKnoten);
        StreifenElemente streifen(netz, l.Elemente, a, b);
        std::vector<int> kandidaten;
        for (int i = 1; i <= n - 1; ++i) {
            const P2 Q0 = i == 1 ? anfang
                                 : P2{l.PunktX[static_cast<std::size_t>(i - 1)],
                                      l.PunktY[static_cast<std::size_t>(i - 1)]};
            const P2 Q1 =
                i == n - 1 ? ende
                           : P2{l.PunktX[static_cast<std::size_t>(i)], l.PunktY[static_cast<std::size_t>(i)]};
            const std::array<P2, 4> zelle{Q0, Q1, Fusspunkt(Q1, a, b), Fusspunkt(Q0, a, b)};
            streifen.Kandidaten(Q0, Q1, l.Versatz, kandidaten);
            for (const int j : kandidaten) {
                const int m = l.Elemente[static_cast<std::size_t>(j)];
                const CKelfFEElement& e = netz.FEElemente[static_cast<std::size_t>(m)];
                for (const int k : e.Knoten) {
                    if (k < 0 || static_cast<std::size_t>(k) >= korrigiert.size() ||
                        korrigiert[static_cast<std::size_t>(k)] != 0)
                        continue;
                    double w[4];
                    if (!ImViereck(Knoten(netz, k), zelle, w)) continue;
                    KorrigiereQuerkraftKnoten(l, i, k, w, eingabe, netz, ergebnisse);
                    korrigiert[static_cast<std::size_t>(k)] = 1;
                }
            }
        }
    }
}

}  // namespace fem::postproc
