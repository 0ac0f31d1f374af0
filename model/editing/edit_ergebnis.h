#pragma once
// Results of the editing operations of the slab model. A refused operation has
// changed nothing; its message (translated) says which record or input stopped
// it. The operations show nothing themselves: the screen-side caller shows
// `meldungen` in order (dialogs/rueckfrage_zeigen.h).

#include <string>
#include <vector>

#include "common/position/positions_meldung.h"

namespace kelf {

struct EditErgebnis {
    bool ok = true;
    std::string meldung;  // the refusal's message (or the one note of a success); empty when none
    int nummer = 0;       // number of the record the operation made, 0 when none
    // Every message for the user, in the order it arose: the refusal's, and those of the steps the
    // operation ran on the way (a split it needed and that was refused, say).
    std::vector<PositionsMeldung> meldungen;

    explicit operator bool() const { return ok; }
};

// A position in the slab's XY plane, m.
struct EbenenPunkt {
    double x = 0.0;
    double y = 0.0;
};

// An existing interior line that a new line meets inside it: it is split at
// the meeting point.
struct LinienTeilung {
    int linie = 0;
    EbenenPunkt punkt;
};

// What adding a line needs. ergebnis: 0 refused (meldung says why), 1 accepted,
// 2 accepted and the new line is split at the points of neueLinieTeilen.
struct LinienPruefung {
    int ergebnis = 1;
    std::string meldung;
    std::vector<LinienTeilung> teilungen;
    std::vector<EbenenPunkt> neueLinieTeilen;  // in order from the new line's start
};

}  // namespace kelf
