#pragma once
// Slenderness limit of the deflection check by code.
//
// DIN 1045-1 (model code 0) and SIA 262 (2), which has no limit of its own
// here: li/d ≤ 35; with the higher requirement also li/d ≤ 150/li (li in m).
// EC2 with recommended values and the French and British annexes (1, 11, 12):
// EN 1992-1-1 (7.16) on the equivalent span li = l/K, with ρ the required
// tension reinforcement ratio and ρ' = 0, fck in N/mm², ρ0 = 10⁻³·√fck:
//   ρ ≤ ρ0:  li/d ≤ 11 + 1.5·√fck·ρ0/ρ + 3.2·√fck·(ρ0/ρ − 1)^1.5
//   ρ > ρ0:  li/d ≤ 11 + 1.5·√fck·ρ0/ρ
// A span without required tension reinforcement (ρ = 0) has no limit from
// (7.16): the limit is +infinity.
// The German annex (10) takes (7.16) and caps it: li/d ≤ 35, with the higher
// requirement also li/d ≤ 150/li.
// The screen's deflection view and the report print the same limit and verdict
// from PruefeSchlankheit.

#include <string>

class CKelfData;
struct CKelfVerformung;

namespace kelf::nachweise {

bool IstSchlankheitNachDin(int modellNorm);
// The code takes (7.16) with the caps 35 and 150/li (the German annex).
bool HatSchlankheitsKappen(int modellNorm);

double SchlankheitsGrenzeDin(int anforderung, double liM);
double SchlankheitsGrenzeEc2(double fck, double rho);

// Largest required bottom reinforcement (cm²/m, components 17 and 18 at the
// extreme over the combinations) over the nodes of the plate, over 100·d (d in cm).
double ErforderlicherBewehrungsgrad(const CKelfData& model, int plattenNummer, double dCm);

struct SchlankheitsPruefung {
    double li = 0.0;           // m
    double d = 0.0;            // m
    double verhaeltnis = 0.0;  // li/d
    double grenze = 0.0;
    bool erfuellt = false;
    std::string text;  // "li/d=5.00/0.16=31.25<35", a failed check ending " nicht erfüllt"
};

// The check of one deflection record (li, dicke = d in cm, Typ = requirement).
SchlankheitsPruefung PruefeSchlankheit(const CKelfData& model, const CKelfVerformung& v);

}  // namespace kelf::nachweise
