#pragma once
// The punching check of one load after EN 1992-1-1 (`BemV` 2) and its German
// (11), French (12) and British (13) annexes, on the working record.
//
// Units as the record: lengths cm, As cm²/m, forces kN, stresses VEd, VRdct,
// VRdmax and soil pressure kN/m², material strengths N/mm².
//
// The caller sets up hm, asx0, asy0 (> 0) and Abstandsfaktor and passes the
// materials. The check writes β, VEd/vsd, umf, k, rholx, rholy, mue, grmue,
// VRdct, VRdmax, LaengsErhoeht, vEdMax/iMass and the raised asx0/asy0; it shows
// no message and designs no shear reinforcement: when that is needed it says
// so by its outcome, and the caller designs it.
//
// Upper limit: EC2 and the French and British annexes compare β·(V − P·Aload)
// /(u0·d) at the column face u0 with 0.4·ν·fcd, the British annex with 0.5·ν·fcd
// (EC2 6.4.5(3)); u0 from the
// column-face table, capped for the French and British annexes only. The
// German annex compares VEd at u1 with 1.4·v_Rd,c (NA.6.4.5(3)); with stud
// rails (IbTyp 3) it takes the limits of shear reinforcement (IbTyp 1).
//
// Foundations (|Pressung| > 1 kN/m²): the soil pressure is deducted once over
// the area the perimeter encloses; the perimeter is searched from the code's
// distance downwards in steps of 0.05·d and the step of largest utilisation
// vEd/v_Rd,c(2d/a) governs. German annex: λ = a_λ/d ≥ 2 fixes the perimeter at
// 1.0·d, otherwise the search starts at λ·d, with C_Rd,c = 0.15/γc.

#include "punching/purn_nachweis.h"

PurnNachweis PurnaNachweisEc2Familie(CPurnDaten& fall, int last, const PurnMaterial& material);

// The check of one load and, where it needs it, the design of the shear
// reinforcement (purn_schubbewehrung_ec2.h): the EC2 family's check as the
// driver calls it. Failures add their message to the record's list.
PurnNachweis PurnaNachweisEc2(CPurnDaten& fall, int last, const PurnMaterial& material);
