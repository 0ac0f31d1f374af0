#pragma once
// CKelfErgebnisse: what a calculation found on CKelfNetz: the node results of
// every load case and combination, the beam lines' results, the punching
// points' governing combinations, the values along the section lines, and the
// check records made from them (deflection, robustness, reinforcement laying
// areas), the soil pressures of a bedded slab, and the basic reinforcement per
// plate: the engineer lays it in the results chapter, and every node design
// starts it anew with the required reinforcement it found.
//
// In the result array the load cases come first (slot k-1 for load case k),
// then one slot per combination entry, then the combination extremum case and
// a spare slot; kErgebnisKomponenten values per node and case.

#include <cstdint>
#include <string>
#include <vector>

#include "model/bettungs_ergebnis.h"
#include "model/kelf_balken_ergebnis.h"
#include "model/kelf_grundbewehrung.h"
#include "model/kelf_je_schnittlinie.h"
#include "model/kelf_list.h"
#include "model/kelf_robustheit.h"
#include "model/kelf_verformung.h"
#include "model/kelf_verlegebereich.h"
#include "model/results/ergebnis_feld.h"

class CKelfErgebnisse {
public:
    static constexpr int kErgebnisKomponenten = 36;

    bool HatErgebnisse() const { return maxNode > 0 && Ergebnis.HasData(); }
    CKelfVerlegebereich* GetVerlegebereich(int nr);

    CErgebnisFeld Ergebnis;  // kErgebnisKomponenten per node and case
    CBettungsErgebnis BettungsErgebnis;
    std::int32_t maxNode = 0;
    // One record per line of every beam, in beam and list order; its nodes are in the mesh
    // (CKelfNetz::BalkenKnotenAn).
    std::vector<CKelfBalkenErgebnis> BalkenErgebnisse;
    std::vector<std::int32_t> PurnAZmaxLK;
    std::vector<double> VedAusLast;
    std::vector<CKelfRobustheit> Robustheit;
    CKelfList<CKelfVerformung> Verformungen;
    CKelfList<CKelfVerlegebereich> Verlegebereiche;
    std::vector<CKelfGrundbewehrung> Grundbewehrung;
    // The values along each section line at its crossings (CKelfNetz::SchnittlinienKreuzungen), one
    // per crossing in the display unit of the result the results chapter showed when they were
    // taken (0 where the array holds no value), kept for the line as it stood then.
    CKelfJeSchnittlinie<std::vector<double>> SchnittlinienWerte;
    std::int32_t NachweiseVorhanden = 0;  // 100 laying areas + 10 deflection + 1 robustness
    // The deflection and robustness checks that ran on earlier results and wait for a run on these:
    // a calculation takes their records with the old results, but not the engineer's choice to make
    // them. The deflection check's requirement (0 normal, 1 higher; -1 none) and 1 for robustness.
    // The laying areas say the same of the crack check by their flags.
    std::int32_t VerformungNeuZuFuehren = -1;
    std::int32_t RobustheitNeuZuFuehren = 0;
    // 1 when the stored results were calculated with other load-case or
    // combination counts than the input now holds: they are kept and shown,
    // but a calculation request recalculates.
    std::int32_t ErgebnisVeraltet = 0;
    // Why the position shows no results although it had some: a recalculation of changed input
    // failed and the old results, which belong to the input before, were put aside. Empty when
    // the position simply was not calculated.
    std::string OhneGueltigeErgebnisse;
    // Whether ReadData reads the arrays of node results and soil pressures; everything else of the
    // results (mesh, counts and length checks, section lines, output and reinforcement settings)
    // is read either way. A calculation replaces the arrays and clears this: unpacking and copying
    // hundreds of megabytes only to drop them made every rerun slower. Not changed by Clear.
    bool ErgebnisfelderLesen = true;
};
