#include "punching/purn_aussparungen.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/tramo/tramo.h"
#include "punching/purn_norm.h"

namespace {

constexpr double kGrad = 180.0 / std::numbers::pi;

std::array<PurnPunkt, 4> Ecken(double x1, double y1, double x2, double y2) {
    return {PurnPunkt{x1, y1}, PurnPunkt{x1, y2}, PurnPunkt{x2, y1}, PurnPunkt{x2, y2}};
}

bool AusserhalbStuetze(const PurnPunkt& p, double hx, double hy) {
    return std::fabs(p.x) >= hx || std::fabs(p.y) >= hy;
}

}  // namespace

Halbmasse StuetzenHalbmasse(const CPurnDaten& f) {
    const double dst = f.Dst.GetValue();
    if (purn::KreisStuetze(f.Fall)) return {dst / 2.0, dst / 2.0};
    if (purn::Wand(f.Fall)) return {dst / 2.0, dst};
    return {dst / 2.0, f.Bst.GetValue() / 2.0};
}

double ErsatzRadius(const CPurnDaten& f) {
    if (purn::KreisStuetze(f.Fall)) return 0.5 * f.Dst.GetValue();
    return 0.5 * std::sqrt(f.Bst.GetValue() * f.Dst.GetValue());
}

double MaxEckenWinkel(std::array<double, 2>& xPaar, std::array<double, 2>& yPaar, double x1, double y1,
                      double x2, double y2, double hx, double hy) {
    const std::array<PurnPunkt, 4> ecken = Ecken(x1, y1, x2, y2);
    double best = 0.0;
    bool gefunden = false;
    for (std::size_t i = 0; i < ecken.size(); ++i) {
        const PurnPunkt& a = ecken[i];
        const double la = std::hypot(a.x, a.y);
        if (!AusserhalbStuetze(a, hx, hy) || la == 0.0) continue;
        for (std::size_t j = 0; j < ecken.size(); ++j) {
            const PurnPunkt& b = ecken[j];
            const double lb = std::hypot(b.x, b.y);
            if (j == i || !AusserhalbStuetze(b, hx, hy) || lb == 0.0) continue;
            const double c = std::clamp((a.x * b.x + a.y * b.y) / (la * lb), -1.0, 1.0);
            const double winkel = std::acos(c) * kGrad;
            if (!gefunden || winkel > best) {
                gefunden = true;
                best = winkel;
                xPaar = {a.x, b.x};
                yPaar = {a.y, b.y};
            }
        }
    }
    return best;
}

std::string AussparungUngueltig(const CPurnDaten& f, int i) {
    const PurnAussparung& a = f.Aussparungen[static_cast<std::size_t>(i)];
    const double x = a.Xaus.GetValue(), y = a.Yaus.GetValue();
    const double B = a.Baus.GetValue(), D = a.Daus.GetValue();
    const auto text = [](std::string_view t) {
        return TRAMO_Translate("Vomo Ausgabe", "morv_o_purn_lib", "Du1045", t);
    };
    if (a.Typaus != 0) {
        if (std::hypot(x, y) <= B / 2.0) return text("Die Stütze steht in einer kreisförmigen Aussparung.");
        return {};
    }
    if (std::fabs(x) < B / 2.0 && std::fabs(y) < D / 2.0)
        return text("Die Stütze steht in einer rechteckigen Aussparung.");
    const Halbmasse h = StuetzenHalbmasse(f);
    int aussen = 0;
    for (const PurnPunkt& p : Ecken(x - B / 2.0, y - D / 2.0, x + B / 2.0, y + D / 2.0))
        if (AusserhalbStuetze(p, h.hx, h.hy) && std::hypot(p.x, p.y) > 0.0) ++aussen;
    if (aussen < 2)
        return text("Eine rechteckige Aussparung liegt nicht mit zwei Ecken außerhalb der Stütze.");
    return {};
}

std::string AussparungNeuBestimmen() {
    return TRAMO_Translate(
        "Vomo Ausgabe", "morv_o_purn_lib", "Du1045",
        "Die Aussparungen übernimmt der Punkt aus den Löchern der Platte: bitte die Löcher "
        "prüfen und den Punkt im Kapitel Durchstanzen neu wählen, dann werden seine "
        "Aussparungen neu bestimmt.");
}

PurnStatus RechneAussparungen(CPurnDaten& f, AussparungsSummen& summen) {
    PurnWerte& w = f.werte;
    const Halbmasse h = StuetzenHalbmasse(f);
    const double radius = ErsatzRadius(f);
    const double hm = w.hm;
    const double reichweite = radius + (f.BemV == purn::kDin1045 ? 1.5 : 6.0) * hm;
    w.winkelAus.fill(0.0);
    summen = {};
    PurnStatus status;

    const int n = std::clamp(f.Naus, 0, CPurnDaten::kMaxAussparungen);
    for (int i = 0; i < n; ++i) {
        if (std::string grund = AussparungUngueltig(f, i); !grund.empty()) {
            status = PurnStatus::Fehler(PurnStatusArt::UngueltigeEingabe, std::move(grund));
            break;
        }
        const PurnAussparung& a = f.Aussparungen[static_cast<std::size_t>(i)];
        const double x = a.Xaus.GetValue(), y = a.Yaus.GetValue();
        const double B = a.Baus.GetValue(), D = a.Daus.GetValue();
        double abstand = 0.0, winkel = 0.0, flaeche = 0.0;
        if (a.Typaus == 0) {
            // True distance to the rectangle: 0 along an axis it spans.
            const double dx = std::max(0.0, std::fabs(x) - B / 2.0);
            const double dy = std::max(0.0, std::fabs(y) - D / 2.0);
            abstand = std::hypot(dx, dy);
            std::array<double, 2> xp{}, yp{};
            winkel = MaxEckenWinkel(xp, yp, x - B / 2.0, y - D / 2.0, x + B / 2.0, y + D / 2.0, h.hx, h.hy);
            flaeche = B * D;
        } else {
            const double R = B / 2.0;
            const double r = std::hypot(x, y);
            abstand = r - R;
            winkel = 2.0 * std::asin(R / r) * kGrad;
            flaeche = std::numbers::pi * R * R;
        }
        if (!(abstand < reichweite)) continue;
        w.winkelAus[static_cast<std::size_t>(i)] = winkel;
        summen.winkel += std::fabs(winkel);
        summen.flaeche += flaeche;
    }
    if (!status.Ok()) {
        w.winkelAus.fill(0.0);
        summen = {};
    } else {
        summen.laenge =
            (radius + purn::Abstandsfaktor(f.BemV) * hm) * std::numbers::pi * summen.winkel / 180.0;
    }
    f.Sal = summen.winkel;
    f.Slf = summen.laenge;
    f.Fehlf = summen.flaeche;
    return status;
}

namespace {

// Angle wrapped into (−π, π].
double Wickeln(double phi) {
    while (phi > std::numbers::pi) phi -= 2.0 * std::numbers::pi;
    while (phi <= -std::numbers::pi) phi += 2.0 * std::numbers::pi;
    return phi;
}

// The sector from the origin that holds all of `punkte` (which do not surround the origin), and the
// points its two bounds touch (of two on one bound the nearer, where the tangent first meets them).
void SektorUeber(AussparungsSektor& s, std::span<const PurnPunkt> punkte, PurnPunkt mitte) {
    const double richtung = std::atan2(mitte.y, mitte.x);
    constexpr double kGleich = 1e-12;
    double lo = 0.0, hi = 0.0;
    PurnPunkt pLo = mitte, pHi = mitte;
    const auto naeher = [](PurnPunkt a, PurnPunkt b) { return std::hypot(a.x, a.y) < std::hypot(b.x, b.y); };
    for (const PurnPunkt& p : punkte) {
        const double rel = Wickeln(std::atan2(p.y, p.x) - richtung);
        if (rel < lo - kGleich || (rel <= lo + kGleich && naeher(p, pLo))) {
            lo = std::min(lo, rel);
            pLo = p;
        }
        if (rel > hi + kGleich || (rel >= hi - kGleich && naeher(p, pHi))) {
            hi = std::max(hi, rel);
            pHi = p;
        }
    }
    s.mitte = Wickeln(richtung + (lo + hi) / 2.0);
    s.halb = (hi - lo) / 2.0;
    s.beruehrung = {pLo, pHi};
}

// The length of a piece of the perimeter (a straight part or an arc, P(t) for t from 0 to 1, its
// length linear in t) that lies inside the sectors: the piece is sampled, and where the inside
// changes between two samples the change is found by bisection. A sector narrower than a step of
// the samples (under half a degree on a quarter circle) may be missed.
template <typename P>
double StueckImSektor(P punkt, double laenge, std::span<const AussparungsSektor> sektoren) {
    constexpr int kSchritte = 256;
    const auto innen = [&](double t) {
        const PurnPunkt q = punkt(t);
        return ImAussparungsSektor(std::atan2(q.y, q.x), sektoren);
    };
    double summe = 0.0;
    bool vorher = innen(0.0);
    for (int i = 0; i < kSchritte; ++i) {
        const double t0 = static_cast<double>(i) / kSchritte, t1 = static_cast<double>(i + 1) / kSchritte;
        const bool jetzt = innen(t1);
        if (vorher && jetzt) {
            summe += (t1 - t0) * laenge;
        } else if (vorher != jetzt) {
            double lo = t0, hi = t1;  // innen(lo) == vorher
            for (int k = 0; k < 50; ++k) {
                const double mitte = (lo + hi) / 2.0;
                (innen(mitte) == vorher ? lo : hi) = mitte;
            }
            summe += (vorher ? lo - t0 : t1 - hi) * laenge;
        }
        vorher = jetzt;
    }
    return summe;
}

double GeradeImSektor(PurnPunkt a, PurnPunkt b, std::span<const AussparungsSektor> sektoren) {
    return StueckImSektor(
        [&](double t) {
            return PurnPunkt{a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
        },
        std::hypot(b.x - a.x, b.y - a.y), sektoren);
}

double BogenImSektor(PurnPunkt o, double r, double von, double delta,
                     std::span<const AussparungsSektor> sektoren) {
    return StueckImSektor(
        [&](double t) {
            const double phi = von + t * delta;
            return PurnPunkt{o.x + r * std::cos(phi), o.y + r * std::sin(phi)};
        },
        std::fabs(delta) * r, sektoren);
}

}  // namespace

bool ImAussparungsSektor(double phi, std::span<const AussparungsSektor> sektoren) {
    for (const AussparungsSektor& s : sektoren)
        if (std::fabs(Wickeln(phi - s.mitte)) <= s.halb) return true;
    return false;
}

std::vector<AussparungsSektor> AussparungsSektoren(const CPurnDaten& f) {
    std::vector<AussparungsSektor> sektoren;
    const int n = std::clamp(f.Naus, 0, CPurnDaten::kMaxAussparungen);
    for (int i = 0; i < n; ++i) {
        if (f.werte.winkelAus[static_cast<std::size_t>(i)] == 0.0) continue;
        const PurnAussparung& a = f.Aussparungen[static_cast<std::size_t>(i)];
        const double x = a.Xaus.GetValue(), y = -a.Yaus.GetValue();
        const double B = a.Baus.GetValue(), D = a.Daus.GetValue();
        AussparungsSektor s;
        s.index = i;
        if (a.Typaus != 0) {
            const double R = B / 2.0, r = std::hypot(x, y);
            s.l1 = s.l2 = s.breite = B;
            s.mitte = std::atan2(y, x);
            s.halb = std::asin(std::clamp(R / r, 0.0, 1.0));
            // The tangent from the centre touches the circle √(r² − R²) = r·cos(halb) out.
            const double t = r * std::cos(s.halb);
            for (int k = 0; k < 2; ++k) {
                const double phi = s.mitte + (k == 0 ? -s.halb : s.halb);
                s.beruehrung[static_cast<std::size_t>(k)] = PurnPunkt{t * std::cos(phi), t * std::sin(phi)};
            }
        } else {
            // The axis along which the opening lies farther from the column centre is its line from
            // the column: l2 along it, l1 across.
            const bool inX = std::fabs(x) - B / 2.0 >= std::fabs(y) - D / 2.0;
            s.l1 = inX ? D : B;
            s.l2 = inX ? B : D;
            s.breite = s.l1 > s.l2 ? std::sqrt(s.l1 * s.l2) : s.l1;
            const double bx = inX ? B : s.breite, by = inX ? s.breite : D;
            const std::array<PurnPunkt, 4> ecken =
                Ecken(x - bx / 2.0, y - by / 2.0, x + bx / 2.0, y + by / 2.0);
            SektorUeber(s, ecken, PurnPunkt{x, y});
        }
        sektoren.push_back(s);
    }
    return sektoren;
}

double UmfangInSektoren(const Rundschnitt& ukr, std::span<const AussparungsSektor> sektoren) {
    if (sektoren.empty()) return 0.0;
    constexpr double kBogen = std::numbers::pi / 180.0;
    if (ukr.modus == UkrModus::Kreis)
        return BogenImSektor(PurnPunkt{}, ukr.radius, ukr.startWinkel * kBogen,
                             (ukr.endWinkel - ukr.startWinkel) * kBogen, sektoren);
    double u = 0.0;
    for (int k = 0; k < ukr.anzahlStuecke; ++k) {
        const UkrStueck& st = ukr.stueck[static_cast<std::size_t>(k)];
        for (int i = 0; i < st.anzahl; ++i) {
            const auto j = static_cast<std::size_t>(i);
            if (!st.teil[j]) continue;
            const PurnPunkt a = st.punkt[j];
            const PurnPunkt b = st.punkt[static_cast<std::size_t>((i + 1) % st.anzahl)];
            if (st.art[j] == UkrStueck::Viertelkreis) {
                const PurnPunkt o = st.ursprung;
                const double von = std::atan2(a.y - o.y, a.x - o.x);
                const double delta = Wickeln(std::atan2(b.y - o.y, b.x - o.x) - von);
                u += BogenImSektor(o, std::hypot(a.x - o.x, a.y - o.y), von, delta, sektoren);
            } else {
                u += GeradeImSektor(a, b, sektoren);
            }
        }
    }
    return u;
}
