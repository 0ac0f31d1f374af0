#pragma once
// The one outcome of a punching check of one load or one point. Every check
// and every exit of a calculation ends in exactly one of these; the result
// text and the report print a verdict line for each.

enum class PurnAusgang {
    OhneBewehrung,         // no punching reinforcement needed
    Schubbewehrung,        // shear reinforcement needed
    Duebelleisten,         // stud rails needed
    ErhoehungReichtNicht,  // raising the longitudinal reinforcement is not sufficient
    GrenzeUeberschritten,  // upper limit v_Rd,max exceeded: the dimensions must change
    AnordnungPasstNicht,   // the stud arrangement does not fit
    AussenschnittFehlt,    // outer perimeter not found
    UngueltigeEingabe,     // invalid input: no check ran
};
