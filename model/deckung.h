#pragma once
// The axis distances of the plates' reinforcement against the nominal cover of the stated
// exposure classes: the cover goes to the surface of the bars, so the axis of the outer layer of a
// face lies at least cnom + ø/2 from the face, and the axis of the inner layer, which crosses the
// outer one, at least cnom + ø(outer) + ø/2. The outer layer of a face is the one with the smaller
// axis distance; of two equal ones the layer in v counts as the inner one, for crossing layers
// cannot share a level.
//
// ø is the bar laid in a laying area on the plate (the largest one of that layer where several
// areas lie on it), otherwise 10 mm. cnom is that of the classes under the slab's design code
// (NennDeckungVon, with no least cmin beyond the classes'); under the UK annex and the recommended
// values of EN 1992-1-1 it grows with a bar thicker than cmin,dur, so each layer keeps its own. Without
// exposure classes there is no cnom and nothing to compare. Lengths in cm, cnom in mm.

#include <string>
#include <vector>

class CKelfEingabe;
struct CKelfVerlegebereich;
template <class T>
class CKelfList;

namespace design {
class MaterialQuelle;
}

namespace kelf::nachweise {

struct DeckungsBefund {
    int platte = 0;
    bool oben = false;  // top face, else bottom
    char richtung = 'u';
    bool innen = false;         // the inner layer of its face
    double achsabstand = 0.0;   // as stored
    double mindestens = 0.0;    // the least one the cover asks for
    double stabMm = 0.0;        // ø of the layer
    double aussenStabMm = 0.0;  // ø of the outer layer it crosses (inner layer only)
    double cnomMm = 0.0;        // the cover the layer's least distance is taken from
};

struct DeckungsPruefung {
    bool mitKlassen = false;              // exposure classes are stated: cnom applies
    double cnomMm = 0.0;                  // of the classes alone (bars up to cmin,dur)
    bool bs8500 = false;                  // the UK rule: cnom = max(ø; cmin,dur; 10 mm) + Δcdev
    bool en1992 = false;                  // the recommended values, composed as the UK rule
    double cminDurMm = 0.0;               // with the UK rule or the recommended values
    double deltaCMm = 0.0;                // with the UK rule or the recommended values
    std::vector<DeckungsBefund> befunde;  // every layer below its least axis distance
};

// `bereiche` (the laying areas) and `material` give the laid bars' diameters; without them 10 mm
// is taken everywhere.
DeckungsPruefung PruefeDeckung(const CKelfEingabe& eingabe, const CKelfList<CKelfVerlegebereich>* bereiche,
                               const design::MaterialQuelle* material);

// "Platte 1, unten u: 3.00 cm < 4.00 cm = cnom 35 mm + ø 10 mm / 2"
std::string BefundText(const DeckungsBefund& befund);

// The axis distances a slab is not designed with: where exposure classes are stated, an outer layer
// below cnom + ø/2 would put its bars into the cover the classes ask for, and every command refuses
// the position (the inner layer's "a bar further in" stays a warning). One text per layer, naming the
// plate, the field, the value and the least one:
// "Platte 1 Achsabstand unten u d1u (RegionCux): 2.00 cm ist kleiner als 2.50 cm = cnom 20 mm + ø 10 mm / 2".
std::vector<std::string> AchsabstandsFehler(const DeckungsPruefung& pruefung);
// Whether the finding is one of those (an outer layer short of its least distance).
inline bool IstAchsabstandsFehler(const DeckungsBefund& befund) {
    return !befund.innen;
}

// Those of the bars one laying area lays (a layer it chose no bar for is not its finding), taken as
// PruefeDeckung takes them with that area alone: what its bars, on the plate its middle lies on, would
// put into the cover. The reinforcement dialog refuses such bars, which every check would refuse later.
std::vector<std::string> AchsabstandsFehlerDerStaebe(const CKelfEingabe& eingabe,
                                                     const CKelfVerlegebereich& bereich,
                                                     const design::MaterialQuelle& material);

}  // namespace kelf::nachweise
