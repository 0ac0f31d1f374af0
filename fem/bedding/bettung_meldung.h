#pragma once
// Messages of the bedding: translated under the bedding's class name and shown
// in a box with an OK button. The calculation code never waits on anything but
// the box; what follows a message is the caller's decision.

#include <string>
#include <string_view>

namespace bedding {

// The translated text (category "Vomo Eingabe", module "morv_i_kelf", class
// "CBettung").
std::string BettungText(std::string_view text);
// Translates and shows the text.
void BettungMeldung(std::string_view text);
// Shows an already translated and filled text.
void ZeigeText(const std::string& text);

}  // namespace bedding
