#pragma once
// What the loads grid does to the slab model when a row is stored or a load
// is deleted, without the grid: the row's values are checked, the load is
// written into the model's load list, and the load cases stay numbered 1 .. n.
//
// Load values carry the unit of their kind (kN, kN/m, kN/m², kN/m³, °C); the
// list names points (point loads, geometric loads), lines (line loads) or
// plates (area, self-weight and temperature loads) by number.
//
// Every refusal hands its message (a warning) to the caller's sink and leaves
// the model untouched; questions go to the caller's answerer. Nothing here
// shows anything itself. A load keeps the load-case number typed for it: a
// number that would leave a load case without loads below a used one (a number
// past the next free one, or moving the only load of a load case that is not
// the highest) is refused with the load cases named. Deleting the last load of
// a load case moves the higher load cases down by one, as the calculation needs
// them without gaps; results that no longer fit the load cases are deleted,
// after the engineer agreed.

#include <filesystem>
#include <string>
#include <vector>

#include "common/position/rueckfrage.h"
#include "model/kelf_data.h"

namespace kelf::belastung {

// One row of the loads grid as typed.
struct LastEingabe {
    int nummer = 0;  // the load it shows; a number no load has makes a new load
    int lastfall = 1;
    std::string text;
    int typ = CKelfLast::kFlaechenlast;  // CKelfLast kinds 1 .. 7
    std::string pza;                     // value (at the start), number or expression
    std::string pze;                     // value at the end / bottom face; unused kinds: empty
    std::string liste;                   // comma-separated numbers; ignored for self weight
};

enum class SpeicherErgebnis {
    Geaendert,   // an existing load was changed
    Neu,         // a new load was appended
    OhneListe,   // no list: nothing stored, no message (the row stays in the grid)
    Abgelehnt,   // a value or the list was refused with a message
    Abgebrochen  // the engineer declined to delete the results
};

SpeicherErgebnis SpeichereLast(CKelfData& d, const LastEingabe& zeile, const Rueckmeldung& an);

enum class LoeschErgebnis { Geloescht, NichtGefunden, Abgebrochen };

// Deletes load `lastNummer`. When that empties its load case, the position's
// bedding companion file beside `position` is removed as well; with results,
// the engineer is asked first.
LoeschErgebnis LoescheLast(CKelfData& d, int lastNummer, const std::filesystem::path& position,
                           const Rueckmeldung& an);

// The numbers of every plate (holes excluded) joined with ",".
std::string AllePlatten(const CKelfData& d);

// The load-case numbers in order of first use over the load list.
std::vector<int> LastfaelleInReihenfolge(const CKelfData& d);

}  // namespace kelf::belastung
