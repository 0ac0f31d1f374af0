#pragma once
// The loads chapter's combination set-up without its dialogs, for "kelf combinations", for the
// results chapter's offer to form the combinations of a position that has none and for the
// control-values chapter after a code change: the settings follow the design code (on a bedded
// slab with the bedding's combination kinds, as the bedding chapter forms them), get one
// load-case record per load case (assignments kept), generate (field by field where the actions
// ask for it), and fill the model's combination and load-case tables
// (kelf_kollektive_uebernahme.h).
//
// Which rule the stored combinations follow is found by forming them and comparing: the document
// stores no mark of its own for it.

#include <string>
#include <vector>

#include "common/loadcomb/lk_data.h"
#include "model/kelf_eingabe.h"

class CKelfData;

namespace kelf {

struct KombinationenBildung {
    bool gebildet = false;
    // Why not (translated), when nothing else reported it: a load case outside 1 … 100, no load
    // case assigned to an action, combinations edited by hand ("LKManuell"), a refused generation.
    // Empty when the settings reported it to their sink (an action without a counterpart in the
    // slab's code).
    std::string grund;
};

// Forms the combinations; when it cannot, the settings, the flag and both tables are as they were.
// `behalten` (combinations the engineer wrote) follow the formed ones in the table and in the
// settings' generated rules.
KombinationenBildung BildeKombinationen(CKelfData& model, const std::vector<CKelfKollektiv>& behalten = {});

// How the stored combinations stand against what the generator forms from the input now.
struct KombinationsAbgleich {
    enum class Stand {
        Keine,         // the position stores no combination
        Aktuell,       // the stored ones are what the generator forms now
        BettungFehlt,  // a bedded slab whose stored ones lack only the bedding's combination kinds
        Veraltet,      // formed by another rule (another code) than the slab's now
        VonHand,       // "LKManuell", or no rule forms any of them: the engineer's own table, not compared
        NichtBildbar,  // the generator forms nothing now (unassigned load cases, …): not compared
    };
    Stand stand = Stand::Keine;
    // The combination code (CLKData::lknorm) the stored combinations were formed by; -1 when no
    // code forms them.
    int regel = -1;
    // The slab's combination code now.
    int regelJetzt = -1;
    // Numbers (from 1) of stored combinations that no rule forms: the engineer wrote them.
    std::vector<int> eigene;
};

// Compares the stored combinations of `eingabe` with those the generator forms from `lk` for the
// slab's code now and, when they differ, for the other codes. Neither is changed. `vonHand`: the
// combinations are edited by hand ("LKManuell").
KombinationsAbgleich GleicheKombinationenAb(const CKelfEingabe& eingabe, const CLKData& lk, bool vonHand);
// The same for a whole model.
KombinationsAbgleich GleicheKombinationenAb(const CKelfData& model);

// Whether the combination is of the bedding's kinds ("GZ 2", "STR,GEO 1": the soil is checked on
// these, and the extremum of the soil pressure over the combinations takes only them).
inline bool IstBettungsKombination(const CKelfKollektiv& k) {
    return k.Typ == 7 || k.Typ == 8;
}
// Whether any combination of the table (entry 0 is the envelope) is of the bedding's kinds.
bool HatBettungsKombinationen(const CKelfEingabe& eingabe);
// The words that stand where an extremum over no combination of the bedding's kinds would be.
inline constexpr const char* kKeineBettungsKombinationen = "keine Lastkollektive dieser Art";

// The generator's name of a combination code for the texts ("EN 1990", "SIA 260:2003"); "" for none.
std::string KombinationsRegelText(int lknorm);

// One line that says why stale combinations are not designed with and what forms them anew
// (`wie`: "kelf combinations" or the chapter).
std::string VeralteteKombinationenText(const KombinationsAbgleich& a, const std::string& wie);

}  // namespace kelf
