#pragma once
// Number lists of the slab model: the comma-separated point, line or region
// numbers in "Liste" texts of supports, loads, beams and bedding value sets, and
// the FE node lists.
//
// ParseListe never fails. Each comma-separated part is read like C atoi
// (leading blanks skipped, an optional sign, the digits up to the first other
// character); a part that is not a number gives 0, and so does a number too
// large for an int. A trailing comma adds nothing: "3,5," gives 3, 5;
// "3,,5" gives 3, 0, 5; " 7 " gives 7; "" gives nothing.

#include <string_view>
#include <vector>

namespace kelf {

std::vector<int> ParseListe(std::string_view text);

// True when the list text names the number.
bool ListeEnthaelt(std::string_view text, int nummer);

}  // namespace kelf
