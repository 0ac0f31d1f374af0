#pragma once
// The formulas of a position that give no number: a variable of the preamble that names a variable it
// cannot see, a text that is no formula, a point coordinate or a load value that does not evaluate.
// Such a value would be taken as the number cached with it (0 for a new one), and the slab designed
// for a load or a place nobody entered; every command that reads the position refuses it instead,
// naming the row or the object, the text and the reason.

#include <string>
#include <vector>

class CKelfData;

namespace kelf {

// One message per formula that does not evaluate; empty when all do. The position's variables must be
// current (UpdateVariables).
std::vector<std::string> NichtAuswertbareFormeln(CKelfData& m);

}  // namespace kelf
