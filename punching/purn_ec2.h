#pragma once
// Punching shear after EN 1992-1-1 (EC2) and its German, French and British
// national annexes: one small function per quantity, each with its clause.
//
// Units: lengths in cm (hm, u, column sides), areas in cm², longitudinal
// reinforcement in cm²/m, forces in kN, soil pressure and the stresses vEd,
// vRd,c, vRd,max in kN/m² (as the working record keeps them); material
// strengths fck, fcd, fyd in N/mm²; ratios as fractions. Loads act downwards
// on the slab; only their magnitude enters.
//
// The functions are pure: no record, no messages. A value they cannot give
// (depth or perimeter ≤ 0, a non-finite input) is returned as NaN, which every
// caller must treat as invalid input, never as a passed check.

#include "punching/purn_beta.h"
#include "punching/purn_norm.h"

namespace purn::ec2 {

// True for EC2 and its three annexes (`BemV` 2, 11, 12, 13).
constexpr bool Ec2Familie(int bemV) {
    return bemV == kEc2 || bemV == kEc2De || bemV == kEc2Fr || bemV == kEc2Uk;
}

// The default β of a code and column type (purn_beta.h), shared with the
// other codes and the geometry grid.
using purn::BetaStandard;

// β of one load: 1 + Lfakt/100 when |Lfakt| > 0.001 (Lfakt in percent),
// otherwise BetaStandard.
double Beta(double lfakt, int bemV, int fall);

// Size factor k = 1 + √(200/d) ≤ 2.0, d in mm (EC2 6.4.4(1), Eq. 6.47; the
// British annex keeps the cap 2.0). hm in cm.
double GroessenFaktor(double hm);

// Longitudinal reinforcement ratios (EC2 6.4.4(1)): ρx, ρy over their own
// effective depths (hm ± (Dboksi − Dboeta)/2), ρl = √(ρx·ρy) capped at `kappe`.
struct Bewehrungsgrad {
    double rholx = 0.0, rholy = 0.0;
    double rhol = 0.0;     // after the cap
    bool gekappt = false;  // the cap was reached
};
Bewehrungsgrad Laengsbewehrungsgrad(double asx, double asy, double hm, double dboksi, double dboeta,
                                    double kappe);

// The cap of ρl: 0.02 (EC2 6.4.4(1)); German annex NA.6.4.4(1):
// min(0.02, 0.5·fcd/fyd).
double RhoKappe(int bemV, double fcd, double fyd);

// C_Rd,c = 0.18/γc (EC2 6.4.4(1) recommended value, French, British and German
// annex); German annex foundations (NA.6.4.4(2)): 0.15/γc.
double CRdc(double gammaC, bool deFundament);

// German annex NDP 6.4.5(4): the outer perimeter u_out of a slab with shear
// reinforcement is checked with C_Rd,c = 0.15/γc (without the u0/d factor).
double CRdcAussenDe(double gammaC);

// German annex NA.6.4.4(1): interior columns with u0/d < 4 take
// C_Rd,c·(0.1·u0/d + 0.6). Returns the factor (1.0 from u0/d = 4 on).
double CRdcFaktorDe(double u0, double hm);

// v_Rd,c = C_Rd,c·k·(100·ρl·fck)^(1/3) (EC2 Eq. 6.47), kN/m². The exponent is
// the literal 0.333, slightly conservative against 1/3.
double VRdc(double cRdc, double k, double rhol, double fck);

// v_min = c·k^1.5·√fck (EC2 Eq. 6.3N), kN/m². EC2, French and British annex:
// c = 0.035. German annex NA.6.2.2(1): c = 0.0525/γc for d ≤ 600 mm, 0.0375/γc
// for d > 800 mm, linear between.
double VminBeiwert(int bemV, double hm, double gammaC);
double Vmin(double beiwert, double k, double fck);

// The resistance without shear reinforcement: max(v_Rd,c, v_min) times the
// enhancement 2d/a of a control perimeter at a·d (EC2 6.4.4(2), Eq. 6.50;
// a = 2 gives 1).
double VRdcMitVmin(double vRdc, double vmin, double abstandsfaktor);

// ν = 0.6·(1 − fck/250) (EC2 Eq. 6.6N).
double Nu(double fck);

// Factor of ν·fcd in v_Rd,max at the column face (EC2 6.4.5(3)): 0.4, the value
// EN 1992-1-1 recommends since its corrigendum and the French annex keeps; 0.5
// for the British annex, which sets that value itself. Other codes have limits
// of their own and get 0.4, the safe side.
double VRdmaxBeiwert(int bemV);

// v_Rd,max = beiwert·ν·fcd with fcd = αcc·fck/γc and αcc = 1.0 for shear,
// kN/m². Compared with the stress at the column face u0.
double VRdmax(double fck, double gammaC, double beiwert);

// German annex NA.6.4.5(3): v_Rd,max = 1.4·v_Rd,c.
double VRdmaxDe(double vRdc);

// Acting shear stress v = β·V/(u·d) (EC2 6.4.3(3), Eq. 6.38), kN/m², V in kN,
// u and hm in cm. A foundation (EC2 6.4.4(2), Eq. 6.48) first deducts the
// soil pressure P (kN/m²) over the enclosed area (cm²): V − P·A.
double Schubspannung(double beta, double v, double u, double hm);
double SchubspannungFundament(double beta, double v, double pressung, double flaeche, double u, double hm);

// A load acts on a foundation when |P| > 1.0 kN/m² (the threshold excludes
// rounding noise of a slab on supports).
constexpr bool Fundamentlast(double pressung) {
    return pressung > 1.0 || pressung < -1.0;
}

// The perimeter at the column face u0 (EC2 6.4.5(3)): b = Bst, c = Dst, D = b
// as diameter (the caller passes Dst as b for a circular column), column types 0 to 6. Walls: the
// perimeter of their loaded area where the slab surrounds it, the shape of the control perimeter at
// distance 0: a wall corner (7) its two outer faces 2·L, a wall end (8) its end face and its two flanks
// c + 2·L, with c the wall's thickness and L = `schenkel` the loaded length along each wall (WandSchenkel
// in purn_rundschnitt.h). The control perimeter at 2·d is about twice as long and would halve the stress
// at the face. With `mitKappe` (French and British annex) u0 of a column is
// capped at 11·d (interior), 5.5·d (rectangular edge) or 2.8·d (corner, circular edge); a wall's is not.
double U0(int fall, double b, double c, double hm, double schenkel, bool mitKappe);

// German annex foundations NA.6.4.4(2): λ = a_λ/d with a_λ the smaller
// half distance from the column face to the foundation edge, in m:
// min((Lx − Bst/100)/2, (Ly − Dst/100)/2) (circular columns and walls: bst in
// both; the caller passes a circular column's diameter as bst). Lx, Ly in m, hm in cm.
double LambdaDe(int fall, double lx, double ly, double bst, double dst, double hm);

}  // namespace purn::ec2
