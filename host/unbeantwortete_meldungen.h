#pragma once
// The message boxes with only an OK button that nobody answered, hints ("Hinweis") aside, for a host
// that works the dialog by script (`kelf input`): such a box is the dialog refusing what a line typed
// ("1O ist keine Zahl. Bitte ändern"), dropping it or changing it, which the script did not expect. A
// box took a scripted answer when one queued by kelfMessageAnswer was used up by it.

#include <string>
#include <vector>

#include "platform/ui/message_service.h"

namespace kelf {

// After each box: counts it when it has only an OK button, is no hint and took no queued answer.
void MeldungGezeigt(const ui::MessageRecord& meldung);
// After an answer was queued for the next box.
void AntwortVorgemerkt();
// The texts of the boxes counted since the last call, oldest first (the first 100); forgets them.
std::vector<std::string> UnbeantworteteMeldungen();

}  // namespace kelf
