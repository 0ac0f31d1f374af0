#pragma once
// The loads chapter's combination set-up without its dialogs, for "kelf combinations" and for the
// results chapter's offer to form the combinations of a position that has none: the settings
// follow the design code (bedding-combination flag cleared), get one load-case record per load
// case (assignments kept), generate (field by field where the actions ask for it), and fill the
// model's combination and load-case tables (kelf_kollektive_uebernahme.h).

#include <string>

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
KombinationenBildung BildeKombinationen(CKelfData& model);

}  // namespace kelf
