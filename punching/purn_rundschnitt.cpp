#include "punching/purn_rundschnitt.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <span>
#include <vector>

#include "platform/tramo/tramo.h"
#include "punching/purn_aussparungen.h"
#include "punching/purn_eingabe.h"
#include "punching/purn_norm.h"
#include "punching/purn_stuetzenkopf.h"

namespace {

constexpr double kPi = std::numbers::pi;
// An edge distance at or above this counts as no edge.
constexpr double kKeinRand = 999.0;

// The free sides of the column and the distances to them (from the column face).
struct Raender {
    bool links = false, rechts = false, oben = false, unten = false;
    double ex = 1000.0;  // in x (left or right)
    double ey = 1000.0;  // in y (top or bottom)
};

class StueckBauer {
public:
    explicit StueckBauer(UkrStueck& st) : st_(st) { st_ = UkrStueck{}; }
    // The segment from this point to the next is of kind `art` and, with
    // `teil`, part of the perimeter.
    void Punkt(double x, double y, int art, bool teil) {
        const auto i = static_cast<std::size_t>(st_.anzahl++);
        st_.punkt[i] = {x, y};
        st_.art[i] = art;
        st_.teil[i] = teil;
    }

private:
    UkrStueck& st_;
};

// Quadrant 1 negates x, 2 both, 3 y.
PurnPunkt Gespiegelt(PurnPunkt p, int q) {
    if (q == 1 || q == 2) p.x = -p.x;
    if (q == 2 || q == 3) p.y = -p.y;
    return p;
}

// Turned by q × 90° (from +x towards +y).
PurnPunkt Gedreht(PurnPunkt p, int q) {
    for (int i = 0; i < ((q % 4) + 4) % 4; ++i) p = {-p.y, p.x};
    return p;
}

template <typename F>
void Abbilden(UkrStueck& st, F&& f) {
    for (int i = 0; i < st.anzahl; ++i)
        st.punkt[static_cast<std::size_t>(i)] = f(st.punkt[static_cast<std::size_t>(i)]);
    st.ursprung = f(st.ursprung);
    st.ecke = f(st.ecke);
}

// The piece of quadrant q around the block of half extents hx, hy at the
// distance s: straight along the face, a quarter circle of radius s around the
// column corner, straight back to the axis. A free edge on the piece's x side
// (rx ≥ 0: its distance from the face) drops the straight part along that side
// and the arc, and the other straight part then starts at the edge; the same
// for the y side. The points always close around the slab between the block
// and the perimeter or the edges. Without edges, vx and vy lengthen the two
// straight parts beyond the axes (towards −x and −y before mirroring).
void UkrQuadrant(UkrStueck& st, int q, double hx, double hy, double s, double rx, double ry, double vx = 0.0,
                 double vy = 0.0) {
    StueckBauer b(st);
    const bool randX = rx >= 0.0, randY = ry >= 0.0;
    if (!randX && !randY) {
        b.Punkt(hx, -vy, UkrStueck::Gerade, false);
        b.Punkt(hx + s, -vy, UkrStueck::Gerade, true);
        b.Punkt(hx + s, hy, UkrStueck::Viertelkreis, true);
        b.Punkt(hx, hy + s, UkrStueck::Gerade, true);
        b.Punkt(-vx, hy + s, UkrStueck::Gerade, false);
        b.Punkt(-vx, hy, UkrStueck::Gerade, false);
        b.Punkt(hx, hy, UkrStueck::Gerade, false);
        st.ursprung = st.ecke = {hx, hy};
        st.block = hx * hy;
        Abbilden(st, [q](PurnPunkt p) { return Gespiegelt(p, q); });
        return;
    }
    b.Punkt(hx, 0.0, UkrStueck::Gerade, false);
    if (randX && !randY) {
        b.Punkt(hx + rx, 0.0, UkrStueck::Gerade, false);
        b.Punkt(hx + rx, hy + s, UkrStueck::Gerade, true);
        b.Punkt(0.0, hy + s, UkrStueck::Gerade, false);
    } else if (!randX && randY) {
        b.Punkt(hx + s, 0.0, UkrStueck::Gerade, true);
        b.Punkt(hx + s, hy + ry, UkrStueck::Gerade, false);
        b.Punkt(0.0, hy + ry, UkrStueck::Gerade, false);
    } else {
        b.Punkt(hx + rx, 0.0, UkrStueck::Gerade, false);
        b.Punkt(hx + rx, hy + ry, UkrStueck::Gerade, false);
        b.Punkt(0.0, hy + ry, UkrStueck::Gerade, false);
    }
    b.Punkt(0.0, hy, UkrStueck::Gerade, false);
    b.Punkt(hx, hy, UkrStueck::Gerade, false);
    st.ursprung = st.ecke = {hx, hy};
    st.block = hx * hy;
    Abbilden(st, [q](PurnPunkt p) { return Gespiegelt(p, q); });
}

// The free edge distances a quadrant piece sees (−1: none on that side).
void RaenderDesQuadranten(const Raender& r, int q, double& rx, double& ry) {
    const bool plusX = q == 0 || q == 3;
    const bool plusY = q == 0 || q == 1;
    rx = ((plusX ? r.rechts : r.links) && r.ex < kKeinRand) ? std::max(0.0, r.ex) : -1.0;
    ry = ((plusY ? r.unten : r.oben) && r.ey < kKeinRand) ? std::max(0.0, r.ey) : -1.0;
}

// A circular column at an edge (kind 1: half circle away from the edge, legs
// to it) or a corner (kind 2: quarter circle, two legs), R = column radius +
// s, turned by q × 90°. A leg is the column radius long, or reaches the edge
// where its distance is known.
void UkrKreisRand(UkrStueck& st, int art, double rc, double s, int q, const Raender& r,
                  double randAbstandFall5, bool fall5) {
    const double R = rc + s;
    // Canonical legs run towards −y (and −x at a corner); after turning by an
    // odd q the −y leg runs along x.
    const auto bein = [&](bool kanonischY) {
        const bool entlangY = (q % 2 == 0) == kanonischY;
        const double e = fall5 ? randAbstandFall5 : (entlangY ? r.ey : r.ex);
        return e < kKeinRand ? std::max(rc, rc + e) : rc;
    };
    StueckBauer b(st);
    const double l1 = bein(true);
    b.Punkt(R, -l1, UkrStueck::Gerade, true);
    b.Punkt(R, 0.0, UkrStueck::Viertelkreis, true);
    if (art == 1) {
        const double l2 = bein(true);
        b.Punkt(0.0, R, UkrStueck::Viertelkreis, true);
        b.Punkt(-R, 0.0, UkrStueck::Gerade, true);
        b.Punkt(-R, -l2, UkrStueck::Gerade, false);
    } else {
        const double l2 = bein(false);
        b.Punkt(0.0, R, UkrStueck::Gerade, true);
        b.Punkt(-l2, R, UkrStueck::Gerade, false);
        b.Punkt(-l2, -l1, UkrStueck::Gerade, false);
    }
    st.ursprung = st.ecke = {0.0, 0.0};
    Abbilden(st, [q](PurnPunkt p) { return Gedreht(p, q); });
}

// An arc of radius `radius`: kind 0 the whole angle from 0°, kind 1 (edge)
// centred on 90°, kind 2 (corner) on 45°, each turned by q × 90°.
void UkrKreis(Rundschnitt& ukr, int art, double winkel, double radius, int q) {
    const double mitte = art == 1 ? 90.0 : art == 2 ? 45.0 : winkel / 2.0;
    ukr.modus = UkrModus::Kreis;
    ukr.radius = radius;
    ukr.startWinkel = mitte - winkel / 2.0 + q * 90.0;
    ukr.endWinkel = ukr.startWinkel + winkel;
}

double StueckLaenge(const UkrStueck& st) {
    double u = 0.0;
    for (int i = 0; i < st.anzahl; ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (!st.teil[k]) continue;
        const PurnPunkt a = st.punkt[k];
        const PurnPunkt b = st.punkt[static_cast<std::size_t>((i + 1) % st.anzahl)];
        u += st.art[k] == UkrStueck::Viertelkreis
                 ? kPi / 2.0 * std::hypot(a.x - st.ursprung.x, a.y - st.ursprung.y)
                 : std::hypot(b.x - a.x, b.y - a.y);
    }
    return u;
}

double StueckFlaeche(const UkrStueck& st) {
    double zweifach = 0.0, bauch = 0.0;
    for (int i = 0; i < st.anzahl; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const PurnPunkt a = st.punkt[k];
        const PurnPunkt b = st.punkt[static_cast<std::size_t>((i + 1) % st.anzahl)];
        zweifach += a.x * b.y - b.x * a.y;
        if (st.art[k] == UkrStueck::Viertelkreis) {
            const double r = std::hypot(a.x - st.ursprung.x, a.y - st.ursprung.y);
            bauch += (kPi / 4.0 - 0.5) * r * r;
        }
    }
    return std::fabs(zweifach) / 2.0 + bauch;
}

// Free sides, the quadrant and the edge distances of the column type and its
// position (`Lage`). Wall corners and wall ends name the sides along which
// the wall continues; they have no free edges.
Raender Lage(CPurnDaten& f, double rd, double rb) {
    PurnWerte& w = f.werte;
    w.oben = w.unten = w.links = w.rechts = w.quadrant = 0;
    Raender r;
    const int lage = f.Lage;
    switch (f.Fall) {
        case 1:
            (lage == 1 ? w.unten : w.oben) = 1;
            w.quadrant = lage == 1 ? 2 : 0;
            r.ey = rb;
            break;
        case 2:
            (lage == 0 ? w.links : w.rechts) = 1;
            w.quadrant = lage == 0 ? 3 : 1;
            r.ex = rd;
            break;
        case 3:
        case 6: {
            static constexpr int kQuadrant[4] = {0, 1, 3, 2};
            (lage == 0 || lage == 2 ? w.links : w.rechts) = 1;
            (lage <= 1 ? w.oben : w.unten) = 1;
            w.quadrant = kQuadrant[lage];
            r.ex = rd;
            r.ey = rb;
            break;
        }
        case 5: {
            static constexpr int kQuadrant[4] = {3, 1, 0, 2};
            int* seite[4] = {&w.links, &w.rechts, &w.oben, &w.unten};
            *seite[lage] = 1;
            w.quadrant = kQuadrant[lage];
            (lage <= 1 ? r.ex : r.ey) = rb;
            break;
        }
        case 7: {
            static constexpr int kQuadrant[4] = {2, 3, 1, 0};
            (lage <= 1 ? w.oben : w.unten) = 1;
            (lage == 0 || lage == 2 ? w.links : w.rechts) = 1;
            w.quadrant = kQuadrant[lage];
            return Raender{};
        }
        case 8: {
            static constexpr int kQuadrant[4] = {1, 3, 2, 0};
            int* seite[4] = {&w.links, &w.rechts, &w.oben, &w.unten};
            *seite[lage] = 1;
            w.quadrant = kQuadrant[lage];
            return Raender{};
        }
        default:
            return Raender{};
    }
    r.links = w.links != 0;
    r.rechts = w.rechts != 0;
    r.oben = w.oben != 0;
    r.unten = w.unten != 0;
    return r;
}

// Half extents of a rectangular column whose one side exceeds twice the other,
// after the DIN rules: the short side d' ≤ 2.8 h, the long side ≤ 2 d', ≤ 5.6 h − d'.
void Langseite(double& d, double& b, double h) {
    if (b > 2.0 * d) {
        d = std::min(2.8 * h, d);
        b = std::min({2.0 * d, b, 5.6 * h - d});
    } else if (d > 2.0 * b) {
        b = std::min(2.8 * h, b);
        d = std::min({2.0 * b, d, 5.6 * h - b});
    }
}

// SIA 262, elongated rectangular column: across it the short side counts, along
// it only the part within max(short side / 2, 1.5 hm) of the centre.
void LangseiteSia(double& d, double& b, double h) {
    if (b > 2.0 * d)
        b = 2.0 * std::min(b / 2.0, std::max(d / 2.0, 1.5 * h));
    else if (d > 2.0 * b)
        d = 2.0 * std::min(d / 2.0, std::max(b / 2.0, 1.5 * h));
}

struct Form {
    Rundschnitt& ukr;
    double aload = 0.0;  // Σ of the pieces' blocks, or the circle's area
};

void Quadranten(Form& form, double hx, double hy, double s, const Raender& r, bool mitRaendern) {
    Rundschnitt& ukr = form.ukr;
    ukr.modus = UkrModus::Quadranten;
    if (hx == 0.0 && hy == 0.0) return;
    for (int q = 0; q < 4; ++q) {
        double rx = -1.0, ry = -1.0;
        if (mitRaendern) RaenderDesQuadranten(r, q, rx, ry);
        UkrQuadrant(ukr.stueck[static_cast<std::size_t>(ukr.anzahlStuecke++)], q, hx, hy, s, rx, ry);
        form.aload += hx * hy;
    }
}

// Rectangular column (or block) with free edges: the perimeter runs to the
// edges unless the one without them is shorter.
void QuadrantenMitRand(Form& form, double hx, double hy, double s, const Raender& r) {
    Quadranten(form, hx, hy, s, r, true);
    const Rundschnitt mitRand = form.ukr;
    const double aload = form.aload;
    form.ukr = Rundschnitt{};
    form.aload = 0.0;
    Quadranten(form, hx, hy, s, r, false);
    if (UkrLaenge(mitRand) <= UkrLaenge(form.ukr)) {
        form.ukr = mitRand;
        form.aload = aload;
    }
}

// SIA 262 edge and corner columns: pieces around the reduced loaded area only
// in the quadrants on the slab side, away from the free edges; their straight
// parts end at the axes of the reduced area. Beyond the critical perimeter (s
// > s0) a straight part that ends where no piece continues it is lengthened
// towards the edge by (s − s0)·sin 30°, and when s − s0 exceeds 1 cm and a free
// edge lies that way it ends at the edge instead.
void SiaRandStuecke(Form& form, const PurnWerte& w, double hx, double hy, double s, double s0,
                    const Raender& r) {
    const auto plusX = [](int q) { return q == 0 || q == 3; };
    const auto plusY = [](int q) { return q == 0 || q == 1; };
    std::array<bool, 4> da{};
    for (int q = 0; q < 4; ++q)
        da[static_cast<std::size_t>(q)] = !(plusX(q) ? w.rechts : w.links) && !(plusY(q) ? w.unten : w.oben);
    const double e = s - s0;
    const auto verlaengerung = [&](bool randDa, double randAbstand, double halb) {
        if (e <= 0.0) return 0.0;
        if (e > 1.0 && randDa && randAbstand < kKeinRand) return halb + std::max(0.0, randAbstand);
        return e * 0.5;  // sin 30°
    };
    form.ukr.modus = UkrModus::Quadranten;
    for (int q = 0; q < 4; ++q) {
        if (!da[static_cast<std::size_t>(q)]) continue;
        // Neighbours across the x axis (q0–q3, q1–q2) and across the y axis (q0–q1, q3–q2).
        const int nachbarY = 3 - q, nachbarX = q ^ 1;
        const double vy = da[static_cast<std::size_t>(nachbarY)]
                              ? 0.0
                              : verlaengerung(plusY(q) ? r.oben : r.unten, r.ey, hy);
        const double vx = da[static_cast<std::size_t>(nachbarX)]
                              ? 0.0
                              : verlaengerung(plusX(q) ? r.links : r.rechts, r.ex, hx);
        UkrQuadrant(form.ukr.stueck[static_cast<std::size_t>(form.ukr.anzahlStuecke++)], q, hx, hy, s, -1.0,
                    -1.0, vx, vy);
        form.aload += hx * hy;
    }
}

// The signs of x and y in quadrant q (as Gespiegelt mirrors into it).
double VorzeichenX(int q) {
    return q == 1 || q == 2 ? -1.0 : 1.0;
}
double VorzeichenY(int q) {
    return q == 2 || q == 3 ? -1.0 : 1.0;
}

// Wall corner: the piece around the walls' outer corner in quadrant q, its legs L along the walls. The
// piece is built around a block of L reaching from the point; the walls' outer faces stand half the
// wall's thickness `halb` from the point, so the piece is moved back by L − halb towards the walls: its
// corner arc lies around the walls' corner and its legs along their faces.
void Wandecke(Form& form, int q, double L, double halb, double s) {
    form.ukr.modus = UkrModus::Quadranten;
    UkrQuadrant(form.ukr.stueck[0], q, L, L, s, -1.0, -1.0);
    form.ukr.anzahlStuecke = 1;
    const double dx = -VorzeichenX(q) * (L - halb), dy = -VorzeichenY(q) * (L - halb);
    Abbilden(form.ukr.stueck[0], [dx, dy](PurnPunkt p) { return PurnPunkt{p.x + dx, p.y + dy}; });
}

// Wall end: the two pieces around the wall's end, L along the wall and `quer` (half the wall's
// thickness) across it. Built around a block of L reaching from the point, they are moved back by
// L − quer towards the wall, so that they go around the end face (half the thickness from the point)
// and their legs run along the wall's flanks.
void Wandende(Form& form, int q, double L, double quer, double s) {
    form.ukr.modus = UkrModus::Quadranten;
    const bool entlangX = q == 1 || q == 3;
    const double hx = entlangX ? L : quer, hy = entlangX ? quer : L;
    const double dx = entlangX ? -VorzeichenX(q) * (L - quer) : 0.0;
    const double dy = entlangX ? 0.0 : -VorzeichenY(q) * (L - quer);
    for (const int qq : {q, (q + 1) % 4}) {
        UkrStueck& st = form.ukr.stueck[static_cast<std::size_t>(form.ukr.anzahlStuecke++)];
        UkrQuadrant(st, qq, hx, hy, s, -1.0, -1.0);
        Abbilden(st, [dx, dy](PurnPunkt p) { return PurnPunkt{p.x + dx, p.y + dy}; });
    }
    form.aload = 2.0 * hx * hy;
}

// Circular column: a full circle inside, a circle with edge pieces at an edge or
// corner (unless the full circle is shorter).
void KreisStuetze(Form& form, const CPurnDaten& f, double d, double s, const Raender& r) {
    const double rc = d / 2.0;
    form.aload = kPi * d * d / 4.0;
    UkrKreis(form.ukr, 0, 360.0, rc + s, 0);
    if (f.Fall == 4) return;
    Rundschnitt rand;
    rand.modus = UkrModus::KreisMitRand;
    rand.anzahlStuecke = 1;
    UkrKreisRand(rand.stueck[0], f.Fall == 5 ? 1 : 2, rc, s, f.werte.quadrant, r, f.Rb.GetValue(),
                 f.Fall == 5);
    if (UkrLaenge(rand) <= UkrLaenge(form.ukr)) form.ukr = rand;
}

double BogenWinkel(int fall, double innen, double rand, double ecke) {
    switch (fall) {
        case 1:
        case 2:
        case 5:
            return rand;
        case 3:
        case 6:
            return ecke;
        default:
            return innen;
    }
}

int BogenArt(int fall) {
    return static_cast<int>(BogenWinkel(fall, 0.0, 1.0, 2.0));
}

}  // namespace

double WandSchenkel(int norm, int fall, double h, double d) {
    if (fall != 7 && fall != 8) return std::numeric_limits<double>::quiet_NaN();
    if (norm == purn::kDin1045_1 || norm == purn::kEc2De)
        return fall == 7 ? std::max(std::min(2.8 * h, d), std::min(1.4 * h, 2.0 * d)) : std::min(1.4 * h, d);
    return std::min(2.8 * h, 2.0 * d);
}

double UkrLaenge(const Rundschnitt& ukr) {
    if (ukr.modus == UkrModus::Kreis) return (ukr.endWinkel - ukr.startWinkel) * kPi * ukr.radius / 180.0;
    double u = 0.0;
    for (int i = 0; i < ukr.anzahlStuecke; ++i) u += StueckLaenge(ukr.stueck[static_cast<std::size_t>(i)]);
    return u;
}

double UkrFlaeche(const Rundschnitt& ukr) {
    if (ukr.modus == UkrModus::Kreis)
        return (ukr.endWinkel - ukr.startWinkel) * kPi * ukr.radius * ukr.radius / 360.0;
    double a = 0.0;
    for (int i = 0; i < ukr.anzahlStuecke; ++i) a += StueckFlaeche(ukr.stueck[static_cast<std::size_t>(i)]);
    return a;
}

double UmschlosseneFlaeche(const Rundschnitt& ukr) {
    double a = UkrFlaeche(ukr);
    if (ukr.modus == UkrModus::Quadranten)
        for (int i = 0; i < ukr.anzahlStuecke; ++i) a += ukr.stueck[static_cast<std::size_t>(i)].block;
    return a;
}

SiaFlaeche StuetzeSia262(const CPurnDaten& f, double kraft) {
    const double bst = f.Bst.GetValue(), dst = f.Dst.GetValue();
    SiaFlaeche s;
    if (purn::KreisStuetze(f.Fall))
        s.ac = kPi * dst * dst / 4.0;
    else if (purn::Wand(f.Fall))
        s.ac = dst * dst;
    else
        s.ac = bst * dst;
    const double fcd = f.werte.fcd;
    s.ar = (kraft > 0.0 && fcd > 0.0) ? 10.0 * kraft / fcd : s.ac / 4.0;
    s.ar = std::min(s.ar, s.ac);
    switch (f.Fall) {
        case 0:
        case 1:
            s.b = std::min(s.ar / dst, bst);
            s.d = dst;
            break;
        case 2:
            s.d = std::min(s.ar / bst, dst);
            s.b = bst;
            break;
        case 3: {
            const double seite = std::sqrt(2.0 * s.ar);
            const bool kleiner = seite < bst && seite < dst;
            s.b = kleiner ? seite : bst;
            s.d = kleiner ? seite : dst;
            break;
        }
        case 5:
        case 6:
            // θ in radians in the segment area (θ − sin θ)·D²/8.
            for (int i = 1; i <= 3600; ++i) {
                const double theta = i * 0.1 * kPi / 180.0;
                if ((theta - std::sin(theta)) * dst * dst / 8.0 > s.ar || i == 3600) {
                    s.theta = i * 0.1;
                    s.d = dst * std::sin(theta / 2.0);                // chord
                    s.b = dst / 2.0 * (1.0 - std::cos(theta / 2.0));  // height of the segment
                    break;
                }
            }
            break;
        case 7:
        case 8:
            s.b = s.d = std::sqrt(2.0 * s.ar);
            break;
        default:
            break;
    }
    return s;
}

PurnUmfang KritRundschnitt(CPurnDaten& f, double kraft, double a, bool mitFlaeche) {
    PurnWerte& w = f.werte;
    w.ukr = Rundschnitt{};
    w.umf = 0.0;
    if (PurnStatus status = PruefeEingaben(f); !status.Ok()) return {std::move(status), 0.0};
    if (!std::isfinite(a) || !std::isfinite(kraft))
        return {PurnStatus::Fehler(PurnStatusArt::UngueltigeEingabe,
                                   TRAMO_Translate("Vomo Ausgabe", "morv_o_purn_lib", "Du1045",
                                                   "Ungültiger Abstand des Rundschnitts")),
                0.0};

    // 1. Depths and the column head; the depth valid at the requested distance.
    RechneDma(f);
    const bool kopf = f.StuV != 0 && w.kopfStatus.Ok();
    {
        const double s = a * w.hm;
        if (kopf && w.dri > 1e-6) {
            if (s < w.Rkopf1)
                w.hm = w.hmi;
            else if (s > w.Rkopf2)
                w.hm = w.hma;
            else if (f.Svout == 0 || w.Rkopf2 <= w.Rkopf1)
                w.hm = w.hmi;
            else
                w.hm = w.hmi + (w.hma - w.hmi) * (s - w.Rkopf1) / (w.Rkopf2 - w.Rkopf1);
        }
    }
    // 2. Dimensions: a wall's second dimension is 3.5 × its thickness.
    const double rb = f.Rb.GetValue(), rd = f.Rd.GetValue();
    const double d = f.Dst.GetValue();
    const double b = purn::Wand(f.Fall) ? 3.5 * d : f.Bst.GetValue();
    // 3. Openings, free sides.
    AussparungsSummen summen;
    if (PurnStatus status = RechneAussparungen(f, summen); !status.Ok()) return {std::move(status), 0.0};
    const Raender raender = Lage(f, rd, rb);
    // 4. Distance from the column face.
    const double h = w.hm;
    double s = a * h;
    if (s <= 0.0) s = w.Abstandsfaktor * h;

    // 6., 7. The shape per design code.
    Form form{w.ukr};
    const int norm = f.BemV;
    const bool speichertAload = norm == purn::kDin1045_1 || norm == purn::kEc2 || norm == purn::kEc2De;
    if (kopf) {
        // The head's sections are radii from the column centre (dri, dra include the head).
        UkrKreis(w.ukr, 0, 360.0, s, 0);
        form.aload = kPi * d * d / 4.0;
    } else if (norm == purn::kDin1045) {
        const double winkel = BogenWinkel(f.Fall, 360.0, 216.0, 108.0);
        if (purn::RechteckStuetze(f.Fall)) {
            if (b / d > 2.0 || d / b > 2.0) {
                double dd = d, bb = b;
                Langseite(dd, bb, h);
                w.FallPruef = 0;
                QuadrantenMitRand(form, dd / 2.0, bb / 2.0, s, raender);
            } else {
                double durchmesser = 1.13 * std::sqrt(b * d);
                if (b / d > 1.5) durchmesser = 1.13 * std::sqrt(1.5 * d * d);
                if (d / b > 1.5) durchmesser = 1.13 * std::sqrt(1.5 * b * b);
                w.FallPruef = 4;
                UkrKreis(w.ukr, BogenArt(f.Fall), winkel, s + durchmesser / 2.0, w.quadrant);
            }
        } else if (purn::KreisStuetze(f.Fall)) {
            UkrKreis(w.ukr, BogenArt(f.Fall), winkel, s + d / 2.0, w.quadrant);
        } else if (f.Fall == 7) {
            const double L = WandSchenkel(norm, 7, h, d);
            Wandecke(form, w.quadrant, L, d / 2.0, s);
            form.aload = (L + L - d) * d;
        } else {
            Wandende(form, w.quadrant, WandSchenkel(norm, 8, h, d), d / 2.0, s);
        }
    } else if (norm == purn::kSia262) {
        const SiaFlaeche sia = StuetzeSia262(f, kraft);
        w.siaReduziert = {sia.b, sia.d};
        if (f.Fall == 0) {
            double dd = d, bb = b;
            LangseiteSia(dd, bb, h);
            Quadranten(form, dd / 2.0, bb / 2.0, s, raender, false);
        } else if (purn::RechteckStuetze(f.Fall)) {
            double dd = sia.d, bb = sia.b;
            LangseiteSia(dd, bb, h);
            SiaRandStuecke(form, w, dd / 2.0, bb / 2.0, s, w.Abstandsfaktor * h, raender);
            // The reduced area lies against the free edges: shift the figure there.
            const double sx = w.rechts ? (d - dd) / 2.0 : w.links ? -(d - dd) / 2.0 : 0.0;
            const double sy = w.unten ? (b - bb) / 2.0 : w.oben ? -(b - bb) / 2.0 : 0.0;
            for (int i = 0; i < w.ukr.anzahlStuecke; ++i)
                Abbilden(w.ukr.stueck[static_cast<std::size_t>(i)], [sx, sy](PurnPunkt p) {
                    return PurnPunkt{p.x + sx, p.y + sy};
                });
            w.ukr.anzahlSiaPunkte = 4;
            w.ukr.siaPunkt = {
                PurnPunkt{sx - dd / 2.0, sy - bb / 2.0}, PurnPunkt{sx + dd / 2.0, sy - bb / 2.0},
                PurnPunkt{sx + dd / 2.0, sy + bb / 2.0}, PurnPunkt{sx - dd / 2.0, sy + bb / 2.0}};
        } else if (purn::KreisStuetze(f.Fall)) {
            // The perimeter keeps the whole circle's diameter; θ only draws the reduced area.
            w.ukr.siaWinkel = sia.theta;
            UkrKreis(w.ukr, BogenArt(f.Fall), BogenWinkel(f.Fall, 360.0, 180.0, 90.0), s + d / 2.0,
                     w.quadrant);
        } else if (f.Fall == 7) {
            Wandecke(form, w.quadrant, WandSchenkel(norm, 7, h, d), d / 2.0, s);
        } else {
            Wandende(form, w.quadrant, WandSchenkel(norm, 8, h, d), d / 2.0, s);
        }
    } else {
        if (purn::RechteckStuetze(f.Fall)) {
            double dd = d, bb = b;
            Langseite(dd, bb, h);
            if (f.Fall == 0)
                Quadranten(form, dd / 2.0, bb / 2.0, s, raender, false);
            else
                QuadrantenMitRand(form, dd / 2.0, bb / 2.0, s, raender);
        } else if (purn::KreisStuetze(f.Fall)) {
            KreisStuetze(form, f, d, s, raender);
        } else if (f.Fall == 7) {
            const double L = WandSchenkel(norm, 7, h, d);
            Wandecke(form, w.quadrant, L, d / 2.0, s);
            form.aload = (L + L - d) * d;
        } else {
            Wandende(form, w.quadrant, WandSchenkel(norm, 8, h, d), d / 2.0, s);
        }
    }

    // 8. to 10. Length, less what the openings hide.
    double u = UkrLaenge(w.ukr);
    const double r = ErsatzRadius(f) + s;
    double du = summen.winkel * kPi / 180.0 * r;
    // DIN 1045-1 and the EC2 family make the perimeter between the tangents to each opening
    // ineffective: that part of this perimeter, not an arc around an equivalent circle.
    if (purn::TangentenAbzug(norm)) {
        const std::vector<AussparungsSektor> sektoren = AussparungsSektoren(f);
        du = UmfangInSektoren(w.ukr, sektoren);
        // The critical perimeter's values are the ones the report names per opening.
        if (std::fabs(s - w.Abstandsfaktor * h) < 1e-9) {
            w.l1Aus.fill(0.0);
            w.l2Aus.fill(0.0);
            w.breiteAus.fill(0.0);
            w.duAus.fill(0.0);
            for (const AussparungsSektor& sek : sektoren) {
                const auto i = static_cast<std::size_t>(sek.index);
                w.l1Aus[i] = sek.l1;
                w.l2Aus[i] = sek.l2;
                w.breiteAus[i] = sek.breite;
                w.duAus[i] = UmfangInSektoren(w.ukr, std::span<const AussparungsSektor>(&sek, 1));
            }
            double winkel = 0.0;
            for (const AussparungsSektor& sek : sektoren) winkel += 2.0 * sek.halb * 180.0 / kPi;
            f.Slf = du;
            f.Sal = winkel;
        }
    }
    if (norm == purn::kSia262 && kraft > 0.0 && (f.Fall == 0 || f.Fall == 4) && f.Naus > 0 &&
        s <= w.Abstandsfaktor * h + 1.0) {
        for (const double phi : w.winkelAus) {
            const double bogen = r * std::fabs(phi) * kPi / 180.0;
            if (bogen > 2.0 * h) du += bogen - 2.0 * h;
        }
    }
    u -= du;
    if (!(u >= 0.01)) u = 0.01;

    // 11. Areas.
    w.Aload = speichertAload ? form.aload : 0.0;
    w.lastFlaeche = form.aload;
    if (mitFlaeche) {
        w.Acrit = UkrFlaeche(w.ukr);
        if (f.Fall == 7 && speichertAload) w.Acrit += w.Aload;
    }
    w.umf = u;
    return {{}, u};
}
