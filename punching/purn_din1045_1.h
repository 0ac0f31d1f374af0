#pragma once
// The punching check of one load after DIN 1045-1 (`BemV` 1), 10.5, on the
// working record: critical perimeter at 1.5·hm (ground slabs possibly at
// 1.0·hm), raising of the longitudinal reinforcement, bent-up bars or
// stirrups in rows, stud rails.
//
// Units: lengths cm (perimeter rows in m), areas cm², forces kN, shear per
// unit length kN/m (vsd, vEdMax, vSchnitt), reinforcement cm²/m and Asw cm²,
// ratios as fractions (rhow_v, rhow_e per mille); fck, fcd, fyd N/mm², soil
// pressure kN/m². On every exit VEd, VRdct and VRdmax are forces in kN on the
// perimeter the check used (vsd·u, f·vRd,ct·u, f·vRd,max·u).
//
// vRd,ct = (0.21/γc)·κ·(100·ρl·fck)^0.333·d with κ = 1 + √(200/d) ≤ 2
// (eq. 105); ρl = √(ρx·ρy) ≤ min(0.40·fcd/fyd, 0.02). vRd,max = 1.5·vRd,ct
// (1.9·vRd,ct with stud rails, a value of the approvals). The upper limit uses
// the capped ratio when the measure may raise it (`IbTyp` 0, 2) and the
// present one otherwise. β: 1.05 / 1.4 / 1.5 / 1.2 / 1.35 for interior, edge,
// corner, wall corner, wall end unless the load gives Lfakt.
//
// Ground slabs (soil pressure σ ≠ 0): V15 = β·(V − σ·A15/2), V10 = β·(V −
// σ·A1) over the areas the perimeters enclose (loaded area once); when V15 ≥
// V10 the perimeter at 1.0·hm is used with f = max(u1.5/u1, 1.2) on vRd,ct
// and the first row at 0.3·hm.
//
// Shear reinforcement: Asw = (vsd − vRd,ct)·u/(κs·fyd), κs = 0.7 + 0.3·(d −
// 400)/400 within 0.7 … 1.0, at least the minimum ratio ρw = Asw·sin α/(u·d)
// ≥ 0.5·(1.02 … 2.68) ‰ of the shear reinforcement alone (Table 29). The outer
// perimeter is searched in steps of 0.05·hm up to 20·hm (else
// AussenschnittFehlt); the rows go into a list of any length (purn_reihen.h).
// Stud rails: the outer perimeter where the force over κa·u(a) falls below
// vRd,ct, κa = 1/(1 + 0.1·(a − dra)) ≥ 0.714; the stud-rail design lays
// them out for β·|V|.
//
// Rows go into `schnitte` (vSchnitt in kN/m), the outer perimeter into
// `aussen`; material: fck, γc, fcd, fyd.

#include "punching/purn_daten.h"
#include "punching/purn_nachweis.h"

// κ = 1 + √(20/hm) ≤ 2 (hm in cm).
double Din1045_1Kappa(double hm);
// min(0.40·fcd/fyd, 0.02).
double Din1045_1RhoMax(double fcd, double fyd);
// vRd,ct in kN/m (hm cm, fck N/mm²).
double Din1045_1VRdct(double gammaC, double rhol, double fck, double hm);
// κs within 0.7 … 1.0.
double Din1045_1KappaS(double hm);
// Minimum shear-reinforcement ratio in per mille for `Btg` 0 … 9 (C12/15 … C55/67); NaN outside.
double Din1045_1RhoWMin(int btg);

PurnNachweis PurnaNachweisDin1045_1(CPurnDaten& fall, int last, const PurnMaterial& material);
