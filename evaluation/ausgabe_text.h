#pragma once
// Texts of the output chapter: translation under the chapter's class name and
// the filling of translated format strings.

#include <initializer_list>
#include <string>
#include <string_view>

namespace kelf::ausgabe {

// The text translated with category "Vomo Eingabe", module "morv_i_kelf" and
// the given class name.
std::string Tr(std::string_view text, std::string_view klasse = "CKelfDlgAusgabe");

// Fills the placeholders %d and %s of a (possibly translated) format in their
// order with the given texts. A format is never handed to printf: a
// translation with other or more placeholders must not read past the
// arguments; placeholders without an argument stay empty.
std::string Formatiere(std::string_view format, std::initializer_list<std::string_view> werte);

}  // namespace kelf::ausgabe
