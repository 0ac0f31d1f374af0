#pragma once
// The combinations of the position's load-combination settings taken into the
// slab model, as the loads chapter does after the combinations were generated
// or edited: the combination table (entry 0 "MAX/MIN Überlagerung", then one
// entry per combination with its formula, type text and design-situation kind)
// and the load-case table (the action group of every assigned load case; the
// first entries also carry the title and load cases of one action each).

#include <string>

class CKelfData;

namespace kelf {

// Design-situation kind of a combination's type text (1 "Ed" .. 8 "STR,GEO 1" /
// "GZ 1B1", 0 for any other text); with `ecBettungGZ2` (a bedded slab whose
// combination code is "EC" and whose soil is checked with the characteristic
// combination) "Ed,rare" takes the soil kind 7 in place of "GZ 2".
int KollektivTyp(const std::string& typText, bool ecBettungGZ2);

// Fills the load-case table from the settings; the action titles of the
// settings are brought up to date on the way (written nowhere else).
void UebernimmLastfaelle(CKelfData& model);

// Fills both tables of the model from its settings; the action titles of the
// settings are brought up to date on the way.
void UebernimmKombinationen(CKelfData& model);

}  // namespace kelf
