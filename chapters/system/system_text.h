#pragma once
// Texts of the system chapter and its dialogs: translated under the class
// name of the window that shows them, and messages with numbers filled after
// translation. Numbers are written in the C locale whatever the process locale
// is, and a translation cannot make the filling read past its numbers.

#include <initializer_list>
#include <string>
#include <string_view>

namespace kelf::system {

// The translated text (category "Vomo Eingabe", module "morv_i_kelf").
std::string Tr(std::string_view klasse, std::string_view text);
// Fills the "%d" and "%<width>d" fields of the format in order with the
// numbers (right-aligned to the width); other text stays as it is.
std::string FormatZahlen(std::string_view format, std::initializer_list<int> zahlen);
// The translated format filled with the numbers.
std::string TrZahlen(std::string_view klasse, std::string_view format, std::initializer_list<int> zahlen);
// A column title of the tables that is one long compound ("Punktnummer") with
// a soft hyphen at its joint, so that a narrow table shows it on two lines
// ("Punkt-" over "nummer") and a wide one whole; another title as it is.
std::string MitTrennstelle(std::string titel);
// A number with two decimals ("%.2lf").
std::string ZweiStellen(double wert);
// Reads a number from a text: a decimal comma is accepted; surrounding spaces
// are ignored; false for anything else (also an empty text, inf and nan).
bool LiesZahl(std::string_view text, double& wert);

}  // namespace kelf::system
