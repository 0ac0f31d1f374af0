#pragma once
// The loop every code's punching check runs before it designs reinforcement:
// check the slab at the present longitudinal reinforcement (asx0, asy0) and,
// where the measure allows it, raise that reinforcement until the slab carries
// the load alone, the upper limit fails or the ratio reaches its cap. The code
// supplies one pass (its perimeter, resistances and the order of its
// comparisons) and its rules; the loop keeps the decisions, the raising and
// the messages in one place.
//
// After a pass that neither carries nor fails, `IbTyp` decides: 1 and 3 go on
// to reinforcement at once; 0 and 2 raise asx0 and asy0 by the step kErhoehung
// (LaengsErhoeht = 1) while the ratio is below its cap; at the cap 0 fails
// (nw = −1 and the rules' message) and 2 goes on to shear reinforcement.

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "punching/purn_daten.h"
#include "punching/purn_nachweis.h"

namespace purn {

// The verdict of one pass at the present reinforcement.
struct Durchgang {
    enum class Art {
        Traegt,     // the slab carries the load without punching reinforcement
        Grenze,     // the upper limit is exceeded; `meldung` says by how much
        Weiter,     // neither: raise or reinforce; `amLimit` when the ratio stands at its cap
        Ungueltig,  // the pass could not be worked out; `meldung` says why
    };
    Art art = Art::Weiter;
    bool amLimit = false;
    std::string meldung;

    static Durchgang Traegt() { return {Art::Traegt, false, {}}; }
    static Durchgang Grenze(std::string meldung) { return {Art::Grenze, false, std::move(meldung)}; }
    static Durchgang Weiter(bool amLimit) { return {Art::Weiter, amLimit, {}}; }
    static Durchgang Ungueltig(std::string grund) { return {Art::Ungueltig, false, std::move(grund)}; }
};

// What a code does when every pass raised the reinforcement without a decision.
enum class Erschoepft {
    NurIbTyp0Scheitert,   // 0 fails (without message), 2 goes on to shear reinforcement
    Scheitert,            // the check fails, without message
    ScheitertMitMeldung,  // the check fails with the rules' message
};

struct ErhoehungsRegeln {
    int durchgaengeMax = 0;   // raising passes after the first
    std::string reichtNicht;  // the message when raising cannot help (shown as given)
    Erschoepft erschoepft = Erschoepft::Scheitert;
};

// Runs `durchgang(pass)` for pass 0, 1, … up to regeln.durchgaengeMax.
// Returns the check's result when the passes decide it (`r` with its outcome
// set: OhneBewehrung, GrenzeUeberschritten, ErhoehungReichtNicht or
// UngueltigeEingabe with the reason); nullopt when the check goes on to
// punching reinforcement or stud rails with the values of the last pass.
std::optional<PurnNachweis> ErhoeheLaengsbewehrung(CPurnDaten& fall, const ErhoehungsRegeln& regeln,
                                                   PurnNachweis r,
                                                   const std::function<Durchgang(int pass)>& durchgang);

}  // namespace purn
