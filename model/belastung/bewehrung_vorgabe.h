#pragma once
// The check of the prescribed reinforcement of one face of a laying area: the
// provided area per direction from bars (diameter and spacing) or from a
// welded mesh (type and orientation), compared with the required area. OK of
// the dialog stays enabled only while every shown face is covered.
//
// Units: areas in cm²/m, bar cross-sections in cm², spacings in mm. Directions:
// index 0 = u, 1 = v. Design codes by the model's `Norm`.

#include <array>
#include <string>
#include <vector>

#include "common/position/positions_meldung.h"

namespace kelf::belastung {

struct BewehrungRichtung {
    int auswahl = 1;    // bar index in the bar list; in mesh mode the mesh index
    int abstand = 200;  // bar spacing, mm; in mesh mode the orientation (0 along, 1 across)
    double erforderlich = 0.0;
    double vorhanden = 0.0;  // computed
    bool reicht = true;      // computed: ">" (true) or "<"
};

struct BewehrungFlaeche {
    static constexpr double kOhneWert = -10.00001;  // required at or below: the face is not shown
    bool matten = false;
    bool riss = false;  // required areas from the crack check: bars need not cover them
    std::array<BewehrungRichtung, 2> rtg;

    bool Sichtbar() const { return rtg[0].erforderlich > kOhneWert || rtg[1].erforderlich > kOhneWert; }
};

struct Matte {
    double asx = 0.0, asy = 0.0;  // cm²/m along and across
};

// Replaces missing or negative choices by the defaults of the mode (bars:
// bar 1 at 200 mm; mesh: mesh 0, u along and v across) and shows a spacing
// below 2 as 200 and an orientation above 1 as along.
void VorgabenAnwenden(BewehrungFlaeche& f, bool werteGegeben);

// Computes provided areas and comparisons; true while OK may stay enabled.
// A bar spacing above the code's limit is set to the limit with a warning to
// `melde`, one per direction; choices outside the catalogues count as no
// reinforcement.
bool PruefeFlaeche(BewehrungFlaeche& f, const std::vector<double>& stabAs, const std::vector<Matte>& matten,
                   int norm, int rissFlag, const MeldungsSenke& melde);

// A typed bar spacing; below 1 mm it is refused with a warning to `melde` and
// the face keeps its spacing. True when taken.
bool SetzeAbstand(BewehrungFlaeche& f, int richtung, int abstand, const MeldungsSenke& melde);

}  // namespace kelf::belastung
