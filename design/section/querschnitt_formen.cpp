#include "design/section/querschnitt_formen.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "design/section/trace.h"

namespace design {

namespace {

constexpr double kMinStreifen = 0.01;  // a strip depth up to this counts as none

void Punkt(QuerschnittsPunkte& q, double y, double z) {
    q.y.push_back(y);
    q.z.push_back(z);
}

// Strip below the bottom edge, from the bottom-left corner (yl, zu) to the bottom-right corner (yr, zu).
void Streifen(QuerschnittsPunkte& q, double yl, double yr, double zu, double t) {
    q.umrissAnzahl = static_cast<int>(q.y.size());
    if (t <= kMinStreifen) return;
    q.streifenStart = q.umrissAnzahl;
    q.streifenAnzahl = 4;
    Punkt(q, yl, zu);
    Punkt(q, yl, zu + t);
    Punkt(q, yr, zu + t);
    Punkt(q, yr, zu);
}

}  // namespace

double Polygonflaeche(std::span<const double> y, std::span<const double> z, double* umfang) {
    const std::size_t n = std::min(y.size(), z.size());
    double a = 0.0;
    double u = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = (i + 1) % n;
        a += y[i] * z[j] - y[j] * z[i];
        u += std::hypot(y[j] - y[i], z[j] - z[i]);
    }
    if (umfang != nullptr) *umfang = u;
    return 0.5 * a;
}

QuerschnittsPunkte QuerschnittRechteck(double b, double h, double t, bool mitte) {
    QuerschnittsPunkte q;
    Punkt(q, -b / 2, 0.0);
    Punkt(q, -b / 2, -h);
    if (mitte) Punkt(q, 0.0, -h);
    Punkt(q, b / 2, -h);
    Punkt(q, b / 2, 0.0);
    Streifen(q, -b / 2, b / 2, 0.0, t);
    return q;
}

QuerschnittsPunkte QuerschnittProfilA(std::span<const double, 12> d, double t, bool zusatz) {
    const double d1 = d[0], d2 = d[1], d3 = d[2], d4 = d[3], d5 = d[4], d6 = d[5];
    const double d7 = d[6], d8 = d[7], d9 = d[8], d10 = d[9], d11 = d[10], d12 = d[11];
    const double H = d1 + d2 + d3;
    QuerschnittsPunkte q;
    Punkt(q, -d7 / 2, 0.0);
    Punkt(q, -(d7 / 2 + d8), -(H - d12 - d11));
    Punkt(q, -(d7 / 2 + d8 + d9), -(H - d12));
    Punkt(q, -(d7 / 2 + d8 + d9 + d10), -(H - d12));
    Punkt(q, -(d7 / 2 + d8 + d9 + d10), -H);
    if (zusatz) {
        Punkt(q, -(d7 / 2 + d8), -H);
        Punkt(q, d7 / 2 + d6, -H);
    }
    Punkt(q, d7 / 2 + d6 + d5 + d4, -H);
    Punkt(q, d7 / 2 + d6 + d5 + d4, -(d2 + d3));
    Punkt(q, d7 / 2 + d6 + d5, -(d2 + d3));
    Punkt(q, d7 / 2 + d6, -d3);
    Punkt(q, d7 / 2, 0.0);
    Streifen(q, -d7 / 2, d7 / 2, 0.0, t);
    return q;
}

QuerschnittsPunkte QuerschnittProfilB(std::span<const double, 15> d, double t, bool zusatz) {
    const double d1 = d[0], d2 = d[1], d3 = d[2], d4 = d[3], d5 = d[4], d6 = d[5];
    const double d7 = d[6], d8 = d[7], d9 = d[8], d10 = d[9], d11 = d[10], d12 = d[11];
    const double d14 = d[12], d15 = d[13], d16 = d[14];
    const double D = d9 + d12 + d11 + d10 + d8;
    const double V = d6 / 2;
    const double T = d15 / 2;
    QuerschnittsPunkte q;
    if (zusatz) Punkt(q, -V, 0.0);
    Punkt(q, -(V + d7), 0.0);
    Punkt(q, -(V + d7), -d8);
    Punkt(q, -V, -d8 - d9);
    Punkt(q, -T, -d8 - d9 - d10);
    Punkt(q, -T - d14, -d8 - d9 - d10 - d11);
    Punkt(q, -T - d14, -D);
    if (zusatz) {
        Punkt(q, -T, -D);
        Punkt(q, T, -D);
    }
    Punkt(q, T + d16, -D);
    Punkt(q, T + d16, d1 - D);
    Punkt(q, T, d1 + d2 - D);
    Punkt(q, V, d1 + d2 + d3 - D);
    Punkt(q, V + d5, d1 + d2 + d3 + d4 - D);
    Punkt(q, V + d5, 0.0);
    if (zusatz) Punkt(q, V, 0.0);
    Streifen(q, -(V + d7), V + d5, 0.0, t);
    return q;
}

void Kreispunkte(int richtung, double yc, double zc, double r, std::vector<double>& y,
                 std::vector<double>& z) {
    const double vorzeichen = richtung == 1 ? 1.0 : -1.0;
    for (int i = 0; i < 20; ++i) {
        const double theta = vorzeichen * 0.1 * std::numbers::pi * i;
        y.push_back(yc + r * std::sin(theta));
        z.push_back(zc + r * std::cos(theta));
    }
}

QuerschnittsPunkte QuerschnittKreis(double D) {
    QuerschnittsPunkte q;
    Kreispunkte(0, 0.0, 0.0, D / 2, q.y, q.z);
    q.umrissAnzahl = 20;
    return q;
}

QuerschnittsPunkte QuerschnittPolygon(std::span<const double> y, std::span<const double> z) {
    QuerschnittsPunkte q;
    const std::size_t n = std::min(y.size(), z.size());
    q.y.assign(y.begin(), y.begin() + static_cast<std::ptrdiff_t>(n));
    q.z.assign(z.begin(), z.begin() + static_cast<std::ptrdiff_t>(n));
    q.umrissAnzahl = static_cast<int>(n);
    return q;
}

QuerschnittsPunkte QuerschnittZusammengesetzt(std::span<const TeilPolygon> polygone,
                                              std::vector<int>* anzahl) {
    QuerschnittsPunkte q;
    if (anzahl != nullptr) anzahl->clear();
    for (const auto& pg : polygone) {
        const std::size_t start = q.y.size();
        std::vector<double> y, z;
        const double* p = pg.p;
        switch (pg.art) {
            case 0:
                Kreispunkte(1, p[0], p[1], p[2], y, z);
                break;
            case 1:
                y = {p[0] + p[2] / 2, p[0] + p[2] / 2, p[0] - p[2] / 2, p[0] - p[2] / 2};
                z = {p[1] + p[3] / 2, p[1] - p[3] / 2, p[1] - p[3] / 2, p[1] + p[3] / 2};
                break;
            case 2:
            case 3: {
                double dy = 0.0, dz = 0.0;
                // The reference point's number, compared as read: a number beyond the points (of any
                // size, or not a number) names no point and moves nothing.
                if (pg.art == 3 && p[18] >= 1.0 && p[18] < static_cast<double>(start) + 1.0) {
                    const auto ref = static_cast<std::size_t>(p[18]) - 1;
                    dy = q.y[ref];
                    dz = q.z[ref];
                }
                const int n = std::clamp(pg.punktAnzahl, 0, 9);  // 18 places hold 9 pairs
                for (int i = 0; i < n; ++i) {
                    y.push_back(p[2 * i] + dy);
                    z.push_back(p[2 * i + 1] + dz);
                }
                break;
            }
            default:
                break;
        }
        if (anzahl != nullptr) anzahl->push_back(static_cast<int>(y.size()));
        y.resize(20, 0.0);
        z.resize(20, 0.0);
        q.y.insert(q.y.end(), y.begin(), y.end());
        q.z.insert(q.z.end(), z.begin(), z.end());
    }
    q.umrissAnzahl = static_cast<int>(q.y.size());
    return q;
}

int TrafoKante(double y1, double z1, double y2, double z2, double g, double s, bool umkehren,
               KantenReihe& out, Trace* trace) {
    if (trace != nullptr) trace->Printf("---> TrafoKante\n");
    double gs = g;
    if (umkehren) {
        std::swap(y1, y2);
        std::swap(z1, z2);
        gs = -g;
    }
    const double L = std::hypot(y2 - y1, z2 - z1);
    if (L < 0.001) return -1;
    const double ty = (y2 - y1) / L;
    const double tz = (z2 - z1) / L;
    const double ys = y1 + g * ty - gs * tz;
    const double zs = z1 + g * tz + gs * ty;
    const double ye = y1 + (L - g) * ty - gs * tz;
    const double ze = z1 + (L - g) * tz + gs * ty;
    const double F = std::hypot(ye - ys, ze - zs);
    // A spacing far below the edge's length asks for more bars than any row holds (and more than an
    // int counts): such a row is counted as one over the bound, which the placement refuses.
    constexpr double kMehrAlsJedeReihe = 1e6;
    const double stuecke = s > 0.0 ? F / s : 0.0;
    const int n = s > 0.0 ? (stuecke < kMehrAlsJedeReihe ? static_cast<int>(stuecke) + 1
                                                         : static_cast<int>(kMehrAlsJedeReihe) + 1)
                          : 0;
    out = KantenReihe{-ys, zs, -ye, ze, 0.0, 0.0};
    if (n > 1) {
        out.dy = -ty * F / (n - 1);
        out.dz = tz * F / (n - 1);
    } else if (n == 1) {
        out.dy = -ty * F;
        out.dz = tz * F;
    }
    if (n > 0 && trace != nullptr) trace->Printf("<--- TrafoKante mit n = %d\n", n);
    return n;
}

}  // namespace design
