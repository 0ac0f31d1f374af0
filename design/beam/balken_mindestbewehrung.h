#pragma once
// Minimum bending reinforcement of a rectangular beam: the tension reinforcement that carries the
// cracking moment, so that the beam does not fail the moment it cracks. Per design code (b, h, d in
// cm, fctm and the steel strength in N/mm², As in cm²):
//   EN 1992-1-1 with its recommended values and the French and British annexes (9.2.1.1 (1),
//   Eq. (9.1N)):
//       As,min = max(0.26·fctm/fyk, 0.0013)·b·d
//   DIN 1045-1 (13.1.1 (1)) and EN 1992-1-1 with the German annex (NDP 9.2.1.1 (1)): the cracking moment Mcr
//   = fctm·b·h²/6 on the lever arm z = 0.9·d at fyk:
//       As,min = fctm·b·h² / (6·fyk·0.9·d)
//   SIA 262 (4.4.2.3): the cracking moment with fctd = kt·fctm, kt = 1/(1 + 0.5·t), t = h/3 [m],
//       on z = 0.9·d at fsd:
//       As,min = kt·fctm·b·h² / (6·fsd·0.9·d)
// DIN 1045 (1988) has no such rule of its own for beams: no value (see the status).

namespace design {

class MaterialQuelle;

enum BalkenMindestStatus : int {
    BALKEN_MIN_OK = 0,
    BALKEN_MIN_KEINE_REGEL = 1,  // the code has no minimum of this kind
    BALKEN_MIN_MATERIAL = 2,     // fctm or the steel strength missing for the grades
    BALKEN_MIN_QUERSCHNITT = 3,  // b, h or d not positive, or d above h
};

// `norm` is BemNorm; `beton`, `stahl` the indices of the code's lists.
int BalkenMindestbewehrung(const MaterialQuelle& quelle, int norm, int beton, int stahl, double bCm,
                           double hCm, double dCm, double& asCm2);

}  // namespace design
