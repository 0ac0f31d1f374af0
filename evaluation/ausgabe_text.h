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

// What a position that was never saved is told when its output document is asked for (translated
// under `klasse`): the document is written beside the position's file, which does not exist yet, so
// the position is saved first; nothing typed is lost meanwhile.
std::string OhneDateiKeinAusgabedokument(std::string_view klasse = "CKelfDlgAusgabe");

}  // namespace kelf::ausgabe
