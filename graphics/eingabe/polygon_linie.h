#pragma once
// The check of the last side of a polygon being drawn (coordinates in m): a
// side that crosses the polygon's own earlier sides is refused; one that
// crosses or runs along a boundary line of the model is resolved by a split
// of that line or by moving the new point onto the line's start or end point,
// asking the user unless the check runs in automatic mode. Its questions and
// refusals go to the caller's Rueckmeldung; it shows nothing itself.
//
// The check changes only the point buffer. The splits it decides are planned,
// not made: the input applies them (UebernimmTeilungen) when the whole polygon
// is accepted, so a refusal or a Cancel at any later step leaves the model as
// it was. Planned splits count for the following sides as if they were made.

#include <vector>

#include "common/position/rueckfrage.h"
#include "model/editing/edit_ergebnis.h"

class CKelfData;

namespace kelf::grafik {

// A split of a model boundary line at a point, decided during the input.
struct GeplanteTeilung {
    int linie = 0;  // the model line as it was when the input started
    EbenenPunkt punkt;
};

// The polygon being drawn and the splits decided for it so far.
struct PolygonEingabe {
    std::vector<EbenenPunkt> puffer;
    std::vector<GeplanteTeilung> teilungen;
    bool lochEingabe = false;
};

// Checks the side from the last but one to the last buffer point. Returns true
// when the new point was refused (the buffer has been shortened), false when
// the input may go on (the buffer's last points may have moved and splits may
// have been planned). A hole is checked for self-crossing and must neither
// cross nor run along any line of the model: it is refused rather than split.
// The yes/no questions go to `an.frage` (none in automatic mode), the refusals'
// messages to `an.melde`.
bool CheckPolygonLinie(const CKelfData& model, PolygonEingabe& eingabe, bool automatisch,
                       const Rueckmeldung& an);

// Makes the planned splits in the model, in the order they were decided (each
// with its supports and loads following). Refused, with the model as far as
// it got, only when a planned point no longer lies inside a line (with the
// model's message when the split itself was refused).
EditErgebnis UebernimmTeilungen(CKelfData& model, const std::vector<GeplanteTeilung>& teilungen);

}  // namespace kelf::grafik
