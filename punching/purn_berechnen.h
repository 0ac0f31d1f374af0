#pragma once
// PurnBerechnen: the punching check of one point on the caller's working
// record. Sets up materials and geometry, checks every load in use with the
// check of the record's design code (purn_nachweise.h), checks the governing
// load once more so that the record's values belong to it, and writes the
// result text. Shows no message boxes and never throws.
//
// The point ends in exactly one outcome (werte.ausgang), also on every early
// exit: invalid input when no check can run (no loads, an input outside its
// range or not finite, a grade outside the code's material list, a code
// without a check), otherwise the outcome of the governing load. The governing
// load is the one with the worst outcome, among equal outcomes the one with
// the largest VEd, so a failing load is never hidden behind a passing one
// with a larger stress. The run's warnings and failures come back as its
// diagnostics (each text once, also in werte.diagnosen); the caller shows
// them once per point.
//
// Units: lengths cm, reinforcement cm²/m, moments kNm/m, forces kN, material
// strengths N/mm² (the design library's values).

#include <string>
#include <vector>

#include "design/material/material_kennwerte.h"
#include "design/plate/flaechenbemessung.h"
#include "punching/purn_daten.h"
#include "punching/purn_hilfen.h"
#include "punching/purn_nachweis.h"

struct PurnErgebnis {
    PurnAusgang ausgang = PurnAusgang::UngueltigeEingabe;
    int pruefungen = 0;  // calls of the code's check (loads + the governing load's second pass)
    int iMass = 0;       // governing load
    std::vector<PurnDiagnose> diagnosen;  // in the order they arose
};

// `nachweis` replaces the code's check (nullptr: the one of purn_nachweise.h);
// `trace` receives the column-head dimensioning's sections (nullptr: off).
PurnErgebnis PurnBerechnen(CPurnDaten& fall, const design::MaterialQuelle& material,
                           PurnNachweisFn nachweis = nullptr, PurnTrace* trace = nullptr);

// Materials of the case (grade Btg and Stg of code BemV), the depths of the
// column head (RechneDma), AsxGegeben, and Asx/Asy = 0.5·hm where they are 0.
// Not Ok when a grade lies outside the code's list or its record is unusable.
// `trace`: where the column-head dimensioning writes its sections (nullptr: nowhere).
PurnStatus PurnWerkstoffe(CPurnDaten& fall, const design::MaterialQuelle& material, PurnMaterial& out,
                          PurnTrace* trace = nullptr);

// Minimum moments η·|V| of the column type (kNm/m) into msdxOben … msdyUnten.
void MindestMomente(CPurnDaten& fall, double auflagerkraft);

// The reinforcement of load `last`: minimum moments by code, the redesign of
// the slab section for this load with the area design where the code asks
// for it (LfNeuBem[last] = 1), areas below 0.05 cm²/m as 0. `platte` and `pool`
// are the run's design object and work pool of the area design.
PurnStatus PurnLastVorbereiten(CPurnDaten& fall, int last, const design::MaterialQuelle& material,
                               design::CFLAECHENBEMESSUNG& platte, std::vector<double>& pool);
