#pragma once
// Texts of the bedding: translated under the bedding's class name and added to the caller's
// list of diagnostics. The bedding never shows anything; what follows a message is the caller's
// decision.

#include <string>
#include <string_view>

#include "model/results/fem_diagnose.h"

namespace bedding {

// The translated text (category "Vomo Eingabe", module "morv_i_kelf", class
// "CBettung").
std::string BettungText(std::string_view text);
// Translates the text and adds it to `meldungen`.
void BettungMeldung(fem::Diagnosen& meldungen, std::string_view text);

}  // namespace bedding
