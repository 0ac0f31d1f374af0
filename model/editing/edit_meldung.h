#pragma once
// Messages of the editing operations: translated with the model's class name,
// shown in a box with an OK button, and handed back in a refused result.

#include <initializer_list>
#include <string>
#include <string_view>

#include "model/editing/edit_ergebnis.h"

namespace kelf {

// The translated text of a message of the model.
std::string EditText(std::string_view deutsch);
// Shows the text (already translated and filled) and returns it as a refusal.
EditErgebnis Ablehnung(const std::string& text);
// Translates, shows and refuses.
EditErgebnis Abgelehnt(std::string_view deutsch);
// A translated format filled with one int.
std::string EditText(std::string_view format, int nummer);
// A translated format whose "%.2lf" fields are filled in order with the
// values, two decimals, in the C locale whatever the process locale is.
std::string EditTextZahlen(std::string_view format, std::initializer_list<double> werte);

}  // namespace kelf
