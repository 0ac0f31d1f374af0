#pragma once
// Number lists of points, lines and plates ("3,7,12"), as supports, beams,
// bedding sets and loads name their objects.
//
// Stored lists are read leniently (CKelfData::ParseListe: every item as atoi
// reads it, a comma at the end allowed). A list the user types is checked
// strictly before it is taken: positive whole numbers separated by commas,
// blanks around them allowed, one comma at the end allowed (the stored form).
// Anything else ("3,,7", "7-3", "3;7", "x") is refused with a message and the
// caller stores nothing.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelf::auswahl {

// The numbers of a typed list; nullopt when the text is not a list. An empty
// text (or blanks only) is the empty list.
std::optional<std::vector<int>> PruefeListe(std::string_view text);

// Takes a typed list: on success `ziel` becomes its normalised text ("3, 7," →
// "3,7") and the result is true; otherwise a message names the text, `ziel`
// stays as it was and the result is false.
bool UebernehmeGetippteListe(std::string_view text, std::string& ziel);

}  // namespace kelf::auswahl
