#include "fem/bedding/bettungsziffer.h"

#include <cmath>

#include "fem/bedding/bettung_meldung.h"

namespace bedding {

namespace {

constexpr int kNX = 8;
constexpr int kNY = 15;
constexpr std::array<double, kNX> kX = {1.0, 1.5, 2.0, 3.0, 5.0, 10.0, 20.0, 100.0};
constexpr std::array<double, kNY> kY = {0.2, 0.4, 0.6, 0.8, 1.0,  1.5,  2.0, 3.0,
                                        4.0, 5.0, 6.0, 8.0, 10.0, 14.0, 20.0};
// Settlement coefficient f of the characteristic point, rows l/b, columns z/b.
constexpr double kT[kNX][kNY] = {
    {0.18, 0.29, 0.37, 0.44, 0.49, 0.58, 0.64, 0.70, 0.74, 0.76, 0.78, 0.80, 0.81, 0.82, 0.82},
    {0.18, 0.31, 0.40, 0.47, 0.53, 0.65, 0.72, 0.82, 0.87, 0.90, 0.93, 0.95, 0.97, 0.98, 0.98},
    {0.18, 0.32, 0.42, 0.50, 0.57, 0.70, 0.78, 0.89, 0.96, 1.00, 1.03, 1.06, 1.09, 1.11, 1.12},
    {0.19, 0.33, 0.44, 0.53, 0.61, 0.75, 0.85, 0.99, 1.07, 1.13, 1.17, 1.23, 1.26, 1.29, 1.32},
    {0.19, 0.33, 0.45, 0.56, 0.64, 0.81, 0.93, 1.09, 1.19, 1.27, 1.33, 1.40, 1.45, 1.50, 1.57},
    {0.19, 0.34, 0.46, 0.57, 0.67, 0.86, 1.00, 1.20, 1.33, 1.43, 1.50, 1.61, 1.68, 1.79, 1.89},
    {0.19, 0.34, 0.46, 0.57, 0.67, 0.87, 1.03, 1.25, 1.43, 1.54, 1.60, 1.75, 1.85, 2.00, 2.12},
    {0.19, 0.34, 0.46, 0.57, 0.67, 0.88, 1.04, 1.28, 1.46, 1.59, 1.71, 1.89, 2.03, 2.25, 2.48},
};

// Interval start i with axis[i] <= r < axis[i+1], and the fraction in it. Below
// the first point the first interval is extrapolated; at or beyond the last
// point the ratio is taken at the last point (fraction 1 of the last interval).
template <std::size_t N>
int Intervall(const std::array<double, N>& axis, double& r, bool& amRand) {
    const int last = static_cast<int>(N) - 1;
    if (r >= axis[static_cast<std::size_t>(last)]) {
        if (r > axis[static_cast<std::size_t>(last)]) amRand = true;
        r = axis[static_cast<std::size_t>(last)];
        return last - 1;
    }
    for (int i = 0; i < last; ++i)
        if (axis[static_cast<std::size_t>(i)] <= r && r < axis[static_cast<std::size_t>(i) + 1]) return i;
    return 0;  // below the first point
}

}  // namespace

double Setzungsbeiwert(double v, double w, bool& amRand) {
    const int e = Intervall(kX, v, amRand);
    const int d = Intervall(kY, w, amRand);
    const auto E = static_cast<std::size_t>(e), D = static_cast<std::size_t>(d);
    const double t = (v - kX[E]) / (kX[E + 1] - kX[E]);
    const double f1 = kT[E][D] + t * (kT[E + 1][D] - kT[E][D]);
    const double f2 = kT[E][D + 1] + t * (kT[E + 1][D + 1] - kT[E][D + 1]);
    return f1 + (f2 - f1) * (w - kY[D]) / (kY[D + 1] - kY[D]);
}

Bettungsziffer CalcBettungsziffer(double laenge, double breite,
                                  const std::array<double, kBodenSchichten>& tiefe,
                                  const std::array<double, kBodenSchichten>& steifeziffer,
                                  fem::Diagnosen& meldungen) {
    Bettungsziffer out;
    if (std::isnan(laenge) || std::isnan(breite)) {
        BettungMeldung(meldungen, "Umrechnung nicht möglich. Bettungsziffer wird auf 1000.0 kN/m³ gesetzt.");
        out.ks = 1000.0;
        out.Status = BettungszifferStatus::NichtUmrechenbar;
        return out;
    }
    if (!(laenge > 0.0) || !(breite > 0.0) || std::isinf(laenge) || std::isinf(breite)) {
        BettungMeldung(
            meldungen,
            "Breite und Länge des Ersatzrechtecks müssen größer als 0 sein. Umrechnung nicht möglich.");
        out.Status = BettungszifferStatus::KeinRechteck;
        return out;
    }
    double summe = 0.0;
    double fVorher = 0.0;
    bool genutzt = false;
    bool amRand = false;
    for (std::size_t i = 0; i < kBodenSchichten; ++i) {
        // Written as "not at least" so that a modulus or depth that is not a
        // number is skipped too.
        if (!(steifeziffer[i] >= 1.0) || !(tiefe[i] >= 0.001)) continue;
        const double f = Setzungsbeiwert(laenge / breite, tiefe[i] / breite, amRand);
        summe += (f - fVorher) / steifeziffer[i];
        fVorher = f;
        genutzt = true;
    }
    if (!genutzt) {
        BettungMeldung(
            meldungen,
            "Keine Bodenschicht mit Steifeziffer und Schichttiefe vorhanden. Umrechnung nicht möglich.");
        out.Status = BettungszifferStatus::KeineSchicht;
        return out;
    }
    if (!(summe > 0.0)) {
        // Only depths that do not increase downwards can make the sum vanish.
        BettungMeldung(meldungen, "Die Schichttiefen müssen nach unten zunehmen. Umrechnung nicht möglich.");
        out.Status = BettungszifferStatus::KeineSchicht;
        return out;
    }
    out.ks = 1.0 / (summe * breite);
    if (amRand) {
        BettungMeldung(meldungen,
                       "Seitenverhältnis l/b oder Tiefenverhältnis z/b liegt außerhalb der Tabelle der "
                       "Setzungsbeiwerte. "
                       "Es wird mit dem Tabellenrand gerechnet.");
        out.Status = BettungszifferStatus::AmTabellenrand;
    }
    return out;
}

}  // namespace bedding
