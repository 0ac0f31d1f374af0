#pragma once
// Robustness reinforcement per plate (cm²/m), the tensile force of the
// cracking moment carried by reinforcement at its yield strength.
//
// Per plate that is not a hole and per layer (bottom u, bottom v, top u, top v):
// h = thickness (cm), d = h − that layer's axis distance (cm), each layer's
// steel carrying the cracking moment with its own lever arm; fctm (N/mm²) from
// the concrete grade's material values of the design code (so grades above
// C50/60 get their own, lower values), fyk (N/mm²) the plate's steel:
//   DIN 1045-1 (model code 0) and EC2 with the German annex (10), from the
//   cracking moment:            fctm·h²/6 / (fyk·0.9·d), in cm²/m:
//                               fctm·h²·(1/60000)·10000 / (fyk·d·0.009)
//   EC2 and its other annexes (1, 11, 12): max(0.26·fctm/fyk, 0.0013)·d·100
//   SIA 262 (2):                h²·fctm / (1 + h/600) / 600
// The plate's entry holds the four layers and the largest of them. A plate whose
// grade gives no fctm, or whose d of a layer or fyk is not positive, is not
// computed: the run fails and names it; the entries are left as they were.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "model/kelf_robustheit.h"

class CKelfData;
struct CKelfRegion;

namespace design {
class MaterialQuelle;
}

namespace kelf::nachweise {

// as,req for one plate; fctm, fyk in N/mm², h and d in cm.
double RobustheitsBewehrung(int modellNorm, double fctm, double fyk, double hCm, double dCm);

// What the check of one plate takes: thickness h and the effective depth d of each layer (bottom u,
// bottom v, top u, top v) in cm, fctm and fyk (N/mm²).
struct RobustheitsWerte {
    double h = 0.0;
    std::array<double, 4> d{};
    double fctm = 0.0;
    double fyk = 0.0;
};

// as,req of each layer of a plate with these values.
std::array<double, 4> RobustheitsBewehrungDerLagen(int modellNorm, const RobustheitsWerte& w);

// The values of plate `r` under the model's code; nothing when its grade gives no fctm or a layer's
// d or its fyk is not positive. The report prints them beside the stored result.
std::optional<RobustheitsWerte> RobustheitsWerteDerPlatte(int modellNorm, const CKelfRegion& r,
                                                          const design::MaterialQuelle& material);

// The values a stored entry was computed from: those of its plate as it stands, where each layer's
// as,req of them is the stored one. Nothing where the plate is gone or gives other values (changed since,
// or a record from before the layers, whose one value is no layer's own).
std::optional<RobustheitsWerte> RobustheitsWerteDesEintrags(const CKelfData& model,
                                                            const CKelfRobustheit& eintrag,
                                                            const design::MaterialQuelle& material);

struct RobustheitsLauf {
    bool ok = false;
    std::string meldung;  // why it failed
    std::vector<CKelfRobustheit> eintraege;
};

// Computes every plate; on success replaces the model's entries and sets the
// robustness flag once.
RobustheitsLauf BerechneRobustheit(CKelfData& model, const design::MaterialQuelle& material);

}  // namespace kelf::nachweise
