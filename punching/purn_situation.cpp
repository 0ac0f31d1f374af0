#include "punching/purn_situation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "punching/purn_aussparungen.h"
#include "punching/purn_duebelleisten.h"
#include "punching/purn_farben.h"
#include "punching/purn_hilfen.h"
#include "punching/purn_norm.h"
#include "punching/purn_rundschnitt.h"
#include "punching/purn_zeichnen.h"

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kWandFaktor = 3.5;     // walls are drawn 3.5·Dst long, as the perimeter assumes
constexpr int kViertelkreisPunkte = 9;  // points per quarter circle of a piece

double Rad(double grad) {
    return grad * kPi / 180.0;
}

// One drawing: the picture centre, the scale and the target.
struct Bild {
    IPurnZeichenflaeche* ziel;
    int left, top, right, bottom;
    int cx, cy;
    double s;  // cm per logical unit
    PurnFarben farben;

    int L(double cm) const { return Runde(cm / s); }
    PurnBildPunkt P(double x, double y) const { return {cx + L(x), cy + L(y)}; }
};

// A perimeter as a chain of points with, for each, whether the segment to the
// next belongs to the perimeter.
struct Kette {
    std::vector<PurnBildPunkt> punkte;
    std::vector<bool> teil;
    bool geschlossen = true;
    void Add(PurnBildPunkt p, bool t) {
        punkte.push_back(p);
        teil.push_back(t);
    }
};

std::vector<Kette> Ketten(const Bild& b, const Rundschnitt& ukr) {
    std::vector<Kette> ketten;
    if (ukr.modus == UkrModus::Kreis) {
        const bool sektor = ukr.endWinkel - ukr.startWinkel < 360.0 - 1e-9;
        const PurnBogenKette bogen = BogenKette(ukr.radius / b.s, ukr.startWinkel, ukr.endWinkel, sektor);
        Kette k;
        for (std::size_t i = 0; i < bogen.punkte.size(); ++i) {
            const bool mitte = sektor && (i == 0 || i + 1 == bogen.punkte.size());
            const bool letzterBogen = sektor ? i + 2 == bogen.punkte.size() : i + 1 == bogen.punkte.size();
            k.Add({b.cx + bogen.punkte[i].x, b.cy + bogen.punkte[i].y}, !mitte && !letzterBogen);
        }
        k.geschlossen = sektor;
        ketten.push_back(std::move(k));
        return ketten;
    }
    for (int n = 0; n < ukr.anzahlStuecke; ++n) {
        const UkrStueck& st = ukr.stueck[static_cast<std::size_t>(n)];
        Kette k;
        for (int i = 0; i < st.anzahl; ++i) {
            const auto ii = static_cast<std::size_t>(i);
            const PurnPunkt p = st.punkt[ii];
            k.Add(b.P(p.x, p.y), st.teil[ii]);
            if (st.art[ii] != UkrStueck::Viertelkreis) continue;
            const PurnPunkt q = st.punkt[static_cast<std::size_t>((i + 1) % st.anzahl)];
            const PurnPunkt o = st.ursprung;
            const double r = std::hypot(p.x - o.x, p.y - o.y);
            const double a0 = std::atan2(p.y - o.y, p.x - o.x);
            const double da = std::remainder(std::atan2(q.y - o.y, q.x - o.x) - a0, 2.0 * kPi);
            for (int j = 1; j < kViertelkreisPunkte; ++j) {
                const double a = a0 + da * j / kViertelkreisPunkte;
                k.Add(b.P(o.x + r * std::cos(a), o.y + r * std::sin(a)), st.teil[ii]);
            }
        }
        ketten.push_back(std::move(k));
    }
    return ketten;
}

// The perimeter's own segments as lines in `farbe`; `gefuellt` first fills the area between the
// column and the perimeter grey, without the borders between its pieces (they are no lines of the
// check, and labels keep off lines).
void ZeichneRundschnitt(const Bild& b, const Rundschnitt& ukr, bool gefuellt) {
    if (b.ziel == nullptr) return;
    const std::vector<Kette> ketten = Ketten(b, ukr);
    if (gefuellt)
        for (const Kette& k : ketten)
            if (k.punkte.size() >= 3)
                b.ziel->Polygon(k.punkte, PurnStift{b.farben.grau, 0, PurnLinienStil::Voll}, b.farben.grau);
    const PurnFarbe farbe = gefuellt ? b.farben.schwarz : b.farben.rot;
    for (const Kette& k : ketten) {
        for (std::size_t i = 0; i < k.punkte.size(); ++i) {
            const bool letzter = i + 1 == k.punkte.size();
            if (!k.teil[i] || (letzter && !k.geschlossen)) continue;
            const PurnBildPunkt p = k.punkte[i], q = k.punkte[letzter ? 0 : i + 1];
            ZeichneLinie(b.ziel, p.x, p.y, q.x, q.y, farbe, 0);
        }
    }
}

// How far a perimeter's chains reach from the column centre along x or y (cm).
double Reichweite(const Rundschnitt& ukr) {
    const Bild cm{nullptr, 0, 0, 0, 0, 0, 0, 1.0, SetzeGrafikFarben()};
    double r = 0.0;
    for (const Kette& k : Ketten(cm, ukr))
        for (const PurnBildPunkt& p : k.punkte)
            r = std::max({r, std::abs(double(p.x)), std::abs(double(p.y))});
    return r;
}

// How far the column or wall, its head and its stud rails reach from the centre along x or y (cm).
double StuetzenReichweite(const CPurnDaten& f) {
    const double dst = f.Dst.GetValue(), bst = f.Bst.GetValue();
    double r = purn::Wand(f.Fall)           ? kWandFaktor * dst
               : purn::KreisStuetze(f.Fall) ? dst / 2.0
                                            : std::max(dst, bst) / 2.0;
    if (f.StuV != 0 && !purn::Wand(f.Fall))
        r = std::max({r, f.Lsx.GetValue() + dst / 2.0, f.Lsy.GetValue() + bst / 2.0});
    if (f.IbTyp == 3 && !f.werte.duebelAlsSchub) {
        const Halbmasse h = StuetzenHalbmasse(f);
        const double laenge = f.werte.ls > 0.1 ? f.werte.ls : 3.0 * std::max(h.hx, h.hy);
        r = std::max(r, std::max(h.hx, h.hy) + laenge);
    }
    return r;
}

// How far an opening reaches from the column centre along x or y (cm).
double AussparungsReichweite(const PurnAussparung& a) {
    const double bx = a.Baus.GetValue() / 2.0,
                 by = (a.Typaus == 0 ? a.Daus.GetValue() : a.Baus.GetValue()) / 2.0;
    return std::max(std::abs(a.Xaus.GetValue()) + bx, std::abs(a.Yaus.GetValue()) + by);
}

void Strahl(const Bild& b, PurnBildPunkt ende) {
    ZeichneLinie(b.ziel, b.cx, b.cy, ende.x, ende.y, b.farben.rot, 0);
}

void ZeichneStrahlen(const Bild& b, const CPurnDaten& f, int i) {
    const PurnAussparung& a = f.Aussparungen[static_cast<std::size_t>(i)];
    const double bx = a.Baus.GetValue(), dy = a.Daus.GetValue(), x = a.Xaus.GetValue(), y = a.Yaus.GetValue();
    std::array<PurnBildPunkt, 2> enden;
    double phi = 0.0;
    if (a.Typaus == 0) {
        const Halbmasse h = StuetzenHalbmasse(f);
        std::array<double, 2> xs{}, ys{};
        phi = MaxEckenWinkel(xs, ys, x - bx / 2.0, -y - dy / 2.0, x + bx / 2.0, -y + dy / 2.0, h.hx, h.hy);
        if (!(phi > 0.0)) return;
        phi = Rad(phi);
        enden = {b.P(xs[0], ys[0]), b.P(xs[1], ys[1])};
    } else {
        const double r = std::hypot(x, y);
        if (!(r > bx / 2.0)) return;
        const double theta = std::atan2(y, x), beta = std::asin(bx / 2.0 / r);
        enden = {
            PurnBildPunkt{b.cx + b.L(r * std::cos(theta + beta)), b.cy - b.L(r * std::sin(theta + beta))},
            PurnBildPunkt{b.cx + b.L(r * std::cos(theta - beta)), b.cy - b.L(r * std::sin(theta - beta))}};
        phi = 2.0 * beta;
    }
    for (const PurnBildPunkt& e : enden) Strahl(b, e);
    // SIA 262 deducts the part beyond 2·hm on the opposite side of interior columns too.
    if (f.BemV == purn::kSia262 && (f.Fall == 0 || f.Fall == 4)) {
        const PurnWerte& w = f.werte;
        const double bogen = (ErsatzRadius(f) + w.Abstandsfaktor * w.hm) * phi;
        if (bogen > 2.0 * w.hm)
            for (const PurnBildPunkt& e : enden) Strahl(b, {b.cx - (e.x - b.cx), b.cy - (e.y - b.cy)});
    }
}

// A piece of a perimeter's own segments, picture units.
struct Teilstrecke {
    double ax = 0.0, ay = 0.0, bx = 0.0, by = 0.0;
};

// The parts of the perimeter's own segments that lie between the tangents of the openings: the
// perimeter that the check does not count. Each segment is cut where it crosses a tangent.
std::vector<Teilstrecke> UnwirksameTeile(const Bild& b, const Rundschnitt& ukr,
                                         std::span<const AussparungsSektor> sektoren) {
    std::vector<Teilstrecke> teile;
    for (const Kette& k : Ketten(b, ukr)) {
        for (std::size_t i = 0; i < k.punkte.size(); ++i) {
            const bool letzter = i + 1 == k.punkte.size();
            if (!k.teil[i] || (letzter && !k.geschlossen)) continue;
            const PurnBildPunkt p = k.punkte[i], q = k.punkte[letzter ? 0 : i + 1];
            const double px = p.x - b.cx, py = p.y - b.cy, dx = q.x - p.x, dy = q.y - p.y;
            std::vector<double> schnitte = {0.0, 1.0};
            for (const AussparungsSektor& sek : sektoren)
                for (const double phi : {sek.mitte - sek.halb, sek.mitte + sek.halb}) {
                    const double ux = std::cos(phi), uy = std::sin(phi);
                    const double nenner = ux * dy - uy * dx;
                    if (std::abs(nenner) < 1e-12) continue;
                    const double t = -(ux * py - uy * px) / nenner;
                    if (t > 0.0 && t < 1.0) schnitte.push_back(t);
                }
            std::sort(schnitte.begin(), schnitte.end());
            for (std::size_t j = 0; j + 1 < schnitte.size(); ++j) {
                const double t0 = schnitte[j], t1 = schnitte[j + 1];
                if (t1 - t0 < 1e-9) continue;
                const double tm = (t0 + t1) / 2.0;
                if (!ImAussparungsSektor(std::atan2(py + tm * dy, px + tm * dx), sektoren)) continue;
                const Teilstrecke t{b.cx + px + t0 * dx, b.cy + py + t0 * dy, b.cx + px + t1 * dx,
                                    b.cy + py + t1 * dy};
                // Pieces that go on from one another are one.
                if (!teile.empty() && std::abs(teile.back().bx - t.ax) < 1e-9 &&
                    std::abs(teile.back().by - t.ay) < 1e-9 && j > 0) {
                    teile.back().bx = t.bx;
                    teile.back().by = t.by;
                } else {
                    teile.push_back(t);
                }
            }
        }
    }
    return teile;
}

// How far from the centre the ray in direction `phi` last crosses the perimeter's own segments
// (picture units); 0 when it crosses none.
double StrahlBisRundschnitt(const Bild& b, const Rundschnitt& ukr, double phi) {
    const double ux = std::cos(phi), uy = std::sin(phi);
    double weiteste = 0.0;
    for (const Kette& k : Ketten(b, ukr))
        for (std::size_t i = 0; i < k.punkte.size(); ++i) {
            const bool letzter = i + 1 == k.punkte.size();
            if (!k.teil[i] || (letzter && !k.geschlossen)) continue;
            const PurnBildPunkt p = k.punkte[i], q = k.punkte[letzter ? 0 : i + 1];
            const double px = p.x - b.cx, py = p.y - b.cy, dx = q.x - p.x, dy = q.y - p.y;
            const double nenner = ux * dy - uy * dx;
            if (std::abs(nenner) < 1e-12) continue;
            const double t = -(ux * py - uy * px) / nenner;
            if (t < 0.0 || t > 1.0) continue;
            const double l = (px + t * dx) * ux + (py + t * dy) * uy;
            weiteste = std::max(weiteste, l);
        }
    return weiteste;
}

// What an opening takes from the critical perimeter under DIN 1045-1 and the EC2 family, as the check
// computes it: the two tangents from the column centre to the opening (to the width √(l1·l2) about
// its middle where l1 > l2), red, on to the perimeter where the opening lies inside it; and the
// perimeter between them, the part not counted, as a red band over the perimeter's line. Returns,
// per opening, the middle of its band and the length it takes, for the label.
struct Abzug {
    PurnBildPunkt mitte;
    double laenge = 0.0;  // cm
};
std::vector<Abzug> ZeichneTangenten(const Bild& b, const CPurnDaten& f) {
    const PurnWerte& w = f.werte;
    const std::vector<AussparungsSektor> sektoren = AussparungsSektoren(f);
    std::vector<Abzug> abzuege;
    if (b.ziel == nullptr || sektoren.empty()) return abzuege;
    // The band: the piece and the piece moved a unit inwards and outwards from the centre.
    for (const Teilstrecke& t : UnwirksameTeile(b, w.ukr, sektoren))
        for (const double versatz : {-1.0, 0.0, 1.0}) {
            const auto punkt = [&](double x, double y) {
                const double l = std::hypot(x - b.cx, y - b.cy);
                const double faktor = l > 0.0 ? (l + versatz) / l : 1.0;
                return PurnBildPunkt{b.cx + Runde((x - b.cx) * faktor), b.cy + Runde((y - b.cy) * faktor)};
            };
            const PurnBildPunkt p = punkt(t.ax, t.ay), q = punkt(t.bx, t.by);
            ZeichneLinie(b.ziel, p.x, p.y, q.x, q.y, b.farben.rot, 0);
        }
    for (const AussparungsSektor& sek : sektoren) {
        for (std::size_t k = 0; k < 2; ++k) {
            const double phi = sek.mitte + (k == 0 ? -sek.halb : sek.halb);
            PurnBildPunkt ende = b.P(sek.beruehrung[k].x, sek.beruehrung[k].y);
            const double bisRand = StrahlBisRundschnitt(b, w.ukr, phi);
            if (std::hypot(ende.x - b.cx, ende.y - b.cy) < bisRand + 3.0)
                ende = {b.cx + Runde((bisRand + 3.0) * std::cos(phi)),
                        b.cy + Runde((bisRand + 3.0) * std::sin(phi))};
            ZeichneLinie(b.ziel, b.cx, b.cy, ende.x, ende.y, b.farben.rot, 0);
        }
        const double mitte = StrahlBisRundschnitt(b, w.ukr, sek.mitte);
        if (mitte > 0.0)
            abzuege.push_back(
                {{b.cx + Runde(mitte * std::cos(sek.mitte)), b.cy + Runde(mitte * std::sin(sek.mitte))},
                 w.duAus[static_cast<std::size_t>(sek.index)]});
    }
    return abzuege;
}

void ZeichneAussparung(const Bild& b, const PurnAussparung& a) {
    const int mx = b.cx + b.L(a.Xaus.GetValue()), my = b.cy - b.L(a.Yaus.GetValue());
    if (a.Typaus == 0) {
        const int hx = b.L(a.Baus.GetValue() / 2.0), hy = b.L(a.Daus.GetValue() / 2.0);
        ZeichneRechteck(b.ziel, mx - hx, my - hy, mx + hx, my + hy, b.farben.weiss);
    } else {
        ZeichneKreis(b.ziel, mx, my, b.L(a.Baus.GetValue() / 2.0), b.farben.weiss);
    }
}

// Free edges: white beyond, a black line three units wide along the edge.
void Kante(const Bild& b, char seite, int lage) {
    const PurnFarbe w = b.farben.weiss, s = b.farben.schwarz;
    switch (seite) {
        case 'o':
            ZeichneRechteckVoll(b.ziel, b.left, b.top, b.right, lage, w);
            ZeichneLinieBreit(b.ziel, b.left, lage, b.right, lage, 3, s, 0);
            break;
        case 'u':
            ZeichneRechteckVoll(b.ziel, b.left, lage, b.right, b.bottom, w);
            ZeichneLinieBreit(b.ziel, b.left, lage, b.right, lage, 3, s, 0);
            break;
        case 'l':
            ZeichneRechteckVoll(b.ziel, b.left, b.top, lage, b.bottom, w);
            ZeichneLinieBreit(b.ziel, lage, b.top, lage, b.bottom, 3, s, 0);
            break;
        default:
            ZeichneRechteckVoll(b.ziel, lage, b.top, b.right, b.bottom, w);
            ZeichneLinieBreit(b.ziel, lage, b.top, lage, b.bottom, 3, s, 0);
            break;
    }
}

void ZeichneFreierRand(const Bild& b, const CPurnDaten& f, int art, double d1, double d2) {
    const double hx = f.Dst.GetValue() / 2.0;
    const double hy = purn::KreisStuetze(f.Fall) ? hx : f.Bst.GetValue() / 2.0;
    const int oben = b.cy - b.L(hy + d2), unten = b.cy + b.L(hy + d2);
    const int links = b.cx - b.L(hx + d1), rechts = b.cx + b.L(hx + d1);
    switch (art) {
        case 1:
            f.Lage == 0 ? Kante(b, 'o', oben) : Kante(b, 'u', unten);
            break;
        case 2:
            f.Lage == 0 ? Kante(b, 'l', links) : Kante(b, 'r', rechts);
            break;
        case 3: {
            const bool o = f.Lage == 0 || f.Lage == 1, l = f.Lage == 0 || f.Lage == 2;
            Kante(b, o ? 'o' : 'u', o ? oben : unten);
            Kante(b, l ? 'l' : 'r', l ? links : rechts);
            break;
        }
        case 5: {
            const int x1 = b.cx - b.L(hx + d1), x2 = b.cx + b.L(hx + d1);
            const int y1 = b.cy - b.L(hx + d2), y2 = b.cy + b.L(hx + d2);
            if (f.Lage == 0) Kante(b, 'l', x1);
            if (f.Lage == 1) Kante(b, 'r', x2);
            if (f.Lage == 2) Kante(b, 'o', y1);
            if (f.Lage == 3) Kante(b, 'u', y2);
            break;
        }
        default:
            break;
    }
}

void ZeichneWand(const Bild& b, const CPurnDaten& f) {
    const double c = f.Dst.GetValue();
    const double sx = (f.Lage == 1 || f.Lage == 3) ? -1.0 : 1.0;
    const double sy = (f.Lage == 2 || f.Lage == 3) ? -1.0 : 1.0;
    std::vector<PurnBildPunkt> p;
    auto add = [&](double x, double y, double mx, double my) {
        p.push_back({b.cx + b.L(mx * x), b.cy + b.L(my * y)});
    };
    if (f.Fall == 7) {
        const double pts[6][2] = {{-c / 2, -c / 2}, {kWandFaktor * c, -c / 2}, {kWandFaktor * c, c / 2},
                                  {c / 2, c / 2},   {c / 2, kWandFaktor * c},  {-c / 2, kWandFaktor * c}};
        for (const auto& q : pts) add(q[0], q[1], sx, sy);
    } else if (f.Lage == 0 || f.Lage == 1) {
        const double mx = f.Lage == 1 ? -1.0 : 1.0;
        for (const auto& q : {std::array{-c / 2, -c / 2}, std::array{kWandFaktor * c, -c / 2},
                              std::array{kWandFaktor * c, c / 2}, std::array{-c / 2, c / 2}})
            add(q[0], q[1], mx, 1.0);
    } else {
        const double my = f.Lage == 3 ? -1.0 : 1.0;
        for (const auto& q : {std::array{-c / 2, -c / 2}, std::array{c / 2, -c / 2},
                              std::array{c / 2, kWandFaktor * c}, std::array{-c / 2, kWandFaktor * c}})
            add(q[0], q[1], 1.0, my);
    }
    ZeichnePolygon(b.ziel, p, b.farben.hellgruen);
}

void ZeichneStuetze(const Bild& b, const CPurnDaten& f) {
    const double dst = f.Dst.GetValue(), bst = f.Bst.GetValue();
    const bool kopf = f.StuV != 0;
    if (purn::RechteckStuetze(f.Fall)) {
        if (kopf) {
            const int hx = b.L(f.Lsx.GetValue() + dst / 2.0), hy = b.L(f.Lsy.GetValue() + bst / 2.0);
            ZeichneRechteckVoll(b.ziel, b.cx - hx, b.cy - hy, b.cx + hx, b.cy + hy, b.farben.hellgruen);
        }
        const int hx = b.L(dst / 2.0), hy = b.L(bst / 2.0);
        ZeichneRechteckVoll(b.ziel, b.cx - hx, b.cy - hy, b.cx + hx, b.cy + hy, b.farben.gruen);
    } else if (purn::KreisStuetze(f.Fall)) {
        if (kopf) ZeichneKreis(b.ziel, b.cx, b.cy, b.L(f.Lsx.GetValue() + dst / 2.0), b.farben.hellgruen);
        ZeichneKreis(b.ziel, b.cx, b.cy, b.L(dst / 2.0), b.farben.gruen);
    } else {
        ZeichneWand(b, f);
    }
}

// Stud rails, blue, two units wide, each L long from the column outwards.
void Leiste(const Bild& b, double x, double y, double grad, double laenge) {
    const double a = Rad(grad);
    const PurnBildPunkt p = b.P(x, y), q = b.P(x + laenge * std::cos(a), y + laenge * std::sin(a));
    ZeichneLinieBreit(b.ziel, p.x, p.y, q.x, q.y, 2, b.farben.blau, 0);
}

void LeistenKreis(const Bild& b, const CPurnDaten& f, int n, double laenge) {
    const double r = f.Dst.GetValue() / 2.0;
    auto strahl = [&](double grad) {
        const double a = Rad(grad);
        const PurnBildPunkt p = b.P(r * std::cos(a), r * std::sin(a));
        const PurnBildPunkt q = b.P((r + laenge) * std::cos(a), (r + laenge) * std::sin(a));
        ZeichneLinieBreit(b.ziel, p.x, p.y, q.x, q.y, 2, b.farben.blau, 0);
    };
    if (f.Fall == 4) {
        const double d = 360.0 / n;
        for (int i = 0; i < n; ++i) strahl(d / 2.0 + i * d);
        return;
    }
    if (n < 2) return;
    const bool rand = f.Fall == 5;
    const double bogen = rand ? 180.0 : 90.0;
    const double start = rand ? std::array{270.0, 90.0, 0.0, 180.0}[static_cast<std::size_t>(f.Lage & 3)]
                              : std::array{0.0, 90.0, 270.0, 180.0}[static_cast<std::size_t>(f.Lage & 3)];
    const double d = bogen / (n - 1);
    for (double a = start; a <= start + bogen + 0.1; a += d) strahl(a);
}

// Rectangular columns and walls: the faces y = +b/2, x = −d/2, y = −b/2,
// x = +d/2 (outwards at 90°, 180°, 270°, 0°) with k rails each, at the middles
// of k equal parts, and a diagonal rail at the corner that starts each face.
void LeistenRechteck(const Bild& b, const CPurnDaten& f, int bolbild, double laenge) {
    const double hx = f.Dst.GetValue() / 2.0;
    const double hy = purn::Wand(f.Fall) ? hx : f.Bst.GetValue() / 2.0;
    std::array<int, 4> k{};
    std::array<bool, 4> ecke{true, true, true, true};
    const int lage = f.Lage;
    auto weglassen = [&](int seite, int gegen, int seiten) {
        ecke[static_cast<std::size_t>(seite)] = ecke[static_cast<std::size_t>((seite + 3) % 4)] = false;
        k[static_cast<std::size_t>((seite + 2) % 4)] = gegen;
        k[static_cast<std::size_t>((seite + 1) % 4)] = k[static_cast<std::size_t>((seite + 3) % 4)] = seiten;
    };
    auto zwei = [&](int a, int c, int z) {
        ecke = {false, false, false, false};
        // The corner the two faces share: face f begins at corner f and ends at corner f + 3.
        ecke[static_cast<std::size_t>((c + 1) % 4 == a ? c : a)] = true;
        const int erste = std::min(a, c), andere = std::max(a, c);
        k[static_cast<std::size_t>(erste)] = z >= 1 ? 2 : 1;
        k[static_cast<std::size_t>(andere)] = z >= 2 ? 2 : 1;
    };
    switch (f.Fall) {
        case 0:
            if (hx > 1.5 * hy || hy > 1.5 * hx) {
                // Family B: one rail more on the two longer faces (y = ±b/2 are d long).
                const bool xLang = hx > hy;
                k = {bolbild + (xLang ? 2 : 1), bolbild + (xLang ? 1 : 2), bolbild + (xLang ? 2 : 1),
                     bolbild + (xLang ? 1 : 2)};
            } else {
                k.fill(bolbild + 1);
            }
            break;
        case 1:
        case 2:
        case 8: {
            const int seite = f.Fall == 1   ? (lage == 0 ? 2 : 0)
                              : f.Fall == 2 ? (lage == 0 ? 1 : 3)
                                            : std::array{3, 1, 0, 2}[static_cast<std::size_t>(lage & 3)];
            const int gegen[] = {1, 2, 1, 2}, seiten[] = {1, 1, 2, 2};
            const auto z = static_cast<std::size_t>(std::clamp(bolbild, 0, 3));
            weglassen(seite, gegen[z], seiten[z]);
            break;
        }
        case 3:
        case 7: {
            static constexpr int kEcke[4][2] = {{0, 3}, {0, 1}, {2, 3}, {1, 2}};
            static constexpr int kWand[4][2] = {{1, 2}, {2, 3}, {0, 1}, {0, 3}};
            const auto& paar = (f.Fall == 3 ? kEcke : kWand)[lage & 3];
            zwei(paar[0], paar[1], std::clamp(bolbild, 0, 2));
            break;
        }
        default:
            break;
    }
    // Face j: its start corner, the direction along it and outwards.
    const std::array<PurnPunkt, 4> ecken = {PurnPunkt{-hx, hy}, PurnPunkt{-hx, -hy}, PurnPunkt{hx, -hy},
                                            PurnPunkt{hx, hy}};
    const std::array<double, 4> richtung = {90.0, 180.0, 270.0, 0.0};
    for (std::size_t j = 0; j < 4; ++j) {
        const PurnPunkt a = ecken[j], e = ecken[(j + 3) % 4];
        for (int i = 0; i < k[j]; ++i) {
            const double t = (i + 0.5) / k[j];
            Leiste(b, a.x + t * (e.x - a.x), a.y + t * (e.y - a.y), richtung[j], laenge);
        }
        if (ecke[j]) Leiste(b, a.x, a.y, richtung[j] + 45.0, laenge);
    }
}

void ZeichneDuebelleisten(const Bild& b, const CPurnDaten& f) {
    const PurnWerte& w = f.werte;
    const Halbmasse h = StuetzenHalbmasse(f);
    const double laenge = w.ls > 0.1 ? w.ls : 3.0 * std::max(h.hx, h.hy);
    const LeistenFamilie fam = FamilieVon(f);
    const int bild = std::clamp(fam.erste + std::max(f.Bolbild, 0), fam.erste, fam.letzte);
    const int n = Leistenbild(bild).leisten;
    if (purn::KreisStuetze(f.Fall))
        LeistenKreis(b, f, n, laenge);
    else
        LeistenRechteck(b, f, bild - fam.erste, laenge);
}

// The rightmost x of a perimeter's chains.
std::optional<int> Rechtester(const Bild& b, const Rundschnitt& ukr) {
    std::optional<int> x;
    for (const Kette& k : Ketten(b, ukr))
        for (const PurnBildPunkt& p : k.punkte) x = std::max(x.value_or(p.x), p.x);
    return x;
}

std::string Cm(double wert) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", wert);
    return text;
}

// A target that passes everything on and keeps, in picture units, every line it drew (outlines of
// filled shapes included), so that the labels drawn last can keep off them.
class Strichliste : public IPurnZeichenflaeche {
public:
    explicit Strichliste(IPurnZeichenflaeche* ziel) : ziel_(ziel) {}

    PurnStift AktuellerStift() const override { return ziel_->AktuellerStift(); }
    void Linie(PurnBildPunkt a, PurnBildPunkt b, const PurnStift& stift) override {
        ziel_->Linie(a, b, stift);
        striche.push_back({a, b});
    }
    void Polygon(std::span<const PurnBildPunkt> punkte, const PurnStift& rand, PurnFarbe fuellung) override {
        ziel_->Polygon(punkte, rand, fuellung);
        if (rand.farbe == fuellung) return;  // a fill without an outline of its own
        for (std::size_t i = 0; i < punkte.size(); ++i)
            striche.push_back({punkte[i], punkte[(i + 1) % punkte.size()]});
    }
    void Ellipse(PurnBildPunkt lo, PurnBildPunkt ru, const PurnStift& rand, PurnFarbe fuellung) override {
        ziel_->Ellipse(lo, ru, rand, fuellung);
        if (rand.farbe == fuellung) return;
        const double mx = 0.5 * (lo.x + ru.x), my = 0.5 * (lo.y + ru.y);
        const double rx = 0.5 * std::abs(ru.x - lo.x), ry = 0.5 * std::abs(ru.y - lo.y);
        constexpr int kTeile = 144;
        const auto punkt = [&](int i) {
            const double t = 2.0 * kPi * i / kTeile;
            return PurnBildPunkt{Runde(mx + rx * std::cos(t)), Runde(my + ry * std::sin(t))};
        };
        for (int i = 0; i < kTeile; ++i) striche.push_back({punkt(i), punkt(i + 1)});
    }
    void Rechteck(PurnBildPunkt lo, PurnBildPunkt ru, const PurnStift& rand, PurnFarbe fuellung) override {
        ziel_->Rechteck(lo, ru, rand, fuellung);
        const PurnBildPunkt e[] = {lo, {ru.x, lo.y}, ru, {lo.x, ru.y}};
        for (int i = 0; i < 4; ++i) striche.push_back({e[i], e[(i + 1) % 4]});
    }
    void Text(PurnBildPunkt ort, const std::string& text) override { ziel_->Text(ort, text); }
    int TextBreite(const std::string& text) const override { return ziel_->TextBreite(text); }
    int TextHoehe(const std::string& text) const override { return ziel_->TextHoehe(text); }

    std::vector<std::array<PurnBildPunkt, 2>> striche;

private:
    IPurnZeichenflaeche* ziel_;
};

// A box in picture units (y downwards).
struct Kasten {
    double x0 = 0.0, y0 = 0.0, x1 = 0.0, y1 = 0.0;
    Kasten Um(double dx, double dy) const { return {x0 - dx, y0 - dy, x1 + dx, y1 + dy}; }
    bool Schneidet(const Kasten& k) const { return x0 < k.x1 && k.x0 < x1 && y0 < k.y1 && k.y0 < y1; }
    bool Innen(double x, double y) const { return x > x0 && x < x1 && y > y0 && y < y1; }
};

double Kreuz(double ax, double ay, double bx, double by, double cx, double cy) {
    return (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
}

// Whether the segments p–q and r–t meet (touching counts).
bool Treffen(double px, double py, double qx, double qy, double rx, double ry, double tx, double ty) {
    const double d1 = Kreuz(rx, ry, tx, ty, px, py), d2 = Kreuz(rx, ry, tx, ty, qx, qy);
    const double d3 = Kreuz(px, py, qx, qy, rx, ry), d4 = Kreuz(px, py, qx, qy, tx, ty);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
    const auto auf = [](double ax, double ay, double bx, double by, double cx, double cy, double d) {
        return d == 0.0 && std::min(ax, bx) <= cx && cx <= std::max(ax, bx) && std::min(ay, by) <= cy &&
               cy <= std::max(ay, by);
    };
    return auf(rx, ry, tx, ty, px, py, d1) || auf(rx, ry, tx, ty, qx, qy, d2) ||
           auf(px, py, qx, qy, rx, ry, d3) || auf(px, py, qx, qy, tx, ty, d4);
}

// Whether the segment a–b runs into the box (an end inside, or across an edge).
bool DurchKasten(double ax, double ay, double bx, double by, const Kasten& k) {
    if ((ax < k.x0 && bx < k.x0) || (ax > k.x1 && bx > k.x1) || (ay < k.y0 && by < k.y0) ||
        (ay > k.y1 && by > k.y1))
        return false;
    if (k.Innen(ax, ay) || k.Innen(bx, by)) return true;
    return Treffen(ax, ay, bx, by, k.x0, k.y0, k.x1, k.y0) ||
           Treffen(ax, ay, bx, by, k.x1, k.y0, k.x1, k.y1) ||
           Treffen(ax, ay, bx, by, k.x1, k.y1, k.x0, k.y1) || Treffen(ax, ay, bx, by, k.x0, k.y1, k.x0, k.y0);
}

// Distance of the point p from the segment a–b.
double Abstand(double px, double py, double ax, double ay, double bx, double by) {
    const double dx = bx - ax, dy = by - ay, l2 = dx * dx + dy * dy;
    const double t = l2 > 0.0 ? std::clamp(((px - ax) * dx + (py - ay) * dy) / l2, 0.0, 1.0) : 0.0;
    return std::hypot(px - ax - t * dx, py - ay - t * dy);
}

struct Fuehrung {
    double ax = 0.0, ay = 0.0, bx = 0.0, by = 0.0;  // from the label to what it names
};

struct Etikett {
    std::string text;
    PurnBildPunkt anker;  // the point of what the label names
};

// Places each label, in order, at the free place nearest to its anchor: inside the picture, crossed
// by no line drawn, clear of the labels and leaders placed before it by more than a space (two
// labels side by side read as one), and with a leader of its own that runs through no other label
// and meets no other leader. A label away from its anchor gets the leader from its box's nearest
// point; a label with no such place stays at its anchor.
void SetzeEtiketten(const Bild& b, const Strichliste& linien, const std::vector<Etikett>& etiketten) {
    IPurnZeichenflaeche* ziel = b.ziel;
    constexpr double kRand = 2.0, kQuer = 8.0, kLaengs = 4.0, kFrei = 1.0, kNah = 3.0, kSchnitt = 25.0;
    std::vector<Kasten> gesetzt;
    std::vector<Fuehrung> fuehrungen;
    for (const Etikett& e : etiketten) {
        const int breite = ziel->TextBreite(e.text) > 0
                               ? ziel->TextBreite(e.text)
                               : 6 * static_cast<int>(std::count_if(e.text.begin(), e.text.end(), [](char c) {
                                     return (c & 0xC0) != 0x80;
                                 }));
        const int hoehe = ziel->TextHoehe(e.text) > 0 ? ziel->TextHoehe(e.text) : 12;
        const double ax = e.anker.x, ay = e.anker.y;
        // Candidate baselines' left ends, nearest to the anchor first.
        std::vector<std::pair<double, PurnBildPunkt>> orte;
        for (int y = b.top + hoehe + 2; y <= b.bottom - 2; ++y)
            for (int x = b.left + 2; x + breite <= b.right - 2; ++x) {
                const double mx = std::clamp(ax, double(x), double(x + breite));
                const double my = std::clamp(ay, double(y - hoehe), double(y));
                orte.push_back(
                    {std::hypot(mx - ax, my - ay) + 1e-3 * std::hypot(x + 0.5 * breite - ax, y - ay),
                     PurnBildPunkt{x, y}});
            }
        std::stable_sort(orte.begin(), orte.end(),
                         [](const auto& p, const auto& q) { return p.first < q.first; });
        // The nearest free place, where a leader across a drawn line counts as that much further.
        std::optional<PurnBildPunkt> ort;
        std::optional<Fuehrung> fuehrung;
        double kosten = 0.0;
        for (const auto& [abstand, o] : orte) {
            if (ort && abstand >= kosten) break;
            const Kasten k{double(o.x), double(o.y - hoehe), double(o.x + breite), double(o.y)};
            const Kasten mitRand = k.Um(kFrei, kFrei);
            if (mitRand.x0 < b.left + kRand || mitRand.x1 > b.right - kRand || mitRand.y0 < b.top + kRand ||
                mitRand.y1 > b.bottom - kRand)
                continue;
            bool frei = std::none_of(linien.striche.begin(), linien.striche.end(), [&](const auto& s) {
                return DurchKasten(s[0].x, s[0].y, s[1].x, s[1].y, mitRand);
            });
            frei = frei && std::none_of(gesetzt.begin(), gesetzt.end(),
                                        [&](const Kasten& g) { return g.Um(kQuer, kLaengs).Schneidet(k); });
            frei = frei && std::none_of(fuehrungen.begin(), fuehrungen.end(), [&](const Fuehrung& f) {
                       return DurchKasten(f.ax, f.ay, f.bx, f.by, k.Um(kLaengs, kLaengs));
                   });
            if (!frei) continue;
            std::optional<Fuehrung> neu;
            double preis = abstand;
            if (abstand > kNah) {
                // From just outside the box's nearest point to the anchor.
                const double nx = std::clamp(ax, k.x0, k.x1), ny = std::clamp(ay, k.y0, k.y1);
                const double l = std::hypot(ax - nx, ay - ny);
                neu = Fuehrung{nx + (ax - nx) * 2.0 / l, ny + (ay - ny) * 2.0 / l, ax, ay};
                const bool quer =
                    std::any_of(gesetzt.begin(), gesetzt.end(),
                                [&](const Kasten& g) {
                                    return DurchKasten(neu->ax, neu->ay, ax, ay, g.Um(kFrei, kFrei));
                                }) ||
                    std::any_of(fuehrungen.begin(), fuehrungen.end(), [&](const Fuehrung& f) {
                        return Treffen(neu->ax, neu->ay, ax, ay, f.ax, f.ay, f.bx, f.by);
                    });
                if (quer) continue;
                // The lines of what it names, at the anchor, do not count.
                for (const auto& s : linien.striche)
                    if (Abstand(ax, ay, s[0].x, s[0].y, s[1].x, s[1].y) > 1.5 &&
                        Treffen(neu->ax, neu->ay, ax, ay, s[0].x, s[0].y, s[1].x, s[1].y))
                        preis += kSchnitt;
            }
            if (!ort || preis < kosten) {
                ort = o;
                fuehrung = neu;
                kosten = preis;
            }
        }
        if (ort)
            gesetzt.push_back(
                Kasten{double(ort->x), double(ort->y - hoehe), double(ort->x + breite), double(ort->y)});
        if (!ort) {
            ziel->Text(e.anker, e.text);
            continue;
        }
        if (fuehrung) {
            ZeichneLinie(ziel, Runde(fuehrung->ax), Runde(fuehrung->ay), Runde(fuehrung->bx),
                         Runde(fuehrung->by), b.farben.fuehrung, 0);
            fuehrungen.push_back(*fuehrung);
        }
        ziel->Text(*ort, e.text);
    }
}

// The point of a perimeter's own segments farthest along the direction (dx, dy) from the centre.
std::optional<PurnBildPunkt> Aeusserster(const Bild& b, const Rundschnitt& ukr, double dx, double dy) {
    std::optional<PurnBildPunkt> o;
    double best = 0.0;
    for (const Kette& k : Ketten(b, ukr))
        for (std::size_t i = 0; i < k.punkte.size(); ++i) {
            if (!k.teil[i]) continue;
            const PurnBildPunkt p = k.punkte[i];
            const double w = (p.x - b.cx) * dx + (p.y - b.cy) * dy;
            if (!o || w > best) o = p, best = w;
        }
    return o;
}

// Where the line from the column centre through an opening's middle leaves the opening (its middle
// when the middle is the column centre).
PurnBildPunkt AussparungsRand(const Bild& b, const PurnAussparung& a) {
    const double x = a.Xaus.GetValue(), y = -a.Yaus.GetValue(), l = std::hypot(x, y);
    const double hx = a.Baus.GetValue() / 2.0, hy = (a.Typaus == 0 ? a.Daus.GetValue() : hx * 2.0) / 2.0;
    if (!(l > 0.0)) return b.P(x, y);
    const double dx = x / l, dy = y / l;
    double t = hx;  // circle: the radius along the direction
    if (a.Typaus == 0) {
        t = INFINITY;
        if (std::abs(dx) > 1e-12) t = std::min(t, hx / std::abs(dx));
        if (std::abs(dy) > 1e-12) t = std::min(t, hy / std::abs(dy));
    }
    return b.P(x + t * dx, y + t * dy);
}

// Names and sizes beside what the picture shows: the column with its size, its perimeter u0, the
// control perimeter u1 with its length, the outer perimeter, and the distance of u1 from the face,
// each label with a leader of its own to what it names.
void Beschriftung(const Bild& b, const Strichliste& linien, const CPurnDaten& f,
                  const std::optional<PurnBildPunkt>& aussen, const std::vector<Abzug>& abzuege) {
    if (b.ziel == nullptr) return;
    const PurnWerte& w = f.werte;
    const Halbmasse h = StuetzenHalbmasse(f);
    const int zeile = 9;  // a label's line in picture units
    const std::string stuetze = purn::KreisStuetze(f.Fall) ? "Stütze Ø " + Cm(f.Dst.GetValue()) + " cm"
                                : purn::Wand(f.Fall)
                                    ? "Wand d = " + Cm(f.Dst.GetValue()) + " cm"
                                    : "Stütze " + Cm(f.Dst.GetValue()) + " × " + Cm(f.Bst.GetValue()) + " cm";
    const bool kreis = purn::KreisStuetze(f.Fall);
    const double r45 = kreis ? h.hx / std::numbers::sqrt2 : 0.0;
    std::vector<Etikett> etiketten;
    // The distance from the column face to u1, along +x below the centre line; its value goes first,
    // as close under its dimension as the lines leave room.
    const auto rechts = Rechtester(b, w.ukr);
    const int fuss = b.cx + b.L(h.hx), y = b.cy + b.L(h.hy) + zeile;
    // A wall's perimeter lies at the check's distance to the right only where its end or outer corner
    // looks that way; elsewhere its flank runs on along the wall, and that is no distance from the face.
    const bool wandFlanke = purn::Wand(f.Fall) && rechts && w.Abstandsfaktor > 0.0 && w.hm > 0.0 &&
                            std::abs(*rechts - fuss - b.L(w.Abstandsfaktor * w.hm)) > 2;
    if (rechts && *rechts > fuss + 2 && !wandFlanke) {
        ZeichneLinie(b.ziel, fuss, y, *rechts, y, b.farben.schwarz, 0);
        for (const int x : {fuss, *rechts}) ZeichneLinie(b.ziel, x, y - 3, x, y + 3, b.farben.schwarz, 0);
        // The distance the check used, not the one read off the picture's units.
        const double a =
            w.Abstandsfaktor > 0.0 && w.hm > 0.0 ? w.Abstandsfaktor * w.hm : (*rechts - fuss) * b.s;
        etiketten.push_back({"a = " + Cm(a) + " cm", PurnBildPunkt{(fuss + *rechts) / 2, y}});
    }
    // The column at its upper left corner, its perimeter u0 at the upper right one, u1 at its lower
    // left, the outer perimeter at its upper right.
    etiketten.push_back({stuetze, kreis ? b.P(-r45, -r45) : b.P(-h.hx, -h.hy)});
    if (w.u0 > 0.0)
        etiketten.push_back({"u0 = " + Cm(w.u0) + " cm", kreis ? b.P(r45, -r45) : b.P(h.hx, -h.hy)});
    if (const auto o = Aeusserster(b, w.ukr, -1.0, 1.0))
        etiketten.push_back({w.umf > 0.0 ? "u1 = " + Cm(w.umf) + " cm" : std::string("u1"), *o});
    if (aussen) etiketten.push_back({"uout", *aussen});
    // Each opening by its number in the report's table of openings, at the point where the line from
    // the column through its middle leaves it: beside its far side, or with a leader that ends on its
    // outline rather than inside it.
    for (int i = 0; i < std::min(f.Naus, CPurnDaten::kMaxAussparungen); ++i)
        etiketten.push_back({"Aussparung " + std::to_string(i + 1),
                             AussparungsRand(b, f.Aussparungen[static_cast<std::size_t>(i)])});
    // What each opening takes from u1, beside the middle of its red band.
    for (const Abzug& a : abzuege) etiketten.push_back({"Δu = " + Cm(a.laenge) + " cm", a.mitte});
    SetzeEtiketten(b, linien, etiketten);
}

void ZeichneSiaFlaeche(const Bild& b, const Rundschnitt& ukr) {
    if (ukr.anzahlSiaPunkte <= 0) return;
    std::vector<PurnBildPunkt> p;
    for (int i = 0; i < ukr.anzahlSiaPunkte && i < static_cast<int>(ukr.siaPunkt.size()); ++i)
        p.push_back(
            b.P(ukr.siaPunkt[static_cast<std::size_t>(i)].x, ukr.siaPunkt[static_cast<std::size_t>(i)].y));
    ZeichnePolygon(b.ziel, p, b.farben.dunkelgrau);
}

}  // namespace

PurnBogenKette BogenKette(double radius, double a0, double a1, bool sektor) {
    PurnBogenKette k;
    auto punkt = [radius](double grad) {
        return PurnBildPunkt{Runde(radius * std::cos(Rad(grad))), Runde(radius * std::sin(Rad(grad)))};
    };
    if (sektor) k.punkte.push_back({0, 0});
    k.punkte.push_back(punkt(a0));
    // Whole-degree steps after a0 up to the last one not beyond a1 (at most a full turn).
    for (int schritt = 1; schritt <= 360 && a0 + schritt <= a1 + 1e-9; ++schritt)
        k.punkte.push_back(punkt(a0 + schritt));
    if (sektor) k.punkte.push_back({0, 0});
    return k;
}

PurnStatus ZeichneSituation(IPurnZeichenflaeche* ziel, CPurnDaten& f, int left, int top, int right,
                            int bottom, int rand) {
    // The drawing works on a copy of the calculation values and puts them back.
    const PurnWerte gesichert = f.werte;
    struct Zurueck {
        CPurnDaten& f;
        const PurnWerte& w;
        ~Zurueck() { f.werte = w; }
    } zurueck{f, gesichert};

    const bool sia = f.BemV == purn::kSia262;
    double kraft = 0.0;
    if (sia && f.Lf > 0 && f.werte.iMass >= 0 && f.werte.iMass < f.Lf)
        kraft = std::abs(f.Lasten[static_cast<std::size_t>(f.werte.iMass)].Aufla.GetValue());
    const PurnUmfang u = KritRundschnitt(f, kraft, 0.0, false);
    if (!u.status.Ok()) return u.status;
    PurnWerte& w = f.werte;
    if (!(w.hm > 0.0)) return PurnStatus::Fehler(PurnStatusArt::UngueltigeEingabe, "hm");

    const bool kopf = f.StuV != 0;
    // The plan shows at least six hm around the centre (twelve with a column head), and further out
    // whatever the check takes into account: the column, both perimeters and every opening whole,
    // with room for the labels beyond them. An opening cut at the picture's border hides how much of
    // the perimeter it takes away.
    double reichweite = std::max(StuetzenReichweite(f), Reichweite(w.ukr));
    if (gesichert.lw > 0.0) {
        if (KritRundschnitt(f, kraft, gesichert.lw / w.hm, false).status.Ok())
            reichweite = std::max(reichweite, Reichweite(w.ukr));
        KritRundschnitt(f, kraft, 0.0, false);
    }
    for (int i = 0; i < std::min(f.Naus, CPurnDaten::kMaxAussparungen); ++i)
        reichweite = std::max(reichweite, AussparungsReichweite(f.Aussparungen[static_cast<std::size_t>(i)]));
    const double welt = std::max((kopf ? 24.0 : 12.0) * w.hm, 2.0 * (reichweite + w.hm));
    // Every line goes through the list, so that the labels drawn last keep off them.
    Strichliste linien(ziel);
    Bild b{ziel != nullptr ? &linien : nullptr,
           left,
           top,
           right,
           bottom,
           right / 2,
           bottom / 2,
           0.0,
           SetzeGrafikFarben()};
    b.s = BildSkala(left, top, right, bottom, rand, welt, welt);
    if (!(b.s > 0.0) || !std::isfinite(b.s))
        return PurnStatus::Fehler(PurnStatusArt::UngueltigeEingabe, "hm");
    const double dicke = f.D.GetValue();

    ZeichneRechteckVoll(b.ziel, left, top, right, bottom, b.farben.silber);
    // DIN 1045-1 and the EC2 family deduct the perimeter between the tangents to each opening, the
    // other codes an arc of the angle the opening's corners span.
    const bool tangenten = purn::TangentenAbzug(f.BemV);
    if (!tangenten)
        for (int i = 0; i < f.Naus; ++i) ZeichneStrahlen(b, f, i);

    // The slab around the column is a shade, not a line: the labels may stand across its border.
    if (b.ziel != nullptr) {
        const int r = b.L((kopf ? 10.0 : 5.0) * dicke);
        b.ziel->Ellipse({b.cx - r, b.cy - r}, {b.cx + r, b.cy + r},
                        PurnStift{b.farben.hellgrau, 0, PurnLinienStil::Voll}, b.farben.hellgrau);
    }
    if (f.BemV == purn::kDin1045)
        ZeichneKreis(b.ziel, b.cx, b.cy, b.L(ErsatzRadius(f) + 1.5 * w.hm), b.farben.hellgrau);

    ZeichneRundschnitt(b, w.ukr, true);
    const double lw = gesichert.lw;
    std::optional<PurnBildPunkt> aussen;
    if (lw > 0.0) {
        const double hm = w.hm;
        if (KritRundschnitt(f, kraft, lw / hm, false).status.Ok()) {
            ZeichneRundschnitt(b, w.ukr, false);
            aussen = Aeusserster(b, w.ukr, 1.0, -1.0);
        }
        KritRundschnitt(f, kraft, 0.0, false);
    }

    ZeichneStuetze(b, f);
    const Halbmasse h = StuetzenHalbmasse(f);
    const int kreuz = b.L(std::min(h.hx, h.hy) / 2.0);
    ZeichneLinie(b.ziel, b.cx - kreuz, b.cy, b.cx + kreuz, b.cy, b.farben.schwarz, 0);
    ZeichneLinie(b.ziel, b.cx, b.cy - kreuz, b.cx, b.cy + kreuz, b.farben.schwarz, 0);

    const double rb = f.Rb.GetValue(), rd = f.Rd.GetValue();
    switch (f.Fall) {
        case 1:
            ZeichneFreierRand(b, f, 1, rb, rb);
            break;
        case 2:
            ZeichneFreierRand(b, f, 2, rd, rd);
            break;
        case 3:
        case 6:
            ZeichneFreierRand(b, f, 3, rd, rb);
            break;
        case 5:
            ZeichneFreierRand(b, f, 5, rb, rb);
            break;
        default:
            break;
    }
    if (f.IbTyp == 3 && !w.duebelAlsSchub) ZeichneDuebelleisten(b, f);
    if (sia) ZeichneSiaFlaeche(b, w.ukr);

    for (int i = 0; i < f.Naus; ++i) {
        ZeichneAussparung(b, f.Aussparungen[static_cast<std::size_t>(i)]);
        if (!tangenten) ZeichneStrahlen(b, f, i);
    }
    const std::vector<Abzug> abzuege = tangenten ? ZeichneTangenten(b, f) : std::vector<Abzug>{};
    Beschriftung(b, linien, f, aussen, abzuege);
    return {};
}
