#pragma once
// Results along lines after the solution: support-line records with their line reactions, the
// envelope of the support reactions per action, and the combinations of the beam results.
//
// Units: nodal reactions Az in kN, Rx and Ry in kNm (components 8, 9, 10; negative where the
// support pushes up against a downward load); line reactions per metre of support line in kN/m
// and kNm/m (components 11, 12, 13); tributary lengths in m.

#include "common/loadcomb/lk_data.h"
#include "model/kelf_eingabe.h"
#include "model/kelf_ergebnisse.h"
#include "model/kelf_netz.h"
#include "model/results/fem_diagnose.h"

namespace fem::postproc {

// Rebuilds the mesh's support-line records: every line of every line support of the input
// ("AuflagerTyp" 2, in list order) becomes one record holding the FE nodes on its mesh edges,
// ordered along the line with their tributary lengths (a line listed by two supports gives two
// records; a number that names no line gives none). Then, at every node on a support line,
// components 11 … 13 of every solved case (the load cases; on the iterative path also the
// combinations) := components 8 … 10 / l, with l the sum of the node's tributary lengths over all
// records. Finally the connection counts AnzAnfang / AnzEnde.
void RechneLagerLinien(const CKelfEingabe& eingabe, CKelfNetz& netz, CKelfErgebnisse& ergebnisse);

// Linear path, after the combinations are built: components 8 … 10 of the load-case extremum case
// (slot LF) at the nodes of every support line := per action of the load-combination settings,
// the permanent load cases (type 0) in full plus the variable ones that make the line's reaction
// sum more negative (additive, type 1: every such case; alternative, other types: the single most
// negative one). A permanent load case is counted once per line even when several actions list
// it. A node on two lines keeps the value of the later record.
void RechneLagerLinienExtremum(const CKelfEingabe& eingabe, const CLKData& lk, const CKelfNetz& netz,
                               CKelfErgebnisse& ergebnisse);

// Linear path: the combination entries 1 … LK−1 of every beam result record from its load cases,
// value(c) = Σ f[L] · value(L) over the load cases with factor f[L] > 0.01, for the torsional
// moment, bending moment, shear force and deflection arrays. More than 100 load cases: the limit
// message in `meldungen` and nothing else. An array too short for a combination is left as it is.
// `netz` gives the number of nodes of each record's line.
void UeberlagereBalkenErgebnisse(const CKelfEingabe& eingabe, const CKelfNetz& netz,
                                 CKelfErgebnisse& ergebnisse, Diagnosen& meldungen);

}  // namespace fem::postproc
