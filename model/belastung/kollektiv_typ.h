#pragma once
// The design-situation kind of a generated load combination, from the type
// text the combination generator gives it; stored as the collective's "Typ".
// 0 unknown (and the superposition entry), 1 "Ed", 2 "Ed,A", 3 "Ed,perm",
// 4 "Ed,frequ", 5 "Ed,rel r", 6 "Ed,rare", 7 serviceability of the bedding,
// 8 "STR,GEO 1" / "GZ 1B1".

#include <string_view>

namespace kelf::belastung {

// `norm`: the model's design code; `bettungsKombination`: the combinations
// were last built for the bedding checks; `gz2`: the bedding's soil check
// choice (0 checks the rare combination as serviceability).
int KollektivTyp(std::string_view typText, int norm, bool bettungsKombination, int gz2);

}  // namespace kelf::belastung
