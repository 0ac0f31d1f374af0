#pragma once
// The combinations of a bedded slab: before the input dialog shows chapters that need them (and
// before it recalculates such a slab), it generates the combinations from the position's
// load-combination settings with the bedding's combination kinds switched on. This edits the
// input on the engineer's behalf, as the loads chapter's own "form combinations" does: the
// calculation never runs it and only reads what it made.

#include "common/loadcomb/lk_data.h"
#include "model/kelf_eingabe.h"
#include "model/results/fem_diagnose.h"

namespace kelf {

enum class LastkollektiveStatus {
    Ok,
    KeineLastfaelle,      // no load case: refused, settings untouched
    KeineZuordnung,       // no load case assigned to an action: refused
    NormNichtUmstellbar,  // an action has no counterpart in the slab's code: refused, settings untouched
};

// Sets the input's bedding-combination flag, prepares the position's settings `lk` for the
// design code and generates the combinations (simplified actions) into them. `anzahl`
// receives the number of generated combinations on success; a refusal's text is added to
// `meldungen`.
LastkollektiveStatus UpdateLastkollektive(CKelfEingabe& eingabe, CLKData& lk, int& anzahl,
                                          fem::Diagnosen& meldungen);

}  // namespace kelf
