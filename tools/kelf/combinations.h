#pragma once
// "kelf combinations": generates the load combinations of a slab position with
// the rules the loads chapter applies, stores them in the position document and
// prints them, so that a position edited outside the dialogs is calculated with
// combinations that fit its load cases and actions.

#include <ostream>
#include <string>

#include "model/kelf_kollektive_uebernahme.h"

class CKelfData;

namespace kelf {

// Exit codes of the command.
inline constexpr int kKombinationenFertig = 0;
inline constexpr int kKombinationenFehler = 1;

// The loads chapter's combination set-up, without its dialogs: the settings
// follow the design code (bedding-combination flag cleared), get one load-case
// record per load case (assignments kept), generate, and fill the model's
// combination table (entry 0 "MAX/MIN Überlagerung", then one entry per
// combination with its formula, type text and design-situation kind) and its
// load-case table. False, with the reason shown through the message service,
// when no load case is assigned to an action, the combinations are edited by
// hand ("LKManuell") or the generator refuses; the settings, the flag and both
// tables are then as they were.
bool ErzeugeKombinationen(CKelfData& model);

// Opens the document, generates and stores the combinations, saves the
// document and prints them ("LK[1],Ed = 1,35*(1)+1,50*(2)") to `out`.
// Returns kKombinationenFertig or kKombinationenFehler (message on standard
// error; the file is left unchanged).
int Combinations(const std::string& path, std::ostream& out);

}  // namespace kelf
