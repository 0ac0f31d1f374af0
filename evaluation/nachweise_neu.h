#pragma once
// Running every check of a slab again on its current results, as one action: the crack-width check
// of the laying areas (with the bars chosen for them, the crack class stored with them and the case
// it last ran for: a combination by its number, otherwise the extremum over the combinations), the
// deflection check by slenderness with its requirement (both steps) and the robustness
// reinforcement. A check runs when the slab holds it: its records, or its mark as one to run again
// after a calculation (CKelfErgebnisse::VerformungNeuZuFuehren, RobustheitNeuZuFuehren; the laying
// areas themselves for the crack check).
//
// Each check run leaves its verdicts in the checks' protocol (nachweis_urteile.h); a check that
// could not be run is entered there as not fulfilled with its reason, so that no caller takes it for
// a passed one.

#include <string>
#include <vector>

#include "model/results/fem_diagnose.h"

class CKelfData;

namespace design {
class MaterialQuelle;
}

namespace kelf::nachweise {

class IRissRechner;

// True when the slab has results and a check it holds has not run on them.
bool NachweiseNeuZuFuehren(const CKelfData& model);

struct NeuGefuehrteNachweise {
    std::vector<std::string> gefuehrt;       // "Rissnachweis (LK 5)", "Verformungsnachweis", ...
    std::vector<std::string> nichtGefuehrt;  // the check and why it could not run
    std::vector<std::string> nichtErfuellt;  // the verdicts of the checks run that are not fulfilled
    fem::Diagnosen meldungen;                // what the crack check told (areas not passed, ...)
};

// Runs them; without results nothing runs and the reason is the only entry of nichtGefuehrt.
NeuGefuehrteNachweise FuehreNachweiseNeu(CKelfData& model, IRissRechner* rissRechner,
                                         const design::MaterialQuelle& material);

}  // namespace kelf::nachweise
