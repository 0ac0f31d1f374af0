#pragma once
// One design run of a beam point as the beam design chapter performs it: the rectangular beam section
// becomes a cross-section record, the record goes through its exchange text and is read back before
// every run, and the beam section design runs one check for one set of forces.
//
// Units: width, height, the bars' axis distances and tef in cm, the strut angle in degrees; forces N, Vy, Vz,
// T, My, Mz in kN and kNm (N tension positive, a positive My puts the bottom edge in tension).

#include <array>
#include <span>
#include <string_view>

#include "design/beam/querschnitt_satz.h"
#include "design/beam/spannbeton_bemessung.h"
#include "design/section/trace.h"

namespace design {

struct BalkenRechteck {
    int bemNorm = 2;            // BemNorm
    int beton = 0;              // concrete index of the code's list
    int stahl = 0;              // steel index of the code's list (section and bars)
    double b = 0.0, h = 0.0;    // [cm]
    double co = 0.0, cu = 0.0;  // axis distances of the top and the bottom bars from their faces [cm]
    double teff = 0.0;          // wall of the torsion core [cm]
    double theta = 0.0;         // strut angle [°]; 0 = chosen by the shear design
};

// Trial area of each of the two bar rows [cm²]; the design scales it.
inline constexpr double kBalkenProbeflaeche = 0.56;

// The torsion wall of a solid rectangle b × h taken as a thin-walled closed section [cm]: Ak and uk
// are enclosed by the centre line of the wall, tef/2 inside every edge, so Ak = (b − tef)(h − tef)
// and uk = 2((b − tef) + (h − tef)). For the EC2 family and DIN 1045-1 tef is at least twice the
// distance from the edge to the axis of the longitudinal bars (the larger of `co` and `cu`), this
// bound at most half the smaller side; the other codes take the wall as given. Corners from the top
// edge's middle, z downwards negative: (−a, −tef/2), (−a, tef/2 − h), (a, tef/2 − h), (a, −tef/2)
// with a = (b − tef)/2.
struct Torsionswand {
    double tef = 0.0;
    std::array<double, 4> y{}, z{};
};
Torsionswand BalkenTorsionswand(int bemNorm, double b, double h, double teff, double co, double cu);

// The record of a rectangular beam: the outline by its contour values, the torsion wall's centre line
// (BalkenTorsionswand), a row of trial bars (bar list entry 0) along the top and along the bottom edge with
// their axes at `co` and `cu`, so d = h − cu for the bottom bars; no single bars, no creep rows. The same
// record as the beam design chapter writes for a beam of these values.
CQUERSCHNITT BalkenEingabe(const BalkenRechteck& r);

struct BalkenpunktErgebnis {
    int status = 0;  // of the run; the values below are 0 unless status is BALKEN_OK
    std::array<double, CSPANNBETONBEMESSUNG::kErgebnisse> werte{};  // the section's result block
    std::array<double, CSPANNBETONBEMESSUNG::kErgebnisse> schub{};  // shear results (check 2)
};

// Reads the record from `eingabe` (the exchange text), designs it for the forces with check `art`
// (NACHWEIS_SCHUB or NACHWEIS_BEMESSUNG) and returns the run's status. The beam-design state of the
// library (trace, beam flag) is set for the run and restored after it.
int BemesseBalkenpunkt(CSPANNBETONBEMESSUNG& objekt, std::string_view eingabe,
                       std::span<const double, 6> kraefte, int art, BalkenpunktErgebnis& out,
                       Trace* trace = nullptr);

}  // namespace design
