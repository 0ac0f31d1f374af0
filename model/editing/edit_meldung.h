#pragma once
// Messages of the editing operations: translated with the model's class name
// and handed back in a refused result for the caller to show (an OK box with
// no sign on screen).

#include <initializer_list>
#include <string>
#include <string_view>

#include "model/editing/edit_ergebnis.h"

namespace kelf {

// The translated text of a message of the model.
std::string EditText(std::string_view deutsch);
// The text (already translated and filled) as a refusal.
EditErgebnis Ablehnung(const std::string& text);
// Translates and refuses.
EditErgebnis Abgelehnt(std::string_view deutsch);
// A message of `ziel` that is no refusal (a note after a success): it joins the messages in order.
void Vermerke(EditErgebnis& ziel, const std::string& text);
// The messages of a step `ziel` ran on its way join ziel's, after those it has.
void Uebernimm(EditErgebnis& ziel, const EditErgebnis& schritt);
// A translated format filled with one int.
std::string EditText(std::string_view format, int nummer);
// A translated format whose "%.2lf" fields are filled in order with the
// values, two decimals, in the C locale whatever the process locale is.
std::string EditTextZahlen(std::string_view format, std::initializer_list<double> werte);

}  // namespace kelf
