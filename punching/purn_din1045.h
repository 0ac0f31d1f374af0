#pragma once
// The punching check of one load after DIN 1045 (1988), section 22.5 (`BemV`
// 0), on the working record, at the critical perimeter 0.5·hm from the
// column (a circle of diameter 1.13·√(b·d) around rectangular columns).
//
// Units: lengths cm, areas cm², forces kN, reinforcement cm²/m and Asw cm²,
// ratios μ in percent; βS (the material's fyd) and βWN, the nominal strength
// of the grade B 15 … B 55, in N/mm² (= MN/m²). Every
// stress the check leaves in the record is in MN/m²: taur, VEd (= τr),
// VRdct (= τR1 = κ1·τ011), VRdmax (= τRmax, the upper limit the decision
// uses), vEdMax and vSchnitt[9]; tau011 and tau02 keep the record's tenth
// (kN/cm²). `k` is 1.
//
// Table 13 of the code gives τ011 (staggered or not, line 1a/1b) and τ02 for
// B 15 to B 55 (`Btg` 0 to 4); the steel factor αs is 1.0 / 1.3 / 1.4 for
// `Stg` 0 / 1 / 2 (BSt 220, 420, 500). κ1 = 1.3·αs·√μ, κ2 = 0.45·αs·√μ (with
// stud rails 0.7·αs·√μ ≤ 1.0), μ ≤ μg = min(25·βWN/βS, 1.5 %). The upper
// limit uses μg when the measure may raise the ratio (`IbTyp` 0, 2) and the
// present μ when it never does (1, 3). Walls carry β = 1.5; openings and
// non-interior columns raise τr by η = 1 + 0.5·Fehlf/A + 0.4.
//
// Punching reinforcement (22.5.2): designed for 0.75·max Q at the permissible
// steel stress βS/1.75, i.e. Asw = 0.75·1.75·τr·hm·u/(sin α·βS), τr in
// kN/cm² and βS in kN/cm² — 1.75 times the steel of the bare βS.
//
// The outer perimeter (stud rails and shear reinforcement) is searched in
// steps of 0.05·hm up to 20·hm; beyond, the outcome is AussenschnittFehlt.
// With stud rails (`IbTyp` 3) the stud-rail design lays them out for β·|V|.
// The critical perimeter is left in the record at the end; the outer one is
// `aussen` (vSchnitt and Asw hold τa there), `schnitte` stays empty.

#include "punching/purn_daten.h"
#include "punching/purn_nachweis.h"

// Table 13 (MN/m²): τ011 for line 1a (staggered) or 1b, and τ02; NaN for `Btg` outside 0 to 4.
double Din1045Tau011(int btg, bool gestaffelt);
double Din1045Tau02(int btg);
// βWN of B 15 … B 55 (N/mm²); NaN outside 0 to 4.
double Din1045BetaWN(int btg);
// αs by `Stg`; NaN outside 0 to 2.
double Din1045AlphaS(int stg);
// μg = min(25·βWN/βS, 1.5) in percent.
double Din1045GrenzMue(double betaWN, double betaS);
// Asw (cm²) for τr (MN/m²), hm and u (cm), βS (N/mm²) and `Sauf` (0 45°, 1 60°, else vertical).
double Din1045Asw(double taur, double hm, double u, double betaS, int sauf);

PurnNachweis PurnaNachweisDin1045(CPurnDaten& fall, int last, const PurnMaterial& material);
