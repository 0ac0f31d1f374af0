#pragma once
// Combination set-up of a bedded slab before its check and output chapters:
// the combinations are generated from the position's load-combination settings
// with the bedding's combination kinds switched on.

#include "model/results/fem_diagnose.h"

class CKelfData;

namespace bedding {

enum class LastkollektiveStatus {
    Ok,
    KeineLastfaelle,  // no load case: refused, settings untouched
    KeineZuordnung,   // no load case assigned to an action: refused
};

// Sets the model's bedding-combination flag, prepares the settings for the
// design code and generates the combinations (simplified actions). `anzahl`
// receives the number of generated combinations on success; a refusal's text is added to
// `meldungen`.
LastkollektiveStatus UpdateLastkollektive(CKelfData& model, int& anzahl, fem::Diagnosen& meldungen);

}  // namespace bedding
