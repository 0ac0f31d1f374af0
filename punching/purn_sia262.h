#pragma once
// The punching check of one load after SIA 262:2003 (`BemV` 3), 4.3.6, on the
// working record: control perimeter at 0.5·d around the (for edge and corner
// columns reduced) loaded area; the resistance depends on the slab rotation
// through kr.
//
// Units: lengths cm (Lx, Ly spans in m, perimeters in the rows in m), forces
// kN, shear per unit length kN/m (vsd, vEdMax), moments kNm/m,
// reinforcement cm²/m and Asw cm², ratios mue, grmue, rholx, rholy in percent;
// fc, fsd, τcd N/mm². On every exit VEd, VRdct and VRdmax are forces in kN on
// the critical perimeter (vsd·u, vRd·u, 2·vRd·u); `k` is kr, tau011 τcd.
//
// mRd = ρ·fsd·d·(d − 0.41·x), x = As·fsd/(0.81·fc), within 0.5 … 4 times the
// minimum moment ms of the load (the record's minimum moments, set before the
// check); ry = max(0.15·Lx·(msx/mRd,x)^1.5, 0.15·Ly·(msy/mRd,y)^1.5); kr =
// 1/(0.45 + 0.9·ry) ≥ 1/(1 + 2.2·d[m]), without an upper cap; vRd = kr·τcd·d,
// vRd,max = 2·vRd. β = 1 + Lfakt/100; without a load factor the code's
// default 1/ke of the shared table (purn_beta.h), as the geometry grid shows it. The mean ratio is limited by
// a table per concrete (0.78 … 2.74 %); beyond the table 2.0 % with a message.
//
// Ground slab (`PlattenTyp` 1): the soil pressure σ of the load over the area
// the perimeter encloses (loaded area once) is deducted, V = |Aufla| − σ·A,
// kept in `bodenAbzug`; vsd = β·V/u and u_out take the reduced force, the
// minimum moments and stud rails the column's.
//
// Shear reinforcement: Asw = (vsd − vRd)·u/((1 + cot α)·sin α·fsd) with kN/m,
// m and kN/cm² (the area within one radial band 0.9·d wide). The outer
// perimeter must reach u_out = β·V/(dv·kr·τcd), dv = D − covers; it is
// searched from 0.5·hm outwards in steps of 0.05·hm up to 20·hm (else
// AussenschnittFehlt) and kept in `aussen` (u = u_out); `schnitte` stays
// empty and `nw` 0. Stud rails: the same outer perimeter, laid out by the
// stud-rail design for β·|V|. Material: fcd (fc), fyd (fsd), tauCd.

#include "punching/purn_daten.h"
#include "punching/purn_nachweis.h"

// Limit of the mean ratio in percent for `Btg` 0 … 8; NaN beyond (the check then uses 2.0).
double Sia262RhoGrenze(int btg);
// mRd (kNm/m) for a ratio ρ in percent, hm cm, fsd and fc N/mm², clamped to 0.5 … 4 × ms (ms > 0).
double Sia262MRd(double rho, double hm, double fsd, double fc, double ms);
// kr for ry (m) and hm (cm).
double Sia262Kr(double ry, double hm);
// Asw (cm²) for vsd and vRd (kN/m), u (cm), fsd (N/mm²) and `Sauf`.
double Sia262Asw(double vsd, double vRd, double u, double fsd, int sauf);

PurnNachweis PurnaNachweisSia262(CPurnDaten& fall, int last, const PurnMaterial& material);
