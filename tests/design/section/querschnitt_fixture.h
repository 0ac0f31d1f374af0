#pragma once
// Small sections for the tests of the section core: a concrete rectangle with
// bars, in the units of the core (cm input, kN/m² strengths, m² bar areas).

#include <vector>

#include "design/section/querschnitt_formen.h"
#include "design/section/stb3d.h"

namespace design::test {

inline constexpr double kFcd = 20000.0;             // C30/37 under EN 1992-1-1: 30 / 1.5 N/mm² in kN/m²
inline constexpr double kFyd = 500000.0 / 1.15;     // B500: 434783 kN/m²
inline constexpr double kEpsYd = -kFyd / 200000.0;  // -2.174 per mille

inline QuerschnittsMaterial Beton(double fcd = kFcd) {
    return QuerschnittsMaterial{fcd, -2.0, -3.5, 0.0, 0.0, 2.0, 33000.0};
}

inline QuerschnittsMaterial Stahl(double fyd = kFyd, double epsSu = 25.0) {
    return QuerschnittsMaterial{fyd, kEpsYd * fyd / kFyd, epsSu, 0.0, -kEpsYd * fyd / kFyd, 1.0, 200000.0};
}

struct Stab {
    double y, z;  // cm
    double as;    // m²
    int gruppe;
};

// Rectangle b x h [cm] (outline partial section 1) and one partial section per bar.
inline int BaueRechteck(CSTB3D& q, double b, double h, const std::vector<Stab>& staebe,
                        QuerschnittsMaterial beton = Beton(), QuerschnittsMaterial stahl = Stahl()) {
    q.Zuruecksetzen();
    q.SetzeMaterial(1, beton);
    q.SetzeMaterial(2, stahl);
    if (q.PruefeMaterialien() != 0) return -2;
    const QuerschnittsPunkte r = QuerschnittRechteck(b, h, 0.0);
    std::vector<double> as(r.y.size(), 0.0);
    as[0] = -1e9;  // the callers' marker: a polygon
    int st = q.SetzeTeilquerschnitt(1, r.umrissAnzahl, 1, -1, r.y, r.z, as, -1);
    int iq = 2;
    for (const auto& s : staebe) {
        const double y[1] = {s.y}, z[1] = {s.z}, a[1] = {s.as};
        st |= q.SetzeTeilquerschnitt(iq++, 1, 2, 1, y, z, a, s.gruppe);
    }
    return st;
}

// Load record of stbm3d: N, -, -, -, My, Mz, gamma.
inline std::vector<double> Last(double N, double My, double Mz, double gamma = 1.0) {
    return {N, 0.0, 0.0, 0.0, My, Mz, gamma};
}

inline const std::vector<int> kParameter{1, 0, 0, 5};

}  // namespace design::test
