#pragma once
// Results of the editing operations of the slab model. A refused operation has
// changed nothing; its message (translated, as shown) says which record or
// input stopped it.

#include <string>
#include <vector>

namespace kelf {

struct EditErgebnis {
    bool ok = true;
    std::string meldung;  // the message shown; empty when none was
    int nummer = 0;       // number of the record the operation made, 0 when none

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
