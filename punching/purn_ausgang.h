#pragma once
// The one outcome of a punching check of one load or one point. Every check
// and every exit of a calculation ends in exactly one of these; the result
// text and the report print a verdict line for each.

#include <string>

enum class PurnAusgang {
    OhneBewehrung,         // no punching reinforcement needed
    Schubbewehrung,        // shear reinforcement needed
    Duebelleisten,         // stud rails needed
    ErhoehungReichtNicht,  // raising the longitudinal reinforcement is not sufficient
    VerlegtReichtNicht,    // the check holds only on more longitudinal steel than the laying area lays
    GrenzeUeberschritten,  // upper limit v_Rd,max exceeded: the dimensions must change
    AnordnungPasstNicht,   // the stud arrangement does not fit
    AussenschnittFehlt,    // outer perimeter not found
    UngueltigeEingabe,     // invalid input: no check ran
};

// The verdict of a check that ran and was not fulfilled ("nicht erfüllt (Grenztragfähigkeit
// überschritten)"), as a slab's list of checks not fulfilled names it; empty when it was fulfilled or
// could not be made (invalid input: said where the point would stand). With the record at hand,
// PurnUrteilLesen (purn_urteil.h) gives it with its figures.
inline std::string PurnNichtErfuelltText(PurnAusgang a) {
    switch (a) {
        case PurnAusgang::ErhoehungReichtNicht:
            return "nicht erfüllt (Erhöhung der Längsbewehrung reicht nicht aus)";
        case PurnAusgang::VerlegtReichtNicht:
            return "nicht erfüllt (verlegte Längsbewehrung reicht nicht aus)";
        case PurnAusgang::GrenzeUeberschritten:
            return "nicht erfüllt (Grenztragfähigkeit überschritten)";
        case PurnAusgang::AnordnungPasstNicht:
            return "nicht erfüllt (Leistenanordnung passt nicht)";
        case PurnAusgang::AussenschnittFehlt:
            return "nicht erfüllt (äußerer Rundschnitt nicht gefunden)";
        case PurnAusgang::OhneBewehrung:
        case PurnAusgang::Schubbewehrung:
        case PurnAusgang::Duebelleisten:
        case PurnAusgang::UngueltigeEingabe:
            break;
    }
    return {};
}
