#pragma once
// PurnStatus: the outcome of one step of a punching-shear calculation. The
// punching library shows no message boxes: a step that cannot give a sound
// result says so here, with a German text for the result text or the report,
// and the caller reports it once per point.

#include <string>
#include <utility>

enum class PurnStatusArt {
    Ok,
    UngueltigeEingabe,  // an input is outside its range; no perimeter, no check
    KopfNichtErlaubt,   // a column-head strengthening on a column type that cannot have one
};

struct PurnStatus {
    PurnStatusArt art = PurnStatusArt::Ok;
    std::string meldung;  // translated text, empty when Ok

    bool Ok() const { return art == PurnStatusArt::Ok; }
    static PurnStatus Fehler(PurnStatusArt art, std::string meldung) { return {art, std::move(meldung)}; }
};
