#pragma once
// Text the editor wrote in the font "Symbol" (Greek letters and signs typed as Latin letters in that font,
// "a" for alpha) spelled as the Unicode characters it stands for. A printout keeps it readable wherever
// the font is missing: a reader without it shows such text as nothing, or as private-use characters that
// no engineer can read and no search finds.

#include <string>
#include <string_view>

// `rtf` (a whole document, font table included) with every run of a Symbol font written as Unicode
// characters in the font around it, the switch to the Symbol font left out. Tables and destinations
// stay as written; a document without a Symbol font comes back unchanged.
std::string SymbolTextAsUnicode(std::string_view rtf);
