#pragma once
// Calculated crack width of a slab strip 1 m wide in bending, one layer of bars
// in the tension face (the bars of the compression face are left out, which
// gives the larger steel stress).
//
//   wk = sr,max · (εsm − εcm)
//   εsm − εcm = [σs − kt·fct,eff/ρp,eff·(1 + αe·ρp,eff)] / Es  ≥  0.6·σs/Es
//   EN 1992-1-1, 7.3.4 (7.8, 7.9, 7.11):
//       sr,max = k3·c + k1·k2·k4·φ/ρp,eff = 3.4·c + 0.425·0.8·0.5·φ/ρp,eff
//       (high-bond bars, bending); bars farther apart than 5·(c + φ/2):
//       sr,max = 1.3·(h − x) (7.14)
//   DIN 1045-1, 11.2.4 (136 to 138) and the German annex (7.11DE):
//       sr,max = φ/(3.6·ρp,eff) ≤ σs·φ/(3.6·fct,eff)
//   ρp,eff = As/(b·hc,ef), hc,ef = min(2.5·(h − d), (h − x)/3, h/2)
//
// The steel stress is that of the cracked section with a linear concrete
// stress block, αe = Es/Ecm: x = αe·ρ·d·(−1 + √(1 + 2/(αe·ρ))), z = d − x/3,
// σs = M/(As·z). The section is taken as cracked whatever the moment, which
// errs on the safe side for a moment below the cracking moment. kt = 0.4
// (long-term loading).
//
// Units: h, d1 and c in cm; φ and the bar spacing s in mm; M in kNm/m (its
// magnitude is used); fct,eff, Ecm, Es in N/mm². Results in mm, N/mm² and
// cm²/m as marked.

namespace design {

enum class RissbreitenFormel {
    Ec2,  // EN 1992-1-1 with the recommended values (also the French and British annexes)
    Din,  // DIN 1045-1 and the German annex
};

struct RissbreitenEingabe {
    RissbreitenFormel formel = RissbreitenFormel::Ec2;
    double h = 0.0;       // slab thickness [cm]
    double d1 = 0.0;      // tension face to the bar axis [cm]
    double phi = 0.0;     // bar diameter [mm]
    double s = 0.0;       // bar spacing [mm]
    double M = 0.0;       // bending moment [kNm/m]
    double fctEff = 0.0;  // effective tensile strength, fctm [N/mm²]
    double Ecm = 0.0;     // [N/mm²]
    double Es = 200000.0;
    double kt = 0.4;
};

enum class RissbreitenStatus {
    Ok,
    KeinMoment,         // |M| below 1e-6 kNm/m: wk = 0
    KeineBewehrung,     // tension without bars: no finite width (wk = +inf)
    UngueltigeEingabe,  // d ≤ 0, a non-positive material value
};

struct Rissbreite {
    RissbreitenStatus status = RissbreitenStatus::UngueltigeEingabe;
    double As = 0.0;       // provided reinforcement [cm²/m]
    double x = 0.0;        // depth of the compression zone [mm]
    double sigmaS = 0.0;   // steel stress [N/mm²]
    double hcEff = 0.0;    // [mm]
    double rhoEff = 0.0;   // ρp,eff
    double srMax = 0.0;    // [mm]
    double epsDiff = 0.0;  // εsm − εcm
    double wk = 0.0;       // [mm]
};

Rissbreite RechneRissbreite(const RissbreitenEingabe& e);

// The crack-width limit of a crack-width class 0, 1, 2 (strictest to mildest):
// 0.2, 0.3, 0.4 mm.
double ZulaessigeRissbreite(int iwk);

}  // namespace design
