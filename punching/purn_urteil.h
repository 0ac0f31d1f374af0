#pragma once
// How the outcome of a checked punching point reads as a verdict, the same wherever a verdict stands
// (the first line of `kelf punch`, `kelf checks`, the report's first page and the slab's list of
// checks not fulfilled): not fulfilled with its reason, fulfilled, or fulfilled on a condition.
//
// A check that raised the longitudinal steel (IbTyp 0 and 2) holds only where that steel is laid: the
// ratio ρl is a mean over a band across the column, so the condition names the raised as,x and as,y
// on the tension face and the band's width. Where a laying area lays the bars over the point the
// check was held to them (PurnBerechnen): more steel than laid is a check not fulfilled, never a
// condition.
//
// Reads `werte` of the record after PurnBerechnen; reinforcement cm²/m, band widths m.

#include <string>

#include "punching/purn_daten.h"

struct PurnUrteil {
    std::string nichtErfuellt;  // "nicht erfüllt (…)"; empty when fulfilled or not checked
    std::string bedingung;      // "erfüllt mit erhöhter Längsbewehrung …"; empty without a condition
    // Of a check held to a laying area's bars: the steel it needs and the steel laid ("erhöhte
    // Längsbewehrung oben as,x = … nötig, verlegt im Verlegebereich 1 as,x = …"); empty otherwise.
    std::string mehrAlsVerlegt;
};

PurnUrteil PurnUrteilLesen(const CPurnDaten& fall);

// Whether the outcome is a check fulfilled (with or without reinforcement, perhaps on a condition).
bool PurnErfuellt(PurnAusgang a);

// The steel the check of the record took beyond the given Asx, Asy (raised, or redesigned for the
// load's moments): true when asx0 or asy0 exceeds it.
bool PurnMehrAlsGegeben(const CPurnDaten& fall);
