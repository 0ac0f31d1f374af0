#pragma once
// Deleting a multi-selection of the 2D input page. The selection holds object
// ids (number × 9 + type: 0 point, 1 line, 2 region, 3 support, 4 load; other
// types and number 0 are ignored).
//
// Mode kNein: only the selected objects of the ticked kinds go; a point on
// which a point support, a point load or a punching point stands stays, and a
// message names what stands on it (no support is left without a point). Mode
// kJa: the selection goes whatever is ticked, with what depends on it: holes
// before their plates, the plates' area and volume loads, the points strictly
// inside a deleted plate, lines no region uses any more and their end points,
// the loads and supports on deleted lines and points (a record whose list loses
// its only entry goes with it), the punching points at deleted points, and
// every free line that no longer lies inside a region. Mode kKeine (no answer):
// nothing.
//
// The whole deletion is planned before anything changes: when one selected
// object cannot go (a line a remaining region uses, a point a remaining line
// uses, a plate that keeps a hole), its message is returned and the model
// stays as it was. Points that only came along (end points, inner points) and are
// still used simply stay.

#include <string>
#include <vector>

#include "common/position/positions_meldung.h"

class CKelfData;

namespace kelf::grafik {

inline constexpr int kLoeschenJa = 0;
inline constexpr int kLoeschenNein = 1;
inline constexpr int kLoeschenKeine = -1;

struct LoeschArten {
    bool punkte = false, linien = false, bereiche = false, auflager = false, lasten = false;
};

struct MehrfachLoeschErgebnis {
    bool ok = true;                           // false: refused, nothing changed
    std::string meldung;                      // the refusal
    int geloescht = 0;                        // records removed (points, lines, regions, supports, loads)
    std::vector<PositionsMeldung> meldungen;  // every message for the user, in order
};

MehrfachLoeschErgebnis LoescheMehrfachauswahl(CKelfData& model, const std::vector<int>& auswahl, int modus,
                                              const LoeschArten& arten);

}  // namespace kelf::grafik
