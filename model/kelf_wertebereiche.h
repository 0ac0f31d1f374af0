#pragma once
// The ranges of the input fields, in one table with their units: what the
// input accepts and saves. A value outside its range is no slab the module
// can calculate (a load of 1e300 once went into the file and made every node
// undesignable), and one that is not a finite number is no value at all.

#include <string>
#include <vector>

class CKelfEingabe;

namespace kelf {

// The highest load-case number the input takes (the load-case table of the output has as many
// rows); a calculation takes fewer and says so.
inline constexpr int kMeisteLastfaelle = 991;

struct Wertebereich {
    const char* feld;     // as the message names it
    const char* einheit;  // as the input shows it; empty for a count
    double min, max;
};

// The table (one row per kind of field).
const std::vector<Wertebereich>& Wertebereiche();

// One text per field of the model outside its range or not finite, naming the
// field, its value, the range and the unit; empty when every field fits.
std::vector<std::string> PruefeWertebereiche(const CKelfEingabe& model);

}  // namespace kelf
