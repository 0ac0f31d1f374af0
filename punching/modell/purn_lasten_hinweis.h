#pragma once
// Where the loads of a punching point come from, told where a point has none: its loads are the load
// combinations selected for it in the chapter's list (from the slab's results), and a position without
// combinations offers none there. "Keine Lasten vorhanden." alone left the engineer searching for which
// list was empty and which control fills it. The punching chapter and `kelf punch` tell it in the same
// words.

#include <string>

class CKelfData;
class CPurnDaten;

namespace kelf::durchstanz {

// The plausibility line of a point without loads (translated): the bare line first, as the library
// writes it, then why and what to do.
std::string KeineLastenText(const CKelfData& model, const CPurnDaten& fall);

// Replaces the bare line "Keine Lasten vorhanden." of a plausibility text by `KeineLastenText`; a text
// without it stays as it is.
void NenneLastenHerkunft(std::string& text, const CKelfData& model, const CPurnDaten& fall);

}  // namespace kelf::durchstanz
